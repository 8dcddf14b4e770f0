// In-place editing driven by messages to a real grid and its editor: how each first key
// opens the editor, the keys that end it, moving on to the next cell, growth, read-only
// cells, Chinese text, and the reduced form's editor that reports to the parent. The editor
// lives by the keyboard focus, which a window of a test beside these could take: they are
// Screen suites, which run alone.
#include "GridHost.h"

namespace {

const CGridCellPos kCell(2, 2);

// 10 rows and 6 columns of 60 x 20, one fixed row and column, in a client area of 400 x 300.
struct GridEditScreen : GridWindow {
    void SetUp() override
    {
        GridWindow::SetUp();
        Make(10, 6, 1, 1, 60, 20);
        for (int r = 1; r < 10; ++r)
            for (int c = 1; c < 6; ++c)
                grid.PutCellText(r, c, "old");
        grid.MoveFocusTo(kCell.row, kCell.col);
        grid.SetFocus();
        host.m_notes.clear();
    }
    HWND Editor() const { return ::GetDlgItem(grid.m_hWnd, IDC_GRID_EDIT); }
    // How many editor windows the grid holds (the old one goes when its close comes).
    int EditorCount() const
    {
        int n = 0;
        for (HWND h = ::GetWindow(grid.m_hWnd, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT))
            n += ::GetDlgCtrlID(h) == IDC_GRID_EDIT && ::IsWindowVisible(h);
        return n;
    }
    std::pair<int, int> Selection() const
    {
        DWORD start = 0, end = 0;
        ::SendMessageW(Editor(), EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        return {(int)start, (int)end};
    }
    void Type(UINT nChar) { grid.SendMessage(WM_CHAR, nChar, 1); }
    // A key pressed and let go in the editor.
    void Stroke(UINT nKey, BOOL bControl = FALSE)
    {
        HWND hEdit = Editor();
        KeyTo(hEdit, WM_KEYDOWN, nKey, bControl);
        if (::IsWindow(hEdit) && ::GetFocus() == hEdit)
            KeyTo(hEdit, WM_KEYUP, nKey, bControl);
    }
    int Count(int nCode) const
    {
        int n = 0;
        for (const CGridHost::Note& note : host.m_notes)
            n += note.nCode == nCode;
        return n;
    }
    CRect EditorRect() const
    {
        CRect rect;
        ::GetWindowRect(Editor(), &rect);
        grid.ScreenToClient(&rect);
        return rect;
    }
};

TEST_F(GridEditScreen, EachFirstKeyOpensTheEditorAsAUserExpects)
{
    const struct {
        const char* name;
        UINT key; // a character typed, or VK_LBUTTON for a click on the focus cell
        const char* text;
        std::pair<int, int> selection;
    } cases[] = {
        {"a typed character replaces the text", 'x', "x", {1, 1}},
        {"Backspace removes the last character", VK_BACK, "ol", {2, 2}},
        {"a click keeps the text, the caret at its end", VK_LBUTTON, "old", {3, 3}},
        {"Return keeps the text, the caret at its end", VK_RETURN, "old", {3, 3}},
        {"a blank selects the text", ' ', "old", {0, 3}},
    };
    for (const auto& t : cases) {
        grid.PutCellText(kCell.row, kCell.col, "old");
        host.m_notes.clear();
        if (t.key == VK_LBUTTON)
            Click(Centre(kCell.row, kCell.col));
        else
            Type(t.key);
        ASSERT_NE(Editor(), nullptr) << t.name;
        EXPECT_EQ(::GetFocus(), Editor()) << t.name;
        EXPECT_EQ(TextOf(Editor()), CString(t.text)) << t.name;
        EXPECT_EQ(Selection(), t.selection) << t.name;
        EXPECT_EQ(Count(GN_BEGINEDIT), 1) << t.name;
        CRect cell;
        grid.CellRect(kCell.row, kCell.col, &cell);
        EXPECT_EQ(EditorRect().TopLeft(), cell.TopLeft()) << t.name;

        // Return, on its release, stores the text and leaves the focus cell where it is.
        Stroke(VK_RETURN);
        EXPECT_EQ(::GetFocus(), grid.m_hWnd) << t.name;
        EXPECT_EQ(grid.CellTextAt(kCell.row, kCell.col), CString(t.text)) << t.name;
        EXPECT_EQ(Count(GN_ENDEDIT), 1) << t.name;
        EXPECT_EQ(grid.FocusCell(), kCell) << t.name;
        Drain();
        EXPECT_EQ(Editor(), nullptr) << t.name << ": the editor closes";
    }
}

TEST_F(GridEditScreen, TabAndReturnEndOnTheirReleaseAndEscapeRestoresTheText)
{
    for (UINT nKey : {(UINT)VK_TAB, (UINT)VK_RETURN, (UINT)VK_ESCAPE}) {
        grid.PutCellText(kCell.row, kCell.col, "old");
        host.m_notes.clear();
        Type('x');
        HWND hEdit = Editor();
        ASSERT_NE(hEdit, nullptr);
        KeyTo(hEdit, WM_KEYDOWN, nKey);
        if (nKey != VK_ESCAPE) {
            EXPECT_EQ(::GetFocus(), hEdit) << nKey << " ends nothing when pressed";
            KeyTo(hEdit, WM_KEYUP, nKey);
        }
        EXPECT_EQ(::GetFocus(), grid.m_hWnd) << nKey;
        EXPECT_EQ(grid.CellTextAt(kCell.row, kCell.col), CString(nKey == VK_ESCAPE ? "old" : "x")) << nKey;
        EXPECT_EQ(Count(GN_ENDEDIT), 1) << nKey << ": Escape reports too";
        EXPECT_EQ(grid.FocusCell(), kCell) << nKey;
        Drain();
    }
}

TEST_F(GridEditScreen, AfterTypingAStepKeyStoresMovesOnAndOpensTheNextCell)
{
    grid.PutCellText(3, 2, "next");
    Type('x');
    Stroke(VK_DOWN);
    EXPECT_EQ(grid.CellTextAt(kCell.row, kCell.col), CString("x"));
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(3, 2));
    Drain();
    ASSERT_EQ(EditorCount(), 1);
    EXPECT_EQ(TextOf(Editor()), CString("next"));
    EXPECT_EQ(Selection(), std::make_pair(0, 4)) << "the next cell's text is selected";
    CRect cell;
    grid.CellRect(3, 2, &cell);
    EXPECT_EQ(EditorRect().TopLeft(), cell.TopLeft());

