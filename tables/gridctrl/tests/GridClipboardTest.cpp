// Cut, copy and paste through the clipboard as another program sees it, the edit commands'
// states, read-only cells, editing turned off, the drop checks, and one drag of cells within a
// grid through the system's drag loop.
#include "GridHost.h"
#include "PointerScript.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The clipboard through the system's plain calls, as another program uses it.
BOOL OpenClipboardOf(HWND hWnd)
{
    for (int i = 0; i < 50; ++i) {
        if (::OpenClipboard(hWnd))
            return TRUE;
        ::Sleep(10);
    }
    return FALSE;
}

void PutBlock(HWND hWnd, UINT nFormat, const void* p, size_t n)
{
    ASSERT_TRUE(OpenClipboardOf(hWnd));
    ::EmptyClipboard();
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, n);
    memcpy(::GlobalLock(h), p, n);
    ::GlobalUnlock(h);
    ::SetClipboardData(nFormat, h);
    ::CloseClipboard();
}

// CF_TEXT of these bytes and a NUL.
void PutText(HWND hWnd, const std::string& bytes) { PutBlock(hWnd, CF_TEXT, bytes.c_str(), bytes.size() + 1); }

void EmptyTheClipboard(HWND hWnd)
{
    ASSERT_TRUE(OpenClipboardOf(hWnd));
    ::EmptyClipboard();
    ::CloseClipboard();
}

// The CF_TEXT bytes up to their NUL, and whether the block had one.
std::string ClipboardText(HWND hWnd, bool* pNul = nullptr)
{
    std::string text = "(none)";
    if (!OpenClipboardOf(hWnd))
        return text;
    if (HGLOBAL h = ::GetClipboardData(CF_TEXT)) {
        const char* p = static_cast<const char*>(::GlobalLock(h));
        const size_t size = ::GlobalSize(h);
        const size_t n = strnlen(p, size);
        text.assign(p, n);
        if (pNul != nullptr)
            *pNul = n < size;
        ::GlobalUnlock(h);
    }
    ::CloseClipboard();
    return text;
}

// Records what an update handler decided.
class CStateCmdUI : public CCmdUI {
public:
    BOOL m_bEnabled = FALSE;
    void Enable(BOOL bOn) override { m_bEnabled = bOn; }
};

// 10 rows and 8 columns of 50 x 20, one fixed row and column.
struct GridClipboard : GridWindow {
    void SetUp() override
    {
        GridWindow::SetUp();
        Make(10, 8, 1, 1);
        grid.SetFocus();
    }
    void FillAll(const char* pszText)
    {
        for (int r = 1; r < grid.RowTotal(); ++r)
            for (int c = 1; c < grid.ColTotal(); ++c)
                grid.PutCellText(r, c, pszText);
    }
    void Ctrl(UINT nLetter) { Key(grid, nLetter, FALSE, TRUE); }
    BOOL Enabled(UINT nID)
    {
        CStateCmdUI ui;
        ui.m_nID = nID;
        EXPECT_TRUE(grid.OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &ui, nullptr)) << nID;
        return ui.m_bEnabled;
    }
    void Command(UINT nID) { EXPECT_TRUE(grid.OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr)) << nID; }
    // The texts of rows nRow.. and columns nCol.., a row per string, cells apart by "|".
    std::vector<std::string> Texts(int nRow, int nCol, int nRows, int nCols) const
    {
        std::vector<std::string> rows;
        for (int r = nRow; r < nRow + nRows; ++r) {
            std::string line;
            for (int c = nCol; c < nCol + nCols; ++c)
                line += (c > nCol ? "|" : "") + std::string((LPCTSTR)grid.CellTextAt(r, c));
            rows.push_back(line);
        }
        return rows;
    }
    void MakeReadOnly(int nRow, int nCol) { grid.PutCellState(nRow, nCol, grid.CellStateOf(nRow, nCol) | GCS_READONLY); }
};

