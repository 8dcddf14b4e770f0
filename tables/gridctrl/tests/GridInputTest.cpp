// The focus cell, the selection, the keys and the mouse, driven by messages to a real grid.
#include "GridHost.h"

#include <algorithm>

namespace {

const CPoint kAway(1000, 700);

// Records the edits the keys and the mouse ask for.
class CEditWatchGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    struct Edit {
        int row, col;
        UINT key;
        bool operator==(const Edit& o) const { return row == o.row && col == o.col && key == o.key; }
    };
    std::vector<Edit> m_edits;
    void StartCellEdit(int nRow, int nCol, UINT nFirstKey) override { m_edits.push_back(Edit{nRow, nCol, nFirstKey}); }
};

// 30 rows and 12 columns of 50 x 20, one fixed row and column, in a client area of 400 x 300:
// rows 1 to 14 and columns 1 to 7 show at first.
struct GridInput : HostedGrid<CEditWatchGrid> {
    void SetUp() override
    {
        // The real pointer stays off the windows, so that it moves nothing of its own.
        ::SetCursorPos(kAway.x, kAway.y);
        HostedGrid::SetUp();
        Make(30, 12, 1, 1, 50, 20, BarredRect(400, 300));
    }
    CGridCellRange Selected() const { return grid.SelectionBounds(); }
    // The selection is exactly the range.
    void ExpectSelection(const CGridCellRange& range, const char* what)
    {
        EXPECT_EQ(Selected(), range) << what;
        EXPECT_EQ(grid.SelectedCellTotal(), (range.maxRow - range.minRow + 1) * (range.maxCol - range.minCol + 1))
            << what;
    }
    BOOL TimerRuns() { return ::KillTimer(grid.m_hWnd, CGridCtrl::AUTOSCROLL_TIMER); }
    CPoint ScreenPoint(CPoint client) const
    {
        grid.ClientToScreen(&client);
        return client;
    }
};

TEST_F(GridInput, KeysDoNothingUntilThereIsAFocusCell)
{
    for (UINT nKey : {VK_DOWN, VK_RIGHT, VK_TAB, VK_NEXT, VK_END})
        Key(grid, nKey);
    EXPECT_FALSE(grid.FocusCell().IsValid());
    EXPECT_EQ(grid.SelectedCellTotal(), 0);
    EXPECT_EQ(grid.FirstVisibleCell(), CGridCellPos(1, 1));
}

TEST_F(GridInput, KeysMoveTheFocusWithinTheBody)
{
    const struct {
        const char* name;
        CGridCellPos from;
        UINT key;
        BOOL shift;
        CGridCellPos to;
    } cases[] = {
        {"down", {5, 5}, VK_DOWN, FALSE, {6, 5}},
        {"up at the first body row", {1, 5}, VK_UP, FALSE, {1, 5}},
        {"left at the first body column", {5, 1}, VK_LEFT, FALSE, {5, 1}},
        {"right at the last column", {5, 11}, VK_RIGHT, FALSE, {5, 11}},
        {"down at the last row", {29, 3}, VK_DOWN, FALSE, {29, 3}},
        {"tab", {2, 4}, VK_TAB, FALSE, {2, 5}},
        {"tab at the row's end wraps", {2, 11}, VK_TAB, FALSE, {3, 1}},
        {"tab at the last cell", {29, 11}, VK_TAB, FALSE, {29, 11}},
        {"shift tab", {2, 4}, VK_TAB, TRUE, {2, 3}},
        {"shift tab at the row's start wraps", {3, 1}, VK_TAB, TRUE, {2, 11}},
        {"shift tab at the first body cell", {1, 1}, VK_TAB, TRUE, {1, 1}},
        {"end", {5, 3}, VK_END, FALSE, {29, 3}},
        {"home", {20, 3}, VK_HOME, FALSE, {1, 3}},
        {"page down", {5, 3}, VK_NEXT, FALSE, {19, 3}},
        {"page up at the top", {5, 3}, VK_PRIOR, FALSE, {1, 3}},
    };
    for (const auto& c : cases) {
        grid.SendMessage(WM_VSCROLL, SB_TOP, 0);
        grid.SendMessage(WM_HSCROLL, SB_LEFT, 0);
        grid.ClearSelection();
        grid.MoveFocusCell(c.from);
        Key(grid, c.key, c.shift);
        EXPECT_EQ(grid.FocusCell(), c.to) << c.name;
        if (c.to != c.from) {
            ExpectSelection(CGridCellRange(c.to.row, c.to.col, c.to.row, c.to.col), c.name);
        } else {
            EXPECT_EQ(grid.SelectedCellTotal(), 0) << c.name;
        }
        if (c.to != c.from) {
            EXPECT_TRUE(grid.CellShownAt(c.to)) << c.name;
        }
    }
}

