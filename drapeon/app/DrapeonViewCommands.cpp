// The view's commands that need no mouse tracking: choosing a tool, layers, copy and paste,
// single-object files, pictures of the design, grid copies and handles, the reference
// snapshot, adornments, and the queries of the panels.
#include "DrapeonView.h"

#include "ButtonAdornment.h"
#include "DrapeonDoc.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "MainFrm.h"
#include "Nortiva.h"
#include "OutlinePart.h"
#include "TopstitchLine.h"
#include "resource.h"

#include <functional>
#include <memory>

namespace {
const char kWriteError[] = "erro in Write File";
const char kErrorCaption[] = "error";

// The file is written beside its target and then put in its place, so that a failed write
// leaves the old file whole.
BOOL WriteThroughTemporary(const CString& path, const std::function<void(CFile*)>& write)
{
    CString temp = path + ".~tmp";
    CFile file;
    if (!file.Open(temp, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
        return FALSE;
    try {
        write(&file);
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
        file.Abort();
        AfxDeleteFile(temp);
        return FALSE;
    }
    if (!AfxReplaceFile(temp, path)) {
        AfxDeleteFile(temp);
        return FALSE;
    }
    return TRUE;
}

bool EndsWith(const CString& s, const char* tail)
{
    int n = (int)strlen(tail);
    return s.GetLength() >= n && s.Right(n) == tail;
}
} // namespace

// ---- tools

void CDrapeonView::ChooseTool(int nTool)
{
    int nOld = m_nTool;
    m_nTool = nTool;
    switch (nTool) {
    case toolMove:
        UpdateToolPanel();
        UpdateToolbar();
        if (GetSafeHwnd() != nullptr)
            SetFocus();
        break;
    case toolPickColour:
        if (CMainFrame* pFrame = GetMainFrame())
            pFrame->m_hToolCursor = m_hToolCursors[3];
        break;
    case toolRotate:
        if (m_pSelGrid != nullptr && nOld != toolRotate)
            Repaint();
        break;
    default:
        break;
    }
}

void CDrapeonView::OnToolCommand(UINT nID) { ChooseTool((int)nID); }

void CDrapeonView::OnUpdateToolCommand(CCmdUI* pCmdUI)
{
    int nID = (int)pCmdUI->m_nID;
    bool bEnable = SelectedLayerVisible();
    if (nID == toolMove)
        bEnable = bEnable && (m_pSelTopstitch != nullptr || m_pSelOutline != nullptr || m_pSelGrid != nullptr);
    else if (nID == toolRotate)
        bEnable = bEnable && m_pSelGrid != nullptr;
    else if (nID == toolImageSize)
        bEnable = true;
    pCmdUI->Enable(bEnable);
    pCmdUI->SetCheck(m_nTool == nID);
}

void CDrapeonView::OnCapturePoint()
{
    m_bCapturePoint = !m_bCapturePoint;
    UpdateToolbarCapture();
    if (GetSafeHwnd() != nullptr)
        SetFocus();
}

void CDrapeonView::OnUpdateCapturePoint(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetMainFrame() != nullptr && GetMainFrame()->GetLayerCount() > 0);
    pCmdUI->SetCheck(m_bCapturePoint);
}

void CDrapeonView::SetToolCursor(HCURSOR hCursor)
{
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->m_hToolCursor = hCursor;
    ::SetCursor(hCursor);
}

// ---- layers

void CDrapeonView::SelectLayerObject(CLayer* pLayer)
{
    if (pLayer == nullptr || pLayer == m_pSelLayer)
        return;
    if (m_pSelLayer != nullptr) {
        if (m_pSelOutline != nullptr) {
            m_pSelOutline->SetNormalView(1);
            m_pSelOutline->SetSelected(0);
        } else if (m_pSelTopstitch != nullptr) {
            m_pSelTopstitch->m_bSelected = 0;
        } else if (m_pSelGrid != nullptr) {
            m_pSelGrid->SetSelected(0);
        }
        ResetSelection();
    }
    m_pSelOutline = nullptr;
    m_pSelGrid = nullptr;
    m_nSelPoint = -1;
    m_nTool = toolSelect;
    m_pSelLayer = pLayer;
    RedrawLayerPopup();
    UpdateToolPanel();
    UpdateToolbar();
}

void CDrapeonView::SelectLayer(int n)
{
    CMainFrame* pFrame = GetMainFrame();
    if (n < 0 || n >= pFrame->GetLayerCount())
        return;
    SelectLayerObject(pFrame->GetLayer(n));
}

void CDrapeonView::ClearSelection()
{
    m_nSelPoint = -1;
    m_pSelLayer = nullptr;
    m_pSelGrid = nullptr;
    m_pSelOutline = nullptr;
    ResetSelection();
}

void CDrapeonView::AddUserLayer()
{
    CMainFrame* pFrame = GetMainFrame();
    CLayer* pLayer = new CLayer;
    CString name;
    name.Format("%s%d", "user layer", pFrame->GetLayerCount() + 1);
    pLayer->SetName(name);
    pFrame->AppendLayer(pLayer);
    MarkModified();
    m_pSelGrid = nullptr;
    m_pSelOutline = nullptr;
}

void CDrapeonView::RenameSelectedLayer(LPCTSTR lpszName)
{
    if (m_pSelLayer == nullptr)
        return;
    m_pSelLayer->SetName(lpszName);
    MarkModified();
    Repaint();
}

// ---- copy and paste

void CDrapeonView::OnEditCopy() { m_bCanPaste = 1; }

void CDrapeonView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pSelLayer != nullptr && (m_pSelOutline != nullptr || m_pSelGrid != nullptr || m_pSelButton != nullptr));
}

