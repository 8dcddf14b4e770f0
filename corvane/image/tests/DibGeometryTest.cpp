#include "DibConvert.h"
#include "DibGeometry.h"
#include "DibLayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
// A 24-bit picture in memory whose pixel (x, y) holds (x, y, tag) as blue, green, red.
struct Picture {
    std::vector<uint8_t> m_bytes;
    GeoPixels m_px;

    Picture(int w, int h, int nTag = 0, int nBytesPerPixel = 3)
    {
        int nStride = (int)DibStride(w, 8 * nBytesPerPixel);
        m_bytes.assign((size_t)nStride * h, 0xFF);
        m_px = GeoPixels{m_bytes.data(), w, h, nStride, nBytesPerPixel};
        if (nTag >= 0) {
            for (int y = 0; y < h; y++)
                for (int x = 0; x < w; x++)
                    Set(x, y, (uint32_t)(x | (y << 8) | (nTag << 16)));
        }
    }
    // 0x00RRGGBB as a number: red is the high byte.
    uint32_t Get(int x, int y) const
    {
        const uint8_t* p = m_px.At(x, y);
        uint32_t v = 0;
        for (int i = m_px.m_nBytesPerPixel - 1; i >= 0; i--)
            v = (v << 8) | p[i];
        return v;
    }
    void Set(int x, int y, uint32_t v)
    {
        uint8_t* p = m_px.At(x, y);
        for (int i = 0; i < m_px.m_nBytesPerPixel; i++)
            p[i] = (uint8_t)(v >> (8 * i));
    }
};

const uint32_t kWhite = 0xFFFFFF;

GeoMask WholeMask(int w, int h, GeoRect box)
{
    GeoMask mask;
    mask.Reset(box, w, h);
    mask.Include(box);
    return mask;
}

uint32_t Tag(int x, int y, int nTag = 0) { return ((uint32_t)x & 0xFF) | (((uint32_t)y & 0xFF) << 8) | ((uint32_t)nTag << 16); }
} // namespace

TEST(GeoMask, IsClippedToThePictureAndAnswersOutsideForTheRest)
{
    GeoMask mask;
    mask.Reset(GeoRect{-3, -2, 5, 4}, 4, 3);
    mask.Include(GeoRect{-10, 1, 10, 2});
    EXPECT_EQ(0, mask.m_map.left);
    EXPECT_EQ(4, mask.m_map.right);
    EXPECT_EQ(3, mask.m_map.bottom);
    EXPECT_TRUE(mask.In(0, 1));
    EXPECT_TRUE(mask.In(3, 1));
    EXPECT_FALSE(mask.In(4, 1));
    EXPECT_FALSE(mask.In(-1, 1));
    EXPECT_FALSE(mask.In(0, 0));
    EXPECT_FALSE(mask.In(0, 2));
}

TEST(GeoFlip, MirrorsTheMaskedBoxAndKeepsTheMiddle)
{
    // Height 4: rows 0..3 become 3..0. Height 5: row 2 stays.
    for (int h : {4, 5}) {
        Picture pic(3, h);
        GeoFlipVertical(pic.m_px, WholeMask(3, h, GeoRect{0, 0, 3, h}));
        for (int y = 0; y < h; y++)
            EXPECT_EQ(Tag(1, h - 1 - y), pic.Get(1, y)) << "height " << h << " row " << y;
    }
    Picture wide(5, 2);
    GeoFlipHorizontal(wide.m_px, WholeMask(5, 2, GeoRect{0, 0, 5, 2}));
    for (int x = 0; x < 5; x++)
        EXPECT_EQ(Tag(4 - x, 1), wide.Get(x, 1));
}

TEST(GeoFlip, MovesOnlyPixelsOfTheRegionAndNeverPastThePicture)
{
    // Only the top row is in the region: it trades with the bottom row of the box; a box
    // reaching below the picture finds no partner there and leaves the row alone.
    Picture pic(2, 4);
    GeoMask mask;
    mask.Reset(GeoRect{0, 0, 2, 4}, 2, 4);
    mask.Include(GeoRect{0, 0, 2, 1});
    GeoFlipVertical(pic.m_px, mask);
    EXPECT_EQ(Tag(0, 3), pic.Get(0, 0));
    EXPECT_EQ(Tag(0, 0), pic.Get(0, 3));
    EXPECT_EQ(Tag(0, 1), pic.Get(0, 1));

    Picture low(2, 3);
    GeoMask beyond;
    beyond.Reset(GeoRect{0, 0, 2, 6}, 2, 3);
    beyond.Include(GeoRect{0, 0, 2, 6});
    GeoFlipVertical(low.m_px, beyond);
    for (int y = 0; y < 3; y++)
        EXPECT_EQ(Tag(1, y), low.Get(1, y));
}

