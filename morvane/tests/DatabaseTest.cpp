#include "TestState.h"
#include "TestTree.h"
#include "database/AddPatternTypeDlg.h"
#include "database/FolderCopy.h"
#include "database/OutsidePrograms.h"
#include "database/SizeTableBuffer.h"
#include "database/StyleFiles.h"
#include "database/TextListFile.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// ---------------------------------------------------------------- style folders and units

struct FolderCase {
    const char* name;
    const char* value; // the style's value in style.set, or null for no key
    const char* folder; // below the pattern folder; null for none
};

class StyleFolderTable : public ::testing::TestWithParam<FolderCase> {};

TEST_P(StyleFolderTable, ComesFromThePlainNumberOfTheIndexEntry)
{
    const FolderCase& c = GetParam();
    CDatabaseTree tree;
    CString index = "[Jacket]\r\n";
    if (c.value != nullptr)
        index += CString("Coat=") + c.value + "\r\n";
    ASSERT_TRUE(AfxTestWriteFile(tree.Pattern("style.set"), (LPCTSTR)index));
    CString expected = c.folder != nullptr ? tree.Pattern(c.folder) : CString();
    EXPECT_EQ(GetStyleFolder("Jacket", "Coat"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, StyleFolderTable,
    ::testing::Values(FolderCase{"NumberAndComma", "2,", "2"},
                      FolderCase{"WithDrawingPath", "7,Des\\style\\1\\a\\style.bmp", "7"},
                      FolderCase{"MissingStyleIsNoFolderNotThePatternFolder", nullptr, nullptr},
                      FolderCase{"EmptyValue", "", nullptr}, FolderCase{"ParentFolder", "..,", nullptr},
                      FolderCase{"PathOutOfTheDatabase", "..\\..\\..\\Windows,", nullptr},
                      FolderCase{"AbsolutePath", "C:\\Windows,", nullptr}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST(StyleFolder, OfTheGeneratedDatabase)
{
    CDatabaseTree tree;
    EXPECT_EQ(GetStyleFolder("Jacket", "Coat"), tree.Pattern("2"));
    EXPECT_EQ(GetStyleFolder("女装", "连衣裙"), tree.Pattern("1"));
    EXPECT_EQ(GetStyleFolder("jacket", "Coat"), tree.Pattern("2")) << "sections compare without case";
    EXPECT_EQ(GetStyleFolder("男装", "Coat"), "");
}

struct UnitCase {
    const char* name;
    const char* config; // D\config.ini, or null for no file
    int metric;
};

class UnitTable : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitTable, InchesOnlyWhenTheFileSaysSomethingElseThanOne)
{
    const UnitCase& c = GetParam();
    CDatabaseTree tree;
    CString config = tree.Pattern("2\\D\\config.ini");
    AfxDeleteFile(config);
    if (c.config != nullptr) {
        ASSERT_TRUE(AfxTestWriteFile(config, c.config));
    }
    EXPECT_EQ(IsMetricUnit(tree.Pattern("2")), c.metric);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnitTable,
    ::testing::Values(UnitCase{"Centimetres", "[unit]\r\nmetric=1\r\n", 1}, UnitCase{"Inches", "[unit]\r\nmetric=0\r\n", 0},
                      UnitCase{"TwoIsInchesToo", "[unit]\r\nmetric=2\r\n", 0},
                      UnitCase{"NoKeyIsCentimetres", "[unit]\r\nother=0\r\n", 1},
                      UnitCase{"EmptyValueIsCentimetres", "[unit]\r\nmetric=\r\n", 1},
                      UnitCase{"NoFileIsCentimetres", nullptr, 1}),
    [](const ::testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

TEST(Unit, OfNoFolderIsCentimetresWithoutLookingAnywhere)
{
    EXPECT_EQ(IsMetricUnit(""), 1);
}

TEST(Sections, AreReadWholeUpToTheBufferSize)
{
    CDatabaseTree tree;
    EXPECT_EQ(ReadSectionLines(tree.Pattern("style.set"), "Jacket"),
              (std::vector<CString>{"Coat=2,", "Blazer=3,", "Sample=4,"}));
    EXPECT_TRUE(ReadSectionLines(tree.Pattern("style.set"), "童装").empty());
    EXPECT_TRUE(ReadSectionLines(tree.Pattern("missing.set"), "Jacket").empty());

    // 2000 lines of 19 bytes: the section is cut at 32000 bytes, inside line 1600.
    CString big = "[Big]\r\n";
    for (int i = 0; i < 2000; ++i) {
        CString line;
        line.Format("Style%08d=%04d,\r\n", i, i % 10000);
        big += line;
    }
    ASSERT_TRUE(AfxTestWriteFile(tree.Pattern("big.set"), (LPCTSTR)big));
    std::vector<CString> lines = ReadSectionLines(tree.Pattern("big.set"), "Big");
    ASSERT_EQ(lines.size(), 1600u);
    EXPECT_EQ(lines.front(), "Style00000000=0000,");
    EXPECT_EQ(lines.back(), "Style00001599=1599");
}

TEST(MarkerCatalogue, LiesBesideThePatternFolder)
{
    CDatabaseTree tree;
    EXPECT_EQ(MarkerRoot(), tree / "Tavo\\mark0");
    EXPECT_TRUE(AfxFileExists(MarkerRoot() + "\\marker.set"));
}

// ---------------------------------------------------------------- copying and removing folders

struct FolderLink {
    const char* link;   // below the case's root
    const char* target; // below the case's root
};

struct FolderTreeCase {
    const char* name;
    std::vector<std::string> entries; // "<path>=<bytes>" for a file, "<path>\" for a folder
    std::vector<FolderLink> links;
    const char* copyFrom;             // null: remove the folder named by "folder"
    const char* folder;               // the copy's destination, or the folder removed
    bool copied;                      // what the copy reports
    std::vector<std::string> after;   // the root afterwards, links left out
};

// The listing without links, nor the folders that hold links and no file: where the system
// cannot remove a link (Wine), it stays with its folders, and that is all that may stay.
std::vector<std::string> WithoutLinks(const std::vector<CString>& listing)
{
    auto holds = [&](const std::string& folder, bool bLink) {
        for (const CString& entry : listing) {
            std::string text = (LPCTSTR)entry;
            bool bIsLink = text.back() == '@', bIsFolder = text.back() == '\\';
            if (text.size() > folder.size() && text.compare(0, folder.size(), folder) == 0 &&
                (bLink ? bIsLink : !bIsLink && !bIsFolder))
                return true;
        }
        return false;
    };
    std::vector<std::string> kept;
    for (const CString& entry : listing) {
        std::string text = (LPCTSTR)entry;
        if (text.back() == '@' || (text.back() == '\\' && holds(text, true) && !holds(text, false)))
            continue;
        kept.push_back(text);
    }
    return kept;
}

class FolderTrees : public ::testing::TestWithParam<FolderTreeCase> {};

TEST_P(FolderTrees, AreCopiedAndRemovedWithoutFollowingLinks)
{
    const FolderTreeCase& c = GetParam();
    CTempFolder root;
    for (const std::string& entry : c.entries) {
        size_t eq = entry.find('=');
        if (eq == std::string::npos) {
            ASSERT_TRUE(AfxCreateFolderPath(root / entry.c_str())) << entry;
            continue;
        }
        CString path = root / entry.substr(0, eq).c_str();
        ASSERT_TRUE(AfxCreateFolderPath(path.Left(path.ReverseFind('\\')))) << entry;
        ASSERT_TRUE(AfxTestWriteFile(path, entry.substr(eq + 1))) << entry;
    }
    std::vector<std::unique_ptr<CTestLink>> links;
    for (const FolderLink& link : c.links) {
        links.emplace_back(new CTestLink(root / link.target, root / link.link));
        if (!links.back()->Made())
            GTEST_SKIP() << "no symbolic links here";
    }
    if (c.copyFrom != nullptr)
        EXPECT_EQ(CopyFolder(root / c.copyFrom, root / c.folder) != 0, c.copied);
    else
        DeleteFolder(root / c.folder);
    EXPECT_EQ(WithoutLinks(FolderListing(root.Path())), c.after);
}

const std::string kLongFolder(150, 'd');
const std::string kLongName = std::string(60, 'n') + ".txt";

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderTrees,
    ::testing::Values(
        FolderTreeCase{"PlainTreeIsCopied",
                       {"src\\a.txt=A", "src\\sub\\b.txt=B", "src\\empty\\"}, {}, "src", "dst", true,
                       {"dst\\", "dst\\a.txt=A", "dst\\empty\\", "dst\\sub\\", "dst\\sub\\b.txt=B", "src\\",
                        "src\\a.txt=A", "src\\empty\\", "src\\sub\\", "src\\sub\\b.txt=B"}},
        FolderTreeCase{"FilesThereAreOverwrittenOthersKept",
                       {"src\\a.txt=new", "dst\\a.txt=old", "dst\\keep.txt=K"}, {}, "src", "dst", true,
                       {"dst\\", "dst\\a.txt=new", "dst\\keep.txt=K", "src\\", "src\\a.txt=new"}},
        FolderTreeCase{"AnEmptySourceMakesTheDestination", {"src\\"}, {}, "src", "dst", true, {"dst\\", "src\\"}},
        FolderTreeCase{"AMissingSourceCopiesNothing", {"other\\"}, {}, "src", "dst", false, {"other\\"}},
        FolderTreeCase{"ACopyIntoItsOwnTreeNeverStarts",
                       {"src\\a.txt=A"}, {}, "src", "src\\sub", false, {"src\\", "src\\a.txt=A"}},
        FolderTreeCase{"AFolderLinkInTheSourceIsNeitherFollowedNorCopied",
                       {"src\\a.txt=A", "outside\\s.txt=S"}, {{"src\\lnk", "outside"}}, "src", "dst", false,
                       {"dst\\", "dst\\a.txt=A", "outside\\", "outside\\s.txt=S", "src\\", "src\\a.txt=A"}},
        FolderTreeCase{"NothingIsWrittenThroughALinkInTheDestination",
                       {"src\\sub\\b.txt=B", "src\\c.txt=C", "dst\\", "outside\\s.txt=S"}, {{"dst\\sub", "outside"}},
                       "src", "dst", false,
                       {"dst\\", "dst\\c.txt=C", "outside\\", "outside\\s.txt=S", "src\\", "src\\c.txt=C", "src\\sub\\",
                        "src\\sub\\b.txt=B"}},
        FolderTreeCase{"NothingIsWrittenThroughADestinationThatIsALink",
                       {"src\\a.txt=A", "outside\\s.txt=S"}, {{"dst", "outside"}}, "src", "dst", false,
                       {"outside\\", "outside\\s.txt=S", "src\\", "src\\a.txt=A"}},
        FolderTreeCase{"LongPathsAreCopied",
                       {"src\\" + kLongFolder + "\\" + kLongName + "=L"}, {}, "src", "dst", true,
                       {"dst\\", "dst\\" + kLongFolder + "\\", "dst\\" + kLongFolder + "\\" + kLongName + "=L", "src\\",
                        "src\\" + kLongFolder + "\\", "src\\" + kLongFolder + "\\" + kLongName + "=L"}},
        FolderTreeCase{"APlainTreeIsRemoved",
                       {"dir\\a.txt=A", "dir\\sub\\b.txt=B", "dir\\empty\\", "other.txt=O"}, {}, nullptr, "dir", false,
                       {"other.txt=O"}},
        FolderTreeCase{"ALongTreeIsRemoved",
                       {"dir\\" + kLongFolder + "\\" + kLongName + "=L"}, {}, nullptr, "dir", false, {}},
        FolderTreeCase{"TheTargetOfAFolderLinkInsideSurvives",
                       {"dir\\a.txt=A", "outside\\s.txt=S"}, {{"dir\\lnk", "outside"}}, nullptr, "dir", false,
                       {"outside\\", "outside\\s.txt=S"}},
        FolderTreeCase{"TheTargetOfAFolderThatIsALinkSurvives",
                       {"outside\\s.txt=S"}, {{"dir", "outside"}}, nullptr, "dir", false,
                       {"outside\\", "outside\\s.txt=S"}}),
    [](const ::testing::TestParamInfo<FolderTreeCase>& info) { return std::string(info.param.name); });

TEST(CopyFolder, MakesReadOnlyCopiesWritable)
{
    CTempFolder root;
    ASSERT_TRUE(AfxCreateFolder(root / "src"));
    ASSERT_TRUE(AfxTestWriteFile(root / "src\\a.txt", "A"));
    ASSERT_TRUE(AfxSetFileAttributes(root / "src\\a.txt", FILE_ATTRIBUTE_READONLY));
    EXPECT_NE(CopyFolder(root / "src", root / "dst"), 0);
    EXPECT_EQ(AfxGetFileAttributes(root / "dst\\a.txt") & FILE_ATTRIBUTE_READONLY, 0u);
    AfxSetFileAttributes(root / "src\\a.txt", FILE_ATTRIBUTE_NORMAL);
}

// ---------------------------------------------------------------- text lists

// A hidden dialog that owns the boxes being filled.
class CBoxOwner {
public:
    CBoxOwner()
    {
        m_dialog.Create(IDD_ADD_PATTERN_TYPE);
        m_combo.SubclassDlgItem(IDC_PATTERN_TYPES, &m_dialog);
        m_list.Create(WS_CHILD | LBS_NOTIFY, CRect(0, 0, 100, 100), &m_dialog, 1300);
    }
    ~CBoxOwner() { m_dialog.DestroyWindow(); }
    std::vector<CString> ListTexts() const
    {
        std::vector<CString> texts;
        for (int i = 0; i < m_list.GetCount(); ++i) {
            CString s;
            m_list.GetText(i, s);
            texts.push_back(s);
        }
        return texts;
    }
    CDialog m_dialog;
    CComboBox m_combo;
    CListBox m_list;
};

TEST(TextListFile, FillsTheListBoxAndCountsTheFirstGroup)
{
    CDatabaseTree tree;
    CBoxOwner owner;
    EXPECT_EQ(LoadTextList(&owner.m_dialog, tree.Pattern("banxi.nam"), &owner.m_list, &owner.m_combo), 4);
    EXPECT_EQ(owner.ListTexts(), (std::vector<CString>{"front", "back", "sleeve", "collar", "lining"}));
    EXPECT_EQ(owner.m_combo.GetCount(), 0) << "the list box is filled when there is one";
}

TEST(TextListFile, FillsTheComboBoxWithoutAListBox)
{
    CDatabaseTree tree;
    CBoxOwner owner;
    ASSERT_TRUE(AfxTestWriteFile(tree.Pattern("style.nam"), "前片\r\n后片"));
    EXPECT_EQ(LoadTextList(&owner.m_dialog, tree.Pattern("style.nam"), nullptr, &owner.m_combo), 2);
    ASSERT_EQ(owner.m_combo.GetCount(), 2);
    CString last;
    owner.m_combo.GetLBText(1, last);
    EXPECT_EQ(last, "后片");
}

TEST(TextListFile, AnEmptyListShowsNull)
{
    CDatabaseTree tree;
    CBoxOwner owner;
    ASSERT_TRUE(AfxTestWriteFile(tree.Pattern("empty.nam"), "\r\n*\r\n"));
    EXPECT_EQ(LoadTextList(&owner.m_dialog, tree.Pattern("empty.nam"), nullptr, &owner.m_combo), 0);
    CString text;
    owner.m_combo.GetWindowText(text);
    EXPECT_EQ(text, "Null");
}

TEST(TextListFile, AMissingFileAsksUntilCancelAndLeavesTheBoxes)
{
    CDatabaseTree tree;
    CBoxOwner owner;
    owner.m_list.AddString("kept");
    CMessageBoxScript boxes;
    boxes.Answer(IDRETRY);
    boxes.Answer(IDCANCEL);
    CString path = tree.Pattern("missing.nam");
    EXPECT_EQ(LoadTextList(&owner.m_dialog, path, &owner.m_list, nullptr), 0);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    for (const CMessageBoxScript::Box& box : boxes.Boxes()) {
        EXPECT_EQ(box.text, path + " Can't find!");
        EXPECT_EQ(box.caption, "Warning");
        EXPECT_EQ(box.type, (UINT)(MB_RETRYCANCEL | MB_ICONWARNING));
        EXPECT_EQ(box.owner, owner.m_dialog.GetSafeHwnd());
    }
    EXPECT_EQ(owner.ListTexts(), (std::vector<CString>{"kept"}));
}

TEST(TextListFile, RetryFindsAFileThatArrivedMeanwhile)
{
    CDatabaseTree tree;
    CBoxOwner owner;
    // The user puts the file in place, then answers Retry.
    static CString s_path;
    s_path = tree.Pattern("late.nam");
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler([](HWND, LPCTSTR, LPCTSTR, UINT) {
        AfxTestWriteFile(s_path, "A\r\n");
        return IDRETRY;
    });
    EXPECT_EQ(LoadTextList(&owner.m_dialog, s_path, &owner.m_list, nullptr), 1);
    AfxSetMessageBoxHandler(previous);
    EXPECT_EQ(owner.ListTexts(), (std::vector<CString>{"A"}));
}

// ---------------------------------------------------------------- dialog 119

TEST(AddPatternTypeDialog, OffersTheOptionalTypesAndReturnsTheChosenOne)
{
    CDatabaseTree tree;
    std::vector<CString> offered;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        CComboBox* pCombo = (CComboBox*)pDlg->GetDlgItem(IDC_PATTERN_TYPES);
        for (int i = 0; i < pCombo->GetCount(); ++i) {
            CString s;
            pCombo->GetLBText(i, s);
            offered.push_back(s);
        }
        pCombo->SetCurSel(2);
        pDlg->SendMessage(WM_COMMAND, IDOK);
    });
    CAddPatternTypeDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(offered, (std::vector<CString>{"front", "back", "sleeve", "collar", "lining"}));
    EXPECT_EQ(dlg.m_strPatternType, "sleeve");
}

TEST(AddPatternTypeDialog, OkWithNothingChosenGivesNoType)
{
    CDatabaseTree tree;
    AfxSetDialogTestHook([](CDialog* pDlg) { pDlg->SendMessage(WM_COMMAND, IDOK); });
    CAddPatternTypeDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strPatternType, "");
}

TEST(AddPatternTypeDialog, AMissingCatalogueAsksAndCancelLeavesTheListEmpty)
{
    CDatabaseTree tree;
    AfxDeleteFile(tree.Pattern("banxi.nam"));
    CMessageBoxScript boxes;
    int nOffered = -1;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        nOffered = ((CComboBox*)pDlg->GetDlgItem(IDC_PATTERN_TYPES))->GetCount();
        pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    });
    CAddPatternTypeDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(nOffered, 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, tree.Pattern("banxi.nam") + " Can't Find!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
}

