#include "DibFixtures.h"

#include "core/BmpFile.h"
#include "core/Rle.h"

#include <gtest/gtest.h>

using namespace dibtest;

namespace {

uint32_t Pattern(int i, int j, int bitCount)
{
    uint32_t v = uint32_t(i * 5 + j * 3 + 1);
    switch (bitCount) {
    case 1:
        return v & 1;
    case 4:
        return v & 15;
    case 8:
        return v & 255;
    case 16:
        return (v * 0x1234) & 0x7FFF;
    default:
        return (v * 0x10203) & 0xFFFFFF;
    }
}

Bytes Fixture(int w, int h, int bc) { return MakeDib(w, h, bc, [=](int i, int j) { return Pattern(i, j, bc); }); }

enum Kind { kPlain, kOs2, kTopDown, kRle, kNoSizeImage };

struct ReadCase {
    const char* name;
    int width, height, bitCount;
    Kind kind;
};

const ReadCase kReads[] = {
    {"1 bit", 13, 3, 1, kPlain},          {"4 bits", 7, 4, 4, kPlain},        {"8 bits", 5, 5, 8, kPlain},
    {"16 bits", 3, 2, 16, kPlain},        {"24 bits", 5, 3, 24, kPlain},      {"32 bits", 2, 3, 32, kPlain},
    {"OS/2 1 bit", 9, 2, 1, kOs2},        {"OS/2 4 bits", 3, 3, 4, kOs2},     {"OS/2 8 bits", 4, 2, 8, kOs2},
    {"OS/2 24 bits", 3, 2, 24, kOs2},     {"top-down 1 bit", 10, 5, 1, kTopDown},
    {"top-down 8 bits", 3, 4, 8, kTopDown}, {"top-down 24 bits", 2, 7, 24, kTopDown},
    {"top-down rows longer than the swap buffer", 1500, 3, 24, kTopDown},
    {"RLE8", 20, 6, 8, kRle},             {"RLE4", 17, 5, 4, kRle},          {"biSizeImage 0", 6, 3, 24, kNoSizeImage},
};

class BmpRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BmpRead, GivesTheFixturesPixelsBottomUp)
{
    const ReadCase& c = GetParam();
    Bytes src = Fixture(c.width, c.height, c.bitCount);
    Bytes file;
    switch (c.kind) {
    case kPlain:
        file = BmpFile(src);
        break;
    case kOs2:
        file = Os2BmpFile(src);
        break;
    case kTopDown:
        file = TopDownBmpFile(src);
        break;
    case kRle:
        file = BmpFile(RleDib(src));
        break;
    case kNoSizeImage:
        file = With32(BmpFile(src), 14 + 20, 0);
        break;
    }
    int error = -1;
    Bytes block = ReadBmpBytes(file, error);
    ASSERT_EQ(error, 0) << c.name;
    dib::Layout l = LayoutOf(block);
    EXPECT_EQ(l.header.biSize, 40u);
    EXPECT_EQ(l.header.biHeight, c.height) << "rows are stored bottom-up";
    EXPECT_EQ(l.header.biClrUsed, c.bitCount < 16 ? (1u << c.bitCount) : 0u);
    if (c.kind == kRle) {
        EXPECT_EQ(l.header.biCompression, uint32_t(c.bitCount == 8 ? dib::kRle8 : dib::kRle4));
        Bytes expanded(size_t(l.bitsOffset + l.stride * l.height));
        dib::RleToDib(l, block.data(), expanded.data());
        block = expanded;
    } else {
        EXPECT_EQ(l.header.biSizeImage, l.stride * l.height);
    }
    for (int j = 0; j < c.height; ++j)
        for (int i = 0; i < c.width; ++i)
            ASSERT_EQ(GetPixel(block, i, j), Pattern(i, j, c.bitCount)) << c.name << " at " << i << "," << j;
    EXPECT_EQ(0, std::memcmp(block.data() + 40, src.data() + 40, 4 * l.colors)) << "colour table";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BmpRead, ::testing::ValuesIn(kReads));

TEST(BmpFile, Os2HeaderIsConvertedToTheWindowsOne)
{
    int error;
    Bytes block = ReadBmpBytes(Os2BmpFile(Fixture(4, 2, 8)), error);
    ASSERT_EQ(error, 0);
    dib::InfoHeader h = dib::ReadHeader(block.data());
    EXPECT_EQ(h.biClrUsed, 256u);
    EXPECT_EQ(h.biXPelsPerMeter, 2953);
    EXPECT_EQ(h.biYPelsPerMeter, 2953);
    EXPECT_EQ(block[40 + 3], 0) << "fourth byte of a colour entry";
    EXPECT_EQ(block[40 + 4 * 255 + 3], 0);
}

