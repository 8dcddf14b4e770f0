// Grids in the 3D view: drawing one from four corners, sharing one between outlines, turning
// one about a centre, and the rebuilding of everything that shares a moved point.
#include "DrapeonView.h"

#include "DrapeonDoc.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "MainFrm.h"
#include "OutlinePart.h"
#include "TopstitchLine.h"

// ---- the draw-grid tool

void CDrapeonView::PressGrid(const CControlPoint& p)
{
    ConfineMouse();
    if (m_nCornerCount < 0 || m_nCornerCount > 3)
        m_nCornerCount = 0;
    m_gridCorners[m_nCornerCount] = p;
    m_nCornerCount++;
    bool bDone = false;
    if (m_bSpaceDown && m_nCornerCount == 2) {
        m_gridCorners[1] = CControlPoint(p.m_fX, m_gridCorners[0].m_fY, 0);
        m_gridCorners[2] = p;
        m_gridCorners[3] = CControlPoint(m_gridCorners[0].m_fX, p.m_fY, 0);
        bDone = true;
    } else if (m_nCornerCount == 4) {
        bDone = true;
    }
    if (!bDone)
        return;
    ReleaseMouse();
    TakeUndoSnapshot();
    CreateGridFromCorners();
    m_bSpaceDown = 0;
    ReleaseMouse();
}

void CDrapeonView::MoveGrid(const CControlPoint& p)
{
    if (m_nCornerCount < 1 || m_nCornerCount > 3)
        return;
    if (m_bSpaceDown) {
        m_gridCorners[1] = CControlPoint(p.m_fX, m_gridCorners[0].m_fY, 0);
        m_gridCorners[2] = p;
        m_gridCorners[3] = CControlPoint(m_gridCorners[0].m_fX, p.m_fY, 0);
    } else {
        m_gridCorners[m_nCornerCount] = p;
    }
    Repaint();
}

void CDrapeonView::CreateGridFromCorners()
{
    CMainFrame* pFrame = GetMainFrame();
    if (m_pSelLayer != nullptr && ControlPointDistance(m_gridCorners[2], m_gridCorners[0]) > 2.0) {
        CFabricGrid* g = new CFabricGrid;
        CControlPoint* q[4];
        for (int i = 0; i < 4; i++)
            q[i] = new CControlPoint(m_gridCorners[i].m_fX, m_gridCorners[i].m_fY, m_gridCorners[i].m_fZ);
        // Clicked either way round, the grid comes out with the same orientation.
        if (m_gridCorners[3].m_fY > m_gridCorners[1].m_fY)
            std::swap(q[1], q[3]);
        for (CControlPoint* pt : q) {
            pt->m_fLength1 /= m_fScale;
            pt->m_fLength2 /= m_fScale;
            pt->UpdateHandles();
            pFrame->AddPoint(pt);
        }
        g->InsertNetLine(CGridSurface::lineRow, 0, {q[0], q[1]}, 3);
        g->InsertNetLine(CGridSurface::lineRow, 0, {q[3], q[2]}, 3);
        m_nSelPoint = -1;
        MarkModified();
        g->BuildPatches();
        g->SetFabricShown(2);
        g->AdaptSamples();
        g->BuildMesh();
        pFrame->AddGrid(g);
        COutlinePart* o = m_pSelOutline;
        if (o == nullptr || o->GetGrid() != nullptr) {
            m_pSelLayer->AddGrid(g);
            g->ApplyFabric();
            g->BuildDisplayList();
        } else {
            if (m_bFabricPreview)
                g->ComputeTexCoords();
            o->SetListsDirty(1);
            o->SetNormalView(0);
            o->SetGrid(g);
            o->ApplyFabric("");
            o->BuildMeshList();
            o->BuildFillList();
            g->AddBoundOutline(o);
        }
        m_pSelGrid = g;
        MarkModified();
        Repaint();
        m_nTool = toolSelect;
        UpdateToolPanel();
        UpdateToolbar();
    }
    for (CControlPoint& c : m_gridCorners)
        c = CControlPoint();
    m_nCornerCount = 0;
}

// ---- the share-grid tool

void CDrapeonView::PressShareGrid(const CControlPoint& p)
{
    if (!SelectedLayerVisible())
        return;
    int n;
    if (m_pSelGrid == nullptr && m_pSelLayer->HitGrid(p, &n))
        m_pSelGrid = m_pSelLayer->GetGrid(n);
    else if (m_pSelLayer->HitOutline(p, &n))
        m_pSelOutline = m_pSelLayer->GetOutline(n);
    COutlinePart* o = m_pSelOutline;
    CFabricGrid* g = m_pSelGrid;
    if (g == nullptr || o == nullptr || o->GetGrid() == g)
        return;
    if (CFabricGrid* old = o->GetGrid()) {
        old->RemoveBoundOutline(o);
        if (!old->HasBoundOutlines())
            m_pSelLayer->AddGrid(old);
        o->SetGrid(nullptr);
    }
    m_pSelLayer->RemoveGrid(g);
    o->SetListsDirty(1);
    o->SetFabricShown(1);
    o->SetGrid(g);
    g->AddBoundOutline(o);
    g->ComputeNormals();
    g->UpdateBoundOutlines();
    // Not undoable by itself, but a close must not lose it without asking.
    MarkModified();
    Repaint();
}

