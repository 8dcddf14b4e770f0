// The Fill Colors dialog driven by messages through the test hook: stops made, moved and
// dropped, OK refused with fewer than two, the direction box, the modes, the settings file
// read (also damaged) and written; and the band fill painted into a memory DC, checked
// pixel for pixel.
#include "FillColorsDlg.h"
#include "MainFrm.h"
#include "PickColorDlg.h"
#include "PanelFixture.h"
#include "resource.h"

#include <cmath>
#include <cstring>

namespace {

const char kTooFew[] = "Mistake! at least choose two kinds of colors";

// Whether a modal dialog still runs its loop.
struct CModalLoop : CDialog {
    static BOOL Running(CDialog& dlg) { return static_cast<CModalLoop&>(dlg).m_bContinueModal; }
};

class FillColors : public CPanelFixture {
protected:
    void SetUp() override
    {
        ASSERT_NE(MakeFrame(), nullptr);
        m_app.m_pMainWnd = m_pFrame;
        m_pFrame->m_crForeground = RGB(10, 20, 30);
        AfxDeleteFile(Path());
    }
    CString Path() { return m_app.m_profile.m_strPatternFolder + "\\FillMoreColor.dat"; }

    // Runs the dialog with the steps; the steps end it.
    int Run(std::function<void(CFillColorsDlg&)> steps, CFillColorsDlg* pDlg = nullptr)
    {
        CFillColorsDlg local(m_pFrame);
        CFillColorsDlg& dlg = pDlg != nullptr ? *pDlg : local;
        AfxSetDialogTestHook([&](CDialog*) {
            steps(dlg);
            if (CModalLoop::Running(dlg)) {
                ADD_FAILURE() << "the dialog was left open";
                dlg.EndDialog(IDABORT);
            }
        });
        return (int)dlg.DoModal();
    }
    static CPoint InStrip(CFillColorsDlg& dlg, int y)
    {
        CRect rc = dlg.ControlRect(IDC_FILL_STRIP);
        return CPoint(rc.left + rc.Width() / 2, rc.top + y);
    }
    static void Up(CFillColorsDlg& dlg, CPoint pt) { dlg.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y)); }
    // A new stop dragged from the current-colour swatch and dropped at pt.
    static void DropNew(CFillColorsDlg& dlg, CPoint pt)
    {
        dlg.SendMessage(WM_SWATCHCLICKED, 0, (LPARAM)dlg.m_wndCurColor.m_hWnd);
        dlg.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        Up(dlg, pt);
    }
    static void DragStop(CFillColorsDlg& dlg, int i, CPoint pt)
    {
        dlg.SendMessage(WM_SWATCHCLICKED, 0, (LPARAM)dlg.m_arrStopSwatches[i]->m_hWnd);
        Up(dlg, pt);
    }
    static void Ok(CFillColorsDlg& dlg) { dlg.SendMessage(WM_COMMAND, IDOK); }
    static int CentreY(CFillColorsDlg& dlg, int i)
    {
        CRect rc;
        dlg.m_arrStopSwatches[i]->GetWindowRect(&rc);
        dlg.ScreenToClient(&rc);
        return (rc.top + rc.bottom) / 2;
    }
    static void SetColor(CFillColorsDlg& dlg, COLORREF cr) { dlg.m_wndCurColor.SetColor(cr); }
};

