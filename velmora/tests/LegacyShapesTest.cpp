// The older shape-byte interpreter: glyph bytes read from their first byte, strokes as pairs of
// integer points 333 times the font units (one half added and truncated toward zero), widths,
// subshapes one level deep, the point stack, the arcs, and the two other variants.
#include "LegacyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace shxtest;

namespace {

const int kCode = 0xB0A1;

struct GlyphCase {
    const char* name;
    std::vector<int> bytes;
    double scale;
    const char* expected;
    int width; // with the list empty at entry
};

const GlyphCase kGlyphCases[] = {
    {"a vector left then code 0", {0x18, 0x00}, 1, "0,0 -332,0", -1},
    {"pen up, 8 down, pen down, 1 up at scale 2", {0x02, 0x8C, 0x01, 0x14}, 2, "0,-5327 0,-4661", 0},
    {"half factors truncate toward zero", {0x31, 0x39}, 1, "0,0 999,333; 999,333 0,0", 3},
    {"pen-up moves neither draw nor count", {2, 0x40, 1, 0x10}, 1, "1332,0 1665,0", 5},
    {"code 3 divides the scale", {3, 2, 0x20}, 1, "0,0 333,0", 1},
    {"code 3 with 0 keeps the scale", {3, 0, 0x10}, 1, "0,0 333,0", 1},
    {"code 3 takes a signed byte", {3, 0xFF, 0x10}, 1, "0,0 -332,0", -1},
    {"code 4 multiplies the scale", {4, 3, 0x10}, 1, "0,0 999,0", 3},
    {"code 4 with 0 makes later moves 0", {4, 0, 0x10, 0x14}, 1, "0,0 0,0; 0,0 0,0", 0},
    {"code 8 moves by signed bytes", {8, 0xFE, 3}, 1, "0,0 -665,999", -2},
    {"code 9 moves pair by pair up to (0, 0)", {9, 2, 0, 0, 2, 0, 0}, 1, "0,0 666,0; 666,0 666,666", 2},
    {"code 9 ends on a pair that the scale makes 0", {4, 0, 9, 2, 0, 0x10}, 1, "0,0 0,0", 0},
    {"code 14 then 8 reads both operands and moves nothing", {14, 8, 5, 5, 0x10}, 1, "0,0 333,0", 1},
    {"code 14 skips a vector", {14, 0x10, 0x14}, 1, "0,0 0,333", 0},
    {"code 14 skips a whole code 9 list", {14, 9, 2, 0, 0, 2, 0, 0, 0x10}, 1, "0,0 333,0", 1},
    {"code 14 skips a pen up", {14, 2, 0x10}, 1, "0,0 333,0", 1},
    {"code 15 does nothing", {15, 0x10}, 1, "0,0 333,0", 1},
    {"code 5 and 6 return to the pushed point", {0x10, 5, 0x10, 6, 0x14}, 1, "0,0 333,0; 333,0 666,0; 333,0 333,333",
     2},
    {"code 6 on an empty stack goes to (0, 0)", {0x20, 6, 0x14}, 1, "0,0 666,0; 0,0 0,333", 2},
    {"code 12 without bulge moves as code 8", {12, 3, 0, 0}, 1, "0,0 999,0", 3},
    {"code 12 over a zero chord draws nothing", {12, 0, 0, 127, 0x10}, 1, "0,0 333,0", 1},
    {"pen-up code 12 only moves to the chord's end", {2, 12, 10, 0, 127, 1, 0x10}, 1, "3330,0 3663,0", 11},
    {"pen-up code 10 moves to the arc's end", {2, 10, 4, 0x04, 1, 0x10}, 1, "-2663,0 -2330,0", -7},
    {"pen-up code 11 moves to the arc's end", {2, 11, 0, 0, 0, 4, 0x04, 1, 0x10}, 1, "-2663,0 -2330,0", -7},
    {"code 10 with radius 0 moves nothing", {10, 0, 0x04, 0x10}, 1, "0,0 333,0", 1},
    {"code 13 without bulges moves straight", {13, 3, 0, 0, 0, 3, 0, 0, 0}, 1, "0,0 999,0; 999,0 999,999", 3},
    {"a glyph that draws nothing has width 0", {2, 0x10, 0x14}, 1, "", 0},
};

TEST(LegacyShapes, GlyphBytesGiveTheirSegmentsAndWidth)
{
    for (const GlyphCase& c : kGlyphCases) {
        std::string bytes;
        for (int b : c.bytes)
            bytes += (char)b;
        LegacyEngine e({{kCode, bytes}});
        EXPECT_EQ(e.Run(kCode, c.scale), c.width) << c.name;
        EXPECT_EQ(e.Pairs(), c.expected) << c.name;
    }
}

TEST(LegacyShapes, WidthOnAFilledListIsTheInksWidth)
{
    LegacyEngine e({{kCode, Raw({0x18, 0x00})}, {0xB0A2, Raw({2, 0x20, 1, 0x30, 0x14})}});
    EXPECT_EQ(e.Run(kCode), -1);
    EXPECT_EQ(e.Run(kCode), 0);
    // Ink from x 5 to 5: the pen-up move and the start point do not count.
    EXPECT_EQ(e.Run(0xB0A2), 0);
    LegacyEngine wide({{kCode, Raw({0x20, 0x30})}});
    wide.points.Add(ShxIntPoint{1, 1});
    EXPECT_EQ(wide.Run(kCode), 3);
    LegacyEngine blank({{kCode, Raw({2, 0x10})}});
    blank.points.Add(ShxIntPoint{1, 1});
    EXPECT_EQ(blank.Run(kCode), 0);
    EXPECT_EQ(blank.points.GetSize(), 1u);
}

TEST(LegacyShapes, PenAndOriginOffsetTheSegments)
{
    LegacyEngine e({{kCode, Raw({0x10})}});
    e.font.LoadIndex(kLegacyFontPath);
    e.font.Locate(kCode);
    EXPECT_EQ(e.font.RunGlyph(CShxLegacyFont::variantCurrent, kLegacyFontPath, {100, 200}, {-30, 7}, 90.0, 1.0, e.list),
              1);
    // The angle is handed on with rotation off: it turns nothing.
    EXPECT_EQ(e.Pairs(), "70,207 403,207");
}

TEST(LegacyShapes, FontFileThatDoesNotOpenGivesZeroAndNothing)
{
    LegacyEngine e({{kCode, Raw({0x10})}});
    e.font.LoadIndex(kLegacyFontPath);
    e.font.Locate(kCode);
    EXPECT_EQ(e.font.RunGlyph(CShxLegacyFont::variantCurrent, "C:\\fonts\\missing.shx", {0, 0}, {0, 0}, 0, 1, e.list),
              0);
    EXPECT_EQ(e.font.RunGlyph(CShxLegacyFont::variantCurrent, nullptr, {0, 0}, {0, 0}, 0, 1, e.list), 0);
    EXPECT_EQ(e.points.GetSize(), 0u);
}

// ---- subshapes

TEST(LegacyShapes, SubshapeRunsAndReturnsAfterItsOperand)
{
    LegacyEngine e({{0x41, Raw({0x14})}, {kCode, Raw({0x10, 7, 0x41, 0x10})}});
    EXPECT_EQ(e.Run(kCode), 2);
    EXPECT_EQ(e.Pairs(), "0,0 333,0; 333,0 333,333; 333,333 666,333");
    EXPECT_EQ(e.font.GetCurrentGlyph().code, kCode);
    EXPECT_EQ(e.font.GetSavedGlyph().byteCount, 0);
}

TEST(LegacyShapes, MissingSubshapeIsIgnored)
{
    LegacyEngine e({{kCode, Raw({0x10, 7, 0x55, 0x14})}});
    e.Run(kCode);
    EXPECT_EQ(e.Pairs(), "0,0 333,0; 333,0 333,333");
}

TEST(LegacyShapes, SubshapeInsideASubshapeEndsTheGlyphAfterTheOuterOne)
{
    LegacyEngine e({{0x41, Raw({0x18})}, {0x45, Raw({0x14, 7, 0x41, 0x14})}, {kCode, Raw({7, 0x45, 0x10})}});
    e.Run(kCode);
    // Up, left, up; the calling glyph's last vector is never read.
    EXPECT_EQ(e.Pairs(), "0,0 0,333; 0,333 -332,333; -332,333 -332,666");
}

TEST(LegacyShapes, GlyphCallingItselfRunsOnce)
{
    LegacyEngine e({{0x42, Raw({0x10, 7, 0x42, 0x14})}});
    e.Run(0x42);
    EXPECT_EQ(e.Pairs(), "0,0 333,0; 333,0 666,0; 666,0 666,333; 666,333 666,666");
}

TEST(LegacyShapes, GlyphsCallingEachOtherStopAtTheSubshapeBound)
{
    LegacyEngine e({{0x43, Raw({0x10, 7, 0x44})}, {0x44, Raw({0x14, 7, 0x43})}});
    e.Run(0x43);
    EXPECT_EQ(e.points.GetSize(), 2u * (1 + CShxLegacyFont::kMaxSubshapes));
}

TEST(LegacyShapes, CodeSevenWithZeroRunsTheFontInformationRecord)
{
    // The fixture's record: "fixture", NUL, 4 above, 1 below, modes 0 -- as shape bytes,
    // vectors, then codes 0, 4 (by 1) and 0.
    std::string record("fixture");
    record += Raw({0, 4, 1, 0});
    LegacyEngine viaSubshape({{kCode, Raw({7, 0, 0x10})}});
    LegacyEngine direct({{kCode, record + Raw({0x10})}});
    viaSubshape.Run(kCode);
    direct.Run(kCode);
    EXPECT_GT(direct.points.GetSize(), 2u);
    EXPECT_EQ(viaSubshape.Pairs(), direct.Pairs());
}

// ---- points past the glyph or the file

TEST(LegacyShapes, OperandsPastTheByteCountComeFromTheFollowingBytes)
{
    LegacyEngine e({{kCode, Raw({0x10, 8})}, {0xB0A2, Raw({2, 3})}});
    e.Run(kCode);
    EXPECT_EQ(e.Pairs(), "0,0 333,0; 333,0 999,999");
}

TEST(LegacyShapes, ReadingStopsAtTheFilesEnd)
{
    LegacyEngine e({{kCode, Raw({0x10, 0x10, 0x10, 9, 1, 1})}});
    std::string bytes = BigFont(4, 1, {{kCode, Raw({0x10, 0x10, 0x10, 9, 1, 1})}});
    // Cut inside the code 9 list, and then after the first vector.
    e.files.Put(kLegacyFontPath, bytes.substr(0, bytes.size() - 1));
    e.Run(kCode);
    EXPECT_EQ(e.Pairs(), "0,0 333,0; 333,0 666,0; 666,0 999,0");
    e.points.RemoveAll();
    e.files.Put(kLegacyFontPath, bytes.substr(0, bytes.size() - 5));
    e.Run(kCode);
    EXPECT_EQ(e.Pairs(), "0,0 333,0");
}

TEST(LegacyShapes, GlyphPastTheFilesEndDrawsNothing)
{
    std::string bytes = BigFont(4, 1, {{kCode, Raw({0x10})}});
    // The glyph's entry is the second; its offset is the last field of the index.
    PutU32(bytes, 31 + 4 + 8 + 4, 0x7FFFFFF0);
    LegacyEngine e({});
    e.files.Put(kLegacyFontPath, bytes);
    EXPECT_EQ(e.Run(kCode), 0);
    EXPECT_EQ(e.points.GetSize(), 0u);
}

// ---- arcs

struct Segment {
    ShxIntPoint a, b;
};

std::vector<Segment> Segments(const CSArray<ShxIntPoint>& points)
{
    std::vector<Segment> out;
    for (uint32_t i = 0; i + 1 < points.GetSize(); i += 2)
        out.push_back(Segment{points.GetAt(i), points.GetAt(i + 1)});
    return out;
}

// Every segment starts where the one before ended, and every end lies within tolerance of the
// circle of radius r about (cx, cy), in font units.
void ExpectOnCircle(const std::vector<Segment>& s, double cx, double cy, double r, double tolerance)
{
    for (size_t i = 0; i < s.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(s[i].a, s[i - 1].b) << "segment " << i;
        }
        const double d = hypot(s[i].b.x / 333.0 - cx, s[i].b.y / 333.0 - cy);
        EXPECT_NEAR(d, r, tolerance) << "segment " << i;
    }
}

