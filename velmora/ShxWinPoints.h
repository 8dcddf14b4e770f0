// The class library's points and rectangles as the portable geometry takes them, and back.
#pragma once
#include "ShxGeometry.h"
#include "fw.h"

inline ShxIntPoint ShxPointOf(const POINT& p) { return ShxIntPoint{(int32_t)p.x, (int32_t)p.y}; }
inline ShxIntRect ShxRectOf(const RECT& r)
{
    return ShxIntRect{(int32_t)r.left, (int32_t)r.top, (int32_t)r.right, (int32_t)r.bottom};
}
inline CPoint CPointOf(ShxIntPoint p) { return CPoint(p.x, p.y); }
