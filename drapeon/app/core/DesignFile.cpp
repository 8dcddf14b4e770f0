#include "core/DesignFile.h"

#include "LayerRecord.h"
#include "RecordFields.h"
#include "RecordCounts.h"
#include "TextureRecord.h"

#include <cmath>
#include <cstring>

namespace scene {

const char kDesignMagic[kDesignMagicSize] = "TavoSoft Ver1.0";

bool IsDesignMagic(const uint8_t* p, size_t n)
{
    return p != nullptr && n >= kDesignMagicSize && std::memcmp(p, kDesignMagic, kDesignMagicSize) == 0;
}

void WriteDesignBody(CRecordTarget& target, const DesignBody& body)
{
    WriteStoredText(target, body.modelPath);
    WriteStoredText(target, body.backgroundPath);
    WriteCount(target, body.zoomBackground);
    WriteCount(target, body.colourBackground);
    uint8_t scale[4];
    CFieldWriter(scale).Put(body.scale);
    target.WriteBytes(scale, sizeof scale);
    WritePointRecord(target, body.zoomCentre);
    WritePointRecord(target, body.pan);
    WriteCount(target, body.screenTolerance);
}

void WriteDesignPreview(CRecordTarget& target, const uint8_t* pHeader, const uint8_t* pRows, size_t nRowBytes)
{
    bool bPicture = pHeader != nullptr && pRows != nullptr;
    WriteCount(target, bPicture ? 1 : 0);
    if (!bPicture)
        return;
    target.WriteBytes(pHeader, kTexturePictureHeaderSize);
    target.WriteBytes(pRows, nRowBytes);
}

namespace {

DesignResult MeasureBody(CMemorySource& source, DesignBody& body)
{
    bool bPresent = false;
    if (ReadStoredText(source, &body.modelPath, &bPresent) != recordOk ||
        ReadStoredText(source, &body.backgroundPath, &bPresent) != recordOk)
        return designBadBody;
    uint8_t fields[12];
    if (!source.ReadBytes(fields, sizeof fields))
        return designBadBody;
    CFieldReader r(fields);
    r.Get(body.zoomBackground);
    r.Get(body.colourBackground);
    r.Get(body.scale);
    // Every point of the design is drawn through the scale: none of zero, below or not a number.
    if (!std::isfinite(body.scale) || !(body.scale > 0))
        return designBadBody;
    if (ReadPointRecord(source, &body.zoomCentre) != pointRecordOk || ReadPointRecord(source, &body.pan) != pointRecordOk)
        return designBadBody;
    if (!ReadCount(source, &body.screenTolerance))
        return designBadBody;
    return designOk;
}

} // namespace

DesignResult MeasureDesignBody(const uint8_t* pBytes, size_t nBytes, bool bFull, DesignLayout& layout)
{
    DesignLayout l = {};
    CMemorySource source(pBytes, nBytes);
    if (bFull) {
        if (!IsDesignMagic(pBytes, nBytes))
            return designBadMagic;
        source.Skip(kDesignMagicSize);
        int32_t bPreview = 0;
        if (!ReadCount(source, &bPreview))
            return designBadPreview;
        l.bHasPreview = bPreview != 0;
        if (l.bHasPreview) {
            l.nPreviewOffset = nBytes - (size_t)source.BytesLeft();
            if (source.BytesLeft() < kTexturePictureHeaderSize ||
                CheckTexturePicture(source.Cursor(), kTexturePictureHeaderSize,
                                    source.BytesLeft() - kTexturePictureHeaderSize, &l.nPreviewRowBytes) != texturePictureOk)
                return designBadPreview;
            source.Skip(kTexturePictureHeaderSize + l.nPreviewRowBytes);
        }
    }
    l.nBodyOffset = nBytes - (size_t)source.BytesLeft();
    DesignResult body = MeasureBody(source, l.body);
    if (body != designOk)
        return body;
    if (bFull) {
        l.nModelTextureOffset = nBytes - (size_t)source.BytesLeft();
        if (!SkipTextureRecord(source))
            return designBadTexture;
        l.nBackgroundTextureOffset = nBytes - (size_t)source.BytesLeft();
        if (!SkipTextureRecord(source))
            return designBadTexture;
    }
    l.nSceneOffset = nBytes - (size_t)source.BytesLeft();
    layout = l;
    return designOk;
}

DesignResult MeasureDesign(const uint8_t* pBytes, size_t nBytes, bool bFull, DesignLayout& layout)
{
    DesignLayout l = {};
    DesignResult body = MeasureDesignBody(pBytes, nBytes, bFull, l);
    if (body != designOk)
        return body;
    CMemorySource source(pBytes + l.nSceneOffset, nBytes - l.nSceneOffset);
    if (!DecodeSceneFields(source.Cursor(), (size_t)source.BytesLeft(), l.scene) || l.scene.layerCount < 0)
        return designBadScene;
    source.Skip(kSceneFieldsSize);
    for (int32_t i = 0; i < l.scene.layerCount; i++) {
        LayerRecordLayout layer;
        if (!MeasureLayerRecord(source.Cursor(), (size_t)source.BytesLeft(), false, layer))
            return designBadLayer;
        source.Skip(layer.nRecordBytes);
    }
    l.nBytes = nBytes - (size_t)source.BytesLeft();
    layout = l;
    return designOk;
}

} // namespace scene