TEST_F(GridInput, PagesMoveTheFocusByWhatScrolled)
{
    grid.MoveFocusTo(5, 3);
    const struct {
        UINT key;
        int row, first;
    } steps[] = {
        // The second page stops where the last row shows: one row further.
        {VK_NEXT, 19, 15}, {VK_NEXT, 20, 16}, {VK_NEXT, 29, 16}, {VK_PRIOR, 15, 2}, {VK_PRIOR, 14, 1}, {VK_PRIOR, 1, 1},
    };
    for (const auto& s : steps) {
        Key(grid, s.key);
        EXPECT_EQ(grid.FocusCell(), CGridCellPos(s.row, 3)) << s.key;
        EXPECT_EQ(grid.FirstVisibleCell().row, s.first) << s.key;
    }
}

TEST_F(GridInput, ShiftExtendsFromTheAnchorAndAPlainKeySelectsOneCell)
{
    grid.MoveFocusTo(5, 5);
    Key(grid, VK_DOWN);
    Key(grid, VK_RIGHT, TRUE);
    Key(grid, VK_RIGHT, TRUE);
    ExpectSelection(CGridCellRange(6, 5, 6, 7), "shift right twice");
    Key(grid, VK_DOWN, TRUE);
    ExpectSelection(CGridCellRange(6, 5, 7, 7), "shift down");
    Key(grid, VK_UP, TRUE);
    Key(grid, VK_UP, TRUE);
    ExpectSelection(CGridCellRange(5, 5, 6, 7), "back over the anchor");
    Key(grid, VK_LEFT);
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(5, 6));
    ExpectSelection(CGridCellRange(5, 6, 5, 6), "plain left");
}

TEST_F(GridInput, FocusLeavingTheWindowScrollsItBackIntoViewAndOneLineMore)
{
    grid.MoveFocusTo(5, 7);
    Key(grid, VK_RIGHT);
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(5, 8));
    EXPECT_EQ(grid.FirstVisibleCell(), CGridCellPos(1, 3));
    grid.MoveFocusTo(14, 2);
    Key(grid, VK_DOWN);
    EXPECT_EQ(grid.FirstVisibleCell(), CGridCellPos(3, 2));
    // Tab at the end of a row goes to the next row's start, scrolled fully left.
    grid.MoveFocusTo(6, 11);
    Key(grid, VK_TAB);
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(7, 1));
    EXPECT_EQ(grid.ScrollPosOf(SB_HORZ), 0);
    EXPECT_TRUE(grid.CellShown(7, 1));
}

