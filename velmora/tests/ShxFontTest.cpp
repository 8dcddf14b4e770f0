// Recognition of the three font kinds by structure, indexing, and the slots they go into.
#include "ShxFixtures.h"
#include "ShxFont.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace shxtest;

namespace {

const char* kPath = "C:\\fonts\\test.shx";

std::string OneGlyph() { return Def({2, 1, 0x10, 0}); }

std::string ValidShapes() { return ShapesFile(10, 2, {{'A', OneGlyph()}, {'B', OneGlyph()}}); }
std::string ValidUnifont() { return Unifont(10, 2, {{'A', OneGlyph()}, {'B', OneGlyph()}}); }
std::string ValidBig(int ranges = 1) { return BigFont(16, 2, {{0xB0A1, OneGlyph()}, {0xB0A2, OneGlyph()}}, ranges); }

// Offsets of fields in the fixture files.
const size_t kShapesCount = 28, kShapesFirstCode = 30;
const size_t kUnifontCount = 25;
const size_t kBigRanges = 29;

std::string Patched(std::string s, const std::function<void(std::string&)>& patch)
{
    patch(s);
    return s;
}

struct LoadCase {
    const char* name;
    std::string bytes;
    bool loaded;
    int slot;     // as reported through the loaded-slot pointer
    int baseKind; // afterwards
    int bigKind;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class FontLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(FontLoad, RecognisesByStructure)
{
    const LoadCase& c = GetParam();
    CShxFont font;
    int slot = -1;
    EXPECT_EQ(font.LoadFromMemory(kPath, Bytes(c.bytes), &slot), c.loaded) << c.name;
    EXPECT_EQ(slot, c.slot) << c.name;
    EXPECT_EQ(font.GetBaseKind(), c.baseKind) << c.name;
    EXPECT_EQ(font.GetBigKind(), c.bigKind) << c.name;
    if (!c.loaded && c.slot == 1) {
        // Nothing recognised: neither slot took anything.
        EXPECT_TRUE(font.GetBasePath().empty());
        EXPECT_TRUE(font.GetBigPath().empty());
    }
}

const LoadCase kLoadCases[] = {
    {"shapes file", ValidShapes(), true, 2, 1, 0},
    {"unifont", ValidUnifont(), true, 2, 3, 0},
    {"big font", ValidBig(), true, 1, 0, 2},
    {"big font with 20 ranges", ValidBig(20), true, 1, 0, 2},
    {"empty file", "", false, 1, 0, 0},
    {"header only", std::string(28, 'x'), false, 1, 0, 0},
    {"shapes entry 0 code not zero", Patched(ValidShapes(), [](std::string& s) { PutU16(s, kShapesFirstCode, 'A'); }), false,
     1, 0, 0},
    {"shapes count zero", Patched(ValidShapes(), [](std::string& s) { PutU16(s, kShapesCount, 0); }), false, 1, 0, 0},
    {"shapes count negative", Patched(ValidShapes(), [](std::string& s) { PutU16(s, kShapesCount, 0x8003); }), false, 1, 0,
     0},
    {"shapes count past the end", Patched(ValidShapes(), [](std::string& s) { PutU16(s, kShapesCount, 30000); }), false, 1,
     0, 0},
    {"shapes above below below", ShapesFile(10, 12, {{'A', OneGlyph()}}), false, 1, 0, 0},
    {"shapes above zero", ShapesFile(0, 0, {{'A', OneGlyph()}}), false, 1, 0, 0},
    {"shapes modes 3", ShapesFile(10, 2, {{'A', OneGlyph()}}, 3), false, 1, 0, 0},
    {"shapes name runs to the end", ValidShapes().substr(0, 30 + 4 * 3 + 4), false, 1, 0, 0},
    {"shapes font info cut after the name", ValidShapes().substr(0, 30 + 4 * 3 + 9), false, 1, 0, 0},
    {"unifont count high half not zero", Patched(ValidUnifont(), [](std::string& s) { PutU16(s, kUnifontCount + 2, 1); }),
     false, 1, 0, 0},
    {"unifont count zero", Patched(ValidUnifont(), [](std::string& s) { PutU16(s, kUnifontCount, 0); }), false, 1, 0, 0},
    {"unifont above below below", Unifont(3, 4, {{'A', OneGlyph()}}), false, 1, 0, 0},
    // The header is there but the third record is cut: the first glyph stays indexed.
    {"unifont records cut short", ValidUnifont().substr(0, ValidUnifont().size() - OneGlyph().size() - 2), false, 2, 3, 0},
    {"big font 21 ranges", ValidBig(21), false, 1, 0, 0},
    {"big font no range", Patched(ValidBig(), [](std::string& s) { PutU16(s, kBigRanges, 0); }), false, 1, 0, 0},
    {"big font entry 0 code not zero", Patched(ValidBig(), [](std::string& s) { PutU16(s, 35, 1); }), false, 1, 0, 0},
    {"big font entry 0 offset zero", Patched(ValidBig(), [](std::string& s) { PutU32(s, 39, 0); }), false, 1, 0, 0},
    {"big font entry 0 offset negative", Patched(ValidBig(), [](std::string& s) { PutU32(s, 39, 0x80000000LL); }), false, 1,
     0, 0},
    {"big font entry 0 offset past the end", Patched(ValidBig(), [](std::string& s) { PutU32(s, 39, 100000); }), false, 1,
     0, 0},
    {"big font modes 3", BigFont(16, 2, {{0xB0A1, OneGlyph()}}, 1, 3), false, 1, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, FontLoad, ::testing::ValuesIn(kLoadCases));

TEST(FontLoad, BigFontIndexCutShortKeepsWhatWasRead)
{
    // Entry 0's font information sits in the header, so recognition does not need the index.
    std::string s("x bigfont\0\x10\x02\x00", 13);
    s.resize(27, '\x1a');
    s += std::string(4 + 4 + 8 + 8, '\0');
    PutU16(s, 27, 4);  // four entries claimed, one present besides entry 0
    PutU16(s, 29, 1);  // one range
    PutU32(s, 39, 2);  // entry 0: the information at offset 2
    PutU16(s, 43, 0xB0A1);
    PutU16(s, 45, 3);
    PutU32(s, 47, 51); // entry 1's definition right after the index
    s += std::string("\0\x10\0", 3);
    CShxFont font;
    int slot = 0;
    EXPECT_FALSE(font.LoadFromMemory(kPath, Bytes(s), &slot));
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(font.GetBigIndex().size(), 1u);
    EXPECT_EQ(font.GetBigPath(), kPath);
    EXPECT_EQ(font.GetBigAbove(), 16);
}

// A shapes file whose bytes also pass the big-font test: 256 index entries make the range
// count 1, and entries 1 to 3 are chosen so that the big-font view of them reads code 0 and
// offset 1280, where a second font-information record sits.
std::string ShapesFileThatLooksBig()
{
    std::string s = ShapesFile(10, 2, {{'A', std::string(256, '\0')}, {'B', std::string(5, '\0')}, {0x100, OneGlyph()}});
    s = s.substr(0, 30 + 4 * 4); // header, count and the first four index entries
    PutU16(s, kShapesCount, 256);
    s += std::string(4 * 252, '\0');
    s += std::string("fixture\0\x0A\x02\x00", 11);
    s.resize(1280, '\0');
    s += std::string("other\0\x1E\x03\x00", 9);
    return s;
}

TEST(FontLoad, AFileOfBothKindsGoesToTheBaseSlotAndLeavesTheBigFontAlone)
{
    CShxFont font;
    ASSERT_TRUE(font.LoadFromMemory("C:\\big.shx", Bytes(ValidBig()), nullptr));
    int slot = 0;
    EXPECT_TRUE(font.LoadFromMemory("C:\\both.shx", Bytes(ShapesFileThatLooksBig()), &slot));
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(font.GetBaseKind(), 1);
    EXPECT_EQ(font.GetBigKind(), 2);
    EXPECT_EQ(font.GetBaseAbove(), 10);
    // The second record's height (30) must not replace the loaded big font's.
    EXPECT_EQ(font.GetBigAbove(), 16);
    EXPECT_EQ(font.GetBigPath(), "C:\\big.shx");
}

TEST(FontLoad, BigFontWithoutHeightIsEightHigh)
{
    CShxFont font;
    ASSERT_TRUE(font.LoadFromMemory(kPath, Bytes(BigFont(0, 0, {{0xB0A1, OneGlyph()}})), nullptr));
    EXPECT_EQ(font.GetBigAbove(), 8);
}

TEST(FontLoad, ShortPathsNameNoFont)
{
    CShxFont font;
    int slot = 0;
    EXPECT_FALSE(font.LoadFromMemory("a.b", Bytes(ValidShapes()), &slot));
    EXPECT_EQ(slot, 1);
    EXPECT_TRUE(font.LoadFromMemory("ab.c", Bytes(ValidShapes()), &slot));
    EXPECT_FALSE(font.LoadFromMemory(nullptr, Bytes(ValidShapes()), &slot));
}

TEST(FontLoad, IndexesMetricsAndLongestDefinition)
{
    CShxFont font;
    std::string longer = Def({2, 1, 0x10, 0x10, 0x10, 0});
    ASSERT_TRUE(font.LoadFromMemory(kPath, Bytes(ShapesFile(10, 3, {{'A', OneGlyph()}, {'B', longer}})), nullptr));
    EXPECT_EQ(font.GetBaseAbove(), 10);
    EXPECT_EQ(font.GetBaseBelow(), 3);
    EXPECT_EQ(font.GetBaseLongest(), (int)longer.size());
    const int infoLength = 8 + 3, first = 30 + 4 * 3;
    EXPECT_EQ(font.GetBaseIndex().at('A'), first + infoLength);
    EXPECT_EQ(font.GetBaseIndex().at('B'), first + infoLength + (int)OneGlyph().size());
    EXPECT_EQ(font.GetBasePath(), kPath);
}

TEST(FontLoad, CodesFrom256AreNotIndexedButKeepLaterOffsetsRight)
{
    for (bool bUnifont : {false, true}) {
        std::vector<Glyph> glyphs = {{0x100, Def({2, 1, 0x14, 0x14, 0x14, 0})}, {'A', Def({2, 1, 0x10, 0})}};
        CShxFont font;
        ASSERT_TRUE(font.LoadFromMemory(kPath, Bytes(bUnifont ? Unifont(4, 0, glyphs) : ShapesFile(4, 0, glyphs)), nullptr));
        EXPECT_EQ(font.GetBaseIndex().count(0x100), 0u);
        CShxGroup group;
        ASSERT_TRUE(font.DrawChar('A', CShxFont::codeBase, group));
        EXPECT_EQ(Describe(group), "P 0,0 0.25,0") << (bUnifont ? "unifont" : "shapes file");
    }
}

TEST(FontLoad, KindsFollowTheLastFileOffered)
{
    CShxFont bigFirst;
    ASSERT_TRUE(bigFirst.LoadFromMemory(kPath, Bytes(ValidBig()), nullptr));
    ASSERT_TRUE(bigFirst.LoadFromMemory(kPath, Bytes(ValidShapes()), nullptr));
    EXPECT_EQ(bigFirst.GetBigKind(), 0);
    EXPECT_EQ(bigFirst.GetBaseKind(), 1);

    CShxFont baseFirst;
    ASSERT_TRUE(baseFirst.LoadFromMemory(kPath, Bytes(ValidShapes()), nullptr));
    ASSERT_TRUE(baseFirst.LoadFromMemory(kPath, Bytes(ValidBig()), nullptr));
    EXPECT_EQ(baseFirst.GetBigKind(), 2);
    EXPECT_EQ(baseFirst.GetBaseKind(), 0);
    // Both slots stay usable either way.
    for (CShxFont* f : {&bigFirst, &baseFirst}) {
        CShxGroup group;
        EXPECT_TRUE(f->DrawChar('A', CShxFont::codeBase, group));
        EXPECT_TRUE(f->DrawChar(0xB0A1, CShxFont::codeBig, group));
        EXPECT_EQ(group.GetCount(), 2);
    }
}

TEST(FontLoad, AnUnrecognisedFileChangesNoSlot)
{
    CShxFont font;
    ASSERT_TRUE(font.LoadFromMemory("C:\\big.shx", Bytes(ValidBig()), nullptr));
    ASSERT_TRUE(font.LoadFromMemory("C:\\base.shx", Bytes(ValidShapes()), nullptr));
    EXPECT_FALSE(font.LoadFromMemory("C:\\junk.shx", Bytes(std::string(100, '\x55')), nullptr));
    EXPECT_EQ(font.GetBigPath(), "C:\\big.shx");
    EXPECT_EQ(font.GetBasePath(), "C:\\base.shx");
    EXPECT_EQ(font.GetBigIndex().size(), 2u);
    EXPECT_EQ(font.GetBaseIndex().size(), 2u);
}

TEST(FontLoad, ASecondFontOfTheSameKindReplacesTheSlot)
{
    CShxFont font;
    ASSERT_TRUE(font.LoadFromMemory("C:\\one.shx", Bytes(ValidShapes()), nullptr));
    ASSERT_TRUE(font.LoadFromMemory("C:\\two.shx", Bytes(Unifont(20, 1, {{'Z', OneGlyph()}})), nullptr));
    EXPECT_EQ(font.GetBasePath(), "C:\\two.shx");
    EXPECT_EQ(font.GetBaseAbove(), 20);
    EXPECT_EQ(font.GetBaseIndex().size(), 1u);
    CShxGroup group;
    EXPECT_FALSE(font.DrawChar('A', CShxFont::codeBase, group));
    EXPECT_TRUE(font.DrawChar('Z', CShxFont::codeBase, group));
}

TEST(FontLoad, ClearSlotEmptiesOneSlot)
{
    CShxFont font;
    ASSERT_TRUE(font.LoadFromMemory("C:\\big.shx", Bytes(ValidBig()), nullptr));
    ASSERT_TRUE(font.LoadFromMemory("C:\\base.shx", Bytes(ValidShapes()), nullptr));
    font.ClearSlot(CShxFont::slotBase);
    EXPECT_EQ(font.GetBaseAbove(), 0);
    EXPECT_TRUE(font.GetBaseIndex().empty());
    EXPECT_TRUE(font.GetBasePath().empty());
    EXPECT_EQ(font.GetBaseKind(), 1); // kinds are not touched
    EXPECT_EQ(font.GetBigIndex().size(), 2u);
    font.ClearSlot(7); // any other number is the big slot
    EXPECT_TRUE(font.GetBigIndex().empty());
}

TEST(FontLoad, DrawCharNeedsTheCodeInTheSelectedSlot)
{
    CShxFont font;
    CShxGroup group;
    EXPECT_FALSE(font.DrawChar('A', CShxFont::codeBase, group));
    ASSERT_TRUE(font.LoadFromMemory(kPath, Bytes(ValidBig()), nullptr));
    EXPECT_FALSE(font.DrawChar(0xB0A1, CShxFont::codeBase, group));
    EXPECT_FALSE(font.DrawChar(0xB0A3, CShxFont::codeBig, group));
    EXPECT_TRUE(font.DrawChar(0xB0A1, CShxFont::codeBig, group));
    EXPECT_TRUE(font.DrawChar(0xB0A1, 9, group)); // any other kind selects the big font
    EXPECT_EQ(group.GetCount(), 2);
}

TEST(FontLoad, GlyphsReadBeyondTheFileDrawWhatIsThere)
{
    // The glyph's offset lies past the end: found, and it draws nothing.
    std::string s = ValidBig();
    PutU32(s, 47, 1000000);
    CShxFont font;
    ASSERT_TRUE(font.LoadFromMemory(kPath, Bytes(s), nullptr));
    CShxGroup group;
    EXPECT_TRUE(font.DrawChar(0xB0A1, CShxFont::codeBig, group));
    EXPECT_EQ(group.GetCount(), 0);
    // The last glyph claims more bytes than the file holds: the missing ones read as 0.
    std::string t = BigFont(4, 0, {{0xB0A1, Def({2, 1, 0x10})}});
    PutU16(t, 45, 60000);
    ASSERT_TRUE(font.LoadFromMemory(kPath, Bytes(t), nullptr));
    EXPECT_TRUE(font.DrawChar(0xB0A1, CShxFont::codeBig, group));
    EXPECT_EQ(Describe(group), "P 0,0 0.25,0");
}

TEST(FontLoad, SetFormatKeepsACopy)
{
    CShxFont font;
    EXPECT_EQ(font.GetFormat().hdc, 0);
    _FontDispPurpoAdjParam f(0, 0);
    f.position = Vertex(3, 4, 0);
    _FontDispPurpoAdjParam::AssignField(f.text, "xyz");
    font.SetFormat(f);
    f.position.x = 99;
    EXPECT_EQ(font.GetFormat().position.x, 3);
    EXPECT_STREQ(font.GetFormat().text, "xyz");
}

} // namespace
