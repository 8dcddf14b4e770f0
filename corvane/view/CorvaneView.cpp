#include "CorvaneView.h"

#include "AdjustParamBar.h"
#include "ChildFrm.h"
#include "CorvaneDoc.h"
#include "CorvaneMessages.h"
#include "DibImage.h"
#include "FabricDesignDlg.h"
#include "MainFrm.h"
#include "PrintFabricTextIds.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CCorvaneView, CScrollView)

namespace {
const int kZoomTool = toolZoom;
const UINT kZoomInCursor = IDC_ZOOM_IN_CURSOR;
const UINT kZoomOutCursor = IDC_ZOOM_OUT_CURSOR;

int Round(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }
} // namespace

BEGIN_MESSAGE_MAP(CCorvaneView, CScrollView)
    ON_MESSAGE(WM_FABRICCHOSEN, OnFabricChosen)
    ON_COMMAND_RANGE(ID_BRIGHTNESS, ID_BLUES, OnImageCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BRIGHTNESS, ID_BLUES, OnUpdateImageCommand)
    ON_COMMAND_RANGE(ID_INVERT, ID_INVERT, OnImageCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INVERT, ID_INVERT, OnUpdateImageCommand)
    ON_COMMAND_RANGE(ID_TONALITY, ID_TONALITY, OnImageCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TONALITY, ID_TONALITY, OnUpdateImageCommand)
    ON_COMMAND_RANGE(ID_CONTRAST, ID_GRAY_WHITE, OnImageCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CONTRAST, ID_GRAY_WHITE, OnUpdateImageCommand)
    ON_COMMAND_RANGE(ID_FLIP_HORIZONTAL, ID_CHECK_VERTICAL_EDGES, OnImageCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FLIP_HORIZONTAL, ID_CHECK_VERTICAL_EDGES, OnUpdateImageCommand)
    ON_COMMAND(ID_CUT_EDGES, OnCutEdges)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CUT_EDGES, ID_CUT_EDGES, OnUpdateImageCommand)
    ON_COMMAND_RANGE(ID_ROTATE_90CW, ID_ROTATE_90CW, OnRotateFixed)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ROTATE_90CW, ID_ROTATE_90CW, OnUpdateImageCommand)
    ON_COMMAND_RANGE(ID_ROTATE_180, ID_ROTATE_180, OnRotateFixed)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ROTATE_180, ID_ROTATE_180, OnUpdateImageCommand)
    ON_COMMAND_RANGE(ID_ROTATE_90CCW, ID_ROTATE_90CCW, OnRotateFixed)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ROTATE_90CCW, ID_ROTATE_90CCW, OnUpdateImageCommand)
    ON_COMMAND_RANGE(ID_SHARPEN_MORE, ID_SHARPEN_MORE, OnImageCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_SHARPEN_MORE, ID_SHARPEN_MORE, OnUpdateImageCommand)
    ON_COMMAND(ID_ROTATE_ARBITRARY, OnRotateArbitrary)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ROTATE_ARBITRARY, ID_ROTATE_ARBITRARY, OnUpdateImageCommand)
    ON_COMMAND(ID_RESIZE_STYLE, OnResizeStyle)
    ON_UPDATE_COMMAND_UI_RANGE(ID_RESIZE_STYLE, ID_RESIZE_STYLE, OnUpdateImageCommand)
    ON_COMMAND(ID_RESUME_ORIGINAL, OnResumeOriginal)
    ON_UPDATE_COMMAND_UI_RANGE(ID_RESUME_ORIGINAL, ID_RESUME_ORIGINAL, OnUpdateImageCommand)
    ON_COMMAND(ID_RGB_CHANNEL, OnRgbChannel)
    ON_UPDATE_COMMAND_UI_RANGE(ID_RGB_CHANNEL, ID_RGB_CHANNEL, OnUpdateImageCommand)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_NEW, ID_WINDOW_NEW, OnUpdateImageCommand)
    ON_COMMAND_RANGE(ID_PICK_COLOR, ID_PICK_COLOR, OnColorTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_PICK_COLOR, ID_PICK_COLOR, OnUpdateColorTool)
    ON_COMMAND_RANGE(ID_TOOL_REPLACE_COLOR, ID_TOOL_REPLACE_COLOR, OnColorTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_REPLACE_COLOR, ID_TOOL_REPLACE_COLOR, OnUpdateColorTool)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SETCURSOR()
    ON_WM_NCMOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_COMMAND(ID_TOOL_IRREGULAR_AREA, OnToolIrregularArea)
    ON_UPDATE_COMMAND_UI(ID_TOOL_IRREGULAR_AREA, OnUpdateToolIrregularArea)
    ON_COMMAND(ID_TOOL_RECT_AREA, OnToolRectArea)
    ON_UPDATE_COMMAND_UI(ID_TOOL_RECT_AREA, OnUpdateToolRectArea)
    ON_COMMAND(ID_TOOL_SEARCH_AREA, OnToolSearchArea)
    ON_UPDATE_COMMAND_UI(ID_TOOL_SEARCH_AREA, OnUpdateToolSearchArea)
    ON_COMMAND(ID_SELECT_ALL, OnSelectAll)
    ON_COMMAND(ID_REVERSE_SELECT, OnReverseSelect)
    ON_UPDATE_COMMAND_UI(ID_REVERSE_SELECT, OnUpdateReverseSelect)
    ON_COMMAND(ID_EDIT_DELETE, OnEditDelete)
    ON_UPDATE_COMMAND_UI(ID_EDIT_DELETE, OnUpdateEditDelete)
    ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_WM_LBUTTONDBLCLK()
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCopy)
    ON_COMMAND(ID_READ_GRID, OnReadGrid)
    ON_COMMAND(ID_SAVE_GRID, OnSaveGrid)
    ON_COMMAND(ID_EDIT_UNDO, OnEditCancel)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditCancel)
    ON_COMMAND(ID_EDIT_REDO, OnEditResume)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditResume)
    ON_COMMAND(ID_TOOL_ZOOM, OnToolZoom)
    ON_UPDATE_COMMAND_UI(ID_TOOL_ZOOM, OnUpdateToolZoom)
    ON_COMMAND_RANGE(ID_TOOL_BRUSH, ID_TOOL_BRUSH, OnPaintTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_BRUSH, ID_TOOL_BRUSH, OnUpdatePaintTool)
    ON_COMMAND_RANGE(ID_TOOL_PENCIL, ID_TOOL_PENCIL, OnPaintTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_PENCIL, ID_TOOL_PENCIL, OnUpdatePaintTool)
    ON_COMMAND_RANGE(ID_TOOL_RUBBER, ID_TOOL_RUBBER, OnPaintTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_RUBBER, ID_TOOL_RUBBER, OnUpdatePaintTool)
    ON_COMMAND_RANGE(ID_TOOL_LINE, ID_TOOL_LINE, OnPaintTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_LINE, ID_TOOL_LINE, OnUpdatePaintTool)
    ON_COMMAND_RANGE(ID_TOOL_AIRBRUSH, ID_TOOL_AIRBRUSH, OnPaintTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_AIRBRUSH, ID_TOOL_AIRBRUSH, OnUpdatePaintTool)
    ON_COMMAND_RANGE(ID_TOOL_MARKER, ID_TOOL_MARKER, OnPaintTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_MARKER, ID_TOOL_MARKER, OnUpdatePaintTool)
    ON_COMMAND_RANGE(ID_TOOL_STAMP, ID_TOOL_STAMP, OnPaintTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_STAMP, ID_TOOL_STAMP, OnUpdatePaintTool)
    ON_COMMAND_RANGE(ID_TOOL_SMUDGE, ID_TOOL_SMUDGE, OnPaintTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_SMUDGE, ID_TOOL_SMUDGE, OnUpdatePaintTool)
    ON_COMMAND_RANGE(ID_TOOL_FADE_OUT, ID_TOOL_FADE_OUT, OnPaintTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_FADE_OUT, ID_TOOL_FADE_OUT, OnUpdatePaintTool)
    ON_COMMAND_RANGE(ID_TOOL_FADE_IN, ID_TOOL_FADE_IN, OnPaintTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_FADE_IN, ID_TOOL_FADE_IN, OnUpdatePaintTool)
    ON_WM_RBUTTONDBLCLK()
    ON_WM_CHAR()
    ON_COMMAND_RANGE(ID_TOOL_ARC, ID_TOOL_ARC, OnShapeTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_ARC, ID_TOOL_ARC, OnUpdateShapeTool)
    ON_COMMAND_RANGE(ID_TOOL_CURVE, ID_TOOL_CURVE, OnShapeTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_CURVE, ID_TOOL_CURVE, OnUpdateShapeTool)
    ON_COMMAND_RANGE(ID_TOOL_RECTANGLE, ID_TOOL_RECTANGLE, OnShapeTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_RECTANGLE, ID_TOOL_RECTANGLE, OnUpdateShapeTool)
    ON_COMMAND_RANGE(ID_TOOL_ELLIPSE, ID_TOOL_ELLIPSE, OnShapeTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_ELLIPSE, ID_TOOL_ELLIPSE, OnUpdateShapeTool)
    ON_COMMAND(ID_ADJUST_FIGURE, OnAdjustFigure)
    ON_UPDATE_COMMAND_UI(ID_ADJUST_FIGURE, OnUpdateAdjustFigure)
    ON_COMMAND(ID_TOOL_DRAW_BORDER, OnDrawBorder)
    ON_UPDATE_COMMAND_UI(ID_TOOL_DRAW_BORDER, OnUpdateDrawBorder)
    ON_COMMAND(ID_TOOL_UNITE_BORDER, OnUniteBorder)
    ON_UPDATE_COMMAND_UI(ID_TOOL_UNITE_BORDER, OnUpdateGridTool)
    ON_COMMAND_RANGE(ID_ADJUST_HORIZONTAL, ID_INSERT_VERTICAL, OnGridTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ADJUST_HORIZONTAL, ID_INSERT_VERTICAL, OnUpdateGridTool)
    ON_COMMAND_RANGE(ID_DELETE_HORIZONTAL, ID_DELETE_VERTICAL, OnGridTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_DELETE_HORIZONTAL, ID_DELETE_VERTICAL, OnUpdateGridTool)
    ON_COMMAND_RANGE(ID_TOOL_SELECT_GRID, ID_TOOL_SELECT_GRID, OnGridTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_SELECT_GRID, ID_TOOL_SELECT_GRID, OnUpdateGridTool)
    ON_COMMAND_RANGE(ID_TOOL_ROTATE_GRID, ID_TOOL_ROTATE_GRID, OnGridTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_ROTATE_GRID, ID_TOOL_ROTATE_GRID, OnUpdateGridTool)
    ON_COMMAND_RANGE(ID_TOOL_DIVIDE_ROTATE, ID_TOOL_DIVIDE_ROTATE, OnGridTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_DIVIDE_ROTATE, ID_TOOL_DIVIDE_ROTATE, OnUpdateGridTool)
    ON_COMMAND(ID_TOOL_MODIFY_EDGE, OnModifyEdge)
    ON_UPDATE_COMMAND_UI(ID_TOOL_MODIFY_EDGE, OnUpdateModifyEdge)
    ON_COMMAND(ID_SHOW_OUTLINE, OnShowOutline)
    ON_UPDATE_COMMAND_UI(ID_SHOW_OUTLINE, OnUpdateShowOutline)
    ON_COMMAND(ID_SHOW_GRID, OnShowGrid)
    ON_UPDATE_COMMAND_UI(ID_SHOW_GRID, OnUpdateShowGrid)
    ON_COMMAND(ID_SET_GRID_SIZE, OnSetGridSize)
    // templates, the floating object and the multi-colour fill
    ON_COMMAND_RANGE(ID_TOOL_FILL_TWO_COLORS, ID_TOOL_FILL_TWO_COLORS, OnMultiFillTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_FILL_TWO_COLORS, ID_TOOL_FILL_TWO_COLORS, OnUpdateMultiFillTool)
    ON_COMMAND(ID_INSERT_TEMPLATE, OnInsertTemplate)
    ON_COMMAND(ID_DELETE_TEMPLATE, OnDeleteTemplate)
    ON_UPDATE_COMMAND_UI(ID_DELETE_TEMPLATE, OnUpdateDeleteTemplate)
    ON_COMMAND(ID_TOOL_FLOATING, OnAdjustFloating)
    ON_UPDATE_COMMAND_UI(ID_TOOL_FLOATING, OnUpdateAdjustFloating)
    // Printing and the text tool.
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
    ON_COMMAND(ID_TOOL_CHARACTER, OnInsertCharacter)
    ON_UPDATE_COMMAND_UI(ID_TOOL_CHARACTER, OnUpdateInsertCharacter)
    ON_COMMAND(ID_TEXT_FONT, OnFont)
    ON_MESSAGE(WM_TEXTBOXFULL, OnTextBoxFull)
