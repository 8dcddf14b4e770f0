#include "DibLayout.h"
#include "PixelFilters.h"
#include "ProgramRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {
uint32_t Rgb(int r, int g, int b) { return (uint32_t)r | ((uint32_t)g << 8) | ((uint32_t)b << 16); }

// A 24-bit picture in memory, bottom-up rows as the bitmaps have them.
struct Picture {
    std::vector<uint8_t> m_bytes;
    GeoPixels m_px;

    Picture(int w, int h, uint32_t cr = 0, int nBytesPerPixel = 3)
    {
        int nStride = (int)DibStride(w, 8 * nBytesPerPixel);
        m_bytes.assign((size_t)nStride * h, 0);
        m_px = GeoPixels{m_bytes.data(), w, h, nStride, nBytesPerPixel};
        Fill([&](int, int) { return cr; });
    }
    void Fill(const std::function<uint32_t(int, int)>& fn)
    {
        if (m_px.m_nBytesPerPixel != 3)
            return;
        for (int y = 0; y < m_px.m_nHeight; y++)
            for (int x = 0; x < m_px.m_nWidth; x++)
                Set(x, y, fn(x, y));
    }
    uint32_t Get(int x, int y) const
    {
        const uint8_t* p = m_px.At(x, y);
        return Rgb(p[2], p[1], p[0]);
    }
    void Set(int x, int y, uint32_t cr)
    {
        uint8_t* p = m_px.At(x, y);
        p[0] = (uint8_t)(cr >> 16);
        p[1] = (uint8_t)(cr >> 8);
        p[2] = (uint8_t)cr;
    }
};

FilterMap WholeMap(int w, int h)
{
    FilterMap map;
    map.Reset(GeoRect{0, 0, w, h});
    map.Include(GeoRect{0, 0, w, h});
    return map;
}

// An ellipse of rows with a rectangular hole, as a region would give it.
FilterMap HoledEllipse(const GeoRect& box, const GeoRect& hole)
{
    FilterMap map;
    map.Reset(box);
    double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    double rx = (box.right - box.left) / 2.0, ry = (box.bottom - box.top) / 2.0;
    for (int y = box.top; y < box.bottom; y++) {
        double t = (y + 0.5 - cy) / ry;
        double half = rx * std::sqrt(std::max(0.0, 1 - t * t));
        map.Include(GeoRect{(int)(cx - half), y, (int)(cx + half), y + 1});
    }
    for (int y = hole.top; y < hole.bottom; y++)
        for (int x = hole.left; x < hole.right; x++)
            map.m_in[(size_t)(y - box.top) * map.Width() + (x - box.left)] = 0;
    return map;
}

// The plain rules, pixel by pixel, with no fast path.
void ReferenceConvolution(Picture& pic, const FilterMap& map, const FilterKernel& k)
{
    FilterSource src(pic.m_px, map);
    for (int i = 0; i < map.Height(); i++)
        for (int j = 0; j < map.Width(); j++) {
            int x = map.m_box.left + j, y = map.m_box.top + i;
            if (map.In(j, i) && pic.m_px.Inside(x, y))
                pic.Set(x, y, ConvolveAt(src, j, i, k));
        }
}

uint32_t Noise(int x, int y) { return Rgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 71) & 0xFF, (x * y + 13) & 0xFF); }
} // namespace

TEST(PixelFilters, UniformGreyStaysUnderBlurAndSharpenMoreExceptWhereTheWindowLeavesTheBox)
{
    for (const FilterKernel* k : {&BlurKernel(), &SharpenMoreKernel()}) {
        Picture pic(12, 10, Rgb(100, 100, 100));
        ASSERT_TRUE(ApplyConvolution(pic.m_px, WholeMap(12, 10), *k));
        for (int y = 1; y < 9; y++)
            for (int x = 1; x < 11; x++)
                EXPECT_EQ(Rgb(100, 100, 100), pic.Get(x, y)) << x << "," << y;
        // The corner has no neighbours above and left: it keeps its colour; a border pixel
        // with all four neighbours loses the window beyond the box.
        EXPECT_EQ(Rgb(100, 100, 100), pic.Get(0, 0));
    }
    Picture pic(12, 10, Rgb(100, 100, 100));
    ApplyConvolution(pic.m_px, WholeMap(12, 10), SharpenMoreKernel());
    EXPECT_EQ(Rgb(100, 100, 100), pic.Get(1, 1)); // window inside
    // Blur at (1, 1): its 3x3 core lies inside, so it stays; the 7x7 zeros do not count.
    Picture blur(12, 10, Rgb(100, 100, 100));
    ApplyConvolution(blur.m_px, WholeMap(12, 10), BlurKernel());
    EXPECT_EQ(Rgb(100, 100, 100), blur.Get(1, 1));
}

