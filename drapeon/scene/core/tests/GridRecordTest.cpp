// The grid record: golden bytes, what a reader is handed, hostile counts, every truncation and
// flipped bits.
#include "GridRecord.h"

#include "RecordTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace recordtest;

using scene::GridHead;
using scene::GridRecordResult;

const GridHead kHead = {1, 0, 8, 1, 0, 2, 8};

// A grid's record: a net of rows x points, edge points and fabrics without pictures.
struct Record {
    std::vector<CControlPoint> points;
    CPointNet net;
    CPointRow edge;
    int nFabrics = 0;

    Record(int nRows, int nPoints, int nEdge, int fabrics) : nFabrics(fabrics)
    {
        points.reserve(nRows * nPoints + nEdge);
        for (int i = 0; i < nRows; i++) {
            net.emplace_back();
            for (int k = 0; k < nPoints; k++) {
                points.push_back(At(10.0f * k, -10.0f * i));
                net.back().push_back(&points.back());
            }
        }
        for (int k = 0; k < nEdge; k++) {
            points.push_back(At(5.0f * k, -30));
            edge.push_back(&points.back());
        }
    }
    Bytes Encode(const GridHead& head = kHead) const
    {
        scene::CMemoryTarget target;
        scene::WriteGridRecord(target, head, net, edge, nFabrics, [&](int i) {
            Bytes f = FabricBytes(1.0f + i);
            target.WriteBytes(f.data(), f.size());
        });
        return target.m_bytes;
    }
};

// Records what the reader hands on.
class CRecordingSink : public scene::CGridRecordSink {
public:
    void OnHead(const GridHead& head) override { m_head = head; }
    void OnNetRows(int32_t nRows, int32_t nPoints) override
    {
        m_net.assign(nRows, CPointArray());
        m_nPointsPerRow = nPoints;
    }
    void OnNetPoint(int nRow, const CControlPoint& p) override { m_net.at(nRow).push_back(p); }
    void OnEdgePoints(int32_t nCount) override { m_nEdge = nCount; }
    void OnEdgePoint(const CControlPoint& p) override { m_edge.push_back(p); }
    void OnFabrics(int32_t nCount) override { m_nFabrics = nCount; }
    bool ReadFabric(scene::CRecordSource& source) override
    {
        float fScale = 0;
        if (!recordtest::ReadFabricScale(source, &fScale))
            return false;
        m_scales.push_back(fScale);
        return true;
    }

    GridHead m_head = {};
    std::vector<CPointArray> m_net;
    int32_t m_nPointsPerRow = -1, m_nEdge = -1, m_nFabrics = -1;
    CPointArray m_edge;
    std::vector<float> m_scales;
};

GridRecordResult Read(const Bytes& bytes, CRecordingSink& sink)
{
    scene::CMemorySource source(bytes.data(), bytes.size());
    return scene::ReadGridRecord(source, sink);
}

TEST(GridRecord, GoldenBytes)
{
    Record r(1, 2, 1, 1);
    Bytes expected = HexBytes("01000000 00000000 08000000 01000000 00000000 02000000 08000000"
                              "01000000 02000000");
    for (const CControlPoint* p : r.net[0]) {
        Bytes point = PointBytes(*p);
        expected.insert(expected.end(), point.begin(), point.end());
    }
    Bytes edgeCount = HexBytes("01000000"), fabricCount = HexBytes("01000000");
    expected.insert(expected.end(), edgeCount.begin(), edgeCount.end());
    Bytes edgePoint = PointBytes(*r.edge[0]);
    expected.insert(expected.end(), edgePoint.begin(), edgePoint.end());
    expected.insert(expected.end(), fabricCount.begin(), fabricCount.end());
    Bytes fabric = FabricBytes(1.0f);
    expected.insert(expected.end(), fabric.begin(), fabric.end());
    EXPECT_EQ(r.Encode(), expected);
    // A grid with nothing: the head and three counts of 0.
    EXPECT_EQ(Record(0, 0, 0, 0).Encode(GridHead{0, 1, 7, 0, 1, -1, 7}),
              HexBytes("00000000 01000000 07000000 00000000 01000000 FFFFFFFF 07000000"
                       "00000000 00000000 00000000"));
}

