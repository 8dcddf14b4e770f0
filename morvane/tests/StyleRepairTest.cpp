// Checking and repairing styles (commands 144 and 101), the piece-name tables and size names they
// write, and deleting a piece (command 134), on the generated style database.
#include "FrameFixture.h"
#include "SizeTable.h"
#include "core/PieceNameTable.h"
#include "core/StyleCheck.h"
#include "database/StyleCheck.h"

#include <algorithm>
#include <set>

namespace {

typedef std::vector<std::string> Names;

class StyleRepair : public FrameTest {
protected:
    // The names of a piece-name table up to its first empty one, and its length.
    Names TableNames(LPCTSTR lpszRelative) const
    {
        std::string bytes = AfxTestReadFile(m_tree.Pattern(lpszRelative));
        return CPieceNameTable::FromBytes(bytes.data(), bytes.size()).Names();
    }
    size_t Length(LPCTSTR lpszRelative) const { return AfxTestReadFile(m_tree.Pattern(lpszRelative)).size(); }
    static Names Sorted(Names names)
    {
        std::sort(names.begin(), names.end());
        return names;
    }
    void CheckSelected(HTREEITEM hStyle)
    {
        Tree().SelectItem(hStyle);
        Command(ID_MODIFY_STYLE);
    }
    CSizeTableBlock SizeTable(LPCTSTR lpszRelative) const
    {
        std::string bytes = AfxTestReadFile(m_tree.Pattern(lpszRelative));
        CSizeTableBlock table(kSizeTableCurrent);
        EXPECT_EQ(ParseSizeTable(bytes.data(), bytes.size(), kSizeTableCurrent, table), kSizeTableOk);
        return table;
    }
    // A table of the current form with these sizes and base index, and one part row.
    static std::string TableBytes(std::initializer_list<const char*> sizes, int nBase)
    {
        CSizeTableBlock table(kSizeTableCurrent);
        int nCell = 1;
        for (const char* size : sizes)
            table.PutCellText(0, nCell++, size);
        table.PutBasicSizeCell(nBase);
        table.PutCellText(1, 0, "Length");
        table.PutCellText(1, 1, "70.000");
        return SizeTableFileBytes(table);
    }
};

// ---------------------------------------------------------------- command 144

TEST_F(StyleRepair, EachIncompletePatternTypeGetsATableOfItsBaseSizePieces)
{
    // Coat's table: S, M, L with base index 1.
    HTREEITEM hCoat = Child(Open({"Jacket"}), "Coat(IN)");
    CMessageBoxScript boxes;
    CheckSelected(hCoat);
    for (LPCTSTR table : {"2\\D\\rule0.d", "2\\D\\rule1.d", "2\\D\\rule2.d"})
        EXPECT_EQ(Length(table), kRuleTableBytes) << table;
    EXPECT_EQ(Sorted(TableNames("2\\D\\rule0.d")), (Names{"FACING", "FRONT"}));
    EXPECT_EQ(TableNames("2\\D\\rule1.d"), Names{"BACK"});
    EXPECT_EQ(TableNames("2\\D\\rule2.d"), Names{"SLEEVE"});
    std::string bytes = AfxTestReadFile(m_tree.Pattern("2\\D\\rule1.d"));
    PieceNameRecord record = CPieceNameTable::FromBytes(bytes.data(), bytes.size()).Record(0);
    EXPECT_EQ(record.strStatus, "1");
    EXPECT_EQ(record.nFirst, 0);
    EXPECT_EQ(record.nSecond, 0);
    EXPECT_EQ(record.nThird, 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Coat(IN)Already been repaired");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompr");
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)MB_OK);
}

TEST_F(StyleRepair, OnlyFilesOfTheBaseSizeAreListed)
{
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\D\\size.d"), TableBytes({"S", "M", "L"}, 2)));
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\P1\\YOKE.L"), "piece"));
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\P1\\POCKET.LL"), "piece"));
    ASSERT_TRUE(AfxCreateFolder(m_tree.Pattern("2\\P1\\FOLDER.L")));
    CMessageBoxScript boxes;
    CheckSelected(Child(Open({"Jacket"}), "Coat(IN)"));
    EXPECT_EQ(Sorted(TableNames("2\\D\\rule1.d")), (Names{"BACK", "YOKE"}));
}

