#include "SizeTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A grid of texts as the size program holds it: 100 rows, 42 columns.
class Grid : public CSizeTableCells {
public:
    explicit Grid(int nRows = 100, int nCols = 42) : m_cells(nRows, std::vector<std::string>(nCols)) {}
    int GetRowCount() const override { return (int)m_cells.size(); }
    int GetColumnCount() const override { return (int)m_cells[0].size(); }
    std::string GetCellText(int r, int c) const override { return m_cells[r][c]; }
    std::string& At(int r, int c) { return m_cells[r][c]; }

    static Grid From(const CSizeTableBlock& block)
    {
        Grid g;
        for (int r = 0; r < g.GetRowCount(); ++r)
            for (int c = 0; c < g.GetColumnCount(); ++c)
                g.m_cells[r][c] = block.GridText(r, c);
        return g;
    }

private:
    std::vector<std::vector<std::string>> m_cells;
};

size_t CellAt(SizeTableForm form, int r, int c)
{
    return form == kSizeTableCurrent ? 4 + 820 * r + 20 * c : 150 * r + 10 * c;
}

void Poke(std::string& bytes, size_t at, const std::string& text) { bytes.replace(at, text.size(), text); }

std::string EmptyFile(SizeTableForm form)
{
    if (form == kSizeTableCurrent)
        return std::string("TAVO") + std::string(82000, '\0');
    return std::string(15000, '\0');
}

CSizeTableBlock Parsed(const std::string& bytes, SizeTableForm form)
{
    CSizeTableBlock block(form);
    EXPECT_EQ(ParseSizeTable(bytes.data(), bytes.size(), form, block), kSizeTableOk);
    return block;
}

// Sizes S and M, the part Chest, basic size M.
Grid SmallGrid()
{
    Grid g;
    g.At(0, 2) = "S";
    g.At(0, 3) = "M";
    g.At(1, 1) = "Chest";
    g.At(1, 2) = "96";
    g.At(1, 3) = "100.5";
    return g;
}

TEST(SizeTableBytes, BothFormsAreLaidOutCellByCell)
{
    // Current form: the magic, cell (r, c) at 4 + 820 r + 20 c; old form: at 150 r + 10 c.
    for (SizeTableForm form : {kSizeTableCurrent, kSizeTableOld}) {
        CSizeTableBlock block(form);
        EXPECT_TRUE(BuildSizeTable(SmallGrid(), 1, 0, block).IsComplete());
        std::string expected = EmptyFile(form);
        Poke(expected, CellAt(form, 0, 0), std::string("\x01        \0", 10));
        Poke(expected, CellAt(form, 0, 1), "S");
        Poke(expected, CellAt(form, 0, 2), "M");
        Poke(expected, CellAt(form, 1, 0), "Chest");
        Poke(expected, CellAt(form, 1, 1), "96");
        Poke(expected, CellAt(form, 1, 2), "100.5");
        EXPECT_EQ(SizeTableFileBytes(block), expected) << "form " << form;
        EXPECT_EQ(block.BasicSizeName(), "M");
    }
    EXPECT_EQ(CellAt(kSizeTableCurrent, 1, 2), 864u);
    EXPECT_EQ(CellAt(kSizeTableOld, 1, 2), 170u);
}

TEST(SizeTableBytes, FormComesFromTheMagic)
{
    EXPECT_EQ(SizeTableFormOf("TAVO", 4), kSizeTableCurrent);
    EXPECT_EQ(SizeTableFormOf("TAVOxyz", 7), kSizeTableCurrent);
    EXPECT_EQ(SizeTableFormOf("TAV", 3), kSizeTableOld);
    EXPECT_EQ(SizeTableFormOf("tavo", 4), kSizeTableOld);
    EXPECT_EQ(SizeTableFormOf("", 0), kSizeTableOld);
}

struct HostileFile {
    const char* name;
    std::string bytes;
    SizeTableForm form;
};

