#include "ButtonRecord.h"

#include "RecordFields.h"

namespace scene {
namespace {

const size_t kFieldsSize = 20;

} // namespace

RecordResult ReadButtonRecord(CRecordSource& source, ButtonFields* pFields)
{
    uint8_t bytes[kFieldsSize];
    if (!source.ReadBytes(bytes, sizeof bytes))
        return recordCutShort;
    ButtonFields f;
    CCheckedFieldReader r(bytes);
    r.Get(f.centreX);
    r.Get(f.centreY);
    r.Get(f.radius);
    r.Get(f.colour);
    r.Get(f.clear);
    if (!r.AllFinite())
        return recordBadValue;
    bool bNamed = false;
    RecordResult result = ReadStoredText(source, &f.name, &bNamed);
    if (result != recordOk)
        return result;
    *pFields = f;
    return recordOk;
}

void WriteButtonRecord(CRecordTarget& target, const ButtonFields& f)
{
    uint8_t bytes[kFieldsSize];
    CFieldWriter w(bytes);
    w.Put(f.centreX);
    w.Put(f.centreY);
    w.Put(f.radius);
    w.Put(f.colour);
    w.Put(f.clear);
    target.WriteBytes(bytes, sizeof bytes);
    WriteStoredText(target, f.name);
}

} // namespace scene
