// The text form of copied and pasted cells, over memory: the bytes a copy gives, how pasted
// bytes of any program map onto cells, and damaged or huge input.
#include "GridText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Cells by position; a cell not listed is not selected.
class Cells : public CGridTextCells {
public:
    std::map<std::pair<int, int>, std::string> m_selected;
    bool IsCellSelected(int r, int c) const override { return m_selected.count({r, c}) != 0; }
    std::string CellText(int r, int c) const override { return m_selected.at({r, c}); }
};

TEST(GridTextCopy, SelectedCellsGiveTabsAndLineFeedsWithBlanksForEmptyAndNothingForHoles)
{
    const struct {
        const char* name;
        std::map<std::pair<int, int>, std::string> selected;
        int minRow, minCol, maxRow, maxCol;
        std::string bytes;
    } cases[] = {
        {"two by two with an empty cell", {{{1, 1}, "1"}, {{1, 2}, ""}, {{2, 1}, "3"}, {{2, 2}, "4"}}, 1, 1, 2, 2,
         "1\t \n3\t4"},
        {"one empty cell", {{{5, 5}, ""}}, 5, 5, 5, 5, " "},
        {"holes inside the bounds", {{{1, 1}, "a"}, {{1, 3}, "c"}, {{3, 2}, "e"}}, 1, 1, 3, 3, "a\t\tc\n\t\t\n\te\t"},
        {"GBK text as it is", {{{0, 0}, "中文"}, {{0, 1}, "码"}}, 0, 0, 0, 1, "中文\t码"},
        {"nothing in range", {}, 2, 2, 1, 1, ""},
    };
    for (const auto& t : cases) {
        Cells cells;
        cells.m_selected = t.selected;
        EXPECT_EQ(MakeGridText(cells, t.minRow, t.minCol, t.maxRow, t.maxCol), t.bytes) << t.name;
    }
}

std::string Fields(const std::vector<CGridTextField>& fields)
{
    std::string s;
    for (const CGridTextField& f : fields)
        s += "(" + std::to_string(f.nLine) + "," + std::to_string(f.nField) + ")=" + f.text + ";";
    return s;
}

std::vector<CGridTextField> Read(const std::string& bytes, int nMaxLines = 100, int nMaxFields = 100)
{
    return ReadGridText(bytes.data(), bytes.size(), nMaxLines, nMaxFields);
}

TEST(GridTextPaste, EveryFieldKeepsItsColumn)
{
    const struct {
        const char* name;
        std::string bytes;
        std::string fields;
    } cases[] = {
        {"lines of another program end in CR LF; the empty rest writes nothing", "a\tb\r\nc\td\r\n",
         "(0,0)=a;(0,1)=b;(1,0)=c;(1,1)=d;"},
        {"a comma separates", "1,5", "(0,0)=1;(0,1)=5;"},
        {"an empty field leaves its cell", "a\t\tb", "(0,0)=a;(0,2)=b;"},
        {"separators at the start keep their columns", "\t,x", "(0,2)=x;"},
        {"a field of blanks empties its cell", "a\t  \tb", "(0,0)=a;(0,1)=;(0,2)=b;"},
        {"an empty middle line empties its first cell", "1\n\n3", "(0,0)=1;(1,0)=;(2,0)=3;"},
        {"an empty middle line of CR LF text", "1\r\n\r\n3", "(0,0)=1;(1,0)=;(2,0)=3;"},
        {"blanks and carriage returns are trimmed", "  a b \r\n\x0b" "c\f", "(0,0)=a b;(1,0)=c;"},
        {"a copied selection with holes comes back into the same cells", "a\t\tc\n\t\t\n\te\t",
         "(0,0)=a;(0,2)=c;(2,1)=e;"},
        {"a copied empty cell empties it", " ", "(0,0)=;"},
        {"the text ends at its first NUL", std::string("a\tb\0c\td", 7), "(0,0)=a;(0,1)=b;"},
        {"GBK characters stay whole", "中文,码\t表", "(0,0)=中文;(0,1)=码;(0,2)=表;"},
        {"nothing", "", ""},
        {"one line feed", "\n", "(0,0)=;"},
    };
    for (const auto& t : cases)
        EXPECT_EQ(Fields(Read(t.bytes)), t.fields) << t.name;
}

TEST(GridTextPaste, FieldsPastTheGridsRoomAreLeftOut)
{
    EXPECT_EQ(Fields(Read("a\tb\tc\nd\te\tf\ng", 2, 2)), "(0,0)=a;(0,1)=b;(1,0)=d;(1,1)=e;");
    EXPECT_EQ(Fields(Read("\n\nx", 2, 1)), "(0,0)=;(1,0)=;");
    EXPECT_TRUE(Read("a\tb", 0, 5).empty());
    EXPECT_TRUE(Read("a\tb", 5, 0).empty());
    EXPECT_TRUE(ReadGridText(nullptr, 10, 5, 5).empty());
}

TEST(GridTextPaste, AHugeTextIsReadOnlyAsFarAsTheGridReaches)
{
    // Thousands of lines of hundreds of fields, of which a 100 x 42 table takes its share.
    std::string line;
    for (int i = 0; i < 300; ++i)
        line += "12.5\t";
    std::string bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += line + "\n";
    std::vector<CGridTextField> fields = Read(bytes, 100, 42);
    ASSERT_EQ(fields.size(), 4200u);
    EXPECT_EQ(fields.back().nLine, 99);
    EXPECT_EQ(fields.back().nField, 41);
}

// Cut at every length and with every single bit flipped, a text gives fields inside the
// limits, never longer than the input and never holding a separator.
TEST(GridTextPaste, DamagedTextNeverReadsPastItsBytes)
{
    const std::string base = "款号,S\tM\r\n衣长\t70.5\t72\r\n\r\n胸围 \t 100\t,\n\t";
    auto check = [](const std::string& bytes) {
        for (const CGridTextField& f : Read(bytes, 8, 8)) {
            ASSERT_GE(f.nLine, 0);
            ASSERT_LT(f.nLine, 8);
            ASSERT_GE(f.nField, 0);
            ASSERT_LT(f.nField, 8);
            ASSERT_LE(f.text.size(), bytes.size());
            ASSERT_EQ(f.text.find_first_of("\t\n,"), std::string::npos);
        }
    };
    for (size_t n = 0; n <= base.size(); ++n) {
        // Its own buffer of exactly n bytes, so that a read past it is caught.
        std::vector<char> cut(base.begin(), base.begin() + (long)n);
        std::vector<CGridTextField> fields = ReadGridText(cut.data(), cut.size(), 8, 8);
        for (const CGridTextField& f : fields)
            ASSERT_LE(f.text.size(), n);
        check(std::string(cut.begin(), cut.end()));
    }
    for (size_t i = 0; i < base.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = base;
            flipped[i] = (char)(flipped[i] ^ (1 << bit));
            check(flipped);
        }
}

} // namespace
