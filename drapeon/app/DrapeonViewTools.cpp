// The editing tools of the 3D view: the steps every press, move, release, double-click and
// right-button click share, the scene-point hit test, the tool cursors and the tool commands.
// What each tool does is in DrapeonViewDraw.cpp and DrapeonViewSelect.cpp.
#include "DrapeonView.h"

#include "ButtonAdornment.h"
#include "DrapeonDoc.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "MainFrm.h"
#include "OutlinePart.h"
#include "TopstitchLine.h"
#include "resource.h"

namespace {
// Indices of m_hToolCursors (the order of the cursor table in DrapeonView.cpp).
enum {
    curTopstitch, curOverPoint, curZoom, curPickColour, curRotate, curDrawGrid, curArrow, curOverOutline,
    curOverTopstitch, curOverHandle, curDrawOutline, curOverGrid, curOverEdgeGrid,
};
} // namespace

bool CDrapeonView::SelectedLayerVisible() const { return m_pSelLayer != nullptr && m_pSelLayer->IsVisible(); }

float CDrapeonView::ClampScale(double f)
{
    const double lo = kMinScale100 / 100.0, hi = kMaxScale;
    if (!(f >= lo)) // NaN too
        return (float)lo;
    return (float)(f > hi ? hi : f);
}

bool CDrapeonView::HitScenePoint(CControlPoint p, int* pIndex, int* pKind) const
{
    if (!SelectedLayerVisible())
        return false;
    CMainFrame* pFrame = GetMainFrame();
    double tolerance = 2.0 / m_fScale;
    for (int i = 0; i < pFrame->GetPointCount(); i++) {
        CControlPoint* q = pFrame->GetPoint(i);
        if (!(ControlPointDistance(*q, p) < tolerance) || !m_pSelLayer->UsesPoint(q))
            continue;
        int kind = 0, at = -1;
        if (m_pSelTopstitch != nullptr && m_pSelTopstitch->FindPoint(q, &at))
            kind = pointOfTopstitch;
        else if (m_pSelOutline != nullptr && m_pSelOutline->FindPoint(q, &at) && m_bCapturePoint)
            kind = pointOfOutline;
        else if (m_pSelGrid != nullptr && m_pSelGrid->UsesNetPoint(q))
            kind = pointOfGrid;
        if (kind != 0) {
            if (pIndex != nullptr)
                *pIndex = i;
            if (pKind != nullptr)
                *pKind = kind;
            return true;
        }
    }
    return false;
}

void CDrapeonView::ConfineMouse()
{
    CRect rc;
    GetClientRect(&rc);
    ClientToScreen(&rc);
    ::ClipCursor(&rc);
}

void CDrapeonView::ReleaseMouse() { ::ClipCursor(nullptr); }

void CDrapeonView::MarkModified()
{
    if (g_pDoc != nullptr)
        g_pDoc->SetModifiedFlag(TRUE);
}

void CDrapeonView::Repaint(BOOL bErase)
{
    if (GetSafeHwnd() != nullptr)
        Invalidate(bErase);
}

CControlPoint* CDrapeonView::NewPointAt(const CControlPoint& p, UINT nFlags)
{
    CControlPoint* q = new CControlPoint(p.m_fX, p.m_fY, 0);
    if (nFlags & MK_CONTROL)
        q->m_nType = CControlPoint::pointCurveToggled;
    return q;
}

void CDrapeonView::DeleteIfNew(CControlPoint* p)
{
    if (p != nullptr && !GetMainFrame()->HasPoint(p))
        delete p;
}

void CDrapeonView::DropDrawPoints(CPointRow& list)
{
    for (CControlPoint* p : list)
        DeleteIfNew(p);
    list.clear();
}

void CDrapeonView::DropDrawing()
{
    DropDrawPoints(m_drawPoints);
    m_pickedPoints.clear();
    m_offsetPoints.clear();
    m_nClickCount = 0;
    m_nAdjacentClicks = 0;
}

void CDrapeonView::ReferenceCoords(const CControlPoint& p, float* px, float* py) const
{
    *px = (p.m_fX - m_ptZoomCentre.m_fX - m_ptPan.m_fX) * m_fScale;
    *py = (p.m_fY - m_ptZoomCentre.m_fY - m_ptPan.m_fY) * m_fScale;
}

void CDrapeonView::OnToolGrid() { m_nTool = toolGrid; }
void CDrapeonView::OnToolSelect() { m_nTool = toolSelect; }
void CDrapeonView::OnToolPan() { m_nTool = toolPan; }

void CDrapeonView::OnUpdateToolGrid(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pSelLayer != nullptr);
    pCmdUI->SetCheck(m_nTool == toolGrid);
}

