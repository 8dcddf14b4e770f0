// The outline record: golden bytes, what a reader is handed, the nested grid, hostile counts,
// every truncation and flipped bits.
#include "OutlineRecord.h"

#include "GridRecord.h"
#include "RecordTesting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace recordtest;

using scene::OutlineHead;
using scene::OutlineRecordResult;

const OutlineHead kHead = {0, 1, 0, 1};

// A grid record of one row of two points and one fabric.
Bytes GridBytes()
{
    static std::vector<CControlPoint> points = {At(0, 0), At(10, 0)};
    CPointNet net = {{&points[0], &points[1]}};
    scene::CMemoryTarget target;
    scene::WriteGridRecord(target, scene::GridHead{1, 1, 8, 0, 0, -1, 8}, net, CPointRow(), 1, [&](int) {
        Bytes f = FabricBytes(3);
        target.WriteBytes(f.data(), f.size());
    });
    return target.m_bytes;
}

// An outline's record: points on a line, a grid or none, fabrics without pictures.
struct Record {
    std::vector<CControlPoint> points;
    CPointRow ring;
    bool bGrid;
    int nFabrics;

    Record(int nPoints, bool grid, int fabrics) : bGrid(grid), nFabrics(fabrics)
    {
        points.reserve(nPoints);
        for (int k = 0; k < nPoints; k++) {
            points.push_back(At(10.0f * k, 5.0f * k));
            ring.push_back(&points.back());
        }
    }
    Bytes Encode(const OutlineHead& head = kHead) const
    {
        scene::CMemoryTarget target;
        std::function<void()> writeGrid;
        if (bGrid)
            writeGrid = [&]() {
                Bytes g = GridBytes();
                target.WriteBytes(g.data(), g.size());
            };
        scene::WriteOutlineRecord(target, head, ring, writeGrid, nFabrics, [&](int i) {
            Bytes f = FabricBytes(1.0f + i);
            target.WriteBytes(f.data(), f.size());
        });
        return target.m_bytes;
    }
};

// Records what the reader hands on; grids and fabrics are measured in memory.
class CRecordingSink : public scene::COutlineRecordSink {
public:
    void OnHead(const OutlineHead& head) override { m_head = head; }
    void OnPoints(int32_t nCount) override { m_nPoints = nCount; }
    void OnPoint(const CControlPoint& p) override { m_points.push_back(p); }
    bool ReadGrid(scene::CRecordSource& source) override
    {
        scene::CMemorySource& memory = static_cast<scene::CMemorySource&>(source);
        scene::GridRecordLayout layout;
        if (!scene::MeasureGridRecord(memory.Cursor(), (size_t)memory.BytesLeft(), layout))
            return false;
        memory.Skip(layout.nRecordBytes);
        m_nGrids++;
        return true;
    }
    void OnFabrics(int32_t nCount) override { m_nFabrics = nCount; }
    bool ReadFabric(scene::CRecordSource& source) override
    {
        float fScale = 0;
        if (!recordtest::ReadFabricScale(source, &fScale))
            return false;
        m_scales.push_back(fScale);
        return true;
    }

    OutlineHead m_head = {};
    int32_t m_nPoints = -1, m_nFabrics = -1;
    int m_nGrids = 0;
    CPointArray m_points;
    std::vector<float> m_scales;
};

OutlineRecordResult Read(const Bytes& bytes, CRecordingSink& sink)
{
    scene::CMemorySource source(bytes.data(), bytes.size());
    return scene::ReadOutlineRecord(source, sink);
}

TEST(OutlineRecord, GoldenBytes)
{
    Record r(2, true, 1);
    Bytes expected = HexBytes("00000000 01000000 00000000 01000000 02000000");
    for (const CControlPoint* p : r.ring)
        Append(expected, PointBytes(*p));
    Append(expected, HexBytes("01000000"));
    Append(expected, GridBytes());
    Append(expected, HexBytes("01000000"));
    Append(expected, FabricBytes(1.0f));
    EXPECT_EQ(r.Encode(), expected);
    // An outline with nothing: the head and three counts of 0.
    EXPECT_EQ(Record(0, false, 0).Encode(OutlineHead{1, 0, 1, 0}),
              HexBytes("01000000 00000000 01000000 00000000 00000000 00000000 00000000"));
}

