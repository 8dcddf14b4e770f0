// Printing a table through the print protocol of a view, as the size program does: the page
// count, what each page shows on the test printer (each job a PostScript file), wide tables,
// rows taller than a page, and printers that tell no page size.
#include "GridCtrl.h"
#include "GridPrintIds.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CTableDoc : public CDocument {
    DECLARE_DYNCREATE(CTableDoc)
};
IMPLEMENT_DYNCREATE(CTableDoc, CDocument)

// A view filled by its grid, which prints for it.
class CTableView : public CView {
    DECLARE_DYNCREATE(CTableView)
public:
    CGridCtrl m_grid;
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override { return DoPreparePrinting(pInfo); }
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override { m_grid.PrintBegin(pDC, pInfo); }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override { m_grid.PrintPage(pDC, pInfo); }
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override { m_grid.PrintEnd(pDC, pInfo); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CView::OnCreate(lpcs) == -1)
            return -1;
        return m_grid.Create(CRect(0, 0, 600, 400), this, 100, WS_CHILD | WS_VISIBLE | WS_BORDER) ? 0 : -1;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTableView, CView)
BEGIN_MESSAGE_MAP(CTableView, CView)
    ON_WM_CREATE()
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
END_MESSAGE_MAP()

class CTableFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTableFrame)
};
IMPLEMENT_DYNCREATE(CTableFrame, CFrameWnd)

class CTableApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        AddDocTemplate(new CSingleDocTemplate(IDR_GRIDPRINT, RUNTIME_CLASS(CTableDoc), RUNTIME_CLASS(CTableFrame),
                                              RUNTIME_CLASS(CTableView)));
        OnFileNew();
        return m_pMainWnd != nullptr;
    }
};
CTableApp theApp;

void DrainMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

class GridPrint : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(theApp.InitInstance());
        DrainMessages();
    }
    void SetUp() override
    {
        ASSERT_TRUE(CTestPrintJobs::PrinterInstalled());
        // A title of its own: the jobs of tests that print at the same time stay apart.
        static int s_nJob;
        m_strTitle.Format("grid-%lu-%d", ::GetCurrentProcessId(), ++s_nJob);
        View()->GetDocument()->SetTitle(m_strTitle);
        CGridCtrl& grid = Grid();
        grid.DeleteAllCells();
        grid.m_nUnit = 0;
    }
    static CTableView* View()
    {
        return static_cast<CTableView*>(theApp.m_pMainWnd->GetDlgItem(AFX_IDW_PANE_FIRST));
    }
    static CGridCtrl& Grid() { return View()->m_grid; }
    // A size table: row 0 holds the heads, column 0 the row labels "R1" ...; every body row
    // is nHeight high.
    static void MakeTable(int nBodyRows, int nCols, int nHeight, int nColWidth = 67)
    {
        CGridCtrl& grid = Grid();
        grid.ChangeRowTotal(nBodyRows + 1);
        grid.ChangeColTotal(nCols);
        grid.ChangeFixedRows(1);
        grid.ChangeFixedCols(1);
        grid.PutCellText(0, 0, "部位");
        for (int c = 1; c < nCols; ++c) {
            CString head;
            head.Format("S%d", c);
            grid.PutCellText(0, c, head);
        }
        for (int c = 0; c < nCols; ++c)
            grid.PutColWidth(c, nColWidth);
        grid.PutRowHeight(0, 20);
        for (int r = 1; r <= nBodyRows; ++r) {
            CString label;
            label.Format("R%d", r);
            grid.PutCellText(r, 0, label);
            grid.PutRowHeight(r, nHeight);
        }
    }
    // The page body height PrintBegin finds for the table as it stands, on the test printer.
    static int BodyHeight()
    {
        CDC dc;
        EXPECT_TRUE(theApp.CreatePrinterDC(dc));
        dc.m_bPrinting = TRUE;
        CPrintInfo info;
        Grid().PrintBegin(&dc, &info);
        Grid().PrintEnd(&dc, &info);
        return Grid().PrintBodyHeight();
    }
    // Prints directly to the default printer and returns the job's text, a line per page.
    std::vector<std::string> PrintPages(int* pPages)
    {
        CTestPrintJobs jobs;
        {
            CMessageBoxScript boxes; // a failure is told, never waited on
            theApp.m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
            for (const CMessageBoxScript::Box& box : boxes.Boxes())
                ADD_FAILURE() << "box: " << (LPCTSTR)box.text;
        }
        const std::string ps = jobs.WaitForJob(m_strTitle);
        EXPECT_FALSE(ps.empty()) << "no job titled " << (LPCTSTR)m_strTitle;
        *pPages = CTestPrintJobs::CountPages(ps);
        std::vector<std::string> pages;
        const std::string text = CTestPrintJobs::Text(ps);
        for (size_t at = 0; at <= text.size();) {
            size_t end = text.find('\n', at);
            if (end == std::string::npos)
                end = text.size();
            pages.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return pages;
    }
    CString m_strTitle;
};

bool Has(const std::string& page, const char* what) { return page.find(what) != std::string::npos; }