void CDrapeonView::OnUpdateToolSelect(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(SelectedLayerVisible());
    pCmdUI->SetCheck(m_nTool == toolSelect);
}

void CDrapeonView::OnUpdateToolPan(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pSelLayer != nullptr);
    pCmdUI->SetCheck(m_nTool == toolPan);
}

void CDrapeonView::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bSpaceDown = (::GetKeyState(VK_SPACE) & 0x8000) != 0;
    CControlPoint p = WindowToModel(point.x, point.y);
    p.m_fZ = 0;
    m_ptCurrent = p;
    float rx, ry;
    ReferenceCoords(p, &rx, &ry);
    m_refPicture.OnLButtonDown(nFlags, rx, ry);
    m_ptLastDown = p;
    if (m_nTool == toolSelect)
        PressLightHandles(p);

    bool bVisible = SelectedLayerVisible();
    if (m_nTool == toolPickColour || (m_nTool == toolFill && bVisible)) {
        return; // the colour tools come with a later part
    } else if (m_nTool == toolOutline) {
        PressOutline(p, nFlags);
        return;
    } else if (m_nTool == toolTopstitch) {
        PressTopstitch(p, nFlags);
        return;
    } else if (m_nTool == toolPan) {
        ConfineMouse();
        m_ptPanAnchor = p;
        m_ptPanCurrent = p;
        m_bPanning = 1;
        return;
    } else if (m_nTool == toolGrid && m_pSelLayer != nullptr) {
        PressGrid(p);
        return;
    } else if (m_nTool == toolShareGrid) {
        PressShareGrid(p);
        return;
    } else if (m_nTool == toolRotate) {
        PressRotate(p);
        return;
    }
    if (bVisible && m_nTool == toolSelect && PressSelectTopstitch(p))
        return;
    if (m_nTool == toolSelect && m_pSelTopstitch != nullptr) {
        int i;
        if (m_pSelTopstitch->HitPoint(p, &i)) {
            m_nSelPoint = GetMainFrame()->FindPointIndex(m_pSelTopstitch->GetPoint(i));
            m_bDragPoint = 1;
            return;
        }
    }
    if (m_nTool == toolSelect) {
        int nKind = PressSelectPoint(p);
        PressSelect(p, nFlags, nKind);
        PressSelectLines(p, nFlags);
    }

    int nAny = -1;
    if (m_nTool == toolSelect && !m_bCapturePoint && m_pSelGrid == nullptr && m_pSelOutline == nullptr &&
        m_pSelTopstitch == nullptr && m_pSelLayer != nullptr && m_pSelLayer->HitOutline(p, &nAny)) {
        AfxMessageBox("please set point first", MB_OK);
        return;
    }

    switch (m_nTool) {
    case toolAdjacent:
        PressAdjacent(p);
        break;
    case toolMove:
        PressMove();
        break;
    case toolZoom:
        if (m_nCornerCount < 3) {
            m_rubberRect[m_nCornerCount] = p;
            m_bDragPoint = 1;
            m_nCornerCount++;
        }
        break;
    case toolImageSize:
        if (m_nCornerCount < 3) {
            m_rubberRect[m_nCornerCount] = p;
            m_nCornerCount++;
            m_bDragPoint = 1;
            CRect& rc = GetMainFrame()->m_rcPicture;
            rc.left = point.x;
            rc.top = point.y;
        }
        break;
    default:
        break;
    }
    if (m_nTool == toolButton && bVisible) {
        m_rubberRect[0] = p;
        m_nCornerCount = 1;
    }
}

