// Colour replacement: the arithmetic on pixel rows, and the dialog driven as a user would,
// two pixels picked in the picture and the new colour chosen in the colour dialog.
#include "ColourIds.h"
#include "ColourReplace.h"
#include "ColourTesting.h"
#include "Nortiva.h"
#include "ReplaceColourDialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace colourreplace;

TEST(ColourReplace, PixelsNearEitherPickTakeTheNewColourShadedByTheFirst)
{
    const uint32_t a = RGB(200, 100, 50), b = RGB(180, 90, 40), crNew = RGB(0, 0, 255);
    EXPECT_EQ(Tolerance(a, b), 20);
    struct Case {
        uint32_t pixel;
        bool bMatches;
        uint32_t result;
    } const kCases[] = {
        {RGB(100, 50, 25), false, 0},
        {RGB(190, 95, 45), true, RGB(0, 0, 229)},
        {RGB(200, 100, 50), true, RGB(0, 0, 255)},
        {RGB(160, 70, 20), true, RGB(0, 0, 102)}, // within 20 of b only; the share is taken against a
        {RGB(220, 120, 70), true, RGB(0, 0, 255)}, // a share above 1 counts as 1
        {RGB(221, 100, 50), false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pixel);
        EXPECT_EQ(Matches(c.pixel, a, b, 20), c.bMatches);
        if (c.bMatches) {
            EXPECT_EQ(Recolour(c.pixel, a, crNew), c.result);
        }
    }
}

TEST(ColourReplace, AZeroChannelOfTheFirstPickCountsAsAFullShare)
{
    // Picking the same pixel twice: tolerance 0, exactly that colour becomes the new one.
    const uint32_t a = RGB(0, 128, 255);
    EXPECT_EQ(Tolerance(a, a), 0);
    EXPECT_EQ(Recolour(a, a, RGB(10, 20, 30)), RGB(10, 20, 30));
    // Nothing picked: black on black, only black matches and it takes the whole new colour.
    EXPECT_TRUE(Matches(RGB(0, 0, 0), 0, 0, 0));
    EXPECT_FALSE(Matches(RGB(0, 0, 1), 0, 0, 0));
    EXPECT_EQ(Recolour(RGB(0, 0, 0), 0, RGB(9, 8, 7)), RGB(9, 8, 7));
}

TEST(ColourReplace, RowsAreChangedInPlaceWithinTheirWidth)
{
    // Two rows of three pixels (blue, green, red), padded to 12 bytes.
    uint8_t rows[24] = {50, 100, 200, 1, 2, 3, 50, 100, 200, 0xEE, 0xEE, 0xEE,
                        9, 9, 9, 50, 100, 200, 4, 5, 6, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(ReplaceInRows(rows, 3, 2, 12, RGB(200, 100, 50), RGB(200, 100, 50), RGB(0, 255, 0)), 3u);
    const uint8_t expected[24] = {0, 255, 0, 1, 2, 3, 0, 255, 0, 0xEE, 0xEE, 0xEE,
                                  9, 9, 9, 0, 255, 0, 4, 5, 6, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(std::memcmp(rows, expected, sizeof rows), 0);
}

// An 8-bit picture: the left half palette entry 0 (red 200, green 100, blue 50), the right
// half entry 1 (red 100, green 50, blue 25).
HDIB MakeEightBitPicture(int w, int h)
{
    const int nStride = (w + 3) & ~3;
    const size_t nSize = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD) + (size_t)nStride * h;
    HDIB hDib = ::GlobalAlloc(GHND, nSize);
    BYTE* p = (BYTE*)::GlobalLock(hDib);
    BITMAPINFOHEADER* bih = (BITMAPINFOHEADER*)p;
    *bih = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, h, 1, 8, BI_RGB, (DWORD)(nStride * h), 0, 0, 256, 0};
    RGBQUAD* pal = (RGBQUAD*)(p + sizeof(BITMAPINFOHEADER));
    pal[0] = RGBQUAD{50, 100, 200, 0};
    pal[1] = RGBQUAD{25, 50, 100, 0};
    BYTE* pBits = (BYTE*)(pal + 256);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            pBits[y * nStride + x] = x < w / 2 ? 0 : 1;
    ::GlobalUnlock(hDib);
    return hDib;
}

std::vector<BYTE> Bytes(HDIB hDib)
{
    const BYTE* p = (const BYTE*)::GlobalLock(hDib);
    std::vector<BYTE> v(p, p + ::GlobalSize(hDib));
    ::GlobalUnlock(hDib);
    return v;
}

// The colour of a pixel of a 24-bit picture, rows from the top.
COLORREF PixelOf(HDIB hDib, int x, int yFromTop)
{
    const BYTE* p = (const BYTE*)::GlobalLock(hDib);
    const BITMAPINFOHEADER* bih = (const BITMAPINFOHEADER*)p;
    const int nStride = (bih->biWidth * 3 + 3) & ~3;
    const BYTE* px = (const BYTE*)dibGetBits((LPVOID)p) + (bih->biHeight - 1 - yFromTop) * nStride + x * 3;
    COLORREF cr = RGB(px[2], px[1], px[0]);
    ::GlobalUnlock(hDib);
    return cr;
}

