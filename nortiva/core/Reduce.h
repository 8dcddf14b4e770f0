// Colour reduction of checked 24-bit bitmaps over a 5-5-5 histogram: median cut or popularity
// into an 8-bit bitmap, a black-and-white threshold and a fixed 16-colour table, with error
// diffusion. The diffusing routines change the 24-bit pixels they are given, unless they are
// given a window of rows to work in.
// Portable: no Windows headers.
#pragma once
#include "Dib.h"

namespace dib {

constexpr uint32_t kHistogramCells = 32768;
constexpr int kReduceDiffuse = 1, kReduceMedianCut = 2;

inline uint32_t CellOf(uint32_t red, uint32_t green, uint32_t blue) { return (red >> 3) * 1024 + (green >> 3) * 32 + (blue >> 3); }

// The first of n entries nearest to a colour by the sum of squared differences.
uint32_t NearestEntry(const Rgb* table, uint32_t n, int red, int green, int blue);
// Counts every pixel into a zeroed histogram of kHistogramCells.
void CountColors(const Layout& s, const uint8_t* src, uint32_t* histogram);
// The header of dibReduceColors' result: 8 bits, 256 entries, 75 dots per inch.
InfoHeader HeaderReduced(const Layout& s);
// Chooses 2^bits entries from a counted histogram, maps the cells and writes the pixels; the
// histogram ends holding each cell's index. src changes only with kReduceDiffuse, and then
// not when a window of DiffusionWindowBytes(s) (never 0) is given for the rows being diffused.
uint64_t DiffusionWindowBytes(const Layout& s);
void ReduceColors(const Layout& s, uint8_t* src, uint32_t bits, int flags, uint32_t* histogram, const Layout& d,
                  uint8_t* dst, uint8_t* window = nullptr);

// Black and white: entry 0 black, entry 1 white; a grey of 128 and more is white.
InfoHeader Header24To1(const Layout& s);
void Reduce24To1(const Layout& s, uint8_t* src, const Layout& d, uint8_t* dst);

// The fixed 16-colour table through a colour cube of kHistogramCells bytes the caller provides.
extern const Rgb kSixteenColors[16];
InfoHeader Header24To4(const Layout& s);
void Reduce24To4(const Layout& s, uint8_t* src, uint8_t* cube, const Layout& d, uint8_t* dst);

} // namespace dib
