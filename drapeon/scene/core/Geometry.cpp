#include "Geometry.h"

#include "ViewZoom.h"

#include <algorithm>
#include <cmath>

namespace {

const double kDegreesPerRadian = 57.295780490442965;
const double kRadiansPerDegree = 0.017453292222222222;

// acos of a cosine that rounding may have pushed just past -1 or 1.
double SafeAcos(double c) { return std::acos(std::max(-1.0, std::min(1.0, c))); }

double Hypot(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

} // namespace

int64_t RoundHalfAway(double x) { return (int64_t)(x >= 0 ? x + 0.5 : x - 0.5); }

double ControlPointDistance(const CControlPoint& a, const CControlPoint& b)
{
    return PointDistance(a.m_fX, a.m_fY, b.m_fX, b.m_fY);
}

double PointDistance(float x1, float y1, float x2, float y2) { return Hypot((double)x2 - x1, (double)y2 - y1); }

bool MatrixMultiply4(const float* first, int nRows1, int nCols1, const float* second, int nRows2, int nCols2,
                     float* product)
{
    if (nCols1 != nRows2 || nRows1 < 0 || nCols1 < 0 || nCols2 < 0 || nCols1 > 4 || nCols2 > 4)
        return false;
    for (int i = 0; i < nRows1; i++)
        for (int j = 0; j < nCols2; j++) {
            float sum = 0;
            for (int k = 0; k < nCols1; k++)
                sum += first[4 * i + k] * second[4 * k + j];
            product[4 * i + j] = sum;
        }
    return true;
}

double DirectionAngleDegrees(float x1, float y1, float x2, float y2)
{
    const double ax = 20000, ay = 0;
    double vx = (double)x2 - x1, vy = (double)y2 - y1;
    double length = Hypot(vx, vy);
    // A vector of no length has no direction; 0 keeps the rotate tool's grid in numbers.
    if (length == 0)
        return 0;
    double angle = SafeAcos((ax * vx + ay * vy) / (Hypot(ax, ay) * length)) * kDegreesPerRadian;
    return y2 < y1 ? 360 - angle : angle;
}

double DirectionAngleRadians(float x0, float y0, float x1, float y1)
{
    if (x1 > x0) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    double dx = (double)x1 - x0, dy = -((double)y1 - y0);
    if (dx == 0)
        return dy == 0 ? 0 : dy > 0 ? 1.5707963 : 4.7123889;
    return std::atan(dy / dx) + 3.1415926;
}

void SegmentRatios(const CControlPoint& a, const CControlPoint& b, const CControlPoint& c, float* pRx, float* pRy)
{
    if (std::fabs(c.m_fX - a.m_fX) > 2 && std::fabs(c.m_fY - a.m_fY) > 2) {
        *pRx = (c.m_fX - a.m_fX) / (b.m_fX - a.m_fX);
        *pRy = (c.m_fY - a.m_fY) / (b.m_fY - a.m_fY);
    }
}

double VertexAngle(const CControlPoint& a, const CControlPoint& b, const CControlPoint& c)
{
    double ac = ControlPointDistance(a, c), ab = ControlPointDistance(a, b), bc = ControlPointDistance(b, c);
    if (ac <= 1e-8 || ab <= 1e-8)
        return 0;
    return SafeAcos((ac * ac + ab * ab - bc * bc) / (2 * ac * ab));
}

void PlaneNormal(const CControlPoint& a, const CControlPoint& b, const CControlPoint& c, float* pNormal)
{
    double ux = (double)b.m_fX - a.m_fX, uy = (double)b.m_fY - a.m_fY, uz = (double)b.m_fZ - a.m_fZ;
    double vx = (double)c.m_fX - a.m_fX, vy = (double)c.m_fY - a.m_fY, vz = (double)c.m_fZ - a.m_fZ;
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (length == 0) {
        pNormal[0] = pNormal[1] = 0;
        pNormal[2] = 1;
        return;
    }
    pNormal[0] = (float)(nx / length);
    pNormal[1] = (float)(ny / length);
    pNormal[2] = (float)(nz / length);
}

double SignedTriangleArea(const CControlPoint& a, const CControlPoint& b, const CControlPoint& c)
{
    return (((double)b.m_fX - a.m_fX) * ((double)c.m_fY - b.m_fY) -
            ((double)b.m_fY - a.m_fY) * ((double)c.m_fX - b.m_fX)) /
           2;
}

namespace {
template <class At> bool FanIsCounterClockwise(int n, At at)
{
    if (n < 3)
        return false;
    double sum = 0;
    for (int i = 1; i <= n - 2; i++)
        sum += SignedTriangleArea(at(0), at(i), at(i + 1));
    return sum > 0;
}
} // namespace

bool IsCounterClockwiseList(CControlPoint* const* ppPoints, int nCount)
{
    return FanIsCounterClockwise(nCount, [ppPoints](int i) -> const CControlPoint& { return *ppPoints[i]; });
}

bool IsCounterClockwiseArray(const CPointArray& points)
{
    return FanIsCounterClockwise((int)points.size(), [&points](int i) -> const CControlPoint& { return points[i]; });
}

bool HitPolylineSegment(const CPointArray& points, const CControlPoint& p, int* pIndex)
{
    double tolerance = 2.0 / ViewZoom();
    for (int i = 0; i + 1 < (int)points.size(); i++) {
        const CControlPoint &a = points[i], &b = points[i + 1];
        float fx, fy;
        ProjectPointOnLine(&fx, &fy, p.m_fX, p.m_fY, a.m_fX, a.m_fY, b.m_fX, b.m_fY);
        if (PointInSegmentSpan(fx, fy, a.m_fX, a.m_fY, b.m_fX, b.m_fY) &&
            PointLineDistance(p.m_fX, p.m_fY, a.m_fX, a.m_fY, b.m_fX, b.m_fY) <= tolerance) {
            *pIndex = i;
            return true;
        }
    }
    return false;
}

double PointLineDistance(float px, float py, float ax, float ay, float bx, float by)
{
    if (ax == bx && ay == by)
        return PointDistance(px, py, ax, ay);
    float fx, fy;
    ProjectPointOnLine(&fx, &fy, px, py, ax, ay, bx, by);
    return PointDistance(px, py, fx, fy);
}

void ProjectPointOnLine(float* pfx, float* pfy, float px, float py, float ax, float ay, float bx, float by)
{
    if (ax == bx && ay == by) {
        *pfx = ax;
        *pfy = ay;
    } else if (ay == by) {
        *pfx = px;
        *pfy = ay;
    } else if (ax == bx) {
        *pfx = ax;
        *pfy = py;
    } else {
        double dx = (double)bx - ax, dy = (double)by - ay;
        double t = (dx * ((double)py - ay) - dy * ((double)px - ax)) / (dx * dx + dy * dy);
        *pfx = (float)(px + dy * t);
        *pfy = (float)(py - dx * t);
    }
}

bool PointInSegmentSpan(float px, float py, float ax, float ay, float bx, float by)
{
    if (ax == bx && ay == by)
        return false;
    if ((px == ax && py == ay) || (px == bx && py == by))
        return true;
    // Each point as a value along the segment's line.
    auto along = [&](float x, float y) -> double {
        if (ay == by)
            return x;
        if (ax == bx)
            return y;
        return y + ((double)ax - bx) / ((double)ay - by) * x;
    };
    double va = along(ax, ay), vb = along(bx, by), vp = along(px, py);
    return std::min(va, vb) <= vp && vp <= std::max(va, vb);
}

double SignedLineDistance(float px, float py, float ax, float ay, float bx, float by)
{
    if (ax == bx)
        return SignOf(by - ay) * ((double)px - ax);
    if (ay == by)
        return SignOf(bx - ax) * ((double)ay - py);
    double s = ((double)by - ay) / ((double)bx - ax);
    return SignOf(bx - ax) * (((double)ay - py) - ((double)ax - px) * s) / std::sqrt(s * s + 1);
}

int SignOf(float v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

void OffsetPoint(float* pox, float* poy, float bx, float by, float ax, float ay, float cx, float cy, float fAlong,
                 float fAcross)
{
    double dx = (double)cx - ax, dy = (double)cy - ay;
    double length = Hypot(dx, dy);
    if (length == 0) {
        *pox = bx;
        *poy = by;
        return;
    }
    double ux = dx / length, uy = dy / length;
    *pox = (float)(bx + fAlong * ux + fAcross * uy);
    *poy = (float)(by + fAlong * uy - fAcross * ux);
}

int NearestOutlinePoint(float* px, float* py, const CPointArray& points)
{
    int n = (int)points.size();
    if (n == 0)
        return -1;
    double best = PointDistance(*px, *py, points[0].m_fX, points[0].m_fY);
    int nBest = 0;
    bool bSegment = false;
    for (int i = 1; i < n; i++) {
        const CControlPoint &a = points[i - 1], &b = points[i];
        bool bInSpan = PointInSegmentSpan(*px, *py, a.m_fX, a.m_fY, b.m_fX, b.m_fY);
        double candidate = bInSpan ? std::fabs(SignedLineDistance(*px, *py, a.m_fX, a.m_fY, b.m_fX, b.m_fY))
                                   : PointDistance(*px, *py, b.m_fX, b.m_fY);
        if (candidate < best) {
            best = candidate;
            nBest = i;
            bSegment = bInSpan;
        }
    }
    if (!bSegment) {
        *px = points[nBest].m_fX;
        *py = points[nBest].m_fY;
        return nBest;
    }
    const CControlPoint& a = points[nBest == 0 ? n - 1 : nBest - 1];
    const CControlPoint& b = points[nBest];
    ProjectPointOnLine(px, py, *px, *py, a.m_fX, a.m_fY, b.m_fX, b.m_fY);
    return nBest == 0 ? n - 1 : nBest;
}

CControlPoint RotateByDegrees(double fDegrees, const CControlPoint& center, const CControlPoint& p)
{
    double c = std::cos(fDegrees * kRadiansPerDegree), s = std::sin(fDegrees * kRadiansPerDegree);
    if (p.Equals(center))
        return p;
    double dx = (double)p.m_fX - center.m_fX, dy = (double)p.m_fY - center.m_fY;
    return CControlPoint((float)(center.m_fX + dx * c - dy * s), (float)(center.m_fY + dy * c + dx * s), p.m_fZ);
}

bool PointInPointerList(const CControlPoint& p, CControlPoint* const* ppPoints, int nCount)
{
    for (int i = 0; i < nCount; i++)
        if (ppPoints[i]->m_fX == p.m_fX && ppPoints[i]->m_fY == p.m_fY)
            return true;
    return false;
}

bool PointInPointArray(const CControlPoint& p, const CPointArray& points)
{
    for (const CControlPoint& q : points)
        if (q.m_fX == p.m_fX && q.m_fY == p.m_fY)
            return true;
    return false;
}
