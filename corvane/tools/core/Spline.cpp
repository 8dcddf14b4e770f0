#include "Spline.h"

#include <cmath>
#include <vector>

namespace {
int RoundHalfAway(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

double NotTiny(double v) { return std::fabs(v) <= 0.00001 ? 0.00001 : v; }

// One piece of at most kMaxSplineKnots points (n >= 3): its samples without its last point,
// at most nRoom of them. Returns how many were written.
int SamplePiece(const GridPoint* p, int n, int nStep, GridPoint* pOut, int nRoom)
{
    const int m = n - 1;
    double L[kMaxSplineKnots], vx[kMaxSplineKnots], vy[kMaxSplineKnots];
    double Mx[kMaxSplineKnots], My[kMaxSplineKnots];
    for (int i = 0; i < n; i++) {
        vx[i] = p[i].x;
        vy[i] = p[i].y;
    }
    for (int i = 0; i < m; i++) {
        const double dx = vx[i + 1] - vx[i], dy = vy[i + 1] - vy[i];
        L[i] = std::sqrt(dx * dx + dy * dy);
        if (L[i] < 1.0)
            L[i] = 1.0;
    }
    if (!SolveSplineSlopes(m, vx, L, Mx) || !SolveSplineSlopes(m, vy, L, My))
        return 0;
    int k = 0;
    for (int i = 0; i < m && k < nRoom; i++) {
        pOut[k++] = p[i];
        const double l = NotTiny(L[i]), l2 = NotTiny(L[i] * L[i]), l3 = NotTiny(L[i] * L[i] * L[i]);
        const double dx = vx[i + 1] - vx[i], dy = vy[i + 1] - vy[i];
        const double a2x = 3 * dx / l2 - (2 * Mx[i] + Mx[i + 1]) / l, a3x = (Mx[i] + Mx[i + 1]) / l2 - 2 * dx / l3;
        const double a2y = 3 * dy / l2 - (2 * My[i] + My[i + 1]) / l, a3y = (My[i] + My[i + 1]) / l2 - 2 * dy / l3;
        for (double t = nStep; t < L[i] && k < nRoom; t += nStep) {
            const double x = ((a3x * t + a2x) * t + Mx[i]) * t + vx[i];
            const double y = ((a3y * t + a2y) * t + My[i]) * t + vy[i];
            pOut[k++] = GridPoint{(int32_t)x, (int32_t)y};
        }
    }
    return k;
}
} // namespace

bool SolveSplineSlopes(int m, const double* v, const double* L, double* M)
{
    if (m < 2 || m >= kMaxSplineKnots)
        return false;
    // Thomas algorithm: c and d hold the eliminated upper diagonal and right side.
    double c[kMaxSplineKnots], d[kMaxSplineKnots];
    c[0] = 1.0;
    d[0] = 2.0 * (v[1] - v[0]) / L[0];
    for (int k = 1; k < m; k++) {
        const double l = L[k] / (L[k - 1] + L[k]), u = L[k - 1] / (L[k - 1] + L[k]);
        const double r = 3.0 * (l * (v[k] - v[k - 1]) / L[k - 1] + u * (v[k + 1] - v[k]) / L[k]);
        const double den = 2.0 - l * c[k - 1];
        c[k] = u / den;
        d[k] = (r - l * d[k - 1]) / den;
    }
    const double rLast = 4.0 * (v[m] - v[m - 1]) / L[m - 1];
    M[m] = (rLast - 2.0 * d[m - 1]) / (2.0 - 2.0 * c[m - 1]);
    for (int k = m - 1; k >= 0; k--)
        M[k] = d[k] - c[k] * M[k + 1];
    return true;
}

int SampleSpline(const GridPoint* pIn, GridPoint* pOut, int n, int nStep, int nCapacity)
{
    if (pIn == nullptr || pOut == nullptr || n < 3 || nStep < 1 || nCapacity < 2)
        return -1;
    // The last slot stays for the last point.
    const int nRoom = nCapacity - 1;
    int k = 0;
    for (int s = 0; s < n - 1 && k < nRoom;) {
        int e = s + kMaxSplineKnots - 1;
        if (e > n - 1)
            e = n - 1;
        if (e - s + 1 >= 3) {
            k += SamplePiece(pIn + s, e - s + 1, nStep, pOut + k, nRoom - k);
        } else {
            for (int i = s; i < e && k < nRoom; i++)
                pOut[k++] = pIn[i];
        }
        s = e;
    }
    pOut[k++] = GridPoint{RoundHalfAway(pIn[n - 1].x), RoundHalfAway(pIn[n - 1].y)};
    return k;
}

int BuildCurvePath(const GridPoint* pControls, int n, GridPoint* pOut, int nCapacity)
{
    if (pControls == nullptr || pOut == nullptr || n <= 0 || nCapacity < 1)
        return 0;
    std::vector<GridPoint> pos((size_t)n);
    for (int i = 0; i < n; i++)
        pos[(size_t)i] = ControlPosition(pControls[i]);
    const int nRoom = nCapacity - 1;
    std::vector<GridPoint> samples;
    int k = 0;
    for (int i = 0; i < n - 1 && k < nRoom;) {
        const bool bRun = IsSmoothControl(pControls[i]) || IsSmoothControl(pControls[i + 1]);
        if (!bRun) {
            pOut[k++] = pos[(size_t)i];
            i++;
            continue;
        }
        int e = i + 1;
        while (e < n - 1 && IsSmoothControl(pControls[e]))
            e++;
        const int nRun = e - i + 1;
        int nGot = -1;
        if (nRun >= 3) {
            samples.resize((size_t)(nRoom - k + 1));
            nGot = SampleSpline(&pos[(size_t)i], samples.data(), nRun, 1, (int)samples.size());
        }
        if (nGot > 0) {
            // The run's last sample is its end point, written by the step after it.
            for (int j = 0; j < nGot - 1 && k < nRoom; j++)
                pOut[k++] = samples[(size_t)j];
        } else {
            for (int j = i; j < e && k < nRoom; j++)
                pOut[k++] = pos[(size_t)j];
        }
        i = e;
    }
    pOut[k++] = pos[(size_t)(n - 1)];
    return k;
}
