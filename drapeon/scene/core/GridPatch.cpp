#include "GridPatch.h"

#include "HermitePatch.h"
#include "SceneHost.h"

#include <algorithm>

namespace {

// The corners' handles are shorter than the tangents the surface takes from them.
const float kTangentScale = 4.0f;

float Chord(const CControlPoint* a, const CControlPoint* b)
{
    return (float)PointDistance(a->m_fX, a->m_fY, b->m_fX, b->m_fY);
}

} // namespace

CGridPatch::CGridPatch() : m_bDirty(1), m_nSampleRows(20), m_nSampleColumns(20) {}

CGridPatch::~CGridPatch() { ClearSamples(); }

void CGridPatch::SetCorners(CControlPoint* corners[4])
{
    ClearSamples();
    for (int i = 0; i < 4; i++) {
        if (!SceneView().SelectedLayerHasPoint(corners[i]))
            corners[i]->m_nType = CControlPoint::pointCurve;
        m_corners.push_back(corners[i]);
    }
}

void CGridPatch::SetSampleCount(int nRows, int nColumns)
{
    m_nSampleRows = nRows;
    m_nSampleColumns = nColumns;
}

void CGridPatch::Build()
{
    if (!m_bDirty || m_corners.size() != 4)
        return;
    // Rows 0 and 1: the points at u 0 and u 1 with their tangents along v (handle 2); rows 2
    // and 3: their tangents along u (handle 1); no twist.
    float g[3][16];
    const CControlPoint* const* c = m_corners.data();
    const float CControlPoint::*position[3] = {&CControlPoint::m_fX, &CControlPoint::m_fY, &CControlPoint::m_fZ};
    const float CControlPoint::*handle1[3] = {&CControlPoint::m_fDx1, &CControlPoint::m_fDy1, &CControlPoint::m_fDz1};
    const float CControlPoint::*handle2[3] = {&CControlPoint::m_fDx2, &CControlPoint::m_fDy2, &CControlPoint::m_fDz2};
    for (int k = 0; k < 3; k++) {
        auto p = [&](int i) { return c[i]->*position[k]; };
        auto t1 = [&](int i) { return kTangentScale * (c[i]->*handle1[k]); };
        auto t2 = [&](int i) { return kTangentScale * (c[i]->*handle2[k]); };
        const float values[16] = {p(0),  p(1),  t2(0), t2(1), p(2),  p(3),  t2(2), t2(3),
                                  t1(0), t1(1), 0,     0,     t1(2), t1(3), 0,     0};
        std::copy(values, values + 16, g[k]);
    }
    CHermitePatch hermite;
    hermite.SetGeometry(g[0], g[1], g[2], m_nSampleRows, m_nSampleColumns);
    CPointMatrix().swap(m_samples);
    hermite.Sample(m_samples);
    m_bDirty = 0;
}

void CGridPatch::ClearSamples()
{
    CPointMatrix().swap(m_samples);
    m_corners.clear();
}

bool CGridPatch::HasCorner(const CControlPoint* p) const
{
    return std::find(m_corners.begin(), m_corners.end(), p) != m_corners.end();
}

void CGridPatch::GetEdge(Edge nEdge, CPointArray& edge)
{
    if (m_samples.empty())
        Build();
    edge.clear();
    if (m_samples.empty())
        return;
    switch (nEdge) {
    case edgeTop:
    case edgeBottom:
        for (const CPointArray& row : m_samples)
            if (!row.empty())
                edge.push_back(nEdge == edgeTop ? row.front() : row.back());
        break;
    case edgeLeft:
        edge = m_samples.front();
        break;
    case edgeRight:
        edge = m_samples.back();
        break;
    }
}

float CGridPatch::MaxRowChord() const
{
    if (m_corners.size() != 4)
        return 0;
    return std::max(Chord(m_corners[0], m_corners[2]), Chord(m_corners[1], m_corners[3]));
}

float CGridPatch::MaxColumnChord() const
{
    if (m_corners.size() != 4)
        return 0;
    return std::max(Chord(m_corners[0], m_corners[1]), Chord(m_corners[2], m_corners[3]));
}
