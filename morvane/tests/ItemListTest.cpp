// The item list beside the tree: its columns and rows for each kind of node, the file sizes
// and dates, search hits, and the clicks that move the tree.
#include "FrameFixture.h"

#include <algorithm>

namespace {

typedef std::vector<Texts> Table;

// Sets the file's last write time to a local time.
bool SetLocalWriteTime(LPCTSTR lpszPath, WORD wYear, WORD wMonth, WORD wDay, WORD wHour, WORD wMinute, WORD wSecond)
{
    SYSTEMTIME local = {wYear, wMonth, 0, wDay, wHour, wMinute, wSecond, 0};
    FILETIME ftLocal, ft;
    if (!SystemTimeToFileTime(&local, &ftLocal) || !LocalFileTimeToFileTime(&ftLocal, &ft))
        return false;
    HANDLE h = CreateFileW(AfxGbkToWide(lpszPath).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    bool bSet = SetFileTime(h, nullptr, nullptr, &ft) != FALSE;
    CloseHandle(h);
    return bSet;
}

CString DateOf(LPCTSTR lpszPath)
{
    CString title, size, date;
    CMorvaneView::GetFileInfo(lpszPath, title, size, date);
    return date;
}

// "<bytes>Byte" of a file, as measured by the system.
CString SizeText(LPCTSTR lpszPath)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    EXPECT_TRUE(::GetFileAttributesExW(AfxGbkToWide(lpszPath).c_str(), GetFileExInfoStandard, &data)) << lpszPath;
    CString text;
    text.Format("%luByte", (unsigned long)data.nFileSizeLow);
    return text;
}

class ItemList : public FrameTest {};

TEST_F(ItemList, TheRootListsTheTypes)
{
    Show(Tree().GetRootItem());
    EXPECT_EQ(Headings(), (Texts{" Type name"}));
    EXPECT_EQ(ColumnWidth(0), 100);
    EXPECT_EQ(Column(0), (Texts{"女装", "Jacket", "男装", "童装"}));
    EXPECT_EQ(List().ShownKind(), kNodeRoot);
    // Every row shows the list's first picture.
    EXPECT_EQ(List().GetListCtrl().GetImageList(LVSIL_NORMAL)->GetImageCount(), 1);
}

TEST_F(ItemList, ATypeListsItsMarkersAndStylesOrItsPlaceholder)
{
    Show(Child(Tree().GetRootItem(), "Jacket"));
    EXPECT_EQ(Headings(), (Texts{" File name", "File type"}));
    EXPECT_EQ(Rows(), (Table{{"temp", "Style"}})) << "never expanded";
    Show(Open({"Jacket"}));
    EXPECT_EQ(Rows(),
              (Table{{"CoatMarker", "Marker"}, {"Coat(IN)", "Style"}, {"Blazer(CM)", "Style"}, {"Sample(CM)", "Style"}}));
    EXPECT_EQ(List().ShownKind(), kNodeStyleType);
}

TEST_F(ItemList, AStyleListsItsChildrenAndAProgramItsSizes)
{
    HTREEITEM hCoat = Child(Open({"Jacket"}), "Coat(IN)");
    Show(hCoat);
    EXPECT_EQ(Headings(), (Texts{"Pattern type"}));
    EXPECT_EQ(Column(0), (Texts{"temp"})) << "never expanded";
    Tree().Expand(hCoat, TVE_EXPAND);
    Show(hCoat);
    EXPECT_EQ(Column(0), (Texts{"Configuration files", "front", "back", "sleeve"}));
    Show(Child(hCoat, "back"));
    EXPECT_EQ(Headings(), (Texts{" Spec name"}));
    EXPECT_EQ(Column(0), (Texts{"S", "M", "L"}));
}

TEST_F(ItemList, ASizeListsItsPiecesWithSizesAndDates)
{
    ASSERT_TRUE(SetLocalWriteTime(m_tree.Pattern("2\\P0\\FRONT.M"), 2024, 3, 5, 7, 8, 9));
    HTREEITEM hSize = Child(Open({"Jacket", "Coat(IN)", "front"}), "M");
    Show(hSize);
    EXPECT_EQ(Headings(), (Texts{" Piece name", " Size of file", " The latest modifying date"}));
    EXPECT_EQ(ColumnWidth(2), 200);
    Table rows = Rows();
    std::sort(rows.begin(), rows.end());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (Texts{"FACING", SizeText(m_tree.Pattern("2\\P0\\FACING.M")), DateOf(m_tree.Pattern("2\\P0\\FACING.M"))}));
    EXPECT_EQ(rows[1], (Texts{"FRONT", SizeText(m_tree.Pattern("2\\P0\\FRONT.M")), "2024Yeat3Month5Date7Hour8Minute9Second "}));
    // A piece shows the list of its size.
    Show(Tree().GetChildItem(hSize));
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(List().ShownKind(), kNodePiece);
}

