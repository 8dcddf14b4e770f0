// PCX files, plain or run-length coded: 1-bit planes (up to four, 16 colours from the
// header palette), 2- and 4-bit packed indices, 8-bit indices with the 256-colour palette
// at the end of the file (grey without it), and 24- or 32-bit colour as 8-bit planes.
#include "ImageCanvas.h"

#include <vector>

namespace {
const size_t kHeaderSize = 128;
const size_t kVgaPaletteSize = 769; // the 0x0C marker and 256 RGB triples

struct CPcxHeader {
    uint32_t m_nBits, m_nPlanes, m_nLineBytes;
    bool m_bRle;
    int64_t m_nWidth, m_nHeight;
};

ImageResult ParseHeader(const uint8_t* p, size_t n, CPcxHeader& h)
{
    if (n < 1)
        return imageTruncated;
    if (p[0] != 0x0A)
        return imageBadSignature;
    if (n < kHeaderSize)
        return imageTruncated;
    if (p[1] > 5 || p[2] > 1)
        return imageCorrupt;
    h.m_bRle = p[2] == 1;
    h.m_nBits = p[3];
    h.m_nPlanes = p[65];
    h.m_nLineBytes = ImgLe16(p + 66);
    int64_t nMinX = ImgLe16(p + 4), nMinY = ImgLe16(p + 6), nMaxX = ImgLe16(p + 8), nMaxY = ImgLe16(p + 10);
    h.m_nWidth = nMaxX - nMinX + 1;
    h.m_nHeight = nMaxY - nMinY + 1;
    bool bKnown = (h.m_nBits == 1 && h.m_nPlanes >= 1 && h.m_nPlanes <= 4) ||
                  ((h.m_nBits == 2 || h.m_nBits == 4) && h.m_nPlanes == 1) ||
                  (h.m_nBits == 8 && (h.m_nPlanes == 1 || h.m_nPlanes == 3 || h.m_nPlanes == 4));
    if (!bKnown)
        return imageUnsupported;
    if (h.m_nWidth > 0 && h.m_nLineBytes < ImgPackedRowBytes(h.m_nWidth, h.m_nBits))
        return imageCorrupt;
    return imageOk;
}

// The byte stream of the rows; runs may cross from one row into the next.
class CPcxStream {
public:
    CPcxStream(const uint8_t* p, size_t n, bool bRle) : m_p(p), m_n(n), m_i(kHeaderSize), m_bRle(bRle), m_nRun(0), m_nValue(0) {}
    bool Read(uint8_t* pOut, size_t nCount)
    {
        if (!m_bRle) {
            if (m_n - m_i < nCount)
                return false;
            memcpy(pOut, m_p + m_i, nCount);
            m_i += nCount;
            return true;
        }
        size_t k = 0;
        while (k < nCount) {
            if (m_nRun == 0) {
                if (m_i >= m_n)
                    return false;
                uint8_t b = m_p[m_i++];
                if ((b & 0xC0) == 0xC0) {
                    if (m_i >= m_n)
                        return false;
                    m_nRun = b & 0x3F;
                    m_nValue = m_p[m_i++];
                } else {
                    m_nRun = 1;
                    m_nValue = b;
                }
            }
            size_t nTake = m_nRun < nCount - k ? m_nRun : nCount - k;
            memset(pOut + k, m_nValue, nTake);
            k += nTake;
            m_nRun -= (uint32_t)nTake;
        }
        return true;
    }

private:
    const uint8_t* m_p;
    size_t m_n, m_i;
    bool m_bRle;
    uint32_t m_nRun;
    uint8_t m_nValue;
};
} // namespace

ImageResult ReadPcx(const uint8_t* p, size_t n, CImageSize* pSize, CImageCanvas* pCanvas)
{
    CPcxHeader h = {};
    ImageResult result = ParseHeader(p, n, h);
    if (!ImgHeaderDone(result, h.m_nWidth, h.m_nHeight, pSize, pCanvas))
        return result;

    uint8_t palette[256][3] = {};
    size_t nData = n;
    if (h.m_nBits == 8 && h.m_nPlanes == 1) {
        if (n >= kHeaderSize + kVgaPaletteSize && p[n - kVgaPaletteSize] == 0x0C) {
            memcpy(palette, p + n - kVgaPaletteSize + 1, 768);
            nData = n - kVgaPaletteSize;
        } else {
            for (int i = 0; i < 256; i++)
                palette[i][0] = palette[i][1] = palette[i][2] = (uint8_t)i;
        }
    } else if (h.m_nBits == 1 && h.m_nPlanes == 1) {
        palette[1][0] = palette[1][1] = palette[1][2] = 255; // black and white
    } else {
        memcpy(palette, p + 16, 48);
    }

    CPcxStream stream(p, nData, h.m_bRle);
    const size_t nLine = h.m_nLineBytes;
    std::vector<uint8_t> row(nLine * h.m_nPlanes);
    for (int32_t y = 0; y < pCanvas->m_nHeight; y++) {
        if (!stream.Read(row.data(), row.size()))
            return imageTruncated;
        uint8_t* d = pCanvas->Row(y);
        for (int32_t x = 0; x < pCanvas->m_nWidth; x++, d += 3) {
            if (h.m_nBits == 8 && h.m_nPlanes >= 3) {
                CImageCanvas::Put(d, row[x], row[nLine + x], row[2 * nLine + x]);
                continue;
            }
            uint32_t nIndex = 0;
            if (h.m_nBits == 1) {
                for (uint32_t k = 0; k < h.m_nPlanes; k++)
                    nIndex |= ImgPackedSample(row.data() + k * nLine, x, 1) << k;
            } else {
                nIndex = ImgPackedSample(row.data(), x, h.m_nBits);
            }
            CImageCanvas::Put(d, palette[nIndex][0], palette[nIndex][1], palette[nIndex][2]);
        }
    }
    return imageOk;
}
