// BMP files: 12-byte core and info headers up to the fifth version; 1, 2, 4, 8, 16, 24
// and 32 bits; plain rows, 4- and 8-bit run-length coding and bit-field masks; rows stored
// bottom-up or top-down.
#include "ImageCanvas.h"

namespace {
const uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

struct CBmpHeader {
    uint32_t m_nHeaderSize;
    int64_t m_nWidth;
    int64_t m_nHeight;
    bool m_bTopDown;
    uint32_t m_nBitCount;
    uint32_t m_nCompression;
    int32_t m_nXPels, m_nYPels;
    uint32_t m_nColors;
    uint32_t m_nEntrySize;
    size_t m_nTableOffset;
    uint32_t m_masks[3]; // red, green, blue
    size_t m_nBitsOffset;
};

// A channel mask as shift and width, and a channel value scaled to 8 bits.
struct CMaskChannel {
    uint32_t m_nMask, m_nShift, m_nBits;
    explicit CMaskChannel(uint32_t nMask) : m_nMask(nMask), m_nShift(0), m_nBits(0)
    {
        if (nMask == 0)
            return;
        while (!(nMask & 1)) {
            nMask >>= 1;
            m_nShift++;
        }
        while (nMask & 1) {
            nMask >>= 1;
            m_nBits++;
        }
    }
    uint8_t Value(uint32_t v) const
    {
        if (m_nBits == 0)
            return 0;
        uint32_t c = (v & m_nMask) >> m_nShift;
        if (m_nBits >= 8)
            return (uint8_t)(c >> (m_nBits - 8));
        return (uint8_t)(c * 255 / ((1u << m_nBits) - 1));
    }
};

bool IsContiguousMask(uint32_t m)
{
    if (m == 0)
        return true;
    while (!(m & 1))
        m >>= 1;
    return (m & (m + 1)) == 0;
}

ImageResult ParseHeader(const uint8_t* p, size_t n, CBmpHeader& h)
{
    if (n < 2 || p[0] != 'B' || p[1] != 'M')
        return n < 2 ? imageTruncated : imageBadSignature;
    if (n < 18)
        return imageTruncated;
    h.m_nHeaderSize = ImgLe32(p + 14);
    const uint8_t* q = p + 14;
    switch (h.m_nHeaderSize) {
    case 12:
    case 40:
    case 52:
    case 56:
    case 108:
    case 124:
        break;
    default:
        return imageUnsupported;
    }
    if (!ImgSpanFits(14, h.m_nHeaderSize, n))
        return imageTruncated;
    size_t nAfterHeader = 14 + h.m_nHeaderSize;
    if (h.m_nHeaderSize == 12) {
        h.m_nWidth = ImgLe16(q + 4);
        h.m_nHeight = ImgLe16(q + 6);
        h.m_nBitCount = ImgLe16(q + 10);
        h.m_nEntrySize = 3;
    } else {
        h.m_nWidth = (int32_t)ImgLe32(q + 4);
        h.m_nHeight = (int32_t)ImgLe32(q + 8);
        h.m_nBitCount = ImgLe16(q + 14);
        h.m_nCompression = ImgLe32(q + 16);
        h.m_nXPels = (int32_t)ImgLe32(q + 24);
        h.m_nYPels = (int32_t)ImgLe32(q + 28);
        h.m_nColors = ImgLe32(q + 32);
        h.m_nEntrySize = 4;
    }
    if (h.m_nHeight < 0) {
        h.m_bTopDown = true;
        h.m_nHeight = -h.m_nHeight;
    }

    switch (h.m_nBitCount) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 24:
        if (h.m_nCompression == kRgb || (h.m_nCompression == kRle8 && h.m_nBitCount == 8) ||
            (h.m_nCompression == kRle4 && h.m_nBitCount == 4))
            break;
        return imageUnsupported;
    case 16:
    case 32:
        if (h.m_nHeaderSize != 12 && (h.m_nCompression == kRgb || h.m_nCompression == kBitFields || h.m_nCompression == kAlphaBitFields))
            break;
        return imageUnsupported;
    default:
        return h.m_nBitCount == 0 ? imageCorrupt : imageUnsupported;
    }
    bool bRle = h.m_nCompression == kRle8 || h.m_nCompression == kRle4;
    if (bRle && h.m_bTopDown)
        return imageCorrupt;

