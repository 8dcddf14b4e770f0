// The select tool's point work: dragging scene points and their tangent handles, rows and
// columns of a net, the last net row, point types and heights, and points and net lines
// inserted or deleted with a double-click.
#include "DrapeonView.h"

#include "DrapeonDoc.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "MainFrm.h"
#include "OutlinePart.h"
#include "TopstitchLine.h"

#include <cmath>

int CDrapeonView::PressSelectPoint(const CControlPoint& p)
{
    if (!SelectedLayerVisible())
        return 0;
    if (m_pSelOutline != nullptr)
        m_pSelOutline->OnTransformLButtonDown(p);
    if (m_pSelGrid != nullptr) {
        m_pSelGrid->SetFabricShown(2);
        m_pSelGrid->OnTransformLButtonDown(p);
    }
    int nIndex = -1, nKind = 0;
    if (HitScenePoint(p, &nIndex, &nKind)) {
        m_bDragPoint = 0;
        if (nKind == pointOfGrid && m_pSelGrid != nullptr) {
            m_bDragPoint = 1;
            m_bHandlesChanged = 1;
            if (m_pSelOutline != nullptr && m_pSelOutline->GetGrid() == m_pSelGrid)
                m_pSelOutline->m_nMoveTarget = COutlinePart::moveGrid;
            m_pSelGrid->OnTransformLButtonDown(p);
        } else if ((nKind == pointOfOutline && m_pSelOutline != nullptr) ||
                   (nKind == pointOfTopstitch && m_pSelTopstitch != nullptr)) {
            m_bDragPoint = 1;
            m_nSelPoint = nIndex;
            if (nKind == pointOfOutline)
                m_pSelOutline->m_nMoveTarget = COutlinePart::moveAll;
        }
        if (m_bDragPoint) {
            CMainFrame* pFrame = GetMainFrame();
            CControlPoint* q = pFrame->GetPoint(nIndex);
            if (m_nSelPoint >= 0 && m_nSelPoint != nIndex)
                if (CControlPoint* old = pFrame->GetPoint(m_nSelPoint))
                    old->m_bSelected = 0;
            m_bSnapshotPending = 1;
            if (m_pSelGrid != nullptr) {
                int mode = m_pSelGrid->GetMappingMode();
                if (mode == 9 || (mode == 7 && !m_pSelGrid->HasEdgePoints()) || mode == 8)
                    q->m_bSelected = 1;
                if (m_pSelGrid->HasLineSelection() && nIndex != m_nSelPoint)
                    m_pSelGrid->BuildDisplayList();
            }
            m_nSelPoint = nIndex;
        }
        Repaint();
    }
    if (HitSelectedHandle(p)) {
        m_bSnapshotPending = 1;
        m_bDragHandle = 1;
    }
    return nKind;
}

void CDrapeonView::PressSelectLines(const CControlPoint& p, UINT nFlags)
{
    CControlPoint* q = SelectedPoint();
    if (q != nullptr && m_pSelGrid != nullptr && (nFlags & (MK_SHIFT | MK_CONTROL))) {
        ConfineMouse();
        m_bLineSelected = 1;
        if (nFlags & MK_SHIFT)
            m_pSelGrid->SelectRowAt(q, 1);
        else
            m_pSelGrid->SelectColumnAt(q, 1);
        if (m_pSelOutline != nullptr)
            m_pSelOutline->SetGridEditing(1);
        m_bLineEditing = 1;
    }
    if ((nFlags & MK_CONTROL) && SelectedLayerVisible() && !m_bEdgeDrag && m_pSelGrid != nullptr && m_nSelPoint < 0 &&
        m_pSelGrid->SelectLastRow(p, m_edgeTrack)) {
        ConfineMouse();
        m_bEdgeDrag = 1;
        m_ptDragOrigin = p;
    }
}

