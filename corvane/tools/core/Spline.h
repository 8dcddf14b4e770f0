// The smooth curve through a row of points (cubic pieces over the chord length, the end
// pieces parabolic), sampled at whole steps along each chord, and the path of the curve
// tool built from corner and smooth control points. Every writer is given the room of its
// output and never passes it. Portable.
#pragma once
#include "GridLattice.h"

// The solver's rows: a spline is computed over at most this many points; a longer row is
// computed in pieces of at most this many that share their end points.
const int kMaxSplineKnots = 100;
// The room of a shape's path and of the curve's control points.
const int kMaxPathPoints = 5000;
const int kMaxCurveControls = 5000;

// A curve control point below this x is a smooth point stored 10000 to the upper left.
const int kSmoothMark = -5000;
const int kSmoothShift = 10000;

inline bool IsSmoothControl(const GridPoint& p) { return p.x < kSmoothMark; }
inline GridPoint ControlPosition(const GridPoint& p)
{
    return IsSmoothControl(p) ? GridPoint{p.x + kSmoothShift, p.y + kSmoothShift} : p;
}

// The slopes M[0..m] of one coordinate v[0..m] over the chord lengths L[0..m-1]; false, and
// nothing written, for m outside 2..kMaxSplineKnots - 1.
bool SolveSplineSlopes(int m, const double* v, const double* L, double* M);

// Samples the curve through pIn[0..n-1] with the step into pOut, which has room for
// nCapacity points; the last input point always ends the output, so a curve that would
// pass the room ends straight at it. The number of points written, or -1 for n < 3, a step
// below 1 or a room below 2.
int SampleSpline(const GridPoint* pIn, GridPoint* pOut, int n, int nStep, int nCapacity);

// The curve tool's path: corner to corner straight, each run of smooth points with the
// corners around it sampled at step 1, a run of fewer than three points straight; the last
// control point ends the path, also when the room runs out. Returns the points written.
int BuildCurvePath(const GridPoint* pControls, int n, GridPoint* pOut, int nCapacity);
