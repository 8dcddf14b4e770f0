#include "PlotFixtures.h"
#include "model/SheetLayoutCore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
using plotfix::BigFont;
using plotfix::FullWidth;
using plotfix::Glyph;

struct Segment {
    int32_t x0, y0, x1, y1;
};

bool operator==(const Segment& a, const Segment& b) { return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1; }

std::ostream& operator<<(std::ostream& os, const Segment& s)
{
    return os << "(" << s.x0 << "," << s.y0 << ")-(" << s.x1 << "," << s.y1 << ")";
}

// A glyph's shape bytes as a font holds them: the empty name first, the terminator last.
std::vector<uint8_t> Shape(std::vector<uint8_t> body)
{
    body.insert(body.begin(), 0);
    body.push_back(0);
    return body;
}

struct StrokeFont : ::testing::Test {
    std::unique_ptr<CSheetLayoutCore> sheet{new CSheetLayoutCore};

    void Load(const std::vector<Glyph>& glyphs)
    {
        const std::vector<uint8_t> font = BigFont(glyphs);
        ASSERT_TRUE(sheet->LoadStrokeFontIndex(font.data(), font.size()));
    }
    std::vector<Segment> Stroke(const char* pszText, double dAngle = 0, int32_t x = 0, int32_t y = 0)
    {
        sheet->m_nStrokeCount = 0;
        m_end = sheet->StrokeText(pszText, x, y, dAngle, 1);
        return Segments();
    }
    std::vector<Segment> Segments() const
    {
        std::vector<Segment> v;
        for (int i = 0; i + 1 < sheet->m_nStrokeCount; i += 2)
            v.push_back(Segment{sheet->m_nStrokeX[i], sheet->m_nStrokeY[i], sheet->m_nStrokeX[i + 1],
                                sheet->m_nStrokeY[i + 1]});
        return v;
    }
    SheetPoint m_end{};
};

// A (four units along x), ! (two units up), and the double-byte 0xB0A1 (two units along x).
const std::vector<Glyph> kLetters = {
    {FullWidth('A'), Shape({0x40})},
    {FullWidth('!'), Shape({0x24})},
    {0xB0A1, Shape({0x20})},
};

TEST_F(StrokeFont, AsciiTakesTheFullWidthFormsAndDoubleBytesTheirOwnCode)
{
    Load(kLetters);
    EXPECT_EQ(Stroke("A!"), (std::vector<Segment>{{0, 0, 1333, 0}, {3333, 0, 3333, 666}}));
    EXPECT_EQ(Stroke("\xB0\xA1"), (std::vector<Segment>{{0, 0, 666, 0}}));
    EXPECT_EQ(sheet->FindGlyph(0xA3C1), sheet->m_glyphIndex[0].m_dwOffset);
    EXPECT_EQ(sheet->m_currentGlyph.m_wCode, 0xA3C1);
    EXPECT_EQ(sheet->FindGlyph(0xA3C2), -1);
    EXPECT_EQ(sheet->m_currentGlyph.m_wCode, 0xA3C1) << "a code not found leaves the current glyph";
}

TEST_F(StrokeFont, TheFirstEntryOfACodeCounts)
{
    Load({{FullWidth('A'), Shape({0x40})}, {FullWidth('B'), Shape({0x20})}, {FullWidth('A'), Shape({0x24})}});
    EXPECT_EQ(Stroke("A"), (std::vector<Segment>{{0, 0, 1333, 0}}));
    EXPECT_EQ(sheet->FindGlyph(FullWidth('A')), (int32_t)sheet->m_glyphIndex[0].m_dwOffset);
}

TEST_F(StrokeFont, GlyphsFollowTheAngleWithTwoMillimetresBetween)
{
    Load(kLetters);
    EXPECT_EQ(Stroke("AA"), (std::vector<Segment>{{0, 0, 1333, 0}, {3333, 0, 4666, 0}}));
    EXPECT_EQ(Stroke("AA", 90), (std::vector<Segment>{{0, 0, 0, 1333}, {0, 3333, 0, 4666}}));
    EXPECT_EQ(Stroke("A", 0, 5000, -7000), (std::vector<Segment>{{5000, -7000, 6333, -7000}}));
}