TEST(GridRecord, TheReaderHandsOnEveryPartInOrder)
{
    Record r(3, 2, 2, 3);
    Bytes bytes = r.Encode(GridHead{1, 1, 8, 0, 1, 1, 10});
    CRecordingSink sink;
    ASSERT_EQ(Read(bytes, sink), scene::gridRecordOk);
    EXPECT_EQ(sink.m_head.mappingMode, 8);
    EXPECT_EQ(sink.m_head.mappingModeAgain, 10);
    EXPECT_EQ(sink.m_head.columnSelected, 1);
    EXPECT_EQ(sink.m_head.selectedLine, 1);
    ASSERT_EQ(sink.m_net.size(), 3u);
    EXPECT_EQ(sink.m_nPointsPerRow, 2);
    for (int i = 0; i < 3; i++)
        for (int k = 0; k < 2; k++)
            EXPECT_TRUE(sink.m_net[i].at(k).Equals(*r.net[i][k])) << i << "," << k;
    EXPECT_EQ(sink.m_nEdge, 2);
    ASSERT_EQ(sink.m_edge.size(), 2u);
    EXPECT_TRUE(sink.m_edge[1].Equals(*r.edge[1]));
    EXPECT_EQ(sink.m_nFabrics, 3);
    EXPECT_EQ(sink.m_scales, (std::vector<float>{1, 2, 3}));

    scene::GridRecordLayout layout;
    ASSERT_TRUE(scene::MeasureGridRecord(bytes.data(), bytes.size(), layout));
    EXPECT_EQ(layout.nRecordBytes, bytes.size());
    EXPECT_EQ(layout.nRows, 3);
    EXPECT_EQ(layout.nPointsPerRow, 2);
    EXPECT_EQ(layout.nEdgePoints, 2);
    EXPECT_EQ(layout.nFabrics, 3);
    // What follows the record is not part of it.
    bytes.push_back(0x55);
    ASSERT_TRUE(scene::MeasureGridRecord(bytes.data(), bytes.size(), layout));
    EXPECT_EQ(layout.nRecordBytes, bytes.size() - 1);
}

TEST(GridRecord, ARecordOfNoRowsAndNoFabrics)
{
    Bytes bytes = Record(0, 0, 0, 0).Encode();
    CRecordingSink sink;
    ASSERT_EQ(Read(bytes, sink), scene::gridRecordOk);
    EXPECT_TRUE(sink.m_net.empty());
    EXPECT_EQ(sink.m_nPointsPerRow, 0);
    EXPECT_EQ(sink.m_nFabrics, 0);
}

struct HostileCase {
    const char* name;
    std::function<void(Bytes&)> damage;
    GridRecordResult result;
};

// Offsets in the record of Record(2, 2, 1, 1): the head, N, then per row P and two points.
const size_t kN = 28, kP0 = 32, kP1 = 32 + 4 + 2 * 96, kE = kP1 + 4 + 2 * 96, kF = kE + 4 + 96;

