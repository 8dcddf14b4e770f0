// A single-document program that prints a view of three pages, driven through its windows:
// printing to the test printer of the Wine prefix (each job a PostScript file), direct
// printing, cancelling, the print preview, the dialog bar's tips and prompts, and help.
// The NoPrinter tests run in a prefix without any printer (a ctest entry of their own).
#include "PrintIds.h"
#include "WindowTestUtil.h"
#include "testing/fwtesting.h"

#include "fwpreview.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS};

class CPagesDoc : public CDocument {
    DECLARE_DYNCREATE(CPagesDoc)
};
IMPLEMENT_DYNCREATE(CPagesDoc, CDocument)

// Prints "Page n" on each of m_nPages pages (0: the count is left unknown).
class CPagesView : public CView {
    DECLARE_DYNCREATE(CPagesView)
public:
    UINT m_nPages = 3;
    UINT m_nCancelAt = 0; // presses the printing box's Cancel while printing this page
    std::vector<UINT> m_printed;
    int m_nBegin = 0, m_nEnd = 0, m_nEndPreview = 0;
    BOOL m_bPrintingContext = FALSE; // OnPrint's context said it prints
    int m_cxPage = 0;                // what OnPrint's context tells of the page

    BOOL m_bBoxFound = FALSE;

    // The printing box: the enabled, visible window with a Cancel button that the
    // (disabled) frame owns.
    struct BoxSearch {
        HWND hOwner, hFound;
    };
    static BOOL CALLBACK IsPrintingBox(HWND h, LPARAM lParam)
    {
        BoxSearch* p = reinterpret_cast<BoxSearch*>(lParam);
        if (::GetWindow(h, GW_OWNER) == p->hOwner && ::IsWindowVisible(h) && ::IsWindowEnabled(h) &&
            ::GetDlgItem(h, IDCANCEL) != nullptr) {
            p->hFound = h;
            return FALSE;
        }
        return TRUE;
    }
    static HWND PrintingBox(HWND hFrame)
    {
        BoxSearch search = {hFrame, nullptr};
        ::EnumThreadWindows(::GetCurrentThreadId(), &IsPrintingBox, reinterpret_cast<LPARAM>(&search));
        return search.hFound;
    }

    void Reset()
    {
        m_bBoxFound = FALSE;
        m_nPages = 3;
        m_nCancelAt = 0;
        m_printed.clear();
        m_nBegin = m_nEnd = m_nEndPreview = 0;
    }
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        if (m_nPages != 0)
            pInfo->SetMaxPage(m_nPages);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { ++m_nBegin; }
    void OnEndPrinting(CDC*, CPrintInfo*) override { ++m_nEnd; }
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) override
    {
        ++m_nEndPreview;
        CView::OnEndPrintPreview(pDC, pInfo, point, pView);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        m_printed.push_back(pInfo->m_nCurPage);
        m_bPrintingContext = pDC->IsPrinting();
        m_cxPage = pDC->GetDeviceCaps(HORZRES);
        CFont font;
        font.CreateFont(-200, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Times New Roman");
        CFont* pOld = pDC->SelectObject(&font);
        CString text;
        text.Format("Page %u", pInfo->m_nCurPage);
        pDC->TextOut(300, 300, text);
        pDC->Rectangle(300, 800, 2000, 2000);
        pDC->SelectObject(pOld);
        if (pInfo->m_nCurPage == m_nCancelAt) {
            HWND hBox = PrintingBox(GetTopLevelParent()->m_hWnd);
            m_bBoxFound = hBox != nullptr;
            if (hBox != nullptr)
                ::SendMessageW(hBox, WM_COMMAND, IDCANCEL, (LPARAM)::GetDlgItem(hBox, IDCANCEL));
        }
    }

protected:
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CPagesView, CView)
BEGIN_MESSAGE_MAP(CPagesView, CView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

class CPagesFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CPagesFrame)
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    CDialogBar m_wndBar;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CFrameWnd::OnCreate(lpcs) == -1)
            return -1;
        if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
            !m_wndToolBar.LoadToolBar(IDR_PAGESFRAME))
            return -1;
        if (!m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators(kIndicators, sizeof(kIndicators) / sizeof(kIndicators[0])))
            return -1;
        if (!m_wndBar.Create(this, IDD_PAGESBAR, CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | WS_VISIBLE,
                             AFX_IDW_DIALOGBAR))
            return -1;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CPagesFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CPagesFrame, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class CPagesApp : public CWinApp {
public:
    std::vector<std::pair<DWORD_PTR, UINT>> m_help; // WinHelp calls
    BOOL m_bRealWinHelp = FALSE;

    BOOL InitInstance() override
    {
        AddDocTemplate(new CSingleDocTemplate(IDR_PAGESFRAME, RUNTIME_CLASS(CPagesDoc), RUNTIME_CLASS(CPagesFrame),
                                              RUNTIME_CLASS(CPagesView)));
        OnFileNew();
        return m_pMainWnd != nullptr;
    }
    void WinHelp(DWORD_PTR dwData, UINT nCmd) override
    {
        if (m_bRealWinHelp)
            CWinApp::WinHelp(dwData, nCmd);
        else
            m_help.push_back({dwData, nCmd});
    }

protected:
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPagesApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, CWinApp::OnContextHelp)
END_MESSAGE_MAP()

