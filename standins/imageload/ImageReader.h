// Picture file readers of the image loader: BMP, GIF, JPEG, PCX, TGA and TIFF, each turned
// into the BMP file image the loader returns (14-byte file header, 40-byte info header,
// 24-bit bottom-up rows padded to 4 bytes). Portable: works on bytes in memory.
//
// Two steps: ImageProbe checks the header and says how big the picture is; the caller
// makes a buffer of ImageBmpFileSize bytes and ImageDecodeToBmp fills it. A damaged or
// unsupported file gives an error from either step, never a partial picture.
#pragma once
#include <cstddef>
#include <cstdint>

enum ImageFormat { imageFormatBmp, imageFormatGif, imageFormatJpeg, imageFormatPcx, imageFormatTga, imageFormatTiff };

enum ImageResult {
    imageOk,
    imageTruncated,    // the file ends before the picture does
    imageBadSignature, // not a file of the format asked for
    imageUnsupported,  // a form of the format these readers do not read
    imageTooLarge,     // beyond kImageMaxSide or kImageMaxBytes
    imageCorrupt,      // fields that contradict each other or the data
    imageBufferTooSmall
};

// The largest picture read: its sides, and the bytes of its 24-bit rows.
const int32_t kImageMaxSide = 32767;
const uint64_t kImageMaxBytes = 256u << 20;
const size_t kBmpHeadersSize = 54;

struct CImageSize {
    int32_t m_nWidth;
    int32_t m_nHeight;
};

// Bytes of the BMP file image of a picture of that size (0 for a size out of range).
size_t ImageBmpFileSize(const CImageSize& size);
ImageResult ImageProbe(ImageFormat format, const uint8_t* pData, size_t nData, CImageSize* pSize);
// pOut receives the whole BMP file image; nOut must be at least ImageBmpFileSize.
ImageResult ImageDecodeToBmp(ImageFormat format, const uint8_t* pData, size_t nData, uint8_t* pOut, size_t nOut);
// The format a file's first bytes announce; TGA files announce nothing and are never found.
bool ImageSniffFormat(const uint8_t* pData, size_t nData, ImageFormat* pFormat);
const char* ImageResultName(ImageResult result);