TEST_F(GridClipboard, CopiedCellsReachOtherProgramsInTheGridsLayout)
{
    const struct {
        const char* name;
        std::function<void(GridClipboard&)> select;
        const char* text;
        bool command; // the edit command, not Ctrl+C
    } cases[] = {
        {"two rows, one cell empty",
         [](GridClipboard& t) {
             t.grid.PutCellText(1, 1, "1");
             t.grid.PutCellText(2, 1, "3");
             t.grid.PutCellText(2, 2, "4");
             t.grid.MoveFocusTo(1, 1);
             t.grid.SelectCellRange(1, 1, 2, 2);
         },
         "1\t \n3\t4", false},
        {"holes give empty fields",
         [](GridClipboard& t) {
             t.grid.PutCellText(1, 1, "a");
             t.grid.PutCellText(1, 3, "c");
             t.grid.PutCellText(2, 2, "e");
             t.Click(t.Centre(1, 1));
             t.Click(t.Centre(1, 3), MK_CONTROL);
             t.Click(t.Centre(2, 2), MK_CONTROL);
         },
         "a\t\tc\n\te\t", false},
        {"one empty cell", [](GridClipboard& t) { t.Click(t.Centre(4, 4)); }, " ", false},
        {"Chinese text and the command",
         [](GridClipboard& t) {
             t.grid.PutCellText(3, 3, "衣长");
             t.grid.PutCellText(3, 4, "70.5");
             t.grid.MoveFocusTo(3, 3);
             t.grid.SelectCellRange(3, 3, 3, 4);
         },
         "衣长\t70.5", true},
    };
    for (const auto& t : cases) {
        grid.DeleteAllCells();
        grid.ChangeRowTotal(10);
        grid.ChangeColTotal(8);
        grid.ChangeFixedRows(1);
        grid.ChangeFixedCols(1);
        Resize(50, 20);
        EmptyTheClipboard(host.m_hWnd);
        t.select(*this);
        if (t.command)
            Command(ID_EDIT_COPY);
        else
            Ctrl('C');
        bool bNul = false;
        EXPECT_EQ(ClipboardText(host.m_hWnd, &bNul), std::string(t.text)) << t.name;
        EXPECT_TRUE(bNul) << t.name << ": the block ends in a NUL";
    }
}

TEST_F(GridClipboard, PastedTextFillsTheCellsFieldByFieldFromTheFocusCell)
{
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> texts; // rows 2 to 4, columns 3 to 6
    } cases[] = {
        {"tab and CR LF lines; the final empty line writes nothing", "a\tb\r\nc\td\r\n",
         {"a|b|k|k", "c|d|k|k", "k|k|k|k"}},
        {"a comma separates", "1,5", {"1|5|k|k", "k|k|k|k", "k|k|k|k"}},
        {"an empty field leaves its cell", "a\t\tb", {"a|k|b|k", "k|k|k|k", "k|k|k|k"}},
        {"an empty middle line empties its first cell", "1\n\n3", {"1|k|k|k", "|k|k|k", "3|k|k|k"}},
        {"a copied selection with holes comes back cell for cell", "a\t\tc\n\te\t",
         {"a|k|c|k", "k|e|k|k", "k|k|k|k"}},
        {"a field of blanks empties its cell", "x\t \ty", {"x||y|k", "k|k|k|k", "k|k|k|k"}},
    };
    for (const auto& t : cases) {
        FillAll("k");
        grid.MoveFocusTo(2, 3);
        PutText(host.m_hWnd, t.bytes);
        Ctrl('V');
        EXPECT_EQ(Texts(2, 3, 3, 4), t.texts) << t.name;
    }
}

TEST_F(GridClipboard, PasteWritesNoReadOnlyCellAndNothingPastTheGrid)
{
    FillAll("k");
    grid.PutCellText(2, 4, "ro");
    MakeReadOnly(2, 4);
    grid.MoveFocusTo(2, 3);
    PutText(host.m_hWnd, "a\tb\tc");
    Ctrl('V');
    EXPECT_EQ(Texts(2, 3, 1, 3), std::vector<std::string>{"a|ro|c"});
    EXPECT_TRUE(grid.CellStateOf(2, 4) & GCS_READONLY);

    // On a read-only focus cell paste does nothing, and the command says so.
    grid.MoveFocusTo(2, 4);
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
    Ctrl('V');
    EXPECT_EQ(Texts(2, 3, 1, 3), std::vector<std::string>{"a|ro|c"});

    // From the last cell only the first field has a cell.
    grid.MoveFocusTo(9, 7);
    PutText(host.m_hWnd, "x\ty\nz");
    Ctrl('V');
    EXPECT_EQ(grid.CellTextAt(9, 7), CString("x"));
    EXPECT_EQ(Texts(8, 6, 2, 2), (std::vector<std::string>{"k|k", "k|x"}));
}

TEST_F(GridClipboard, UnicodeTextOfAnotherProgramPastesAsGbk)
{
    const wchar_t text[] = L"\x4E2D\x6587\t\x7801"; // 中文, tab, 码
    PutBlock(host.m_hWnd, CF_UNICODETEXT, text, sizeof(text));
    grid.MoveFocusTo(2, 3);
    Ctrl('V');
    EXPECT_EQ(grid.CellTextAt(2, 3), CString("中文"));
    EXPECT_EQ(grid.CellTextAt(2, 4), CString("码"));
}

