#include "GridSurface.h"

#include "SceneHost.h"
#include "ViewZoom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Relief depth per unit a net point lies off its row's or column's chord.
const double kReliefDepth = 1.5;
const float kEdgeSplineStep = 0.3f;
const float kFirstRowSplineStep = 0.25f;

// An integer count of a non-negative length, saturated.
int TruncatedCount(double v)
{
    if (!(v > 0))
        return 0;
    return v >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : (int)v;
}

int AdaptiveSampleCount(double fLongestChord, int nMode)
{
    double s = std::trunc(fLongestChord * (nMode == CGridSurface::mappingDraped ? 0.25 : 0.5));
    if (!(s >= kMinAdaptiveSamples))
        return kMinAdaptiveSamples;
    return s > kMaxSamplesPerPatch ? kMaxSamplesPerPatch : (int)s;
}

// Moves every point of a mesh row onto the nearest point of a curve; x and y only.
void MoveRowOnto(CPointArray& row, const CPointArray& curve)
{
    for (CControlPoint& p : row) {
        float x = p.m_fX, y = p.m_fY;
        if (NearestOutlinePoint(&x, &y, curve) >= 0) {
            p.m_fX = x;
            p.m_fY = y;
        }
    }
}

} // namespace

CGridSurface::CGridSurface()
    : m_bMeshBuilt(0), m_bFabricShown(1), m_bTexCoordsDirty(1), m_nMappingMode(mappingRelief), m_nPatchRows(0),
      m_nPatchColumns(0), m_nSampleRows(20), m_nSampleColumns(20), m_nSelectedLine(-1), m_bRowSelected(0),
      m_bColumnSelected(0)
{
}

CGridSurface::~CGridSurface() { DeletePatches(); }

int CGridSurface::GetPatchCount() const
{
    size_t n = 0;
    for (const auto& row : m_patches)
        n += row.size();
    return (int)n;
}

void CGridSurface::DeletePatches()
{
    m_patches.clear();
    CScenePoints& points = ScenePoints();
    for (CPointRow& row : m_net) {
        // Asked by pointer first: a point the scene no longer holds is not touched.
        for (CControlPoint* p : row)
            if (points.HasPoint(p))
                p->m_bSelected = 0;
        row.clear();
    }
    CPointMatrix().swap(m_mesh);
    CPointNet().swap(m_net);
}

void CGridSurface::BuildPatches()
{
    if (m_net.empty())
        return;
    m_patches.clear();
    int nRows = (int)m_net.size(), nPoints = (int)m_net.back().size();
    m_nPatchRows = nRows - 1;
    m_nPatchColumns = nPoints > 0 ? nPoints - 1 : 0;
    m_patches.resize(m_nPatchRows);
    for (int i = 0; i + 1 < nRows; i++) {
        const CPointRow &upper = m_net[i], &lower = m_net[i + 1];
        // Rows shorter than the last have no cells past their end.
        for (int j = 1; j < nPoints && j < (int)upper.size() && j < (int)lower.size(); j++) {
            std::unique_ptr<CGridPatch> patch(new CGridPatch);
            CControlPoint* corners[4] = {upper[j], lower[j], upper[j - 1], lower[j - 1]};
            patch->SetCorners(corners);
            patch->SetSampleCount(m_nSampleRows, m_nSampleRows);
            m_patches[i].push_back(std::move(patch));
        }
    }
    m_bMeshBuilt = 0;
    AdaptSamples();
    m_bTexCoordsDirty = 1;
}

int CGridSurface::WithinMeshLimit(int nSamples) const
{
    int64_t rows = m_nPatchRows, columns = m_nPatchColumns;
    while (nSamples > 2 && (rows * (nSamples - 1) + 1) * (columns * (nSamples - 1) + 1) > kMaxMeshPoints)
        nSamples--;
    return nSamples;
}

void CGridSurface::ResampleAll(int nSamples)
{
    for (auto& row : m_patches)
        for (auto& patch : row) {
            patch->SetSampleCount(nSamples, nSamples);
            patch->SetDirty(1);
            patch->Build();
        }
    m_bMeshBuilt = 0;
    m_nSampleRows = m_nSampleColumns = nSamples;
}

void CGridSurface::AdaptSamples()
{
    double fLongest = -1;
    for (const auto& row : m_patches)
        for (const auto& patch : row) {
            fLongest = std::max(fLongest, std::trunc((double)patch->MaxRowChord()));
            fLongest = std::max(fLongest, std::trunc((double)patch->MaxColumnChord()));
        }
    int nSamples = GetPatchCount() > 0 ? WithinMeshLimit(AdaptiveSampleCount(fLongest, m_nMappingMode)) : 0;
    ResampleAll(nSamples);
    BuildMesh();
}