TEST_F(GridInput, DeleteEmptiesTheFocusCellUnlessReadOnlyAndTheSelectedCells)
{
    const struct {
        const char* name;
        UINT focusState;
        const char* focusAfter;
    } cases[] = {{"editable", 0, ""}, {"read-only", GCS_READONLY, "焦点"}};
    for (const auto& c : cases) {
        grid.ClearSelection();
        grid.PutCellText(2, 2, "焦点");
        grid.PutCellText(4, 4, "选中");
        grid.PutCellText(4, 5, "选中");
        grid.PutCellText(5, 5, "留下");
        grid.PutCellState(2, 2, c.focusState);
        grid.SelectCellRange(4, 4, 4, 5);
        grid.MoveFocusTo(2, 2);
        Key(grid, VK_DELETE);
        EXPECT_EQ(grid.CellTextAt(2, 2), CString(c.focusAfter)) << c.name;
        EXPECT_EQ(grid.CellTextAt(4, 4), CString("")) << c.name;
        EXPECT_EQ(grid.CellTextAt(4, 5), CString("")) << c.name;
        EXPECT_EQ(grid.CellTextAt(5, 5), CString("留下")) << c.name;
        EXPECT_EQ(grid.SelectedCellTotal(), 0) << c.name;
        EXPECT_EQ(grid.FocusCell(), CGridCellPos(2, 2)) << c.name;
    }
}

TEST_F(GridInput, CharactersStartAnEditExceptTabAndWithCtrl)
{
    grid.MoveFocusTo(3, 4);
    grid.SendMessage(WM_CHAR, 'a', 1);
    {
        CHeldKeys ctrl(FALSE, TRUE);
        grid.SendMessage(WM_CHAR, 'b', 1);
        EXPECT_EQ(grid.SendMessage(WM_GETDLGCODE) & DLGC_WANTTAB, 0);
    }
    grid.SendMessage(WM_CHAR, '\t', 1);
    ASSERT_EQ(grid.m_edits.size(), 1u);
    EXPECT_EQ(grid.m_edits[0], (CEditWatchGrid::Edit{3, 4, 'a'}));
    EXPECT_EQ(grid.SendMessage(WM_GETDLGCODE), (LRESULT)(DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB));
}

TEST_F(GridInput, ClickMovesTheFocusSelectsTheCellAndTellsTheParent)
{
    Click(Centre(3, 2));
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(3, 2));
    EXPECT_EQ(grid.ClickDownCell(), CGridCellPos(3, 2));
    ExpectSelection(CGridCellRange(3, 2, 3, 2), "click");
    EXPECT_EQ(::GetFocus(), grid.m_hWnd);
    Click(Centre(5, 4));
    const std::vector<CGridHost::Note> expected = {
        {GN_FOCUSENTER, 3, 2}, {GN_FOCUSLEAVE, 3, 2}, {GN_FOCUSENTER, 5, 4}};
    EXPECT_EQ(host.m_notes, expected);
    EXPECT_EQ(host.m_nClicks, 0) << "posted";
    Drain();
    EXPECT_EQ(host.m_nClicks, 2);
    // A press beside the cells changes nothing and reports no click.
    grid.ChangeColTotal(5);
    Click(CPoint(350, 50));
    Drain();
    EXPECT_EQ(host.m_nClicks, 2);
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(5, 4));
}

TEST_F(GridInput, HeadingClicksSelectWholeLines)
{
    const struct {
        const char* name;
        CGridCellPos first;
        UINT firstFlags;
        CGridCellPos second;
        UINT secondFlags;
        CGridCellRange selected;
        CGridCellPos focus;
    } cases[] = {
        {"column heading", {2, 2}, 0, {0, 3}, 0, {1, 3, 29, 3}, {1, 3}},
        {"row heading", {2, 2}, 0, {4, 0}, 0, {4, 1, 4, 11}, {4, 1}},
        {"corner", {2, 2}, 0, {0, 0}, 0, {1, 1, 29, 11}, {1, 1}},
        {"shift on a column heading", {0, 3}, 0, {0, 5}, MK_SHIFT, {1, 3, 29, 5}, {1, 5}},
        {"shift on a row heading", {6, 0}, 0, {3, 0}, MK_SHIFT, {3, 1, 6, 11}, {3, 1}},
        {"shift on a body cell", {2, 2}, 0, {6, 4}, MK_SHIFT, {2, 2, 6, 4}, {6, 4}},
    };
    for (const auto& c : cases) {
        grid.ClearSelection();
        Click(Centre(c.first.row, c.first.col), c.firstFlags);
        Click(Centre(c.second.row, c.second.col), c.secondFlags);
        ExpectSelection(c.selected, c.name);
        EXPECT_EQ(grid.FocusCell(), c.focus) << c.name;
    }
}

