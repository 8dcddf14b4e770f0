// Printing of styles: the page layout as a table, the pages drawn into a memory "printer"
// and read back, the print mode dialog, and jobs on the test printer counted and measured.
#include "ToolFixture.h"

#include "PrintLayout.h"
#include "PrintModeDlg.h"
#include "PrintFabricTextIds.h"

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace {

struct LayoutCase {
    const char* name;
    PrintSettings settings;
    PrintDevice device;
    int nWidth, nHeight;
    double dScreenWidthIn, dScreenHeightIn;
    PrintPlacement expected;
};

const PrintDevice kA4At600 = {600, 600, 4658, 6592};

const LayoutCase kLayoutCases[] = {
    {"primal size centred: 500 pixels on a 96-dpi screen are 5.208 inches",
     {printPrimalSize, printEdgeCenter, 1.0, 1.0f, 1.0f}, kA4At600, 500, 500, 500 / 96.0, 500 / 96.0,
     {767, 1734, 3125, 3125}},
    {"primal size at custom margins of 1 cm start at 236 printer pixels",
     {printPrimalSize, printEdgeCustom, 1.0, 1.0f, 1.0f}, kA4At600, 500, 500, 500 / 96.0, 500 / 96.0,
     {236, 236, 3125, 3125}},
    {"paper size of a picture twice as high as wide is twice the page width high",
     {printPaperSize, printEdgeCenter, 1.0, 1.0f, 1.0f}, kA4At600, 100, 200, 1.0, 2.0, {0, 0, 4658, 9316}},
    {"paper size ignores the margins and follows unequal resolutions",
     {printPaperSize, printEdgeCustom, 1.0, 3.0f, 3.0f}, {300, 600, 2329, 6592}, 100, 200, 1.0, 2.0,
     {0, 0, 2329, 9316}},
    {"on scale, centred, may pass the page", {printOnScale, printEdgeCenter, 2.0, 1.0f, 1.0f}, kA4At600, 500, 500,
     500 / 96.0, 500 / 96.0, {-796, 171, 6250, 6250}},
    {"on scale at custom margins, halves away from zero", {printOnScale, printEdgeCustom, 0.5, 1.0f, 2.5f},
     kA4At600, 500, 500, 500 / 96.0, 500 / 96.0, {591, 236, 1563, 1563}},
    {"the scale is for mode 2 only", {printPrimalSize, printEdgeCustom, 3.0, 0.0f, 0.0f}, kA4At600, 96, 48, 1.0,
     0.5, {0, 0, 600, 300}},
};

TEST(PrintLayout, TheSizeAndPlaceOfThePrintedPictureFollowTheModes)
{
    for (const LayoutCase& c : kLayoutCases) {
        const PrintPlacement p =
            PlacePrintedImage(c.settings, c.device, c.nWidth, c.nHeight, c.dScreenWidthIn, c.dScreenHeightIn);
        EXPECT_EQ(p.m_nLeft, c.expected.m_nLeft) << c.name;
        EXPECT_EQ(p.m_nTop, c.expected.m_nTop) << c.name;
        EXPECT_EQ(p.m_nWidth, c.expected.m_nWidth) << c.name;
        EXPECT_EQ(p.m_nHeight, c.expected.m_nHeight) << c.name;
    }
}

class Printing : public CToolFixture {
protected:
    // A style of one colour, opened last and so the active window.
    CCorvaneView* OpenColored(COLORREF cr, int nWidth = 100, int nHeight = 50)
    {
        CCorvaneView* pView = Open(nWidth, nHeight);
        if (pView != nullptr) {
            Fill(pView, CRect(0, 0, nWidth, nHeight), cr);
            pView->UpdateWindow();
        }
        return pView;
    }
    // Page nPage printed from pView into a page of the screen's size, read back.
    struct Page {
        CDC dc;
        CBitmap bitmap;
        HGDIOBJ hOld = nullptr;
        ~Page()
        {
            if (hOld != nullptr)
                ::SelectObject(dc.m_hDC, hOld);
        }
        COLORREF At(int x, int y) { return dc.GetPixel(x, y); }
    };
    void PrintPage(CCorvaneView* pView, UINT nPage, Page& page)
    {
        CClientDC screen(nullptr);
        ASSERT_TRUE(page.dc.CreateCompatibleDC(&screen));
        ASSERT_TRUE(page.bitmap.CreateCompatibleBitmap(&screen, page.dc.GetDeviceCaps(HORZRES),
                                                       page.dc.GetDeviceCaps(VERTRES)));
        page.hOld = ::SelectObject(page.dc.m_hDC, page.bitmap.m_hObject);
        CRect rc(0, 0, page.dc.GetDeviceCaps(HORZRES), page.dc.GetDeviceCaps(VERTRES));
        CBrush white(RGB(255, 255, 255));
        page.dc.FillRect(&rc, &white);
        page.dc.m_bPrinting = TRUE;
        CPrintInfo info;
        info.m_nCurPage = nPage;
        pView->OnPrint(&page.dc, &info);
    }
    CCorvaneView* ActiveView() { return m_pFrame->m_pActiveView; }
    void Custom(int nPrintMode, float fLeft, float fTop, double dScale = 1.0)
    {
        m_pFrame->m_nPrintMode = nPrintMode;
        m_pFrame->m_nEdgeMode = printEdgeCustom;
        m_pFrame->m_fLeftEdge = fLeft;
        m_pFrame->m_fTopEdge = fTop;
        m_pFrame->m_dPrintScale = dScale;
    }
};

const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

TEST_F(Printing, ThePagesAreTheActiveWindowThenTheWindowsBelowIt)
{
    ASSERT_NE(OpenColored(kRed), nullptr);
    ASSERT_NE(OpenColored(kGreen), nullptr);
    CCorvaneView* pActive = OpenColored(kBlue);
    ASSERT_NE(pActive, nullptr);
    EXPECT_EQ(pActive->PrintPageCount(), 3);
    Custom(printPrimalSize, 0.0f, 0.0f);
    const COLORREF kExpected[] = {kBlue, kGreen, kRed};
    for (UINT nPage = 1; nPage <= 3; nPage++) {
        Page page;
        PrintPage(pActive, nPage, page);
        EXPECT_EQ(page.At(10, 10), kExpected[nPage - 1]) << nPage;
        EXPECT_EQ(page.At(99, 49), kExpected[nPage - 1]) << nPage;
        EXPECT_EQ(page.At(100, 10), kWhite) << nPage; // a screen's pixel is a pixel on this page
    }
    Page past;
    PrintPage(pActive, 4, past);
    EXPECT_EQ(past.At(10, 10), kWhite);
    // A view that is not the active one prints nothing and counts one page.
    CCorvaneView* pOther = Documents()[0]->GetStyleView();
    EXPECT_EQ(pOther->PrintPageCount(), 1);
    Page none;
    PrintPage(pOther, 1, none);
    EXPECT_EQ(none.At(10, 10), kWhite);
}

TEST_F(Printing, PaperSizeFillsThePageWidthAndToolOverlaysAreNotPrinted)
{
    CCorvaneView* pView = OpenColored(kRed, 100, 50);
    ASSERT_NE(pView, nullptr);
    Command(ID_TOOL_CHARACTER);
    Click(pView, CPoint(0, 0)); // a text box over the corner
    ASSERT_TRUE(pView->m_bTextBoxOpen);
    m_pFrame->m_nPrintMode = printPaperSize;
    Page page;
    PrintPage(pView, 1, page);
    const int nPageWidth = page.dc.GetDeviceCaps(HORZRES);
    EXPECT_EQ(page.At(0, 0), kRed);
    EXPECT_EQ(page.At(nPageWidth - 1, 0), kRed);
    EXPECT_EQ(page.At(nPageWidth - 1, nPageWidth / 2 - 1), kRed);
    EXPECT_EQ(page.At(10, nPageWidth / 2 + 1), kWhite);
}

TEST_F(Printing, PrimalSizeKeepsTheInchesMeasuredAtTheFirstPaint)
{
    CCorvaneView* pView = OpenColored(kRed, 100, 50);
    ASSERT_NE(pView, nullptr);
    EXPECT_NEAR(pView->m_dScreenWidthIn, 100 / 96.0, 1e-9);
    CClientDC screen(nullptr);
    HBITMAP hBigger = ::CreateCompatibleBitmap(screen.m_hDC, 200, 100);
    pView->ReplaceImage(hBigger, 200, 100);
    Fill(pView, CRect(0, 0, 200, 100), kGreen);
    pView->UpdateWindow();
    Custom(printPrimalSize, 0.0f, 0.0f);
    Page page;
    PrintPage(pView, 1, page);
    EXPECT_EQ(page.At(99, 49), kGreen);
    EXPECT_EQ(page.At(101, 10), kWhite); // the whole picture shrunk into the first size
    EXPECT_EQ(page.At(10, 51), kWhite);
}

TEST_F(Printing, AViewNeverPaintedPrintsAtTheScreensSizeOfItsPicture)
{
    CCorvaneView* pView = OpenColored(kRed, 100, 50);
    ASSERT_NE(pView, nullptr);
    pView->m_dScreenWidthIn = pView->m_dScreenHeightIn = 0.0; // as before its first paint
    Custom(printPrimalSize, 0.0f, 0.0f);
    Page page;
    PrintPage(pView, 1, page);
    EXPECT_EQ(page.At(99, 49), kRed);
    EXPECT_EQ(page.At(101, 10), kWhite);
    EXPECT_NEAR(pView->m_dScreenWidthIn, 100 / 96.0, 1e-9);
}

TEST_F(Printing, PlotSettingsStoresTheModesAndOnlyWhatTheyUse)
{
    ASSERT_NE(Start(), nullptr);
    OnNextDialog<CPrintModeDialog>([](CPrintModeDialog& dlg) {
        EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_PRINT_PRIMAL));
        EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_PRINT_CENTER));
        EXPECT_FALSE(dlg.GetDlgItem(IDC_PRINT_SCALE)->IsWindowEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(IDC_PRINT_TOP_EDGE)->IsWindowEnabled());
        dlg.CheckRadioButton(IDC_PRINT_PRIMAL, IDC_PRINT_ON_SCALE, IDC_PRINT_PAPER);
        Press(dlg, IDC_PRINT_PAPER);
        dlg.CheckRadioButton(IDC_PRINT_CENTER, IDC_PRINT_CUSTOM, IDC_PRINT_CUSTOM);
        Press(dlg, IDC_PRINT_CUSTOM);
        EXPECT_TRUE(dlg.GetDlgItem(IDC_PRINT_TOP_EDGE)->IsWindowEnabled());
        dlg.SetDlgItemText(IDC_PRINT_TOP_EDGE, "2.5");
        dlg.SetDlgItemText(IDC_PRINT_LEFT_EDGE, "1.5");
        dlg.SetDlgItemText(IDC_PRINT_SCALE, "4");
        Press(dlg, IDOK);
    });
    Command(ID_PLOT_SETTINGS);
    EXPECT_EQ(m_pFrame->m_nPrintMode, 1);
    EXPECT_EQ(m_pFrame->m_nEdgeMode, 1);
    EXPECT_FLOAT_EQ(m_pFrame->m_fTopEdge, 2.5f);
    EXPECT_FLOAT_EQ(m_pFrame->m_fLeftEdge, 1.5f);
    EXPECT_DOUBLE_EQ(m_pFrame->m_dPrintScale, 1.0); // not printing on scale
}

