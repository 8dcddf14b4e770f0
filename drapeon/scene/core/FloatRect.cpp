#include "FloatRect.h"

#include <cmath>
#include <utility>

void CFloatRect::Clear() { m_fTop = m_fLeft = m_fExtra1 = m_fRight = m_fBottom = m_fExtra2 = 0; }

void CFloatRect::Copy(const CFloatRect& other) { *this = other; }

void CFloatRect::Normalize()
{
    if (m_fBottom < m_fTop)
        std::swap(m_fTop, m_fBottom);
    if (m_fRight < m_fLeft)
        std::swap(m_fLeft, m_fRight);
}

float CFloatRect::Height() const { return std::fabs(m_fBottom - m_fTop); }

float CFloatRect::Width() const { return std::fabs(m_fRight - m_fLeft); }
