#include "GradeTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A grid of texts as the grade program holds it: 601 rows, 41 columns.
class Grid : public CSizeTableCells {
public:
    Grid() : m_cells(kGradeGridRows, std::vector<std::string>(kGradeGridColumns)) {}
    int GetRowCount() const override { return (int)m_cells.size(); }
    int GetColumnCount() const override { return (int)m_cells[0].size(); }
    std::string GetCellText(int r, int c) const override { return m_cells[r][c]; }
    std::string& At(int r, int c) { return m_cells[r][c]; }

    // What a read of the block leaves in a grid that held this one.
    Grid ReadFrom(const CGradeTableBlock& block) const
    {
        Grid g = *this;
        for (int r = 0; r < GetRowCount(); ++r)
            for (int c = 0; c < GetColumnCount(); ++c)
                block.GridText(r, c, g.m_cells[r][c]);
        return g;
    }

private:
    std::vector<std::vector<std::string>> m_cells;
};

size_t CellAt(int r, int c) { return 4 + 800 * (size_t)r + 20 * (size_t)c; }

void Poke(std::string& bytes, size_t at, const std::string& text) { bytes.replace(at, text.size(), text); }

std::string EmptyFile(const char* magic = "TV03", size_t nRows = 601)
{
    return std::string(magic, 4) + std::string(nRows * 800, '\0');
}

// Steps S-M and M-L, point "A1" with an increment on each row.
Grid SmallGrid()
{
    Grid g;
    g.At(0, 2) = "S-M";
    g.At(0, 3) = "M-L";
    g.At(1, 0) = "A1";
    g.At(1, 1) = "X";
    g.At(2, 1) = "Y";
    g.At(1, 2) = "0.5";
    g.At(1, 3) = "1";
    g.At(2, 3) = "-0.25";
    return g;
}

TEST(GradeTableBytes, TheCurrentFormIsLaidOutCellByCell)
{
    CGradeTableBlock block;
    EXPECT_EQ(BuildGradeTable(SmallGrid(), 0, block), 0);
    std::string expected = EmptyFile();
    Poke(expected, CellAt(0, 1), "S-M");
    Poke(expected, CellAt(0, 2), "M-L");
    Poke(expected, CellAt(1, 0), "A1");
    Poke(expected, CellAt(2, 0), "A1"); // the Y row carries its point's number
    Poke(expected, CellAt(1, 1), "0.5");
    Poke(expected, CellAt(1, 2), "1");
    Poke(expected, CellAt(2, 2), "-0.25");
    const std::string bytes = GradeTableFileBytes(block);
    EXPECT_EQ(bytes.size(), 480804u);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(CellAt(2, 2), 1644u);
    EXPECT_EQ(GradeTableFileLength(kGradeTableOld), 160804u);
}

TEST(GradeTableBytes, AReadPutsTheNumberBackOnTheXRowOnly)
{
    CGradeTableBlock block;
    BuildGradeTable(SmallGrid(), 0, block);
    const std::string bytes = GradeTableFileBytes(block);
    CGradeTableBlock read;
    GradeTableForm form = kGradeTableOld;
    ASSERT_EQ(ParseGradeTable(bytes.data(), bytes.size(), read, &form), kGradeTableOk);
    EXPECT_EQ(form, kGradeTableCurrent);
    Grid before;
    before.At(2, 0) = "kept";
    before.At(0, 0) = "Regulation No. ";
    before.At(5, 1) = "X";
    const Grid g = before.ReadFrom(read);
    EXPECT_EQ(g.GetCellText(1, 0), "A1");
    EXPECT_EQ(g.GetCellText(2, 0), "kept");
    EXPECT_EQ(g.GetCellText(0, 0), "Regulation No. ");
    EXPECT_EQ(g.GetCellText(5, 1), "X");
    EXPECT_EQ(g.GetCellText(0, 3), "M-L");
    EXPECT_EQ(g.GetCellText(2, 3), "-0.25");
    EXPECT_EQ(g.GetCellText(600, 40), "");
}

