// The output bar's pieces grid and the loads its presses start, on the database tree's style
// Jacket/Coat (patterns front, back and sleeve; sizes S, M and L; real piece files).
#include "OutputBar.h"
#include "PieceFileBuilder.h"
#include "PlotraxFixture.h"
#include "SheetLayout.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class PiecesGrid : public PlotraxStart {
protected:
    PiecesGrid() : PlotraxStart("database") {}

    CString Style() const { return m_tree / "Tavo\\pat0\\2"; }
    CGridCtrl& Grid() const { return Bar().m_grid; }
    // The column of a piece in the grid, 0 when it is not there.
    int ColumnOf(LPCTSTR lpszPiece) const
    {
        for (int c = 1; c < Grid().ColTotal(); ++c)
            if (Grid().CellTextAt(0, c) == lpszPiece)
                return c;
        return 0;
    }
    // Only these sizes selected (indexes of S, M, L), the caret on the first.
    void SelectSizes(std::initializer_list<int> sizes)
    {
        CListBox& list = Bar().m_listSizes;
        list.SetSel(-1, FALSE);
        for (int i : sizes)
            list.SetSel(i, TRUE);
        if (sizes.size() > 0)
            list.SendMessage(LB_SETCARETINDEX, (WPARAM)*sizes.begin(), FALSE);
    }
    // A press on the cell as the mouse gives it.
    void PressCell(int nRow, int nCol)
    {
        Grid().ScrollCellIntoView(nRow, nCol);
        CRect rect;
        ASSERT_TRUE(Grid().CellRect(nRow, nCol, &rect));
        const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
        Grid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        Grid().SendMessage(WM_LBUTTONUP, 0, at);
    }
    // The piece waiting to be placed, put down as the editor would (so the next may load).
    void PutDown(int nSlot) { g_sheetLayout.Piece(nSlot).m_wState = kPiecePutDown; }
    CSheetLayout& Sheet() const { return g_sheetLayout; }
    int BluePixels()
    {
        View()->Invalidate();
        View()->UpdateWindow();
        CDC* pDC = View()->Picture();
        if (pDC == nullptr)
            return -1;
        const CSize size = View()->PictureSize();
        int n = 0;
        for (int y = 0; y < size.cy; y += 1)
            for (int x = 0; x < size.cx; x += 1)
                n += pDC->GetPixel(x, y) == RGB(0, 0, 255);
        return n;
    }
};

TEST_F(PiecesGrid, ShowsThePiecesOfTheCurrentPatternAndSizeUnderChineseHeadings)
{
    ASSERT_NE(Start(), nullptr);
    CGridCtrl& grid = Grid();
    EXPECT_EQ(grid.RowTotal(), 3);
    EXPECT_EQ(grid.ColTotal(), 200);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.CellBackgroundColor(), RGB(255, 255, 224));
    EXPECT_EQ(grid.CellTextAt(0, 0), CString("衣片名"));
    EXPECT_EQ(grid.CellTextAt(1, 0), CString("绘制片数"));
    EXPECT_EQ(grid.CellTextAt(2, 0), CString("网状样片"));
    EXPECT_EQ(grid.CellFormatOf(1, 0), (UINT)(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS));
    // The heading column takes the width of its texts.
    EXPECT_NE(grid.ColWidthOf(0), 140);
    EXPECT_GE(grid.ColWidthOf(0), grid.TextExtentIn("绘制片数").cx);
    std::set<CString> names = {grid.CellTextAt(0, 1), grid.CellTextAt(0, 2)};
    EXPECT_EQ(names, (std::set<CString>{"FACING", "FRONT"}));
    EXPECT_EQ(grid.CellTextAt(1, 1), CString("0"));
    EXPECT_EQ(grid.CellTextAt(2, 2), CString("0"));
    EXPECT_EQ(grid.CellTextAt(0, 3), CString(""));
    EXPECT_EQ(grid.CellTextAt(1, 3), CString("")) << "no count without a name";
    for (int c = 0; c < 200; ++c)
        ASSERT_EQ(grid.GetColumnEditKind(c), 0) << c;

    // Counts below 0 are not shown; the lists' selection changes fill the grid again.
    const int nFront = ColumnOf("FRONT");
    Bar().m_nCopies[nFront - 1] = -1;
    Bar().m_nCopiesMulti[nFront - 1] = 7;
    Bar().FillPiecesGrid();
    EXPECT_EQ(grid.CellTextAt(1, nFront), CString(""));
    EXPECT_EQ(grid.CellTextAt(2, nFront), CString("7"));
    Bar().m_listPatterns.SetCurSel(2);
    Bar().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PATTERN_LIST, LBN_SELCHANGE), (LPARAM)Bar().m_listPatterns.m_hWnd);
    EXPECT_EQ(grid.CellTextAt(0, 1), CString("SLEEVE"));
    EXPECT_EQ(grid.CellTextAt(0, 2), CString(""));
}

