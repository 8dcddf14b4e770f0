// Selecting, moving, panning and zooming in the 3D view, the image-size rectangle and the
// light handles.
#include "DrapeonView.h"

#include "ButtonAdornment.h"
#include "DrapeonDoc.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "MainFrm.h"
#include "OutlinePart.h"
#include "TopstitchLine.h"

#include <cmath>

// ---- light handles

bool CDrapeonView::PressLightHandles(const CControlPoint& p)
{
    int on[4];
    GetMainFrame()->GetLightSwitches(on[0], on[1], on[2], on[3]);
    bool bGrabbed = false;
    for (int i = 0; i < 4; i++) {
        if (!on[i] || !m_lightIcons[i].HasTexture())
            continue;
        float x, y;
        m_lightIcons[i].GetPosition(&x, &y);
        if (x <= p.m_fX && p.m_fX <= x + 10 && y - 10 <= p.m_fY && p.m_fY <= y) {
            m_bLightGrabbed[i] = 1;
            bGrabbed = true;
        }
    }
    return bGrabbed;
}

void CDrapeonView::DragLight(const CControlPoint& p)
{
    if (m_bDragButton && m_pSelButton != nullptr) {
        m_pSelButton->SetRadiusToPoint(p);
        m_pSelButton->SetSelected(1);
        MarkModified();
        Repaint();
    }
    for (int i = 0; i < 4; i++) {
        if (!m_bLightGrabbed[i])
            continue;
        float x = p.m_fX - 5, y = p.m_fY + 5;
        m_lightIcons[i].SetPosition(x, y);
        CMainFrame* pFrame = GetMainFrame();
        switch (i) {
        case 0:
            pFrame->SetLightPosition1(x, y);
            break;
        case 1:
            pFrame->SetLightPosition2(x, y);
            break;
        case 2:
            pFrame->SetLightPosition3(x, y);
            break;
        default:
            pFrame->SetLightPosition4(x, y);
            break;
        }
        MarkModified();
        pFrame->BuildLightingList();
        Repaint();
        break;
    }
}

// ---- the select tool

bool CDrapeonView::PressSelectTopstitch(const CControlPoint& p)
{
    int nIndex;
    if (!m_pSelLayer->HitTopstitchLine(p, &nIndex))
        return false;
    DeselectOutline();
    DeselectGrid();
    CTopstitchLine* pLine = m_pSelLayer->GetTopstitchLine(nIndex);
    if (m_pSelTopstitch != nullptr && m_pSelTopstitch != pLine)
        m_pSelTopstitch->m_bSelected = 0;
    m_pSelTopstitch = pLine;
    pLine->m_bSelected = 1;
    Repaint();
    return true;
}

