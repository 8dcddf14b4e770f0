#include "DibTesting.h"

using namespace dibtest;

namespace {

class DibDepth : public NortivaTest {};

// Colours every depth can hold exactly: black, white, pure red and pure blue.
const uint32_t kColours[4] = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF};
const std::vector<dib::Rgb> kTable = {{0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 255, 0}, {255, 0, 0, 0}};

int Which(int i, int j, int bits) { return (i + 2 * j) % (bits == 1 ? 2 : 4); }

Bytes Source(int bits)
{
    const int w = 11, h = 3;
    std::vector<dib::Rgb> table = kTable;
    if (bits == 1)
        table.resize(2);
    Bytes b;
    switch (bits) {
    case 16:
        b = MakeDib(w, h, 16, [](int i, int j) {
            const uint32_t v[4] = {0, 0x7FFF, 0x7C00, 0x001F};
            return v[Which(i, j, 16)];
        });
        break;
    case 24:
    case 32:
        b = MakeDib(w, h, bits, [=](int i, int j) { return kColours[Which(i, j, bits)]; });
        break;
    default:
        b = MakeDib(w, h, bits, [=](int i, int j) { return uint32_t(Which(i, j, bits)); }, table);
    }
    dib::InfoHeader hd = dib::ReadHeader(b.data());
    hd.biXPelsPerMeter = 1500;
    dib::WriteHeader(b.data(), hd);
    return b;
}

struct Pair {
    int from, to;
};

// The colour of pixel (i, j) of any bitmap, as 0xRRGGBB.
uint32_t ColourAt(const Bytes& b, int i, int j)
{
    dib::Layout l = LayoutOf(b);
    uint32_t v = GetPixel(b, i, j);
    if (l.header.biBitCount < 16) {
        const dib::Rgb& c = reinterpret_cast<const dib::Rgb*>(b.data() + 40)[v];
        return uint32_t(c.red << 16 | c.green << 8 | c.blue);
    }
    if (l.header.biBitCount == 16) {
        dib::ChannelReader r(l.masks);
        uint8_t red, g, bl;
        r.Read(v, red, g, bl);
        return uint32_t(red << 16 | g << 8 | bl);
    }
    return v & 0xFFFFFF;
}

// 16-bit sources and the median cut's palette hold 5 bits a channel.
uint32_t Expected(int i, int j, const Pair& p)
{
    uint32_t c = kColours[Which(i, j, p.from)];
    return (p.from == 16 || (p.from == 24 && p.to == 8)) ? (c & 0xF8F8F8) : c;
}

TEST_F(DibDepth, EveryPairOfTheTableConvertsAndKeepsTheColours)
{
    const Pair pairs[] = {{1, 4}, {1, 8}, {1, 24}, {4, 1}, {4, 8}, {4, 24}, {8, 1}, {8, 4}, {8, 24},
                          {16, 24}, {24, 1}, {24, 4}, {24, 8}, {32, 24}};
    for (const Pair& p : pairs) {
        Bytes src = Source(p.from);
        CDibHandle h(src);
        CDibHandle out(dibConvertDepth(p.from, p.to, h));
        ASSERT_NE(HDIB(out), nullptr) << p.from << " to " << p.to;
        EXPECT_EQ(h.Bytes(), src) << "the source stays as it was";
        Bytes b = out.Bytes();
        dib::Layout l = LayoutOf(b);
        EXPECT_EQ(l.header.biBitCount, p.to);
        EXPECT_EQ(l.width, 11u);
        EXPECT_EQ(l.height, 3u);
        EXPECT_EQ(l.header.biSizeImage, l.stride * 3);
        EXPECT_EQ(l.header.biXPelsPerMeter, p.to == 8 && p.from == 24 ? 2953 : 1500) << p.from << " to " << p.to;
        // The source's colours sit in the 16-colour table and in any 4-colour palette, so only
        // black and white lose: there the diffusion moves every pixel after the first.
        bool reduced = p.to == 1;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 11; ++i) {
                if (reduced && (j > 0 || i > 0))
                    continue;
                ASSERT_EQ(ColourAt(b, i, j), Expected(i, j, p)) << p.from << " to " << p.to << " at " << i << "," << j;
            }
    }
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DibDepth, OtherPairsAndWrongSourcesAreRefused)
{
    struct Case {
        const char* name;
        int from, to, bits;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"24 to 24", 24, 24, 24, {"Invalid color depth in dibChangeDepth"}},
        {"8 to 8", 8, 8, 8, {"Invalid color depth in dibChangeDepth"}},
        {"16 to 8", 16, 8, 16, {"Invalid color depth in dibChangeDepth"}},
        {"32 to 8", 32, 8, 32, {"Invalid color depth in dibChangeDepth"}},
        {"2 to 24", 2, 24, 24, {"Invalid color depth in dibChangeDepth"}},
        {"a 1-bit bitmap through 4 to 24", 4, 24, 1, {"dib4To8: This is not a 4-Bit-DIB!"}},
        {"a 24-bit bitmap through 16 to 24", 16, 24, 24, {"dib16To24: This is not 16-Bit-DIB!"}},
        {"an 8-bit bitmap through 32 to 24", 32, 24, 8, {"dib32To24: This is not a 32-Bit-DIB!"}},
        {"an 8-bit bitmap through 1 to 4", 1, 4, 8, {"dib1To4: This is not a 1-Bit-DIB!"}},
        {"an 8-bit bitmap through 24 to 1", 24, 1, 8, {"_DIB24To1: This is not a 24-Bit DIB!"}},
        {"an 8-bit bitmap through 24 to 4", 24, 4, 8, {"_DIB24To4: This is not a 24-Bit DIB!"}},
        {"an 8-bit bitmap through 24 to 8", 24, 8, 8, {"dib24to8: Not a 24-Bit-DIB!"}},
        {"a 24-bit bitmap through 8 to 1", 8, 1, 24, {"dib8To24: This is not a 8-Bit-DIB!"}},
    };
    for (const Case& c : cases) {
        Clear();
        CDibHandle h(Source(c.bits));
        EXPECT_EQ(dibConvertDepth(c.from, c.to, h), nullptr) << c.name;
        EXPECT_EQ(Texts(), c.texts) << c.name;
    }
}