TEST_F(PiecesGrid, EnglishHeadingsInAColumn140PixelsWide)
{
    WriteSettings("[PRINT]\r\nCOMMAND=Jacket,Coat,\r\n[Language]\r\nType=1\r\n");
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(Grid().CellTextAt(0, 0), CString("Pattern Name"));
    EXPECT_EQ(Grid().CellTextAt(1, 0), CString("Qty. to Plot"));
    EXPECT_EQ(Grid().CellTextAt(2, 0), CString("Reticulation Pattern"));
    EXPECT_EQ(Grid().ColWidthOf(0), 140);
}

TEST_F(PiecesGrid, APressLoadsThePieceInTheSelectedSizeAndItIsDrawn)
{
    ASSERT_NE(Start(), nullptr);
    const int nBlueBefore = BluePixels();
    SelectSizes({1});
    const int nFront = ColumnOf("FRONT");
    ASSERT_GT(nFront, 0);
    // The heading column loads nothing.
    PressCell(0, 0);
    EXPECT_EQ(Sheet().m_nPieceCount, 0);
    PressCell(1, nFront);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    ASSERT_EQ(Sheet().m_nPieceCount, 1);
    PieceRecord& r = Sheet().Piece(0);
    EXPECT_EQ(r.m_bNest, 0);
    EXPECT_STREQ(r.m_szPieceName, "FRONT");
    EXPECT_STREQ(r.m_szPatternName, "front");
    EXPECT_STREQ(r.m_szSizeName, "M");
    EXPECT_EQ(r.m_wState & 7, kPieceFollowsMouse);
    EXPECT_EQ(r.m_nWidth, 260000);
    EXPECT_GE(r.m_nOutline, 10);
    EXPECT_EQ(Sheet().m_nNewPiece, 1);
    EXPECT_GT(BluePixels(), nBlueBefore + 100) << "the waiting piece is drawn";
    // On every page, while it waits.
    View()->m_nCurPage = 2;
    EXPECT_GT(BluePixels(), nBlueBefore + 100);
    View()->m_nCurPage = 1;

    // While it waits, nothing more loads.
    PressCell(0, ColumnOf("FACING"));
    EXPECT_EQ(Sheet().m_nPieceCount, 1);
    PutDown(0);
    PressCell(0, ColumnOf("FACING"));
    EXPECT_EQ(Sheet().m_nPieceCount, 2);
    EXPECT_STREQ(Sheet().Piece(1).m_szPieceName, "FACING");
}

TEST_F(PiecesGrid, NoSizeSelectedIsAWarningAndBadNamesLoadNothing)
{
    ASSERT_NE(Start(), nullptr);
    SelectSizes({});
    PressCell(0, ColumnOf("FRONT"));
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, CString("请选中一种或几种规格"));
    EXPECT_EQ(m_boxes.Boxes()[0].caption, CString("警告信息"));
    EXPECT_EQ(m_boxes.Boxes()[0].type & MB_ICONMASK, (UINT)MB_ICONWARNING);
    EXPECT_EQ(Sheet().m_nPieceCount, 0);

    // A name pasted over the grid's that leads out of the pattern's folder.
    ASSERT_TRUE(AfxTestWriteFile(Style() + "\\OUT.S", piecefile::MakePieceFile(piecefile::SquarePiece("TV04"))));
    SelectSizes({0});
    for (const char* name : {"..\\OUT", "p0\\..\\..\\OUT", "A:B", "*"}) {
        Grid().PutCellText(0, 5, name);
        Bar().LoadPieceColumn(0, 5);
        EXPECT_EQ(Sheet().m_nPieceCount, 0) << name;
    }
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
}

