// The cubic spline through control points and the dense point list of a closed curve.
#include "Geometry.h"

#include <cmath>

namespace {

float Chord(const CControlPoint& a, const CControlPoint& b) { return std::hypot(b.m_fX - a.m_fX, b.m_fY - a.m_fY); }

CControlPoint Sample(float x, float y)
{
    CControlPoint p;
    p.m_fX = x;
    p.m_fY = y;
    p.m_fZ = 0;
    return p;
}

// Derivatives at the points of the natural spline with chord-length parameters h, from the
// tridiagonal system solved forward and back (Thomas), in single precision.
void SolveDerivatives(const std::vector<const CControlPoint*>& p, const std::vector<float>& h, std::vector<float>& dx,
                      std::vector<float>& dy)
{
    size_t q = p.size() - 1;
    std::vector<float> c(q + 1), rx(q + 1), ry(q + 1);
    auto diff = [&](size_t i, float CControlPoint::*axis) { return p[i + 1]->*axis - p[i]->*axis; };
    // Row 0: 2 D0 + D1 = 3 (P1 - P0) / h0.
    float b = 2;
    c[0] = 1 / b;
    rx[0] = 3 * diff(0, &CControlPoint::m_fX) / h[0] / b;
    ry[0] = 3 * diff(0, &CControlPoint::m_fY) / h[0] / b;
    for (size_t i = 1; i <= q; i++) {
        float a, bi, ci, ex, ey;
        if (i < q) {
            a = h[i];
            bi = 2 * (h[i - 1] + h[i]);
            ci = h[i - 1];
            ex = 3 * (diff(i - 1, &CControlPoint::m_fX) * h[i] / h[i - 1] +
                      diff(i, &CControlPoint::m_fX) * h[i - 1] / h[i]);
            ey = 3 * (diff(i - 1, &CControlPoint::m_fY) * h[i] / h[i - 1] +
                      diff(i, &CControlPoint::m_fY) * h[i - 1] / h[i]);
        } else {
            a = 1;
            bi = 2;
            ci = 0;
            ex = 3 * diff(q - 1, &CControlPoint::m_fX) / h[q - 1];
            ey = 3 * diff(q - 1, &CControlPoint::m_fY) / h[q - 1];
        }
        float denom = bi - a * c[i - 1];
        c[i] = ci / denom;
        rx[i] = (ex - a * rx[i - 1]) / denom;
        ry[i] = (ey - a * ry[i - 1]) / denom;
    }
    dx.assign(q + 1, 0);
    dy.assign(q + 1, 0);
    dx[q] = rx[q];
    dy[q] = ry[q];
    for (size_t i = q; i-- > 0;) {
        dx[i] = rx[i] - c[i] * dx[i + 1];
        dy[i] = ry[i] - c[i] * dy[i + 1];
    }
}

const double kStraightSectionTolerance = 2.0;

} // namespace

bool SplineThroughPoints(CPointArray* pOut, const CPointArray& in, int* pCount, float fStep)
{
    if (pOut == nullptr || pCount == nullptr || in.size() < 2 || !(fStep > 0))
        return false;
    if (in.size() == 2) {
        *pOut = in;
        *pCount = 2;
        return true;
    }
    // Points that coincide with the one before add no chord to solve over.
    std::vector<const CControlPoint*> p{&in[0]};
    std::vector<float> h;
    for (size_t i = 1; i < in.size(); i++) {
        float chord = Chord(*p.back(), in[i]);
        if (chord >= kSplineMinChord) {
            h.push_back(chord);
            p.push_back(&in[i]);
        }
    }
    if (p.size() < 3) {
        CPointArray ends;
        for (const CControlPoint* pt : p)
            ends.push_back(*pt);
        *pCount = (int)ends.size();
        *pOut = std::move(ends);
        return true;
    }
    double fEstimate = 0;
    for (float chord : h)
        fEstimate += std::floor(chord / fStep) + 2;
    if (fEstimate > kMaxSplineSamples)
        return false;

    std::vector<float> dx, dy;
    SolveDerivatives(p, h, dx, dy);
    CPointArray samples;
    samples.reserve((size_t)fEstimate);
    size_t q = p.size() - 1;
    for (size_t i = 0; i < q; i++) {
        float hi = h[i];
        float ddx = p[i + 1]->m_fX - p[i]->m_fX, ddy = p[i + 1]->m_fY - p[i]->m_fY;
        float c2x = (3 * ddx / hi - 2 * dx[i] - dx[i + 1]) / hi, c2y = (3 * ddy / hi - 2 * dy[i] - dy[i + 1]) / hi;
        float c3x = (-2 * ddx / hi + dx[i] + dx[i + 1]) / hi / hi, c3y = (-2 * ddy / hi + dy[i] + dy[i + 1]) / hi / hi;
        float t = 0;
        do {
            samples.push_back(Sample(p[i]->m_fX + dx[i] * t + c2x * t * t + c3x * t * t * t,
                                     p[i]->m_fY + dy[i] * t + c2y * t * t + c3y * t * t * t));
            t += fStep;
        } while (std::fabs(t) <= hi && samples.size() < (size_t)kMaxSplineSamples);
    }
    samples.back().m_fX = p[q]->m_fX;
    samples.back().m_fY = p[q]->m_fY;
    *pCount = (int)samples.size();
    *pOut = std::move(samples);
    return true;
}