CPagesApp theApp;

void Command(UINT nID) { theApp.m_pMainWnd->SendMessage(WM_COMMAND, nID); }

class PrintDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        theApp.m_nCmdShow = SW_SHOWMAXIMIZED; // as if the program had been started so
        ASSERT_TRUE(theApp.InitInstance());
        DrainMessages();
    }
    void SetUp() override
    {
        ASSERT_NE(theApp.m_pMainWnd, nullptr);
        View()->Reset();
        // A title of its own: the jobs of tests that print at the same time stay apart.
        static int s_nJob;
        m_strTitle.Format("pages-%lu-%d", ::GetCurrentProcessId(), ++s_nJob);
        Doc()->SetTitle(m_strTitle);
    }
    void TearDown() override { AfxSetDialogTestHook(nullptr); }
    static CPagesFrame* Frame() { return static_cast<CPagesFrame*>(theApp.m_pMainWnd); }
    static CPagesView* View() { return static_cast<CPagesView*>(Frame()->GetDlgItem(AFX_IDW_PANE_FIRST)); }
    static CDocument* Doc() { return View()->GetDocument(); }
    // The print dialog answers with OK and the page range (0: all pages).
    static void AnswerPrintDialog(int nFrom, int nTo, bool* pSeen = nullptr, WORD* pMaxPage = nullptr)
    {
        AfxSetDialogTestHook([=](CDialog* p) {
            CPrintDialog* pd = DYNAMIC_DOWNCAST(CPrintDialog, p);
            ASSERT_NE(pd, nullptr);
            if (pSeen != nullptr)
                *pSeen = true;
            if (pMaxPage != nullptr)
                *pMaxPage = pd->m_pd.nMaxPage;
            if (nFrom != 0) {
                pd->m_pd.Flags |= PD_PAGENUMS;
                pd->m_pd.nFromPage = (WORD)nFrom;
                pd->m_pd.nToPage = (WORD)nTo;
            }
            pd->EndDialog(IDOK);
        });
    }
    CString m_strTitle;
};

TEST_F(PrintDemo, ThreePagesPrintedFrom2To3GiveTwoPagesOnTheTestPrinter)
{
    ASSERT_TRUE(CTestPrintJobs::PrinterInstalled());
    CTestPrintJobs jobs;
    bool bDialog = false;
    WORD nMaxPage = 0;
    AnswerPrintDialog(2, 3, &bDialog, &nMaxPage);
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(bDialog);
    EXPECT_EQ(nMaxPage, 3); // the dialog offered the view's pages
    std::string ps = jobs.WaitForJob(m_strTitle);
    ASSERT_FALSE(ps.empty()) << "no job titled " << (LPCTSTR)m_strTitle;
    EXPECT_EQ(CTestPrintJobs::CountPages(ps), 2);
    EXPECT_EQ(CTestPrintJobs::Text(ps), "Page 2\nPage 3");
    EXPECT_EQ(View()->m_printed, (std::vector<UINT>{2, 3}));
    EXPECT_TRUE(View()->m_bPrintingContext);
    EXPECT_EQ(View()->m_cxPage, 4658); // A4 at 600 dots per inch, the test printer's page
    EXPECT_EQ(View()->m_nBegin, 1);
    EXPECT_EQ(View()->m_nEnd, 1);
    EXPECT_TRUE(Frame()->IsWindowEnabled()); // the frame is given back after the job
}

