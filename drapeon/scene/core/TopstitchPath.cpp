#include "TopstitchPath.h"

#include "ViewZoom.h"

#include <algorithm>
#include <cmath>

namespace {

const float kDrawingSplineStep = 1.2f;
const float kSectionSplineStep = 1.2f;

int ClampPairs(int n) { return std::max(0, std::min(n, kMaxStitchPairs)); }

bool IsCorner(const CControlPoint* p) { return p->m_nType == CControlPoint::pointCorner; }

// Within the span of a and b on one axis, widened by the tolerance: a level or upright
// segment has a span of no width across it.
bool WithinSpan(float v, float a, float b, double tolerance)
{
    return v >= std::min(a, b) - tolerance && v <= std::max(a, b) + tolerance;
}

void AddSegment(CPointArray& out, const CControlPoint& a, const CControlPoint& b)
{
    out.push_back(a);
    out.push_back(b);
}

} // namespace

CTopstitchPath::CTopstitchPath()
    : m_nPatternCount(0), m_pattern(), m_crColour(0), m_fTransparency(0), m_fLineWidth(1.0f), m_bSmooth(1),
      m_bSelected(0)
{
}

void CTopstitchPath::Assign(const CPointRow& points, const StitchPair* pPairs, int nCount, int nLineWidth)
{
    m_nPatternCount = pPairs != nullptr ? ClampPairs(nCount) : 0;
    std::copy(pPairs, pPairs + m_nPatternCount, m_pattern);
    m_fLineWidth = (float)nLineWidth;
    m_points = points;
}

void CTopstitchPath::GetPattern(StitchPair* pPairs, int* pCount, float* pLineWidth) const
{
    std::copy(m_pattern, m_pattern + kMaxStitchPairs, pPairs);
    *pCount = m_nPatternCount;
    *pLineWidth = m_fLineWidth;
}

void CTopstitchPath::SetPattern(const StitchPair* pPairs, int nCount, float fLineWidth)
{
    m_nPatternCount = pPairs != nullptr ? ClampPairs(nCount) : 0;
    std::copy(pPairs, pPairs + m_nPatternCount, m_pattern);
    m_fLineWidth = fLineWidth;
    Recompute();
}

void CTopstitchPath::AddLineWidth(float fDelta)
{
    m_fLineWidth += fDelta;
    if (m_fLineWidth < 1)
        m_fLineWidth = 1;
}

bool CTopstitchPath::FindPoint(const CControlPoint* p, int* pIndex) const
{
    auto it = std::find(m_points.begin(), m_points.end(), p);
    if (it == m_points.end())
        return false;
    *pIndex = (int)(it - m_points.begin());
    return true;
}

CControlPoint* CTopstitchPath::GetPoint(int i) const { return i >= 0 && i < GetPointCount() ? m_points[i] : nullptr; }

bool CTopstitchPath::InsertPointAt(CControlPoint* p, int i)
{
    if (p == nullptr || i < 0 || i > GetPointCount())
        return false;
    p->m_nType = CControlPoint::pointCurveToggled;
    m_points.insert(m_points.begin() + i, p);
    return true;
}

bool CTopstitchPath::RemovePointAt(int i)
{
    if (i < 0 || i >= GetPointCount())
        return false;
    m_points.erase(m_points.begin() + i);
    return true;
}

void CTopstitchPath::Offset(float dx, float dy)
{
    for (CControlPoint* p : m_points)
        p->MoveBy(dx, dy);
    Recompute();
}

void CTopstitchPath::Recompute()
{
    if (m_bSmooth || m_curve.empty())
        BuildCurvePoints(m_points.data(), GetPointCount(), &m_curve);
}

bool CTopstitchPath::SamePoints(const CPointRow& list) const
{
    const size_t n = std::min(m_points.size(), list.size());
    return n != 0 && std::equal(list.begin(), list.begin() + n, m_points.begin());
}

bool CTopstitchPath::HoldsPoint(const CControlPoint* p) const
{
    return std::find(m_points.begin(), m_points.end(), p) != m_points.end();
}

bool CTopstitchPath::HitPoint(const CControlPoint& click, int* pIndex) const
{
    const double tolerance = 2.0 / ViewZoom();
    for (int i = 0; i < GetPointCount(); i++)
        if (PointDistance(m_points[i]->m_fX, m_points[i]->m_fY, click.m_fX, click.m_fY) < tolerance) {
            *pIndex = i;
            return true;
        }
    return false;
}

