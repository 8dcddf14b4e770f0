// Shared by the readers: the rows they decode into, the bounds-checked little- and
// big-endian reads, and the size checks made before anything is allocated or written.
#pragma once
#include "ImageReader.h"

#include <cstring>

// The pixel rows of the BMP file image under construction, addressed top row first.
class CImageCanvas {
public:
    CImageCanvas(uint8_t* pBits, int32_t nWidth, int32_t nHeight, size_t nStride)
        : m_pBits(pBits), m_nWidth(nWidth), m_nHeight(nHeight), m_nStride(nStride), m_nXPelsPerMeter(0), m_nYPelsPerMeter(0)
    {
    }
    uint8_t* Row(int32_t y) const { return m_pBits + (size_t)(m_nHeight - 1 - y) * m_nStride; }
    static void Put(uint8_t* p, uint8_t r, uint8_t g, uint8_t b)
    {
        p[0] = b;
        p[1] = g;
        p[2] = r;
    }
    void Fill(uint8_t r, uint8_t g, uint8_t b) const;

    uint8_t* m_pBits;
    int32_t m_nWidth;
    int32_t m_nHeight;
    size_t m_nStride;
    // Kept from files that state a resolution.
    int32_t m_nXPelsPerMeter;
    int32_t m_nYPelsPerMeter;
};

// One reader per format: with a null canvas it only checks the header and gives the size.
typedef ImageResult (*IMAGEREADER)(const uint8_t* pData, size_t nData, CImageSize* pSize, CImageCanvas* pCanvas);
ImageResult ReadBmp(const uint8_t* pData, size_t nData, CImageSize* pSize, CImageCanvas* pCanvas);
ImageResult ReadGif(const uint8_t* pData, size_t nData, CImageSize* pSize, CImageCanvas* pCanvas);
ImageResult ReadJpeg(const uint8_t* pData, size_t nData, CImageSize* pSize, CImageCanvas* pCanvas);
ImageResult ReadPcx(const uint8_t* pData, size_t nData, CImageSize* pSize, CImageCanvas* pCanvas);
ImageResult ReadTga(const uint8_t* pData, size_t nData, CImageSize* pSize, CImageCanvas* pCanvas);
ImageResult ReadTiff(const uint8_t* pData, size_t nData, CImageSize* pSize, CImageCanvas* pCanvas);

inline uint16_t ImgLe16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }
inline uint32_t ImgLe32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }
inline uint16_t ImgBe16(const uint8_t* p) { return (uint16_t)((p[0] << 8) | p[1]); }
inline uint32_t ImgBe32(const uint8_t* p) { return ((uint32_t)p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// TRUE when nLength bytes from nOffset lie within nData bytes (no overflow on the way).
inline bool ImgSpanFits(uint64_t nOffset, uint64_t nLength, size_t nData) { return nOffset <= nData && nLength <= nData - nOffset; }

// Sides within limits and 24-bit rows within kImageMaxBytes.
ImageResult ImgCheckSize(int64_t nWidth, int64_t nHeight, CImageSize* pSize);
// Ends a reader's header step: after a sound header the size is checked and handed back.
// True when the reader goes on to decode into pCanvas.
inline bool ImgHeaderDone(ImageResult& result, int64_t nWidth, int64_t nHeight, CImageSize* pSize, const CImageCanvas* pCanvas)
{
    if (result == imageOk)
        result = ImgCheckSize(nWidth, nHeight, pSize);
    return result == imageOk && pCanvas != nullptr;
}
// Bytes of a packed row of nWidth samples of nBits bits, rounded up to whole bytes.
inline uint64_t ImgPackedRowBytes(int64_t nWidth, uint32_t nBits) { return ((uint64_t)nWidth * nBits + 7) / 8; }
// Sample x of a row of packed samples of 1, 2, 4 or 8 bits, most significant bits first.
inline uint32_t ImgPackedSample(const uint8_t* pRow, int32_t x, uint32_t nBits)
{
    uint32_t nBit = (uint32_t)x * nBits;
    return (pRow[nBit >> 3] >> (8 - nBits - (nBit & 7))) & ((1u << nBits) - 1);
}