TEST(LegacyShapes, BulgeArcIsAHalfCircleBelowTheChordCounterClockwise)
{
    LegacyEngine e({{kCode, Raw({12, 10, 0, 127})}});
    e.Run(kCode);
    const std::vector<Segment> s = Segments(e.points);
    ASSERT_GE(s.size(), 50u);
    ASSERT_LE(s.size(), 51u);
    // It starts with a segment of no length at the pen, at 180 degrees.
    EXPECT_EQ(s[0].a, (ShxIntPoint{0, 0}));
    EXPECT_EQ(s[0].b, (ShxIntPoint{0, 0}));
    ExpectOnCircle(s, 5, 0, 5, 1.5);
    for (size_t i = 1; i < s.size(); ++i) {
        EXPECT_LE(s[i].b.y, 0) << i;
        EXPECT_GE(s[i].b.x, s[i].a.x) << i;
    }
    // Points lie on whole font units: at the bottom the circle is within one of (5, -5).
    EXPECT_NEAR(s[s.size() / 2].b.x / 333.0, 5, 1.01);
    EXPECT_LT(s[s.size() / 2].b.y, -1300);
    EXPECT_GE(s.back().b.x, 9 * 333);
}

TEST(LegacyShapes, NegativeBulgeRunsClockwiseAboveTheChord)
{
    LegacyEngine e({{kCode, Raw({12, 10, 0, 0x81})}});
    e.Run(kCode);
    const std::vector<Segment> s = Segments(e.points);
    ASSERT_GE(s.size(), 50u);
    ExpectOnCircle(s, 5, 0, 5, 1.5);
    for (size_t i = 1; i < s.size(); ++i) {
        EXPECT_GE(s[i].b.y, 0) << i;
        EXPECT_GE(s[i].b.x, s[i].a.x) << i;
    }
    EXPECT_GE(s[s.size() / 2].b.y, 4 * 333);
}