END_MESSAGE_MAP()

ULONGLONG (*CCorvaneView::s_pfnTempFreeBytes)(LPCTSTR) = AfxGetDiskFreeBytes;
BOOL CCorvaneView::s_bLowSpaceWarned = FALSE;

CCorvaneView::CCorvaneView()
    : m_nBrushKind(0), m_nBrushSize(1), m_nRigidity(100), m_nClearance(0), m_nBrushAngle(0), m_nRoundness(100),
      m_hBrushBitmap(nullptr), m_nRadius(1), m_nHardRadius(1), m_dSoftWidth(0.0), m_nDabStep(0), m_ptLineStart(-1, -1),
      m_bBrushDown(FALSE), m_bPencilDown(FALSE), m_bLineDown(FALSE), m_nReference(1), m_nAirRadius(0),
      m_nAirHardRadius(0), m_szStampOffset(0, 0), m_bStampDown(FALSE), m_bSmudgeDown(FALSE), m_bShowNodes(FALSE), m_bTracing(FALSE), m_nTolerance(0), m_hFloatMask(nullptr), m_bMoveFloat(FALSE), m_bFloatPasted(FALSE), m_nUndoPos(0), m_nScrollY(0), m_nScrollX(0), m_dZoom(1.0), m_hImage(nullptr), m_bBusy(FALSE),
      m_ptAnchor(-1, -1), m_ptRubber(-1, -1), m_dOpacity(1.0), m_nDrawR(0), m_nDrawG(0), m_nDrawB(0),
      m_nLastDiaphaneity(0), m_crBack(0xFFFFFF), m_crDraw(0), m_nGridMode(0), m_crText(0), m_lfText(),
      m_dScreenHeightIn(0.0), m_dScreenWidthIn(0.0), m_nCurGrid(-1), m_pGrid(nullptr), m_nSnapshotCount(0),
      m_nQueued(0), m_rcTextBox(0, 0, 0, 0), m_bTextBoxOpen(0), m_nTextGrip(-1), m_rcEdgeBox(0, 0, 0, 0),
      m_rcEdgeShown(0, 0, 0, 0), m_bGridsOwned(FALSE)
{
    HookColorTarget();
    m_pCtrlPts = m_pCurvePts = nullptr;
    m_nArcStage = m_nCtrlCount = m_nCurvePts = 0;
    m_bCurveDraw = TRUE;
    m_bDragPoint = FALSE;
    m_nDragPoint = -1;
    m_nBorderPoints = 0;
    m_bUnited = m_bDragNode = m_bDragOutlinePoint = m_bDivPicked = FALSE;
    m_nRotStep = m_nRotAngle = m_nDivAngle = 0;
    m_nHitCode = -1;
    m_sizeEdgePiece = CSize(0, 0);
    m_bEdgeMode = m_bRotMarks = FALSE;
    m_nShapeFlags = 0;
    m_arrSnapshots.SetSize(100, 50);
    m_arrSnapshotQueue.SetSize(10);
    m_lfText.lfHeight = -14;
    m_lfText.lfWeight = 400;
    m_lfText.lfCharSet = 1;
    strncpy(m_lfText.lfFaceName, "宋体", LF_FACESIZE - 1);
}

