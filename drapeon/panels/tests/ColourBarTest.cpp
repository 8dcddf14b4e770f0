// The colour bar: value from the marker, the range checks, the modes' rules, what its parent
// hears and what it paints; the swatch button's painting.
#include "ColorBar.h"
#include "ColorConvert.h"
#include "ColourTesting.h"
#include "SwatchButton.h"

#include <gtest/gtest.h>

namespace {

class ColourBar : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_host.Make(300, 300)); }
    // A vertical bar whose gradient is 200 pixels long: 8 pixels above and below it.
    void MakeVertical(int nKind = 11)
    {
        ASSERT_TRUE(m_bar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 40, 226), &m_host, 10005, 0, nKind));
        ASSERT_EQ(m_bar.m_nLength, 200);
    }
    // The client y of marker position p on the vertical bar.
    int YAt(int p) const { return m_bar.m_rcGradient.bottom - p; }
    CColourHost m_host;
    CColorBar m_bar;
};

TEST_F(ColourBar, AVerticalRedBarTakesItsValueFromTheMarker)
{
    MakeVertical();
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, YAt(100)));
    EXPECT_EQ(m_bar.m_nRed, 127); // 100 x 1.275, truncated
    EXPECT_EQ(m_bar.GetValue(), 127);
    ASSERT_EQ(m_host.m_heard.size(), 1u);
    EXPECT_EQ(m_host.m_heard[0].message, (UINT)WM_BARVALUECHANGED);
    EXPECT_EQ(m_host.m_heard[0].wParam, 1127u);
    EXPECT_EQ((HWND)m_host.m_heard[0].lParam, m_bar.m_hWnd);
    EXPECT_EQ(::GetCapture(), m_bar.m_hWnd);

    m_bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, YAt(200)));
    EXPECT_EQ(m_bar.m_nRed, 255);
    // Hue, saturation and value follow red.
    EXPECT_EQ(m_bar.m_nHue, 0);
    EXPECT_EQ(m_bar.m_nSat, 100);
    EXPECT_EQ(m_bar.m_nVal, 100);

    m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, YAt(200)));
    ASSERT_EQ(m_host.m_heard.size(), 3u);
    EXPECT_EQ(m_host.m_heard[2].message, (UINT)WM_BARRELEASED);
    EXPECT_EQ(m_host.m_heard[2].wParam, 1000u);
    EXPECT_EQ(m_host.m_heard[2].lParam, 0);
    EXPECT_NE(::GetCapture(), m_bar.m_hWnd);
}

TEST_F(ColourBar, PressesBeyondTheEndsGiveTheMaximumAndZero)
{
    MakeVertical();
    m_bar.SetMode(4);
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 0));
    EXPECT_EQ(m_bar.m_nPos, 200);
    EXPECT_EQ(m_bar.m_nHue, 360);
    EXPECT_EQ(m_host.m_heard.back().wParam, 2360u);
    m_bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 300));
    EXPECT_EQ(m_bar.m_nPos, 0);
    EXPECT_EQ(m_bar.m_nHue, 0);
    m_bar.SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(m_host.m_heard.back().wParam, 2000u);
}

TEST_F(ColourBar, ValuesOutOfRangeAreRefused)
{
    MakeVertical();
    ASSERT_TRUE(m_bar.SetRgb(10, 20, 30));
    EXPECT_FALSE(m_bar.SetRgb(256, 0, 0));
    EXPECT_FALSE(m_bar.SetRgb(0, -1, 0));
    EXPECT_EQ(RGB(m_bar.m_nRed, m_bar.m_nGreen, m_bar.m_nBlue), RGB(10, 20, 30));
    m_bar.SetAll(1, 2, 3, 361, 0, 0);
    m_bar.SetHsv(0, 101, 0);
    m_bar.SetMode(7);
    EXPECT_EQ(RGB(m_bar.m_nRed, m_bar.m_nGreen, m_bar.m_nBlue), RGB(10, 20, 30));
    EXPECT_EQ(m_bar.m_nMode, 1);
    // SetAll keeps the marker where it was.
    const int nPos = m_bar.m_nPos;
    m_bar.SetAll(200, 0, 0, 0, 100, 78);
    EXPECT_EQ(m_bar.m_nRed, 200);
    EXPECT_EQ(m_bar.m_nPos, nPos);
}

