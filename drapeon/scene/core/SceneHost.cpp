#include "SceneHost.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Window pixels, saturated: a point far outside any window still maps to a number.
int Pixel(double v)
{
    const double kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    return v >= kMax ? (int)kMax : v <= kMin ? (int)kMin : (int)v;
}

class CNoView : public CSceneView {
public:
    bool SelectedLayerHasPoint(const CControlPoint*) const override { return false; }
    void ModelToWindow(float x, float y, float fFactor, int* pxw, int* pyw) override
    {
        const double kSide = 200;
        *pxw = Pixel(kSide / 2 + (double)x * fFactor * kSide / 200);
        *pyw = std::abs(Pixel(kSide / 2 - (double)y * fFactor * kSide / 200));
    }
};

CScenePointStore g_pointStore;
CNoView g_noView;
CScenePoints* g_pPoints = nullptr;
CSceneView* g_pView = nullptr;

} // namespace

void SetScenePoints(CScenePoints* pPoints) { g_pPoints = pPoints; }
CScenePoints& ScenePoints() { return g_pPoints != nullptr ? *g_pPoints : g_pointStore; }
void SetSceneView(CSceneView* pView) { g_pView = pView; }
CSceneView& SceneView() { return g_pView != nullptr ? *g_pView : g_noView; }

CControlPoint* SharePoint(std::unique_ptr<CControlPoint> p)
{
    CScenePoints& points = ScenePoints();
    if (CControlPoint* pFound = points.FindEqualPoint(*p))
        return pFound;
    CControlPoint* pNew = p.get();
    points.AddPoint(pNew);
    p.release();
    return pNew;
}

CControlPoint* CScenePointStore::FindEqualPoint(const CControlPoint& p) const
{
    for (const auto& q : m_points)
        if (q.get() == &p || q->Equals(p))
            return q.get();
    return nullptr;
}

void CScenePointStore::AddPoint(CControlPoint* p)
{
    // Taken only once stored: when growing fails the caller still owns the point.
    if (p != nullptr)
        m_points.emplace_back(p);
}

bool CScenePointStore::HasPoint(const CControlPoint* p) const
{
    for (const auto& q : m_points)
        if (q.get() == p)
            return true;
    return false;
}

bool CScenePointStore::IsPointHeld(const CControlPoint* p) const
{
    for (const CPointHolder* pHolder : m_holders)
        if (pHolder->HoldsPoint(p))
            return true;
    return false;
}

void CScenePointStore::DeletePoint(CControlPoint* p)
{
    auto it = std::find_if(m_points.begin(), m_points.end(), [p](const auto& q) { return q.get() == p; });
    if (it != m_points.end())
        m_points.erase(it);
}

void CScenePointStore::RemoveHolder(const CPointHolder* pHolder)
{
    m_holders.erase(std::remove(m_holders.begin(), m_holders.end(), pHolder), m_holders.end());
}
