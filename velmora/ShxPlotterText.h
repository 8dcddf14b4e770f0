// Both ends of the plotter-text export: the format block made from its loose arguments, and the
// output vertex list turned into the caller's integer segment pairs.
// Portable: no Windows headers.
#pragma once
#include "SampleTextFormatDefine.h"
#include "Vertex.h"
#include "sarray.hpp"

// Largest distance, in output units, between an arc and the segments drawn for it. The one
// caller works in micrometres; plotters step 25.
const double kShxArcTolerance = 10.0;
// Upper bound of the segments drawn for one arc, whatever its radius.
const int kShxMaxArcSegments = 360;

// Sizes are multiplied by 10000 into the unit of x and y. A text longer than the block's field
// is cut at a character boundary, and the rectangle is made for what is kept.
_FontDispPurpoAdjParam ShxPlotterFormat(const char* text, const char* bigFont, const char* fontsFolder, int x, int y,
                                        double width, double height, double spacing, double angle, double factor);

// Writes the list as segment pairs: entries 2k and 2k + 1 are the ends of segment k, truncated
// toward zero. An arc's three entries (centre, start, end, each marked by kShxArcMark) become
// segments along it, since the marked values fit no int and are no pair. At most nMaxPoints
// entries are written, whole segments only; returns how many were.
int ShxPlotterPairs(const CSArray<Vertex>& list, int* xs, int* ys, int nMaxPoints);
