#include "GridRecord.h"

#include "RecordCounts.h"
#include "RecordFields.h"

namespace scene {
namespace {

template <class Visit, class Head> void VisitHead(Visit v, Head& h)
{
    v(h.fabricShown);
    v(h.texCoordsDirty);
    v(h.mappingMode);
    v(h.rowSelected);
    v(h.columnSelected);
    v(h.selectedLine);
    v(h.mappingModeAgain);
}

GridRecordResult FromCount(RecordCountResult r)
{
    switch (r) {
    case recordCountOk:
        return gridRecordOk;
    case recordCountCutShort:
        return gridRecordCutShort;
    case recordCountNegative:
        return gridRecordNegativeCount;
    case recordCountTooLarge:
        return gridRecordTooLarge;
    default:
        return gridRecordBeyondRecord;
    }
}

GridRecordResult CheckGridCount(int32_t n, uint64_t nSize, int64_t nLimit, const CRecordSource& source)
{
    return FromCount(CheckCount(n, nSize, nLimit, source));
}

GridRecordResult ReadPoint(CRecordSource& source, CControlPoint* p)
{
    PointRecordResult r = ReadPointRecord(source, p);
    return r == pointRecordOk ? gridRecordOk : r == pointRecordCutShort ? gridRecordCutShort : gridRecordBadPoint;
}

} // namespace

void EncodeGridHead(const GridHead& head, uint8_t (&out)[kGridHeadSize])
{
    CFieldWriter w(out);
    VisitHead([&w](auto v) { w.Put(v); }, head);
}

GridHead DecodeGridHead(const uint8_t (&in)[kGridHeadSize])
{
    GridHead head;
    CFieldReader r(in);
    VisitHead([&r](auto& v) { r.Get(v); }, head);
    return head;
}

GridRecordResult ReadGridRecord(CRecordSource& source, CGridRecordSink& sink)
{
    uint8_t headBytes[kGridHeadSize];
    if (!source.ReadBytes(headBytes, sizeof headBytes))
        return gridRecordCutShort;
    sink.OnHead(DecodeGridHead(headBytes));

    int32_t nRows = 0, nFirst = 0;
    if (!ReadCount(source, &nRows))
        return gridRecordCutShort;
    // Every row holds at least its point count.
    GridRecordResult result = CheckGridCount(nRows, 4, kMaxGridPoints, source);
    if (result != gridRecordOk)
        return result;
    for (int32_t i = 0; i < nRows; i++) {
        int32_t nPoints = 0;
        if (!ReadCount(source, &nPoints))
            return gridRecordCutShort;
        if (i == 0) {
            result = CheckGridCount(nPoints, CControlPoint::kRecordSize, kMaxGridPoints / nRows, source);
            if (result != gridRecordOk)
                return result;
            nFirst = nPoints;
            sink.OnNetRows(nRows, nPoints);
        } else if (nPoints != nFirst) {
            return nPoints < 0 ? gridRecordNegativeCount : gridRecordRaggedRows;
        } else if ((uint64_t)nPoints * CControlPoint::kRecordSize > source.BytesLeft()) {
            return gridRecordBeyondRecord;
        }
        for (int32_t k = 0; k < nPoints; k++) {
            CControlPoint p;
            if ((result = ReadPoint(source, &p)) != gridRecordOk)
                return result;
            sink.OnNetPoint(i, p);
        }
    }
    if (nRows == 0)
        sink.OnNetRows(0, 0);

    int32_t nEdge = 0;
    if (!ReadCount(source, &nEdge))
        return gridRecordCutShort;
    if ((result = CheckGridCount(nEdge, CControlPoint::kRecordSize, kMaxGridPoints, source)) != gridRecordOk)
        return result;
    sink.OnEdgePoints(nEdge);
    for (int32_t k = 0; k < nEdge; k++) {
        CControlPoint p;
        if ((result = ReadPoint(source, &p)) != gridRecordOk)
            return result;
        sink.OnEdgePoint(p);
    }

    int32_t nFabrics = 0;
    if (!ReadCount(source, &nFabrics))
        return gridRecordCutShort;
    if ((result = CheckGridCount(nFabrics, kMinFabricRecordSize, kMaxGridFabrics, source)) != gridRecordOk)
        return result;
    sink.OnFabrics(nFabrics);
    for (int32_t k = 0; k < nFabrics; k++)
        if (!sink.ReadFabric(source))
            return gridRecordBadFabric;
    return gridRecordOk;
}

void WriteGridRecord(CRecordTarget& target, const GridHead& head, const CPointNet& net, const CPointRow& edge,
                     int32_t nFabrics, const std::function<void(int)>& writeFabric)
{
    uint8_t headBytes[kGridHeadSize];
    EncodeGridHead(head, headBytes);
    target.WriteBytes(headBytes, sizeof headBytes);
    auto writePoints = [&](const CPointRow& points) {
        WriteCount(target, (int32_t)points.size());
        for (const CControlPoint* p : points)
            WritePointRecord(target, *p);
    };
    WriteCount(target, (int32_t)net.size());
    for (const CPointRow& row : net)
        writePoints(row);
    writePoints(edge);
    WriteCount(target, nFabrics);
    for (int i = 0; i < nFabrics; i++)
        writeFabric(i);
}

namespace {

// Counts what a record holds and steps over its fabric records.
class CMeasuringSink : public CGridRecordSink {
public:
    explicit CMeasuringSink(GridRecordLayout& layout) : m_layout(layout) {}
    void OnHead(const GridHead& head) override { m_layout.head = head; }
    void OnNetRows(int32_t nRows, int32_t nPointsPerRow) override
    {
        m_layout.nRows = nRows;
        m_layout.nPointsPerRow = nPointsPerRow;
    }
    void OnNetPoint(int, const CControlPoint&) override {}
    void OnEdgePoints(int32_t nCount) override { m_layout.nEdgePoints = nCount; }
    void OnEdgePoint(const CControlPoint&) override {}
    void OnFabrics(int32_t nCount) override { m_layout.nFabrics = nCount; }
    bool ReadFabric(CRecordSource& source) override { return SkipTextureRecord(static_cast<CMemorySource&>(source)); }

private:
    GridRecordLayout& m_layout;
};

} // namespace

bool MeasureGridRecord(const uint8_t* pBytes, size_t nBytes, GridRecordLayout& layout, GridRecordResult* pResult)
{
    GridRecordLayout l = {};
    CMemorySource source(pBytes, nBytes);
    CMeasuringSink sink(l);
    GridRecordResult result = ReadGridRecord(source, sink);
    if (pResult != nullptr)
        *pResult = result;
    if (result != gridRecordOk)
        return false;
    l.nRecordBytes = nBytes - (size_t)source.BytesLeft();
    layout = l;
    return true;
}

} // namespace scene