TEST(LegacyShapes, OctantArcStartsAtItsOctantAndRunsCounterClockwise)
{
    // Radius 40, start octant 2 (90 degrees), two octants: a quarter circle about (0, -40),
    // in steps of 45 / 40 degree, then a vector from its end.
    LegacyEngine e({{kCode, Raw({10, 40, 0x22, 0x10})}});
    e.Run(kCode);
    std::vector<Segment> s = Segments(e.points);
    ASSERT_EQ(s.size(), 81u);
    const Segment last = s.back();
    s.pop_back();
    ExpectOnCircle(s, 0, -40, 40, 1.5);
    EXPECT_EQ(s.front().a, (ShxIntPoint{0, 0}));
    EXPECT_NEAR(s.back().b.x / 333.0, -40, 1.01);
    EXPECT_NEAR(s.back().b.y / 333.0, -40, 1.01);
    for (size_t i = 1; i < s.size(); ++i) {
        EXPECT_LE(s[i].b.x, s[i].a.x) << i;
        EXPECT_LE(s[i].b.y, s[i].a.y) << i;
    }
    EXPECT_EQ(last.a, s.back().b);
    EXPECT_EQ(last.b.y, last.a.y);
}

TEST(LegacyShapes, OctantBitSevenIsPartOfTheStartNotADirection)
{
    // Start octant 8 is 360 degrees: the quarter from octant 0 again, counter-clockwise.
    LegacyEngine high({{kCode, Raw({10, 40, 0x82})}});
    LegacyEngine low({{kCode, Raw({10, 40, 0x02})}});
    high.Run(kCode);
    low.Run(kCode);
    const std::vector<Segment> h = Segments(high.points), l = Segments(low.points);
    ASSERT_EQ(h.size(), 80u);
    ASSERT_EQ(l.size(), 80u);
    ExpectOnCircle(h, -40, 0, 40, 1.5);
    for (size_t i = 0; i < h.size(); ++i) {
        EXPECT_NEAR(h[i].b.x, l[i].b.x, 333) << i;
        EXPECT_NEAR(h[i].b.y, l[i].b.y, 333) << i;
        EXPECT_LE(h[i].b.x, 0) << i;
        EXPECT_GE(h[i].b.y, 0) << i;
    }
}