TEST_F(PrintDemo, DirectPrintUsesTheDefaultPrinterWithoutADialog)
{
    CTestPrintJobs jobs;
    bool bDialog = false;
    AfxSetDialogTestHook([&](CDialog* p) {
        bDialog = true;
        p->EndDialog(IDCANCEL);
    });
    Command(ID_FILE_PRINT_DIRECT);
    std::string ps = jobs.WaitForJob(m_strTitle);
    EXPECT_FALSE(bDialog);
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(CTestPrintJobs::CountPages(ps), 3);
    EXPECT_EQ(View()->m_printed, (std::vector<UINT>{1, 2, 3}));
}

// Without a page count the view prints one page, as the default OnPrepareDC decides.
TEST_F(PrintDemo, AViewThatGivesNoPageCountPrintsOnePage)
{
    View()->m_nPages = 0;
    CTestPrintJobs jobs;
    AnswerPrintDialog(0, 0);
    Command(ID_FILE_PRINT);
    std::string ps = jobs.WaitForJob(m_strTitle);
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(CTestPrintJobs::CountPages(ps), 1);
    EXPECT_EQ(View()->m_printed, (std::vector<UINT>{1}));
}

TEST_F(PrintDemo, ACancelledPrintLeavesNoJob)
{
    CTestPrintJobs jobs;
    // Cancelled in the print dialog: nothing starts.
    AfxSetDialogTestHook([](CDialog* p) { p->EndDialog(IDCANCEL); });
    Command(ID_FILE_PRINT);
    EXPECT_EQ(View()->m_nBegin, 0);
    EXPECT_TRUE(View()->m_printed.empty());
    // Cancelled in the printing box while page 2 prints: the job is abandoned.
    View()->m_nCancelAt = 2;
    {
        CMessageBoxScript boxes; // a cancel is no failure: nothing to tell
        AnswerPrintDialog(0, 0);
        Command(ID_FILE_PRINT);
        EXPECT_TRUE(boxes.Boxes().empty());
    }
    EXPECT_TRUE(View()->m_bBoxFound);
    EXPECT_EQ(View()->m_printed, (std::vector<UINT>{1, 2}));
    EXPECT_EQ(View()->m_nEnd, 1);
    EXPECT_TRUE(Frame()->IsWindowEnabled());
    std::vector<std::string> titles = jobs.NewTitles();
    for (const std::string& t : titles)
        EXPECT_NE(t, (LPCTSTR)m_strTitle) << "a cancelled job was printed";
}