TEST_F(Printing, TheScaleUpDownStopsAtHalfAndTwentyAndATypedScaleOutsideIsRefused)
{
    ASSERT_NE(Start(), nullptr);
    m_pFrame->m_nPrintMode = 2;
    m_pFrame->m_dPrintScale = 19.0;
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    OnNextDialog<CPrintModeDialog>([](CPrintModeDialog& dlg) {
        EXPECT_TRUE(dlg.GetDlgItem(IDC_PRINT_SCALE)->IsWindowEnabled());
        auto spin = [&](int nDelta) {
            NMUPDOWN nm = {};
            nm.hdr.hwndFrom = dlg.GetDlgItem(IDC_PRINT_SCALE_SPIN)->m_hWnd;
            nm.hdr.idFrom = IDC_PRINT_SCALE_SPIN;
            nm.hdr.code = UDN_DELTAPOS;
            nm.iDelta = nDelta;
            dlg.SendMessage(WM_NOTIFY, IDC_PRINT_SCALE_SPIN, (LPARAM)&nm);
        };
        for (int i = 0; i < 4; i++)
            spin(-1);
        EXPECT_DOUBLE_EQ(dlg.m_dPrintScale, 20.0);
        for (int i = 0; i < 60; i++)
            spin(1);
        EXPECT_DOUBLE_EQ(dlg.m_dPrintScale, 0.5);
        CString text;
        dlg.GetDlgItemText(IDC_PRINT_SCALE, text);
        EXPECT_DOUBLE_EQ(atof(text), 0.5);
        dlg.SetDlgItemText(IDC_PRINT_SCALE, "25");
        Press(dlg, IDOK);
        EXPECT_TRUE(CModalState::Running(dlg)); // the range message, the dialog stays
        dlg.SetDlgItemText(IDC_PRINT_SCALE, "3");
        Press(dlg, IDOK);
    });
    Command(ID_PLOT_SETTINGS);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_DOUBLE_EQ(m_pFrame->m_dPrintScale, 3.0);
}