TEST_F(GridInput, CtrlClickAddsToTheSelection)
{
    Click(Centre(2, 2));
    Click(Centre(3, 3), MK_SHIFT);
    Click(Centre(8, 5), MK_CONTROL);
    EXPECT_EQ(grid.SelectedCellTotal(), 5);
    EXPECT_TRUE(grid.CellStateOf(2, 2) & GCS_SELECTED);
    EXPECT_TRUE(grid.CellStateOf(8, 5) & GCS_SELECTED);
    // Clearing keeps what the Ctrl+click kept, until the next press.
    grid.ClearSelection();
    EXPECT_EQ(grid.SelectedCellTotal(), 4);
    EXPECT_FALSE(grid.FocusCell().IsValid());
    Click(Centre(10, 1));
    ExpectSelection(CGridCellRange(10, 1, 10, 1), "next press");
}

TEST_F(GridInput, DragSelectsTheRectangleAndReleaseStopsTheCaptureAndTimer)
{
    Press(Centre(2, 2));
    EXPECT_EQ(::GetCapture(), grid.m_hWnd);
    EXPECT_EQ(grid.CurrentMouseMode(), CGridCtrl::MODE_SELECT_CELLS);
    Move(Centre(5, 4));
    ExpectSelection(CGridCellRange(2, 2, 5, 4), "dragged down and right");
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(5, 4));
    Move(Centre(1, 1));
    ExpectSelection(CGridCellRange(1, 1, 2, 2), "dragged over the anchor");
    Move(Centre(0, 3)); // a heading: the selection follows, the focus stays in the body
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(1, 1));
    // Keys the timer presses move the focus and leave the selection to the mouse.
    Key(grid, VK_DOWN);
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(2, 1));
    EXPECT_EQ(grid.SelectedCellTotal(), 4);
    Release(Centre(0, 3));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(grid.CurrentMouseMode(), CGridCtrl::MODE_IDLE);
    EXPECT_FALSE(TimerRuns());
}

TEST_F(GridInput, TimerExtendsTheSelectionTowardsThePointerOutsideTheCells)
{
    Press(Centre(3, 3));
    const struct {
        const char* name;
        CPoint client;
        CGridCellPos focus;
        CGridCellRange selected;
    } ticks[] = {
        // Under the window in column 3: one row down, the selection to the row at the edge.
        {"below", {175, 350}, {4, 3}, {3, 3, 15, 3}},
        // Right of the window in row 4: one column right, the selection to the edge column.
        {"right", {450, 80}, {4, 4}, {3, 3, 4, 8}},
    };
    for (const auto& t : ticks) {
        const CPoint screen = ScreenPoint(t.client);
        ASSERT_TRUE(::SetCursorPos(screen.x, screen.y));
        grid.SendMessage(WM_TIMER, CGridCtrl::AUTOSCROLL_TIMER, 0);
        EXPECT_EQ(grid.FocusCell(), t.focus) << t.name;
        EXPECT_EQ(Selected(), t.selected) << t.name;
    }
    // The real timer keeps stepping while the button is held.
    const CPoint below = ScreenPoint(CPoint(175, 350));
    ::SetCursorPos(below.x, below.y);
    for (DWORD start = ::GetTickCount(); grid.FirstVisibleCell().row == 1 && ::GetTickCount() - start < 3000;) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        Drain();
    }
    EXPECT_GT(grid.FirstVisibleCell().row, 1) << "the body scrolled along";
    EXPECT_GE(grid.FocusCell().row, 15);
    // On a loaded machine the timer may step on to the last row before the loop looks.
    EXPECT_EQ(Selected().maxRow, std::min(grid.FirstVisibleCell().row + 14, grid.RowTotal() - 1))
        << "to the row at the bottom edge";
    Release(CPoint(175, 350));
    const int nStopped = grid.FocusCell().row;
    ::Sleep(100);
    Drain();
    EXPECT_EQ(grid.FocusCell().row, nStopped);
}

