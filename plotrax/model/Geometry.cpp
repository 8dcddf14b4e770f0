#include "Geometry.h"

#include "core/gbk.h"

#include <cmath>
#include <cstdlib>

namespace {

// The literals the stored layouts were made with; std's pi would move points by a micrometre.
const double kPi = 3.1415926535;
const double kTwoPi = 6.283185307;
const double kHalfPi = 1.57079632675;
const double kThreeHalfPi = 4.71238898025;
const double kPolarDegreesToRadians = 0.017453292519444445;
const double kNearZero = 0.00001;

double Slope(SheetPoint l, SheetPoint r) { return ((double)r.y - l.y) / ((double)r.x - l.x); }

bool Within(int32_t v, int32_t a, int32_t b) { return v >= (a < b ? a : b) && v <= (a < b ? b : a); }

} // namespace

int32_t TruncToInt(double v)
{
    if (v != v)
        return 0;
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return (int32_t)v;
}

int32_t RoundToInt(double v) { return TruncToInt(v >= 0 ? v + 0.5 : v - 0.5); }

int32_t ClampToInt(int64_t v)
{
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return (int32_t)v;
}

bool SolveSplineSlopes(int m, const double* v, const double* h, double* d)
{
    if (m < 2 || m >= kSplineMaxPoints)
        return false;
    double l[kSplineMaxPoints], u[kSplineMaxPoints], r[kSplineMaxPoints], g[kSplineMaxPoints], y[kSplineMaxPoints];
    r[0] = 4 * (v[1] - v[0]) / h[0];
    for (int i = 1; i < m; ++i) {
        l[i] = h[i] / (h[i - 1] + h[i]);
        u[i] = 1 - l[i];
        r[i] = 3 * (l[i] * (v[i] - v[i - 1]) / h[i - 1] + u[i] * (v[i + 1] - v[i]) / h[i]);
    }
    r[m] = 4 * (v[m] - v[m - 1]) / h[m - 1];
    l[m] = 2;
    g[0] = 2.0 / 2.0;
    y[0] = r[0] / 2;
    for (int i = 1; i <= m; ++i) {
        double den = 2 - l[i] * g[i - 1];
        if (i < m)
            g[i] = u[i] / den;
        y[i] = (r[i] - l[i] * y[i - 1]) / den;
    }
    d[m] = y[m];
    for (int i = m - 1; i >= 0; --i)
        d[i] = y[i] - g[i] * d[i + 1];
    return true;
}

int SplineThroughPoints(const SheetPoint* pIn, SheetPoint* pOut, int n, int nStep, int nOutCapacity)
{
    if (pIn == nullptr || n < 3 || n > kSplineMaxPoints || nStep < 1 || nOutCapacity < 0)
        return -1;
    const int m = n - 1;
    double x[kSplineMaxPoints], y[kSplineMaxPoints], h[kSplineMaxPoints], dx[kSplineMaxPoints], dy[kSplineMaxPoints];
    for (int k = 0; k < n; ++k) {
        x[k] = pIn[k].x;
        y[k] = pIn[k].y;
    }
    for (int k = 0; k < m; ++k) {
        h[k] = PointDistance(pIn[k].x, pIn[k].y, pIn[k + 1].x, pIn[k + 1].y);
        if (h[k] < 1.0)
            h[k] = 1.0;
    }
    SolveSplineSlopes(m, x, h, dx);
    SolveSplineSlopes(m, y, h, dy);

    int nWritten = 0;
    SheetPoint last{0, 0};
    // False once pOut is full and another point would follow.
    auto put = [&](SheetPoint p, bool bDropRepeat) {
        if (bDropRepeat && nWritten > 0 && p == last)
            return true;
        if (nWritten >= nOutCapacity)
            return false;
        pOut[nWritten++] = p;
        last = p;
        return true;
    };
    for (int k = 0; k < m; ++k) {
        if (!put(pIn[k], true))
            return nOutCapacity + 1;
        const double hk = h[k];
        double h2 = hk * hk, h3 = hk * hk * hk;
        if (std::fabs(h2) <= kNearZero)
            h2 = kNearZero;
        if (std::fabs(h3) <= kNearZero)
            h3 = kNearZero;
        const double cx2 = 3 * (x[k + 1] - x[k]) / h2 - (2 * dx[k] + dx[k + 1]) / hk;
        const double cx3 = -2 * (x[k + 1] - x[k]) / h3 + (dx[k] + dx[k + 1]) / h2;
        const double cy2 = 3 * (y[k + 1] - y[k]) / h2 - (2 * dy[k] + dy[k + 1]) / hk;
        const double cy3 = -2 * (y[k + 1] - y[k]) / h3 + (dy[k] + dy[k + 1]) / h2;
        for (int64_t j = 1;; ++j) {
            const double t = (double)(j * nStep);
            if (!(t < hk))
                break;
            SheetPoint p{TruncToInt(x[k] + dx[k] * t + cx2 * t * t + cx3 * t * t * t),
                         TruncToInt(y[k] + dy[k] * t + cy2 * t * t + cy3 * t * t * t)};
            if (!put(p, true))
                return nOutCapacity + 1;
        }
    }
    if (!put(pIn[m], false))
        return nOutCapacity + 1;
    return nWritten;
}

