#include "DibFixtures.h"

#include <gtest/gtest.h>

using namespace dibtest;

namespace {

struct HeaderCase {
    const char* name;
    uint32_t size;
    int32_t width, height;
    uint16_t bitCount;
    uint32_t compression, clrUsed;
    dib::Check expected;
};

const HeaderCase kHeaders[] = {
    {"plain 24 bits", 40, 3, 2, 24, dib::kRgb, 0, dib::Check::Ok},
    {"top-down 8 bits", 40, 3, -2, 8, dib::kRgb, 0, dib::Check::Ok},
    {"OS/2 header", 12, 3, 2, 8, dib::kRgb, 0, dib::Check::Os2},
    {"version 4 header", 108, 3, 2, 24, dib::kRgb, 0, dib::Check::Invalid},
    {"negative width", 40, -3, 2, 24, dib::kRgb, 0, dib::Check::Invalid},
    {"most negative height", 40, 3, INT32_MIN, 24, dib::kRgb, 0, dib::Check::Invalid},
    {"bit count 0", 40, 3, 2, 0, dib::kRgb, 0, dib::Check::Invalid},
    {"bit count 2", 40, 3, 2, 2, dib::kRgb, 0, dib::Check::Invalid},
    {"bit count 64", 40, 3, 2, 64, dib::kRgb, 0, dib::Check::Invalid},
    {"RLE8 on 4 bits", 40, 3, 2, 4, dib::kRle8, 0, dib::Check::Invalid},
    {"RLE4 on 8 bits", 40, 3, 2, 8, dib::kRle4, 0, dib::Check::Invalid},
    {"top-down RLE8", 40, 3, -2, 8, dib::kRle8, 0, dib::Check::Invalid},
    {"bit fields on 24 bits", 40, 3, 2, 24, dib::kBitFields, 0, dib::Check::Invalid},
    {"JPEG compression", 40, 3, 2, 24, 4, 0, dib::Check::Invalid},
    {"more colours than 4 bits allow", 40, 3, 2, 4, dib::kRgb, 17, dib::Check::Invalid},
    {"table of 256 on 24 bits", 40, 3, 2, 24, dib::kRgb, 256, dib::Check::Ok},
    {"table of 257 on 24 bits", 40, 3, 2, 24, dib::kRgb, 257, dib::Check::Invalid},
    {"rows past the largest block", 40, 0x7FFFFFFF, 0x7FFFFFFF, 32, dib::kRgb, 0, dib::Check::TooLarge},
    {"empty picture", 40, 0, 0, 8, dib::kRgb, 0, dib::Check::Ok},
    // Rows of no bytes that a walk would still visit two billion times.
    {"width 0 with the largest height", 40, 0, 0x7FFFFFFF, 8, dib::kRgb, 0, dib::Check::Invalid},
    {"width 0, top-down", 40, 0, -3, 24, dib::kRgb, 0, dib::Check::Invalid},
    {"height 0 with a width", 40, 0x7FFFFFFF, 0, 24, dib::kRgb, 0, dib::Check::Invalid},
};

class HeaderInspection : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderInspection, AcceptsOnlyWhatTheLibraryCanHold)
{
    const HeaderCase& c = GetParam();
    dib::InfoHeader h = dib::MakeHeader(c.width, c.height, c.bitCount, c.compression, c.clrUsed, 0);
    h.biSize = c.size;
    dib::Layout l;
    EXPECT_EQ(dib::InspectHeader(h, l), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderInspection, ::testing::ValuesIn(kHeaders));

TEST(DibLayout, ColorsInPaletteFollowTheBitCountAndClrUsed)
{
    EXPECT_EQ(dib::ColorsInPalette(dib::MakeHeader(1, 1, 24, 0, 0, 0)), 0u);
    EXPECT_EQ(dib::ColorsInPalette(dib::MakeHeader(1, 1, 8, 0, 0, 0)), 256u);
    EXPECT_EQ(dib::ColorsInPalette(dib::MakeHeader(1, 1, 8, 0, 20, 0)), 20u);
    EXPECT_EQ(dib::ColorsInPalette(dib::MakeHeader(1, 1, 1, 0, 0, 0)), 2u);
}

TEST(DibLayout, BitFieldMasksFollowTheColourTable)
{
    const uint32_t masks[3] = {0xF800, 0x07E0, 0x001F};
    Bytes b = MakeDib(2, 2, 16, [](int, int) { return 0; }, {}, dib::kBitFields, masks);
    dib::Layout l = LayoutOf(b);
    EXPECT_EQ(l.masksOffset, 40u);
    EXPECT_EQ(l.bitsOffset, 52u);
    EXPECT_EQ(l.masks[0], 0xF800u);
    EXPECT_EQ(l.masks[2], 0x001Fu);
}

TEST(DibLayout, BlockShorterThanItsRowsIsRefused)
{
    Bytes b = MakeDib(5, 4, 24, [](int, int) { return 0; });
    dib::Layout l;
    EXPECT_EQ(dib::Inspect(b.data(), b.size(), l), dib::Check::Ok);
    EXPECT_EQ(dib::Inspect(b.data(), b.size() - 1, l), dib::Check::Invalid);
    EXPECT_EQ(dib::Inspect(b.data(), 39, l), dib::Check::Invalid);
    EXPECT_EQ(dib::Inspect(b.data(), 3, l), dib::Check::Invalid);
}

TEST(DibLayout, RunLengthStreamIsCutToTheBlock)
{
    Bytes b = RleDib(MakeDib(6, 3, 8, [](int i, int) { return i; }));
    dib::Layout l = LayoutOf(b);
    size_t stream = b.size() - l.bitsOffset;
    EXPECT_EQ(l.imageBytes, stream);
    dib::WriteHeader(b.data(), [&] {
        dib::InfoHeader h = l.header;
        h.biSizeImage = 0xFFFFFF00;
        return h;
    }());
    EXPECT_EQ(LayoutOf(b).imageBytes, stream);
}

TEST(DibLayout, TopDownRowsAreAddressedFromTheBottom)
{
    Bytes b = MakeDib(1, 3, 8, [](int, int j) { return 10 + j; });
    dib::Layout l = LayoutOf(b);
    dib::InfoHeader h = l.header;
    h.biHeight = -3;
    Bytes t = b;
    dib::WriteHeader(t.data(), h);
    for (int j = 0; j < 3; ++j)
        t[l.bitsOffset + 4 * j] = uint8_t(12 - j); // top row first
    dib::Layout lt = LayoutOf(t);
    for (uint32_t j = 0; j < 3; ++j)
        EXPECT_EQ(*dib::Row(lt, t.data(), j), 10 + j);
}

struct MaskCase {
    uint32_t mask, value;
    uint8_t expected;
};

TEST(DibLayout, MaskedChannelsKeepTheirTopEightBits)
{
    const MaskCase cases[] = {
        {0x7C00, 0x7C00, 248}, {0x7C00, 0x0400, 8}, {0xF800, 0xF800, 248}, {0x07E0, 0x07E0, 252},
        {0xFF0000, 0x123456, 0x12}, {0x0000FF, 0x123456, 0x56}, {0, 0xFFFFFFFF, 0}, {0x3, 0x3, 0xC0},
    };
    for (const MaskCase& c : cases) {
        uint32_t masks[3] = {c.mask, 0, 0};
        dib::ChannelReader r(masks);
        uint8_t red, g, b;
        r.Read(c.value, red, g, b);
        EXPECT_EQ(red, c.expected) << std::hex << c.mask << " " << c.value;
    }
}

TEST(DibLayout, SizesPastTheLargestBlockAreRefusedWithoutOverflow)
{
    uint64_t out;
    EXPECT_FALSE(dib::MulSize(uint64_t(1) << 40, uint64_t(1) << 40, out));
    EXPECT_FALSE(dib::MulSize(dib::kMaxBlockBytes, 2, out));
    EXPECT_TRUE(dib::MulSize(1024, 1024, out));
    EXPECT_EQ(out, 1048576u);
    EXPECT_FALSE(dib::AddSize(dib::kMaxBlockBytes, 1, out));
    EXPECT_FALSE(dib::AddSize(UINT64_MAX, UINT64_MAX, out));
}

} // namespace
