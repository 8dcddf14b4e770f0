// The BMP file of a style drawing, checked before anything is allocated for it: the 14-byte
// file header, the 40-byte information header, the colour table of pictures of 8 bits or
// fewer and uncompressed rows that lie inside the file.
//
// Portable: no Windows headers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Each side of a drawing has at most this many pixels.
constexpr int32_t kMaxDrawingSide = 16384;
// The bytes a check needs at most from the start of the file: both headers and a colour
// table of 256 entries.
constexpr size_t kDrawingHeadBytes = 14 + 40 + 256 * 4;

enum DrawingBitmapStatus {
    kDrawingOk,
    kDrawingNotBmp,         // no "BM", or shorter than the file header
    kDrawingShortHeader,    // the information header is cut
    kDrawingHeaderSize,     // not the 40-byte information header
    kDrawingBadSize,        // a side of 0 pixels, a negative width or more than the limit
    kDrawingBadBitCount,    // not 1, 4, 8, 16, 24 or 32 bits per pixel
    kDrawingCompressed,     // any compression, bit fields too
    kDrawingBadColourTable, // more colours than the bits can name, or a table past the end
    kDrawingPixelsOutside,  // the rows start inside the headers or end past the file
};

struct DrawingBitmapLayout {
    int32_t nWidth;
    int32_t nHeight; // as stored: negative for rows from the top down
    int nBitCount;
    uint32_t nColours;     // colour table entries after the information header
    uint32_t nStride;      // bytes of one row, padded to 4
    uint32_t nPixelOffset; // where the rows begin in the file
    uint32_t nPixelBytes;  // all rows
    bool TopDown() const { return nHeight < 0; }
    int32_t Rows() const { return nHeight < 0 ? -nHeight : nHeight; }
};

// pHead holds the first nHead bytes of a file of nFileSize bytes (at least kDrawingHeadBytes
// of them, or the whole file when it is shorter).
DrawingBitmapStatus CheckDrawingBitmap(const void* pHead, size_t nHead, uint64_t nFileSize,
                                       DrawingBitmapLayout& layout);

// The 40-byte information header and the colour table to draw the rows with: the file's
// header with the fields a device needs, and its colour table, four bytes per entry.
std::vector<uint8_t> DrawingBitmapInfo(const void* pHead, const DrawingBitmapLayout& layout);
