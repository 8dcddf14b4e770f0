// Where the cells lie and how the body scrolls, on a real grid window.
#include "GridHost.h"

namespace {

// 30 rows and 20 columns of 50 x 20 pixels, one fixed row and column, in a client area of
// 400 x 300 with both bars.
struct GridGeometry : GridWindow {
    void SetUp() override
    {
        GridWindow::SetUp();
        Make(30, 20, 1, 1, 50, 20, BarredRect(400, 300));
    }
    CRect Client() const
    {
        CRect rect;
        grid.GetClientRect(&rect);
        return rect;
    }
    void Scroll(UINT nMessage, UINT nCode, int nTimes = 1)
    {
        for (int i = 0; i < nTimes; ++i)
            grid.SendMessage(nMessage, nCode, 0);
    }
};

TEST_F(GridGeometry, ClientAreaIsTheOneTheTestsCountOn)
{
    EXPECT_EQ(Client(), CRect(0, 0, 400, 300));
    EXPECT_EQ(grid.VScrollLimit(), 600 - 20 - 1);
    EXPECT_EQ(grid.HScrollLimit(), 1000 - 50 - 1);
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ASSERT_TRUE(::GetScrollInfo(grid.m_hWnd, SB_VERT, &si));
    EXPECT_EQ(si.nPage, 280u) << "the body's height";
    EXPECT_EQ(si.nMax, 579);
    ASSERT_TRUE(::GetScrollInfo(grid.m_hWnd, SB_HORZ, &si));
    EXPECT_EQ(si.nPage, 350u);
    EXPECT_EQ(si.nMax, 949);
}

TEST_F(GridGeometry, ResizingTheWindowRecountsTheBars)
{
    grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    grid.MoveWindow(0, 0, 1100, 700);
    EXPECT_EQ(Client(), CRect(0, 0, 1100, 700));
    EXPECT_EQ(grid.VScrollLimit(), 0);
    EXPECT_EQ(grid.HScrollLimit(), 0);
    EXPECT_EQ(grid.FirstVisibleCell(), CGridCellPos(1, 1)) << "the body shows from its start";
    grid.MoveWindow(BarredRect(400, 300));
    EXPECT_EQ(Client(), CRect(0, 0, 400, 300));
    EXPECT_EQ(grid.VScrollLimit(), 579);
}

TEST_F(GridGeometry, PointsMapToCellsOnlyWhereThereAreCells)
{
    const struct {
        CPoint point;
        CGridCellPos withFixed, withoutFixed;
    } cases[] = {
        {{10, 10}, {0, 0}, {-1, -1}},  {{60, 10}, {0, 1}, {-1, 1}},  {{10, 30}, {1, 0}, {1, -1}},
        {{60, 30}, {1, 1}, {1, 1}},    {{49, 19}, {0, 0}, {-1, -1}}, {{50, 20}, {1, 1}, {1, 1}},
        {{399, 299}, {14, 7}, {14, 7}}, {{-1, 30}, {1, -1}, {1, -1}}, {{60, -5}, {-1, 1}, {-1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid.CellAtPoint(c.point, TRUE), c.withFixed) << c.point.x << "," << c.point.y;
        EXPECT_EQ(grid.CellAtPoint(c.point, FALSE), c.withoutFixed) << c.point.x << "," << c.point.y;
    }
    // Right of the last column and below the last row there is no cell.
    grid.ChangeColTotal(4);
    grid.ChangeRowTotal(5);
    EXPECT_EQ(grid.CellAtPoint(CPoint(250, 30)), CGridCellPos(1, -1));
    EXPECT_EQ(grid.CellAtPoint(CPoint(30, 150)), CGridCellPos(-1, 0));
}

TEST_F(GridGeometry, ScrolledBodyStartsAtTheFirstVisibleCell)
{
    Scroll(WM_VSCROLL, SB_LINEDOWN, 2);
    Scroll(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(grid.ScrollPosOf(SB_VERT), 40);
    EXPECT_EQ(grid.ScrollPosOf(SB_HORZ), 50);
    EXPECT_EQ(grid.FirstVisibleCell(), CGridCellPos(3, 2));
    EXPECT_EQ(grid.CellAtPoint(CPoint(60, 30)), CGridCellPos(3, 2));
    EXPECT_EQ(grid.CellAtPoint(CPoint(10, 30)), CGridCellPos(3, 0));
    EXPECT_EQ(grid.CellAtPoint(CPoint(60, 10)), CGridCellPos(0, 2));

    const struct {
        int row, col;
        BOOL has;
        CRect rect;
        BOOL shown;
    } cases[] = {
        {3, 2, TRUE, {50, 20, 99, 39}, TRUE},  {0, 2, TRUE, {50, 0, 99, 19}, TRUE},
        {3, 0, TRUE, {0, 20, 49, 39}, TRUE},   {0, 0, TRUE, {0, 0, 49, 19}, TRUE},
        {4, 5, TRUE, {200, 40, 249, 59}, TRUE}, {2, 2, FALSE, {}, FALSE}, // scrolled above
        {3, 1, FALSE, {}, FALSE},              {17, 9, TRUE, {400, 300, 449, 319}, FALSE},
        {16, 8, TRUE, {350, 280, 399, 299}, TRUE}, {30, 2, FALSE, {}, FALSE},
    };
    for (const auto& c : cases) {
        CRect rect;
        EXPECT_EQ(grid.CellRect(c.row, c.col, &rect), c.has) << c.row << "," << c.col;
        if (c.has) {
            EXPECT_EQ(rect, c.rect) << c.row << "," << c.col;
        }
        EXPECT_EQ(grid.CellShown(c.row, c.col), c.shown) << c.row << "," << c.col;
    }
}

TEST_F(GridGeometry, VisibleRangesFollowTheLineSizes)
{
    const struct {
        int w, h;
        CGridCellRange visible, fully;
        CRect covered;
    } cases[] = {
        {50, 20, {1, 1, 14, 7}, {1, 1, 14, 7}, {0, 0, 400, 300}}, // the last line ends on the edge
        {60, 30, {1, 1, 10, 6}, {1, 1, 9, 5}, {0, 0, 400, 300}},  // the last line is cut
    };
    for (const auto& c : cases) {
        Resize(c.w, c.h);
        // Fixed line 0 keeps the sizes the cases count from.
        grid.PutRowHeight(0, 20);
        grid.PutColWidth(0, 50);
        CRect covered;
        EXPECT_EQ(grid.VisibleRange(&covered), c.visible) << c.w << "x" << c.h;
        EXPECT_EQ(covered, c.covered) << c.w << "x" << c.h;
        EXPECT_EQ(grid.FullyVisibleRange(), c.fully) << c.w << "x" << c.h;
    }
    // A table smaller than the window covers only its own cells.
    grid.ChangeRowTotal(4);
    grid.ChangeColTotal(3);
    Resize(50, 20);
    CRect covered;
    EXPECT_EQ(grid.VisibleRange(&covered), CGridCellRange(1, 1, 3, 2));
    EXPECT_EQ(covered, CRect(0, 0, 150, 80));
    EXPECT_EQ(grid.FullyVisibleRange(), CGridCellRange(1, 1, 3, 2));
}

TEST_F(GridGeometry, OneLineStepMovesOneLineWhateverItsSize)
{
    grid.PutRowHeight(1, 35);
    grid.PutRowHeight(2, 10);
    grid.PutColWidth(1, 120);
    grid.UpdateScrollBars();
    const struct {
        UINT message, code;
        int pos;
        CGridCellPos first;
    } steps[] = {
        {WM_VSCROLL, SB_LINEDOWN, 35, {2, 1}}, {WM_VSCROLL, SB_LINEDOWN, 45, {3, 1}},
        {WM_VSCROLL, SB_LINEUP, 35, {2, 1}},   {WM_VSCROLL, SB_LINEUP, 0, {1, 1}},
        {WM_VSCROLL, SB_LINEUP, 0, {1, 1}},    {WM_HSCROLL, SB_LINERIGHT, 120, {1, 2}},
        {WM_HSCROLL, SB_LINERIGHT, 170, {1, 3}}, {WM_HSCROLL, SB_LINELEFT, 120, {1, 2}},
    };
    for (const auto& s : steps) {
        Scroll(s.message, s.code);
        EXPECT_EQ(grid.ScrollPosOf(s.message == WM_VSCROLL ? SB_VERT : SB_HORZ), s.pos) << s.code;
        EXPECT_EQ(grid.FirstVisibleCell(), s.first) << s.code;
    }
}

TEST_F(GridGeometry, PagesAndEndsOfTheBars)
{
    const struct {
        UINT message, code;
        int pos;
        CGridCellPos first;
    } steps[] = {
        {WM_VSCROLL, SB_PAGEDOWN, 280, {15, 1}},
        {WM_VSCROLL, SB_PAGEDOWN, 300, {16, 1}}, // the bar stops where the last row shows whole
        {WM_VSCROLL, SB_PAGEUP, 20, {2, 1}},
        {WM_VSCROLL, SB_BOTTOM, 300, {16, 1}},
        {WM_VSCROLL, SB_TOP, 0, {1, 1}},
        {WM_HSCROLL, SB_PAGERIGHT, 350, {1, 8}},
        {WM_HSCROLL, SB_RIGHT, 600, {1, 13}},
        {WM_HSCROLL, SB_LEFT, 0, {1, 1}},
        {WM_HSCROLL, SB_ENDSCROLL, 0, {1, 1}},
    };
    for (const auto& s : steps) {
        Scroll(s.message, s.code);
        EXPECT_EQ(grid.ScrollPosOf(s.message == WM_VSCROLL ? SB_VERT : SB_HORZ), s.pos) << s.code;
        EXPECT_EQ(grid.FirstVisibleCell(), s.first) << s.code;
    }
    // From the last row down to the bottom edge nothing is left out.
    Scroll(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(grid.FullyVisibleRange().maxRow, 29);
}

TEST_F(GridGeometry, StepPastTheEndChangesAndRepaintsNothing)
{
    for (UINT nMessage : {WM_VSCROLL, WM_HSCROLL}) {
        const int nBar = nMessage == WM_VSCROLL ? SB_VERT : SB_HORZ;
        Scroll(nMessage, SB_BOTTOM);
        const int nEnd = grid.ScrollPosOf(nBar);
        const CGridCellPos first = grid.FirstVisibleCell();
        grid.UpdateWindow();
        Scroll(nMessage, SB_LINEDOWN);
        EXPECT_EQ(grid.ScrollPosOf(nBar), nEnd);
        EXPECT_EQ(grid.FirstVisibleCell(), first);
        EXPECT_FALSE(::GetUpdateRect(grid.m_hWnd, nullptr, FALSE)) << "nothing scrolled or invalidated";
    }
}

TEST_F(GridGeometry, ATableThatFitsDoesNotScroll)
{
    grid.ChangeRowTotal(8);
    grid.ChangeColTotal(5);
    EXPECT_EQ(grid.VScrollLimit(), 0);
    EXPECT_EQ(grid.HScrollLimit(), 0);
    for (UINT nCode : {SB_LINEDOWN, SB_PAGEDOWN, SB_BOTTOM, SB_THUMBTRACK}) {
        Scroll(WM_VSCROLL, nCode);
        Scroll(WM_HSCROLL, nCode);
        EXPECT_EQ(grid.FirstVisibleCell(), CGridCellPos(1, 1)) << nCode;
        EXPECT_EQ(grid.ScrollPosOf(SB_VERT), 0);
    }
}

TEST_F(GridGeometry, WheelScrollsLinesOrPagesAsTheSettingSays)
{
    CWheelSetting setting;
    const struct {
        const wchar_t* value;
        short delta;
        CGridCellPos first;
    } cases[] = {
        {nullptr, -120, {4, 1}}, // the default, three lines
        {L"3", -240, {7, 1}},
        {L"1", 120, {1, 1}},
        {L"-1", -120, {15, 1}}, // one page
        {L"-1", -60, {1, 1}},   // less than a notch
        {L"2", -1200, {16, 1}}, // twenty steps, stopped at the bottom
    };
    for (const auto& c : cases) {
        setting.Put(c.value);
        grid.SendMessage(WM_SETTINGCHANGE, 0, 0);
        Scroll(WM_VSCROLL, SB_TOP);
        grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)c.delta), MAKELPARAM(100, 100));
        EXPECT_EQ(grid.FirstVisibleCell(), CGridCellPos(1, 1)) << "the steps are posted, not sent";
        Drain();
        EXPECT_EQ(grid.FirstVisibleCell(), c.first) << (c.value ? "set" : "default") << " " << c.delta;
    }
}

TEST_F(GridGeometry, ScrollingACellIntoViewShowsItWhole)
{
    const CGridCellPos cells[] = {{25, 17}, {16, 9}, {2, 2}, {29, 19}, {1, 1}};
    for (const CGridCellPos& cell : cells) {
        grid.ScrollCellIntoView(cell.row, cell.col);
        CRect rect;
        ASSERT_TRUE(grid.CellRectAt(cell, &rect)) << cell;
        EXPECT_LT(rect.right, 400) << cell;
        EXPECT_LT(rect.bottom, 300) << cell;
        EXPECT_GE(rect.left, 50) << cell;
        EXPECT_GE(rect.top, 20) << cell;
    }
    grid.ScrollCellIntoView(100, 100); // outside: nothing moves
    EXPECT_EQ(grid.FirstVisibleCell(), CGridCellPos(1, 1));
}

} // namespace
