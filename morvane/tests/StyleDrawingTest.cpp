// The checks of a style drawing's BMP file and the drawing path its style.set value stores.
#include "core/DrawingBitmap.h"
#include "core/StyleDrawingPath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// ---------------------------------------------------------------- BMP files

void Put16(std::string& s, size_t at, uint32_t v)
{
    s[at] = char(v);
    s[at + 1] = char(v >> 8);
}
void Put32(std::string& s, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + i] = char(v >> (8 * i));
}

// A whole BMP file: headers, nColours table entries, then the rows (zero bytes).
std::string Bmp(int32_t nWidth, int32_t nHeight, int nBits, uint32_t nColours = 0)
{
    uint32_t nTable = nBits <= 8 ? (nColours != 0 ? nColours : 1u << nBits) : 0;
    uint64_t nStride = ((uint64_t(nWidth < 0 ? 0 : nWidth) * nBits + 31) / 32) * 4;
    uint64_t nRows = nHeight < 0 ? uint64_t(-int64_t(nHeight)) : uint64_t(nHeight);
    uint64_t nPixels = nStride * nRows;
    if (nPixels > (1u << 20))
        nPixels = 0; // for the size cases: never read
    std::string s(14 + 40 + nTable * 4 + nPixels, '\0');
    s[0] = 'B';
    s[1] = 'M';
    Put32(s, 2, (uint32_t)s.size());
    Put32(s, 10, 54 + nTable * 4);
    Put32(s, 14, 40);
    Put32(s, 18, (uint32_t)nWidth);
    Put32(s, 22, (uint32_t)nHeight);
    Put16(s, 26, 1);
    Put16(s, 28, (uint32_t)nBits);
    Put32(s, 46, nColours);
    for (uint32_t i = 0; i < nTable; ++i)
        Put32(s, 54 + 4 * i, 0x00010203u * i);
    return s;
}

DrawingBitmapStatus Check(const std::string& file, DrawingBitmapLayout& layout)
{
    return CheckDrawingBitmap(file.data(), std::min(file.size(), kDrawingHeadBytes), file.size(), layout);
}
DrawingBitmapStatus Check(const std::string& file)
{
    DrawingBitmapLayout layout;
    return Check(file, layout);
}

TEST(DrawingBitmap, ThreeByTwoIn24BitsIsTwoRowsOfTwelveBytes)
{
    DrawingBitmapLayout layout;
    std::string file = Bmp(3, 2, 24);
    ASSERT_EQ(Check(file, layout), kDrawingOk);
    EXPECT_EQ(layout.nStride, 12u) << "9 bytes of pixels and 3 of padding";
    EXPECT_EQ(layout.nPixelBytes, 24u);
    EXPECT_EQ(layout.nPixelOffset, 54u);
    EXPECT_EQ(layout.Rows(), 2);
    EXPECT_FALSE(layout.TopDown());
    EXPECT_EQ(layout.nColours, 0u);
    EXPECT_EQ(file.size(), 54u + 24u);
}

TEST(DrawingBitmap, ANegativeHeightIsDrawnTopDown)
{
    DrawingBitmapLayout layout;
    ASSERT_EQ(Check(Bmp(5, -3, 8), layout), kDrawingOk);
    EXPECT_TRUE(layout.TopDown());
    EXPECT_EQ(layout.Rows(), 3);
    EXPECT_EQ(layout.nStride, 8u);
    EXPECT_EQ(layout.nColours, 256u);
    EXPECT_EQ(layout.nPixelOffset, 54u + 1024u);
}

struct BitsCase {
    int nBits;
    uint32_t nUsed;
    uint32_t nColours;
    uint32_t nStride; // of 7 pixels
};

class DrawingBitCounts : public ::testing::TestWithParam<BitsCase> {};

TEST_P(DrawingBitCounts, GiveTheirRowsAndColourTables)
{
    const BitsCase& c = GetParam();
    DrawingBitmapLayout layout;
    std::string file = Bmp(7, 1, c.nBits, c.nUsed);
    ASSERT_EQ(Check(file, layout), kDrawingOk) << c.nBits;
    EXPECT_EQ(layout.nColours, c.nColours);
    EXPECT_EQ(layout.nStride, c.nStride);
    // The colour table handed to the device is the file's, behind a clean header.
    std::vector<uint8_t> info = DrawingBitmapInfo(file.data(), layout);
    ASSERT_EQ(info.size(), 40u + 4u * c.nColours);
    EXPECT_EQ(std::memcmp(info.data() + 40, file.data() + 54, 4u * c.nColours), 0);
    EXPECT_EQ(info[0], 40);
    EXPECT_EQ(info[12], 1) << "one plane";
    EXPECT_EQ(info[14], c.nBits);
    EXPECT_EQ(info[16], 0) << "uncompressed";
    EXPECT_EQ(info[32], c.nColours & 0xFF);
}

