// What the grid and outline records share: counts checked before anything is made for them,
// the 96-byte point records, and stepping over nested texture records. Portable.
#pragma once
#include "ControlPoint.h"
#include "RecordStream.h"

namespace scene {

enum RecordCountResult {
    recordCountOk,
    recordCountCutShort,     // the count itself is cut short
    recordCountNegative,
    recordCountTooLarge,     // beyond the limit
    recordCountBeyondRecord  // its records cannot fit in the bytes left
};

bool ReadCount(CRecordSource& source, int32_t* pCount);
void WriteCount(CRecordTarget& target, int32_t n);
// A count of records of at least nSize bytes each, at most nLimit, that the bytes left can hold.
RecordCountResult CheckCount(int32_t n, uint64_t nSize, int64_t nLimit, const CRecordSource& source);
RecordCountResult ReadCheckedCount(CRecordSource& source, int32_t* pCount, uint64_t nSize, int64_t nLimit);

enum PointRecordResult { pointRecordOk, pointRecordCutShort, pointRecordBad };
PointRecordResult ReadPointRecord(CRecordSource& source, CControlPoint* p);
void WritePointRecord(CRecordTarget& target, const CControlPoint& p);

// Steps over one fabric texture record of a memory source; false for a damaged one.
bool SkipTextureRecord(CMemorySource& source);

} // namespace scene
