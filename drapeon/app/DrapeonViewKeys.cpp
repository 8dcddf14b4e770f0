// The keys the 3D view handles itself, deleting points and objects, and the right
// double-click that takes a point out of the selected outline.
#include "DrapeonView.h"

#include "ButtonAdornment.h"
#include "DrapeonDoc.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "MainFrm.h"
#include "OutlinePart.h"
#include "TopstitchLine.h"

namespace {
template <class T, class Get>
int IndexIn(int nCount, Get get, const T* p)
{
    for (int i = 0; i < nCount; i++)
        if (get(i) == p)
            return i;
    return -1;
}
} // namespace

int CDrapeonView::FrameGridIndex(const CFabricGrid* g) const
{
    CMainFrame* f = GetMainFrame();
    return IndexIn(f->GetGridCount(), [f](int i) { return f->GetGrid(i); }, g);
}

int CDrapeonView::FrameOutlineIndex(const COutlinePart* o) const
{
    CMainFrame* f = GetMainFrame();
    return IndexIn(f->GetOutlineCount(), [f](int i) { return f->GetOutline(i); }, o);
}

int CDrapeonView::FrameTopstitchIndex(const CTopstitchLine* l) const
{
    CMainFrame* f = GetMainFrame();
    return IndexIn(f->GetTopstitchCount(), [f](int i) { return f->GetTopstitchLine(i); }, l);
}

int CDrapeonView::FrameButtonIndex(const CButtonAdornment* b) const
{
    CMainFrame* f = GetMainFrame();
    return IndexIn(f->GetAdornmentCount(), [f](int i) { return f->GetAdornment(i); }, b);
}

void CDrapeonView::DeleteSelectedTopstitch()
{
    CTopstitchLine* line = m_pSelTopstitch;
    m_pSelTopstitch = nullptr;
    if (m_pSelLayer != nullptr)
        m_pSelLayer->RemoveTopstitchLine(line);
    GetMainFrame()->RemoveSceneItem(FrameTopstitchIndex(line), CMainFrame::itemTopstitch);
}

void CDrapeonView::DeleteSelection()
{
    if (m_pSelLayer != nullptr && !m_pSelLayer->IsVisible())
        return;
    CMainFrame* pFrame = GetMainFrame();
    if (m_pSelGrid != nullptr && AfxMessageBox("are you sure del grid", MB_YESNO) == IDYES) {
        CFabricGrid* g = m_pSelGrid;
        if (g->HasBoundOutlines()) {
            TakeUndoSnapshot();
            if (m_pSelOutline != nullptr && m_pSelOutline->GetGrid() == g) {
                g->RemoveBoundOutline(m_pSelOutline);
                m_pSelOutline->SetGrid(nullptr);
                m_pSelOutline->SetListsDirty(1);
            }
            MarkModified();
        }
        if (!g->HasBoundOutlines()) {
            TakeUndoSnapshot();
            if (m_pSelLayer != nullptr)
                m_pSelLayer->RemoveGrid(g);
            g->DetachOutlines();
            if (m_pClipGrid == g)
                m_pClipGrid = nullptr;
            m_pSelGrid = nullptr;
            pFrame->RemoveSceneItem(FrameGridIndex(g), CMainFrame::itemGrid);
            MarkModified();
        }
        m_pSelGrid = nullptr;
        Repaint();
        m_nSelPoint = -1;
        m_bFabricPreview = 0;
        UpdateToolbar();
    }
    if (m_pSelOutline != nullptr && AfxMessageBox("are you sure del outline", MB_YESNO) == IDYES) {
        COutlinePart* o = m_pSelOutline;
        // The snapshot first, so that an undo brings the outline back bound to its grid.
        TakeUndoSnapshot();
        if (CFabricGrid* g = o->GetGrid()) {
            g->RemoveBoundOutline(o);
            o->SetGrid(nullptr);
            if (m_pSelGrid == g)
                m_pSelGrid = nullptr;
        }
        m_pSelOutline = nullptr;
        if (m_pSelLayer != nullptr)
            m_pSelLayer->RemoveOutline(o);
        pFrame->RemoveSceneItem(FrameOutlineIndex(o), CMainFrame::itemOutline);
        m_bFabricPreview = 0;
        MarkModified();
        Repaint();
        RedrawLayerPopup();
        UpdateToolbar();
        if (m_pSelLayer != nullptr)
            m_pSelLayer->UpdateThumbnail();
    }
    if (m_pSelButton != nullptr && AfxMessageBox("are you sure del button", MB_YESNO) == IDYES) {
        CButtonAdornment* b = m_pSelButton;
        TakeUndoSnapshot();
        m_pSelButton = nullptr;
        if (m_pSelLayer != nullptr)
            m_pSelLayer->RemoveAdornment(b);
        pFrame->RemoveSceneItem(FrameButtonIndex(b), CMainFrame::itemButton);
        MarkModified();
        Repaint();
    }
    if (m_pSelTopstitch != nullptr && AfxMessageBox("are you ure del lightline", MB_YESNO) == IDYES) {
        TakeUndoSnapshot();
        DeleteSelectedTopstitch();
        MarkModified();
        Repaint();
        UpdateToolbar();
    }
}

