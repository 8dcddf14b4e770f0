// The 3D view: window messages, model coordinates and the shared view state.
#include "DrapeonView.h"

#include "DrapeonDoc.h"
#include "Layer.h"
#include "MainFrm.h"
#include "SceneHost.h"
#include "ViewZoom.h"
#include "resource.h"

CDrapeonView* g_pView;

IMPLEMENT_DYNCREATE(CDrapeonView, CView)

BEGIN_MESSAGE_MAP(CDrapeonView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SETCURSOR()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_COMMAND(ID_EDIT_REDO, OnEditRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditRedo)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_COMMAND(ID_DELETE_OBJECT, OnDeleteObject)
    ON_UPDATE_COMMAND_UI(ID_DELETE_OBJECT, OnUpdateDeleteObject)
    ON_COMMAND_RANGE(CDrapeonView::toolMove, CDrapeonView::toolMove, OnToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CDrapeonView::toolMove, CDrapeonView::toolMove, OnUpdateToolCommand)
    ON_COMMAND_RANGE(CDrapeonView::toolShareGrid, CDrapeonView::toolShareGrid, OnToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CDrapeonView::toolShareGrid, CDrapeonView::toolShareGrid, OnUpdateToolCommand)
    ON_COMMAND_RANGE(CDrapeonView::toolAdjacent, CDrapeonView::toolAdjacent, OnToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CDrapeonView::toolAdjacent, CDrapeonView::toolAdjacent, OnUpdateToolCommand)
    ON_COMMAND_RANGE(CDrapeonView::toolTopstitch, CDrapeonView::toolTopstitch, OnToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CDrapeonView::toolTopstitch, CDrapeonView::toolTopstitch, OnUpdateToolCommand)
    ON_COMMAND_RANGE(CDrapeonView::toolPickColour, CDrapeonView::toolPickColour, OnToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CDrapeonView::toolPickColour, CDrapeonView::toolPickColour, OnUpdateToolCommand)
    ON_COMMAND_RANGE(CDrapeonView::toolButton, CDrapeonView::toolButton, OnToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CDrapeonView::toolButton, CDrapeonView::toolButton, OnUpdateToolCommand)
    ON_COMMAND_RANGE(CDrapeonView::toolRotate, CDrapeonView::toolRotate, OnToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CDrapeonView::toolRotate, CDrapeonView::toolRotate, OnUpdateToolCommand)
    ON_COMMAND_RANGE(CDrapeonView::toolFill, CDrapeonView::toolFill, OnToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CDrapeonView::toolFill, CDrapeonView::toolFill, OnUpdateToolCommand)
    ON_COMMAND_RANGE(CDrapeonView::toolImageSize, CDrapeonView::toolImageSize, OnToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CDrapeonView::toolImageSize, CDrapeonView::toolImageSize, OnUpdateToolCommand)
    ON_COMMAND(ID_CAPTURE_POINT, OnCapturePoint)
    ON_UPDATE_COMMAND_UI(ID_CAPTURE_POINT, OnUpdateCapturePoint)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_COMMAND(ID_MIRROR_GRID, OnMirrorGrid)
    ON_UPDATE_COMMAND_UI(ID_MIRROR_GRID, OnUpdateMirrorGrid)
    ON_COMMAND(CDrapeonView::toolGrid, OnToolGrid)
    ON_COMMAND(CDrapeonView::toolSelect, OnToolSelect)
    ON_COMMAND(CDrapeonView::toolPan, OnToolPan)
    ON_UPDATE_COMMAND_UI(CDrapeonView::toolGrid, OnUpdateToolGrid)
    ON_UPDATE_COMMAND_UI(CDrapeonView::toolSelect, OnUpdateToolSelect)
    ON_UPDATE_COMMAND_UI(CDrapeonView::toolPan, OnUpdateToolPan)
    // printing
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {
// The view's tool cursors, in the order of m_hToolCursors; 0 is the standard arrow.
const UINT kToolCursors[CDrapeonView::toolCursorCount] = {
    IDC_TOPSTITCH, IDC_OVER_POINT,     IDC_ZOOM,        IDC_PICK_COLOUR,   IDC_ROTATE,
    IDC_DRAW_GRID, 0,                  IDC_OVER_OUTLINE, IDC_OVER_TOPSTITCH, IDC_OVER_HANDLE,
    IDC_DRAW_OUTLINE, IDC_OVER_GRID, IDC_OVER_EDGE_GRID,
};
const UINT_PTR kAutoSaveTimer = 1;

// The view as the scene objects ask for it.
class CViewHooks : public CSceneView {
public:
    bool SelectedLayerHasPoint(const CControlPoint* p) const override
    {
        return g_pView != nullptr && g_pView->SelectedLayerHasPoint(p);
    }
    void ModelToWindow(float x, float y, float fFactor, int* pxw, int* pyw) override
    {
        CPoint pt = g_pView != nullptr ? g_pView->ModelToWindow(x, y, fFactor) : CPoint(0, 0);
        *pxw = pt.x;
        *pyw = pt.y;
    }
    bool HasSelectedLayer() const override { return g_pView != nullptr && g_pView->m_pSelLayer != nullptr; }
    void TakeUndoSnapshot() override
    {
        if (g_pView != nullptr)
            g_pView->TakeUndoSnapshot();
    }
    void MarkModified() override
    {
        if (g_pDoc != nullptr)
            g_pDoc->SetModifiedFlag(TRUE);
    }
    void Invalidate(bool bErase) override
    {
        if (g_pView != nullptr && g_pView->GetSafeHwnd() != nullptr)
            g_pView->Invalidate(bErase);
    }
};
CViewHooks g_viewHooks;
} // namespace

CDrapeonView::CDrapeonView()
    : m_bShowModel(1), m_bShowBackground(0), m_hGLRC(nullptr), m_bAutoSave(1), m_bCapturePoint(1),
      m_pSelButton(nullptr), m_pSelTopstitch(nullptr), m_pSelGrid(nullptr), m_pSelOutline(nullptr),
      m_pSelLayer(nullptr), m_nSelPoint(-1), m_pModelTexture(nullptr), m_pBackgroundTexture(nullptr),
      m_nClickCount(0), m_cxClient(0), m_cyClient(0), m_fPrintWidthInch(0), m_fPrintHeightInch(0),
      m_hPreviewDib(nullptr), m_pDC(nullptr), m_nTool(-1), m_fScale(1.0f), m_bZoomBackground(0),
      m_bColourBackground(1), m_nScreenTolerance(0), m_bPanning(0), m_pClipGrid(nullptr), m_bLightGrabbed(),
      m_bShowLights(0), m_bCanPaste(0), m_stitchPattern(), m_nStitchPairs(0), m_fStitchWidth(0),
      m_nUndoCount(0), m_nUndoPos(0), m_nUnflushed(0),
      m_bSpaceDown(0), m_nCornerCount(0), m_bPickedReversed(0), m_nAdjacentClicks(0), m_fOffsetWidth(0),
      m_bDragPoint(0), m_bDragHandle(0), m_nHandle(0), m_bDragButton(0), m_bMoveShape(0), m_bMoveButton(0),
      m_bMoveLine(0), m_bLineSelected(0), m_bLineEditing(0), m_bEdgeDrag(0), m_bRotateDrag(0), m_bPivotSet(0),
      m_pRotatePivot(nullptr), m_bSnapshotPending(0), m_bHandlesChanged(0), m_bFabricPreview(0),
      m_pOldPalette(nullptr), m_nColorBits(0), m_bDrawToBitmap(DrawsThroughBitmap()), m_hFrameDC(nullptr),
      m_hFrameBitmap(nullptr), m_hOldFrameBitmap(nullptr)
{
    CWinApp* pApp = AfxGetApp();
    for (int i = 0; i < toolCursorCount; i++)
        m_hToolCursors[i] = kToolCursors[i] ? pApp->LoadCursor(kToolCursors[i]) : pApp->LoadStandardCursor(IDC_ARROW);
    ResetDesign(0);
    m_undoFiles.SetSize(500, 250);
    m_recentSnapshots.SetSize(50);
}

CDrapeonView::~CDrapeonView()
{
    ResetDesign(1);
    DeleteSnapshotFiles();
    if (g_pView == this) {
        g_pView = nullptr;
        SetViewZoomSource(nullptr);
        SetSceneView(nullptr);
    }
}

BOOL CDrapeonView::PreCreateWindow(CREATESTRUCT& cs)
{
    // Without a border, before the view class would turn it into a sunken edge.
    cs.style &= ~WS_BORDER;
    cs.style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_MAXIMIZE;
    return CView::PreCreateWindow(cs);
}

CMainFrame* CDrapeonView::GetMainFrame() const { return static_cast<CMainFrame*>(GetParentFrame()); }

int CDrapeonView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    InitGL();
    g_pView = this;
    // The zoom sizes handles and hit tolerances of new points from here on.
    SetViewZoomSource(&m_fScale);
    SetSceneView(&g_viewHooks);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    SetTimer(kAutoSaveTimer, 50000);
    return 0;
}