TEST(LegacyShapes, FractionalArcAddsItsOffsets)
{
    // Radius 1 x 256 + (-56) = 200, octant 0, one octant; the start -128 / 256 of an octant
    // off it (-22 degrees, truncated), the end 64 / 256 of an octant past it (45 + 11).
    LegacyEngine e({{kCode, Raw({11, 0x80, 64, 1, 0xC8, 0x01})}});
    e.Run(kCode);
    const std::vector<Segment> s = Segments(e.points);
    ASSERT_FALSE(s.empty());
    const double r = 200, degree = 3.14159265358979323846 / 180.0;
    const double cx = -r * cos(-22 * degree), cy = -r * sin(-22 * degree);
    ExpectOnCircle(s, cx, cy, r, 1.5);
    EXPECT_NEAR(s.back().b.x / 333.0, cx + r * cos(56 * degree), 1.01);
    EXPECT_NEAR(s.back().b.y / 333.0, cy + r * sin(56 * degree), 1.01);
    // 78 degrees in steps of 45 / 40.
    EXPECT_EQ(s.size(), (size_t)std::ceil(78 / 1.125));
}

TEST(LegacyShapes, PolyBulgeArcsPassThroughTheirMiddle)
{
    // A half circle over (10, 0), then the list's end and a vector.
    LegacyEngine e({{kCode, Raw({13, 10, 0, 127, 0, 0, 0x14})}});
    e.Run(kCode);
    std::vector<Segment> s = Segments(e.points);
    ASSERT_EQ(s.size(), 161u);
    EXPECT_EQ(s.back().a, (ShxIntPoint{3330, 0}));
    EXPECT_EQ(s.back().b, (ShxIntPoint{3330, 333}));
    s.pop_back();
    ExpectOnCircle(s, 5, 0, 5, 1.5);
    for (const Segment& seg : s)
        EXPECT_LE(seg.b.y, 0);
    EXPECT_EQ(s.front().a, (ShxIntPoint{0, 0}));
    EXPECT_EQ(s.back().b, (ShxIntPoint{3330, 0}));

    // Clockwise, above the chord.
    LegacyEngine cw({{kCode, Raw({13, 10, 0, 0x81, 0, 0})}});
    cw.Run(kCode);
    for (const Segment& seg : Segments(cw.points))
        EXPECT_GE(seg.b.y, 0);
}

