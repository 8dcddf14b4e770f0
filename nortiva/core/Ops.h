// Copies of parts of checked, uncompressed bitmaps: crop, grey and half size, and the colours
// of a logical palette. Portable: no Windows headers.
#pragma once
#include "Dib.h"

namespace dib {

struct Rect {
    uint32_t x, y, width, height; // y counts stored rows from the bottom
};

// The rectangle cut to the bitmap; an empty result where they do not overlap.
Rect ClipRect(const Layout& s, int32_t x, int32_t y, int32_t width, int32_t height);
InfoHeader HeaderCrop(const Layout& s, const Rect& r);
void Crop(const Layout& s, const uint8_t* src, const Rect& r, const Layout& d, uint8_t* dst);

// Below 16 bits: greys the colour table of a bitmap in place, the indices stay.
void GreyTable(const Layout& s, uint8_t* block);
// 16 bits and more: an 8-bit bitmap of grey levels with the table i, i, i.
InfoHeader HeaderGrey8(const Layout& s);
void GreyPixels(const Layout& s, const uint8_t* src, const Layout& d, uint8_t* dst);

// Half width and height, every second pixel of every second row from the bottom left one.
InfoHeader HeaderSmall(const Layout& s);
void SmallSize(const Layout& s, const uint8_t* src, const Layout& d, uint8_t* dst);

// Entries of a logical palette: the colour table, or for a bitmap without one 256 colours
// spread over a 8 x 8 x 4 cube. Returns the count.
uint32_t PaletteColors(const Layout& s, const uint8_t* block, Rgb out[256]);

} // namespace dib
