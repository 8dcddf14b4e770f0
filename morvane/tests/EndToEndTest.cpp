// Morvane.exe itself, started under Wine on a copy of the generated style database and driven
// from outside through window messages, as a user's clicks would.
#include "DrawingBmp.h"
#include "LoginBytes.h"
#include "ProgramRun.h"
#include "ScreenShot.h"
#include "TestTree.h"
#include "SizeTable.h"
#include "ZipArchiver.h"
#include "TestState.h"
#include "WindowTexts.h"
#include "core/ClientFiles.h"
#include "core/CurrentStyleFile.h"
#include "core/NewStyle.h"
#include "core/PieceNameTable.h"
#include "core/SaleRecord.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const UINT kTreeTimeout = 20000; // ms

BOOL WaitFor(const std::function<bool()>& fnDone) { return WaitUntil(fnDone, kTreeTimeout); }

// One run of Morvane.exe, driven through its main frame.
class CMorvane : public CProgramRun {
public:
    CMorvane() : CProgramRun("Morvane.exe") { Start(); }

    // The main frame, once it shows with its tree.
    HWND WaitForFrame()
    {
        m_hFrame = WaitForMainWindow([](HWND h) { return ChildWithId(h, IDC_DATABASE_TREE) != nullptr; }, kTreeTimeout);
        return m_hFrame;
    }
    // A command as the menu sends it; SendMessage returns once the handler ran.
    void Command(UINT nID) { ::SendMessageW(m_hFrame, WM_COMMAND, nID, 0); }
    void PostCommand(UINT nID) { ::PostMessageW(m_hFrame, WM_COMMAND, nID, 0); }

private:
    HWND m_hFrame = nullptr;
};

// The tree control of another process, read through memory of that process.
class CRemoteTree {
public:
    CRemoteTree(HANDLE hProcess, HWND hTree) : m_hProcess(hProcess), m_hTree(hTree)
    {
        m_pRemote = (BYTE*)::VirtualAllocEx(hProcess, nullptr, 4096, MEM_COMMIT, PAGE_READWRITE);
    }
    ~CRemoteTree() { ::VirtualFreeEx(m_hProcess, m_pRemote, 0, MEM_RELEASE); }

    struct Node {
        CString text;
        int nKind;
        int nImage;
    };

    HTREEITEM Root() const { return Next(nullptr, TVGN_ROOT); }
    HTREEITEM Next(HTREEITEM hItem, UINT nCode) const
    {
        return (HTREEITEM)::SendMessageW(m_hTree, TVM_GETNEXTITEM, nCode, (LPARAM)hItem);
    }
    std::vector<HTREEITEM> Children(HTREEITEM hItem) const
    {
        std::vector<HTREEITEM> items;
        for (HTREEITEM h = Next(hItem, TVGN_CHILD); h != nullptr; h = Next(h, TVGN_NEXT))
            items.push_back(h);
        return items;
    }
    Node Get(HTREEITEM hItem) const
    {
        TVITEMW item = {};
        item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_HANDLE;
        item.hItem = hItem;
        item.pszText = (LPWSTR)(m_pRemote + sizeof item);
        item.cchTextMax = 256;
        ::WriteProcessMemory(m_hProcess, m_pRemote, &item, sizeof item, nullptr);
        ::SendMessageW(m_hTree, TVM_GETITEMW, 0, (LPARAM)m_pRemote);
        ::ReadProcessMemory(m_hProcess, m_pRemote, &item, sizeof item, nullptr);
        wchar_t text[257] = L"";
        ::ReadProcessMemory(m_hProcess, m_pRemote + sizeof item, text, 256 * sizeof(wchar_t), nullptr);
        return Node{CString(text), (int)item.lParam, item.iImage};
    }
    std::vector<CString> ChildTexts(HTREEITEM hItem) const
    {
        std::vector<CString> texts;
        for (HTREEITEM h : Children(hItem))
            texts.push_back(Get(h).text);
        return texts;
    }
    // The child of that text, or null.
    HTREEITEM Child(HTREEITEM hItem, LPCTSTR lpszText) const
    {
        for (HTREEITEM h : Children(hItem))
            if (Get(h).text == lpszText)
                return h;
        return nullptr;
    }
    // Follows a path of texts from the root, expanding each node on the way, as a click on
    // its button does.
    HTREEITEM Open(std::initializer_list<LPCTSTR> path) const
    {
        HTREEITEM hItem = Root();
        for (LPCTSTR text : path) {
            hItem = Child(hItem, text);
            if (hItem == nullptr)
                return nullptr;
            Expand(hItem);
        }
        return hItem;
    }
    void Expand(HTREEITEM hItem) const { ::SendMessageW(m_hTree, TVM_EXPAND, TVE_EXPAND, (LPARAM)hItem); }
    // A click of the left button on the item's text, through the message queue.
    void Click(HTREEITEM hItem) const
    {
        LPARAM at = ItemCenter(hItem);
        ::PostMessageW(m_hTree, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::PostMessageW(m_hTree, WM_LBUTTONUP, 0, at);
    }
    LPARAM ItemCenter(HTREEITEM hItem) const
    {
        // The item goes where the rectangle comes back.
        ::WriteProcessMemory(m_hProcess, m_pRemote, &hItem, sizeof hItem, nullptr);
        RECT rc = {};
        ::SendMessageW(m_hTree, TVM_GETITEMRECT, TRUE, (LPARAM)m_pRemote);
        ::ReadProcessMemory(m_hProcess, m_pRemote, &rc, sizeof rc, nullptr);
        return MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    // The same with the right button, which opens the item's context menu.
    void RightClick(HTREEITEM hItem) const
    {
        LPARAM at = ItemCenter(hItem);
        ::PostMessageW(m_hTree, WM_RBUTTONDOWN, MK_RBUTTON, at);
        ::PostMessageW(m_hTree, WM_RBUTTONUP, 0, at);
    }
    // Keys while a menu is open go to the menu.
    void MenuKey(UINT nKey) const { ::PostMessageW(m_hTree, WM_KEYDOWN, nKey, 0); }
    void Select(HTREEITEM hItem) const { ::SendMessageW(m_hTree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)hItem); }
    // The control reports a programmatic expansion only the first time; keys always, as clicks.
    void KeyCollapse(HTREEITEM hItem) const { Key(hItem, VK_SUBTRACT); }
    void KeyExpand(HTREEITEM hItem) const { Key(hItem, VK_ADD); }

private:
    void Key(HTREEITEM hItem, UINT nKey) const
    {
        Select(hItem);
        ::SendMessageW(m_hTree, WM_KEYDOWN, nKey, 0);
    }
    HANDLE m_hProcess;
    HWND m_hTree;
    BYTE* m_pRemote;
};

typedef std::vector<CString> Texts;

// The item list of another process: its column headings and the texts of its rows.
class CRemoteList {
public:
    CRemoteList(HANDLE hProcess, HWND hList) : m_hProcess(hProcess), m_hList(hList)
    {
        m_pRemote = (BYTE*)::VirtualAllocEx(hProcess, nullptr, 4096, MEM_COMMIT, PAGE_READWRITE);
    }
    ~CRemoteList() { ::VirtualFreeEx(m_hProcess, m_pRemote, 0, MEM_RELEASE); }
    CRemoteList(const CRemoteList&) = delete;
    CRemoteList& operator=(const CRemoteList&) = delete;

