#include "RecordCounts.h"

#include "RecordFields.h"
#include "TextureRecord.h"

namespace scene {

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

bool SkipTextureRecord(CMemorySource& source)
{
    TextureRecordLayout texture;
    if (!MeasureTextureRecord(source.Cursor(), (size_t)source.BytesLeft(), texture))
        return false;
    source.Skip(texture.nRecordBytes);
    return true;
}

} // namespace scene
