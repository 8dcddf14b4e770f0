// The main frame, its tree and its commands.
#include "FrameFixture.h"
#include "SizeTable.h"
#include "core/CurrentStyleFile.h"
#include "core/StyleIndex.h"

#include <algorithm>
#include <vector>

namespace {

// ---------------------------------------------------------------- the tree

TEST_F(FrameTest, SplitsIntoTheTreeAndAListInReportView)
{
    ASSERT_NE(m_pFrame->GetLeftView(), nullptr);
    ASSERT_NE(m_pFrame->GetListView(), nullptr);
    EXPECT_EQ(m_pFrame->GetListView()->GetStyle() & LVS_TYPEMASK, (DWORD)LVS_REPORT);
    EXPECT_EQ(Tree().GetDlgCtrlID(), IDC_DATABASE_TREE);
    EXPECT_TRUE(Tree().GetStyle() & TVS_EDITLABELS);
    EXPECT_EQ(Tree().GetImageList(TVSIL_NORMAL)->GetImageCount(), 12);
}

TEST_F(FrameTest, TheRootHoldsTheTypesEachWithAPlaceholder)
{
    HTREEITEM hRoot = Tree().GetRootItem();
    EXPECT_EQ(Tree().GetItemText(hRoot), "CAD Database");
    EXPECT_EQ(Tree().NodeKind(hRoot), kNodeRoot);
    EXPECT_EQ(ChildTexts(hRoot), (Texts{"女装", "Jacket", "男装", "童装"}));
    HTREEITEM hType = Child(hRoot, "童装");
    EXPECT_EQ(Tree().NodeKind(hType), kNodeStyleType);
    HTREEITEM hPlaceholder = Tree().GetChildItem(hType);
    EXPECT_EQ(Tree().GetItemText(hPlaceholder), "temp");
    EXPECT_EQ(Tree().NodeKind(hPlaceholder), kNodeStyle);
    EXPECT_EQ(Image(hPlaceholder), kImageStyle);
    // The current style's type is marked once its children are built.
    EXPECT_EQ(Image(Open({"女装"})), kImageCurrent);
    EXPECT_EQ(Image(Open({"Jacket"})), kImageStyleType);
}

TEST_F(FrameTest, ATypeShowsItsMarkersThenItsStylesWithTheirUnits)
{
    HTREEITEM hJacket = Open({"Jacket"});
    EXPECT_EQ(ChildTexts(hJacket), (Texts{"CoatMarker", "Coat(IN)", "Blazer(CM)", "Sample(CM)"}));
    HTREEITEM hMarker = Child(hJacket, "CoatMarker");
    EXPECT_EQ(Tree().NodeKind(hMarker), kNodeMarker);
    EXPECT_EQ(ChildTexts(hMarker), (Texts{"marker1", "marker2(Null)", "marker3"}));
    EXPECT_EQ(Tree().NodeKind(Tree().GetChildItem(hMarker)), kNodeMarkerSheet);
    HTREEITEM hCoat = Child(hJacket, "Coat(IN)");
    EXPECT_EQ(Tree().NodeKind(hCoat), kNodeStyle);
    EXPECT_EQ(Image(hCoat), kImageStyle);
    EXPECT_EQ(Image(Child(hJacket, "Sample(CM)")), kImageDamaged);
    HTREEITEM hPlaceholder = Tree().GetChildItem(hCoat);
    EXPECT_EQ(Tree().GetItemText(hPlaceholder), "temp");
    EXPECT_EQ(Tree().NodeKind(hPlaceholder), kNodeFolder);
    EXPECT_EQ(Image(hPlaceholder), kImageMarker);
    EXPECT_EQ(Image(Child(Open({"女装"}), "连衣裙(CM)")), kImageCurrent);
}

TEST_F(FrameTest, AStyleShowsConfigurationFilesThenProgramsWithSizesAndPieces)
{
    HTREEITEM hCoat = Open({"Jacket", "Coat(IN)"});
    EXPECT_EQ(ChildTexts(hCoat), (Texts{"Configuration files", "front", "back", "sleeve"}));
    HTREEITEM hConfig = Child(hCoat, "Configuration files");
    EXPECT_EQ(Tree().NodeKind(hConfig), kNodeFolder);
    EXPECT_EQ(Image(hConfig), kImageConfigFolder);
    Texts configs = ChildTexts(hConfig);
    ASSERT_EQ(configs.size(), 3u);
    EXPECT_EQ(configs.back(), "ban.nam") << "the D folder's files first, the style folder's lists last";
    EXPECT_EQ(Tree().NodeKind(Tree().GetChildItem(hConfig)), kNodeConfigFile);

    HTREEITEM hFront = Child(hCoat, "front");
    EXPECT_EQ(Image(hFront), kImageProgram);
    EXPECT_EQ(ChildTexts(hFront), (Texts{"S", "M", "L"}));
    HTREEITEM hSize = Child(hFront, "S");
    EXPECT_EQ(Tree().NodeKind(hSize), kNodeSize);
    Texts pieces = ChildTexts(hSize);
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (Texts{"FACING", "FRONT"}));
    EXPECT_EQ(Tree().NodeKind(Tree().GetChildItem(hSize)), kNodePiece);
    EXPECT_EQ(ChildTexts(Child(Child(hCoat, "sleeve"), "M")), (Texts{"SLEEVE"})) << "the third program's pieces lie in P2";
}

