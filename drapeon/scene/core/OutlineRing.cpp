#include "OutlineRing.h"

#include "ViewZoom.h"

#include <algorithm>
#include <cmath>

namespace {

const double kAligned = 0.0001;
const float kSectionSplineStep = 1.5f;

bool StrictlyBetween(float v, float a, float b) { return (v > a && v < b) || (v > b && v < a); }
bool Within(float v, float a, float b) { return v >= std::min(a, b) && v <= std::max(a, b); }

} // namespace

CControlPoint* COutlineRing::GetPoint(int i) const
{
    return i >= 0 && i < GetPointCount() ? m_points[i] : nullptr;
}

bool COutlineRing::FindPoint(const CControlPoint* p, int* pIndex) const
{
    auto it = std::find(m_points.begin(), m_points.end(), p);
    if (it == m_points.end())
        return false;
    *pIndex = (int)(it - m_points.begin());
    return true;
}

int COutlineRing::NextPointIndex(int i) const
{
    if (GetPointCount() < 2)
        return -1;
    return i == GetPointCount() - 1 ? 0 : i + 1;
}

bool COutlineRing::InsertPointAt(CControlPoint* p, int i)
{
    if (p == nullptr || i < 0 || i > GetPointCount())
        return false;
    p->m_nType = CControlPoint::pointCurveToggled;
    m_points.insert(m_points.begin() + i, p);
    return true;
}

bool COutlineRing::RemovePointAt(int i)
{
    if (i < 0 || i >= GetPointCount())
        return false;
    m_points.erase(m_points.begin() + i);
    if (m_points.empty())
        OnRingEmptied();
    return true;
}

void COutlineRing::SetPoints(const CPointRow& points)
{
    m_points = points;
    RebuildCurve();
}

void COutlineRing::RebuildCurve() { BuildCurvePoints(m_points.data(), GetPointCount(), &m_curve); }

bool COutlineRing::HoldsPoint(const CControlPoint* p) const
{
    return std::find(m_points.begin(), m_points.end(), p) != m_points.end();
}

void COutlineRing::ScaleAbout(const CControlPoint& pivot, float sx, float sy)
{
    for (CControlPoint* p : m_points) {
        p->m_fX = pivot.m_fX + (p->m_fX - pivot.m_fX) * sx;
        p->m_fY = pivot.m_fY + (p->m_fY - pivot.m_fY) * sy;
    }
}

bool COutlineRing::GetCurveBounds(float* pMinX, float* pMinY, float* pMaxX, float* pMaxY) const
{
    if (m_curve.empty())
        return false;
    float minX = 100000, minY = 100000, maxX = -100000, maxY = -1000000;
    for (const CControlPoint& p : m_curve) {
        minX = std::min(minX, p.m_fX);
        minY = std::min(minY, p.m_fY);
        maxX = std::max(maxX, p.m_fX);
        maxY = std::max(maxY, p.m_fY);
    }
    *pMinX = minX;
    *pMinY = minY;
    *pMaxX = maxX;
    *pMaxY = maxY;
    return true;
}

bool COutlineRing::HitPoint(const CControlPoint& click, int* pIndex) const
{
    const double tolerance = 2.0 / ViewZoom();
    for (int i = 0; i < GetPointCount(); i++)
        if (PointDistance(m_points[i]->m_fX, m_points[i]->m_fY, click.m_fX, click.m_fY) < tolerance) {
            *pIndex = i;
            return true;
        }
    return false;
}

bool COutlineRing::HitSegment(const CControlPoint& click, int* pIndex) const
{
    const double zoom = ViewZoom();
    const double near2 = 2 / zoom, near3 = 3 / zoom, near4 = 4 / zoom;
    const float x = click.m_fX, y = click.m_fY;
    auto pairHit = [&](const CControlPoint& a, const CControlPoint& b) {
        if (std::fabs(a.m_fX - b.m_fX) <= kAligned && StrictlyBetween(y, a.m_fY, b.m_fY))
            return std::fabs(a.m_fX - x) <= near3;
        if (std::fabs(a.m_fY - b.m_fY) <= kAligned && StrictlyBetween(x, a.m_fX, b.m_fX))
            return std::fabs(a.m_fY - y) <= near3;
        if (Within(x, a.m_fX, b.m_fX) && Within(y, a.m_fY, b.m_fY) &&
            PointLineDistance(x, y, a.m_fX, a.m_fY, b.m_fX, b.m_fY) < near3)
            return true;
        return PointDistance(a.m_fX, a.m_fY, x, y) < near2 || PointDistance(b.m_fX, b.m_fY, x, y) < near3;
    };
    const size_t n = m_curve.size();
    // An empty curve has nothing to miss: the point segments alone decide.
    bool bHit = n == 0;
    if (n == 1)
        bHit = PointDistance(m_curve[0].m_fX, m_curve[0].m_fY, x, y) < near4;
    for (size_t i = 0; i < n && n > 1 && !bHit; i++)
        bHit = pairHit(m_curve[i], m_curve[i + 1 < n ? i + 1 : 0]);
    if (!bHit)
        return false;
    double widest = -100000000.0;
    int nBest = -1;
    for (int i = 0; i < GetPointCount(); i++) {
        const CControlPoint& a = *m_points[i];
        const CControlPoint& b = *m_points[i + 1 < GetPointCount() ? i + 1 : 0];
        double angle = VertexAngle(click, a, b);
        if (angle > widest) {
            widest = angle;
            nBest = i;
        }
    }
    if (nBest < 0)
        return false;
    *pIndex = nBest;
    return true;
}

bool COutlineRing::CollectSectionAt(const CControlPoint& click, CPointRow* pList)
{
    if (m_points.empty())
        return false;
    m_points[0]->m_nType = CControlPoint::pointCorner;
    CPointRow section;
    if (!CollectSectionNear(m_points.data(), GetPointCount(), true, kSectionSplineStep, click, &section))
        return false;
    *pList = section;
    m_section = section;
    return true;
}

bool OutlineHasBothPoints(const COutlineRing* pOutline, const CControlPoint* a, const CControlPoint* b)
{
    if (pOutline == nullptr)
        return false;
    return std::count_if(pOutline->m_points.begin(), pOutline->m_points.end(),
                         [&](const CControlPoint* p) { return p == a || p == b; }) == 2;
}

bool MoveUnsharedOutlinePoints(COutlineRing* pOutline, const COutlineRing* pSecond, float dx, float dy)
{
    if (pOutline == nullptr || pSecond == nullptr)
        return false;
    const CPointRow& points = pOutline->m_points;
    auto shared = std::count_if(points.begin(), points.end(), [&](const CControlPoint* p) { return pSecond->HoldsPoint(p); });
    if (shared < 2)
        return false;
    for (size_t i = 0; i < points.size(); i++) {
        CControlPoint* p = points[i];
        // A point the ring holds twice moves once.
        if (!pSecond->HoldsPoint(p) && std::find(points.begin(), points.begin() + i, p) == points.begin() + i)
            p->MoveBy(dx, dy);
    }
    pOutline->RebuildCurve();
    return true;
}
