#include "OutlineEdit.h"

#include <cmath>

namespace {
double Sq(GridPoint a, GridPoint b)
{
    const double dx = (double)a.x - b.x, dy = (double)a.y - b.y;
    return dx * dx + dy * dy;
}

int Nearest(const std::vector<GridPoint>& aPoints, GridPoint p, double dBest)
{
    int nBest = -1;
    for (size_t i = 0; i < aPoints.size(); i++) {
        const double d = std::sqrt(Sq(aPoints[i], p));
        if (d < dBest) {
            dBest = d;
            nBest = (int)i;
        }
    }
    return nBest;
}

int RoundHalfAway(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }
} // namespace

int FindNearestPoint(const std::vector<GridPoint>& aPoints, GridPoint p, double dLimit)
{
    return Nearest(aPoints, p, dLimit);
}

int OutlineInsertIndex(const std::vector<GridPoint>& aOutline, GridPoint p)
{
    const int a = Nearest(aOutline, p, 10000.0);
    if (a < 0)
        return aOutline.empty() ? -1 : 0;
    const GridPoint A = aOutline[(size_t)a], B = aOutline[(size_t)(a + 1) % aOutline.size()];
    const double pa = Sq(p, A), ab = Sq(A, B), pb = Sq(p, B);
    if (pa + ab - pb >= 0 && pb + ab - pa >= 0)
        return a + 1;
    return a;
}

int CurveInsertIndex(const std::vector<GridPoint>& aPoints, GridPoint p)
{
    const int n = (int)aPoints.size();
    if (n == 0)
        return -1;
    int b = Nearest(aPoints, p, 10000.0);
    if (b < 0)
        b = n - 1;
    if (b == 0)
        return 0;
    if (b == n - 1)
        return n;
    const GridPoint A = aPoints[(size_t)(b - 1)], B = aPoints[(size_t)b];
    const double ab = Sq(A, B), ap = Sq(A, p), bp = Sq(B, p);
    if (ab + ap - bp > 0 && bp + ab - ap > 0)
        return b;
    return b + 1;
}

std::vector<GridPoint> OutlineRun(const std::vector<GridPoint>& aOutline, int w, int m, bool bForward)
{
    std::vector<GridPoint> run;
    const int n = (int)aOutline.size();
    if (w < 0 || m < 0 || w >= n || m >= n)
        return run;
    for (int i = w;; i = bForward ? (i + 1) % n : (i + n - 1) % n) {
        run.push_back(aOutline[(size_t)i]);
        if (i == m)
            break;
    }
    return run;
}

std::vector<GridPoint> StretchOutline(const std::vector<GridPoint>& aOutline, GridBox box, int nHandle, double x,
                                      double y)
{
    bool bX = true, bY = true;
    double ox = box.left, oy = box.top, nx = 0, ny = 0;
    const double w = (double)box.right - box.left, h = (double)box.bottom - box.top;
    switch (nHandle) {
    case handleTopLeft: ox = box.right, oy = box.bottom, nx = box.right - x, ny = box.bottom - y; break;
    case handleTop: bX = false, oy = box.bottom, ny = box.bottom - y; break;
    case handleTopRight: ox = box.left, oy = box.bottom, nx = x - box.left, ny = box.bottom - y; break;
    case handleRight: bY = false, ox = box.left, nx = x - box.left; break;
    case handleBottomRight: ox = box.left, oy = box.top, nx = x - box.left, ny = y - box.top; break;
    case handleBottom: bX = false, oy = box.top, ny = y - box.top; break;
    case handleBottomLeft: ox = box.right, oy = box.top, nx = box.right - x, ny = y - box.top; break;
    case handleLeft: bY = false, ox = box.right, nx = box.right - x; break;
    default: return aOutline;
    }
    double fx = bX && w > 0 ? nx / w : 1.0, fy = bY && h > 0 ? ny / h : 1.0;
    if (fx <= 0)
        fx = 1.0;
    if (fy <= 0)
        fy = 1.0;
    std::vector<GridPoint> out;
    out.reserve(aOutline.size());
    for (const GridPoint& p : aOutline)
        out.push_back(GridPoint{RoundHalfAway((p.x - ox) * fx + ox), RoundHalfAway((p.y - oy) * fy + oy)});
    return out;
}