TEST_F(GridClipboard, CutAndDeleteEmptyTheSelectedCellsButTheReadOnlyOnes)
{
    for (UINT nKey : {(UINT)'X', (UINT)VK_DELETE}) {
        grid.PutCellText(1, 1, "a");
        grid.PutCellText(1, 2, "b");
        MakeReadOnly(1, 2);
        grid.MoveFocusTo(1, 1);
        grid.SelectCellRange(1, 1, 1, 2);
        EmptyTheClipboard(host.m_hWnd);
        if (nKey == 'X')
            Ctrl('X');
        else
            Key(grid, VK_DELETE);
        EXPECT_EQ(ClipboardText(host.m_hWnd), nKey == 'X' ? std::string("a\tb") : std::string("(none)")) << nKey;
        EXPECT_EQ(grid.CellTextAt(1, 1), CString("")) << nKey;
        EXPECT_EQ(grid.CellTextAt(1, 2), CString("b")) << nKey;
        EXPECT_TRUE(grid.CellStateOf(1, 2) & GCS_READONLY) << nKey;
        grid.PutCellState(1, 2, 0);
    }
}

TEST_F(GridClipboard, WithEditingOffOnlyCopyWorks)
{
    grid.PutCellText(1, 1, "a");
    grid.PutCellText(1, 2, "b");
    grid.MoveFocusTo(1, 1);
    grid.SelectCellRange(1, 1, 1, 2);
    grid.EnableEditing(FALSE);
    PutText(host.m_hWnd, "sentinel");
    Ctrl('X');
    EXPECT_EQ(ClipboardText(host.m_hWnd), "sentinel");
    Ctrl('V');
    Key(grid, VK_DELETE);
    EXPECT_EQ(Texts(1, 1, 1, 2), std::vector<std::string>{"a|b"});
    EXPECT_FALSE(Enabled(ID_EDIT_CUT));
    EXPECT_TRUE(Enabled(ID_EDIT_COPY));
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
    EXPECT_TRUE(Enabled(ID_EDIT_SELECT_ALL));
    Ctrl('C');
    EXPECT_EQ(ClipboardText(host.m_hWnd), "a\tb");
}

TEST_F(GridClipboard, TheEditCommandsFollowTheSelectionTheFocusCellAndTheClipboard)
{
    EXPECT_FALSE(Enabled(ID_EDIT_COPY)) << "no selection";
    EXPECT_FALSE(Enabled(ID_EDIT_CUT)) << "no selection";
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE)) << "no focus cell";
    EXPECT_TRUE(Enabled(ID_EDIT_SELECT_ALL));

    grid.MoveFocusTo(2, 2);
    PutText(host.m_hWnd, "t");
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE));
    EmptyTheClipboard(host.m_hWnd);
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE)) << "no text on the clipboard";

    Command(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(grid.SelectionBounds(), CGridCellRange(1, 1, 9, 7));
    EXPECT_TRUE(Enabled(ID_EDIT_COPY));
    EXPECT_TRUE(Enabled(ID_EDIT_CUT));
    Ctrl('A');
    EXPECT_EQ(grid.SelectedCellTotal(), 9 * 7);
}

class CPiecesGrid : public CGridCtrl {
public:
    CPiecesGrid() : CGridCtrl(0, 0, 0, 0, gridPiecesGrid) {}
};
typedef HostedGrid<CPiecesGrid> PiecesGridClipboard;

TEST_F(PiecesGridClipboard, ThePiecesGridHasCtrlXCAndVButNoCommandsAndNoSelectAll)
{
    Make(3, 6, 1, 1);
    grid.SetFocus();
    grid.PutCellText(1, 1, "前片");
    grid.MoveFocusTo(1, 1);
    grid.SelectCellRange(1, 1, 1, 1);
    Key(grid, 'C', FALSE, TRUE);
    EXPECT_EQ(ClipboardText(host.m_hWnd), "前片");
    grid.MoveFocusTo(2, 2);
    Key(grid, 'V', FALSE, TRUE);
    EXPECT_EQ(grid.CellTextAt(2, 2), CString("前片"));
    grid.SelectCellRange(-1, -1, -1, -1);
    Key(grid, 'A', FALSE, TRUE);
    EXPECT_EQ(grid.SelectedCellTotal(), 0);
    CStateCmdUI ui;
    EXPECT_FALSE(grid.OnCmdMsg(ID_EDIT_COPY, (int)CN_UPDATE_COMMAND_UI, &ui, nullptr));
    EXPECT_FALSE(grid.OnCmdMsg(ID_EDIT_PASTE, CN_COMMAND, nullptr, nullptr));
}

