// The fabric grid record, nested in layer, outline and design files and alone in a *.grd file:
// seven 4-byte fields (fabric shown, texture coordinates dirty, mapping mode, row selected,
// column selected, selected line, the mapping mode again), the net row count and per row its
// point count and 96-byte point records, the edge point count and records, the fabric count and
// the fabric texture records. Little-endian. Portable.
//
// Every count is checked before anything is made for it: not negative, its records within the
// bytes left, every row as long as the first, and within the limits below.
#pragma once
#include "ControlPoint.h"
#include "Geometry.h"
#include "RecordStream.h"

#include <functional>

// The points of one grid's net, and of its edge curve, at most: more would make every point
// lookup of a reader and every mesh build crawl.
const int kMaxGridPoints = 10000;
// The fabrics of one grid at most; each becomes a texture of its own.
const int kMaxGridFabrics = 100;

namespace scene {

struct GridHead {
    int32_t fabricShown;
    int32_t texCoordsDirty;
    int32_t mappingMode;
    int32_t rowSelected;
    int32_t columnSelected;
    int32_t selectedLine;
    int32_t mappingModeAgain; // the one a reader takes
};

constexpr size_t kGridHeadSize = 28;
// The smallest grid record: no rows, edge points or fabrics.
constexpr size_t kMinGridRecordSize = 40;
// The smallest fabric texture record: its settings without a picture.
constexpr size_t kMinFabricRecordSize = 56;

void EncodeGridHead(const GridHead& head, uint8_t (&out)[kGridHeadSize]);
GridHead DecodeGridHead(const uint8_t (&in)[kGridHeadSize]);

// What a reader of a grid record is handed, in record order; a sink may raise.
class CGridRecordSink {
public:
    virtual void OnHead(const GridHead& head) = 0;
    virtual void OnNetRows(int32_t nRows, int32_t nPointsPerRow) = 0;
    virtual void OnNetPoint(int nRow, const CControlPoint& p) = 0;
    virtual void OnEdgePoints(int32_t nCount) = 0;
    virtual void OnEdgePoint(const CControlPoint& p) = 0;
    virtual void OnFabrics(int32_t nCount) = 0;
    // Reads one fabric texture record from the source; false for a damaged one.
    virtual bool ReadFabric(CRecordSource& source) = 0;

protected:
    ~CGridRecordSink() = default;
};

enum GridRecordResult {
    gridRecordOk,
    gridRecordCutShort,      // the record ends inside a field
    gridRecordNegativeCount, // a row, point, edge point or fabric count below 0
    gridRecordRaggedRows,    // a net row not as long as the first
    gridRecordTooLarge,      // more points or fabrics than a grid may have
    gridRecordBeyondRecord,  // a count whose records cannot fit in the bytes left
    gridRecordBadPoint,      // a point record holding a float that is not a number
    gridRecordBadFabric      // a fabric record the sink refused
};

// Walks one record from the source into the sink. The net's row and point counts reach the
// sink only once the first row's count is known to be sound; the other rows are checked as
// they come.
GridRecordResult ReadGridRecord(CRecordSource& source, CGridRecordSink& sink);

// The record of a grid; each fabric writes its own record when asked for it by index.
void WriteGridRecord(CRecordTarget& target, const GridHead& head, const CPointNet& net, const CPointRow& edge,
                     int32_t nFabrics, const std::function<void(int)>& writeFabric);

// A whole record in memory: its size and counts. False for a record that is cut short or
// damaged (*pResult says how).
struct GridRecordLayout {
    GridHead head;
    int32_t nRows;
    int32_t nPointsPerRow;
    int32_t nEdgePoints;
    int32_t nFabrics;
    size_t nRecordBytes;
};
bool MeasureGridRecord(const uint8_t* pBytes, size_t nBytes, GridRecordLayout& layout,
                       GridRecordResult* pResult = nullptr);

} // namespace scene
