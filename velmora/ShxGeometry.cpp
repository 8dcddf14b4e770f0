#include "ShxGeometry.h"

#include "ShxMath.h"

#include <cmath>
#include <new>
#include <utility>

double ShxLegacyPi() { return 2.0 * asin(1.0); }

int32_t ShxClampToInt(int64_t v)
{
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return (int32_t)v;
}

ShxIntPoint ShxAddPoints(ShxIntPoint a, ShxIntPoint b)
{
    return ShxIntPoint{ShxClampToInt((int64_t)a.x + b.x), ShxClampToInt((int64_t)a.y + b.y)};
}

ShxIntPoint ShxSubtractPoints(ShxIntPoint a, ShxIntPoint b)
{
    return ShxIntPoint{ShxClampToInt((int64_t)a.x - b.x), ShxClampToInt((int64_t)a.y - b.y)};
}

ShxIntPoint ShxRotatePoint(ShxIntPoint p, double degrees, bool bRotate)
{
    const double theta = (bRotate ? degrees : 0.0) / 180.0 * ShxLegacyPi();
    const double c = cos(theta), s = sin(theta);
    return ShxIntPoint{ShxTruncToInt(p.x * c - p.y * s + 0.5), ShxTruncToInt(p.x * s + p.y * c + 0.5)};
}

ShxIntPoint ShxMiddlePoint(ShxIntPoint a, ShxIntPoint b)
{
    return ShxIntPoint{(int32_t)(((int64_t)a.x + b.x) / 2), (int32_t)(((int64_t)a.y + b.y) / 2)};
}

bool ShxCircleCentre(ShxIntPoint p1, ShxIntPoint p2, ShxIntPoint p3, ShxIntPoint& centre)
{
    const double ux = (double)p2.x - p1.x, uy = (double)p2.y - p1.y;
    const double vx = (double)p3.x - p1.x, vy = (double)p3.y - p1.y;
    // The squares in double: in 32 bits they overflow from 46341 units on.
    double a[4] = {2.0 * ux, 2.0 * uy, 2.0 * vx, 2.0 * vy};
    double b[2] = {ux * ux + uy * uy, vx * vx + vy * vy};
    if (!ShxSolveLinear(a, b, 2))
        return false;
    centre = ShxIntPoint{ShxClampToInt((int64_t)p1.x + ShxTruncToInt(b[0])),
                         ShxClampToInt((int64_t)p1.y + ShxTruncToInt(b[1]))};
    return true;
}

namespace {

bool CountsAsZero(double d) { return d + 1.0 == 1.0; }

} // namespace

int ShxSolveLinear(double* a, double* b, int n)
{
    if (n < 1)
        return 0;
    int* js = new (std::nothrow) int[n];
    if (js == nullptr)
        return 0;
    auto at = [a, n](int i, int j) -> double& { return a[(size_t)i * n + j]; };
    for (int k = 0; k + 1 < n; ++k) {
        double dMax = 0.0;
        int r = k;
        js[k] = k;
        for (int i = k; i < n; ++i)
            for (int j = k; j < n; ++j)
                if (fabs(at(i, j)) > dMax) {
                    dMax = fabs(at(i, j));
                    r = i;
                    js[k] = j;
                }
        if (CountsAsZero(dMax)) {
            delete[] js;
            return 0;
        }
        if (js[k] != k)
            for (int i = 0; i < n; ++i)
                std::swap(at(i, k), at(i, js[k]));
        if (r != k) {
            for (int j = k; j < n; ++j)
                std::swap(at(k, j), at(r, j));
            std::swap(b[k], b[r]);
        }
        const double pivot = at(k, k);
        for (int j = k + 1; j < n; ++j)
            at(k, j) /= pivot;
        b[k] /= pivot;
        for (int i = k + 1; i < n; ++i) {
            for (int j = k + 1; j < n; ++j)
                at(i, j) -= at(i, k) * at(k, j);
            b[i] -= at(i, k) * b[k];
        }
    }
    if (CountsAsZero(fabs(at(n - 1, n - 1)))) {
        delete[] js;
        return 0;
    }
    b[n - 1] /= at(n - 1, n - 1);
    for (int i = n - 2; i >= 0; --i) {
        double sum = 0.0;
        for (int j = i + 1; j < n; ++j)
            sum += at(i, j) * b[j];
        b[i] -= sum;
    }
    js[n - 1] = n - 1;
    for (int k = n - 1; k >= 0; --k)
        if (js[k] != k)
            std::swap(b[k], b[js[k]]);
    delete[] js;
    return 1;
}

double ShxArcStartAngle(double dx, double dy, double sweep, int direction)
{
    if (direction == 0)
        return 0.0;
    const bool bCounter = direction > 0;
    const double a = bCounter ? dy : -dy, b = bCounter ? -dx : dx;
    double base;
    if (a == 0.0)
        base = b >= 0.0 ? 90.0 : 270.0;
    else
        base = atan(b / a) * 180.0 / ShxLegacyPi() + (a < 0.0 ? 180.0 : 0.0);
    return bCounter ? base - sweep / 2.0 : base + sweep / 2.0;
}