    Texts Headings() const
    {
        Texts texts;
        for (int i = 0;; ++i) {
            LVCOLUMNW column = {};
            column.mask = LVCF_TEXT;
            column.pszText = (LPWSTR)(m_pRemote + sizeof column);
            column.cchTextMax = 256;
            ::WriteProcessMemory(m_hProcess, m_pRemote, &column, sizeof column, nullptr);
            if (!::SendMessageW(m_hList, LVM_GETCOLUMNW, i, (LPARAM)m_pRemote))
                return texts;
            texts.push_back(ReadText(sizeof column));
        }
    }
    std::vector<Texts> Rows() const
    {
        std::vector<Texts> rows;
        size_t nColumns = Headings().size();
        int nRows = (int)::SendMessageW(m_hList, LVM_GETITEMCOUNT, 0, 0);
        for (int i = 0; i < nRows; ++i) {
            Texts row;
            for (size_t c = 0; c < nColumns; ++c) {
                LVITEMW item = {};
                item.iSubItem = (int)c;
                item.pszText = (LPWSTR)(m_pRemote + sizeof item);
                item.cchTextMax = 256;
                ::WriteProcessMemory(m_hProcess, m_pRemote, &item, sizeof item, nullptr);
                ::SendMessageW(m_hList, LVM_GETITEMTEXTW, i, (LPARAM)m_pRemote);
                row.push_back(ReadText(sizeof item));
            }
            rows.push_back(row);
        }
        return rows;
    }
    Texts Column(size_t nColumn) const
    {
        Texts texts;
        for (const Texts& row : Rows())
            texts.push_back(nColumn < row.size() ? row[nColumn] : CString());
        return texts;
    }

private:
    CString ReadText(size_t nOffset) const
    {
        wchar_t text[257] = L"";
        ::ReadProcessMemory(m_hProcess, m_pRemote + nOffset, text, 256 * sizeof(wchar_t), nullptr);
        return CString(text);
    }
    HANDLE m_hProcess;
    HWND m_hList;
    BYTE* m_pRemote;
};

// A copy of the database tree; the copy's RUVOVEZ and design reach Morvane.exe.
class EndToEnd : public ::testing::Test {
protected:
    EndToEnd() : m_tree("database") {}
    CString Pattern(LPCTSTR lpszRelative) const { return m_tree / (CString("Tavo\\pat0\\") + lpszRelative); }

    CTestTree m_tree;
};

TEST_F(EndToEnd, TheTreeShowsTypesStylesProgramsSizesPiecesAndMarkers)
{
    CMorvane morvane;
    ASSERT_TRUE(morvane.Started());
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    EXPECT_EQ(WindowText(hFrame), "\tMorvane") << "no driver.text";
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));

    HTREEITEM hRoot = tree.Root();
    EXPECT_EQ(tree.Get(hRoot).text, "CAD Database");
    EXPECT_EQ(tree.ChildTexts(hRoot), (Texts{"女装", "Jacket", "男装", "童装"}));
    HTREEITEM hJacket = tree.Child(hRoot, "Jacket");
    EXPECT_EQ(tree.ChildTexts(hJacket), (Texts{"temp"})) << "a type never expanded holds its placeholder";
    EXPECT_EQ(tree.Get(tree.Children(hJacket)[0]).nKind, 2);

    tree.Expand(hJacket);
    EXPECT_EQ(tree.ChildTexts(hJacket), (Texts{"CoatMarker", "Coat(IN)", "Blazer(CM)", "Sample(CM)"}));
    HTREEITEM hMarker = tree.Child(hJacket, "CoatMarker");
    EXPECT_EQ(tree.Get(hMarker).nKind, 100);
    EXPECT_EQ(tree.ChildTexts(hMarker), (Texts{"marker1", "marker2(Null)", "marker3"}));
    EXPECT_EQ(tree.Get(tree.Child(hJacket, "Sample(CM)")).nImage, 11) << "no ban.nam: damaged";
    EXPECT_EQ(tree.Get(tree.Child(hJacket, "Coat(IN)")).nImage, 2);

    HTREEITEM hCoat = tree.Open({"Jacket", "Coat(IN)"});
    ASSERT_NE(hCoat, nullptr);
    EXPECT_EQ(tree.ChildTexts(hCoat), (Texts{"Configuration files", "front", "back", "sleeve"}));
    HTREEITEM hConfig = tree.Child(hCoat, "Configuration files");
    Texts configs = tree.ChildTexts(hConfig);
    std::sort(configs.begin(), configs.end());
    EXPECT_EQ(configs, (Texts{"ban.nam", "config.ini", "size.d"}));
    HTREEITEM hFront = tree.Child(hCoat, "front");
    EXPECT_EQ(tree.ChildTexts(hFront), (Texts{"S", "M", "L"}));
    Texts pieces = tree.ChildTexts(tree.Child(hFront, "M"));
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (Texts{"FACING", "FRONT"}));
    EXPECT_EQ(tree.ChildTexts(tree.Child(tree.Child(hCoat, "back"), "L")), (Texts{"BACK"})) << "back's pieces lie in P1";

    // The older size table form gives its sizes too.
    HTREEITEM hBlazer = tree.Open({"Jacket", "Blazer(CM)", "lining"});
    EXPECT_EQ(tree.ChildTexts(hBlazer), (Texts{"165", "170", "175"}));

    // Collapsing drops the children; the next expansion reads the disk again.
    ASSERT_TRUE(AfxTestWriteFile(Pattern("2\\P0\\POCKET.S"), "piece"));
    tree.KeyCollapse(hCoat);
    EXPECT_EQ(tree.ChildTexts(hCoat), (Texts{"temp"}));
    tree.KeyExpand(hCoat);
    pieces = tree.ChildTexts(tree.Child(tree.Child(hCoat, "front"), "S"));
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (Texts{"FACING", "FRONT", "POCKET"}));

    // Refresh rebuilds the tree from the files.
    ASSERT_TRUE(WritePrivateProfileString("styles", "外套", "", Pattern("styles.set")));
    morvane.Command(ID_REFRESH);
    EXPECT_EQ(tree.ChildTexts(tree.Root()), (Texts{"女装", "Jacket", "男装", "童装", "外套"}));
}

// A window of the run with that caption that holds a control of that id.
HWND WaitForDialog(const CMorvane& morvane, LPCTSTR lpszCaption, int nControl)
{
    return morvane.WaitForWindow(
        [&](HWND h) { return WindowText(h) == lpszCaption && ChildWithId(h, nControl) != nullptr; }, kTreeTimeout);
}

// Opens the item's context menu with the right button and chooses its first item with the keys.
BOOL ChooseFirstMenuItem(const CMorvane& morvane, const CRemoteTree& tree, HTREEITEM hItem)
{
    tree.RightClick(hItem);
    BOOL bOpen = WaitFor([&] {
        std::vector<HWND> windows = morvane.TopWindows();
        return std::any_of(windows.begin(), windows.end(), [](HWND h) { return ClassName(h) == "#32768"; });
    });
    tree.MenuKey(VK_DOWN);
    tree.MenuKey(VK_RETURN);
    return bOpen;
}

// A button press as the dialog manager sends it, through the other process's queue.
void PostClick(HWND hDialog, int nID)
{
    ::PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)::GetDlgItem(hDialog, nID));
}

void SetText(HWND hWnd, LPCTSTR lpszText) { ::SendMessageW(hWnd, WM_SETTEXT, 0, (LPARAM)AfxGbkToWide(lpszText).c_str()); }

// Selects the entry of a list box of another process's dialog, as a click would.
void ChooseInList(HWND hDlg, int nID, int nIndex)
{
    HWND hList = ChildWithId(hDlg, nID);
    ::SendMessageW(hList, LB_SETCURSEL, nIndex, 0);
    ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(nID, LBN_SELCHANGE), (LPARAM)hList);
}

// What the user sees: the frame with its bars, the tree and the empty list with its header,
// every part painted.
class MorvaneScreen : public EndToEnd {};

TEST_F(MorvaneScreen, EveryPartOfTheWindowIsPainted)
{
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    morvane.WaitForIdle();
    CRect rc;
    ::GetWindowRect(hFrame, &rc);
    CScreenShot shot;
    EXPECT_TRUE(shot.CaptureUntil(hFrame, [&](const CScreenShot& s) { return !CScreenShot::IsLarge(s.LargestBlackRect(rc)); }))
        << (LPCTSTR)shot.Report(rc, "morvane");
}

