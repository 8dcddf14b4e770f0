// Painting: what reaches the window through the off-screen buffer, and the cell drawers.
#include "GridBufferDC.h"
#include "GridHost.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kGreen = RGB(0, 200, 0),
               kRed = RGB(200, 0, 0);

COLORREF Sys(int nIndex) { return ::GetSysColor(nIndex); }

COLORREF PixelAt(CWnd& wnd, int x, int y)
{
    HDC hDC = ::GetDC(wnd.m_hWnd);
    COLORREF cr = ::GetPixel(hDC, x, y);
    ::ReleaseDC(wnd.m_hWnd, hDC);
    return cr;
}

// An off-screen canvas filled white.
class CCanvas {
public:
    CCanvas(int cx, int cy)
    {
        CClientDC screen(nullptr);
        m_dc.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, cx, cy);
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, cx, cy, kWhite);
    }
    ~CCanvas() { m_dc.SelectObject(m_pOld); }
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld;
};

// Five rows and four columns of 50 x 20, one fixed row and column: the table ends at
// (200, 100) and the rest of the window is empty area.
struct GridPaint : GridWindow {
    void SetUp() override
    {
        GridWindow::SetUp();
        Make(5, 4, 1, 1, 50, 20, CRect(0, 0, 300, 200));
    }
    void Paint()
    {
        grid.Invalidate();
        grid.UpdateWindow();
    }
    COLORREF At(int x, int y) { return PixelAt(grid, x, y); }
};