void CDrapeonView::MoveSelectPoint(const CControlPoint& p, UINT nFlags)
{
    CControlPoint* q = SelectedPoint();
    if (q != nullptr && m_bDragPoint) {
        m_bSnapshotPending = 0; // a point drag is not undoable by itself
        MoveSelectedPoint(p);
        UpdateAfterPointMove();
        if (m_pSelTopstitch != nullptr && m_pSelLayer != nullptr)
            m_pSelLayer->RecomputeLinesAtPoint(q);
        MarkModified();
        Repaint();
    } else if (q != nullptr && m_bDragHandle) {
        if (m_bSnapshotPending)
            TakeUndoSnapshot();
        m_bSnapshotPending = 0;
        float length = (float)PointDistance(q->m_fX, q->m_fY, p.m_fX, p.m_fY);
        float angle = -fabsf((float)DirectionAngleRadians(q->m_fX, q->m_fY, p.m_fX, p.m_fY));
        if (m_nHandle == CControlPoint::handleTwo && p.m_fY > q->m_fY)
            angle = -fabsf((float)DirectionAngleRadians(p.m_fX, p.m_fY, q->m_fX, q->m_fY));
        q->SetHandle(length, angle, m_nHandle);
        m_bFabricPreview = 0;
        m_bHandlesChanged = 1;
        UpdateAfterPointMove();
        MarkModified();
        Repaint();
    }
    if (m_bEdgeDrag && m_pSelGrid != nullptr && q == nullptr) {
        m_pSelGrid->TrackSelectedEdge(p.m_fX - m_ptDragOrigin.m_fX, p.m_fY - m_ptDragOrigin.m_fY, m_edgeTrack);
        Repaint();
    }
    (void)nFlags;
    if (SelectedLayerVisible() && (nFlags & MK_LBUTTON)) {
        if (m_pSelOutline != nullptr && m_pSelOutline->m_nMoveTarget == COutlinePart::moveAll)
            m_pSelOutline->OnTransformMouseMove(p);
        else if (m_pSelGrid != nullptr)
            m_pSelGrid->OnTransformMouseMove(p);
    }
}

void CDrapeonView::ReleaseSelectPoint(const CControlPoint& p)
{
    CControlPoint* q = SelectedPoint();
    if (m_bDragPoint && !m_bSnapshotPending && m_pSelGrid != nullptr && q != nullptr && m_pSelGrid->HasNetPoint(q)) {
        m_pSelGrid->SetFabricShown(2);
        Repaint();
    }
    if (m_bEdgeDrag && m_pSelGrid != nullptr && q == nullptr) {
        ReleaseMouse();
        CFabricGrid* g = m_pSelGrid;
        g->MoveSelectedEdge(p.m_fX - m_ptDragOrigin.m_fX, p.m_fY - m_ptDragOrigin.m_fY);
        g->RebuildAllPatches();
        g->SetFabricShown(2);
        g->ComputeNormals();
        g->ComputeTexCoords();
        if (!g->HasBoundOutlines()) {
            g->ApplyFabric();
            g->BuildDisplayList();
        }
        m_edgeTrack.clear();
        MarkModified();
        Repaint();
    }
    m_bEdgeDrag = 0;
    if (m_pSelOutline != nullptr)
        m_pSelOutline->EndDrag();
    if (m_pSelGrid != nullptr)
        m_pSelGrid->EndDrag();
}