CCorvaneView::~CCorvaneView()
{
    DiscardFloat();
    FreeToolBuffers();
    DeleteGrids();
    if (m_hBrushBitmap != nullptr)
        DeleteObject(m_hBrushBitmap);
    for (int i = 0; i < m_nQueued; i++)
        GlobalFree(m_arrSnapshotQueue[i].m_hDib);
    m_nQueued = 0;
    for (int i = 0; i < m_nSnapshotCount; i++)
        AfxDeleteFile(m_arrSnapshots[i]);
    CMainFrame* pFrame = MainFrame();
    if (pFrame != nullptr && pFrame->m_pActiveView == this)
        pFrame->m_pActiveView = nullptr;
    // A view made later at the same place must not pass for this one's repeat.
    if (pFrame != nullptr && pFrame->m_pFabricDesign != nullptr && pFrame->m_pFabricDesign->m_pEffectView == this)
        pFrame->m_pFabricDesign->m_pEffectView = nullptr;
    // The next stamp dab would read a destroyed view.
    if (pFrame != nullptr && pFrame->m_pStampView == this) {
        pFrame->m_pStampView = nullptr;
        pFrame->m_ptStampSource = CPoint(-1, -1);
    }
}

CCorvaneDoc* CCorvaneView::GetDocument() const { return static_cast<CCorvaneDoc*>(m_pDocument); }

