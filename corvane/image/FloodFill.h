// The search-area fill: the 4-connected pixels reached from a seed whose colour differs
// from the seed's by at most a tolerance, found span by span with a bounded stack of
// pending points. Optionally blends every pixel reached towards a drawing colour.
// Portable: works on 24-bit rows in memory.
#pragma once
#include "DibGeometry.h"

#include <vector>

const size_t kFillStackPoints = 5000;

struct FillSpan {
    int m_nLeft, m_nRight, m_nY; // columns left..right-1 of row y
};

struct FillBlend {
    uint32_t m_crDraw;  // 0x00BBGGRR
    int m_nDiaphaneity; // 0..100: share of the old colour that stays
};

enum FillResult {
    fillDone,
    fillNoSeed,  // the seed lies outside the picture: nothing reached
    fillOverflow // the stack was full: the spans found so far are kept
};

// Spans come in the order found, each row's spans never overlapping. changed: the box of
// the rows touched, widened by a row above and below where the picture has one.
FillResult FloodFillSpans(const GeoPixels& px, int x, int y, int nTolerance, const FillBlend* pBlend,
                          std::vector<FillSpan>& spans, GeoRect& changed);