TEST_F(PrintDemo, PreviewStepsPagesShowsTwoAndClosesBackToTheViewWithItsBars)
{
    CPagesFrame* pFrame = Frame();
    CPagesView* pView = View();
    HMENU hMenu = ::GetMenu(pFrame->m_hWnd);
    pFrame->ShowControlBar(&pFrame->m_wndBar, FALSE, FALSE); // one bar hidden before
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* pPreview = CPreviewView::FromFrame(pFrame);
    ASSERT_NE(pPreview, nullptr);
    EXPECT_EQ(pFrame->GetActiveView(), pPreview);
    EXPECT_EQ(pFrame->GetDlgItem(AFX_IDW_PANE_FIRST), pPreview);
    EXPECT_FALSE(pView->IsWindowVisible());
    EXPECT_FALSE(pFrame->m_wndToolBar.IsVisible());
    EXPECT_TRUE(pFrame->m_wndStatusBar.IsVisible());
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), nullptr);
    EXPECT_EQ(pView->m_nBegin, 1);
    EXPECT_EQ(pPreview->GetCurrentPage(), 1u);
    EXPECT_EQ(pFrame->m_wndStatusBar.GetPaneText(0), CString("Page 1"));
    pPreview->UpdateWindow();

    CWnd* pBar = pFrame->GetDlgItem(AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(pBar, nullptr);
    EXPECT_TRUE(pBar->IsWindowVisible());
    auto press = [&](UINT nID) {
        HWND hButton = ::GetDlgItem(pBar->m_hWnd, (int)nID);
        ASSERT_NE(hButton, nullptr) << nID;
        ASSERT_TRUE(::IsWindowEnabled(hButton)) << nID;
        pBar->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)hButton);
    };
    auto enabled = [&](UINT nID) { return ::IsWindowEnabled(::GetDlgItem(pBar->m_hWnd, (int)nID)) != FALSE; };
    EXPECT_FALSE(enabled(AFX_ID_PREVIEW_PREV));
    press(AFX_ID_PREVIEW_NEXT);
    press(AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(pPreview->GetCurrentPage(), 3u);
    EXPECT_FALSE(enabled(AFX_ID_PREVIEW_NEXT)); // the last page
    EXPECT_FALSE(pPreview->HasPage(4));
    press(AFX_ID_PREVIEW_PREV);
    EXPECT_EQ(pPreview->GetCurrentPage(), 2u);
    EXPECT_EQ(pFrame->m_wndStatusBar.GetPaneText(0), CString("Page 2"));

    EXPECT_EQ(WideText(::GetDlgItem(pBar->m_hWnd, AFX_ID_PREVIEW_NUMPAGE)), L"Two Page");
    press(AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(pPreview->GetPagesShown(), 2u);
    EXPECT_EQ(WideText(::GetDlgItem(pBar->m_hWnd, AFX_ID_PREVIEW_NUMPAGE)), L"One Page");
    EXPECT_EQ(pFrame->m_wndStatusBar.GetPaneText(0), CString("Pages 2-3"));
    EXPECT_FALSE(enabled(AFX_ID_PREVIEW_NEXT)); // pages 2 and 3 are the end
    press(AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_EQ(pPreview->GetZoomState(), 1);
    EXPECT_EQ(pPreview->GetPagesShown(), 1u); // a closer look shows one page
    press(AFX_ID_PREVIEW_ZOOMOUT);
    EXPECT_EQ(pPreview->GetZoomState(), 0);

    // The pages are drawn through the view's OnPrint, on white paper on the grey.
    pPreview->UpdateWindow();
    std::vector<UINT> pages = pView->m_printed;
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(pages, (std::vector<UINT>{1, 2, 3})); // each page once, when it was first needed
    EXPECT_TRUE(pView->m_bPrintingContext);
    CClientDC dc(pPreview);
    CRect rc;
    pPreview->GetClientRect(&rc);
    EXPECT_EQ(dc.GetPixel(2, 2), ::GetSysColor(COLOR_APPWORKSPACE));
    EXPECT_EQ(dc.GetPixel(rc.Width() / 4, rc.Height() - rc.Height() / 5), RGB(255, 255, 255));

    press(AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(CPreviewView::FromFrame(pFrame), nullptr);
    EXPECT_EQ(pFrame->GetDlgItem(AFX_IDW_PREVIEW_BAR), nullptr);
    EXPECT_EQ(pFrame->GetActiveView(), pView);
    EXPECT_EQ(pFrame->GetDlgItem(AFX_IDW_PANE_FIRST), pView);
    EXPECT_TRUE(pView->IsWindowVisible());
    EXPECT_TRUE(pFrame->m_wndToolBar.IsVisible());
    EXPECT_FALSE(pFrame->m_wndBar.IsVisible()); // hidden before, hidden after
    EXPECT_TRUE(pFrame->m_wndStatusBar.IsVisible());
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), hMenu);
    EXPECT_EQ(pView->m_nEndPreview, 1);
    EXPECT_EQ(pView->m_nEnd, 1); // through the default OnEndPrintPreview
    pFrame->ShowControlBar(&pFrame->m_wndBar, TRUE, FALSE);
}

TEST_F(PrintDemo, PreviewsPrintButtonClosesThePreviewAndPrints)
{
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* pPreview = CPreviewView::FromFrame(Frame());
    ASSERT_NE(pPreview, nullptr);
    CTestPrintJobs jobs;
    AnswerPrintDialog(0, 0);
    // Esc closes as well; Print closes and then prints.
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT);
    EXPECT_EQ(CPreviewView::FromFrame(Frame()), nullptr);
    DrainMessages(); // the print command comes once the preview is gone
    std::string ps = jobs.WaitForJob(m_strTitle);
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(CTestPrintJobs::CountPages(ps), 3);
    EXPECT_EQ(View()->m_nEndPreview, 1);
}

TEST_F(PrintDemo, TheMainWindowShowsAsTheProgramWasStarted)
{
    EXPECT_TRUE(Frame()->IsZoomed());
    EXPECT_EQ(theApp.m_nCmdShow, -1); // once: later frames show the usual way
}

// ---------------------------------------------------------------- the dialog bar