TEST(SizeTableBytes, FilesOfTheWrongLengthAreDamagedAndChangeNothing)
{
    const std::string current = EmptyFile(kSizeTableCurrent), old = EmptyFile(kSizeTableOld);
    const HostileFile cases[] = {
        {"empty file", "", kSizeTableCurrent},
        {"magic alone", "TAVO", kSizeTableCurrent},
        {"current table cut by one byte", current.substr(0, current.size() - 1), kSizeTableCurrent},
        {"current table with a byte more", current + "x", kSizeTableCurrent},
        {"old table cut by one byte", old.substr(0, old.size() - 1), kSizeTableOld},
        {"old table read as current", old, kSizeTableCurrent},
        {"empty file as old", "", kSizeTableOld},
    };
    for (const HostileFile& c : cases) {
        CSizeTableBlock block = Parsed(std::string("TAVO") + std::string(82000, 'k'), kSizeTableCurrent);
        const std::vector<unsigned char> before = block.Bytes();
        EXPECT_EQ(ParseSizeTable(c.bytes.data(), c.bytes.size(), c.form, block), kSizeTableDamaged) << c.name;
        EXPECT_EQ(block.Bytes(), before) << c.name;
        EXPECT_EQ(block.Form(), kSizeTableCurrent) << c.name;
    }
}

// An old table is the file's first 15000 bytes, whatever follows them.
TEST(SizeTableBytes, OldTableIsItsFirstBytesOfALongerFile)
{
    std::string old = EmptyFile(kSizeTableOld);
    Poke(old, CellAt(kSizeTableOld, 0, 1), "S");
    Poke(old, CellAt(kSizeTableOld, 1, 0), "Chest");
    Poke(old, CellAt(kSizeTableOld, 1, 1), "96");
    std::string damagedCurrent = "TAVX" + EmptyFile(kSizeTableCurrent).substr(4);
    Poke(damagedCurrent, CellAt(kSizeTableOld, 0, 1), "S");
    const HostileFile cases[] = {
        {"exactly the table", old, kSizeTableOld},
        {"a byte more", old + "x", kSizeTableOld},
        {"trailing text", old + std::string(100, 'x'), kSizeTableOld},
        {"longer than any table", old + std::string(300000, '\xFF'), kSizeTableOld},
        {"current table whose magic is damaged", damagedCurrent, kSizeTableOld},
    };
    for (const HostileFile& c : cases) {
        CSizeTableBlock block = Parsed(c.bytes, c.form);
        EXPECT_EQ(block.Form(), kSizeTableOld) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.Bytes().data()), block.Bytes().size()),
                  c.bytes.substr(0, 15000))
            << c.name;
        EXPECT_EQ(block.SizeName(0), "S") << c.name;
    }
    EXPECT_EQ(Parsed(old + "x", kSizeTableOld).Measurement(0, 0), "96");
}

TEST(SizeTableRead, NamesEndAtTheFirstEmptyCellAndMeasurementsFollowTheirSize)
{
    std::string bytes = EmptyFile(kSizeTableCurrent);
    Poke(bytes, CellAt(kSizeTableCurrent, 0, 1), "S");
    Poke(bytes, CellAt(kSizeTableCurrent, 0, 2), "M");
    Poke(bytes, CellAt(kSizeTableCurrent, 0, 4), "XL"); // after the empty name: not read
    Poke(bytes, CellAt(kSizeTableCurrent, 1, 0), "Chest");
    Poke(bytes, CellAt(kSizeTableCurrent, 1, 1), "96");
    Poke(bytes, CellAt(kSizeTableCurrent, 1, 2), "100");
    Poke(bytes, CellAt(kSizeTableCurrent, 1, 4), "110");
    Poke(bytes, CellAt(kSizeTableCurrent, 3, 0), "Waist"); // after the empty part name
    CSizeTableBlock block = Parsed(bytes, kSizeTableCurrent);
    EXPECT_EQ(block.SizeCount(), 2);
    EXPECT_EQ(block.PartCount(), 1);
    const struct {
        int r, c;
        const char* text;
    } cells[] = {{0, 0, ""}, {0, 1, ""},  {0, 2, "S"},     {0, 3, "M"},  {0, 4, ""},  {0, 5, ""},
                 {1, 0, ""}, {1, 1, "Chest"}, {1, 2, "96"}, {1, 3, "100"}, {1, 5, ""}, {3, 1, ""},
                 {99, 41, ""}, {100, 2, ""}, {-1, 2, ""}, {1, -1, ""}};
    for (const auto& cell : cells)
        EXPECT_EQ(block.GridText(cell.r, cell.c), cell.text) << cell.r << "," << cell.c;
}

