// Printing a picture of the view: the print mode command, the capture of the screen pass, the
// page placement on the test printer's page, print preview, and printed jobs of the test
// printer (suite DrapeonPrinter, a ctest entry of its own that holds the printer).
#include "ToolFixture.h"

#include "DrapeonDoc.h"
#include "PanelIds.h"
#include "SettingsDialogs.h"
#include "ToolbarPanel.h"
#include "resource.h"

#include "fwpreview.h"
#include "testing/fwtesting.h"

#include <algorithm>
#include <cmath>

namespace {

const COLORREF kGround = RGB(0, 0, 255);

class Printing : public Tools {
protected:
    void SetUp() override
    {
        Tools::SetUp();
        View()->SetShowLights(0);
        Frame()->m_crBackground = kGround;
        View()->m_bColourBackground = 1;
        static int s_nJob;
        m_strTitle.Format("drapeon-%lu-%d", ::GetCurrentProcessId(), ++s_nJob);
        g_pDoc->SetTitle(m_strTitle);
    }
    void TearDown() override
    {
        AfxSetDialogTestHook(nullptr);
        Tools::TearDown();
    }
    void Command(UINT nID) { Frame()->SendMessage(WM_COMMAND, nID); }
    void Paint() { View()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }
    // The captured picture's pixel at a window point (y down).
    COLORREF CapturedAt(int x, int y) const
    {
        const CCaptureDib& c = View()->m_captureDib;
        const BITMAPINFOHEADER& bi = c.m_pInfo->bmiHeader;
        const int stride = ((bi.biWidth * 24 + 31) / 32) * 4;
        const BYTE* p = c.m_pBits + (size_t)(bi.biHeight - 1 - y) * stride + (size_t)x * 3;
        return RGB(p[2], p[1], p[0]);
    }
    // The default printer's context, as printing gets it.
    struct CPrinterDC : CDC {
        CPrintDialog pd{FALSE};
        CPrinterDC()
        {
            if (pd.GetDefaults() && pd.m_pd.hDC != nullptr) {
                Attach(pd.m_pd.hDC);
                m_bPrinting = TRUE;
            }
        }
        ~CPrinterDC() override { Detach(); }
    };
    // The frame's shown panels (windows it owns), the title bar included.
    std::vector<HWND> ShownPanels() const
    {
        struct Search {
            HWND hFrame;
            std::vector<HWND> found;
        } search = {Frame()->m_hWnd, {}};
        struct Each {
            static BOOL CALLBACK Window(HWND h, LPARAM l)
            {
                Search* p = reinterpret_cast<Search*>(l);
                if (::GetWindow(h, GW_OWNER) == p->hFrame && ::IsWindowVisible(h))
                    p->found.push_back(h);
                return TRUE;
            }
        };
        ::EnumThreadWindows(::GetCurrentThreadId(), &Each::Window, reinterpret_cast<LPARAM>(&search));
        std::sort(search.found.begin(), search.found.end());
        return search.found;
    }
    CString m_strTitle;
};

TEST_F(Printing, PrintModeTakesTheScaleOnlyInModeTwoAndTheMarginsOnlyInSideModeOne)
{
    struct Case {
        int nScaleRadio, nSideRadio;
        int nScale, nSide;
        double dScale;
        float fLeft, fTop;
    } cases[] = {
        {IDC_PRINT_ORIGINAL, IDC_PRINT_CENTER, 0, 0, 1.0, 1.0f, 1.0f},
        {IDC_PRINT_BESTFIT, IDC_PRINT_COSTUME, 1, 1, 1.0, 2.0f, 3.0f},
        {IDC_PRINT_SCALED, IDC_PRINT_CENTER, 2, 0, 3.0, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        CMainFrame* f = Frame();
        f->m_nPrintScaleMode = f->m_nPrintSideMode = 0;
        f->m_dPrintScale = 1.0;
        f->m_fLeftMarginCm = f->m_fRightMarginCm = 1.0f;
        bool bSeen = false;
        AfxSetDialogTestHook([&](CDialog* p) {
            bSeen = DYNAMIC_DOWNCAST(CDialog, p) != nullptr;
            EXPECT_EQ(p->IsDlgButtonChecked(IDC_PRINT_ORIGINAL), (UINT)BST_CHECKED);
            EXPECT_EQ(p->IsDlgButtonChecked(IDC_PRINT_CENTER), (UINT)BST_CHECKED);
            ::SendMessageW(::GetDlgItem(p->m_hWnd, c.nScaleRadio), BM_CLICK, 0, 0);
            ::SendMessageW(::GetDlgItem(p->m_hWnd, c.nSideRadio), BM_CLICK, 0, 0);
            p->SetDlgItemText(IDC_PRINT_SCALE, "3");
            p->SetDlgItemText(IDC_PRINT_LEFT, "2");
            p->SetDlgItemText(IDC_PRINT_RIGHT, "3");
            p->SendMessage(WM_COMMAND, IDOK);
        });
        Command(ID_PRINT_MODE);
        EXPECT_TRUE(bSeen);
        EXPECT_EQ(f->m_nPrintScaleMode, c.nScale) << c.nScaleRadio;
        EXPECT_EQ(f->m_nPrintSideMode, c.nSide) << c.nSideRadio;
        EXPECT_DOUBLE_EQ(f->m_dPrintScale, c.dScale) << c.nScaleRadio;
        EXPECT_FLOAT_EQ(f->m_fLeftMarginCm, c.fLeft) << c.nSideRadio;
        EXPECT_FLOAT_EQ(f->m_fRightMarginCm, c.fTop) << c.nSideRadio;
    }
    // Cancel changes nothing.
    AfxSetDialogTestHook([](CDialog* p) {
        ::SendMessageW(::GetDlgItem(p->m_hWnd, IDC_PRINT_ORIGINAL), BM_CLICK, 0, 0);
        p->EndDialog(IDCANCEL);
    });
    Command(ID_PRINT_MODE);
    EXPECT_EQ(Frame()->m_nPrintScaleMode, 2);
}

TEST_F(Printing, SetPrintRunsTheApplicationsPrintSetup)
{
    bool bSetup = false;
    AfxSetDialogTestHook([&](CDialog* p) {
        AfxSetDialogTestHook([&](CDialog* q) {
            CPrintDialog* pd = DYNAMIC_DOWNCAST(CPrintDialog, q);
            bSetup = pd != nullptr && (pd->m_pd.Flags & PD_PRINTSETUP) != 0;
            q->EndDialog(IDCANCEL);
        });
        p->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PRINT_SETUP, BN_CLICKED),
                       (LPARAM)::GetDlgItem(p->m_hWnd, IDC_PRINT_SETUP));
        p->EndDialog(IDCANCEL);
    });
    Command(ID_PRINT_MODE);
    EXPECT_TRUE(bSetup);
}

