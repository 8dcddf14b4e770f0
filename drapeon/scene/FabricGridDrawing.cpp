// The fabric grid in the view: drawing, the hit tests and the transform box.
#include "FabricGrid.h"

#include "SceneFrame.h"
#include "SceneHost.h"
#include "TransformTool.h"
#include "ViewZoom.h"

#include <algorithm>

namespace {

const float kDimmedAlpha = 0.4f;
const float kEdgeCurveStep = 0.25f;

// The red polyline of the spline through copies of a net row, at z 0.
void DrawRowCurve(const CPointRow& row)
{
    CPointArray spline = SplineSamples(CopiesOf(row), kEdgeCurveStep);
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 0, 0);
    glBegin(GL_LINES);
    for (size_t i = 0; i + 1 < spline.size(); i++) {
        glVertex2f(spline[i].m_fX, spline[i].m_fY);
        glVertex2f(spline[i + 1].m_fX, spline[i + 1].m_fY);
    }
    glEnd();
    glPopMatrix();
}

bool NearAnyPoint(const CPointNet& net, const CControlPoint& p)
{
    const double tolerance = 2.0 / ViewZoom();
    for (const CPointRow& row : net)
        for (const CControlPoint* q : row)
            if (PointDistance(q->m_fX, q->m_fY, p.m_fX, p.m_fY) <= tolerance)
                return true;
    return false;
}

} // namespace

void CFabricGrid::Draw()
{
    glPushMatrix();
    BuildMesh();
    CallList();
    DrawTransformBox();
    if (!HasBoundOutlines() && m_bSelected && !IsLineSelected()) {
        DrawPatchEdges();
        DrawEdgeCurves();
    }
    if (HasEdgePoints()) {
        m_edgePoints.front()->m_nType = CControlPoint::pointCorner;
        m_edgePoints.back()->m_nType = CControlPoint::pointCorner;
    }
    // Without its fabric a grid always shows its lines.
    if (!m_bFabricShown) {
        glDisable(GL_LIGHTING);
        if (!IsLineSelected())
            DrawPatchEdges();
    }
    if (m_bRowSelected || m_bColumnSelected) {
        if (m_nSelectedLine >= 0) {
            glDisable(GL_LIGHTING);
            glDisable(GL_TEXTURE_2D);
            DrawLineSelection();
        }
    }
    glPopMatrix();
}

void CFabricGrid::DrawPatchEdges()
{
    if (GetPatchCount() == 0)
        return;
    const bool bLine = IsLineSelected();
    const float fAlpha = bLine ? kDimmedAlpha : 1.0f;
    glPushMatrix();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // With an edge curve the mesh's first and last rows follow the red curves: the boundaries
    // along the rows are left out.
    const bool bRows = !HasEdgePoints();
    for (auto& row : m_patches)
        for (auto& patch : row) {
            patch->DrawLeftEdge(fAlpha);
            if (bRows)
                patch->DrawBottomEdge(fAlpha);
            patch->DrawRightEdge(fAlpha);
            if (bRows)
                patch->DrawTopEdge(fAlpha);
            if (!bLine)
                patch->DrawCornerHandles();
        }
    glDisable(GL_BLEND);
    glPopMatrix();
}

void CFabricGrid::DrawLineSelection()
{
    if (m_net.empty())
        return;
    DrawPatchEdges();
    const int nLine = m_nSelectedLine;
    if (nLine < 0)
        return;
    if (m_bRowSelected) {
        if (nLine == 0) {
            if (!m_patches.empty())
                for (auto& patch : m_patches.front())
                    patch->DrawTopEdge(1.0f);
        } else if (nLine - 1 < (int)m_patches.size()) {
            for (auto& patch : m_patches[nLine - 1])
                patch->DrawBottomEdge(1.0f);
        }
        if (nLine < (int)m_net.size())
            for (const CControlPoint* p : m_net[nLine])
                p->DrawHandles();
    } else if (m_bColumnSelected) {
        for (auto& row : m_patches) {
            if (nLine == 0 && !row.empty())
                row.front()->DrawLeftEdge(1.0f);
            else if (nLine > 0 && nLine - 1 < (int)row.size())
                row[nLine - 1]->DrawRightEdge(1.0f);
        }
        for (const CPointRow& row : m_net)
            if (nLine < (int)row.size())
                row[nLine]->DrawHandles();
    }
}

void CFabricGrid::DrawEdgeCurves()
{
    if (!HasEdgePoints() || m_net.empty())
        return;
    DrawRowCurve(m_net.back());
    DrawRowCurve(m_net.front());
}

bool CFabricGrid::HitTest(const CControlPoint* p) const
{
    if (p == nullptr || (m_bSelected && HasBoundOutlines()))
        return false;
    if (NearAnyPoint(m_net, *p))
        return true;
    if (HasBoundOutlines())
        return false;
    float minX, minY, maxX, maxY;
    return GetNetBounds(&minX, &minY, &maxX, &maxY) && p->m_fX >= minX && p->m_fX <= maxX && p->m_fY >= minY &&
           p->m_fY <= maxY;
}

