// What the transform tools of grids and outlines draw and show: the box in red, stippled,
// with its eight handle squares, and the sizing cursor of a handle, which the frame keeps
// over the view. GL calls need the view's rendering context to be current.
#pragma once
#include "fw.h"

#include "TransformBox.h"

void DrawTransformFrame(const CFloatRect& box, float fZoom);
// Nothing for a number outside 1 .. 8.
void ShowHandleCursor(int nHandle);