void CCorvaneView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    CCorvaneDoc* pDoc = GetDocument();
    SetScrollSizes(MM_TEXT, CSize(pDoc->m_nScrollWidth, pDoc->m_nScrollHeight));
    CMainFrame* pMain = MainFrame();
    if (pMain != nullptr)
        ::SetCursor(pMain->m_hToolCursor);

    FitChildFrame();
    if (CChildFrame* pChild = DYNAMIC_DOWNCAST(CChildFrame, GetParent()))
        pChild->m_pView = this;
    OnReadGrid();
    m_hImage = pDoc->m_hBitmap;
    GetDrawColors(m_crDraw, m_crBack);
    m_crText = m_crDraw;
    ReselectTool();
}

void CCorvaneView::FitChildFrame()
{
    CMainFrame* pMain = MainFrame();
    CWnd* pParent = GetParent();
    if (pMain == nullptr || pParent == nullptr)
        return;
    CCorvaneDoc* pDoc = GetDocument();
    CRect rcMain;
    pMain->GetClientRect(&rcMain);
    int cx = rcMain.right < pDoc->m_nScrollWidth ? rcMain.right : pDoc->m_nScrollWidth;
    int nLimit = rcMain.bottom - 2 * GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYMENU) - 21;
    int cy = pDoc->m_nScrollHeight;
    if (cy > nLimit) {
        cy = nLimit;
        cx += GetSystemMetrics(SM_CXVSCROLL);
    }
    pParent->SendMessage(WM_FITCHILDFRAME, (WPARAM)cx, (LPARAM)cy);
}

void CCorvaneView::ReplaceImage(HBITMAP hBitmap, int nWidth, int nHeight, BOOL bInvalidate)
{
    CCorvaneDoc* pDoc = GetDocument();
    HBITMAP hOld = pDoc->m_hBitmap;
    BOOL bResized = pDoc->m_nScrollWidth != nWidth || pDoc->m_nScrollHeight != nHeight;
    pDoc->m_hBitmap = m_hImage = hBitmap;
    pDoc->m_nImageWidth = pDoc->m_nScrollWidth = nWidth;
    pDoc->m_nImageHeight = pDoc->m_nScrollHeight = nHeight;
    if (hOld != nullptr && hOld != hBitmap)
        DeleteObject(hOld);
    // Setting the scroll sizes repaints the whole view.
    if (bInvalidate || bResized)
        SetZoomScrollSizes();
    if (bInvalidate)
        Invalidate();
}


void CCorvaneView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    if (!pDC->IsPrinting()) {
        pDC->SetMapMode(MM_TEXT);
        pDC->SetViewportOrg(-m_nScrollX, -m_nScrollY);
    }
}