TEST(OutlineRecord, TheReaderHandsOnEveryPartInOrder)
{
    Record r(3, true, 2);
    const Bytes bytes = r.Encode();
    CRecordingSink sink;
    ASSERT_EQ(Read(bytes, sink), scene::outlineRecordOk);
    EXPECT_EQ(sink.m_head.normalView, 0);
    EXPECT_EQ(sink.m_head.fabricShown, 1);
    EXPECT_EQ(sink.m_head.gridEditing, 0);
    EXPECT_EQ(sink.m_head.photoFill, 1);
    EXPECT_EQ(sink.m_nPoints, 3);
    ASSERT_EQ(sink.m_points.size(), 3u);
    for (int k = 0; k < 3; k++)
        EXPECT_TRUE(sink.m_points[k].Equals(r.points[k])) << k;
    EXPECT_EQ(sink.m_nGrids, 1);
    EXPECT_EQ(sink.m_scales, std::vector<float>({1, 2}));

    scene::OutlineRecordLayout layout;
    ASSERT_TRUE(scene::MeasureOutlineRecord(bytes.data(), bytes.size(), layout));
    EXPECT_EQ(layout.nRecordBytes, bytes.size());
    EXPECT_EQ(layout.nPoints, 3);
    EXPECT_TRUE(layout.bHasGrid);
    EXPECT_EQ(layout.nFabrics, 2);
    // What follows the record is not the record's.
    Bytes more = bytes;
    Append(more, HexBytes("DEADBEEF"));
    ASSERT_TRUE(scene::MeasureOutlineRecord(more.data(), more.size(), layout));
    EXPECT_EQ(layout.nRecordBytes, bytes.size());
    // Without a grid; any has-grid value but 1 means none.
    Bytes plain = Record(2, false, 1).Encode();
    ASSERT_TRUE(scene::MeasureOutlineRecord(plain.data(), plain.size(), layout));
    EXPECT_FALSE(layout.bHasGrid);
    Put32(plain, 20 + 2 * 96, 2);
    ASSERT_TRUE(scene::MeasureOutlineRecord(plain.data(), plain.size(), layout));
    EXPECT_FALSE(layout.bHasGrid);
}

TEST(OutlineRecord, HostileRecordsAreRefusedBeforeAnythingIsMade)
{
    const Bytes good = Record(2, true, 1).Encode();
    const size_t kPoints = 16, kHasGrid = 20 + 2 * 96, kGrid = kHasGrid + 4;
    const size_t kFabrics = kGrid + GridBytes().size();
    struct Case {
        const char* name;
        size_t offset;
        int32_t value;
        OutlineRecordResult result;
    } cases[] = {
        {"negative point count", kPoints, -1, scene::outlineRecordNegativeCount},
        {"point count past the limit", kPoints, kMaxOutlinePoints + 1, scene::outlineRecordTooLarge},
        {"huge point count", kPoints, 0x7FFFFFFF, scene::outlineRecordTooLarge},
        {"more points than bytes", kPoints, 200, scene::outlineRecordBeyondRecord},
        {"negative fabric count", kFabrics, -5, scene::outlineRecordNegativeCount},
        {"fabric count past the limit", kFabrics, kMaxOutlineFabrics + 1, scene::outlineRecordTooLarge},
        {"more fabrics than bytes", kFabrics, 50, scene::outlineRecordBeyondRecord},
        {"a damaged grid", kGrid + 28, -3, scene::outlineRecordBadGrid},
        {"a point that is not a number", 20, 0x7FC00000, scene::outlineRecordBadPoint},
        {"a fabric setting that is not a number", kFabrics + 8, 0x7F800000, scene::outlineRecordBadFabric},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes b = good;
        Put32(b, c.offset, c.value);
        CRecordingSink sink;
        EXPECT_EQ(Read(b, sink), c.result);
        if (c.offset == kPoints) {
            EXPECT_EQ(sink.m_nPoints, -1); // the count never reached the sink
        }
        scene::OutlineRecordResult result;
        scene::OutlineRecordLayout layout;
        EXPECT_FALSE(scene::MeasureOutlineRecord(b.data(), b.size(), layout, &result));
        EXPECT_EQ(result, c.result);
    }
}

TEST(OutlineRecord, EveryTruncationIsCutShortOrDamaged)
{
    const Bytes good = Record(2, true, 2).Encode();
    for (size_t n = 0; n < good.size(); n++) {
        Bytes cut(good.begin(), good.begin() + n);
        scene::OutlineRecordLayout layout;
        scene::OutlineRecordResult result;
        ASSERT_FALSE(scene::MeasureOutlineRecord(cut.data(), cut.size(), layout, &result)) << n;
        EXPECT_NE(result, scene::outlineRecordOk) << n;
    }
    scene::OutlineRecordLayout layout;
    EXPECT_FALSE(scene::MeasureOutlineRecord(nullptr, 0, layout));
}

TEST(OutlineRecord, FlippedBitsNeverReadPastTheRecord)
{
    const Bytes good = Record(3, true, 2).Encode();
    int nRead = 0, nRefused = 0;
    for (size_t bit = 0; bit < good.size() * 8; bit++) {
        Bytes b = good;
        b[bit / 8] ^= uint8_t(1 << (bit % 8));
        scene::OutlineRecordLayout layout;
        if (scene::MeasureOutlineRecord(b.data(), b.size(), layout)) {
            nRead++;
            EXPECT_LE(layout.nRecordBytes, b.size());
        } else {
            nRefused++;
        }
    }
    EXPECT_GT(nRead, 0);
    EXPECT_GT(nRefused, 0);
}

} // namespace
