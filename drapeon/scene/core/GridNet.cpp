// Editing a grid's net: lines inserted and deleted, selected, stepped and moved, rotation,
// orientation, the edge curve, copies and scaling.
#include "GridSurface.h"

#include "SceneHost.h"

#include <algorithm>
#include <unordered_set>

namespace {

const float kRowSplineStep = 0.25f;

bool Contains(const CPointRow& row, const CControlPoint* p) { return std::find(row.begin(), row.end(), p) != row.end(); }

// Exchanges the values of two shared points; each keeps its own selected flag.
void ExchangeValues(CControlPoint* a, CControlPoint* b)
{
    if (a == b)
        return;
    CControlPoint t;
    t.Assign(*a);
    a->Assign(*b);
    b->Assign(t);
}

// The boundary a double-click hit, and where.
struct BoundaryHit {
    enum Side { none, top, bottom, right, left } side;
    int nPatch; // patch column for top and bottom, patch row for right and left
    int u;      // segment of the sampled edge
};

} // namespace

bool CGridSurface::HoldsPoint(const CControlPoint* p) const
{
    for (const CPointRow& row : m_net)
        if (Contains(row, p))
            return true;
    return Contains(m_edgePoints, p);
}

void CGridSurface::ReleaseNet()
{
    CPointNet().swap(m_net);
    CPointRow().swap(m_edgePoints);
    CPointRow().swap(m_selectedEdgeRow);
}

bool CGridSurface::InsertNetLine(int nKind, int index, const CPointRow& points, int nOrder)
{
    if (points.empty() || std::find(points.begin(), points.end(), nullptr) != points.end())
        return false;
    const int N = (int)m_net.size();
    const int P = N > 0 ? (int)m_net.front().size() : 0;
    bool bEmpty = true;
    for (const CPointRow& row : m_net)
        bEmpty = bEmpty && row.empty();
    for (const CPointRow& row : m_net)
        if ((int)row.size() != P)
            return false;

    if (nKind == lineColumn) {
        if (P <= 1 || (int)points.size() != N || index < -1 || index >= P)
            return false;
        for (int r = 0; r < N; r++)
            m_net[r].insert(m_net[r].begin() + (index + 1), points[nOrder == 2 ? N - 1 - r : r]);
        return true;
    }
    if (nKind != lineRow)
        return false;
    if (bEmpty) {
        // The grid tools build a net row by row: the first row makes the net.
        if (index != 0)
            return false;
        m_net.assign(1, points);
        return true;
    }
    if ((int)points.size() != P || index < -1 || index >= N)
        return false;
    CPointRow row = points;
    if (nOrder == 4)
        std::reverse(row.begin(), row.end());
    m_net.insert(m_net.begin() + (index + 1), row);
    return true;
}

CControlPoint* CGridSurface::NewLinePoint(const CControlPoint& from, const CPointArray& edge, int u)
{
    std::unique_ptr<CControlPoint> p(new CControlPoint);
    p->Assign(from);
    p->m_bSelected = 0;
    if (!edge.empty()) {
        int a = std::min(std::max(u, 0), (int)edge.size() - 1), b = std::min(a + 1, (int)edge.size() - 1);
        p->m_fX = (edge[a].m_fX + edge[b].m_fX) / 2;
        p->m_fY = (edge[a].m_fY + edge[b].m_fY) / 2;
        p->m_fZ = edge[a].m_fZ;
    }
    p->UpdateHandles();
    CControlPoint* pNew = p.get();
    ScenePoints().AddPoint(pNew);
    p.release();
    return pNew;
}

