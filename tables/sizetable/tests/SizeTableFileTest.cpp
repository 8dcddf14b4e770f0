// size.d on disk under Windows: both forms through files, damaged files and failed writes.
#include "SizeTableFile.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

namespace {

CSizeTableBlock Table(SizeTableForm form)
{
    CSizeTableBlock block(form);
    block.PutBasicSizeCell(1);
    block.PutCellText(0, 1, "165/88A");
    block.PutCellText(0, 2, "170/92A");
    block.PutCellText(1, 0, "衣长");
    block.PutCellText(1, 1, "68");
    block.PutCellText(1, 2, "70");
    return block;
}

struct SizeTableFile : ::testing::Test {
    CTempFolder temp;
    CString Path(LPCTSTR name = "size.d") const
    {
        AfxCreateFolder(temp / "款式");
        return temp / "款式" + "\\" + name;
    }
};

TEST_F(SizeTableFile, BothFormsRoundTripThroughAFile)
{
    for (SizeTableForm form : {kSizeTableCurrent, kSizeTableOld}) {
        const CSizeTableBlock table = Table(form);
        ASSERT_TRUE(WriteSizeTableFile(Path(), table));
        EXPECT_EQ(AfxTestReadFile(Path()), SizeTableFileBytes(table));
        SizeTableForm found = form == kSizeTableOld ? kSizeTableCurrent : kSizeTableOld;
        ASSERT_TRUE(ReadSizeTableFileForm(Path(), found));
        EXPECT_EQ(found, form);
        CSizeTableBlock read(kSizeTableCurrent);
        ASSERT_EQ(ReadSizeTableFile(Path(), found, read), kSizeTableOk);
        EXPECT_EQ(read.Form(), form);
        EXPECT_EQ(read.Bytes(), table.Bytes());
        EXPECT_EQ(read.BasicSizeName(), "170/92A");
        EXPECT_EQ(read.PartName(0), "衣长");
    }
}

TEST_F(SizeTableFile, MissingFileDoesNotOpen)
{
    SizeTableForm form = kSizeTableCurrent;
    EXPECT_FALSE(ReadSizeTableFileForm(Path("none.d"), form));
    CSizeTableBlock block;
    EXPECT_EQ(ReadSizeTableFile(Path("none.d"), kSizeTableCurrent, block), kSizeTableCannotOpen);
    EXPECT_TRUE(SizeTableReadErrorText(kSizeTableCannotOpen, Path("none.d")).IsEmpty());
}

TEST_F(SizeTableFile, DamagedFileIsReportedAndLeftAsItWas)
{
    const std::string cases[] = {
        SizeTableFileBytes(Table(kSizeTableCurrent)).substr(0, 50000),
        SizeTableFileBytes(Table(kSizeTableCurrent)) + "tail",
        SizeTableFileBytes(Table(kSizeTableOld)).substr(0, 14999),
        "",
    };
    for (const std::string& bytes : cases) {
        ASSERT_TRUE(AfxTestWriteFile(Path(), bytes));
        SizeTableForm form = kSizeTableOld;
        ASSERT_TRUE(ReadSizeTableFileForm(Path(), form));
        CSizeTableBlock block = Table(kSizeTableCurrent);
        EXPECT_EQ(ReadSizeTableFile(Path(), form, block), kSizeTableDamaged) << bytes.size();
        EXPECT_EQ(block.Bytes(), Table(kSizeTableCurrent).Bytes());
        EXPECT_EQ(AfxTestReadFile(Path()), bytes);
        CString strText = SizeTableReadErrorText(kSizeTableDamaged, Path());
        EXPECT_NE(strText.Find(Path()), -1);
        EXPECT_NE(strText.Find("not a size table"), -1);
    }
}

// However long the file, an old table is read from its first 15000 bytes; only they are read.
TEST_F(SizeTableFile, OldTableOfALongerFileIsReadFromItsStart)
{
    const std::string table = SizeTableFileBytes(Table(kSizeTableOld));
    for (const std::string& tail : {std::string("tail"), std::string(200000, 'x')}) {
        ASSERT_TRUE(AfxTestWriteFile(Path(), table + tail));
        SizeTableForm form = kSizeTableCurrent;
        ASSERT_TRUE(ReadSizeTableFileForm(Path(), form));
        ASSERT_EQ(form, kSizeTableOld);
        CSizeTableBlock block;
        ASSERT_EQ(ReadSizeTableFile(Path(), form, block), kSizeTableOk) << tail.size();
        EXPECT_EQ(block.Bytes(), Table(kSizeTableOld).Bytes());
        EXPECT_EQ(block.BasicSizeName(), "170/92A");
        EXPECT_EQ(AfxTestReadFile(Path()), table + tail);
    }
}

TEST_F(SizeTableFile, FailedWriteKeepsTheOldFile)
{
    // A folder that does not exist: nothing is made.
    CString strNoFolder = temp / "none\\size.d";
    EXPECT_FALSE(WriteSizeTableFile(strNoFolder, Table(kSizeTableCurrent)));
    EXPECT_FALSE(AfxFileExists(strNoFolder));
    // A file that cannot be replaced keeps its bytes.
    const std::string old = SizeTableFileBytes(Table(kSizeTableOld));
    ASSERT_TRUE(AfxTestWriteFile(Path(), old));
    CFile locked;
    ASSERT_TRUE(locked.Open(Path(), CFile::modeRead | CFile::shareExclusive));
    EXPECT_FALSE(WriteSizeTableFile(Path(), Table(kSizeTableCurrent)));
    locked.Close();
    EXPECT_EQ(AfxTestReadFile(Path()), old);
    EXPECT_FALSE(AfxFileExists(Path() + ".~wr"));
}

TEST(SizeTableFitMessage, NamesWhatWasLeftOut)
{
    EXPECT_TRUE(SizeTableFitText(SizeTableFit{0, 0, 0}, kSizeTableCurrent).IsEmpty());
    CString strAll = SizeTableFitText(SizeTableFit{3, 2, 1}, kSizeTableOld);
    EXPECT_NE(strAll.Find("2 size(s) past the first 14"), -1) << (LPCTSTR)strAll;
    EXPECT_NE(strAll.Find("1 part(s) past the first 99"), -1) << (LPCTSTR)strAll;
    EXPECT_NE(strAll.Find("3 text(s) longer than 9 bytes"), -1) << (LPCTSTR)strAll;
    CString strSizes = SizeTableFitText(SizeTableFit{0, 1, 0}, kSizeTableCurrent);
    EXPECT_NE(strSizes.Find("past the first 40"), -1);
    EXPECT_EQ(strSizes.Find("part"), -1);
}

} // namespace