TEST_F(Printing, TheScreenPassMeasuresThePictureInInchesAndCapturesItWithoutTheReferencePicture)
{
    View()->SnapshotToReference();
    Paint();
    const int w = View()->m_cxClient, h = View()->m_cyClient;
    // On the screen the reference picture covers part of the ground.
    int nOther = 0;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4)
            nOther += ReadPixel(x, y) != kGround;
    ASSERT_GT(nOther, 0);

    ASSERT_TRUE(View()->CapturePrintPicture());
    const BITMAPINFOHEADER& bi = View()->m_captureDib.m_pInfo->bmiHeader;
    ASSERT_EQ(bi.biWidth, w);
    ASSERT_EQ(bi.biHeight, h);
    int nCapturedOther = 0;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4)
            nCapturedOther += CapturedAt(x, y) != kGround;
    EXPECT_EQ(nCapturedOther, 0);
    CClientDC dc(View());
    EXPECT_DOUBLE_EQ(View()->m_fPrintWidthInch, (double)Frame()->m_rcPicture.Width() / dc.GetDeviceCaps(LOGPIXELSX));
    EXPECT_DOUBLE_EQ(View()->m_fPrintHeightInch, (double)Frame()->m_rcPicture.Height() / dc.GetDeviceCaps(LOGPIXELSY));
    EXPECT_TRUE(View()->m_refPicture.m_bVisible);
    View()->m_captureDib.Free();
}

