// The button record, nested in layer records: the centre, the radius, the colour, the clear
// value, and the picture name as a length (text length + 1) and its bytes with the NUL.
// Little-endian; the name is GBK text. Portable.
#pragma once
#include "RecordCounts.h"
#include "RecordStream.h"

#include <string>

namespace scene {

struct ButtonFields {
    float centreX;
    float centreY;
    float radius;
    uint32_t colour;
    float clear;
    std::string name; // the text before the first NUL of the stored bytes
};

// The smallest record: a name length of 0 and no name bytes.
constexpr size_t kMinButtonRecordSize = 24;

// A name length of 0 or less leaves the name empty; one beyond the bytes left is damaged.
// *pFields is written only for a sound record.
RecordResult ReadButtonRecord(CRecordSource& source, ButtonFields* pFields);
void WriteButtonRecord(CRecordTarget& target, const ButtonFields& fields);

} // namespace scene