CPointArray SplineSamples(const CPointArray& points, float fStep)
{
    CPointArray samples;
    int nCount = 0;
    SplineThroughPoints(&samples, points, &nCount, fStep);
    return samples;
}

CPointArray CopiesOf(const CPointRow& points)
{
    CPointArray copies;
    copies.reserve(points.size());
    for (const CControlPoint* p : points)
        copies.push_back(*p);
    return copies;
}

void BuildCurvePoints(CControlPoint* const* ppPoints, int nCount, CPointArray* pOut)
{
    pOut->clear();
    if (nCount < 1)
        return;
    // Every closed curve has a corner to start and end its runs.
    ppPoints[0]->m_nType = CControlPoint::pointCorner;
    CPointArray run;
    auto inRun = [&run](const CControlPoint& p) {
        for (const CControlPoint& r : run)
            if (r.Equals(p))
                return true;
        return false;
    };
    for (int c = 0; c < nCount; c++) {
        const CControlPoint& p = *ppPoints[c];
        const CControlPoint& q = *ppPoints[c + 1 < nCount ? c + 1 : 0];
        if (q.m_nType == CControlPoint::pointCorner && run.empty()) {
            pOut->push_back(p);
        } else if (q.m_nType == CControlPoint::pointCurve || q.m_nType == CControlPoint::pointCurveToggled) {
            if (!inRun(p))
                run.push_back(p);
            if (!inRun(q))
                run.push_back(q);
        } else if (q.m_nType == CControlPoint::pointCorner) {
            if (!PointInPointArray(q, run))
                run.push_back(q);
            CPointArray samples;
            int nSamples = 0;
            // A stretch too long to sample keeps its points rather than vanishing.
            if (!SplineThroughPoints(&samples, run, &nSamples, 1.0f))
                samples = run;
            pOut->insert(pOut->end(), samples.begin(), samples.end());
            run.clear();
        }
    }
}

bool CollectSectionNear(CControlPoint* const* ppPoints, int nCount, bool bClosed, float fStep,
                        const CControlPoint& click, CPointRow* pSection)
{
    CPointArray run;
    CPointRow section;
    auto inRun = [&run](const CControlPoint& p) {
        for (const CControlPoint& r : run)
            if (r.Equals(p))
                return true;
        return false;
    };
    auto append = [&](CControlPoint* p) {
        if (!inRun(*p)) {
            run.push_back(*p);
            section.push_back(p);
        }
    };
    const int nPairs = bClosed ? nCount : nCount - 1;
    for (int i = 0; i < nPairs; i++) {
        CControlPoint* cur = ppPoints[i];
        CControlPoint* next = ppPoints[i + 1 < nCount ? i + 1 : 0];
        bool bHit = false;
        if (next->m_nType == CControlPoint::pointCurve || next->m_nType == CControlPoint::pointCurveToggled) {
            append(cur);
            append(next);
            continue;
        }
        if (next->m_nType != CControlPoint::pointCorner)
            continue;
        if (run.empty()) {
            section = {cur, next};
            float fx, fy;
            ProjectPointOnLine(&fx, &fy, click.m_fX, click.m_fY, cur->m_fX, cur->m_fY, next->m_fX, next->m_fY);
            bHit = PointInSegmentSpan(fx, fy, cur->m_fX, cur->m_fY, next->m_fX, next->m_fY) &&
                   PointDistance(click.m_fX, click.m_fY, fx, fy) < kStraightSectionTolerance;
            if (!bHit)
                section.clear();
        } else {
            run.push_back(*next);
            section.push_back(next);
            CPointArray samples;
            int nSamples = 0, nIndex = 0;
            bHit = SplineThroughPoints(&samples, run, &nSamples, fStep) && HitPolylineSegment(samples, click, &nIndex);
            if (!bHit) {
                run.clear();
                section.clear();
            }
        }
        if (bHit) {
            *pSection = section;
            return true;
        }
    }
    return false;
}