    // Home and End move the caret; they never end an edit.
    Stroke(VK_END);
    EXPECT_EQ(Selection(), std::make_pair(4, 4));
    Stroke(VK_HOME);
    EXPECT_EQ(Selection(), std::make_pair(0, 0));
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(3, 2));
    ASSERT_EQ(EditorCount(), 1);

    // Right moves on from this editor as well.
    Stroke(VK_RIGHT);
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(3, 3));
    Drain();
    EXPECT_EQ(EditorCount(), 1);
}

TEST_F(GridEditScreen, AfterAClickTheArrowsMoveTheCaretUnlessCtrlIsHeld)
{
    Click(Centre(kCell.row, kCell.col));
    ASSERT_NE(Editor(), nullptr);
    Stroke(VK_LEFT);
    EXPECT_EQ(Selection(), std::make_pair(2, 2)) << "Left moved the caret";
    Stroke(VK_DOWN);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(::GetFocus(), Editor());
    EXPECT_EQ(grid.FocusCell(), kCell);

    Stroke(VK_DOWN, TRUE);
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(3, 2));
    Drain();
    EXPECT_EQ(EditorCount(), 1);
    EXPECT_EQ(Selection(), std::make_pair(0, 3)) << "the next cell opens with its text selected";
}

TEST_F(GridEditScreen, ReadOnlyCellsNeverEdit)
{
    grid.PutCellState(kCell.row, kCell.col, grid.CellStateOf(kCell.row, kCell.col) | GCS_READONLY);
    Type('x');
    EXPECT_EQ(Editor(), nullptr);
    Click(Centre(kCell.row, kCell.col));
    EXPECT_EQ(Editor(), nullptr);
    Send(WM_LBUTTONDBLCLK, Centre(kCell.row, kCell.col), MK_LBUTTON);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid.CellTextAt(kCell.row, kCell.col), CString("old"));
    EXPECT_EQ(Count(GN_BEGINEDIT), 0);
}

