#include "RecordCounts.h"

#include "RecordFields.h"
#include "TextureRecord.h"

#include <vector>

namespace scene {

RecordResult ToRecordResult(RecordCountResult r)
{
    switch (r) {
    case recordCountOk:
        return recordOk;
    case recordCountCutShort:
        return recordCutShort;
    case recordCountNegative:
        return recordNegativeCount;
    case recordCountTooLarge:
        return recordTooLarge;
    default:
        return recordBeyondRecord;
    }
}

bool ReadCount(CRecordSource& source, int32_t* pCount)
{
    uint8_t bytes[4];
    if (!source.ReadBytes(bytes, sizeof bytes))
        return false;
    CFieldReader(bytes).Get(*pCount);
    return true;
}

void WriteCount(CRecordTarget& target, int32_t n)
{
    uint8_t bytes[4];
    CFieldWriter(bytes).Put(n);
    target.WriteBytes(bytes, sizeof bytes);
}

RecordCountResult CheckCount(int32_t n, uint64_t nSize, int64_t nLimit, const CRecordSource& source)
{
    if (n < 0)
        return recordCountNegative;
    if (n > nLimit)
        return recordCountTooLarge;
    if ((uint64_t)n * nSize > source.BytesLeft())
        return recordCountBeyondRecord;
    return recordCountOk;
}

RecordCountResult ReadCheckedCount(CRecordSource& source, int32_t* pCount, uint64_t nSize, int64_t nLimit)
{
    if (!ReadCount(source, pCount))
        return recordCountCutShort;
    return CheckCount(*pCount, nSize, nLimit, source);
}

PointRecordResult ReadPointRecord(CRecordSource& source, CControlPoint* p)
{
    uint8_t record[CControlPoint::kRecordSize];
    if (!source.ReadBytes(record, sizeof record))
        return pointRecordCutShort;
    return p->DecodeRecord(record, sizeof record) ? pointRecordOk : pointRecordBad;
}

void WritePointRecord(CRecordTarget& target, const CControlPoint& p)
{
    uint8_t record[CControlPoint::kRecordSize];
    p.EncodeRecord(record);
    target.WriteBytes(record, sizeof record);
}

std::string TextBeforeNul(const uint8_t* p, size_t n)
{
    size_t length = 0;
    while (length < n && p[length] != 0)
        length++;
    return std::string(reinterpret_cast<const char*>(p), length);
}

RecordResult ReadStoredText(CRecordSource& source, std::string* pText, bool* pPresent)
{
    int32_t nLength = 0;
    if (!ReadCount(source, &nLength))
        return recordCutShort;
    *pPresent = nLength > 0;
    if (nLength <= 0)
        return recordOk;
    if ((uint64_t)nLength > source.BytesLeft())
        return recordBeyondRecord;
    std::vector<uint8_t> bytes((size_t)nLength);
    if (!source.ReadBytes(bytes.data(), bytes.size()))
        return recordCutShort;
    *pText = TextBeforeNul(bytes.data(), bytes.size());
    return recordOk;
}

void WriteStoredText(CRecordTarget& target, const std::string& text)
{
    WriteCount(target, (int32_t)(text.size() + 1));
    target.WriteBytes(text.c_str(), text.size() + 1);
}

bool SkipTextureRecord(CMemorySource& source)
{
    TextureRecordLayout texture;
    if (!MeasureTextureRecord(source.Cursor(), (size_t)source.BytesLeft(), texture))
        return false;
    source.Skip(texture.nRecordBytes);
    return true;
}

} // namespace scene