// The cloth library of the current style Coat beside the first style of its type, from its menu.
TEST_F(MorvaneScreen, TheClothLibraryIsPaintedWithBothStyles)
{
    ASSERT_TRUE(AfxTestWriteFile(Pattern("gar.sys"), CurrentStyleFileBytes("Coat", "Jacket")));
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    morvane.PostCommand(ID_CLOTHES_LIBRARY);
    HWND hDlg = morvane.WaitForWindow([](HWND h) { return WindowText(h) == "Management of Cloth Library"; });
    ASSERT_NE(hDlg, nullptr);
    morvane.WaitForIdle();
    Texts texts = ChildTexts(hDlg);
    for (LPCTSTR text : {"New Styles:", "Subsistent style:", "<<Add All", ">>Clear All", "<<Copy Spec Table", "OK",
                         "Cancel", "Coat"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), CString(text)), texts.end()) << text;
    EXPECT_EQ(WindowText(::GetDlgItem(hDlg, IDC_CLOTH_DEST_SIZE)), "M");
    CRect rc;
    ::GetWindowRect(hDlg, &rc);
    CScreenShot shot;
    EXPECT_TRUE(shot.CaptureUntil(hDlg, [&](const CScreenShot& s) { return !CScreenShot::IsLarge(s.LargestBlackRect(rc)); }))
        << (LPCTSTR)shot.Report(rc, "morvane-cloth-library");
    ::PostMessageW(hDlg, WM_COMMAND, MAKEWPARAM(IDC_CLOTH_CANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hDlg); }));
}

// The dialogs that create and delete styles, from their commands on the demo tree.
TEST_F(MorvaneScreen, TheCreationStepsAndDeletionDialogsArePainted)
{
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));
    const struct {
        UINT nCommand;
        LPCTSTR lpszNode; // selected under Jacket, or the type itself
        LPCTSTR lpszCaption;
        int nControl;
        std::vector<LPCTSTR> texts;
    } kDialogs[] = {
        {ID_ADD_STYLE, nullptr, "Create New Style", IDC_NEW_STYLE_NAME,
         {"Name of New Style:", "Subsistent style:", "Style Amount:", "Template:", "Add>>", "Delete<<", "Users Archives",
          "CM", "Inch", "TYPE NO:", "Select Style Chart", "Fashion Drawing", "Jacket", "3"}},
        {ID_ADD_STYLE_ORDERLY, nullptr, "Create New Style", IDC_STEP_SPEC_TABLE,
         {"First Step:", "Second Step:", "Third Step:", "Fourth Step:", "Set Specification", "Types Management",
          "Create New Style", "Set Spec Table", "Delete Style", "Exit"}},
        {ID_DELETE_STYLE, "Blazer(CM)", "Delete Style", IDC_DELETED_STYLE,
         {"Style Type:", "Subsistent style:", "Deleted Style:", "Style Amount:", "Delete", "Confirm Exit",
          "Cancel Deletion", "Blazer", "3"}},
    };
    // Its texts are there and nothing of it is left unpainted.
    auto expectPainted = [&](HWND hDlg, const std::vector<LPCTSTR>& expected) {
        morvane.WaitForIdle();
        Texts texts = ChildTexts(hDlg);
        for (LPCTSTR text : expected)
            EXPECT_NE(std::find(texts.begin(), texts.end(), CString(text)), texts.end()) << text;
        CRect rc;
        ::GetWindowRect(hDlg, &rc);
        CScreenShot shot;
        EXPECT_TRUE(shot.CaptureUntil(hDlg, [&](const CScreenShot& s) { return !CScreenShot::IsLarge(s.LargestBlackRect(rc)); }))
            << (LPCTSTR)shot.Report(rc, "morvane-style-dialog");
        ::PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hDlg); }));
    };
    HTREEITEM hJacket = tree.Open({"Jacket"});
    for (const auto& d : kDialogs) {
        tree.Select(d.lpszNode != nullptr ? tree.Child(hJacket, d.lpszNode) : hJacket);
        morvane.PostCommand(d.nCommand);
        HWND hDlg = WaitForDialog(morvane, d.lpszCaption, d.nControl);
        ASSERT_NE(hDlg, nullptr) << d.lpszCaption;
        if (d.nControl == IDC_NEW_STYLE_NAME) {
            // The order record's dialog over it.
            ::SendMessageW(ChildWithId(hDlg, IDC_NEW_STYLE_NAME), WM_SETTEXT, 0, (LPARAM)L"Parka");
            PostClick(hDlg, IDC_USER_ARCHIVES);
            HWND hArchive = WaitForDialog(morvane, "Input Users Archives", IDC_ARCHIVE_CLIENT);
            ASSERT_NE(hArchive, nullptr);
            expectPainted(hArchive, {"Style Type:", "Style Name:", "Client Name:", "Contract No.:", "Remark:", "OK",
                                     "Cancel", "Jacket", "Parka"});
        }
        expectPainted(hDlg, d.texts);
    }
}

TEST_F(EndToEnd, SetAsCurrentStyleWritesGarSysAndMakeSpecTableStartsTheSizeProgram)
{
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));

    HTREEITEM hCoat = tree.Child(tree.Open({"Jacket"}), "Coat(IN)");
    ASSERT_NE(hCoat, nullptr);
    tree.Select(hCoat);
    morvane.Command(ID_SET_CURRENT_STYLE);
    EXPECT_EQ(AfxTestReadFile(Pattern("gar.sys")), std::string("\x04\x00" "Coat" "\x06\x00" "Jacket", 14));

    // The tree was rebuilt and marks the new current type and style.
    HTREEITEM hJacket = tree.Open({"Jacket"});
    EXPECT_EQ(tree.Get(hJacket).nImage, 10);
    EXPECT_EQ(tree.Get(tree.Child(hJacket, "Coat(IN)")).nImage, 10);
    EXPECT_EQ(tree.Get(tree.Open({"女装"})).nImage, 1);

    morvane.Command(ID_MAKE_SPEC_TABLE);
    CString command = m_tree / "garment\\command.txt";
    EXPECT_TRUE(WaitFor([&] { return AfxFileExists(command) != FALSE; }));
    Sleep(100);
    EXPECT_EQ(AfxTestReadFile(command), "Jacket,Coat,");
}

TEST_F(EndToEnd, ADamagedStyleIsNotMadeCurrent)
{
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));
    std::string before = AfxTestReadFile(Pattern("gar.sys"));

    tree.Select(tree.Child(tree.Open({"Jacket"}), "Sample(CM)"));
    morvane.PostCommand(ID_SET_CURRENT_STYLE);
    HWND hBox = morvane.WaitForBox("This style has been damaged!");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), "Prompt");
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_EQ(AfxTestReadFile(Pattern("gar.sys")), before);
}

