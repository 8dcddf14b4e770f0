// Run-length bitmaps (BI_RLE8, BI_RLE4) expanded into plain rows. Portable: no Windows headers.
#pragma once
#include "Dib.h"

namespace dib {

// Expands a stream into zeroed rows (stored row 0 first). Runs, literals and moves that leave
// the bitmap are cut at its edges; a stream without its end code stops where its bytes end.
void ExpandRle(const uint8_t* stream, size_t len, uint32_t bitCount, uint32_t width, uint32_t height, uint8_t* rows,
               uint64_t stride);

// The uncompressed bitmap of a checked run-length one: its block size, then the block itself.
bool RleToDibSize(const Layout& src, uint64_t& out);
void RleToDib(const Layout& src, const uint8_t* block, uint8_t* out);

} // namespace dib