TEST_F(Printing, ThePrinterPageGetsThePictureByTheModes)
{
    CPrinterDC dc;
    ASSERT_NE(dc.GetSafeHdc(), nullptr) << "no default printer";
    const int pw = dc.GetDeviceCaps(HORZRES), ph = dc.GetDeviceCaps(VERTRES);
    const int dx = dc.GetDeviceCaps(LOGPIXELSX), dy = dc.GetDeviceCaps(LOGPIXELSY);
    // Left over from an earlier, larger paint: the picture is kept within what is captured.
    Frame()->m_rcPicture.InflateRect(0, 0, 100, 50);
    ASSERT_TRUE(View()->CapturePrintPicture());
    EXPECT_EQ(Frame()->m_rcPicture, CRect(0, 0, View()->m_cxClient, View()->m_cyClient));
    const CRect pic = Frame()->m_rcPicture;
    const double wIn = View()->m_fPrintWidthInch, hIn = View()->m_fPrintHeightInch;
    CMainFrame* f = Frame();
    CRect rc;

    f->m_nPrintScaleMode = 1;
    ASSERT_TRUE(View()->PrintTargetRect(&dc, &rc));
    EXPECT_EQ(rc, CRect(0, 0, pw, (int)std::lround((double)pic.Height() * dy * pw / ((double)pic.Width() * dx))));

    f->m_nPrintScaleMode = 0;
    f->m_nPrintSideMode = 0;
    ASSERT_TRUE(View()->PrintTargetRect(&dc, &rc));
    EXPECT_EQ(rc.Width(), (int)std::lround(dx * wIn));
    EXPECT_EQ(rc.left, (int)std::lround((pw - dx * wIn) / 2));
    EXPECT_EQ(rc.top, (int)std::lround((ph - dy * hIn) / 2));

    f->m_nPrintSideMode = 1;
    f->m_fLeftMarginCm = 2;
    f->m_fRightMarginCm = 3;
    ASSERT_TRUE(View()->PrintTargetRect(&dc, &rc));
    EXPECT_EQ(rc.TopLeft(), CPoint((int)std::lround(2 * dx / 2.54), (int)std::lround(3 * dy / 2.54)));

    // An image-size drag can leave a picture of no width: nothing is printed.
    f->m_nPrintScaleMode = 1;
    f->m_rcPicture.right = f->m_rcPicture.left;
    EXPECT_FALSE(View()->PrintTargetRect(&dc, &rc));
    View()->OnDraw(&dc); // paints nothing, divides by nothing
    View()->m_captureDib.Free();
    EXPECT_FALSE(View()->PrintTargetRect(&dc, &rc)); // nothing captured
}