TEST_F(StyleRepair, ACompleteTableStaysAndTheNextPatternTypesAreStillChecked)
{
    CPieceNameTable table(1);
    table.AddName("keep");
    std::string complete = table.Bytes();
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\D\\rule0.d"), complete));
    // Another program's table of one record without the status: incomplete, rebuilt.
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\D\\rule1.d"), std::string("BACK") + std::string(26, '\0')));
    CMessageBoxScript boxes;
    CheckSelected(Child(Open({"Jacket"}), "Coat(IN)"));
    EXPECT_EQ(AfxTestReadFile(m_tree.Pattern("2\\D\\rule0.d")), complete);
    EXPECT_EQ(Length("2\\D\\rule1.d"), kRuleTableBytes);
    EXPECT_EQ(TableNames("2\\D\\rule2.d"), Names{"SLEEVE"});
    ASSERT_EQ(boxes.Boxes().size(), 1u) << "the closing message all the same";
    EXPECT_EQ(boxes.Boxes()[0].text, "Coat(IN)Already been repaired");
}

TEST_F(StyleRepair, AnEmptySizeRowIsRebuiltFromTheExtensionsOfP0)
{
    CSizeTableBlock before(kSizeTableCurrent);
    before.PutBasicSizeCell(2);
    before.PutCellText(1, 0, "Length");
    before.PutCellText(1, 2, "72.000");
    before.PutCellText(2, 0, "Chest");
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\D\\size.d"), SizeTableFileBytes(before)));
    AfxTestRemoveTree(m_tree.Pattern("2\\P0"));
    ASSERT_TRUE(AfxCreateFolder(m_tree.Pattern("2\\P0")));
    for (LPCTSTR piece : {"2\\P0\\Front.S", "2\\P0\\Front.M", "2\\P0\\Back.S", "2\\P0\\NoExtension"})
        ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern(piece), "piece"));
    CMessageBoxScript boxes;
    CheckSelected(Child(Open({"Jacket"}), "Coat(IN)"));

    ASSERT_EQ(AfxTestReadFile(m_tree.Pattern("2\\D\\size.d")).substr(0, 4), "TAVO");
    CSizeTableBlock after = SizeTable("2\\D\\size.d");
    EXPECT_EQ(after.CellText(0, 0), "");
    std::set<std::string> sizes = {after.SizeName(0), after.SizeName(1)};
    EXPECT_EQ(sizes, (std::set<std::string>{"S", "M"})) << "in the order found";
    EXPECT_EQ(after.SizeName(2), "");
    EXPECT_EQ(after.PartName(0), "Length") << "the part rows stay";
    EXPECT_EQ(after.Measurement(0, 1), "72.000");
    EXPECT_EQ(after.PartName(1), "Chest");
    // The first size found is the base size whose pieces are listed.
    Names expected = after.SizeName(0) == "S" ? Names{"BACK", "FRONT"} : Names{"FRONT"};
    EXPECT_EQ(Sorted(TableNames("2\\D\\rule0.d")), expected);
}

TEST_F(StyleRepair, ABaseSizeByteOutsideTheNamesTakesTheFirstAndLeavesTheTable)
{
    for (int nBase : {40, 5, -3}) {
        std::string table = TableBytes({"S", "M", "L"}, nBase);
        ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\D\\size.d"), table));
        ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\P0\\ONLYS.S"), "piece"));
        AfxDeleteFile(m_tree.Pattern("2\\D\\rule0.d"));
        CMessageBoxScript boxes;
        CheckSelected(Child(Open({"Jacket"}), "Coat(IN)"));
        EXPECT_EQ(AfxTestReadFile(m_tree.Pattern("2\\D\\size.d")), table) << nBase;
        EXPECT_EQ(Sorted(TableNames("2\\D\\rule0.d")), (Names{"FACING", "FRONT", "ONLYS"})) << nBase;
    }
}

