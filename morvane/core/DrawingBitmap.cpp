#include "DrawingBitmap.h"

#include <cstring>

namespace {

const size_t kFileHeader = 14;
const size_t kInfoHeader = 40;

uint16_t Get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t Get32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void Put16(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void Put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

bool IsBitCount(int n) { return n == 1 || n == 4 || n == 8 || n == 16 || n == 24 || n == 32; }

} // namespace

DrawingBitmapStatus CheckDrawingBitmap(const void* pHead, size_t nHead, uint64_t nFileSize,
                                       DrawingBitmapLayout& layout)
{
    const uint8_t* p = static_cast<const uint8_t*>(pHead);
    if (nHead > nFileSize)
        nHead = (size_t)nFileSize;
    if (nHead < kFileHeader || p[0] != 'B' || p[1] != 'M')
        return kDrawingNotBmp;
    if (nHead < kFileHeader + kInfoHeader)
        return kDrawingShortHeader;
    const uint8_t* info = p + kFileHeader;
    if (Get32(info) != kInfoHeader)
        return kDrawingHeaderSize;
    int32_t nWidth = (int32_t)Get32(info + 4);
    int32_t nHeight = (int32_t)Get32(info + 8);
    // The height's absolute value is taken only once it is known not to be INT32_MIN.
    if (nWidth <= 0 || nWidth > kMaxDrawingSide || nHeight == 0 || nHeight < -kMaxDrawingSide ||
        nHeight > kMaxDrawingSide)
        return kDrawingBadSize;
    int nBitCount = Get16(info + 14);
    if (!IsBitCount(nBitCount))
        return kDrawingBadBitCount;
    if (Get32(info + 16) != 0)
        return kDrawingCompressed;

    uint32_t nColours = 0;
    if (nBitCount <= 8) {
        uint32_t nUsed = Get32(info + 32);
        uint32_t nMost = uint32_t(1) << nBitCount;
        if (nUsed > nMost)
            return kDrawingBadColourTable;
        nColours = nUsed != 0 ? nUsed : nMost;
    }
    // Pictures of more bits keep any table they carry, but nothing reads it.
    uint64_t nTableEnd = kFileHeader + kInfoHeader + uint64_t(nColours) * 4;
    if (nTableEnd > nHead)
        return kDrawingBadColourTable;

    // Each factor is at most 16,384 x 32 bits, so 64 bits hold every product.
    uint64_t nStride = ((uint64_t(nWidth) * uint64_t(nBitCount) + 31) / 32) * 4;
    uint64_t nRows = nHeight < 0 ? uint64_t(-int64_t(nHeight)) : uint64_t(nHeight);
    uint64_t nPixelBytes = nStride * nRows;
    uint64_t nOffset = Get32(p + 10);
    if (nOffset < nTableEnd || nOffset > nFileSize || nPixelBytes > nFileSize - nOffset)
        return kDrawingPixelsOutside;

    layout.nWidth = nWidth;
    layout.nHeight = nHeight;
    layout.nBitCount = nBitCount;
    layout.nColours = nColours;
    layout.nStride = (uint32_t)nStride;
    layout.nPixelOffset = (uint32_t)nOffset;
    layout.nPixelBytes = (uint32_t)nPixelBytes;
    return kDrawingOk;
}

std::vector<uint8_t> DrawingBitmapInfo(const void* pHead, const DrawingBitmapLayout& layout)
{
    const uint8_t* p = static_cast<const uint8_t*>(pHead);
    std::vector<uint8_t> info(kInfoHeader + size_t(layout.nColours) * 4, 0);
    Put32(&info[0], kInfoHeader);
    Put32(&info[4], (uint32_t)layout.nWidth);
    Put32(&info[8], (uint32_t)layout.nHeight);
    Put16(&info[12], 1);
    Put16(&info[14], (uint32_t)layout.nBitCount);
    Put32(&info[20], layout.nPixelBytes);
    Put32(&info[32], layout.nColours);
    if (layout.nColours != 0)
        std::memcpy(&info[kInfoHeader], p + kFileHeader + kInfoHeader, size_t(layout.nColours) * 4);
    return info;
}
