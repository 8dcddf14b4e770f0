// The transform box of grids and outlines: eight handles around a CFloatRect in model units,
// numbered 1 (left, top) clockwise by the box's stored values to 8 (left, centre y), where top
// is the rectangle's first y value. Dragging a handle moves the box edges it sits on; the
// scale of the box against the box the drag began with, about the handle's pivot, is what the
// grid or outline applies. Portable.
#pragma once
#include "FloatRect.h"

const int kTransformHandleCount = 8;

// Corner handles (1, 3, 5, 7) keep the proportions.
bool IsCornerHandle(int nHandle);
// The handle's position; false for a number outside 1 .. 8.
bool TransformHandlePosition(const CFloatRect& box, int nHandle, float* px, float* py);
// The square of 2 / zoom around the handle, normalised.
CFloatRect TransformHandleRect(const CFloatRect& box, int nHandle, float fZoom);
// The first handle whose square holds the point, edges included; 0 for none.
int HitTransformHandle(const CFloatRect& box, float x, float y, float fZoom);
// The edges the handle sits on follow the point.
void DragTransformHandle(CFloatRect& box, int nHandle, float x, float y);
// The factors of the box against the start box (both normalised), the smaller of the two for
// both at a corner handle, and the pivot: the start box's point opposite the handle. A side
// of no length in the start box keeps its factor at 1.
void ComputeTransformScale(CFloatRect start, CFloatRect box, int nHandle, float* pPivotX, float* pPivotY,
                           float* pScaleX, float* pScaleY);