TEST_F(StyleRepair, ADamagedSizeTableIsReportedAndLeftAsItIs)
{
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\D\\size.d"), "TAVO short"));
    CMessageBoxScript boxes;
    CheckSelected(Child(Open({"Jacket"}), "Coat(IN)"));
    EXPECT_EQ(AfxTestReadFile(m_tree.Pattern("2\\D\\size.d")), "TAVO short");
    EXPECT_FALSE(AfxFileExists(m_tree.Pattern("2\\D\\rule0.d")));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.Find("is not a size table"), -1) << (LPCTSTR)boxes.Boxes()[0].text;
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
}

TEST_F(StyleRepair, TheStarEndsThePatternTypesThatAreChecked)
{
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\ban.nam"), "Front\rBack\r*\rLining\r"));
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\P2\\LINING.M"), "piece"));
    CMessageBoxScript boxes;
    CheckSelected(Child(Open({"Jacket"}), "Coat(IN)"));
    EXPECT_EQ(Length("2\\D\\rule0.d"), kRuleTableBytes);
    EXPECT_EQ(Length("2\\D\\rule1.d"), kRuleTableBytes);
    EXPECT_FALSE(AfxFileExists(m_tree.Pattern("2\\D\\rule2.d")));
}

TEST_F(StyleRepair, AMissingPatternTypeListIsReportedThenTheClosingMessage)
{
    // Sample has a size table but no ban.nam.
    CMessageBoxScript boxes;
    CheckSelected(Child(Open({"Jacket"}), "Sample(CM)"));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, m_tree.Pattern("4\\ban.nam") + "Can't find!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_RETRYCANCEL | MB_ICONWARNING));
    EXPECT_EQ(boxes.Boxes()[1].text, "Sample(CM)Already been repaired");
}

TEST_F(StyleRepair, AStyleWithoutFolderOrDFolderIsSkippedSilently)
{
    ASSERT_TRUE(WritePrivateProfileString("Jacket", "Coat", ",", m_tree.Pattern("style.set")));
    AfxTestRemoveTree(m_tree.Pattern("3\\D"));
    HTREEITEM hJacket = Open({"Jacket"});
    std::vector<CString> before = FolderListing(m_tree / "Tavo");
    CMessageBoxScript boxes;
    for (LPCTSTR style : {"Coat(CM)", "Blazer(CM)"})
        CheckSelected(Child(hJacket, style));
    // Nor a node that is no style.
    CheckSelected(Child(hJacket, "CoatMarker"));
    CheckSelected(hJacket);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(FolderListing(m_tree / "Tavo"), before);
}

TEST_F(StyleRepair, AnEmptyOrMissingSizeTableIsMadeFromP0)
{
    AfxDeleteFile(m_tree.Pattern("2\\D\\size.d"));
    CMessageBoxScript boxes;
    CheckSelected(Child(Open({"Jacket"}), "Coat(IN)"));
    CSizeTableBlock table = SizeTable("2\\D\\size.d");
    std::set<std::string> sizes = {table.SizeName(0), table.SizeName(1), table.SizeName(2)};
    EXPECT_EQ(sizes, (std::set<std::string>{"S", "M", "L"}));
    EXPECT_EQ(Sorted(TableNames("2\\D\\rule0.d")), (Names{"FACING", "FRONT"}));
}

// ---------------------------------------------------------------- AddRuleRecord

TEST_F(StyleRepair, AddRuleRecordAddsANameOnceAndWritesSixThousandBytes)
{
    // A deep folder: the path is longer than 31 characters.
    CString table = m_tree.Pattern("2\\D\\a folder of pieces\\rule0.d");
    ASSERT_TRUE(AfxCreateFolder(m_tree.Pattern("2\\D\\a folder of pieces")));
    AddRuleRecord("front", table);
    std::string bytes = AfxTestReadFile(table);
    ASSERT_EQ(bytes.size(), kRuleTableBytes) << "a missing table is created";
    EXPECT_EQ(CPieceNameTable::FromBytes(bytes.data(), bytes.size()).Names(), Names{"FRONT"});

    CPieceNameTable short1(1);
    short1.AddName("FRONT");
    ASSERT_TRUE(AfxTestWriteFile(table, short1.Bytes()));
    AddRuleRecord("front", table);
    EXPECT_EQ(AfxTestReadFile(table), short1.Bytes()) << "listed already: unchanged";
    AddRuleRecord("Back", table);
    bytes = AfxTestReadFile(table);
    ASSERT_EQ(bytes.size(), kRuleTableBytes);
    EXPECT_EQ(CPieceNameTable::FromBytes(bytes.data(), bytes.size()).Names(), (Names{"FRONT", "BACK"}));
}