TEST_F(EndToEnd, DeletingAMarkerAndATypeShowsInTheListTheTreeAndTheFiles)
{
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));
    std::vector<HWND> lists = Descendants(hFrame, "SysListView32");
    ASSERT_EQ(lists.size(), 1u);
    CRemoteList list(morvane.Process(), lists[0]);
    typedef std::vector<Texts> Table;

    // A click on a type never expanded lists its placeholder.
    HTREEITEM hJacket = tree.Child(tree.Root(), "Jacket");
    tree.Click(hJacket);
    EXPECT_TRUE(WaitFor([&] { return list.Rows() == Table{{"temp", "Style"}}; }));
    EXPECT_EQ(list.Headings(), (Texts{" File name", "File type"}));

    tree.Expand(hJacket);
    tree.Click(tree.Child(hJacket, "CoatMarker"));
    EXPECT_TRUE(WaitFor([&] { return list.Column(0) == Texts{"Program1", "Program2", "Program3"}; }));
    EXPECT_EQ(list.Rows()[1], (Texts{"Program2", "Error", "Error", "Error"}));
    EXPECT_EQ(list.Rows()[2][1], "marker3");

    morvane.PostCommand(ID_DELETE_MARKER);
    HWND hBox = morvane.WaitForBox("Sure to delete the marker?");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), "Warning");
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    hBox = morvane.WaitForBox("CoatMarkerHas been deleted");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), "Prompt");
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_EQ(tree.ChildTexts(hJacket), (Texts{"Coat(IN)", "Blazer(CM)", "Sample(CM)"}));
    CString catalogue = m_tree / "Tavo\\mark0\\marker.set";
    EXPECT_EQ(GetPrivateProfileInt("Jacket", "CoatMarker", -1, catalogue), (UINT)-1);
    EXPECT_FALSE(AfxFileExists(m_tree / "Tavo\\mark0\\1"));
    EXPECT_TRUE(WaitFor([&] { return list.Column(0) == Texts{"Coat(IN)", "Blazer(CM)", "Sample(CM)"}; }))
        << "the list shows the type the marker was in";

    tree.Click(tree.Child(tree.Root(), "童装"));
    EXPECT_TRUE(WaitFor([&] { return list.Rows() == Table{{"temp", "Style"}}; }));
    morvane.PostCommand(ID_DELETE_TYPE);
    hBox = morvane.WaitForBox("Really want to delete this type?");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), "Prompt ");
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    hBox = morvane.WaitForBox("Succeed to delete the types!");
    ASSERT_NE(hBox, nullptr);
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_EQ(tree.ChildTexts(tree.Root()), (Texts{"女装", "Jacket", "男装"}));
    char value[16];
    EXPECT_EQ(GetPrivateProfileString("styles", "童装", "gone", value, sizeof value, Pattern("styles.set")), 4u);
    EXPECT_STREQ(value, "gone");
    EXPECT_TRUE(WaitFor([&] {
        Texts column = list.Column(0);
        return !column.empty() && std::find(column.begin(), column.end(), CString("童装")) == column.end();
    })) << "the list no longer shows the type";
}

TEST_F(EndToEnd, ModifyStyleRebuildsAnEmptySizeRowAndThePieceTables)
{
    // Coat's table has lost its size names; its part rows stay.
    CSizeTableBlock table(kSizeTableCurrent);
    table.PutCellText(1, 0, "Length");
    table.PutCellText(1, 2, "72.000");
    ASSERT_TRUE(AfxTestWriteFile(Pattern("2\\D\\size.d"), SizeTableFileBytes(table)));
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));

    tree.Select(tree.Child(tree.Open({"Jacket"}), "Coat(IN)"));
    morvane.PostCommand(ID_MODIFY_STYLE);
    HWND hBox = morvane.WaitForBox("Coat(IN)Already been repaired");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), "Prompr");
    EXPECT_TRUE(AnswerBox(hBox, IDOK));

    std::string bytes = AfxTestReadFile(Pattern("2\\D\\size.d"));
    CSizeTableBlock rebuilt(kSizeTableCurrent);
    ASSERT_EQ(ParseSizeTable(bytes.data(), bytes.size(), kSizeTableCurrent, rebuilt), kSizeTableOk);
    Texts sizes;
    for (int i = 0; i < 3; ++i)
        sizes.push_back(rebuilt.SizeName(i).c_str());
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (Texts{"L", "M", "S"})) << "the extensions of P0";
    EXPECT_EQ(rebuilt.SizeName(3), "");
    EXPECT_EQ(rebuilt.BasicSizeByte(), 0);
    EXPECT_EQ(rebuilt.PartName(0), "Length");
    EXPECT_EQ(rebuilt.Measurement(0, 1), "72.000");

    // The first size found is the base size; P0 holds FRONT and FACING in each size.
    bytes = AfxTestReadFile(Pattern("2\\D\\rule0.d"));
    ASSERT_EQ(bytes.size(), 6000u);
    std::vector<std::string> names = CPieceNameTable::FromBytes(bytes.data(), bytes.size()).Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"FACING", "FRONT"}));
    EXPECT_EQ(AfxTestReadFile(Pattern("2\\D\\rule1.d")).size(), 6000u);
}

TEST_F(EndToEnd, AddTypesFromTheRootsMenuAndSetSizesWriteTheirFiles)
{
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));
    std::string types = AfxTestReadFile(Pattern("Styles.set"));
    auto dialog = [&](LPCTSTR lpszCaption) {
        return morvane.WaitForWindow([&](HWND h) { return WindowText(h) == lpszCaption; }, kTreeTimeout);
    };

    // The root's menu sends command 109.
    tree.Select(tree.Root());
    morvane.PostCommand(ID_ADD_TYPES);
    HWND hDlg = dialog("Add Types Dialog Box");
    ASSERT_NE(hDlg, nullptr);
    ::SendMessageW(ChildWithId(hDlg, IDC_TYPE_NAME), WM_SETTEXT, 0, (LPARAM)L"Dress");
    ::PostMessageW(ChildWithId(hDlg, IDOK), BM_CLICK, 0, 0);
    HWND hBox = morvane.WaitForBox("Succeed to add style type!");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), "Prompt");
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_EQ(AfxTestReadFile(Pattern("Styles.set")), types + "Dress=\r\n");
    EXPECT_EQ(tree.ChildTexts(tree.Root()), (Texts{"Dress", "女装", "Jacket", "男装", "童装"}));

    // Set sizes: "XL" typed into box "11:" of list 3 is saved when the focus moves on.
    morvane.PostCommand(ID_SET_SIZES);
    hDlg = dialog("Set Sizes");
    ASSERT_NE(hDlg, nullptr);
    HWND hList = ChildWithId(hDlg, IDC_LIST_NO);
    EXPECT_EQ(WindowText(hList), "3");
    EXPECT_EQ(WindowText(ChildWithId(hDlg, 1001)), "M");
    HWND hEleven = ChildWithId(hDlg, 1011);
    ::SendMessageW(hDlg, WM_NEXTDLGCTL, (WPARAM)hEleven, TRUE);
    ::SendMessageW(hEleven, WM_SETTEXT, 0, (LPARAM)L"XL");
    ::SendMessageW(hDlg, WM_NEXTDLGCTL, (WPARAM)ChildWithId(hDlg, 1012), TRUE);
    EXPECT_TRUE(WaitFor([&] { return AfxTestReadFile(Pattern("size.set")).substr(1846, 3) == std::string("XL\0", 3); }));
    std::string sizes = AfxTestReadFile(Pattern("size.set"));
    EXPECT_EQ(sizes.size(), 208788u);
    EXPECT_EQ(sizes.substr(822 * 2, 8), std::string("\x02\0S\0\0\0\0\0", 8));

    // List 5 and OK; the next opening shows list 5.
    ::SendMessageW(hList, CB_SETCURSEL, 4, 0);
    ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(IDC_LIST_NO, CBN_SELCHANGE), (LPARAM)hList);
    EXPECT_EQ(WindowText(ChildWithId(hDlg, 1011)), "");
    ::PostMessageW(ChildWithId(hDlg, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hDlg); }));
    morvane.PostCommand(ID_SET_SIZES);
    hDlg = dialog("Set Sizes");
    ASSERT_NE(hDlg, nullptr);
    EXPECT_EQ(::SendMessageW(ChildWithId(hDlg, IDC_LIST_NO), CB_GETCURSEL, 0, 0), 4);
    ::PostMessageW(ChildWithId(hDlg, IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hDlg); }));
    EXPECT_TRUE(AfxTestReadFile(Pattern("size.set")) == sizes) << "nothing changed since";
}

// ---------------------------------------------------------------- creating and deleting a style

