// The colour swatch on a static of its own: its colour painted over the whole client area,
// and what a click and a double click tell the parent.
#include "ColorSwatch.h"
#include "ControlHost.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorSwatch, PaintsItsColourAndTellsItsClicks)
{
    CControlHost host;
    ASSERT_TRUE(host.Make(120, 80));
    HWND hStatic = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"Static", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY | WS_BORDER, 10,
                                     10, 60, 30, host.m_hWnd, (HMENU)1142, nullptr, nullptr);
    ASSERT_NE(hStatic, nullptr);
    CColorSwatch swatch;
    ASSERT_TRUE(swatch.SubclassWindow(hStatic));
    EXPECT_EQ(swatch.m_crColor, RGB(0, 0, 0));
    swatch.SetColor(RGB(12, 34, 56));
    CRect rc;
    swatch.GetClientRect(&rc);
    for (POINT p : {POINT{0, 0}, POINT{rc.right / 2, rc.bottom / 2}, POINT{rc.right - 1, rc.bottom - 1}})
        EXPECT_EQ(PixelOf(&swatch, p.x, p.y), RGB(12, 34, 56)) << p.x << "," << p.y;

    swatch.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    swatch.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    swatch.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
    ASSERT_EQ(host.SentOf(WM_SWATCHCLICKED).size(), 1u);
    EXPECT_EQ(host.SentOf(WM_SWATCHCLICKED)[0].wParam, 0u);
    EXPECT_EQ(host.SentOf(WM_SWATCHCLICKED)[0].lParam, (LPARAM)hStatic);
    ASSERT_EQ(host.SentOf(WM_PICKCOLOR).size(), 1u);
    EXPECT_EQ(host.SentOf(WM_PICKCOLOR)[0].wParam, (WPARAM)hStatic);
    EXPECT_EQ(host.SentOf(WM_PICKCOLOR)[0].lParam, (LPARAM)RGB(12, 34, 56));
    EXPECT_EQ(WM_SWATCHCLICKED, WM_USER + 5u);
    EXPECT_EQ(WM_PICKCOLOR, WM_USER + 6u);
}

} // namespace