TEST_F(StyleRepair, AddRuleRecordLeavesAFullTableAndAMissingFolderAlone)
{
    CString table = m_tree.Pattern("2\\D\\rule0.d");
    CPieceNameTable full(kPieceTableRecords);
    for (int i = 0; i < kPieceTableRecords; ++i)
        ASSERT_TRUE(full.AddName("P" + std::to_string(i)));
    ASSERT_TRUE(AfxTestWriteFile(table, full.Bytes()));
    AddRuleRecord("ONEMORE", table);
    EXPECT_EQ(AfxTestReadFile(table), full.Bytes());
    AddRuleRecord("front", m_tree.Pattern("2\\nowhere\\rule0.d"));
    EXPECT_FALSE(AfxFileExists(m_tree.Pattern("2\\nowhere")));
}

// ---------------------------------------------------------------- command 101

TEST_F(StyleRepair, RepairAllAnsweredYesChangesNothing)
{
    Open({"Jacket"});
    std::vector<CString> before = FolderListing(m_tree / "Tavo");
    CMessageBoxScript boxes;
    boxes.Answer(IDYES);
    Command(ID_MODIFY_ALL_STYLES);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "PLS backup the data!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_YESNO | MB_ICONINFORMATION));
    EXPECT_EQ(FolderListing(m_tree / "Tavo"), before);
}

TEST_F(StyleRepair, RepairAllChecksTheStylesLoadedInTheTreeAndSkipsPlaceholders)
{
    Open({"Jacket"}); // 男装 and the others keep their placeholders
    CMessageBoxScript boxes;
    boxes.Answer(IDNO);
    Command(ID_MODIFY_ALL_STYLES);
    EXPECT_EQ(Length("2\\D\\rule0.d"), kRuleTableBytes) << "Coat";
    EXPECT_EQ(Length("3\\D\\rule1.d"), kRuleTableBytes) << "Blazer";
    EXPECT_EQ(TableNames("3\\D\\rule1.d"), Names{"LINING"}) << "Blazer's older table gives base size 170";
    EXPECT_FALSE(AfxFileExists(m_tree.Pattern("5\\D\\rule0.d"))) << "西服01 was never loaded";
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(boxes.Boxes()[1].text, m_tree.Pattern("4\\ban.nam") + " Can't find!") << "Sample, then on";
    EXPECT_EQ(boxes.Boxes()[2].text, "Repair finished!");
    EXPECT_EQ(boxes.Boxes()[2].caption, "Prompt");
}

TEST_F(StyleRepair, RepairAllEndsWithItsMessageEvenWhenNoStyleWasLoaded)
{
    CMessageBoxScript boxes;
    Command(ID_MODIFY_ALL_STYLES);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, "Repair finished!");
    Tree().DeleteAllItems();
    boxes.Clear();
    Command(ID_MODIFY_ALL_STYLES);
    EXPECT_EQ(boxes.Boxes().size(), 1u) << "no style type: nothing after the question";
}

// ---------------------------------------------------------------- command 134

class DeletePiece : public StyleRepair {
protected:
    // The piece node under program and size of Coat; selected.
    HTREEITEM SelectPiece(LPCTSTR lpszProgram, LPCTSTR lpszSize, LPCTSTR lpszPiece)
    {
        HTREEITEM hSize = Child(Child(Open({"Jacket", "Coat(IN)"}), lpszProgram), lpszSize);
        HTREEITEM hPiece = Child(hSize, lpszPiece);
        EXPECT_NE(hPiece, nullptr) << lpszPiece;
        Tree().SelectItem(hPiece);
        return hPiece;
    }
};