bool CGridSurface::InsertNetLineAt(const CControlPoint& click)
{
    if (IsLineSelected() || m_net.empty())
        return false;
    const int N = (int)m_net.size(), P = (int)m_net.front().size();
    const int nPatchRows = (int)m_patches.size();
    if (nPatchRows == 0 || nPatchRows != N - 1)
        return false;
    const int nPatchColumns = (int)m_patches.front().size();
    if (nPatchColumns == 0 || nPatchColumns != P - 1)
        return false;
    for (const auto& row : m_patches)
        if ((int)row.size() != nPatchColumns)
            return false;
    for (const CPointRow& row : m_net)
        if ((int)row.size() != P)
            return false;

    CPointArray edge;
    BoundaryHit hit = {BoundaryHit::none, 0, 0};
    auto test = [&](CGridPatch& patch, CGridPatch::Edge nEdge, BoundaryHit::Side side, int nPatch) {
        if (hit.side != BoundaryHit::none)
            return;
        patch.GetEdge(nEdge, edge);
        int u = 0;
        if (HitPolylineSegment(edge, click, &u))
            hit = {side, nPatch, u};
    };
    for (int j = 0; j < nPatchColumns; j++)
        test(*m_patches[0][j], CGridPatch::edgeTop, BoundaryHit::top, j);
    for (int j = 0; j < nPatchColumns; j++)
        test(*m_patches[nPatchRows - 1][j], CGridPatch::edgeBottom, BoundaryHit::bottom, j);
    for (int i = 0; i < nPatchRows; i++)
        test(*m_patches[i][nPatchColumns - 1], CGridPatch::edgeRight, BoundaryHit::right, i);
    for (int i = 0; i < nPatchRows; i++)
        test(*m_patches[i][0], CGridPatch::edgeLeft, BoundaryHit::left, i);
    if (hit.side == BoundaryHit::none)
        return false;

    const int E = hit.nPatch;
    CPointRow points;
    if (hit.side == BoundaryHit::top || hit.side == BoundaryHit::bottom) {
        // One point per net row, on the patch edge of column E that lies on that row.
        for (int k = 0; k < N; k++) {
            int r = hit.side == BoundaryHit::top ? k : N - 1 - k;
            if (r < N - 1)
                m_patches[r][E]->GetTopEdge(edge);
            else
                m_patches[N - 2][E]->GetBottomEdge(edge);
            points.push_back(NewLinePoint(*m_net[r][E + 1], edge, hit.u));
        }
        return InsertNetLine(lineColumn, E, points, hit.side == BoundaryHit::top ? 1 : 2);
    }
    for (int k = 0; k < P; k++) {
        int c = hit.side == BoundaryHit::left ? k : P - 1 - k;
        if (c < P - 1)
            m_patches[E][c]->GetLeftEdge(edge);
        else
            m_patches[E][P - 2]->GetRightEdge(edge);
        points.push_back(NewLinePoint(*m_net[E][c], edge, hit.u));
    }
    return InsertNetLine(lineRow, E, points, hit.side == BoundaryHit::left ? 3 : 4);
}

void CGridSurface::DeleteUnheldPoints(const CPointRow& points)
{
    CScenePoints& scene = ScenePoints();
    if (!SceneView().HasSelectedLayer())
        return;
    for (CControlPoint* p : points) {
        if (!scene.HasPoint(p))
            continue;
        // This grid's edge curve lets go of a point that goes; anything else keeps it.
        CPointRow edge;
        edge.swap(m_edgePoints);
        bool bHeld = scene.IsPointHeld(p);
        edge.swap(m_edgePoints);
        if (bHeld)
            continue;
        m_edgePoints.erase(std::remove(m_edgePoints.begin(), m_edgePoints.end(), p), m_edgePoints.end());
        m_selectedEdgeRow.erase(std::remove(m_selectedEdgeRow.begin(), m_selectedEdgeRow.end(), p),
                                m_selectedEdgeRow.end());
        scene.DeletePoint(p);
    }
}