TEST_F(PrintDemo, DialogBarControlsShowTheirTipsAndTheirPromptsInTheStatusLine)
{
    CDialogBar& bar = Frame()->m_wndBar;
    HWND hTips = bar.GetToolTips();
    ASSERT_NE(hTips, nullptr);
    EXPECT_EQ(::SendMessageW(hTips, TTM_GETTOOLCOUNT, 0, 0), 3); // every control with an id
    auto tip = [&](int nID) {
        wchar_t text[80] = {};
        TTTOOLINFOW ti = {};
        ti.cbSize = sizeof(ti);
        ti.hwnd = bar.m_hWnd;
        ti.uId = (UINT_PTR)::GetDlgItem(bar.m_hWnd, nID);
        ti.lpszText = text;
        ::SendMessageW(hTips, TTM_GETTEXTW, 80, (LPARAM)&ti);
        return std::wstring(text);
    };
    EXPECT_EQ(tip(IDC_PAGES_EDIT), L"\x9875\x6570"); // 页数
    EXPECT_EQ(tip(IDC_PAGES_BUTTON), L"");         // a prompt without a tip

    auto moveOver = [](HWND h) {
        MSG msg = {h, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3)};
        theApp.PreTranslateMessage(&msg);
    };
    moveOver(::GetDlgItem(bar.m_hWnd, IDC_PAGES_EDIT));
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), CString("输入页数"));
    moveOver(::GetDlgItem(bar.m_hWnd, IDC_PAGES_BUTTON));
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), CString("Stamp the pages"));
    moveOver(bar.m_hWnd); // the bar between its controls
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), CString("Ready"));
}

// ---------------------------------------------------------------- help

TEST_F(PrintDemo, F1GivesTheFramesHelpAndShiftF1TheClickedButtonsOrControls)
{
    theApp.m_help.clear();
    Command(ID_HELP);
    ASSERT_EQ(theApp.m_help.size(), 1u);
    EXPECT_EQ(theApp.m_help[0].first, HID_BASE_RESOURCE + IDR_PAGESFRAME);
    EXPECT_EQ(theApp.m_help[0].second, (UINT)HELP_CONTEXT);

    // Shift+F1, then a click: on a toolbar button, on a control of the dialog bar.
    theApp.m_help.clear();
    CRect rcButton;
    Frame()->m_wndToolBar.GetItemRect(0, &rcButton);
    Frame()->m_wndToolBar.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rcButton.CenterPoint().x, rcButton.CenterPoint().y));
    Command(ID_CONTEXT_HELP);
    HWND hEdit = ::GetDlgItem(Frame()->m_wndBar.m_hWnd, IDC_PAGES_EDIT);
    ::PostMessageW(hEdit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    Command(ID_CONTEXT_HELP);
    ASSERT_EQ(theApp.m_help.size(), 2u);
    EXPECT_EQ(theApp.m_help[0].first, HID_BASE_COMMAND + ID_PAGES_TOOL);
    EXPECT_EQ(theApp.m_help[1].first, HID_BASE_CONTROL + IDC_PAGES_EDIT);
    // Esc gives up.
    theApp.m_help.clear();
    Frame()->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    Command(ID_CONTEXT_HELP);
    EXPECT_TRUE(theApp.m_help.empty());
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(PrintDemo, AMissingHelpFileIsToldInTheLibrarysBox)
{
    CMessageBoxScript boxes;
    theApp.m_bRealWinHelp = TRUE;
    Command(ID_HELP);
    theApp.m_bRealWinHelp = FALSE;
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("Failed to launch help."));
}

// ---------------------------------------------------------------- no printer

// Runs in a Wine prefix without printers (ctest entry framework_print_noprinter_tests).
TEST_F(PrintDemo, NoPrinterTellsTheUserAndNeitherPrintsNorPreviews)
{
    if (CTestPrintJobs::PrinterInstalled())
        GTEST_SKIP() << "this prefix has a printer";
    CMessageBoxScript boxes;
    bool bDialog = false;
    AfxSetDialogTestHook([&](CDialog* p) {
        bDialog = true;
        p->EndDialog(IDCANCEL);
    });
    Command(ID_FILE_PRINT);
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_FALSE(bDialog);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, AfxLoadStandardString(AFX_IDP_NO_PRINTER));
    EXPECT_EQ(boxes.Boxes()[1].text, AfxLoadStandardString(AFX_IDP_NO_PRINTER));
    EXPECT_EQ(CPreviewView::FromFrame(Frame()), nullptr);
    EXPECT_EQ(View()->m_nBegin, 0);
    EXPECT_TRUE(View()->m_printed.empty());
}

} // namespace