TEST_F(StrokeFont, TheLastCharacterMovesNothingAndMissingOnesAreLeftOut)
{
    Load(kLetters);
    Stroke("A");
    EXPECT_EQ(m_end, (SheetPoint{0, 0})) << "one character: no move after it";
    Stroke("A!");
    EXPECT_EQ(m_end, (SheetPoint{3333, 0}));
    // No glyph for the space (0xA3A0) nor for "Z": no gap, no advance.
    EXPECT_EQ(Stroke("A A"), (std::vector<Segment>{{0, 0, 1333, 0}, {3333, 0, 4666, 0}}));
    EXPECT_EQ(Stroke("AZA"), (std::vector<Segment>{{0, 0, 1333, 0}, {3333, 0, 4666, 0}}));
    // A lead byte at the end pairs with the terminating zero: 0xB000, which is not there.
    EXPECT_EQ(Stroke("A\xB0"), (std::vector<Segment>{{0, 0, 1333, 0}}));
    EXPECT_TRUE(Stroke("").empty());
}

TEST_F(StrokeFont, ASpaceGlyphAddsItsWidth)
{
    std::vector<Glyph> glyphs = kLetters;
    glyphs.push_back({0xA3A0, Shape({2, 0x30})}); // three units, pen up
    Load(glyphs);
    EXPECT_EQ(Stroke("A A"), (std::vector<Segment>{{0, 0, 1333, 0}, {6333, 0, 7666, 0}}));
}

// One glyph's shape bytes at the origin, angle 0, scale 1: its segments (micrometres) and width.
struct ShapeCase {
    const char* name;
    std::vector<uint8_t> body;
    std::vector<Segment> segments;
    int32_t width;
};

const std::vector<ShapeCase> kShapes = {
    {"vector, four units along x", {0x40}, {{0, 0, 1333, 0}}, 4},
    {"sixteen directions on the half grid", {0x21, 0x23, 0x2A}, {{0, 0, 666, 333}, {666, 333, 1000, 1000}, {1000, 1000, 333, 333}}, 3},
    {"pen up moves but draws nothing", {2, 0x40, 1, 0x20}, {{1333, 0, 2000, 0}}, 6},
    {"multiply by 2, then a unit vector up", {4, 2, 0x14}, {{0, 0, 0, 666}}, 0},
    {"divide by 2 after multiplying by 4", {4, 4, 3, 2, 0x10}, {{0, 0, 666, 0}}, 2},
    {"divide by 0 leaves the scale", {3, 0, 0x40}, {{0, 0, 1333, 0}}, 4},
    {"scale taken to 8 bits", {4, 16, 4, 16, 0x40}, {{0, 0, 0, 0}}, 0},
    // Turned points add a half and cut toward zero, so -2 units land on -1.
    {"offset, signed", {8, 3, 0xFE}, {{0, 0, 1000, -333}}, 3},
    {"offset scaled to a signed byte", {4, 100, 8, 2, 0}, {{0, 0, -18333, 0}}, 56},
    {"offsets until (0, 0)", {9, 1, 0, 0, 1, 0, 0, 0x40}, {{0, 0, 333, 0}, {333, 0, 333, 333}, {333, 333, 1666, 333}}, 5},
    {"bulge arcs shift without drawing or width", {13, 5, 0, 0x10, 0, 0, 0x40}, {{1666, 0, 3000, 0}}, 4},
    {"subshape 0 takes two more bytes", {7, 0, 0x40, 0x40, 0x40}, {{0, 0, 1333, 0}}, 4},
    {"subshape n takes one", {7, 5, 0x40}, {{0, 0, 1333, 0}}, 4},
    {"arc operands are read past", {10, 0x40, 0x40, 11, 1, 2, 3, 4, 5, 12, 0x40, 0x40, 0x40, 0x40}, {{0, 0, 1333, 0}}, 4},
    {"5, 6 and 15 take nothing", {5, 6, 15, 0x40}, {{0, 0, 1333, 0}}, 4},
    {"skip keeps the pen down", {14, 2, 0x40}, {{0, 0, 1333, 0}}, 4},
    {"skip passes a whole offset list", {14, 9, 1, 0, 2, 0, 0, 0, 0x40}, {{0, 0, 1333, 0}}, 4},
    {"skip leaves the scale and the width", {14, 4, 9, 14, 0x70, 0x10}, {{0, 0, 333, 0}}, 1},
    {"skip is cleared by the skipped 14", {14, 14, 2, 0x40}, {}, 4},
    {"no move: width 0", {1, 2}, {}, 0},
    {"offset past the glyph's end", {0x40, 8, 3}, {{0, 0, 1333, 0}}, 4},
};

