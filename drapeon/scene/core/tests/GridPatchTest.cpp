// The Hermite evaluator and the grid patch: where the samples lie, the tangents the handles
// give, lazy rebuilding, the corners' point type, the edges and the chords.
#include "GridPatch.h"
#include "HermitePatch.h"
#include "SceneHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

CControlPoint At(float x, float y)
{
    CControlPoint p;
    p.m_fX = x;
    p.m_fY = y;
    p.m_fDx1 = p.m_fDy1 = p.m_fDx2 = p.m_fDy2 = 0;
    return p;
}

// A view whose selected layer uses the points it is told of.
class CLayerView : public CSceneView {
public:
    bool SelectedLayerHasPoint(const CControlPoint* p) const override { return m_used.count(p) != 0; }
    void ModelToWindow(float x, float y, float, int* pxw, int* pyw) override
    {
        *pxw = (int)x;
        *pyw = (int)y;
    }
    std::set<const CControlPoint*> m_used;
};

class GridPatch : public ::testing::Test {
protected:
    GridPatch() : m_points{At(30, 0), At(30, -10), At(0, 0), At(0, -10)} {}
    void SetUp() override { SetSceneView(&m_view); }
    void TearDown() override { SetSceneView(nullptr); }
    void SetCorners(CGridPatch& patch)
    {
        CControlPoint* corners[4] = {&m_points[0], &m_points[1], &m_points[2], &m_points[3]};
        patch.SetCorners(corners);
    }

    CLayerView m_view;
    CControlPoint m_points[4];
};

TEST_F(GridPatch, WithoutTangentsTheCornerSamplesAreTheCorners)
{
    CGridPatch patch;
    SetCorners(patch);
    for (int n : {2, 5, 20}) {
        patch.SetSampleCount(n, n + 1);
        patch.SetDirty(1);
        patch.Build();
        ASSERT_EQ(patch.m_samples.size(), (size_t)n);
        ASSERT_EQ(patch.m_samples[0].size(), (size_t)n + 1);
        const CControlPoint* corner[4] = {&patch.m_samples[n - 1][0], &patch.m_samples[n - 1][n],
                                          &patch.m_samples[0][0], &patch.m_samples[0][n]};
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(corner[i]->m_fX, m_points[i].m_fX) << n << " corner " << i;
            EXPECT_EQ(corner[i]->m_fY, m_points[i].m_fY) << n << " corner " << i;
        }
    }
    // Flat tangents: the middle of a 3 x 3 patch is the corners' average.
    patch.SetSampleCount(3, 3);
    patch.SetDirty(1);
    patch.Build();
    EXPECT_FLOAT_EQ(patch.m_samples[1][1].m_fX, 15);
    EXPECT_FLOAT_EQ(patch.m_samples[1][1].m_fY, -5);
}

TEST_F(GridPatch, HandlesTimesFourAreTheTangents)
{
    // Along u (corner 0 to corner 2) the chord is -30: handle-1 offsets of -7.5 make the
    // boundary run at constant speed, so its samples are evenly spaced.
    for (CControlPoint& p : m_points)
        p.m_fDx1 = -7.5f;
    // Along v (corner 0 to corner 1) the chord is -10 in y: handle 2 bends it when not -2.5.
    m_points[0].m_fDy2 = m_points[1].m_fDy2 = -2.5f;
    CGridPatch patch;
    SetCorners(patch);
    patch.SetSampleCount(7, 5);
    patch.Build();
    CPointArray top, right;
    patch.GetTopEdge(top);
    patch.GetRightEdge(right);
    ASSERT_EQ(top.size(), 7u);
    for (int r = 0; r < 7; r++)
        EXPECT_NEAR(top[r].m_fX, 5 * r, 1e-4) << r;
    ASSERT_EQ(right.size(), 5u);
    for (int c = 0; c < 5; c++)
        EXPECT_NEAR(right[c].m_fY, -2.5 * c, 1e-4) << c;
    // Tangents of another length: the same ends, another spacing.
    m_points[0].m_fDx1 = m_points[2].m_fDx1 = 0;
    patch.SetDirty(1);
    patch.Build();
    patch.GetTopEdge(top);
    EXPECT_EQ(top.front().m_fX, 0);
    EXPECT_EQ(top.back().m_fX, 30);
    EXPECT_NEAR(top[1].m_fX, 30 * (3 * 1 / 36.0 - 2 / 216.0), 1e-4); // h1(1/6) x 30
}

TEST_F(GridPatch, APatchNotMarkedDirtyKeepsItsSamples)
{
    CGridPatch patch;
    SetCorners(patch);
    EXPECT_EQ(patch.IsDirty(), 1);
    patch.Build();
    EXPECT_EQ(patch.IsDirty(), 0);
    m_points[0].m_fX = 100;
    patch.Build();
    EXPECT_EQ(patch.m_samples.back().front().m_fX, 30);
    patch.SetSampleCount(4, 4); // counts alone do not make it dirty
    patch.Build();
    EXPECT_EQ(patch.m_samples.size(), 20u);
    patch.SetDirty(1);
    patch.Build();
    EXPECT_EQ(patch.m_samples.size(), 4u);
    EXPECT_EQ(patch.m_samples.back().front().m_fX, 100);
}