void CDrapeonView::OnUpdateEditPaste(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bCanPaste); }

void CDrapeonView::OnEditPaste()
{
    if (!SelectedLayerVisible() || !m_bCanPaste)
        return;
    CMainFrame* pFrame = GetMainFrame();
    // The clip grid is asked for by pointer first: once deleted, or the scene replaced, it is
    // no longer in the list and must not be read.
    CFabricGrid* clip = m_pClipGrid != nullptr && FrameGridIndex(m_pClipGrid) >= 0 ? m_pClipGrid : nullptr;
    int nEqual = -1;
    if (clip != nullptr && pFrame->FindGrid(clip, nEqual)) {
        if (!clip->HasBoundOutlines() && m_pSelOutline == nullptr) {
            CFabricGrid* g = new CFabricGrid;
            g->CopyFrom(*clip, 0);
            float x0, y0, x1, y1;
            if (g->GetNetBounds(&x0, &y0, &x1, &y1))
                g->Offset(m_ptLastDown.m_fX - (x0 + x1) / 2, m_ptLastDown.m_fY - (y0 + y1) / 2);
            g->ComputeTexCoords();
            g->ApplyFabric();
            g->BuildDisplayList();
            g->SetSelected(0);
            pFrame->AddGrid(g);
            m_pSelLayer->AddGrid(g);
            MarkModified();
            Repaint();
            return;
        }
        if (m_pSelOutline != nullptr && m_pSelOutline->GetGrid() != clip) {
            COutlinePart* o = m_pSelOutline;
            if (CFabricGrid* old = o->GetGrid()) {
                old->RemoveBoundOutline(o);
                if (!old->HasBoundOutlines() && m_pSelLayer->FindGrid(old) < 0)
                    m_pSelLayer->AddGrid(old);
            }
            CFabricGrid* g = new CFabricGrid;
            g->CopyFrom(*clip, 0);
            o->SetGrid(g);
            g->AddBoundOutline(o);
            pFrame->AddGrid(g);
            if (m_pSelGrid != nullptr && m_pSelGrid != g && !m_pSelGrid->HasBoundOutlines())
                m_pSelGrid = nullptr;
            MarkModified();
            Repaint();
            return;
        }
    }
    if (m_pSelOutline != nullptr && m_pSelOutline->m_nMoveTarget == COutlinePart::moveAll) {
        COutlinePart* o = new COutlinePart;
        o->CopyFrom(*m_pSelOutline);
        // The copy lands 10 units right of and above its source, whatever shift the copy
        // itself brought along.
        float dx = 10.0f, dy = 10.0f;
        if (o->GetPointCount() > 0 && m_pSelOutline->GetPointCount() > 0) {
            dx += m_pSelOutline->GetPoint(0)->m_fX - o->GetPoint(0)->m_fX;
            dy += m_pSelOutline->GetPoint(0)->m_fY - o->GetPoint(0)->m_fY;
        }
        o->Offset(dx, dy);
        o->SetNormalView(1);
        o->SetListsDirty(1);
        m_pSelOutline->ApplyFabric("");
        o->BuildFillList();
        pFrame->AddOutline(o);
        m_pSelLayer->AddOutline(o);
        MarkModified();
    } else if (m_pSelButton != nullptr) {
        CButtonAdornment* b = new CButtonAdornment;
        b->CopyFrom(*m_pSelButton);
        b->Offset(0, -15.0f / m_fScale);
        pFrame->AddAdornment(b);
        m_pSelLayer->AddAdornment(b);
        MarkModified();
        m_pSelButton = b;
    }
    Repaint();
}

