#include "ControlPoint.h"

#include "RecordFields.h"
#include "ViewZoom.h"

#include <cmath>

namespace {

const float kAngle1 = -3.05f;
const float kAngle2 = -1.66f;
// Angle 2 is wrapped by pi in single precision: the handle is symmetric, so its line stays.
const float kWrapLimit = 3.1415926f;
const float kPi = 3.1415925f;

double PlanarDistance(float x1, float y1, float x2, float y2)
{
    double dx = (double)x2 - x1, dy = (double)y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

// One field order for both directions: fields 11 and 12 both hold s, and dy1 has none.
template <class Visit, class Point> void VisitRecord(Visit v, Point& p)
{
    v(p.m_fX);
    v(p.m_fY);
    v(p.m_fZ);
    v(p.m_nType);
    v(p.m_fLength1);
    v(p.m_fAngle1);
    v(p.m_fLength2);
    v(p.m_fAngle2);
    v(p.m_fDx1);
    v(p.m_fDx2);
    v(p.m_fS);
    v(p.m_fS);
    v(p.m_fDy2);
    v(p.m_fT);
    v(p.m_fDz1);
    v(p.m_fDz2);
    v(p.m_fTexture3);
    for (auto& n : p.m_dNormal)
        v(n);
    v(p.m_nFlag);
}

} // namespace

CControlPoint::CControlPoint()
    : m_bSelected(0), m_dNormal(), m_fLength1(3.0f), m_fAngle1(kAngle1), m_fLength2(4.0f), m_fAngle2(kAngle2),
      m_nType(pointCorner), m_nFlag(1), m_fX(0), m_fY(0), m_fZ(0), m_fDx1(-2.0f), m_fDx2(-0.3f), m_fDy1(0),
      m_fDy2(-4.0f), m_fDz1(0), m_fDz2(0), m_fS(0), m_fT(0), m_fTexture3(0)
{
}

CControlPoint::CControlPoint(float fX, float fY, float fZ) : CControlPoint() { SetPosition(fX, fY, fZ); }

void CControlPoint::SetPosition(float fX, float fY, float fZ)
{
    float zoom = ViewZoom();
    m_bSelected = 0;
    m_dNormal[0] = m_dNormal[1] = m_dNormal[2] = 0;
    m_fLength1 = 5 / zoom;
    m_fAngle1 = kAngle1;
    m_fLength2 = 6 / zoom;
    m_fAngle2 = kAngle2;
    m_nType = pointCorner;
    m_nFlag = 1;
    m_fX = fX;
    m_fY = fY;
    m_fZ = fZ;
    m_fDx1 = -4.98f / zoom;
    m_fDx2 = -0.53f / zoom;
    m_fDy1 = 0.46f / zoom;
    m_fDy2 = -5.98f / zoom;
    m_fDz1 = m_fDz2 = 0;
    m_fS = m_fT = m_fTexture3 = 0;
}

CControlPoint& CControlPoint::Assign(const CControlPoint& other)
{
    int bSelected = m_bSelected;
    *this = other;
    m_bSelected = bSelected;
    return *this;
}

bool CControlPoint::Equals(const CControlPoint& o) const
{
    return m_fLength1 == o.m_fLength1 && m_fAngle1 == o.m_fAngle1 && m_fLength2 == o.m_fLength2 &&
           m_fAngle2 == o.m_fAngle2 && m_fX == o.m_fX && m_fY == o.m_fY && m_fZ == o.m_fZ && m_fDx1 == o.m_fDx1 &&
           m_fDx2 == o.m_fDx2 && m_fDy1 == o.m_fDy1 && m_fDy2 == o.m_fDy2 && m_fDz1 == o.m_fDz1 && m_fDz2 == o.m_fDz2 &&
           m_fS == o.m_fS && m_fT == o.m_fT && m_fTexture3 == o.m_fTexture3;
}

void CControlPoint::MoveBy(float dx, float dy)
{
    m_fX += dx;
    m_fY += dy;
}

void CControlPoint::UpdateHandles()
{
    m_fDx1 = std::cos(m_fAngle1) * m_fLength1;
    m_fDy1 = std::sin(m_fAngle1) * m_fLength1;
    if (m_fAngle2 > kWrapLimit)
        m_fAngle2 -= kPi;
    if (-m_fAngle2 > kWrapLimit)
        m_fAngle2 += kPi;
    m_fDx2 = std::cos(m_fAngle2) * m_fLength2;
    m_fDy2 = std::sin(m_fAngle2) * m_fLength2;
}

void CControlPoint::ResetHandles()
{
    m_fLength1 = 0.5f;
    m_fAngle1 = kAngle1;
    m_fLength2 = 0.6f;
    m_fAngle2 = kAngle2;
    UpdateHandles();
}

void CControlPoint::ScaleHandles(float f)
{
    m_fLength1 /= f;
    m_fLength2 /= f;
    m_fAngle1 = kAngle1;
    m_fAngle2 = kAngle2;
    UpdateHandles();
}

void CControlPoint::SwapHandles()
{
    float fLength = m_fLength1, fAngle = m_fAngle1;
    m_fLength1 = m_fLength2;
    m_fAngle1 = m_fAngle2;
    m_fLength2 = fLength;
    m_fAngle2 = fAngle;
    UpdateHandles();
}

void CControlPoint::SetHandle(float fLength, float fAngle, int nWhich)
{
    if (!m_bSelected)
        return;
    if (nWhich == handleOne) {
        m_fLength1 = fLength;
        m_fAngle1 = fAngle;
    } else if (nWhich == handleTwo) {
        m_fLength2 = fLength;
        m_fAngle2 = fAngle;
    } else {
        return;
    }
    UpdateHandles();
}

bool CControlPoint::HitHandle(int* pWhich, const CControlPoint& mouse) const
{
    if (!m_bSelected)
        return false;
    double tolerance = 1.0 / ViewZoom();
    auto reaches = [&](float dx, float dy) {
        return PlanarDistance(m_fX + dx, m_fY + dy, mouse.m_fX, mouse.m_fY) <= tolerance ||
               PlanarDistance(m_fX - dx, m_fY - dy, mouse.m_fX, mouse.m_fY) <= tolerance;
    };
    int nHit = m_fLength1 > tolerance && reaches(m_fDx1, m_fDy1)   ? handleOne
               : m_fLength2 > tolerance && reaches(m_fDx2, m_fDy2) ? handleTwo
                                                                   : 0;
    if (nHit == 0)
        return false;
    *pWhich = nHit;
    return true;
}

void CControlPoint::EncodeRecord(uint8_t (&out)[kRecordSize]) const
{
    scene::CFieldWriter w(out);
    VisitRecord([&w](auto v) { w.Put(v); }, *this);
}

bool CControlPoint::DecodeRecord(const uint8_t* pBytes, size_t nBytes)
{
    if (pBytes == nullptr || nBytes < kRecordSize)
        return false;
    CControlPoint read(*this);
    scene::CCheckedFieldReader r(pBytes);
    VisitRecord([&r](auto& v) { r.Get(v); }, read);
    if (!r.AllFinite())
        return false;
    read.UpdateHandles();
    *this = read;
    return true;
}
