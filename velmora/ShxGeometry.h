// Plane geometry of the older text functions on integer points. Angles are in degrees,
// counter-clockwise with y up; where a result is an integer, one half is added and the sum
// truncated toward zero, as the stored outputs of these functions have always been rounded.
// Portable: no Windows headers.
#pragma once
#include <cstdint>

// Laid out like the Windows POINT and RECT, whose values the exports carry over unchanged.
struct ShxIntPoint {
    int32_t x;
    int32_t y;
};

inline bool operator==(ShxIntPoint a, ShxIntPoint b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(ShxIntPoint a, ShxIntPoint b) { return !(a == b); }

struct ShxIntRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// π as these functions have always computed it: 2 asin(1).
double ShxLegacyPi();

// int64 to int32, saturating: sums of far-off points stay at the edge of the range.
int32_t ShxClampToInt(int64_t v);
ShxIntPoint ShxAddPoints(ShxIntPoint a, ShxIntPoint b);
ShxIntPoint ShxSubtractPoints(ShxIntPoint a, ShxIntPoint b);

// p turned about (0, 0) by degrees, or by 0 when bRotate is false (which still moves a negative
// coordinate one unit toward zero).
ShxIntPoint ShxRotatePoint(ShxIntPoint p, double degrees, bool bRotate);
ShxIntPoint ShxMiddlePoint(ShxIntPoint a, ShxIntPoint b);
// The centre of the circle through three points; false for points on one line, or two that
// coincide.
bool ShxCircleCentre(ShxIntPoint p1, ShxIntPoint p2, ShxIntPoint p3, ShxIntPoint& centre);
// Solves a x = b by Gauss elimination with complete pivoting; a is n x n, row by row. 1 with
// the solution in b, 0 when the matrix is singular to working precision, when n < 1, or when
// no working memory can be had. a is left eliminated.
int ShxSolveLinear(double* a, double* b, int n);
// Start angle of an arc whose chord runs by (dx, dy) from its start and which sweeps sweep
// degrees, counter-clockwise for a positive direction, clockwise for a negative one; 0 for
// direction 0. Not brought into 0 to 360.
double ShxArcStartAngle(double dx, double dy, double sweep, int direction);