TEST_F(GridClipboard, TheDragImageIsAMaskedPictureOfTheFocusCell)
{
    CSize size;
    EXPECT_EQ(grid.MakeDragImage(&size), nullptr) << "no focus cell";
    grid.PutCellText(2, 2, "像");
    grid.MoveFocusTo(2, 2);
    CImageList* pList = grid.MakeDragImage(&size);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(size, CSize(49, 19)); // of the inclusive rectangle
    EXPECT_EQ(pList->GetImageCount(), 1);
    IMAGEINFO info = {};
    ASSERT_TRUE(pList->GetImageInfo(0, &info));
    EXPECT_NE(info.hbmMask, nullptr);
    EXPECT_EQ(info.rcImage.right - info.rcImage.left, 49);
    delete pList;
}

// ---------------------------------------------------------------- dropping

// Text offered by a drag, as the drop target receives it.
struct DragText {
    COleDataSource source;
    COleDataObject data;
    explicit DragText(const char* pszText, CLIPFORMAT cf = CF_TEXT, bool bNul = true)
    {
        const size_t n = strlen(pszText) + (bNul ? 1 : 0);
        HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, n);
        memcpy(::GlobalLock(h), pszText, n);
        ::GlobalUnlock(h);
        source.CacheGlobalData(cf, h);
        data.Attach(source.GetDataObject(), FALSE);
    }
};

struct GridDrop : GridClipboard {
    void SetUp() override
    {
        GridClipboard::SetUp();
        grid.EnableDragAndDrop(TRUE);
    }
    BOOL Marked(int nRow, int nCol) const { return (grid.CellStateOf(nRow, nCol) & GCS_DROPMARK) != 0; }
};

TEST_F(GridDrop, TheDropMarkFollowsThePointerOverEditableCells)
{
    EXPECT_TRUE(grid.DropTarget().IsRegistered());
    DragText drag("x\ty\tz");
    grid.PutCellText(3, 5, "ro");
    MakeReadOnly(3, 5);
    EXPECT_EQ(grid.DragEnterCheck(&drag.data, 0, Centre(3, 3)), (DROPEFFECT)DROPEFFECT_MOVE);
    EXPECT_TRUE(Marked(3, 3));
    EXPECT_EQ(grid.DragOverCheck(&drag.data, MK_CONTROL, Centre(3, 4)), (DROPEFFECT)DROPEFFECT_COPY);
    EXPECT_FALSE(Marked(3, 3));
    EXPECT_TRUE(Marked(3, 4));
    EXPECT_EQ(grid.DragOverCheck(&drag.data, 0, Centre(3, 5)), (DROPEFFECT)DROPEFFECT_NONE) << "read-only";
    EXPECT_TRUE(Marked(3, 4)) << "the mark stays where it was";
    EXPECT_EQ(grid.LastDragOverCell(), CGridCellPos(3, 4));

    EXPECT_TRUE(grid.DropText(&drag.data, DROPEFFECT_MOVE, Centre(3, 5)));
    EXPECT_EQ(Texts(3, 4, 1, 3), std::vector<std::string>{"x|ro|z"}) << "pasted at the marked cell";
    EXPECT_FALSE(Marked(3, 4));

    // Over the fixed cells: nothing, and no mark left.
    grid.DragOverCheck(&drag.data, 0, Centre(4, 4));
    EXPECT_EQ(grid.DragOverCheck(&drag.data, 0, Centre(0, 4)), (DROPEFFECT)DROPEFFECT_NONE);
    EXPECT_FALSE(Marked(4, 4));
    EXPECT_EQ(grid.LastDragOverCell(), CGridCellPos());
    // Leaving takes the mark away.
    grid.DragEnterCheck(&drag.data, 0, Centre(5, 5));
    grid.ClearDropMark();
    EXPECT_FALSE(Marked(5, 5));

    // A block without a NUL is read to its end, and no further.
    DragText bare("p\tq", CF_TEXT, false);
    grid.DragEnterCheck(&bare.data, 0, Centre(6, 2));
    EXPECT_TRUE(grid.DropText(&bare.data, DROPEFFECT_COPY, Centre(6, 2)));
    EXPECT_EQ(Texts(6, 2, 1, 3), std::vector<std::string>{"p|q|"});
}