    // Masks: inside headers from 52 bytes on, else right after a 40-byte header.
    if (h.m_nCompression == kBitFields || h.m_nCompression == kAlphaBitFields) {
        const uint8_t* pMasks = q + 40;
        if (h.m_nHeaderSize == 40) {
            size_t nMaskBytes = h.m_nCompression == kBitFields ? 12 : 16;
            if (!ImgSpanFits(nAfterHeader, nMaskBytes, n))
                return imageTruncated;
            nAfterHeader += nMaskBytes;
        }
        for (int i = 0; i < 3; i++) {
            h.m_masks[i] = ImgLe32(pMasks + 4 * i);
            if (!IsContiguousMask(h.m_masks[i]))
                return imageCorrupt;
        }
    } else if (h.m_nBitCount == 16) {
        h.m_masks[0] = 0x7C00;
        h.m_masks[1] = 0x03E0;
        h.m_masks[2] = 0x001F;
    } else if (h.m_nBitCount == 32) {
        h.m_masks[0] = 0xFF0000;
        h.m_masks[1] = 0xFF00;
        h.m_masks[2] = 0xFF;
    }

    if (h.m_nBitCount <= 8) {
        // A stated count beyond the depth is kept for the table's size on disk; indices
        // never reach past the depth's entries.
        if (h.m_nColors == 0)
            h.m_nColors = 1u << h.m_nBitCount;
        if (h.m_nColors > 256)
            return imageCorrupt;
        h.m_nTableOffset = nAfterHeader;
        if (!ImgSpanFits(h.m_nTableOffset, (uint64_t)h.m_nColors * h.m_nEntrySize, n))
            return imageTruncated;
    } else {
        h.m_nColors = 0;
    }
    h.m_nBitsOffset = ImgLe32(p + 10);
    if (h.m_nBitsOffset < nAfterHeader || h.m_nBitsOffset > n)
        return imageCorrupt;
    return imageOk;
}

struct CPalette256 {
    uint8_t m_rgb[256][3]; // red, green, blue; entries past the table stay black
};

void ReadPalette(const uint8_t* p, const CBmpHeader& h, CPalette256& pal)
{
    memset(&pal, 0, sizeof(pal));
    const uint8_t* e = p + h.m_nTableOffset;
    for (uint32_t i = 0; i < h.m_nColors && i < 256; i++, e += h.m_nEntrySize) {
        pal.m_rgb[i][0] = e[2];
        pal.m_rgb[i][1] = e[1];
        pal.m_rgb[i][2] = e[0];
    }
}

