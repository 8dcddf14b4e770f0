// Glyph byte strings run through each font kind: the entities and their coordinates. The
// fixture fonts are 4 shape units high, so one unit is 0.25 and most results are exact.
#include "ShxFixtures.h"
#include "ShxFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace shxtest;

namespace {

enum Kind { kShapes = 1, kUnifont = 2, kBig = 4, kAll = 7 };

const int kBaseCode = 'A';
const int kBigCode = 0xB0A1;

// Loads one glyph definition into a font of the given kind and draws it.
std::string RunGlyph(Kind kind, const std::string& definition)
{
    CShxFont font;
    bool ok;
    if (kind == kBig)
        ok = font.LoadFromMemory("C:\\f\\big.shx", Bytes(BigFont(4, 1, {{kBigCode, definition}})), nullptr);
    else if (kind == kShapes)
        ok = font.LoadFromMemory("C:\\f\\base.shx", Bytes(ShapesFile(4, 1, {{kBaseCode, definition}})), nullptr);
    else
        ok = font.LoadFromMemory("C:\\f\\base.shx", Bytes(Unifont(4, 1, {{kBaseCode, definition}})), nullptr);
    if (!ok)
        return "<font not loaded>";
    CShxGroup group;
    if (!font.DrawChar(kind == kBig ? kBigCode : kBaseCode, kind == kBig ? CShxFont::codeBig : CShxFont::codeBase, group))
        return "<no glyph>";
    return Describe(group);
}

std::string DefOf(const std::vector<int>& bytes, const std::string& name = std::string())
{
    std::string s(name);
    s += '\0';
    for (int b : bytes)
        s += (char)(b & 0xFF);
    return s;
}

struct GlyphCase {
    const char* name;
    std::vector<int> bytes; // after the empty name, with the terminating 0
    const char* expected;
    int kinds;
};

const GlyphCase kGlyphCases[] = {
    {"pen-down vectors from the start leave out the origin", {0x14, 0x18, 0}, "P 0,0.25 -0.25,0.25", kAll},
    {"pen up, vector, pen down, vector", {2, 0x14, 1, 0x18, 0}, "P 0,0.25 -0.25,0.25", kAll},
    {"every direction once",
     {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0},
     "P 0.25,0 0.5,0.125 0.75,0.375 0.875,0.625 0.875,0.875 0.75,1.125 0.5,1.375 0.25,1.5 0,1.5 -0.25,1.375 "
     "-0.5,1.125 -0.625,0.875 -0.625,0.625 -0.5,0.375 -0.25,0.125 0,0",
     kAll},
    {"longest vector", {2, 1, 0xF4, 0}, "P 0,0 0,3.75", kAll},
    {"a lone buffered point makes no entity", {2, 1, 2, 0}, "", kAll},
    {"pen-up moves draw nothing", {2, 0x14, 8, 4, 4, 0}, "", kAll},
    {"code 8 moves by signed bytes", {2, 1, 8, 4, 0xFC, 0}, "P 0,0 1,-1", kAll},
    {"code 9 moves by pairs up to (0, 0)", {2, 1, 9, 4, 0, 0, 4, 0, 0, 0x10, 0}, "P 0,0 1,0 1,1 1.25,1", kAll},
    {"code 3 divides the scale", {2, 1, 3, 2, 0x40, 0}, "P 0,0 0.5,0", kAll},
    {"code 3 by 0 leaves the scale", {2, 1, 3, 0, 0x40, 0}, "P 0,0 1,0", kAll},
    {"code 4 multiplies the scale", {2, 1, 4, 3, 0x10, 0}, "P 0,0 0.75,0", kAll},
    {"codes 3 and 4 scale arcs too", {2, 1, 4, 2, 10, 2, 0x02, 0}, "A -1,0 0,0 -1,1", kAll},
    {"code 6 returns to the second push", {2, 5, 0x10, 5, 0x10, 6, 1, 0x40, 0}, "P 0.25,0 1.25,0", kAll},
    {"code 6 keeps the pen and the open stroke", {0x10, 5, 0x10, 6, 0x14, 0}, "P 0.25,0 0.5,0 0.25,0.25", kAll},
    {"code 7 passes over a sub-shape number", {2, 1, 7, 5, 0x10, 0}, "P 0,0 0.25,0", kAll},
    {"code 7 extended number in a base font is two bytes", {2, 1, 7, 0, 0x44, 0x10, 0}, "P 0,0 0.25,0",
     kShapes | kUnifont},
    {"code 7 extended number in a big font is three bytes", {2, 1, 7, 0, 0x44, 0x02, 0x10, 0}, "P 0,0 0.25,0", kBig},
    {"code 10 full circle", {2, 1, 10, 4, 0x00, 0}, "A -1,0 0,0 0,0", kAll},
    {"code 10 clockwise is stored counter-clockwise", {2, 1, 10, 4, 0x92, 0},
     "A -0.707106781,-0.707106781 0,-1.414213562 0,0", kAll},
    {"code 10 with the pen up only moves", {2, 10, 4, 0x01, 1, 0x10, 0},
     "P -0.292893219,0.707106781 -0.042893219,0.707106781", kAll},
    {"code 10 continues the stroke from the arc's end", {2, 1, 0x10, 10, 4, 0x02, 0x10, 0},
     "P 0,0 0.25,0; A -0.75,0 0.25,0 -0.75,1; P -0.75,1 -0.5,1", kAll},
    {"code 11 fractional arc", {2, 1, 11, 128, 64, 0, 4, 0x01, 0}, "A -0.923879533,-0.382683432 0,0 -0.368309299,0.44878618",
     kAll},
    {"code 11 clockwise", {2, 1, 11, 0, 0, 0, 4, 0x91, 0}, "A -0.707106781,-0.707106781 0.292893219,-0.707106781 0,0",
     kAll},
    {"code 12 bulge 127 is a half circle below the chord", {2, 1, 12, 8, 0, 127, 0}, "A 1,0 0,0 2,0", kAll},
    {"code 12 bulge -127 is a half circle above the chord", {2, 1, 12, 8, 0, 0x81, 0}, "A 1,0 2,0 0,0", kAll},
    {"code 12 bulge -128 goes through the same formulas", {2, 1, 12, 8, 0, 0x80, 0}, "A 1,-0.007843258 2,0 0,0", kShapes},
    {"code 12 bulge 0 is a segment of its own", {2, 1, 0x10, 12, 4, 4, 0, 0x10, 0}, "P 0,0 0.25,0; P 0.25,0 1.25,1; P 1.25,1 1.5,1",
     kAll},
    {"code 12 with the pen up only moves", {2, 12, 8, 0, 127, 1, 0x10, 0}, "P 2,0 2.25,0", kAll},
    {"code 12 bulge over a zero chord is a zero segment", {2, 1, 12, 0, 0, 50, 0x10, 0}, "P 0,0 0,0; P 0,0 0.25,0", kAll},
    {"code 13 runs triples up to (0, 0)", {2, 1, 13, 8, 0, 127, 4, 4, 0, 0, 0, 0x10, 0},
     "A 1,0 0,0 2,0; P 2,0 3,1; P 3,1 3.25,1", kAll},
    {"code 14 skips a vector", {2, 1, 14, 0x14, 0x10, 0}, "P 0,0 0.25,0", kAll},
    {"code 14 skips code 8", {2, 1, 14, 8, 4, 4, 0x10, 0}, "P 0,0 0.25,0", kAll},
    {"code 14 skips code 9 through its (0, 0)", {2, 1, 14, 9, 1, 1, 2, 2, 3, 3, 0, 0, 0x10, 0}, "P 0,0 0.25,0", kAll},
    {"code 14 skips code 12's three bytes", {2, 1, 14, 12, 4, 4, 50, 0x10, 0}, "P 0,0 0.25,0", kAll},
    {"code 14 skips code 13 through its end pair", {2, 1, 14, 13, 4, 0, 10, 4, 0, 20, 0, 0, 0x10, 0}, "P 0,0 0.25,0",
     kAll},
    {"code 14 skips an arc", {2, 1, 14, 10, 4, 0, 0x10, 0}, "P 0,0 0.25,0", kAll},
    {"code 14 skips pen up", {2, 1, 14, 2, 0x10, 0}, "P 0,0 0.25,0", kAll},
    {"code 14 twice still skips one command", {2, 1, 14, 14, 0x14, 0x10, 0}, "P 0,0 0.25,0", kAll},
    {"code 14 skips a scale", {2, 1, 14, 3, 2, 0x10, 0}, "P 0,0 0.25,0", kAll},
    {"code 15 is ignored and keeps the skip armed", {2, 1, 14, 15, 0x14, 0x10, 0}, "P 0,0 0.25,0", kAll},
    {"the glyph ends at its 0 byte", {2, 1, 0x10, 0, 0x14, 0}, "P 0,0 0.25,0", kAll},
};

void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.name; }