TEST_F(DeletePiece, ThePieceOfTheThirdChildGoesFromP1AndNothingElse)
{
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\D\\rule1.d"), "table"));
    HTREEITEM hPiece = SelectPiece("back", "M", "BACK");
    HTREEITEM hSize = Tree().GetParentItem(hPiece);
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    Command(ID_DELETE_PIECE);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Really want to delete the piece?");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(boxes.Boxes()[1].text, "BACK.M Already been deleted!");
    EXPECT_EQ(boxes.Boxes()[1].caption, "Prompt");
    EXPECT_FALSE(AfxFileExists(m_tree.Pattern("2\\P1\\BACK.M")));
    EXPECT_TRUE(AfxFileExists(m_tree.Pattern("2\\P1\\BACK.S")));
    EXPECT_TRUE(AfxFileExists(m_tree.Pattern("2\\P1\\BACK.L")));
    EXPECT_EQ(AfxTestReadFile(m_tree.Pattern("2\\D\\rule1.d")), "table");
    EXPECT_EQ(Tree().GetSelectedItem(), hSize);
    EXPECT_EQ(ChildTexts(hSize), Texts{});
    EXPECT_EQ(List().ShownKind(), kNodeSize);
    EXPECT_EQ(Rows(), std::vector<Texts>{});
}

TEST_F(DeletePiece, AProgramAfterTheStarDeletesFromTheFolderTheTreeReadItFrom)
{
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\ban.nam"), "front\r\n*\r\nback\r\nsleeve"));
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\P1\\FRONT.S"), "another program's piece"));
    SelectPiece("back", "S", "FRONT");
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    Command(ID_DELETE_PIECE);
    EXPECT_FALSE(AfxFileExists(m_tree.Pattern("2\\P0\\FRONT.S")));
    EXPECT_TRUE(AfxFileExists(m_tree.Pattern("2\\P1\\FRONT.S")));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, "FRONT.S Already been deleted!");
}

TEST_F(DeletePiece, CancelOrANodeThatIsNoPieceDeletesNothing)
{
    HTREEITEM hPiece = SelectPiece("front", "L", "FRONT");
    std::vector<CString> before = FolderListing(m_tree / "Tavo");
    CMessageBoxScript boxes;
    Command(ID_DELETE_PIECE); // answered Cancel
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(Tree().GetSelectedItem(), hPiece);
    Tree().SelectItem(Tree().GetParentItem(hPiece));
    boxes.Clear();
    boxes.Answer(IDOK);
    Command(ID_DELETE_PIECE);
    EXPECT_TRUE(boxes.Boxes().empty()) << "a size node is no piece: no question";
    EXPECT_EQ(FolderListing(m_tree / "Tavo"), before);
}

TEST_F(DeletePiece, AFileThatCannotBeDeletedIsReportedAndKeepsItsNode)
{
    HTREEITEM hPiece = SelectPiece("front", "M", "FACING");
    HTREEITEM hSize = Tree().GetParentItem(hPiece);
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    {
        // Open without sharing its deletion: no one can delete it meanwhile.
        CFile busy(m_tree.Pattern("2\\P0\\FACING.M"), CFile::modeRead | CFile::shareExclusive);
        Command(ID_DELETE_PIECE);
    }
    EXPECT_TRUE(AfxFileExists(m_tree.Pattern("2\\P0\\FACING.M")));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, "Fail to delete the piece FACING.M!");
    EXPECT_EQ(boxes.Boxes()[1].caption, "Error");
    EXPECT_EQ(Child(hSize, "FACING"), hPiece);
}

TEST_F(DeletePiece, AFileGoneAlreadyCountsAsDeleted)
{
    HTREEITEM hPiece = SelectPiece("sleeve", "S", "SLEEVE");
    HTREEITEM hSize = Tree().GetParentItem(hPiece);
    ASSERT_TRUE(AfxDeleteFile(m_tree.Pattern("2\\P2\\SLEEVE.S")));
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    Command(ID_DELETE_PIECE);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, "SLEEVE.S Already been deleted!");
    EXPECT_EQ(ChildTexts(hSize), Texts{});
}

} // namespace