// ---- the rotate tool

void CDrapeonView::PressRotate(const CControlPoint& p)
{
    if (!SelectedLayerVisible() || m_pSelGrid == nullptr)
        return;
    if (!m_bPivotSet) {
        m_pSelGrid->SnapshotNet();
        int nIndex = -1, nKind = 0;
        if (HitScenePoint(p, &nIndex, &nKind)) {
            if (nKind == pointOfGrid) {
                m_pRotatePivot = GetMainFrame()->GetPoint(nIndex);
                m_ptPivot = *m_pRotatePivot;
                m_bPivotSet = 1;
                ConfineMouse();
            }
        } else {
            CControlPoint centre;
            if (m_pSelGrid->GetCentre(&centre) != nullptr && ControlPointDistance(p, centre) < 2.0 / m_fScale) {
                m_ptPivot = centre;
                m_bPivotSet = 1;
                ConfineMouse();
            }
        }
    }
    if (!m_bRotateDrag) {
        ConfineMouse();
        m_bRotateDrag = 1;
        m_ptDragOrigin = p;
    }
}

void CDrapeonView::MoveRotate(const CControlPoint& p, UINT nFlags)
{
    if (!(nFlags & MK_LBUTTON) || !SelectedLayerVisible() || m_pSelGrid == nullptr || !m_bPivotSet)
        return;
    float angle = (float)DirectionAngleDegrees(m_ptPivot.m_fX, m_ptPivot.m_fY, p.m_fX, p.m_fY);
    m_pSelGrid->SetFabricShown(1);
    m_pSelGrid->SetTexCoordsDirty(1);
    m_pSelGrid->RotateFromSnapshot(angle, m_ptPivot);
    m_pSelGrid->RebuildAllPatches();
    MarkModified();
    Repaint();
}

void CDrapeonView::ReleaseRotate()
{
    if (SelectedLayerVisible() && m_pSelGrid != nullptr) {
        ReleaseMouse();
        if (m_bPivotSet) {
            CFabricGrid* g = m_pSelGrid;
            g->NormalizeOrientation();
            g->SetBuilt(0);
            g->RebuildAllPatches();
            g->SetFabricShown(2);
            g->ComputeNormals();
            g->ComputeTexCoords();
            if (g->HasBoundOutlines()) {
                g->UpdateBoundOutlines();
            } else {
                g->ApplyFabric();
                g->BuildDisplayList();
            }
            m_pRotatePivot = nullptr;
            Repaint();
        }
    }
    m_bPivotSet = 0;
}

// ---- rebuilding what shares a moved point

CControlPoint* CDrapeonView::SelectedPoint() const
{
    return m_nSelPoint >= 0 ? GetMainFrame()->GetPoint(m_nSelPoint) : nullptr;
}

void CDrapeonView::MoveSelectedPoint(const CControlPoint& p)
{
    CControlPoint* q = SelectedPoint();
    if (q == nullptr)
        return;
    int at;
    bool bMove = false;
    if (m_pSelGrid != nullptr && m_pSelGrid->HitTest(q) &&
        ((!m_pSelGrid->HasBoundOutlines() && m_pSelGrid->IsSelected()) || m_pSelGrid->HasBoundOutlines()))
        bMove = true;
    else if (m_pSelOutline != nullptr && m_pSelOutline->FindPoint(q, &at))
        bMove = true;
    else if (m_pSelTopstitch != nullptr)
        bMove = true;
    if (bMove) {
        q->m_fX = p.m_fX;
        q->m_fY = p.m_fY;
    }
}

bool CDrapeonView::HitSelectedHandle(const CControlPoint& p)
{
    CControlPoint* q = SelectedPoint();
    if (q == nullptr || !SelectedLayerVisible())
        return false;
    int nWhich = 0;
    if (!q->HitHandle(&nWhich, p) || !m_pSelLayer->GridsUsePoint(q))
        return false;
    m_nHandle = nWhich;
    return true;
}

void CDrapeonView::UpdateAfterPointMove()
{
    CControlPoint* q = SelectedPoint();
    if (m_pSelLayer != nullptr && m_pSelGrid != nullptr && q != nullptr && m_pSelGrid->HitTest(q)) {
        CFabricGrid* g = m_pSelGrid;
        bool bBound = g->HasBoundOutlines();
        if (bBound || g->IsSelected()) {
            g->MarkPatchesWithCorner(q);
            g->SetFabricShown(1);
            g->BuildMesh();
            g->SetTexCoordsDirty(1);
            if (!bBound)
                RebuildOutlinesAtPoint(0);
        }
        m_bFabricPreview = 0;
    }
    if (m_pSelOutline != nullptr && m_pSelOutline->m_nMoveTarget == COutlinePart::moveAll)
        RefreshSharedAtPoint(m_pSelOutline, 0);
}