// ---------------------------------------------------------------- the test printer

// The pictures of a job of the PostScript driver: each is moved to its corner and scaled to
// its size in printer pixels just before its image dictionary.
std::vector<PrintPlacement> PlacedImages(const std::string& ps)
{
    std::vector<PrintPlacement> placed;
    static const std::regex kImage("(-?[0-9]+) (-?[0-9]+) translate\n([0-9]+) ([0-9]+) scale\n<<");
    for (std::sregex_iterator it(ps.begin(), ps.end(), kImage), end; it != end; ++it)
        placed.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4])});
    return placed;
}

class PrinterJobs : public Printing {
protected:
    void SetUp() override
    {
        if (!CTestPrintJobs::PrinterInstalled())
            GTEST_SKIP() << "no test printer in this prefix";
    }
    CString UniqueTitle(LPCTSTR lpszWhat)
    {
        CString title;
        title.Format("corvane-%s-%lu", lpszWhat, ::GetCurrentProcessId());
        return title;
    }
};

TEST_F(PrinterJobs, ThreeOpenStylesPrintAsThreePagesFromTheActiveWindow)
{
    ASSERT_NE(OpenColored(kRed), nullptr);
    ASSERT_NE(OpenColored(kGreen), nullptr);
    CCorvaneView* pActive = OpenColored(kBlue);
    ASSERT_NE(pActive, nullptr);
    const CString title = UniqueTitle("three");
    pActive->GetDocument()->SetTitle(title);
    CTestPrintJobs jobs;
    bool bDialog = false;
    AfxSetDialogTestHook([&](CDialog* p) {
        CPrintDialog* pDlg = DYNAMIC_DOWNCAST(CPrintDialog, p);
        bDialog = pDlg != nullptr;
        if (pDlg != nullptr) {
            EXPECT_EQ(pDlg->m_pd.nMaxPage, 3);
        }
        // The colour boxes are away while printing is prepared.
        EXPECT_EQ(m_pFrame->m_wndFgBg.m_hWnd, nullptr);
        p->EndDialog(IDOK);
    });
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(bDialog);
    const std::string ps = jobs.WaitForJob(title);
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(CTestPrintJobs::CountPages(ps), 3);
    // Each page holds one picture, placed as the page layout says for this printer.
    CDC printer;
    ASSERT_TRUE(m_app.CreatePrinterDC(printer));
    const PrintDevice device = {printer.GetDeviceCaps(LOGPIXELSX), printer.GetDeviceCaps(LOGPIXELSY),
                                printer.GetDeviceCaps(HORZRES), printer.GetDeviceCaps(VERTRES)};
    const PrintSettings settings = {printPrimalSize, printEdgeCenter, 1.0, 1.0f, 1.0f};
    const PrintPlacement at = PlacePrintedImage(settings, device, 100, 50, 100 / 96.0, 50 / 96.0);
    const std::vector<PrintPlacement> placed = PlacedImages(ps);
    ASSERT_EQ(placed.size(), 3u);
    for (const PrintPlacement& p : placed) {
        EXPECT_EQ(p.m_nLeft, at.m_nLeft);
        EXPECT_EQ(p.m_nTop, at.m_nTop);
        EXPECT_EQ(p.m_nWidth, at.m_nWidth);
        EXPECT_EQ(p.m_nHeight, at.m_nHeight);
    }
    EXPECT_NE(m_pFrame->m_wndFgBg.m_hWnd, nullptr);
    EXPECT_TRUE(m_pFrame->m_wndFgBg.IsWindowVisible());
}