bool CTopstitchPath::HitSegment(const CControlPoint& click, int* pIndex)
{
    if (m_curve.empty())
        Recompute();
    const size_t n = m_curve.size();
    if (n == 0)
        return false;
    const double zoom = ViewZoom(), near1 = 1 / zoom;
    const float x = click.m_fX, y = click.m_fY;
    bool bHit = n == 1 && PointDistance(m_curve[0].m_fX, m_curve[0].m_fY, x, y) < 4 / zoom;
    for (size_t i = 0; i + 1 < n && !bHit; i++) {
        const CControlPoint &a = m_curve[i], &b = m_curve[i + 1];
        bHit = (WithinSpan(x, a.m_fX, b.m_fX, near1) && WithinSpan(y, a.m_fY, b.m_fY, near1) &&
                PointLineDistance(x, y, a.m_fX, a.m_fY, b.m_fX, b.m_fY) < near1) ||
               PointDistance(a.m_fX, a.m_fY, x, y) < near1 || PointDistance(b.m_fX, b.m_fY, x, y) < near1;
    }
    if (!bHit)
        return false;
    double widest = -100000000.0;
    int nBest = -1;
    for (int i = 0; i < GetPointCount(); i++) {
        double angle = VertexAngle(click, *m_points[i], *m_points[i + 1 < GetPointCount() ? i + 1 : 0]);
        if (angle > widest) {
            widest = angle;
            nBest = i;
        }
    }
    if (nBest >= 0)
        *pIndex = nBest;
    return true;
}

bool CTopstitchPath::HitAndCopyPoints(const CControlPoint& click, CPointRow* pList)
{
    int nIndex = 0;
    if (!HitSegment(click, &nIndex))
        return false;
    *pList = m_points;
    return true;
}

bool CTopstitchPath::CollectSectionAt(const CControlPoint& click, CPointRow* pList)
{
    if (m_points.empty())
        return false;
    m_points.front()->m_nType = CControlPoint::pointCorner;
    m_points.back()->m_nType = CControlPoint::pointCorner;
    return CollectSectionNear(m_points.data(), GetPointCount(), false, kSectionSplineStep, click, pList);
}

std::vector<CPointArray> CTopstitchPath::DrawingSections()
{
    std::vector<CPointArray> sections;
    const int n = GetPointCount();
    if (n < 2)
        return sections;
    m_points.front()->m_nType = CControlPoint::pointCorner;
    m_points.back()->m_nType = CControlPoint::pointCorner;
    int nStraightInRun = 0;
    for (int c = 0; c < n - 1;) {
        const CControlPoint& from = *m_points[c];
        if (IsCorner(m_points[c + 1])) {
            const CControlPoint& to = *m_points[c + 1];
            sections.push_back(nStraightInRun++ == 0 ? CPointArray{from, to} : CPointArray{to, from});
            c++;
            continue;
        }
        CPointArray run{from};
        int j = c + 1;
        for (; j < n; j++) {
            if (!PointInPointArray(*m_points[j], run))
                run.push_back(*m_points[j]);
            if (IsCorner(m_points[j]))
                break;
        }
        CPointArray samples = SplineSamples(run, kDrawingSplineStep);
        sections.push_back(samples.empty() ? run : samples);
        // The corner that ends the curve starts a new run of straight sections.
        nStraightInRun = 0;
        c = j;
    }
    return sections;
}

CPointArray CTopstitchPath::StitchSegments(const CPointArray& section) const
{
    CPointArray out;
    if (section.size() < 2)
        return out;
    if (section.size() == 2)
        StraightStitches(section[0], section[1], out);
    else
        CurvedStitches(section, out);
    return out;
}

void CTopstitchPath::StraightStitches(const CControlPoint& a, const CControlPoint& b, CPointArray& out) const
{
    const int nPairs = m_nPatternCount;
    auto repeat = [this](int k) { return (double)std::max(0, m_pattern[k].nRepeat); };
    double total = 0;
    for (int k = 0; k < nPairs; k++)
        total += repeat(k);
    // A pattern that never advances would dash for ever.
    if (nPairs <= 1 || total <= 0) {
        AddSegment(out, a, b);
        return;
    }
    const double d = PointDistance(a.m_fX, a.m_fY, b.m_fX, b.m_fY);
    double t = 0;
    CControlPoint s = a;
    for (int k = 0, nSteps = 0;; k = (k + 1) % nPairs) {
        t += repeat(k);
        const bool bLast = t > d;
        CControlPoint end = b;
        if (!bLast)
            OffsetPoint(&end.m_fX, &end.m_fY, a.m_fX, a.m_fY, a.m_fX, a.m_fY, b.m_fX, b.m_fY, (float)t, 0);
        if (m_pattern[k].nStyle == 1)
            AddSegment(out, s, end);
        s = end;
        if (bLast)
            break;
        if (++nSteps >= kMaxStitchDashes) {
            AddSegment(out, s, b);
            break;
        }
    }
}

void CTopstitchPath::CurvedStitches(const CPointArray& samples, CPointArray& out) const
{
    const int nPairs = m_nPatternCount;
    int k = 0, nCounter = 0;
    bool bWrapped = false;
    for (size_t i = 0; i + 1 < samples.size(); i++) {
        if (nPairs <= 1 || m_pattern[k].nStyle != 0)
            AddSegment(out, samples[i], samples[i + 1]);
        if (nPairs <= 1 || ++nCounter < m_pattern[k].nRepeat)
            continue;
        if (bWrapped && k > 0) {
            k = 0;
            bWrapped = false;
        } else {
            k++;
        }
        if (k >= nPairs) {
            k = 0;
            // Two dashes never join across the wrap.
            if (m_pattern[nPairs - 1].nStyle == 1 && m_pattern[0].nStyle != 0) {
                k = 1;
                bWrapped = true;
            }
        }
        nCounter = 0;
    }
}