// ---------------------------------------------------------------- size table buffer

std::string CurrentTable(std::initializer_list<const char*> sizes)
{
    CSizeTableBlock block(kSizeTableCurrent);
    int i = 1;
    for (const char* s : sizes)
        block.PutCellText(0, i++, s);
    return SizeTableFileBytes(block);
}

TEST(SizeTableBuffer, ReadsTheCurrentForm)
{
    CDatabaseTree tree;
    ASSERT_EQ(ReadSizeTableBuffer(tree.Pattern("2\\D\\size.d")), 1);
    EXPECT_EQ(SizeTableBuffer().Bytes().size(), 82000u);
    EXPECT_EQ(SizeTableBuffer().CellText(0, 1), "S");
    EXPECT_EQ(SizeTableBuffer().CellText(0, 3), "L");
    EXPECT_EQ(SizeTableBuffer().CellText(0, 4), "");
}

TEST(SizeTableBuffer, WidensTheOlderForm)
{
    CDatabaseTree tree;
    CSizeTableBlock old(kSizeTableOld);
    old.PutCellText(0, 1, "165");
    old.PutCellText(0, 14, "last");
    old.PutCellText(99, 14, "123456789");
    // A longer file holds the table in its first 15000 bytes.
    for (const std::string& tail : {std::string(), std::string(1, 'A'), std::string(90000, 'A')}) {
        ASSERT_TRUE(AfxTestWriteFile(tree.Pattern("3\\D\\size.d"), SizeTableFileBytes(old) + tail));
        ASSERT_EQ(ReadSizeTableBuffer(tree.Pattern("3\\D\\size.d")), 1) << tail.size();
        const CSizeTableBlock& buffer = SizeTableBuffer();
        EXPECT_EQ(buffer.CellText(0, 1), "165");
        EXPECT_EQ(buffer.CellText(0, 14), "last");
        EXPECT_EQ(buffer.CellText(99, 14), "123456789");
        for (int cell = 15; cell <= 40; ++cell)
            EXPECT_EQ(buffer.CellText(0, cell), "") << cell;
    }
}

