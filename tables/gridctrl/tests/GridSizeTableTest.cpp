// size.d read into the grid and written back, in both forms, from files made here.
#include "GridHost.h"
#include "SizeTableFile.h"
#include "testing/fwtesting.h"

#include <initializer_list>
#include <string>

namespace {

size_t CellAt(SizeTableForm form, int r, int c)
{
    return form == kSizeTableCurrent ? 4 + 820 * r + 20 * c : 150 * r + 10 * c;
}

int CellsOf(SizeTableForm form) { return form == kSizeTableCurrent ? 41 : 15; }

// A file of the form: the magic (current form) and every cell zero.
std::string EmptyFile(SizeTableForm form)
{
    return form == kSizeTableCurrent ? std::string("TAVO") + std::string(82000, '\0') : std::string(15000, '\0');
}

void Poke(std::string& bytes, size_t at, const std::string& text) { bytes.replace(at, text.size(), text); }

struct FileCell {
    int r, c;
    std::string text;
};

// A file of the form holding the cells given, every other byte zero.
std::string TableFile(SizeTableForm form, std::initializer_list<FileCell> cells)
{
    std::string bytes = EmptyFile(form);
    for (const FileCell& cell : cells)
        Poke(bytes, CellAt(form, cell.r, cell.c), cell.text);
    return bytes;
}

// Sizes S, M, L; parts 衣长 and 胸围; basic size M, as the size program writes a table.
std::string SmallTable(SizeTableForm form, char basic = 1)
{
    return TableFile(form, {{0, 0, std::string(1, basic) + "        "},
                            {0, 1, "S"},
                            {0, 2, "M"},
                            {0, 3, "L"},
                            {1, 0, "衣长"},
                            {1, 1, "66.000"},
                            {1, 2, "68.000"},
                            {1, 3, "70.5"},
                            {2, 0, "胸围"},
                            {2, 2, "100"}});
}

// The size program's grid: 100 rows and 42 columns, one fixed row and column.
struct GridSizeTable : GridWindow {
    CTempFolder temp;
    CMessageBoxScript boxes;
    void SetUp() override
    {
        GridWindow::SetUp();
        Make(100, 42, 1, 1, 67, 21);
    }
    CString Path(LPCTSTR name = "size.d") const { return temp / name; }
    BOOL Read(SizeTableForm form, const CString& strPath)
    {
        return form == kSizeTableCurrent ? grid.ReadSizeTable(strPath) : grid.ReadOldSizeTable(strPath);
    }
    BOOL Write(SizeTableForm form, const CString& strPath)
    {
        return form == kSizeTableCurrent ? grid.WriteSizeTable(strPath) : grid.WriteOldSizeTable(strPath);
    }
    // Every cell holds a text, so a reader that leaves one alone shows.
    void Scribble()
    {
        for (int r = 0; r < grid.RowTotal(); ++r)
            for (int c = 0; c < grid.ColTotal(); ++c)
                grid.PutCellText(r, c, "旧");
    }
    int FilledCells() const
    {
        int n = 0;
        for (int r = 0; r < grid.RowTotal(); ++r)
            for (int c = 0; c < grid.ColTotal(); ++c)
                n += !grid.CellTextAt(r, c).IsEmpty();
        return n;
    }
};

TEST_F(GridSizeTable, BothFormsReadIntoTheirColumnsWithTheBasicSizeInRed)
{
    for (SizeTableForm form : {kSizeTableCurrent, kSizeTableOld}) {
        ASSERT_TRUE(AfxTestWriteFile(Path(), SmallTable(form)));
        Scribble();
        ASSERT_TRUE(Read(form, Path())) << form;
        const struct {
            int r, c;
            const char* text;
        } cells[] = {
            {0, 2, "S"},     {0, 3, "M"},      {0, 4, "L"},      {1, 1, "衣长"}, {1, 2, "66.000"}, {1, 3, "68.000"},
            {1, 4, "70.5"},  {2, 1, "胸围"}, {2, 3, "100"},    {2, 2, ""},      {0, 0, ""},        {0, 1, ""},
            {1, 0, ""},      {3, 1, ""},       {0, 5, ""},       {99, 41, ""},
        };
        for (const auto& cell : cells)
            EXPECT_EQ(grid.CellTextAt(cell.r, cell.c), CString(cell.text)) << form << " " << cell.r << "," << cell.c;
        EXPECT_EQ(FilledCells(), 9) << form;
        EXPECT_EQ(grid.m_nBasicSize, 1) << form;
        for (int r : {0, 1, 50, 99}) {
            CGridCellItem item = {};
            item.nRow = r;
            item.nMask = GCI_TEXTCOLOR;
            for (int c : {2, 3, 4, 41}) {
                item.nCol = c;
                ASSERT_TRUE(grid.CellItemOf(&item));
                EXPECT_EQ(item.crTextColor, c == 3 ? RGB(255, 0, 0) : RGB(0, 0, 0)) << r << "," << c;
            }
        }
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// An old table in a longer file shows from the file's first 15000 bytes.
TEST_F(GridSizeTable, OldTableWithATailShowsItsCells)
{
    for (const std::string& tail : {std::string(20, '\0'), std::string(70000, 'x')}) {
        ASSERT_TRUE(AfxTestWriteFile(Path(), SmallTable(kSizeTableOld) + tail));
        Scribble();
        ASSERT_TRUE(grid.ReadOldSizeTable(Path())) << tail.size();
        EXPECT_EQ(grid.CellTextAt(0, 4), CString("L"));
        EXPECT_EQ(grid.CellTextAt(2, 1), CString("胸围"));
        EXPECT_EQ(FilledCells(), 9);
        EXPECT_EQ(grid.m_nBasicSize, 1);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(GridSizeTable, BasicSizeByteOutsideTheSizesMeansTheFirst)
{
    const struct {
        char byte;
        int basic;
    } cases[] = {{2, 2}, {3, 0}, {(char)0xFF, 0}, {(char)0x80, 0}, {0, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(AfxTestWriteFile(Path(), SmallTable(kSizeTableCurrent, c.byte)));
        grid.m_nBasicSize = 7;
        ASSERT_TRUE(grid.ReadSizeTable(Path()));
        EXPECT_EQ(grid.m_nBasicSize, c.basic) << (int)c.byte;
    }
}

TEST_F(GridSizeTable, MissingFileLeavesTheGridAsItWas)
{
    Scribble();
    EXPECT_FALSE(grid.ReadSizeTable(Path("none.d")));
    EXPECT_FALSE(grid.ReadOldSizeTable(Path("none.d")));
    EXPECT_EQ(FilledCells(), 100 * 42);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(GridSizeTable, DamagedFileIsReportedShownEmptyAndLeftOnDisk)
{
    const std::string current = SmallTable(kSizeTableCurrent), old = SmallTable(kSizeTableOld);
    const struct {
        const char* name;
        std::string bytes;
        SizeTableForm form;
    } cases[] = {
        {"current table cut short", current.substr(0, 40000), kSizeTableCurrent},
        {"current table with a tail", current + "x", kSizeTableCurrent},
        {"old table cut short", old.substr(0, 14999), kSizeTableOld},
        {"empty file", "", kSizeTableCurrent},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(AfxTestWriteFile(Path(), c.bytes));
        Scribble();
        boxes.Clear();
        EXPECT_FALSE(Read(c.form, Path())) << c.name;
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.name;
        EXPECT_NE(boxes.Boxes()[0].text.Find(Path()), -1) << c.name;
        EXPECT_NE(boxes.Boxes()[0].text.Find("not a size table"), -1) << c.name;
        EXPECT_EQ(FilledCells(), 0) << c.name;
        EXPECT_EQ(grid.m_nBasicSize, 0) << c.name;
        EXPECT_EQ(AfxTestReadFile(Path()), c.bytes) << c.name;
    }
}

TEST_F(GridSizeTable, TablesWrittenFromTheGridComeBackByteForByte)
{
    for (SizeTableForm form : {kSizeTableCurrent, kSizeTableOld}) {
        // Every cell at the form's longest text, double-byte characters included.
        const size_t nText = form == kSizeTableCurrent ? 19 : 9;
        std::string bytes = EmptyFile(form);
        Poke(bytes, CellAt(form, 0, 0), "\x05        ");
        for (int r = 0; r < 100; ++r)
            for (int c = (r == 0 ? 1 : 0); c < CellsOf(form); ++c) {
                std::string text = "\xB3\xDF" + std::to_string(r * 100 + c);
                while (text.size() + 2 <= nText)
                    text += "\xD6\xD0";
                text.resize(std::min(text.size(), nText), 'a');
                Poke(bytes, CellAt(form, r, c), text);
            }
        ASSERT_TRUE(AfxTestWriteFile(Path(), bytes));
        ASSERT_TRUE(Read(form, Path()));
        EXPECT_EQ(grid.m_nBasicSize, 5);
        ASSERT_TRUE(Write(form, Path("again.d")));
        EXPECT_EQ(AfxTestReadFile(Path("again.d")), bytes) << form;
        EXPECT_EQ(grid.m_strBasicSize, CString(grid.CellTextAt(0, 7)));
        // A table of a few names round-trips too, the untouched cells staying zero.
        ASSERT_TRUE(AfxTestWriteFile(Path(), SmallTable(form)));
        ASSERT_TRUE(Read(form, Path()));
        ASSERT_TRUE(Write(form, Path("again.d")));
        EXPECT_EQ(AfxTestReadFile(Path("again.d")), SmallTable(form)) << form;
        EXPECT_EQ(grid.m_strBasicSize, CString("M"));
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(GridSizeTable, WhatDoesNotFitIsLeftOutWithAMessageAndNothingRunsPastACell)
{
    grid.ChangeColTotal(44);
    const struct {
        const char* name;
        SizeTableForm form;
        int sizes;
        std::string first;
        const char* message;
        std::string stored;
        int saved;
        std::string last;
    } cases[] = {
        {"42 sizes", kSizeTableCurrent, 42, "S0", "2 size(s) past the first 40", "S0", 40, "S39"},
        {"15 sizes in the old form", kSizeTableOld, 15, "S0", "1 size(s) past the first 14", "S0", 14, "S13"},
        {"a long size name", kSizeTableCurrent, 1, std::string(18, 'x') + "\xB3\xDF", "1 text(s) longer than 19",
         std::string(18, 'x'), 1, std::string(18, 'x')},
        {"a long name in the old form", kSizeTableOld, 1, "0123456789", "1 text(s) longer than 9", "012345678", 1,
         "012345678"},
    };
    for (const auto& c : cases) {
        for (int col = 0; col < grid.ColTotal(); ++col)
            for (int r = 0; r < 2; ++r)
                grid.PutCellText(r, col, "");
        for (int s = 0; s < c.sizes; ++s)
            grid.PutCellText(0, s + 2, s == 0 ? c.first.c_str() : ("S" + std::to_string(s)).c_str());
        boxes.Clear();
        EXPECT_TRUE(Write(c.form, Path())) << c.name;
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.name;
        EXPECT_NE(boxes.Boxes()[0].text.Find(c.message), -1) << c.name << ": " << (LPCTSTR)boxes.Boxes()[0].text;
        const std::string bytes = AfxTestReadFile(Path());
        ASSERT_EQ(bytes.size(), c.form == kSizeTableCurrent ? 82004u : 15000u) << c.name;
        EXPECT_EQ(bytes.substr(CellAt(c.form, 0, 1), c.stored.size() + 1), c.stored + '\0') << c.name;
        EXPECT_EQ(bytes.substr(CellAt(c.form, 0, c.saved), c.last.size() + 1), c.last + '\0') << c.name;
        EXPECT_EQ(bytes[CellAt(c.form, 1, 0)], '\0') << c.name << ": nothing spills into the next row";
    }
}

TEST_F(GridSizeTable, NamesKeepTheirOwnMeasurementsAcrossGapsAndInchesAreStoredInCentimetres)
{
    grid.PutCellText(0, 2, "S");
    grid.PutCellText(0, 4, "L"); // no name in column 3
    grid.PutCellText(1, 1, "衣长");
    grid.PutCellText(1, 2, "1");
    grid.PutCellText(1, 3, "2");
    grid.PutCellText(1, 4, "39.37");
    grid.PutCellText(2, 2, "5"); // a row without a part name
    grid.PutCellText(3, 1, "胸围");
    grid.PutCellText(3, 2, "         ");
    grid.m_nBasicSize = 2; // column 4, L
    grid.m_nUnit = 1;
    ASSERT_TRUE(grid.WriteSizeTable(Path()));
    EXPECT_EQ(AfxTestReadFile(Path()), TableFile(kSizeTableCurrent, {{0, 0, "\x01        "},
                                                                     {0, 1, "S"},
                                                                     {0, 2, "L"},
                                                                     {1, 0, "衣长"},
                                                                     {1, 1, "2.540"},
                                                                     {1, 2, "100.000"},
                                                                     {2, 0, "胸围"}}));
    EXPECT_EQ(grid.m_strBasicSize, CString("L"));
    EXPECT_EQ(grid.CellTextAt(1, 2), CString("1")) << "the grid keeps showing inches";
}

TEST_F(GridSizeTable, FailedWriteIsReportedAndMakesNoFile)
{
    const CString strPath = temp / "none\\size.d";
    grid.PutCellText(0, 2, "S");
    EXPECT_FALSE(grid.WriteSizeTable(strPath));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.Find("could not be written"), -1);
    EXPECT_NE(boxes.Boxes()[0].text.Find(strPath), -1);
    EXPECT_FALSE(AfxFileExists(strPath));
}

TEST_F(GridSizeTable, DemoStyleTableReads)
{
    std::string unix = GRID_DEMO_TREE "/Tavo/pat0/1/D/size.d";
    for (char& ch : unix)
        if (ch == '/')
            ch = '\\';
    ASSERT_TRUE(grid.ReadSizeTable(CString("Z:") + unix.c_str()));
    EXPECT_EQ(grid.CellTextAt(0, 2), CString("155/80A"));
    EXPECT_EQ(grid.CellTextAt(0, 5), CString("170/92A"));
    EXPECT_EQ(grid.CellTextAt(2, 1), CString("胸围"));
    EXPECT_EQ(grid.CellTextAt(3, 5), CString("80.000"));
    EXPECT_EQ(grid.m_nBasicSize, 1);
}

} // namespace