TEST_F(EndToEnd, AStyleMadeFromItsTypesMenuGetsItsFilesItsSpecTableAndGoesAgain)
{
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));

    // List 3 confirmed in Set sizes.
    morvane.PostCommand(ID_SET_SIZES);
    HWND hSizes = WaitForDialog(morvane, "Set Sizes", IDC_LIST_NO);
    ASSERT_NE(hSizes, nullptr);
    PostClick(hSizes, IDOK);
    ASSERT_TRUE(WaitFor([&] { return !::IsWindow(hSizes); }));

    // "Add Style", the first item of the type's menu.
    HTREEITEM hJacket = tree.Child(tree.Root(), "Jacket");
    ASSERT_TRUE(ChooseFirstMenuItem(morvane, tree, hJacket)) << "the menu";
    HWND hDlg = WaitForDialog(morvane, "Create New Style", IDC_NEW_STYLE_NAME);
    ASSERT_NE(hDlg, nullptr);
    EXPECT_EQ(WindowText(ChildWithId(hDlg, IDC_NEW_STYLE_TYPE)), "Jacket");
    EXPECT_EQ(WindowText(ChildWithId(hDlg, IDC_EXISTING_COUNT)), "3");
    ::SendMessageW(ChildWithId(hDlg, IDC_NEW_STYLE_NAME), WM_SETTEXT, 0, (LPARAM)L"Parka");
    for (int nType : {0, 2}) { // front, sleeve
        ChooseInList(hDlg, IDC_OFFERED_PATTERN_TYPES, nType);
        ::SendMessageW(ChildWithId(hDlg, IDC_ADD_PATTERN_TYPE), BM_CLICK, 0, 0);
    }
    EXPECT_EQ(::SendMessageW(ChildWithId(hDlg, IDC_CHOSEN_PATTERN_TYPES), LB_GETCOUNT, 0, 0), 2);
    ::SendMessageW(ChildWithId(hDlg, IDC_BASE_SIZE), CB_SETCURSEL, 1, 0); // M
    PostClick(hDlg, IDC_USER_ARCHIVES);
    HWND hArchive = WaitForDialog(morvane, "Input Users Archives", IDC_ARCHIVE_CLIENT);
    ASSERT_NE(hArchive, nullptr);
    EXPECT_EQ(WindowText(ChildWithId(hArchive, IDC_ARCHIVE_STYLE)), "Parka");
    ::SendMessageW(ChildWithId(hArchive, IDC_ARCHIVE_CLIENT), WM_SETTEXT, 0, (LPARAM)L"Acme");
    ::SendMessageW(ChildWithId(hArchive, IDC_ARCHIVE_CONTRACT), WM_SETTEXT, 0, (LPARAM)L"K-02");
    PostClick(hArchive, IDOK);
    ASSERT_TRUE(WaitFor([&] { return !::IsWindow(hArchive); }));
    PostClick(hDlg, IDOK);
    HWND hBox = morvane.WaitForBox("Succeed to create new style");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), "Prompt");
    EXPECT_TRUE(AnswerBox(hBox, IDOK));

    // Its files, byte for byte.
    EXPECT_EQ(AfxTestReadFile(Pattern("6\\ban.nam")), std::string("front\0\rsleeve\0\r", 15));
    EXPECT_TRUE(AfxFileExists(Pattern("6\\P0")) && AfxFileExists(Pattern("6\\P1")) && !AfxFileExists(Pattern("6\\P2")));
    EXPECT_EQ(GetPrivateProfileInt("Set", "Sum", 0, Pattern("style.set")), 6u);
    char value[128];
    GetPrivateProfileString("Jacket", "Parka", "", value, sizeof value, Pattern("style.set"));
    EXPECT_STREQ(value, "6,Des\\style\\0\\J001\\style.bmp");
    EXPECT_EQ(AfxTestReadFile(Pattern("gar.sys")), std::string("\x05\x00" "Parka" "\x06\x00" "Jacket", 15));
    std::string table = AfxTestReadFile(Pattern("6\\D\\size.d"));
    EXPECT_EQ(table.size(), 82004u);
    EXPECT_TRUE(table == SizeTableFileBytes(NewStyleSizeTable({"S", "M", "L"}, 1, {"Length", "Chest", "Shoulder", "Sleeve"})));
    EXPECT_EQ(AfxTestReadFile(Pattern("6\\D\\config.ini")), "[unit]\r\nmetric=1\r\n");
    EXPECT_TRUE(AfxTestReadFile(Pattern("6\\sale.inf")) == SaleRecord::Order("Acme", "K-02", "Parka", "0", "").Bytes());
    EXPECT_EQ(AfxTestReadFile(Pattern("buyers.ini")), "[buyer]\r\nAcme=\r\n");
    EXPECT_EQ(AfxTestReadFile(Pattern("buyer.ini")), "[Acme]\r\nK-01=3\r\nK-02=6\r\n");
    GetPrivateProfileString("K-02", "Parka", "", value, sizeof value, Pattern("contract.ini"));
    EXPECT_STREQ(value, "Jacket");
    CTime now = CTime::GetCurrentTime();
    GetPrivateProfileString("demo", "Parka", "", value, sizeof value, Pattern("opcode.ini"));
    EXPECT_EQ(std::string(value), OpcodeDate(CalendarDate{now.GetYear(), now.GetMonth(), now.GetDay()}));
    hJacket = tree.Open({"Jacket"});
    EXPECT_EQ(tree.Get(tree.Child(hJacket, "Parka(CM)")).nImage, 10) << "the current style";

    // The steps dialog starts the size program on it.
    morvane.PostCommand(ID_ADD_STYLE_ORDERLY);
    HWND hSteps = WaitForDialog(morvane, "Create New Style", IDC_STEP_SPEC_TABLE);
    ASSERT_NE(hSteps, nullptr);
    EXPECT_FALSE(::IsWindowEnabled(ChildWithId(hSteps, IDC_STEP_DELETE)));
    PostClick(hSteps, IDC_STEP_SPEC_TABLE);
    CString command = m_tree / "garment\\command.txt";
    EXPECT_TRUE(WaitFor([&] { return AfxFileExists(command) != FALSE; }));
    Sleep(100);
    EXPECT_EQ(AfxTestReadFile(command), "Jacket,Parka,");
    PostClick(hSteps, IDOK);
    ASSERT_TRUE(WaitFor([&] { return !::IsWindow(hSteps); }));

    // "Delete Style", the first item of the style's menu.
    ASSERT_TRUE(ChooseFirstMenuItem(morvane, tree, tree.Child(hJacket, "Parka(CM)"))) << "the menu";
    HWND hDelete = WaitForDialog(morvane, "Delete Style", IDC_DELETED_STYLE);
    ASSERT_NE(hDelete, nullptr);
    EXPECT_EQ(WindowText(ChildWithId(hDelete, IDC_DELETED_STYLE)), "Parka");
    EXPECT_EQ(WindowText(ChildWithId(hDelete, IDC_DELETE_COUNT)), "4");
    PostClick(hDelete, IDOK);
    hBox = morvane.WaitForBox("Succeed to delete the style");
    ASSERT_NE(hBox, nullptr);
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_FALSE(AfxFileExists(Pattern("6")));
    GetPrivateProfileString("Jacket", "Parka", "gone", value, sizeof value, Pattern("style.set"));
    EXPECT_STREQ(value, "gone");
    GetPrivateProfileString("K-02", "Parka", "gone", value, sizeof value, Pattern("contract.ini"));
    EXPECT_STREQ(value, "gone");
    GetPrivateProfileString("demo", "Parka", "gone", value, sizeof value, Pattern("opcode.ini"));
    EXPECT_STREQ(value, "gone");
    EXPECT_EQ(GetPrivateProfileInt("Set", "Sum", 0, Pattern("style.set")), 6u);
    EXPECT_EQ(tree.ChildTexts(hJacket), (Texts{"CoatMarker", "Coat(IN)", "Blazer(CM)", "Sample(CM)"}));
}

TEST_F(EndToEnd, TheTitleFollowsDriverText)
{
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    ASSERT_TRUE(AfxTestWriteFile(m_tree / "Tavo\\driver.text", std::string("\xFF\xFE", 2) + "Factory 3" + std::string(1, '\0') + "x"));
    // Asked again while waiting: a repaint asked for while the frame is still laying itself out
    // can be taken by a paint that has already read the file.
    EXPECT_TRUE(WaitFor([&] {
        ::RedrawWindow(hFrame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
        return WindowText(hFrame) == "Morvane->Factory 3";
    })) << (LPCTSTR)WindowText(hFrame);
}

TEST_F(EndToEnd, ASecondStartShowsTheMessageAndEnds)
{
    CMorvane first;
    HWND hFrame = first.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);

    CMorvane second;
    HWND hBox = second.WaitForBox("The procedure is already in running!");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), "Morvane");
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_NE(second.WaitForExit(), (DWORD)STILL_ACTIVE);
    EXPECT_TRUE(::IsWindow(hFrame)) << "the first copy runs on";
}