void CDrapeonView::ChooseCursor(const CControlPoint& p, UINT nFlags, const CControlPoint& ref)
{
    CMainFrame* pFrame = GetMainFrame();
    bool bVisible = SelectedLayerVisible();
    int nCursor = curArrow;
    int nIndex = -1, nKind = 0, nAny = -1;
    switch (m_nTool) {
    case toolTopstitch:
        nCursor = bVisible && HitScenePoint(p, &nIndex, &nKind) ? curOverPoint : curTopstitch;
        break;
    case toolZoom:
        nCursor = curZoom;
        break;
    case toolPickColour:
        nCursor = curPickColour;
        break;
    case toolRotate:
        if (bVisible && m_pSelGrid != nullptr &&
            (m_bPivotSet || (HitScenePoint(p, &nIndex, &nKind) && nKind == pointOfGrid)))
            nCursor = curRotate;
        break;
    case toolGrid:
        nCursor = curDrawGrid;
        break;
    case toolOutline:
    case toolFill:
        nCursor = m_nTool == toolOutline ? curDrawOutline : curArrow;
        if (bVisible && HitScenePoint(p, &nIndex, &nKind))
            nCursor = curOverPoint;
        else if (bVisible && m_pSelLayer->HitOutline(p, &nAny))
            nCursor = curOverOutline;
        break;
    case toolSelect:
    case toolShareGrid:
    case toolAdjacent:
        if (bVisible) {
            bool bHit = false;
            for (int i = 0; i < pFrame->GetLayerCount(); i++) {
                CLayer* pLayer = pFrame->GetLayer(i);
                int g;
                if (pLayer->HitGrid(p, &g)) {
                    m_pSelLayer = pLayer;
                    bHit = true;
                    CFabricGrid* pGrid = pLayer->GetGrid(g);
                    if (pGrid != m_pSelGrid)
                        nCursor = pGrid->HasEdgePoints() ? curOverEdgeGrid : curOverGrid;
                }
            }
            for (int i = 0; i < pFrame->GetLayerCount(); i++) {
                CLayer* pLayer = pFrame->GetLayer(i);
                if (pLayer->HitOutline(p, &nAny)) {
                    m_pSelLayer = pLayer;
                    bHit = true;
                }
            }
            if (bHit && m_bCapturePoint)
                nCursor = curOverOutline;
            if (m_pSelLayer->HitTopstitchLine(p, &nAny)) {
                nCursor = curOverTopstitch;
                bHit = true;
            }
            if (HitScenePoint(p, &nIndex, &nKind)) {
                nCursor = curOverPoint;
            } else if (!bHit) {
                nCursor = curArrow;
                m_refPicture.OnDrag(nFlags, ref.m_fX, ref.m_fY);
            }
        }
        break;
    default:
        break;
    }
    pFrame->m_hToolCursor = m_hToolCursors[nCursor];
}

void CDrapeonView::OnMouseMove(UINT nFlags, CPoint point)
{
    CMainFrame* pFrame = GetMainFrame();
    if (pFrame == nullptr || pFrame->GetLayerCount() == 0) {
        CView::OnMouseMove(nFlags, point);
        return;
    }
    CControlPoint p = WindowToModel(point.x, point.y);
    p.m_fZ = 0;
    CControlPoint ref;
    ReferenceCoords(p, &ref.m_fX, &ref.m_fY);
    ChooseCursor(p, nFlags, ref);

    switch (m_nTool) {
    case toolOutline:
        MoveOutline(p);
        break;
    case toolTopstitch:
        MoveTopstitch(p);
        break;
    case toolAdjacent:
        MoveAdjacent(p);
        break;
    case toolSelect:
        DragLight(p);
        MoveSelectPoint(p, nFlags);
        break;
    case toolGrid:
        MoveGrid(p);
        break;
    case toolRotate:
        MoveRotate(p, nFlags);
        break;
    case toolMove:
        DragMove(p);
        break;
    case toolPan:
        if (m_bPanning) {
            m_ptPanCurrent = p;
            Repaint();
        }
        break;
    case toolZoom:
    case toolImageSize:
        if (m_nCornerCount > 0 && m_nCornerCount < 4) {
            m_rubberRect[m_nCornerCount] = p;
            Repaint();
        }
        break;
    default:
        break;
    }
    CView::OnMouseMove(nFlags, point);
}

void CDrapeonView::OnLButtonUp(UINT nFlags, CPoint point)
{
    CControlPoint p = WindowToModel(point.x, point.y);
    p.m_fZ = 0;
    float rx, ry;
    ReferenceCoords(p, &rx, &ry);
    m_refPicture.OnLButtonUp(nFlags, rx, ry);
    for (int& b : m_bLightGrabbed)
        b = 0;
    m_bRotateDrag = 0;

    switch (m_nTool) {
    case toolRotate:
        ReleaseRotate();
        break;
    case toolSelect:
        ReleaseSelectPoint(p);
        if (m_bDragButton && m_pSelButton != nullptr) {
            TakeUndoSnapshot();
            m_pSelButton->SetSelected(0);
            Repaint();
        }
        break;
    case toolMove:
        ReleaseMove();
        break;
    case toolPan:
        if (m_bPanning) {
            ReleaseMouse();
            TakeUndoSnapshot();
            m_ptPan.m_fX -= p.m_fX - m_ptPanAnchor.m_fX;
            m_ptPan.m_fY -= p.m_fY - m_ptPanAnchor.m_fY;
            MarkModified();
            m_bPanning = 0;
            Repaint();
        }
        break;
    case toolZoom:
        if (m_nCornerCount == 1)
            ReleaseZoom(p);
        break;
    case toolImageSize:
        if (m_nCornerCount == 1)
            ReleaseImageSize(point);
        break;
    default:
        break;
    }
    if (m_nTool == toolMove)
        ReleaseMouse();
    m_bDragPoint = 0;
    m_bDragHandle = 0;
    m_bSnapshotPending = 0;
    m_bMoveShape = 0;
    m_bDragButton = 0;
    m_bMoveButton = 0;
    m_bMoveLine = 0;
    CView::OnLButtonUp(nFlags, point);
}