TEST_F(GridEditScreen, TheEditorGrowsWhileTypingButNotPastTheGridsRightEdge)
{
    Type('a');
    const int nStart = EditorRect().Width();
    for (int i = 0; i < 12; ++i)
        ::SendMessageW(Editor(), WM_CHAR, 'w', 1);
    const CRect grown = EditorRect();
    EXPECT_GT(grown.Width(), nStart);
    Stroke(VK_RETURN);
    Drain();

    // The last column, near the right edge.
    grid.MoveFocusTo(2, 5);
    grid.SetFocus();
    Type('a');
    for (int i = 0; i < 40; ++i)
        ::SendMessageW(Editor(), WM_CHAR, 'w', 1);
    CRect client;
    grid.GetClientRect(&client);
    EXPECT_EQ(EditorRect().right, client.right);
    Stroke(VK_RETURN);
    EXPECT_EQ(grid.CellTextAt(2, 5).GetLength(), 41);
}

TEST_F(GridEditScreen, AChineseCharacterTypedStartsTheEditorAndTheCellKeepsItsGbkBytes)
{
    Type(0x4E2D); // 中, a WM_CHAR of UTF-16 as the class library hands it on
    ASSERT_NE(Editor(), nullptr);
    ::SendMessageW(Editor(), WM_CHAR, 0x6587, 1); // 文
    Stroke(VK_RETURN);
    EXPECT_EQ(grid.CellTextAt(kCell.row, kCell.col), CString("中文"));
    Drain();

    // A Chinese text edited by the mouse and left as it was stays byte for byte.
    grid.PutCellText(kCell.row, kCell.col, "衣长");
    Click(Centre(kCell.row, kCell.col));
    EXPECT_EQ(TextOf(Editor()), CString("衣长"));
    EXPECT_EQ(Selection(), std::make_pair(2, 2)) << "the caret counts characters";
    Stroke(VK_RETURN);
    EXPECT_EQ(grid.CellTextAt(kCell.row, kCell.col), CString("衣长"));
}

TEST_F(GridEditScreen, ScrollingEndsTheEdit)
{
    Type('x');
    grid.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(::GetFocus(), grid.m_hWnd);
    EXPECT_EQ(grid.CellTextAt(kCell.row, kCell.col), CString("x"));
    EXPECT_EQ(Count(GN_ENDEDIT), 1);
}

// ---------------------------------------------------------------- the reduced form

class CPiecesGrid : public CGridCtrl {
public:
    CPiecesGrid() : CGridCtrl(0, 0, 0, 0, gridPiecesGrid) {}
};

struct PiecesGridEditScreen : HostedGrid<CPiecesGrid> {
    void SetUp() override
    {
        HostedGrid::SetUp();
        Make(3, 6, 1, 1, 60, 20);
        grid.SetColumnEditKind(2, CGridCtrl::editBox);
        grid.PutCellText(1, 2, "前片");
        grid.MoveFocusTo(1, 2);
        grid.SetFocus();
    }
};