void CDrapeonView::PressSelect(const CControlPoint& p, UINT, int nHitKind)
{
    if (!SelectedLayerVisible())
        return;
    int nIndex;
    if (m_bCapturePoint && m_pSelLayer->HitOutline(p, &nIndex)) {
        COutlinePart* pHit = m_pSelLayer->GetOutline(nIndex);
        m_pSelTopstitch = nullptr;
        m_bSnapshotPending = 1;
        if (m_pSelOutline != nullptr && m_pSelOutline != pHit && m_pSelOutline->GetGrid() != nullptr &&
            m_pSelOutline->GetGrid() == m_pSelGrid) {
            m_pSelOutline->SetNormalView(1);
            m_pSelOutline->SetListsDirty(1);
            m_pSelOutline->SetFabricShown(1);
            m_pSelOutline->BuildFillList();
        }
        m_pSelOutline = pHit;
        if (pHit->GetGrid() != nullptr) {
            if (m_pSelGrid != nullptr)
                m_pSelGrid->SetFabricShown(3);
            m_pSelGrid = m_pClipGrid = pHit->GetGrid();
            UpdateToolPanel();
        }
        m_fillFabrics.clear();
        pHit->CopyFabricsTo(m_fillFabrics);
        pHit->SetNormalView(0);
        pHit->m_nMoveTarget = COutlinePart::moveAll;
        if (nHitKind != pointOfOutline && nHitKind != pointOfTopstitch) {
            pHit->SetSelected(1);
            pHit->SetNormalView(0);
            pHit->SetFabricShown(0);
            pHit->BuildFillList();
        }
        Repaint();
        UpdateToolbar();
        return;
    }
    bool bFreePoint = m_nSelPoint >= 0 && !m_pSelLayer->GridsUsePoint(GetMainFrame()->GetPoint(m_nSelPoint));
    if (bFreePoint || (m_nSelPoint < 0 && m_pSelGrid == nullptr)) {
        if ((m_pSelOutline != nullptr && m_pSelOutline->GetGrid() == nullptr) || m_pSelTopstitch != nullptr)
            return;
        if (m_pSelGrid == nullptr && m_pSelLayer->HitGrid(p, &nIndex)) {
            UpdateToolPanel();
            CFabricGrid* g = m_pSelLayer->GetGrid(nIndex);
            m_bSnapshotPending = 1;
            m_pSelGrid = m_pClipGrid = g;
            g->SetSelected(1);
            m_fillFabrics.clear();
            g->CopyFabricsTo(m_fillFabrics);
            m_bDragPoint = 1;
            Repaint();
            UpdateToolbar();
        }
        return;
    }
    if (m_pSelOutline != nullptr && m_pSelOutline->HitGrid(p)) {
        m_pSelGrid = m_pSelOutline->GetGrid();
    } else if (m_pSelLayer->HitAdornment(p, &nIndex)) {
        if (m_pSelButton != nullptr)
            m_pSelButton->SetSelected(0);
        m_bDragButton = 1;
        m_pSelButton = m_pSelLayer->GetAdornment(nIndex);
        m_pSelButton->SetSelected(1);
        Repaint();
        UpdateToolbar();
    }
}

// ---- the move tool

void CDrapeonView::PressMove()
{
    if (!SelectedLayerVisible())
        return;
    ConfineMouse();
    if (m_pSelButton != nullptr)
        m_bMoveButton = 1;
    else if (m_pSelTopstitch != nullptr)
        m_bMoveLine = 1;
    else if (m_pSelOutline != nullptr || m_pSelGrid != nullptr)
        m_bMoveShape = 1;
}

void CDrapeonView::DragMove(const CControlPoint& p)
{
    float dx = p.m_fX - m_ptCurrent.m_fX, dy = p.m_fY - m_ptCurrent.m_fY;
    m_ptCurrent = p;
    bool bAct = (m_pSelOutline != nullptr && m_bMoveShape && m_pSelOutline->m_nMoveTarget == COutlinePart::moveAll) ||
                (m_pSelGrid != nullptr && m_bMoveShape) || (m_pSelButton != nullptr && m_bMoveButton) ||
                (m_pSelTopstitch != nullptr && m_bMoveLine);
    if (!bAct)
        return;
    if (m_bSnapshotPending) {
        TakeUndoSnapshot();
        m_bSnapshotPending = 0;
    }
    if (m_pSelOutline != nullptr && m_bMoveShape && m_pSelOutline->m_nMoveTarget == COutlinePart::moveAll) {
        COutlinePart* o = m_pSelOutline;
        o->SetListsDirty(1);
        o->Offset(dx, dy);
        o->DrawUngriddedFabric();
        o->BuildMeshList();
        o->SetListsDirty(1);
        if (m_pSelLayer != nullptr) {
            for (int i = 0; i < m_pSelLayer->GetOutlineCount(); i++) {
                COutlinePart* other = m_pSelLayer->GetOutline(i);
                if (other == o || !MoveUnsharedOutlinePoints(other, o, dx, dy))
                    continue;
                if (CFabricGrid* g = other->GetGrid()) {
                    g->SetFabricShown(2);
                    g->Offset(dx, dy);
                } else {
                    other->SetListsDirty(1);
                    other->BuildFillList();
                }
            }
        }
    } else if (m_pSelGrid != nullptr && m_bMoveShape) {
        m_pSelGrid->SetFabricShown(1);
        m_pSelGrid->SetTexCoordsDirty(1);
        m_pSelGrid->Offset(dx, dy);
    } else if (m_pSelButton != nullptr && m_bMoveButton) {
        m_pSelButton->Offset(dx, dy);
    } else {
        m_pSelTopstitch->Offset(dx, dy);
        m_pSelTopstitch->Recompute();
    }
    MarkModified();
    Repaint();
}