TEST_F(Printing, PreviewShowsTheCaptureInPlaceOfTheViewAndFreesItWhenItCloses)
{
    View()->SnapshotToReference();
    Paint();
    Frame()->m_nPrintScaleMode = 1;
    // A docked panel besides the title bar (made here while the frame does not make them).
    std::unique_ptr<CToolbarPanel> own;
    if (CToolbarPanel::Get() == nullptr) {
        own = std::make_unique<CToolbarPanel>();
        ASSERT_TRUE(own->Create(Frame()));
        own->ShowWindow(SW_SHOWNOACTIVATE);
    }
    const std::vector<HWND> panels = ShownPanels();
    ASSERT_GT(panels.size(), 1u);
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* pPreview = CPreviewView::FromFrame(Frame());
    ASSERT_NE(pPreview, nullptr);
    ASSERT_NE(View()->m_captureDib.m_hDib, nullptr);
    // Only the title bar stays over the preview.
    EXPECT_EQ(ShownPanels(), std::vector<HWND>{Frame()->m_titleBar.m_hWnd});
    EXPECT_EQ(CapturedAt(2, 2), kGround);
    EXPECT_TRUE(View()->m_refPicture.m_bVisible);
    // The preview and its bar take the client below the title bar.
    CRect rcPreview, rcClient;
    pPreview->GetWindowRect(&rcPreview);
    Frame()->ScreenToClient(&rcPreview);
    Frame()->GetClientRect(&rcClient);
    EXPECT_EQ(rcPreview.bottom, rcClient.bottom);
    EXPECT_EQ(rcPreview.Width(), rcClient.Width());
    CWnd* pBar = Frame()->GetDlgItem(AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(pBar, nullptr);
    CRect rcBar;
    pBar->GetWindowRect(&rcBar);
    Frame()->ScreenToClient(&rcBar);
    EXPECT_EQ(rcBar.top, Frame()->LastLayout().rcTitle.bottom);
    EXPECT_GT(rcBar.Height(), 0);

    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(CPreviewView::FromFrame(Frame()), nullptr);
    EXPECT_EQ(View()->m_captureDib.m_hDib, nullptr);
    EXPECT_TRUE(View()->IsWindowVisible());
    CRect rcView;
    View()->GetWindowRect(&rcView);
    Frame()->ScreenToClient(&rcView);
    EXPECT_EQ(rcView, Frame()->LastLayout().rcView);
    EXPECT_EQ(ShownPanels(), panels);
    if (own)
        own->DestroyWindow();
}

TEST_F(Printing, TheToolbarsPrintButtonAndCtrlPAskThePrintModeThenPrint)
{
    std::unique_ptr<CToolbarPanel> own;
    CToolbarPanel* pBar = CToolbarPanel::Get();
    if (pBar == nullptr) {
        own = std::make_unique<CToolbarPanel>();
        ASSERT_TRUE(own->Create(Frame()));
        pBar = own.get();
    }
    for (bool bHotKey : {false, true}) {
        std::vector<std::string> seen;
        AfxSetDialogTestHook([&](CDialog* p) {
            seen.push_back(p->IsDlgButtonChecked(IDC_PRINT_ORIGINAL) == BST_CHECKED ? "print mode" : "?");
            AfxSetDialogTestHook([&](CDialog* q) {
                seen.push_back(DYNAMIC_DOWNCAST(CPrintDialog, q) != nullptr ? "print" : "?");
                q->EndDialog(IDCANCEL);
            });
            p->EndDialog(IDOK);
        });
        if (bHotKey)
            pBar->SendMessage(WM_HOTKEY, IDC_BAR_PRINT, 0);
        else
            pBar->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BAR_PRINT, BN_CLICKED),
                              (LPARAM)pBar->GetDlgItem(IDC_BAR_PRINT)->GetSafeHwnd());
        EXPECT_EQ(seen, (std::vector<std::string>{"print mode", "print"})) << bHotKey;
    }
    if (own)
        own->DestroyWindow();
}

TEST_F(Printing, ACancelledPrintDialogFreesTheCapture)
{
    AfxSetDialogTestHook([](CDialog* p) { p->EndDialog(IDCANCEL); });
    View()->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(View()->m_captureDib.m_hDib, nullptr);
}

// The first image of a PostScript job of the test printer: where it lands on the page (the
// driver's "x y translate" and "w h scale" in printer pixels), its size and its pixels.
struct PsImage {
    int x = 0, y = 0, cx = 0, cy = 0, width = 0, height = 0;
    std::string rgb;
};

int NumberBefore(const std::string& ps, size_t at, int nBack)
{
    // The nBack-th number before at, counting back over spaces.
    size_t end = at;
    int value = 0;
    for (int i = 0; i < nBack; ++i) {
        while (end > 0 && ps[end - 1] == ' ')
            --end;
        size_t start = end;
        while (start > 0 && (isdigit((unsigned char)ps[start - 1]) || ps[start - 1] == '-'))
            --start;
        value = atoi(ps.substr(start, end - start).c_str());
        end = start;
    }
    return value;
}

std::string Ascii85(const std::string& text)
{
    std::string out;
    unsigned long group = 0;
    int n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '~')
            break;
        if (c == 'z' && n == 0) {
            out.append(4, '\0');
            continue;
        }
        if (c < '!' || c > 'u')
            continue;
        group = group * 85 + (unsigned long)(c - '!');
        if (++n == 5) {
            for (int k = 3; k >= 0; --k)
                out += (char)((group >> (8 * k)) & 0xFF);
            group = 0;
            n = 0;
        }
    }
    if (n > 1) {
        for (int k = n; k < 5; ++k)
            group = group * 85 + 84;
        for (int k = 3; k >= 5 - n; --k)
            out += (char)((group >> (8 * k)) & 0xFF);
    }
    return out;
}