void CDrapeonView::OnDestroy()
{
    // While the frame's point list still tells the drawing's new points from scene points.
    DropDrawPoints(m_drawPoints);
    ReleaseGL();
    KillTimer(kAutoSaveTimer);
    CView::OnDestroy();
}

BOOL CDrapeonView::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(GetMainFrame()->m_hToolCursor);
    return TRUE;
}

void CDrapeonView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    m_cxClient = cx;
    m_cyClient = cy;
    // Some OpenGL drivers give a resized window a new drawable, which the context only takes
    // up when it is made current again; until then frames are drawn into the old one. The
    // frame bitmap is made anew at the new size and taken up the same way.
    if (m_bDrawToBitmap && m_hFrameDC != nullptr)
        SizeFrameBitmap(cx, cy);
    if (m_hGLRC != nullptr)
        ::wglMakeCurrent(GLDC(), m_hGLRC);
    if (cy > 0)
        SetupProjection(cx, cy);
}

void CDrapeonView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    CMainFrame* pFrame = GetMainFrame();
    if (pFrame->m_nLightingList == 0) {
        pFrame->SetLightingList(glGenLists(1));
        pFrame->BuildLightingList();
    }
    GetClientRect(&pFrame->m_rcPicture);
    SetFocus();
    SetForegroundWindow();
    if (g_pDoc != nullptr && g_pDoc->m_bOpenPending)
        ReadPendingDesign();
    Invalidate();
}