TEST_F(GridPrint, RowsRunOverPagesEachWithHeaderColumnHeadsAndFooter)
{
    MakeTable(9, 6, 20);
    const int nBody = BodyHeight();
    ASSERT_GT(nBody, 40);
    // Three rows fill a page but for one pixel; a fourth starts the next.
    for (int r = 1; r <= 9; ++r)
        Grid().PutRowHeight(r, (nBody - 1) / 3);
    Grid().m_nUnit = 1;
    int nPages = 0;
    std::vector<std::string> pages = PrintPages(&nPages);
    EXPECT_EQ(nPages, 3);
    ASSERT_EQ(pages.size(), 3u);
    const std::string date = (LPCTSTR)CTime::GetCurrentTime().Format("%x");
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::string& page = pages[p];
        SCOPED_TRACE("page " + std::to_string(p + 1) + ": " + page);
        EXPECT_TRUE(Has(page, "规格表")) << "the program's title";
        EXPECT_TRUE(Has(page, (LPCTSTR)m_strTitle)) << "the document's title from the frame";
        EXPECT_TRUE(Has(page, "部位S1S2S3S4S5")) << "the column heads";
        EXPECT_TRUE(Has(page, ("第" + std::to_string(p + 1) + "页          单位: 英寸").c_str()));
        EXPECT_TRUE(Has(page, date.c_str())) << "the date and time";
        // Each row on its page, and once.
        for (int r = 1; r <= 9; ++r) {
            const std::string label = "R" + std::to_string(r);
            EXPECT_EQ(Has(page, label.c_str()), (r - 1) / 3 == (int)p) << label;
        }
    }
}

TEST_F(GridPrint, ThePageCountFollowsTheRowsAndATallRowGetsAPageOfItsOwn)
{
    MakeTable(6, 5, 20);
    const int nBody = BodyHeight();
    ASSERT_GT(nBody, 40);
    const struct {
        const char* name;
        std::vector<int> heights; // of the six body rows
        UINT pages;
    } cases[] = {
        {"everything fits", {20, 20, 20, 20, 20, 20}, 1},
        {"the rows fill the body exactly", {nBody - 5 * 20, 20, 20, 20, 20, 20}, 1},
        {"one pixel more starts a page", {nBody - 5 * 20 + 1, 20, 20, 20, 20, 20}, 2},
        {"a first row taller than the body", {nBody + 50, 20, 20, 20, 20, 20}, 2},
        {"a tall row in the middle", {20, 20, nBody * 2, 20, 20, 20}, 3},
        {"each row more than half the body", {nBody / 2 + 1, nBody / 2 + 1, nBody / 2 + 1, nBody / 2 + 1,
                                              nBody / 2 + 1, nBody / 2 + 1}, 6},
    };
    for (const auto& t : cases) {
        for (int r = 1; r <= 6; ++r)
            Grid().PutRowHeight(r, t.heights[(size_t)r - 1]);
        CDC dc;
        ASSERT_TRUE(theApp.CreatePrinterDC(dc));
        dc.m_bPrinting = TRUE;
        CPrintInfo info;
        info.m_nCurPage = 7;
        Grid().PrintBegin(&dc, &info);
        EXPECT_EQ(info.GetMaxPage(), t.pages) << t.name;
        EXPECT_EQ(info.m_nCurPage, 1u) << t.name;
        EXPECT_EQ(Grid().PrintBodyHeight(), nBody) << t.name << ": the body does not depend on the rows";
        Grid().PrintEnd(&dc, &info);
    }
}

TEST_F(GridPrint, ARowTallerThanThePagePrintsCutOnAPageOfItsOwn)
{
    MakeTable(3, 5, 20);
    const int nBody = BodyHeight();
    Grid().PutRowHeight(2, nBody + 200);
    int nPages = 0;
    std::vector<std::string> pages = PrintPages(&nPages);
    ASSERT_EQ(nPages, 3);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(Has(pages[0], "R1"));
    EXPECT_TRUE(Has(pages[1], "R2")) << pages[1];
    EXPECT_FALSE(Has(pages[1], "R3"));
    EXPECT_TRUE(Has(pages[1], "第2页          单位: 厘米")) << pages[1];
    EXPECT_TRUE(Has(pages[2], "R3"));
}

TEST_F(GridPrint, AWideTableIsScaledOntoOnePageWidthNeverSplit)
{
    MakeTable(3, 42, 20);
    int nPages = 0;
    std::vector<std::string> pages = PrintPages(&nPages);
    EXPECT_EQ(nPages, 1);
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(Has(pages[0], "S40S41")) << pages[0];
    EXPECT_EQ(Grid().PrintPageWidth(), Grid().TotalWidth() + 8 * Grid().PrintCharWidth());
}

TEST_F(GridPrint, NothingHappensWithoutBodyRowsOrAPageSize)
{
    // Only the heads: nothing is measured and the page count stays unknown.
    MakeTable(0, 5, 20);
    CDC printer;
    ASSERT_TRUE(theApp.CreatePrinterDC(printer));
    printer.m_bPrinting = TRUE;
    CPrintInfo info;
    Grid().PrintBegin(&printer, &info);
    EXPECT_EQ(info.GetMaxPage(), 0xFFFFu);

    // A context that tells no page size, as a metafile's does: no page, and no division by 0.
    MakeTable(4, 5, 20);
    CDC meta;
    ASSERT_TRUE(meta.Attach(::CreateMetaFileW(nullptr)));
    meta.m_bPrinting = TRUE;
    ASSERT_EQ(meta.GetDeviceCaps(HORZRES), 0);
    CPrintInfo none;
    Grid().PrintBegin(&meta, &none);
    EXPECT_EQ(none.GetMaxPage(), 0u);
    Grid().PrintPage(&meta, &none);
    Grid().PrintEnd(&meta, &none);
    ::DeleteMetaFile(::CloseMetaFile(meta.Detach()));
}

} // namespace
