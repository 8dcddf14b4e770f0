// The painting tools' arithmetic as tables: colours, dab geometry, blends, the airbrush's
// radii, nozzles and spray, the flat nib, the fades and the stamp's offsets; and the
// program's one pseudo-random sequence.
#include "PaintMath.h"
#include "ProgramRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

using namespace paint;

namespace {

uint32_t Rgb(int r, int g, int b) { return static_cast<uint32_t>(r | (g << 8) | (b << 16)); }

TEST(PaintMath, BrightnessScalesEachChannelRoundedHalfAway)
{
    struct Case {
        int nBrightness, c, expected;
    } cases[] = {{50, 200, 100}, {50, 100, 50}, {50, 51, 26}, {100, 51, 51}, {0, 255, 0}, {33, 255, 84}};
    for (const Case& c : cases)
        EXPECT_EQ(ScaleChannel(c.nBrightness, c.c), c.expected) << c.nBrightness << " x " << c.c;
}

TEST(PaintMath, DabGeometryOfSizeRigidityClearanceAndZoom)
{
    struct Case {
        int nSize, nRigidity, nClearance;
        double dZoom;
        int nStep, nRadius, nHard;
        double dSoft;
    } cases[] = {
        {11, 50, 10, 1.0, 1, 6, 3, 2.75},  // round(1.1): a dab on every second point
        {11, 50, 10, 2.0, 2, 6, 3, 2.75},  // round(2.2)
        {11, 100, 0, 1.0, 0, 6, 6, 0.0},   // a hard disc: core round(5.5) = 6, no ring
        {11, 0, 0, 1.0, 0, 6, 0, 5.5},     // all ring
        {32, 50, 25, 1.0, 8, 16, 8, 8.0},  // even sizes: radius w / 2
        {60, 50, 10, 1.0, 6, 30, 15, 15.0},
        {1, 100, 10, 1.0, 0, 1, 1, 0.0},
    };
    for (const Case& c : cases) {
        DabGeometry g = ComputeDabGeometry(c.nSize, c.nRigidity, c.nClearance, c.dZoom);
        EXPECT_EQ(g.m_nDabStep, c.nStep) << c.nSize << "/" << c.nClearance << " at " << c.dZoom;
        EXPECT_EQ(g.m_nRadius, c.nRadius) << c.nSize;
        EXPECT_EQ(g.m_nHardRadius, c.nHard) << c.nSize << "/" << c.nRigidity;
        EXPECT_DOUBLE_EQ(g.m_dSoftWidth, c.dSoft) << c.nSize << "/" << c.nRigidity;
    }
}

TEST(PaintMath, BlendsTakeTheWeightedShareOfTheDrawingColour)
{
    struct Case {
        int d, p;
        double a;
        int expected;
    } cases[] = {{0, 255, 0.5, 128}, {200, 255, 0.5, 228}, {100, 0, 1.0, 100}, {100, 40, 0.0, 40}, {51, 255, 0.7, 112}};
    for (const Case& c : cases)
        EXPECT_EQ(BlendChannel(c.d, c.p, c.a), c.expected) << c.d << " over " << c.p << " at " << c.a;
    EXPECT_EQ(BlendColor(Rgb(0, 100, 200), Rgb(255, 255, 255), 0.5), Rgb(128, 178, 228));
    // Diaphaneity 30: 0.7 x colour + 0.3 x old.
    EXPECT_EQ(BlendColorByDiaphaneity(Rgb(100, 0, 200), Rgb(0, 255, 100), 30), Rgb(70, 77, 170));
    EXPECT_EQ(BlendColorByDiaphaneity(Rgb(100, 0, 200), Rgb(0, 255, 100), 0), Rgb(100, 0, 200));
}

TEST(PaintMath, SoftRingFallsLinearlyFromTheCoreToNothing)
{
    // Diameter 11, rigidity 0: core 0, soft width 5.5 rounded to 6.
    EXPECT_DOUBLE_EQ(RingWeight(0, 0, 6, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(RingWeight(3, 0, 6, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(RingWeight(6, 0, 6, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(RingWeight(3, 0, 6, 0.5), 0.25);
    // No soft width: the ring gives nothing (rigidity 100 paints a hard disc).
    EXPECT_DOUBLE_EQ(RingWeight(6, 6, 0, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(RingWeight(2, 4, 3, 1.0), 1.0); // inside the core's edge: full
}

TEST(PaintMath, MirroredWalkVisitsEveryPixelOfTheSquareOnce)
{
    for (int r : {0, 1, 2, 7}) {
        std::set<std::pair<int, int>> seen;
        int n = 0;
        WalkMirrored(r, [&](int dx, int dy) {
            ++n;
            seen.insert({dx, dy});
            EXPECT_LE(std::abs(dx), r);
            EXPECT_LE(std::abs(dy), r);
        });
        EXPECT_EQ(n, (2 * r + 1) * (2 * r + 1)) << r;
        EXPECT_EQ(static_cast<int>(seen.size()), n) << r;
    }
}

TEST(PaintMath, AirbrushStartsAtFortyPercentAndGrowsToTheBrushRadius)
{
    // Diameter 20, rigidity 50.
    AirRadii a = AirbrushStartRadii(20, 50);
    EXPECT_EQ(a.m_nRadius, 8);
    EXPECT_EQ(a.m_nHardRadius, 4);
    a = AirbrushGrow(a, 50, 10);
    EXPECT_EQ(a.m_nRadius, 9);
    EXPECT_EQ(a.m_nHardRadius, 5); // round(4.5)
    a = AirbrushGrow(a, 50, 10);
    a = AirbrushGrow(a, 50, 10);
    EXPECT_EQ(a.m_nRadius, 10);
    EXPECT_EQ(a.m_nHardRadius, 5);
    EXPECT_DOUBLE_EQ(AirRingWeight(7.5, 5, 10, true, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(AirRingWeight(7.5, 5, 10, false, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(AirRingWeight(5, 5, 5, true, 1.0), 0.0); // no ring left to fall across
}

TEST(PaintMath, PatternNozzlesAndTheirOffsets)
{
    struct Case {
        int nNozzle, nStep, nThreshold;
    } cases[] = {{2, 4, -1}, {3, 5, -1}, {4, 2, 10000}, {5, 2, 5000}};
    for (const Case& c : cases) {
        NozzleGrid g{};
        ASSERT_TRUE(NozzleGridOf(c.nNozzle, g)) << c.nNozzle;
        EXPECT_EQ(g.m_nStepX, c.nStep);
        EXPECT_EQ(g.m_nStepY, c.nStep);
        EXPECT_EQ(g.m_nThreshold, c.nThreshold);
    }
    NozzleGrid g{};
    EXPECT_FALSE(NozzleGridOf(0, g));
    EXPECT_FALSE(NozzleGridOf(1, g));
    int nState = 0;
    EXPECT_EQ(NozzleOffset(3, nState), 1); // 91, 96, 101, 106 around 100 at radius 10
    EXPECT_EQ(NozzleOffset(3, nState), 0); // 90, 95, ..., 110
    EXPECT_EQ(NozzleOffset(3, nState), 1);
    EXPECT_EQ(NozzleOffset(2, nState), 0);
    EXPECT_EQ(NozzleOffset(3, nState), 1);
}

TEST(PaintMath, SprayCountAndDots)
{
    EXPECT_EQ(SprayCount(10, 1), 314);
    EXPECT_EQ(SprayCount(10, 0), 314); // a Reference Value of 0 divides by 1
    EXPECT_EQ(SprayCount(10, 4), 79);
    EXPECT_EQ(SprayCount(0, 1), 0);
    ResetProgramRandom();
    int nPlaced = 0;
    for (int k = 0; k < 314; ++k) {
        SprayDot dot = DrawSprayDot(10);
        if (!dot.m_bPlaced)
            continue;
        ++nPlaced;
        EXPECT_LE(dot.m_nDx * dot.m_nDx + dot.m_nDy * dot.m_nDy, 11 * 11);
    }
    EXPECT_GT(nPlaced, 314 * 3 / 4);
    EXPECT_LT(nPlaced, 314);
    EXPECT_FALSE(DrawSprayDot(0).m_bPlaced);
}

TEST(PaintMath, ProgramRandomIsTheOneLinearCongruentialSequence)
{
    ResetProgramRandom();
    // seed 1: 1 x 214013 + 2531011 = 2745024, bits 16..30 = 41.
    EXPECT_EQ(ProgramRandom(), 41);
    EXPECT_EQ(ProgramRandom(), 18467);
    EXPECT_EQ(ProgramRandom(), 6334);
    ResetProgramRandom();
    EXPECT_EQ(ProgramRandom(), 41);
}

TEST(PaintMath, FlatNibExtentPolygonAndStep)
{
    struct Case {
        int r, u, w;
    } cases[] = {{15, 3, 11}, {30, 5, 21}, {2, 1, 1}, {0, 1, 0}};
    for (const Case& c : cases) {
        int u = 0, w = 0;
        NibExtent(c.r, u, w);
        EXPECT_EQ(u, c.u) << c.r;
        EXPECT_EQ(w, c.w) << c.r;
    }
    NibPoint pts[4];
    NibPolygon(0, 100, 100, 3, 11, pts);
    // Kind 0 runs from lower left to upper right.
    EXPECT_EQ(pts[0].x, 86);
    EXPECT_EQ(pts[0].y, 108);
    EXPECT_EQ(pts[2].x, 114);
    EXPECT_EQ(pts[2].y, 92);
    NibPolygon(1, 100, 100, 3, 11, pts);
    EXPECT_EQ(pts[0].x, 92);
    EXPECT_EQ(pts[0].y, 86);
    EXPECT_EQ(pts[2].x, 108);
    EXPECT_EQ(pts[2].y, 114);
    // Clearance 10 at diameter 60 gives 6, which the nib replaces by 1.
    EXPECT_EQ(NibDabStep(ComputeDabGeometry(60, 50, 10, 1.0).m_nDabStep), 1);
    EXPECT_EQ(NibDabStep(5), 5);
}

TEST(PaintMath, FadesStepMixedChannelsAndLeavePureOnes)
{
    struct Case {
        uint32_t cr, out, in;
    } cases[] = {
        {Rgb(0, 100, 255), Rgb(0, 120, 254), Rgb(1, 80, 255)},
        {Rgb(255, 0, 255), Rgb(255, 0, 255), Rgb(255, 0, 255)},
        {Rgb(240, 10, 128), Rgb(254, 30, 148), Rgb(220, 1, 108)},
        {Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FadeOutColor(c.cr), c.out) << std::hex << c.cr;
        EXPECT_EQ(FadeInColor(c.cr), c.in) << std::hex << c.cr;
    }
}

TEST(PaintMath, StampOffsetRules)
{
    EXPECT_FALSE(StampOffsetPaints(0, 0));
    EXPECT_FALSE(StampOffsetPaints(6, -6));
    EXPECT_TRUE(StampOffsetPaints(7, 0));
    EXPECT_TRUE(StampOffsetPaints(-50, -20));
    EXPECT_EQ(StampImageOffset(-50, 2.0), -25);
    EXPECT_EQ(StampImageOffset(-21, 2.0), -11);
    EXPECT_EQ(StampImageOffset(21, 2.0), 11);
}

} // namespace