TEST_F(GridInput, LosingTheCaptureStopsTheTimer)
{
    Press(Centre(3, 3));
    host.SetCapture();
    EXPECT_FALSE(TimerRuns());
    ::ReleaseCapture();
}

struct Border {
    const char* name;
    CPoint hover, press, release;
    BOOL column;
    int line, size;
};

TEST_F(GridInput, BordersAreDraggedToResizeTheirLine)
{
    const Border cases[] = {
        // Column 1 covers x 50 to 99, column 2 starts at 100.
        {"column's right border", {97, 10}, {97, 10}, {120, 10}, TRUE, 1, 70},
        {"just right of a left border: the column before", {102, 10}, {102, 10}, {130, 10}, TRUE, 1, 80},
        {"dropped left of the column", {148, 10}, {148, 10}, {90, 10}, TRUE, 2, 50},
        {"released where pressed", {148, 10}, {148, 10}, {148, 10}, TRUE, 2, 50},
        // Row 1 covers y 20 to 39, row 2 starts at 40.
        {"row's bottom border", {10, 38}, {10, 38}, {10, 60}, FALSE, 1, 40},
        {"just below a top border: the row before", {10, 41}, {10, 41}, {10, 45}, FALSE, 1, 25},
    };
    for (const Border& c : cases) {
        Resize(50, 20);
        Move(c.hover, 0);
        const CGridCtrl::MouseMode over =
            c.column ? CGridCtrl::MODE_OVER_COLUMN_BORDER : CGridCtrl::MODE_OVER_ROW_BORDER;
        ASSERT_EQ(grid.CurrentMouseMode(), over) << c.name;
        grid.SendMessage(WM_SETCURSOR, (WPARAM)grid.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, c.column ? (LPCWSTR)IDC_SIZEWE : (LPCWSTR)IDC_SIZENS))
            << c.name;
        Press(c.press);
        EXPECT_EQ(grid.CurrentMouseMode(),
                  c.column ? CGridCtrl::MODE_RESIZE_COLUMN : CGridCtrl::MODE_RESIZE_ROW)
            << c.name;
        Move(CPoint((c.press.x + c.release.x) / 2, (c.press.y + c.release.y) / 2));
        Move(c.release);
        Release(c.release);
        EXPECT_EQ(c.column ? grid.ColWidthOf(c.line) : grid.RowHeightOf(c.line), c.size) << c.name;
        EXPECT_EQ(grid.CurrentMouseMode(), CGridCtrl::MODE_IDLE) << c.name;
        EXPECT_TRUE(::ClipCursor(nullptr));
        ::SetCursorPos(kAway.x, kAway.y);
    }
    EXPECT_EQ(grid.SelectedCellTotal(), 0) << "resizing selects nothing";
}

TEST_F(GridInput, OffTheBordersThePointerIsPlain)
{
    const struct {
        CPoint point;
        CGridCtrl::MouseMode mode;
    } cases[] = {
        {{75, 10}, CGridCtrl::MODE_IDLE},
        {{2, 10}, CGridCtrl::MODE_IDLE}, // the left border of column 0 is the window's edge
        {{51, 10}, CGridCtrl::MODE_OVER_COLUMN_BORDER},
        {{10, 30}, CGridCtrl::MODE_IDLE},
        {{10, 21}, CGridCtrl::MODE_OVER_ROW_BORDER},
        {{75, 41}, CGridCtrl::MODE_IDLE}, // borders count only in the headings
    };
    for (const auto& c : cases) {
        Move(c.point, 0);
        EXPECT_EQ(grid.CurrentMouseMode(), c.mode) << c.point.x << "," << c.point.y;
    }
    grid.SendMessage(WM_SETCURSOR, (WPARAM)grid.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, (LPCWSTR)IDC_IBEAM));
}