void CCorvaneView::OnDraw(CDC* pDC)
{
    if (pDC->IsPrinting()) {
        DrawPrintedPage(pDC);
        return;
    }
    CCorvaneDoc* pDoc = GetDocument();
    pDC->SetViewportOrg(-m_nScrollX, -m_nScrollY);
    SetScrollPos(SB_HORZ, m_nScrollX);
    SetScrollPos(SB_VERT, m_nScrollY);
    CRect rc;
    GetClientRect(&rc);
    const int nWidth = pDoc->m_nImageWidth, nHeight = pDoc->m_nImageHeight;
    int vw = Round(rc.right / m_dZoom), vh = Round(rc.bottom / m_dZoom);
    if (m_dScreenWidthIn == 0.0) {
        m_dScreenWidthIn = (double)nWidth / pDC->GetDeviceCaps(LOGPIXELSX);
        m_dScreenHeightIn = (double)nHeight / pDC->GetDeviceCaps(LOGPIXELSY);
    }
    CRect rcDst(m_nScrollX, m_nScrollY, m_nScrollX + rc.right, m_nScrollY + rc.bottom);
    CRect rcSrc(Round(m_nScrollX / m_dZoom), Round(m_nScrollY / m_dZoom), 0, 0);
    rcSrc.right = rcSrc.left + vw;
    rcSrc.bottom = rcSrc.top + vh;
    const CRect rcWhole(0, 0, Round(nWidth * m_dZoom), Round(nHeight * m_dZoom));
    if (nWidth < vw || nHeight < vh) {
        rcSrc.SetRect(0, 0, nWidth, nHeight);
        rcDst = rcWhole;
    }
    if (m_dZoom >= 1.0) {
        BlitBitmap(m_hImage, &rcSrc, &rcDst, pDC);
    } else {
        // Shrunk pictures are drawn whole through the packed form, which keeps more of them
        // than a shrinking copy of the screen bitmap would.
        CDibImage image;
        if (m_hImage != nullptr && image.Attach(DdbToDib(m_hImage, nullptr))) {
            CRect rcTo = rcWhole;
            pDC->SetStretchBltMode(COLORONCOLOR);
            image.Draw(pDC, &rcTo, nullptr, nullptr);
        }
    }
    DrawFloat(pDC);
    DrawLiftedTemplate(pDC);
    CMainFrame* pFrame = MainFrame();
    if (pFrame != nullptr && pFrame->m_nCurTool == toolModifyEdge)
        DrawEdgePiece(pDC);
    for (INT_PTR i = 0; i < m_aGrids.GetSize(); i++) {
        CGridMesh* pGrid = m_aGrids[i];
        if (pGrid->m_bShowOutline)
            pGrid->DrawOutline(pDC, -m_nScrollX, -m_nScrollY, m_dZoom);
        if (pGrid->m_bShowGrid) {
            if (pGrid->m_bShowOutline)
                pGrid->DrawOutline(pDC, -m_nScrollX, -m_nScrollY, m_dZoom);
            pGrid->DrawGrid(pDC, -m_nScrollX, -m_nScrollY, m_dZoom);
            if (pGrid->m_bShowOutline)
                pGrid->DrawOutline(pDC, -m_nScrollX, -m_nScrollY, m_dZoom);
        }
    }
    if (pFrame != nullptr && pFrame->m_nCurTool == toolAdjustFigure)
        DrawGridNodeMarkers(pDC);
    else if (pFrame != nullptr && pFrame->m_nCurTool == toolModifyEdge)
        DrawEdgeOverlay(pDC);
    if (m_bTextBoxOpen)
        DrawTextBoxOutline(pDC);
}

void CCorvaneView::DrawShownGrids(CDC* pDC)
{
    for (INT_PTR i = 0; i < m_aGrids.GetSize(); i++) {
        CGridMesh* pGrid = m_aGrids[i];
        if (pGrid->m_bShowOutline)
            pGrid->DrawOutline(pDC, -m_nScrollX, -m_nScrollY, m_dZoom);
        if (pGrid->m_bShowGrid)
            pGrid->DrawGrid(pDC, -m_nScrollX, -m_nScrollY, m_dZoom);
    }
}

void CCorvaneView::BlitBitmap(HBITMAP hBitmap, const RECT* lpSrc, const RECT* lpDst, CDC* pDC)
{
    if (hBitmap == nullptr)
        return;
    CClientDC* pOwn = pDC == nullptr ? new CClientDC(this) : nullptr;
    CDC* pTarget = pDC != nullptr ? pDC : pOwn;
    CDC memDC;
    if (memDC.CreateCompatibleDC(pTarget)) {
        HGDIOBJ hOld = ::SelectObject(memDC.m_hDC, hBitmap);
        pTarget->SetStretchBltMode(COLORONCOLOR);
        pTarget->StretchBlt(lpDst->left, lpDst->top, lpDst->right - lpDst->left, lpDst->bottom - lpDst->top, &memDC,
                            lpSrc->left, lpSrc->top, lpSrc->right - lpSrc->left, lpSrc->bottom - lpSrc->top, SRCCOPY);
        ::SelectObject(memDC.m_hDC, hOld);
    }
    delete pOwn;
}

void CCorvaneView::DibBlt(HDC hDC, const RECT* lpDst, HGLOBAL hDib, const RECT* lpSrc)
{
    if (hDib == nullptr)
        return;
    LPSTR lpbi = static_cast<LPSTR>(GlobalLock(hDib));
    if (lpbi == nullptr)
        return;
    ::SetStretchBltMode(hDC, COLORONCOLOR);
    const int cxDst = lpDst->right - lpDst->left, cyDst = lpDst->bottom - lpDst->top;
    const int cxSrc = lpSrc->right - lpSrc->left, cySrc = lpSrc->bottom - lpSrc->top;
    const BITMAPINFO* pInfo = reinterpret_cast<const BITMAPINFO*>(lpbi);
    if (cxDst == cxSrc && cyDst == cySrc)
        ::SetDIBitsToDevice(hDC, lpDst->left, lpDst->top, (DWORD)cxDst, (DWORD)cyDst, lpSrc->left,
                            (int)DibGetHeight(lpbi) - lpSrc->bottom, 0, (UINT)DibGetHeight(lpbi), DibFindBits(lpbi),
                            pInfo, DIB_RGB_COLORS);
    else
        ::StretchDIBits(hDC, lpDst->left, lpDst->top, cxDst, cyDst, lpSrc->left, lpSrc->top, cxSrc, cySrc,
                        DibFindBits(lpbi), pInfo, DIB_RGB_COLORS, SRCCOPY);
    GlobalUnlock(hDib);
}