void CDrapeonView::OnDeleteObject()
{
    DeleteSelection();
    UpdateToolbar();
    if (GetSafeHwnd() != nullptr)
        SetFocus();
}

void CDrapeonView::OnUpdateDeleteObject(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pSelLayer != nullptr && (m_pSelGrid != nullptr || m_pSelOutline != nullptr ||
                                              m_pSelButton != nullptr || m_pSelTopstitch != nullptr));
}

void CDrapeonView::OnRButtonDblClk(UINT nFlags, CPoint point)
{
    CControlPoint p = WindowToModel(point.x, point.y);
    int i;
    if (m_nTool == toolSelect && m_pSelLayer != nullptr && m_pSelOutline != nullptr && m_pSelOutline->HitPoint(p, &i)) {
        m_pSelOutline->RemovePointAt(i);
        m_pSelOutline->RebuildCurve();
        m_pSelOutline->RebuildMeshIfShown();
        // Not undoable by itself, but a close must not lose it without asking.
        MarkModified();
        Repaint();
    }
    CView::OnRButtonDblClk(nFlags, point);
}

void CDrapeonView::RebuildGridsAtSelectedPoint()
{
    CControlPoint* q = SelectedPoint();
    if (m_pSelLayer == nullptr || m_pSelGrid != nullptr || m_pSelOutline != nullptr || m_pSelTopstitch == nullptr ||
        q == nullptr)
        return;
    for (int i = 0; i < m_pSelLayer->GetGridCount(); i++) {
        CFabricGrid* g = m_pSelLayer->GetGrid(i);
        if (!g->HitTest(q) || g->HasBoundOutlines())
            continue;
        g->MarkPatchesWithCorner(q);
        g->SetFabricShown(2);
        g->BuildMesh();
        g->ApplyFabric();
        g->SetTexCoordsDirty(1);
        g->BuildDisplayList();
    }
}

// ---- the keys

void CDrapeonView::KeyEnter()
{
    if (m_nTool == toolSelect && (m_pSelOutline != nullptr || m_pSelGrid != nullptr)) {
        CControlPoint* q = SelectedPoint();
        COutlinePart* o = m_pSelOutline;
        if (q != nullptr && m_pSelGrid != nullptr && !m_pSelGrid->HasBoundOutlines()) {
            SetFabricPreview(1);
        } else if (o == nullptr || (o->IsFabricShown() && o->IsNormalView())) {
            if (o != nullptr && o->IsSelected()) {
                o->SetSelected(0);
                o->SetListsDirty(1);
                o->SetFabricShown(1);
                o->SetNormalView(1);
                o->ApplyFabric("");
                o->DrawUngriddedFabric();
                o->BuildMeshList();
                o->BuildFillList();
                UpdateThumbnailAndPopup();
                Repaint();
            }
        } else if (o->GetGrid() != nullptr && m_bHandlesChanged) {
            CFabricGrid* g = o->GetGrid();
            g->ComputeNormals();
            g->ApplyFabric();
            g->ComputeTexCoords();
            g->SetFabricShown(2);
            g->UpdateBoundOutlines();
            m_bHandlesChanged = 0;
            Repaint();
        } else {
            RefreshSharedAtPoint(o, 1);
            UpdateThumbnailAndPopup();
            Repaint();
        }
        m_bDragPoint = 0;
    } else if (m_pSelTopstitch != nullptr && m_nSelPoint >= 0) {
        RebuildGridsAtSelectedPoint();
        Repaint();
    }
    CaptureDesignWrap();
}

void CDrapeonView::KeySpace()
{
    if (COutlinePart* o = m_pSelOutline) {
        if (o->IsNormalView()) {
            o->SetNormalView(0);
        } else {
            o->SetNormalView(1);
            RefreshOutlinesAtPoint();
        }
        if (m_pSelGrid == nullptr && o->GetGrid() != nullptr)
            m_pSelGrid = o->GetGrid();
        o->SetSelected(1);
        o->SetFabricShown(0);
    } else if (m_pSelGrid != nullptr && !m_pSelGrid->HasBoundOutlines()) {
        m_pSelGrid->SetSelected(!m_pSelGrid->IsSelected());
    } else {
        return;
    }
    m_bSpaceDown = 1;
    Repaint();
}

