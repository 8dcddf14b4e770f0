#include "TextureRecord.h"

#include "DibLayout.h"
#include "RecordFields.h"

namespace scene {
namespace {

template <class Visit, class Settings> void VisitSettings(Visit v, Settings& s)
{
    v(s.scale);
    v(s.levelAssort);
    v(s.verticalAssort);
    v(s.clear);
    v(s.roll);
    v(s.commercial);
    v(s.offLevel);
    v(s.offVertical);
    v(s.hollowColour);
    v(s.plainColour);
    v(s.hollowedOut);
    v(s.dull);
    v(s.light);
}

} // namespace

void EncodeTextureHead(bool bHasPicture, const TextureSettings& settings, uint8_t (&out)[kTextureHeadSize])
{
    CFieldWriter w(out);
    w.Put(int32_t(bHasPicture ? 1 : 0));
    VisitSettings([&w](auto v) { w.Put(v); }, settings);
}

bool DecodeTextureHead(const uint8_t* pBytes, size_t nBytes, bool& bHasPicture, TextureSettings& settings)
{
    if (pBytes == nullptr || nBytes < kTextureHeadSize)
        return false;
    CCheckedFieldReader r(pBytes);
    int32_t flag;
    r.Get(flag);
    TextureSettings read;
    VisitSettings([&r](auto& v) { r.Get(v); }, read);
    if (!r.AllFinite())
        return false;
    bHasPicture = flag != 0;
    settings = read;
    return true;
}

TexturePictureResult CheckTexturePicture(const uint8_t* pHeader, size_t nHeaderBytes, uint64_t nBytesLeft,
                                         uint32_t* pRowBytes)
{
    if (pHeader == nullptr || nHeaderBytes < kTexturePictureHeaderSize)
        return texturePictureTooShort;
    CFieldReader r(pHeader);
    uint32_t size;
    int32_t width, height;
    r.Get(size);
    r.Get(width);
    r.Get(height);
    uint16_t planes = uint16_t(pHeader[12] | pHeader[13] << 8), bits = uint16_t(pHeader[14] | pHeader[15] << 8);
    CFieldReader rest(pHeader + 16);
    uint32_t compression;
    rest.Get(compression);
    if (size != kTexturePictureHeaderSize)
        return texturePictureHeaderSize;
    if (bits != 24)
        return texturePictureNot24Bits;
    if (planes != 1 || compression != kDibRgb || width <= 0 || height <= 0 || width > kDibMaxSide ||
        height > kDibMaxSide)
        return texturePictureBadHeader;
    uint64_t rowBytes = (uint64_t)DibStride(width, 24) * (uint64_t)height;
    if (rowBytes > kDibMaxImageBytes)
        return texturePictureBadHeader;
    if (rowBytes > nBytesLeft)
        return texturePictureBeyondRecord;
    *pRowBytes = (uint32_t)rowBytes;
    return texturePictureOk;
}

bool MeasureTextureRecord(const uint8_t* pBytes, size_t nBytes, TextureRecordLayout& layout)
{
    TextureRecordLayout l = {};
    if (!DecodeTextureHead(pBytes, nBytes, l.bHasPicture, l.settings))
        return false;
    l.nRecordBytes = kTextureHeadSize;
    if (l.bHasPicture) {
        const uint8_t* pHeader = pBytes + kTextureHeadSize;
        size_t nLeft = nBytes - kTextureHeadSize;
        if (nLeft < kTexturePictureHeaderSize ||
            CheckTexturePicture(pHeader, nLeft, nLeft - kTexturePictureHeaderSize, &l.nRowBytes) != texturePictureOk)
            return false;
        l.nRecordBytes += kTexturePictureHeaderSize + l.nRowBytes;
    }
    layout = l;
    return true;
}

} // namespace scene
