// The title tip: shown over a cell whose text is clipped, hidden by a key, a click, a scroll
// step or the pointer leaving the cell, and handing the pointer's messages on to the grid.
#include "GridHost.h"

#include <functional>

namespace {

const char kLong[] = "一段放不下的很长的文字";

// 10 rows and 6 columns of 60 x 20 in a client area of 400 x 300, over every other window:
// the tip finds the windows under the pointer on the screen.
struct GridTipScreen : GridWindow {
    GridTipScreen() { topmost = TRUE; }
    void SetUp() override
    {
        ::SetCursorPos(1000, 700);
        GridWindow::SetUp();
        Make(30, 6, 1, 1, 60, 20);
        grid.PutCellText(2, 2, kLong);
        grid.PutCellText(2, 3, "1");
        grid.PutCellText(3, 2, kLong);
        grid.SetFocus();
    }
    void TearDown() override { grid.TitleTip().Hide(); }
    CGridTipWnd& Tip() { return grid.TitleTip(); }
    // Moves the pointer over a cell without a button.
    void Hover(int nRow, int nCol) { Move(Centre(nRow, nCol), 0); }
};

TEST_F(GridTipScreen, AClippedTextShowsItsTipOverTheCellAndAFittingOrEmptyOneNone)
{
    ASSERT_NE(Tip().m_hWnd, nullptr);
    EXPECT_FALSE(Tip().IsShown());
    char className[32] = {};
    ::GetClassNameA(Tip().m_hWnd, className, sizeof(className));
    EXPECT_STREQ(className, "ZTitleTip");

    Hover(2, 3);
    EXPECT_FALSE(Tip().IsShown()) << "a text that fits";
    Hover(4, 4);
    EXPECT_FALSE(Tip().IsShown()) << "an empty cell";
    Hover(2, 2);
    ASSERT_TRUE(Tip().IsShown());
    EXPECT_EQ(Tip().ShownText(), CString(" ") + kLong + " ");
    EXPECT_EQ(::GetCapture(), Tip().m_hWnd);
    CRect cell, tip;
    grid.CellRect(2, 2, &cell);
    grid.ClientToScreen(&cell);
    Tip().GetWindowRect(&tip);
    EXPECT_EQ(tip.TopLeft(), cell.TopLeft());
    EXPECT_EQ(tip.Height(), cell.Height());
    EXPECT_GT(tip.Width(), cell.Width());
}

TEST_F(GridTipScreen, AKeyAClickOrAScrollStepHidesTheTip)
{
    const struct {
        const char* name;
        std::function<void(GridTipScreen&)> act;
    } cases[] = {
        {"a key", [](GridTipScreen& t) { Key(t.grid, VK_DOWN); }},
        {"a click", [](GridTipScreen& t) { t.Click(t.Centre(5, 4)); }},
        {"a scroll step", [](GridTipScreen& t) { t.grid.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0); }},
        {"the wheel's steps", [](GridTipScreen& t) {
             t.grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);
             t.Drain();
         }},
    };
    for (const auto& t : cases) {
        grid.SendMessage(WM_VSCROLL, SB_TOP, 0);
        Hover(2, 2);
        ASSERT_TRUE(Tip().IsShown()) << t.name;
        t.act(*this);
        EXPECT_FALSE(Tip().IsShown()) << t.name;
        EXPECT_NE(::GetCapture(), Tip().m_hWnd) << t.name;
    }
}

TEST_F(GridTipScreen, ThePointerLeavingTheCellHidesTheTipAndMovesOnToTheGrid)
{
    Hover(2, 2);
    ASSERT_TRUE(Tip().IsShown());
    // Within the cell the tip stays.
    CPoint inside(5, 5);
    Tip().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y));
    EXPECT_TRUE(Tip().IsShown());
    // Down onto the next clipped cell: the move goes on to the grid, which shows that cell's tip.
    CPoint next = Centre(3, 2);
    grid.ClientToScreen(&next);
    Tip().ScreenToClient(&next);
    Tip().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(next.x, next.y));
    EXPECT_FALSE(Tip().IsShown());
    Drain();
    ASSERT_TRUE(Tip().IsShown());
    CRect cell, tip;
    grid.CellRect(3, 2, &cell);
    grid.ClientToScreen(&cell);
    Tip().GetWindowRect(&tip);
    EXPECT_EQ(tip.TopLeft(), cell.TopLeft());
}

TEST_F(GridTipScreen, APressOnTheTipLandsOnTheCellUnderIt)
{
    Hover(2, 2);
    ASSERT_TRUE(Tip().IsShown());
    CRect cell;
    grid.CellRect(2, 3, &cell); // the tip reaches over the next cell
    CPoint point(cell.left + 5, cell.top + 5);
    grid.ClientToScreen(&point);
    Tip().ScreenToClient(&point);
    MSG msg = {Tip().m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y), 0, {0, 0}};
    EXPECT_TRUE(Tip().PreTranslateMessage(&msg));
    EXPECT_FALSE(Tip().IsShown());
    Drain();
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(2, 3));
    EXPECT_EQ(grid.ClickDownCell(), CGridCellPos(2, 3));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cell.left + 5, cell.top + 5));
}

TEST_F(GridTipScreen, NoTipShowsWhileNoWindowOfTheProgramHasTheFocus)
{
    ::SetFocus(nullptr);
    Hover(2, 2);
    EXPECT_FALSE(Tip().IsShown());
}

} // namespace