TEST_F(PrinterJobs, CustomMarginsOf1CmStartThePictureAt236PrinterPixels)
{
    CCorvaneView* pView = OpenColored(kRed, 96, 48);
    ASSERT_NE(pView, nullptr);
    CDC printer;
    ASSERT_TRUE(m_app.CreatePrinterDC(printer));
    ASSERT_EQ(printer.GetDeviceCaps(LOGPIXELSX), 600);
    Custom(printOnScale, 1.0f, 1.0f, 2.0);
    const CString title = UniqueTitle("margins");
    pView->GetDocument()->SetTitle(title);
    CTestPrintJobs jobs;
    Command(ID_FILE_PRINT_DIRECT);
    const std::string ps = jobs.WaitForJob(title);
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(CTestPrintJobs::CountPages(ps), 1);
    const std::vector<PrintPlacement> placed = PlacedImages(ps);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].m_nLeft, 236);
    EXPECT_EQ(placed[0].m_nTop, 236);
    EXPECT_EQ(placed[0].m_nWidth, 1200); // 1 inch on the screen, twice
    EXPECT_EQ(placed[0].m_nHeight, 600);
}

TEST_F(PrinterJobs, PrimalSizePrintsA500PixelStyleOfA96DpiScreenAt5Point208Inches)
{
    CCorvaneView* pView = OpenColored(kGreen, 500, 500);
    ASSERT_NE(pView, nullptr);
    CClientDC screen(pView);
    ASSERT_EQ(screen.GetDeviceCaps(LOGPIXELSX), 96);
    CDC printer;
    ASSERT_TRUE(m_app.CreatePrinterDC(printer));
    const int nDpi = printer.GetDeviceCaps(LOGPIXELSX);
    m_pFrame->m_nPrintMode = printPrimalSize;
    m_pFrame->m_nEdgeMode = printEdgeCenter;
    const CString title = UniqueTitle("primal");
    pView->GetDocument()->SetTitle(title);
    CTestPrintJobs jobs;
    Command(ID_FILE_PRINT_DIRECT);
    const std::string ps = jobs.WaitForJob(title);
    ASSERT_FALSE(ps.empty());
    const std::vector<PrintPlacement> placed = PlacedImages(ps);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].m_nWidth / (double)nDpi, 5.208, 0.001);
    EXPECT_NEAR(placed[0].m_nHeight / (double)nDpi, 5.208, 0.001);
    // Centred on the page.
    EXPECT_NEAR(placed[0].m_nLeft * 2 + placed[0].m_nWidth, printer.GetDeviceCaps(HORZRES), 1);
    EXPECT_NEAR(placed[0].m_nTop * 2 + placed[0].m_nHeight, printer.GetDeviceCaps(VERTRES), 1);
}