TEST(GeoRotate, NinetyDegreesGrownTurnsTheBoxAndLeavesTheFirstColumnWhite)
{
    Picture src(100, 50);
    GeoMask mask = WholeMask(100, 50, GeoRect{0, 0, 100, 50});
    GeoTurn turn(mask.m_box, 90.0f);
    int w = turn.m_turned.right - turn.m_turned.left, h = turn.m_turned.bottom - turn.m_turned.top;
    ASSERT_EQ(50, w);
    ASSERT_EQ(100, h);
    Picture canvas(w, h, -1);
    GeoRotateGrow(src.m_px, mask, turn, canvas.m_px);
    for (int i = 0; i < h; i++) {
        EXPECT_EQ(kWhite, canvas.Get(0, i)) << i;
        for (int j = 1; j < w; j++) {
            uint32_t want = i < 100 ? Tag(i, 50 - j) : kWhite;
            ASSERT_EQ(want, canvas.Get(j, i)) << j << "," << i;
        }
    }
}

TEST(GeoRotate, QuarterTurnsGrownMoveEveryPixelOfTheMaskExactly)
{
    EXPECT_EQ(1, GeoQuarterTurns(90.0f));
    EXPECT_EQ(3, GeoQuarterTurns(-90.0f));
    EXPECT_EQ(2, GeoQuarterTurns(540.0f));
    EXPECT_EQ(0, GeoQuarterTurns(0.0f));
    EXPECT_EQ(-1, GeoQuarterTurns(45.0f));
    EXPECT_EQ(-1, GeoQuarterTurns(90.5f));
    // A box inside the picture, its lower right pixel outside the mask.
    Picture src(8, 6);
    GeoMask mask;
    mask.Reset(GeoRect{1, 1, 6, 4}, 8, 6);
    mask.Include(GeoRect{1, 1, 6, 3});
    mask.Include(GeoRect{1, 3, 5, 4});
    const int w = 5, h = 3;
    struct Case {
        int nQuarters;
        int nWidth;
        int (*sx)(int j, int i);
        int (*sy)(int j, int i);
    } cases[] = {
        {0, w, [](int j, int) { return 1 + j; }, [](int, int i) { return 1 + i; }},
        {1, h, [](int, int i) { return 1 + i; }, [](int j, int) { return 3 - j; }},
        {2, w, [](int j, int) { return 5 - j; }, [](int, int i) { return 3 - i; }},
        {3, h, [](int, int i) { return 5 - i; }, [](int j, int) { return 1 + j; }},
    };
    for (const Case& c : cases) {
        int cw = c.nWidth, ch = w * h / c.nWidth;
        Picture canvas(cw, ch, -1);
        GeoQuarterTurnGrow(src.m_px, mask, c.nQuarters, canvas.m_px);
        for (int i = 0; i < ch; i++)
            for (int j = 0; j < cw; j++) {
                int x = c.sx(j, i), y = c.sy(j, i);
                uint32_t want = x == 5 && y == 3 ? kWhite : Tag(x, y);
                ASSERT_EQ(want, canvas.Get(j, i)) << c.nQuarters << ": " << j << "," << i;
            }
    }
}

TEST(GeoRotate, ZeroDegreesKeepsSizeAndEveryPixel)
{
    Picture src(7, 5);
    GeoMask mask = WholeMask(7, 5, GeoRect{0, 0, 7, 5});
    GeoTurn turn(mask.m_box, 0.0f);
    ASSERT_EQ(7, turn.m_turned.right - turn.m_turned.left);
    ASSERT_EQ(5, turn.m_turned.bottom - turn.m_turned.top);
    Picture canvas(7, 5, -1);
    GeoRotateGrow(src.m_px, mask, turn, canvas.m_px);
    EXPECT_EQ(src.m_bytes, canvas.m_bytes);
}