TEST(SizeTableRead, BasicSizeByteIsUsedOnlyWhenItNamesASize)
{
    const struct {
        const char* name;
        unsigned char byte;
        int expected;
    } cases[] = {
        {"second size", 1, 1},     {"last size", 2, 2},        {"one past the sizes", 3, 0},
        {"negative", 0xFF, 0},     {"zero cell of a new table", 0, 0}, {"far past", 0x7F, 0},
    };
    for (const auto& c : cases) {
        std::string bytes = EmptyFile(kSizeTableCurrent);
        bytes[4] = (char)c.byte;
        Poke(bytes, CellAt(kSizeTableCurrent, 0, 1), "S");
        Poke(bytes, CellAt(kSizeTableCurrent, 0, 2), "M");
        Poke(bytes, CellAt(kSizeTableCurrent, 0, 3), "L");
        CSizeTableBlock block = Parsed(bytes, kSizeTableCurrent);
        EXPECT_EQ(block.BasicSize(), c.expected) << c.name;
        EXPECT_EQ(block.BasicSizeName(), block.SizeName(c.expected)) << c.name;
    }
    EXPECT_EQ(CSizeTableBlock().BasicSizeName(), "");
}

TEST(SizeTableRead, CellsWithoutATerminatorStopAtTheCellsLimit)
{
    const struct {
        const char* name;
        SizeTableForm form;
        std::string cell;
        std::string text;
    } cases[] = {
        {"full current cell", kSizeTableCurrent, std::string(20, 'a'), std::string(19, 'a')},
        {"double-byte character across the limit", kSizeTableCurrent, std::string(18, 'a') + "\xD6\xD0",
         std::string(18, 'a')},
        {"full old cell", kSizeTableOld, std::string(10, 'b'), std::string(9, 'b')},
        {"nineteen bytes and the terminator", kSizeTableCurrent, std::string(19, 'c') + '\0', std::string(19, 'c')},
        {"padding after the terminator is ignored", kSizeTableOld, std::string("ab\0zzzzzzz", 10), "ab"},
    };
    for (const auto& c : cases) {
        std::string bytes = EmptyFile(c.form);
        Poke(bytes, CellAt(c.form, 0, 1), c.cell);
        Poke(bytes, CellAt(c.form, 0, 2), "next");
        CSizeTableBlock block = Parsed(bytes, c.form);
        EXPECT_EQ(block.SizeName(0), c.text) << c.name;
        EXPECT_EQ(block.SizeName(1), "next") << c.name;
    }
}

TEST(SizeTableRead, OldFormTakesFourteenSizes)
{
    std::string bytes = EmptyFile(kSizeTableOld);
    for (int c = 1; c < 15; ++c)
        Poke(bytes, CellAt(kSizeTableOld, 0, c), "s" + std::to_string(c));
    CSizeTableBlock block = Parsed(bytes, kSizeTableOld);
    EXPECT_EQ(block.SizeCount(), 14);
    EXPECT_EQ(block.GridText(0, 15), "s14");
    EXPECT_EQ(block.GridText(0, 16), "");
}