BOOL CCorvaneView::IsInImage(int x, int y) const
{
    const CCorvaneDoc* pDoc = GetDocument();
    return x >= 0 && x < pDoc->m_nImageWidth && y >= 0 && y < pDoc->m_nImageHeight;
}

CPoint CCorvaneView::CanvasToImage(CPoint pt) const { return CPoint(Round(pt.x / m_dZoom), Round(pt.y / m_dZoom)); }

CPoint CCorvaneView::ImageToCanvas(CPoint pt) const { return CPoint(Round(pt.x * m_dZoom), Round(pt.y * m_dZoom)); }

// ---- scrolling

void CCorvaneView::Scroll(int nBar, UINT nSBCode, UINT nPos)
{
    CCorvaneDoc* pDoc = GetDocument();
    CRect rc;
    GetClientRect(&rc);
    const BOOL bHorz = nBar == SB_HORZ;
    int& rPos = bHorz ? m_nScrollX : m_nScrollY;
    int nMax = Round((bHorz ? pDoc->m_nImageWidth : pDoc->m_nImageHeight) * m_dZoom) - (bHorz ? rc.Width() : rc.Height());
    int nNew = rPos;
    switch (nSBCode) {
    case SB_LINEUP:
    case SB_TOP:
        nNew -= 5;
        break;
    case SB_LINEDOWN:
    case SB_BOTTOM:
        nNew += 5;
        break;
    case SB_PAGEUP:
        nNew -= 20;
        break;
    case SB_PAGEDOWN:
        nNew += 20;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nNew = (int)nPos;
        break;
    default:
        break;
    }
    if (nNew > nMax)
        nNew = nMax;
    if (nNew < 0)
        nNew = 0;
    rPos = nNew;
    SetScrollPos(nBar, rPos, TRUE);
    RepaintScrolled();
}

void CCorvaneView::RepaintScrolled()
{
    if (m_hImage == nullptr)
        return;
    CClientDC dc(this);
    dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
    CRect rc;
    GetClientRect(&rc);
    CRect rcSrc(Round(m_nScrollX / m_dZoom), Round(m_nScrollY / m_dZoom), 0, 0);
    rcSrc.right = rcSrc.left + Round(rc.Width() / m_dZoom);
    rcSrc.bottom = rcSrc.top + Round(rc.Height() / m_dZoom);
    CRect rcDst(m_nScrollX, m_nScrollY, m_nScrollX + rc.Width(), m_nScrollY + rc.Height());
    BlitBitmap(m_hImage, &rcSrc, &rcDst, &dc);
    DrawShownGrids(&dc);
    if (m_bTextBoxOpen)
        DrawTextBox(&dc, m_rcTextBox.left, m_rcTextBox.top, m_rcTextBox.Width(), m_rcTextBox.Height(), textBoxScrolled);
}

void CCorvaneView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) { Scroll(SB_HORZ, nSBCode, nPos); }

void CCorvaneView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) { Scroll(SB_VERT, nSBCode, nPos); }

BOOL CCorvaneView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    Scroll(SB_VERT, zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    return TRUE;
}

void CCorvaneView::SetZoomScrollSizes()
{
    CCorvaneDoc* pDoc = GetDocument();
    SetScrollSizes(MM_TEXT, CSize(Round(pDoc->m_nScrollWidth * m_dZoom), Round(pDoc->m_nScrollHeight * m_dZoom)));
}

void CCorvaneView::OnSize(UINT nType, int cx, int cy)
{
    CRect rcBefore;
    GetClientRect(&rcBefore);
    CScrollView::OnSize(nType, cx, cy);
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    SetZoomScrollSizes();
    const int nZoomedWidth = Round(pDoc->m_nImageWidth * m_dZoom), nZoomedHeight = Round(pDoc->m_nImageHeight * m_dZoom);
    // A view scrolled to its right or bottom end stays there.
    if (m_nScrollX == nZoomedWidth - rcBefore.Width())
        m_nScrollX = nZoomedWidth - cx;
    if (m_nScrollY == nZoomedHeight - rcBefore.Height())
        m_nScrollY = nZoomedHeight - cy;
    // Grown past the picture's end, the view shows its end and no more.
    if (m_nScrollX > nZoomedWidth - cx)
        m_nScrollX = nZoomedWidth - cx;
    if (m_nScrollY > nZoomedHeight - cy)
        m_nScrollY = nZoomedHeight - cy;
    if (nZoomedWidth < cx || m_nScrollX < 0)
        m_nScrollX = 0;
    if (nZoomedHeight < cy || m_nScrollY < 0)
        m_nScrollY = 0;
    SetScrollPos(SB_HORZ, m_nScrollX, TRUE);
    SetScrollPos(SB_VERT, m_nScrollY, TRUE);
}

// ---- zoom tool

void CCorvaneView::CentreOn(double x, double y)
{
    CCorvaneDoc* pDoc = GetDocument();
    CRect rc;
    GetClientRect(&rc);
    const int nZoomedWidth = Round(pDoc->m_nScrollWidth * m_dZoom), nZoomedHeight = Round(pDoc->m_nScrollHeight * m_dZoom);
    m_nScrollX = Round(x * m_dZoom - rc.Width() * 0.5);
    m_nScrollY = Round(y * m_dZoom - rc.Height() * 0.5);
    if (rc.Width() + m_nScrollX > nZoomedWidth)
        m_nScrollX = nZoomedWidth - rc.Width();
    if (rc.Height() + m_nScrollY > nZoomedHeight)
        m_nScrollY = nZoomedHeight - rc.Height();
    if (m_nScrollX < 0)
        m_nScrollX = 0;
    if (m_nScrollY < 0)
        m_nScrollY = 0;
    SetScrollPos(SB_HORZ, m_nScrollX, TRUE);
    SetScrollPos(SB_VERT, m_nScrollY, TRUE);
    Scroll(SB_VERT, SB_THUMBTRACK, (UINT)m_nScrollY);
    Invalidate(TRUE);
}

