// A point of the sheet: two int32, micrometres (or pixels where a routine says so).
// Laid out like the Windows POINT, so arrays of either can be copied into each other.
#pragma once
#include <cstdint>

struct SheetPoint {
    int32_t x;
    int32_t y;
};

inline bool operator==(SheetPoint a, SheetPoint b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(SheetPoint a, SheetPoint b) { return !(a == b); }