TEST_F(EndToEnd, EditTemplateTypeOpensTheListInNotepadEvenWithBlanksInThePath)
{
    CString root = m_tree / "with blanks\\Tavo";
    AfxTestCopyTree(m_tree / "Tavo", root);
    AfxSetEnvironmentVariable("RUVOVEZ", root);
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    morvane.PostCommand(ID_EDIT_TEMPLATE_TYPE);
    HWND hNotepad = nullptr;
    EXPECT_TRUE(WaitFor([&] {
        hNotepad = ::FindWindowW(L"Notepad", nullptr);
        return hNotepad != nullptr && ::FindWindowExW(hNotepad, nullptr, L"Edit", nullptr) != nullptr &&
               WindowText(::FindWindowExW(hNotepad, nullptr, L"Edit", nullptr)).Find("sleeve") >= 0;
    }));
    ASSERT_NE(hNotepad, nullptr);
    EXPECT_NE(WindowText(hNotepad).Find("banxi.nam"), -1) << (LPCTSTR)WindowText(hNotepad);
    ::PostMessageW(hNotepad, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hNotepad); }));
}

// ---------------------------------------------------------------- export and import

// Export and import pass through the exchange folder of the prefix: it starts empty.
class Transfer : public EndToEnd {
protected:
    Transfer() : m_strExports(m_tree / "exports")
    {
        AfxTestRemoveTree("c:\\tavotemp");
        AfxCreateFolder(m_strExports);
    }
    ~Transfer() override { AfxTestRemoveTree("c:\\tavotemp"); }

    HWND WaitForDialog(CMorvane& morvane, LPCTSTR lpszCaption)
    {
        CString caption = lpszCaption;
        return morvane.WaitForWindow([caption](HWND h) { return WindowText(h) == caption; });
    }
    // The folder typed into the chooser's hidden name box and OK, then "Confirm" once the chooser
    // shows it.
    BOOL ChooseFolder(CMorvane& morvane, LPCTSTR lpszFolder)
    {
        HWND hChooser = WaitForDialog(morvane, "Select file");
        if (hChooser == nullptr)
            return FALSE;
        HWND hName = ChildWithId(hChooser, 1152) != nullptr ? ChildWithId(hChooser, 1152) : ChildWithId(hChooser, 1148);
        SetText(hName, lpszFolder);
        PostClick(hChooser, IDOK);
        CString folder = lpszFolder;
        if (!WaitFor([&] { return WindowText(ChildWithId(hChooser, 1435)).CompareNoCase(folder) == 0; }))
            return FALSE;
        PostClick(hChooser, 1434);
        return WaitFor([&] { return !::IsWindow(hChooser); });
    }

    CString m_strExports;
};

TEST_F(Transfer, ExportsAStyleThroughTheChooserAndImportsItUnderANewName)
{
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));

    tree.Select(tree.Child(tree.Open({"Jacket"}), "Coat(IN)"));
    morvane.PostCommand(ID_EXPORT_STYLE);
    HWND hExport = WaitForDialog(morvane, "Export Data");
    ASSERT_NE(hExport, nullptr);
    PostClick(hExport, IDC_TRANSFER_BROWSE);
    ASSERT_TRUE(ChooseFolder(morvane, m_strExports));
    CString target = m_strExports + "\\Coat";
    EXPECT_EQ(WindowText(::GetDlgItem(hExport, IDC_EXPORT_PATH)), target);
    PostClick(hExport, IDOK);
    HWND hBox = morvane.WaitForBox("Succeed to export the style!");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), "Prompt");
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hExport); }));
    EXPECT_TRUE(AfxFileExists(target + ".Zip"));

    HTREEITEM hMen = tree.Child(tree.Root(), "男装");
    tree.Select(hMen);
    morvane.PostCommand(ID_IMPORT_STYLE);
    HWND hImport = WaitForDialog(morvane, "Import Style");
    ASSERT_NE(hImport, nullptr);
    EXPECT_EQ(WindowText(::GetDlgItem(hImport, IDC_IMPORT_TYPE)), "男装");
    SetText(::GetDlgItem(hImport, IDC_IMPORT_SOURCE), target + ".Zip");
    SetText(::GetDlgItem(hImport, IDC_IMPORT_NAME), "Coat2");
    PostClick(hImport, IDOK);
    hBox = morvane.WaitForBox("Succeed to import style");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), "Prompt");
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hImport); }));

    char value[16] = "";
    GetPrivateProfileString("男装", "Coat2", "", value, sizeof value, Pattern("style.set"));
    EXPECT_STREQ(value, "6,");
    EXPECT_EQ(FolderListing(Pattern("6")), FolderListing(Pattern("2")));
    EXPECT_EQ(tree.ChildTexts(hMen), (Texts{"西服01(CM)", "Coat2(IN)"}));
}

// The names an archive stores, in their order.
Texts StoredNames(LPCTSTR lpszArchive)
{
    Texts names;
    CZipArchiver zip;
    try {
        zip.Open(lpszArchive, CZipArchiver::openReadOnly);
        for (int i = 0; i < zip.GetCount(); ++i) {
            CZipEntryHeader header;
            zip.GetFileInfo(header, (WORD)i);
            names.push_back(header.m_strFileName.c_str());
        }
        zip.Close();
    } catch (CException* e) {
        e->Delete();
        ADD_FAILURE() << lpszArchive << " can't be read";
    }
    return names;
}

// The local drive L: of the test prefix holds the archive of a bare-drive export.
TEST_F(Transfer, ExportsAMarkerToABareDriveAndImportsItIntoAnotherType)
{
    ASSERT_EQ(GetDriveTypeW(L"L:\\"), (UINT)DRIVE_FIXED);
    const CString archive = "L:\\CoatMarker.Zip";
    struct CRemoved {
        CString path;
        ~CRemoved() { AfxDeleteFile(path); }
    } removed{archive};
    AfxDeleteFile(archive);
    CString markers = m_tree / "Tavo\\mark0";
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));

    tree.Select(tree.Child(tree.Open({"Jacket"}), "CoatMarker"));
    morvane.PostCommand(ID_EXPORT_MARKER);
    HWND hExport = WaitForDialog(morvane, "Export Marker");
    ASSERT_NE(hExport, nullptr);
    SetText(::GetDlgItem(hExport, IDC_MARKER_EXPORT_PATH), "L:");
    PostClick(hExport, IDOK);
    HWND hBox = morvane.WaitForBox("Succed to export the marker!");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), "Prompt");
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hExport); }));
    Texts names = StoredNames(archive);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Texts{"tavotemp\\marker1.dat", "tavotemp\\marker3.dat"}));

    HTREEITEM hMen = tree.Child(tree.Root(), "男装");
    tree.Select(hMen);
    morvane.PostCommand(ID_IMPORT_MARKER);
    HWND hImport = WaitForDialog(morvane, "Import Marker");
    ASSERT_NE(hImport, nullptr);
    EXPECT_EQ(WindowText(::GetDlgItem(hImport, IDC_MARKER_TYPE)), "男装");
    SetText(::GetDlgItem(hImport, IDC_MARKER_SOURCE), archive);
    SetText(::GetDlgItem(hImport, IDC_MARKER_NAME), "M2");
    PostClick(hImport, IDOK);
    hBox = morvane.WaitForBox("Succeed to import the marker");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), "Prompt");
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hImport); }));

    char value[16] = "";
    GetPrivateProfileString("男装", "M2", "", value, sizeof value, markers + "\\marker.set");
    EXPECT_STREQ(value, "2,2");
    EXPECT_EQ(GetPrivateProfileInt("Set", "Sum", 0, markers + "\\marker.set"), 2u);
    EXPECT_EQ(FolderListing(markers + "\\2"), FolderListing(markers + "\\1"));
    EXPECT_EQ(tree.ChildTexts(hMen), (Texts{"M2", "西服01(CM)"}));
    EXPECT_EQ(tree.ChildTexts(tree.Child(hMen, "M2")), (Texts{"marker1", "marker2(Null)"}));
}

