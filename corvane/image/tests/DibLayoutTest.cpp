#include "DibLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
typedef std::vector<uint8_t> Bytes;

void Put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[at + i] = (uint8_t)(v >> (8 * i));
}
void Put16(Bytes& b, size_t at, uint32_t v)
{
    b[at] = (uint8_t)v;
    b[at + 1] = (uint8_t)(v >> 8);
}

// A sound packed bitmap with an info header: table of nColors entries (biClrUsed), rows zero.
Bytes InfoDib(int32_t w, int32_t h, uint16_t nBits, uint32_t nClrUsed = 0)
{
    Bytes b(40, 0);
    Put32(b, 0, 40);
    Put32(b, 4, (uint32_t)w);
    Put32(b, 8, (uint32_t)h);
    Put16(b, 12, 1);
    Put16(b, 14, nBits);
    Put32(b, 32, nClrUsed);
    uint32_t nColors = DibTableEntries(40, nBits, nClrUsed);
    b.resize(40 + 4 * nColors + DibStride(w, nBits) * (size_t)h, 0);
    return b;
}

Bytes CoreDib(uint16_t w, uint16_t h, uint16_t nBits)
{
    Bytes b(12, 0);
    Put32(b, 0, 12);
    Put16(b, 4, w);
    Put16(b, 6, h);
    Put16(b, 8, 1);
    Put16(b, 10, nBits);
    b.resize(12 + 3 * DibTableEntries(12, nBits, 0) + DibStride(w, nBits) * (size_t)h, 0);
    return b;
}
} // namespace

