// The outline part record, nested in layer records and alone in a *.pat file: four 4-byte
// fields (normal view, fabric shown, grid editing, photo fill), the point count and the
// 96-byte point records in ring order, a has-grid field and, when it is 1, a grid record
// (GridRecord.h), then the fabric count and the fabric texture records. Little-endian.
// Portable.
//
// Every count is checked before anything is made for it: not negative, its records within the
// bytes left, and within the limits below.
#pragma once
#include "ControlPoint.h"
#include "Geometry.h"
#include "RecordStream.h"

#include <functional>

// The points of one outline's ring at most, and its fabrics.
const int kMaxOutlinePoints = 10000;
const int kMaxOutlineFabrics = 100;

namespace scene {

struct OutlineHead {
    int32_t normalView; // a reader always makes a normal view
    int32_t fabricShown;
    int32_t gridEditing;
    int32_t photoFill;
};

constexpr size_t kOutlineHeadSize = 16;
// The smallest outline record: no points, grid or fabrics.
constexpr size_t kMinOutlineRecordSize = 28;

void EncodeOutlineHead(const OutlineHead& head, uint8_t (&out)[kOutlineHeadSize]);
OutlineHead DecodeOutlineHead(const uint8_t (&in)[kOutlineHeadSize]);

// What a reader of an outline record is handed, in record order; a sink may raise.
class COutlineRecordSink {
public:
    virtual void OnHead(const OutlineHead& head) = 0;
    virtual void OnPoints(int32_t nCount) = 0;
    virtual void OnPoint(const CControlPoint& p) = 0;
    // Reads the nested grid record from the source; false for a damaged one.
    virtual bool ReadGrid(CRecordSource& source) = 0;
    virtual void OnFabrics(int32_t nCount) = 0;
    // Reads one fabric texture record from the source; false for a damaged one.
    virtual bool ReadFabric(CRecordSource& source) = 0;

protected:
    ~COutlineRecordSink() = default;
};

enum OutlineRecordResult {
    outlineRecordOk,
    outlineRecordCutShort,      // the record ends inside a field
    outlineRecordNegativeCount, // a point or fabric count below 0
    outlineRecordTooLarge,      // more points or fabrics than an outline may have
    outlineRecordBeyondRecord,  // a count whose records cannot fit in the bytes left
    outlineRecordBadPoint,      // a point record holding a float that is not a number
    outlineRecordBadGrid,       // a grid record the sink refused
    outlineRecordBadFabric      // a fabric record the sink refused
};

OutlineRecordResult ReadOutlineRecord(CRecordSource& source, COutlineRecordSink& sink);

// The record of an outline; with a grid its record is written when asked for, and each fabric
// writes its own record when asked for it by index.
void WriteOutlineRecord(CRecordTarget& target, const OutlineHead& head, const CPointRow& points,
                        const std::function<void()>& writeGrid, int32_t nFabrics,
                        const std::function<void(int)>& writeFabric);

// A whole record in memory: its size and counts. False for a record that is cut short or
// damaged (*pResult says how).
struct OutlineRecordLayout {
    OutlineHead head;
    int32_t nPoints;
    bool bHasGrid;
    int32_t nFabrics;
    size_t nRecordBytes;
};
bool MeasureOutlineRecord(const uint8_t* pBytes, size_t nBytes, OutlineRecordLayout& layout,
                          OutlineRecordResult* pResult = nullptr);

} // namespace scene