TEST(LegacyShapes, ShallowPolyBulgeKeepsToItsSideOfTheChord)
{
    // Sagitta 60 x 20 / 127 / 2, about 4.7 units below the chord of (20, 0).
    LegacyEngine e({{kCode, Raw({13, 20, 0, 60, 0, 0})}});
    e.Run(kCode);
    const std::vector<Segment> s = Segments(e.points);
    ASSERT_GT(s.size(), 80u);
    int lowest = 0;
    for (const Segment& seg : s) {
        EXPECT_LE(seg.b.y, 0);
        lowest = std::min(lowest, seg.b.y);
    }
    EXPECT_NEAR(lowest / 333.0, -4.7, 1.0);
    EXPECT_EQ(s.back().b, (ShxIntPoint{6660, 0}));
}

TEST(LegacyShapes, PolyBulgeAtScaleTakesTheIntegerPartOfTheScaleForTheBulge)
{
    // At scale 1.5, bulge 80 in the earlier form (times 1.5) is bulge 120 in the current one
    // (times 1).
    LegacyEngine current({{kCode, Raw({1, 13, 8, 0, 120, 0, 0})}});
    LegacyEngine earlier({{kCode, Raw({1, 13, 8, 0, 80, 0, 0})}});
    current.Run(kCode, 1.5);
    earlier.Run(kCode, 1.5, CShxLegacyFont::variantEarlier);
    EXPECT_GT(current.points.GetSize(), 20u);
    EXPECT_EQ(current.Pairs(), earlier.Pairs());
}