bool CFabricGrid::HitTestAt(const CControlPoint& p) const
{
    if (HasBoundOutlines())
        return false;
    if (NearAnyPoint(m_net, p))
        return true;
    return p.m_fX >= m_rcMesh.m_fLeft && p.m_fX <= m_rcMesh.m_fRight && p.m_fY >= m_rcMesh.m_fTop &&
           p.m_fY <= m_rcMesh.m_fBottom;
}

bool CFabricGrid::HasNetPoint(const CControlPoint* p) const
{
    if (HasBoundOutlines())
        return false;
    for (const CPointRow& row : m_net)
        if (std::find(row.begin(), row.end(), p) != row.end())
            return true;
    return false;
}

bool CFabricGrid::UsesNetPoint(const CControlPoint* p) const
{
    if (!m_bSelected && !HasBoundOutlines())
        return false;
    for (const CPointRow& row : m_net)
        if (std::find(row.begin(), row.end(), p) != row.end())
            return true;
    return false;
}

void CFabricGrid::DrawTransformBox()
{
    if (m_bTransformMode && m_rcTransform.m_fRight - m_rcTransform.m_fLeft != 0)
        DrawTransformFrame(m_rcTransform, ViewZoom());
}

void CFabricGrid::BoxToNetBounds()
{
    float minX, minY, maxX, maxY;
    if (!GetNetBounds(&minX, &minY, &maxX, &maxY))
        return;
    m_rcTransform.m_fLeft = minX;
    m_rcTransform.m_fTop = minY;
    m_rcTransform.m_fRight = maxX;
    m_rcTransform.m_fBottom = maxY;
}

void CFabricGrid::OnTransformLButtonDown(const CControlPoint& click)
{
    if (!m_bTransformMode)
        return;
    if (m_nTransformHandle == 0) {
        m_nTransformHandle = HitHandle(click);
        BoxToNetBounds();
        if (m_nTransformHandle == 0 && !m_bTransformDragging)
            return;
    }
    BeginDrag();
    m_nTransformClicks++;
    if (m_nTransformClicks >= 2 && m_bTransformDragging) {
        CSceneView& view = SceneView();
        view.TakeUndoSnapshot();
        CControlPoint pivot;
        float sx = 1, sy = 1;
        ComputeScale(&pivot, &sx, &sy);
        m_bTexCoordsDirty = 1;
        ScaleAbout(pivot, sx, sy);
        m_bMeshBuilt = 0;
        InvalidatePatches();
        BuildMesh();
        view.MarkModified();
        if (!HasBoundOutlines()) {
            ComputeTexCoords();
            ApplyFabric();
            BuildDisplayList();
        }
        view.Invalidate(true);
        if (IsCornerHandle(m_nTransformHandle))
            BoxToNetBounds();
        EndDrag();
        m_nTransformHandle = 0;
        m_nTransformClicks = 0;
    }
    m_rcTransformStart.Copy(m_rcTransform);
}

void CFabricGrid::OnTransformMouseMove(const CControlPoint& click)
{
    if (!m_bTransformMode)
        return;
    int nHandle = m_nTransformHandle != 0 ? m_nTransformHandle : HitHandle(click);
    if (nHandle == 0)
        return;
    SetHandleCursor(nHandle);
    DragHandle(click);
    SceneView().Invalidate(false);
}

void CFabricGrid::GetHandlePosition(CControlPoint* pOut, int nHandle) const
{
    float x = 0, y = 0;
    TransformHandlePosition(m_rcTransform, nHandle, &x, &y);
    pOut->SetPosition(x, y, 0);
}

void CFabricGrid::GetHandleRect(CFloatRect* pOut, int nHandle) const
{
    *pOut = TransformHandleRect(m_rcTransform, nHandle, ViewZoom());
}

int CFabricGrid::HitHandle(const CControlPoint& click) const
{
    return HitTransformHandle(m_rcTransform, click.m_fX, click.m_fY, ViewZoom());
}

void CFabricGrid::DragHandle(const CControlPoint& click)
{
    if (m_nTransformHandle == 0)
        return;
    DragTransformHandle(m_rcTransform, m_nTransformHandle, click.m_fX, click.m_fY);
    SceneView().Invalidate(false);
}

void CFabricGrid::ComputeScale(CControlPoint* pPivot, float* pScaleX, float* pScaleY) const
{
    float x = 0, y = 0;
    ComputeTransformScale(m_rcTransformStart, m_rcTransform, m_nTransformHandle, &x, &y, pScaleX, pScaleY);
    pPivot->SetPosition(x, y, 0);
}

void CFabricGrid::SetHandleCursor(int nHandle) { ShowHandleCursor(nHandle); }