TEST_F(GridInput, DoubleClickOnABorderFitsTheLine)
{
    grid.PutCellText(3, 2, "一段很长很长的说明文字");
    grid.PutCellText(2, 4, "两行\n文字");
    grid.PutCellFormat(2, 4, 0);
    CClientDC dc(&grid);
    int nWidest = 0;
    for (int r = 0; r < grid.RowTotal(); ++r)
        nWidest = std::max(nWidest, (int)grid.MeasureCell(r, 2, &dc).cx);
    const CPoint border(148, 10);
    Move(border, 0);
    Press(border);
    Release(border);
    Move(border, 0);
    Send(WM_LBUTTONDBLCLK, border, MK_LBUTTON);
    EXPECT_EQ(grid.ColWidthOf(2), nWidest);
    EXPECT_GT(nWidest, 50);
    EXPECT_EQ(grid.ColWidthOf(1), 50);
}

TEST_F(GridInput, ClicksAndDoubleClicksStartEditsWhereTheyMay)
{
    const struct {
        const char* name;
        CGridCellPos cell;
        GridProgram program;
        std::vector<CEditWatchGrid::Edit> edits;
    } cases[] = {
        {"a body cell", {4, 3}, gridSizeProgram, {{4, 3, VK_LBUTTON}}},
        {"a size heading", {0, 3}, gridSizeProgram, {{0, 3, VK_LBUTTON}}},
        {"the part heading", {0, 1}, gridSizeProgram, {}},
        {"a part name in the size program", {4, 0}, gridSizeProgram, {}},
    };
    for (const auto& c : cases) {
        grid.ClearSelection();
        grid.m_edits.clear();
        const CPoint point = Centre(c.cell.row, c.cell.col);
        Click(point);
        Send(WM_LBUTTONDBLCLK, point, MK_LBUTTON);
        Release(point);
        EXPECT_EQ(grid.m_edits, c.edits) << c.name;
    }
    // A second press on the focus cell edits it when the button comes up.
    grid.m_edits.clear();
    Click(Centre(6, 6));
    Press(Centre(6, 6));
    EXPECT_EQ(grid.CurrentMouseMode(), CGridCtrl::MODE_CLICK_FOCUS);
    EXPECT_TRUE(grid.m_edits.empty());
    Release(Centre(6, 6));
    EXPECT_EQ(grid.m_edits, (std::vector<CEditWatchGrid::Edit>{{6, 6, VK_LBUTTON}}));
}

TEST(GridGradeInput, DoubleClickOnAStepNameEditsIt)
{
    CGridHost host;
    ASSERT_TRUE(host.Open());
    CEditWatchGrid grade(0, 0, 0, 0, gridGradeProgram);
    ASSERT_TRUE(grade.Create(CRect(0, 0, 300, 200), &host, IDC_TEST_GRID));
    grade.ChangeRowTotal(5);
    grade.ChangeColTotal(4);
    grade.ChangeFixedRows(1);
    grade.ChangeFixedCols(1);
    CRect rect;
    ASSERT_TRUE(grade.CellRect(3, 0, &rect));
    const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    grade.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    grade.SendMessage(WM_LBUTTONUP, 0, at);
    grade.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    EXPECT_EQ(grade.m_edits, (std::vector<CEditWatchGrid::Edit>{{3, 0, VK_LBUTTON}}));
}