TEST_F(ItemList, PiecesOfTheThirdProgramComeFromP2)
{
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\P2\\SLEEVE.S"), "a longer sleeve piece"));
    Show(Child(Open({"Jacket", "Coat(IN)", "sleeve"}), "S"));
    EXPECT_EQ(Rows(), (Table{{"SLEEVE", "21Byte", DateOf(m_tree.Pattern("2\\P2\\SLEEVE.S"))}}));
}

TEST_F(ItemList, AProgramAfterTheStarFindsItsPiecesWhereTheTreeFoundThem)
{
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\ban.nam"), "front\r\n*\r\nback\r\n"));
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\P1\\FRONT.S"), "not the piece the tree shows"));
    Show(Child(Open({"Jacket", "Coat(IN)", "back"}), "S"));
    Table rows = Rows();
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (Table{{"FACING", SizeText(m_tree.Pattern("2\\P0\\FACING.S")), DateOf(m_tree.Pattern("2\\P0\\FACING.S"))},
                          {"FRONT", SizeText(m_tree.Pattern("2\\P0\\FRONT.S")), DateOf(m_tree.Pattern("2\\P0\\FRONT.S"))}}));
}

TEST_F(ItemList, AMissingFileLeavesItsCellsEmptyNotThoseOfTheRowBefore)
{
    HTREEITEM hSize = Child(Open({"Jacket", "Coat(IN)", "front"}), "S");
    Texts pieces = ChildTexts(hSize);
    ASSERT_EQ(pieces.size(), 2u);
    AfxDeleteFile(m_tree.Pattern(CString("2\\P0\\") + pieces[1] + ".S"));
    Show(hSize);
    Table rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0][1], "");
    EXPECT_EQ(rows[1], (Texts{pieces[1], "", ""}));
}

TEST_F(ItemList, ConfigurationFilesAreLookedUpWhereTheTreeFoundThem)
{
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\notes.nam"), "1234567"));
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\D\\notes.nam"), "in D"));
    HTREEITEM hConfig = Child(Open({"Jacket", "Coat(IN)"}), "Configuration files");
    Show(hConfig);
    EXPECT_EQ(Headings(), (Texts{" File name", " Size of file", " The latest modifying date"}));
    Table rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    // The D folder's three files first, then the style folder's two lists.
    for (const Texts& row : rows) {
        bool bInD = &row - &rows[0] < 3;
        CString path = m_tree.Pattern(CString(bInD ? "2\\D\\" : "2\\") + row[0]);
        std::string bytes = AfxTestReadFile(path);
        EXPECT_EQ(row[1], CString(std::to_string(bytes.size()).c_str()) + "Byte") << (LPCTSTR)path;
        EXPECT_EQ(row[2], DateOf(path));
    }
    // A configuration file shows the list of its node.
    Show(Tree().GetChildItem(hConfig));
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(List().ShownKind(), kNodeConfigFile);
}

TEST_F(ItemList, AMarkerListsItsSheetsWithErrorForAMissingOne)
{
    CString folder = m_tree / "Tavo\\mark0\\1\\";
    HTREEITEM hMarker = Child(Open({"Jacket"}), "CoatMarker");
    Show(hMarker);
    EXPECT_EQ(Headings(), (Texts{" Program No.", " Program name", " Size of file", " The latest modifying date"}));
    Table expected = {{"Program1", "marker1", "14Byte", DateOf(folder + "marker1.dat")},
                     {"Program2", "Error", "Error", "Error"},
                     {"Program3", "marker3", "14Byte", DateOf(folder + "marker3.dat")}};
    EXPECT_EQ(Rows(), expected);
    Show(Tree().GetChildItem(hMarker));
    EXPECT_EQ(Rows(), expected) << "a sheet shows its marker";
}

TEST_F(ItemList, AMarkerWithoutAFolderNumberListsOnlyErrors)
{
    // The marker root holds marker.set and every marker: no entry leads there.
    ASSERT_TRUE(AfxTestWriteFile(m_tree / "Tavo\\mark0\\marker1.dat", "in the root"));
    ASSERT_TRUE(WritePrivateProfileString("Jacket", "Loose", ",1", m_tree / "Tavo\\mark0\\marker.set"));
    Show(Child(Open({"Jacket"}), "Loose"));
    EXPECT_EQ(Rows(), (Table{{"Program1", "Error", "Error", "Error"}}));
}

TEST_F(ItemList, WithoutASelectionTheRowsGoAndTheColumnsStay)
{
    Show(Tree().GetRootItem());
    Tree().SelectItem(nullptr);
    List().FillList();
    EXPECT_EQ(Headings(), (Texts{" Type name"}));
    EXPECT_EQ(List().GetListCtrl().GetItemCount(), 0);
    List().ClearList();
    EXPECT_EQ(Headings(), Texts{});
}