bool CGridSurface::DeleteNetLineAt(const CControlPoint& click)
{
    if (IsLineSelected() || m_net.empty())
        return false;
    const int N = (int)m_net.size(), P = (int)m_net.front().size();
    if (N <= 1 && P <= 1)
        return false;
    const int nPatchRows = (int)m_patches.size();
    if (nPatchRows != N - 1)
        return false;
    for (const CPointRow& row : m_net)
        if ((int)row.size() != P)
            return false;
    for (const auto& row : m_patches)
        if ((int)row.size() != P - 1)
            return false;

    CPointArray edge;
    int u = 0;
    CPointRow removed;
    if (nPatchRows >= 2)
        for (int pr = 0; pr + 1 < nPatchRows && removed.empty(); pr++)
            for (auto& patch : m_patches[pr]) {
                patch->GetBottomEdge(edge);
                if (HitPolylineSegment(edge, click, &u)) {
                    removed = m_net[pr + 1];
                    m_net.erase(m_net.begin() + (pr + 1));
                    break;
                }
            }
    if (removed.empty() && P - 1 >= 2)
        for (int pr = 0; pr < nPatchRows && removed.empty(); pr++)
            for (int pc = 0; pc < P - 1; pc++) {
                m_patches[pr][pc]->GetRightEdge(edge);
                if (HitPolylineSegment(edge, click, &u)) {
                    for (CPointRow& row : m_net) {
                        removed.push_back(row[pc + 1]);
                        row.erase(row.begin() + (pc + 1));
                    }
                    break;
                }
            }
    if (removed.empty())
        return false;
    // The patches' corners may be about to go: they go first, with the old net.
    m_patches.clear();
    m_nPatchRows = m_nPatchColumns = 0;
    m_bMeshBuilt = 0;
    DeleteUnheldPoints(removed);
    return true;
}

void CGridSurface::MarkPatchRowDirty(int nPatchRow)
{
    if (nPatchRow >= 0 && nPatchRow < (int)m_patches.size())
        for (auto& patch : m_patches[nPatchRow])
            patch->SetDirty(1);
}

void CGridSurface::MarkPatchColumnDirty(int nPatchColumn)
{
    for (auto& row : m_patches)
        if (nPatchColumn >= 0 && nPatchColumn < (int)row.size())
            row[nPatchColumn]->SetDirty(1);
}

void CGridSurface::SelectRowAt(CControlPoint* p, int nValue)
{
    for (int r = 0; r < (int)m_net.size(); r++)
        if (Contains(m_net[r], p)) {
            m_bRowSelected = nValue;
            m_bColumnSelected = 0;
            m_nSelectedLine = r;
            MarkPatchRowDirty(r > 0 ? r - 1 : 0);
            BuildDisplayList();
            return;
        }
}

int CGridSurface::SelectColumnAt(CControlPoint* p, int nValue)
{
    for (const CPointRow& row : m_net) {
        auto it = std::find(row.begin(), row.end(), p);
        if (it != row.end()) {
            m_bRowSelected = 0;
            m_bColumnSelected = nValue;
            m_nSelectedLine = (int)(it - row.begin());
            BuildDisplayList();
            return (int)row.size();
        }
    }
    return 0;
}

void CGridSurface::ClearLineSelection()
{
    bool bWasSelected = m_nSelectedLine >= 0;
    m_bRowSelected = m_bColumnSelected = 0;
    m_nSelectedLine = -1;
    if (bWasSelected)
        BuildDisplayList();
}

void CGridSurface::MarkLinePatches(int nKind, int nDelta)
{
    if (m_net.empty())
        return;
    if (m_bRowSelected && nKind == stepRow) {
        m_nSelectedLine = std::max(0, std::min(m_nSelectedLine + nDelta, (int)m_net.size() - 1));
        MarkPatchRowDirty(m_nSelectedLine > 0 ? m_nSelectedLine - 1 : 0);
    } else if (m_bColumnSelected && nKind == stepColumn) {
        m_nSelectedLine = std::max(0, std::min(m_nSelectedLine + nDelta, (int)m_net.back().size() - 1));
        MarkPatchColumnDirty(m_nSelectedLine > 0 ? m_nSelectedLine - 1 : 0);
    }
}

