// The grid's cells, rows and columns, sizes, fonts and notifications.
#include "GridHost.h"
#include "testing/fwtesting.h"

#include <objbase.h>

#include <functional>

namespace {

struct Shape {
    int rows, cols, fixedRows, fixedCols;
};

Shape ShapeOf(const CGridCtrl& g) { return Shape{g.RowTotal(), g.ColTotal(), g.FixedRows(), g.FixedCols()}; }

bool operator==(const Shape& a, const Shape& b)
{
    return a.rows == b.rows && a.cols == b.cols && a.fixedRows == b.fixedRows && a.fixedCols == b.fixedCols;
}

::std::ostream& operator<<(::std::ostream& os, const Shape& s)
{
    return os << s.rows << "x" << s.cols << " fixed " << s.fixedRows << "x" << s.fixedCols;
}

// Every cell's text names its place, so shifts show.
void Label(CGridCtrl& g)
{
    for (int r = 0; r < g.RowTotal(); ++r)
        for (int c = 0; c < g.ColTotal(); ++c) {
            CString s;
            s.Format("%d,%d", r, c);
            g.PutCellText(r, c, s);
        }
}

TEST(GridStructure, CountsFixedCountsAndFocusFollowTheOperations)
{
    struct Case {
        const char* name;
        std::function<BOOL(CGridCtrl&)> op;
        BOOL result;
        Shape shape;
        CGridCellPos focus;
    };
    // Each starts from 6 rows, 5 columns, 2 fixed rows, 1 fixed column, focus (3, 2).
    const Case cases[] = {
        {"more rows", [](CGridCtrl& g) { return g.ChangeRowTotal(9); }, TRUE, {9, 5, 2, 1}, {3, 2}},
        {"rows cut below the focus row", [](CGridCtrl& g) { return g.ChangeRowTotal(3); }, TRUE, {3, 5, 2, 1}, {}},
        {"rows cut below the fixed rows", [](CGridCtrl& g) { return g.ChangeRowTotal(1); }, TRUE, {1, 5, 1, 1}, {}},
        {"no rows at all", [](CGridCtrl& g) { return g.ChangeRowTotal(0); }, TRUE, {0, 5, 0, 1}, {}},
        {"negative row count", [](CGridCtrl& g) { return g.ChangeRowTotal(-1); }, FALSE, {6, 5, 2, 1}, {3, 2}},
        {"columns cut at the focus column", [](CGridCtrl& g) { return g.ChangeColTotal(2); }, TRUE, {6, 2, 2, 1}, {}},
        {"columns cut below the fixed columns", [](CGridCtrl& g) { return g.ChangeColTotal(0); }, TRUE,
         {6, 0, 2, 0}, {}},
        {"fixed rows past the row count add rows", [](CGridCtrl& g) { return g.ChangeFixedRows(8); }, TRUE,
         {8, 5, 8, 1}, {}},
        {"fixed rows over the focus row", [](CGridCtrl& g) { return g.ChangeFixedRows(4); }, TRUE, {6, 5, 4, 1}, {}},
        {"fixed rows above the focus row", [](CGridCtrl& g) { return g.ChangeFixedRows(3); }, TRUE,
         {6, 5, 3, 1}, {3, 2}},
        {"fixed columns past the column count", [](CGridCtrl& g) { return g.ChangeFixedCols(7); }, TRUE,
         {6, 7, 2, 7}, {}},
        {"removing the focus row", [](CGridCtrl& g) { return g.RemoveRowAt(3); }, TRUE, {5, 5, 2, 1}, {}},
        {"removing a row above the focus", [](CGridCtrl& g) { return g.RemoveRowAt(1); }, TRUE, {5, 5, 1, 1}, {2, 2}},
        {"removing a row below the focus", [](CGridCtrl& g) { return g.RemoveRowAt(5); }, TRUE, {5, 5, 2, 1}, {3, 2}},
        {"removing a row outside", [](CGridCtrl& g) { return g.RemoveRowAt(6); }, FALSE, {6, 5, 2, 1}, {3, 2}},
        {"removing the focus column", [](CGridCtrl& g) { return g.RemoveColumnAt(2); }, TRUE, {6, 4, 2, 1}, {}},
        {"removing a fixed column before the focus", [](CGridCtrl& g) { return g.RemoveColumnAt(0); }, TRUE,
         {6, 4, 2, 0}, {3, 1}},
        {"removing a column outside", [](CGridCtrl& g) { return g.RemoveColumnAt(-1); }, FALSE, {6, 5, 2, 1}, {3, 2}},
        {"appending a column", [](CGridCtrl& g) { return g.AddColumnAt("新", DT_LEFT, -1) == 5; }, TRUE,
         {6, 6, 2, 1}, {3, 2}},
        {"inserting before the focus", [](CGridCtrl& g) { return g.AddColumnAt("新", DT_LEFT, 1) == 1; }, TRUE,
         {6, 6, 2, 1}, {3, 3}},
        {"inserting at the focus", [](CGridCtrl& g) { return g.AddColumnAt("新", DT_LEFT, 2) == 2; }, TRUE,
         {6, 6, 2, 1}, {3, 3}},
        {"inserting past the end", [](CGridCtrl& g) { return g.AddColumnAt("新", DT_LEFT, 5) == -1; }, TRUE,
         {6, 5, 2, 1}, {3, 2}},
        {"an index below -1", [](CGridCtrl& g) { return g.AddColumnAt("新", DT_LEFT, -2) == -1; }, TRUE,
         {6, 5, 2, 1}, {3, 2}},
        {"deleting everything", [](CGridCtrl& g) { g.DeleteAllCells(); return TRUE; }, TRUE, {0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        CGridCtrl g(6, 5, 2, 1);
        g.MoveFocusTo(3, 2);
        EXPECT_EQ(c.op(g), c.result) << c.name;
        EXPECT_EQ(ShapeOf(g), c.shape) << c.name;
        EXPECT_EQ(g.FocusCell(), c.focus) << c.name;
        if (c.focus.IsValid()) {
            EXPECT_TRUE(g.CellStateOf(c.focus.row, c.focus.col) & GCS_FOCUSED) << c.name;
        }
    }
}

TEST(GridStructure, RemovedLinesTakeTheirCellsAndSizesAlong)
{
    CGridCtrl g(4, 4, 1, 1);
    Label(g);
    for (int i = 0; i < 4; ++i) {
        g.PutRowHeight(i, 10 + i);
        g.PutColWidth(i, 100 + i);
    }
    ASSERT_TRUE(g.RemoveRowAt(1));
    ASSERT_TRUE(g.RemoveColumnAt(2));
    const char* expected[3][3] = {{"0,0", "0,1", "0,3"}, {"2,0", "2,1", "2,3"}, {"3,0", "3,1", "3,3"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g.CellTextAt(r, c), CString(expected[r][c])) << r << "," << c;
    EXPECT_EQ(g.RowHeightOf(1), 12);
    EXPECT_EQ(g.ColWidthOf(2), 103);
    ASSERT_EQ(g.AddColumnAt("插入", DT_RIGHT, 1), 1);
    EXPECT_EQ(g.CellTextAt(0, 1), CString("插入"));
    EXPECT_EQ(g.CellTextAt(1, 1), CString(""));
    EXPECT_EQ(g.CellFormatOf(2, 1), (UINT)DT_RIGHT);
    EXPECT_EQ(g.CellTextAt(1, 2), CString("2,1"));
}

TEST(GridStructure, AddingAColumnToAGridWithoutRowsMakesTheHeadingRow)
{
    CGridCtrl g;
    EXPECT_EQ(g.AddColumnAt("尺码", DT_CENTER), 0);
    EXPECT_EQ(ShapeOf(g), (Shape{1, 1, 0, 0}));
    EXPECT_EQ(g.CellTextAt(0, 0), CString("尺码"));
}

TEST(GridStructure, NewCellsTakeTheFormatOfTheCellAbove)
{
    CGridCtrl g(2, 3, 1, 1);
    for (int c = 0; c < 3; ++c) {
        g.PutCellFormat(0, c, DT_CENTER);
        g.PutCellFormat(1, c, DT_RIGHT);
    }
    g.ChangeRowTotal(4);
    g.ChangeColTotal(4);
    const struct {
        int r, c;
        UINT format;
    } cells[] = {{2, 0, 0}, {2, 1, DT_RIGHT}, {3, 2, DT_RIGHT}, {0, 3, 0}, {1, 3, 0}, {3, 3, 0}};
    for (const auto& cell : cells)
        EXPECT_EQ(g.CellFormatOf(cell.r, cell.c), cell.format) << cell.r << "," << cell.c;
    EXPECT_EQ(g.RowHeightOf(3), 21);
    EXPECT_EQ(g.ColWidthOf(3), 67);
}

TEST(GridCells, CellsOutsideTheGridAreLeftAlone)
{
    CGridCtrl g(3, 3, 1, 1);
    LOGFONT lf = g.GridFont();
    CGridCellItem item = {};
    const struct {
        const char* name;
        std::function<bool()> holds;
    } cases[] = {
        {"text", [&] { return !g.PutCellText(3, 0, "x") && g.CellTextAt(-1, 0).IsEmpty(); }},
        {"state", [&] { return !g.PutCellState(0, 3, GCS_SELECTED) && g.CellStateOf(0, 3) == 0; }},
        {"format", [&] { return !g.PutCellFormat(-1, -1, DT_RIGHT) && g.CellFormatOf(9, 9) == 0; }},
        {"colours", [&] { return !g.PutCellBackColor(3, 3, 0) && !g.PutCellTextColor(0, -1, 0); }},
        {"font", [&] { return !g.PutCellFont(3, 1, &lf) && g.CellFontOf(1, 3) == nullptr; }},
        {"item", [&] {
             item.nRow = 3;
             item.nMask = GCI_TEXT;
             return !g.CellItemOf(&item);
         }},
        {"editable", [&] { return g.CellEditable(-5, 7) == TRUE; }},
        {"sizes", [&] { return g.RowHeightOf(3) == -1 && g.ColWidthOf(-1) == -1; }},
        {"negative sizes", [&] { return !g.PutRowHeight(1, -1) && !g.PutColWidth(1, -2) && g.RowHeightOf(1) == 21; }},
        {"nothing selected", [&] { return g.SelectedCellTotal() == 0; }},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.holds()) << c.name;
    EXPECT_EQ(g.TotalHeight(), 63);
    EXPECT_EQ(g.TotalWidth(), 201);
    EXPECT_EQ(CGridCtrl().TotalWidth(), 0);
}

TEST(GridCells, FieldsAreKeptAndItemsReadThemBack)
{
    CGridCtrl g(3, 3, 1, 1);
    ASSERT_TRUE(g.PutCellText(1, 2, "衣长"));
    ASSERT_TRUE(g.PutCellFormat(1, 2, DT_RIGHT | DT_SINGLELINE));
    ASSERT_TRUE(g.PutCellBackColor(1, 2, RGB(1, 2, 3)));
    ASSERT_TRUE(g.PutCellTextColor(1, 2, RGB(4, 5, 6)));
    ASSERT_TRUE(g.PutCellState(1, 2, GCS_READONLY));
    LOGFONT lf = g.GridFont();
    lf.lfHeight = -30;
    ASSERT_TRUE(g.PutCellFont(1, 2, &lf));

    CGridCellItem item = {};
    item.nRow = 1;
    item.nCol = 2;
    item.nMask = GCI_TEXT | GCI_STATE | GCI_FORMAT | GCI_BKCOLOR | GCI_TEXTCOLOR | GCI_FONT;
    ASSERT_TRUE(g.CellItemOf(&item));
    EXPECT_EQ(item.strText, CString("衣长"));
    EXPECT_EQ(item.nState, (UINT)GCS_READONLY);
    EXPECT_EQ(item.nFormat, (UINT)(DT_RIGHT | DT_SINGLELINE));
    EXPECT_EQ(item.crBkColor, RGB(1, 2, 3));
    EXPECT_EQ(item.crTextColor, RGB(4, 5, 6));
    EXPECT_EQ(item.lfFont.lfHeight, -30);
    EXPECT_FALSE(g.CellEditable(1, 2));
    EXPECT_EQ(g.CellFontOf(0, 0)->lfHeight, g.GridFont().lfHeight);

    // Only the masked fields are filled.
    CGridCellItem textOnly = {};
    textOnly.nRow = 1;
    textOnly.nCol = 2;
    textOnly.nMask = GCI_TEXT;
    textOnly.crBkColor = 77;
    ASSERT_TRUE(g.CellItemOf(&textOnly));
    EXPECT_EQ(textOnly.crBkColor, 77u);
    ASSERT_TRUE(g.PutCellBackColor(1, 2, CELL_DEFAULT_COLOR));
    ASSERT_TRUE(g.CellItemOf(&item));
    EXPECT_EQ(item.crBkColor, CELL_DEFAULT_COLOR);
}

TEST(GridCells, SelectedStateAndTheSelectionMapStayInStep)
{
    CGridCtrl g(5, 5, 1, 1);
    g.PutCellState(2, 2, GCS_SELECTED | GCS_READONLY);
    g.PutCellState(3, 4, GCS_SELECTED);
    EXPECT_EQ(g.SelectedCellTotal(), 2);
    EXPECT_EQ(g.SelectionBounds(), CGridCellRange(2, 2, 3, 4));
    g.PutCellState(2, 2, GCS_READONLY);
    EXPECT_EQ(g.SelectedCellTotal(), 1);
    // Blanking empties text and state, the read-only bit with them.
    g.PutCellText(3, 4, "x");
    g.ChangeRowTotal(3);
    EXPECT_EQ(g.SelectedCellTotal(), 0);
    EXPECT_EQ(g.SelectionBounds(), CGridCellRange(3, 5, -1, -1));
    EXPECT_FALSE(g.RangeInGrid(g.SelectionBounds()));
}

TEST(GridCells, RangesLieInTheGrid)
{
    CGridCtrl g(4, 3, 1, 1);
    const struct {
        CGridCellRange range;
        BOOL in;
    } cases[] = {
        {{0, 0, 3, 2}, TRUE},  {{1, 1, 1, 1}, TRUE},   {{0, 0, 4, 2}, FALSE}, {{0, 0, 3, 3}, FALSE},
        {{2, 0, 1, 2}, FALSE}, {{0, 2, 3, 1}, FALSE},  {{-1, 0, 3, 2}, FALSE}, {{0, -1, 0, 0}, FALSE},
        {{-1, -1, -1, -1}, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g.RangeInGrid(c.range), c.in) << c.range;
}

// A grid that supplies its own texts and watches its cells being made and emptied.
class CCountingGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    int m_nMade = 0;
    int m_nBlanked = 0;
    CString CellTextAt(int nRow, int nCol) const override
    {
        CString s;
        s.Format("<%d>", nRow * 10 + nCol);
        return s;
    }
    CGridCellData* NewCell(int nRow, int nCol) override
    {
        ++m_nMade;
        return CGridCtrl::NewCell(nRow, nCol);
    }
    void BlankCell(CGridCellData* pCell, int nRow, int nCol) override
    {
        ++m_nBlanked;
        CGridCtrl::BlankCell(pCell, nRow, nCol);
    }
};

TEST(GridCells, CellsAreMadeAndEmptiedThroughTheVirtualsButNotInThePiecesGrid)
{
    {
        CCountingGrid g(0, 0, 0, 0, gridSizeProgram);
        g.ChangeRowTotal(3);
        g.ChangeColTotal(2);
        EXPECT_EQ(g.m_nMade, 6);
        g.RemoveRowAt(0);
        EXPECT_EQ(g.m_nBlanked, 2);
        CGridCellItem item = {};
        item.nRow = 1;
        item.nCol = 1;
        item.nMask = GCI_TEXT;
        ASSERT_TRUE(g.CellItemOf(&item));
        EXPECT_EQ(item.strText, CString("<11>"));
    }
    CCountingGrid pieces(0, 0, 0, 0, gridPiecesGrid);
    pieces.ChangeRowTotal(3);
    pieces.ChangeColTotal(2);
    EXPECT_EQ(pieces.m_nMade, 0);
    LOGFONT lf = pieces.GridFont();
    lf.lfHeight = -40;
    EXPECT_FALSE(pieces.PutCellFont(1, 1, &lf));
    EXPECT_EQ(pieces.CellFontOf(1, 1), &pieces.GridFont());
}

// ---------------------------------------------------------------- with a window

TEST_F(GridWindow, CreateGivesTheDefaultSizesOfTheFont)
{
    CGridCtrl g(3, 2, 1, 1);
    ASSERT_TRUE(g.Create(CRect(0, 0, 200, 100), &host, 7));
    EXPECT_GT(g.CellMargin(), 0);
    TEXTMETRICW tm = {};
    {
        CClientDC dc(&g);
        HGDIOBJ hOld = ::SelectObject(dc.m_hDC, (HFONT)g.SendMessage(WM_GETFONT));
        ::GetTextMetricsW(dc.m_hDC, &tm);
        ::SelectObject(dc.m_hDC, hOld);
    }
    EXPECT_EQ(g.DefaultRowHeight(), tm.tmExternalLeading + 2 * g.CellMargin() + tm.tmHeight);
    EXPECT_EQ(g.DefaultColWidth(), 2 * (g.CellMargin() + 6 * tm.tmAveCharWidth));
    EXPECT_EQ(g.RowHeightOf(2), g.DefaultRowHeight());
    EXPECT_EQ(g.ColWidthOf(1), g.DefaultColWidth());
    // Rows added afterwards are 21 pixels high, columns 67 wide.
    g.ChangeRowTotal(4);
    g.ChangeColTotal(3);
    EXPECT_EQ(g.RowHeightOf(3), 21);
    EXPECT_EQ(g.ColWidthOf(2), 67);
    EXPECT_NE(::GetClassLongPtrW(g.m_hWnd, GCL_STYLE) & CS_DBLCLKS, 0u);
    wchar_t cls[32] = {};
    ::GetClassNameW(g.m_hWnd, cls, 32);
    EXPECT_STREQ(cls, L"MFCGridCtrl");
    EXPECT_STREQ(g.GetRuntimeClass()->m_lpszClassName, "CGridCtrl");
}

TEST_F(GridWindow, PiecesGridRowsTakeTheDefaultRowHeight)
{
    CGridCtrl pieces(0, 0, 0, 0, gridPiecesGrid);
    ASSERT_TRUE(pieces.Create(CRect(0, 0, 200, 100), &host, 8));
    pieces.ChangeRowTotal(2);
    EXPECT_EQ(pieces.RowHeightOf(1), pieces.DefaultRowHeight());
    EXPECT_TRUE(pieces.IsReducedForm());
}

TEST_F(GridWindow, NewFontReachesEveryCellAndTheDefaultSizes)
{
    Make(3, 3, 1, 1);
    const int nOldMargin = grid.CellMargin();
    LOGFONT lf = grid.GridFont();
    lf.lfHeight = -40;
    CFont big;
    ASSERT_TRUE(big.CreateFontIndirect(&lf));
    grid.SendMessage(WM_SETFONT, (WPARAM)big.m_hObject, TRUE);
    EXPECT_GT(grid.CellMargin(), nOldMargin);
    EXPECT_GT(grid.DefaultRowHeight(), 40);
    EXPECT_EQ(grid.CellFontOf(2, 2)->lfHeight, -40);
    EXPECT_EQ(grid.GridFont().lfHeight, -40);
    HFONT hScreen = (HFONT)grid.SendMessage(WM_GETFONT);
    ASSERT_NE(hScreen, nullptr);
    EXPECT_NE(hScreen, (HFONT)big.m_hObject); // the grid makes its own from the description
    LOGFONTW got = {};
    ::GetObjectW(hScreen, sizeof(got), &got);
    EXPECT_EQ(got.lfHeight, -40);
}

TEST_F(GridWindow, MeasuresCellsWithMarginsAndFixedCellsSemibold)
{
    Make(3, 3, 1, 1);
    grid.PutCellText(1, 1, "胸围 96.5");
    grid.PutCellText(0, 1, "胸围 96.5");
    CClientDC dc(&grid);
    const CSize body = grid.MeasureCell(1, 1, &dc);
    const CSize plain = grid.TextExtentIn("胸围 96.5", FALSE), bold = grid.TextExtentIn("胸围 96.5", TRUE);
    EXPECT_EQ(body.cx, plain.cx + 2 * grid.CellMargin());
    EXPECT_EQ(body.cy, plain.cy);
    EXPECT_EQ(grid.MeasureCell(0, 1, &dc).cx, bold.cx + 2 * grid.CellMargin());
    EXPECT_EQ(grid.MeasureCell(5, 5, &dc), CSize(0, 0));

    ASSERT_TRUE(grid.FitColumnWidth(1));
    EXPECT_EQ(grid.ColWidthOf(1), bold.cx + 2 * grid.CellMargin());
    ASSERT_TRUE(grid.FitRowHeight(2));
    EXPECT_EQ(grid.RowHeightOf(2), grid.MeasureCell(2, 0, &dc).cy);
    EXPECT_FALSE(grid.FitColumnWidth(3));
    EXPECT_FALSE(grid.FitRowHeight(-1));
    // A new column is as wide as its heading in bold.
    const int nCol = grid.AddColumnAt("Waist girth");
    EXPECT_EQ(grid.ColWidthOf(nCol), grid.TextExtentIn("Waist girth", TRUE).cx);
}

TEST_F(GridWindow, StandardSizesOfTheSizeAndGradeTables)
{
    const struct {
        const char* name;
        GridProgram program;
        int rows, cols;
        int col0, col1;
    } cases[] = {
        {"size table", gridSizeProgram, 5, 4, 40, 100},
        {"grade table", gridGradeProgram, 5, 4, 60, 80},
        {"a single column", gridSizeProgram, 3, 1, 40, -1},
    };
    for (const auto& c : cases) {
        CGridCtrl g(c.rows, c.cols, 1, 1, c.program);
        ASSERT_TRUE(g.Create(CRect(0, 0, 300, 200), &host, 9));
        g.SetStandardCellSizes();
        EXPECT_EQ(g.ColWidthOf(0), c.col0) << c.name;
        EXPECT_EQ(g.ColWidthOf(1), c.col1 < 0 ? -1 : c.col1) << c.name;
        for (int col = 2; col < c.cols; ++col)
            EXPECT_EQ(g.ColWidthOf(col), 67) << c.name;
        EXPECT_EQ(g.RowHeightOf(0), 16) << c.name;
        for (int r = 1; r < c.rows; ++r)
            EXPECT_EQ(g.RowHeightOf(r), 21) << c.name << " row " << r;
    }
}

TEST_F(GridWindow, GoingAwayTellsTheParentNothing)
{
    {
        CGridCtrl g(4, 4, 1, 1);
        ASSERT_TRUE(g.Create(CRect(0, 0, 200, 100), &host, 6));
        g.MoveFocusTo(2, 2);
        g.SelectCellRange(1, 1, 2, 2);
        host.m_notes.clear();
    }
    EXPECT_TRUE(host.m_notes.empty());
}

// A thread whose COM apartment is multithreaded cannot have OLE: the grid says so and works on.
DWORD WINAPI GridInAnotherApartment(LPVOID pParam)
{
    ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    {
        CGridCtrl g(3, 3, 1, 1);
        *static_cast<int*>(pParam) = g.RowTotal();
    }
    ::CoUninitialize();
    return 0;
}

TEST(GridOle, FailedInitialisationIsReportedAndTheGridWorksOn)
{
    CMessageBoxScript boxes;
    int nRows = 0;
    HANDLE hThread = ::CreateThread(nullptr, 0, &GridInAnotherApartment, &nRows, 0, nullptr);
    ASSERT_NE(hThread, nullptr);
    ::WaitForSingleObject(hThread, 10000);
    ::CloseHandle(hThread);
    EXPECT_EQ(nRows, 3);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              CString("OLE initialization failed. Make sure that the OLE libraries are the correct version"));
    // On this thread OLE works, and nothing is said.
    CGridCtrl g;
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(GridWindow, NotifiesTheParentWithTheCell)
{
    Make(3, 3, 1, 1);
    EXPECT_EQ(grid.SendNotify(2, 1, GN_BEGINEDIT), 0);
    ASSERT_EQ(host.m_notes.size(), 1u);
    EXPECT_EQ(host.m_notes[0], (CGridHost::Note{GN_BEGINEDIT, 2, 1}));
    EXPECT_EQ(CGridCtrl().SendNotify(0, 0, GN_ENDEDIT), 0); // no window
}

// ---------------------------------------------------------------- the wheel setting

TEST(GridWheel, LinesPerNotchComeFromTheDesktopSetting)
{
    CWheelSetting setting;
    const struct {
        const wchar_t* value;
        int lines;
    } cases[] = {{nullptr, 3}, {L"5", 5}, {L"-1", -1}, {L"0", 0}, {L"lots", 0},
                 {L"0000000000000000000000000000000000000000000000000000000000000000007", 3}}; // too long to read
    for (const auto& c : cases) {
        setting.Put(c.value);
        EXPECT_EQ(CGridCtrl::ReadWheelScrollLines(), c.lines) << (c.value ? "set" : "missing");
        EXPECT_EQ(CGridCtrl().WheelLines(), c.lines);
    }
}

} // namespace