std::string RunLength(const std::string& in)
{
    std::string out;
    for (size_t i = 0; i < in.size();) {
        unsigned char len = (unsigned char)in[i++];
        if (len == 128)
            break;
        if (len < 128) {
            out += in.substr(i, (size_t)len + 1);
            i += (size_t)len + 1;
        } else if (i < in.size()) {
            out.append((size_t)(257 - len), in[i++]);
        }
    }
    return out;
}

bool FirstImage(const std::string& ps, PsImage* pImage)
{
    size_t image = ps.find("\nimage\n");
    size_t scale = ps.rfind(" scale\n", image);
    size_t translate = ps.rfind(" translate\n", scale);
    size_t width = ps.find("/Width ", translate), height = ps.find("/Height ", translate);
    if (image == std::string::npos || scale == std::string::npos || translate == std::string::npos ||
        width == std::string::npos || height == std::string::npos)
        return false;
    pImage->x = NumberBefore(ps, translate, 2);
    pImage->y = NumberBefore(ps, translate, 1);
    pImage->cx = NumberBefore(ps, scale, 2);
    pImage->cy = NumberBefore(ps, scale, 1);
    pImage->width = atoi(ps.c_str() + width + 7);
    pImage->height = atoi(ps.c_str() + height + 8);
    size_t data = image + 7, end = ps.find("~>", data);
    pImage->rgb = RunLength(Ascii85(ps.substr(data, end - data)));
    return true;
}

// Jobs on the test printer: a ctest entry of their own holds it.
class DrapeonPrinter : public Printing {
protected:
    // Prints through the view's print command with the print dialog answered OK.
    std::string PrintJob(const std::function<void()>& print)
    {
        CTestPrintJobs jobs;
        print();
        return jobs.WaitForJob(m_strTitle);
    }
    static void AnswerPrintDialog()
    {
        AfxSetDialogTestHook([](CDialog* p) {
            EXPECT_NE(DYNAMIC_DOWNCAST(CPrintDialog, p), nullptr);
            p->EndDialog(IDOK);
        });
    }
    void ExpectAllGround(const PsImage& img)
    {
        ASSERT_EQ(img.rgb.size(), (size_t)img.width * img.height * 3);
        int nOther = 0;
        for (size_t i = 0; i + 2 < img.rgb.size(); i += 3)
            nOther += RGB((BYTE)img.rgb[i], (BYTE)img.rgb[i + 1], (BYTE)img.rgb[i + 2]) != kGround;
        EXPECT_EQ(nOther, 0);
    }
};

TEST_F(DrapeonPrinter, BestFitFillsThePagesWidthWithTheScreensPictureAndFreesTheCapture)
{
    ASSERT_TRUE(CTestPrintJobs::PrinterInstalled());
    View()->SnapshotToReference(); // on the screen, never on the page
    Paint();
    Frame()->m_nPrintScaleMode = 1;
    AnswerPrintDialog();
    std::string ps = PrintJob([&] { View()->SendMessage(WM_COMMAND, ID_FILE_PRINT); });
    ASSERT_FALSE(ps.empty()) << "no job titled " << (LPCTSTR)m_strTitle;
    EXPECT_EQ(CTestPrintJobs::CountPages(ps), 1);
    EXPECT_EQ(View()->m_captureDib.m_hDib, nullptr);
    PsImage img;
    ASSERT_TRUE(FirstImage(ps, &img));
    CPrinterDC dc;
    const int pw = dc.GetDeviceCaps(HORZRES);
    const int w = View()->m_cxClient, h = View()->m_cyClient;
    EXPECT_EQ(img.x, 0);
    EXPECT_EQ(img.y, 0);
    EXPECT_EQ(img.cx, pw);
    EXPECT_EQ(img.cy, (int)std::lround((double)h * pw / w)); // equal resolutions keep the aspect
    EXPECT_EQ(img.width, w);
    EXPECT_EQ(img.height, h);
    ExpectAllGround(img);
}

