// TIFF files, first picture only, in strips, uncompressed or PackBits run-length coded:
// bilevel and grey of 1, 2, 4, 8 or 16 bits (either polarity), palette of 1, 2, 4 or 8
// bits, RGB of 8 or 16 bits per sample with any extra samples. Other compressions, tiles
// and separate planes are not read.
#include "ImageCanvas.h"

#include <vector>

namespace {
enum {
    tagWidth = 256,
    tagHeight = 257,
    tagBitsPerSample = 258,
    tagCompression = 259,
    tagPhotometric = 262,
    tagFillOrder = 266,
    tagStripOffsets = 273,
    tagSamplesPerPixel = 277,
    tagRowsPerStrip = 278,
    tagStripByteCounts = 279,
    tagPlanarConfig = 284,
    tagPredictor = 317,
    tagColorMap = 320,
    tagTileWidth = 322
};
const uint32_t kNoCompression = 1, kPackBits = 32773;
const uint32_t kWhiteIsZero = 0, kBlackIsZero = 1, kRgb = 2, kPalette = 3;
const uint32_t kMaxEntries = 1024; // of the first directory
const uint32_t kMaxSamples = 8;    // per pixel: colour, ink and a few extra channels

// One directory entry: its type, count and where its values lie.
struct CTiffField {
    uint32_t m_nType, m_nCount;
    size_t m_nValues;
    bool m_bPresent;
};

class CTiffFile {
public:
    CTiffFile(const uint8_t* p, size_t n) : m_p(p), m_n(n), m_bBig(p[0] == 'M') {}
    uint32_t U16(size_t i) const { return m_bBig ? ImgBe16(m_p + i) : ImgLe16(m_p + i); }
    uint32_t U32(size_t i) const { return m_bBig ? ImgBe32(m_p + i) : ImgLe32(m_p + i); }
    bool IsBigEndian() const { return m_bBig; }
    // Value k of a field of bytes, shorts or longs (the caller has checked k < count).
    uint32_t Value(const CTiffField& f, uint32_t k) const
    {
        switch (f.m_nType) {
        case 1:
            return m_p[f.m_nValues + k];
        case 3:
            return U16(f.m_nValues + 2 * (size_t)k);
        default:
            return U32(f.m_nValues + 4 * (size_t)k);
        }
    }
    // Places the values of the entry at offset i; false when they lie outside the file.
    bool ReadField(size_t i, CTiffField& f) const
    {
        f.m_nType = U16(i + 2);
        f.m_nCount = U32(i + 4);
        f.m_bPresent = true;
        size_t nSize = f.m_nType == 1 ? 1 : f.m_nType == 3 ? 2 : f.m_nType == 4 ? 4 : 0;
        if (nSize == 0 || f.m_nCount == 0)
            return false;
        uint64_t nBytes = (uint64_t)nSize * f.m_nCount;
        f.m_nValues = nBytes <= 4 ? i + 8 : U32(i + 8);
        return ImgSpanFits(f.m_nValues, nBytes, m_n);
    }

private:
    const uint8_t* m_p;
    size_t m_n;
    bool m_bBig;
};

struct CTiffPicture {
    int64_t m_nWidth, m_nHeight;
    uint32_t m_nBits, m_nSamples, m_nCompression, m_nPhotometric, m_nRowsPerStrip;
    CTiffField m_offsets, m_counts, m_colorMap;
};

ImageResult ParseTiff(const uint8_t* p, size_t n, CTiffPicture& t)
{
    if (n < 4)
        return imageTruncated;
    if (memcmp(p, "II*\0", 4) != 0 && memcmp(p, "MM\0*", 4) != 0)
        return imageBadSignature;
    if (n < 8)
        return imageTruncated;
    CTiffFile f(p, n);
    size_t nDir = f.U32(4);
    if (!ImgSpanFits(nDir, 2, n))
        return imageTruncated;
    uint32_t nEntries = f.U16(nDir);
    if (nEntries == 0 || nEntries > kMaxEntries)
        return imageCorrupt;
    if (!ImgSpanFits(nDir + 2, 12 * (uint64_t)nEntries, n))
        return imageTruncated;

    t.m_nSamples = 1;
    t.m_nBits = 1;
    t.m_nCompression = kNoCompression;
    t.m_nPhotometric = UINT32_MAX;
    t.m_nRowsPerStrip = UINT32_MAX;
    bool bHaveWidth = false, bHaveHeight = false;
    for (uint32_t e = 0; e < nEntries; e++) {
        size_t i = nDir + 2 + 12 * (size_t)e;
        uint32_t nTag = f.U16(i);
        CTiffField field;
        if (!f.ReadField(i, field)) {
            // Fields of other types (rationals, text) are skipped unless a needed tag has one.
            if (nTag == tagWidth || nTag == tagHeight || nTag == tagBitsPerSample || nTag == tagStripOffsets ||
                nTag == tagStripByteCounts || nTag == tagColorMap)
                return imageCorrupt;
            continue;
        }
        uint32_t v = f.Value(field, 0);
        switch (nTag) {
        case tagWidth:
            t.m_nWidth = v;
            bHaveWidth = true;
            break;
        case tagHeight:
            t.m_nHeight = v;
            bHaveHeight = true;
            break;
        case tagBitsPerSample:
            t.m_nBits = v;
            for (uint32_t k = 1; k < field.m_nCount; k++) {
                if (f.Value(field, k) != v)
                    return imageUnsupported;
            }
            break;
        case tagCompression:
            t.m_nCompression = v;
            break;
        case tagPhotometric:
            t.m_nPhotometric = v;
            break;
        case tagFillOrder:
        case tagPredictor:
        case tagPlanarConfig:
            if (v != 1)
                return imageUnsupported;
            break;
        case tagStripOffsets:
            t.m_offsets = field;
            break;
        case tagSamplesPerPixel:
            t.m_nSamples = v;
            break;
        case tagRowsPerStrip:
            t.m_nRowsPerStrip = v;
            break;
        case tagStripByteCounts:
            t.m_counts = field;
            break;
        case tagColorMap:
            t.m_colorMap = field;
            break;
        case tagTileWidth:
            return imageUnsupported;
        default:
            break;
        }
    }
    if (!bHaveWidth || !bHaveHeight || !t.m_offsets.m_bPresent || t.m_nPhotometric == UINT32_MAX)
        return imageCorrupt;
    if (t.m_nCompression != kNoCompression && t.m_nCompression != kPackBits)
        return imageUnsupported;
    if (t.m_nCompression == kPackBits && !t.m_counts.m_bPresent)
        return imageCorrupt;
    switch (t.m_nPhotometric) {
    case kWhiteIsZero:
    case kBlackIsZero:
        if (t.m_nBits != 1 && t.m_nBits != 2 && t.m_nBits != 4 && t.m_nBits != 8 && t.m_nBits != 16)
            return imageUnsupported;
        break;
    case kPalette:
        if (t.m_nBits != 1 && t.m_nBits != 2 && t.m_nBits != 4 && t.m_nBits != 8)
            return imageUnsupported;
        if (!t.m_colorMap.m_bPresent || t.m_colorMap.m_nCount < 3u << t.m_nBits)
            return imageCorrupt;
        break;
    case kRgb:
        if ((t.m_nBits != 8 && t.m_nBits != 16) || t.m_nSamples < 3)
            return imageUnsupported;
        break;
    default:
        return imageUnsupported;
    }
    if (t.m_nSamples == 0 || t.m_nSamples > kMaxSamples)
        return imageCorrupt;
    return imageOk;
}

// PackBits data of one strip, unpacked a row at a time; runs may cross rows.
class CPackBitsStream {
public:
    CPackBitsStream(const uint8_t* s, size_t n) : m_s(s), m_n(n), m_i(0), m_nLeft(0), m_bRun(false), m_nValue(0) {}
    // Fills nOut bytes; false when the data ends first.
    bool Read(uint8_t* pOut, size_t nOut)
    {
        size_t k = 0;
        while (k < nOut) {
            if (m_nLeft == 0) {
                if (m_i >= m_n)
                    return false;
                int8_t c = (int8_t)m_s[m_i++];
                if (c == -128)
                    continue;
                m_bRun = c < 0;
                m_nLeft = m_bRun ? (size_t)(1 - c) : (size_t)c + 1;
                if (m_bRun) {
                    if (m_i >= m_n)
                        return false;
                    m_nValue = m_s[m_i++];
                } else if (m_n - m_i < m_nLeft) {
                    return false;
                }
            }
            size_t nTake = m_nLeft < nOut - k ? m_nLeft : nOut - k;
            if (m_bRun) {
                memset(pOut + k, m_nValue, nTake);
            } else {
                memcpy(pOut + k, m_s + m_i, nTake);
                m_i += nTake;
            }
            k += nTake;
            m_nLeft -= nTake;
        }
        return true;
    }

private:
    const uint8_t* m_s;
    size_t m_n, m_i, m_nLeft;
    bool m_bRun;
    uint8_t m_nValue;
};
} // namespace

