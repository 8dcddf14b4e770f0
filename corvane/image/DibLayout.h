// Layout of a packed device-independent bitmap held in memory: the header, the colour
// table and the pixel rows, checked against the bytes that hold them. Portable: no
// Windows headers, so the checks also run natively under the sanitizers.
//
// A packed bitmap reaches the program from library files, undo snapshots, brushes, the
// clipboard, scanners and the image loader; every one of them is checked here before a
// pointer into its rows is formed.
#pragma once
#include <cstddef>
#include <cstdint>

// The largest picture taken in, whatever its source.
const int32_t kDibMaxSide = 32767;
const uint64_t kDibMaxImageBytes = 256u << 20;

const uint32_t kDibInfoHeaderSize = 40;
const uint32_t kDibCoreHeaderSize = 12;
const uint32_t kDibRgb = 0;
const uint32_t kDibRle8 = 1;
const uint32_t kDibRle4 = 2;

enum DibLayoutResult {
    dibLayoutOk,
    dibTooShort,          // fewer bytes than the header claims to have
    dibBadHeaderSize,     // neither an info header nor a core header
    dibBadSize,           // width or height not positive, or beyond kDibMaxSide
    dibBadBitCount,
    dibBadCompression,    // not plain rows, or run-length coding at the wrong depth
    dibBadColorCount,     // more table entries than the depth can index
    dibTooLarge,          // rows x stride beyond kDibMaxImageBytes
    dibPixelsBeyondBlock  // colour table or rows run past the end of the block
};

struct CDibLayout {
    uint32_t m_nHeaderSize;
    int32_t m_nWidth;
    int32_t m_nHeight;
    uint32_t m_nBitCount;
    uint32_t m_nCompression;
    uint32_t m_nColors;       // colour table entries
    uint32_t m_nPaletteBytes; // 4 per entry after an info header, 3 after a core header
    uint32_t m_nStride;       // bytes per row, padded to 4
    uint32_t m_nImageBytes;   // rows x stride, or the stored size of run-length data
    uint32_t m_nBitsOffset;   // header + colour table
};

// Colour table entries: a nonzero biClrUsed of an info header, else 2, 16 or 256 for
// 1, 4 or 8 bits and none for deeper pixels.
uint32_t DibTableEntries(uint32_t nHeaderSize, uint32_t nBitCount, uint32_t nClrUsed);
// Bytes per row: ((width x bit count + 31) / 32) x 4; 0 for a width or depth out of range.
uint32_t DibStride(int64_t nWidth, uint32_t nBitCount);
// Checks a header alone (nBytes of it at pHeader) and fills *pLayout when it is sound;
// says nothing of the bytes that should follow it.
DibLayoutResult DibMeasureHeader(const void* pHeader, size_t nBytes, CDibLayout* pLayout);
// Checks the packed bitmap in the first nBytes of pBlock: its header, and that the colour
// table and rows lie within those bytes. Fills *pLayout when it is sound.
DibLayoutResult DibCheckLayout(const void* pBlock, size_t nBytes, CDibLayout* pLayout);