TEST_F(FillColors, TheFirstUseHasNoStopsAndOkWantsTwoColours)
{
    CMessageBoxScript boxes;
    CFillColorsDlg dlg(m_pFrame);
    const int nResult = Run(
        [&](CFillColorsDlg& d) {
            EXPECT_EQ(d.m_arrStops.GetSize(), 0);
            EXPECT_EQ(d.m_wndCurColor.m_crColor, RGB(10, 20, 30));
            EXPECT_EQ(d.m_bSmooth, 1);
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_FILL_SMOOTH), 1u);
            EXPECT_GT(d.m_nSwatchSize[0], 0);
            Ok(d);
            SetColor(d, RGB(255, 0, 0));
            DropNew(d, InStrip(d, 20));
            Ok(d);
            EXPECT_EQ(boxes.Boxes().size(), 2u);
            EXPECT_TRUE(CModalLoop::Running(d));
            SetColor(d, RGB(0, 0, 255));
            DropNew(d, InStrip(d, 120));
            ASSERT_EQ(d.m_arrStops.GetSize(), 2);
            EXPECT_EQ(d.m_nCurStop, 1);
            Ok(d);
        },
        &dlg);
    EXPECT_EQ(nResult, IDOK);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_STREQ((LPCTSTR)boxes.Boxes()[0].text, kTooFew);
    // The caller reads the stops after the window is gone.
    ASSERT_EQ(dlg.m_arrStops.GetSize(), 2);
    EXPECT_EQ(dlg.m_arrStops[0].m_crColor, RGB(255, 0, 0));
    EXPECT_EQ(dlg.m_arrStops[1].m_crColor, RGB(0, 0, 255));
    EXPECT_FLOAT_EQ(dlg.m_arrStops[0].m_fSpan, 1.0f);
    EXPECT_EQ(dlg.m_arrStopSwatches.GetSize(), 0);

    std::string bytes;
    ASSERT_TRUE(AfxReadWholeFile(Path(), bytes));
    ASSERT_EQ(bytes.size(), 68u);
    multifill::FillSettings s;
    ASSERT_TRUE(multifill::ParseSettings(bytes, s));
    EXPECT_EQ(s.crCurrent, (uint32_t)RGB(0, 0, 255));
    EXPECT_EQ(s.nMode, 1);
    EXPECT_EQ(s.stops[1].crColor, (uint32_t)RGB(0, 0, 255));
    EXPECT_EQ(s.stops[0].bottom - s.stops[0].top, dlg.m_nSwatchSize[1]);

    // The next opening shows them again, where they were.
    Run([&](CFillColorsDlg& d) {
        ASSERT_EQ(d.m_arrStops.GetSize(), 2);
        CRect rc;
        d.m_arrStopSwatches[0]->GetWindowRect(&rc);
        d.ScreenToClient(&rc);
        EXPECT_EQ(rc.top, s.stops[0].top);
        EXPECT_EQ(d.m_wndCurColor.m_crColor, RGB(0, 0, 255));
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(FillColors, StopsDroppedOutsideTheStripGoAndNewOnesAreNotMade)
{
    Run([&](CFillColorsDlg& d) {
        const CRect rcStrip = d.ControlRect(IDC_FILL_STRIP);
        DropNew(d, CPoint(rcStrip.right + 30, rcStrip.top + 40));
        EXPECT_EQ(d.m_arrStops.GetSize(), 0);
        SetColor(d, RGB(255, 0, 0));
        DropNew(d, InStrip(d, 100));
        SetColor(d, RGB(0, 255, 0));
        DropNew(d, InStrip(d, 20));
        SetColor(d, RGB(0, 0, 255));
        DropNew(d, InStrip(d, 60));
        // Ordered top to bottom whatever the order of the drops.
        ASSERT_EQ(d.m_arrStops.GetSize(), 3);
        EXPECT_EQ(d.m_arrStops[0].m_crColor, RGB(0, 255, 0));
        EXPECT_EQ(d.m_arrStops[1].m_crColor, RGB(0, 0, 255));
        EXPECT_EQ(d.m_arrStops[2].m_crColor, RGB(255, 0, 0));
        EXPECT_FLOAT_EQ(d.m_arrStops[0].m_fSpan, 0.5f);
        // The top stop moved to the bottom takes its place there.
        DragStop(d, 0, InStrip(d, 140));
        EXPECT_EQ(d.m_nCurStop, 2);
        EXPECT_EQ(d.m_arrStops[2].m_crColor, RGB(0, 255, 0));
        EXPECT_EQ(CentreY(d, 2), InStrip(d, 140).y);
        // Two stops at one height: an empty band, the later one paints from there.
        DragStop(d, 0, InStrip(d, 100));
        EXPECT_EQ(d.m_arrStops[0].m_crColor, RGB(255, 0, 0));
        EXPECT_EQ(d.m_arrStops[1].m_crColor, RGB(0, 0, 255));
        EXPECT_EQ(d.m_arrStops[0].m_fSpan, 0.0f);
        // Dropped beside the strip, a stop is deleted with its swatch.
        HWND hGone = d.m_arrStopSwatches[1]->m_hWnd;
        DragStop(d, 1, CPoint(rcStrip.left - 20, rcStrip.top + 50));
        EXPECT_EQ(d.m_arrStops.GetSize(), 2);
        EXPECT_EQ(d.m_arrStopSwatches.GetSize(), 2);
        EXPECT_FALSE(::IsWindow(hGone));
        EXPECT_FLOAT_EQ(d.m_arrStops[0].m_fSpan, 1.0f);
        d.EndDialog(IDCANCEL);
    });
    // Cancel writes nothing.
    EXPECT_FALSE(AfxFileExists(Path()));
}

TEST_F(FillColors, TheDirectionBoxAndTheModes)
{
    CFillColorsDlg dlg(m_pFrame);
    Run(
        [&](CFillColorsDlg& d) {
            DropNew(d, InStrip(d, 10));
            DropNew(d, InStrip(d, 20));
            DropNew(d, InStrip(d, 50));
            const CRect rc = d.ControlRect(IDC_FILL_DIRECTION);
            const CPoint c((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
            d.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, rc.top + 2));
            EXPECT_EQ(d.m_dAngle, 1.57079632675);
            // The centre names no direction; outside the box nothing counts.
            d.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, c.y));
            EXPECT_EQ(d.m_dAngle, 1.57079632675);
            d.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.right + 3, c.y));
            EXPECT_EQ(d.m_dAngle, 1.57079632675);
            // Dragging in the box turns it on; the right edge itself belongs to the box.
            d.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(rc.right, c.y));
            EXPECT_EQ(d.m_dAngle, 0.0);
            d.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(rc.left, c.y));
            EXPECT_EQ(d.m_dAngle, 3.1415926535);
            // Modes change the spans, not the places.
            const int y0 = CentreY(d, 0), y2 = CentreY(d, 2);
            EXPECT_FLOAT_EQ(d.m_arrStops[0].m_fSpan, (float)(CentreY(d, 1) - y0) / (float)(y2 - y0));
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FILL_MULTICOLOUR, BN_CLICKED),
                          (LPARAM)d.GetDlgItem(IDC_FILL_MULTICOLOUR)->m_hWnd);
            EXPECT_EQ(d.m_bSmooth, 0);
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_FILL_MULTICOLOUR), 1u);
            EXPECT_EQ(d.m_arrStops[0].m_fSpan, (float)(CentreY(d, 1) - y0));
            EXPECT_EQ(d.m_arrStops[1].m_fSpan, (float)(y2 - CentreY(d, 1)));
            EXPECT_EQ(CentreY(d, 2), y2);
            Ok(d);
        },
        &dlg);
    std::string bytes;
    multifill::FillSettings s;
    ASSERT_TRUE(AfxReadWholeFile(Path(), bytes));
    ASSERT_TRUE(multifill::ParseSettings(bytes, s));
    EXPECT_EQ(s.nMode, 0);
    EXPECT_EQ(s.dAngle, 3.1415926535);
    EXPECT_EQ(s.stops.size(), 3u);
    EXPECT_EQ(dlg.m_bSmooth, 0);
}