bool CDrapeonView::DblClkSelect(const CControlPoint& p)
{
    CMainFrame* pFrame = GetMainFrame();
    int at;
    // 1. a point: its type, or its height
    int nIndex = -1, nKind = 0;
    if (HitScenePoint(p, &nIndex, &nKind)) {
        m_nSelPoint = nIndex;
        CControlPoint* q = pFrame->GetPoint(nIndex);
        if (nKind == pointOfOutline || nKind == pointOfGrid) {
            if (m_pSelOutline != nullptr && m_pSelOutline->FindPoint(q, &at)) {
                TakeUndoSnapshot();
                q->m_nType = q->m_nType == CControlPoint::pointCorner ? CControlPoint::pointCurveToggled
                                                                     : CControlPoint::pointCorner;
                m_pSelOutline->RebuildCurve();
                UpdateAfterPointMove();
                MarkModified();
                Repaint();
                return true;
            }
            if (q->m_nType != CControlPoint::pointCorner && q->m_nType != CControlPoint::pointCurveToggled)
                EditPointHeight(q);
            return true;
        }
    }
    // 2. the selected outline's edge: one new point, shared by the outlines that have that edge
    m_nSelPoint = -1;
    if (!SelectedLayerVisible())
        return false;
    int s;
    COutlinePart* o = m_pSelOutline;
    if (o != nullptr && o->HitSegment(p, &s) && !o->HitPoint(p, &at)) {
        TakeUndoSnapshot();
        CControlPoint* a = o->GetPoint(s);
        CControlPoint* b = o->GetPoint(o->NextPointIndex(s));
        CControlPoint* q = new CControlPoint(p.m_fX, p.m_fY, 0);
        pFrame->AddPoint(q);
        o->InsertPointAt(q, s + 1);
        o->RebuildCurve();
        o->SetNormalView(0);
        o->SetSelected(1);
        o->RebuildMeshIfShown();
        MarkModified();
        for (int i = 0; i < m_pSelLayer->GetOutlineCount(); i++) {
            COutlinePart* other = m_pSelLayer->GetOutline(i);
            int s2;
            if (other == o || !OutlineHasBothPoints(other, a, b) || !other->HitSegment(p, &s2))
                continue;
            other->InsertPointAt(q, s2 + 1);
            other->RebuildCurve();
            other->RebuildMeshIfShown();
            other->SetListsDirty(1);
        }
        MarkModified();
        Repaint();
        return true;
    }
    // 3. the selected topstitch line: a new point on it, or a point's type
    if (CTopstitchLine* line = m_pSelTopstitch) {
        if (line->HitPoint(p, &at)) {
            CControlPoint* q = line->GetPoint(at);
            if (q->m_nType == CControlPoint::pointCorner)
                q->m_nType = CControlPoint::pointCurveToggled;
            else if (q->m_nType == CControlPoint::pointCurveToggled)
                q->m_nType = CControlPoint::pointCorner;
            line->Recompute();
            MarkModified();
            Repaint();
            return true;
        }
        if (line->HitSegment(p, &s)) {
            TakeUndoSnapshot();
            CControlPoint* q = new CControlPoint(p.m_fX, p.m_fY, 0);
            pFrame->AddPoint(q);
            line->InsertPointAt(q, s + 1);
            if (m_pSelGrid != nullptr)
                m_pSelGrid->InsertEdgePoint(q, s + 1);
            line->Recompute();
            MarkModified();
            Repaint();
            return true;
        }
    }
    // 4. and 5. a net line inserted on the boundary or deleted inside
    if (CFabricGrid* g = m_pSelGrid) {
        bool bUnbound = !g->HasBoundOutlines();
        if (g->InsertNetLineAt(p)) {
            TakeUndoSnapshot();
            g->BuildPatches();
            g->BuildMesh();
            if (bUnbound) {
                g->ApplyFabric();
                g->BuildDisplayList();
            } else {
                g->UpdateBoundOutlines();
            }
            m_nSelPoint = -1;
            MarkModified();
            Repaint();
            return true;
        }
        if (g->DeleteNetLineAt(p)) {
            TakeUndoSnapshot();
            g->BuildPatches();
            g->BuildMesh();
            g->ApplyFabric();
            g->BuildDisplayList();
            if (!bUnbound)
                g->UpdateBoundOutlines();
            MarkModified();
            Repaint();
            return true;
        }
    }
    return false;
}

void CDrapeonView::RightSelectPoint()
{
    CControlPoint* q = SelectedPoint();
    if (q == nullptr)
        return;
    CFabricGrid* g = m_pSelGrid;
    if (g != nullptr && !g->HasBoundOutlines() && g->HasNetPoint(q)) {
        if (g->GetFabricCount() > 0)
            g->SelectFabric(0);
        g->ClearLineSelection();
        g->SetTransformMode(0);
        m_bLineSelected = 0;
        if (m_bHandlesChanged)
            SetFabricPreview(1);
        q->m_bSelected = 0;
        m_bHandlesChanged = 0;
    }
    int at;
    if (m_pSelOutline != nullptr && m_pSelOutline->FindPoint(q, &at)) {
        RefreshOutlinesAtPoint();
        m_pSelOutline->SetSelected(0);
        m_pSelOutline = nullptr;
    }
    ReleaseMouse();
    m_nSelPoint = -1;
}
