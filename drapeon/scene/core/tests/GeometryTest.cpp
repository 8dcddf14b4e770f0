// The geometry functions: rounding, distances, angles, projections, spans, offsets, the
// orientation test, segment hits, the nearest outline point, rotation and the matrix product.
#include "Geometry.h"
#include "ViewZoom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CControlPoint At(float x, float y, float z = 0)
{
    CControlPoint p;
    p.m_fX = x;
    p.m_fY = y;
    p.m_fZ = z;
    return p;
}

CPointArray Array(std::initializer_list<std::pair<float, float>> xy)
{
    CPointArray points;
    for (auto& p : xy)
        points.push_back(At(p.first, p.second));
    return points;
}

TEST(Geometry, RoundHalfAwayFromZero)
{
    struct Case {
        double x;
        int64_t rounded;
    } cases[] = {{2.5, 3}, {-2.5, -3}, {2.49, 2}, {-2.49, -2}, {0, 0}, {1e12 + 0.5, 1000000000001}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfAway(c.x), c.rounded) << c.x;
}

TEST(Geometry, DirectionAngles)
{
    struct Case {
        float x1, y1, x2, y2;
        double degrees;
    } cases[] = {{0, 0, 0, 1, 90}, {0, 0, 0, -1, 270}, {0, 0, 1, 0, 0}, {0, 0, -1, 0, 180},
                 {1, 1, 2, 2, 45}, {0, 0, 1, -1, 315}, {3, 3, 3, 3, 0}};
    // The program's degrees-per-radian factor is not exactly 180 / pi.
    for (const Case& c : cases)
        EXPECT_NEAR(DirectionAngleDegrees(c.x1, c.y1, c.x2, c.y2), c.degrees, 1e-5)
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    // Along the x axis rounding can put the cosine past 1: every answer is still a number.
    for (int i = 1; i < 2000; i++) {
        double d = DirectionAngleDegrees(0.37f * i, 0.1f, -0.011f * i, 0.1f);
        EXPECT_TRUE(std::isfinite(d)) << i;
    }

    EXPECT_DOUBLE_EQ(DirectionAngleRadians(0, 0, -1, 0), 3.1415926); // atan 0 plus pi
    EXPECT_DOUBLE_EQ(DirectionAngleRadians(0, 0, 0, -1), 1.5707963); // y points down
    EXPECT_DOUBLE_EQ(DirectionAngleRadians(0, 0, 0, 1), 4.7123889);
    EXPECT_DOUBLE_EQ(DirectionAngleRadians(2, 2, 2, 2), 0);
    // The point with the larger x comes first, whichever is given first.
    EXPECT_DOUBLE_EQ(DirectionAngleRadians(0, 0, 1, 1), DirectionAngleRadians(1, 1, 0, 0));
    EXPECT_NEAR(DirectionAngleRadians(1, 1, 0, 0), std::atan(-1.0) + 3.1415926, 1e-12);
}

TEST(Geometry, VertexAngleAndSegmentRatios)
{
    EXPECT_NEAR(VertexAngle(At(0, 0), At(1, 0), At(0, 1)), 1.5707963267948966, 1e-12);
    EXPECT_EQ(VertexAngle(At(0, 0), At(0, 0), At(0, 1)), 0);
    EXPECT_EQ(VertexAngle(At(0, 0), At(1, 0), At(0, 0)), 0);
    // Points on one line: rounding often puts the law of cosines past 1.
    for (int i = 1; i < 400; i++)
        for (int j = 1; j < 20; j++) {
            double a = VertexAngle(At(0, 0), At(0.01f * i, 0.013f * i), At(0.03f * j, 0.039f * j));
            ASSERT_TRUE(std::isfinite(a)) << i << "," << j;
            EXPECT_NEAR(a, 0, 1e-3);
        }

    float rx = -1, ry = -1;
    SegmentRatios(At(0, 0), At(10, 20), At(5, 5), &rx, &ry);
    EXPECT_EQ(rx, 0.5f);
    EXPECT_EQ(ry, 0.25f);
    rx = ry = -1;
    SegmentRatios(At(0, 0), At(10, 20), At(2, 5), &rx, &ry); // 2 units from a on x: untouched
    EXPECT_EQ(rx, -1.0f);
    EXPECT_EQ(ry, -1.0f);
}