INSTANTIATE_TEST_SUITE_P(Bits, DrawingBitCounts,
                         ::testing::Values(BitsCase{1, 0, 2, 4}, BitsCase{4, 0, 16, 4}, BitsCase{4, 3, 3, 4},
                                           BitsCase{8, 0, 256, 8}, BitsCase{8, 17, 17, 8}, BitsCase{16, 0, 0, 16},
                                           BitsCase{24, 0, 0, 24}, BitsCase{32, 0, 0, 28}));

struct DamagedCase {
    const char* name;
    std::string file;
    DrawingBitmapStatus status;
};

std::string With32(std::string s, size_t at, uint32_t v)
{
    Put32(s, at, v);
    return s;
}
std::string With16(std::string s, size_t at, uint32_t v)
{
    Put16(s, at, v);
    return s;
}

class DamagedDrawings : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedDrawings, AreRefusedBeforeAnythingIsAllocated)
{
    EXPECT_EQ(Check(GetParam().file), GetParam().status);
}

std::string Good() { return Bmp(3, 2, 24); }

INSTANTIATE_TEST_SUITE_P(
    Headers, DamagedDrawings,
    ::testing::Values(
        DamagedCase{"Empty", "", kDrawingNotBmp}, DamagedCase{"NoMagic", "BA" + Good().substr(2), kDrawingNotBmp},
        DamagedCase{"FileHeaderCut", Good().substr(0, 13), kDrawingNotBmp},
        DamagedCase{"InfoHeaderCut", Good().substr(0, 53), kDrawingShortHeader},
        DamagedCase{"CoreHeader", With32(Good(), 14, 12), kDrawingHeaderSize},
        DamagedCase{"V5Header", With32(Good(), 14, 124), kDrawingHeaderSize},
        DamagedCase{"ZeroWidth", With32(Good(), 18, 0), kDrawingBadSize},
        DamagedCase{"NegativeWidth", With32(Good(), 18, (uint32_t)-3), kDrawingBadSize},
        DamagedCase{"ZeroHeight", With32(Good(), 22, 0), kDrawingBadSize},
        DamagedCase{"WidthPastTheLimit", With32(Good(), 18, 16385), kDrawingBadSize},
        DamagedCase{"HeightPastTheLimit", With32(Good(), 22, 16385), kDrawingBadSize},
        DamagedCase{"TopDownPastTheLimit", With32(Good(), 22, (uint32_t)-16385), kDrawingBadSize},
        DamagedCase{"SmallestHeight", With32(Good(), 22, 0x80000000u), kDrawingBadSize},
        DamagedCase{"LargestWidth", With32(Good(), 18, 0x7FFFFFFFu), kDrawingBadSize},
        DamagedCase{"ZeroBits", With16(Good(), 28, 0), kDrawingBadBitCount},
        DamagedCase{"TwoBits", With16(Good(), 28, 2), kDrawingBadBitCount},
        DamagedCase{"SixtyFourBits", With16(Good(), 28, 64), kDrawingBadBitCount},
        DamagedCase{"Rle8", With32(Bmp(4, 4, 8), 30, 1), kDrawingCompressed},
        DamagedCase{"Rle4", With32(Bmp(4, 4, 4), 30, 2), kDrawingCompressed},
        DamagedCase{"BitFields", With32(Bmp(4, 4, 16), 30, 3), kDrawingCompressed},
        DamagedCase{"Jpeg", With32(Good(), 30, 4), kDrawingCompressed},
        DamagedCase{"MoreColoursThanEightBitsName", With32(Bmp(4, 4, 8), 46, 257), kDrawingBadColourTable},
        DamagedCase{"MoreColoursThanOneBitNames", With32(Bmp(4, 4, 1), 46, 3), kDrawingBadColourTable},
        DamagedCase{"ColourTableCut", Bmp(4, 4, 8).substr(0, 54 + 1000), kDrawingBadColourTable},
        DamagedCase{"RowsCut", Good().substr(0, Good().size() - 1), kDrawingPixelsOutside},
        DamagedCase{"RowsPastTheEnd", With32(Good(), 10, 55), kDrawingPixelsOutside},
        DamagedCase{"RowsInsideTheHeader", With32(Good(), 10, 20), kDrawingPixelsOutside},
        DamagedCase{"RowsInsideTheColourTable", With32(Bmp(4, 4, 8), 10, 54 + 1020), kDrawingPixelsOutside},
        DamagedCase{"OffsetPastTheFile", With32(Good(), 10, 0xFFFFFFF0u), kDrawingPixelsOutside},
        DamagedCase{"LargestPictureInATinyFile", With32(With32(Good(), 18, 16384), 22, 16384), kDrawingPixelsOutside},
        DamagedCase{"LargestTopDownInATinyFile", With32(With32(Good(), 18, 16384), 22, (uint32_t)-16384),
                    kDrawingPixelsOutside}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(DrawingBitmap, NoCutOrFlippedFileReadsPastWhatItHolds)
{
    const std::string files[] = {Bmp(3, 2, 24), Bmp(5, -3, 8), Bmp(9, 2, 1), Bmp(2, 2, 4, 5)};
    for (const std::string& good : files) {
        for (size_t n = 0; n <= good.size(); ++n) {
            // A copy of exactly n bytes, so the sanitizer sees a read past them.
            std::string cut = good.substr(0, n);
            std::vector<char> head(cut.begin(), cut.end());
            DrawingBitmapLayout layout;
            if (CheckDrawingBitmap(head.data(), head.size(), head.size(), layout) == kDrawingOk) {
                EXPECT_EQ(n, good.size());
                EXPECT_LE(uint64_t(layout.nPixelOffset) + layout.nPixelBytes, n);
            }
        }
        for (size_t i = 0; i < 54 && i < good.size(); ++i) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string flipped = good;
                flipped[i] = char(flipped[i] ^ (1 << bit));
                DrawingBitmapLayout layout;
                if (Check(flipped, layout) == kDrawingOk) {
                    EXPECT_LE(uint64_t(layout.nPixelOffset) + layout.nPixelBytes, flipped.size());
                    EXPECT_LE(54u + 4u * layout.nColours, flipped.size());
                    DrawingBitmapInfo(flipped.data(), layout);
                }
            }
        }
    }
}

