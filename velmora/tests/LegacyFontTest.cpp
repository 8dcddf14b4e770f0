// The older text functions' state and text layout: the big-font index, glyph lookup, texts to
// codes, glyph placement, rotation and fitting; and damaged fonts through all of it.
#include "LegacyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace shxtest;

namespace {

const ShxIntRect kNoFit = {0, 0, 0, 0};

struct TextEngine : LegacyEngine {
    TextEngine() : LegacyEngine(LegacyTextGlyphs()) {}
    // Lays out with the zero rectangle, pen (0, 0), angle 0, scale 1 unless given.
    bool Lay(const char* text, bool bString = true, ShxIntRect fit = kNoFit, float angle = 0, ShxIntPoint pen = {0, 0})
    {
        return font.LayOutText(text, kLegacyFontPath, pen, fit, angle, 1, bString, list);
    }
};

TEST(LegacyFont, IndexLoadsFromTheCountsAndRangeTable)
{
    LegacyEngine e(LegacyTextGlyphs());
    e.files.Put("two ranges", BigFont(4, 1, LegacyTextGlyphs(), 2));
    ASSERT_TRUE(e.font.LoadIndex("two ranges"));
    EXPECT_EQ(e.font.GetEntryCount(), 6);
    EXPECT_EQ(e.font.GetRangeCount(), 2);
    // The index entry of code 0 comes first, then the glyphs in file order.
    const std::string bytes = BigFont(4, 1, LegacyTextGlyphs(), 2);
    EXPECT_EQ(e.font.Locate(0xA3A1), (int32_t)(bytes.size() - 7));
    EXPECT_EQ(e.font.GetCurrentGlyph().code, 0xA3A1);
    EXPECT_EQ(e.font.GetCurrentGlyph().byteCount, 1);
    EXPECT_EQ(e.font.Locate(0xA3A0), -1);
    EXPECT_EQ(e.font.GetCurrentGlyph().code, 0xA3A1);
}

TEST(LegacyFont, FirstEntryOfACodeWins)
{
    LegacyEngine e({{0xA3A1, Raw({0x10})}, {0xA3A1, Raw({0x14, 0x14})}});
    ASSERT_TRUE(e.font.LoadIndex(kLegacyFontPath));
    e.font.Locate(0xA3A1);
    EXPECT_EQ(e.font.GetCurrentGlyph().byteCount, 1);
}

TEST(LegacyFont, IndexThatTheFileDoesNotHoldIsRefused)
{
    const std::string good = BigFont(4, 1, LegacyTextGlyphs());
    const size_t indexEnd = 31 + 4 + 8 * 6;
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    const Case cases[] = {
        {"whole font", good, true},
        {"index and nothing after it", good.substr(0, indexEnd), true},
        {"index one byte short", good.substr(0, indexEnd - 1), false},
        {"no range count", good.substr(0, 30), false},
        {"empty file", "", false},
        {"entry count past the file", [&] {
             std::string s = good;
             PutU16(s, 27, 60000);
             return s;
         }(),
         false},
        {"range count past the file", [&] {
             std::string s = good;
             PutU16(s, 29, 65535);
             return s;
         }(),
         false},
    };
    for (const Case& c : cases) {
        LegacyEngine e({});
        e.files.Put("f", c.bytes);
        EXPECT_EQ(e.font.LoadIndex("f"), c.loads) << c.name;
        EXPECT_EQ(e.font.HasIndex(), c.loads) << c.name;
    }
    LegacyEngine e({});
    EXPECT_FALSE(e.font.LoadIndex(""));
    EXPECT_FALSE(e.font.LoadIndex(nullptr));
    EXPECT_FALSE(e.font.LoadIndex("no such file"));
}

TEST(LegacyFont, LoadingReplacesTheIndexAndAFailedLoadKeepsIt)
{
    LegacyEngine e(LegacyTextGlyphs());
    e.files.Put("small", BigFont(4, 1, {{0x4141, Raw({0x10})}}));
    ASSERT_TRUE(e.font.LoadIndex(kLegacyFontPath));
    ASSERT_TRUE(e.font.LoadIndex("small"));
    EXPECT_EQ(e.font.GetEntryCount(), 2);
    EXPECT_EQ(e.font.Locate(0xA3C1), -1);
    EXPECT_FALSE(e.font.LoadIndex("missing"));
    EXPECT_EQ(e.font.GetEntryCount(), 2);
    EXPECT_NE(e.font.Locate(0x4141), -1);
}

TEST(LegacyFont, FreeTempMemReleasesIndexAndStackOnce)
{
    LegacyEngine e(LegacyTextGlyphs());
    ASSERT_TRUE(e.font.LoadIndex(kLegacyFontPath));
    e.font.NewPointStack();
    e.font.GetPointStack()->Push(ShxIntPoint{1, 2});
    e.font.FreeTempMem();
    EXPECT_FALSE(e.font.HasIndex());
    EXPECT_EQ(e.font.GetEntryCount(), 0);
    EXPECT_EQ(e.font.GetPointStack(), nullptr);
    EXPECT_EQ(e.font.Locate(0xA3C1), -1);
    e.font.FreeTempMem();
    EXPECT_FALSE(e.font.HasIndex());
}

TEST(LegacyFont, PointStackPopsInReverseAndGivesZeroWhenEmpty)
{
    CPointStack stack;
    EXPECT_TRUE(stack.IsEmpty());
    stack.Push(ShxIntPoint{1, 2});
    stack.Push(ShxIntPoint{3, 4});
    EXPECT_EQ(stack.Pop(), (ShxIntPoint{3, 4}));
    EXPECT_EQ(stack.Pop(), (ShxIntPoint{1, 2}));
    EXPECT_EQ(stack.Pop(), (ShxIntPoint{0, 0}));
    stack.Push(ShxIntPoint{5, 6});
    // The rest is freed with the stack.
}

TEST(LegacyFont, InterpreterMakesAStackWhenNoneExists)
{
    LegacyEngine e({{0xB0A1, Raw({0x10, 5, 0x20, 6, 0x14})}});
    EXPECT_EQ(e.Run(0xB0A1), 3);
    EXPECT_EQ(e.Pairs(), "0,0 333,0; 333,0 999,0; 333,0 333,333");
    // The pushed point was popped; a later pop finds the stack empty.
    ASSERT_NE(e.font.GetPointStack(), nullptr);
    EXPECT_TRUE(e.font.GetPointStack()->IsEmpty());
}

// ---- texts

struct TextCase {
    const char* name;
    const char* text;
    bool bString;
    const char* expected;
};

const TextCase kTextCases[] = {
    {"A! gives the full-width A and !", "A!", true, "0,0 0,333; 0,333 333,333; 2333,0 2333,666"},
    {"B0 A1 gives one double-byte code", "\xB0\xA1", true, "0,0 999,0"},
    {"a lead byte at the end pairs with the terminator", "\xB0", true, "0,0 1332,0"},
    {"a missing space leaves no gap", "A B", true, "0,0 0,333; 0,333 333,333; 2333,0 2333,333"},
    {"codes the font lacks are dropped", "?A", true, "0,0 0,333; 0,333 333,333"},
    {"the first glyph keeps its left bearing, later ones start at the pen", "BB", true,
     "666,0 666,333; 2666,0 2666,333"},
    {"the character form neither aligns nor spaces, and advances in font units", "BB", false,
     "666,0 666,333; 668,0 668,333"},
    {"empty text", "", true, ""},
};

TEST(LegacyFont, TextsBecomeGlyphSegments)
{
    for (const TextCase& c : kTextCases) {
        TextEngine e;
        e.points.Add(ShxIntPoint{9, 9});
        ASSERT_TRUE(e.Lay(c.text, c.bString)) << c.name;
        EXPECT_EQ(e.Pairs(), c.expected) << c.name;
        // Every text call leaves no index and no stack behind.
        EXPECT_FALSE(e.font.HasIndex()) << c.name;
        EXPECT_EQ(e.font.GetPointStack(), nullptr) << c.name;
    }
}

TEST(LegacyFont, EmptyTextLeavesNothingToRotateOrStretch)
{
    TextEngine e;
    ASSERT_TRUE(e.Lay(""));
    EXPECT_EQ(e.points.GetSize(), 0u);
    EXPECT_EQ(CShxLegacyFont::Rotate(e.list, {0, 0}, 90), 0);
    EXPECT_EQ(CShxLegacyFont::Stretch(e.list, {0, 0, 10, 10}), 0);
}

TEST(LegacyFont, FontThatDoesNotLoadLeavesTheListAlone)
{
    TextEngine e;
    e.points.Add(ShxIntPoint{9, 9});
    EXPECT_FALSE(e.font.LayOutText("A", "missing", {0, 0}, kNoFit, 0, 1, true, e.list));
    EXPECT_FALSE(e.font.LayOutText("A", "", {0, 0}, kNoFit, 0, 1, true, e.list));
    EXPECT_EQ(e.Pairs(), "9,9");
}

TEST(LegacyFont, PenOffsetsAndAngleTurnsAboutTheOrigin)
{
    TextEngine e;
    ASSERT_TRUE(e.Lay("!", true, kNoFit, 90, {1000, 0}));
    // (1000, 0)-(1000, 666) a quarter turn about (0, 0).
    EXPECT_EQ(e.Pairs(), "0,1000 -665,1000");
    // The advance runs along x whatever the angle: the second glyph sits 2000 further on
    // before the whole is turned.
    ASSERT_TRUE(e.Lay("!!", true, kNoFit, 90));
    EXPECT_EQ(e.Pairs(), "0,0 -665,0; 0,2000 -665,2000");
}

TEST(LegacyFont, FitRectangleFillsXAndTurnsYOver)
{
    TextEngine e;
    ASSERT_TRUE(e.Lay("A!", true, ShxIntRect{10, 20, 110, 220}));
    ASSERT_EQ(e.points.GetSize(), 6u);
    int minX = INT32_MAX, maxX = INT32_MIN;
    for (uint32_t i = 0; i < e.points.GetSize(); ++i) {
        minX = std::min(minX, e.points.GetAt(i).x);
        maxX = std::max(maxX, e.points.GetAt(i).x);
    }
    EXPECT_EQ(minX, 10);
    EXPECT_EQ(maxX, 110);
    // The glyphs' foot (y 0) lands on the bottom, the stem's top (y 666) on the top.
    EXPECT_EQ(e.points.GetAt(0), (ShxIntPoint{10, 220}));
    EXPECT_EQ(e.points.GetAt(5), (ShxIntPoint{110, 20}));
    EXPECT_NEAR(e.points.GetAt(1).y, 220 - 100, 1);
}

TEST(LegacyFont, StretchCases)
{
    struct Case {
        const char* name;
        std::vector<ShxIntPoint> points;
        ShxIntRect fit;
        int result;
        std::string expected;
    };
    const Case cases[] = {
        {"the zero rectangle changes nothing", {{-5, 3}, {7, 9}}, kNoFit, 2, "-5,3 7,9"},
        {"the box fills the rectangle", {{-5, 3}, {5, 13}}, {0, 0, 100, 50}, 1, "0,50 100,0"},
        {"all on one x: the left edge", {{4, 0}, {4, 10}}, {10, 20, 110, 220}, 1, "10,220 10,20"},
        {"all on one y: the bottom edge", {{0, 4}, {10, 4}}, {10, 20, 110, 220}, 1, "10,220 110,220"},
        {"one point: the bottom-left corner", {{7, 7}}, {10, 20, 110, 220}, 1, "10,220"},
        {"an inverted rectangle mirrors", {{0, 0}, {10, 10}}, {100, 100, 0, 0}, 1, "100,0 0,100"},
    };
    for (const Case& c : cases) {
        CSArray<ShxIntPoint> points(5);
        for (const ShxIntPoint& p : c.points)
            points.Add(p);
        CShxPointListOf<ShxIntPoint> list(points);
        EXPECT_EQ(CShxLegacyFont::Stretch(list, c.fit), c.result) << c.name;
        std::string got;
        for (uint32_t i = 0; i < points.GetSize(); ++i)
            got += (i ? " " : "") + std::to_string(points.GetAt(i).x) + "," + std::to_string(points.GetAt(i).y);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(LegacyFont, RotateTurnsAboutTheCentreWithTheSameRounding)
{
    CSArray<ShxIntPoint> points(5);
    CShxPointListOf<ShxIntPoint> list(points);
    points.Add(ShxIntPoint{1000, 0});
    points.Add(ShxIntPoint{-3, 0});
    EXPECT_EQ(CShxLegacyFont::Rotate(list, {0, 0}, 0), 1);
    EXPECT_EQ(points.GetAt(0), (ShxIntPoint{1000, 0}));
    EXPECT_EQ(points.GetAt(1), (ShxIntPoint{-2, 0}));
    EXPECT_EQ(CShxLegacyFont::Rotate(list, {0, 0}, 90), 1);
    EXPECT_EQ(points.GetAt(0), (ShxIntPoint{0, 1000}));
    EXPECT_EQ(CShxLegacyFont::Rotate(list, {100, 100}, 180), 1);
    EXPECT_EQ(points.GetAt(0), (ShxIntPoint{200, -799}));
}

// ---- damaged fonts

std::vector<Glyph> RichGlyphs()
{
    return {{0x41, Raw({0x14, 7, 0x42, 0x10})},
            {0x42, Raw({5, 0x20, 6, 7, 0x41, 14, 8, 1, 1})},
            {0xA3C1, Raw({2, 0x10, 1, 9, 1, 1, 0, 0, 7, 0x41, 12, 8, 0, 127})},
            {0xA3C2, Raw({10, 3, 0x12, 11, 10, 20, 0, 6, 0x21, 13, 4, 4, 60, 3, 0, 0, 0, 0})},
            {0xA3C3, Raw({3, 2, 4, 0xFF, 0x1C, 7, 0, 5, 5, 6, 6})}};
}

// Every glyph through every interpreter, then a text through the layout: nothing may read
// outside the bytes or misbehave, whatever the bytes say.
void Exercise(const std::string& bytes)
{
    LegacyEngine e({});
    e.files.Put(kLegacyFontPath, bytes);
    const std::vector<int32_t> values = CShxLegacyFont::ParseShapeSource(bytes);
    if (e.font.LoadIndex(kLegacyFontPath)) {
        for (int code : {0x41, 0x42, 0xA3C1, 0xA3C2, 0xA3C3, 0})
            for (auto v : {CShxLegacyFont::variantCurrent, CShxLegacyFont::variantEarlier, CShxLegacyFont::variantDebug})
                e.Run(code, 2.0, v, &values);
    }
    e.font.LayOutText("ABC\xB0", kLegacyFontPath, {5, 5}, ShxIntRect{0, 0, 100, 100}, 30, 3, true, e.list);
    e.font.LayOutText("ABC", kLegacyFontPath, {5, 5}, kNoFit, -30, 1, false, e.list);
    e.font.FreeTempMem();
}

TEST(LegacyFont, DamagedFontsNeverMisbehave)
{
    const std::string good = BigFont(4, 1, RichGlyphs(), 2);
    Exercise(good);
    for (size_t n = 0; n < good.size(); ++n)
        Exercise(good.substr(0, n));
    for (size_t i = 0; i < good.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            std::string s = good;
            s[i] = (char)(s[i] ^ (1 << bit));
            Exercise(s);
        }
}

} // namespace