ImageResult DecodeRows(const uint8_t* p, size_t n, const CBmpHeader& h, const CImageCanvas& c)
{
    const uint64_t nRowBytes = ((uint64_t)c.m_nWidth * h.m_nBitCount + 31) / 32 * 4;
    // The last row may lack its padding: some writers stop at its last pixel.
    uint64_t nNeeded = nRowBytes * (uint64_t)(c.m_nHeight - 1) + ImgPackedRowBytes(c.m_nWidth, h.m_nBitCount);
    if (!ImgSpanFits(h.m_nBitsOffset, nNeeded, n))
        return imageTruncated;
    CPalette256 pal;
    if (h.m_nBitCount <= 8)
        ReadPalette(p, h, pal);
    CMaskChannel red(h.m_masks[0]), green(h.m_masks[1]), blue(h.m_masks[2]);
    for (int32_t r = 0; r < c.m_nHeight; r++) {
        const uint8_t* s = p + h.m_nBitsOffset + nRowBytes * (uint64_t)r;
        uint8_t* d = c.Row(h.m_bTopDown ? r : c.m_nHeight - 1 - r);
        switch (h.m_nBitCount) {
        case 24:
            memcpy(d, s, (size_t)c.m_nWidth * 3);
            break;
        case 32:
            for (int32_t x = 0; x < c.m_nWidth; x++, s += 4, d += 3) {
                uint32_t v = ImgLe32(s);
                CImageCanvas::Put(d, red.Value(v), green.Value(v), blue.Value(v));
            }
            break;
        case 16:
            for (int32_t x = 0; x < c.m_nWidth; x++, s += 2, d += 3) {
                uint32_t v = ImgLe16(s);
                CImageCanvas::Put(d, red.Value(v), green.Value(v), blue.Value(v));
            }
            break;
        default:
            for (int32_t x = 0; x < c.m_nWidth; x++, d += 3) {
                const uint8_t* e = pal.m_rgb[ImgPackedSample(s, x, h.m_nBitCount)];
                CImageCanvas::Put(d, e[0], e[1], e[2]);
            }
            break;
        }
    }
    return imageOk;
}

// Run-length rows: (count, index) runs, and escapes for end of line, end of picture, a
// jump ahead and literal indices. Rows count from the bottom.
ImageResult DecodeRle(const uint8_t* p, size_t n, const CBmpHeader& h, const CImageCanvas& c)
{
    CPalette256 pal;
    ReadPalette(p, h, pal);
    const bool b4 = h.m_nCompression == kRle4;
    size_t i = h.m_nBitsOffset;
    int64_t x = 0, row = 0;
    auto put = [&](uint32_t index) {
        if (x < c.m_nWidth && row < c.m_nHeight) {
            const uint8_t* e = pal.m_rgb[index & 0xFF];
            CImageCanvas::Put(c.Row((int32_t)(c.m_nHeight - 1 - row)) + 3 * x, e[0], e[1], e[2]);
        }
        x++;
    };
    while (row < c.m_nHeight) {
        if (n - i < 2)
            return imageTruncated;
        uint32_t nCount = p[i], v = p[i + 1];
        i += 2;
        if (nCount > 0) {
            for (uint32_t k = 0; k < nCount; k++)
                put(b4 ? (k & 1 ? v & 0x0F : v >> 4) : v);
            continue;
        }
        if (v == 0) {
            x = 0;
            row++;
        } else if (v == 1) {
            return imageOk;
        } else if (v == 2) {
            if (n - i < 2)
                return imageTruncated;
            x += p[i];
            row += p[i + 1];
            i += 2;
        } else {
            size_t nBytes = b4 ? (v + 1) / 2 : v;
            nBytes += nBytes & 1; // literal runs end on a 16-bit boundary
            if (n - i < nBytes)
                return imageTruncated;
            for (uint32_t k = 0; k < v; k++)
                put(b4 ? (k & 1 ? p[i + k / 2] & 0x0F : p[i + k / 2] >> 4) : p[i + k]);
            i += nBytes;
        }
    }
    return imageOk;
}
} // namespace

ImageResult ReadBmp(const uint8_t* p, size_t n, CImageSize* pSize, CImageCanvas* pCanvas)
{
    CBmpHeader h = {};
    ImageResult result = ParseHeader(p, n, h);
    if (!ImgHeaderDone(result, h.m_nWidth, h.m_nHeight, pSize, pCanvas))
        return result;
    pCanvas->m_nXPelsPerMeter = h.m_nXPels;
    pCanvas->m_nYPelsPerMeter = h.m_nYPels;
    if (h.m_nCompression == kRle8 || h.m_nCompression == kRle4)
        return DecodeRle(p, n, h, *pCanvas);
    return DecodeRows(p, n, h, *pCanvas);
}