TEST_F(PrinterJobs, CancellingThePrintDialogBringsTheColourBoxesBackAndPrintsNothing)
{
    CCorvaneView* pView = OpenColored(kRed);
    ASSERT_NE(pView, nullptr);
    const CString title = UniqueTitle("cancel");
    pView->GetDocument()->SetTitle(title);
    CTestPrintJobs jobs;
    AfxSetDialogTestHook([](CDialog* p) { p->EndDialog(IDCANCEL); });
    Command(ID_FILE_PRINT);
    EXPECT_NE(m_pFrame->m_wndFgBg.m_hWnd, nullptr);
    for (const std::string& t : jobs.NewTitles())
        EXPECT_NE(t, std::string((LPCTSTR)title));
}

// Printer blocks naming a device: a DEVNAMES of UTF-16 names and a plain DEVMODEW.
HGLOBAL DeviceNames(const wchar_t* pszDevice, WORD wDeviceOffset = 0)
{
    const std::wstring driver = L"winspool", device = pszDevice, output = L"LPT1:";
    const size_t nHead = sizeof(DEVNAMES) / sizeof(WCHAR);
    const size_t nChars = nHead + driver.size() + device.size() + output.size() + 3;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nChars * sizeof(WCHAR));
    auto* p = static_cast<WCHAR*>(::GlobalLock(h));
    auto* pNames = reinterpret_cast<DEVNAMES*>(p);
    pNames->wDriverOffset = (WORD)nHead;
    pNames->wDeviceOffset = wDeviceOffset != 0 ? wDeviceOffset : (WORD)(nHead + driver.size() + 1);
    pNames->wOutputOffset = (WORD)(nHead + driver.size() + device.size() + 2);
    wcscpy(p + nHead, driver.c_str());
    wcscpy(p + nHead + driver.size() + 1, device.c_str());
    wcscpy(p + pNames->wOutputOffset, output.c_str());
    ::GlobalUnlock(h);
    return h;
}