void CGridSurface::MoveSelectedLine(float dx, float dy)
{
    if (!HasLineSelection())
        return;
    CPointRow line;
    if (m_bRowSelected) {
        if (m_nSelectedLine < (int)m_net.size())
            line = m_net[m_nSelectedLine];
    } else {
        for (const CPointRow& row : m_net)
            if (m_nSelectedLine < (int)row.size())
                line.push_back(row[m_nSelectedLine]);
    }
    for (CControlPoint* p : line)
        p->MoveBy(dx, dy);
    for (auto& row : m_patches)
        for (auto& patch : row)
            for (const CControlPoint* p : line)
                if (patch->HasCorner(p)) {
                    patch->SetDirty(1);
                    break;
                }
    m_bMeshBuilt = 0;
}

void CGridSurface::SnapshotNet()
{
    m_rotationSnapshot.assign(m_net.size(), CPointArray());
    for (size_t r = 0; r < m_net.size(); r++)
        for (const CControlPoint* p : m_net[r])
            m_rotationSnapshot[r].push_back(CControlPoint().Assign(*p));
}

void CGridSurface::RotateFromSnapshot(float fDegrees, const CControlPoint& centre)
{
    // A snapshot of another net shape turns only the points it has.
    for (size_t r = 0; r < m_net.size() && r < m_rotationSnapshot.size(); r++)
        for (size_t k = 0; k < m_net[r].size() && k < m_rotationSnapshot[r].size(); k++) {
            const CControlPoint& before = m_rotationSnapshot[r][k];
            if (before.Equals(centre))
                continue;
            CControlPoint turned = RotateByDegrees(fDegrees, centre, before);
            m_net[r][k]->m_fX = turned.m_fX;
            m_net[r][k]->m_fY = turned.m_fY;
        }
    InvalidatePatches();
    m_bMeshBuilt = 0;
}

void CGridSurface::SwapAllHandles()
{
    for (CPointRow& row : m_net)
        for (CControlPoint* p : row)
            p->SwapHandles();
}

void CGridSurface::ScaleAllHandles(float fFactor)
{
    for (CPointRow& row : m_net)
        for (CControlPoint* p : row)
            p->ScaleHandles(fFactor);
}

void CGridSurface::HideHandles()
{
    for (CPointRow& row : m_net)
        for (CControlPoint* p : row)
            p->m_bSelected = 0;
}

void CGridSurface::NormalizeOrientation()
{
    if (m_net.empty())
        return;
    const int P = (int)m_net.back().size();
    const int N = (int)m_net.size();
    for (const CPointRow& row : m_net)
        if ((int)row.size() != P)
            return;
    if (P == 0)
        return;
    if (m_net[0][0]->m_fX > m_net[0][P - 1]->m_fX)
        for (CPointRow& row : m_net)
            for (int j = 0; j < P / 2; j++)
                ExchangeValues(row[j], row[P - 1 - j]);
    if (m_net[N - 1][0]->m_fY > m_net[0][0]->m_fY)
        for (int r = 0; r < N / 2; r++)
            for (int j = 0; j < P; j++)
                ExchangeValues(m_net[r][j], m_net[N - 1 - r][j]);
}

void CGridSurface::InsertEdgePoint(CControlPoint* p, int index)
{
    if (m_edgePoints.empty() || p == nullptr || index < 0 || index > (int)m_edgePoints.size())
        return;
    p->m_nType = CControlPoint::pointCurveToggled;
    m_edgePoints.insert(m_edgePoints.begin() + index, p);
    m_bMeshBuilt = 0;
}

void CGridSurface::RemoveEdgePoint(CControlPoint* p)
{
    m_edgePoints.erase(std::remove(m_edgePoints.begin(), m_edgePoints.end(), p), m_edgePoints.end());
}

