#include "OutlineRecord.h"

#include "GridRecord.h"
#include "RecordCounts.h"
#include "RecordFields.h"

namespace scene {
namespace {

const int32_t kHasGrid = 1;

template <class Visit, class Head> void VisitHead(Visit v, Head& h)
{
    v(h.normalView);
    v(h.fabricShown);
    v(h.gridEditing);
    v(h.photoFill);
}

OutlineRecordResult FromCount(RecordCountResult r)
{
    switch (r) {
    case recordCountOk:
        return outlineRecordOk;
    case recordCountCutShort:
        return outlineRecordCutShort;
    case recordCountNegative:
        return outlineRecordNegativeCount;
    case recordCountTooLarge:
        return outlineRecordTooLarge;
    default:
        return outlineRecordBeyondRecord;
    }
}

} // namespace

void EncodeOutlineHead(const OutlineHead& head, uint8_t (&out)[kOutlineHeadSize])
{
    CFieldWriter w(out);
    VisitHead([&w](auto v) { w.Put(v); }, head);
}

OutlineHead DecodeOutlineHead(const uint8_t (&in)[kOutlineHeadSize])
{
    OutlineHead head;
    CFieldReader r(in);
    VisitHead([&r](auto& v) { r.Get(v); }, head);
    return head;
}

OutlineRecordResult ReadOutlineRecord(CRecordSource& source, COutlineRecordSink& sink)
{
    uint8_t headBytes[kOutlineHeadSize];
    if (!source.ReadBytes(headBytes, sizeof headBytes))
        return outlineRecordCutShort;
    sink.OnHead(DecodeOutlineHead(headBytes));

    int32_t nPoints = 0;
    OutlineRecordResult result =
        FromCount(ReadCheckedCount(source, &nPoints, CControlPoint::kRecordSize, kMaxOutlinePoints));
    if (result != outlineRecordOk)
        return result;
    sink.OnPoints(nPoints);
    for (int32_t k = 0; k < nPoints; k++) {
        CControlPoint p;
        PointRecordResult r = ReadPointRecord(source, &p);
        if (r != pointRecordOk)
            return r == pointRecordCutShort ? outlineRecordCutShort : outlineRecordBadPoint;
        sink.OnPoint(p);
    }

    int32_t nHasGrid = 0;
    if (!ReadCount(source, &nHasGrid))
        return outlineRecordCutShort;
    if (nHasGrid == kHasGrid && !sink.ReadGrid(source))
        return outlineRecordBadGrid;

    int32_t nFabrics = 0;
    result = FromCount(ReadCheckedCount(source, &nFabrics, kMinFabricRecordSize, kMaxOutlineFabrics));
    if (result != outlineRecordOk)
        return result;
    sink.OnFabrics(nFabrics);
    for (int32_t k = 0; k < nFabrics; k++)
        if (!sink.ReadFabric(source))
            return outlineRecordBadFabric;
    return outlineRecordOk;
}

void WriteOutlineRecord(CRecordTarget& target, const OutlineHead& head, const CPointRow& points,
                        const std::function<void()>& writeGrid, int32_t nFabrics,
                        const std::function<void(int)>& writeFabric)
{
    uint8_t headBytes[kOutlineHeadSize];
    EncodeOutlineHead(head, headBytes);
    target.WriteBytes(headBytes, sizeof headBytes);
    WriteCount(target, (int32_t)points.size());
    for (const CControlPoint* p : points)
        WritePointRecord(target, *p);
    WriteCount(target, writeGrid ? kHasGrid : 0);
    if (writeGrid)
        writeGrid();
    WriteCount(target, nFabrics);
    for (int i = 0; i < nFabrics; i++)
        writeFabric(i);
}

namespace {

// Counts what a record holds and steps over its grid and fabric records.
class CMeasuringSink : public COutlineRecordSink {
public:
    explicit CMeasuringSink(OutlineRecordLayout& layout) : m_layout(layout) {}
    void OnHead(const OutlineHead& head) override { m_layout.head = head; }
    void OnPoints(int32_t nCount) override { m_layout.nPoints = nCount; }
    void OnPoint(const CControlPoint&) override {}
    bool ReadGrid(CRecordSource& source) override
    {
        CMemorySource& memory = static_cast<CMemorySource&>(source);
        GridRecordLayout grid;
        if (!MeasureGridRecord(memory.Cursor(), (size_t)memory.BytesLeft(), grid))
            return false;
        memory.Skip(grid.nRecordBytes);
        m_layout.bHasGrid = true;
        return true;
    }
    void OnFabrics(int32_t nCount) override { m_layout.nFabrics = nCount; }
    bool ReadFabric(CRecordSource& source) override { return SkipTextureRecord(static_cast<CMemorySource&>(source)); }

private:
    OutlineRecordLayout& m_layout;
};

} // namespace

bool MeasureOutlineRecord(const uint8_t* pBytes, size_t nBytes, OutlineRecordLayout& layout,
                          OutlineRecordResult* pResult)
{
    OutlineRecordLayout l = {};
    CMemorySource source(pBytes, nBytes);
    CMeasuringSink sink(l);
    OutlineRecordResult result = ReadOutlineRecord(source, sink);
    if (pResult != nullptr)
        *pResult = result;
    if (result != outlineRecordOk)
        return false;
    l.nRecordBytes = nBytes - (size_t)source.BytesLeft();
    layout = l;
    return true;
}

} // namespace scene