TEST_F(FrameTest, ProgramsAfterTheStarShareTheLastFolderAndTheLastLineNeedsItsEnd)
{
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\ban.nam"), "front\r\n*\r\nback\r\nsleeve"));
    HTREEITEM hCoat = Open({"Jacket", "Coat(IN)"});
    EXPECT_EQ(ChildTexts(hCoat), (Texts{"Configuration files", "front", "back"}));
    Texts pieces = ChildTexts(Child(Child(hCoat, "back"), "S"));
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (Texts{"FACING", "FRONT"})) << "back after the star uses P0 like front";
}

TEST_F(FrameTest, OnlyFilesOfThatSizeAreItsPieces)
{
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\P0\\FRONT.SS"), "x"));
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\P0\\FRONT.S.BAK"), "x"));
    ASSERT_TRUE(AfxCreateFolder(m_tree.Pattern("2\\P0\\FOLDER.S")));
    Texts pieces = ChildTexts(Child(Open({"Jacket", "Coat(IN)", "front"}), "S"));
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (Texts{"FACING", "FRONT"}));
}

TEST_F(FrameTest, ATableWithTwoSizesGivesEachProgramTwoSizes)
{
    CSizeTableBlock table(kSizeTableCurrent);
    table.PutCellText(0, 1, "M");
    table.PutCellText(0, 2, "L");
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\D\\size.d"), SizeTableFileBytes(table)));
    HTREEITEM hCoat = Open({"Jacket", "Coat(IN)"});
    for (LPCTSTR program : {"front", "back", "sleeve"})
        EXPECT_EQ(ChildTexts(Child(hCoat, program)), (Texts{"M", "L"})) << program;
}

TEST_F(FrameTest, ADamagedTableGivesNoSizesNotThoseOfTheStyleBefore)
{
    Open({"Jacket", "Coat(IN)"}); // reads Coat's sizes S, M, L
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("3\\D\\size.d"), "TAVO short"));
    HTREEITEM hBlazer = Open({"Jacket", "Blazer(CM)"});
    EXPECT_EQ(ChildTexts(Child(hBlazer, "front")), Texts{});
}

TEST_F(FrameTest, AStyleWithoutBanNamHasOnlyItsConfigurationFiles)
{
    HTREEITEM hSample = Open({"Jacket", "Sample(CM)"});
    EXPECT_EQ(ChildTexts(hSample), (Texts{"Configuration files"}));
    EXPECT_EQ(ChildTexts(Child(hSample, "Configuration files")).size(), 2u);
}

// The control tells its parent about a programmatic expansion only the first time; a user's
// click or key always, which the keys stand in for here.
TEST_F(FrameTest, CollapsingDropsTheChildrenAndTheNextExpansionReadsTheDiskAgain)
{
    HTREEITEM hCoat = Open({"Jacket", "Coat(IN)"});
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\P0\\POCKET.S"), "x"));
    Tree().SelectItem(hCoat);
    Tree().SendMessage(WM_KEYDOWN, VK_SUBTRACT);
    EXPECT_EQ(ChildTexts(hCoat), (Texts{"temp"}));
    Tree().SendMessage(WM_KEYDOWN, VK_ADD);
    Texts pieces = ChildTexts(Child(Child(hCoat, "front"), "S"));
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (Texts{"FACING", "FRONT", "POCKET"}));
}