TEST_F(ColourBar, SetHsvStoresByTheMode)
{
    MakeVertical();
    struct Case {
        int nMode;
        int h, s, v; // stored
    } const kCases[] = {
        {4, 120, 100, 100}, // the hue bar shows pure hues
        {5, 120, 50, 34},   // the value raised to 34
        {6, 120, 50, 20},
        {1, 0, 0, 0}, // nothing stored
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.nMode);
        m_bar.SetRgb(0, 0, 0);
        m_bar.SetMode(c.nMode);
        m_bar.SetHsv(120, 50, 20);
        EXPECT_EQ(m_bar.m_nHue, c.h);
        EXPECT_EQ(m_bar.m_nSat, c.s);
        EXPECT_EQ(m_bar.m_nVal, c.v);
        int r, g, b;
        HsvToRgbBytes(c.h, c.s, c.v, &r, &g, &b);
        EXPECT_EQ(RGB(m_bar.m_nRed, m_bar.m_nGreen, m_bar.m_nBlue), RGB(r, g, b));
    }
    // The marker stands at the mode's value: saturation 50 of 100 on 200 pixels.
    m_bar.SetMode(5);
    m_bar.SetHsv(120, 50, 80);
    EXPECT_EQ(m_bar.m_nPos, 100);
}

TEST_F(ColourBar, KindTenDrawsFrameAndMarkerWithoutGradient)
{
    for (int nKind : {10, 11}) {
        SCOPED_TRACE(nKind);
        CColorBar bar;
        ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 40, 226), &m_host, 10005, 0, nKind));
        bar.SetRgb(0, 0, 200);
        const RECT g = bar.m_rcGradient;
        // Inside: the gradient (line 100 of 200 is red 127), or the panel colour under a plain bar.
        const COLORREF crInside = PanelPixel(&bar, g.left + 3, g.top + 100);
        EXPECT_EQ(crInside, nKind == 10 ? kPanelColour : RGB(127, 0, 200));
        EXPECT_EQ(bar.StepColor(100), RGB(127, 0, 200));
        EXPECT_EQ(PanelPixel(&bar, g.left - 1, g.top + 20), RGB(0, 0, 0)) << "sunken frame, left";
        EXPECT_EQ(PanelPixel(&bar, g.right, g.top + 20), RGB(255, 255, 255)) << "sunken frame, right";
        // The marker's black outline at its apex beside the gradient, red 0 at the bottom.
        EXPECT_EQ(PanelPixel(&bar, g.right + 4, g.bottom), RGB(0, 0, 0));
        EXPECT_EQ(PanelPixel(&bar, g.right + 10, g.top), kPanelColour);
    }
}

TEST_F(ColourBar, AHorizontalBarGrowsToTheRight)
{
    ASSERT_TRUE(m_bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 116, 30), &m_host, 10005, 1, 11));
    ASSERT_EQ(m_bar.m_nLength, 100);
    m_bar.SetMode(6);
    m_bar.SetHsv(0, 100, 0);
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8 + 50, 5));
    EXPECT_EQ(m_bar.m_nVal, 50);
    EXPECT_EQ(RGB(m_bar.m_nRed, m_bar.m_nGreen, m_bar.m_nBlue), RGB(127, 0, 0));
    EXPECT_EQ(m_host.m_heard.back().wParam, 2050u);
    m_bar.SendMessage(WM_LBUTTONUP, 0, 0);
    // The gradient's left end is black, its right end full red.
    const RECT g = m_bar.m_rcGradient;
    EXPECT_EQ(PanelPixel(&m_bar, g.left, g.top + 2), RGB(0, 0, 0));
    EXPECT_EQ(PanelPixel(&m_bar, g.right - 1, g.top + 2), RGB(252, 0, 0));
}

TEST(SwatchButton, PaintsItsColourInAShadowFrameAndAFocusFrame)
{
    CPanelHost host;
    ASSERT_TRUE(host.Make(100, 60));
    CSwatchButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 40, 40), &host, 1079));
    button.SetValue(1, RGB(0, 0, 0));
    EXPECT_EQ(button.GetValue(), RGB(0, 0, 0));
    EXPECT_EQ(PanelPixel(&button, 15, 15), RGB(0, 0, 0));
    EXPECT_EQ(PanelPixel(&button, 0, 15), ::GetSysColor(COLOR_BTNSHADOW) & 0xFFFFFF);
    button.SetFocus();
    EXPECT_EQ(PanelPixel(&button, 0, 15), RGB(200, 0, 0));
    EXPECT_EQ(PanelPixel(&button, 1, 15), ::GetSysColor(COLOR_BTNSHADOW) & 0xFFFFFF);
}

} // namespace