double NormalizeAngle(double dAngle)
{
    int32_t n = TruncToInt(dAngle * 100);
    n %= 36000;
    if (n < 0)
        n += 36000;
    return n / 100.0;
}

SheetPoint RotatePoint(double dAngle, int32_t cx, int32_t cy, int32_t px, int32_t py)
{
    const double a = dAngle * kPi / 180;
    return RotateByCosSin(std::cos(a), std::sin(a), cx, cy, px, py);
}

SheetPoint RotateByCosSin(double dCos, double dSin, int32_t cx, int32_t cy, int32_t px, int32_t py)
{
    if (px == cx && py == cy)
        return SheetPoint{px, py};
    const double rx = (double)px - cx, ry = (double)py - cy;
    return SheetPoint{TruncToInt(cx + rx * dCos - ry * dSin), TruncToInt(cy + ry * dCos + rx * dSin)};
}

int SegmentIntersection(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy, int32_t dx,
                        int32_t dy, SheetPoint* pOut, int* pFlag)
{
    const SheetPoint a{ax, ay}, b{bx, by}, c{cx, cy}, d{dx, dy};
    if (a == b || c == d)
        return 0;
    const SheetPoint l1 = a.x <= b.x ? a : b, r1 = a.x <= b.x ? b : a;
    const SheetPoint l2 = c.x <= d.x ? c : d, r2 = c.x <= d.x ? d : c;
    const bool bVertical1 = l1.x == r1.x, bVertical2 = l2.x == r2.x;
    const bool bHorizontal1 = l1.y == r1.y, bHorizontal2 = l2.y == r2.y;
    if ((bVertical1 && bVertical2) || (bHorizontal1 && bHorizontal2))
        return 0;
    const int32_t nLow1 = a.y < b.y ? a.y : b.y, nHigh1 = a.y < b.y ? b.y : a.y;
    const bool bBelow = c.y < nLow1 && d.y < nLow1, bAbove = c.y > nHigh1 && d.y > nHigh1;
    if (r1.x < l2.x || r2.x < l1.x || bBelow || bAbove) {
        *pFlag = 0;
        return 0;
    }

    SheetPoint X;
    if (bVertical1) {
        const double k2 = Slope(l2, r2);
        X = SheetPoint{l1.x, ClampToInt((int64_t)l2.y + RoundToInt(k2 * ((double)l1.x - l2.x)))};
    } else {
        const double k1 = Slope(l1, r1);
        if (bVertical2) {
            X = SheetPoint{l2.x, ClampToInt((int64_t)l1.y + RoundToInt(k1 * ((double)l2.x - l1.x)))};
        } else {
            const double k2 = Slope(l2, r2);
            if (bHorizontal1) {
                X = SheetPoint{ClampToInt((int64_t)l2.x + RoundToInt(((double)l1.y - l2.y) / k2)), l1.y};
            } else if (bHorizontal2) {
                X = SheetPoint{ClampToInt((int64_t)l1.x + RoundToInt(((double)l2.y - l1.y) / k1)), l2.y};
            } else {
                if (std::fabs(k1 - k2) <= kNearZero)
                    return 0;
                const double x = (l2.y - l2.x * k2 - l1.y + l1.x * k1) / (k1 - k2);
                X = SheetPoint{TruncToInt(x), ClampToInt((int64_t)l1.y + RoundToInt(k1 * (x - l1.x)))};
            }
        }
    }
    *pOut = X;
    const bool bOn = Within(X.x, a.x, b.x) && Within(X.y, a.y, b.y) && Within(X.x, c.x, d.x) && Within(X.y, c.y, d.y);
    *pFlag = bOn ? 1 : 0;
    return bOn ? 1 : 0;
}

SheetPoint PolarPoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x0, int32_t y0, double dTurn,
                      double dLength)
{
    const double ddx = (double)x2 - x1, ddy = (double)y2 - y1;
    double theta;
    if (std::fabs(ddy) <= kNearZero)
        theta = x2 > x1 ? 0 : kPi;
    else if (std::fabs(ddx) <= kNearZero)
        theta = y2 > y1 ? kHalfPi : kThreeHalfPi;
    else if (x2 > x1 && y2 > y1)
        theta = std::atan(ddy / ddx);
    else if (x2 < x1 && y2 > y1)
        theta = kPi - std::atan(ddy / -ddx);
    else if (x2 < x1)
        theta = std::atan(-ddy / -ddx) + kPi;
    else
        theta = kTwoPi - std::atan(-ddy / ddx);
    const double phi = (theta * 180 / kPi + dTurn) * kPolarDegreesToRadians;
    return SheetPoint{TruncToInt(x0 + dLength * std::cos(phi)), TruncToInt(y0 + dLength * std::sin(phi))};
}

double PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const double ddx = (double)x2 - x1, ddy = (double)y2 - y1;
    return std::sqrt(ddx * ddx + ddy * ddy);
}

char* ToCapitals(char* psz)
{
    if (psz == nullptr)
        return psz;
    for (char* p = psz; *p != 0;) {
        if (gbk::IsLeadByte((unsigned char)*p) && p[1] != 0) {
            p += 2;
            continue;
        }
        if (*p >= 'a' && *p <= 'z')
            *p = (char)(*p - 32);
        ++p;
    }
    return psz;
}