TEST(Geometry, NormalsAndAreas)
{
    float n[3];
    PlaneNormal(At(0, 0, 0), At(2, 0, 0), At(0, 3, 0), n);
    EXPECT_EQ(n[0], 0.0f);
    EXPECT_EQ(n[1], 0.0f);
    EXPECT_EQ(n[2], 1.0f);
    PlaneNormal(At(0, 0, 0), At(0, 2, 0), At(0, 0, 5), n);
    EXPECT_EQ(n[0], 1.0f);
    PlaneNormal(At(0, 0), At(1, 1), At(2, 2), n); // a line
    EXPECT_EQ(n[2], 1.0f);

    EXPECT_EQ(SignedTriangleArea(At(0, 0), At(4, 0), At(4, 3)), 6);
    EXPECT_EQ(SignedTriangleArea(At(0, 0), At(4, 3), At(4, 0)), -6);

    CPointArray square = Array({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_TRUE(IsCounterClockwiseArray(square));
    CPointArray reversed(square.rbegin(), square.rend());
    EXPECT_FALSE(IsCounterClockwiseArray(reversed));
    EXPECT_FALSE(IsCounterClockwiseArray(Array({{0, 0}, {1, 0}})));
    std::vector<CControlPoint*> list;
    for (CControlPoint& p : square)
        list.push_back(&p);
    EXPECT_TRUE(IsCounterClockwiseList(list.data(), (int)list.size()));
    EXPECT_FALSE(IsCounterClockwiseList(list.data(), 2));
}

TEST(Geometry, ProjectionsSpansAndLineDistances)
{
    struct Case {
        const char* name;
        float px, py, ax, ay, bx, by;
        float fx, fy; // the foot
        bool inSpan;
        double signedDistance;
    } cases[] = {
        {"slanted line", 2, 0, 0, 0, 2, 2, 1, 1, true, 1.4142135623730951},
        {"other side of the slanted line", 0, 2, 0, 0, 2, 2, 1, 1, true, -1.4142135623730951},
        {"horizontal line", 5, 3, 0, 1, 10, 1, 5, 1, true, -2},
        {"horizontal, beyond its end", 12, 3, 0, 1, 10, 1, 12, 1, false, -2},
        {"vertical line", 4, 5, 1, 0, 1, 10, 1, 5, true, 3},
        {"vertical, before its start", 4, -5, 1, 0, 1, 10, 1, -5, false, 3},
        {"on an end", 2, 2, 0, 0, 2, 2, 2, 2, true, 0},
        {"slanted, past the far end", 3, 3.5f, 0, 0, 2, 2, 3.25f, 3.25f, false, -0.35355339059327379},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float fx = -99, fy = -99;
        ProjectPointOnLine(&fx, &fy, c.px, c.py, c.ax, c.ay, c.bx, c.by);
        EXPECT_FLOAT_EQ(fx, c.fx);
        EXPECT_FLOAT_EQ(fy, c.fy);
        EXPECT_EQ(PointInSegmentSpan(c.px, c.py, c.ax, c.ay, c.bx, c.by), c.inSpan);
        EXPECT_NEAR(SignedLineDistance(c.px, c.py, c.ax, c.ay, c.bx, c.by), c.signedDistance, 1e-6);
        EXPECT_NEAR(PointLineDistance(c.px, c.py, c.ax, c.ay, c.bx, c.by), std::fabs(c.signedDistance), 1e-6);
    }
    // A segment of no length: the foot is its point, the distance is to it, no span.
    float fx, fy;
    ProjectPointOnLine(&fx, &fy, 4, 5, 1, 1, 1, 1);
    EXPECT_EQ(fx, 1.0f);
    EXPECT_EQ(fy, 1.0f);
    EXPECT_EQ(PointLineDistance(4, 5, 1, 1, 1, 1), 5);
    EXPECT_FALSE(PointInSegmentSpan(1, 1, 1, 1, 1, 1));
    EXPECT_EQ(SignOf(-0.5f), -1);
    EXPECT_EQ(SignOf(0), 0);
    EXPECT_EQ(SignOf(3), 1);
}

TEST(Geometry, OffsetPointAlongAndAcross)
{
    struct Case {
        const char* name;
        float ax, ay, cx, cy;
        float along, across;
        float ox, oy;
    } cases[] = {
        {"along a horizontal segment", 0, 0, 10, 0, 2, 0, 12, 5},
        {"across is to the right of the direction", 0, 0, 10, 0, 0, 3, 10, 2},
        {"leftwards segment", 10, 0, 0, 0, 2, 3, 8, 8},
        {"vertical segment", 0, 0, 0, -4, 1, 1, 9, 4},
        {"slanted segment", 0, 0, 3, 4, 5, 0, 13, 9},
        {"no length: the base point", 1, 1, 1, 1, 5, 5, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float ox, oy;
        OffsetPoint(&ox, &oy, 10, 5, c.ax, c.ay, c.cx, c.cy, c.along, c.across);
        EXPECT_FLOAT_EQ(ox, c.ox);
        EXPECT_FLOAT_EQ(oy, c.oy);
    }
}

class ZoomedGeometry : public ::testing::Test {
protected:
    void SetUp() override { SetViewZoomSource(&m_fZoom); }
    void TearDown() override { SetViewZoomSource(nullptr); }
    float m_fZoom = 1;
};

TEST_F(ZoomedGeometry, SegmentHitsWithinTwoOverZoom)
{
    CPointArray line = Array({{0, 0}, {10, 0}, {10, 10}});
    struct Case {
        const char* name;
        float zoom, x, y;
        bool hit;
        int index;
    } cases[] = {
        {"on the first segment", 1, 5, 1.5f, true, 0},
        {"exactly 2 away", 1, 5, -2, true, 0},
        {"on the second segment", 1, 11, 5, true, 1},
        {"the corner hits the first segment", 1, 10, 0, true, 0},
        {"too far", 1, 5, 2.5f, false, -1},
        {"zoomed in the reach shrinks", 2, 5, 1.5f, false, -1},
        {"beyond the end of the last segment, though near its line", 1, 10, 11, false, -1},
        {"before the start, near the first line", 1, -1, 0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_fZoom = c.zoom;
        int index = -1;
        EXPECT_EQ(HitPolylineSegment(line, At(c.x, c.y), &index), c.hit);
        EXPECT_EQ(index, c.index);
    }
}

TEST(Geometry, NearestOutlinePoint)
{
    CPointArray line = Array({{0, 0}, {10, 0}, {10, 10}});
    struct Case {
        const char* name;
        float x, y;
        float nx, ny;
        int index;
    } cases[] = {
        {"above the first segment: its foot", 4, 1, 4, 0, 1},
        {"beside the second segment", 12, 6, 10, 6, 2},
        {"outside both spans: the nearest vertex", 13, -3, 10, 0, 1},
        {"before the first point: the first vertex", -3, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float x = c.x, y = c.y;
        EXPECT_EQ(NearestOutlinePoint(&x, &y, line), c.index);
        EXPECT_FLOAT_EQ(x, c.nx);
        EXPECT_FLOAT_EQ(y, c.ny);
    }
    // Equally near the first and the last vertex, outside every span: the lower index wins.
    float x = -3, y = 5;
    EXPECT_EQ(NearestOutlinePoint(&x, &y, Array({{0, 0}, {10, 0}, {10, 10}, {0, 10}})), 0);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);

    x = 1;
    y = 2;
    EXPECT_EQ(NearestOutlinePoint(&x, &y, CPointArray()), -1);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(NearestOutlinePoint(&x, &y, Array({{7, 8}})), 0);
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(y, 8.0f);
}

TEST_F(ZoomedGeometry, RotationGivesANewPointWithHandlesOfItsOwn)
{
    m_fZoom = 2;
    CControlPoint centre = At(1, 1), p = At(3, 1, 7);
    p.m_fLength1 = 9;
    CControlPoint r = RotateByDegrees(90, centre, p);
    EXPECT_NEAR(r.m_fX, 1, 1e-6);
    EXPECT_NEAR(r.m_fY, 3, 1e-6);
    EXPECT_EQ(r.m_fZ, 7.0f);
    EXPECT_EQ(r.m_fLength1, 2.5f); // 5 / zoom, not p's
    r = RotateByDegrees(180, centre, p);
    EXPECT_NEAR(r.m_fX, -1, 1e-6);
    EXPECT_NEAR(r.m_fY, 1, 1e-6);
    CControlPoint same = RotateByDegrees(45, centre, centre);
    EXPECT_TRUE(same.Equals(centre));
}

TEST(Geometry, MatrixProductOfStrideFour)
{
    const float a[8] = {1, 2, 0, 0, 3, 4, 0, 0};  // 2 x 2
    const float b[8] = {5, 6, 7, 0, 8, 9, 10, 0}; // 2 x 3
    float product[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    ASSERT_TRUE(MatrixMultiply4(a, 2, 2, b, 2, 3, product));
    const float expected[8] = {21, 24, 27, -1, 47, 54, 61, -1};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(product[i], expected[i]) << i;
    float untouched[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_FALSE(MatrixMultiply4(a, 2, 2, b, 3, 3, untouched));
    EXPECT_FALSE(MatrixMultiply4(a, 2, 5, b, 5, 3, untouched));
    for (float f : untouched)
        EXPECT_EQ(f, -1.0f);
}

TEST(Geometry, PointsInLists)
{
    CPointArray points = Array({{1, 2}, {3, 4}});
    EXPECT_TRUE(PointInPointArray(At(3, 4, 9), points));
    EXPECT_FALSE(PointInPointArray(At(3, 4.5f), points));
    std::vector<CControlPoint*> list = {&points[0], &points[1]};
    EXPECT_TRUE(PointInPointerList(At(1, 2), list.data(), 2));
    EXPECT_FALSE(PointInPointerList(At(3, 4), list.data(), 1));
}

} // namespace
