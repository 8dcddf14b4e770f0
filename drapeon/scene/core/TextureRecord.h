// The fabric texture record, nested in the view body, grid and outline records: a has-picture
// flag and thirteen settings (56 bytes), then, with a picture, its 40-byte BITMAPINFOHEADER
// and its bottom-up 24-bit rows without a colour table. Little-endian. Portable.
#pragma once
#include <cstddef>
#include <cstdint>

namespace scene {

struct TextureSettings {
    float scale;
    int32_t levelAssort;
    int32_t verticalAssort;
    float clear;
    float roll;
    int32_t commercial;
    float offLevel;
    float offVertical;
    uint32_t hollowColour;
    uint32_t plainColour;
    int32_t hollowedOut;
    int32_t dull;
    int32_t light;
};

constexpr size_t kTextureHeadSize = 56;
constexpr size_t kTexturePictureHeaderSize = 40;

void EncodeTextureHead(bool bHasPicture, const TextureSettings& settings, uint8_t (&out)[kTextureHeadSize]);
// False for fewer than kTextureHeadSize bytes or a setting that is not a number; the outputs
// are then left alone. Any non-zero flag means a picture follows.
bool DecodeTextureHead(const uint8_t* pBytes, size_t nBytes, bool& bHasPicture, TextureSettings& settings);

enum TexturePictureResult {
    texturePictureOk,
    texturePictureTooShort,    // fewer than 40 header bytes
    texturePictureHeaderSize,  // not a 40-byte BITMAPINFOHEADER
    texturePictureNot24Bits,   // the record holds 24-bit rows only
    texturePictureBadHeader,   // sides not positive or too large, compressed, or a plane count other than 1
    texturePictureBeyondRecord // more rows than the bytes left
};

// Checks the picture header at pHeader against the bytes left after it, and gives the row
// bytes that follow it in the record.
TexturePictureResult CheckTexturePicture(const uint8_t* pHeader, size_t nHeaderBytes, uint64_t nBytesLeft,
                                         uint32_t* pRowBytes);

// A whole record in memory: its settings and, with a picture, where the header lies and how
// many row bytes follow it. *pRecordBytes is the size of the record. False for a record that
// is cut short or damaged.
struct TextureRecordLayout {
    bool bHasPicture;
    TextureSettings settings;
    uint32_t nRowBytes;
    size_t nRecordBytes;
};
bool MeasureTextureRecord(const uint8_t* pBytes, size_t nBytes, TextureRecordLayout& layout);

} // namespace scene
