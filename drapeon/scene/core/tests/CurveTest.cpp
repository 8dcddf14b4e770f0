// The spline through control points and the curve points of closed outlines.
#include "Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

CControlPoint At(float x, float y, int type = CControlPoint::pointCorner)
{
    CControlPoint p;
    p.m_fX = x;
    p.m_fY = y;
    p.m_nType = type;
    return p;
}

bool AllFinite(const CPointArray& points)
{
    for (const CControlPoint& p : points)
        if (!std::isfinite(p.m_fX) || !std::isfinite(p.m_fY))
            return false;
    return true;
}

TEST(Spline, TwoPointsAreTheirOwnCurve)
{
    CPointArray in = {At(0, 0), At(10, 0)};
    in[1].m_fLength1 = 9;
    CPointArray out = {At(5, 5)};
    int count = -1;
    ASSERT_TRUE(SplineThroughPoints(&out, in, &count, 1));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(out[1].Equals(in[1])); // full copies
}

TEST(Spline, ThreePointsOnALineAtStepOne)
{
    CPointArray in = {At(0, 0), At(10, 0), At(20, 0)};
    CPointArray out;
    int count = 0;
    ASSERT_TRUE(SplineThroughPoints(&out, in, &count, 1));
    ASSERT_EQ(out.size(), 22u); // 11 samples per segment, t = 0 .. 10
    EXPECT_EQ(count, 22);
    EXPECT_EQ(out[0].m_fX, 0.0f);
    EXPECT_EQ(out[11].m_fX, 10.0f); // the second segment starts on its own first point
    EXPECT_EQ(out.back().m_fX, 20.0f);
    EXPECT_EQ(out.back().m_fY, 0.0f);
    for (size_t i = 0; i < out.size(); i++) {
        EXPECT_NEAR(out[i].m_fY, 0, 1e-5) << i;
        EXPECT_EQ(out[i].m_fZ, 0.0f);
    }
    EXPECT_NEAR(out[5].m_fX, 5, 1e-4);
}

TEST(Spline, RunsThroughEveryPointSmoothly)
{
    CPointArray in = {At(0, 0), At(10, 10), At(20, 0)};
    CPointArray out;
    int count = 0;
    ASSERT_TRUE(SplineThroughPoints(&out, in, &count, 0.5f));
    // Chords of 14.14: samples at t = 0 .. 14 by 0.5, 29 per segment.
    ASSERT_EQ(count, 58);
    EXPECT_EQ(out[29].m_fX, 10.0f);
    EXPECT_EQ(out[29].m_fY, 10.0f);
    // A symmetric arch: the highest sample is the middle point, both halves mirror each other.
    for (int k = 0; k < 29; k++) {
        EXPECT_LE(out[k].m_fY, 10.0f + 1e-4f) << k;
        EXPECT_NEAR(out[k].m_fY, out[29 + 28 - k].m_fY, 0.2f) << k;
    }
}

TEST(Spline, LongRunsHaveStorageOfTheirOwn)
{
    CPointArray in;
    for (int i = 0; i < 500; i++) {
        double a = 2 * 3.141592653589793 * i / 500;
        in.push_back(At((float)(100 * std::cos(a)), (float)(100 * std::sin(a))));
    }
    CPointArray out;
    int count = 0;
    ASSERT_TRUE(SplineThroughPoints(&out, in, &count, 0.25f));
    EXPECT_EQ(count, (int)out.size());
    EXPECT_TRUE(AllFinite(out));
    for (const CControlPoint& p : out)
        EXPECT_NEAR(std::hypot(p.m_fX, p.m_fY), 100, 0.05);
    EXPECT_EQ(out.back().m_fX, in.back().m_fX);
    EXPECT_EQ(out.back().m_fY, in.back().m_fY);
}