// ---- single-object files

CString CDrapeonView::LayerFileName(const CString& name)
{
    return EndsWith(name, "lay") ? name : name + ".lay";
}

BOOL CDrapeonView::WriteSelectedLayer(const CString& path)
{
    if (m_pSelLayer == nullptr)
        return FALSE;
    CLayer* pLayer = m_pSelLayer;
    if (!WriteThroughTemporary(path, [pLayer](CFile* f) { pLayer->Write(f, 1); })) {
        MessageBox(kWriteError, kErrorCaption);
        return FALSE;
    }
    return TRUE;
}

void CDrapeonView::SaveSelectedLayer()
{
    if (m_pSelLayer == nullptr)
        return;
    // The frame lets go of the panels' hot keys while the dialog is up, as for every dialog.
    CFileDialog dialog(FALSE, nullptr, nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, "*.lay|*.LAY||", this);
    dialog.m_ofn.lpstrTitle = "save layer";
    CString folder = g_pDoc != nullptr ? g_pDoc->m_strLastPath : CString();
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() == IDOK)
        WriteSelectedLayer(LayerFileName(dialog.GetPathName()));
}

BOOL CDrapeonView::SaveSelectedGrid(LPCTSTR lpszPath)
{
    if (m_pSelGrid == nullptr)
        return FALSE;
    CFabricGrid* g = m_pSelGrid;
    if (!WriteThroughTemporary(lpszPath, [g](CFile* f) { g->Write(f); })) {
        MessageBox(kWriteError, kErrorCaption);
        return FALSE;
    }
    return TRUE;
}

BOOL CDrapeonView::SaveSelectedOutline(LPCTSTR lpszPath)
{
    if (m_pSelOutline == nullptr)
        return FALSE;
    COutlinePart* o = m_pSelOutline;
    if (!WriteThroughTemporary(lpszPath, [o](CFile* f) { o->Write(f); })) {
        MessageBox(kWriteError, kErrorCaption);
        return FALSE;
    }
    return TRUE;
}

void CDrapeonView::OpenOutlineFile(LPCTSTR lpszPath)
{
    if (m_pSelLayer == nullptr)
        return;
    CFile file;
    if (!file.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite)) {
        MessageBox(kWriteError, kErrorCaption);
        return;
    }
    CMainFrame* pFrame = GetMainFrame();
    COutlinePart* o = nullptr;
    BOOL bRead = pFrame->ReadSingleObject(&file, kWriteError, [&]() {
        std::unique_ptr<COutlinePart> part(new COutlinePart);
        pFrame->AddOutline(part.get());
        o = part.release();
        o->Read(&file);
    }, kErrorCaption);
    if (!bRead || o == nullptr)
        return;
    m_pSelLayer->AddOutline(o);
    MarkModified();
    Repaint();
}