TEST_F(DibDepth, EachMemberNamesItselfOnANullOrDamagedBitmap)
{
    CDibHandle rle(RleDib(Source(8)));
    CDibHandle os2(Bytes{12, 0, 0, 0, 4, 0, 4, 0, 1, 0, 1, 0});
    EXPECT_EQ(dibConvertDepth(1, 24, nullptr), nullptr);
    EXPECT_EQ(dibConvertDepth(4, 1, nullptr), nullptr);
    EXPECT_EQ(dibConvertDepth(8, 24, nullptr), nullptr);
    EXPECT_EQ(dibConvertDepth(24, 8, nullptr), nullptr);
    EXPECT_EQ(dibConvertDepth(8, 24, rle), nullptr);
    EXPECT_EQ(dibConvertDepth(1, 4, os2), nullptr);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"dib1To24: No DIB passed!", "dib4To1: No DIB passed!",
                                                 "dib8To24: No DIB passed!", "dib24to8: No DIB passed!",
                                                 "dib8To24: This is a RLE-DIB!", "dib1To4: No support for OS/2-Bitmaps!"}));
}

TEST_F(DibDepth, ReduceColorsRefusals)
{
    CDibHandle rgb(Source(24)), pal(Source(8));
    CDibHandle os2(Bytes{12, 0, 0, 0, 4, 0, 4, 0, 1, 0, 24, 0});
    const uint32_t masks[3] = {0xFF0000, 0xFF00, 0xFF};
    CDibHandle fields(MakeDib(2, 2, 32, [](int, int) { return 0; }, {}, dib::kBitFields, masks));
    EXPECT_EQ(dibReduceColors(nullptr, 8, 0), nullptr);
    EXPECT_EQ(dibReduceColors(rgb, 9, 0), nullptr);
    EXPECT_EQ(dibReduceColors(rgb, -1, 0), nullptr);
    EXPECT_EQ(dibReduceColors(os2, 8, 0), nullptr);
    EXPECT_EQ(dibReduceColors(fields, 8, 0), nullptr);
    EXPECT_EQ(dibReduceColors(pal, 8, 0), nullptr);
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "dibReduceColors: No DIB passed!", "dibReduceColors: uBPP > 8!", "dibReduceColors: uBPP > 8!",
                           "dibReduceColors: No support for OS/2-Bitmaps!", "dibReduceColors: No support for RLE-Bitmaps!",
                           "dibReduceColors: Bitmap is already reduced!"}));
}

TEST_F(DibDepth, ReduceColorsBuildsThePaletteAndLeavesTheSourceAlone)
{
    Bytes src = MakeDib(6, 4, 24, [](int, int) { return 0xC86432u; });
    CDibHandle h(src);
    for (int flags : {0, 1, 2, 3}) {
        CDibHandle out(dibReduceColors(h, 8, flags));
        ASSERT_NE(HDIB(out), nullptr);
        Bytes b = out.Bytes();
        const dib::Rgb* t = reinterpret_cast<const dib::Rgb*>(b.data() + 40);
        EXPECT_EQ(t[0].red, 200) << flags;
        EXPECT_EQ(t[0].green, 96);
        EXPECT_EQ(t[0].blue, 48);
        EXPECT_EQ(dibGetXPelsPerMeter(out), 2953);
        EXPECT_EQ(h.Bytes(), src) << flags;
    }
    EXPECT_TRUE(Texts().empty());
}

} // namespace
