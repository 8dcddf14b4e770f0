#include "TopstitchRecord.h"

#include "RecordFields.h"

#include <algorithm>

namespace scene {
namespace {

const size_t kPairSize = 8;
const size_t kTailFieldsSize = 12;

// Pairs past the ones kept, counted for the measuring reader.
RecordResult ReadRecord(CRecordSource& source, CTopstitchRecordSink& sink, TopstitchTail* pTail,
                        int32_t* pPairsInRecord)
{
    int32_t nPoints = 0;
    RecordResult result =
        ToRecordResult(ReadCheckedCount(source, &nPoints, CControlPoint::kRecordSize, kMaxTopstitchPoints));
    if (result != recordOk)
        return result;
    sink.OnPoints(nPoints);
    for (int32_t k = 0; k < nPoints; k++) {
        CControlPoint p;
        PointRecordResult r = ReadPointRecord(source, &p);
        if (r != pointRecordOk)
            return r == pointRecordCutShort ? recordCutShort : recordBadValue;
        sink.OnPoint(p);
    }
    uint8_t fields[kTailFieldsSize];
    if (!source.ReadBytes(fields, sizeof fields))
        return recordCutShort;
    TopstitchTail tail = {};
    CCheckedFieldReader r(fields);
    r.Get(tail.colour);
    r.Get(tail.transparency);
    r.Get(tail.lineWidth);
    if (!r.AllFinite())
        return recordBadValue;
    int32_t nPairs = 0;
    // Every pair the record claims must be there, also those that are dropped.
    if ((result = ToRecordResult(ReadCheckedCount(source, &nPairs, kPairSize, INT32_MAX))) != recordOk)
        return result;
    for (int32_t k = 0; k < nPairs; k++) {
        uint8_t pair[kPairSize];
        if (!source.ReadBytes(pair, sizeof pair))
            return recordCutShort;
        if (k < kMaxStitchPairs) {
            CFieldReader pr(pair);
            pr.Get(tail.pairs[k].nStyle);
            pr.Get(tail.pairs[k].nRepeat);
        }
    }
    tail.nPairs = std::min(nPairs, (int32_t)kMaxStitchPairs);
    *pTail = tail;
    if (pPairsInRecord != nullptr)
        *pPairsInRecord = nPairs;
    return recordOk;
}

} // namespace

RecordResult ReadTopstitchRecord(CRecordSource& source, CTopstitchRecordSink& sink, TopstitchTail* pTail)
{
    return ReadRecord(source, sink, pTail, nullptr);
}

void WriteTopstitchRecord(CRecordTarget& target, const CPointRow& points, const TopstitchTail& tail)
{
    WriteCount(target, (int32_t)points.size());
    for (const CControlPoint* p : points)
        WritePointRecord(target, *p);
    const int32_t nPairs = std::max(0, std::min(tail.nPairs, (int32_t)kMaxStitchPairs));
    uint8_t fields[kTailFieldsSize + 4];
    CFieldWriter w(fields);
    w.Put(tail.colour);
    w.Put(tail.transparency);
    w.Put(tail.lineWidth);
    w.Put(nPairs);
    target.WriteBytes(fields, sizeof fields);
    for (int32_t k = 0; k < nPairs; k++) {
        uint8_t pair[kPairSize];
        CFieldWriter pw(pair);
        pw.Put(tail.pairs[k].nStyle);
        pw.Put(tail.pairs[k].nRepeat);
        target.WriteBytes(pair, sizeof pair);
    }
}

namespace {

class CCountingSink : public CTopstitchRecordSink {
public:
    void OnPoints(int32_t nCount) override { m_nPoints = nCount; }
    void OnPoint(const CControlPoint&) override {}
    int32_t m_nPoints = 0;
};

} // namespace

bool MeasureTopstitchRecord(const uint8_t* pBytes, size_t nBytes, TopstitchRecordLayout& layout,
                            RecordResult* pResult)
{
    CMemorySource source(pBytes, nBytes);
    CCountingSink sink;
    TopstitchRecordLayout l = {};
    RecordResult result = ReadRecord(source, sink, &l.tail, &l.nPairsInRecord);
    if (pResult != nullptr)
        *pResult = result;
    if (result != recordOk)
        return false;
    l.nPoints = sink.m_nPoints;
    l.nRecordBytes = nBytes - (size_t)source.BytesLeft();
    layout = l;
    return true;
}

} // namespace scene