// ---- the earlier interpreter

struct VariantCase {
    const char* name;
    std::vector<int> bytes;
    const char* current;
    const char* earlier;
};

const VariantCase kVariantCases[] = {
    {"nothing is drawn before the first code 1, which keeps the start", {0x10, 1, 0x10}, "0,0 333,0; 333,0 666,0",
     "0,0 666,0"},
    {"code 0 lifts the pen until code 1, which keeps the old last point",
     {1, 0x10, 0, 0x10, 1, 0x10},
     "0,0 333,0; 333,0 666,0; 666,0 999,0",
     "0,0 333,0; 333,0 999,0"},
    {"code 14 does nothing", {1, 14, 0x10, 0x14}, "0,0 0,333", "0,0 333,0; 333,0 333,333"},
    {"code 4 takes an unsigned byte", {1, 4, 0xFF, 0x10}, "0,0 -332,0", "0,0 84915,0"},
    {"code 3 takes an unsigned byte", {1, 4, 0x40, 3, 0xE0, 0x70}, "0,0 -4661,0", "0,0 666,0"},
};

TEST(LegacyShapes, EarlierInterpreterDiffersWhereItAlwaysDid)
{
    for (const VariantCase& c : kVariantCases) {
        std::string bytes;
        for (int b : c.bytes)
            bytes += (char)b;
        LegacyEngine current({{kCode, bytes}});
        LegacyEngine earlier({{kCode, bytes}});
        current.Run(kCode);
        earlier.Run(kCode, 1.0, CShxLegacyFont::variantEarlier);
        EXPECT_EQ(current.Pairs(), c.current) << c.name;
        EXPECT_EQ(earlier.Pairs(), c.earlier) << c.name;
    }
}

TEST(LegacyShapes, EarlierFractionalArcTakesUnsignedOffsets)
{
    // Offsets 0xC0: -64 signed, 192 unsigned.
    LegacyEngine current({{kCode, Raw({1, 11, 0xC0, 0, 0, 100, 0x01})}});
    LegacyEngine earlier({{kCode, Raw({1, 11, 0xC0, 0, 0, 100, 0x01})}});
    current.Run(kCode);
    earlier.Run(kCode, 1.0, CShxLegacyFont::variantEarlier);
    // From -11 (current) or 33 (earlier) degrees to 45: their step counts differ.
    EXPECT_EQ(current.points.GetSize() / 2, (size_t)std::ceil(56 / 1.125));
    EXPECT_EQ(earlier.points.GetSize() / 2, (size_t)std::ceil(12 / 1.125));
}

// ---- the "ke.txt" interpreter