TEST(FileInfo, TakesTheLastPlainFileAndLeavesTheOutputsWithoutOne)
{
    CTempFolder temp;
    ASSERT_TRUE(AfxTestWriteFile(temp / "a.1", "one"));
    ASSERT_TRUE(AfxCreateFolder(temp / "b.2"));
    CString title = "t", size = "s", date = "d";
    EXPECT_EQ(CMorvaneView::GetFileInfo(temp / "missing.x", title, size, date), 0);
    EXPECT_EQ(CMorvaneView::GetFileInfo(temp / "b.2", title, size, date), 0) << "a folder is no file";
    EXPECT_EQ(title + size + date, "tsd");
    ASSERT_TRUE(AfxTestWriteFile(temp / "c.3", std::string(1024, 'x')));
    EXPECT_EQ(CMorvaneView::GetFileInfo(temp / "c.3", title, size, date), 1);
    EXPECT_EQ(title, "c");
    EXPECT_EQ(size, "1024Byte");
    EXPECT_EQ(date.Right(7), "Second ");
    EXPECT_EQ(CMorvaneView::GetFileInfo(temp / "*.*", title, size, date), 1);
    EXPECT_NE(title, "b") << "folders are skipped";
}

// ---------------------------------------------------------------- search hits and clicks

TEST_F(ItemList, SearchHitsShowNameAndType)
{
    const CString names[] = {"Coat", "西服01", "Ghost"};
    const CString types[] = {"Jacket", "男装", "Jacket"};
    List().ClearList();
    List().ShowSearchResults(names, types, 2);
    EXPECT_EQ(Headings(), (Texts{" Style name", " Style type"}));
    EXPECT_EQ(Rows(), (Table{{"Coat", "Jacket"}, {"西服01", "男装"}}));
}

TEST_F(ItemList, ClickingAHitSelectsItsStyleAndKeepsTheHits)
{
    const CString names[] = {"Coat", "西服01", "Ghost"};
    const CString types[] = {"Jacket", "男装", "Jacket"};
    List().ClearList();
    List().ShowSearchResults(names, types, 3);
    ClickRow(1, 1);
    HTREEITEM hSelected = Tree().GetSelectedItem();
    ASSERT_NE(hSelected, nullptr);
    EXPECT_EQ(Tree().GetItemText(hSelected), "西服01(CM)");
    EXPECT_EQ(Tree().GetItemText(Tree().GetParentItem(hSelected)), "男装");
    EXPECT_EQ(Rows().size(), 3u);

    // A hit whose style is gone: the list shows the tree's selection again.
    ClickRow(2);
    EXPECT_EQ(Headings(), (Texts{"Pattern type"}));
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelectedItem()), "西服01(CM)");
}

TEST_F(ItemList, DoubleClickingARowGoesDownTheTree)
{
    HTREEITEM hCoat = Open({"Jacket", "Coat(IN)"});
    Show(hCoat);
    DoubleClickRow(1); // front
    EXPECT_EQ(Tree().GetSelectedItem(), Child(hCoat, "front"));
    EXPECT_EQ(Headings(), (Texts{" Spec name"}));
    EXPECT_EQ(Column(0), (Texts{"S", "M", "L"}));
    DoubleClickRow(0); // S
    Texts pieces = Column(0);
    ASSERT_EQ(pieces.size(), 2u);
    DoubleClickRow(0); // a piece has nothing below it
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelectedItem()), "S");
    EXPECT_EQ(Column(0), pieces);
}

TEST_F(ItemList, DoubleClickingAMissingSheetSaysTheProgramIsInvalid)
{
    Show(Child(Open({"Jacket"}), "CoatMarker"));
    CMessageBoxScript boxes;
    DoubleClickRow(1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "This program is invalid!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");
    DoubleClickRow(0);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelectedItem()), "CoatMarker") << "a marker's rows lead nowhere";
}

// ---------------------------------------------------------------- who fills the list

TEST_F(ItemList, AClickInTheTreeAndARightClickShowTheNode)
{
    HTREEITEM hJacket = Open({"Jacket"});
    Click(hJacket);
    EXPECT_EQ(Column(0), (Texts{"CoatMarker", "Coat(IN)", "Blazer(CM)", "Sample(CM)"}));
    // A program has no menu: the list shows it all the same.
    HTREEITEM hFront = Child(Open({"Jacket", "Coat(IN)"}), "front");
    CPoint pt = Center(hFront);
    Tree().PostMessage(WM_RBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    Tree().SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(Tree().GetSelectedItem(), hFront);
    EXPECT_EQ(Column(0), (Texts{"S", "M", "L"}));
}

TEST_F(ItemList, PreviousSortAndSortByTimeShowTheTreeAgain)
{
    HTREEITEM hJacket = Open({"Jacket"});
    Show(Child(hJacket, "Coat(IN)"));
    Command(ID_PREVIOUS);
    EXPECT_EQ(Column(0), (Texts{"CoatMarker", "Coat(IN)", "Blazer(CM)", "Sample(CM)"}));
    Command(ID_SORT);
    EXPECT_EQ(Column(0), (Texts{"Blazer(CM)", "Coat(IN)", "CoatMarker", "Sample(CM)"}));
    ASSERT_TRUE(WritePrivateProfileString("Jacket", "Vest", "3,", m_tree.Pattern("style.set")));
    Command(ID_SORT_BY_TIME);
    EXPECT_EQ(Column(0), (Texts{"CoatMarker", "Coat(IN)", "Blazer(CM)", "Sample(CM)", "Vest(CM)"}));
}

} // namespace