TEST(BmpFile, WriterHeaderIsByteExact)
{
    Bytes b = MakeDib(2, 2, 24, [](int i, int j) { return uint32_t(0x010203 * (i + 2 * j + 1)); });
    Bytes f = BmpFile(b);
    const uint8_t expected[] = {
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                // file header
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, // size, w, h, planes, bits, BI_RGB
        16, 0, 0, 0, 0x89, 0x0B, 0, 0, 0x89, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        3, 2, 1, 6, 4, 2, 0, 0, 9, 6, 3, 12, 8, 4, 0, 0, // rows padded to 8 bytes
    };
    ASSERT_EQ(f.size(), sizeof expected);
    EXPECT_EQ(0, std::memcmp(f.data(), expected, sizeof expected));
}

TEST(BmpFile, WriterOffsetCountsTableAndMasks)
{
    Bytes b8 = Fixture(3, 1, 8);
    EXPECT_EQ(dib::Get32(BmpFile(b8).data() + 10), 1078u);
    const uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    Bytes b16 = MakeDib(3, 1, 16, [](int, int) { return 0; }, {}, dib::kBitFields, masks);
    EXPECT_EQ(dib::Get32(BmpFile(b16).data() + 10), 66u);
    EXPECT_EQ(dib::Get32(BmpFile(b16).data() + 2), b16.size() + 14);
}