// The dialogs and the system's chooser as the user sees them.
class TransferScreen : public Transfer {};

TEST_F(TransferScreen, TheDialogsAndTheChooserArePainted)
{
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));
    auto painted = [&](HWND hWnd, LPCTSTR lpszName) {
        morvane.WaitForIdle();
        CRect rc;
        ::GetWindowRect(hWnd, &rc);
        CScreenShot shot;
        EXPECT_TRUE(shot.CaptureUntil(hWnd, [&](const CScreenShot& s) { return !CScreenShot::IsLarge(s.LargestBlackRect(rc)); }))
            << (LPCTSTR)shot.Report(rc, lpszName);
    };

    tree.Select(tree.Child(tree.Open({"Jacket"}), "Coat(IN)"));
    morvane.PostCommand(ID_EXPORT_STYLE);
    HWND hExport = WaitForDialog(morvane, "Export Data");
    ASSERT_NE(hExport, nullptr);
    painted(hExport, "morvane-export");
    SetText(::GetDlgItem(hExport, IDC_EXPORT_PATH), Pattern("2\\Coat")); // the chooser opens in folder 2
    PostClick(hExport, IDC_TRANSFER_BROWSE);
    HWND hChooser = WaitForDialog(morvane, "Select file");
    ASSERT_NE(hChooser, nullptr);
    EXPECT_TRUE(WaitFor([&] { return WindowText(ChildWithId(hChooser, 1435)).CompareNoCase(Pattern("2")) == 0; }));
    Texts texts = ChildTexts(hChooser);
    for (LPCTSTR text : {"Select catalog:", "Confirm"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), CString(text)), texts.end()) << text;
    HWND hFiles = ChildWithId(hChooser, 1432);
    EXPECT_GE(::SendMessageW(hFiles, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)L"ban.nam"), 0) << "the files of folder 2";
    painted(hChooser, "morvane-chooser");
    PostClick(hChooser, IDCANCEL);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hChooser); }));
    PostClick(hExport, IDCANCEL);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hExport); }));

    tree.Select(tree.Child(tree.Root(), "Jacket"));
    morvane.PostCommand(ID_IMPORT_STYLE);
    HWND hImport = WaitForDialog(morvane, "Import Style");
    ASSERT_NE(hImport, nullptr);
    painted(hImport, "morvane-import");
    PostClick(hImport, IDCANCEL);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hImport); }));
}

TEST_F(TransferScreen, TheMarkerDialogsArePainted)
{
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));
    struct Case {
        UINT nCommand;
        LPCTSTR lpszCaption;
        LPCTSTR lpszShot;
        LPCTSTR lpszMarker; // null: the type itself
    };
    for (const Case& c : {Case{ID_EXPORT_MARKER, "Export Marker", "morvane-export-marker", "CoatMarker"},
                          Case{ID_IMPORT_MARKER, "Import Marker", "morvane-import-marker", nullptr}}) {
        SCOPED_TRACE(c.lpszCaption);
        HTREEITEM hItem = tree.Open({"Jacket"});
        tree.Select(c.lpszMarker != nullptr ? tree.Child(hItem, c.lpszMarker) : hItem);
        morvane.PostCommand(c.nCommand);
        HWND hDlg = WaitForDialog(morvane, c.lpszCaption);
        ASSERT_NE(hDlg, nullptr);
        morvane.WaitForIdle();
        CRect rc;
        ::GetWindowRect(hDlg, &rc);
        CScreenShot shot;
        EXPECT_TRUE(shot.CaptureUntil(hDlg, [&](const CScreenShot& s) { return !CScreenShot::IsLarge(s.LargestBlackRect(rc)); }))
            << (LPCTSTR)shot.Report(rc, c.lpszShot);
        PostClick(hDlg, IDCANCEL);
        EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hDlg); }));
    }
}

// The test prefix has N: as a network drive and L: as a local one; their folders hold the
// data tree of these cases.
class DataDrive : public EndToEnd {
protected:
    // Copies the tree onto the drive, with a Driver.dat naming it, and points RUVOVEZ there.
    void UseDrive(char chLetter)
    {
        CString root;
        root.Format("%c:\\Tavo", chLetter);
        m_strRoot = root;
        AfxTestRemoveTree(root);
        AfxTestCopyTree(m_tree / "Tavo", root);
        ASSERT_TRUE(AfxTestWriteFile(root + "\\Driver.dat", Int32(0) + Int32((uint32_t)(chLetter - 64))));
        AfxSetEnvironmentVariable("RUVOVEZ", root);
    }
    ~DataDrive() override
    {
        if (!m_strRoot.IsEmpty())
            AfxTestRemoveTree(m_strRoot);
    }
    CString m_strRoot;
};

TEST_F(DataDrive, OnALocalDriveTheProgramEndsSilently)
{
    ASSERT_EQ(GetDriveTypeW(L"L:\\"), (UINT)DRIVE_FIXED);
    UseDrive('L');
    CMorvane morvane;
    ASSERT_TRUE(morvane.Started());
    EXPECT_NE(morvane.WaitForExit(), (DWORD)STILL_ACTIVE);
    EXPECT_TRUE(morvane.TopWindows().empty());
}

TEST_F(DataDrive, OnANetworkDriveItStartsAndKeepsGarSysInTheInstallFolder)
{
    ASSERT_EQ(GetDriveTypeW(L"N:\\"), (UINT)DRIVE_REMOTE);
    UseDrive('N');
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));
    std::string inPattern = AfxTestReadFile(m_strRoot + "\\pat0\\gar.sys");

    tree.Select(tree.Child(tree.Open({"男装"}), "西服01(CM)"));
    morvane.Command(ID_SET_CURRENT_STYLE);
    EXPECT_EQ(AfxTestReadFile(m_strRoot + "\\gar.sys"), CurrentStyleFileBytes("西服01", "男装"));
    EXPECT_EQ(AfxTestReadFile(m_strRoot + "\\pat0\\gar.sys"), inPattern);
}

} // namespace

// ---------------------------------------------------------------- search and the current style

namespace {

// The keyboard's focus in the window's thread, of any process.
HWND FocusOf(HWND hWnd)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(hWnd, nullptr), &info) ? info.hwndFocus : nullptr;
}

// Picks an entry of a dialog's combo or list box as a click would, and tells the dialog.
void ChooseEntry(HWND hDlg, int nID, int nIndex)
{
    HWND hBox = ChildWithId(hDlg, nID);
    bool bList = ClassName(hBox).CompareNoCase("ListBox") == 0;
    ::SendMessageW(hBox, bList ? LB_SETCURSEL : CB_SETCURSEL, nIndex, 0);
    ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(nID, bList ? LBN_SELCHANGE : CBN_SELCHANGE), (LPARAM)hBox);
}

void Click(HWND hDlg, int nID) { ::PostMessageW(ChildWithId(hDlg, nID), BM_CLICK, 0, 0); }

// The keys pressed together and let go, as the keyboard sends them to the foreground window.
void PressKeys(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> input;
    for (WORD key : keys) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = key;
        input.push_back(in);
    }
    for (auto it = keys.end(); it != keys.begin();) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = *--it;
        in.ki.dwFlags = KEYEVENTF_KEYUP;
        input.push_back(in);
    }
    ::SendInput((UINT)input.size(), input.data(), sizeof(INPUT));
}

// Keys reach the foreground window: these cases run alone on the screen.
class CurrentStyleScreen : public EndToEnd {};

