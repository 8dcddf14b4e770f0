#include "TransformBox.h"

#include <algorithm>

namespace {

float CentreX(const CFloatRect& r) { return std::min(r.m_fLeft, r.m_fRight) + r.Width() / 2; }
float CentreY(const CFloatRect& r) { return std::min(r.m_fTop, r.m_fBottom) + r.Height() / 2; }

// A factor of the box against the start; a start side of no length scales nothing.
float Factor(float fNow, float fStart) { return fStart != 0 ? fNow / fStart : 1.0f; }

} // namespace

bool IsCornerHandle(int nHandle) { return nHandle == 1 || nHandle == 3 || nHandle == 5 || nHandle == 7; }

bool TransformHandlePosition(const CFloatRect& box, int nHandle, float* px, float* py)
{
    switch (nHandle) {
    case 1: *px = box.m_fLeft; *py = box.m_fTop; return true;
    case 2: *px = CentreX(box); *py = box.m_fTop; return true;
    case 3: *px = box.m_fRight; *py = box.m_fTop; return true;
    case 4: *px = box.m_fRight; *py = CentreY(box); return true;
    case 5: *px = box.m_fRight; *py = box.m_fBottom; return true;
    case 6: *px = CentreX(box); *py = box.m_fBottom; return true;
    case 7: *px = box.m_fLeft; *py = box.m_fBottom; return true;
    case 8: *px = box.m_fLeft; *py = CentreY(box); return true;
    default: return false;
    }
}

CFloatRect TransformHandleRect(const CFloatRect& box, int nHandle, float fZoom)
{
    CFloatRect r;
    float x = 0, y = 0;
    if (!TransformHandlePosition(box, nHandle, &x, &y))
        return r;
    float d = 1 / fZoom;
    r.m_fLeft = x - d;
    r.m_fTop = y - d;
    r.m_fRight = x + d;
    r.m_fBottom = y + d;
    r.Normalize();
    return r;
}

int HitTransformHandle(const CFloatRect& box, float x, float y, float fZoom)
{
    for (int i = 1; i <= kTransformHandleCount; i++) {
        CFloatRect r = TransformHandleRect(box, i, fZoom);
        if (x >= r.m_fLeft && x <= r.m_fRight && y >= r.m_fTop && y <= r.m_fBottom)
            return i;
    }
    return 0;
}

void DragTransformHandle(CFloatRect& box, int nHandle, float x, float y)
{
    if (nHandle == 1 || nHandle == 7 || nHandle == 8)
        box.m_fLeft = x;
    if (nHandle == 3 || nHandle == 4 || nHandle == 5)
        box.m_fRight = x;
    if (nHandle == 1 || nHandle == 2 || nHandle == 3)
        box.m_fTop = y;
    if (nHandle == 5 || nHandle == 6 || nHandle == 7)
        box.m_fBottom = y;
}

void ComputeTransformScale(CFloatRect start, CFloatRect box, int nHandle, float* pPivotX, float* pPivotY,
                           float* pScaleX, float* pScaleY)
{
    start.Normalize();
    box.Normalize();
    float sx = Factor(box.Width(), start.Width()), sy = Factor(box.Height(), start.Height());
    if (IsCornerHandle(nHandle))
        sx = sy = std::min(sx, sy);
    // The pivot is the start box's corner across from the handle; edge handles keep the
    // corner the table names for them.
    static const struct {
        bool bRight, bBottom;
    } kPivots[kTransformHandleCount] = {{true, true},  {true, true},  {false, true}, {false, true},
                                        {false, false}, {true, false}, {true, false}, {true, false}};
    bool bRight = false, bBottom = false;
    if (nHandle >= 1 && nHandle <= kTransformHandleCount) {
        bRight = kPivots[nHandle - 1].bRight;
        bBottom = kPivots[nHandle - 1].bBottom;
    }
    *pPivotX = bRight ? start.m_fRight : start.m_fLeft;
    *pPivotY = bBottom ? start.m_fBottom : start.m_fTop;
    *pScaleX = sx;
    *pScaleY = sy;
}
