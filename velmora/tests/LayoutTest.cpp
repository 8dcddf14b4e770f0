// Whole texts laid out: GBK splitting, glyphs placed by their ink, fitted to the rectangle with
// spacing, scaled and rotated, and the formats the layout leaves behind.
#include "LayoutFixture.h"
#include "ShxPlotterText.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace shxtest;

namespace {

struct LayoutCase {
    const char* name;
    const char* text;
    double x1, y1, x2, y2, spacing, factor, angle;
    const char* expected;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class FittedText : public LayoutTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(FittedText, StrokesAsExpected)
{
    const LayoutCase& c = GetParam();
    CShxGroup group;
    EXPECT_EQ(m_font.LayoutText(Format(c.text, c.x1, c.y1, c.x2, c.y2, c.spacing, c.factor, c.angle), group), 0);
    EXPECT_EQ(Describe(group), c.expected);
}

const char* const kTwoBoxes = "P 0,0 495,0 495,100 0,100 0,0; P 505,0 1000,0 1000,100 505,100 505,0";

const LayoutCase kFittedCases[] = {
    {"second glyph one spacing further right", "OO", 0, 0, 1000, 100, 10, 1, 0, kTwoBoxes},
    {"second glyph's ink starts where the first one's ends", "OW", 0, 0, 2, 1, 0, 1, 0,
     "P 0,0 0.5,0 0.5,1 0,1 0,0; P 0.5,0 1.5,0 1.5,1"},
    {"three equal glyphs share the width less two spacings", "OOO", 0, 0, 1000, 100, 10, 1, 0,
     "P 0,0 326.666666667,0 326.666666667,100 0,100 0,0; "
     "P 336.666666667,0 663.333333333,0 663.333333333,100 336.666666667,100 336.666666667,0; "
     "P 673.333333333,0 1000,0 1000,100 673.333333333,100 673.333333333,0"},
    {"leading space adds no cell", " O", 0, 0, 100, 100, 0, 1, 0, "P 0,0 100,0 100,100 0,100 0,0"},
    {"blank between glyphs adds neither cell nor spacing", "O O", 0, 0, 1000, 100, 10, 1, 0, kTwoBoxes},
    {"code without a glyph is left out", "OZO", 0, 0, 1000, 100, 10, 1, 0, kTwoBoxes},
    {"double-byte character from the big font", "\xB0\xA1O", 0, 0, 300, 100, 0, 1, 0,
     "P 0,0 150,0 150,100 0,100 0,0; P 150,0 225,0 225,100 150,100 150,0"},
    {"lead byte before a byte below 0x40 is two base codes", "\xB0\x3F", 0, 0, 1, 0.5, 0, 1, 0,
     "P 0,0 0.25,0 0.25,0.25; P 0.25,0 0.75,0.5"},
    {"lead byte before 0x40 is one big code", "\xB0\x40", 0, 0, 1, 1, 0, 1, 0, "P 0,0 1,0 1,1"},
    {"lone lead byte at the end is a base code", "O\xB0", 0, 0, 1, 1, 0, 1, 0,
     "P 0,0 0.5,0 0.5,1 0,1 0,0; P 0.5,0 0.75,0 0.75,0.25"},
    {"glyphs of no width keep their x", "II", 0, 0, 1000, 100, 10, 1, 0, "P 0,0 0,100; P 10,0 10,100"},
    {"glyphs of no height keep their y", "--", 0, 0, 1000, 100, 10, 1, 0, "P 0,0 495,0; P 505,0 1000,0"},
    {"arc glyph fills the rectangle", "C", 0, 0, 100, 100, 0, 1, 0, "A 0,0 100,0 0,100"},
    {"factor 2 doubles the text about the first corner", "OO", 10, 20, 1010, 120, 10, 2, 0,
     "P 10,20 1000,20 1000,220 10,220 10,20; P 1020,20 2010,20 2010,220 1020,220 1020,20"},
    {"angle 90 turns clockwise about the first corner", "OO", 0, 0, 1000, 100, 10, 1, 90,
     "P 0,0 0,-495 100,-495 100,0 0,0; P 0,-505 0,-1000 100,-1000 100,-505 0,-505"},
    {"empty text draws nothing", "", 0, 0, 1000, 100, 10, 1, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Layout, FittedText, ::testing::ValuesIn(kFittedCases));

TEST_F(LayoutTest, FormatsLeftBehindDescribeTheScaledTextBeforeRotation)
{
    CShxGroup group;
    ASSERT_EQ(m_font.LayoutText(Format("OO", 10, 20, 1010, 120, 10, 2, 30), group), 0);
    EXPECT_EQ(Corners(g_fmtCurrent.rect), "10,20 2010,220");
    EXPECT_EQ(Point(g_fmtCurrent.rotation.centre), "10,20");
    EXPECT_EQ(g_fmtCurrent.rotation.angle, 30);
    EXPECT_EQ(Corners(g_fmtReference.rect), "10,20 1010,120");
    ASSERT_EQ(g_glyphStarts.GetSize(), 3u);
    EXPECT_EQ(g_glyphStarts.GetAt(1), 1);
    EXPECT_EQ(g_glyphStarts.GetAt(2), 2);
}

TEST_F(LayoutTest, TextThatDrawsNothingLeavesTheFormatsCornersUsable)
{
    CShxGroup group;
    ASSERT_EQ(m_font.LayoutText(Format("  ", 10, 20, 1010, 120, 10, 2, 30), group), 0);
    EXPECT_EQ(group.GetCount(), 0);
    // The block's own corners and centre, not the extents of an empty range.
    EXPECT_EQ(Corners(g_fmtCurrent.rect), "10,20 1010,120");
    EXPECT_EQ(Point(g_fmtCurrent.rotation.centre), "50,100");
    EXPECT_EQ(Corners(g_fmtReference.rect), "10,20 1010,120");
}

TEST_F(LayoutTest, NestedLayoutIsRefused)
{
    CShxGroup group;
    g_bLayoutBusy = true;
    EXPECT_EQ(m_font.LayoutText(Format("OO", 0, 0, 1000, 100, 10, 1, 0), group), -1);
    EXPECT_EQ(group.GetCount(), 0);
    g_bLayoutBusy = false;
    EXPECT_EQ(m_font.LayoutText(Format("OO", 0, 0, 1000, 100, 10, 1, 0), group), 0);
    EXPECT_FALSE(g_bLayoutBusy);
}

TEST_F(LayoutTest, TextFillingTheWholeFieldIsReadToItsEnd)
{
    _FontDispPurpoAdjParam format = Format("", 0, 0, 1000, 100, 0, 1, 0);
    // No terminator inside the field: the layout stops at its last byte.
    memset(format.text, 'O', sizeof format.text);
    CShxGroup group;
    ASSERT_EQ(m_font.LayoutText(format, group), 0);
    EXPECT_EQ(group.GetCount(), 255);
}

// Every truncation and a spread of single-bit flips of both layout fonts, laid out, emitted and
// written as pairs into a buffer of exactly its capacity.
TEST_F(LayoutTest, DamagedFontsNeverBreakThePipeline)
{
    const std::string base = LayoutBaseFont(), big = LayoutBigFont();
    std::vector<std::pair<std::string, std::string>> fonts;
    for (size_t n = 0; n <= base.size(); ++n)
        fonts.push_back({base.substr(0, n), big});
    for (size_t n = 0; n <= big.size(); ++n)
        fonts.push_back({base, big.substr(0, n)});
    for (size_t bit = 0; bit < 8 * base.size(); bit += 3) {
        std::string damaged = base;
        damaged[bit / 8] = (char)(damaged[bit / 8] ^ (1 << (bit % 8)));
        fonts.push_back({damaged, big});
    }
    for (size_t bit = 0; bit < 8 * big.size(); bit += 3) {
        std::string damaged = big;
        damaged[bit / 8] = (char)(damaged[bit / 8] ^ (1 << (bit % 8)));
        fonts.push_back({base, damaged});
    }
    CSArray<Vertex> list(5);
    CSArray<Vertex>* pSaved = g_pVertexList;
    g_pVertexList = &list;
    const int kCapacity = 64;
    std::vector<int> xs(kCapacity), ys(kCapacity);
    for (const auto& f : fonts) {
        CShxFont font;
        font.LoadFromMemory("C:\\f\\big.shx", Bytes(f.second), nullptr);
        font.LoadFromMemory("C:\\f\\base.shx", Bytes(f.first), nullptr);
        CShxGroup group;
        ASSERT_EQ(font.LayoutText(Format("O-IWC?\xB0\xA1\xB0\x40 O", 0, 0, 1000, 100, 10, 1, 30), group), 0);
        ASSERT_TRUE(group.EmitPoints());
        const int n = ShxPlotterPairs(list, xs.data(), ys.data(), kCapacity);
        ASSERT_LE(n, kCapacity);
        ASSERT_EQ(n % 2, 0);
    }
    g_pVertexList = pSaved;
}

// The placing forms: 50 units per font height, mirrored for a device whose y axis points down,
// then scaled by the current format.
struct PlacedCase {
    const char* name;
    bool rotateFirst;
    double positionX, positionY, factor, angle;
    const char* text;
    const char* expected;
};

void PrintTo(const PlacedCase& c, std::ostream* os) { *os << c.name; }

class PlacedText : public LayoutTest, public ::testing::WithParamInterface<PlacedCase> {};

TEST_P(PlacedText, StrokesAsExpected)
{
    const PlacedCase& c = GetParam();
    _FontDispPurpoAdjParam format(0, 0);
    format.position = Vertex(c.positionX, c.positionY, 0);
    m_font.SetFormat(format);
    g_fmtCurrent.rect.first = Vertex(10, 20, 0);
    g_fmtCurrent.scaling.factor = c.factor;
    g_fmtCurrent.rotation.angle = c.angle;
    CShxGroup group;
    if (c.rotateFirst)
        m_font.PlaceTextRotateFirst(c.text, group);
    else
        m_font.PlaceText(c.text, group);
    EXPECT_EQ(Describe(group), c.expected);
}

const PlacedCase kPlacedCases[] = {
    {"glyphs 0.15 font heights apart", false, 0, 0, 1, 0, "OO",
     "P 10,70 35,70 35,20 10,20 10,70; P 42.5,70 67.5,70 67.5,20 42.5,20 42.5,70"},
    {"text lands on the current corner", false, 100, 200, 2, 0, "O", "P 10,120 60,120 60,20 10,20 10,120"},
    {"whatever the position", false, -7, 3, 2, 0, "O", "P 10,120 60,120 60,20 10,20 10,120"},
    {"rotated first, the position decides", true, 100, 200, 2, 90, "O", "P 200,200 200,150 100,150 100,200 200,200"},
    {"rotated first from another position", true, 0, 0, 2, 90, "O", "P 100,0 100,-50 0,-50 0,0 100,0"},
};

INSTANTIATE_TEST_SUITE_P(Layout, PlacedText, ::testing::ValuesIn(kPlacedCases));

TEST_F(LayoutTest, RotatedFirstTextLeavesItsScaledBoxAsTheCurrentRectangle)
{
    _FontDispPurpoAdjParam format(0, 0);
    format.position = Vertex(100, 200, 0);
    m_font.SetFormat(format);
    g_fmtCurrent.scaling.factor = 2;
    g_fmtCurrent.rotation.angle = 90;
    CShxGroup group;
    m_font.PlaceTextRotateFirst("O", group);
    EXPECT_EQ(Corners(g_fmtCurrent.rect), "100,150 200,200");
    EXPECT_EQ(Point(g_fmtCurrent.rotation.centre), "100,150");
    EXPECT_EQ(Corners(g_fmtReference.rect), "100,125 150,150");
}

} // namespace
