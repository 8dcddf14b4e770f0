// Resizing device-dependent bitmaps through the 24-bit buffers.
#include "SceneTesting.h"

#include "Dib.h"
#include "ResizeBitmap.h"

namespace {

HBITMAP Bitmap(int w, int h, const std::function<uint32_t(int, int)>& pixel)
{
    HGLOBAL dib = ToBlock(Dib24(w, h, pixel));
    HBITMAP hBitmap = DibToDdb(dib, nullptr);
    GlobalFree(dib);
    return hBitmap;
}

// The picture of a bitmap as a 24-bit packed bitmap; the caller frees it.
HGLOBAL Read(HBITMAP hBitmap) { return DdbToDib(hBitmap, nullptr); }

TEST(ResizeBitmap, HalvingAveragesAndEnlargingRepeats)
{
    HBITMAP source = Bitmap(
        4, 4, [](int x, int y) { return (uint32_t)((x / 2) * 100 << 16 | (y / 2) * 60 << 8 | (x + y) % 2 * 3); });
    HBITMAP half = ResizeBitmap(source, 2, 2);
    ASSERT_NE(half, nullptr);
    BITMAP bm;
    ASSERT_NE(GetObjectW(half, sizeof bm, &bm), 0);
    EXPECT_EQ(bm.bmWidth, 2);
    EXPECT_EQ(bm.bmHeight, 2);
    HGLOBAL dib = Read(half);
    ASSERT_NE(dib, nullptr);
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 2; x++) // blue averages 0, 3, 3, 0: 1.5, rounded up
            EXPECT_EQ(Pixel24(dib, x, y), (uint32_t)(x * 100 << 16 | y * 60 << 8 | 2)) << x << "," << y;
    GlobalFree(dib);

    HBITMAP row = Bitmap(2, 1, [](int x, int) { return x ? 0x102030u : 0xA0B0C0u; });
    HBITMAP wide = ResizeBitmap(row, 4, 1);
    dib = Read(wide);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(Pixel24(dib, 0, 0), 0xA0B0C0u);
    EXPECT_EQ(Pixel24(dib, 1, 0), 0xA0B0C0u);
    EXPECT_EQ(Pixel24(dib, 2, 0), 0x102030u);
    EXPECT_EQ(Pixel24(dib, 3, 0), 0x102030u);
    GlobalFree(dib);

    // Top-down buffers: the top row stays on top.
    HBITMAP tall = Bitmap(1, 2, [](int, int y) { return y ? 0xFF0000u : 0x0000FFu; });
    HBITMAP taller = ResizeBitmap(tall, 1, 4);
    dib = Read(taller);
    EXPECT_EQ(Pixel24(dib, 0, 0), 0x0000FFu);
    EXPECT_EQ(Pixel24(dib, 0, 3), 0xFF0000u);
    GlobalFree(dib);
    for (HBITMAP h : {source, half, row, wide, tall, taller})
        DeleteObject(h);
}

TEST(ResizeBitmap, RefusedSizes)
{
    HBITMAP source = Bitmap(2, 2, [](int, int) { return 0u; });
    EXPECT_EQ(ResizeBitmap(source, 65536, 2), nullptr);
    EXPECT_EQ(ResizeBitmap(source, 2, 0), nullptr);
    EXPECT_EQ(ResizeBitmap(source, -1, 2), nullptr);
    EXPECT_EQ(ResizeBitmap(nullptr, 2, 2), nullptr);
    DeleteObject(source);
}

} // namespace