class ReplaceColour : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Make(200, 100));
        m_hSource = MakeEightBitPicture(40, 40);
        m_before = Bytes(m_hSource);
    }
    void TearDown() override
    {
        AfxSetDialogTestHook(nullptr);
        ::GlobalFree(m_hSource);
    }
    INT_PTR Run(std::function<void(CReplaceColourDialog*)> fn)
    {
        AfxSetDialogTestHook([fn](CDialog* pDlg) {
            CReplaceColourDialog* p = dynamic_cast<CReplaceColourDialog*>(pDlg);
            ASSERT_NE(p, nullptr);
            p->ShowWindow(SW_SHOW);
            p->UpdateWindow();
            fn(p);
        });
        m_dlg.SetSourceImage(m_hSource);
        return m_dlg.DoModal();
    }
    // A pick in the source window at a client point, as drawn there.
    static void PickAt(CReplaceColourDialog* p, int x, int y)
    {
        p->m_wndSource.UpdateWindow();
        ClickAt(&p->m_wndSource, x, y);
    }
    // A click in the new-colour box, answered in the colour dialog with crNew (or Cancel).
    static void ChooseNewColour(CReplaceColourDialog* p, COLORREF crNew, bool bOk = true)
    {
        AfxSetDialogTestHook([crNew, bOk](CDialog* pDlg) {
            CColorDialog* pColour = dynamic_cast<CColorDialog*>(pDlg);
            ASSERT_NE(pColour, nullptr);
            pColour->m_cc.rgbResult = crNew;
            pColour->EndDialog(bOk ? IDOK : IDCANCEL);
        });
        CRect rc;
        p->GetDlgItem(IDC_REPLACE_NEW)->GetWindowRect(&rc);
        p->ScreenToClient(&rc);
        p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
        p->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    }
    CColourHost m_owner;
    CReplaceColourDialog m_dlg{&m_owner};
    HDIB m_hSource = nullptr;
    std::vector<BYTE> m_before;
};

TEST_F(ReplaceColour, TheSamePixelPickedTwiceReplacesExactlyThatColour)
{
    EXPECT_EQ(Run([](CReplaceColourDialog* p) {
                  CString strCaption;
                  p->GetWindowText(strCaption);
                  EXPECT_EQ(strCaption, "REPLACE COLOUR");
                  EXPECT_EQ(p->m_wndSource.GetDlgCtrlID(), IDC_REPLACE_SOURCE);
                  EXPECT_EQ(p->m_wndResult.GetDlgCtrlID(), IDC_REPLACE_RESULT);
                  PickAt(p, 3, 3);
                  EXPECT_EQ(p->m_wndSource.FirstColour(), RGB(200, 100, 50));
                  EXPECT_EQ(p->m_wndOld.m_crColor, RGB(200, 100, 50));
                  PickAt(p, 4, 4);
                  EXPECT_EQ(p->m_wndSource.SecondColour(), RGB(200, 100, 50));
                  // Cancel in the colour dialog changes nothing.
                  ChooseNewColour(p, RGB(0, 0, 255), false);
                  EXPECT_EQ(p->Result(), nullptr);
                  ChooseNewColour(p, RGB(0, 0, 255));
                  ASSERT_NE(p->Result(), nullptr);
                  EXPECT_EQ(p->m_crNew, RGB(0, 0, 255));
                  EXPECT_EQ(p->m_wndResult.GetPicture(), p->Result());
                  p->SendMessage(WM_COMMAND, IDOK);
              }),
              IDOK);
    HDIB hResult = m_dlg.GetResultImage();
    ASSERT_NE(hResult, m_hSource);
    EXPECT_EQ(dibGetBitPerPixel(hResult), 24) << "an 8-bit source gives a 24-bit result";
    EXPECT_EQ(PixelOf(hResult, 5, 5), RGB(0, 0, 255));
    EXPECT_EQ(PixelOf(hResult, 35, 5), RGB(100, 50, 25)) << "(100, 50, 25) is kept";
    EXPECT_EQ(Bytes(m_hSource), m_before) << "the source is the opener's";
    ::GlobalFree(hResult);
}

TEST_F(ReplaceColour, CancelAfterAReplacementLeavesThePictureAsItWas)
{
    EXPECT_EQ(Run([](CReplaceColourDialog* p) {
                  CRect rc;
                  p->m_wndSource.GetClientRect(&rc);
                  PickAt(p, 3, 3);
                  PickAt(p, rc.Width() * 3 / 4, 3);
                  EXPECT_EQ(p->m_wndSource.SecondColour(), RGB(100, 50, 25));
                  ChooseNewColour(p, RGB(0, 255, 0));
                  ASSERT_NE(p->Result(), nullptr);
                  p->SendMessage(WM_COMMAND, IDCANCEL);
                  EXPECT_EQ(p->Result(), nullptr);
              }),
              IDCANCEL);
    EXPECT_EQ(m_dlg.GetResultImage(), m_hSource);
    EXPECT_EQ(Bytes(m_hSource), m_before);
}

TEST_F(ReplaceColour, NoPicksReplaceOnlyBlack)
{
    EXPECT_EQ(Run([](CReplaceColourDialog* p) {
                  ChooseNewColour(p, RGB(0, 255, 0));
                  p->SendMessage(WM_COMMAND, IDOK);
              }),
              IDOK);
    HDIB hResult = m_dlg.GetResultImage();
    ASSERT_NE(hResult, m_hSource);
    EXPECT_EQ(PixelOf(hResult, 5, 5), RGB(200, 100, 50));
    EXPECT_EQ(PixelOf(hResult, 35, 5), RGB(100, 50, 25));
    ::GlobalFree(hResult);
}

} // namespace