void CDrapeonView::KeyMirror(int nMode)
{
    if (!SelectedLayerVisible())
        return;
    CFabricGrid* g = m_pSelGrid != nullptr && !m_pSelGrid->HasBoundOutlines() ? m_pSelGrid : nullptr;
    if (m_pSelOutline != nullptr && g == nullptr) {
        if (CFabricTexture* f = m_pSelOutline->GetFabric())
            f->Mirror(nMode);
        m_pSelOutline->ApplyFabric("");
        m_pSelOutline->SetListsDirty(1);
    } else if (g != nullptr) {
        if (CFabricTexture* f = g->GetCurrentFabric())
            f->Mirror(nMode);
        g->ApplyFabric();
        g->BuildDisplayList();
    } else {
        return;
    }
    MarkModified();
}

void CDrapeonView::KeySideways(int nStep)
{
    if (m_nSelPoint >= 0 && m_pSelGrid != nullptr && m_bLineSelected) {
        m_pSelGrid->MarkLinePatches(6, nStep);
        UpdateAfterPointMove();
        MarkModified();
    } else if (m_pSelTopstitch != nullptr) {
        m_pSelTopstitch->Offset(0.5f * nStep, 0);
        m_pSelTopstitch->Recompute();
        MarkModified();
    }
}

void CDrapeonView::KeyUp()
{
    CControlPoint* q = SelectedPoint();
    if (q == nullptr) {
        if (SelectedLayerVisible() && m_pSelTopstitch != nullptr) {
            m_pSelTopstitch->AddLineWidth(0.2f);
            m_pSelTopstitch->m_bSmooth = 1;
            m_pSelTopstitch->Recompute();
            MarkModified();
            return;
        }
        if (m_pSelLayer == nullptr)
            return;
        int n = m_pSelOutline != nullptr ? m_pSelLayer->FindOutline(m_pSelOutline) : -1;
        if (n >= 0 && n + 1 < m_pSelLayer->GetOutlineCount()) {
            m_pSelLayer->SwapOutlines(m_pSelOutline, m_pSelLayer->GetOutline(n + 1));
            MarkModified();
        }
        n = m_pSelGrid != nullptr && !m_pSelGrid->HasBoundOutlines() ? m_pSelLayer->FindGrid(m_pSelGrid) : -1;
        if (n >= 0 && n + 1 < m_pSelLayer->GetGridCount()) {
            m_pSelLayer->SwapGrids(m_pSelGrid, m_pSelLayer->GetGrid(n + 1));
            MarkModified();
        }
        return;
    }
    if (m_pSelGrid != nullptr && !m_bLineSelected && m_pSelGrid->HitTest(q)) {
        q->ScaleHandles(0.5f);
        MarkModified();
        m_pSelGrid->SetFabricShown(m_pSelGrid->HasBoundOutlines() ? 1 : 2);
        m_pSelGrid->SetBuilt(0);
        m_pSelGrid->BuildMesh();
    } else if (m_pSelGrid != nullptr && m_bLineSelected) {
        m_pSelGrid->MarkLinePatches(5, -1);
        m_pSelGrid->BuildDisplayList();
        MarkModified();
    } else if (m_pSelTopstitch != nullptr) {
        m_pSelTopstitch->Offset(0, 0.5f);
        m_pSelTopstitch->Recompute();
        MarkModified();
    }
}

void CDrapeonView::KeyDown()
{
    CControlPoint* q = SelectedPoint();
    if (q == nullptr) {
        if (m_pSelTopstitch != nullptr) {
            m_pSelTopstitch->AddLineWidth(-0.2f);
            m_pSelTopstitch->m_bSmooth = 1;
            m_pSelTopstitch->Recompute();
            MarkModified();
        } else if (m_pSelLayer != nullptr) {
            int n = m_pSelOutline != nullptr ? m_pSelLayer->FindOutline(m_pSelOutline) : -1;
            int g = m_pSelGrid != nullptr && !m_pSelGrid->HasBoundOutlines() ? m_pSelLayer->FindGrid(m_pSelGrid) : -1;
            if (n > 0) {
                m_pSelLayer->SwapOutlines(m_pSelOutline, m_pSelLayer->GetOutline(n - 1));
                MarkModified();
            } else if (m_pSelOutline == nullptr && g > 0) {
                m_pSelLayer->SwapGrids(m_pSelGrid, m_pSelLayer->GetGrid(g - 1));
                MarkModified();
            }
        }
        return;
    }
    if (!m_bLineSelected && m_pSelTopstitch == nullptr) {
        q->ScaleHandles(1.5f);
        UpdateAfterPointMove();
        MarkModified();
    } else if (m_pSelGrid != nullptr) {
        if (!m_bLineSelected)
            m_pSelGrid->MoveSelectedLine(0, -1.0f);
        else
            m_pSelGrid->MarkLinePatches(5, 1);
        UpdateAfterPointMove();
        MarkModified();
    } else if (m_pSelTopstitch != nullptr) {
        m_pSelTopstitch->Offset(0, -0.5f);
        m_pSelTopstitch->Recompute();
        MarkModified();
    }
}