struct BufferCase {
    const char* name;
    std::string bytes; // what size.d holds
    bool bExists;      // false: there is no size.d
};

class SizeTableBufferFaults : public ::testing::TestWithParam<BufferCase> {};

// A style read after another must never show the other's sizes.
TEST_P(SizeTableBufferFaults, LeaveNoSizesOfTheTableReadBefore)
{
    const BufferCase& c = GetParam();
    CDatabaseTree tree;
    ASSERT_EQ(ReadSizeTableBuffer(tree.Pattern("2\\D\\size.d")), 1);
    ASSERT_EQ(SizeTableBuffer().CellText(0, 1), "S");
    CString path = tree.Pattern("5\\D\\size.d");
    AfxDeleteFile(path);
    if (c.bExists) {
        ASSERT_TRUE(AfxTestWriteFile(path, c.bytes));
    }
    EXPECT_EQ(ReadSizeTableBuffer(path), 0);
    for (int cell = 0; cell <= 40; ++cell)
        EXPECT_EQ(SizeTableBuffer().CellText(0, cell), "") << cell;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SizeTableBufferFaults,
    ::testing::Values(BufferCase{"Missing", "", false}, BufferCase{"Empty", "", true},
                      BufferCase{"MagicOnly", "TAVO", true},
                      BufferCase{"TruncatedCurrentTable", CurrentTable({"48", "50"}).substr(0, 40000), true},
                      BufferCase{"CurrentTableWithTrailingBytes", CurrentTable({"48"}) + "xx", true},
                      BufferCase{"ShortOldTable", std::string(14999, '\0'), true}),
    [](const ::testing::TestParamInfo<BufferCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the size program

TEST(SizeProgram, StartsBesideTheDataRootWithTypeStyleAndCommas)
{
    CDatabaseTree tree;
    ASSERT_TRUE(AfxFileExists(tree / "garment\\size.exe"));
    CMessageBoxScript boxes;
    StartSizeProgram(nullptr, "Jacket", "Coat");
    EXPECT_EQ(StandInCommand(tree), "Jacket,Coat,");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(SizeProgram, GbkNamesAndBlanksArriveWhole)
{
    CDatabaseTree tree;
    StartSizeProgram(nullptr, "男装", "西服 01");
    EXPECT_EQ(StandInCommand(tree), "男装,西服 01,");
}

TEST(SizeProgram, ACommaOrQuoteInTheNamesIsRefused)
{
    CDatabaseTree tree;
    for (const char* name : {"Co,at", "Co\"at"}) {
        CMessageBoxScript boxes;
        StartSizeProgram(nullptr, "Jacket", name);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << name;
        EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
        EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_OK | MB_ICONWARNING));
    }
    Sleep(300);
    EXPECT_FALSE(AfxFileExists(tree / "garment\\command.txt"));
}

TEST(SizeProgram, AMissingProgramIsNotReported)
{
    CDatabaseTree tree;
    AfxDeleteFile(tree / "garment\\size.exe");
    CMessageBoxScript boxes;
    StartSizeProgram(nullptr, "Jacket", "Coat");
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace
