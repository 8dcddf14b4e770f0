#include "DibFixtures.h"

#include "core/Convert.h"
#include "core/Ops.h"
#include "core/Reduce.h"

#include <gtest/gtest.h>

using namespace dibtest;

namespace {

typedef std::function<void(const dib::Layout&, uint8_t*)> Fill;

// A new block made from a header and filled as the library fills it.
Bytes Make(const dib::InfoHeader& h, const Fill& fill)
{
    uint64_t size;
    EXPECT_TRUE(dib::BlockSize(h, size));
    Bytes b(size_t(size), 0);
    dib::WriteHeader(b.data(), h);
    fill(LayoutOf(b), b.data());
    return b;
}

template <class Op> Bytes Convert(const Bytes& src, dib::InfoHeader (*header)(const dib::Layout&), Op op)
{
    dib::Layout s = LayoutOf(src);
    return Make(header(s), [&](const dib::Layout& d, uint8_t* p) { op(s, src.data(), d, p); });
}

dib::Rgb At(const Bytes& b, uint32_t index) { return reinterpret_cast<const dib::Rgb*>(b.data() + 40)[index]; }

TEST(Depth, OneBitByteBecomesFourNibblePairs)
{
    Bytes src = MakeDib(8, 1, 1, [](int i, int) { return (0x5A >> (7 - i)) & 1; });
    Bytes out = Convert(src, dib::Header1To4, dib::Unpack1To4);
    const uint8_t* row = out.data() + LayoutOf(out).bitsOffset;
    EXPECT_EQ(row[0], 0x01);
    EXPECT_EQ(row[1], 0x01);
    EXPECT_EQ(row[2], 0x10);
    EXPECT_EQ(row[3], 0x10);
}

TEST(Depth, OneToFourKeepsTheTableAndTheNinthPixel)
{
    Bytes src = MakeDib(9, 2, 1, [](int i, int j) { return i == 8 ? 1 : (i + j) & 1; });
    dib::InfoHeader sh = dib::ReadHeader(src.data());
    sh.biXPelsPerMeter = 1234;
    dib::WriteHeader(src.data(), sh);
    Bytes out = Convert(src, dib::Header1To4, dib::Unpack1To4);
    dib::Layout l = LayoutOf(out);
    EXPECT_EQ(l.stride, 8u);
    EXPECT_EQ(l.header.biClrUsed, 16u);
    EXPECT_EQ(l.header.biClrImportant, 2u);
    EXPECT_EQ(l.header.biXPelsPerMeter, 1234);
    EXPECT_EQ(out[l.bitsOffset + 4], 0x10) << "ninth pixel in the high nibble of the fifth byte";
    EXPECT_EQ(0, std::memcmp(out.data() + 40, src.data() + 40, 8));
    EXPECT_EQ(At(out, 2).red, 0);
    EXPECT_EQ(At(out, 15).blue, 0);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(GetPixel(out, i, j), GetPixel(src, i, j));
}

TEST(Depth, FourToEightSplitsNibbles)
{
    Bytes src = MakeDib(5, 3, 4, [](int i, int j) { return (i * 3 + j) & 15; });
    Bytes out = Convert(src, dib::Header4To8, dib::Unpack4To8);
    EXPECT_EQ(dib::ReadHeader(out.data()).biClrUsed, 256u);
    EXPECT_EQ(dib::ReadHeader(out.data()).biClrImportant, 16u);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(GetPixel(out, i, j), GetPixel(src, i, j));
}

TEST(Depth, EightBitIndicesGiveTheirTableColours)
{
    std::vector<dib::Rgb> table = Colors(16);
    Bytes src = MakeDib(20, 2, 8, [](int i, int) { return uint32_t(i); }, table);
    Bytes out = Convert(src, dib::HeaderTo24, dib::Expand8To24);
    EXPECT_EQ(LayoutOf(out).colors, 0u);
    EXPECT_EQ(LayoutOf(out).bitsOffset, 40u);
    for (int i = 0; i < 20; ++i) {
        dib::Rgb c = i < 16 ? table[i] : dib::Rgb{0, 0, 0, 0}; // past the table: black
        EXPECT_EQ(GetPixel(out, i, 1), uint32_t(c.blue | (c.green << 8) | (c.red << 16))) << i;
    }
}

TEST(Depth, MaskedPixelsExpandThroughTheirMasks)
{
    struct Case {
        const char* name;
        int bitCount;
        uint32_t compression;
        uint32_t masks[3];
        uint32_t pixel;
        uint32_t expected; // 0xRRGGBB
    };
    const Case cases[] = {
        {"5-5-5 white", 16, dib::kRgb, {}, 0x7FFF, 0xF8F8F8},
        {"5-5-5 red", 16, dib::kRgb, {}, 0x7C00, 0xF80000},
        {"5-6-5 green", 16, dib::kBitFields, {0xF800, 0x07E0, 0x001F}, 0x07E0, 0x00FC00},
        {"8-8-8", 32, dib::kRgb, {}, 0x00123456, 0x123456},
        {"bit fields in the top bytes", 32, dib::kBitFields, {0xFF000000, 0x00FF0000, 0x0000FF00}, 0x11223344, 0x112233},
    };
    for (const Case& c : cases) {
        Bytes src = MakeDib(3, 1, c.bitCount, [&](int, int) { return c.pixel; }, {}, c.compression, c.masks);
        Bytes out = Convert(src, dib::HeaderTo24, dib::ExpandMaskedTo24);
        EXPECT_EQ(GetPixel(out, 2, 0), c.expected) << c.name;
    }
}

TEST(Depth, TopDownSourcesComeOutBottomUp)
{
    Bytes src = MakeDib(2, 3, 8, [](int, int j) { return uint32_t(j); });
    Bytes file = TopDownBmpFile(src);
    Bytes td(file.begin() + 14, file.end()); // the top-down block as a caller might hold it
    Bytes out = Convert(td, dib::HeaderTo24, dib::Expand8To24);
    std::vector<dib::Rgb> table = Colors(256);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(GetPixel(out, 0, j), uint32_t(table[j].blue | table[j].green << 8 | table[j].red << 16));
    EXPECT_GT(dib::ReadHeader(out.data()).biHeight, 0);
}

Bytes Reduce(Bytes src, uint32_t bits, int flags)
{
    dib::Layout s = LayoutOf(src);
    std::vector<uint32_t> hist(dib::kHistogramCells, 0);
    dib::CountColors(s, src.data(), hist.data());
    return Make(dib::HeaderReduced(s),
                [&](const dib::Layout& d, uint8_t* p) { dib::ReduceColors(s, src.data(), bits, flags, hist.data(), d, p); });
}

bool Same(const dib::Rgb& c, int r, int g, int b) { return c.red == r && c.green == g && c.blue == b; }

TEST(Reduce, MedianCutOfOneColourGivesOneEntry)
{
    Bytes out = Reduce(MakeDib(7, 5, 24, [](int, int) { return 0xC86432u; }), 8, dib::kReduceMedianCut);
    dib::Layout l = LayoutOf(out);
    EXPECT_EQ(l.header.biBitCount, 8);
    EXPECT_EQ(l.header.biClrUsed, 256u);
    EXPECT_EQ(l.header.biSizeImage, 8u * 5);
    EXPECT_TRUE(Same(At(out, 0), 200, 96, 48));
    for (int k = 1; k < 256; ++k)
        ASSERT_TRUE(Same(At(out, k), 0, 0, 0)) << k;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(GetPixel(out, i, j), 0u);
}

TEST(Reduce, MedianCutSplitsAlongRedFirstOnTies)
{
    Bytes out = Reduce(MakeDib(4, 2, 24, [](int i, int) { return i < 2 ? 0xFF0000u : 0x0000FFu; }), 1,
                       dib::kReduceMedianCut);
    EXPECT_TRUE(Same(At(out, 0), 0, 0, 248)) << "the low red slice holds the blue half";
    EXPECT_TRUE(Same(At(out, 1), 248, 0, 0));
    EXPECT_EQ(GetPixel(out, 0, 0), 1u);
    EXPECT_EQ(GetPixel(out, 3, 1), 0u);
}

TEST(Reduce, PopularityTakesTheLargestCellsLowestIndexFirst)
{
    Bytes out = Reduce(MakeDib(4, 4, 24, [](int i, int) { return i < 3 ? 0xFF0000u : 0x0000FFu; }), 1, 0);
    EXPECT_TRUE(Same(At(out, 0), 248, 0, 0));
    EXPECT_TRUE(Same(At(out, 1), 0, 0, 248));
    // Fewer occupied cells than entries: the rest repeat the occupied cell of the lowest index.
    Bytes more = Reduce(MakeDib(4, 4, 24, [](int i, int) { return i < 3 ? 0xFF0000u : 0x0000FFu; }), 3, 0);
    for (int k = 2; k < 8; ++k)
        EXPECT_TRUE(Same(At(more, k), 0, 0, 248)) << k;
    EXPECT_TRUE(Same(At(more, 8), 0, 0, 0));
}

TEST(Reduce, DiffusionSpreadsTheErrorToTheNextPixels)
{
    // Two mid-grey pixels: the first becomes black and pushes 3/8 of its error to the second.
    Bytes src = MakeDib(2, 1, 24, [](int, int) { return 0x646464u; });
    dib::Layout s = LayoutOf(src);
    Bytes out = Make(dib::Header24To1(s), [&](const dib::Layout& d, uint8_t* p) { dib::Reduce24To1(s, src.data(), d, p); });
    EXPECT_EQ(out[LayoutOf(out).bitsOffset], 0x40);
    EXPECT_EQ(GetPixel(src, 1, 0), 0x898989u) << "100 + 100 * 3 / 8 = 137";
    // Negative errors truncate toward zero: 200 -> white (error -55), the neighbour gets -20.
    Bytes light = MakeDib(2, 2, 24, [](int, int) { return 0xC8C8C8u; });
    dib::Layout sl = LayoutOf(light);
    Make(dib::Header24To1(sl), [&](const dib::Layout& d, uint8_t* p) { dib::Reduce24To1(sl, light.data(), d, p); });
    EXPECT_EQ(GetPixel(light, 1, 0) & 0xFF, 200u - 20);
    EXPECT_EQ(GetPixel(light, 0, 1) & 0xFF, 200u - 20);
    EXPECT_EQ(GetPixel(light, 1, 1) & 0xFF, 200u - 13 - 28 - 28) << "three shares";
    // Sums are clamped: black at 120 pushes 45 onto 250.
    Bytes clamp = MakeDib(2, 1, 24, [](int i, int) { return i == 0 ? 0x787878u : 0xFAFAFAu; });
    dib::Layout sc = LayoutOf(clamp);
    Make(dib::Header24To1(sc), [&](const dib::Layout& d, uint8_t* p) { dib::Reduce24To1(sc, clamp.data(), d, p); });
    EXPECT_EQ(GetPixel(clamp, 1, 0), 0xFFFFFFu);
}

TEST(Reduce, BlackAndWhiteThresholdIsGrey128)
{
    struct Case {
        uint32_t color;
        uint8_t bit;
    };
    const Case cases[] = {{0x808080, 0x80}, {0x7F7F7F, 0x00}, {0xFFFFFF, 0x80}, {0x000000, 0x00}};
    for (const Case& c : cases) {
        Bytes src = MakeDib(1, 1, 24, [&](int, int) { return c.color; });
        dib::Layout s = LayoutOf(src);
        Bytes out = Make(dib::Header24To1(s), [&](const dib::Layout& d, uint8_t* p) { dib::Reduce24To1(s, src.data(), d, p); });
        EXPECT_EQ(out[LayoutOf(out).bitsOffset], c.bit) << std::hex << c.color;
        EXPECT_TRUE(Same(At(out, 1), 255, 255, 255));
        EXPECT_EQ(dib::ReadHeader(out.data()).biClrImportant, 2u);
    }
    Bytes grey = MakeDib(16, 16, 24, [](int, int) { return 0x808080u; });
    dib::Layout s = LayoutOf(grey);
    Bytes out = Make(dib::Header24To1(s), [&](const dib::Layout& d, uint8_t* p) { dib::Reduce24To1(s, grey.data(), d, p); });
    int white = 0;
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i)
            white += int(GetPixel(out, i, j));
    EXPECT_GT(white, 64);
    EXPECT_LT(white, 192) << "a mid-grey area becomes a pattern";
}

TEST(Reduce, SixteenColoursMapThroughTheCube)
{
    struct Case {
        uint32_t color;
        uint32_t index;
    };
    const Case cases[] = {{0xFF0000, 12}, {0x000000, 0}, {0xFFFFFF, 15}, {0xC0C0C0, 8}, {0x000080, 1}, {0x808000, 6}};
    for (const Case& c : cases) {
        Bytes src = MakeDib(1, 1, 24, [&](int, int) { return c.color; });
        dib::Layout s = LayoutOf(src);
        std::vector<uint8_t> cube(dib::kHistogramCells);
        Bytes out = Make(dib::Header24To4(s),
                         [&](const dib::Layout& d, uint8_t* p) { dib::Reduce24To4(s, src.data(), cube.data(), d, p); });
        EXPECT_EQ(GetPixel(out, 0, 0), c.index) << std::hex << c.color;
        EXPECT_EQ(dib::ReadHeader(out.data()).biClrUsed, 16u);
        EXPECT_TRUE(Same(At(out, 12), 255, 0, 0));
    }
}

// The library's walk against the plain one, a pixel at a time: the same new pixels and the
// same changed source, for every reduction, on pictures of many shapes, in both row orders,
// with errors large enough to reach both ends of the clamp.
TEST(Reduce, DiffusionMatchesThePixelAtATimeWalk)
{
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {1, 6}, {6, 1}, {2, 2}, {2, 3}, {3, 2}, {4, 5}, {5, 4}, {17, 9}, {64, 33}, {33, 64}};
    uint32_t seed = 7;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    int compared = 0;
    for (const auto& size : sizes) {
        for (int kind = 0; kind < 3; ++kind) {
            Bytes picture = MakeDib(size.w, size.h, 24, [&](int i, int j) -> uint32_t {
                uint32_t n = next() >> 8;
                if (kind == 0)
                    return n & 0xFFFFFF; // noise
                if (kind == 1)
                    return (n & 0x010101) * 0xFF; // only 0 and 255: the largest errors
                return uint32_t(i * 255 / size.w) << 16 | uint32_t(j * 255 / size.h) << 8 | (n & 0x3F); // ramps
            });
            Bytes topDown = TopDownBmpFile(picture);
            topDown.erase(topDown.begin(), topDown.begin() + 14);
            for (const Bytes& source : {picture, topDown}) {
                const dib::Layout s = LayoutOf(source);
                struct Run {
                    const char* name;
                    dib::InfoHeader header;
                    std::function<void(uint8_t*, const dib::Layout&, uint8_t*)> library, reference;
                    bool window = false; // the source stays as it was
                };
                std::vector<Run> runs;
                // 256 entries cost 8 million distances a run: large noisy pictures by median cut only.
                for (uint32_t bits : {8u, 3u, 1u}) {
                    for (int flags : {dib::kReduceDiffuse | dib::kReduceMedianCut, dib::kReduceDiffuse}) {
                        if (bits == 8 && (size.w * size.h < 1000 || kind != 0 || !(flags & dib::kReduceMedianCut)))
                            continue;
                        for (bool window : {false, true}) {
                            if (window && !(flags & dib::kReduceMedianCut))
                                continue;
                            runs.push_back({window ? "reduce in a window" : "reduce", dib::HeaderReduced(s),
                                            [&, bits, flags, window](uint8_t* src, const dib::Layout& d, uint8_t* p) {
                                                std::vector<uint32_t> hist(dib::kHistogramCells, 0);
                                                dib::CountColors(s, src, hist.data());
                                                Bytes rows(size_t(dib::DiffusionWindowBytes(s)), 0xEE);
                                                dib::ReduceColors(s, src, bits, flags, hist.data(), d, p,
                                                                  window ? rows.data() : nullptr);
                                            },
                                            [&, bits](uint8_t* src, const dib::Layout& d, uint8_t* p) {
                                                dibtest::ReferenceReduce(s, src, 1u << bits, d, p);
                                            },
                                            window});
                        }
                    }
                }
                runs.push_back({"black and white", dib::Header24To1(s),
                                [&](uint8_t* src, const dib::Layout& d, uint8_t* p) { dib::Reduce24To1(s, src, d, p); },
                                [&](uint8_t* src, const dib::Layout& d, uint8_t* p) {
                                    const dib::Rgb* t = reinterpret_cast<const dib::Rgb*>(p + 40);
                                    dibtest::ReferenceDiffusion(s, src, d, p, [&](const uint8_t* px, uint8_t* out, uint32_t i) {
                                        bool white = 77 * px[2] + 151 * px[1] + 28 * px[0] >= 32768;
                                        if (white)
                                            out[i / 8] |= uint8_t(0x80 >> (i % 8));
                                        return t[white ? 1 : 0];
                                    });
                                }});
                runs.push_back({"sixteen colours", dib::Header24To4(s),
                                [&](uint8_t* src, const dib::Layout& d, uint8_t* p) {
                                    std::vector<uint8_t> cube(dib::kHistogramCells);
                                    dib::Reduce24To4(s, src, cube.data(), d, p);
                                },
                                [&](uint8_t* src, const dib::Layout& d, uint8_t* p) {
                                    static const std::vector<uint8_t> cells = dibtest::ReferenceCells(dib::kSixteenColors, 16);
                                    dibtest::ReferenceDiffusion(s, src, d, p, [&](const uint8_t* px, uint8_t* out, uint32_t i) {
                                        uint8_t index = cells[dib::CellOf(px[2], px[1], px[0])];
                                        out[i / 2] |= uint8_t((i & 1) ? index : index << 4);
                                        return dib::kSixteenColors[index];
                                    });
                                }});
                for (const Run& run : runs) {
                    Bytes src = source, refSrc = source;
                    Bytes out = Make(run.header, [&](const dib::Layout& d, uint8_t* p) { run.library(src.data(), d, p); });
                    // The reference maps onto the table the library chose.
                    Bytes ref(out.size(), 0);
                    std::copy(out.begin(), out.begin() + LayoutOf(out).bitsOffset, ref.begin());
                    run.reference(refSrc.data(), LayoutOf(ref), ref.data());
                    ASSERT_EQ(out, ref) << run.name << " " << size.w << "x" << size.h << " kind " << kind;
                    ASSERT_EQ(src, run.window ? source : refSrc) << run.name << " " << size.w << "x" << size.h << " kind " << kind;
                    ++compared;
                }
            }
        }
    }
    EXPECT_EQ(compared, 11 * 3 * 2 * 8 + 2 * 2 * 2);
}

TEST(Ops, CropOfTheWholePictureKeepsThePixels)
{
    Bytes src = MakeDib(5, 4, 24, [](int i, int j) { return uint32_t(i * 0x10101 + j * 0x40000); });
    dib::Layout s = LayoutOf(src);
    dib::Rect r = dib::ClipRect(s, 0, 0, 5, 4);
    Bytes out = Make(dib::HeaderCrop(s, r), [&](const dib::Layout& d, uint8_t* p) { dib::Crop(s, src.data(), r, d, p); });
    EXPECT_EQ(dib::ReadHeader(out.data()).biXPelsPerMeter, 2953);
    EXPECT_EQ(0, std::memcmp(out.data() + 40, src.data() + 40, src.size() - 40));
}

struct CropCase {
    const char* name;
    int bitCount, x, y, w, h;
};

TEST(Ops, CropTakesPixelsFromXAndStoredRowsFromY)
{
    const CropCase cases[] = {
        {"1 bit at x 3", 1, 3, 0, 9, 2},   {"1 bit at x 8", 1, 8, 1, 5, 1},  {"4 bits at an odd x", 4, 3, 1, 4, 2},
        {"4 bits at an even x", 4, 2, 0, 5, 3}, {"8 bits", 8, 1, 1, 3, 2}, {"16 bits", 16, 2, 0, 2, 3},
        {"32 bits", 32, 1, 2, 4, 1},       {"1 bit to the row's end", 1, 10, 0, 10, 1},
    };
    for (const CropCase& c : cases) {
        Bytes src = MakeDib(20, 3, c.bitCount, [&](int i, int j) { return uint32_t(i * 7 + j * 5 + 1) % (c.bitCount == 1 ? 2 : 16); });
        dib::Layout s = LayoutOf(src);
        dib::Rect r = dib::ClipRect(s, c.x, c.y, c.w, c.h);
        Bytes out = Make(dib::HeaderCrop(s, r), [&](const dib::Layout& d, uint8_t* p) { dib::Crop(s, src.data(), r, d, p); });
        for (uint32_t j = 0; j < r.height; ++j)
            for (uint32_t i = 0; i < r.width; ++i)
                ASSERT_EQ(GetPixel(out, int(i), int(j)), GetPixel(src, int(r.x + i), int(r.y + j))) << c.name;
    }
}

TEST(Ops, CropRectangleIsCutToTheSource)
{
    Bytes src = MakeDib(6, 4, 8, [](int i, int j) { return uint32_t(i + 10 * j); });
    dib::Layout s = LayoutOf(src);
    struct Case {
        int x, y, w, h;
        uint32_t cx, cy, cw, ch;
    };
    const Case cases[] = {
        {-2, -1, 4, 3, 0, 0, 2, 2}, {4, 2, 10, 10, 4, 2, 2, 2}, {6, 0, 3, 3, 0, 0, 0, 0},
        {0, 0, -5, 3, 0, 0, 0, 0},  {INT32_MAX, 0, INT32_MAX, 1, 0, 0, 0, 0}, {-100, -100, 1000, 1000, 0, 0, 6, 4},
    };
    for (const Case& c : cases) {
        dib::Rect r = dib::ClipRect(s, c.x, c.y, c.w, c.h);
        EXPECT_EQ(r.x, c.cx);
        EXPECT_EQ(r.y, c.cy);
        EXPECT_EQ(r.width, c.cw) << c.x << "," << c.w;
        EXPECT_EQ(r.height, c.ch);
    }
}

TEST(Ops, HalfSizeTakesEverySecondPixelAndRow)
{
    for (int bc : {1, 4, 8, 16, 24, 32}) {
        Bytes src = MakeDib(5, 5, bc, [&](int i, int j) { return uint32_t(i + 5 * j) % (bc == 1 ? 2 : 16); });
        Bytes out = Convert(src, dib::HeaderSmall, dib::SmallSize);
        dib::Layout l = LayoutOf(out);
        ASSERT_EQ(l.width, 2u);
        ASSERT_EQ(l.height, 2u);
        EXPECT_EQ(l.header.biClrImportant, l.colors);
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(GetPixel(out, i, j), GetPixel(src, 2 * i, 2 * j)) << bc;
    }
    Bytes one = Convert(MakeDib(1, 1, 24, [](int, int) { return 1; }), dib::HeaderSmall, dib::SmallSize);
    EXPECT_EQ(LayoutOf(one).width, 0u);
    EXPECT_EQ(LayoutOf(one).height, 0u);
}