TEST(GradeTableBytes, AnOlderTableFillsTheFirstRowsAndIsWrittenInTheCurrentForm)
{
    std::string old = EmptyFile("TAVO", 201);
    Poke(old, CellAt(0, 1), "S-M");
    Poke(old, CellAt(199, 0), "P100");
    Poke(old, CellAt(200, 39), "3.5");
    CGradeTableBlock block;
    GradeTableForm form = kGradeTableCurrent;
    ASSERT_EQ(ParseGradeTable(old.data(), old.size(), block, &form), kGradeTableOk);
    EXPECT_EQ(form, kGradeTableOld);
    EXPECT_EQ(block.CellText(0, 1), "S-M");
    EXPECT_EQ(block.CellText(200, 39), "3.5");
    for (int r = 201; r < 601; ++r)
        for (int c = 0; c < 40; ++c)
            ASSERT_EQ(block.CellText(r, c), "") << r << "," << c;
    const std::string written = GradeTableFileBytes(block);
    ASSERT_EQ(written.size(), 480804u);
    EXPECT_EQ(written.substr(0, 4), "TV03");
    EXPECT_EQ(written.substr(4, 160800), old.substr(4));
    EXPECT_EQ(written.substr(160804), std::string(320000, '\0'));
}

TEST(GradeTableBytes, InchesAreSavedAsCentimetresEachInItsOwnCell)
{
    Grid g;
    g.At(0, 2) = "1"; // a heading is no value
    g.At(1, 0) = "7";
    g.At(1, 2) = "1";
    g.At(1, 3) = "         ";
    g.At(1, 4) = "0.5";
    g.At(2, 2) = "";
    g.At(2, 5) = "-2";
    CGradeTableBlock block;
    BuildGradeTable(g, 1, block);
    EXPECT_EQ(block.CellText(0, 1), "1");
    EXPECT_EQ(block.CellText(1, 0), "7");
    EXPECT_EQ(block.CellText(2, 0), "7");
    EXPECT_EQ(block.CellText(1, 1), "2.540");
    EXPECT_EQ(block.CellText(1, 2), "");
    EXPECT_EQ(block.CellText(1, 3), "1.270");
    EXPECT_EQ(block.CellText(2, 1), "");
    EXPECT_EQ(block.CellText(2, 4), "-5.080");
    // In centimetres nine blanks are kept as they are.
    BuildGradeTable(g, 0, block);
    EXPECT_EQ(block.CellText(1, 2), "         ");
}

TEST(GradeTableBytes, LongTextsAreCutOnACharacterBoundaryAndCounted)
{
    Grid g;
    const std::string strLong = std::string(19, 'S') + "-" + std::string(19, 'M'); // two 19-byte sizes
    g.At(0, 2) = strLong;
    g.At(1, 0) = std::string(18, 'a') + "\xB3\xA4"; // 18 bytes and a two-byte character
    g.At(1, 2) = "12345678901234567890";
    CGradeTableBlock block;
    EXPECT_EQ(BuildGradeTable(g, 0, block), 3) << "the Y row's copy of the number is not counted again";
    EXPECT_EQ(block.CellText(0, 1), std::string(19, 'S'));
    EXPECT_EQ(block.CellText(1, 0), std::string(18, 'a'));
    EXPECT_EQ(block.CellText(2, 0), std::string(18, 'a'));
    EXPECT_EQ(block.CellText(1, 1), "1234567890123456789");
    const std::string bytes = GradeTableFileBytes(block);
    EXPECT_EQ(bytes[CellAt(1, 0) + 18], '\0');
    EXPECT_EQ(bytes[CellAt(1, 1) + 19], '\0');
}

TEST(GradeTableSteps, NeighbouringSizesAreJoinedWithADash)
{
    EXPECT_EQ(GradeStepNames({"S", "M", "L", "XL"}), (std::vector<std::string>{"S-M", "M-L", "L-XL"}));
    EXPECT_TRUE(GradeStepNames({"M"}).empty());
    EXPECT_TRUE(GradeStepNames({}).empty());
}

struct HostileFile {
    const char* name;
    std::string bytes;
    GradeTableStatus status;
};

