// Damaged fonts: deterministic mutations of valid fixtures must load or be refused, and draw
// whatever they hold, without ever reading outside the file or crashing.
#include "ShxFixtures.h"
#include "ShxFont.h"
#include "ShxTextState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace shxtest;

namespace {

std::vector<Glyph> RichGlyphs(int firstCode)
{
    return {
        {firstCode, Def({2, 1, 0x14, 0x18, 9, 4, 0, 0, 4, 0, 0, 0})},
        {firstCode + 1, Def({10, 4, 0x92, 11, 128, 64, 0, 4, 0x01, 0})},
        {firstCode + 2, Def({12, 8, 0, 127, 13, 8, 0, 0x81, 4, 4, 0, 0, 0, 0})},
        {firstCode + 3, Def({5, 3, 2, 0x40, 6, 4, 3, 7, 0, 1, 2, 14, 8, 1, 1, 0})},
    };
}

struct Fixture {
    const char* name;
    std::string bytes;
    int codeKind;
};

std::vector<Fixture> Fixtures()
{
    return {
        {"shapes file", ShapesFile(8, 2, RichGlyphs('A')), CShxFont::codeBase},
        {"unifont", Unifont(8, 2, RichGlyphs('A')), CShxFont::codeBase},
        {"big font", BigFont(8, 2, RichGlyphs(0xB0A1), 2), CShxFont::codeBig},
    };
}

// Loads the bytes and runs every indexed glyph through drawing, extents and point output.
void Exercise(const std::string& bytes, int codeKind)
{
    CShxFont font;
    int slot = 0;
    font.LoadFromMemory("C:\\fonts\\damaged.shx", Bytes(bytes), &slot);
    CShxGroup group;
    const auto& index = codeKind == CShxFont::codeBase ? font.GetBaseIndex() : font.GetBigIndex();
    for (const auto& entry : index)
        font.DrawChar(entry.first, codeKind, group);
    CSArray<Vertex> list(5);
    CSArray<Vertex>* previous = g_pVertexList;
    g_pVertexList = &list;
    group.EmitPoints();
    g_pVertexList = previous;
    for (int i = 0; i < group.GetCount(); ++i) {
        const CShxEntity* e = group.GetAt(i);
        volatile double extent = e->MinX() + e->MaxX() + e->MinY() + e->MaxY();
        (void)extent;
    }
}

TEST(DamagedFont, EveryTruncationIsSafe)
{
    for (const Fixture& f : Fixtures())
        for (size_t n = 0; n < f.bytes.size(); ++n)
            Exercise(f.bytes.substr(0, n), f.codeKind);
}

TEST(DamagedFont, EveryBitFlipIsSafe)
{
    for (const Fixture& f : Fixtures())
        for (size_t i = 0; i < f.bytes.size(); ++i)
            for (int bit = 0; bit < 8; ++bit) {
                std::string s = f.bytes;
                s[i] = (char)(s[i] ^ (1 << bit));
                Exercise(s, f.codeKind);
            }
}

TEST(DamagedFont, EveryByteValueInEveryPositionOfAGlyphIsSafe)
{
    // Overwrites each byte of the glyph area with every value: every command and operand
    // meets every other, including unfinished lists at the end of the buffer.
    for (const Fixture& f : Fixtures()) {
        size_t glyphStart = f.bytes.size() - 20;
        for (size_t i = glyphStart; i < f.bytes.size(); ++i)
            for (int v = 0; v < 256; ++v) {
                std::string s = f.bytes;
                s[i] = (char)v;
                Exercise(s, f.codeKind);
            }
    }
}

TEST(DamagedFont, AGlyphWithoutItsEndRunsOnToTheLongestDefinition)
{
    // 'a' lacks its terminating 0 and is shorter than the longest definition: it runs into the
    // first byte of 'b' (a name byte that reads as a vector up), as a read of the longest
    // length from the file would.
    std::string a = Def({2, 1, 0x10}), b = Def({0x10, 0x10, 0}, "\x14");
    CShxFont font;
    ASSERT_TRUE(font.LoadFromMemory("C:\\f.shx", Bytes(ShapesFile(4, 0, {{'a', a}, {'b', b}})), nullptr));
    CShxGroup group;
    ASSERT_TRUE(font.DrawChar('b', CShxFont::codeBase, group));
    ASSERT_TRUE(font.DrawChar('a', CShxFont::codeBase, group));
    EXPECT_EQ(Describe(group), "P 0.25,0 0.5,0; P 0,0 0.25,0 0.25,0.25");
}

TEST(DamagedFont, UnendedListsAtTheEndOfTheBufferStop)
{
    for (int code : {9, 13}) {
        std::string def = Def({2, 1, code, 4, 4, 4, 4, 4, 4, 4});
        CShxFont font;
        ASSERT_TRUE(font.LoadFromMemory("C:\\f.shx", Bytes(ShapesFile(4, 0, {{'a', def}})), nullptr));
        CShxGroup group;
        EXPECT_TRUE(font.DrawChar('a', CShxFont::codeBase, group));
        EXPECT_GT(group.GetCount(), 0) << "code " << code;
    }
}

TEST(DamagedFont, HugeScalesStayFinite)
{
    // Scale multiplied by 255 ten times, then a long vector: large, but a number.
    std::vector<int> bytes = {2, 1};
    for (int i = 0; i < 10; ++i) {
        bytes.push_back(4);
        bytes.push_back(255);
    }
    bytes.push_back(0xF0);
    bytes.push_back(0);
    std::string def(1, '\0');
    for (int b : bytes)
        def += (char)b;
    CShxFont font;
    ASSERT_TRUE(font.LoadFromMemory("C:\\f.shx", Bytes(ShapesFile(1, 0, {{'a', def}})), nullptr));
    CShxGroup group;
    ASSERT_TRUE(font.DrawChar('a', CShxFont::codeBase, group));
    ASSERT_EQ(group.GetCount(), 1);
    EXPECT_TRUE(std::isfinite(group.GetAt(0)->MaxX()));
}

} // namespace
