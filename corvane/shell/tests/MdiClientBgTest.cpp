#include "MdiClientBg.h"

#include "resource.h"

#include <gtest/gtest.h>

namespace {

// A 24-bit memory surface whose pixels the test reads.
class CSurface {
public:
    CSurface(int w, int h) : m_nWidth(w), m_pBits(nullptr)
    {
        BITMAPINFO bi = {};
        bi.bmiHeader = BITMAPINFOHEADER{40, w, -h, 1, 24, 0, 0, 0, 0, 0, 0};
        m_dc.CreateCompatibleDC(nullptr);
        m_hBitmap = CreateDIBSection(m_dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pBits), nullptr, 0);
        m_hOld = SelectObject(m_dc, m_hBitmap);
    }
    ~CSurface()
    {
        SelectObject(m_dc, m_hOld);
        DeleteObject(m_hBitmap);
    }
    CDC* Dc() { return &m_dc; }
    COLORREF At(int x, int y) const
    {
        GdiFlush();
        const BYTE* p = m_pBits + (size_t)y * ((m_nWidth * 3 + 3) & ~3) + 3 * x;
        return RGB(p[2], p[1], p[0]);
    }

private:
    CDC m_dc;
    int m_nWidth;
    BYTE* m_pBits;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

TEST(CMdiClientBg, TilesThePictureFromTheTopLeftCorner)
{
    CMdiClientBg client;
    ASSERT_TRUE(client.LoadPicture(IDB_MDI_BACKGROUND));
    const int w = client.m_image.m_nWidth, h = client.m_image.m_nHeight;
    ASSERT_GT(w, 1);
    ASSERT_GT(h, 1);
    const int cx = 2 * w + w / 2, cy = h + h / 3;
    ASSERT_TRUE(client.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, cx, cy, nullptr, nullptr));
    CSurface surface(cx, cy);
    EXPECT_TRUE(client.SendMessage(WM_ERASEBKGND, (WPARAM)surface.Dc()->m_hDC));
    for (int y = 0; y < cy; y += 7) {
        for (int x = 0; x < cx; x += 5) {
            COLORREF cr = 0;
            ASSERT_TRUE(client.m_image.GetPixel(x % w, y % h, cr));
            ASSERT_EQ(surface.At(x, y), cr) << x << "," << y;
        }
    }
    client.DestroyWindow();
}

TEST(CMdiClientBg, WithoutAPictureTheDefaultEraseRuns)
{
    CMdiClientBg client;
    EXPECT_FALSE(client.LoadPicture(9999));
    ASSERT_TRUE(client.CreateEx(0, AfxRegisterWndClass(0, nullptr, (HBRUSH)GetStockObject(BLACK_BRUSH)), "", WS_POPUP,
                                0, 0, 40, 30, nullptr, nullptr));
    CSurface surface(40, 30);
    surface.Dc()->FillSolidRect(0, 0, 40, 30, RGB(1, 2, 3));
    client.SendMessage(WM_ERASEBKGND, (WPARAM)surface.Dc()->m_hDC);
    EXPECT_EQ(surface.At(20, 15), RGB(0, 0, 0));
    client.DestroyWindow();
}

} // namespace