void CDrapeonView::KeyDelete()
{
    CControlPoint* q = SelectedPoint();
    if (q == nullptr) {
        if (m_pSelOutline != nullptr || m_pSelGrid != nullptr || m_pSelTopstitch != nullptr)
            DeleteSelection();
        return;
    }
    int i;
    if (m_nTool == toolSelect && SelectedLayerVisible() && m_pSelOutline != nullptr && m_pSelOutline->FindPoint(q, &i)) {
        TakeUndoSnapshot();
        for (int k = -1; k < m_pSelLayer->GetOutlineCount(); k++) {
            COutlinePart* o = k < 0 ? m_pSelOutline : m_pSelLayer->GetOutline(k);
            if ((k >= 0 && o == m_pSelOutline) || !o->FindPoint(q, &i))
                continue;
            o->RemovePointAt(i);
            o->RebuildCurve();
            o->RebuildMeshIfShown();
            o->SetListsDirty(1);
        }
        MarkModified();
        return;
    }
    if (m_pSelTopstitch != nullptr && m_pSelTopstitch->FindPoint(q, &i)) {
        if (m_pSelTopstitch->GetPointCount() <= 2) {
            // Taken before the point goes, so that an undo brings the whole line back.
            TakeUndoSnapshot();
            DeleteSelectedTopstitch();
            m_nSelPoint = -1;
        } else {
            m_pSelTopstitch->RemovePointAt(i);
            m_pSelTopstitch->Recompute();
        }
        MarkModified();
        return;
    }
    DeleteSelection();
}

void CDrapeonView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_TAB:
        if (m_pSelGrid != nullptr && !m_pSelGrid->HasBoundOutlines()) {
            int mode = m_pSelGrid->GetMappingMode();
            if (mode == 10 || mode == 11) {
                m_pSelGrid->SetMappingMode(mode == 10 ? 11 : 10);
                m_pSelGrid->BuildDisplayList();
                MarkModified();
            }
        }
        break;
    case VK_RETURN:
        KeyEnter();
        break;
    case VK_ESCAPE:
        if ((m_nTool == toolOutline || m_nTool == toolTopstitch) && !m_drawPoints.empty()) {
            DropDrawPoints(m_drawPoints);
            m_nClickCount = 0;
            ReleaseMouse();
        }
        break;
    case VK_SPACE:
        KeySpace();
        break;
    case VK_PRIOR:
    case VK_NEXT:
        KeyMirror(0);
        break;
    case VK_END:
    case VK_HOME:
        KeyMirror(1);
        break;
    case VK_LEFT:
        KeySideways(-1);
        break;
    case VK_RIGHT:
        KeySideways(1);
        break;
    case VK_UP:
        KeyUp();
        break;
    case VK_DOWN:
        KeyDown();
        break;
    case VK_DELETE:
        KeyDelete();
        Repaint();
        return;
    case VK_F1:
        if (m_pSelOutline != nullptr)
            m_pSelOutline->SetTransformMode(!m_pSelOutline->GetTransformMode());
        else if (m_pSelGrid != nullptr && !m_pSelGrid->HasBoundOutlines())
            m_pSelGrid->SetTransformMode(!m_pSelGrid->GetTransformMode());
        break;
    case VK_F2:
        m_ptPan = CControlPoint(0, 0, 0);
        break;
    case VK_F3:
        if (COutlinePart* o = m_pSelOutline) {
            o->m_bPhotoFill = !o->m_bPhotoFill;
            o->SetListsDirty(1);
            o->BuildFillList();
            MarkModified();
        }
        break;
    case VK_F4:
        if (COutlinePart* o = m_pSelOutline)
            if (o->GetGrid() != nullptr && !o->IsNormalView())
                o->m_bGridEdgesShown = !o->m_bGridEdgesShown;
        break;
    default:
        CView::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    Repaint();
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}