TEST_F(PiecesGrid, ADamagedFileIsNamedOnceAndLeavesTheSheetAsItWas)
{
    piecefile::PieceDraft draft = piecefile::SquarePiece("TV05");
    draft.forceOther = 30000;
    ASSERT_TRUE(AfxTestWriteFile(Style() + "\\p0\\FRONT.S", piecefile::MakePieceFile(draft)));
    ASSERT_NE(Start(), nullptr);
    SelectSizes({0});
    PressCell(0, ColumnOf("FRONT"));
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_NE(m_boxes.Boxes()[0].text.Find("FRONT.S"), -1) << (LPCTSTR)m_boxes.Boxes()[0].text;
    EXPECT_EQ(Sheet().m_nPieceCount, 0);
    // A nest with it says so once too, and loads nothing.
    SelectSizes({0, 1, 2});
    PressCell(0, ColumnOf("FRONT"));
    EXPECT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_EQ(Sheet().m_nPieceCount, 0);
    // A file that is not a piece file is passed over without a word.
    ASSERT_TRUE(AfxTestWriteFile(Style() + "\\p0\\FRONT.S", "piece FRONT"));
    SelectSizes({0});
    PressCell(0, ColumnOf("FRONT"));
    EXPECT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_EQ(Sheet().m_nPieceCount, 0);
}

// Nothing is written to a piece file: a read-only one loads, and so does one another program
// is reading.
TEST_F(PiecesGrid, AReadOnlyFileOpenElsewhereLoads)
{
    const std::wstring path = AfxGbkToWide(Style() + "\\p0\\FRONT.S");
    ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    HANDLE hOther = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(hOther, INVALID_HANDLE_VALUE);
    ASSERT_NE(Start(), nullptr);
    SelectSizes({0});
    PressCell(0, ColumnOf("FRONT"));
    EXPECT_EQ(Sheet().m_nPieceCount, 1);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    ::CloseHandle(hOther);
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(PiecesGrid, ANestOfThreeSizesWithoutTheMiddleFileHoldsTheOtherTwo)
{
    ASSERT_TRUE(::DeleteFileW(AfxGbkToWide(Style() + "\\p0\\FRONT.M").c_str()));
    StorePlotraxOption("MODE", "print");
    StorePlotraxOption("PIECE", "1");
    ASSERT_NE(Start(), nullptr);
    SelectSizes({0, 1, 2});
    PressCell(0, ColumnOf("FRONT"));
    EXPECT_TRUE(m_boxes.Boxes().empty());
    ASSERT_EQ(Sheet().m_nPieceCount, 1);
    PieceRecord& r = Sheet().Piece(0);
    EXPECT_EQ(r.m_bNest, 1);
    EXPECT_EQ(r.m_nNestSizes, 3);
    EXPECT_STREQ(r.m_szNestSizes[1], "M");
    EXPECT_EQ(Sheet().m_strSizesLabel, "S+L");
    EXPECT_STREQ(Sheet().m_szTexts[0][0], "FRONT");
    // L (5% larger) is loaded first and S added: both outlines, aligned on L's corner.
    EXPECT_EQ(r.m_nWidth, 273000);
    EXPECT_EQ(Sheet().m_pPieceX[0][0], 20000);
    EXPECT_EQ(Sheet().m_pPieceX[0][2], 20000 + 273000) << "L's outline first";
    int nSmallCorners = 0; // S's right edge, 247 mm from the corner
    for (int k = r.m_nOutline; k < r.m_nOutline + r.m_nOther; ++k)
        nSmallCorners += Sheet().m_pPieceX[0][k] == 20000 + 247000;
    EXPECT_GE(nSmallCorners, 2) << "S's outline after it";

    // With the sizes asked for, text 0 names those that were there.
    PutDown(0);
    StorePlotraxOption("SPEC", "1");
    PressCell(0, ColumnOf("FRONT"));
    ASSERT_EQ(Sheet().m_nPieceCount, 2);
    EXPECT_STREQ(Sheet().m_szTexts[1][0], "FRONT.S+L");
    EXPECT_STREQ(Sheet().m_szPieceLabel[1], "FRONT.S+L");
}

} // namespace
