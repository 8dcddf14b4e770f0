// draw.fnt, the stroke font of plotted texts: a shape file in the big-font layout whose
// glyphs are GBK double-byte characters and the full-width forms of ASCII. No program of the
// suite writes it; the sheet reads the whole file once per plot and interprets glyphs from
// memory. Every offset and count in it is a claim, checked against the bytes there are.
#pragma once
#include <cstddef>
#include <cstdint>

// One entry of the glyph index, kept in memory in the file's layout.
struct StrokeGlyphEntry {
    uint16_t m_wCode;    // a GBK code, lead byte high
    uint16_t m_wBytes;   // shape bytes of the glyph
    uint32_t m_dwOffset; // of the shape bytes, from the start of the file
};
static_assert(sizeof(StrokeGlyphEntry) == 8, "the index is read as it lies in the file");

namespace strokefont {
const size_t kGlyphCountAt = 27;
const size_t kRangeCountAt = 29;
const size_t kRangesAt = 31; // R code ranges of 4 bytes, then the index
const size_t kRangeBytes = 4;
const size_t kEntryBytes = 8;
// Real big fonts of every GBK character stay well below this; a larger file is refused
// rather than read into memory.
const size_t kMaxFileBytes = 32u << 20;
// One font unit on the sheet, in micrometres: a third of a millimetre.
const int32_t kUnitNumerator = 1000;
const int32_t kUnitDenominator = 3;
// Spacing after each glyph, micrometres.
const int32_t kGlyphSpacing = 2000;
} // namespace strokefont
