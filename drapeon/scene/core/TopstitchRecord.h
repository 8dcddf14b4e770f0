// The topstitch line record, nested in layer records: the point count and the 96-byte point
// records, the colour, the transparency and the line width, the stitch pattern's pair count
// and its (style, repeat) pairs. Little-endian. Portable.
//
// Counts are checked before anything is made for them: a negative count, or points or pairs
// beyond the bytes left, make the record damaged, so that the reader of the layer around it
// never goes on from the middle of a record.
#pragma once
#include "ControlPoint.h"
#include "Geometry.h"
#include "RecordCounts.h"
#include "RecordStream.h"

// The points of one line at most.
const int kMaxTopstitchPoints = 10000;
// The pairs a line keeps; a record may hold more, which are read and dropped.
const int kMaxStitchPairs = 5;

struct StitchPair {
    int32_t nStyle;  // 1 thread shown (a dash), 0 a gap
    int32_t nRepeat; // the element's length
};

namespace scene {

// The fields after the points.
struct TopstitchTail {
    uint32_t colour;
    float transparency;
    float lineWidth;
    int32_t nPairs; // the pairs kept: at most kMaxStitchPairs
    StitchPair pairs[kMaxStitchPairs];
};

// The smallest record: no points and no pairs.
constexpr size_t kMinTopstitchRecordSize = 20;

class CTopstitchRecordSink {
public:
    virtual void OnPoints(int32_t nCount) = 0;
    virtual void OnPoint(const CControlPoint& p) = 0;

protected:
    ~CTopstitchRecordSink() = default;
};

// *pTail is written only for a sound record.
RecordResult ReadTopstitchRecord(CRecordSource& source, CTopstitchRecordSink& sink, TopstitchTail* pTail);
void WriteTopstitchRecord(CRecordTarget& target, const CPointRow& points, const TopstitchTail& tail);

// A whole record in memory: its point count, the pairs it held and its size.
struct TopstitchRecordLayout {
    int32_t nPoints;
    int32_t nPairsInRecord;
    TopstitchTail tail;
    size_t nRecordBytes;
};
bool MeasureTopstitchRecord(const uint8_t* pBytes, size_t nBytes, TopstitchRecordLayout& layout,
                            RecordResult* pResult = nullptr);

} // namespace scene