TEST_F(CurrentStyleScreen, SearchingThenChoosingTheCurrentStyleWithCtrlAltS)
{
    // Coat's drawing: a red and a blue row of three pixels (the file's first row is the bottom one).
    std::string rows = Bgr(255, 0, 0) + Bgr(255, 0, 0) + Bgr(255, 0, 0) + std::string(3, '\0') + Bgr(0, 0, 255) +
                       Bgr(0, 0, 255) + Bgr(0, 0, 255) + std::string(3, '\0');
    ASSERT_TRUE(AfxCreateFolderPath(m_tree / "Des\\style\\0\\coat"));
    ASSERT_TRUE(AfxTestWriteFile(m_tree / "Des\\style\\0\\coat\\style.bmp", BmpFile(3, 2, 24, rows)));
    ASSERT_TRUE(WritePrivateProfileString("Jacket", "Coat", "2,Des\\style\\0\\coat\\style.bmp", Pattern("style.set")));
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    std::vector<HWND> lists = Descendants(hFrame, "SysListView32");
    ASSERT_EQ(lists.size(), 1u);
    CRemoteList list(morvane.Process(), lists[0]);
    auto dialog = [&](LPCTSTR lpszCaption) {
        return morvane.WaitForWindow([&](HWND h) { return WindowText(h) == lpszCaption; }, kTreeTimeout);
    };

    // Search Style: the text is typed into its box at once.
    morvane.PostCommand(ID_SEARCH_STYLE);
    HWND hSearch = dialog("Search Style");
    ASSERT_NE(hSearch, nullptr);
    EXPECT_TRUE(WaitFor([&] { return FocusOf(hSearch) == ChildWithId(hSearch, IDC_SEARCH_TEXT); }));
    ::SendMessageW(ChildWithId(hSearch, IDC_SEARCH_TEXT), WM_SETTEXT, 0, (LPARAM)L"Co");
    Click(hSearch, IDOK);
    EXPECT_TRUE(WaitFor([&] { return list.Rows() == std::vector<Texts>{{"Coat", "Jacket"}}; }));
    EXPECT_EQ(list.Headings(), (Texts{" Style name", " Style type"}));

    // Ctrl+Alt+S opens Select Current Style on the current style.
    ::SetForegroundWindow(hFrame);
    ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == hFrame; }));
    PressKeys({VK_CONTROL, VK_MENU, 'S'});
    HWND hDlg = dialog("Select Current Style");
    ASSERT_NE(hDlg, nullptr);
    morvane.WaitForIdle();
    EXPECT_EQ(WindowText(ChildWithId(hDlg, IDC_CURRENT_TYPE)), "女装");
    EXPECT_EQ(ListBoxTexts(ChildWithId(hDlg, IDC_CURRENT_STYLES)), (Texts{"连衣裙"}));
    EXPECT_EQ(WindowText(ChildWithId(hDlg, IDC_CURRENT_STYLE)), "连衣裙");
    EXPECT_EQ(WindowText(ChildWithId(hDlg, IDC_CURRENT_UNIT)), "(CM)");
    EXPECT_EQ(WindowText(ChildWithId(hDlg, IDC_CURRENT_SIZES)), "160/84A");
    EXPECT_EQ(WindowText(ChildWithId(hDlg, IDC_CURRENT_CLIENT)), "Null");
    CRect rc;
    ::GetWindowRect(hDlg, &rc);
    CScreenShot shot;
    EXPECT_TRUE(shot.CaptureUntil(hDlg, [&](const CScreenShot& s) { return !CScreenShot::IsLarge(s.LargestBlackRect(rc)); }))
        << (LPCTSTR)shot.Report(rc, "morvane-current-style");

    // Jacket, Blazer and OK.
    ChooseEntry(hDlg, IDC_CURRENT_TYPE, 1);
    EXPECT_EQ(ListBoxTexts(ChildWithId(hDlg, IDC_CURRENT_STYLES)), (Texts{"Coat", "Blazer", "Sample"}));
    EXPECT_EQ(WindowText(ChildWithId(hDlg, IDC_CURRENT_UNIT)), "(INCH)");
    EXPECT_EQ(WindowText(ChildWithId(hDlg, IDC_CURRENT_CONTRACT)), "K-01");

    // "Style Chart" shows Coat's drawing in the corner of the screen, a second press closes it.
    Click(hDlg, IDC_STYLE_CHART);
    HWND hDrawing = dialog("Style drawing[Jacket:Coat]");
    ASSERT_NE(hDrawing, nullptr);
    CRect inside;
    EXPECT_TRUE(WaitFor([&] {
        inside = ClientRectOnScreen(hDrawing);
        return inside.Size() == CSize(3, 2);
    }));
    CScreenShot drawing;
    EXPECT_TRUE(drawing.CaptureUntil(hDrawing, [&](const CScreenShot& s) {
        return s.At(inside.left, inside.top) == RGB(0, 0, 255) && s.At(inside.left + 2, inside.top + 1) == RGB(255, 0, 0);
    })) << (LPCTSTR)drawing.Report(inside, "morvane-drawing");
    Click(hDlg, IDC_STYLE_CHART);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hDrawing); }));

    ChooseEntry(hDlg, IDC_CURRENT_STYLES, 1);
    EXPECT_EQ(WindowText(ChildWithId(hDlg, IDC_CURRENT_STYLE)), "Blazer");
    Click(hDlg, IDOK);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hDlg); }));
    EXPECT_EQ(AfxTestReadFile(Pattern("gar.sys")), std::string("\x06\x00" "Blazer" "\x06\x00" "Jacket", 16));
    CRemoteTree tree(morvane.Process(), ChildWithId(hFrame, IDC_DATABASE_TREE));
    EXPECT_EQ(tree.Get(tree.Child(tree.Open({"Jacket"}), "Blazer(CM)")).nImage, 10) << "the tree was refreshed";
}

TEST_F(EndToEnd, ClientsInfoListsTheStylesOfBothUsersAndEnterClosesIt)
{
    CMorvane morvane;
    HWND hFrame = morvane.WaitForFrame();
    ASSERT_NE(hFrame, nullptr);
    morvane.PostCommand(ID_SELECT_CURRENT_STYLE);
    HWND hDlg = morvane.WaitForWindow([](HWND h) { return WindowText(h) == "Select Current Style"; }, kTreeTimeout);
    ASSERT_NE(hDlg, nullptr);
    Click(hDlg, IDC_SEARCH_CLIENT);
    HWND hInfo = morvane.WaitForWindow(
        [](HWND h) { return WindowText(h) == "Clients Info(Revor evarevoziz evavod Ver5.00)"; }, kTreeTimeout);
    ASSERT_NE(hInfo, nullptr);
    EXPECT_EQ(ListBoxTexts(ChildWithId(hInfo, IDC_CLIENTS_NAME)).size(), 0u) << "a combo box, not a list";
    EXPECT_EQ(::SendMessageW(ChildWithId(hInfo, IDC_CLIENTS_NAME), CB_GETCOUNT, 0, 0), 2) << "Acme once, and Bolt";
    EXPECT_EQ(WindowText(ChildWithId(hInfo, IDC_CLIENTS_NAME)), "Acme");

    Click(hInfo, IDC_CLIENTS_SEARCH);
    CRemoteList rows(morvane.Process(), ChildWithId(hInfo, IDC_CLIENTS_LIST));
    EXPECT_TRUE(WaitFor([&] { return rows.Rows().size() == 4; }));
    EXPECT_EQ(rows.Column(0), (Texts{"1", "2", "3", "4"}));
    EXPECT_EQ(rows.Column(2), (Texts{"Coat", "Blazer", "Parka", "风衣"}));
    EXPECT_EQ(rows.Column(5), (Texts{"0", "0", "M2", "M2"}));
    SYSTEMTIME today;
    ::GetLocalTime(&today);
    CString date;
    date.Format("%04d-%02d-%d", today.wYear, today.wMonth, today.wDay);
    EXPECT_EQ(rows.Column(4)[0], date) << "the tree's order records were made today";
    EXPECT_EQ(WindowText(ChildWithId(hInfo, IDC_CLIENTS_TOTAL)), "Total style amount of this client：4");

    ::PostMessageW(ChildWithId(hInfo, IDC_CLIENTS_LIST), WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hInfo); })) << "Enter ends it";
    EXPECT_TRUE(::IsWindow(hDlg));
    Click(hDlg, IDCANCEL);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hDlg); }));
}

} // namespace