class ShapeBytes : public ::testing::TestWithParam<std::tuple<GlyphCase, Kind>> {};

TEST_P(ShapeBytes, BecomeTheseEntities)
{
    const GlyphCase& c = std::get<0>(GetParam());
    Kind kind = std::get<1>(GetParam());
    if (!(c.kinds & kind))
        GTEST_SKIP() << "not a case for this font kind";
    EXPECT_EQ(RunGlyph(kind, DefOf(c.bytes)), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ShapeBytes,
                         ::testing::Combine(::testing::ValuesIn(kGlyphCases), ::testing::Values(kShapes, kUnifont, kBig)));

TEST(ShapeBytesRun, SkipsTheGlyphName)
{
    EXPECT_EQ(RunGlyph(kShapes, DefOf({2, 1, 0x10, 0}, "name")), "P 0,0 0.25,0");
    EXPECT_EQ(RunGlyph(kBig, DefOf({2, 1, 0x10, 0}, "\x14\x14")), "P 0,0 0.25,0");
}

TEST(ShapeBytesRun, DisplacementsAreInFontHeights)
{
    CShxFont font;
    ASSERT_TRUE(font.LoadFromMemory("C:\\f\\base.shx", Bytes(ShapesFile(10, 2, {{kBaseCode, Def({2, 1, 8, 5, 20, 0})}})), nullptr));
    CShxGroup group;
    ASSERT_TRUE(font.DrawChar(kBaseCode, CShxFont::codeBase, group));
    EXPECT_EQ(Describe(group), "P 0,0 0.5,2");
}

// The scale and the pen positions belong to one glyph: the next starts afresh.
TEST(ShapeBytesRun, EachGlyphStartsAtTheOriginWithScaleOne)
{
    CShxFont font;
    ASSERT_TRUE(font.LoadFromMemory(
        "C:\\f\\base.shx",
        Bytes(ShapesFile(4, 1, {{'a', Def({2, 8, 20, 20, 5, 3, 2, 1, 0x10, 0})}, {'b', Def({2, 6, 1, 0x10, 0})}})), nullptr));
    CShxGroup group;
    ASSERT_TRUE(font.DrawChar('a', CShxFont::codeBase, group));
    EXPECT_EQ(font.GetGlyphScale(), 0.5);
    ASSERT_TRUE(font.DrawChar('b', CShxFont::codeBase, group));
    EXPECT_EQ(font.GetGlyphScale(), 1.0);
    EXPECT_EQ(Describe(group), "P 5,5 5.125,5; P 0,0 0.25,0");
}

// The big slot's sub-shape operand length does not depend on which font was offered last.
TEST(ShapeBytesRun, BigFontSubShapeNumberAfterLoadingTheBaseFont)
{
    CShxFont font;
    ASSERT_TRUE(font.LoadFromMemory("C:\\f\\big.shx",
                                    Bytes(BigFont(4, 1, {{kBigCode, Def({2, 1, 7, 0, 0x44, 0x02, 0x10, 0})}})), nullptr));
    ASSERT_TRUE(font.LoadFromMemory("C:\\f\\base.shx", Bytes(ShapesFile(4, 1, {{kBaseCode, Def({0x10, 0})}})), nullptr));
    ASSERT_EQ(font.GetBigKind(), 0);
    CShxGroup group;
    ASSERT_TRUE(font.DrawChar(kBigCode, CShxFont::codeBig, group));
    EXPECT_EQ(Describe(group), "P 0,0 0.25,0");
}

TEST(ShapeBytesRun, BulgeStartAngle)
{
    EXPECT_DOUBLE_EQ(CShxFont::BulgeStartAngle(8, 0, 180, 127), 180.0);
    EXPECT_DOUBLE_EQ(CShxFont::BulgeStartAngle(8, 0, 180, -127), 180.0);
    EXPECT_DOUBLE_EQ(CShxFont::BulgeStartAngle(0, 8, 90, 50), 315.0);
    EXPECT_DOUBLE_EQ(CShxFont::BulgeStartAngle(0, 8, 90, -50), 225.0);
}

} // namespace