HGLOBAL DeviceMode(const wchar_t* pszDevice)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEW));
    auto* p = static_cast<DEVMODEW*>(::GlobalLock(h));
    wcsncpy(p->dmDeviceName, pszDevice, CCHDEVICENAME - 1);
    p->dmSize = sizeof(DEVMODEW);
    p->dmSpecVersion = DM_SPECVERSION;
    ::GlobalUnlock(h);
    return h;
}

TEST_F(Printing, APrinterWithoutAContextOrWithDamagedNamesIsToldAndPrintingDoesNotStart)
{
    CCorvaneView* pView = OpenColored(kRed);
    ASSERT_NE(pView, nullptr);
    const WORD kPastTheEnd = 4000;
    for (WORD wOffset : {(WORD)0, kPastTheEnd}) {
        SCOPED_TRACE(wOffset);
        m_app.SelectPrinter(DeviceNames(L"No Such Printer", wOffset), DeviceMode(L"No Such Printer"));
        // The hook sees the next dialog: the print dialog must not come, the colour boxes do.
        bool bPrintDialog = false;
        AfxSetDialogTestHook([&](CDialog* p) {
            if (DYNAMIC_DOWNCAST(CPrintDialog, p) != nullptr) {
                bPrintDialog = true;
                p->EndDialog(IDCANCEL);
            }
        });
        CMessageBoxScript boxes;
        boxes.Answer(IDOK);
        Command(ID_FILE_PRINT);
        AfxSetDialogTestHook(nullptr);
        EXPECT_FALSE(bPrintDialog);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_STREQ(boxes.Boxes()[0].text, "Could not create printer DC");
        EXPECT_EQ(boxes.Boxes()[0].type & 0xF, (UINT)MB_OK);
        EXPECT_NE(m_pFrame->m_wndFgBg.m_hWnd, nullptr);
    }
}

TEST_F(PrinterJobs, PrintViewShowsOnePagePerOpenStyleAndClosesBackWithTheColourBoxes)
{
    ASSERT_NE(OpenColored(kRed), nullptr);
    CCorvaneView* pActive = OpenColored(kGreen);
    ASSERT_NE(pActive, nullptr);
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* pPreview = CPreviewView::FromFrame(m_pFrame);
    ASSERT_NE(pPreview, nullptr);
    EXPECT_EQ(m_pFrame->m_wndFgBg.m_hWnd, nullptr);
    pPreview->UpdateWindow();
    EXPECT_TRUE(pPreview->HasPage(1));
    EXPECT_TRUE(pPreview->HasPage(2));
    EXPECT_FALSE(pPreview->HasPage(3));
    CWnd* pBar = m_pFrame->GetDlgItem(AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(pBar, nullptr);
    pBar->SendMessage(WM_COMMAND, MAKEWPARAM(AFX_ID_PREVIEW_CLOSE, BN_CLICKED),
                      (LPARAM)::GetDlgItem(pBar->m_hWnd, AFX_ID_PREVIEW_CLOSE));
    DrainMessages();
    EXPECT_EQ(CPreviewView::FromFrame(m_pFrame), nullptr);
    EXPECT_NE(m_pFrame->m_wndFgBg.m_hWnd, nullptr);
}

} // namespace
