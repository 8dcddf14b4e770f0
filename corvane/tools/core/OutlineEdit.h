// Point edits of outlines and curves: the nearest point, where a new point goes, the run of
// a neighbour's outline that closes a joined border, and the stretch of an outline by one of
// the eight handles of its box. Image pixel coordinates. Portable.
#pragma once
#include "GridLattice.h"

#include <vector>

// The first point nearest to p with a distance below dLimit; -1 when none is.
int FindNearestPoint(const std::vector<GridPoint>& aPoints, GridPoint p, double dLimit);

// Where a point p Ctrl-clicked near a closed outline goes: after the nearest point A when
// neither angle of the triangle p, A, B (B the point after A) is obtuse, else before A.
// The index to insert at; -1 for an empty outline.
int OutlineInsertIndex(const std::vector<GridPoint>& aOutline, GridPoint p);

// Where a point p Ctrl-clicked near an open curve goes (positions, not the stored marks):
// before the first, after the last, else between the nearest B and the point before it when
// both angles there are acute, otherwise after B. -1 for no points.
int CurveInsertIndex(const std::vector<GridPoint>& aPoints, GridPoint p);

// The outline points from w to m going forward (wrapping past the end) or backward.
std::vector<GridPoint> OutlineRun(const std::vector<GridPoint>& aOutline, int w, int m, bool bForward);

// The handles of a box, clockwise from the top-left corner.
enum { handleTopLeft, handleTop, handleTopRight, handleRight, handleBottomRight, handleBottom, handleBottomLeft,
       handleLeft, kStretchHandles };

// The outline moved so that handle nHandle of box reaches (x, y): scaled about the opposite
// corner or edge along the handle's axes; a factor that is not positive counts as 1.
std::vector<GridPoint> StretchOutline(const std::vector<GridPoint>& aOutline, GridBox box, int nHandle, double x,
                                      double y);