TEST_F(FrameTest, AMissingTypeListAsksAndCancelLeavesTheRootAlone)
{
    CloseFrame();
    AfxDeleteFile(m_tree.Pattern("styles.set"));
    CMessageBoxScript boxes;
    OpenFrame();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, m_tree.Pattern("Styles.set") + " Can't find!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_RETRYCANCEL | MB_ICONWARNING));
    EXPECT_EQ(ChildTexts(Tree().GetRootItem()), Texts{});
}

TEST_F(FrameTest, MissingIndexOrCatalogueShowNoStylesOrMarkersSilently)
{
    AfxDeleteFile(m_tree.Pattern("style.set"));
    AfxDeleteFile(m_tree / "Tavo\\mark0\\marker.set");
    CMessageBoxScript boxes;
    EXPECT_EQ(ChildTexts(Open({"Jacket"})), Texts{});
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FrameTest, AnIndexEntryThatNamesNoFolderShowsADamagedStyleWithNothingInside)
{
    ASSERT_TRUE(WritePrivateProfileString("Jacket", "Coat", "..\\..,", m_tree.Pattern("style.set")));
    HTREEITEM hCoat = Child(Open({"Jacket"}), "Coat(CM)");
    ASSERT_NE(hCoat, nullptr);
    EXPECT_EQ(Image(hCoat), kImageDamaged);
    Tree().Expand(hCoat, TVE_EXPAND);
    EXPECT_EQ(ChildTexts(hCoat), (Texts{"Configuration files"}));
    EXPECT_EQ(ChildTexts(Child(hCoat, "Configuration files")), Texts{}) << "the pattern folder's files are not a style's";
}

TEST_F(FrameTest, ADamagedMarkerCountListsNoMoreThanTheLimit)
{
    ASSERT_TRUE(WritePrivateProfileString("Jacket", "Huge", "1,2000000000", m_tree / "Tavo\\mark0\\marker.set"));
    HTREEITEM hMarker = Child(Open({"Jacket"}), "Huge");
    ASSERT_NE(hMarker, nullptr);
    Texts sheets = ChildTexts(hMarker);
    EXPECT_EQ(sheets.size(), (size_t)kMaxMarkerSheets);
    EXPECT_EQ(sheets[2], "marker3");
}

TEST_F(FrameTest, ALeftClickSelectsTheItemUnderIt)
{
    HTREEITEM hJacket = Child(Tree().GetRootItem(), "Jacket");
    CRect rc;
    ASSERT_TRUE(Tree().GetItemRect(hJacket, &rc, TRUE));
    CPoint pt = rc.CenterPoint();
    // The control follows the button until it is released: the release waits in the queue.
    Tree().PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    Tree().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(Tree().GetSelectedItem(), hJacket);
    CRect client;
    Tree().GetClientRect(&client);
    Tree().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right - 2, client.bottom - 2));
    EXPECT_EQ(Tree().GetSelectedItem(), hJacket);
}

// ---------------------------------------------------------------- commands

TEST_F(FrameTest, SetAsCurrentStyleWritesGarSysIntoThePatternFolder)
{
    HTREEITEM hCoat = Child(Open({"Jacket"}), "Coat(IN)");
    Tree().SelectItem(hCoat);
    Command(ID_SET_CURRENT_STYLE);
    std::string bytes = AfxTestReadFile(m_tree.Pattern("gar.sys"));
    EXPECT_EQ(bytes, std::string("\x04\x00" "Coat" "\x06\x00" "Jacket", 14));
    const CUserProfile& profile = MorvaneProfile();
    EXPECT_EQ(profile.m_strStyleName, "Coat");
    EXPECT_EQ(profile.m_strStyleType, "Jacket");
    EXPECT_EQ(profile.m_strStyleFolder, m_tree.Pattern("2"));
    // Refreshed: the types are collapsed again and the new current ones are marked.
    EXPECT_EQ(ChildTexts(Child(Tree().GetRootItem(), "Jacket")), (Texts{"temp"}));
    HTREEITEM hJacket = Open({"Jacket"});
    EXPECT_EQ(Image(hJacket), kImageCurrent);
    EXPECT_EQ(Image(Child(hJacket, "Coat(IN)")), kImageCurrent);
    EXPECT_EQ(Image(Open({"女装"})), kImageStyleType);
}