TEST_F(GridInput, PressOnASelectedCellOfAFocusedGridWaitsForADrag)
{
    grid.EnableDragAndDrop(TRUE);
    Click(Centre(2, 2));
    Click(Centre(3, 3), MK_SHIFT);
    Press(Centre(2, 3));
    EXPECT_EQ(grid.CurrentMouseMode(), CGridCtrl::MODE_PENDING_DRAG);
    EXPECT_EQ(::GetCapture(), nullptr);
    Release(Centre(2, 3));
    EXPECT_EQ(grid.SelectedCellTotal(), 0);
    EXPECT_FALSE(grid.FocusCell().IsValid());
    // Without drag and drop the same press starts a new selection.
    grid.EnableDragAndDrop(FALSE);
    Click(Centre(2, 2));
    Click(Centre(3, 3), MK_SHIFT);
    Click(Centre(2, 3));
    ExpectSelection(CGridCellRange(2, 3, 2, 3), "new selection");
}

// ---------------------------------------------------------------- Plotrax's pieces grid

TEST(PiecesGridInput, IgnoresThePointerAndCapturesOnlyUnderANumberHeading)
{
    const struct {
        const char* corner;
        BOOL captures;
    } cases[] = {{"衣片名", FALSE}, {"Pattern Name", FALSE}, {"编号", TRUE}, {"序号", TRUE}};
    for (const auto& c : cases) {
        CGridHost host;
        ASSERT_TRUE(host.Open());
        CGridCtrl pieces(0, 0, 0, 0, gridPiecesGrid);
        ASSERT_TRUE(pieces.Create(CRect(0, 0, 300, 200), &host, IDC_TEST_GRID));
        pieces.ChangeRowTotal(6);
        pieces.ChangeColTotal(4);
        pieces.ChangeFixedRows(1);
        pieces.ChangeFixedCols(1);
        pieces.PutCellText(0, 0, c.corner);
        CRect rect;
        ASSERT_TRUE(pieces.CellRect(0, 1, &rect));
        // Over a column border: no border mode.
        pieces.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rect.left + 1, rect.top + 2));
        EXPECT_EQ(pieces.CurrentMouseMode(), CGridCtrl::MODE_IDLE) << c.corner;
        ASSERT_TRUE(pieces.CellRect(2, 2, &rect));
        const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
        host.m_notes.clear();
        pieces.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        EXPECT_EQ(::GetCapture() == pieces.m_hWnd, c.captures) << c.corner;
        ASSERT_FALSE(host.m_notes.empty());
        EXPECT_EQ(host.m_notes.front(), (CGridHost::Note{GN_CELLPRESS, 2, 2})) << "before any selection work";
        EXPECT_EQ(pieces.FocusCell(), CGridCellPos(2, 2)) << c.corner;
        pieces.SendMessage(WM_LBUTTONUP, 0, at);
        EXPECT_FALSE(::KillTimer(pieces.m_hWnd, CGridCtrl::AUTOSCROLL_TIMER)) << c.corner << ": the timer stopped";
        // Ctrl+A selects nothing in the pieces grid.
        Key(pieces, 'A', FALSE, TRUE);
        EXPECT_EQ(pieces.SelectedCellTotal(), 1) << c.corner;
        // Every valid cell, fixed ones too, is told; a press beside the cells is not.
        for (CGridCellPos cell : {CGridCellPos(0, 0), CGridCellPos(0, 3), CGridCellPos(5, 0)}) {
            host.m_notes.clear();
            ASSERT_TRUE(pieces.CellRect(cell.row, cell.col, &rect));
            pieces.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
            pieces.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
            ASSERT_FALSE(host.m_notes.empty()) << cell;
            EXPECT_EQ(host.m_notes.front().nCode, GN_CELLPRESS) << cell;
            EXPECT_EQ(CGridCellPos(host.m_notes.front().nRow, host.m_notes.front().nCol), cell);
        }
        host.m_notes.clear();
        pieces.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(295, 195));
        EXPECT_TRUE(host.m_notes.empty());
        pieces.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(295, 195));
    }
}

TEST_F(GridInput, CtrlASelectsTheWholeBody)
{
    grid.MoveFocusTo(4, 4);
    Key(grid, 'A', FALSE, TRUE);
    ExpectSelection(CGridCellRange(1, 1, 29, 11), "ctrl A");
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(4, 4));
}

} // namespace
