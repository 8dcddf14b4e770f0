#include "DibLayout.h"

namespace {
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }
uint16_t Le16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }

bool IsDibDepth(uint32_t nBitCount, bool bCore)
{
    switch (nBitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
        return true;
    case 16:
    case 32:
        return !bCore;
    default:
        return false;
    }
}
} // namespace

uint32_t DibTableEntries(uint32_t nHeaderSize, uint32_t nBitCount, uint32_t nClrUsed)
{
    if (nHeaderSize == kDibInfoHeaderSize && nClrUsed != 0)
        return nClrUsed;
    switch (nBitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

uint32_t DibStride(int64_t nWidth, uint32_t nBitCount)
{
    if (nWidth <= 0 || nWidth > kDibMaxSide || nBitCount == 0 || nBitCount > 32)
        return 0;
    return (uint32_t)((nWidth * nBitCount + 31) / 32 * 4);
}

DibLayoutResult DibMeasureHeader(const void* pHeader, size_t nBytes, CDibLayout* pLayout)
{
    const uint8_t* p = static_cast<const uint8_t*>(pHeader);
    if (p == nullptr || nBytes < 4)
        return dibTooShort;
    CDibLayout d = {};
    d.m_nHeaderSize = Le32(p);
    bool bCore = d.m_nHeaderSize == kDibCoreHeaderSize;
    if (!bCore && d.m_nHeaderSize != kDibInfoHeaderSize)
        return dibBadHeaderSize;
    if (nBytes < d.m_nHeaderSize)
        return dibTooShort;

    uint32_t nClrUsed = 0;
    int64_t nWidth, nHeight;
    if (bCore) {
        nWidth = Le16(p + 4);
        nHeight = Le16(p + 6);
        d.m_nBitCount = Le16(p + 10);
    } else {
        nWidth = (int32_t)Le32(p + 4);
        nHeight = (int32_t)Le32(p + 8);
        d.m_nBitCount = Le16(p + 14);
        d.m_nCompression = Le32(p + 16);
        nClrUsed = Le32(p + 32);
    }
    // Top-down rows (a negative height) are refused: every pixel address here counts rows
    // from the bottom.
    if (nWidth <= 0 || nHeight <= 0 || nWidth > kDibMaxSide || nHeight > kDibMaxSide)
        return dibBadSize;
    d.m_nWidth = (int32_t)nWidth;
    d.m_nHeight = (int32_t)nHeight;
    if (!IsDibDepth(d.m_nBitCount, bCore))
        return dibBadBitCount;
    bool bRle = (d.m_nCompression == kDibRle8 && d.m_nBitCount == 8) || (d.m_nCompression == kDibRle4 && d.m_nBitCount == 4);
    if (d.m_nCompression != kDibRgb && !bRle)
        return dibBadCompression;

    uint32_t nMaxColors = d.m_nBitCount <= 8 ? 1u << d.m_nBitCount : 256u;
    d.m_nColors = DibTableEntries(d.m_nHeaderSize, d.m_nBitCount, nClrUsed);
    if (d.m_nColors > nMaxColors)
        return dibBadColorCount;
    d.m_nPaletteBytes = d.m_nColors * (bCore ? 3 : 4);
    d.m_nStride = DibStride(nWidth, d.m_nBitCount);
    uint64_t nRows = (uint64_t)d.m_nStride * (uint64_t)nHeight;
    if (nRows > kDibMaxImageBytes)
        return dibTooLarge;
    d.m_nImageBytes = bRle ? Le32(p + 20) : (uint32_t)nRows;
    if (bRle && d.m_nImageBytes == 0)
        return dibBadCompression;
    d.m_nBitsOffset = d.m_nHeaderSize + d.m_nPaletteBytes;
    if (pLayout != nullptr)
        *pLayout = d;
    return dibLayoutOk;
}

DibLayoutResult DibCheckLayout(const void* pBlock, size_t nBytes, CDibLayout* pLayout)
{
    CDibLayout d;
    DibLayoutResult result = DibMeasureHeader(pBlock, nBytes, &d);
    if (result != dibLayoutOk)
        return result;
    if ((uint64_t)d.m_nBitsOffset + d.m_nImageBytes > nBytes)
        return dibPixelsBeyondBlock;
    if (pLayout != nullptr)
        *pLayout = d;
    return dibLayoutOk;
}
