// Geometry on integer points in micrometres, shared by the piece loader and the layout
// editor. Where notches, text boxes and turned pieces land depends on the exact
// arithmetic, constants and roundings here, so keep them as they are.
#pragma once
#include "SheetPoint.h"

#include <cstdint>

// Largest run of points the spline takes (its working arrays are this long).
constexpr int kSplineMaxPoints = 1000;

// Double to int32 toward zero, and half away from zero; values past the int32 range
// saturate and NaN gives 0, so a stray huge intermediate never becomes undefined.
int32_t TruncToInt(double v);
int32_t RoundToInt(double v);
int32_t ClampToInt(int64_t v);

// A cubic through pIn[0..n-1] by chord length, sampled every nStep. Returns the number of
// points written to pOut; -1 (nothing written) for n < 3, n > kSplineMaxPoints, nStep < 1
// or a negative capacity; nOutCapacity + 1 when the curve needs more points than pOut holds (pOut then
// holds the first nOutCapacity of them).
int SplineThroughPoints(const SheetPoint* pIn, SheetPoint* pOut, int n, int nStep, int nOutCapacity);
// Slopes d[0..m] of the spline through v[0..m] with chord lengths h[0..m-1]. False, and d
// untouched, unless 2 <= m < kSplineMaxPoints.
bool SolveSplineSlopes(int m, const double* v, const double* h, double* d);

// The angle in [0, 360) with two decimals.
double NormalizeAngle(double dAngle);
// The point (px, py) turned by dAngle degrees about (cx, cy).
SheetPoint RotatePoint(double dAngle, int32_t cx, int32_t cy, int32_t px, int32_t py);
SheetPoint RotateByCosSin(double dCos, double dSin, int32_t cx, int32_t cy, int32_t px, int32_t py);
// 1 when segments a-b and c-d cross. *pOut gets the crossing point of the two lines whenever
// their ranges overlap and they are not parallel, even when the result is 0; callers that
// walk an outline rely on the last point written.
int SegmentIntersection(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy, int32_t dx,
                        int32_t dy, SheetPoint* pOut, int* pFlag);
// The point dLength away from (x0, y0) in the direction of (x1, y1) -> (x2, y2) turned by
// dTurn degrees.
SheetPoint PolarPoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x0, int32_t y0, double dTurn,
                      double dLength);
double PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Letters a to z of a GBK text become capitals in place; double-byte characters stay, even
// when a trail byte lies in that range. Returns psz.
char* ToCapitals(char* psz);