TEST_F(StrokeFont, ShapeBytes)
{
    for (const ShapeCase& c : kShapes) {
        // The glyph's bytes without the terminator, so that a cut operand lies at the end.
        std::vector<uint8_t> bytes = c.body;
        bytes.insert(bytes.begin(), 0);
        Load({{FullWidth('A'), bytes}, {FullWidth('B'), Shape({0x10})}});
        EXPECT_EQ(Stroke("A"), c.segments) << c.name;
        ASSERT_GE(sheet->FindGlyph(FullWidth('A')), 0);
        sheet->m_nStrokeCount = 0;
        EXPECT_EQ(sheet->StrokeGlyph(0, 0, 0, 1), c.width) << c.name;
        // The next glyph starts the width (in thirds of a millimetre) and 2 mm further on.
        const std::vector<Segment> two = Stroke("AB");
        ASSERT_FALSE(two.empty()) << c.name;
        EXPECT_EQ(two.back().x0, c.width * 1000 / 3 + 2000) << c.name;
    }
}

TEST_F(StrokeFont, AStartingScaleMultipliesVectors)
{
    Load({{FullWidth('A'), Shape({0x40})}});
    ASSERT_GE(sheet->FindGlyph(FullWidth('A')), 0);
    sheet->m_nStrokeCount = 0;
    EXPECT_EQ(sheet->StrokeGlyph(100, 200, 0, 3), 12);
    EXPECT_EQ(Segments(), (std::vector<Segment>{{100, 200, 4100, 200}}));
}

TEST_F(StrokeFont, TheBufferTakesWholeSegmentsUpTo60000Points)
{
    std::vector<uint8_t> many(20001, 0x10); // 20000 unit vectors
    many[0] = 0;
    Load({{FullWidth('A'), many}});
    Stroke("AAA");
    EXPECT_EQ(sheet->m_nStrokeCount, kStrokePoints);
    // The second glyph starts at 6666666 + 2000 and gets 10000 of its segments in.
    const std::vector<Segment> s = Segments();
    EXPECT_EQ(s[29999], (Segment{10001666, 0, 10001999, 0}));
}

TEST_F(StrokeFont, AGlyphOutsideTheFileDrawsNothing)
{
    std::vector<uint8_t> font = BigFont({{FullWidth('A'), Shape({0x40})}, {FullWidth('B'), Shape({0x40})}});
    const size_t nEntryB = 31 + 4 + 8;
    // B's count runs one byte past the end; then its offset lies past the end.
    font[nEntryB + 2] = 4;
    ASSERT_TRUE(sheet->LoadStrokeFontIndex(font.data(), font.size()));
    EXPECT_EQ(Stroke("BA"), (std::vector<Segment>{{2000, 0, 3333, 0}})) << "B: width 0, then 2 mm";
    font[nEntryB + 2] = 3;
    font[nEntryB + 7] = 0x80;
    ASSERT_TRUE(sheet->LoadStrokeFontIndex(font.data(), font.size()));
    EXPECT_EQ(Stroke("BA"), (std::vector<Segment>{{2000, 0, 3333, 0}}));
}

struct HostileFont {
    const char* name;
    std::vector<uint8_t> bytes;
};