void CDrapeonView::OpenGridFile(LPCTSTR lpszPath)
{
    if (m_pSelLayer == nullptr)
        return;
    CFile file;
    if (!file.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite)) {
        MessageBox(kWriteError, kErrorCaption);
        return;
    }
    CMainFrame* pFrame = GetMainFrame();
    CFabricGrid* g = nullptr;
    BOOL bRead = pFrame->ReadSingleObject(&file, kWriteError, [&]() {
        std::unique_ptr<CFabricGrid> grid(new CFabricGrid);
        pFrame->AddGrid(grid.get());
        g = grid.release();
        g->Read(&file);
    }, kErrorCaption);
    if (!bRead || g == nullptr)
        return;
    if (COutlinePart* o = m_pSelOutline) {
        if (CFabricGrid* old = o->GetGrid()) {
            old->RemoveBoundOutline(o);
            if (!old->HasBoundOutlines() && m_pSelLayer->FindGrid(old) < 0)
                m_pSelLayer->AddGrid(old);
        }
        o->SetGrid(g);
        g->AddBoundOutline(o);
        o->SetListsDirty(1);
        o->SetNormalView(1);
        o->SetSelected(0);
        o->m_nMoveTarget = COutlinePart::moveAll;
        o->ApplyFabric("");
        o->BuildFillList();
    } else {
        m_pSelLayer->AddGrid(g);
    }
    MarkModified();
    Repaint();
}

// ---- pictures of the design

bool CDrapeonView::CaptureClient(CCaptureDib& capture, int nWidth, int nHeight)
{
    CMainFrame* pFrame = GetMainFrame();
    pFrame->SetActiveView(this);
    HDC hDC = GLDC();
    if (hDC == nullptr || m_hGLRC == nullptr || nWidth <= 0 || nHeight <= 0)
        return false;
    UpdateWindow();
    CWaitCursor wait;
    ::wglMakeCurrent(hDC, m_hGLRC);
    Render();
    return capture.Capture(CDC::FromHandle(hDC), 0, 0, nWidth, nHeight) && capture.m_hDib != nullptr;
}

BOOL CDrapeonView::SavePicture(LPCTSTR lpszPath)
{
    CString path = lpszPath;
    CRect rc = GetMainFrame()->m_rcPicture;
    if (rc.IsRectEmpty())
        GetClientRect(&rc);
    CCaptureDib capture;
    if (!CaptureClient(capture, rc.Width(), rc.Height()))
        return FALSE;
    const BITMAPINFOHEADER& info = capture.m_pInfo->bmiHeader;
    if (EndsWith(path, "JPG") || EndsWith(path, "jpg")) {
        CString temp = path + ".~tmp";
        if (!dibWriteJPG(temp, capture.m_hDib, 75, FALSE)) {
            AfxDeleteFile(temp);
            return FALSE;
        }
        if (!AfxReplaceFile(temp, path)) {
            AfxDeleteFile(temp);
            MessageBox(kWriteError, kErrorCaption);
            return FALSE;
        }
        return TRUE;
    }
    const DWORD nRow = (DWORD)(((info.biWidth * info.biBitCount + 31) / 32) * 4);
    const DWORD nImage = nRow * (DWORD)abs(info.biHeight);
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + nImage;
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = info.biWidth;
    header.biHeight = info.biHeight;
    header.biPlanes = 1;
    header.biBitCount = info.biBitCount;
    header.biCompression = BI_RGB;
    header.biSizeImage = nImage;
    const BYTE* pBits = capture.m_pBits;
    if (!WriteThroughTemporary(path, [&](CFile* f) {
            f->Write(&file, sizeof(file));
            f->Write(&header, sizeof(header));
            f->Write(pBits, nImage);
        })) {
        MessageBox(kWriteError, kErrorCaption);
        return FALSE;
    }
    return TRUE;
}

void CDrapeonView::SnapshotToReference()
{
    CCaptureDib capture;
    m_refPicture.SetVisible(false);
    CRect rc;
    GetClientRect(&rc);
    int w = rc.Width(), h = rc.Height();
    bool bCaptured = CaptureClient(capture, w, h);
    m_refPicture.SetVisible(true);
    if (!bCaptured || capture.m_pInfo->bmiHeader.biBitCount != 24)
        return;
    // The height keeps the view's proportions: 100 x h / w, in floating point.
    float fHeight = 100.0f * (float)h / (float)w;
    m_refPicture.CreateAt(nullptr, 0, 0, 80, (int)fHeight, 1, 1, 1);
    m_refPicture.MoveToCorner(0, 0, 80, fHeight);
    m_refPicture.SetVisible(true);
    m_refPicture.SetPicture(capture.m_pBits, capture.m_pInfo->bmiHeader.biWidth, capture.m_pInfo->bmiHeader.biHeight);
    Repaint();
}

