// Entities drawn with GDI into a memory bitmap.
#include "ShxDCPainter.h"
#include "ShxFixtures.h"
#include "ShxFont.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace shxtest;

namespace {

// A 64 x 64 white top-down bitmap selected into a memory device context with a black pen.
class CCanvas {
public:
    CCanvas()
    {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = kSize;
        bi.bmiHeader.biHeight = -kSize;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        m_hDC = CreateCompatibleDC(nullptr);
        m_hBitmap = CreateDIBSection(m_hDC, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pBits), nullptr, 0);
        m_hOld = SelectObject(m_hDC, m_hBitmap);
        PatBlt(m_hDC, 0, 0, kSize, kSize, WHITENESS);
        SelectObject(m_hDC, GetStockObject(BLACK_PEN));
    }
    ~CCanvas()
    {
        SelectObject(m_hDC, m_hOld);
        DeleteObject(m_hBitmap);
        DeleteDC(m_hDC);
    }
    HDC Dc() const { return m_hDC; }
    bool Ink(int x, int y) const
    {
        GdiFlush();
        return (m_pBits[y * kSize + x] & 0xFFFFFF) == 0;
    }
    // Any ink within one pixel of (x, y): rasterisation may put a curve a pixel off.
    bool InkNear(int x, int y) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Ink(x + dx, y + dy))
                    return true;
        return false;
    }

    static const int kSize = 64;

private:
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
    DWORD* m_pBits = nullptr;
};

TEST(DrawOnDC, PolylineDrawsEverySegment)
{
    CCanvas canvas;
    CShxGroup group;
    CShxPolyline* p = new CShxPolyline;
    p->AddVertex(Vertex(10, 10, 0));
    p->AddVertex(Vertex(50.7, 10, 0));
    p->AddVertex(Vertex(50, 50, 0));
    group.Add(p);
    CShxDCPainter dc(canvas.Dc());
    group.Draw(dc);
    EXPECT_TRUE(canvas.Ink(10, 10));
    EXPECT_TRUE(canvas.Ink(30, 10));
    EXPECT_TRUE(canvas.Ink(50, 30));
    EXPECT_FALSE(canvas.Ink(30, 30));
    EXPECT_FALSE(canvas.Ink(51, 10)); // 50.7 is truncated
}

TEST(DrawOnDC, ArcRunsCounterClockwiseOnTheDevice)
{
    CCanvas canvas;
    CShxGroup group;
    group.Add(new CShxArc(Vertex(32, 32, 0), Vertex(52, 32, 0), Vertex(12, 32, 0)));
    CShxDCPainter dc(canvas.Dc());
    group.Draw(dc);
    EXPECT_TRUE(canvas.InkNear(32, 12));
    EXPECT_FALSE(canvas.InkNear(32, 52));
}

// A glyph mirrored for a device whose y axis points down stands upright.
TEST(DrawOnDC, MirroredGlyphIsUpright)
{
    CShxFont font;
    // A stem from (0, 0) up to (0, 1), then a quarter circle from (1, 0) to (0, 1) about the origin.
    std::string def = Def({2, 1, 0x44, 2, 8, 4, 0xFC, 1, 10, 4, 0x02, 0});
    ASSERT_TRUE(font.LoadFromMemory("C:\\f\\a.shx", Bytes(ShapesFile(4, 0, {{'a', def}})), nullptr));
    CShxGroup group;
    ASSERT_TRUE(font.DrawChar('a', CShxFont::codeBase, group));
    ASSERT_EQ(Describe(group), "P 0,0 0,1; A 0,0 1,0 0,1");
    for (int i = 0; i < group.GetCount(); ++i) {
        CShxEntity* e = group.GetAt(i);
        e->ScaleBy(20);
        e->MirrorY();
        e->MoveX(32);
        e->MoveY(32);
    }
    CCanvas canvas;
    CShxDCPainter dc(canvas.Dc());
    group.Draw(dc);
    EXPECT_TRUE(canvas.Ink(32, 15));   // the stem rises from (32, 32)
    EXPECT_FALSE(canvas.Ink(32, 45));
    EXPECT_TRUE(canvas.InkNear(46, 18)); // the arc bows to the upper right
    EXPECT_FALSE(canvas.InkNear(46, 46));
}

} // namespace
