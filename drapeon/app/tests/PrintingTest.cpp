// Printing a picture of the view: the print mode command, the capture of the screen pass, the
// page placement on the test printer's page, print preview, and printed jobs of the test
// printer (suite DrapeonPrinter, a ctest entry of its own that holds the printer).
#include "ToolFixture.h"

#include "DrapeonDoc.h"
#include "SettingsDialogs.h"
#include "resource.h"

#include "fwpreview.h"
#include "testing/fwtesting.h"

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
    ASSERT_TRUE(View()->CapturePrintPicture());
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
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* pPreview = CPreviewView::FromFrame(Frame());
    ASSERT_NE(pPreview, nullptr);
    ASSERT_NE(View()->m_captureDib.m_hDib, nullptr);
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
}

TEST_F(Printing, ACancelledPrintDialogFreesTheCapture)
{
    AfxSetDialogTestHook([](CDialog* p) { p->EndDialog(IDCANCEL); });
    View()->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(View()->m_captureDib.m_hDib, nullptr);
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