void CCorvaneView::ZoomAt(CPoint ptCanvas)
{
    const double x = ptCanvas.x / m_dZoom, y = ptCanvas.y / m_dZoom;
    if (m_nGridMode == zoomModeIn)
        m_dZoom = m_dZoom * 1.5 > kMaxZoom ? kMaxZoom : m_dZoom * 1.5;
    else if (m_nGridMode == zoomModeOut)
        m_dZoom = m_dZoom * 2.0 / 3.0 < kMinZoom ? kMinZoom : m_dZoom * 2.0 / 3.0;
    SetZoomScrollSizes();
    CentreOn(x, y);
}

void CCorvaneView::ZoomReset(CPoint ptCanvas)
{
    const double x = ptCanvas.x / m_dZoom, y = ptCanvas.y / m_dZoom;
    m_dZoom = 1.0;
    SetZoomScrollSizes();
    CentreOn(x, y);
}

void CCorvaneView::SetToolCursor(UINT nID)
{
    CMainFrame* pFrame = MainFrame();
    HCURSOR hCursor = LoadToolCursor(nID);
    if (pFrame != nullptr && hCursor != nullptr) {
        pFrame->m_hToolCursor = hCursor;
        ::SetCursor(hCursor);
    }
}

void CCorvaneView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CMainFrame* pFrame = MainFrame();
    const DrawTool nTool = pFrame != nullptr ? pFrame->m_nCurTool : toolFloating;
    if (nTool == toolSelectGrid && m_aGrids.GetSize() > 0 && nChar == VK_DELETE) {
        DeleteCurrentGrid();
    } else if (nTool == kZoomTool && nChar == VK_CONTROL) {
        m_nGridMode = zoomModeOut;
        SetToolCursor(kZoomOutCursor);
    } else if ((nTool == toolIrregularArea || nTool == toolSearchArea || nTool == toolRectArea) &&
               m_rgnSelect.GetSafeHandle() != nullptr) {
        if (nChar >= VK_LEFT && nChar <= VK_DOWN)
            MirrorSelection(nChar);
        else if (nChar == VK_DELETE)
            OnEditDelete();
    }
    CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CCorvaneView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame != nullptr && pFrame->m_nCurTool == kZoomTool && nChar == VK_CONTROL) {
        m_nGridMode = zoomModeIn;
        SetToolCursor(kZoomInCursor);
    }
    CScrollView::OnKeyUp(nChar, nRepCnt, nFlags);
}

// The mouse handlers read the tool once and run its branch with a DC in canvas coordinates.
// A tool without a branch in a handler ignores the message; the branches come with their
// tools.
void CCorvaneView::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bBusy = TRUE;
    CMainFrame* pFrame = MainFrame();
    const DrawTool nTool = pFrame != nullptr ? pFrame->m_nCurTool : toolFloating;
    {
        CClientDC dc(this);
        dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
        const CPoint ptCanvas = ClientToCanvas(point);
        switch (nTool) {
        case toolZoom:
            ZoomAt(ptCanvas);
            break;
        case toolRectArea:
            RectAreaDown(&dc, nFlags, ptCanvas);
            break;
        case toolIrregularArea:
            LassoDown(nFlags, ptCanvas);
            break;
        case toolSearchArea:
            SearchAreaDown(nFlags, ptCanvas);
            break;
        case toolModifyEdge:
            EdgeToolDown(ptCanvas);
            break;
        case toolFillTwoColors:
            MultiFillDown(ptCanvas);
            break;
        case toolFloating:
            if (pFrame != nullptr)
                FloatingDown(ptCanvas);
            break;
        case toolCharacter:
            TextToolDown(&dc, ptCanvas);
            break;
        default:
            if (!ColorToolDown(nTool, ptCanvas) && !PaintToolDown(&dc, nTool, ptCanvas) && !SprayToolDown(&dc, nTool, nFlags, ptCanvas) &&
                !ShapeToolDown(&dc, nTool, nFlags, ptCanvas))
                GridToolDown(&dc, nTool, nFlags, ptCanvas);
            break;
        }
    }
    CScrollView::OnLButtonDown(nFlags, point);
}

void CCorvaneView::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bBusy = FALSE;
    CMainFrame* pFrame = MainFrame();
    if (pFrame != nullptr) {
        CClientDC dc(this);
        dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
        const DrawTool nTool = pFrame->m_nCurTool;
        if (nTool == toolModifyEdge)
            EdgeToolUp(&dc);
        else if (nTool == toolFloating)
            FloatingUp();
        else if (nTool == toolCharacter)
            TextToolUp();
        else if (!ColorToolUp(nTool) && !PaintToolUp(&dc, nTool) && !SprayToolUp(&dc, nTool) && !ShapeToolUp(&dc, nTool, nFlags))
            GridToolUp(&dc, nTool);
    }
    if (pFrame != nullptr && (pFrame->m_nCurTool == toolRectArea || pFrame->m_nCurTool == toolIrregularArea)) {
        CClientDC dc(this);
        dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
        if (pFrame->m_nCurTool == toolRectArea)
            RectAreaUp(&dc, nFlags);
        else
            LassoUp(&dc, nFlags);
    }
    CScrollView::OnLButtonUp(nFlags, point);
}