TEST_F(FillColors, ADamagedSettingsFileIsTakenAsMissing)
{
    multifill::FillSettings good;
    good.crCurrent = RGB(1, 2, 3);
    good.nMode = 0;
    good.dAngle = 0.5;
    good.stops = {{24, 10, 34, 20, RGB(255, 0, 0), 0}, {24, 50, 34, 60, RGB(0, 255, 0), 0}};
    const std::string bytes = multifill::FormatSettings(good);
    const int32_t huge = 0x10000000, minus = -5, mode = 7;
    const double nan = std::nan("");
    auto with = [&](size_t at, const void* p, size_t n) {
        std::string b = bytes;
        std::memcpy(&b[at], p, n);
        return b;
    };
    const std::string damaged[] = {bytes.substr(0, 44), with(0, &huge, 4), with(0, &minus, 4), with(8, &mode, 4),
                                   with(12, &nan, 8), std::string("xyz")};
    for (const std::string& d : damaged) {
        ASSERT_TRUE(AfxTestWriteFile(Path(), d));
        Run([&](CFillColorsDlg& dlg) {
            EXPECT_EQ(dlg.m_arrStops.GetSize(), 0) << d.size();
            EXPECT_EQ(dlg.m_arrStopSwatches.GetSize(), 0);
            EXPECT_EQ(dlg.m_wndCurColor.m_crColor, RGB(10, 20, 30));
            EXPECT_EQ(dlg.m_bSmooth, 1);
            EXPECT_EQ(dlg.m_dAngle, 0.0);
            dlg.EndDialog(IDCANCEL);
        });
    }
    // The sound file: its stops, its mode with the spans recomputed from the places.
    ASSERT_TRUE(AfxTestWriteFile(Path(), bytes));
    Run([&](CFillColorsDlg& dlg) {
        ASSERT_EQ(dlg.m_arrStops.GetSize(), 2);
        EXPECT_EQ(dlg.m_arrStops[0].m_fSpan, 40.0f);
        EXPECT_EQ(dlg.m_bSmooth, 0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_FILL_MULTICOLOUR), 1u);
        EXPECT_EQ(dlg.m_dAngle, 0.5);
        EXPECT_EQ(dlg.m_wndCurColor.m_crColor, RGB(1, 2, 3));
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(FillColors, AFailedWriteKeepsTheOldSettingsAndStillFills)
{
    multifill::FillSettings old;
    old.stops = {{24, 10, 34, 20, RGB(255, 0, 0), 0}, {24, 50, 34, 60, RGB(0, 255, 0), 0}};
    const std::string bytes = multifill::FormatSettings(old);
    ASSERT_TRUE(AfxTestWriteFile(Path(), bytes));
    // The temporary file cannot be made: a folder holds its name.
    const CString blocker = Path() + ".~wr";
    ASSERT_TRUE(AfxCreateFolderPath(blocker));
    const int nResult = Run([&](CFillColorsDlg& d) {
        DropNew(d, InStrip(d, 90));
        Ok(d);
    });
    ::RemoveDirectoryA(blocker);
    EXPECT_EQ(nResult, IDOK);
    std::string now;
    ASSERT_TRUE(AfxReadWholeFile(Path(), now));
    EXPECT_EQ(now, bytes);
}

TEST_F(FillColors, DragCursorsAndADoubleClickedStopTakesThePickedColour)
{
    Run([&](CFillColorsDlg& d) {
        const CRect rcStrip = d.ControlRect(IDC_FILL_STRIP);
        const HCURSOR hOver = AfxGetApp()->LoadCursor(IDC_DRAG_STRIP_CURSOR), hOut = AfxGetApp()->LoadCursor(IDC_DRAG_OUT_CURSOR);
        ASSERT_NE(hOver, nullptr);
        ASSERT_NE(hOut, nullptr);
        d.SendMessage(WM_SWATCHCLICKED, 0, (LPARAM)d.m_wndCurColor.m_hWnd);
        EXPECT_EQ(d.m_hCursor, hOut);
        const CPoint over = InStrip(d, 30);
        d.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(over.x, over.y));
        EXPECT_EQ(d.m_hCursor, hOver);
        d.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(rcStrip.right + 40, over.y));
        EXPECT_EQ(d.m_hCursor, hOut);
        // The button let go elsewhere: the new stop is abandoned.
        d.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(over.x, over.y));
        EXPECT_EQ(d.m_bDragNew, 0);
        EXPECT_NE(d.m_hCursor, hOut);
        Up(d, over);
        EXPECT_EQ(d.m_arrStops.GetSize(), 0);
        if (::GetCapture() == d.m_hWnd)
            ::ReleaseCapture();

        DropNew(d, InStrip(d, 20));
        DropNew(d, InStrip(d, 120));
        AfxSetDialogTestHook([](CDialog* pDlg) {
            CPickColorDlg* p = dynamic_cast<CPickColorDlg*>(pDlg);
            ASSERT_NE(p, nullptr);
            Type(p, IDC_PICK_RED, "12");
            Type(p, IDC_PICK_GREEN, "34");
            Type(p, IDC_PICK_BLUE, "56");
            p->SendMessage(WM_COMMAND, IDOK);
        });
        d.SendMessage(WM_PICKCOLOR, (WPARAM)d.m_arrStopSwatches[1]->m_hWnd, (LPARAM)d.m_arrStops[1].m_crColor);
        EXPECT_EQ(d.m_nCurStop, 1);
        EXPECT_EQ(d.m_arrStops[1].m_crColor, RGB(12, 34, 56));
        EXPECT_EQ(d.m_arrStopSwatches[1]->m_crColor, RGB(12, 34, 56));
        EXPECT_EQ(d.m_arrStops[0].m_crColor, RGB(10, 20, 30));
        // Cancelled, the current colour stays.
        AfxSetDialogTestHook([](CDialog* pDlg) { pDlg->SendMessage(WM_COMMAND, IDCANCEL); });
        d.SendMessage(WM_PICKCOLOR, (WPARAM)d.m_wndCurColor.m_hWnd, (LPARAM)d.m_wndCurColor.m_crColor);
        EXPECT_EQ(d.m_wndCurColor.m_crColor, RGB(10, 20, 30));
        EXPECT_EQ(d.m_bDragStop, 0);
        d.EndDialog(IDCANCEL);
    });
}

