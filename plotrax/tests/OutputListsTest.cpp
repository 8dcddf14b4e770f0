#include "NameList.h"
#include "OutputOptions.h"
#include "PieceTitles.h"
#include "SizeNames.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// ---------------------------------------------------------------- name lists

struct NameListCase {
    const char* label;
    std::string bytes;
    Names names;
    int nCounted;
};

const NameListCase kNameLists[] = {
    {"front, star, back: both listed, one counted", "front\r\n*\r\nback\r\n", {"front", "back"}, 1},
    {"CR LF gives no empty names", "a\r\n\r\nb\r\n", {"a", "b"}, 2},
    {"last name without a line end", "a\nb", {"a", "b"}, 2},
    {"as style creation writes it: NUL and CR", std::string("front\0\rback\0\r", 14), {"front", "back"}, 2},
    {"a NUL inside a name is dropped", std::string("fr\0ont\r", 7), {"front"}, 1},
    {"star inside a line is dropped and stops counting", "fr*ont\nback\n", {"front", "back"}, 0},
    {"GBK names, trail bytes of any value", "\xc7\xb0\xc6\xac\r\n\x95\x5c\r\n", {"\xc7\xb0\xc6\xac", "\x95\x5c"}, 2},
    {"a lead byte before a line end joins the name", "a\x81\rb", {"a\x81", "b"}, 2},
    {"empty file", "", {}, 0},
    {"only line ends", "\r\n\r\n\n", {}, 0},
    {"blanks are names", " \r\n", {" "}, 1},
};

TEST(NameList, ReadsNamesAndCountsThoseBeforeTheStar)
{
    for (const NameListCase& c : kNameLists) {
        SCOPED_TRACE(c.label);
        NameListContent list = ParseNameList(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(list.names, c.names);
        EXPECT_EQ(list.nCounted, c.nCounted);
    }
}

// ---------------------------------------------------------------- size names

// Row 0 of a size table in either form: the basic-size cell, then the names.
std::string SizeTable(bool bCurrent, const Names& cells, size_t nLength = 0)
{
    const size_t nCell = bCurrent ? 20 : 10, nCells = bCurrent ? 82000 : 15000;
    std::string bytes(nCells, '\0');
    for (size_t c = 0; c < cells.size(); ++c)
        bytes.replace(nCell * (c + 1), cells[c].size(), cells[c]);
    bytes[0] = 1;
    if (bCurrent)
        bytes = "TAVO" + bytes;
    if (nLength != 0)
        bytes.resize(nLength);
    return bytes;
}

struct SizeNamesCase {
    const char* label;
    std::string bytes;
    Names names;
};

const SizeNamesCase kSizeNames[] = {
    {"current form", SizeTable(true, {"S", "M", "L"}), {"S", "M", "L"}},
    {"an empty cell is skipped, not an end", SizeTable(true, {"S", "", "L"}), {"S", "L"}},
    {"old form: S, empty, L", SizeTable(false, {"S", "", "L"}), {"S", "L"}},
    {"old form: 14 sizes at most", SizeTable(false, Names(15, "7")), Names(14, "7")},
    {"current form: 40 sizes at most", SizeTable(true, Names(41, "9")), Names(40, "9")},
    {"a current name fills 19 bytes of its cell", SizeTable(true, {std::string(20, 'x')}), {std::string(19, 'x')}},
    // 9 bytes are read of the 10-byte cell: the lone lead byte at the end goes.
    {"old cell without NUL is cut on a GBK boundary", SizeTable(false, {"A\xc7\xb0\xc7\xb0\xc7\xb0\xc7\xb0\xc7"}),
     {"A\xc7\xb0\xc7\xb0\xc7\xb0\xc7\xb0"}},
    {"current cell cut before a split character", SizeTable(true, {std::string(18, 'x') + "\xc7\xb0"}),
     {std::string(18, 'x')}},
    {"a short current file lists its whole cells", SizeTable(true, {"S", "M", "L"}, 4 + 60 + 5), {"S", "M"}},
    {"a short old file lists its whole cells", SizeTable(false, {"S", "M", "L"}, 35), {"S", "M"}},
    {"only the magic", "TAVO", {}},
    {"three bytes: the old form, no whole cell", "TAV", {}},
    {"empty file", "", {}},
    {"a longer current file reads row 0", SizeTable(true, {"S"}) + "junk", {"S"}},
};

TEST(SizeNames, ReadsRowZeroCellByCellInEitherForm)
{
    for (const SizeNamesCase& c : kSizeNames) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(SizeNamesOfTable(c.bytes.data(), c.bytes.size()), c.names);
    }
}

TEST(SizeNames, EveryTruncationOfRowZeroListsAPrefixOfTheNames)
{
    for (bool bCurrent : {true, false}) {
        const Names all = {"155/80A", "160/84A", "165/88A"};
        const std::string bytes = SizeTable(bCurrent, all);
        for (size_t n = 0; n < (bCurrent ? 4 + 20 * 5 : 10 * 5); ++n) {
            Names names = SizeNamesOfTable(bytes.data(), n);
            ASSERT_LE(names.size(), all.size()) << n;
            EXPECT_TRUE(std::equal(names.begin(), names.end(), all.begin())) << n;
        }
    }
}

// ---------------------------------------------------------------- piece files

struct PieceNameCase {
    const char* label;
    const char* file;
    const char* size;
    bool bPiece;
    const char* title;
};