void CDrapeonView::RebuildOutlinesAtPoint(int bFill)
{
    CControlPoint* q = SelectedPoint();
    if (q == nullptr)
        return;
    CMainFrame* pFrame = GetMainFrame();
    int at;
    for (int i = 0; i < pFrame->GetOutlineCount(); i++) {
        COutlinePart* o = pFrame->GetOutline(i);
        if (!o->FindPoint(q, &at))
            continue;
        o->SetListsDirty(1);
        o->SetFabricShown(1);
        o->SetNormalView(1);
        o->RebuildCurve();
        if (bFill)
            o->BuildFillList();
    }
}

void CDrapeonView::RefreshOutlinesAtPoint()
{
    CControlPoint* q = SelectedPoint();
    if (m_pSelOutline == nullptr || q == nullptr)
        return;
    CMainFrame* pFrame = GetMainFrame();
    int at;
    for (int i = 0; i < pFrame->GetOutlineCount(); i++) {
        COutlinePart* o = pFrame->GetOutline(i);
        if (!o->FindPoint(q, &at))
            continue;
        o->SetFabricShown(1);
        o->SetNormalView(1);
        o->SetSelected(0);
        o->SetListsDirty(1);
        o->RebuildCurve();
        o->BuildFillList();
        if (m_bFabricPreview && o->GetGrid() != nullptr)
            o->GetGrid()->BuildDisplayList();
    }
}

void CDrapeonView::RefreshSharedAtPoint(COutlinePart* pOutline, int bFull)
{
    CControlPoint* q = SelectedPoint();
    if (pOutline == nullptr || q == nullptr)
        return;
    CMainFrame* pFrame = GetMainFrame();
    int at;
    for (int i = 0; i < pFrame->GetOutlineCount(); i++) {
        COutlinePart* o = pFrame->GetOutline(i);
        if (!o->FindPoint(q, &at))
            continue;
        if (bFull) {
            o->SetListsDirty(1);
            o->SetFabricShown(1);
            o->SetNormalView(0);
            o->RebuildCurve();
            o->BuildFillList();
        } else {
            o->SetFabricShown(0);
            o->SetNormalView(0);
            o->RebuildCurve();
        }
        if (m_bFabricPreview && o->GetGrid() != nullptr)
            o->GetGrid()->BuildDisplayList();
    }
    for (int i = 0; i < pFrame->GetGridCount(); i++) {
        CFabricGrid* g = pFrame->GetGrid(i);
        if (!g->HasNetPoint(q))
            continue;
        if (bFull) {
            g->SetFabricShown(2);
            g->RebuildAllPatches();
        } else {
            g->SetSelected(0);
            g->SetFabricShown(1);
            g->MarkPatchesWithCorner(q);
        }
        g->BuildDisplayList();
    }
}

void CDrapeonView::SetFabricPreview(int bOn)
{
    m_bFabricPreview = bOn;
    if (m_pSelGrid == nullptr && m_pSelOutline == nullptr)
        return;
    CControlPoint* q = SelectedPoint();
    int at;
    if (q != nullptr && m_pSelGrid != nullptr && m_pSelGrid->HitTest(q)) {
        CFabricGrid* g = m_pSelGrid;
        bool bBound = g->HasBoundOutlines();
        if (bOn) {
            g->SetFabricShown(2);
            g->ApplyFabric();
            g->AdaptSamples();
            g->ComputeNormals();
            if (bBound) {
                g->SetTexCoordsDirty(1);
                g->UpdateBoundOutlines();
            } else {
                g->ComputeTexCoords();
                g->ComputeNormals();
                g->BuildDisplayList();
                RebuildOutlinesAtPoint(1);
            }
            m_bHandlesChanged = 0;
            m_bSnapshotPending = 0;
        } else {
            g->SetFabricShown(1);
            if (!bBound) {
                g->SetSamplesPerPatch(10);
                g->ApplyFabric();
                g->BuildDisplayList();
            }
        }
    } else if (q != nullptr && m_pSelOutline != nullptr && m_pSelOutline->FindPoint(q, &at)) {
        COutlinePart* o = m_pSelOutline;
        CFabricGrid* g = o->GetGrid();
        if (bOn) {
            o->SetFabricShown(1);
            if (g != nullptr) {
                if (m_bHandlesChanged) {
                    g->ComputeNormals();
                    g->ComputeTexCoords();
                    m_bHandlesChanged = 0;
                }
                o->SetListsDirty(1);
                g->SetFabricShown(1);
                o->SetFabricShown(1);
                o->BuildMeshList();
                o->BuildFillList();
                m_bSnapshotPending = 0;
            } else {
                o->SetListsDirty(1);
                o->SetNormalView(0);
            }
            Repaint();
            return;
        }
        o->SetFabricShown(0);
        o->SetNormalView(0);
        o->SetListsDirty(1);
        if (g != nullptr) {
            o->SetFabricShown(0);
            g->SetFabricShown(1);
            o->RebuildMeshIfShown();
        } else {
            o->BuildFillList();
        }
    }
    Repaint();
}
