// Captures of device contexts and painting them: through GDI from ordinary contexts, through
// glReadPixels from the current OpenGL context.
#include "SceneTesting.h"

#include "CaptureDib.h"
#include "Dib.h"

namespace {

// A 32-bit DIB section in a memory DC: GDI pixels that can be read back.
class CPixelDC {
public:
    CPixelDC(int w, int h)
    {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* pBits = nullptr;
        m_dc.Attach(::CreateCompatibleDC(nullptr));
        m_hSection = ::CreateDIBSection(m_dc.GetSafeHdc(), &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
        m_hOld = ::SelectObject(m_dc.GetSafeHdc(), m_hSection);
        Fill(0, 0, w, h, RGB(255, 255, 255));
    }
    ~CPixelDC()
    {
        ::SelectObject(m_dc.GetSafeHdc(), m_hOld);
        ::DeleteObject(m_hSection);
        ::DeleteDC(m_dc.Detach());
    }
    void Fill(int l, int t, int r, int b, COLORREF cr)
    {
        RECT rc = {l, t, r, b};
        HBRUSH brush = ::CreateSolidBrush(cr);
        ::FillRect(m_dc.GetSafeHdc(), &rc, brush);
        ::DeleteObject(brush);
    }
    COLORREF At(int x, int y) { return ::GetPixel(m_dc.GetSafeHdc(), x, y); }
    CDC m_dc;

private:
    HBITMAP m_hSection;
    HGDIOBJ m_hOld;
};

// An 8 x 6 picture: white, a red block at the top left (0..3, 0..2), a blue pixel at (7, 5).
void Draw(CPixelDC& pixels)
{
    pixels.Fill(0, 0, 3, 2, RGB(255, 0, 0));
    pixels.Fill(7, 5, 8, 6, RGB(0, 0, 255));
}

TEST(CaptureDib, CopiesAnOrdinaryContextAndPaintsIt)
{
    CPixelDC source(8, 6);
    Draw(source);
    CCaptureDib capture;
    RECT any = {0, 0, 1, 1};
    CPixelDC empty(2, 2);
    EXPECT_EQ(capture.Paint(empty.m_dc.GetSafeHdc(), any, any), 0); // nothing captured yet
    ASSERT_TRUE(capture.Capture(&source.m_dc, 0, 0, 8, 6));
    ASSERT_NE(capture.m_hDib, nullptr);
    EXPECT_EQ(capture.m_pInfo->bmiHeader.biWidth, 8);
    EXPECT_EQ(capture.m_pInfo->bmiHeader.biHeight, 6);
    EXPECT_EQ((BYTE*)capture.m_pBits, (BYTE*)DibFindBits((LPSTR)capture.m_pInfo));
    EXPECT_EQ(capture.m_palette.GetSafeHandle(), nullptr); // a true-colour device has none

    // Equal rectangles: unstretched, the source measured from the picture's top.
    CPixelDC target(8, 6);
    RECT dest = {1, 1, 4, 3}, src = {2, 1, 5, 3};
    EXPECT_NE(capture.Paint(target.m_dc.GetSafeHdc(), dest, src), 0);
    EXPECT_EQ(target.At(1, 1), RGB(255, 0, 0));     // source (2, 1)
    EXPECT_EQ(target.At(2, 1), RGB(255, 255, 255)); // source (3, 1)
    EXPECT_EQ(target.At(1, 2), RGB(255, 255, 255)); // source (2, 2)
    EXPECT_EQ(target.At(0, 0), RGB(255, 255, 255)); // outside the destination

    // Another size: stretched over the destination.
    CPixelDC big(16, 12);
    RECT all = {0, 0, 16, 12}, whole = {0, 0, 8, 6};
    EXPECT_NE(capture.Paint(big.m_dc.GetSafeHdc(), all, whole), 0);
    EXPECT_EQ(big.At(4, 2), RGB(255, 0, 0));
    EXPECT_EQ(big.At(6, 4), RGB(255, 255, 255));
    EXPECT_EQ(big.At(15, 11), RGB(0, 0, 255));

    capture.Free();
    EXPECT_EQ(capture.m_hDib, nullptr);
    EXPECT_EQ(capture.m_pBits, nullptr);
    EXPECT_FALSE(capture.Capture(&source.m_dc, 0, 0, 0, 6));
}

TEST(CaptureDib, ReadsTheRenderedFrameOfTheCurrentGLContext)
{
    CTestGLContext gl(32, 16);
    ASSERT_TRUE(gl.IsReady());
    gl.Clear(RGB(10, 200, 30));
    glColor3ub(250, 0, 120);
    glRecti(0, 12, 8, 16); // the top-left 8 x 4 pixels, y up
    glFinish();
    CDC dc;
    dc.Attach(gl.DC());
    CCaptureDib capture;
    ASSERT_TRUE(capture.Capture(&dc, 0, 0, 32, 20)); // four rows more than the frame has
    dc.Detach();
    ASSERT_NE(capture.m_hDib, nullptr);
    EXPECT_EQ(capture.m_pInfo->bmiHeader.biBitCount, 24);
    EXPECT_EQ(capture.m_pInfo->bmiHeader.biHeight, 20);
    // Bottom-up rows: DIB row 19 is the window's top row.
    EXPECT_EQ(Pixel24(capture.m_hDib, 0, 19), 0xFA0078u);
    EXPECT_EQ(Pixel24(capture.m_hDib, 7, 16), 0xFA0078u);
    EXPECT_EQ(Pixel24(capture.m_hDib, 8, 19), 0x0AC81Eu);
    EXPECT_EQ(Pixel24(capture.m_hDib, 7, 15), 0x0AC81Eu);
    EXPECT_EQ(Pixel24(capture.m_hDib, 31, 4), 0x0AC81Eu); // the frame's bottom row
    EXPECT_EQ(Pixel24(capture.m_hDib, 31, 3), 0u);        // below the frame: black
    GLint alignment = 0;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4);
}

TEST(CaptureDib, BitmapToDibRefusesBitFields)
{
    CPixelDC pixels(4, 4);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(pixels.m_dc.GetSafeHdc(), 4, 4);
    EXPECT_EQ(CCaptureDib::BitmapToDib(hBitmap, BI_BITFIELDS, nullptr, &pixels.m_dc), nullptr);
    HGLOBAL h = CCaptureDib::BitmapToDib(hBitmap, BI_RGB, nullptr, &pixels.m_dc);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(DibCheckBlock(h));
    ::GlobalFree(h);
    ::DeleteObject(hBitmap);
}

} // namespace