// ---- the band fill on a memory DC

class CFillCanvas {
public:
    CFillCanvas(int w, int h) : m_w(w), m_h(h)
    {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        m_dc.CreateCompatibleDC(nullptr);
        m_hBitmap = ::CreateDIBSection(m_dc.m_hDC, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pBits), nullptr, 0);
        m_hOld = ::SelectObject(m_dc.m_hDC, m_hBitmap);
        for (int i = 0; i < w * h; i++)
            m_pBits[i] = 0x808080;
    }
    ~CFillCanvas()
    {
        ::SelectObject(m_dc.m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
    }
    COLORREF At(int x, int y)
    {
        ::GdiFlush();
        const DWORD v = m_pBits[y * m_w + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    CDC m_dc;
    int m_w, m_h;

private:
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
    DWORD* m_pBits = nullptr;
};

COLORREF Grey(long long v) { return RGB((int)v, (int)v, (int)v); }

TEST(MultiColourFill, SmoothColumnsAndRowsPixelForPixel)
{
    const FillStop stops[] = {{RGB(0, 0, 0), 1.0f}, {RGB(255, 255, 255), 0.0f}};
    {
        // Direction 0: every column one grey, black at the left edge.
        CFillCanvas c(70, 30);
        c.m_dc.IntersectClipRect(5, 4, 65, 24);
        PaintMultiColourFill(&c.m_dc, CRect(5, 4, 65, 24), stops, 2, TRUE, 0.0);
        const float d = 255.0f / 60.0f;
        for (int x = 0; x < 70; x++) {
            for (int y = 0; y < 30; y++) {
                const bool bIn = x >= 5 && x < 65 && y >= 4 && y < 24;
                const COLORREF want = bIn ? Grey(multifill::RoundAway((double)((float)(x - 5) * d))) : RGB(128, 128, 128);
                ASSERT_EQ(c.At(x, y), want) << x << "," << y;
            }
        }
    }
    {
        // Straight up: rows from the bottom edge (black) to the top.
        CFillCanvas c(20, 50);
        c.m_dc.IntersectClipRect(0, 0, 20, 40);
        PaintMultiColourFill(&c.m_dc, CRect(0, 0, 20, 40), stops, 2, TRUE, 1.57079632675);
        const float d = 255.0f / 40.0f;
        for (int y = 0; y < 50; y++) {
            for (int x = 0; x < 20; x++) {
                const COLORREF want = y < 40 ? Grey(multifill::RoundAway((double)((float)(40 - y) * d))) : RGB(128, 128, 128);
                ASSERT_EQ(c.At(x, y), want) << x << "," << y;
            }
        }
    }
}

TEST(MultiColourFill, SlantedFillsCoverEveryRowOfTheRectangle)
{
    const FillStop stops[] = {{RGB(255, 0, 0), 1.0f}, {RGB(0, 0, 255), 0.0f}};
    // Each quadrant, the upward ones (whose lines end on the top row) included.
    for (double a : {0.6, 2.5, 3.8, 5.6}) {
        CFillCanvas c(60, 50);
        c.m_dc.IntersectClipRect(5, 5, 55, 45);
        PaintMultiColourFill(&c.m_dc, CRect(5, 5, 55, 45), stops, 2, TRUE, a);
        PaintMultiColourFill(&c.m_dc, CRect(5, 5, 55, 45), stops, 2, FALSE, a);
        for (int y = 0; y < 50; y++)
            for (int x = 0; x < 60; x++) {
                const bool bIn = x >= 5 && x < 55 && y >= 5 && y < 45;
                ASSERT_EQ(c.At(x, y) != RGB(128, 128, 128), bIn) << a << ": " << x << "," << y;
            }
    }
}

TEST(MultiColourFill, StripesOfTenAndThirtyRepeatWithoutTheThirdColour)
{
    const FillStop stops[] = {{RGB(255, 0, 0), 10.0f}, {RGB(0, 255, 0), 30.0f}, {RGB(0, 0, 255), 0.0f}};
    CFillCanvas c(200, 6);
    PaintMultiColourFill(&c.m_dc, CRect(0, 0, 200, 6), stops, 3, FALSE, 0.0);
    for (int x = 0; x < 200; x++) {
        for (int y = 0; y < 6; y++)
            ASSERT_EQ(c.At(x, y), (x % 40) < 10 ? RGB(255, 0, 0) : RGB(0, 255, 0)) << x << "," << y;
    }
    // All stops at one height paint nothing; nor does an empty rectangle.
    const FillStop level[] = {{RGB(255, 0, 0), 0.0f}, {RGB(0, 255, 0), 0.0f}};
    CFillCanvas e(20, 20);
    PaintMultiColourFill(&e.m_dc, CRect(0, 0, 20, 20), level, 2, FALSE, 0.0);
    PaintMultiColourFill(&e.m_dc, CRect(10, 10, 10, 20), stops, 3, FALSE, 0.0);
    for (int x = 0; x < 20; x++)
        ASSERT_EQ(e.At(x, 15), RGB(128, 128, 128));
}

TEST_F(FillColors, TheBarShadesFromStopToStopAndLeavesTheRestUnpainted)
{
    Run([&](CFillColorsDlg& d) {
        SetColor(d, RGB(0, 0, 0));
        DropNew(d, InStrip(d, 40));
        SetColor(d, RGB(200, 100, 0));
        DropNew(d, InStrip(d, 80));
        CRect rcClient;
        d.GetClientRect(&rcClient);
        const CRect bar = d.ControlRect(IDC_FILL_BAR);
        const int c0 = CentreY(d, 0), c1 = CentreY(d, 1), x = (bar.left + bar.right) / 2;
        for (int bSmooth : {1, 0}) {
            d.m_bSmooth = bSmooth;
            CFillCanvas c(rcClient.Width(), rcClient.Height());
            d.PaintBar(&c.m_dc);
            EXPECT_EQ(c.At(bar.left, c0 - 5), RGB(0, 0, 0)) << "the frame";
            EXPECT_EQ(c.At(x, c0 - 1), RGB(128, 128, 128)) << "above the first stop";
            EXPECT_EQ(c.At(x, c1 + 1), RGB(128, 128, 128)) << "below the last";
            EXPECT_EQ(c.At(x, c0), RGB(0, 0, 0));
            const int t = (c1 - c0) / 2;
            const COLORREF mid = bSmooth ? RGB((int)multifill::RoundAway(t * 200.0 / (c1 - c0)),
                                                (int)multifill::RoundAway(t * 100.0 / (c1 - c0)), 0)
                                          : RGB(0, 0, 0);
            EXPECT_EQ(c.At(x, c0 + t), mid) << bSmooth;
            EXPECT_EQ(c.At(x, c1), bSmooth ? RGB(200, 100, 0) : RGB(0, 0, 0));
        }
        d.EndDialog(IDCANCEL);
    });
}

} // namespace