void CDrapeonView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CControlPoint p = WindowToModel(point.x, point.y);
    float rx, ry;
    ReferenceCoords(p, &rx, &ry);
    m_refPicture.OnLButtonDblClk(nFlags, rx, ry);
    if (m_nTool == toolOutline && m_nClickCount >= 3) {
        DblClkOutline();
        return;
    }
    if (m_nTool == toolTopstitch && m_nClickCount >= 3) {
        DblClkTopstitch();
        return;
    }
    if (m_nTool == toolSelect && DblClkSelect(p))
        return;
    CView::OnLButtonDblClk(nFlags, point);
}

void CDrapeonView::DeselectOutline()
{
    COutlinePart* o = m_pSelOutline;
    if (o == nullptr)
        return;
    o->SetGridEditing(0);
    o->SetSelected(0);
    o->SetNormalView(1);
    o->SetListsDirty(1);
    o->m_nMoveTarget = COutlinePart::moveAll;
    o->SetTransformMode(0);
    if (o->GetFabricCount() > 0)
        o->SelectFabric(0);
    if (m_nSelPoint >= 0)
        o->BuildFillList();
    if (o->GetGrid() != nullptr && o->GetGrid() == m_pSelGrid) {
        m_pSelGrid->HideHandles();
        m_pSelGrid->ClearLineSelection();
        m_pSelGrid = nullptr;
    }
    m_pSelOutline = nullptr;
}

void CDrapeonView::DeselectGrid()
{
    CFabricGrid* g = m_pSelGrid;
    if (g == nullptr)
        return;
    if (!g->HasBoundOutlines()) {
        g->SelectFabric(0);
        g->HideHandles();
        g->SetSelected(0);
        g->SetTransformMode(0);
        g->ClearLineSelection();
    }
    m_pSelGrid = nullptr;
}

void CDrapeonView::OnRButtonDown(UINT nFlags, CPoint point)
{
    bool bChanged = false;
    m_bPanning = 0;
    m_pRotatePivot = nullptr;
    if (m_nAdjacentClicks > 0) {
        ReleaseMouse();
        m_offsetPoints.clear();
        m_pickedPoints.clear();
        m_nAdjacentClicks = 0;
        bChanged = true;
    }
    if (m_bLineEditing) {
        if (m_pSelOutline != nullptr) {
            m_bFabricPreview = 1;
            m_pSelOutline->SetListsDirty(1);
        }
        ReleaseMouse();
        m_bLineEditing = 0;
    }
    switch (m_nTool) {
    case toolGrid:
        if (m_nCornerCount >= 1 && m_nCornerCount <= 3) {
            ReleaseMouse();
            m_nCornerCount = 0;
            Repaint();
        }
        break;
    case toolOutline:
        RightOutline();
        break;
    case toolTopstitch:
        RightTopstitch();
        break;
    case toolMove:
        if (m_pSelGrid != nullptr && m_bMoveShape) {
            ReleaseMouse();
            m_bMoveShape = 0;
        }
        break;
    case toolZoom:
        if (RightZoom(nFlags))
            bChanged = true;
        break;
    default:
        break;
    }
    if (m_nTool == toolSelect)
        RightSelectPoint();
    bool bDeselecting = m_nTool == toolSelect || m_nTool == toolMove || m_nTool == toolPickColour ||
                        m_nTool == toolRotate || m_nTool == toolFill;
    if (bDeselecting && m_pSelOutline != nullptr) {
        DeselectOutline();
        bChanged = true;
    }
    if (m_nTool == toolButton && SelectedLayerVisible()) {
        m_nCornerCount = 0;
        bChanged = true;
    }
    if (m_nTool == toolSelect && m_pSelButton != nullptr) {
        m_pSelButton->SetSelected(0);
        m_pSelButton = nullptr;
        bChanged = true;
    }
    if (bDeselecting) {
        if (m_pSelTopstitch != nullptr) {
            m_pSelTopstitch->m_bSelected = 0;
            m_pSelTopstitch = nullptr;
            bChanged = true;
        }
        if (m_pSelGrid != nullptr) {
            DeselectGrid();
            bChanged = true;
        }
    }
    if (bChanged) {
        Repaint();
        if (m_nTool != toolSelect && m_nTool != toolZoom && m_nTool != toolTopstitch)
            m_nTool = toolSelect;
        UpdateToolPanel();
        UpdateToolbar();
        if (GetSafeHwnd() != nullptr)
            Render();
    }
    m_nSelPoint = -1;
    m_nCornerCount = 0;
    m_bDragPoint = 0;
    CView::OnRButtonDown(nFlags, point);
}