TEST_F(PiecesGridEditScreen, TheEditorReportsToTheGridsParentAndGoesWithItsWindow)
{
    grid.SendMessage(WM_CHAR, 'x', 1);
    HWND hEdit = ::GetDlgItem(grid.m_hWnd, IDC_GRID_EDIT);
    ASSERT_NE(hEdit, nullptr);
    KeyTo(hEdit, WM_KEYUP, VK_RETURN);
    EXPECT_EQ(host.m_nEditReports, 1);
    EXPECT_EQ(host.m_strEditText, CString("x"));
    EXPECT_EQ(host.m_nEditKey, (UINT)VK_RETURN);
    EXPECT_EQ(grid.CellTextAt(1, 2), CString("前片")) << "the parent stores what it wants";
    Drain();
    EXPECT_FALSE(::IsWindow(hEdit));
    EXPECT_EQ(CWnd::FromHandlePermanent(hEdit), nullptr);

    // No title tip, and no editor on a fixed cell.
    EXPECT_EQ(grid.TitleTip().m_hWnd, nullptr);
    grid.StartCellEdit(0, 2, 'y');
    EXPECT_EQ(::GetDlgItem(grid.m_hWnd, IDC_GRID_EDIT), nullptr);
}

// A grid whose kind-2 columns list three sizes, each with its own item data.
class CSizeListGrid : public CGridCtrl {
public:
    CSizeListGrid() : CGridCtrl(0, 0, 0, 0, gridPiecesGrid) {}
    BOOL m_bFill = FALSE;
    int m_nFilledColumn = -1;
    void FillColumnList(int nCol, CListBox* pList) override
    {
        m_nFilledColumn = nCol;
        if (!m_bFill)
            return;
        const char* const names[] = {"165/88A", "170/92A", "175/96A"};
        for (int i = 0; i < 3; ++i)
            pList->SetItemData(pList->AddString(names[i]), (DWORD_PTR)(100 + i));
    }
};

struct ListEditScreen : HostedGrid<CSizeListGrid> {
    void SetUp() override
    {
        HostedGrid::SetUp();
        Make(4, 5, 1, 1, 60, 20);
        grid.PutCellText(1, 2, "170");
        grid.PutCellText(2, 2, "XL");
        grid.MoveFocusTo(1, 2);
        grid.SetFocus();
    }
    HWND List() const { return ::GetDlgItem(grid.m_hWnd, IDC_GRID_LIST); }
    CString ListText() const
    {
        CString text;
        CWnd::FromHandle(List())->GetWindowText(text);
        return text;
    }
};

TEST_F(ListEditScreen, KindsAreKeptPerColumnAndKindZeroNeverEdits)
{
    EXPECT_EQ(grid.GetColumnEditKind(2), 0);
    EXPECT_EQ(grid.GetColumnEditKind(5), -1);
    EXPECT_FALSE(grid.SetColumnEditKind(5, 1));
    EXPECT_FALSE(grid.SetColumnEditKind(1, -1));
    EXPECT_TRUE(grid.SetColumnEditKind(3, 8));
    // Kinds move with their columns and new ones start at 0.
    grid.AddColumnAt("new", DT_CENTER, 1);
    EXPECT_EQ(grid.GetColumnEditKind(4), 8);
    EXPECT_EQ(grid.GetColumnEditKind(1), 0);
    grid.RemoveColumnAt(1);
    EXPECT_EQ(grid.GetColumnEditKind(3), 8);
    grid.ChangeColTotal(3);
    grid.ChangeColTotal(5);
    EXPECT_EQ(grid.GetColumnEditKind(3), 0) << "a column cut off and added again starts afresh";

    // Every column kind 0 (or 4 or 8): neither typing nor a click opens an editor.
    for (UINT nFirst : {(UINT)'x', (UINT)VK_LBUTTON}) {
        grid.StartCellEdit(1, 2, nFirst);
        EXPECT_EQ(List(), nullptr);
        EXPECT_EQ(::GetDlgItem(grid.m_hWnd, IDC_GRID_EDIT), nullptr);
    }
    grid.SendMessage(WM_CHAR, 'x', 1);
    Press(Centre(1, 2));
    Send(WM_LBUTTONUP, Centre(1, 2), 0);
    Drain();
    EXPECT_EQ(::GetDlgItem(grid.m_hWnd, IDC_GRID_EDIT), nullptr);
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(grid.CellTextAt(1, 2), CString("170"));
}