void CDrapeonView::ReleaseMove()
{
    if (m_pSelGrid == nullptr || !m_bMoveShape)
        return;
    ReleaseMouse();
    CFabricGrid* g = m_pSelGrid;
    g->SetFabricShown(2);
    g->ComputeNormals();
    g->ComputeTexCoords();
    g->FitToEdge();
    if (g->HasBoundOutlines()) {
        g->UpdateBoundOutlines();
    } else {
        g->ApplyFabric();
        g->BuildDisplayList();
    }
    Repaint();
}

// ---- zoom and image size

void CDrapeonView::ReleaseZoom(const CControlPoint& b)
{
    ReleaseMouse();
    const CControlPoint& a = m_rubberRect[0];
    float w = fabsf(a.m_fX - b.m_fX), h = fabsf(a.m_fY - b.m_fY);
    if (w > 1 || h > 1) {
        if (a.m_fX > b.m_fX) {
            m_fScale = ClampScale(m_fScale * 0.5);
        } else {
            // A side of a unit or less gives no factor: the other side decides alone.
            double fw = w > 1 ? 200.0 / w : 0, fh = h > 1 ? 200.0 / h : 0;
            m_fScale = ClampScale(w > 1 && h > 1 ? (fw + fh) * 0.5 : fw + fh);
        }
        m_ptZoomCentre = CControlPoint((a.m_fX + b.m_fX) / 2 - m_ptPan.m_fX, (a.m_fY + b.m_fY) / 2 - m_ptPan.m_fY, 0);
    } else {
        m_ptZoomCentre = CControlPoint(b.m_fX - m_ptPan.m_fX, b.m_fY - m_ptPan.m_fY, 0);
        m_fScale = ClampScale(m_fScale * 1.5);
        MarkModified();
    }
    m_zoomHistory.Add({m_fScale, m_ptZoomCentre});
    Repaint();
    m_nCornerCount = 0;
    m_bDragPoint = 0;
}

bool CDrapeonView::RightZoom(UINT nFlags)
{
    bool bAtRest = m_fScale == 1.0f && m_nCornerCount == 0 && m_ptZoomCentre.m_fX == 0 && m_ptZoomCentre.m_fY == 0;
    if (bAtRest)
        return false;
    ReleaseMouse();
    if ((nFlags & MK_CONTROL) || m_zoomHistory.GetSize() < 2) {
        m_ptZoomCentre = CControlPoint(0, 0, 0);
        m_fScale = 1.0f;
        m_zoomHistory.RemoveAll();
    } else {
        int n = (int)m_zoomHistory.GetSize();
        const ZoomRecord& prev = m_zoomHistory[n - 2];
        m_fScale = prev.m_fScale;
        m_ptZoomCentre = prev.m_ptCentre;
        m_zoomHistory.RemoveAt(n - 1);
    }
    m_nCornerCount = 0;
    return true;
}

void CDrapeonView::ReleaseImageSize(CPoint point)
{
    m_nCornerCount = 0;
    m_bDragPoint = 0;
    // Normalised and kept within the client area, whichever way the drag went.
    CRect& rc = GetMainFrame()->m_rcPicture;
    rc.right = point.x;
    rc.bottom = point.y;
    rc.NormalizeRect();
    CRect client;
    GetClientRect(&client);
    rc.IntersectRect(&rc, &client);
    Repaint();
}