TEST_F(FrameTest, WithDriverDatTheCurrentStyleGoesToTheInstallFolder)
{
    SetTestDriverFile(1);
    Tree().SelectItem(Child(Open({"男装"}), "西服01(CM)"));
    Command(ID_SET_CURRENT_STYLE);
    SetTestDriverFile(0);
    EXPECT_EQ(AfxTestReadFile(m_tree / "Tavo\\gar.sys"), CurrentStyleFileBytes("西服01", "男装"));
    EXPECT_EQ(AfxTestReadFile(m_tree.Pattern("gar.sys")), CurrentStyleFileBytes("连衣裙", "女装"));
}

TEST_F(FrameTest, ADamagedStyleIsRefusedAndNothingIsWritten)
{
    Tree().SelectItem(Child(Open({"Jacket"}), "Sample(CM)"));
    CMessageBoxScript boxes;
    Command(ID_SET_CURRENT_STYLE);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "This style has been damaged!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");
    EXPECT_EQ(AfxTestReadFile(m_tree.Pattern("gar.sys")), CurrentStyleFileBytes("连衣裙", "女装"));
    EXPECT_EQ(MorvaneProfile().m_strStyleName, "连衣裙");
}

// The start-up steps read at most 30 bytes of each: a longer name or type is refused before
// anything changes.
TEST_F(FrameTest, ANameOrTypeLongerThanThirtyBytesIsRefusedAndNothingIsWritten)
{
    const CString k15Chinese = "一二三四五六七八九十百千万亿兆";
    const CString style = m_tree.Pattern("style.set");
    ASSERT_TRUE(WritePrivateProfileString("Jacket", k15Chinese, "2,", style));
    ASSERT_TRUE(WritePrivateProfileString("Jacket", k15Chinese + "A", "2,", style));
    ASSERT_TRUE(WritePrivateProfileString("styles", k15Chinese + "一", "", m_tree.Pattern("styles.set")));
    ASSERT_TRUE(WritePrivateProfileString(k15Chinese + "一", "Coat", "2,", style));
    Command(ID_REFRESH);
    const std::string before = AfxTestReadFile(m_tree.Pattern("gar.sys"));
    const struct {
        const char* name;
        CString type, style;
    } refused[] = {{"a name of 31 bytes", "Jacket", k15Chinese + "A(IN)"}, {"a type of 32 bytes", k15Chinese + "一", "Coat(IN)"}};
    for (const auto& c : refused) {
        HTREEITEM hStyle = Child(Open({c.type}), c.style);
        ASSERT_NE(hStyle, nullptr) << c.name;
        Tree().SelectItem(hStyle);
        CMessageBoxScript boxes;
        Command(ID_SET_CURRENT_STYLE);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.name;
        EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");
        EXPECT_NE(boxes.Boxes()[0].text.Find("30 bytes"), -1) << (LPCTSTR)boxes.Boxes()[0].text;
        EXPECT_EQ(AfxTestReadFile(m_tree.Pattern("gar.sys")), before) << c.name;
        EXPECT_EQ(MorvaneProfile().m_strStyleName, "连衣裙") << c.name;
        EXPECT_EQ(MorvaneProfile().m_strStyleType, "女装") << c.name;
    }
    // Fifteen Chinese characters still fit.
    Tree().SelectItem(Child(Open({"Jacket"}), k15Chinese + "(IN)"));
    CMessageBoxScript boxes;
    Command(ID_SET_CURRENT_STYLE);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(AfxTestReadFile(m_tree.Pattern("gar.sys")), CurrentStyleFileBytes((LPCTSTR)k15Chinese, "Jacket"));
    EXPECT_EQ(MorvaneProfile().m_strStyleName, k15Chinese);
}