// ---- grids

void CDrapeonView::OnMirrorGrid()
{
    if (!SelectedLayerVisible() || m_pSelGrid == nullptr)
        return;
    CFabricGrid* g = new CFabricGrid;
    g->CopyFrom(*m_pSelGrid, 1);
    g->ComputeTexCoords();
    g->ApplyFabric();
    g->BuildDisplayList();
    GetMainFrame()->AddGrid(g);
    m_pSelLayer->AddGrid(g);
    MarkModified();
    Repaint();
}

void CDrapeonView::OnUpdateMirrorGrid(CCmdUI* pCmdUI) { pCmdUI->Enable(SelectedLayerVisible() && m_pSelGrid != nullptr); }

void CDrapeonView::ScaleGridHandles()
{
    CFabricGrid* g = m_pSelGrid;
    if (g == nullptr)
        return;
    g->ScaleAllHandles(1.5f);
    g->SetBuilt(0);
    g->InvalidatePatches();
    g->BuildMesh();
    g->ComputeTexCoords();
    g->ComputeNormals();
    g->ApplyFabric();
    g->BuildDisplayList();
    g->UpdateBoundOutlines();
    MarkModified();
    Repaint();
}

void CDrapeonView::ImportAdornment(LPCTSTR lpszPath, int nMode)
{
    if (lpszPath == nullptr || *lpszPath == 0 || !SelectedLayerVisible() ||
        AfxGetFileAttributes(lpszPath) == INVALID_FILE_ATTRIBUTES)
        return;
    HDIB hDib = dibRead(lpszPath);
    if (hDib == nullptr)
        return;
    int pw = dibGetWidth(hDib), ph = dibGetHeight(hDib);
    ::GlobalFree(hDib);
    if (pw <= 0 || ph <= 0)
        return;
    TakeUndoSnapshot();
    CMainFrame* pFrame = GetMainFrame();
    CControlPoint p = WindowToModel(0, 0);
    float W = 40.0f / m_fScale, H = W * (float)ph / (float)pw;
    const float xy[4][2] = {{p.m_fX, p.m_fY}, {p.m_fX + W, p.m_fY}, {p.m_fX, p.m_fY - H}, {p.m_fX + W, p.m_fY - H}};
    CControlPoint* q[4];
    for (int i = 0; i < 4; i++) {
        q[i] = new CControlPoint;
        q[i]->SetPosition(xy[i][0], xy[i][1], 0);
        q[i]->ScaleHandles(2.0f);
        pFrame->AddPoint(q[i]);
    }
    CFabricGrid* g = new CFabricGrid;
    g->InsertNetLine(CGridSurface::lineRow, 0, {q[0], q[1]}, 3);
    g->InsertNetLine(CGridSurface::lineRow, 0, {q[2], q[3]}, 3);
    g->BuildPatches();
    g->SetFabricShown(2);
    g->SetMappingMode(nMode);
    if (CFabricTexture* f = g->GetCurrentFabric())
        f->m_fOffLevel = f->m_fOffVertical = 0;
    g->AdaptSamples();
    g->BuildMesh();
    g->ComputeTexCoords();
    g->SetFabricPath(lpszPath);
    g->ApplyFabric();
    g->BuildDisplayList();
    pFrame->AddGrid(g);
    m_pSelLayer->AddGrid(g);
    m_pSelGrid = g;
    m_nCornerCount = 0;
    MarkModified();
    Repaint();
}

// ---- queries of the panels

BOOL CDrapeonView::HasEditableSelection() const
{
    return SelectedLayerVisible() && ((m_pSelGrid != nullptr && !m_pSelGrid->HasBoundOutlines()) ||
                                      m_pSelOutline != nullptr || m_pSelTopstitch != nullptr);
}

BOOL CDrapeonView::SelectedOutlineLacksGrid() const { return m_pSelOutline != nullptr && m_pSelOutline->GetGrid() == nullptr; }