TEST(Ops, GreyOfTablesAndPixels)
{
    std::vector<dib::Rgb> table = {{0, 0, 255, 0}, {255, 255, 255, 0}};
    Bytes pal = MakeDib(3, 1, 8, [](int i, int) { return uint32_t(i & 1); }, table);
    dib::GreyTable(LayoutOf(pal), pal.data());
    EXPECT_TRUE(Same(At(pal, 0), 76, 76, 76));
    EXPECT_TRUE(Same(At(pal, 1), 255, 255, 255));
    EXPECT_EQ(GetPixel(pal, 1, 0), 1u) << "indices stay";

    const uint32_t masks[3] = {0xF800, 0x07E0, 0x001F};
    struct Case {
        const char* name;
        Bytes src;
        uint32_t grey;
    };
    const Case cases[] = {
        {"24-bit white", MakeDib(1, 1, 24, [](int, int) { return 0xFFFFFFu; }), 255},
        {"24-bit red", MakeDib(1, 1, 24, [](int, int) { return 0xFF0000u; }), 76},
        {"16-bit 5-6-5 green", MakeDib(1, 1, 16, [](int, int) { return 0x07E0u; }, {}, dib::kBitFields, masks), (151 * 252) >> 8},
        {"32-bit blue", MakeDib(1, 1, 32, [](int, int) { return 0x0000FFu; }), 27},
    };
    for (const Case& c : cases) {
        Bytes out = Convert(c.src, dib::HeaderGrey8, dib::GreyPixels);
        EXPECT_EQ(GetPixel(out, 0, 0), c.grey) << c.name;
        EXPECT_TRUE(Same(At(out, 200), 200, 200, 200));
    }
}

TEST(Ops, PaletteOfATablelessBitmapSpreadsOverACube)
{
    Bytes b = MakeDib(1, 1, 24, [](int, int) { return 0; });
    dib::Rgb out[256];
    EXPECT_EQ(dib::PaletteColors(LayoutOf(b), b.data(), out), 256u);
    EXPECT_TRUE(Same(out[255], 224, 224, 192));
    EXPECT_TRUE(Same(out[9], 32, 32, 0));
    Bytes p = MakeDib(1, 1, 4, [](int, int) { return 0; });
    EXPECT_EQ(dib::PaletteColors(LayoutOf(p), p.data(), out), 16u);
}

} // namespace