void CDrapeonView::ReadPendingDesign()
{
    g_pDoc->m_bOpenPending = 0;
    CMainFrame* pFrame = GetMainFrame();
    CFile file;
    BOOL bRead = file.Open(g_pDoc->GetPathName(), CFile::modeRead | CFile::shareDenyWrite) &&
                 ReadDesign(&file, TRUE) == scene::designOk;
    if (file.m_hFile != CFile::hFileNull)
        file.Close();
    if (!bRead) {
        MessageBox("打开文件出错", "erro");
        // An empty design that a save would never write over the damaged file.
        ResetDesign(1);
        pFrame->ClearScene();
        g_pDoc->ClearPathName();
        if (CDocTemplate* pTemplate = g_pDoc->GetDocTemplate())
            pTemplate->SetDefaultTitle(g_pDoc);
    }
    g_pDoc->SetModifiedFlag(FALSE);
    ResetUndo();
    pFrame->Invalidate();
}


CControlPoint CDrapeonView::WindowToModel(int xw, int yw) const
{
    float w = (float)m_cxClient, h = (float)m_cyClient;
    float unit = 200 / ((h < w ? h : w) * m_fScale);
    return CControlPoint((xw - w / 2) * unit + m_ptPan.m_fX + m_ptZoomCentre.m_fX,
                         (h / 2 - yw) * unit + m_ptPan.m_fY + m_ptZoomCentre.m_fY, 0);
}

CPoint CDrapeonView::ModelToWindow(float x, float y, float fFactor)
{
    CRect rc;
    GetClientRect(&rc);
    m_cxClient = rc.Width();
    m_cyClient = rc.Height();
    float w = (float)m_cxClient, h = (float)m_cyClient;
    float side = h < w ? h : w;
    int xw = (int)(w / 2 + x * fFactor * side / 200);
    int yw = (int)(h / 2 - y * fFactor * side / 200);
    return CPoint(xw, yw < 0 ? -yw : yw);
}

double CDrapeonView::DistanceToCurve(const CControlPoint& point, const CPointArray& points) const
{
    CPointArray curve;
    int nSamples = 0;
    if (!SplineThroughPoints(&curve, points, &nSamples, 1.0f))
        curve = points;
    float x = point.m_fX, y = point.m_fY;
    if (NearestOutlinePoint(&x, &y, curve) < 0)
        return 0;
    return PointDistance(point.m_fX, point.m_fY, x, y);
}

BOOL CDrapeonView::SelectedLayerHasPoint(const CControlPoint* p) const
{
    return m_pSelLayer != nullptr && m_pSelLayer->IsVisible() && m_pSelLayer->OutlinesUsePoint(p);
}

void CDrapeonView::ResetSelection()
{
    m_nClickCount = 0;
    m_bPanning = 0;
    // The drawing's new points go; scene points are the frame's and may be freed already.
    if (!m_drawPoints.empty()) {
        CMainFrame* pFrame = GetSafeHwnd() != nullptr ? GetMainFrame() : nullptr;
        for (CControlPoint* p : m_drawPoints)
            if (pFrame != nullptr && !pFrame->HasPoint(p))
                delete p;
        m_drawPoints.clear();
    }
    m_pickedPoints.clear();
    m_offsetPoints.clear();
    m_nCornerCount = 0;
    m_nAdjacentClicks = 0;
    m_bDragPoint = m_bDragHandle = m_bDragButton = m_bMoveShape = m_bMoveButton = m_bMoveLine = 0;
    m_bLineSelected = m_bLineEditing = m_bEdgeDrag = m_bRotateDrag = m_bPivotSet = 0;
    m_pRotatePivot = nullptr;
    m_bSnapshotPending = 0;
    m_pSelButton = nullptr;
    m_pSelTopstitch = nullptr;
    m_pSelOutline = nullptr;
    m_pSelGrid = nullptr;
    m_nSelPoint = -1;
    m_pSelLayer = nullptr;
    m_nTool = -1;
    if (m_pClipGrid == nullptr)
        m_bCanPaste = 0;
    m_zoomHistory.RemoveAll();
}

void CDrapeonView::ResetDesign(BOOL bFreePictures)
{
    m_nStitchPairs = 1;
    m_stitchPattern[0].nStyle = 1;
    m_stitchPattern[0].nRepeat = 16;
    m_fStitchWidth = 1.0f;
    ResetSelection();
    m_fillFabrics.clear();
    if (!bFreePictures)
        return;
    delete m_pModelTexture;
    m_pModelTexture = nullptr;
    delete m_pBackgroundTexture;
    m_pBackgroundTexture = nullptr;
    if (m_hPreviewDib != nullptr)
        ::GlobalFree(m_hPreviewDib);
    m_hPreviewDib = nullptr;
}