bool CGridSurface::SelectLastRow(const CControlPoint& click, CPointArray& preview)
{
    preview.clear();
    if (HasBoundOutlines() || m_edgePoints.empty() || m_net.empty())
        return false;
    int nIndex = 0;
    m_selectedEdgeRow = m_net.back();
    bool bShares = false;
    for (const CControlPoint* p : m_selectedEdgeRow)
        for (const CControlPoint* e : m_edgePoints)
            bShares = bShares || p->Equals(*e);
    if (bShares) {
        CPointArray copies = CopiesOf(m_selectedEdgeRow);
        if (HitPolylineSegment(SplineSamples(copies, kRowSplineStep), click, &nIndex)) {
            preview = copies;
            return true;
        }
    }
    m_selectedEdgeRow = m_net.front();
    CPointArray copies = CopiesOf(m_selectedEdgeRow);
    if (HitPolylineSegment(SplineSamples(copies, kRowSplineStep), click, &nIndex)) {
        preview = copies;
        return true;
    }
    return false;
}

void CGridSurface::MoveSelectedEdge(float dx, float dy)
{
    for (CControlPoint* p : m_selectedEdgeRow) {
        p->m_fX += dx;
        p->m_fY += dy;
    }
}

void CGridSurface::TrackSelectedEdge(float dx, float dy, CPointArray& preview)
{
    if (m_selectedEdgeRow.empty())
        return;
    CPointArray moved = CopiesOf(m_selectedEdgeRow);
    for (CControlPoint& p : moved) {
        p.m_fX += dx;
        p.m_fY += dy;
    }
    preview = SplineSamples(moved, kRowSplineStep);
}

bool CGridSurface::IsEqual(const CGridSurface& other) const
{
    if (m_net.empty() || m_net.size() != other.m_net.size())
        return false;
    for (size_t r = 0; r < m_net.size(); r++) {
        if (m_net[r].size() != other.m_net[r].size())
            return false;
        for (size_t k = 0; k < m_net[r].size(); k++)
            if (!m_net[r][k]->Equals(*other.m_net[r][k]))
                return false;
    }
    return true;
}

void CGridSurface::CopyNetFrom(const CGridSurface& source, bool bMirror)
{
    m_edgePoints = source.m_edgePoints;
    float fRight = -1000000;
    for (const CPointRow& row : source.m_net)
        for (const CControlPoint* p : row)
            fRight = std::max(fRight, p->m_fX);
    CPointNet net(source.m_net.size());
    for (size_t r = 0; r < net.size(); r++) {
        const CPointRow& from = source.m_net[r];
        const size_t P = from.size();
        for (size_t k = 0; k < P; k++) {
            std::unique_ptr<CControlPoint> p(new CControlPoint);
            p->Assign(*from[bMirror ? P - 1 - k : k]);
            // Mirrored, the copy touches the source at its rightmost x; handles stay as they are.
            if (bMirror)
                p->m_fX = 2 * fRight - p->m_fX;
            ScenePoints().AddPoint(p.get());
            net[r].push_back(p.release());
        }
    }
    m_net.swap(net);
}

bool CGridSurface::ScaleAbout(const CControlPoint& pivot, float sx, float sy)
{
    if (m_net.empty())
        return false;
    // A point both of the net and of the edge curve (an adjacent face's grid) moves once.
    std::unordered_set<CControlPoint*> done;
    auto scale = [&](CControlPoint* p) {
        if (!done.insert(p).second)
            return;
        p->m_fX = pivot.m_fX + sx * (p->m_fX - pivot.m_fX);
        p->m_fY = pivot.m_fY + sy * (p->m_fY - pivot.m_fY);
    };
    for (CPointRow& row : m_net)
        for (CControlPoint* p : row)
            scale(p);
    for (CControlPoint* p : m_edgePoints)
        scale(p);
    m_bMeshBuilt = 0;
    return true;
}
