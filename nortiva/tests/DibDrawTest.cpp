#include "DibTesting.h"

using namespace dibtest;

namespace {

// A 24-bit DIB section selected into a memory DC, to draw into and read back.
class CCanvas {
public:
    CCanvas(int w, int h) : m_w(w), m_h(h)
    {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 24;
        m_dc = CreateCompatibleDC(nullptr);
        m_bmp = CreateDIBSection(m_dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_old = SelectObject(m_dc, m_bmp);
        PatBlt(m_dc, 0, 0, w, h, BLACKNESS);
    }
    ~CCanvas()
    {
        Deselect();
        DeleteObject(m_bmp);
        DeleteDC(m_dc);
    }
    // GetDIBits wants a bitmap that no DC holds.
    void Deselect()
    {
        if (m_old != nullptr)
            SelectObject(m_dc, m_old);
        m_old = nullptr;
    }
    HDC DC() const { return m_dc; }
    HBITMAP Bitmap() const { return m_bmp; }
    // 0xRRGGBB at (x, y), y from the top.
    uint32_t At(int x, int y) const
    {
        GdiFlush();
        const uint8_t* p = m_bits + ((m_w * 3 + 3) & ~3) * (m_h - 1 - y) + 3 * x;
        return uint32_t(p[0] | (p[1] << 8) | (p[2] << 16));
    }

private:
    int m_w, m_h;
    HDC m_dc;
    HBITMAP m_bmp;
    HGDIOBJ m_old;
    uint8_t* m_bits = nullptr;
};

// 4 x 2: the top row red, the bottom row blue.
Bytes TwoRows() { return MakeDib(4, 2, 24, [](int, int j) { return j == 1 ? 0xFF0000u : 0x0000FFu; }); }

class DibDraw : public NortivaTest {};

TEST_F(DibDraw, DrawPutsTheBitmapTheRightWayUp)
{
    CCanvas c(8, 8);
    CDibHandle h(TwoRows());
    EXPECT_TRUE(dibDraw(c.DC(), h, nullptr, 2, 3));
    EXPECT_EQ(c.At(2, 3), 0xFF0000u);
    EXPECT_EQ(c.At(5, 4), 0x0000FFu);
    EXPECT_EQ(c.At(1, 3), 0u);
    EXPECT_TRUE(dibStretch(c.DC(), h, nullptr, 0, 0, 8, 8));
    EXPECT_EQ(c.At(7, 0), 0xFF0000u);
    EXPECT_EQ(c.At(0, 7), 0x0000FFu);
    EXPECT_FALSE(dibDraw(c.DC(), nullptr, nullptr, 0, 0));
    EXPECT_FALSE(dibStretch(c.DC(), nullptr, nullptr, 0, 0, 1, 1));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"dibDraw: No DIB passed!", "dibStretch: No DIB passed!"}));
}

TEST_F(DibDraw, DeviceBitmapsRoundTrip)
{
    CDibHandle h(TwoRows());
    HBITMAP ddb = dibDIBToDDB(h, nullptr);
    ASSERT_NE(ddb, nullptr);
    CCanvas c(6, 6);
    EXPECT_TRUE(dibDrawDDB(c.DC(), ddb, nullptr, 1, 1));
    EXPECT_EQ(c.At(1, 1), 0xFF0000u);
    EXPECT_EQ(c.At(4, 2), 0x0000FFu);
    EXPECT_TRUE(dibStretchDDB(c.DC(), ddb, nullptr, 0, 0, 6, 6));
    EXPECT_EQ(c.At(5, 5), 0x0000FFu);
    EXPECT_EQ(c.At(0, 0), 0xFF0000u);
    DeleteObject(ddb);

    // A 24-bit device bitmap with its own bit count and no compression gives 24 bits back.
    CCanvas src(5, 3);
    CDibHandle pic(MakeDib(5, 3, 24, [](int i, int j) { return uint32_t(0x102030 * (i + 1) + j); }));
    dibDraw(src.DC(), pic, nullptr, 0, 0);
    src.Deselect();
    CDibHandle back(dibDDBToDIB(src.Bitmap(), nullptr, 0, 0));
    ASSERT_NE(HDIB(back), nullptr);
    Bytes b = back.Bytes();
    dib::Layout l = LayoutOf(b);
    EXPECT_EQ(l.header.biBitCount, 24);
    EXPECT_EQ(l.width, 5u);
    EXPECT_EQ(l.height, 3u);
    EXPECT_EQ(l.header.biCompression, dib::kRgb);
    EXPECT_EQ(l.header.biXPelsPerMeter, 2953);
    Bytes want = pic.Bytes();
    EXPECT_EQ(0, memcmp(b.data() + 40, want.data() + 40, size_t(l.imageBytes)));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DibDraw, DeviceBitmapFailures)
{
    CCanvas c(2, 2);
    EXPECT_FALSE(dibDrawDDB(c.DC(), nullptr, nullptr, 0, 0));
    EXPECT_FALSE(dibStretchDDB(c.DC(), nullptr, nullptr, 0, 0, 1, 1));
    EXPECT_EQ(dibDIBToDDB(nullptr, nullptr), nullptr);
    EXPECT_EQ(dibDDBToDIB(nullptr, nullptr, 0, 0), nullptr);
    EXPECT_EQ(dibDDBToDIB(c.Bitmap(), nullptr, 7, 0), nullptr);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"dibDrawDDB: No DDB passed!", "dibStretchDDB: No DDB!",
                                                 "dibDIBToDDB: No DIB passed!", "dibDDBToDIB: No DDB passed!",
                                                 "dibDDBToDIB: Error in GetDIBits during data transfer!"}));
}