ImageResult ReadTiff(const uint8_t* p, size_t n, CImageSize* pSize, CImageCanvas* pCanvas)
{
    CTiffPicture t = {};
    ImageResult result = ParseTiff(p, n, t);
    if (!ImgHeaderDone(result, t.m_nWidth, t.m_nHeight, pSize, pCanvas))
        return result;

    CTiffFile f(p, n);
    const int32_t w = pCanvas->m_nWidth, h = pCanvas->m_nHeight;
    const uint64_t nRowBytes = ImgPackedRowBytes((int64_t)w * t.m_nSamples, t.m_nBits);
    const uint32_t nRowsPerStrip = t.m_nRowsPerStrip == 0 || t.m_nRowsPerStrip > (uint32_t)h ? (uint32_t)h : t.m_nRowsPerStrip;
    const uint32_t nStrips = (uint32_t)((h + (uint64_t)nRowsPerStrip - 1) / nRowsPerStrip);
    if (t.m_offsets.m_nCount < nStrips || (t.m_counts.m_bPresent && t.m_counts.m_nCount < nStrips))
        return imageCorrupt;

    uint8_t palette[256][3] = {};
    if (t.m_nPhotometric == kPalette) {
        uint32_t nColors = 1u << t.m_nBits;
        for (uint32_t i = 0; i < nColors; i++) {
            for (uint32_t c = 0; c < 3; c++)
                palette[i][c] = (uint8_t)(f.Value(t.m_colorMap, c * nColors + i) >> 8);
        }
    }
    // The more significant byte of a 16-bit sample, in the file's byte order.
    const size_t nHigh = f.IsBigEndian() ? 0 : 1;
    std::vector<uint8_t> row(t.m_nCompression == kPackBits ? (size_t)nRowBytes : 0);
    for (uint32_t s = 0; s < nStrips; s++) {
        int32_t y0 = (int32_t)(s * (uint64_t)nRowsPerStrip);
        int32_t nRows = (int32_t)(h - y0 < (int64_t)nRowsPerStrip ? h - y0 : nRowsPerStrip);
        uint64_t nNeeded = nRowBytes * (uint64_t)nRows;
        uint64_t nOffset = f.Value(t.m_offsets, s);
        uint64_t nStored = t.m_counts.m_bPresent ? f.Value(t.m_counts, s) : nNeeded;
        if (!ImgSpanFits(nOffset, nStored, n))
            return imageTruncated;
        if (t.m_nCompression == kNoCompression && nStored < nNeeded)
            return imageTruncated;
        CPackBitsStream packed(p + nOffset, (size_t)nStored);
        for (int32_t r = 0; r < nRows; r++) {
            const uint8_t* q = p + nOffset + nRowBytes * (uint64_t)r;
            if (t.m_nCompression == kPackBits) {
                if (!packed.Read(row.data(), row.size()))
                    return imageTruncated;
                q = row.data();
            }
            uint8_t* d = pCanvas->Row(y0 + r);
            for (int32_t x = 0; x < w; x++, d += 3) {
                uint32_t nFirst = (uint32_t)x * t.m_nSamples;
                if (t.m_nPhotometric == kRgb) {
                    if (t.m_nBits == 8)
                        CImageCanvas::Put(d, q[nFirst], q[nFirst + 1], q[nFirst + 2]);
                    else
                        CImageCanvas::Put(d, q[2 * nFirst + nHigh], q[2 * nFirst + 2 + nHigh], q[2 * nFirst + 4 + nHigh]);
                    continue;
                }
                if (t.m_nPhotometric == kPalette) {
                    const uint8_t* e = palette[ImgPackedSample(q, (int32_t)nFirst, t.m_nBits)];
                    CImageCanvas::Put(d, e[0], e[1], e[2]);
                    continue;
                }
                uint32_t v;
                if (t.m_nBits == 16)
                    v = q[2 * nFirst + nHigh];
                else
                    v = ImgPackedSample(q, (int32_t)nFirst, t.m_nBits) * 255 / ((1u << t.m_nBits) - 1);
                uint8_t g = (uint8_t)(t.m_nPhotometric == kWhiteIsZero ? 255 - v : v);
                CImageCanvas::Put(d, g, g, g);
            }
        }
    }
    return imageOk;
}