TEST(BmpFile, BitFieldMasksAreKeptAfterTheTable)
{
    const uint32_t masks[3] = {0xF800, 0x07E0, 0x001F};
    Bytes src = MakeDib(3, 2, 16, [](int i, int) { return uint32_t(0xF800 >> i); }, {}, dib::kBitFields, masks);
    int error;
    Bytes block = ReadBmpBytes(BmpFile(src), error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(block, src);
}

TEST(BmpFile, PixelRowsComeFromTheOffsetInTheFileHeader)
{
    Bytes src = Fixture(2, 2, 24);
    Bytes f = BmpFile(src);
    Bytes moved(f.begin(), f.begin() + 54);
    moved.insert(moved.end(), {9, 9, 9, 9, 9, 9});
    moved.insert(moved.end(), f.begin() + 54, f.end());
    int error;
    Bytes block = ReadBmpBytes(With32(moved, 10, 60), error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(block, src);
}

TEST(BmpFile, ShortFileLeavesTheMissingRowsZero)
{
    Bytes src = MakeDib(4, 3, 8, [](int, int) { return 7; });
    Bytes f = BmpFile(src);
    f.resize(f.size() - 6);
    int error;
    Bytes block = ReadBmpBytes(f, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(GetPixel(block, 1, 1), 7u);
    EXPECT_EQ(GetPixel(block, 2, 1), 0u);
    EXPECT_EQ(GetPixel(block, 0, 2), 0u);
    // In a top-down file the missing rows are the bottom ones.
    Bytes td = TopDownBmpFile(src);
    td.resize(td.size() - 4);
    block = ReadBmpBytes(td, error);
    EXPECT_EQ(GetPixel(block, 0, 2), 7u);
    EXPECT_EQ(GetPixel(block, 0, 0), 0u);
}

struct ErrorCase {
    const char* name;
    Bytes file;
    dib::BmpError expected;
};

Bytes Header(uint32_t size, int32_t w, int32_t h, uint16_t bits, uint32_t comp = 0, uint32_t used = 0)
{
    Bytes f(54, 0);
    f[0] = 'B';
    f[1] = 'M';
    dib::InfoHeader hd = dib::MakeHeader(w, h, bits, comp, used, 0);
    hd.biSize = size;
    dib::WriteHeader(&f[14], hd);
    return f;
}

TEST(BmpFile, EachErrorHasItsMinimalFile)
{
    Bytes infoCut = Header(40, 1, 1, 24);
    infoCut.resize(40);
    Bytes withTable = Header(40, 1, 1, 8);
    withTable.resize(54 + 1023);
    Bytes noWidth = Header(40, 0, 0x7FFFFFFF, 8);
    noWidth.resize(14 + 40 + 1024); // 1078 bytes, the colour table whole, rows of no bytes
    const ErrorCase cases[] = {
        {"empty file", Bytes(), dib::BmpError::ShortFileHeader},
        {"13 bytes", Bytes(13, 'B'), dib::BmpError::ShortFileHeader},
        {"no BM", Bytes(54, 'X'), dib::BmpError::NotBmp},
        {"JPEG with an EXIF marker", Bytes{0xFF, 0xD8, 0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0, 0, 0},
         dib::BmpError::NotBmp},
        {"info header cut", infoCut, dib::BmpError::ShortInfo},
        {"colour table cut", withTable, dib::BmpError::ShortInfo},
        {"version 4 header", Header(108, 1, 1, 24), dib::BmpError::UnknownFormat},
        {"version 5 header", Header(124, 1, 1, 24), dib::BmpError::UnknownFormat},
        {"bit count 7", Header(40, 1, 1, 7), dib::BmpError::UnknownFormat},
        {"compression 5", Header(40, 1, 1, 24, 5), dib::BmpError::UnknownFormat},
        {"colour count past the bit count", Header(40, 1, 1, 1, 0, 3), dib::BmpError::UnknownFormat},
        {"width times height past the largest block", Header(40, 0x10000, 0x10000, 32), dib::BmpError::TooLarge},
        {"width 0 and height 0x7FFFFFFF", noWidth, dib::BmpError::UnknownFormat},
        {"height 0 and a width", Header(40, 300, 0, 24), dib::BmpError::UnknownFormat},
        // 432 MB of rows from 54 bytes: within what the process could give, past what a file
        // may demand.
        {"rows past what a file may demand", Header(40, 12000, 12000, 24), dib::BmpError::TooLarge},
    };
    for (const ErrorCase& c : cases) {
        int error;
        ReadBmpBytes(c.file, error);
        EXPECT_EQ(error, int(c.expected)) << c.name;
    }
}

TEST(BmpFile, RunLengthSizeIsNeverTakenPastTheFile)
{
    Bytes rle = RleDib(Fixture(8, 2, 8));
    Bytes f = With32(BmpFile(rle), 14 + 20, 0x7FFFFFFF);
    int error;
    Bytes block = ReadBmpBytes(f, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(block.size(), rle.size());
}

// A stream with every code: run, literal with padding, move, end of row, end of bitmap.
TEST(Rle, ExpandsEveryCodeAsTheFormatDefines)
{
    const uint8_t rle8[] = {
        3, 7,             // three 7s
        0, 3, 1, 2, 3, 0, // literal 1 2 3, padded
        0, 0,             // end of row
        0, 2, 2, 1,       // move right 2, up 1
        2, 9,             // two 9s at x 2, 3 of row 2
        0, 1,             // end of bitmap
        5, 5,             // never read
    };
    Bytes rows(8 * 3, 0xEE);
    std::fill(rows.begin(), rows.end(), 0);
    dib::ExpandRle(rle8, sizeof rle8, 8, 6, 3, rows.data(), 8);
    const uint8_t expected[] = {7, 7, 7, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(rows.data(), expected, sizeof expected));

    const uint8_t rle4[] = {5, 0x12, 0, 3, 0x34, 0x50, 0, 1};
    Bytes rows4(4, 0);
    dib::ExpandRle(rle4, sizeof rle4, 4, 8, 1, rows4.data(), 4);
    const uint8_t expected4[] = {0x12, 0x12, 0x13, 0x45};
    EXPECT_EQ(0, std::memcmp(rows4.data(), expected4, 4));
}

struct ClipCase {
    const char* name;
    Bytes stream;
};

TEST(Rle, RunsAndMovesThatLeaveTheBitmapAreCut)
{
    const ClipCase cases[] = {
        {"run past the row", {255, 1, 0, 1}},
        {"literal past the row", {0, 200, 1}},
        {"move past the last row", {0, 2, 0, 255, 4, 4, 0, 1}},
        {"move past the row end then run", {0, 2, 250, 0, 9, 9}},
        {"rows past the last one", {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1}},
        {"stream cut inside a move", {0, 2, 1}},
        {"stream cut inside a literal", {0, 9, 1, 2}},
        {"no end of bitmap", {2, 3}},
    };
    for (const ClipCase& c : cases) {
        // The rows sit inside a larger buffer whose guard bytes must stay untouched.
        Bytes buffer(64 + 4 * 2 + 64, 0xAB);
        std::fill(buffer.begin() + 64, buffer.begin() + 72, 0);
        dib::ExpandRle(c.stream.data(), c.stream.size(), 8, 3, 2, buffer.data() + 64, 4);
        for (size_t k = 0; k < 64; ++k) {
            ASSERT_EQ(buffer[k], 0xAB) << c.name;
            ASSERT_EQ(buffer[72 + k], 0xAB) << c.name;
        }
        EXPECT_EQ(buffer[64 + 3], 0) << c.name << ": padding of row 0";
        EXPECT_EQ(buffer[68 + 3], 0) << c.name << ": padding of row 1";
    }
}

} // namespace