TEST(GeoRotate, InPlaceCornersKeepTheirColourOrTakeTheFill)
{
    const int w = 40, h = 40;
    Picture src(w, h);
    GeoMask mask = WholeMask(w, h, GeoRect{0, 0, w, h});
    GeoTurn turn(mask.m_box, 45.0f);
    const uint8_t fill[3] = {0x30, 0x20, 0x10};
    struct {
        const uint8_t* pFill;
        uint32_t cornerWant;
    } cases[] = {{nullptr, Tag(0, 0)}, {fill, 0x102030}};
    for (const auto& c : cases) {
        Picture canvas(w, h);
        GeoRotateInPlace(src.m_px, mask, turn, canvas.m_px, c.pFill);
        EXPECT_EQ(c.cornerWant, canvas.Get(0, 0));
        EXPECT_EQ(c.pFill ? c.cornerWant : Tag(w - 1, h - 1), canvas.Get(w - 1, h - 1));
        // The centre turns onto itself.
        EXPECT_EQ(Tag(20, 20), canvas.Get(20, 20));
        int sx, sy;
        turn.Source(25, 20, sx, sy);
        EXPECT_EQ(Tag(sx, sy), canvas.Get(25, 20));
    }
}

TEST(GeoRotate, InPlaceChangesNothingOutsideTheRegion)
{
    Picture src(10, 10);
    GeoMask mask;
    mask.Reset(GeoRect{2, 2, 8, 8}, 10, 10);
    mask.Include(GeoRect{2, 2, 8, 8});
    GeoTurn turn(mask.m_box, 30.0f);
    Picture canvas(10, 10);
    uint8_t fill[3] = {0, 0, 0};
    GeoRotateInPlace(src.m_px, mask, turn, canvas.m_px, fill);
    for (int y = 0; y < 10; y++) {
        for (int x = 0; x < 10; x++) {
            if (!mask.In(x, y)) {
                ASSERT_EQ(Tag(x, y), canvas.Get(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(GeoCut, KeepsTheRectangleLeftBetweenTheBands)
{
    struct {
        int w, h, flags, n;
        bool ok;
        GeoRect kept;
    } cases[] = {
        {100, 80, geoCutTop | geoCutBottom, 10, true, {0, 10, 100, 70}},
        {100, 80, geoCutLeft, 30, true, {30, 0, 100, 80}},
        {100, 80, geoCutLeft | geoCutRight, 50, false, {}},
        {100, 80, geoCutRight, 100, false, {}},
        {100, 80, geoCutTop, -5, false, {}},
    };
    for (const auto& c : cases) {
        GeoRect kept;
        ASSERT_EQ(c.ok, GeoCutRect(c.w, c.h, c.flags, c.n, kept)) << c.flags << " " << c.n;
        if (c.ok) {
            EXPECT_EQ(c.kept.left, kept.left);
            EXPECT_EQ(c.kept.top, kept.top);
            EXPECT_EQ(c.kept.right, kept.right);
            EXPECT_EQ(c.kept.bottom, kept.bottom);
        }
    }
    Picture src(100, 80), canvas(100, 60, -1);
    GeoRect kept;
    ASSERT_TRUE(GeoCutRect(100, 80, geoCutTop | geoCutBottom, 10, kept));
    GeoCopyRect(src.m_px, kept, canvas.m_px);
    EXPECT_EQ(Tag(0, 10), canvas.Get(0, 0));
    EXPECT_EQ(Tag(99, 69), canvas.Get(99, 59));
}

TEST(GeoResample, TwiceTheSizeRepeatsPixelsInBlocks)
{
    for (int nBytes : {2, 3, 4}) {
        Picture src(3, 2, 0, nBytes), canvas(6, 4, -1, nBytes);
        GeoResample(src.m_px, canvas.m_px);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 6; x++) {
                uint32_t want = Tag(std::min((x + 1) / 2, 2), std::min((y + 1) / 2, 1));
                // Rounding half away from zero: destination 1 takes source round(0.5) = 1.
                want &= nBytes == 2 ? 0xFFFF : 0xFFFFFF;
                ASSERT_EQ(want, canvas.Get(x, y)) << nBytes << ": " << x << "," << y;
            }
    }
    Picture one(4, 4), half(2, 2, -1);
    GeoResample(one.m_px, half.m_px);
    EXPECT_EQ(Tag(2, 2), half.Get(1, 1));
}

TEST(GeoResample, ScaledSizesRoundAndRefuseNoPicture)
{
    struct {
        double fx, fy;
        int w, h;
        bool ok;
        int nw, nh;
    } cases[] = {
        {1.5, 0.5, 5, 5, true, 8, 3}, {2, 2, 10, 20, true, 20, 40}, {0, 1, 10, 10, false, 0, 0},
        {1e9, 1, 10, 10, false, 0, 0}, {0.01, 1, 10, 10, false, 0, 0}, {3277, 1, 10, 10, false, 0, 0},
    };
    for (const auto& c : cases) {
        int nw = 0, nh = 0;
        ASSERT_EQ(c.ok, GeoScaledSize(c.fx, c.fy, c.w, c.h, nw, nh)) << c.fx;
        if (c.ok) {
            EXPECT_EQ(c.nw, nw);
            EXPECT_EQ(c.nh, nh);
        }
    }
    EXPECT_TRUE(GeoCanvasFits(32767, 1, 24));
    EXPECT_FALSE(GeoCanvasFits(32768, 1, 24));
    EXPECT_FALSE(GeoCanvasFits(10000, 10000, 24)); // 300 MB
    EXPECT_TRUE(GeoCanvasFits(9000, 9000, 24));
    EXPECT_FALSE(GeoCanvasFits(0, 10, 24));
}

TEST(GeoBlend, OpacityZeroKeepsOneCopiesAndTheTransparentColourStays)
{
    Picture src(4, 4, 7);
    src.Set(1, 1, kWhite);
    struct {
        float a;
        bool copies;
    } cases[] = {{0.0f, false}, {1.0f, true}};
    for (const auto& c : cases) {
        Picture dst(6, 6, 1);
        GeoBlend(dst.m_px, src.m_px, c.a, 1, 1, kWhite);
        for (int y = 0; y < 6; y++)
            for (int x = 0; x < 6; x++) {
                bool bCovered = x >= 1 && y >= 1 && x < 5 && y < 5 && !(x == 2 && y == 2);
                uint32_t want = c.copies && bCovered ? Tag(x - 1, y - 1, 7) : Tag(x, y, 1);
                ASSERT_EQ(want, dst.Get(x, y)) << c.a << ": " << x << "," << y;
            }
    }
    Picture a(1, 1, -1), b(1, 1, -1);
    a.Set(0, 0, 0x000000);
    b.Set(0, 0, 0x0A0A0B);
    GeoBlend(a.m_px, b.m_px, 0.5f, 0, 0, kWhite);
    EXPECT_EQ(0x050506u, a.Get(0, 0)); // 5.5 rounds away from zero
}

TEST(GeoBlend, ClipsAtEveryEdgeAndReadsOnlyInsideBothPictures)
{
    Picture src(3, 3, 9);
    struct {
        int x, y;
    } offsets[] = {{-2, -2}, {4, 4}, {-1, 3}, {-5, 0}, {0, 6}, {-2147483647, 0}, {2147483600, 0}};
    for (const auto& o : offsets) {
        Picture dst(5, 5, 1);
        GeoBlend(dst.m_px, src.m_px, 1.0f, o.x, o.y, 0x123456);
        for (int y = 0; y < 5; y++)
            for (int x = 0; x < 5; x++) {
                int64_t sx = (int64_t)x - o.x, sy = (int64_t)y - o.y;
                bool bIn = sx >= 0 && sy >= 0 && sx < 3 && sy < 3;
                ASSERT_EQ(bIn ? Tag((int)sx, (int)sy, 9) : Tag(x, y, 1), dst.Get(x, y)) << o.x << "," << o.y;
            }
    }
}

TEST(GeoPasteWithKey, TakesThePatternWhereThePictureMatchesTheKey)
{
    Picture dst(4, 4, 1), pattern(3, 3, 5), key(3, 3, 2);
    key.Set(0, 0, Tag(1, 1, 1)); // matches dst at (1, 1)
    key.Set(2, 1, Tag(3, 2, 1)); // matches dst at (3, 2)
    ASSERT_TRUE(GeoPasteWithKey(dst.m_px, pattern.m_px, key.m_px, 1, 1));
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++) {
            bool bTaken = (x == 1 && y == 1) || (x == 3 && y == 2);
            EXPECT_EQ(bTaken ? Tag(x - 1, y - 1, 5) : Tag(x, y, 1), dst.Get(x, y));
        }
    // A key smaller than the pattern's overlap: refused before anything changes.
    Picture before(4, 4, 1), small(2, 2, 1);
    Picture target(4, 4, 1);
    EXPECT_FALSE(GeoPasteWithKey(target.m_px, pattern.m_px, small.m_px, 0, 0));
    EXPECT_EQ(before.m_bytes, target.m_bytes);
    // Negative offsets clip.
    Picture corner(4, 4, 1), keyAll(3, 3, -1);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 3; x++)
            keyAll.Set(x, y, Tag(x - 1, y - 1, 1));
    EXPECT_TRUE(GeoPasteWithKey(corner.m_px, pattern.m_px, keyAll.m_px, -1, -1));
    EXPECT_EQ(Tag(1, 1, 5), corner.Get(0, 0));
    EXPECT_EQ(Tag(2, 2, 5), corner.Get(1, 1));
    EXPECT_EQ(Tag(2, 2, 1), corner.Get(2, 2));
}

TEST(GeoSplitChannels, GivesThreeGreyPictures)
{
    Picture src(2, 2, -1), r(2, 2, -1), g(2, 2, -1), b(2, 2, -1);
    src.Set(1, 0, 0x112233);
    GeoSplitChannels(src.m_px, r.m_px, g.m_px, b.m_px);
    EXPECT_EQ(0x111111u, r.Get(1, 0));
    EXPECT_EQ(0x222222u, g.Get(1, 0));
    EXPECT_EQ(0x333333u, b.Get(1, 0));
    EXPECT_EQ(kWhite, r.Get(0, 1));
}

namespace {
typedef std::vector<uint8_t> Bytes;
void Put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[at + i] = (uint8_t)(v >> (8 * i));
}

// A 2 x 2 picture as another program may write it: header size, depth, compression,
// masks (after a short header or inside a long one), rows top-down or bottom-up.
// Pixels top-left red, top-right green, bottom-left blue, bottom-right white.
Bytes ForeignDib(uint32_t nHeader, int nBits, uint32_t nCompression, bool bTopDown)
{
    Bytes b(nHeader, 0);
    Put32(b, 0, nHeader);
    Put32(b, 4, 2);
    Put32(b, 8, bTopDown ? (uint32_t)-2 : 2u);
    b[12] = 1;
    b[14] = (uint8_t)nBits;
    Put32(b, 16, nCompression);
    uint32_t masks[3] = {nBits == 16 ? 0xF800u : 0xFF0000u, nBits == 16 ? 0x07E0u : 0xFF00u, nBits == 16 ? 0x001Fu : 0xFFu};
    if (nCompression == 3) {
        size_t at = nHeader == 40 ? 40 : 40;
        if (nHeader == 40)
            b.resize(52, 0);
        for (int i = 0; i < 3; i++)
            Put32(b, at + 4 * i, masks[i]);
    }
    uint32_t px32[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}; // top row first
    uint32_t px16[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    size_t nStride = DibStride(2, (uint32_t)nBits);
    for (int row = 0; row < 2; row++) {
        int top = bTopDown ? row : 1 - row;
        Bytes r(nStride, 0);
        for (int x = 0; x < 2; x++) {
            if (nBits == 16) {
                r[2 * x] = (uint8_t)px16[2 * top + x];
                r[2 * x + 1] = (uint8_t)(px16[2 * top + x] >> 8);
            } else if (nBits == 32) {
                Put32(r, 4 * x, px32[2 * top + x]);
            } else {
                for (int c = 0; c < 3; c++)
                    r[3 * x + c] = (uint8_t)(px32[2 * top + x] >> (8 * c));
            }
        }
        b.insert(b.end(), r.begin(), r.end());
    }
    return b;
}

// (x, y) in image coordinates of a converted bottom-up 24-bit block, as 0x00RRGGBB.
uint32_t ConvertedPixel(const Bytes& dib, int x, int y)
{
    const uint8_t* p = dib.data() + 40 + (size_t)(1 - y) * DibStride(2, 24) + 3 * x;
    return (uint32_t)(p[2] << 16 | p[1] << 8 | p[0]);
}
} // namespace

TEST(DibToBottomUp24, TakesMaskedAndTopDownPicturesFromOtherPrograms)
{
    struct {
        uint32_t nHeader;
        int nBits;
        uint32_t nCompression;
        bool bTopDown;
    } cases[] = {
        {40, 32, 3, false}, {40, 32, 3, true}, {40, 16, 3, true}, {124, 32, 3, true}, {108, 16, 3, false},
        {40, 24, 0, true},  {40, 32, 0, true}, {124, 24, 0, false},
    };
    for (const auto& c : cases) {
        Bytes in = ForeignDib(c.nHeader, c.nBits, c.nCompression, c.bTopDown);
        Bytes out;
        ASSERT_TRUE(DibToBottomUp24(in.data(), in.size(), out)) << c.nHeader << " " << c.nBits << " " << c.bTopDown;
        CDibLayout layout;
        ASSERT_EQ(dibLayoutOk, DibCheckLayout(out.data(), out.size(), &layout));
        EXPECT_EQ(24u, layout.m_nBitCount);
        EXPECT_EQ(0xFF0000u, ConvertedPixel(out, 0, 0)) << c.nHeader << " " << c.nBits << " " << c.bTopDown;
        EXPECT_EQ(0x00FF00u, ConvertedPixel(out, 1, 0));
        EXPECT_EQ(0x0000FFu, ConvertedPixel(out, 0, 1));
        EXPECT_EQ(0xFFFFFFu, ConvertedPixel(out, 1, 1));
    }
}

TEST(DibToBottomUp24, IndexedTopDownRowsGoThroughTheTable)
{
    Bytes b(40 + 8, 0);
    Put32(b, 0, 40);
    Put32(b, 4, 3);
    Put32(b, 8, (uint32_t)-2);
    b[12] = 1;
    b[14] = 1;
    Put32(b, 40, 0x000000);
    Put32(b, 44, 0x123456);
    // Top row 1 0 1, bottom row 0 1 0.
    b.insert(b.end(), {0xA0, 0, 0, 0, 0x40, 0, 0, 0});
    Bytes out;
    ASSERT_TRUE(DibToBottomUp24(b.data(), b.size(), out));
    const uint8_t* top = out.data() + 40 + DibStride(3, 24);
    EXPECT_EQ(0x56, top[0]);
    EXPECT_EQ(0x34, top[1]);
    EXPECT_EQ(0x12, top[2]);
    EXPECT_EQ(0, top[3]);
    const uint8_t* bottom = out.data() + 40;
    EXPECT_EQ(0, bottom[0]);
    EXPECT_EQ(0x56, bottom[3]);
}

TEST(DibToBottomUp24, RefusesDamagedBlocksAndLeavesTheOutputAlone)
{
    Bytes good = ForeignDib(40, 32, 3, true);
    std::vector<Bytes> bad;
    bad.push_back(Bytes(good.begin(), good.end() - 1));     // rows cut short
    bad.push_back(Bytes(good.begin(), good.begin() + 44));  // masks cut short
    Bytes rle = ForeignDib(40, 24, 0, true);
    Put32(rle, 16, 1);
    bad.push_back(rle);
    Bytes wide = good;
    Put32(wide, 4, 40000);
    bad.push_back(wide);
    Bytes huge = good;
    Put32(huge, 4, 30000);
    Put32(huge, 8, (uint32_t)-30000);
    bad.push_back(huge);
    Bytes header = good;
    Put32(header, 0, 0x7FFFFFFF);
    bad.push_back(header);
    Bytes masked24 = ForeignDib(40, 24, 0, false);
    Put32(masked24, 16, 3);
    bad.push_back(masked24);
    for (size_t i = 0; i < bad.size(); i++) {
        Bytes out = {1, 2, 3};
        EXPECT_FALSE(DibToBottomUp24(bad[i].data(), bad[i].size(), out)) << i;
        EXPECT_EQ(3u, out.size());
    }
}
