// GIF files (87a and 89a): the first picture of the file, with its own or the global
// colour table, interlaced or not. Where the first picture leaves the logical screen
// uncovered, and at its transparent index, the result is white.
#include "ImageCanvas.h"

namespace {
const int kMaxCodes = 4096;

struct CGifFrame {
    int64_t m_nScreenWidth, m_nScreenHeight;
    int32_t m_nLeft, m_nTop, m_nWidth, m_nHeight;
    bool m_bInterlaced;
    int m_nTransparent; // -1: none
    const uint8_t* m_pTable;
    uint32_t m_nTableEntries;
    uint32_t m_nMinCodeSize;
    size_t m_nData; // offset of the first data sub-block
};

// Skips a chain of sub-blocks from offset i; false when the file ends inside it.
bool SkipSubBlocks(const uint8_t* p, size_t n, size_t& i)
{
    for (;;) {
        if (i >= n)
            return false;
        size_t nLen = p[i++];
        if (nLen == 0)
            return true;
        if (n - i < nLen)
            return false;
        i += nLen;
    }
}

ImageResult ParseGif(const uint8_t* p, size_t n, CGifFrame& f)
{
    if (n < 6)
        return imageTruncated;
    if (memcmp(p, "GIF87a", 6) != 0 && memcmp(p, "GIF89a", 6) != 0)
        return imageBadSignature;
    if (n < 13)
        return imageTruncated;
    f.m_nTransparent = -1;
    f.m_nScreenWidth = ImgLe16(p + 6);
    f.m_nScreenHeight = ImgLe16(p + 8);
    uint8_t nFlags = p[10];
    size_t i = 13;
    const uint8_t* pGlobal = nullptr;
    uint32_t nGlobal = 0;
    if (nFlags & 0x80) {
        nGlobal = 2u << (nFlags & 7);
        if (!ImgSpanFits(i, 3 * nGlobal, n))
            return imageTruncated;
        pGlobal = p + i;
        i += 3 * nGlobal;
    }
    for (;;) {
        if (i >= n)
            return imageTruncated;
        uint8_t nIntroducer = p[i++];
        if (nIntroducer == 0x21) {
            if (i >= n)
                return imageTruncated;
            uint8_t nLabel = p[i++];
            // A graphic control block before the picture names its transparent index.
            if (nLabel == 0xF9 && i + 5 <= n && p[i] == 4) {
                f.m_nTransparent = (p[i + 1] & 1) ? p[i + 4] : -1;
            }
            if (!SkipSubBlocks(p, n, i))
                return imageTruncated;
        } else if (nIntroducer == 0x2C) {
            if (n - i < 10)
                return imageTruncated;
            f.m_nLeft = ImgLe16(p + i);
            f.m_nTop = ImgLe16(p + i + 2);
            f.m_nWidth = ImgLe16(p + i + 4);
            f.m_nHeight = ImgLe16(p + i + 6);
            uint8_t nLocal = p[i + 8];
            i += 9;
            f.m_bInterlaced = (nLocal & 0x40) != 0;
            if (nLocal & 0x80) {
                f.m_nTableEntries = 2u << (nLocal & 7);
                if (!ImgSpanFits(i, 3 * f.m_nTableEntries, n))
                    return imageTruncated;
                f.m_pTable = p + i;
                i += 3 * f.m_nTableEntries;
            } else {
                f.m_pTable = pGlobal;
                f.m_nTableEntries = nGlobal;
            }
            if (f.m_nWidth == 0 || f.m_nHeight == 0)
                return imageCorrupt;
            if (f.m_pTable == nullptr)
                return imageUnsupported;
            if (i >= n)
                return imageTruncated;
            f.m_nMinCodeSize = p[i++];
            if (f.m_nMinCodeSize < 1 || f.m_nMinCodeSize > 8)
                return imageCorrupt;
            f.m_nData = i;
            // Some writers leave the logical screen at 0 or smaller than the picture.
            int64_t nRight = (int64_t)f.m_nLeft + f.m_nWidth, nBottom = (int64_t)f.m_nTop + f.m_nHeight;
            if (f.m_nScreenWidth < nRight)
                f.m_nScreenWidth = nRight;
            if (f.m_nScreenHeight < nBottom)
                f.m_nScreenHeight = nBottom;
            return imageOk;
        } else if (nIntroducer == 0x3B) {
            return imageCorrupt; // a file without a picture
        } else {
            return imageCorrupt;
        }
    }
}

// Reads LZW codes of a growing width, least significant bit first, across sub-blocks.
class CGifCodeReader {
public:
    CGifCodeReader(const uint8_t* p, size_t n, size_t i) : m_p(p), m_n(n), m_i(i), m_nLeft(0), m_nBits(0), m_nCount(0), m_bEnd(false) {}
    // -1 when the data ends.
    int Read(uint32_t nWidth)
    {
        while (m_nCount < nWidth) {
            if (m_nLeft == 0 && !NextBlock())
                return -1;
            m_nBits |= (uint32_t)m_p[m_i++] << m_nCount;
            m_nLeft--;
            m_nCount += 8;
        }
        int nCode = (int)(m_nBits & ((1u << nWidth) - 1));
        m_nBits >>= nWidth;
        m_nCount -= nWidth;
        return nCode;
    }

private:
    bool NextBlock()
    {
        if (m_bEnd || m_i >= m_n)
            return false;
        m_nLeft = m_p[m_i++];
        if (m_nLeft == 0 || m_n - m_i < m_nLeft) {
            m_bEnd = true;
            return false;
        }
        return true;
    }
    const uint8_t* m_p;
    size_t m_n, m_i, m_nLeft;
    uint32_t m_nBits, m_nCount;
    bool m_bEnd;
};

// Places decoded indices in the canvas, row by row or in the four interlace passes.
class CGifPixelSink {
public:
    CGifPixelSink(const CGifFrame& f, const CImageCanvas& c) : m_f(f), m_c(c), m_x(0), m_y(0), m_nPass(0), m_nRemaining((uint64_t)f.m_nWidth * f.m_nHeight)
    {
        for (uint32_t i = 0; i < 256; i++) {
            const uint8_t* e = i < f.m_nTableEntries ? f.m_pTable + 3 * i : nullptr;
            m_rgb[i][0] = e ? e[0] : 0;
            m_rgb[i][1] = e ? e[1] : 0;
            m_rgb[i][2] = e ? e[2] : 0;
        }
        m_pRow = m_c.Row(f.m_nTop) + 3 * (size_t)f.m_nLeft;
    }
    bool Done() const { return m_nRemaining == 0; }
    void Put(const uint8_t* pIndices, size_t nCount)
    {
        for (size_t k = 0; k < nCount && m_nRemaining > 0; k++) {
            uint8_t v = pIndices[k];
            if (v != m_f.m_nTransparent)
                CImageCanvas::Put(m_pRow + 3 * (size_t)m_x, m_rgb[v][0], m_rgb[v][1], m_rgb[v][2]);
            m_nRemaining--;
            if (++m_x == m_f.m_nWidth)
                NextRow();
        }
    }

private:
    void NextRow()
    {
        static const int32_t start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        m_x = 0;
        if (!m_f.m_bInterlaced) {
            m_y++;
        } else {
            m_y += step[m_nPass];
            while (m_y >= m_f.m_nHeight && m_nPass < 3)
                m_y = start[++m_nPass];
        }
        if (m_y < m_f.m_nHeight)
            m_pRow = m_c.Row(m_f.m_nTop + m_y) + 3 * (size_t)m_f.m_nLeft;
        else
            m_nRemaining = 0;
    }
    const CGifFrame& m_f;
    const CImageCanvas& m_c;
    int32_t m_x, m_y;
    int m_nPass;
    uint64_t m_nRemaining;
    uint8_t* m_pRow;
    uint8_t m_rgb[256][3];
};

ImageResult DecodeLzw(const uint8_t* p, size_t n, const CGifFrame& f, CGifPixelSink& sink)
{
    uint16_t prefix[kMaxCodes];
    uint8_t suffix[kMaxCodes], first[kMaxCodes];
    uint8_t stack[kMaxCodes + 1];
    const int nClear = 1 << f.m_nMinCodeSize, nEnd = nClear + 1;
    for (int c = 0; c < nClear; c++) {
        suffix[c] = first[c] = (uint8_t)c;
        prefix[c] = 0;
    }
    CGifCodeReader codes(p, n, f.m_nData);
    uint32_t nWidth = f.m_nMinCodeSize + 1;
    int nNext = nClear + 2, nPrev = -1;
    while (!sink.Done()) {
        int nCode = codes.Read(nWidth);
        if (nCode < 0)
            return imageTruncated;
        if (nCode == nClear) {
            nWidth = f.m_nMinCodeSize + 1;
            nNext = nClear + 2;
            nPrev = -1;
            continue;
        }
        if (nCode == nEnd)
            return imageTruncated; // the picture ends before its last pixel
        if (nPrev < 0) {
            if (nCode > nClear)
                return imageCorrupt;
            uint8_t v = (uint8_t)nCode;
            sink.Put(&v, 1);
            nPrev = nCode;
            continue;
        }
        int nString = nCode;
        uint8_t nTail = 0;
        size_t nLen = 0;
        if (nCode > nNext || (nCode == nNext && nNext >= kMaxCodes))
            return imageCorrupt;
        if (nCode == nNext) {
            // The code being defined: the previous string and its own first byte.
            nTail = first[nPrev];
            stack[kMaxCodes - nLen++] = nTail;
            nString = nPrev;
        }
        while (nString >= nClear) {
            stack[kMaxCodes - nLen++] = suffix[nString];
            nString = prefix[nString];
        }
        stack[kMaxCodes - nLen++] = (uint8_t)nString;
        sink.Put(stack + kMaxCodes + 1 - nLen, nLen);
        if (nNext < kMaxCodes) {
            prefix[nNext] = (uint16_t)nPrev;
            suffix[nNext] = (uint8_t)nString;
            first[nNext] = first[nPrev];
            if (++nNext == (1 << nWidth) && nWidth < 12)
                nWidth++;
        }
        nPrev = nCode;
    }
    return imageOk;
}
} // namespace

ImageResult ReadGif(const uint8_t* p, size_t n, CImageSize* pSize, CImageCanvas* pCanvas)
{
    CGifFrame f = {};
    ImageResult result = ParseGif(p, n, f);
    if (!ImgHeaderDone(result, f.m_nScreenWidth, f.m_nScreenHeight, pSize, pCanvas))
        return result;
    pCanvas->Fill(255, 255, 255);
    CGifPixelSink sink(f, *pCanvas);
    return DecodeLzw(p, n, f, sink);
}
