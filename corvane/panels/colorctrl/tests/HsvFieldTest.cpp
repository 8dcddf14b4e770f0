// The colour field in a window of its own: its pixels read back in each kind of mode, its
// point from the mouse, its inverting marker, its cursor and its message chosen by the
// program.
#include "ColorConvert.h"
#include "ControlHost.h"
#include "HsvField.h"

#include <gtest/gtest.h>

namespace {

const UINT kCursor = 150;           // the cursor of Corvane's resources
const UINT kNotify = WM_USER + 8;   // as Corvane's field tells

class HsvField : public ::testing::Test {
protected:
    HsvField() : m_field(kCursor, kNotify)
    {
        m_host.Make(300, 300);
        // A static edge of one pixel: the client area is 255 pixels wide and high, so that
        // field coordinates are client coordinates.
        m_field.Create(CRect(10, 10, 267, 267), &m_host, 10004);
    }
    COLORREF At(int x, int y) { return PixelOf(&m_field, x, y); }
    void Press(UINT message, int x, int y) { m_field.SendMessage(message, MK_LBUTTON, MAKELPARAM(x, y)); }

    CControlHost m_host;
    CHsvField m_field;
};

COLORREF FromHsv(double h, double s, double v)
{
    int r, g, b;
    HsvFractionsToRgbBytes(h, s, v, &r, &g, &b);
    return RGB(r, g, b);
}

TEST_F(HsvField, TakesItsScalesFromTheClientArea)
{
    CRect rc;
    m_field.GetClientRect(&rc);
    ASSERT_EQ(rc.Width(), 255);
    EXPECT_FLOAT_EQ(m_field.m_fScaleX, 1.0f);
    EXPECT_FLOAT_EQ(m_field.m_fScaleY, 1.0f);
    EXPECT_NE(m_field.GetExStyle() & WS_EX_STATICEDGE, 0u);
}

TEST_F(HsvField, PaintsTheTwoFreeComponentsAlongXAndY)
{
    m_field.SetAll(200, 10, 20, 0, 0, 0);
    for (POINT p : {POINT{0, 0}, POINT{10, 20}, POINT{128, 3}, POINT{254, 254}})
        EXPECT_EQ(At(p.x, p.y), RGB(200, p.x, p.y)) << p.x << "," << p.y;
    m_field.SetMode(2);
    EXPECT_EQ(At(30, 40), RGB(30, 10, 40));
    m_field.SetMode(3);
    EXPECT_EQ(At(30, 40), RGB(30, 40, 20));

    // Hue fixed: saturation along x, value down y; the top row is black.
    m_field.SetAll(0, 0, 0, 120, 0, 0);
    m_field.SetMode(4);
    EXPECT_EQ(At(200, 0), RGB(0, 0, 0));
    EXPECT_EQ(At(0, 200), FromHsv(120, 0, 200 * (100.0 / 255) * 0.01));
    EXPECT_EQ(At(254, 254), FromHsv(120, 254 * (100.0 / 255) * 0.01, 254 * (100.0 / 255) * 0.01));
    // Saturation fixed: hue along x, value down y.
    m_field.SetAll(0, 0, 0, 0, 50, 0);
    m_field.SetMode(5);
    EXPECT_EQ(At(100, 0), RGB(0, 0, 0));
    EXPECT_EQ(At(85, 254), FromHsv(85 * (360.0 / 255), 0.5, 254 * (100.0 / 255) * 0.01));
    // Value fixed: hue along x, saturation down y; the top row is the grey of the value.
    m_field.SetAll(0, 0, 0, 0, 0, 100);
    m_field.SetMode(6);
    EXPECT_EQ(At(77, 0), RGB(255, 255, 255));
    EXPECT_EQ(At(170, 254), FromHsv(170 * (360.0 / 255), 254 * (100.0 / 255) * 0.01, 1.0));
}

TEST_F(HsvField, APressPicksThePointAndTellsTheParent)
{
    m_field.SetAll(255, 7, 7, 0, 97, 100);
    Press(WM_LBUTTONDOWN, 0, 0);
    int r, g, b, h, s, v;
    m_field.GetAll(&r, &g, &b, &h, &s, &v);
    EXPECT_EQ(RGB(r, g, b), RGB(255, 0, 0));
    EXPECT_EQ(h, 0);
    EXPECT_EQ(s, 100);
    EXPECT_EQ(v, 100);
    Press(WM_MOUSEMOVE, 254, 254);
    Press(WM_LBUTTONUP, 254, 254);
    m_field.GetAll(&r, &g, &b, &h, &s, &v);
    EXPECT_EQ(RGB(r, g, b), RGB(255, 254, 254));
    EXPECT_EQ(s, 0); // derived: (255 - 254) / 255 truncates to 0 percent
    ASSERT_EQ(m_host.SentOf(kNotify).size(), 2u);
    EXPECT_EQ(m_host.SentOf(kNotify)[0].wParam, 0u);
    EXPECT_EQ(m_host.SentOf(kNotify)[0].lParam, 0);
    EXPECT_EQ(::GetCapture(), nullptr);

    // A move without the button is only a move.
    m_field.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(m_host.SentOf(kNotify).size(), 2u);

    // The HSV modes derive red, green and blue.
    m_field.SetAll(0, 0, 0, 120, 0, 0);
    m_field.SetMode(4);
    Press(WM_LBUTTONDOWN, 254, 254);
    Press(WM_LBUTTONUP, 254, 254);
    m_field.GetAll(&r, &g, &b, &h, &s, &v);
    EXPECT_EQ(h, 120);
    EXPECT_EQ(s, 99);
    EXPECT_EQ(v, 99);
    EXPECT_EQ(RGB(r, g, b), RGB(2, 252, 2));
    m_field.SetMode(6);
    Press(WM_LBUTTONDOWN, 85, 128);
    Press(WM_LBUTTONUP, 85, 128);
    m_field.GetAll(&r, &g, &b, &h, &s, &v);
    EXPECT_EQ(h, 120);
    EXPECT_EQ(s, 50);
}

// How many pixels of the box around (x, y) differ from the field's own colour there.
int MarkedPixels(CHsvField& field, int x, int y)
{
    field.UpdateWindow();
    HDC hdc = ::GetDC(field.m_hWnd);
    int n = 0;
    for (int j = y - 6; j <= y + 6; j++) {
        for (int i = x - 6; i <= x + 6; i++) {
            if (i >= 0 && j >= 0 && i < 255 && j < 255 && ::GetPixel(hdc, i, j) != field.ColorAt(i, j))
                n++;
        }
    }
    ::ReleaseDC(field.m_hWnd, hdc);
    return n;
}

TEST_F(HsvField, TheMarkerInvertsAndIsErasedByDrawingItAgain)
{
    m_field.SetAll(90, 0, 0, 0, 0, 0);
    m_field.UpdateWindow();
    Press(WM_LBUTTONDOWN, 50, 50);
    Press(WM_LBUTTONUP, 50, 50);
    EXPECT_GT(MarkedPixels(m_field, 50, 50), 20);
    Press(WM_LBUTTONDOWN, 150, 150);
    Press(WM_LBUTTONUP, 150, 150);
    EXPECT_EQ(MarkedPixels(m_field, 50, 50), 0);
    EXPECT_GT(MarkedPixels(m_field, 150, 150), 20);

    // After a new mode the field is painted afresh: the first point draws one circle and
    // erases none (there is none left to erase).
    m_field.SetMode(2);
    m_field.UpdateWindow();
    EXPECT_EQ(MarkedPixels(m_field, 150, 150), 0);
    Press(WM_LBUTTONDOWN, 100, 60);
    Press(WM_LBUTTONUP, 100, 60);
    EXPECT_EQ(MarkedPixels(m_field, 150, 150), 0);
    EXPECT_GT(MarkedPixels(m_field, 100, 60), 20);
}

TEST_F(HsvField, ShowsTheCursorOfItsProgram)
{
    HCURSOR hCursor = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kCursor));
    ASSERT_NE(hCursor, nullptr);
    EXPECT_EQ(m_field.m_hCursor, hCursor);
    ::SetCursor(nullptr);
    EXPECT_TRUE(m_field.SendMessage(WM_SETCURSOR, (WPARAM)m_field.m_hWnd, MAKELPARAM(HTBORDER, WM_MOUSEMOVE)));
    EXPECT_EQ(::GetCursor(), hCursor);
}