TEST(DibLayout, MeasuresTableRowsAndBits)
{
    struct Case {
        const char* name;
        Bytes dib;
        uint32_t colors, paletteBytes, stride, imageBytes, bitsOffset;
    } cases[] = {
        {"24-bit 3 x 2 has no table", InfoDib(3, 2, 24), 0, 0, 12, 24, 40},
        {"8-bit with 20 colours used", InfoDib(5, 1, 8, 20), 20, 80, 8, 8, 120},
        {"8-bit with no count has 256", InfoDib(5, 1, 8), 256, 1024, 8, 8, 1064},
        {"4-bit", InfoDib(9, 3, 4), 16, 64, 8, 24, 104},
        {"1-bit 33 wide needs two words", InfoDib(33, 2, 1), 2, 8, 8, 16, 48},
        {"16-bit", InfoDib(3, 1, 16), 0, 0, 8, 8, 40},
        {"32-bit", InfoDib(3, 2, 32), 0, 0, 12, 24, 40},
        {"24-bit with a table of 4", InfoDib(1, 1, 24, 4), 4, 16, 4, 4, 56},
        {"core 8-bit has 3-byte entries", CoreDib(5, 2, 8), 256, 768, 8, 16, 780},
        {"core 24-bit", CoreDib(2, 2, 24), 0, 0, 8, 16, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDibLayout d;
        ASSERT_EQ(DibCheckLayout(c.dib.data(), c.dib.size(), &d), dibLayoutOk);
        EXPECT_EQ(d.m_nColors, c.colors);
        EXPECT_EQ(d.m_nPaletteBytes, c.paletteBytes);
        EXPECT_EQ(d.m_nStride, c.stride);
        EXPECT_EQ(d.m_nImageBytes, c.imageBytes);
        EXPECT_EQ(d.m_nBitsOffset, c.bitsOffset);
    }
}

TEST(DibLayout, RefusesHeadersThatDoNotFitTheirBlock)
{
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
        DibLayoutResult expected;
    } cases[] = {
        {"block shorter than a header size word", [](Bytes& b) { b.resize(3); }, dibTooShort},
        {"header size 108", [](Bytes& b) { Put32(b, 0, 108); }, dibBadHeaderSize},
        {"header size 0", [](Bytes& b) { Put32(b, 0, 0); }, dibBadHeaderSize},
        {"block shorter than the header", [](Bytes& b) { b.resize(39); }, dibTooShort},
        {"width zero", [](Bytes& b) { Put32(b, 4, 0); }, dibBadSize},
        {"width negative", [](Bytes& b) { Put32(b, 4, (uint32_t)-5); }, dibBadSize},
        {"top-down rows", [](Bytes& b) { Put32(b, 8, (uint32_t)-2); }, dibBadSize},
        {"height beyond the largest side", [](Bytes& b) { Put32(b, 8, 40000); }, dibBadSize},
        {"rows beyond the largest picture", [](Bytes& b) { Put32(b, 4, 30000), Put32(b, 8, 30000); }, dibTooLarge},
        {"bit count 3", [](Bytes& b) { Put16(b, 14, 3); }, dibBadBitCount},
        {"bit count 0", [](Bytes& b) { Put16(b, 14, 0); }, dibBadBitCount},
        {"bit-field masks", [](Bytes& b) { Put32(b, 16, 3); }, dibBadCompression},
        {"8-bit run-length at 24 bits", [](Bytes& b) { Put32(b, 16, 1); }, dibBadCompression},
        {"colour count past what 24 bits use", [](Bytes& b) { Put32(b, 32, 257); }, dibBadColorCount},
        {"colour count of 2^32-1", [](Bytes& b) { Put32(b, 32, 0xFFFFFFFF); }, dibBadColorCount},
        {"colour table past the block", [](Bytes& b) { Put32(b, 32, 200); }, dibPixelsBeyondBlock},
        {"last row one byte short", [](Bytes& b) { b.pop_back(); }, dibPixelsBeyondBlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes dib = InfoDib(7, 3, 24);
        c.damage(dib);
        EXPECT_EQ(DibCheckLayout(dib.data(), dib.size(), nullptr), c.expected);
    }
}

TEST(DibLayout, RunLengthDataIsBoundByItsStoredSize)
{
    Bytes dib = InfoDib(4, 4, 8, 2);
    Put32(dib, 16, 1);
    dib.resize(40 + 8 + 6);
    EXPECT_EQ(DibCheckLayout(dib.data(), dib.size(), nullptr), dibBadCompression); // no stored size
    Put32(dib, 20, 6);
    CDibLayout d;
    ASSERT_EQ(DibCheckLayout(dib.data(), dib.size(), &d), dibLayoutOk);
    EXPECT_EQ(d.m_nImageBytes, 6u);
    Put32(dib, 20, 7);
    EXPECT_EQ(DibCheckLayout(dib.data(), dib.size(), nullptr), dibPixelsBeyondBlock);
    Put16(dib, 14, 4); // 8-bit run-length coding at 4 bits
    EXPECT_EQ(DibCheckLayout(dib.data(), dib.size(), nullptr), dibBadCompression);
}

TEST(DibLayout, CoreHeadersTakeNoDeepPixels)
{
    Bytes dib = CoreDib(3, 3, 24);
    ASSERT_EQ(DibCheckLayout(dib.data(), dib.size(), nullptr), dibLayoutOk);
    Put16(dib, 10, 32);
    EXPECT_EQ(DibCheckLayout(dib.data(), dib.size(), nullptr), dibBadBitCount);
    Put16(dib, 10, 24);
    Put16(dib, 4, 40000);
    EXPECT_EQ(DibCheckLayout(dib.data(), dib.size(), nullptr), dibBadSize);
}

TEST(DibLayout, HeaderAloneIsMeasuredWithoutItsRows)
{
    Bytes dib = InfoDib(10, 10, 8);
    dib.resize(40);
    CDibLayout d;
    EXPECT_EQ(DibMeasureHeader(dib.data(), dib.size(), &d), dibLayoutOk);
    EXPECT_EQ(d.m_nBitsOffset + d.m_nImageBytes, 40u + 1024 + 120);
    EXPECT_EQ(DibCheckLayout(dib.data(), dib.size(), nullptr), dibPixelsBeyondBlock);
}

TEST(DibLayout, DamagedBlocksNeverPassOrCrash)
{
    // Every cut of a sound block is refused; every flipped bit either passes with a layout
    // inside the block or is refused (the native run watches the reads).
    for (const Bytes& sound : {InfoDib(5, 3, 8, 7), CoreDib(5, 3, 4), InfoDib(3, 2, 24)}) {
        for (size_t n = 0; n < sound.size(); n++) {
            Bytes cut(sound.begin(), sound.begin() + n);
            EXPECT_NE(DibCheckLayout(cut.data(), cut.size(), nullptr), dibLayoutOk) << n;
        }
        Bytes dib = sound;
        for (size_t i = 0; i < 40 && i < dib.size(); i++) {
            for (int bit = 0; bit < 8; bit++) {
                dib[i] ^= (uint8_t)(1 << bit);
                CDibLayout d;
                if (DibCheckLayout(dib.data(), dib.size(), &d) == dibLayoutOk) {
                    EXPECT_LE((uint64_t)d.m_nBitsOffset + d.m_nImageBytes, dib.size());
                }
                dib[i] ^= (uint8_t)(1 << bit);
            }
        }
    }
}

TEST(DibLayout, StrideAndTableEntries)
{
    EXPECT_EQ(DibStride(3, 24), 12u);
    EXPECT_EQ(DibStride(1, 1), 4u);
    EXPECT_EQ(DibStride(32, 1), 4u);
    EXPECT_EQ(DibStride(33, 1), 8u);
    EXPECT_EQ(DibStride(0, 24), 0u);
    EXPECT_EQ(DibStride(kDibMaxSide + 1, 24), 0u);
    EXPECT_EQ(DibTableEntries(40, 8, 20), 20u);
    EXPECT_EQ(DibTableEntries(12, 8, 20), 256u); // a core header has no count
    EXPECT_EQ(DibTableEntries(40, 4, 0), 16u);
    EXPECT_EQ(DibTableEntries(40, 1, 0), 2u);
    EXPECT_EQ(DibTableEntries(40, 24, 0), 0u);
}
