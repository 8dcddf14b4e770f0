#include "LayerRecord.h"

#include "ButtonRecord.h"
#include "GridRecord.h"
#include "OutlineRecord.h"
#include "TextureRecord.h"
#include "TopstitchRecord.h"

namespace scene {
namespace {

const size_t kMinRecordSize[layerObjectKinds] = {kMinOutlineRecordSize, kMinGridRecordSize, kMinTopstitchRecordSize,
                                                 kMinButtonRecordSize};

} // namespace

RecordResult ReadLayerPictureHead(CRecordSource& source, bool* pHasPicture,
                                  uint8_t (&header)[kLayerPictureHeaderSize], uint32_t* pRowBytes)
{
    int32_t nHasPicture = 0;
    if (!ReadCount(source, &nHasPicture))
        return recordCutShort;
    *pHasPicture = nHasPicture != 0;
    if (nHasPicture == 0)
        return recordOk;
    if (!source.ReadBytes(header, sizeof header))
        return recordCutShort;
    switch (CheckTexturePicture(header, sizeof header, source.BytesLeft(), pRowBytes)) {
    case texturePictureOk:
        return recordOk;
    case texturePictureBeyondRecord:
        return recordBeyondRecord;
    default:
        return recordBadValue;
    }
}

RecordResult ReadLayerRecord(CRecordSource& source, CLayerRecordSink& sink, bool bWithPicture)
{
    RecordResult result = recordOk;
    if (bWithPicture) {
        bool bHasPicture = false;
        uint8_t header[kLayerPictureHeaderSize];
        uint32_t nRowBytes = 0;
        if ((result = ReadLayerPictureHead(source, &bHasPicture, header, &nRowBytes)) != recordOk)
            return result;
        if (bHasPicture) {
            sink.OnPicture(header, nRowBytes);
            if (!source.SkipBytes(nRowBytes))
                return recordCutShort;
        }
    }
    int32_t bVisible = 0;
    if (!ReadCount(source, &bVisible))
        return recordCutShort;
    sink.OnVisible(bVisible);
    for (int kind = 0; kind < layerObjectKinds; kind++) {
        int32_t n = 0;
        result = ToRecordResult(ReadCheckedCount(source, &n, kMinRecordSize[kind], kMaxLayerObjects));
        if (result != recordOk)
            return result;
        sink.OnCount((LayerObjectKind)kind, n);
        for (int32_t k = 0; k < n; k++)
            if (!sink.ReadObject((LayerObjectKind)kind, source))
                return recordBadNested;
    }
    std::string name;
    bool bNamed = false;
    if ((result = ReadStoredText(source, &name, &bNamed)) != recordOk)
        return result;
    if (bNamed)
        sink.OnName(name);
    return recordOk;
}

void WriteLayerRecord(CRecordTarget& target, bool bWithPicture, const LayerPictureBytes* pPicture, int32_t bVisible,
                      const int32_t (&counts)[layerObjectKinds],
                      const std::function<void(LayerObjectKind, int)>& writeObject, const std::string& name)
{
    if (bWithPicture) {
        WriteCount(target, pPicture != nullptr ? 1 : 0);
        if (pPicture != nullptr) {
            target.WriteBytes(pPicture->pHeader, kLayerPictureHeaderSize);
            target.WriteBytes(pPicture->pRows, pPicture->nRowBytes);
        }
    }
    WriteCount(target, bVisible);
    for (int kind = 0; kind < layerObjectKinds; kind++) {
        WriteCount(target, counts[kind]);
        for (int i = 0; i < counts[kind]; i++)
            writeObject((LayerObjectKind)kind, i);
    }
    WriteStoredText(target, name);
}

namespace {

// Counts what a record holds and steps over its nested records.
class CMeasuringSink : public CLayerRecordSink {
public:
    explicit CMeasuringSink(LayerRecordLayout& layout) : m_layout(layout) {}
    void OnPicture(const uint8_t (&)[kLayerPictureHeaderSize], uint32_t nRowBytes) override
    {
        m_layout.bHasPicture = true;
        m_layout.nPictureRowBytes = nRowBytes;
    }
    void OnVisible(int32_t bVisible) override { m_layout.bVisible = bVisible; }
    void OnCount(LayerObjectKind kind, int32_t nCount) override { m_layout.counts[kind] = nCount; }
    bool ReadObject(LayerObjectKind kind, CRecordSource& source) override
    {
        CMemorySource& memory = static_cast<CMemorySource&>(source);
        const uint8_t* p = memory.Cursor();
        const size_t n = (size_t)memory.BytesLeft();
        size_t nRecord = 0;
        switch (kind) {
        case layerOutlines: {
            OutlineRecordLayout l;
            if (!MeasureOutlineRecord(p, n, l))
                return false;
            nRecord = l.nRecordBytes;
            break;
        }
        case layerGrids: {
            GridRecordLayout l;
            if (!MeasureGridRecord(p, n, l))
                return false;
            nRecord = l.nRecordBytes;
            break;
        }
        case layerTopstitches: {
            TopstitchRecordLayout l;
            if (!MeasureTopstitchRecord(p, n, l))
                return false;
            nRecord = l.nRecordBytes;
            break;
        }
        default: {
            ButtonFields f;
            return ReadButtonRecord(memory, &f) == recordOk;
        }
        }
        memory.Skip(nRecord);
        return true;
    }
    void OnName(const std::string& name) override
    {
        m_layout.bNamed = true;
        m_layout.name = name;
    }

private:
    LayerRecordLayout& m_layout;
};

} // namespace

bool MeasureLayerRecord(const uint8_t* pBytes, size_t nBytes, bool bWithPicture, LayerRecordLayout& layout,
                        RecordResult* pResult)
{
    LayerRecordLayout l = {};
    CMemorySource source(pBytes, nBytes);
    CMeasuringSink sink(l);
    RecordResult result = ReadLayerRecord(source, sink, bWithPicture);
    if (pResult != nullptr)
        *pResult = result;
    if (result != recordOk)
        return false;
    l.nRecordBytes = nBytes - (size_t)source.BytesLeft();
    layout = l;
    return true;
}

} // namespace scene