// gar.sys is replaced by a whole new file, never rewritten in place: a write that fails
// half-way leaves the old one for every program's start-up.
DWORD64 FileIdentity(const CString& path)
{
    HANDLE h = ::CreateFileW(AfxGbkToWide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION info = {};
    BOOL bGot = h != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(h, &info);
    if (h != INVALID_HANDLE_VALUE)
        ::CloseHandle(h);
    return bGot ? (DWORD64)info.nFileIndexHigh << 32 | info.nFileIndexLow : 0;
}

TEST_F(FrameTest, GarSysIsReplacedByAWholeNewFile)
{
    const CString path = m_tree.Pattern("gar.sys");
    const DWORD64 before = FileIdentity(path);
    ASSERT_NE(before, 0u);
    Tree().SelectItem(Child(Open({"Jacket"}), "Coat(IN)"));
    Command(ID_SET_CURRENT_STYLE);
    EXPECT_EQ(AfxTestReadFile(path), CurrentStyleFileBytes("Coat", "Jacket"));
    EXPECT_NE(FileIdentity(path), before) << "rewritten in place";
    EXPECT_FALSE(AfxFileExists(path + ".~wr"));
}

TEST_F(FrameTest, SetAsCurrentStyleNeedsASelectedNodeWithAParent)
{
    Tree().SelectItem(nullptr);
    Command(ID_SET_CURRENT_STYLE);
    Tree().SelectItem(Tree().GetRootItem());
    Command(ID_SET_CURRENT_STYLE);
    EXPECT_EQ(AfxTestReadFile(m_tree.Pattern("gar.sys")), CurrentStyleFileBytes("连衣裙", "女装"));
}

TEST_F(FrameTest, AGarSysThatCannotBeWrittenIsReportedAndTheRecordIsAlreadyChanged)
{
    // A folder of that name: no one can write the file.
    AfxDeleteFile(m_tree.Pattern("gar.sys"));
    ASSERT_TRUE(AfxCreateFolder(m_tree.Pattern("gar.sys")));
    Tree().SelectItem(Child(Open({"Jacket"}), "Coat(IN)"));
    CMessageBoxScript boxes;
    Command(ID_SET_CURRENT_STYLE);
    ASSERT_EQ(boxes.Boxes().size(), 1u) << "the class library's file error box";
    EXPECT_NE(boxes.Boxes()[0].text.Find("gar.sys"), -1);
    EXPECT_EQ(MorvaneProfile().m_strStyleName, "Coat");
}

TEST_F(FrameTest, MakeSpecTableStartsTheSizeProgramOnTheCurrentStyle)
{
    Command(ID_MAKE_SPEC_TABLE);
    EXPECT_EQ(StandInCommand(m_tree), "女装,连衣裙,");
}

TEST_F(FrameTest, MakeSpecTableWithoutACurrentStylePassesTwoCommas)
{
    MorvaneProfile().m_strStyleType.Empty();
    MorvaneProfile().m_strStyleName.Empty();
    Command(ID_MAKE_SPEC_TABLE);
    EXPECT_EQ(StandInCommand(m_tree), ",,");
}

TEST_F(FrameTest, SetSpecTableStartsTheSizeProgramOnTheStyleOfTheChosenSizeTable)
{
    HTREEITEM hConfig = Child(Open({"Jacket", "Coat(IN)"}), "Configuration files");
    HTREEITEM hSizeTable = Child(hConfig, "size.d");
    ASSERT_NE(hSizeTable, nullptr);
    EXPECT_EQ(Tree().ContextMenuOf(Child(hConfig, "config.ini")), 0u) << "no menu for other files";
    EXPECT_EQ(Tree().ContextMenuOf(hSizeTable), (UINT)IDR_SPEC_TABLE_MENU);
    Command(ID_SET_SPEC_TABLE);
    EXPECT_EQ(StandInCommand(m_tree), "Jacket,Coat,");
}

TEST_F(FrameTest, EachNodeKindHasItsContextMenu)
{
    HTREEITEM hRoot = Tree().GetRootItem();
    EXPECT_EQ(Tree().ContextMenuOf(hRoot), (UINT)IDR_TYPES_MENU);
    MorvaneArchiver().m_nTypeChoice = 1;
    HTREEITEM hJacket = Open({"Jacket"});
    EXPECT_EQ(Tree().ContextMenuOf(hJacket), (UINT)IDR_STYLE_TYPE_MENU);
    EXPECT_EQ(MorvaneArchiver().m_nTypeChoice, 0);
    HTREEITEM hCoat = Child(hJacket, "Coat(IN)");
    EXPECT_EQ(Tree().ContextMenuOf(hCoat), (UINT)IDR_STYLE_MENU);
    HTREEITEM hMarker = Child(hJacket, "CoatMarker");
    EXPECT_EQ(Tree().ContextMenuOf(hMarker), (UINT)IDR_MARKER_MENU);
    EXPECT_EQ(Tree().ContextMenuOf(Tree().GetChildItem(hMarker)), 0u);
    Tree().Expand(hCoat, TVE_EXPAND);
    HTREEITEM hFront = Child(hCoat, "front");
    EXPECT_EQ(Tree().ContextMenuOf(hFront), 0u);
    HTREEITEM hSize = Child(hFront, "S");
    EXPECT_EQ(Tree().ContextMenuOf(hSize), (UINT)IDR_PIECES_MENU);
    EXPECT_EQ(Tree().ContextMenuOf(Tree().GetChildItem(hSize)), (UINT)IDR_PIECE_MENU);
    Tree().SetItemText(hRoot, "Renamed");
    EXPECT_EQ(Tree().ContextMenuOf(hRoot), 0u);
}

TEST_F(FrameTest, RefreshRebuildsFromTheFiles)
{
    Open({"Jacket", "Coat(IN)"});
    ASSERT_TRUE(WritePrivateProfileString("styles", "外套", "", m_tree.Pattern("styles.set")));
    Command(ID_REFRESH);
    EXPECT_EQ(ChildTexts(Tree().GetRootItem()), (Texts{"女装", "Jacket", "男装", "童装", "外套"}));
    EXPECT_EQ(ChildTexts(Child(Tree().GetRootItem(), "Jacket")), (Texts{"temp"}));
}

TEST_F(FrameTest, SortAndSortByTimeWorkOnTheSelectedNode)
{
    HTREEITEM hJacket = Open({"Jacket"});
    Tree().SelectItem(hJacket);
    Command(ID_SORT);
    EXPECT_EQ(ChildTexts(hJacket), (Texts{"Blazer(CM)", "Coat(IN)", "CoatMarker", "Sample(CM)"}));
    Command(ID_SORT_BY_TIME);
    EXPECT_EQ(ChildTexts(hJacket), (Texts{"CoatMarker", "Coat(IN)", "Blazer(CM)", "Sample(CM)"}));
    EXPECT_TRUE(Tree().GetItemState(hJacket, TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(FrameTest, PreviousSelectsTheParent)
{
    HTREEITEM hJacket = Open({"Jacket"});
    Tree().SelectItem(Child(hJacket, "Coat(IN)"));
    Command(ID_PREVIOUS);
    EXPECT_EQ(Tree().GetSelectedItem(), hJacket);
}

TEST_F(FrameTest, AddPatternTypeRunsDialog119)
{
    CString caption;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        pDlg->GetWindowText(caption);
        pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    });
    Command(ID_ADD_PATTERN);
    EXPECT_EQ(caption, "Add New Pattern Types");
}

TEST_F(FrameTest, TheListViewCommandsSetTheStyleAndShowTheirRadioMark)
{
    CMorvaneView* pList = m_pFrame->GetListView();
    const struct {
        UINT nID;
        DWORD dwStyle;
    } kModes[] = {{ID_VIEW_SMALLICON, LVS_SMALLICON}, {ID_VIEW_LARGEICON, LVS_ICON}, {ID_VIEW_LIST, LVS_LIST},
                  {ID_VIEW_DETAILS, LVS_REPORT}};
    for (const auto& mode : kModes) {
        Command(mode.nID);
        EXPECT_EQ(pList->GetStyle() & LVS_TYPEMASK, mode.dwStyle);
        for (const auto& other : kModes) {
            UpdateState state = Update(other.nID);
            EXPECT_TRUE(state.bHandled);
            EXPECT_TRUE(state.bEnabled);
            EXPECT_EQ(state.nCheck, other.nID == mode.nID ? 1 : 0);
        }
        BOOL bIcons = mode.dwStyle == LVS_ICON || mode.dwStyle == LVS_SMALLICON;
        EXPECT_EQ(Update(ID_VIEW_LINEUP).bEnabled, bIcons) << "arrange only in the icon views";
    }
}

TEST_F(FrameTest, AddStyleNeedsAStyleIndexSmallerThan64KiB)
{
    CString index = m_tree.Pattern("style.set");
    const struct {
        size_t nBytes;
        BOOL bRoom;
        size_t nBoxes;
    } kSizes[] = {{65535, TRUE, 0}, {65536, FALSE, 1}, {70000, FALSE, 1}};
    for (const auto& c : kSizes) {
        ASSERT_TRUE(AfxTestWriteFile(index, std::string(c.nBytes, ';')));
        CMessageBoxScript boxes;
        EXPECT_EQ(m_pFrame->StyleIndexHasRoom(), c.bRoom) << c.nBytes;
        ASSERT_EQ(boxes.Boxes().size(), c.nBoxes) << c.nBytes;
        if (c.nBoxes != 0) {
            EXPECT_EQ(boxes.Boxes()[0].text, "Restrict by notepad memory, suggest adding a new user");
            EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
        }
    }
    AfxDeleteFile(index);
    CMessageBoxScript boxes;
    EXPECT_FALSE(m_pFrame->StyleIndexHasRoom());
    EXPECT_TRUE(boxes.Boxes().empty()) << "no index: nothing happens";
}

// An item without a handler is greyed: every command of the menu has its dialog now.
TEST_F(FrameTest, NoItemOfTheMenuIsLeftWithoutAHandler)
{
    std::vector<HMENU> menus = {::GetMenu(m_pFrame->m_hWnd)};
    ASSERT_NE(menus[0], nullptr);
    std::vector<UINT> seen;
    while (!menus.empty()) {
        HMENU hMenu = menus.back();
        menus.pop_back();
        for (int i = 0, n = ::GetMenuItemCount(hMenu); i < n; ++i) {
            if (HMENU hSub = ::GetSubMenu(hMenu, i)) {
                menus.push_back(hSub);
                continue;
            }
            // The class library's own commands (About, Exit ...) are the application's.
            UINT nID = ::GetMenuItemID(hMenu, i);
            if (nID == 0 || nID == (UINT)-1 || nID >= 0xE000)
                continue;
            seen.push_back(nID);
            AFX_CMDHANDLERINFO info = {nullptr, nullptr};
            EXPECT_TRUE(m_pFrame->OnCmdMsg(nID, (int)CN_COMMAND, nullptr, &info)) << nID;
        }
    }
    for (UINT nID : {ID_SELECT_CURRENT_STYLE, ID_SEARCH_STYLE, ID_SET_SIZES})
        EXPECT_NE(std::find(seen.begin(), seen.end(), nID), seen.end()) << nID << " is on the menu";
}

TEST_F(FrameTest, DialogCommandsOfTheMenuAreNoLongerGreyed)
{
    for (UINT nID : {ID_ADD_TYPES, ID_SET_SIZES, ID_SELECT_CURRENT_STYLE, ID_SEARCH_STYLE}) {
        AFX_CMDHANDLERINFO info = {nullptr, nullptr};
        EXPECT_TRUE(m_pFrame->OnCmdMsg(nID, (int)CN_COMMAND, nullptr, &info)) << nID;
    }
}

TEST_F(FrameTest, TheTitleComesFromDriverText)
{
    EXPECT_EQ(CMainFrame::MainTitle(), CString("\t") + AfxGetAppName());
    ASSERT_TRUE(AfxTestWriteFile(m_tree / "Tavo\\driver.text", std::string("\xFF\xFE", 2) + "Factory 3"));
    EXPECT_EQ(CMainFrame::MainTitle(), CString(AfxGetAppName()) + "->Factory 3");
    m_pFrame->RedrawWindow();
    CString title;
    m_pFrame->GetWindowText(title);
    EXPECT_EQ(title, CString(AfxGetAppName()) + "->Factory 3");
}

} // namespace