TEST_F(ListEditScreen, AnEmptyListShowsTheCellTextAndReportsItWithDataZero)
{
    grid.SetColumnEditKind(2, CGridCtrl::editList);
    grid.StartCellEdit(1, 2, VK_LBUTTON);
    HWND hList = List();
    ASSERT_NE(hList, nullptr);
    EXPECT_EQ(grid.m_nFilledColumn, 2);
    EXPECT_EQ(::SendMessageW(hList, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(ListText(), CString("170"));
    EXPECT_EQ(::GetFocus(), hList);
    // Five rows deep under the cell, and a scroll bar's height more (the list shows whole
    // items only, which can take a few pixels off).
    CRect cell, rect;
    ASSERT_TRUE(grid.CellRect(1, 2, &cell));
    ::GetWindowRect(hList, &rect);
    grid.ScreenToClient(&rect);
    EXPECT_EQ(rect.top, cell.top);
    EXPECT_LE(rect.Height(), 6 * cell.Height() + ::GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_GT(rect.Height(), 5 * cell.Height() + ::GetSystemMetrics(SM_CYHSCROLL));
    KeyTo(hList, WM_KEYUP, VK_RETURN);
    EXPECT_EQ(host.m_nListReports, 1);
    EXPECT_EQ(host.m_strListText, CString("170"));
    EXPECT_EQ(host.m_lListData, 0);
    EXPECT_EQ(host.m_nListMask, (UINT)(GCI_TEXT | GCI_DATA));
    Drain();
    EXPECT_FALSE(::IsWindow(hList));
    EXPECT_EQ(CWnd::FromHandlePermanent(hList), nullptr);
    EXPECT_EQ(host.m_nListReports, 1) << "closing reports nothing more";
}

TEST_F(ListEditScreen, TheCellTextSelectsTheItemItBeginsAndAClickReportsOnce)
{
    grid.m_bFill = TRUE;
    grid.SetColumnEditKind(2, CGridCtrl::editList);
    grid.StartCellEdit(1, 2, VK_LBUTTON);
    HWND hList = List();
    ASSERT_NE(hList, nullptr);
    ASSERT_EQ(::SendMessageW(hList, LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(::SendMessageW(hList, LB_GETCURSEL, 0, 0), 1) << "\"170\" begins \"170/92A\"";
    // A click on the third item: it becomes the choice, the list goes, and with it the focus.
    RECT item = {};
    ::SendMessageW(hList, LB_GETITEMRECT, 2, (LPARAM)&item);
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    ::SendMessageW(hList, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(hList, WM_LBUTTONUP, 0, at);
    Drain();
    EXPECT_FALSE(::IsWindow(hList));
    EXPECT_EQ(host.m_nListReports, 1);
    EXPECT_EQ(host.m_strListText, CString("175/96A"));
    EXPECT_EQ(host.m_lListData, 102);

    // A text no item begins: nothing selected; Escape keeps the cell's text.
    grid.StartCellEdit(2, 2, VK_LBUTTON);
    hList = List();
    ASSERT_NE(hList, nullptr);
    EXPECT_EQ(::SendMessageW(hList, LB_GETCURSEL, 0, 0), LB_ERR);
    KeyTo(hList, WM_KEYDOWN, VK_ESCAPE);
    Drain();
    EXPECT_EQ(host.m_nListReports, 2);
    EXPECT_EQ(host.m_strListText, CString("XL"));
    EXPECT_EQ(host.m_lListData, 0);
}

} // namespace