const PieceNameCase kPieceNames[] = {
    {"piece of the size", "FRONT.M", "M", true, "FRONT"},
    {"letters in either case", "front.m", "M", true, "front"},
    {"a long name whose short form ends in .M", "FRONT.MAX", "M", false, ""},
    {"another size", "FRONT.L", "M", false, ""},
    {"a size with a dot", "BACK.5.5", "5.5", true, "BACK"},
    {"dots in the title", "BACK.LEFT.M", "M", true, "BACK.LEFT"},
    {"GBK title and size", "\xc7\xb0\xc6\xac.\xb4\xf3", "\xb4\xf3", true, "\xc7\xb0\xc6\xac"},
    {"the dot is the second half of a character", "\xc7.M", ".M", false, ""},
    {"no title", ".M", "M", false, ""},
    {"the size alone", "M", "M", false, ""},
};

TEST(PieceTitles, KeepsOnlyNamesEndingInADotAndTheSize)
{
    for (const PieceNameCase& c : kPieceNames) {
        SCOPED_TRACE(c.label);
        std::string title = "unchanged";
        EXPECT_EQ(PieceTitleOfFile(c.file, c.size, title), c.bPiece);
        EXPECT_EQ(title, c.bPiece ? c.title : "unchanged");
    }
}

TEST(PieceTitles, SizeNamesThatCouldNameOtherFilesAreNotSearched)
{
    for (const char* size : {"M", "\xb4\xf3", "5.5", "\x95\x5c", "L "})
        EXPECT_TRUE(IsSearchableSizeName(size)) << size;
    for (const char* size : {"", "..", "a\\b", "155/80A", "C:", "*", "M?", "\"M\"", "<M>", "M|L", "M\t"})
        EXPECT_FALSE(IsSearchableSizeName(size)) << size;
}

TEST(PieceTitles, TheTablesStopAtTheirRoom)
{
    EXPECT_EQ(PiecePairIndex(0, 3, 0), 0);
    EXPECT_EQ(PiecePairIndex(2, 3, 1), 7);
    EXPECT_EQ(PiecePairIndex(99, 4, 3), 399);
    EXPECT_EQ(PiecePairIndex(100, 4, 0), -1);
    EXPECT_EQ(PiecePairIndex(0, 3, 3), -1);
    EXPECT_EQ(PiecePairIndex(-1, 3, 0), -1);
    EXPECT_EQ(PiecePairIndex(2000000000, 2000000000, 1), -1);
    EXPECT_EQ(PieceTitleIndex(7, 5), 1405);
    EXPECT_EQ(PieceTitleIndex(399, 199), 79999);
    EXPECT_EQ(PieceTitleIndex(399, 200), -1);
    EXPECT_EQ(PieceTitleIndex(400, 0), -1);
    EXPECT_EQ(PieceTitleIndex(0, -1), -1);
}

// ---------------------------------------------------------------- option texts

TEST(OutputOptions, TextsReadAsNumbersWithAnAnswerForEachText)
{
    EXPECT_EQ(OptionValue("1"), 1);
    EXPECT_EQ(OptionValue("2"), 2);
    EXPECT_EQ(OptionValue(""), 0);
    EXPECT_EQ(OptionValue("x"), 0);
    EXPECT_EQ(ScaleIntegerPart("1.5"), 1);
    EXPECT_EQ(ScaleIntegerPart("0.5"), 0);
    EXPECT_EQ(ScaleIntegerPart("-3"), -3);
    EXPECT_EQ(ScaleIntegerPart("99999999999999"), INT32_MAX);

    EXPECT_EQ(PrintScaleOf("1.5"), 1.5);
    EXPECT_EQ(PrintScaleOf("2"), 2.0);
    for (const char* text : {"", "0", "-2", "abc", "1e999", "nan"})
        EXPECT_EQ(PrintScaleOf(text), 1.0) << text;

    EXPECT_EQ(PlotFactorOf("1.002"), 1.002);
    EXPECT_EQ(PlotFactorOf("0.998"), 0.998);
    for (const char* text : {"", "0", "-1.5", "x1", "1e999"})
        EXPECT_EQ(PlotFactorOf(text), 1.0) << text;
    EXPECT_EQ(DecimalOf("1.5.3"), 1.5);
    EXPECT_EQ(DecimalOf("-0.5"), -0.5);
    for (const char* text : {"", ".", "abc", "1e999"})
        EXPECT_EQ(DecimalOf(text), 0.0) << text;

    struct Typed {
        const char* typed;
        const char* kept;
        size_t at;
    };
    const Typed typed[] = {{"1a.5", "1.5", 1}, {"ab", "b", 0}, {"1.5", "1.5", std::string::npos}, {"2\xB1\xC8", "2", 1},
                           {"\xB1", "", 0}, {"-1", "1", 0}, {"1 ", "1", 1}};
    for (const Typed& t : typed) {
        std::string s = t.typed;
        size_t at = std::string::npos;
        EXPECT_EQ(DropFirstNonNumeric(s, at), t.at != std::string::npos) << t.typed;
        EXPECT_EQ(s, t.kept) << t.typed;
        EXPECT_EQ(at, t.at) << t.typed;
    }

    EXPECT_EQ(SheetMillimetresOf("150", 297), 1500);
    EXPECT_EQ(SheetMillimetresOf("90.57", 297), 905);
    EXPECT_EQ(SheetMillimetresOf("1e12", 297), INT32_MAX);
    for (const char* text : {"", "0", "0.05", "-10", "wide", "-1e12"})
        EXPECT_EQ(SheetMillimetresOf(text, 297), 297) << text;
}

} // namespace