TEST_F(DrapeonPrinter, TheToolbarsPrintAsksThePrintModeThenPrintsCentredAtScreenSize)
{
    AfxSetDialogTestHook([](CDialog* p) {
        ::SendMessageW(::GetDlgItem(p->m_hWnd, IDC_PRINT_ORIGINAL), BM_CLICK, 0, 0);
        ::SendMessageW(::GetDlgItem(p->m_hWnd, IDC_PRINT_CENTER), BM_CLICK, 0, 0);
        AnswerPrintDialog();
        p->SendMessage(WM_COMMAND, IDOK);
    });
    Frame()->m_nPrintScaleMode = 1;
    std::string ps = PrintJob([&] { Frame()->PrintWithMode(); });
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(Frame()->m_nPrintScaleMode, 0);
    PsImage img;
    ASSERT_TRUE(FirstImage(ps, &img));
    CPrinterDC dc;
    const int pw = dc.GetDeviceCaps(HORZRES), ph = dc.GetDeviceCaps(VERTRES), dpi = dc.GetDeviceCaps(LOGPIXELSX);
    CClientDC screen(View());
    const double wIn = (double)View()->m_cxClient / screen.GetDeviceCaps(LOGPIXELSX);
    const double hIn = (double)View()->m_cyClient / screen.GetDeviceCaps(LOGPIXELSY);
    EXPECT_EQ(img.cx, (int)std::lround(dpi * wIn));
    EXPECT_EQ(img.x, (int)std::lround((pw - dpi * wIn) / 2));
    EXPECT_EQ(img.y, (int)std::lround((ph - dpi * hIn) / 2));
    ExpectAllGround(img);
}

TEST_F(DrapeonPrinter, DirectPrintPrintsOnTheDefaultPrinterWithoutADialog)
{
    bool bDialog = false;
    AfxSetDialogTestHook([&](CDialog* p) {
        bDialog = true;
        p->EndDialog(IDCANCEL);
    });
    std::string ps = PrintJob([&] { View()->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT); });
    AfxSetDialogTestHook(nullptr);
    EXPECT_FALSE(bDialog);
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(CTestPrintJobs::CountPages(ps), 1);
    PsImage img;
    EXPECT_TRUE(FirstImage(ps, &img));
    EXPECT_EQ(View()->m_captureDib.m_hDib, nullptr);
}

// Runs in a Wine prefix without printers (ctest entry drapeon_app_noprinter_tests).
TEST_F(Printing, NoPrinterTellsTheUserAndKeepsNoCapture)
{
    if (CTestPrintJobs::PrinterInstalled())
        GTEST_SKIP() << "this prefix has a printer";
    m_boxes->Clear();
    View()->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    View()->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    ASSERT_EQ(m_boxes->Boxes().size(), 2u);
    EXPECT_EQ(m_boxes->Boxes()[0].text, AfxLoadStandardString(AFX_IDP_NO_PRINTER));
    EXPECT_EQ(CPreviewView::FromFrame(Frame()), nullptr);
    EXPECT_EQ(View()->m_captureDib.m_hDib, nullptr);
    EXPECT_TRUE(View()->IsWindowVisible());
}

// On the screen, with nothing else in front: the preview's page shows the captured ground where
// the picture lies (best fit: across the page's width from its top).
class DrapeonPreviewScreen : public Printing {
};

TEST_F(DrapeonPreviewScreen, ThePreviewPageShowsTheCapturedPicture)
{
    View()->SnapshotToReference();
    Paint();
    Frame()->m_nPrintScaleMode = 1;
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* pPreview = CPreviewView::FromFrame(Frame());
    ASSERT_NE(pPreview, nullptr);
    pPreview->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump();
    CRect rc;
    pPreview->GetClientRect(&rc);
    CClientDC dc(pPreview);
    EXPECT_EQ(dc.GetPixel(rc.CenterPoint().x, rc.CenterPoint().y), kGround);
    EXPECT_EQ(dc.GetPixel(2, 2), ::GetSysColor(COLOR_APPWORKSPACE));
    pPreview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
}

} // namespace
