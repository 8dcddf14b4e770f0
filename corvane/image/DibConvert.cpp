#include "DibConvert.h"

#include "DibGeometry.h"
#include "DibLayout.h"

#include <cstring>

namespace {
const uint32_t kBitfields = 3;
const uint32_t kAlphaBitfields = 6;

uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }
uint16_t Le16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }
void Put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        p[i] = (uint8_t)(v >> (8 * i));
}

// One channel of a masked pixel, widened or narrowed to 8 bits.
struct Channel {
    uint32_t m_nMask = 0;
    int m_nShift = 0;
    uint64_t m_nMax = 0;

    explicit Channel(uint32_t nMask) : m_nMask(nMask)
    {
        if (nMask == 0)
            return;
        while (!((nMask >> m_nShift) & 1))
            m_nShift++;
        m_nMax = (nMask >> m_nShift);
    }
    uint8_t Of(uint32_t v) const
    {
        if (m_nMax == 0)
            return 0;
        uint64_t c = (v & m_nMask) >> m_nShift;
        return (uint8_t)(c * 255 / m_nMax);
    }
};
} // namespace

bool DibToBottomUp24(const void* pBlock, size_t nBytes, std::vector<uint8_t>& out)
{
    const uint8_t* p = static_cast<const uint8_t*>(pBlock);
    if (p == nullptr || nBytes < kDibInfoHeaderSize)
        return false;
    uint32_t nHeader = Le32(p);
    if (nHeader < kDibInfoHeaderSize || nHeader > nBytes)
        return false;
    int64_t nWidth = (int32_t)Le32(p + 4), nHeight = (int32_t)Le32(p + 8);
    bool bTopDown = nHeight < 0;
    if (bTopDown)
        nHeight = -nHeight;
    uint32_t nBits = Le16(p + 14), nCompression = Le32(p + 16), nClrUsed = Le32(p + 32);
    if (!GeoCanvasFits(nWidth, nHeight, 24))
        return false;

    uint64_t nOffset = nHeader;
    uint32_t masks[3] = {0, 0, 0};
    if (nCompression == kBitfields || nCompression == kAlphaBitfields) {
        if (nBits != 16 && nBits != 32)
            return false;
        // The masks are part of the longer headers and follow the short one.
        const uint8_t* pMasks = p + kDibInfoHeaderSize;
        if (nHeader == kDibInfoHeaderSize) {
            nOffset += nCompression == kAlphaBitfields ? 16 : 12;
            if (nOffset > nBytes)
                return false;
        } else if (nHeader < kDibInfoHeaderSize + 12) {
            return false;
        }
        for (int i = 0; i < 3; i++)
            masks[i] = Le32(pMasks + 4 * i);
    } else if (nCompression == kDibRgb) {
        if (nBits == 16) {
            masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
        } else if (nBits == 32) {
            masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
        } else if (nBits != 1 && nBits != 4 && nBits != 8 && nBits != 24) {
            return false;
        }
    } else {
        return false;
    }

    uint32_t nTable = nBits <= 8 ? (nClrUsed != 0 ? nClrUsed : 1u << nBits) : nClrUsed;
    if (nTable > (1u << 16))
        return false;
    const uint8_t* pTable = p + nOffset;
    nOffset += 4ull * nTable;
    uint32_t nStride = DibStride(nWidth, nBits);
    if (nStride == 0 || nOffset + (uint64_t)nStride * nHeight > nBytes)
        return false;
    const uint8_t* pRows = p + nOffset;

    uint32_t nOutStride = DibStride(nWidth, 24);
    std::vector<uint8_t> result(kDibInfoHeaderSize + (size_t)nOutStride * nHeight, 0);
    uint8_t* h = result.data();
    Put32(h, kDibInfoHeaderSize);
    Put32(h + 4, (uint32_t)nWidth);
    Put32(h + 8, (uint32_t)nHeight);
    h[12] = 1;
    h[14] = 24;
    Put32(h + 20, nOutStride * (uint32_t)nHeight);
    Channel red(masks[0]), green(masks[1]), blue(masks[2]);
    for (int64_t y = 0; y < nHeight; y++) {
        // Output row y counts from the bottom, as does a bottom-up source.
        const uint8_t* pFrom = pRows + (size_t)(bTopDown ? nHeight - 1 - y : y) * nStride;
        uint8_t* pTo = h + kDibInfoHeaderSize + (size_t)y * nOutStride;
        for (int64_t x = 0; x < nWidth; x++, pTo += 3) {
            if (nBits <= 8) {
                uint32_t nBit = (uint32_t)x * nBits;
                uint32_t nIndex = (pFrom[nBit / 8] >> (8 - nBits - nBit % 8)) & ((1u << nBits) - 1);
                if (nIndex < nTable)
                    memcpy(pTo, pTable + 4 * nIndex, 3);
            } else if (nBits == 24) {
                memcpy(pTo, pFrom + 3 * x, 3);
            } else {
                uint32_t v = nBits == 16 ? Le16(pFrom + 2 * x) : Le32(pFrom + 4 * x);
                pTo[0] = blue.Of(v);
                pTo[1] = green.Of(v);
                pTo[2] = red.Of(v);
            }
        }
    }
    out.swap(result);
    return true;
}
