// The colour bar in a window of its own: its layout and steps, what each setter stores, the
// marker dragged with the mouse and what the parent hears, and its gradient read back.
#include "ColorBar.h"
#include "ColorConvert.h"
#include "ControlHost.h"
#include "CorvaneMessages.h"

#include <gtest/gtest.h>

namespace {

struct Six {
    int r, g, b, h, s, v;
    bool operator==(const Six& o) const { return r == o.r && g == o.g && b == o.b && h == o.h && s == o.s && v == o.v; }
};

void PrintTo(const Six& s, std::ostream* os)
{
    *os << "(" << s.r << ", " << s.g << ", " << s.b << ", " << s.h << ", " << s.s << ", " << s.v << ")";
}

class ColorBar : public ::testing::Test {
protected:
    ColorBar() { m_host.Make(400, 300); }
    // A bar whose client area has that size.
    CColorBar* Make(int cx, int cy, BOOL bHorizontal)
    {
        if (!m_bar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + cx, 10 + cy), &m_host, 10000, bHorizontal))
            return nullptr;
        return &m_bar;
    }
    void Mouse(UINT message, int x, int y, UINT nFlags = MK_LBUTTON)
    {
        m_bar.SendMessage(message, nFlags, MAKELPARAM((short)x, (short)y));
    }
    Six All()
    {
        Six six;
        m_bar.GetAll(&six.r, &six.g, &six.b, &six.h, &six.s, &six.v);
        return six;
    }

    CControlHost m_host;
    CColorBar m_bar;
};

TEST_F(ColorBar, LaysTheGradientOutInsideItsMargins)
{
    const struct {
        int cx, cy;
        BOOL bHorizontal;
        RECT gradient;
        int nLength;
    } kCases[] = {
        {271, 30, TRUE, {8, 1, 263, 19}, 255},
        {116, 24, TRUE, {8, 1, 108, 13}, 100},
        {30, 200, FALSE, {1, 8, 19, 192}, 184},
        {12, 10, TRUE, {8, 1, 4, -1}, 1}, // too small for the margins: one step
        {5, 5, FALSE, {1, 8, -6, -3}, 1},
    };
    for (const auto& c : kCases) {
        CColorBar bar;
        ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, c.cx, c.cy), &m_host, 1, c.bHorizontal));
        EXPECT_EQ(CRect(bar.m_rcGradient), CRect(c.gradient)) << c.cx << "x" << c.cy;
        EXPECT_EQ(bar.m_nLength, c.nLength) << c.cx << "x" << c.cy;
        EXPECT_DOUBLE_EQ(bar.m_dStep255, 255.0 / c.nLength);
        EXPECT_DOUBLE_EQ(bar.m_dStep360, 360.0 / c.nLength);
        EXPECT_DOUBLE_EQ(bar.m_dStep100, 100.0 / c.nLength);
        bar.UpdateWindow(); // paints without a gradient bitmap when there is no room
    }
}