TEST(HsvFieldProgram, AnotherProgramGivesItsOwnMessageAndCursor)
{
    // The 3D style program's field: its cursor resource and message.
    CControlHost host;
    ASSERT_TRUE(host.Make(100, 100));
    CHsvField field(152, WM_USER + 11);
    ASSERT_TRUE(field.Create(CRect(0, 0, 52, 52), &host, 1));
    EXPECT_EQ(field.m_hCursor, ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(152)));
    field.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 40));
    field.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 40));
    EXPECT_EQ(host.SentOf(WM_USER + 11).size(), 1u);
    EXPECT_TRUE(host.SentOf(WM_USER + 8).empty());
    int r, g, b, h, s, v;
    field.GetAll(&r, &g, &b, &h, &s, &v);
    EXPECT_EQ(g, 51);  // 10 x 255 / 50
    EXPECT_EQ(b, 204); // 40 x 255 / 50
}

TEST(HsvFieldProgram, AFieldWithoutRoomKeepsFiniteScales)
{
    CControlHost host;
    ASSERT_TRUE(host.Make(100, 100));
    CHsvField field(150, WM_USER + 8);
    ASSERT_TRUE(field.Create(CRect(0, 0, 2, 1), &host, 1));
    EXPECT_FLOAT_EQ(field.m_fScaleX, 255.0f);
    EXPECT_FLOAT_EQ(field.m_fScaleY, 255.0f);
    field.UpdateWindow();
    field.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 0));
    field.SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(host.SentOf(WM_USER + 8).size(), 1u);
}

} // namespace
