// Colour-depth conversions of checked, uncompressed bitmaps: each makes the header of the new
// bitmap, then fills a block laid out by that header (its header already written).
// Portable: no Windows headers.
#pragma once
#include "Dib.h"

namespace dib {

InfoHeader Header1To4(const Layout& s); // 16 entries: the source's first, the rest black
InfoHeader Header4To8(const Layout& s); // 256 entries: the source's first, the rest black
InfoHeader HeaderTo24(const Layout& s); // no colour table

// Each source byte of a 1-bit row gives 4 bytes (two pixels each, high nibble first).
void Unpack1To4(const Layout& s, const uint8_t* src, const Layout& d, uint8_t* dst);
// Each source byte of a 4-bit row gives 2 bytes: high nibble, low nibble.
void Unpack4To8(const Layout& s, const uint8_t* src, const Layout& d, uint8_t* dst);
// 8 bits through the colour table; 16 and 32 bits through the masks.
void Expand8To24(const Layout& s, const uint8_t* src, const Layout& d, uint8_t* dst);
void ExpandMaskedTo24(const Layout& s, const uint8_t* src, const Layout& d, uint8_t* dst);

} // namespace dib