void CGridSurface::SetSamplesPerPatch(int n)
{
    ResampleAll(WithinMeshLimit(std::min(std::max(n, 2), kMaxSamplesPerPatch)));
    BuildMesh();
}

void CGridSurface::RebuildAllPatches()
{
    if (GetPatchCount() == 0)
        return;
    m_bTexCoordsDirty = 0;
    InvalidatePatches();
    m_bMeshBuilt = 0;
    BuildMesh();
}

void CGridSurface::MarkPatchesWithCorner(const CControlPoint* p)
{
    for (auto& row : m_patches)
        for (auto& patch : row)
            patch->SetDirty(patch->HasCorner(p));
    m_bMeshBuilt = 0;
}

void CGridSurface::InvalidatePatches()
{
    for (auto& row : m_patches)
        for (auto& patch : row)
            patch->SetDirty(1);
}

int CGridSurface::BuildMesh()
{
    if (m_bMeshBuilt)
        return 1;
    ComputeRelief();
    if (GetPatchCount() == 0 || !AssembleMesh())
        return 0;
    m_bMeshBuilt = 1;
    FitToEdge();
    if (m_bFabricShown) {
        ComputeNormals();
        ComputeTexCoords();
        if (m_bFabricShown)
            UpdateBoundOutlines();
    }
    return 1;
}

bool CGridSurface::AssembleMesh()
{
    const int S = m_nSampleRows;
    if (S < 2 || m_patches.empty() || m_patches.front().empty())
        return false;
    for (auto& row : m_patches)
        for (auto& patch : row) {
            patch->Build();
            // Every patch holds S x S samples; one that does not cannot be joined.
            if (patch->m_samples.size() != (size_t)S)
                return false;
            for (const CPointArray& samples : patch->m_samples)
                if (samples.size() != (size_t)S)
                    return false;
        }
    const size_t nPatchRows = m_patches.size(), nPatchColumns = m_patches.front().size();
    for (const auto& row : m_patches)
        if (row.size() != nPatchColumns)
            return false;
    const size_t nRows = nPatchRows * (S - 1) + 1, nColumns = nPatchColumns * (S - 1) + 1;
    // A mesh of the same shape keeps its normals and texture coordinates until they are
    // computed again; they are not while the fabric is hidden.
    bool bSameShape = m_mesh.size() == nRows && !m_mesh.empty() && m_mesh.front().size() == nColumns;
    if (!bSameShape)
        CPointMatrix(nRows, CPointArray(nColumns)).swap(m_mesh);
    for (size_t i = 0; i < nPatchRows; i++)
        for (size_t j = 0; j < nPatchColumns; j++) {
            const CPointMatrix& samples = m_patches[i][j]->m_samples;
            // Neighbouring patches share their boundary samples; the earlier patch's are kept.
            for (int r = j > 0 ? 1 : 0; r < S; r++)
                for (int c = i > 0 ? 1 : 0; c < S; c++) {
                    CControlPoint& p = m_mesh[i * (S - 1) + c][j * (S - 1) + r];
                    double normal[3] = {p.m_dNormal[0], p.m_dNormal[1], p.m_dNormal[2]};
                    float s = p.m_fS, t = p.m_fT, third = p.m_fTexture3;
                    p.Assign(samples[r][c]);
                    if (bSameShape) {
                        std::copy(normal, normal + 3, p.m_dNormal);
                        p.m_fS = s;
                        p.m_fT = t;
                        p.m_fTexture3 = third;
                    }
                }
        }
    return true;
}

void CGridSurface::ComputeRelief()
{
    const int nRows = (int)m_net.size();
    if (nRows == 0)
        return;
    const int nPoints = (int)m_net.back().size();
    if (nPoints >= 3)
        for (CPointRow& row : m_net) {
            if ((int)row.size() < nPoints)
                continue;
            const CControlPoint &a = *row[0], &b = *row[nPoints - 1];
            for (int k = 1; k < nPoints - 1; k++) {
                CControlPoint& p = *row[k];
                double d = std::fabs(kReliefDepth * PointLineDistance(p.m_fX, p.m_fY, a.m_fX, a.m_fY, b.m_fX, b.m_fY));
                float fx, fy;
                ProjectPointOnLine(&fx, &fy, p.m_fX, p.m_fY, a.m_fX, a.m_fY, b.m_fX, b.m_fY);
                p.m_fZ = fy > p.m_fY ? (float)d : (float)-d;
            }
        }
    if (nRows >= 3)
        for (int i = 1; i < nRows - 1; i++)
            for (int k = 1; k < nPoints - 1; k++) {
                if ((int)m_net[i].size() <= k || (int)m_net[0].size() <= k)
                    continue;
                CControlPoint &p = *m_net[i][k], &a = *m_net[0][k], &b = *m_net[nRows - 1][k];
                double d = std::fabs(kReliefDepth * PointLineDistance(p.m_fX, p.m_fY, a.m_fX, a.m_fY, b.m_fX, b.m_fY));
                float fx, fy;
                ProjectPointOnLine(&fx, &fy, p.m_fX, p.m_fY, a.m_fX, a.m_fY, b.m_fX, b.m_fY);
                p.m_fZ = fx > p.m_fX ? (float)(p.m_fZ - d) : (float)(p.m_fZ + d);
            }
}