TEST(GradeTableHostile, FilesOfAnotherMagicOrLengthChangeNothing)
{
    const std::string current = EmptyFile(), old = EmptyFile("TAVO", 201);
    const HostileFile cases[] = {
        {"empty file", "", kGradeTableDamaged},
        {"three bytes of the magic", "TV0", kGradeTableDamaged},
        {"magic alone", "TV03", kGradeTableDamaged},
        {"current table cut by one byte", current.substr(0, current.size() - 1), kGradeTableDamaged},
        {"current table with a byte more", current + "x", kGradeTableDamaged},
        {"older table cut by one byte", old.substr(0, old.size() - 1), kGradeTableDamaged},
        {"older table with a byte more", old + "x", kGradeTableDamaged},
        {"older magic on a current length", "TAVO" + current.substr(4), kGradeTableDamaged},
        {"current magic on an older length", "TV03" + old.substr(4), kGradeTableDamaged},
        {"magic in lower case", "tv03" + current.substr(4), kGradeTableWrongMagic},
        {"a later version", "TV04" + current.substr(4), kGradeTableWrongMagic},
        {"a size table", "TAVX" + std::string(82000, '\0'), kGradeTableWrongMagic},
    };
    for (const HostileFile& c : cases) {
        CGradeTableBlock block;
        block.PutCellText(3, 4, "kept");
        const std::vector<unsigned char> before = block.Bytes();
        EXPECT_EQ(ParseGradeTable(c.bytes.data(), c.bytes.size(), block), c.status) << c.name;
        EXPECT_EQ(block.Bytes(), before) << c.name;
    }
}

TEST(GradeTableHostile, EveryTruncationIsRefused)
{
    std::string bytes = EmptyFile();
    for (size_t i = 4; i < bytes.size(); ++i)
        bytes[i] = (char)('0' + i % 10);
    CGradeTableBlock block;
    for (size_t n = 0; n < bytes.size(); ++n) {
        if (n == GradeTableFileLength(kGradeTableOld))
            continue; // an older table's length, but the magic is the current one
        ASSERT_EQ(ParseGradeTable(bytes.data(), n, block), kGradeTableDamaged) << n;
    }
    ASSERT_EQ(ParseGradeTable(bytes.data(), 160804, block), kGradeTableDamaged);
    EXPECT_EQ(block.CellText(0, 0), "");
}

// Cells filled to the last byte, with lead bytes at their ends, and single bits flipped:
// every cell still reads as at most 19 bytes ending on a character boundary.
TEST(GradeTableHostile, BitFlipsNeverReadPastACell)
{
    std::string bytes = EmptyFile();
    for (size_t i = 4; i < bytes.size(); ++i)
        bytes[i] = (i % 20 == 3) ? '\xB3' : 'a' + (char)(i % 26);
    for (size_t bit = 0; bit < 8 * 64; bit += 3) {
        std::string flipped = bytes;
        const size_t at = (bit / 8) * 7507 % flipped.size();
        flipped[at] = (char)(flipped[at] ^ (1 << (bit % 8)));
        CGradeTableBlock block;
        const GradeTableStatus status = ParseGradeTable(flipped.data(), flipped.size(), block);
        if (at < 4) {
            EXPECT_EQ(status, kGradeTableWrongMagic) << at;
            continue;
        }
        ASSERT_EQ(status, kGradeTableOk) << at;
        const int r = (int)((at - 4) / 800), c = (int)((at - 4) % 800 / 20);
        const std::string text = block.CellText(r, c);
        ASSERT_LE(text.size(), 19u);
        CGradeTableBlock copy;
        EXPECT_TRUE(copy.PutCellText(r, c, text)) << "a cell's text fits its cell again";
    }
    // The whole magic, bit by bit.
    for (int bit = 0; bit < 32; ++bit) {
        std::string flipped = bytes;
        flipped[bit / 8] = (char)(flipped[bit / 8] ^ (1 << (bit % 8)));
        CGradeTableBlock block;
        const GradeTableStatus status = ParseGradeTable(flipped.data(), flipped.size(), block);
        EXPECT_NE(status, kGradeTableOk) << bit;
    }
}

TEST(GradeTableCells, OutsideTheTableNothingIsReadOrWritten)
{
    CGradeTableBlock block;
    const std::vector<unsigned char> empty = block.Bytes();
    for (const auto& rc : {std::make_pair(-1, 0), std::make_pair(601, 0), std::make_pair(0, 40), std::make_pair(0, -1)}) {
        EXPECT_FALSE(block.PutCellText(rc.first, rc.second, "x"));
        EXPECT_EQ(block.CellText(rc.first, rc.second), "");
    }
    EXPECT_EQ(block.Bytes(), empty);
    std::string text;
    EXPECT_FALSE(block.GridText(0, 41, text));
    EXPECT_FALSE(block.GridText(601, 2, text));
    EXPECT_FALSE(block.GridText(1, 1, text));
    EXPECT_FALSE(block.GridText(0, 0, text));
}

} // namespace