TEST_F(GridPatch, CornersTheSelectedLayerDoesNotUseBecomeCurvePoints)
{
    for (CControlPoint& p : m_points)
        p.m_nType = CControlPoint::pointCorner;
    m_view.m_used.insert(&m_points[1]);
    CGridPatch patch;
    SetCorners(patch);
    // The corners are the shared points themselves, so the change shows wherever they are used.
    EXPECT_EQ(m_points[0].m_nType, CControlPoint::pointCurve);
    EXPECT_EQ(m_points[1].m_nType, CControlPoint::pointCorner);
    EXPECT_EQ(m_points[3].m_nType, CControlPoint::pointCurve);
    EXPECT_TRUE(patch.HasCorner(&m_points[2]));
    CControlPoint other = m_points[2];
    EXPECT_FALSE(patch.HasCorner(&other));
    // New corners take the samples with them.
    patch.Build();
    SetCorners(patch);
    EXPECT_TRUE(patch.m_samples.empty());
    EXPECT_EQ(patch.m_corners.size(), 4u);
    patch.ClearSamples();
    EXPECT_TRUE(patch.m_corners.empty());
    EXPECT_FALSE(patch.HasCorner(&m_points[2]));
}

TEST_F(GridPatch, EdgesRunInTheNetsOrderAndBuildFirst)
{
    CGridPatch patch;
    SetCorners(patch);
    CPointArray top, bottom, left, right;
    patch.GetTopEdge(top); // builds, the patch has no samples yet
    patch.GetBottomEdge(bottom);
    patch.GetLeftEdge(left);
    patch.GetRightEdge(right);
    for (const CPointArray* edge : {&top, &bottom, &left, &right})
        EXPECT_EQ(edge->size(), 20u);
    // Top: net row i from column j (corner 2) to column j + 1 (corner 0); left: net column j
    // from row i (corner 2) to row i + 1 (corner 3).
    auto is = [](const CControlPoint& p, const CControlPoint& q) { return p.m_fX == q.m_fX && p.m_fY == q.m_fY; };
    EXPECT_TRUE(is(top.front(), m_points[2]) && is(top.back(), m_points[0]));
    EXPECT_TRUE(is(bottom.front(), m_points[3]) && is(bottom.back(), m_points[1]));
    EXPECT_TRUE(is(left.front(), m_points[2]) && is(left.back(), m_points[3]));
    EXPECT_TRUE(is(right.front(), m_points[0]) && is(right.back(), m_points[1]));
}

TEST_F(GridPatch, ChordsOfTheRowAndColumnEdges)
{
    CGridPatch patch;
    EXPECT_EQ(patch.MaxRowChord(), 0); // no corners yet
    SetCorners(patch);
    EXPECT_FLOAT_EQ(patch.MaxRowChord(), 30);
    EXPECT_FLOAT_EQ(patch.MaxColumnChord(), 10);
    m_points[3].m_fX = -40; // corner 1 - corner 3 is now 70 across, corner 2 - corner 3 is 41.2
    EXPECT_FLOAT_EQ(patch.MaxRowChord(), 70);
    EXPECT_FLOAT_EQ(patch.MaxColumnChord(), (float)std::hypot(40.0, 10.0));
}

TEST_F(GridPatch, FewerThanTwoSamplesAreNeverSampled)
{
    CHermitePatch hermite;
    float g[16] = {};
    CPointMatrix samples(2, CPointArray(2));
    samples[0][0].m_fX = 7;
    const int counts[][2] = {{0, 5}, {1, 5}, {5, 1}, {5, 0}, {1, 1}, {-3, 4}};
    for (const auto& n : counts) {
        hermite.SetGeometry(g, g, g, n[0], n[1]);
        EXPECT_FALSE(hermite.Sample(samples)) << n[0] << " x " << n[1];
    }
    EXPECT_EQ(samples[0][0].m_fX, 7);
    CGridPatch patch;
    SetCorners(patch);
    patch.SetSampleCount(1, 20);
    patch.Build();
    EXPECT_TRUE(patch.m_samples.empty());
    CPointArray top;
    patch.GetTopEdge(top);
    EXPECT_TRUE(top.empty());
}

TEST_F(GridPatch, SamplingKeepsWhatAPointHoldsBesidesItsPosition)
{
    CHermitePatch hermite;
    float g[16] = {1, 1, 0, 0, 1, 1, 0, 0};
    hermite.SetGeometry(g, g, g, 2, 2);
    CPointMatrix samples(1, CPointArray(1));
    samples[0][0].m_fS = 0.5f;
    samples[0][0].m_nType = 2;
    ASSERT_TRUE(hermite.Sample(samples));
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0][0].m_fS, 0.5f);
    EXPECT_EQ(samples[0][0].m_nType, 2);
    EXPECT_EQ(samples[0][0].m_fX, 1);
    EXPECT_EQ(samples[1][1].m_nType, CControlPoint().m_nType);
}

} // namespace