void CGridSurface::FitToEdge()
{
    if (!m_bFabricShown || m_edgePoints.empty() || m_net.empty() || m_mesh.empty())
        return;
    CPointArray edge = SplineSamples(CopiesOf(m_edgePoints), kEdgeSplineStep);
    const int nMode = m_nMappingMode;
    if (nMode == mappingDraped || nMode == mappingUniform || nMode == mappingEdge || nMode == mappingEdgeReversed)
        MoveRowOnto(m_mesh.front(), SplineSamples(CopiesOf(m_net.front()), kFirstRowSplineStep));
    MoveRowOnto(m_mesh.back(), edge);
}

void CGridSurface::ComputeFaceNormals()
{
    if (m_mesh.empty())
        BuildMesh();
    if (m_mesh.empty())
        return;
    const size_t nRows = m_mesh.size();
    m_faceNormals.resize(nRows);
    for (size_t r = 0; r < nRows; r++)
        m_faceNormals[r].resize(m_mesh[r].size(), CFaceNormal{0, 0, 0});
    for (size_t r = 0; r + 1 < nRows; r++)
        for (size_t c = 0; c + 1 < m_mesh[r].size() && c + 1 < m_mesh[r + 1].size(); c++)
            PlaneNormal(m_mesh[r][c], m_mesh[r][c + 1], m_mesh[r + 1][c + 1], m_faceNormals[r][c].data());
    // The last row of faces has no row below it: it repeats the one above.
    if (nRows >= 2)
        m_faceNormals[nRows - 1] = m_faceNormals[nRows - 2];
}

void CGridSurface::ComputeNormals()
{
    if (m_nMappingMode == mappingDraped)
        return;
    if (m_nMappingMode == mappingUniform) {
        for (CPointArray& row : m_mesh)
            for (CControlPoint& p : row)
                p.m_dNormal[0] = p.m_dNormal[1] = p.m_dNormal[2] = -1;
        return;
    }
    ComputeFaceNormals();
    for (size_t r = 0; r < m_mesh.size() && r < m_faceNormals.size(); r++) {
        CPointArray& row = m_mesh[r];
        const std::vector<CFaceNormal>& f = m_faceNormals[r];
        const size_t K = std::min(row.size(), f.size());
        if (K < 2)
            continue;
        auto average = [&](size_t a, size_t b, double* out) {
            for (int i = 0; i < 3; i++)
                out[i] = (double)(((long double)f[a][i] + f[b][i]) / 2);
        };
        average(0, 1, row[0].m_dNormal);
        for (size_t c = 1; c + 1 < K; c++)
            average(c - 1, c, row[c].m_dNormal);
        for (int i = 0; i < 3; i++)
            row[K - 1].m_dNormal[i] = f[K - 2][i];
    }
}

void CGridSurface::ComputeTexCoords()
{
    const int R = (int)m_mesh.size();
    if (R < 1)
        return;
    const int K = (int)m_mesh.front().size();
    m_columnLengths.assign(K, 0);
    m_downLengths.assign(K, 0);
    for (int c = 0; c < K; c++)
        m_columnLengths[c] = MeshColumnLength(m_mesh, c);
    auto unit = [](float v) { return v >= 1 ? 1.0f : v < 0 || std::isnan(v) ? 0.0f : v; };
    for (int r = 0; r < R; r++) {
        CPointArray& row = m_mesh[r];
        float fRowLength = MeshRowLength(m_mesh, r), fAlong = 0;
        for (int c = 0; c < K && c < (int)row.size(); c++) {
            if (c > 0)
                fAlong += (float)ControlPointDistance(row[c - 1], row[c]);
            if (r > 0)
                m_downLengths[c] += (float)ControlPointDistance(m_mesh[r - 1][c], row[c]);
            float s = fAlong / fRowLength;
            float t = r == R - 1 ? 0 : (m_columnLengths[c] - m_downLengths[c]) / m_columnLengths[c];
            row[c].m_fS = unit(s);
            row[c].m_fT = unit(t);
            row[c].m_fTexture3 = 0;
        }
    }
    std::vector<float>().swap(m_columnLengths);
    std::vector<float>().swap(m_downLengths);
    m_bTexCoordsDirty = 0;
}

