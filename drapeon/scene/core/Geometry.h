// Free functions on points and control points that the view, the editing tools, grids,
// outlines and topstitch lines share: distances, angles, projections, segment hit tests, the
// nearest point of an outline, a matrix product, rotation, the orientation test, and the curve
// machinery that turns corner and curve points into a dense point list through a cubic spline
// with chord-length parameters. Model units, y up, unless a function says otherwise; planar
// functions use x and y only; zoom-sized tolerances keep their size on screen. Portable.
//
// Point lists come in two shapes: a pointer list (the shared points of an outline or of the
// main frame, given as the first pointer and the count) and a point array (points held by
// value, as the curve functions make them).
#pragma once
#include "ControlPoint.h"

#include <cstdint>
#include <vector>

typedef std::vector<CControlPoint> CPointArray;
// Rows of points: a grid's net of shared points, and the samples and meshes held by value.
typedef std::vector<CControlPoint*> CPointRow;
typedef std::vector<CPointRow> CPointNet;
typedef std::vector<CPointArray> CPointMatrix;

// The most samples one spline call makes; a longer curve or a finer step is refused.
const int kMaxSplineSamples = 200000;
// Consecutive spline points closer than this count as one: a zero chord has no direction.
const float kSplineMinChord = 1e-6f;

// x + 0.5 for x >= 0, x - 0.5 otherwise, truncated towards zero.
int64_t RoundHalfAway(double x);
double ControlPointDistance(const CControlPoint& a, const CControlPoint& b);
double PointDistance(float x1, float y1, float x2, float y2);
// product[i][j] = sum of first[i][k] x second[k][j], all stored with a row stride of 4;
// false and nothing written when the inner sizes differ or a matrix is wider than 4.
bool MatrixMultiply4(const float* first, int nRows1, int nCols1, const float* second, int nRows2, int nCols2,
                     float* product);
// Direction of the vector from point 1 to point 2 in degrees, 0 .. 360 counter-clockwise from
// the positive x axis; 0 for a vector of no length.
double DirectionAngleDegrees(float x1, float y1, float x2, float y2);
// Angle of the line through two points in radians with y pointing down: pi/2 .. 3 pi/2, 0 for
// two equal points.
double DirectionAngleRadians(float x0, float y0, float x1, float y1);
// (c - a) / (b - a) per axis, written only when c is more than 2 units from a on both axes.
void SegmentRatios(const CControlPoint& a, const CControlPoint& b, const CControlPoint& c, float* pRx, float* pRy);
// The angle at a between the directions to b and to c, in radians; 0 when b or c lies on a.
double VertexAngle(const CControlPoint& a, const CControlPoint& b, const CControlPoint& c);
// Unit normal (b - a) x (c - a); (0, 0, 1) for three points on a line.
void PlaneNormal(const CControlPoint& a, const CControlPoint& b, const CControlPoint& c, float* pNormal);
// Half the cross product of (b - a) and (c - b): positive for a counter-clockwise triangle.
double SignedTriangleArea(const CControlPoint& a, const CControlPoint& b, const CControlPoint& c);
// Whether a closed polygon runs counter-clockwise (y up); false for fewer than three points.
bool IsCounterClockwiseList(CControlPoint* const* ppPoints, int nCount);
bool IsCounterClockwiseArray(const CPointArray& points);
// The first segment of an open polyline whose span holds the foot of p and whose line lies
// within 2 / zoom of p; *pIndex is its first point.
bool HitPolylineSegment(const CPointArray& points, const CControlPoint& p, int* pIndex);
double PointLineDistance(float px, float py, float ax, float ay, float bx, float by);
// The foot of the perpendicular from p on the line through a and b (a itself when a equals b).
void ProjectPointOnLine(float* pfx, float* pfy, float px, float py, float ax, float ay, float bx, float by);
// Whether the projection of p on the segment's line falls between its ends, ends included.
bool PointInSegmentSpan(float px, float py, float ax, float ay, float bx, float by);
double SignedLineDistance(float px, float py, float ax, float ay, float bx, float by);
int SignOf(float v);
// The base point moved along the direction from a to c and across it (to the right of it);
// the base point itself for a segment of no length.
void OffsetPoint(float* pox, float* poy, float bx, float by, float ax, float ay, float cx, float cy, float fAlong,
                 float fAcross);
// Moves p onto the nearest point of an open polyline and returns the index of the vertex or of
// the segment's second point; the earlier wins ties. -1 and p unchanged for no points.
int NearestOutlinePoint(float* px, float* py, const CPointArray& points);
// p turned about center; a new point with handles of its own (SetPosition), or a copy of p
// when p is the centre.
CControlPoint RotateByDegrees(double fDegrees, const CControlPoint& center, const CControlPoint& p);

// Samples the cubic spline through the points at the given step of the chord-length
// parameter: *pOut becomes the samples and *pCount their number; they end exactly on the last
// point. Two points give the two points themselves. Nothing changes, and the result is false,
// for fewer than two points, a step that is not above 0, or more than kMaxSplineSamples
// samples.
bool SplineThroughPoints(CPointArray* pOut, const CPointArray& in, int* pCount, float fStep);
// The samples of SplineThroughPoints at the step; none when it refuses.
CPointArray SplineSamples(const CPointArray& points, float fStep);
// Copies of shared points, by value.
CPointArray CopiesOf(const CPointRow& points);
// The dense point list of a closed curve: corners as they are, curved stretches sampled one
// model unit apart. The first point becomes a corner.
void BuildCurvePoints(CControlPoint* const* ppPoints, int nCount, CPointArray* pOut);
// The section of a line of shared points between two corner points that passes near the click,
// over the pairs of consecutive points (and the last with the first when closed): a straight
// one within 2 model units of the foot of the perpendicular, a run of curve points within the
// polyline tolerance of its spline at the step. Equal points are not repeated in a run.
bool CollectSectionNear(CControlPoint* const* ppPoints, int nCount, bool bClosed, float fStep,
                        const CControlPoint& click, CPointRow* pSection);
// Whether an element has exactly p's x and y.
bool PointInPointerList(const CControlPoint& p, CControlPoint* const* ppPoints, int nCount);
bool PointInPointArray(const CControlPoint& p, const CPointArray& points);
