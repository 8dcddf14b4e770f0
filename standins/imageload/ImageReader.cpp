#include "ImageCanvas.h"

namespace {
IMAGEREADER ReaderOf(ImageFormat format)
{
    switch (format) {
    case imageFormatBmp:
        return ReadBmp;
    case imageFormatGif:
        return ReadGif;
    case imageFormatJpeg:
        return ReadJpeg;
    case imageFormatPcx:
        return ReadPcx;
    case imageFormatTga:
        return ReadTga;
    case imageFormatTiff:
        return ReadTiff;
    }
    return nullptr;
}

void PutLe16(uint8_t* p, uint32_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
}

void PutLe32(uint8_t* p, uint32_t v)
{
    PutLe16(p, v);
    PutLe16(p + 2, v >> 16);
}

size_t Stride(int32_t nWidth) { return ((size_t)nWidth * 3 + 3) & ~(size_t)3; }
} // namespace

void CImageCanvas::Fill(uint8_t r, uint8_t g, uint8_t b) const
{
    for (int32_t y = 0; y < m_nHeight; y++) {
        uint8_t* p = Row(y);
        for (int32_t x = 0; x < m_nWidth; x++, p += 3)
            Put(p, r, g, b);
    }
}

ImageResult ImgCheckSize(int64_t nWidth, int64_t nHeight, CImageSize* pSize)
{
    if (nWidth <= 0 || nHeight <= 0)
        return imageCorrupt;
    if (nWidth > kImageMaxSide || nHeight > kImageMaxSide || (uint64_t)Stride((int32_t)nWidth) * (uint64_t)nHeight > kImageMaxBytes)
        return imageTooLarge;
    pSize->m_nWidth = (int32_t)nWidth;
    pSize->m_nHeight = (int32_t)nHeight;
    return imageOk;
}

size_t ImageBmpFileSize(const CImageSize& size)
{
    CImageSize checked;
    if (ImgCheckSize(size.m_nWidth, size.m_nHeight, &checked) != imageOk)
        return 0;
    return kBmpHeadersSize + Stride(size.m_nWidth) * (size_t)size.m_nHeight;
}

ImageResult ImageProbe(ImageFormat format, const uint8_t* pData, size_t nData, CImageSize* pSize)
{
    IMAGEREADER pfnRead = ReaderOf(format);
    if (pfnRead == nullptr || pSize == nullptr)
        return imageUnsupported;
    if (pData == nullptr)
        return imageTruncated;
    return pfnRead(pData, nData, pSize, nullptr);
}

ImageResult ImageDecodeToBmp(ImageFormat format, const uint8_t* pData, size_t nData, uint8_t* pOut, size_t nOut)
{
    CImageSize size;
    ImageResult result = ImageProbe(format, pData, nData, &size);
    if (result != imageOk)
        return result;
    size_t nFile = ImageBmpFileSize(size);
    if (pOut == nullptr || nOut < nFile)
        return imageBufferTooSmall;
    // Pixels a file leaves out (skipped run-length positions) stay black.
    memset(pOut, 0, nFile);
    CImageCanvas canvas(pOut + kBmpHeadersSize, size.m_nWidth, size.m_nHeight, Stride(size.m_nWidth));
    result = ReaderOf(format)(pData, nData, &size, &canvas);
    if (result != imageOk)
        return result;
    pOut[0] = 'B';
    pOut[1] = 'M';
    PutLe32(pOut + 2, (uint32_t)nFile);
    PutLe32(pOut + 10, (uint32_t)kBmpHeadersSize);
    uint8_t* pInfo = pOut + 14;
    PutLe32(pInfo, 40);
    PutLe32(pInfo + 4, (uint32_t)size.m_nWidth);
    PutLe32(pInfo + 8, (uint32_t)size.m_nHeight);
    PutLe16(pInfo + 12, 1);
    PutLe16(pInfo + 14, 24);
    PutLe32(pInfo + 20, (uint32_t)(nFile - kBmpHeadersSize));
    PutLe32(pInfo + 24, (uint32_t)canvas.m_nXPelsPerMeter);
    PutLe32(pInfo + 28, (uint32_t)canvas.m_nYPelsPerMeter);
    return imageOk;
}

bool ImageSniffFormat(const uint8_t* p, size_t n, ImageFormat* pFormat)
{
    ImageFormat format;
    if (n >= 2 && p[0] == 'B' && p[1] == 'M')
        format = imageFormatBmp;
    else if (n >= 4 && memcmp(p, "GIF8", 4) == 0)
        format = imageFormatGif;
    else if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF)
        format = imageFormatJpeg;
    else if (n >= 4 && (memcmp(p, "II*\0", 4) == 0 || memcmp(p, "MM\0*", 4) == 0))
        format = imageFormatTiff;
    else if (n >= 3 && p[0] == 0x0A && p[1] <= 5 && p[2] <= 1)
        format = imageFormatPcx;
    else
        return false;
    *pFormat = format;
    return true;
}

const char* ImageResultName(ImageResult result)
{
    switch (result) {
    case imageOk:
        return "ok";
    case imageTruncated:
        return "truncated";
    case imageBadSignature:
        return "bad signature";
    case imageUnsupported:
        return "unsupported";
    case imageTooLarge:
        return "too large";
    case imageCorrupt:
        return "corrupt";
    case imageBufferTooSmall:
        return "buffer too small";
    }
    return "?";
}
