// Topstitch lines: the record (golden bytes, pairs past five, hostile counts, every cut and
// flipped bits), the pattern and its stitches section by section, the hit tests and section
// collection.
#include "TopstitchPath.h"
#include "TopstitchRecord.h"

#include "RecordTesting.h"
#include "SceneDoubles.h"

namespace {

using namespace recordtest;
using scene::RecordResult;
using scene::TopstitchTail;

const TopstitchTail kTail = {0x0000FF, 0.25f, 2.0f, 2, {{1, 5}, {0, 5}}};

Bytes Encode(const CPointRow& points, const TopstitchTail& tail)
{
    scene::CMemoryTarget target;
    scene::WriteTopstitchRecord(target, points, tail);
    return target.m_bytes;
}

class CCollectingSink : public scene::CTopstitchRecordSink {
public:
    void OnPoints(int32_t nCount) override { m_nPoints = nCount; }
    void OnPoint(const CControlPoint& p) override { m_points.push_back(p); }
    int32_t m_nPoints = -1;
    CPointArray m_points;
};

RecordResult Read(scene::CRecordSource& source, CCollectingSink& sink, TopstitchTail* pTail)
{
    return scene::ReadTopstitchRecord(source, sink, pTail);
}

TEST(TopstitchRecord, GoldenBytesAndBack)
{
    CControlPoint a = At(0, 0), b = At(12, 0);
    const Bytes bytes = Encode({&a, &b}, kTail);
    Bytes expected = HexBytes("02000000");
    Append(expected, PointBytes(a));
    Append(expected, PointBytes(b));
    Append(expected, HexBytes("FF000000 0000803E 00000040 02000000 01000000 05000000 00000000 05000000"));
    EXPECT_EQ(bytes, expected);
    // A new line's record: no points, black, clear, width 1, no pairs.
    EXPECT_EQ(Encode({}, TopstitchTail{0, 0, 1, 0, {}}), HexBytes("00000000 00000000 00000000 0000803F 00000000"));

    scene::CMemorySource source(bytes.data(), bytes.size());
    CCollectingSink sink;
    TopstitchTail tail;
    ASSERT_EQ(Read(source, sink, &tail), scene::recordOk);
    EXPECT_EQ(source.BytesLeft(), 0u);
    ASSERT_EQ(sink.m_points.size(), 2u);
    EXPECT_TRUE(sink.m_points[1].Equals(b));
    EXPECT_EQ(tail.colour, 0x0000FFu);
    EXPECT_EQ(tail.transparency, 0.25f);
    EXPECT_EQ(tail.lineWidth, 2.0f);
    ASSERT_EQ(tail.nPairs, 2);
    EXPECT_EQ(tail.pairs[1].nStyle, 0);
    EXPECT_EQ(tail.pairs[1].nRepeat, 5);
}

TEST(TopstitchRecord, PairsPastFiveAreReadAndDroppedAndTheNextRecordReadsRight)
{
    CControlPoint a = At(0, 0);
    Bytes bytes = Encode({&a}, TopstitchTail{7, 0, 1, 0, {}});
    // Seven pairs in place of none: (k, 10 + k).
    const size_t kPairCount = 4 + 96 + 12;
    Put32(bytes, kPairCount, 7);
    for (int k = 0; k < 7; k++) {
        Append(bytes, HexBytes("00000000 00000000"));
        Put32(bytes, bytes.size() - 8, k % 2);
        Put32(bytes, bytes.size() - 4, 10 + k);
    }
    const size_t nFirst = bytes.size();
    Append(bytes, Encode({}, kTail));

    scene::CMemorySource source(bytes.data(), bytes.size());
    CCollectingSink sink;
    TopstitchTail tail;
    ASSERT_EQ(Read(source, sink, &tail), scene::recordOk);
    ASSERT_EQ(tail.nPairs, 5);
    for (int k = 0; k < 5; k++) {
        EXPECT_EQ(tail.pairs[k].nStyle, k % 2) << k;
        EXPECT_EQ(tail.pairs[k].nRepeat, 10 + k) << k;
    }
    EXPECT_EQ(source.BytesLeft(), bytes.size() - nFirst);
    CCollectingSink next;
    ASSERT_EQ(Read(source, next, &tail), scene::recordOk);
    EXPECT_EQ(tail.colour, kTail.colour);
    EXPECT_EQ(tail.nPairs, 2);
    EXPECT_EQ(source.BytesLeft(), 0u);

    scene::TopstitchRecordLayout layout;
    ASSERT_TRUE(scene::MeasureTopstitchRecord(bytes.data(), bytes.size(), layout));
    EXPECT_EQ(layout.nRecordBytes, nFirst);
    EXPECT_EQ(layout.nPairsInRecord, 7);
    EXPECT_EQ(layout.tail.nPairs, 5);
}

TEST(TopstitchRecord, HostileRecordsAreDamagedForTheReaderAround)
{
    CControlPoint a = At(0, 0), b = At(12, 0);
    const Bytes good = Encode({&a, &b}, kTail);
    const size_t kTailAt = 4 + 2 * 96, kPairs = kTailAt + 12;
    const struct Case {
        const char* name;
        size_t offset;
        int32_t value;
        RecordResult result;
    } cases[] = {
        {"negative point count", 0, -1, scene::recordNegativeCount},
        {"point count past the limit", 0, kMaxTopstitchPoints + 1, scene::recordTooLarge},
        {"more points than bytes", 0, 3, scene::recordBeyondRecord},
        {"negative pair count", kPairs, -2, scene::recordNegativeCount},
        {"more pairs than bytes", kPairs, 3, scene::recordBeyondRecord},
        {"huge pair count", kPairs, 0x7FFFFFFF, scene::recordBeyondRecord},
        {"a transparency that is not a number", kTailAt + 4, 0x7FC00000, scene::recordBadValue},
        {"an endless line width", kTailAt + 8, 0x7F800000, scene::recordBadValue},
        {"a point that is not a number", 4, 0x7FC00000, scene::recordBadValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = good;
        Put32(bytes, c.offset, c.value);
        scene::CMemorySource source(bytes.data(), bytes.size());
        CCollectingSink sink;
        TopstitchTail tail = {};
        EXPECT_EQ(Read(source, sink, &tail), c.result);
        EXPECT_EQ(tail.nPairs, 0); // nothing taken
        if (c.offset == 0) {
            EXPECT_EQ(sink.m_nPoints, -1); // the count never reached the sink
        }
    }
}

TEST(TopstitchRecord, EveryCutAndFlippedBitStaysInTheRecord)
{
    CControlPoint a = At(0, 0), b = At(12, 0), c = At(20, 5);
    const Bytes good = Encode({&a, &b, &c}, kTail);
    for (size_t n = 0; n < good.size(); n++) {
        scene::TopstitchRecordLayout layout;
        RecordResult result;
        ASSERT_FALSE(scene::MeasureTopstitchRecord(good.data(), n, layout, &result)) << n;
        EXPECT_NE(result, scene::recordOk) << n;
    }
    int nRead = 0, nRefused = 0;
    for (size_t bit = 0; bit < good.size() * 8; bit++) {
        Bytes b2 = good;
        b2[bit / 8] ^= uint8_t(1 << (bit % 8));
        scene::TopstitchRecordLayout layout;
        if (scene::MeasureTopstitchRecord(b2.data(), b2.size(), layout)) {
            nRead++;
            EXPECT_LE(layout.nRecordBytes, b2.size());
            EXPECT_LE(layout.tail.nPairs, kMaxStitchPairs);
        } else {
            nRefused++;
        }
    }
    EXPECT_GT(nRead, 0);
    EXPECT_GT(nRefused, 0);
}

// ---- the line

class TopstitchPath : public SceneTest {
protected:
    CControlPoint* Corner(float x, float y)
    {
        CControlPoint* p = Point(x, y);
        p->m_nType = CControlPoint::pointCorner;
        return p;
    }
    void SetPattern(CTopstitchPath& line, std::vector<StitchPair> pairs)
    {
        line.SetPattern(pairs.data(), (int)pairs.size(), 1);
    }
    // The drawn segments of a section as (x0, y0, x1, y1).
    static std::vector<std::array<float, 4>> Segments(const CTopstitchPath& line, const CPointArray& section)
    {
        CPointArray ends = line.StitchSegments(section);
        std::vector<std::array<float, 4>> out;
        for (size_t i = 0; i + 1 < ends.size(); i += 2)
            out.push_back({ends[i].m_fX, ends[i].m_fY, ends[i + 1].m_fX, ends[i + 1].m_fY});
        return out;
    }
    typedef std::vector<std::array<float, 4>> Lines;
};

TEST_F(TopstitchPath, ANewLine)
{
    CTopstitchPath line;
    EXPECT_EQ(line.m_nPatternCount, 0);
    EXPECT_EQ(line.m_fLineWidth, 1.0f);
    EXPECT_EQ(line.m_bSmooth, 1);
    EXPECT_EQ(line.m_crColour, 0u);
    EXPECT_EQ(line.GetPoint(0), nullptr);
}

TEST_F(TopstitchPath, PatternAndWidth)
{
    CTopstitchPath line;
    CControlPoint *a = Corner(0, 0), *b = Corner(10, 0);
    const StitchPair seven[7] = {{1, 1}, {0, 2}, {1, 3}, {0, 4}, {1, 5}, {0, 6}, {1, 7}};
    line.Assign({a, b}, seven, 7, 3);
    EXPECT_EQ(line.m_nPatternCount, 5);
    EXPECT_EQ(line.m_fLineWidth, 3.0f);
    EXPECT_TRUE(line.m_curve.empty()); // Assign computes nothing
    StitchPair pairs[kMaxStitchPairs];
    int nCount = 0;
    float fWidth = 0;
    line.GetPattern(pairs, &nCount, &fWidth);
    EXPECT_EQ(nCount, 5);
    EXPECT_EQ(pairs[4].nRepeat, 5);
    line.SetPattern(pairs, 2, 4.5f);
    EXPECT_EQ(line.m_nPatternCount, 2);
    EXPECT_EQ(line.m_fLineWidth, 4.5f);
    EXPECT_FALSE(line.m_curve.empty()); // SetPattern recomputes

    line.m_fLineWidth = 2;
    line.AddLineWidth(-5);
    EXPECT_EQ(line.m_fLineWidth, 1.0f);
    line.AddLineWidth(2.5f);
    EXPECT_EQ(line.m_fLineWidth, 3.5f);
}

TEST_F(TopstitchPath, PointsAndTheirSharing)
{
    CTopstitchPath line;
    CControlPoint *a = Corner(0, 0), *b = Corner(10, 0), *c = Corner(20, 0);
    line.Assign({a, b, c}, nullptr, 0, 1);
    EXPECT_TRUE(line.SamePoints({a, b}));   // a prefix
    EXPECT_TRUE(line.SamePoints({a, b, c, a}));
    EXPECT_FALSE(line.SamePoints({a, c}));
    EXPECT_FALSE(line.SamePoints({}));
    EXPECT_TRUE(line.HoldsPoint(b));
    CControlPoint* d = Point(5, 0);
    EXPECT_FALSE(line.InsertPointAt(d, 4));
    ASSERT_TRUE(line.InsertPointAt(d, 1));
    EXPECT_EQ(d->m_nType, CControlPoint::pointCurveToggled);
    int index = -1;
    EXPECT_TRUE(line.FindPoint(d, &index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(line.RemovePointAt(1));
    EXPECT_FALSE(line.RemovePointAt(3));
    EXPECT_EQ(line.GetPoint(3), nullptr);
    line.Offset(1, 2);
    EXPECT_EQ(c->m_fX, 21);
    EXPECT_EQ(a->m_fY, 2);
    ASSERT_FALSE(line.m_curve.empty());
    EXPECT_EQ(line.m_curve.front().m_fY, 2);
}

TEST_F(TopstitchPath, AStraightSectionDashesByLength)
{
    CTopstitchPath line;
    line.Assign({Corner(0, 0), Corner(12, 0)}, nullptr, 0, 1);
    SetPattern(line, {{1, 5}, {0, 5}});
    std::vector<CPointArray> sections = line.DrawingSections();
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(Segments(line, sections[0]), (Lines{{0, 0, 5, 0}, {10, 0, 12, 0}}));
}

TEST_F(TopstitchPath, FurtherStraightSectionsOfARunStartAtTheirLaterPoint)
{
    CTopstitchPath line;
    line.Assign({Corner(0, 0), Corner(12, 0), Corner(12, 12)}, nullptr, 0, 1);
    SetPattern(line, {{1, 5}, {0, 5}});
    std::vector<CPointArray> sections = line.DrawingSections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(Segments(line, sections[0]), (Lines{{0, 0, 5, 0}, {10, 0, 12, 0}}));
    EXPECT_EQ(Segments(line, sections[1]), (Lines{{12, 12, 12, 7}, {12, 2, 12, 0}}));
}

TEST_F(TopstitchPath, PatternsThatCannotDashAreSolid)
{
    const struct Case {
        const char* name;
        std::vector<StitchPair> pairs;
    } cases[] = {
        {"no pairs", {}},
        {"one pair", {{1, 3}}},
        {"repeats of nothing", {{1, 0}, {0, 0}}},
        {"repeats below nothing", {{1, -4}, {0, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTopstitchPath line;
        line.Assign({Corner(0, 0), Corner(12, 0)}, nullptr, 0, 1);
        SetPattern(line, c.pairs);
        std::vector<CPointArray> sections = line.DrawingSections();
        ASSERT_EQ(sections.size(), 1u);
        EXPECT_EQ(Segments(line, sections[0]), (Lines{{0, 0, 12, 0}}));
    }
    // A negative repeat counts as 0: the pattern still advances through the other pairs.
    CTopstitchPath line;
    line.Assign({Corner(0, 0), Corner(6, 0)}, nullptr, 0, 1);
    SetPattern(line, {{1, -4}, {0, 2}, {1, 1}});
    EXPECT_EQ(Segments(line, line.DrawingSections()[0]),
              (Lines{{0, 0, 0, 0}, {2, 0, 3, 0}, {3, 0, 3, 0}, {5, 0, 6, 0}, {6, 0, 6, 0}}));
}

TEST_F(TopstitchPath, ALongSectionStopsDashingAtTheLimit)
{
    CTopstitchPath line;
    line.Assign({Corner(0, 0), Corner(1e7f, 0)}, nullptr, 0, 1);
    SetPattern(line, {{1, 1}, {0, 1}});
    CPointArray ends = line.StitchSegments(line.DrawingSections()[0]);
    EXPECT_LE(ends.size(), (size_t)kMaxStitchDashes + 2);
    EXPECT_EQ(ends.back().m_fX, 1e7f); // the rest solid
}

TEST_F(TopstitchPath, ACurvedSectionCountsSampleSegmentsAndNeverJoinsDashesAcrossTheWrap)
{
    CTopstitchPath line;
    CPointArray samples;
    for (int k = 0; k <= 8; k++)
        samples.push_back(ClickAt((float)k, 0));
    SetPattern(line, {{1, 2}, {0, 2}});
    EXPECT_EQ(Segments(line, samples), (Lines{{0, 0, 1, 0}, {1, 0, 2, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}}));
    // The last pair and the first are both dashes: after the wrap the gap comes first.
    SetPattern(line, {{1, 1}, {0, 1}, {1, 1}});
    EXPECT_EQ(Segments(line, samples), (Lines{{0, 0, 1, 0}, {2, 0, 3, 0}, {4, 0, 5, 0}, {6, 0, 7, 0}}));
    SetPattern(line, {{1, 1}});
    EXPECT_EQ(Segments(line, samples).size(), 8u);
}

TEST_F(TopstitchPath, SectionsAreCutAtCornerPoints)
{
    CTopstitchPath line;
    CControlPoint *a = Point(0, 0), *b = Point(10, 5), *c = Point(20, 0), *d = Point(30, 0);
    b->m_nType = CControlPoint::pointCurve;
    c->m_nType = CControlPoint::pointCorner;
    a->m_nType = d->m_nType = CControlPoint::pointCurveToggled; // the ends become corners
    line.Assign({a, b, c, d}, nullptr, 0, 1);
    std::vector<CPointArray> sections = line.DrawingSections();
    EXPECT_EQ(a->m_nType, CControlPoint::pointCorner);
    EXPECT_EQ(d->m_nType, CControlPoint::pointCorner);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_GT(sections[0].size(), 10u); // sampled about 1.2 apart
    EXPECT_EQ(sections[0].front().m_fX, 0);
    EXPECT_EQ(sections[0].back().m_fX, 20);
    // The corner that ends the curve starts a new run: its first straight section runs forward.
    ASSERT_EQ(sections[1].size(), 2u);
    EXPECT_EQ(sections[1][0].m_fX, 20);
    EXPECT_EQ(sections[1][1].m_fX, 30);
    CTopstitchPath one;
    one.Assign({a}, nullptr, 0, 1);
    EXPECT_TRUE(one.DrawingSections().empty());
}

TEST_F(TopstitchPath, HitTestsWithinTheirTolerances)
{
    SetZoom(2);
    const float z = 2;
    CTopstitchPath diagonal;
    diagonal.Assign({Corner(0, 0), Corner(30, 30)}, nullptr, 0, 1);
    const float s = 0.70710678f; // across the diagonal
    int index = -1;
    EXPECT_TRUE(diagonal.HitSegment(ClickAt(15 - 0.8f / z * s, 15 + 0.8f / z * s), &index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(diagonal.HitSegment(ClickAt(15 - 1.2f / z * s, 15 + 1.2f / z * s), &index));

    // A level line is hit along its length too, not only near its ends.
    CTopstitchPath level;
    level.Assign({Corner(0, 0), Corner(30, 0)}, nullptr, 0, 1);
    EXPECT_TRUE(level.HitSegment(ClickAt(15, 0.8f / z), &index));
    EXPECT_FALSE(level.HitSegment(ClickAt(15, 1.2f / z), &index));
    // 1.2 / zoom from an end misses the curve but hits the point.
    EXPECT_FALSE(level.HitSegment(ClickAt(-1.2f / z, 0), &index));
    EXPECT_TRUE(level.HitPoint(ClickAt(-1.2f / z, 0), &index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(level.HitPoint(ClickAt(-2.1f / z, 0), &index));

    CPointRow copied;
    EXPECT_TRUE(level.HitAndCopyPoints(ClickAt(10, 0), &copied));
    EXPECT_EQ(copied, level.m_points);
    CTopstitchPath empty;
    EXPECT_FALSE(empty.HitSegment(ClickAt(0, 0), &index));
}

TEST_F(TopstitchPath, ASectionIsCollectedBetweenCorners)
{
    CTopstitchPath line;
    CControlPoint *a = Corner(0, 0), *b = Corner(20, 0), *c = Corner(20, 20);
    line.Assign({a, b, c}, nullptr, 0, 1);
    CPointRow section;
    EXPECT_TRUE(line.CollectSectionAt(ClickAt(20 - 1.9f, 10), &section));
    EXPECT_EQ(section, CPointRow({b, c}));
    EXPECT_FALSE(line.CollectSectionAt(ClickAt(10, 2.1f), &section));
    // The line is open: nothing joins its last point to its first.
    EXPECT_FALSE(line.CollectSectionAt(ClickAt(10, 10), &section));
}

} // namespace