TEST_F(GridDrop, NothingIsDroppedWithoutTextDragAndDropOrEditing)
{
    DragText other("x", (CLIPFORMAT)::RegisterClipboardFormatW(L"Tavo test format"));
    EXPECT_EQ(grid.DragEnterCheck(&other.data, 0, Centre(3, 3)), (DROPEFFECT)DROPEFFECT_NONE) << "no text";
    DragText drag("x");
    grid.EnableEditing(FALSE);
    EXPECT_EQ(grid.DragEnterCheck(&drag.data, 0, Centre(3, 3)), (DROPEFFECT)DROPEFFECT_NONE) << "editing off";
    EXPECT_EQ(grid.DragOverCheck(&drag.data, 0, Centre(3, 3)), (DROPEFFECT)DROPEFFECT_NONE) << "editing off";
    EXPECT_FALSE(grid.DropText(&drag.data, DROPEFFECT_COPY, Centre(3, 3))) << "editing off";
    grid.EnableEditing(TRUE);
    grid.EnableDragAndDrop(FALSE);
    EXPECT_EQ(grid.DragEnterCheck(&drag.data, 0, Centre(3, 3)), (DROPEFFECT)DROPEFFECT_NONE) << "drag and drop off";
    EXPECT_FALSE(grid.DropText(&drag.data, DROPEFFECT_COPY, Centre(3, 3)));
    EXPECT_EQ(grid.CellTextAt(3, 3), CString(""));
}

struct GridDragOutScreen : GridDrop {
    GridDragOutScreen() { topmost = TRUE; }
    void TearDown() override { ::SetCursorPos(1000, 700); }
    CPoint Screen(CPoint point) const
    {
        grid.ClientToScreen(&point);
        return point;
    }
};

TEST_F(GridDragOutScreen, DraggedCellsMoveWithinTheGridOrCopyWithCtrlHeld)
{
    const struct {
        BOOL control;
        std::vector<std::string> texts; // row 1, columns 1 to 3
    } cases[] = {
        {FALSE, {"|a|b"}}, // the moved cells overlap: only the one left behind empties
        {TRUE, {"a|a|b"}},
    };
    int nCase = 0;
    for (const auto& t : cases) {
        // A press where the last one was, this soon, would be a double click.
        const CPoint offset(nCase++ * 12 - 6, 0);
        grid.PutCellText(1, 1, "a");
        grid.PutCellText(1, 2, "b");
        grid.PutCellText(1, 3, "");
        grid.MoveFocusTo(-1, -1); // a click on the focus cell would edit it
        Click(Centre(1, 1));
        Click(Centre(1, 2), MK_SHIFT);
        Drain();
        ASSERT_EQ(grid.SelectionBounds(), CGridCellRange(1, 1, 1, 2));
        host.m_notes.clear();
        CHeldKeys held(FALSE, t.control); // the drag loop reads the thread's key state

        const CPoint from = Screen(Centre(1, 1) + offset), to = Screen(Centre(1, 2) + offset);
        INPUT press[2] = {CPointerScript::Move(from), CPointerScript::Button(MOUSEEVENTF_LEFTDOWN)};
        ::SendInput(2, press, sizeof(INPUT));
        Drain();
        ASSERT_EQ(grid.CurrentMouseMode(), CGridCtrl::MODE_PENDING_DRAG) << t.control;

        CPointerScript::Play({CPointerScript::Move(to + CPoint(-10, 0)), CPointerScript::Move(to),
                              CPointerScript::Move(to + CPoint(1, 0)), CPointerScript::Button(MOUSEEVENTF_LEFTUP)});
        // The first move starts the drag; the drag loop then plays the rest.
        INPUT start = CPointerScript::Move(from + CPoint(6, 0));
        ::SendInput(1, &start, sizeof(INPUT));
        const DWORD dwStart = ::GetTickCount();
        while (!CPointerScript::Done() && ::GetTickCount() - dwStart < 10000) {
            Drain();
            ::Sleep(10);
        }
        Drain();
        EXPECT_EQ(Texts(1, 1, 1, 3), t.texts) << t.control;
        EXPECT_EQ(grid.CurrentMouseMode(), CGridCtrl::MODE_IDLE);
        std::vector<CGridHost::Note> drags;
        for (const CGridHost::Note& note : host.m_notes)
            if (note.nCode == GN_BEGINDRAG)
                drags.push_back(note);
        EXPECT_EQ(drags, (std::vector<CGridHost::Note>{{GN_BEGINDRAG, 1, 1}})) << "for the selection's top-left cell";
        EXPECT_FALSE(grid.CellStateOf(1, 2) & GCS_DROPMARK);
    }
}

} // namespace
