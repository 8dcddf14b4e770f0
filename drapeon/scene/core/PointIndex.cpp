#include "PointIndex.h"

#include <cstring>

namespace {

uint64_t Mix(uint64_t h, float f)
{
    if (f == 0)
        f = 0; // -0 compares equal to +0
    uint32_t v;
    std::memcpy(&v, &f, 4);
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

} // namespace

uint64_t CPointIndex::HashOf(const CControlPoint& p)
{
    const float fields[] = {p.m_fLength1, p.m_fAngle1, p.m_fLength2, p.m_fAngle2, p.m_fX,  p.m_fY,
                            p.m_fZ,       p.m_fDx1,    p.m_fDx2,    p.m_fDy1,    p.m_fDy2, p.m_fDz1,
                            p.m_fDz2,     p.m_fS,      p.m_fT,      p.m_fTexture3};
    uint64_t h = 0;
    for (float f : fields)
        h = Mix(h, f);
    return h;
}

void CPointIndex::Build(CControlPoint* const* ppPoints, int nCount)
{
    Clear();
    m_buckets.reserve(nCount > 0 ? (size_t)nCount : 0);
    for (int i = 0; i < nCount; i++)
        Add(ppPoints[i]);
}

void CPointIndex::Add(CControlPoint* p)
{
    if (p == nullptr)
        return;
    m_buckets[HashOf(*p)].push_back(p);
    m_nCount++;
}

void CPointIndex::Clear()
{
    m_buckets.clear();
    m_nCount = 0;
}

CControlPoint* CPointIndex::FindEqual(const CControlPoint& p) const
{
    auto it = m_buckets.find(HashOf(p));
    if (it == m_buckets.end())
        return nullptr;
    for (CControlPoint* q : it->second)
        if (q == &p || q->Equals(p))
            return q;
    return nullptr;
}