// ---------------------------------------------------------------- the stored drawing path

struct SplitCase {
    const char* name;
    const char* value;
    bool bSplit;
    const char* kind;
    const char* drawing;
};

class StoredDrawings : public ::testing::TestWithParam<SplitCase> {};

TEST_P(StoredDrawings, SplitIntoKindAndDrawing)
{
    const SplitCase& c = GetParam();
    StoredDrawing drawing;
    EXPECT_EQ(SplitStoredDrawing(c.value, drawing), c.bSplit);
    EXPECT_EQ(drawing.strKind, c.kind);
    EXPECT_EQ(drawing.strDrawing, c.drawing);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredDrawings,
    ::testing::Values(SplitCase{"Usual", "12,Des\\style\\0\\a\\style.bmp", true, "0", "a"},
                      SplitCase{"LongerKind", "3,Des\\style\\17\\coat 2\\style.bmp", true, "17", "coat 2"},
                      // 0x5C as the second byte of a character is no separator.
                      SplitCase{"TrailByteBackslash", "3,Des\\style\\1\\\xB1\x5C\xB2\xE2\\style.bmp", true, "1",
                                "\xB1\x5C\xB2\xE2"},
                      SplitCase{"NoDrawing", "12,", false, "", ""}, SplitCase{"BareNumber", "12", false, "", ""},
                      SplitCase{"KindOnly", "12,Des\\style\\4", false, "", ""},
                      SplitCase{"KindNoNumber", "12,Des\\style\\..\\a\\style.bmp", false, "", ""},
                      SplitCase{"DrawingUp", "12,Des\\style\\0\\..\\style.bmp", false, "", ""},
                      SplitCase{"DrawingEmpty", "12,Des\\style\\0\\\\style.bmp", false, "", ""},
                      SplitCase{"DrawingWithDrive", "12,Des\\style\\0\\c:x\\style.bmp", false, "", ""},
                      SplitCase{"DrawingWithSlash", "12,Des\\style\\0\\a/b\\style.bmp", false, "", ""},
                      SplitCase{"HugeKind", "12,Des\\style\\99999999999\\a\\style.bmp", false, "", ""}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(StoredDrawings, ModifyKeepsTheFolderNumberAndWritesTheNewPath)
{
    std::string path = StoredDrawingPath(2, "b");
    EXPECT_EQ(path, "Des\\style\\2\\b\\style.bmp");
    EXPECT_EQ(ValueWithDrawing("12,Des\\style\\0\\a\\style.bmp", path), "12,Des\\style\\2\\b\\style.bmp");
    EXPECT_EQ(ValueWithDrawing("12,", path), "12,Des\\style\\2\\b\\style.bmp");
    EXPECT_EQ(ValueWithDrawing("12", path), "12,Des\\style\\2\\b\\style.bmp") << "the number stays readable";
    EXPECT_EQ(ValueWithDrawing("12,x,y", path), "12,Des\\style\\2\\b\\style.bmp");
}

} // namespace