TEST(PixelFilters, WhiteOutsideTheSelectionIsReadByTheWindow)
{
    // A 3x3 grey selection in black: the centre's window reads white beyond the selection.
    Picture pic(9, 9, Rgb(0, 0, 0));
    FilterMap map;
    map.Reset(GeoRect{2, 2, 7, 7});
    map.Include(GeoRect{3, 3, 6, 6});
    pic.Fill([](int, int) { return Rgb(50, 50, 50); });
    ApplyConvolution(pic.m_px, map, SharpenMoreKernel());
    // (4, 4): 9 x 50 - 8 x 50 = 50, all neighbours selected grey.
    EXPECT_EQ(Rgb(50, 50, 50), pic.Get(4, 4));
    // (3, 3) has its upper neighbour outside: unchanged.
    EXPECT_EQ(Rgb(50, 50, 50), pic.Get(3, 3));
    EXPECT_EQ(Rgb(50, 50, 50), pic.Get(2, 2)); // outside the selection
}

TEST(PixelFilters, EdgeKernelsShowDarkToLightStepsAndClampTheOthers)
{
    struct Case {
        const char* name;
        bool bVertical; // the step runs from left to right
        bool bDarkFirst;
        int nKernel; // 0 horizontal, 1 vertical, 2 both
        int nExpected;
    } cases[] = {
        {"horizontal kernel, dark above", false, true, 0, 255},
        {"horizontal kernel, light above", false, false, 0, 0},
        {"vertical kernel, dark left", true, true, 1, 255},
        {"vertical kernel, light left", true, false, 1, 0},
        {"horizontal kernel on a left-right step", true, true, 0, 0},
        {"both, dark above", false, true, 2, 255},
        {"both, dark left", true, true, 2, 255},
    };
    for (const Case& c : cases) {
        Picture pic(8, 8);
        pic.Fill([&](int x, int y) {
            bool bFirst = (c.bVertical ? x : y) < 4;
            int v = bFirst == c.bDarkFirst ? 20 : 200;
            return Rgb(v, v, v);
        });
        FilterMap map = WholeMap(8, 8);
        if (c.nKernel == 2)
            ApplyEdges(pic.m_px, map);
        else
            ApplyConvolution(pic.m_px, map, c.nKernel == 0 ? HorizontalEdgeKernel() : VerticalEdgeKernel());
        int x = c.bVertical ? 3 : 5, y = c.bVertical ? 5 : 3;
        EXPECT_EQ(Rgb(c.nExpected, c.nExpected, c.nExpected), pic.Get(x, y)) << c.name;
        EXPECT_EQ(0u, pic.Get(c.bVertical ? 1 : 5, c.bVertical ? 5 : 1)) << c.name << ": uniform area";
    }
}

TEST(PixelFilters, SharpenIsTheMedianAndRemovesAWhiteDot)
{
    Picture pic(5, 5, Rgb(0, 0, 0));
    pic.Set(2, 2, Rgb(255, 255, 255));
    ASSERT_TRUE(ApplyMedian(pic.m_px, WholeMap(5, 5)));
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 5; x++)
            EXPECT_EQ(0u, pic.Get(x, y));
    // A corner has four colours: the third by sum.
    Picture corner(3, 3);
    corner.Set(0, 0, Rgb(9, 0, 0));
    corner.Set(1, 0, Rgb(3, 0, 0));
    corner.Set(0, 1, Rgb(1, 0, 0));
    corner.Set(1, 1, Rgb(5, 0, 0));
    ApplyMedian(corner.m_px, WholeMap(3, 3));
    EXPECT_EQ(Rgb(5, 0, 0), corner.Get(0, 0));
}

TEST(PixelFilters, TheFastPathEqualsThePlainRulesOnEllipticAndHoledSelections)
{
    struct Sel {
        GeoRect box, hole;
    } sels[] = {
        {{0, 0, 40, 30}, {0, 0, 0, 0}},
        {{5, 3, 33, 27}, {14, 10, 20, 16}},
        {{-6, -4, 20, 18}, {2, 2, 5, 9}},   // beyond the picture's top left
        {{25, 20, 48, 40}, {30, 24, 31, 36}}, // beyond the bottom right
    };
    for (const Sel& s : sels) {
        FilterMap map = HoledEllipse(s.box, s.hole);
        // A copy of a built-in kernel takes the path of any kernel, the built-in ones their own.
        const FilterKernel anyKernel = BlurKernel();
        for (const FilterKernel* k : {&BlurKernel(), &SharpenMoreKernel(), &HorizontalEdgeKernel(), &VerticalEdgeKernel(), &anyKernel}) {
            Picture fast(40, 30), plain(40, 30);
            fast.Fill(Noise);
            plain.Fill(Noise);
            ASSERT_TRUE(ApplyConvolution(fast.m_px, map, *k));
            ReferenceConvolution(plain, map, *k);
            EXPECT_EQ(plain.m_bytes, fast.m_bytes) << s.box.left << "," << s.box.top;
        }
        // The median, also on a picture of few levels, where equal sums keep their order.
        for (uint32_t (*fill)(int, int) : {Noise, +[](int x, int y) { return Rgb((x + y) % 3 * 50, (x * y) % 2 * 40, (x + 2 * y) % 3 * 30); }}) {
            Picture fast(40, 30), plain(40, 30);
            fast.Fill(fill);
            plain.Fill(fill);
            ASSERT_TRUE(ApplyMedian(fast.m_px, map));
            FilterSource src(plain.m_px, map);
            for (int i = 0; i < map.Height(); i++)
                for (int j = 0; j < map.Width(); j++) {
                    int x = map.m_box.left + j, y = map.m_box.top + i;
                    if (map.In(j, i) && plain.m_px.Inside(x, y))
                        plain.Set(x, y, MedianAt(src, j, i));
                }
            EXPECT_EQ(plain.m_bytes, fast.m_bytes) << "median " << s.box.left << "," << s.box.top;
        }
        // Edges: the larger of the two plain results, channel by channel.
        Picture fast(40, 30), h(40, 30), v(40, 30), orig(40, 30);
        fast.Fill(Noise);
        h.Fill(Noise);
        v.Fill(Noise);
        orig.Fill(Noise);
        ApplyEdges(fast.m_px, map);
        ReferenceConvolution(h, map, HorizontalEdgeKernel());
        ReferenceConvolution(v, map, VerticalEdgeKernel());
        for (int y = 0; y < 30; y++)
            for (int x = 0; x < 40; x++) {
                uint32_t a = h.Get(x, y), b = v.Get(x, y), want = 0;
                for (int sh = 0; sh < 24; sh += 8)
                    want |= std::max((a >> sh) & 0xFF, (b >> sh) & 0xFF) << sh;
                EXPECT_EQ(want, fast.Get(x, y)) << x << "," << y;
            }
        // Nothing outside the selection moves.
        for (int y = 0; y < 30; y++)
            for (int x = 0; x < 40; x++)
                if (!map.In(x - s.box.left, y - s.box.top)) {
                    EXPECT_EQ(orig.Get(x, y), fast.Get(x, y));
                }
    }
}

TEST(PixelFilters, APixelWhoseUpperNeighbourIsOutsideKeepsItsColour)
{
    for (const FilterKernel* k : {&BlurKernel(), &SharpenMoreKernel(), &HorizontalEdgeKernel(), &VerticalEdgeKernel()}) {
        Picture pic(10, 10);
        pic.Fill(Noise);
        FilterMap map = WholeMap(10, 10);
        map.m_in[3 * 10 + 5] = 0; // (5, 3) out: (5, 4) has its upper neighbour outside
        ApplyConvolution(pic.m_px, map, *k);
        EXPECT_EQ(Noise(5, 4), pic.Get(5, 4));
        EXPECT_EQ(Noise(5, 3), pic.Get(5, 3));
    }
}

TEST(PixelFilters, APictureThatIsNot24BitIsLeftAsItWas)
{
    Picture pic(6, 6, 0, 1);
    for (size_t n = 0; n < pic.m_bytes.size(); n++)
        pic.m_bytes[n] = (uint8_t)n;
    std::vector<uint8_t> before = pic.m_bytes;
    FilterMap map = WholeMap(6, 6);
    EXPECT_FALSE(ApplyConvolution(pic.m_px, map, BlurKernel()));
    EXPECT_FALSE(ApplyMedian(pic.m_px, map));
    EXPECT_FALSE(ApplyEdges(pic.m_px, map));
    EXPECT_FALSE(ApplyNoise(pic.m_px, map, 50, ProgramRandom));
    EXPECT_EQ(before, pic.m_bytes);
}

namespace {
// A recorded sequence, to see which draws went where.
std::vector<int> g_draws;
size_t g_next;
int ScriptedRandom() { return g_next < g_draws.size() ? g_draws[g_next++] : 0; }
} // namespace

TEST(PixelFilters, NoiseDrawsForEveryBoxPixelAndAddsModulo256)
{
    Picture pic(2, 1, Rgb(250, 100, 5));
    FilterMap map = WholeMap(2, 1);
    // Pixel 0: chosen (0 < 32767 x 100 / 100), noises +8 (value 17408), 0 (16384), -128 (0).
    // Pixel 1: its first draw 32767 is not below the threshold.
    g_draws = {0, 17408, 16384, 0, 32767};
    g_next = 0;
    ASSERT_TRUE(ApplyNoise(pic.m_px, map, 100, ScriptedRandom));
    EXPECT_EQ(5u, g_next);
    EXPECT_EQ(Rgb((250 + 8) & 0xFF, 100, (5 - 128) & 0xFF), pic.Get(0, 0)) << "17408 x 256 / 32767 - 128 = 8";
    EXPECT_EQ(Rgb(250, 100, 5), pic.Get(1, 0));
    EXPECT_FALSE(ApplyNoise(pic.m_px, map, 0, ScriptedRandom));
    EXPECT_FALSE(ApplyNoise(pic.m_px, map, 101, ScriptedRandom));
    // An unselected box pixel draws its first number but is not changed.
    map.m_in[0] = 0;
    g_draws = {0, 0};
    g_next = 0;
    ApplyNoise(pic.m_px, map, 100, ScriptedRandom);
    EXPECT_EQ(Rgb((250 + 8) & 0xFF, 100, (5 - 128) & 0xFF), pic.Get(0, 0));
    EXPECT_EQ(2u, g_next);
}

TEST(PixelFilters, ColourAdjustmentsTable)
{
    struct Case {
        const char* name;
        AdjustKind kind;
        int nPercent;
        float fGamma;
        uint32_t in, out;
    } cases[] = {
        {"brightness 100", adjustBrightness, 100, 1, Rgb(10, 128, 255), Rgb(10, 128, 255)},
        {"brightness 0", adjustBrightness, 0, 1, Rgb(10, 128, 255), Rgb(0, 0, 0)},
        {"brightness 150", adjustBrightness, 150, 1, Rgb(10, 128, 255), Rgb(15, 192, 255)},
        {"contrast 100", adjustContrast, 100, 1, Rgb(10, 128, 255), Rgb(10, 128, 255)},
        {"contrast 0", adjustContrast, 0, 1, Rgb(10, 128, 255), Rgb(128, 128, 128)},
        {"contrast 200", adjustContrast, 200, 1, Rgb(200, 50, 128), Rgb(255, 0, 128)},
        {"highlight of sum 511", adjustHighlights, 50, 1, Rgb(255, 255, 1), Rgb(127, 127, 0)},
        {"sum 510 is no highlight", adjustHighlights, 50, 1, Rgb(255, 255, 0), Rgb(255, 255, 0)},
        {"sum 510 is a midtone", adjustMidtones, 50, 1, Rgb(255, 255, 0), Rgb(127, 127, 0)},
        {"255 is a midtone", adjustMidtones, 50, 1, Rgb(255, 0, 0), Rgb(127, 0, 0)},
        {"254 is a shadow", adjustShadows, 50, 1, Rgb(254, 0, 0), Rgb(127, 0, 0)},
        {"255 is no shadow", adjustShadows, 50, 1, Rgb(255, 0, 0), Rgb(255, 0, 0)},
        {"reds", adjustRed, 200, 1, Rgb(100, 100, 100), Rgb(200, 100, 100)},
        {"greens", adjustGreen, 50, 1, Rgb(100, 100, 100), Rgb(100, 50, 100)},
        {"blues", adjustBlue, 300, 1, Rgb(100, 100, 100), Rgb(100, 100, 255)},
        {"invert", adjustInvert, 0, 1, Rgb(0, 100, 255), Rgb(255, 155, 0)},
        {"gray and white", adjustGray, 0, 1, Rgb(10, 20, 31), Rgb(20, 20, 20)},
        {"gamma 1", adjustGamma, 0, 1.0f, Rgb(0, 77, 255), Rgb(0, 77, 255)},
        {"gamma 0 is white", adjustGamma, 0, 0.0f, Rgb(0, 77, 255), Rgb(255, 255, 255)},
        {"gamma 2 darkens", adjustGamma, 0, 2.0f, Rgb(0, 128, 255), Rgb(0, 64, 255)},
        {"saturation 0", adjustSaturation, 0, 1, Rgb(200, 100, 50), Rgb(125, 125, 125)},
        {"hue 100", adjustHue, 100, 1, Rgb(255, 0, 0), Rgb(255, 0, 0)},
    };
    for (const Case& c : cases) {
        ColorAdjuster adj(c.kind, c.nPercent, c.fGamma);
        uint8_t px[3] = {(uint8_t)(c.in >> 16), (uint8_t)(c.in >> 8), (uint8_t)c.in};
        adj.Run(px, 1);
        EXPECT_EQ(c.out, Rgb(px[2], px[1], px[0])) << c.name;
    }
}

