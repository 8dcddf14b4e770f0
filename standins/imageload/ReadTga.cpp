// TGA files, plain or run-length coded: colour-mapped (8- or 16-bit indices into 15-, 16-,
// 24- or 32-bit map entries), true colour of 15, 16, 24 or 32 bits, and grey of 8 bits (16
// with alpha). Any origin corner. Alpha is dropped.
#include "ImageCanvas.h"

#include <vector>

namespace {
const size_t kHeaderSize = 18;

struct CTgaHeader {
    uint32_t m_nType;
    bool m_bRle;
    uint32_t m_nMapFirst, m_nMapLength, m_nMapEntryBits;
    int64_t m_nWidth, m_nHeight;
    uint32_t m_nPixelBits;
    bool m_bTopDown, m_bRightToLeft;
    size_t m_nMapOffset, m_nDataOffset;
};

ImageResult ParseHeader(const uint8_t* p, size_t n, CTgaHeader& h)
{
    if (n < kHeaderSize)
        return imageTruncated;
    uint32_t nIdLength = p[0], nMapType = p[1];
    h.m_nType = p[2] & 7;
    h.m_bRle = (p[2] & 8) != 0;
    if (nMapType > 1 || (p[2] & ~0x0Bu) != 0 || h.m_nType == 0 || h.m_nType > 3)
        return p[2] == 0 ? imageCorrupt : imageUnsupported;
    h.m_nMapFirst = ImgLe16(p + 3);
    h.m_nMapLength = ImgLe16(p + 5);
    h.m_nMapEntryBits = p[7];
    h.m_nWidth = ImgLe16(p + 12);
    h.m_nHeight = ImgLe16(p + 14);
    h.m_nPixelBits = p[16];
    h.m_bTopDown = (p[17] & 0x20) != 0;
    h.m_bRightToLeft = (p[17] & 0x10) != 0;
    h.m_nMapOffset = kHeaderSize + nIdLength;
    size_t nMapBytes = 0;
    if (nMapType == 1) {
        uint32_t e = h.m_nMapEntryBits;
        if (e != 15 && e != 16 && e != 24 && e != 32)
            return imageUnsupported;
        nMapBytes = (size_t)h.m_nMapLength * ((e + 7) / 8);
    }
    h.m_nDataOffset = h.m_nMapOffset + nMapBytes;
    if (!ImgSpanFits(0, h.m_nDataOffset, n))
        return imageTruncated;
    switch (h.m_nType) {
    case 1: // colour-mapped
        if (nMapType != 1 || (h.m_nPixelBits != 8 && h.m_nPixelBits != 16))
            return imageUnsupported;
        break;
    case 2: // true colour
        if (h.m_nPixelBits != 15 && h.m_nPixelBits != 16 && h.m_nPixelBits != 24 && h.m_nPixelBits != 32)
            return imageUnsupported;
        break;
    default: // grey
        if (h.m_nPixelBits != 8 && h.m_nPixelBits != 16)
            return imageUnsupported;
        break;
    }
    return imageOk;
}

// A pixel of 15 to 32 bits, blue first, as red, green, blue.
void Colour(const uint8_t* s, uint32_t nBits, uint8_t* rgb)
{
    if (nBits <= 16) {
        uint32_t v = ImgLe16(s);
        uint32_t r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
        rgb[0] = (uint8_t)((r << 3) | (r >> 2));
        rgb[1] = (uint8_t)((g << 3) | (g >> 2));
        rgb[2] = (uint8_t)((b << 3) | (b >> 2));
    } else {
        rgb[0] = s[2];
        rgb[1] = s[1];
        rgb[2] = s[0];
    }
}

// The pixel stream of the picture; run-length packets may cross rows.
class CTgaStream {
public:
    CTgaStream(const uint8_t* p, size_t n, size_t i, size_t nPixel, bool bRle)
        : m_p(p), m_n(n), m_i(i), m_nPixel(nPixel), m_bRle(bRle), m_nCount(0), m_bRun(false), m_pRun(nullptr)
    {
    }
    // The next pixel's bytes, or null when the file ends.
    const uint8_t* Next()
    {
        if (!m_bRle)
            return Take();
        if (m_nCount == 0) {
            if (m_i >= m_n)
                return nullptr;
            uint8_t b = m_p[m_i++];
            m_nCount = (b & 0x7F) + 1u;
            m_bRun = (b & 0x80) != 0;
            m_pRun = m_bRun ? Take() : nullptr;
            if (m_bRun && m_pRun == nullptr)
                return nullptr;
        }
        m_nCount--;
        return m_bRun ? m_pRun : Take();
    }

private:
    const uint8_t* Take()
    {
        if (m_n - m_i < m_nPixel)
            return nullptr;
        const uint8_t* s = m_p + m_i;
        m_i += m_nPixel;
        return s;
    }
    const uint8_t* m_p;
    size_t m_n, m_i, m_nPixel;
    bool m_bRle;
    uint32_t m_nCount;
    bool m_bRun;
    const uint8_t* m_pRun;
};
} // namespace

ImageResult ReadTga(const uint8_t* p, size_t n, CImageSize* pSize, CImageCanvas* pCanvas)
{
    CTgaHeader h = {};
    ImageResult result = ParseHeader(p, n, h);
    if (!ImgHeaderDone(result, h.m_nWidth, h.m_nHeight, pSize, pCanvas))
        return result;

    std::vector<uint8_t> map;
    if (h.m_nType == 1) {
        size_t nEntry = (h.m_nMapEntryBits + 7) / 8;
        map.resize(3 * (size_t)h.m_nMapLength);
        for (uint32_t i = 0; i < h.m_nMapLength; i++)
            Colour(p + h.m_nMapOffset + nEntry * i, h.m_nMapEntryBits, &map[3 * i]);
    }
    const uint32_t nPixel = (h.m_nPixelBits + 7) / 8;
    CTgaStream stream(p, n, h.m_nDataOffset, nPixel, h.m_bRle);
    const int32_t w = pCanvas->m_nWidth;
    for (int32_t r = 0; r < pCanvas->m_nHeight; r++) {
        uint8_t* pRow = pCanvas->Row(h.m_bTopDown ? r : pCanvas->m_nHeight - 1 - r);
        for (int32_t x = 0; x < w; x++) {
            const uint8_t* s = stream.Next();
            if (s == nullptr)
                return imageTruncated;
            uint8_t* d = pRow + 3 * (size_t)(h.m_bRightToLeft ? w - 1 - x : x);
            uint8_t rgb[3] = {0, 0, 0};
            if (h.m_nType == 2) {
                Colour(s, h.m_nPixelBits, rgb);
            } else if (h.m_nType == 3) {
                rgb[0] = rgb[1] = rgb[2] = s[0];
            } else {
                uint32_t nIndex = nPixel == 1 ? s[0] : ImgLe16(s);
                if (nIndex >= h.m_nMapFirst && nIndex - h.m_nMapFirst < h.m_nMapLength)
                    memcpy(rgb, &map[3 * (nIndex - h.m_nMapFirst)], 3);
            }
            CImageCanvas::Put(d, rgb[0], rgb[1], rgb[2]);
        }
    }
    return imageOk;
}