TEST(Spline, CoincidingPointsAreMergedBeforeSolving)
{
    struct Case {
        const char* name;
        CPointArray in;
        size_t size; // 0: samples, checked for numbers only
    } cases[] = {
        {"a doubled middle point", {At(0, 0), At(10, 0), At(10, 0), At(20, 5)}, 0},
        {"a doubled first point", {At(0, 0), At(0, 0), At(10, 3), At(20, 5)}, 0},
        {"a doubled last point", {At(0, 0), At(10, 3), At(20, 5), At(20, 5)}, 0},
        {"two distinct points left", {At(0, 0), At(0, 0), At(10, 3)}, 2},
        {"all one point", {At(5, 5), At(5, 5), At(5, 5)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPointArray out;
        int count = 0;
        ASSERT_TRUE(SplineThroughPoints(&out, c.in, &count, 1));
        EXPECT_TRUE(AllFinite(out));
        EXPECT_EQ(count, (int)out.size());
        if (c.size != 0) {
            EXPECT_EQ(out.size(), c.size);
        } else {
            EXPECT_GT(out.size(), 20u);
        }
        EXPECT_EQ(out.back().m_fX, c.in.back().m_fX);
        EXPECT_EQ(out.back().m_fY, c.in.back().m_fY);
    }
}

TEST(Spline, RefusedCallsChangeNothing)
{
    CPointArray three = {At(0, 0), At(10, 0), At(20, 3)};
    struct Case {
        const char* name;
        CPointArray in;
        float step;
    } cases[] = {
        {"no points", {}, 1},
        {"one point", {At(1, 1)}, 1},
        {"a step of 0 never ends", three, 0},
        {"a negative step", three, -1},
        {"a step that is not a number", three, std::numeric_limits<float>::quiet_NaN()},
        {"more samples than one call makes", {At(0, 0), At(1e6f, 0), At(2e6f, 1)}, 1},
        {"a step too fine for the curve", three, 1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPointArray out = {At(7, 7)};
        int count = 99;
        EXPECT_FALSE(SplineThroughPoints(&out, c.in, &count, c.step));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].m_fX, 7.0f);
        EXPECT_EQ(count, 99);
    }
}

TEST(CurvePoints, CornersOnlyGiveTheCorners)
{
    CControlPoint pts[4] = {At(0, 0), At(10, 0), At(10, 10), At(0, 10)};
    CControlPoint* list[4] = {&pts[0], &pts[1], &pts[2], &pts[3]};
    CPointArray out = {At(99, 99)};
    BuildCurvePoints(list, 4, &out);
    ASSERT_EQ(out.size(), 4u);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(out[i].m_fX, pts[i].m_fX);
        EXPECT_EQ(out[i].m_fY, pts[i].m_fY);
    }
    BuildCurvePoints(list, 0, &out);
    EXPECT_TRUE(out.empty());
}

TEST(CurvePoints, CurvedStretchesAreSampledOneUnitApart)
{
    // A square whose right side bulges through a curve point at (15, 5); the first point was
    // a curve point and becomes a corner.
    CControlPoint pts[5] = {At(0, 0, CControlPoint::pointCurveToggled), At(10, 0), At(15, 5, CControlPoint::pointCurve),
                            At(10, 10), At(0, 10)};
    CControlPoint* list[5] = {&pts[0], &pts[1], &pts[2], &pts[3], &pts[4]};
    CPointArray out;
    BuildCurvePoints(list, 5, &out);
    EXPECT_EQ(pts[0].m_nType, CControlPoint::pointCorner);
    ASSERT_GT(out.size(), 10u);
    EXPECT_EQ(out[0].m_fX, 0.0f);
    EXPECT_EQ(out[1].m_fX, 10.0f); // the stretch starts on its corner
    EXPECT_EQ(out[1].m_fY, 0.0f);
    // Then the samples, at most about a unit apart, through (15, 5), to (10, 10), which the next
    // straight edge repeats, and the last corner.
    size_t n = out.size();
    EXPECT_EQ(out[n - 1].m_fX, 0.0f);
    EXPECT_EQ(out[n - 1].m_fY, 10.0f);
    EXPECT_EQ(out[n - 2].m_fX, 10.0f);
    EXPECT_EQ(out[n - 3].m_fX, 10.0f);
    EXPECT_EQ(out[n - 3].m_fY, 10.0f);
    bool bThroughBulge = false;
    for (size_t i = 2; i + 2 < n; i++) {
        EXPECT_LT(std::hypot(out[i].m_fX - out[i - 1].m_fX, out[i].m_fY - out[i - 1].m_fY), 1.5) << i;
        bThroughBulge = bThroughBulge || (out[i].m_fX == 15.0f && out[i].m_fY == 5.0f);
    }
    EXPECT_TRUE(bThroughBulge);
}

TEST(CurvePoints, PointsOfOtherTypesAddNothing)
{
    CControlPoint pts[3] = {At(0, 0), At(10, 0, 5), At(10, 10)};
    CControlPoint* list[3] = {&pts[0], &pts[1], &pts[2]};
    CPointArray out;
    BuildCurvePoints(list, 3, &out);
    // (0,0) is followed by a point of type 5: nothing; then (10,0) and (10,10) before corners.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].m_fX, 10.0f);
    EXPECT_EQ(out[1].m_fY, 10.0f);
}

} // namespace