void CCorvaneView::OnRButtonDown(UINT nFlags, CPoint point)
{
    CMainFrame* pFrame = MainFrame();
    const DrawTool nTool = pFrame != nullptr ? pFrame->m_nCurTool : toolFloating;
    {
        CClientDC dc(this);
        dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
        const CPoint ptCanvas = ClientToCanvas(point);
        switch (nTool) {
        case toolZoom:
            ZoomReset(ptCanvas);
            break;
        case toolIrregularArea:
        case toolRectArea:
        case toolSearchArea:
            SelectionRightButton(nTool);
            break;
        case toolStamp:
            if ((nFlags & MK_LBUTTON) == 0)
                SetStampSource(ptCanvas);
            break;
        case toolDrawBorder:
            BorderRightButton(&dc, nFlags);
            break;
        case toolRotateGrid:
            m_nRotStep = 0;
            m_bRotMarks = FALSE;
            if (m_pGrid != nullptr && m_pGrid->m_rgnOutline.GetSafeHandle() != nullptr) {
                CRect box;
                m_pGrid->m_rgnOutline.GetRgnBox(&box);
                InvalidateImageRect(box);
            }
            break;
        case toolUniteBorder:
            if (pFrame != nullptr) {
                pFrame->m_nCurTool = toolFloating;
                pFrame->m_hToolCursor = LoadToolCursor(kArrowCursor);
            }
            if (GetCapture() == this)
                ReleaseCapture();
            break;
        case toolModifyEdge:
            if (pFrame != nullptr)
                pFrame->m_nCurTool = toolFloating;
            Invalidate(FALSE);
            break;
        case toolCurve:
            ShapeRightButton();
            break;
        case toolFloating:
            if (pFrame != nullptr)
                FloatingRightButton(nFlags, ptCanvas);
            break;
        default:
            break;
        }
    }
    CScrollView::OnRButtonDown(nFlags, point);
}

// ---- focus and cursor

void CCorvaneView::OnSetFocus(CWnd* pOldWnd)
{
    CScrollView::OnSetFocus(pOldWnd);
    if (CMainFrame* pFrame = MainFrame())
        pFrame->m_pActiveView = this;
}

void CCorvaneView::OnKillFocus(CWnd* pNewWnd)
{
    CScrollView::OnKillFocus(pNewWnd);
    // Focus going to a panel leaves this view the one the panels work on.
    if (CMainFrame* pFrame = MainFrame())
        pFrame->m_pActiveView = this;
}

BOOL CCorvaneView::OnSetCursor(CWnd*, UINT nHitTest, UINT)
{
    CMainFrame* pFrame = MainFrame();
    if (nHitTest != 0 && pFrame != nullptr)
        ::SetCursor(pFrame->m_hToolCursor);
    else
        ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
    return TRUE;
}

void CCorvaneView::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    OnSetCursor(this, 0, 0);
    CScrollView::OnNcMouseMove(nHitTest, point);
}

// ---- the Adjust Parameters bar

void CCorvaneView::GetDrawColors(COLORREF& crDraw, COLORREF& crBack)
{
    CMainFrame* pFrame = MainFrame();
    COLORREF crFore = pFrame != nullptr ? pFrame->m_crForeground : 0;
    int nBrightness = (pFrame != nullptr && pFrame->m_pParamBar != nullptr) ? pFrame->m_pParamBar->m_nBrightnessValue : 100;
    m_nDrawR = Round(nBrightness * GetRValue(crFore) * 0.01);
    m_nDrawG = Round(nBrightness * GetGValue(crFore) * 0.01);
    m_nDrawB = Round(nBrightness * GetBValue(crFore) * 0.01);
    crDraw = RGB(m_nDrawR, m_nDrawG, m_nDrawB);
    crBack = GetDocument() != nullptr ? GetDocument()->m_crBackground : 0xFFFFFF;
}

int CCorvaneView::GetOpacity()
{
    CMainFrame* pFrame = MainFrame();
    int d = (pFrame != nullptr && pFrame->m_pParamBar != nullptr) ? pFrame->m_pParamBar->m_nDiaphaneityValue : 0;
    m_dOpacity = 1.0 - d * 0.01;
    if (d != m_nLastDiaphaneity && m_rgnStroke.GetSafeHandle() != nullptr)
        m_rgnStroke.DeleteObject();
    return d;
}

void CCorvaneView::SetReferenceValue(int nValue)
{
    CMainFrame* pFrame = MainFrame();
    CAdjustParamBar* pBar = pFrame != nullptr ? pFrame->m_pParamBar : nullptr;
    if (pBar == nullptr || pBar->m_hWnd == nullptr)
        return;
    pBar->m_sldReference.SendMessage(TBM_SETPOS, TRUE, nValue);
    pBar->m_strReference.Format("%d", nValue);
    pBar->m_nReferenceValue = nValue;
    pBar->UpdateData(FALSE);
}

int CCorvaneView::GetReferenceValue() const
{
    CMainFrame* pFrame = MainFrame();
    return (pFrame != nullptr && pFrame->m_pParamBar != nullptr) ? pFrame->m_pParamBar->m_nReferenceValue : 0;
}
