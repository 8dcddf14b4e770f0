// The older text functions' plane geometry: rotation with its rounding, midpoints, circle
// centres, the linear solver and the bulge start angle.
#include "ShxGeometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

struct RotateCase {
    const char* name;
    ShxIntPoint p;
    double degrees;
    bool rotate;
    ShxIntPoint expected;
};

const RotateCase kRotateCases[] = {
    {"a quarter turn", {1000, 0}, 90, true, {0, 1000}},
    {"no rotation moves negatives one toward zero", {-3, 5}, 45, false, {-2, 5}},
    {"a half turn rounds -2 to -1", {2, 2}, 180, true, {-1, -1}},
    {"a turn by 0 still rounds", {-3, 0}, 0, true, {-2, 0}},
    {"a clockwise eighth turn", {1000, 0}, -45, true, {707, -706}},
    {"far points saturate instead of overflowing", {INT_MAX, INT_MAX}, 45, true, {0, INT_MAX}},
};

TEST(LegacyGeometry, RotatesAndRoundsAsTheStoredOutputsDo)
{
    for (const RotateCase& c : kRotateCases) {
        const ShxIntPoint r = ShxRotatePoint(c.p, c.degrees, c.rotate);
        EXPECT_EQ(r.x, c.expected.x) << c.name;
        EXPECT_EQ(r.y, c.expected.y) << c.name;
    }
}

TEST(LegacyGeometry, MiddlePointTruncatesTowardZeroWithoutOverflow)
{
    EXPECT_EQ(ShxMiddlePoint({-3, 0}, {0, 0}), (ShxIntPoint{-1, 0}));
    EXPECT_EQ(ShxMiddlePoint({1, 1}, {2, 2}), (ShxIntPoint{1, 1}));
    EXPECT_EQ(ShxMiddlePoint({INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}), (ShxIntPoint{INT_MAX, INT_MIN}));
}

TEST(LegacyGeometry, CircleCentreThroughThreePoints)
{
    ShxIntPoint c{-7, -7};
    ASSERT_TRUE(ShxCircleCentre({0, 0}, {10, 0}, {0, 10}, c));
    EXPECT_EQ(c, (ShxIntPoint{5, 5}));
    ASSERT_TRUE(ShxCircleCentre({10, 10}, {20, 10}, {10, 20}, c));
    EXPECT_EQ(c, (ShxIntPoint{15, 15}));
    // Squares of 60000 overflow 32 bits.
    ASSERT_TRUE(ShxCircleCentre({0, 0}, {60000, 0}, {0, 60000}, c));
    EXPECT_EQ(c, (ShxIntPoint{30000, 30000}));
    c = ShxIntPoint{-7, -7};
    EXPECT_FALSE(ShxCircleCentre({0, 0}, {5, 5}, {10, 10}, c));
    EXPECT_FALSE(ShxCircleCentre({3, 4}, {3, 4}, {10, 10}, c));
    EXPECT_EQ(c, (ShxIntPoint{-7, -7}));
}

TEST(LegacyGeometry, SolvesWithCompletePivoting)
{
    double a[] = {2, 1, 1, 3};
    double b[] = {3, 5};
    ASSERT_EQ(ShxSolveLinear(a, b, 2), 1);
    EXPECT_NEAR(b[0], 0.8, 1e-12);
    EXPECT_NEAR(b[1], 1.4, 1e-12);

    // A zero on the diagonal and the largest element off it: the columns must be swapped
    // back into the solution's order.
    double a3[] = {0, 2, 1, 1, 0, 5, 4, 1, 0};
    double b3[] = {2 * 1 + 1 * 3, 1 * 7 + 5 * 3, 4 * 7 + 1 * 1};
    ASSERT_EQ(ShxSolveLinear(a3, b3, 3), 1);
    EXPECT_NEAR(b3[0], 7, 1e-9);
    EXPECT_NEAR(b3[1], 1, 1e-9);
    EXPECT_NEAR(b3[2], 3, 1e-9);

    double one[] = {4};
    double bOne[] = {2};
    ASSERT_EQ(ShxSolveLinear(one, bOne, 1), 1);
    EXPECT_DOUBLE_EQ(bOne[0], 0.5);
}

TEST(LegacyGeometry, SingularSystemsAndNoSizeGiveZero)
{
    double a[] = {1, 2, 2, 4};
    double b[] = {1, 2};
    EXPECT_EQ(ShxSolveLinear(a, b, 2), 0);
    // Small enough that adding it to 1 changes nothing.
    double tiny[] = {1e-17, 0, 0, 1e-17};
    double bTiny[] = {1, 1};
    EXPECT_EQ(ShxSolveLinear(tiny, bTiny, 2), 0);
    double zero[] = {0};
    double bZero[] = {1};
    EXPECT_EQ(ShxSolveLinear(zero, bZero, 1), 0);
    EXPECT_EQ(ShxSolveLinear(nullptr, nullptr, 0), 0);
    EXPECT_EQ(ShxSolveLinear(nullptr, nullptr, -3), 0);
}

struct AngleCase {
    double dx, dy, sweep;
    int direction;
    double expected;
};

const AngleCase kAngleCases[] = {
    {10, 0, 180, 1, 180},  {10, 0, 180, -1, 180}, {0, 10, 90, 1, -45}, {0, 10, 90, -1, 225},
    {-10, 0, 90, 1, 45},   {-10, 0, 90, -1, 315}, {0, -10, 60, 1, 150}, {5, 5, 0, 1, -45},
    {3, 4, 180, 0, 0},     {0, 0, 180, 0, 0},
};

TEST(LegacyGeometry, StartAngleOfABulgeArc)
{
    for (const AngleCase& c : kAngleCases)
        EXPECT_NEAR(ShxArcStartAngle(c.dx, c.dy, c.sweep, c.direction), c.expected, 1e-9)
            << c.dx << "," << c.dy << " sweep " << c.sweep << " direction " << c.direction;
}

} // namespace