TEST_F(DibDraw, PalettesFromTheTableOrTheCube)
{
    std::vector<dib::Rgb> t = {{1, 2, 3, 0}, {4, 5, 6, 0}};
    CDibHandle pal(MakeDib(2, 2, 1, [](int, int) { return 0; }, t));
    HPALETTE p = dibCreatePalette(pal);
    ASSERT_NE(p, nullptr);
    PALETTEENTRY e[3] = {};
    EXPECT_EQ(GetPaletteEntries(p, 0, 3, e), 2u);
    EXPECT_EQ(e[1].peRed, 6);
    EXPECT_EQ(e[1].peBlue, 4);
    DeleteObject(p);
    CDibHandle rgb(MakeDib(2, 2, 24, [](int, int) { return 0; }));
    p = dibCreatePalette(rgb);
    EXPECT_EQ(GetPaletteEntries(p, 0, 256, nullptr), 256u);
    GetPaletteEntries(p, 255, 1, e);
    EXPECT_EQ(e[0].peRed, 224);
    EXPECT_EQ(e[0].peGreen, 224);
    EXPECT_EQ(e[0].peBlue, 192);
    DeleteObject(p);
    CDibHandle os2(Bytes{12, 0, 0, 0, 4, 0, 4, 0, 1, 0, 8, 0});
    EXPECT_EQ(dibCreatePalette(os2), nullptr);
    EXPECT_EQ(dibCreatePalette(nullptr), nullptr);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"dibCreatePalette: No support of OS/2 DIBs!",
                                                 "dibCreatePalette: No DIB passed!"}));
}

class DibEdit : public NortivaTest {};

TEST_F(DibEdit, CopyIsAByteCopyOfTheWholeBlock)
{
    Bytes b = MakeDib(3, 3, 8, [](int i, int j) { return uint32_t(i * j); });
    b.push_back(0x77); // whatever follows the bitmap is copied too
    CDibHandle h(b), c(dibCopy(h));
    EXPECT_NE(HDIB(c), HDIB(h));
    EXPECT_EQ(c.Bytes(), b);
    EXPECT_EQ(dibCopy(nullptr), nullptr);
    EXPECT_EQ(Texts(), std::vector<std::string>{"dibCopy: No DIB passed!"});
}

TEST_F(DibEdit, CropTakesTheBottomRowsAndIsCutToTheSource)
{
    Bytes src = MakeDib(6, 4, 24, [](int i, int j) { return uint32_t(i + 16 * j); });
    CDibHandle h(src);
    CDibHandle bottom(dibCrop(h, 1, 0, 2, 2));
    Bytes b = bottom.Bytes();
    EXPECT_EQ(dibGetWidth(bottom), 2);
    EXPECT_EQ(GetPixel(b, 0, 0), 1u);
    EXPECT_EQ(GetPixel(b, 1, 1), 2u + 16);
    CDibHandle cut(dibCrop(h, 4, 3, 10, 10));
    EXPECT_EQ(dibGetWidth(cut), 2);
    EXPECT_EQ(dibGetHeight(cut), 1);
    EXPECT_EQ(GetPixel(cut.Bytes(), 1, 0), 5u + 48);
    CDibHandle rle(RleDib(MakeDib(4, 4, 8, [](int, int) { return 1; })));
    EXPECT_EQ(dibCrop(rle, 0, 0, 1, 1), nullptr);
    EXPECT_EQ(dibCrop(nullptr, 0, 0, 1, 1), nullptr);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"dibCrop: No support for RLE-Bitmaps!", "dibCrop: No DIB passed!"}));
}

TEST_F(DibEdit, GreyKeepsIndicesBelowSixteenBits)
{
    std::vector<dib::Rgb> t = {{0, 0, 255, 0}, {0, 255, 0, 0}};
    Bytes src = MakeDib(3, 1, 8, [](int i, int) { return uint32_t(i & 1); }, t);
    CDibHandle h(src), g(dibGray(h));
    Bytes b = g.Bytes();
    EXPECT_EQ(b.size(), src.size());
    EXPECT_EQ(b[40 + 2], 76);
    EXPECT_EQ(b[44 + 1], 150);
    EXPECT_EQ(0, memcmp(b.data() + 48, src.data() + 48, 4)) << "indices stay";
    EXPECT_EQ(h.Bytes(), src) << "the source is not changed";
    CDibHandle rgb(MakeDib(2, 1, 24, [](int, int) { return 0xFFFFFFu; })), g8(dibGray(rgb));
    EXPECT_EQ(dibGetBitPerPixel(g8), 8);
    EXPECT_EQ(GetPixel(g8.Bytes(), 1, 0), 255u);
    EXPECT_EQ(dibGray(nullptr), nullptr);
    EXPECT_EQ(Texts(), std::vector<std::string>{"dibGray: No DIB passed!"});
}

TEST_F(DibEdit, HalfSize)
{
    CDibHandle h(MakeDib(5, 5, 8, [](int i, int j) { return uint32_t(i + 10 * j); }));
    CDibHandle s(dibSmallSize(h));
    Bytes b = s.Bytes();
    EXPECT_EQ(dibGetWidth(s), 2);
    EXPECT_EQ(GetPixel(b, 1, 1), 22u);
    CDibHandle rle(RleDib(MakeDib(4, 4, 8, [](int, int) { return 1; })));
    EXPECT_EQ(dibSmallSize(rle), nullptr);
    EXPECT_EQ(Texts(), std::vector<std::string>{"dibSmallSize: It's a RLE-DIB!"});
}

} // namespace
