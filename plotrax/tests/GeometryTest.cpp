#include "model/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<SheetPoint> Spline(const std::vector<SheetPoint>& in, int nStep, int nCapacity, int* pResult)
{
    std::vector<SheetPoint> out(nCapacity + 1, SheetPoint{-7, -7});
    *pResult = SplineThroughPoints(in.data(), out.data(), (int)in.size(), nStep, nCapacity);
    EXPECT_EQ(out[nCapacity], (SheetPoint{-7, -7})) << "wrote past the capacity";
    out.resize(*pResult >= 0 && *pResult <= nCapacity ? *pResult : 0);
    return out;
}

TEST(Spline, CollinearPointsOneStepApartAreKeptAsTheyAre)
{
    int n = 0;
    std::vector<SheetPoint> out = Spline({{0, 0}, {3000, 0}, {6000, 0}}, 3000, 100, &n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(out, (std::vector<SheetPoint>{{0, 0}, {3000, 0}, {6000, 0}}));
}

TEST(Spline, RefusesRunsItCannotTake)
{
    struct Case {
        const char* name;
        std::vector<SheetPoint> in;
        int nStep;
        int nCapacity;
    };
    std::vector<SheetPoint> tooLong(kSplineMaxPoints + 1);
    for (size_t i = 0; i < tooLong.size(); ++i)
        tooLong[i] = SheetPoint{(int32_t)i * 10, 0};
    const Case cases[] = {
        {"two points", {{0, 0}, {3000, 0}}, 3000, 10},
        {"no points", {}, 3000, 10},
        {"more points than the working arrays", tooLong, 3000, 5000},
        {"zero step would never end", {{0, 0}, {3000, 0}, {6000, 0}}, 0, 10},
        {"negative step", {{0, 0}, {3000, 0}, {6000, 0}}, -5, 10},
        {"negative capacity", {{0, 0}, {3000, 0}, {6000, 0}}, 3000, -1},
    };
    for (const Case& c : cases) {
        SheetPoint out[2] = {{-7, -7}, {-7, -7}};
        EXPECT_EQ(SplineThroughPoints(c.in.data(), out, (int)c.in.size(), c.nStep, c.nCapacity), -1) << c.name;
        EXPECT_EQ(out[0], (SheetPoint{-7, -7})) << c.name;
    }
}

TEST(Spline, ChordShorterThanOneMicrometreCountsAsOne)
{
    // A repeated point has a chord of 0; as 0 the slopes would be NaN and the sample lost.
    int n = 0;
    std::vector<SheetPoint> out = Spline({{0, 0}, {0, 0}, {6000, 0}}, 3000, 100, &n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(out[0], (SheetPoint{0, 0}));
    EXPECT_GT(out[1].x, 0);
    EXPECT_LT(out[1].x, 6000);
    EXPECT_EQ(out[1].y, 0);
    EXPECT_EQ(out[2], (SheetPoint{6000, 0}));
}

TEST(Spline, PassesThroughEveryPointInOrderWithStepsOfAboutTheStep)
{
    const std::vector<SheetPoint> in = {{0, 0}, {20000, 8000}, {30000, 25000}, {31000, 50000}};
    int n = 0;
    std::vector<SheetPoint> out = Spline(in, 3000, 1000, &n);
    ASSERT_GT(n, 20);
    size_t next = 0;
    for (const SheetPoint& p : out)
        if (next < in.size() && p == in[next])
            ++next;
    EXPECT_EQ(next, in.size());
    EXPECT_EQ(out.back(), in.back());
    for (size_t i = 1; i < out.size(); ++i) {
        double d = PointDistance(out[i - 1].x, out[i - 1].y, out[i].x, out[i].y);
        EXPECT_GT(d, 0) << i;
        EXPECT_LT(d, 4500) << i;
    }
}

TEST(Spline, StopsAtTheCapacityAndSaysSo)
{
    int n = 0;
    std::vector<SheetPoint> in = {{0, 0}, {3000, 0}, {6000, 0}};
    Spline(in, 1, 10, &n);
    EXPECT_EQ(n, 11);
    // The last point alone does not fit either.
    Spline(in, 3000, 2, &n);
    EXPECT_EQ(n, 3);
    Spline(in, 3000, 3, &n);
    EXPECT_EQ(n, 3);
}

TEST(SplineSlopes, SolveTheTridiagonalSystem)
{
    const double v[] = {0, 5000, 4000, 12000, 9000};
    const double h[] = {3000, 1500, 7000, 2500};
    const int m = 4;
    double d[5];
    ASSERT_TRUE(SolveSplineSlopes(m, v, h, d));
    // End rows: the mean of an end segment's slopes is its chord slope.
    EXPECT_NEAR((d[0] + d[1]) / 2, (v[1] - v[0]) / h[0], 1e-12);
    EXPECT_NEAR((d[m - 1] + d[m]) / 2, (v[m] - v[m - 1]) / h[m - 1], 1e-12);
    for (int i = 1; i < m; ++i) {
        double l = h[i] / (h[i - 1] + h[i]), u = 1 - l;
        double lhs = l * d[i - 1] + 2 * d[i] + u * d[i + 1];
        double rhs = 3 * (l * (v[i] - v[i - 1]) / h[i - 1] + u * (v[i + 1] - v[i]) / h[i]);
        EXPECT_NEAR(lhs, rhs, 1e-12) << "row " << i;
    }
}

TEST(SplineSlopes, RefusesSystemsOutsideTheWorkingArrays)
{
    static double v[kSplineMaxPoints + 1], h[kSplineMaxPoints + 1], d[kSplineMaxPoints + 1];
    for (int i = 0; i <= kSplineMaxPoints; ++i) {
        v[i] = i;
        h[i] = 1;
        d[i] = -7;
    }
    EXPECT_FALSE(SolveSplineSlopes(1, v, h, d)); // one segment: the end rows meet and divide by 0
    EXPECT_FALSE(SolveSplineSlopes(kSplineMaxPoints, v, h, d));
    EXPECT_EQ(d[0], -7);
    EXPECT_TRUE(SolveSplineSlopes(kSplineMaxPoints - 1, v, h, d));
    EXPECT_NEAR(d[kSplineMaxPoints - 1], 1, 1e-9);
}

TEST(Angles, NormalizeToTwoDecimalsInAFullTurn)
{
    const struct {
        double in, out;
    } cases[] = {{-90, 270}, {725.5, 5.5}, {359.999, 359.99}, {360, 0}, {0, 0}, {-0.001, 0}, {-360.5, 359.5},
                 {1e300, 116.47}, {-1e300, 243.52}};
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeAngle(c.in), c.out) << c.in;
}

struct RotateCase {
    double angle;
    int32_t cx, cy, px, py;
    SheetPoint expected;
};

TEST(Rotation, TurnsWithTheStoredPiAndTruncates)
{
    // The stored pi is a little short, so some turns land a micrometre short of the exact one.
    const RotateCase cases[] = {
        {90, 0, 0, 1000, 0, {0, 1000}},      {180, 0, 0, 1000, 0, {-1000, 0}},   {30, 0, 0, 1000, 0, {866, 499}},
        {150, 0, 0, 1000, 0, {-866, 500}},   {-90, 0, 0, 1000, 0, {0, -1000}},   {45, 100, 100, 200, 100, {170, 170}},
        {270, 100, 100, 200, 100, {99, 0}},  {360, 100, 100, 200, 100, {200, 99}}, {77, 5, 5, 5, 5, {5, 5}},
        {0, 0, 0, -1234, 99, {-1234, 99}},
    };
    for (const RotateCase& c : cases)
        EXPECT_EQ(RotatePoint(c.angle, c.cx, c.cy, c.px, c.py), c.expected) << c.angle << " " << c.px;
    EXPECT_EQ(RotateByCosSin(0, 1, 10, 10, 10, 10), (SheetPoint{10, 10}));
    EXPECT_EQ(RotateByCosSin(0, 1, 10, 10, 20, 10), (SheetPoint{10, 20}));
}

struct CrossCase {
    const char* name;
    SheetPoint a, b, c, d;
    int result;
    int flag;          // -1: left as it was
    SheetPoint point;  // {-99, -99}: not written
};

const SheetPoint kUnwritten{-99, -99};

const CrossCase kCrossCases[] = {
    {"diagonals cross", {0, 0}, {10, 10}, {0, 10}, {10, 0}, 1, 1, {5, 5}},
    {"ends given right to left", {10, 10}, {0, 0}, {10, 0}, {0, 10}, 1, 1, {5, 5}},
    {"both horizontal", {0, 0}, {10, 0}, {0, 5}, {10, 5}, 0, -1, kUnwritten},
    {"both vertical", {0, 0}, {0, 10}, {5, 0}, {5, 10}, 0, -1, kUnwritten},
    {"first segment a point", {3, 3}, {3, 3}, {0, 10}, {10, 0}, 0, -1, kUnwritten},
    {"second segment a point", {0, 0}, {10, 10}, {4, 4}, {4, 4}, 0, -1, kUnwritten},
    {"x ranges apart", {0, 0}, {10, 10}, {20, 0}, {30, -10}, 0, 0, kUnwritten},
    {"second wholly below", {0, 10}, {10, 20}, {0, 0}, {10, 5}, 0, 0, kUnwritten},
    {"second wholly above", {0, 0}, {10, 5}, {0, 10}, {10, 20}, 0, 0, kUnwritten},
    {"parallel slopes", {0, 0}, {100000, 100000}, {0, 1}, {100000, 100001}, 0, -1, kUnwritten},
    {"lines meet past the first segment", {0, 0}, {2, 2}, {0, 6}, {10, 0}, 0, 0, {3, 4}},
    {"first vertical", {5, 0}, {5, 10}, {0, 0}, {10, 10}, 1, 1, {5, 5}},
    {"second vertical", {0, 0}, {10, 10}, {5, 0}, {5, 10}, 1, 1, {5, 5}},
    {"first horizontal", {0, 5}, {10, 5}, {0, 0}, {10, 10}, 1, 1, {5, 5}},
    {"second horizontal", {0, 0}, {10, 10}, {0, 5}, {10, 5}, 1, 1, {5, 5}},
    {"touching ends count", {0, 0}, {10, 0}, {10, -5}, {10, 5}, 1, 1, {10, 0}},
    {"half rounds up", {1, 0}, {1, 10}, {0, 0}, {2, 1}, 1, 1, {1, 1}},
    {"negative half rounds away from zero", {1, -10}, {1, 10}, {0, 0}, {2, -1}, 1, 1, {1, -1}},
    {"crossing x truncated", {0, 0}, {4, 4}, {0, 6}, {10, 0}, 1, 1, {3, 4}},
};

class Crossing : public ::testing::TestWithParam<CrossCase> {};

TEST_P(Crossing, WritesThePointAndFlagAsCallersExpect)
{
    const CrossCase& c = GetParam();
    SheetPoint out = kUnwritten;
    int flag = -1;
    EXPECT_EQ(SegmentIntersection(c.a.x, c.a.y, c.b.x, c.b.y, c.c.x, c.c.y, c.d.x, c.d.y, &out, &flag), c.result);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(out, c.point);
}

INSTANTIATE_TEST_SUITE_P(Cases, Crossing, ::testing::ValuesIn(kCrossCases));

TEST(Crossing, FarCrossingSaturatesInsteadOfOverflowing)
{
    // Nearly parallel long segments: their lines meet some 48 km away, outside the int32 range.
    SheetPoint out = kUnwritten;
    int flag = -1;
    EXPECT_EQ(SegmentIntersection(-2000000000, -2000000000, 2000000000, 2000000000, -2000000000, -1999000000,
                                  2000000000, 2000920000, &out, &flag),
              0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(out, (SheetPoint{INT32_MAX, 147483647}));
}

TEST(Polar, DirectionTurnAndLength)
{
    const struct {
        int32_t x1, y1, x2, y2, x0, y0;
        double turn, length;
        SheetPoint expected;
    } cases[] = {
        {0, 0, 10, 0, 0, 0, 90, 100, {0, 100}},          {0, 0, -10, 0, 0, 0, 0, 100, {-100, 0}},
        {0, 0, 0, 10, 0, 0, 0, 100, {0, 100}},           {0, 0, 0, -10, 0, 0, 0, 100, {0, -100}},
        {0, 0, 10, 10, 0, 0, 0, 1000, {707, 707}},       {0, 0, -10, 10, 0, 0, 0, 1000, {-707, 707}},
        {0, 0, -10, -10, 0, 0, 0, 1000, {-707, -707}},   {0, 0, 10, -10, 0, 0, 0, 1000, {707, -707}},
        {0, 0, 10, 0, 500, -500, -90, 100, {500, -600}}, {0, 0, 10, 0, 0, 0, 30, 1000, {866, 499}},
        {7, 7, 7, 7, 0, 0, 0, 50, {-50, 0}}, // no direction: taken as pointing left
    };
    for (const auto& c : cases)
        EXPECT_EQ(PolarPoint(c.x1, c.y1, c.x2, c.y2, c.x0, c.y0, c.turn, c.length), c.expected)
            << c.x2 << "," << c.y2 << " turn " << c.turn;
}

TEST(Distance, IsEuclideanWithoutIntegerOverflow)
{
    EXPECT_EQ(PointDistance(0, 0, 3, 4), 5.0);
    EXPECT_EQ(PointDistance(-3, -4, 0, 0), 5.0);
    EXPECT_EQ(PointDistance(INT32_MIN, 0, INT32_MAX, 0), 4294967295.0);
}

TEST(Capitals, ChangeOnlySingleByteLetters)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"abc", "ABC"},
        {"`az{", "`AZ{"},
        {"front\xC7\xB0\xC6\xAC m", "FRONT\xC7\xB0\xC6\xAC M"},
        {"\x81\x61x", "\x81\x61X"}, // trail byte 'a' belongs to its character
        {"a\x81", "A\x81"},         // a lead byte at the end stands alone
        {"", ""},
    };
    for (const auto& c : cases) {
        char buf[32];
        strcpy(buf, c.in);
        EXPECT_STREQ(ToCapitals(buf), c.out) << c.in;
    }
    EXPECT_EQ(ToCapitals(nullptr), nullptr);
}

TEST(Rounding, HalvesAwayFromZeroAndSaturates)
{
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(RoundToInt(-2.4), -2);
    EXPECT_EQ(TruncToInt(-2.9), -2);
    EXPECT_EQ(TruncToInt(1e12), INT32_MAX);
    EXPECT_EQ(TruncToInt(-1e12), INT32_MIN);
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
    EXPECT_EQ(ClampToInt(INT64_C(1) << 40), INT32_MAX);
}

} // namespace
