// Contours, curve smoothing and notches of a piece load, over generated point sets.
#include "PieceFixtures.h"
#include "model/Geometry.h"

#include <cmath>

using namespace piecefix;

namespace {

// ---- the winding test and its quadrants

TEST(Quadrants, QuadrantOfEveryAxisAndCorner)
{
    struct Case {
        double dx, dy;
        int q;
    } cases[] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 1}, {-1, 1, 1}, {-1, 0, 2}, {-1, -1, 2},
                 {0, -1, 3}, {1, -1, 3}, {0, 0, 3}, {0.5, 0, 0}, {-0.5, 0, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(QuadrantOf(c.dx, c.dy), c.q) << c.dx << "," << c.dy;
}

TEST(Quadrants, StepFoldsIntoMinusTwoToTwo)
{
    const int steps[][2] = {{-3, 1}, {-2, -2}, {-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, -1}};
    for (const auto& s : steps)
        EXPECT_EQ(QuadrantStep(s[0]), s[1]) << s[0];
}

TEST(Winding, OpenOutlineCountsOnlyItsSegments)
{
    // A square given with its closing point, and the same without it: the open one misses
    // the last side, so points left of the gap count as outside in neither way.
    const SheetPoint closed[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    const SheetPoint open[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case {
        SheetPoint t;
        bool bClosedOutline, bOpenClosedByTest;
    } cases[] = {
        {{50, 50}, true, true},
        {{150, 50}, false, false}, // beside the square
        {{50, -10}, false, false}, // below it
        {{50, 0}, true, true},     // on the lower side: the foot of the perpendicular decides
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindingInside(closed, 5, c.t, false), c.bClosedOutline) << c.t.x << "," << c.t.y;
        EXPECT_EQ(WindingInside(open, 4, c.t, true), c.bOpenClosedByTest) << c.t.x << "," << c.t.y;
    }
    // Three sides of the square still wind about the middle.
    EXPECT_TRUE(WindingInside(open, 4, SheetPoint{50, 50}, false));
    EXPECT_FALSE(WindingInside(open, 1, SheetPoint{0, 0}, false));
    EXPECT_FALSE(WindingInside(open, 0, SheetPoint{0, 0}, true));
}

TEST(Winding, ManyOutlinePoints)
{
    // A circle of 30000 points: no buffer limits the inside test.
    std::vector<SheetPoint> circle;
    for (int k = 0; k <= 30000; ++k) {
        const double a = 6.283185307 * k / 30000;
        circle.push_back(SheetPoint{(int32_t)(1000000 * std::cos(a)), (int32_t)(1000000 * std::sin(a))});
    }
    EXPECT_TRUE(WindingInside(circle.data(), (int)circle.size(), SheetPoint{999000, 0}, false));
    EXPECT_FALSE(WindingInside(circle.data(), (int)circle.size(), SheetPoint{1001000, 0}, false));
}

TEST(RayWalk, UsesTheLastPointATestWrote)
{
    // The ray from (50, 100) straight down crosses segment 0 (below the nearest point's
    // index 2) and records 1; segment 1 lies beside it and writes nothing, and the walk stops
    // at segment 2 without testing it.
    const SheetPoint outline[] = {{0, 50}, {100, 50}, {200, 0}, {300, 0}};
    SheetPoint hit{-1, -1};
    EXPECT_EQ(WalkRay(outline, 4, 2, SheetPoint{50, 100}, SheetPoint{50, -1000}, &hit), 1);
    EXPECT_EQ(hit, (SheetPoint{50, 50}));

    // Once a crossing below the nearest index is recorded, later crossings are not looked at.
    const SheetPoint loop[] = {{0, 50}, {100, 50}, {100, -50}, {0, -50}};
    EXPECT_EQ(WalkRay(loop, 4, 1, SheetPoint{50, 100}, SheetPoint{50, -1000}, &hit), 1);
    EXPECT_EQ(hit, (SheetPoint{50, 50}));
    EXPECT_EQ(WalkRay(loop, 4, 3, SheetPoint{50, 100}, SheetPoint{50, -1000}, &hit), 3);
    EXPECT_EQ(hit, (SheetPoint{50, -50}));

    // A sloped ray: segment 0 is crossed, segment 1 (sloped, its range overlapping) is tested
    // and misses, and its lines' crossing is what the walk leaves.
    const SheetPoint slope[] = {{0, 50}, {100, 50}, {200, 150}, {300, 150}};
    EXPECT_EQ(WalkRay(slope, 4, 3, SheetPoint{50, 100}, SheetPoint{150, -100}, &hit), 1);
    SheetPoint expected{0, 0};
    int nFlag = 0;
    SegmentIntersection(50, 100, 150, -100, 100, 50, 200, 150, &expected, &nFlag);
    EXPECT_EQ(nFlag, 0);
    EXPECT_EQ(hit, expected);
    EXPECT_NE(hit, (SheetPoint{75, 50}));

    // Nothing below the nearest index: the first crossing at or after it is taken, and stops.
    EXPECT_EQ(WalkRay(outline, 4, 0, SheetPoint{50, 100}, SheetPoint{50, -1000}, &hit), 1);
    EXPECT_EQ(WalkRay(outline, 4, 2, SheetPoint{250, 100}, SheetPoint{250, -1000}, &hit), 3);
    EXPECT_EQ(hit, (SheetPoint{250, 0}));
    EXPECT_EQ(WalkRay(outline, 4, 0, SheetPoint{500, 100}, SheetPoint{500, -1000}, &hit), -1);
}

// ---- contours

using Contours = Sheet;

std::vector<Pt> Spline(const std::vector<SheetPoint>& in, uint32_t nFirstFlags, uint32_t nOtherFlags)
{
    std::vector<SheetPoint> out(10000);
    const int n = SplineThroughPoints(in.data(), out.data(), (int)in.size(), 3000, 10000);
    std::vector<Pt> v;
    for (int s = 0; s < n; ++s)
        v.push_back(Pt{out[(size_t)s].x, out[(size_t)s].y, s == 0 ? nFirstFlags : nOtherFlags});
    return v;
}

TEST_F(Contours, CurveRunIsSampledAndItsEndWrittenTwice)
{
    const std::vector<SheetPoint> curve = {{0, 0}, {10000, 10000}, {20000, 0}, {30000, 10000}};
    Load({{0, 0, 0x3000 | kMove}, {10000, 10000, kCurve}, {20000, 0, kCurve}, {30000, 10000, kLine}}, 4);
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    geometry.CorrectKinds();
    ASSERT_EQ(geometry.ContourPass(), pieceBuilt);
    std::vector<Pt> expected = Spline(curve, 0x3000, 1);
    ASSERT_GT(expected.size(), 10u);
    EXPECT_EQ(expected.back(), (Pt{30000, 10000, 1}));
    expected.push_back(Pt{30000, 10000, kLine});
    EXPECT_EQ(geometry.Written(), (int)expected.size());
    EXPECT_EQ(Record().m_nOutline, (int)expected.size());
    EXPECT_EQ(Slot(0, geometry.Written()), expected);
}

TEST_F(Contours, NestSizeWritesTheRunsEndOnce)
{
    // The slot already holds a first size of 3 points.
    Load({{0, 0, kMove}, {5, 0, kLine}, {5, 5, kLine}}, 3);
    CPieceGeometry first(*sheet, nSlot, work, options);
    ASSERT_EQ(first.ContourPass(), pieceBuilt);
    Record().m_nOther = 0;
    const std::vector<SheetPoint> curve = {{0, 0}, {10000, 10000}, {20000, 0}, {30000, 10000}};
    Load({{0, 0, 0xA000 | kMove}, {10000, 10000, kCurve}, {20000, 0, kCurve}, {30000, 10000, 0xA000 | kLine},
          {0, 0, kMove}, {1, 1, kCurve}, {7000, 0, kCurve}, {9000, 9000, kLine}},
         4);
    Record().m_nOutline = 3;
    Record().m_nOther = 0;
    CPieceGeometry nest(*sheet, nSlot, work, options);
    ASSERT_EQ(nest.BuildNestSize(), pieceBuilt);
    std::vector<Pt> expected = Spline(curve, 0xA000, 1);
    expected.back() = Pt{30000, 10000, 0xA000 | kLine};
    // A run that starts the contour keeps its first flag word; its samples are all plain lines.
    std::vector<Pt> second = Spline({{0, 0}, {1, 1}, {7000, 0}, {9000, 9000}}, kMove, 1);
    second.back() = Pt{9000, 9000, kLine};
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(Slot(3, nest.Written()), expected);
    EXPECT_EQ(Record().m_nOutline, 3);
    EXPECT_EQ(Record().m_nOther, nest.Written() - 3);
}

TEST_F(Contours, CurvePointEndingAContourBecomesALinePoint)
{
    Load({{0, 0, kMove}, {10000, 0, kLine}, {10000, 10000, 0x4000 | kCurve}, {0, 0, kMove}, {5, 5, kLine},
          {50, 50, 0x4000 | kCurve}},
         3);
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    geometry.CorrectKinds();
    EXPECT_EQ(work.flags[2].m_dwBits, 1u);
    EXPECT_EQ(work.flags[5].m_dwBits, 1u);
    ASSERT_EQ(geometry.ContourPass(), pieceBuilt);
    EXPECT_EQ(Slot(0, geometry.Written()),
              (std::vector<Pt>{{0, 0, kMove}, {10000, 0, kLine}, {10000, 10000, 1}, {0, 0, kMove}, {5, 5, kLine},
                               {50, 50, 1}}));
    EXPECT_EQ(Record().m_nOutline, 3);
}

TEST_F(Contours, NestLeavesOutClassSevenContours)
{
    // Outline, then an inner line that turns into class 7 at its second point, then a plain
    // inner line.
    const std::vector<Pt> pts = {{0, 0, kMove}, {100, 0, kLine}, {100, 100, kLine},
                                 {10, 10, kMove}, {20, 10, kLine}, {30, 10, Class7(kLine)}, {40, 10, Class7(kLine)},
                                 {50, 50, kMove}, {60, 60, kLine}};
    Load(pts, 3);
    CPieceGeometry single(*sheet, nSlot, work, options);
    ASSERT_EQ(single.ContourPass(), pieceBuilt);
    EXPECT_EQ(single.Written(), 9);

    CPieceGeometry member(*sheet, nSlot, work, options);
    member.m_bNestMember = true;
    ASSERT_EQ(member.ContourPass(), pieceBuilt);
    // From the class 7 point on the contour is left out, its last point too.
    EXPECT_EQ(Slot(0, member.Written()), (std::vector<Pt>{{0, 0, kMove}, {100, 0, kLine}, {100, 100, kLine},
                                                          {10, 10, kMove}, {20, 10, kLine}, {50, 50, kMove},
                                                          {60, 60, kLine}}));

    // An added size leaves out the whole contour.
    Record().m_nOutline = 3;
    Record().m_nOther = 0;
    CPieceGeometry added(*sheet, nSlot, work, options);
    ASSERT_EQ(added.BuildNestSize(), pieceBuilt);
    EXPECT_EQ(Slot(3, added.Written()), (std::vector<Pt>{{0, 0, kMove}, {100, 0, kLine}, {100, 100, kLine},
                                                         {50, 50, kMove}, {60, 60, kLine}}));
}

TEST_F(Contours, PointsBeforeMoveOrConstructionPointsAreNotCopied)
{
    Load({{0, 0, kMove}, {10, 0, kLine}, {20, 0, kConstruction}, {30, 0, kLine}}, 4);
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    ASSERT_EQ(geometry.ContourPass(), pieceBuilt);
    // Only points of kind 0 or 1 before a line point are copied, and the contour's last.
    EXPECT_EQ(Slot(0, geometry.Written()), (std::vector<Pt>{{0, 0, kMove}, {30, 0, kLine}}));
}

TEST_F(Contours, DamagedContoursFailTheLoad)
{
    struct Case {
        const char* name;
        std::vector<Pt> pts;
        PieceBuildResult eResult;
    };
    std::vector<Pt> longRun = {{0, 0, kMove}};
    for (int k = 1; k < 1001; ++k)
        longRun.push_back(Pt{k * 10, (k % 2) * 10, kCurve});
    longRun.push_back(Pt{20000, 0, kLine});
    // Three points 40 m apart: 13000 samples of 3 mm.
    const std::vector<Pt> fineRun = {{0, 0, kMove}, {20000000, 1000, kCurve}, {40000000, 0, kLine}};
    const Case cases[] = {
        {"first point draws", {{0, 0, kLine}, {10, 0, kLine}}, pieceNoFirstMove},
        {"first point is a curve point", {{0, 0, kCurve}, {10, 0, kLine}}, pieceNoFirstMove},
        {"run of 1002 points", longRun, pieceCurveTooLong},
        {"run of 13000 samples", fineRun, pieceCurveTooFine},
    };
    for (const Case& c : cases) {
        Load(c.pts, (int)c.pts.size());
        CPieceGeometry geometry(*sheet, nSlot, work, options);
        EXPECT_EQ(geometry.ContourPass(), c.eResult) << c.name;
        EXPECT_NE(PieceBuildMessage(c.eResult, "C:\\style\\p0\\FRONT.M", true).find("C:\\style\\p0\\FRONT.M"),
                  std::string::npos);
        EXPECT_NE(PieceBuildMessage(c.eResult, "C:\\style\\p0\\FRONT.M", false).find("FRONT.M"), std::string::npos);
    }
    // A run of exactly 1000 points is taken.
    longRun.erase(longRun.begin() + 999, longRun.end() - 1);
    Load(longRun, (int)longRun.size());
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    EXPECT_EQ(geometry.ContourPass(), pieceBuilt);
}

TEST_F(Contours, NeverWritesPastTheSlot)
{
    // 19999 points whose curve runs give more samples than the slot holds.
    std::vector<Pt> pts;
    for (int k = 0; k < 6666; ++k) {
        pts.push_back(Pt{0, 0, kMove});
        pts.push_back(Pt{10000, 5000, kCurve});
        pts.push_back(Pt{20000, 0, kLine});
    }
    Load(pts, 3);
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    EXPECT_EQ(geometry.ContourPass(), pieceTooManyPoints);
    EXPECT_LE(geometry.Written(), kPiecePoints);
}

TEST_F(Contours, NotchTableSegmentsFollowTheTexts)
{
    Load(Square(), 6);
    SetHeaderCounts(0, 2, 2);
    sheet->m_ptNotches[nSlot][0] = SheetPoint{10, 20};
    sheet->m_ptNotches[nSlot][1] = SheetPoint{30, 40};
    sheet->m_ptNotches[nSlot][2] = SheetPoint{50, 60};
    sheet->m_ptNotches[nSlot][3] = SheetPoint{70, 80};
    options.bPrintMode = true;
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    ASSERT_EQ(geometry.BuildLoadedPiece(), pieceBuilt);
    EXPECT_EQ(Others(), (std::vector<Pt>{{10, 20, 0x10000000}, {30, 40, 0x10000001}, {50, 60, 0x10000000},
                                          {70, 80, 0x10000001}}));
    // A notch kind of 3 or a count of 201 leaves the table out.
    for (int16_t nKind : {3, 2}) {
        Load(Square(), 6);
        SetHeaderCounts(0, nKind, nKind == 3 ? 2 : 0);
        CPieceGeometry other(*sheet, nSlot, work, options);
        ASSERT_EQ(other.BuildLoadedPiece(), pieceBuilt);
        EXPECT_EQ(Record().m_nOther, 0);
    }
}

// ---- notches

using Notches = Sheet;

TEST_F(Notches, SlitMarksPointIntoThePiece)
{
    // The square with a point in the middle of every side.
    const std::vector<Pt> pts = {{0, 0, kMove}, {50000, 0, kLine | kNotch}, {100000, 0, kLine},
                                 {100000, 50000, kLine | kNotch}, {100000, 100000, kLine},
                                 {50000, 100000, kLine | kNotch}, {0, 100000, kLine},
                                 {0, 50000, kLine | kNotch}, {0, 0, kLine}};
    Load(pts, 9);
    options.nNotchShape = PieceLoadOptions::notchSlit;
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    ASSERT_EQ(geometry.BuildLoadedPiece(), pieceBuilt);
    EXPECT_EQ(Record().m_nOutline, 9);
    EXPECT_EQ(Others(), (std::vector<Pt>{{50000, 0, kMove}, {50000, 5000, kLine},          // up
                                          {100000, 50000, kMove}, {95000, 50000, kLine},    // left
                                          {50000, 100000, kMove}, {50000, 95000, kLine},    // down
                                          {0, 50000, kMove}, {5000, 50000, kLine}}));      // right
}

TEST_F(Notches, MarkEndOnVerticalAndSlopedLines)
{
    // A diamond with points in the middle of its sides: the marks stand square on the sides,
    // rounded half away from zero (5000 / sqrt 2 is 3535.53).
    const std::vector<Pt> pts = {{0, 50000, kMove}, {25000, 25000, kLine}, {50000, 0, kLine},
                                 {75000, 25000, kLine}, {100000, 50000, kLine}, {50000, 100000, kLine},
                                 {25000, 75000, kLine}, {0, 50000, kLine},
                                 {40000, 40000, kMove}, {40000, 60000, kLine}};
    Load(pts, 8);
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    struct Case {
        int j, nLength;
        SheetPoint end;
    } cases[] = {
        {1, 5000, {28536, 28536}},   // slope -1: the first candidate lies inside
        {3, 10000, {67929, 32071}},  // slope 1, 10 mm
        {6, 5000, {28536, 71464}},   // slope 1: the first candidate lies outside, the other side is taken
        {8, 5000, {45000, 40000}},   // vertical inner line without a class 7 boundary: never inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(geometry.NotchMarkEnd(c.j, c.nLength), c.end) << c.j;
}

TEST_F(Notches, InnerMarksAreBoundByTheClassSevenContour)
{
    // An inner boundary of class 7 (a square 20000..80000) and a vertical inner line at x
    // 30000 from y 40000 up.
    const std::vector<Pt> pts = {{0, 0, kMove}, {100000, 0, kLine}, {100000, 100000, kLine}, {0, 100000, kLine},
                                 {0, 0, kLine},
                                 {20000, 20000, Class7(kMove)}, {80000, 20000, Class7(kLine)},
                                 {80000, 80000, Class7(kLine)}, {20000, 80000, Class7(kLine)},
                                 {20000, 20000, Class7(kLine)},
                                 {30000, 40000, kMove | kNotch}, {30000, 60000, kLine}};
    Load(pts, 5);
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    EXPECT_TRUE(geometry.InsideInnerBoundary(50000, 50000));
    EXPECT_FALSE(geometry.InsideInnerBoundary(10000, 50000));
    EXPECT_TRUE(geometry.InsideOutline(10000, 50000));
    EXPECT_EQ(geometry.NotchMarkEnd(10, 5000), (SheetPoint{25000, 40000}));
    EXPECT_EQ(geometry.NotchMarkEnd(10, 15000), (SheetPoint{45000, 40000}));

    // With shape V an inner notch point gets a slit mark, not a V.
    options.nNotchShape = PieceLoadOptions::notchV;
    options.eNotchMaking = PieceLoadOptions::makeCut;
    CPieceGeometry v(*sheet, nSlot, work, options);
    ASSERT_EQ(v.BuildLoadedPiece(), pieceBuilt);
    EXPECT_EQ(Record().m_nOutline, 5);
    const std::vector<Pt> others = Others();
    ASSERT_EQ(others.size(), 9u);
    EXPECT_EQ(others[7], (Pt{30000, 40000, kMove}));
    EXPECT_EQ(others[8], (Pt{25000, 40000, kLine}));

    // In a nest an inner boundary notch point of class 7 makes no mark.
    Load({{0, 0, kMove}, {100000, 0, kLine}, {100000, 100000, kLine}, {0, 0, kLine},
          {30000, 40000, Class7(kMove | kNotch)}, {30000, 60000, kLine}},
         4);
    CPieceGeometry member(*sheet, nSlot, work, options);
    member.m_bNestMember = true;
    ASSERT_EQ(member.BuildLoadedPiece(), pieceBuilt);
    EXPECT_EQ(Record().m_nOther, 0);
}

TEST_F(Notches, DirectionAlongACurveFollowsItsSamples)
{
    // A curve with a notch on its middle point: the mark stands square on the curve's
    // tangent there, which is horizontal at the top of the arch.
    const std::vector<Pt> pts = {{0, 0, kMove}, {-20000, 30000, kCurve}, {0, 60000, kCurve | kNotch},
                                 {20000, 30000, kLine}, {0, 0, kLine}};
    Load(pts, 5);
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    std::vector<SheetPoint> samples;
    const int n = geometry.SampleCurveRun(0, 3, samples);
    ASSERT_GT(n, 10);
    EXPECT_EQ((int)samples.size(), n + 1);
    size_t s = 0;
    while (s < samples.size() && samples[s] != SheetPoint{0, 60000})
        ++s;
    ASSERT_LT(s + 1, samples.size());
    EXPECT_EQ(geometry.NotchDirectionPoint(2), samples[s + 1]);
    // Two points are returned as they are.
    EXPECT_EQ(geometry.SampleCurveRun(3, 1, samples), 2);
    EXPECT_EQ(samples, (std::vector<SheetPoint>{{20000, 30000}, {0, 0}}));
    // The last point has nothing after it: the line comes from the point before.
    EXPECT_EQ(geometry.NotchDirectionPoint(4), (SheetPoint{20000, 30000}));
}

TEST_F(Notches, DirectionPassesOverConstructionPoints)
{
    Load({{0, 0, kMove}, {10000, 0, kLine | kNotch}, {15000, 9000, kConstruction}, {20000, 0, kLine}}, 4);
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    EXPECT_EQ(geometry.NotchDirectionPoint(1), (SheetPoint{20000, 0}));
}

TEST_F(Notches, VCutWithinTheOutlineRunAddsThreePoints)
{
    Load(Square(1), 6);
    options.nNotchShape = PieceLoadOptions::notchV;
    options.eNotchMaking = PieceLoadOptions::makeCut;
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    ASSERT_EQ(geometry.BuildLoadedPiece(), pieceBuilt);
    EXPECT_EQ(Outline(), (std::vector<Pt>{{0, 0, kMove}, {49118, 0, 1}, {50000, 5000, 1}, {50882, 0, 1},
                                           {100000, 0, kLine}, {100000, 100000, kLine}, {0, 100000, kLine},
                                           {0, 0, kLine}}));
    EXPECT_EQ(Record().m_nOther, 0);
}

TEST_F(Notches, VCutStraddlingTheStartMakesTheOutlineStartAtTheNotch)
{
    Load({{50000, 0, kMove | kNotch}, {100000, 0, kLine}, {100000, 100000, kLine}, {0, 100000, kLine},
          {0, 0, kLine}, {50000, 0, kLine}, {10, 10, kMove}, {20, 20, kLine}},
         6);
    options.nNotchShape = PieceLoadOptions::notchV;
    options.eNotchMaking = PieceLoadOptions::makeCut;
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    ASSERT_EQ(geometry.BuildLoadedPiece(), pieceBuilt);
    EXPECT_EQ(Outline(), (std::vector<Pt>{{49118, 0, kMove}, {50000, 5000, 1}, {50882, 0, 1}, {100000, 0, kLine},
                                           {100000, 100000, kLine}, {0, 100000, kLine}, {0, 0, kLine},
                                           {49118, 0, 1}}));
    EXPECT_EQ(Others(), (std::vector<Pt>{{10, 10, kMove}, {20, 20, kLine}}));
}

TEST_F(Notches, RectangleAddsItsTwoCorners)
{
    Load(Square(1), 6);
    options.nNotchShape = PieceLoadOptions::notchRectangle;
    options.eNotchMaking = PieceLoadOptions::makeCut;
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    ASSERT_EQ(geometry.BuildLoadedPiece(), pieceBuilt);
    const std::vector<Pt> outline = Outline();
    ASSERT_EQ(outline.size(), 10u);
    EXPECT_EQ(outline[1], (Pt{49118, 0, 1}));  // C2
    EXPECT_EQ(outline[3], (Pt{50000, 5000, 1})); // E
    EXPECT_EQ(outline[5], (Pt{50882, 0, 1}));  // C1
    // Bb and Ba on the bottom's level, where the sides turned 10 degrees outwards meet it.
    EXPECT_EQ(outline[2].y, 5000);
    // Bb where the side from C1, turned 10 degrees more, meets the bottom's level; Ba likewise
    // from C2.
    const double dSide = 5000 / std::tan(70 * 3.1415926535 / 180);
    EXPECT_NEAR(outline[2].x, 50882 - dSide, 2);
    EXPECT_EQ(outline[4].y, 5000);
    EXPECT_NEAR(outline[4].x, 49118 + dSide, 2);
    EXPECT_EQ(outline[6], (Pt{100000, 0, kLine}));
}

TEST_F(Notches, DrawAppendsTheNotchAfterAllPoints)
{
    Load({{0, 0, kMove}, {50000, 0, kLine | kNotch}, {100000, 0, kLine}, {100000, 100000, kLine},
          {0, 100000, kLine}, {0, 0, kLine}, {10, 10, kMove}, {20, 20, kLine}},
         6);
    options.nNotchShape = PieceLoadOptions::notchV;
    options.eNotchMaking = PieceLoadOptions::makeDraw;
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    ASSERT_EQ(geometry.BuildLoadedPiece(), pieceBuilt);
    EXPECT_EQ(Record().m_nOutline, 6);
    EXPECT_EQ(Others(), (std::vector<Pt>{{10, 10, kMove}, {20, 20, kLine}, {49118, 0, kMove}, {50000, 5000, kLine},
                                          {50882, 0, kLine}}));
}

TEST_F(Notches, NoShapeOrNoMakingMakesNoOutlineNotch)
{
    struct Case {
        int nShape;
        PieceLoadOptions::NotchMaking eMaking;
    } cases[] = {{PieceLoadOptions::notchNone, PieceLoadOptions::makeCut},
                 {1040, PieceLoadOptions::makeCut},
                 {PieceLoadOptions::notchV, PieceLoadOptions::makeNone},
                 {PieceLoadOptions::notchRectangle, PieceLoadOptions::makeNone}};
    for (const Case& c : cases) {
        Load(Square(1), 6);
        options.nNotchShape = c.nShape;
        options.eNotchMaking = c.eMaking;
        CPieceGeometry geometry(*sheet, nSlot, work, options);
        ASSERT_EQ(geometry.BuildLoadedPiece(), pieceBuilt);
        EXPECT_EQ(Outline(), Square(1)) << c.nShape;
        EXPECT_EQ(Record().m_nOther, 0) << c.nShape;
    }
    EXPECT_EQ(PieceLoadOptions::NotchMakingOf("cut"), PieceLoadOptions::makeCut);
    EXPECT_EQ(PieceLoadOptions::NotchMakingOf("draw"), PieceLoadOptions::makeDraw);
    EXPECT_EQ(PieceLoadOptions::NotchMakingOf("CUT"), PieceLoadOptions::makeNone);
}

TEST_F(Notches, NestSizeMarksAreTenMillimetresWhateverTheShape)
{
    Load({{0, 0, kMove}, {100000, 0, kLine}, {0, 0, kLine}}, 3);
    CPieceGeometry first(*sheet, nSlot, work, options);
    ASSERT_EQ(first.ContourPass(), pieceBuilt);
    Record().m_nOther = 0;
    Load(Square(1), 6);
    Record().m_nOutline = 3;
    Record().m_nOther = 0;
    options.nNotchShape = PieceLoadOptions::notchNone;
    CPieceGeometry added(*sheet, nSlot, work, options);
    ASSERT_EQ(added.BuildNestSize(), pieceBuilt);
    const std::vector<Pt> all = Slot(0, added.Written());
    ASSERT_EQ(all.size(), 3u + 6u + 2u);
    EXPECT_EQ(all[9], (Pt{50000, 0, kMove}));
    EXPECT_EQ(all[10], (Pt{50000, 10000, kLine}));
}

TEST_F(Notches, NotchWithoutRoomIsSkipped)
{
    // The slot is all but full: the V (two more points) is left out, the load goes on.
    std::vector<Pt> pts = Square(1);
    while (pts.size() < (size_t)kPiecePoints - 1)
        pts.push_back(Pt{10, 10, kMove});
    Load(pts, 6);
    options.nNotchShape = PieceLoadOptions::notchV;
    options.eNotchMaking = PieceLoadOptions::makeCut;
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    ASSERT_EQ(geometry.BuildLoadedPiece(), pieceBuilt);
    EXPECT_EQ(Outline(), Square(1));
    EXPECT_LE(Record().m_nOutline + Record().m_nOther, kPiecePoints);
}

// ---- any file's points

TEST_F(Notches, RandomPointSetsStayWithinTheSlot)
{
    // Kinds, classes and notch bits at random, with every notch shape and making: whatever a
    // damaged file holds, the build ends with a known result and inside its arrays.
    uint32_t nSeed = 12345;
    auto next = [&nSeed](uint32_t n) {
        nSeed = nSeed * 1103515245u + 12345u;
        return (nSeed >> 8) % n;
    };
    const int shapes[] = {PieceLoadOptions::notchNone, PieceLoadOptions::notchSlit, PieceLoadOptions::notchV,
                          PieceLoadOptions::notchRectangle};
    const PieceLoadOptions::NotchMaking makings[] = {PieceLoadOptions::makeCut, PieceLoadOptions::makeDraw};
    const uint32_t kinds[] = {kMove, kLine, kCurve, kCurve, kConstruction, 3};
    for (int nRound = 0; nRound < 300; ++nRound) {
        const int n = 1 + (int)next(200);
        std::vector<Pt> pts;
        for (int k = 0; k < n; ++k) {
            uint32_t f = kinds[next(6)];
            if (next(4) == 0)
                f |= kNotch;
            if (next(8) == 0)
                f |= 0x7000;
            if (next(16) == 0)
                f |= 0x30000000;
            const int32_t nScale = next(10) == 0 ? 20000000 : 100000;
            pts.push_back(Pt{(int32_t)next((uint32_t)nScale), (int32_t)next((uint32_t)nScale), f});
        }
        if (next(2) == 0)
            pts[0].flags &= ~0xFu;
        Load(pts, 1 + (int)next((uint32_t)n));
        options.nNotchShape = shapes[next(4)];
        options.eNotchMaking = makings[next(2)];
        CPieceGeometry geometry(*sheet, nSlot, work, options);
        geometry.m_bNestMember = next(3) == 0;
        const PieceBuildResult eResult = next(4) == 0 ? geometry.BuildNestSize() : geometry.BuildLoadedPiece();
        ASSERT_GE((int)eResult, (int)pieceBuilt) << nRound;
        ASSERT_LE((int)eResult, (int)pieceTooManyPoints) << nRound;
        if (eResult == pieceBuilt) {
            EXPECT_GE(Record().m_nOutline, 0) << nRound;
            EXPECT_GE(Record().m_nOther, 0) << nRound;
            EXPECT_LE(Record().m_nOutline + Record().m_nOther, kPiecePoints) << nRound;
        }
        EXPECT_LE(geometry.Written(), kPiecePoints) << nRound;
    }
}

} // namespace
