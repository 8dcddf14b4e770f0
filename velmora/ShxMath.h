// Small numeric helpers of the text engine. Portable: no Windows headers.
#pragma once
#include <climits>
#include <cmath>

const double kShxPi = 3.14159265358979323846;

inline double ShxRadians(double degrees) { return degrees * kShxPi / 180.0; }

// Truncation toward zero, as the drawing and point outputs convert; values outside the int
// range (a damaged font can scale a stroke far off) are clamped instead of being undefined.
inline int ShxTruncToInt(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return INT_MAX;
    if (v <= -2147483648.0)
        return INT_MIN;
    return (int)v;
}
