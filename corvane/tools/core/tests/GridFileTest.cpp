// The grid file: golden bytes of small grids, a table of damaged files, every truncation and
// every single-bit flip of a valid file, and the round trip of shape records.
#include "GridFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void Put(std::vector<uint8_t>& out, std::initializer_list<int32_t> values)
{
    for (int32_t v : values) {
        for (int i = 0; i < 4; i++)
            out.push_back((uint8_t)((uint32_t)v >> (8 * i)));
    }
}

GridRecord FivePointsThreeByTwo()
{
    GridRecord r;
    r.nCellWidth = 10;
    r.nCellHeight = 12;
    r.nAngle = 30;
    r.nDiaphaneity = 40;
    r.nCols = 3;
    r.nRows = 2;
    r.aOutline = {{100, 50}, {300, 50}, {320, 100}, {300, 150}, {100, 150}};
    for (int i = 0; i <= 2; i++)
        for (int j = 0; j <= 3; j++)
            r.aNodes.push_back(GridPoint{80 + 10 * j, 170 - 12 * i});
    return r;
}

std::vector<uint8_t> GoldenFivePoints()
{
    std::vector<uint8_t> b;
    Put(b, {1, 5, 10, 12, 30, 40, 3, 2});
    Put(b, {100, 50, 300, 50, 320, 100, 300, 150, 100, 150});
    for (int i = 0; i <= 2; i++)
        for (int j = 0; j <= 3; j++)
            Put(b, {80 + 10 * j, 170 - 12 * i});
    Put(b, {0});
    return b;
}

TEST(GridFile, FiveOutlinePointsAndThreeByTwoCellsMakeA168ByteRecordIn172Bytes)
{
    std::vector<uint8_t> bytes = WriteGridFile({FivePointsThreeByTwo()});
    EXPECT_EQ(bytes.size(), 172u);
    EXPECT_EQ(bytes, GoldenFivePoints());
    std::vector<GridRecord> back;
    ASSERT_EQ(ReadGridFile(bytes.data(), bytes.size(), back), gridFileOk);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].aOutline, FivePointsThreeByTwo().aOutline);
    EXPECT_EQ(back[0].aNodes, FivePointsThreeByTwo().aNodes);
    EXPECT_EQ(back[0].nAngle, 30);
    EXPECT_EQ(back[0].nDiaphaneity, 40);
    EXPECT_EQ(WriteGridFile({}), std::vector<uint8_t>(4, 0)) << "no grids: G = 0";
}

TEST(GridFile, ShapeRecordsAndSeveralGridsRoundTripByteForByte)
{
    GridRecord a = FivePointsThreeByTwo(), b;
    a.aShapes = {{1, 2, 3, 4, 1}, {-5, -6, 70000, 8, 0}};
    b.nCols = 0;
    b.nRows = 0;
    b.aNodes = {{7, 8}};
    b.aShapes = {{0, 0, 9, 9, -1}};
    std::vector<uint8_t> bytes = WriteGridFile({a, b});
    EXPECT_EQ(bytes.size(), 4u + 168 + 40 + 28 + 8 + 4 + 20);
    std::vector<GridRecord> back;
    ASSERT_EQ(ReadGridFile(bytes.data(), bytes.size(), back), gridFileOk);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].aShapes.size(), 2u);
    EXPECT_EQ(back[0].aShapes[1].right, 70000);
    EXPECT_EQ(back[1].aShapes[0].kind, -1);
    EXPECT_EQ(WriteGridFile(back), bytes);
}

TEST(GridFile, DamagedFilesAreRefusedAndGiveNoRecords)
{
    struct Case {
        const char* name;
        std::vector<int32_t> words;
        GridFileError want;
    } cases[] = {
        {"empty file", {}, gridFileTruncated},
        {"negative grid count", {-1}, gridFileBadCount},
        {"grid count past the end", {2, 0, 10, 10, 0, 0, 0, 0, 0, 0, 0}, gridFileTruncated},
        {"huge grid count", {0x7FFFFFFF}, gridFileTruncated},
        {"negative outline count", {1, -3, 10, 10, 0, 0, 0, 0, 0, 0, 0}, gridFileBadCount},
        {"outline count past the end", {1, 100, 10, 10, 0, 0, 0, 0, 0, 0, 0}, gridFileTruncated},
        {"zero cell width", {1, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0}, gridFileBadCellSize},
        {"negative cell height", {1, 0, 10, -2, 0, 0, 0, 0, 0, 0, 0}, gridFileBadCellSize},
        {"negative columns", {1, 0, 10, 10, 0, 0, -1, 0, 0, 0, 0}, gridFileBadCount},
        {"nodes past the end", {1, 0, 10, 10, 0, 0, 1, 1, 0, 0, 0}, gridFileTruncated},
        {"node count overflowing 32 bits", {1, 0, 10, 10, 0, 0, 0x10000, 0xFFFF, 0, 0, 0}, gridFileTruncated},
        {"shape count past the end", {1, 0, 10, 10, 0, 0, 0, 0, 0, 0, 1}, gridFileTruncated},
        {"negative shape count", {1, 0, 10, 10, 0, 0, 0, 0, 0, 0, -1}, gridFileBadCount},
        {"second record cut", {2, 0, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0}, gridFileTruncated},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes;
        for (int32_t w : c.words)
            Put(bytes, {w});
        std::vector<GridRecord> records(1);
        EXPECT_EQ(ReadGridFile(bytes.data(), bytes.size(), records), c.want) << c.name;
        EXPECT_TRUE(records.empty()) << c.name;
        EXPECT_STRNE(GridFileErrorText(c.want), "") << c.name;
    }
}

TEST(GridFile, ALatticeBeyondTheLimitIsRefusedEvenWhenTheBytesAreThere)
{
    // 2049 x 2049 nodes, all present.
    std::vector<uint8_t> bytes;
    Put(bytes, {1, 0, 10, 10, 0, 0, 2048, 2048});
    bytes.resize(bytes.size() + 2049u * 2049u * 8u + 4u, 0);
    std::vector<GridRecord> records;
    EXPECT_EQ(ReadGridFile(bytes.data(), bytes.size(), records), gridFileTooLarge);
}

TEST(GridFile, EveryTruncationAndEveryBitFlipIsReadSafely)
{
    GridRecord a = FivePointsThreeByTwo();
    a.aShapes = {{1, 2, 3, 4, 1}};
    const std::vector<uint8_t> good = WriteGridFile({a, FivePointsThreeByTwo()});
    std::vector<GridRecord> records;
    for (size_t n = 0; n < good.size(); n++) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + (ptrdiff_t)n);
        EXPECT_NE(ReadGridFile(cut.data(), cut.size(), records), gridFileOk) << "cut at " << n;
        EXPECT_TRUE(records.empty());
    }
    for (size_t bit = 0; bit < good.size() * 8; bit++) {
        std::vector<uint8_t> flipped = good;
        flipped[bit / 8] ^= (uint8_t)(1u << (bit % 8));
        GridFileError e = ReadGridFile(flipped.data(), flipped.size(), records);
        if (e == gridFileOk) {
            for (const GridRecord& r : records) {
                EXPECT_EQ(r.aNodes.size(), ((size_t)r.nRows + 1) * ((size_t)r.nCols + 1)) << "bit " << bit;
                EXPECT_GE(r.nCellWidth, 1);
                EXPECT_GE(r.nCellHeight, 1);
            }
        } else {
            EXPECT_TRUE(records.empty()) << "bit " << bit;
        }
    }
}

} // namespace