TEST(PixelFilters, HueAndSaturationAt100KeepEveryColourUpToOneLevel)
{
    for (AdjustKind kind : {adjustHue, adjustSaturation}) {
        ColorAdjuster adj(kind, 100);
        for (int r = 0; r < 256; r += 15)
            for (int g = 0; g < 256; g += 17)
                for (int b = 0; b < 256; b += 51) {
                    uint8_t px[3] = {(uint8_t)b, (uint8_t)g, (uint8_t)r};
                    adj.Run(px, 1);
                    EXPECT_LE(std::abs(px[2] - r), 1);
                    EXPECT_LE(std::abs(px[1] - g), 1);
                    EXPECT_LE(std::abs(px[0] - b), 1);
                    EXPECT_GE(r, px[2]);
                }
    }
    // Saturation 0: R = G = B = trunc(L x 255).
    double h, s, l;
    RgbToHsl(Rgb(200, 100, 50), h, s, l);
    EXPECT_DOUBLE_EQ((200 + 50) / 255.0 * 0.5, l);
    EXPECT_EQ(Rgb(125, 125, 125), HslToRgb(h, 0, l));
    // Green and blue hues.
    RgbToHsl(Rgb(0, 255, 0), h, s, l);
    EXPECT_NEAR(1.0 / 3, h, 1e-12);
    RgbToHsl(Rgb(0, 0, 255), h, s, l);
    EXPECT_NEAR(2.0 / 3, h, 1e-12);
    // A hue pushed above 1 and beyond one wrap gives p.
    EXPECT_DOUBLE_EQ(0.25, HueToRgb(0.25, 0.75, 2.5));
}

TEST(PixelFilters, InvertTwiceRestoresThePicture)
{
    Picture pic(7, 5);
    pic.Fill(Noise);
    std::vector<uint8_t> before = pic.m_bytes;
    ColorAdjuster inv(adjustInvert, 0);
    for (int y = 0; y < 5; y++)
        inv.Run(pic.m_px.At(0, y), 7);
    EXPECT_NE(before, pic.m_bytes);
    for (int y = 0; y < 5; y++)
        inv.Run(pic.m_px.At(0, y), 7);
    EXPECT_EQ(before, pic.m_bytes);
}

TEST(PixelFilters, LargePercentagesClampWithoutOverflow)
{
    ColorAdjuster adj(adjustBrightness, 2000000000);
    uint8_t px[3] = {1, 0, 255};
    adj.Run(px, 1);
    EXPECT_EQ(255, px[0]);
    EXPECT_EQ(0, px[1]);
    EXPECT_EQ(255, px[2]);
    // Saturation far above 100: the channels stay bytes.
    ColorAdjuster sat(adjustSaturation, 500);
    uint8_t q[3] = {50, 100, 200};
    sat.Run(q, 1);
    EXPECT_EQ(255, q[2]);
    EXPECT_EQ(0, q[0]);
}