TEST_F(ColorBar, SettersStoreWhatTheirRangesAllow)
{
    ASSERT_NE(Make(271, 30, TRUE), nullptr);
    EXPECT_TRUE(m_bar.SetRgb(200, 100, 50));
    EXPECT_EQ(All(), (Six{200, 100, 50, 20, 75, 78}));
    EXPECT_EQ(m_bar.GetValue(), 200);
    EXPECT_EQ(m_bar.m_nPos, 200);
    for (auto bad : {Six{256, 0, 0}, Six{0, -1, 0}, Six{0, 0, 300}})
        EXPECT_FALSE(m_bar.SetRgb(bad.r, bad.g, bad.b));
    EXPECT_EQ(All(), (Six{200, 100, 50, 20, 75, 78}));

    // A new mode keeps the components and moves the marker to its own.
    m_bar.SetMode(3);
    EXPECT_EQ(m_bar.GetValue(), 50);
    EXPECT_EQ(m_bar.m_nPos, 50);
    m_bar.SetMode(7);
    m_bar.SetMode(0);
    EXPECT_EQ(m_bar.m_nMode, 3);

    // Modes 1 to 3 store no hue, saturation or value: red, green, blue come again from
    // the ones the bar holds.
    m_bar.SetHsv(300, 10, 10);
    EXPECT_EQ(All(), (Six{198, 99, 49, 20, 75, 78}));

    m_bar.SetMode(4);
    m_bar.SetHsv(120, 30, 30);
    EXPECT_EQ(All(), (Six{0, 255, 0, 120, 100, 100}));
    EXPECT_EQ(m_bar.GetValue(), 120);
    EXPECT_EQ(m_bar.m_nPos, 85); // 120 / (360 / 255)

    m_bar.SetMode(5);
    m_bar.SetHsv(0, 50, 10);
    EXPECT_EQ(m_bar.m_nVal, 34);
    EXPECT_EQ(m_bar.GetValue(), 50);
    m_bar.SetHsv(0, 50, 60);
    EXPECT_EQ(m_bar.m_nVal, 60);
    m_bar.SetMode(6);
    m_bar.SetHsv(240, 20, 10);
    EXPECT_EQ(All(), (Six{20, 20, 25, 240, 20, 10}));
    for (auto bad : {Six{0, 0, 0, 361, 0, 0}, Six{0, 0, 0, -1, 0, 0}, Six{0, 0, 0, 0, 101, 0}, Six{0, 0, 0, 0, 0, -5}})
        m_bar.SetHsv(bad.h, bad.s, bad.v);
    EXPECT_EQ(All(), (Six{20, 20, 25, 240, 20, 10}));

    // SetAll stores all six unchecked against each other, and leaves the marker.
    const int nPos = m_bar.m_nPos, nValue = m_bar.GetValue();
    m_bar.SetAll(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(All(), (Six{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(m_bar.m_nPos, nPos);
    EXPECT_EQ(m_bar.GetValue(), nValue);
    m_bar.SetAll(1, 2, 256, 4, 5, 6);
    m_bar.SetAll(1, 2, 3, 4, 5, 101);
    EXPECT_EQ(All(), (Six{1, 2, 3, 4, 5, 6}));
}

TEST_F(ColorBar, TheDraggedMarkerSetsTheValueAndTellsTheParent)
{
    ASSERT_NE(Make(271, 30, TRUE), nullptr);
    m_bar.SetRgb(0, 40, 60);
    Mouse(WM_LBUTTONDOWN, 8 + 128, 5);
    EXPECT_EQ(m_bar.m_nPos, 128);
    EXPECT_EQ(All().r, 128);
    EXPECT_EQ(::GetCapture(), m_bar.m_hWnd);
    Mouse(WM_MOUSEMOVE, 8 + 255, 5);
    EXPECT_EQ(All().r, 255);
    Mouse(WM_MOUSEMOVE, 500, 5); // beyond the high end
    EXPECT_EQ(m_bar.m_nPos, 255);
    Mouse(WM_MOUSEMOVE, -40, 5); // and the low end
    EXPECT_EQ(m_bar.m_nPos, 0);
    Mouse(WM_MOUSEMOVE, 100, 5, 0); // no button: no change
    EXPECT_EQ(m_bar.m_nPos, 0);
    Mouse(WM_LBUTTONUP, 0, 5, 0);
    EXPECT_EQ(::GetCapture(), nullptr);

    std::vector<CControlHost::Sent> changes = m_host.SentOf(WM_BARVALUECHANGED);
    ASSERT_EQ(changes.size(), 4u);
    const WPARAM kValues[] = {1128, 1255, 1255, 1000};
    for (size_t i = 0; i < changes.size(); i++) {
        EXPECT_EQ(changes[i].wParam, kValues[i]) << i;
        EXPECT_EQ(changes[i].lParam, (LPARAM)m_bar.m_hWnd) << i;
    }
    ASSERT_EQ(m_host.SentOf(WM_BARRELEASED).size(), 1u);
    EXPECT_EQ(m_host.SentOf(WM_BARRELEASED)[0].wParam, 1000u);
    EXPECT_EQ(m_host.SentOf(WM_BARRELEASED)[0].lParam, 0);
    // The dragged component moved the others of the other model along.
    EXPECT_EQ(All(), (Six{0, 40, 60, 200, 100, 23}));

    // The HSV modes report 2000 and the value of their own range.
    m_host.m_sent.clear();
    m_bar.SetMode(4);
    Mouse(WM_LBUTTONDOWN, 8 + 255, 5);
    Mouse(WM_LBUTTONUP, 8 + 255, 5, 0);
    EXPECT_EQ(m_host.SentOf(WM_BARVALUECHANGED)[0].wParam, 2360u);
    EXPECT_EQ(m_host.SentOf(WM_BARRELEASED)[0].wParam, 2000u);
    EXPECT_EQ(All().h, 360);
}

TEST_F(ColorBar, TheFarEndIsExactWhateverTheStep)
{
    // 100 steps: each 2.55, so that 100 x 2.55 would truncate below 255.
    ASSERT_NE(Make(116, 24, TRUE), nullptr);
    Mouse(WM_LBUTTONDOWN, 8 + 99, 5);
    EXPECT_EQ(All().r, 252);
    EXPECT_EQ(m_bar.StepColor(100), RGB(254, 0, 0));
    Mouse(WM_MOUSEMOVE, 8 + 100, 5);
    EXPECT_EQ(All().r, 255);
    EXPECT_EQ(m_bar.StepColor(100), RGB(255, 0, 0));
    m_bar.SetMode(5);
    Mouse(WM_MOUSEMOVE, 8 + 100, 5);
    EXPECT_EQ(All().s, 100);
    Mouse(WM_LBUTTONUP, 0, 0, 0);
}

TEST_F(ColorBar, AVerticalBarGrowsUpwards)
{
    ASSERT_NE(Make(30, 200, FALSE), nullptr);
    Mouse(WM_LBUTTONDOWN, 5, 192); // the bottom edge: the low end
    EXPECT_EQ(m_bar.m_nPos, 0);
    Mouse(WM_MOUSEMOVE, 5, 8); // the top edge
    EXPECT_EQ(m_bar.m_nPos, 184);
    EXPECT_EQ(All().r, 255);
    Mouse(WM_MOUSEMOVE, 5, 192 - 92);
    EXPECT_EQ(All().r, 127); // 92 x 255 / 184
    Mouse(WM_LBUTTONUP, 0, 0, 0);
}

TEST_F(ColorBar, PaintsTheGradientOfItsModeAndTheMarkerStrip)
{
    ASSERT_NE(Make(271, 30, TRUE), nullptr);
    m_bar.SetRgb(0, 40, 60);
    for (int i : {0, 100, 254})
        EXPECT_EQ(PixelOf(&m_bar, 8 + i, 5), RGB(i, 40, 60)) << i;
    EXPECT_EQ(PixelOf(&m_bar, 2, 19 + 4), RGB(192, 192, 192)); // the marker strip
    EXPECT_EQ(PixelOf(&m_bar, 7, 10), RGB(0, 0, 0));            // the frame's dark side
    m_bar.SetMode(4);
    for (int i : {0, 42, 170, 254}) {
        int r, g, b;
        HsvFractionsToRgbBytes(TruncToInt(i * (360.0 / 255)), 1.0, 1.0, &r, &g, &b);
        EXPECT_EQ(PixelOf(&m_bar, 8 + i, 5), RGB(r, g, b)) << i;
    }
    // Saturation: the hue and the value (at least 34) of the bar.
    m_bar.SetAll(0, 0, 0, 240, 0, 10);
    m_bar.SetMode(5);
    int r, g, b;
    HsvFractionsToRgbBytes(240, TruncToInt(200 * (100.0 / 255)) * 0.01, 0.34, &r, &g, &b);
    EXPECT_EQ(PixelOf(&m_bar, 8 + 200, 5), RGB(r, g, b));

    // A vertical bar draws step i on row (height - i) of its gradient.
    CColorBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(300, 10, 330, 210), &m_host, 2, FALSE));
    bar.SetRgb(10, 20, 30);
    bar.SetMode(2);
    EXPECT_EQ(PixelOf(&bar, 5, 8 + 183), RGB(10, TruncToInt(1 * (255.0 / 184)), 30));
    EXPECT_EQ(PixelOf(&bar, 5, 8), RGB(10, TruncToInt(184 * (255.0 / 184)), 30));
}

} // namespace