TEST(SizeTableWrite, NamesKeepTheirOwnMeasurementsAcrossGaps)
{
    Grid g;
    g.At(0, 2) = "S";
    g.At(0, 4) = "L"; // column 3 has no size name
    g.At(0, 5) = "XL";
    g.At(1, 1) = "Chest";
    g.At(1, 2) = "96";
    g.At(1, 3) = "98";
    g.At(1, 4) = "104";
    g.At(1, 5) = "108";
    g.At(2, 2) = "70"; // a row without a part name
    g.At(3, 1) = "Waist";
    g.At(3, 2) = "72";
    g.At(3, 4) = "80";
    CSizeTableBlock block;
    EXPECT_TRUE(BuildSizeTable(g, 3, 0, block).IsComplete()); // basic: column 5, XL
    EXPECT_EQ(block.SizeCount(), 3);
    EXPECT_EQ(block.PartCount(), 2);
    const char* expected[3][4] = {{"", "S", "L", "XL"}, {"Chest", "96", "104", "108"}, {"Waist", "72", "80", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = (r == 0 ? 1 : 0); c < 4; ++c)
            EXPECT_EQ(block.CellText(r, c), expected[r][c]) << r << "," << c;
    EXPECT_EQ(block.BasicSizeByte(), 2);
    EXPECT_EQ(block.BasicSizeName(), "XL");
}

TEST(SizeTableWrite, BasicSizeWithoutANameBecomesTheFirst)
{
    Grid g = SmallGrid();
    CSizeTableBlock block;
    BuildSizeTable(g, 5, 0, block);
    EXPECT_EQ(block.BasicSizeByte(), 0);
    BuildSizeTable(g, -3, 0, block);
    EXPECT_EQ(block.BasicSizeByte(), 0);
}

TEST(SizeTableWrite, WhatDoesNotFitIsCutOrLeftOutAndCounted)
{
    const struct {
        const char* name;
        SizeTableForm form;
        int sizes, parts;
        std::string text;
        SizeTableFit fit;
        std::string stored;
    } cases[] = {
        {"41 sizes", kSizeTableCurrent, 41, 1, "x", {0, 1, 0}, "x"},
        {"15 sizes in the old form", kSizeTableOld, 15, 1, "x", {0, 1, 0}, "x"},
        {"100 parts", kSizeTableCurrent, 1, 100, "x", {0, 0, 1}, "x"},
        {"a text of 25 bytes", kSizeTableCurrent, 1, 1, std::string(25, 't'), {3, 0, 0}, std::string(19, 't')},
        {"a double-byte character at the limit", kSizeTableCurrent, 1, 1, std::string(18, 't') + "\xD6\xD0",
         {3, 0, 0}, std::string(18, 't')},
        {"ten bytes in the old form", kSizeTableOld, 1, 1, "1234567890", {3, 0, 0}, "123456789"},
        {"nine bytes in the old form", kSizeTableOld, 1, 1, "123456789", {0, 0, 0}, "123456789"},
    };
    for (const auto& c : cases) {
        Grid g(c.parts + 1, c.sizes + 2);
        for (int s = 0; s < c.sizes; ++s)
            g.At(0, s + 2) = s == 0 ? c.text : "s" + std::to_string(s);
        for (int p = 1; p <= c.parts; ++p) {
            g.At(p, 1) = p == 1 ? c.text : "p" + std::to_string(p);
            g.At(p, 2) = p == 1 ? c.text : "1";
        }
        CSizeTableBlock block(c.form);
        SizeTableFit fit = BuildSizeTable(g, 0, 0, block);
        EXPECT_EQ(fit.nCutTexts, c.fit.nCutTexts) << c.name;
        EXPECT_EQ(fit.nDroppedSizes, c.fit.nDroppedSizes) << c.name;
        EXPECT_EQ(fit.nDroppedParts, c.fit.nDroppedParts) << c.name;
        EXPECT_EQ(block.SizeCount(), std::min(c.sizes, block.MaxSizes())) << c.name;
        EXPECT_EQ(block.PartCount(), std::min(c.parts, kSizeTableMaxParts)) << c.name;
        EXPECT_EQ(block.SizeName(0), c.stored) << c.name;
        EXPECT_EQ(block.Measurement(0, 0), c.stored) << c.name;
    }
}

TEST(SizeTableWrite, InchesAreStoredAsCentimetres)
{
    const struct {
        const char* shown;
        const char* stored;
    } cases[] = {{"1", "2.540"}, {"", ""}, {"         ", ""}, {"abc", "0.000"}, {"39.37", "100.000"},
                 {"-2", "-5.080"}, {"  ", "0.000"}};
    for (const auto& c : cases) {
        Grid g = SmallGrid();
        g.At(1, 2) = c.shown;
        CSizeTableBlock block;
        BuildSizeTable(g, 0, 1, block);
        EXPECT_EQ(block.Measurement(0, 0), c.stored) << "'" << c.shown << "'";
        EXPECT_EQ(block.SizeName(0), "S");
    }
}

TEST(SizeTableWrite, BasicSizeCellOfANewTableIsNormalisedOnSave)
{
    // A new table from the style manager: only size names, a zero basic-size cell.
    std::string bytes = EmptyFile(kSizeTableCurrent);
    Poke(bytes, CellAt(kSizeTableCurrent, 0, 1), "160/84A");
    Poke(bytes, CellAt(kSizeTableCurrent, 0, 2), "165/88A");
    CSizeTableBlock read = Parsed(bytes, kSizeTableCurrent);
    EXPECT_EQ(read.BasicSizeName(), "160/84A");
    CSizeTableBlock saved;
    BuildSizeTable(Grid::From(read), read.BasicSize(), 0, saved);
    EXPECT_EQ(SizeTableFileBytes(saved).substr(4, 20), std::string("\0        \0\0\0\0\0\0\0\0\0\0\0", 20));
}

std::string MaxText(int nBytes, int n)
{
    // Texts of exactly the cell's limit, double-byte characters included.
    std::string s = "\xB3\xDF" + std::to_string(n);
    while ((int)s.size() < nBytes)
        s += (s.size() % 3 == 0 && (int)s.size() + 2 <= nBytes) ? "\xD6\xD0" : "a";
    return s.substr(0, nBytes);
}

TEST(SizeTableRoundTrip, FullTablesComeBackByteForByte)
{
    for (SizeTableForm form : {kSizeTableCurrent, kSizeTableOld}) {
        CSizeTableBlock probe(form);
        const int nText = (int)probe.MaxTextBytes();
        std::string bytes = EmptyFile(form);
        bytes[CellAt(form, 0, 0)] = 7;
        Poke(bytes, CellAt(form, 0, 0) + 1, "        ");
        for (int r = 0; r < kSizeTableRows; ++r)
            for (int c = (r == 0 ? 1 : 0); c < probe.CellsPerRow(); ++c)
                Poke(bytes, CellAt(form, r, c), MaxText(nText, r * 100 + c));
        CSizeTableBlock read = Parsed(bytes, form);
        ASSERT_EQ(read.SizeCount(), probe.MaxSizes());
        ASSERT_EQ(read.PartCount(), kSizeTableMaxParts);
        EXPECT_EQ(read.BasicSize(), 7);
        CSizeTableBlock written(form);
        EXPECT_TRUE(BuildSizeTable(Grid::From(read), read.BasicSize(), 0, written).IsComplete());
        EXPECT_EQ(SizeTableFileBytes(written), bytes) << "form " << form;
    }
}

TEST(SizeTableRoundTrip, OldTableWidensIntoTheCurrentCells)
{
    std::string bytes = EmptyFile(kSizeTableOld);
    bytes[0] = 1;
    Poke(bytes, CellAt(kSizeTableOld, 0, 1), "S");
    Poke(bytes, CellAt(kSizeTableOld, 0, 2), "M");
    Poke(bytes, CellAt(kSizeTableOld, 0, 14), "14");
    Poke(bytes, CellAt(kSizeTableOld, 99, 14), "0123456789"); // no terminator: ten bytes
    CSizeTableBlock wide = Parsed(bytes, kSizeTableOld).Widened();
    EXPECT_EQ(wide.Form(), kSizeTableCurrent);
    EXPECT_EQ(wide.BasicSizeByte(), 1);
    EXPECT_EQ(wide.BasicSizeName(), "M");
    EXPECT_EQ(wide.CellText(0, 14), "14");
    EXPECT_EQ(wide.CellText(99, 14), "0123456789");
    EXPECT_EQ(wide.CellText(0, 15), "");
    EXPECT_EQ(SizeTableFileBytes(wide).size(), 82004u);
}

// Reads everything a grid would and saves it again; must never fail or touch past a cell.
void ReadAndSaveAll(const CSizeTableBlock& block)
{
    Grid g = Grid::From(block);
    for (int r = 0; r < g.GetRowCount(); ++r)
        for (int c = 0; c < g.GetColumnCount(); ++c)
            ASSERT_LE(g.GetCellText(r, c).size(), block.MaxTextBytes());
    CSizeTableBlock again(block.Form());
    BuildSizeTable(g, block.BasicSizeByte(), 1, again);
}

TEST(SizeTableMutations, TruncationsAreDamagedAndBitFlipsReadSafely)
{
    for (SizeTableForm form : {kSizeTableCurrent, kSizeTableOld}) {
        CSizeTableBlock block(form);
        Grid g = SmallGrid();
        g.At(0, 4) = "\xD6\xD0\xCE\xC4";
        g.At(2, 1) = "Waist";
        g.At(2, 4) = "80";
        BuildSizeTable(g, 2, 0, block);
        const std::string valid = SizeTableFileBytes(block);
        CSizeTableBlock untouched(form);
        for (size_t n = 0; n < valid.size(); ++n)
            ASSERT_EQ(ParseSizeTable(valid.data(), n, form, untouched), kSizeTableDamaged) << n;
        EXPECT_EQ(untouched.SizeCount(), 0);
        // Every byte of the size row and the first part row, and bytes spread over the rest, one
        // bit each.
        const size_t nDense = CellAt(form, 2, 0);
        for (size_t at = 0; at < valid.size(); at += (at < nDense ? 1 : 97)) {
            std::string bytes = valid;
            bytes[at] = (char)(bytes[at] ^ (1 << (at % 8)));
            CSizeTableBlock out(form);
            ASSERT_EQ(ParseSizeTable(bytes.data(), bytes.size(), form, out), kSizeTableOk);
            ReadAndSaveAll(out);
        }
    }
}

TEST(SizeTableMutations, EveryCellFullOfHighBytesStaysWithinItsCell)
{
    for (SizeTableForm form : {kSizeTableCurrent, kSizeTableOld}) {
        std::string bytes = EmptyFile(form);
        std::fill(bytes.begin() + (form == kSizeTableCurrent ? 4 : 0), bytes.end(), '\xFE');
        ReadAndSaveAll(Parsed(bytes, form));
    }
}

TEST(SizeTableCells, PutCellTextRefusesCellsOutsideTheTable)
{
    CSizeTableBlock block(kSizeTableOld);
    EXPECT_FALSE(block.PutCellText(0, 15, "x"));
    EXPECT_FALSE(block.PutCellText(100, 0, "x"));
    EXPECT_FALSE(block.PutCellText(-1, 0, "x"));
    EXPECT_TRUE(block.PutCellText(99, 14, "x"));
    EXPECT_EQ(block.CellText(99, 14), "x");
    EXPECT_TRUE(block.PutCellText(99, 14, std::string("ab\0cd", 5))); // ends at the NUL
    EXPECT_EQ(block.CellText(99, 14), "ab");
}

TEST(SizeTableNumbers, FormatLikeTheTablePrograms)
{
    EXPECT_EQ(FormatMeasurement(2.54), "2.540");
    EXPECT_EQ(FormatMeasurement(0.0004), "0.000");
    EXPECT_EQ(FormatMeasurement(0.00045), "0.001"); // the nudge rounds up
    EXPECT_EQ(FormatMeasurement(1234.5), "1234.500");
    EXPECT_TRUE(IsBlankMeasurement(""));
    EXPECT_TRUE(IsBlankMeasurement("         "));
    EXPECT_FALSE(IsBlankMeasurement("        "));
    EXPECT_FALSE(FormatMeasurement(1e300).empty());
}

} // namespace