TEST_F(GridPaint, FixedCellsBodyGridLinesAndEmptyArea)
{
    Paint();
    const struct {
        const char* what;
        int x, y;
        COLORREF colour;
    } pixels[] = {
        {"heading", 75, 10, Sys(COLOR_BTNFACE)},
        {"heading's light left edge", 50, 10, Sys(COLOR_BTNHIGHLIGHT)},
        {"heading's light top edge", 75, 0, Sys(COLOR_BTNHIGHLIGHT)},
        {"heading's dark right edge", 99, 10, Sys(COLOR_3DDKSHADOW)},
        {"heading's dark bottom edge", 75, 19, Sys(COLOR_3DDKSHADOW)},
        {"row heading", 25, 30, Sys(COLOR_BTNFACE)},
        {"body cell", 75, 30, Sys(COLOR_WINDOW)},
        {"vertical grid line on the cell's last column", 99, 30, kBlack},
        {"horizontal grid line on the cell's last row", 75, 39, kBlack},
        {"last body cell", 175, 90, Sys(COLOR_WINDOW)},
        {"right of the last column", 250, 30, Sys(COLOR_BTNSHADOW)},
        {"below the last row", 75, 150, Sys(COLOR_BTNSHADOW)},
        {"corner of the empty area", 250, 150, Sys(COLOR_BTNSHADOW)},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(At(p.x, p.y), p.colour) << p.what;
}

TEST_F(GridPaint, CellColoursAndTheGridsOwnColour)
{
    grid.PutCellBackColor(2, 2, kGreen);
    grid.PutCellBackColor(0, 2, kRed);
    grid.PutCellBackColor(2, 0, kRed);
    grid.PutCellBackColor(3, 3, kGreen);
    grid.PutCellBackColor(3, 3, CELL_DEFAULT_COLOR);
    grid.PutCellState(4, 1, GCS_SELECTED);
    Paint();
    EXPECT_EQ(At(125, 50), kGreen);
    EXPECT_EQ(At(125, 10), kRed) << "fixed cell with its own colour";
    EXPECT_EQ(At(25, 50), kRed);
    EXPECT_EQ(At(175, 70), Sys(COLOR_WINDOW)) << "0xFF000000 is the grid's colour";
    EXPECT_EQ(At(75, 90), Sys(COLOR_HIGHLIGHT)) << "selected";
    EXPECT_EQ(At(75, 70), Sys(COLOR_WINDOW));
}

TEST_F(GridPaint, FocusCellIsFramedAndItsHeadingsRaised)
{
    grid.PutCellBackColor(3, 2, kGreen);
    grid.PutCellState(3, 2, GCS_SELECTED);
    grid.MoveFocusTo(3, 2); // drawn at once, without a paint
    EXPECT_FALSE(::GetUpdateRect(grid.m_hWnd, nullptr, FALSE));
    // Cell (3, 2) covers (100, 60)-(149, 79).
    EXPECT_EQ(At(100, 70), kBlack) << "frame";
    EXPECT_EQ(At(125, 60), kBlack) << "frame";
    EXPECT_EQ(At(110, 70), kGreen) << "a selected focus cell keeps its own colours";
    // The headings of the focus row and column are raised: an inner shadow on their right.
    EXPECT_EQ(At(148, 10), Sys(COLOR_BTNSHADOW));
    EXPECT_EQ(At(48, 70), Sys(COLOR_BTNSHADOW));
    EXPECT_EQ(At(98, 10), Sys(COLOR_BTNFACE)) << "other headings stay flat";
    Paint();
    EXPECT_EQ(At(148, 10), Sys(COLOR_BTNSHADOW));
    EXPECT_EQ(At(100, 70), kBlack);
    // Moving on puts the old headings back.
    grid.MoveFocusTo(1, 1);
    EXPECT_EQ(At(148, 10), Sys(COLOR_BTNFACE));
    EXPECT_EQ(At(110, 70), Sys(COLOR_HIGHLIGHT)) << "still selected";
    EXPECT_EQ(At(98, 10), Sys(COLOR_BTNSHADOW));
}

TEST_F(GridPaint, OneCellIsRedrawnAtOnce)
{
    Paint();
    grid.PutCellBackColor(2, 3, kGreen);
    EXPECT_EQ(At(175, 50), Sys(COLOR_WINDOW));
    EXPECT_TRUE(grid.RedrawOneCell(2, 3));
    EXPECT_EQ(At(175, 50), kGreen);
    EXPECT_EQ(At(199, 50), kBlack) << "with its grid lines";
    EXPECT_EQ(At(175, 59), kBlack);
    EXPECT_FALSE(grid.RedrawOneCell(5, 0));
}

// Counts the body cells a paint draws.
class CCountingGrid : public CGridCtrl {
public:
    int m_nBodyCells = 0;
    BOOL DrawBodyCell(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bErase) override
    {
        ++m_nBodyCells;
        return CGridCtrl::DrawBodyCell(pDC, nRow, nCol, rect, bErase);
    }
};

TEST_F(GridPaint, PaintDrawsOnlyTheCellsOfTheInvalidArea)
{
    CCountingGrid g;
    ASSERT_TRUE(g.Create(CRect(0, 0, 300, 200), &host, 5));
    g.ChangeRowTotal(20);
    g.ChangeColTotal(10);
    g.ChangeFixedRows(1);
    g.ChangeFixedCols(1);
    for (int r = 0; r < 20; ++r)
        g.PutRowHeight(r, 20);
    for (int c = 0; c < 10; ++c)
        g.PutColWidth(c, 50);
    g.UpdateWindow();
    g.m_nBodyCells = 0;
    g.Invalidate();
    g.UpdateWindow();
    EXPECT_GE(g.m_nBodyCells, 40);
    g.m_nBodyCells = 0;
    ASSERT_TRUE(g.InvalidateCell(CGridCellPos(3, 2)));
    g.UpdateWindow();
    EXPECT_EQ(g.m_nBodyCells, 1);
}

TEST(GridBuffer, DrawsTheClipBoxOffScreenAndCopiesItInPlace)
{
    CCanvas target(60, 40);
    target.m_dc.IntersectClipRect(10, 5, 30, 25);
    {
        CGridBufferDC buffer(&target.m_dc);
        ASSERT_TRUE(buffer.IsBuffered());
        buffer.FillSolidRect(0, 0, 60, 40, kGreen); // client coordinates, clipped to the box
        EXPECT_EQ(target.m_dc.GetPixel(15, 15), kWhite) << "nothing shows before the end";
    }
    target.m_dc.SelectClipRgn(nullptr);
    EXPECT_EQ(target.m_dc.GetPixel(10, 5), kGreen);
    EXPECT_EQ(target.m_dc.GetPixel(29, 24), kGreen);
    EXPECT_EQ(target.m_dc.GetPixel(9, 5), kWhite);
    EXPECT_EQ(target.m_dc.GetPixel(30, 24), kWhite);
    EXPECT_EQ(target.m_dc.GetPixel(15, 25), kWhite);

    // A printer is drawn into directly.
    CCanvas printer(20, 20);
    printer.m_dc.m_bPrinting = TRUE;
    {
        CGridBufferDC buffer(&printer.m_dc);
        EXPECT_FALSE(buffer.IsBuffered());
        buffer.FillSolidRect(0, 0, 5, 5, kRed);
        EXPECT_EQ(printer.m_dc.GetPixel(2, 2), kRed);
    }
    EXPECT_NE(printer.m_dc.m_hDC, nullptr) << "the printer's context stays its own";
}

TEST_F(GridPaint, DrawersLeaveMarksOffPrintoutsAndFillHeadingsOnlyWhenAsked)
{
    grid.PutCellState(2, 2, GCS_FOCUSED | GCS_SELECTED | GCS_DROPMARK);
    grid.PutCellBackColor(2, 2, kGreen);
    grid.PutCellBackColor(0, 3, kRed);
    const struct {
        const char* name;
        BOOL printing;
        int row, col;
        BOOL erase;
        COLORREF inside, edge;
    } cases[] = {
        {"focus cell on screen", FALSE, 2, 2, FALSE, kGreen, kBlack},
        {"focus cell printed", TRUE, 2, 2, FALSE, kGreen, kGreen},
        {"heading of the grid's colour, no erase", FALSE, 0, 1, FALSE, kWhite, Sys(COLOR_BTNHIGHLIGHT)},
        {"heading of the grid's colour, erased", FALSE, 0, 1, TRUE, Sys(COLOR_BTNFACE), Sys(COLOR_BTNHIGHLIGHT)},
        {"heading of its own colour, no erase", FALSE, 0, 3, FALSE, kRed, Sys(COLOR_BTNHIGHLIGHT)},
        {"heading printed", TRUE, 0, 3, TRUE, kWhite, Sys(COLOR_BTNHIGHLIGHT)},
    };
    for (const auto& c : cases) {
        CCanvas canvas(40, 30);
        canvas.m_dc.m_bPrinting = c.printing;
        const CRect rect(5, 5, 34, 24);
        BOOL bDrawn = c.row == 0 ? grid.DrawHeadCell(&canvas.m_dc, c.row, c.col, rect, c.erase)
                                 : grid.DrawBodyCell(&canvas.m_dc, c.row, c.col, rect, c.erase);
        EXPECT_TRUE(bDrawn) << c.name;
        EXPECT_EQ(canvas.m_dc.GetPixel(20, 15), c.inside) << c.name;
        EXPECT_EQ(canvas.m_dc.GetPixel(5, 15), c.edge) << c.name;
        EXPECT_EQ(canvas.m_dc.GetPixel(2, 2), kWhite) << c.name << ": nothing outside the cell";
    }
    CCanvas canvas(10, 10);
    EXPECT_FALSE(grid.DrawBodyCell(&canvas.m_dc, 7, 7, CRect(0, 0, 5, 5), TRUE));
    EXPECT_FALSE(grid.DrawHeadCell(&canvas.m_dc, -1, 0, CRect(0, 0, 5, 5), TRUE));
}

TEST_F(GridPaint, ScrolledBodyRepaintsUnderTheFixedLines)
{
    grid.ChangeRowTotal(30);
    Resize(50, 20);
    grid.PutCellBackColor(6, 1, kGreen);
    Paint();
    EXPECT_EQ(At(75, 130), kGreen);
    grid.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    grid.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    grid.UpdateWindow();
    EXPECT_EQ(At(75, 90), kGreen) << "two rows up";
    EXPECT_EQ(At(75, 130), Sys(COLOR_WINDOW));
    EXPECT_EQ(At(75, 10), Sys(COLOR_BTNFACE)) << "the fixed row stays";
    grid.SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    grid.UpdateWindow();
    EXPECT_EQ(At(75, 110), kGreen);
    EXPECT_EQ(At(75, 30), Sys(COLOR_WINDOW)) << "the uncovered strip is repainted";
}

} // namespace