const HostileCase kHostile[] = {
    {"negative row count", [](Bytes& b) { Put32(b, kN, -1); }, scene::gridRecordNegativeCount},
    {"row count past the limit", [](Bytes& b) { Put32(b, kN, 0x10000000); }, scene::gridRecordTooLarge},
    {"rows that cannot fit", [](Bytes& b) { Put32(b, kN, 1000); }, scene::gridRecordBeyondRecord},
    {"negative point count", [](Bytes& b) { Put32(b, kP0, -5); }, scene::gridRecordNegativeCount},
    {"huge point count", [](Bytes& b) { Put32(b, kP0, 0x7FFFFFFF); }, scene::gridRecordTooLarge},
    {"points that cannot fit", [](Bytes& b) { Put32(b, kP0, 100); }, scene::gridRecordBeyondRecord},
    {"second row longer than the first", [](Bytes& b) { Put32(b, kP1, 3); }, scene::gridRecordRaggedRows},
    {"second row shorter than the first", [](Bytes& b) { Put32(b, kP1, 1); }, scene::gridRecordRaggedRows},
    {"second row negative", [](Bytes& b) { Put32(b, kP1, -2); }, scene::gridRecordNegativeCount},
    {"negative edge count", [](Bytes& b) { Put32(b, kE, -1); }, scene::gridRecordNegativeCount},
    {"edge points that cannot fit", [](Bytes& b) { Put32(b, kE, 2); }, scene::gridRecordBeyondRecord},
    {"huge edge count", [](Bytes& b) { Put32(b, kE, 0x40000000); }, scene::gridRecordTooLarge},
    {"negative fabric count", [](Bytes& b) { Put32(b, kF, -3); }, scene::gridRecordNegativeCount},
    {"fabrics that cannot fit", [](Bytes& b) { Put32(b, kF, 2); }, scene::gridRecordBeyondRecord},
    {"more fabrics than a grid may have", [](Bytes& b) { Put32(b, kF, kMaxGridFabrics + 1); },
     scene::gridRecordTooLarge},
    {"a point that is not a number", [](Bytes& b) { Put32(b, kP0 + 4, 0x7FC00000); }, scene::gridRecordBadPoint},
    {"an infinite edge point", [](Bytes& b) { Put32(b, kE + 4 + 4, 0x7F800000); }, scene::gridRecordBadPoint},
    {"a fabric that is not a number", [](Bytes& b) { Put32(b, kF + 4 + 4, 0x7FC00000); },
     scene::gridRecordBadFabric},
    {"head cut short", [](Bytes& b) { b.resize(27); }, scene::gridRecordCutShort},
    {"no fabric count", [](Bytes& b) { b.resize(kF); }, scene::gridRecordCutShort},
    {"point cut short", [](Bytes& b) { b.resize(kP0 + 4 + 95); }, scene::gridRecordBeyondRecord},
};

class HostileGridRecord : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileGridRecord, IsRefusedForWhatItIs)
{
    Bytes bytes = Record(2, 2, 1, 1).Encode();
    ASSERT_EQ(bytes.size(), kF + 4 + 56);
    GetParam().damage(bytes);
    CRecordingSink sink;
    EXPECT_EQ(Read(bytes, sink), GetParam().result);
    scene::GridRecordLayout layout;
    GridRecordResult result;
    EXPECT_FALSE(scene::MeasureGridRecord(bytes.data(), bytes.size(), layout, &result));
}

std::string HostileName(const ::testing::TestParamInfo<HostileCase>& info)
{
    std::string name = info.param.name;
    for (char& ch : name)
        if (!isalnum((unsigned char)ch))
            ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Grid, HostileGridRecord, ::testing::ValuesIn(kHostile), HostileName);

TEST(GridRecord, NetsPastThePointLimitAreRefusedBeforeAnything)
{
    // 101 rows of 100 points, claimed; the bytes would be there.
    Bytes bytes(28 + 8 + 101 * (4 + 100 * 96) + 12, 0);
    Put32(bytes, 28, 101);
    Put32(bytes, 32, 100);
    CRecordingSink sink;
    EXPECT_EQ(Read(bytes, sink), scene::gridRecordTooLarge);
    EXPECT_TRUE(sink.m_net.empty()); // the net was never announced
    // 100 x 100 is the most.
    Put32(bytes, 28, 100);
    EXPECT_NE(Read(bytes, sink), scene::gridRecordTooLarge);
}

TEST(GridRecord, EveryTruncationIsCutShortOrBeyondTheRecord)
{
    Bytes bytes = Record(2, 3, 2, 2).Encode();
    for (size_t n = 0; n < bytes.size(); n++) {
        Bytes cut(bytes.begin(), bytes.begin() + n);
        scene::GridRecordLayout layout;
        GridRecordResult result;
        ASSERT_FALSE(scene::MeasureGridRecord(cut.data(), cut.size(), layout, &result)) << n;
        ASSERT_TRUE(result == scene::gridRecordCutShort || result == scene::gridRecordBeyondRecord ||
                    result == scene::gridRecordBadFabric)
            << n << ": " << result;
    }
}

TEST(GridRecord, FlippedBitsNeverReadPastTheBytes)
{
    Bytes bytes = Record(2, 2, 1, 1).Encode();
    for (size_t i = 0; i < bytes.size() * 8; i++) {
        Bytes flipped = bytes;
        flipped[i / 8] ^= uint8_t(1 << (i % 8));
        scene::GridRecordLayout layout;
        if (scene::MeasureGridRecord(flipped.data(), flipped.size(), layout)) {
            ASSERT_LE(layout.nRecordBytes, flipped.size()) << i;
        }
    }
}

} // namespace