bool CGridSurface::GetNetBounds(float* pMinX, float* pMinY, float* pMaxX, float* pMaxY) const
{
    float minX = 100000, minY = 10000000, maxX = -10000000, maxY = -10000000;
    bool bAny = false;
    for (const CPointRow& row : m_net)
        for (const CControlPoint* p : row) {
            float x = std::trunc(p->m_fX), y = std::trunc(p->m_fY);
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
            bAny = true;
        }
    if (!bAny)
        return false;
    *pMinX = minX;
    *pMinY = minY;
    *pMaxX = maxX;
    *pMaxY = maxY;
    return true;
}

CControlPoint* CGridSurface::GetCentre(CControlPoint* pOut) const
{
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetNetBounds(&minX, &minY, &maxX, &maxY);
    pOut->SetPosition((minX + maxX) / 2, (minY + maxY) / 2, 0);
    return pOut;
}

void CGridSurface::GetSampledMesh(CPointMatrix& rows) const
{
    rows.resize(m_mesh.size());
    for (size_t r = 0; r < m_mesh.size(); r++) {
        rows[r].resize(m_mesh[r].size());
        for (size_t c = 0; c < m_mesh[r].size(); c++)
            rows[r][c].Assign(m_mesh[r][c]);
    }
}

bool CGridSurface::MeasureTextureSize(int* pWidth, int* pHeight)
{
    const int R = (int)m_mesh.size();
    if (R < 1)
        return false;
    const int K = (int)m_mesh.front().size();
    float minX = 100000, maxX = -10000000, minY = 10000000, maxY = -10000000;
    const float fZoom = ViewZoom();
    CSceneView& view = SceneView();
    // The pixel length of a boundary polyline; its points come from at(i).
    auto walk = [&](int n, const auto& at) {
        double length = 0;
        for (int i = 0; i + 1 < n; i++) {
            const CControlPoint &a = at(i), &b = at(i + 1);
            int ax, ay, bx, by;
            view.ModelToWindow(a.m_fX, a.m_fY, fZoom, &ax, &ay);
            view.ModelToWindow(b.m_fX, b.m_fY, fZoom, &bx, &by);
            length += PointDistance((float)ax, (float)ay, (float)bx, (float)by);
            minX = std::min(minX, a.m_fX);
            maxX = std::max(maxX, a.m_fX);
            minY = std::min(minY, a.m_fY);
            maxY = std::max(maxY, a.m_fY);
        }
        return length;
    };
    const CPointArray &first = m_mesh.front(), &last = m_mesh.back();
    double top = walk((int)first.size(), [&](int i) -> const CControlPoint& { return first[i]; });
    double bottom = walk((int)last.size(), [&](int i) -> const CControlPoint& { return last[i]; });
    double left = K < 1 ? 0 : walk(R, [&](int i) -> const CControlPoint& { return m_mesh[i][0]; });
    double right = K < 1 ? 0 : walk(R, [&](int i) -> const CControlPoint& { return m_mesh[i][K - 1]; });
    *pWidth = TruncatedCount(std::max(top, bottom));
    *pHeight = TruncatedCount(std::max(left, right));
    m_rcMesh.m_fLeft = minX;
    m_rcMesh.m_fTop = minY;
    m_rcMesh.m_fRight = maxX;
    m_rcMesh.m_fBottom = maxY;
    return true;
}

float MeshRowLength(const CPointMatrix& mesh, int nRow)
{
    float fLength = 0;
    if (nRow < 0 || nRow >= (int)mesh.size())
        return 0;
    const CPointArray& row = mesh[nRow];
    for (size_t c = 1; c < row.size(); c++)
        fLength += (float)ControlPointDistance(row[c - 1], row[c]);
    return fLength;
}

float MeshColumnLength(const CPointMatrix& mesh, int nColumn)
{
    float fLength = 0;
    if (nColumn < 0)
        return 0;
    for (size_t r = 1; r < mesh.size(); r++)
        if ((int)mesh[r].size() > nColumn && (int)mesh[r - 1].size() > nColumn)
            fLength += (float)ControlPointDistance(mesh[r - 1][nColumn], mesh[r][nColumn]);
    return fLength;
}
