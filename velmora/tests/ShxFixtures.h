// Small SHX font files built byte by byte for the tests, and a text form of entity groups.
#pragma once
#include "ShxEntity.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace shxtest {

struct Glyph {
    int code;
    std::string definition; // name, NUL, shape bytes
};

// A definition with the given name (usually empty) and shape bytes; give the terminating 0.
std::string Def(std::initializer_list<int> shapeBytes, const std::string& name = std::string());

std::string ShapesFile(int above, int below, const std::vector<Glyph>& glyphs, int modes = 0);
std::string Unifont(int above, int below, const std::vector<Glyph>& glyphs, int modes = 0);
std::string BigFont(int above, int below, const std::vector<Glyph>& glyphs, int ranges = 1, int modes = 0);

std::vector<unsigned char> Bytes(const std::string& s);

// Glyph bytes as the older text functions read them: from the first byte, with no name.
std::string Raw(std::initializer_list<int> bytes);
// A big font for the older text functions: full-width 'A' (0xA3C1) a stem 1 high and a bar
// right from its top, '!' (0xA3A1) a stem 2 high, 'B' (0xA3C2) a stem with a left bearing of
// 2, 0xB0A1 a bar 3 long, 0xB000 a bar 4 long; no space.
std::vector<Glyph> LegacyTextGlyphs();

// The layout fonts, 4 shape units high. Base codes: 'O' a box 0.5 wide and 1 high, 'I' a stem
// of no width, '-' a bar of no height at half height, 'W' ink from x 0.25 to 1.25, 'C' a
// quarter arc left of the pen, ' ' no strokes, 0xB0 a small corner, '?' a diagonal. Big codes:
// 0xB0A1 a unit box, 0xB040 a corner.
std::string LayoutBaseFont();
std::string LayoutBigFont();

void PutU16(std::string& s, size_t at, int v);
void PutU32(std::string& s, size_t at, long long v);

// "P x,y x,y ...; A cx,cy sx,sy ex,ey" in group order, numbers to 9 decimals.
std::string Describe(const CShxGroup& group);
std::string Num(double v);
// Integer segment pairs as "x,y x,y; x,y x,y", entries 2k and 2k + 1 being one segment.
std::string DescribePairs(const int* xs, const int* ys, int n);

} // namespace shxtest