std::vector<HostileFont> HostileFonts()
{
    const std::vector<uint8_t> good = BigFont({{FullWidth('A'), Shape({0x40})}, {FullWidth('B'), Shape({0x20})}});
    std::vector<HostileFont> v;
    v.push_back({"empty", {}});
    v.push_back({"shorter than the counts", std::vector<uint8_t>(good.begin(), good.begin() + 30)});
    std::vector<uint8_t> f = good;
    f[29] = 0xFF;
    f[30] = 0xFF;
    v.push_back({"ranges past the end", f});
    f = good;
    f[27] = 0x00;
    f[28] = 0x10;
    v.push_back({"glyph count past the end", f});
    v.push_back({"index cut by a byte", std::vector<uint8_t>(good.begin(), good.begin() + 31 + 4 + 15)});
    f = good;
    f.resize(strokefont::kMaxFileBytes + 1, 0);
    v.push_back({"larger than any font", f});
    return v;
}

TEST_F(StrokeFont, HostileFilesAreRefusedAndLeaveNoIndex)
{
    Load(kLetters);
    for (const HostileFont& h : HostileFonts()) {
        EXPECT_FALSE(sheet->LoadStrokeFontIndex(h.bytes.data(), h.bytes.size())) << h.name;
        EXPECT_TRUE(sheet->m_glyphIndex.empty()) << h.name;
        EXPECT_EQ(sheet->m_nGlyphCount, 0) << h.name;
        EXPECT_TRUE(Stroke("A").empty()) << h.name;
    }
    EXPECT_FALSE(sheet->LoadStrokeFontIndex(nullptr, 100));
    // The smallest font there is: no glyphs, no ranges.
    const std::vector<uint8_t> bare = BigFont({}, 0);
    EXPECT_TRUE(sheet->LoadStrokeFontIndex(bare.data(), bare.size()));
    EXPECT_TRUE(Stroke("A").empty());
}

// Every command kind in one font, so that cuts and flips reach each branch.
std::vector<uint8_t> EveryCommandFont()
{
    return BigFont({
        {FullWidth('A'), Shape({1, 0x40, 2, 0x24, 1, 3, 2, 4, 3, 0x18})},
        {FullWidth('B'), Shape({7, 0, 1, 2, 8, 5, 0xFB, 9, 1, 1, 0xFF, 2, 0, 0, 10, 1, 2})},
        {FullWidth('C'), Shape({11, 1, 2, 3, 4, 5, 12, 1, 2, 3, 13, 2, 2, 9, 0, 0, 14, 9, 1, 1, 0, 0, 0xF7})},
        {0xB0A1, Shape({5, 6, 15, 14, 8, 1, 1, 0x9C})},
    });
}

void StrokeEverything(CSheetLayoutCore& sheet)
{
    sheet.m_nStrokeCount = 0;
    sheet.StrokeText("ABC \xB0\xA1" "ABC", 1000, 1000, 33, 2);
    ASSERT_GE(sheet.m_nStrokeCount, 0);
    ASSERT_LE(sheet.m_nStrokeCount, kStrokePoints);
    ASSERT_EQ(sheet.m_nStrokeCount % 2, 0);
}

TEST_F(StrokeFont, EveryTruncationIsReadOrRefused)
{
    const std::vector<uint8_t> font = EveryCommandFont();
    for (size_t n = 0; n <= font.size(); ++n) {
        const std::vector<uint8_t> cut(font.begin(), font.begin() + n);
        if (sheet->LoadStrokeFontIndex(cut.data(), cut.size()))
            StrokeEverything(*sheet);
        else
            EXPECT_TRUE(sheet->m_glyphIndex.empty());
    }
}

TEST_F(StrokeFont, EveryBitFlipIsReadOrRefused)
{
    const std::vector<uint8_t> font = EveryCommandFont();
    for (size_t i = 0; i < font.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<uint8_t> flipped = font;
            flipped[i] ^= (uint8_t)(1 << bit);
            if (sheet->LoadStrokeFontIndex(flipped.data(), flipped.size()))
                StrokeEverything(*sheet);
        }
    }
}

} // namespace
