// The recolouring of the replace-colour dialog, over 24-bit pixel rows (blue, green, red).
// Portable: no Windows headers. Colours are 0x00BBGGRR.
#pragma once
#include <cstddef>
#include <cstdint>

namespace colourreplace {

// The largest difference of the two picked colours' red, green and blue.
int Tolerance(uint32_t a, uint32_t b);

// Whether a pixel lies within the tolerance of a, or of b, in all three channels.
bool Matches(uint32_t pixel, uint32_t a, uint32_t b, int nTolerance);

// A matching pixel's new colour: per channel the new colour's channel times the pixel's share
// of a's channel (at most 1), truncated. Where a's channel is 0 the share counts as 1.
uint32_t Recolour(uint32_t pixel, uint32_t a, uint32_t crNew);

// Every pixel of the rows that matches a or b becomes Recolour(pixel, a, crNew); the rest stay.
// Returns how many changed hands.
size_t ReplaceInRows(uint8_t* pRows, int nWidth, int nHeight, size_t nStride, uint32_t a, uint32_t b, uint32_t crNew);

} // namespace colourreplace
