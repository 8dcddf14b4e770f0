// What the grid and outline records share: counts checked before anything is made for them,
// the 96-byte point records, and stepping over nested texture records. Portable.
#pragma once
#include "ControlPoint.h"
#include "RecordStream.h"

#include <string>

namespace scene {

enum RecordCountResult {
    recordCountOk,
    recordCountCutShort,     // the count itself is cut short
    recordCountNegative,
    recordCountTooLarge,     // beyond the limit
    recordCountBeyondRecord  // its records cannot fit in the bytes left
};

// How a record reader ended, for the records that share one set of answers (topstitch line,
// button and layer records).
enum RecordResult {
    recordOk,
    recordCutShort,      // the record ends inside a field
    recordNegativeCount, // a count below 0
    recordTooLarge,      // more objects than the limit
    recordBeyondRecord,  // a count or length whose bytes cannot fit in the bytes left
    recordBadValue,      // a float that is not a number, or a picture header that is not sound
    recordBadNested      // a nested record its reader refused
};
RecordResult ToRecordResult(RecordCountResult r);

bool ReadCount(CRecordSource& source, int32_t* pCount);
void WriteCount(CRecordTarget& target, int32_t n);
// A count of records of at least nSize bytes each, at most nLimit, that the bytes left can hold.
RecordCountResult CheckCount(int32_t n, uint64_t nSize, int64_t nLimit, const CRecordSource& source);
RecordCountResult ReadCheckedCount(CRecordSource& source, int32_t* pCount, uint64_t nSize, int64_t nLimit);

enum PointRecordResult { pointRecordOk, pointRecordCutShort, pointRecordBad };
PointRecordResult ReadPointRecord(CRecordSource& source, CControlPoint* p);
void WritePointRecord(CRecordTarget& target, const CControlPoint& p);

// A stored text: a length that counts the NUL, then the text and the NUL (GBK bytes). The
// text is what comes before the first NUL. A length of 0 or less leaves the text alone and
// *pPresent false; one beyond the bytes left is damaged.
std::string TextBeforeNul(const uint8_t* p, size_t n);
RecordResult ReadStoredText(CRecordSource& source, std::string* pText, bool* pPresent);
void WriteStoredText(CRecordTarget& target, const std::string& text);

// Steps over one fabric texture record of a memory source; false for a damaged one.
bool SkipTextureRecord(CMemorySource& source);

} // namespace scene
