// 24-bit pixel buffers of the bitmap resizing and their area-averaging resampling. Rows are
// top-down, pixels blue, green, red, each row padded to 4 bytes. Portable.
#pragma once
#include <cstddef>
#include <cstdint>

// Sides are 16-bit values in the buffer descriptions.
const int kRgbMaxSide = 65535;

struct CRgbBuffer {
    int m_nWidth;
    int m_nHeight;
    uint32_t m_nStride;
    uint8_t* m_pBytes;
};

// The stride and byte count of a buffer of the size; false for a side below 1 or above
// kRgbMaxSide, or more bytes than the largest picture (kDibMaxImageBytes).
bool RgbBufferLayout(int nWidth, int nHeight, uint32_t* pStride, uint64_t* pBytes);
// Fills the target, whose bytes the caller allocated by RgbBufferLayout, with the source
// resampled to nWidth x nHeight: each source pixel is spread over every target pixel it
// covers, weighted by the area they share, and every target pixel is the average of what it
// covers, rounded (ties upwards). Shrinking and enlarging alike. False for a bad size.
bool ResampleRgb24(const CRgbBuffer& source, CRgbBuffer& target, int nWidth, int nHeight);