TEST(LegacyShapes, ShapeSourceValues)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<int32_t> values;
    };
    const Case cases[] = {
        {"the example line", "*B0A1,3,name\n2,014,8,(-4,-7),0", {2, 20, 8, -4, -7, 0, 0}},
        {"line breaks are passed over, even between digits", "x\r\n1,2\r\n3,\r\n4\n", {1, 23, 4, 0}},
        {"hexadecimal letters either case", "\n0A,0ff,012,-0c", {10, 255, 18, -12, 0}},
        {"empty values count as 0", "\n1,,2,", {1, 0, 2, 0}},
        {"other characters are passed over", "\n1 2x,(3;),A7", {12, 3, 7, 0}},
        {"no second line", "only a name", {0}},
        {"nothing at all", "", {0}},
        {"a minus anywhere makes the value negative", "\n4-3", {-43, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CShxLegacyFont::ParseShapeSource(c.text), c.values) << c.name;
}

TEST(LegacyShapes, ShapeSourceFirstLineIsAtMost255Characters)
{
    const std::string line(255, 'x');
    EXPECT_EQ(CShxLegacyFont::ParseShapeSource(line + "7,8,\n9"), (std::vector<int32_t>{7, 8, 9, 0}));
    EXPECT_EQ(CShxLegacyFont::ParseShapeSource(std::string(254, 'x') + "\n5"), (std::vector<int32_t>{5, 0}));
}

TEST(LegacyShapes, ShapeSourceKeepsAtMost800Values)
{
    std::string text = "name\n";
    for (int i = 0; i < 900; ++i)
        text += std::to_string(i % 100 + 1) + ",";
    const std::vector<int32_t> values = CShxLegacyFont::ParseShapeSource(text);
    ASSERT_EQ(values.size(), 800u);
    EXPECT_EQ(values[799], 100);
}

TEST(LegacyShapes, DebugInterpreterRunsWholeValues)
{
    const std::vector<int32_t> values =
        CShxLegacyFont::ParseShapeSource("name\n014,8,(-4,-7),7,065,014,4,1000,8,(1,0),3,01F4,8,(300,0)");
    LegacyEngine e({{kCode, Raw({0x40})}});
    EXPECT_EQ(e.Run(kCode, 1.0, CShxLegacyFont::variantDebug, &values), 1596);
    // Up 1; by (-4, -7); code 7 and its value passed over; up 1; scale 1000 and (1, 0);
    // scale 1000 / 500 and (300, 0).
    EXPECT_EQ(e.Pairs(), "0,0 0,333; 0,333 -1331,-1997; -1331,-1997 -1331,-1664; -1331,-1664 331668,-1664; "
                         "331668,-1664 531468,-1664");
}

TEST(LegacyShapes, DebugInterpreterRunsExactly164Values)
{
    std::vector<int32_t> values(800, 0);
    values[163] = 0x10;
    values[164] = 0x14;
    LegacyEngine e({{kCode, Raw({0x40})}});
    e.Run(kCode, 1.0, CShxLegacyFont::variantDebug, &values);
    EXPECT_EQ(e.Pairs(), "0,0 333,0");
    // Fewer values: the rest count as 0.
    const std::vector<int32_t> few = {0x10, 8};
    LegacyEngine f({{kCode, Raw({0x40})}});
    f.Run(kCode, 1.0, CShxLegacyFont::variantDebug, &few);
    EXPECT_EQ(f.Pairs(), "0,0 333,0; 333,0 333,0");
}

TEST(LegacyShapes, DebugInterpreterNeedsTheSourceAndTheFontFile)
{
    const std::vector<int32_t> values = {0x10};
    LegacyEngine e({{kCode, Raw({0x40})}});
    EXPECT_EQ(e.Run(kCode, 1.0, CShxLegacyFont::variantDebug, nullptr), 0);
    e.font.Locate(kCode);
    EXPECT_EQ(e.font.RunGlyph(CShxLegacyFont::variantDebug, "C:\\none.shx", {0, 0}, {0, 0}, 0, 1, e.list, &values), 0);
    EXPECT_EQ(e.points.GetSize(), 0u);
    EXPECT_EQ(e.Run(kCode, 1.0, CShxLegacyFont::variantDebug, &values), 1);
}

} // namespace
