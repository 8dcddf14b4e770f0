#include "FabricList.h"

#include <algorithm>

CFabricTexture* InsertPlainFabric(CFabricList& fabrics, int n, int nWidth, int nHeight)
{
    std::unique_ptr<CFabricTexture> fabric(new CFabricTexture);
    fabric->BuildPlainColour(&nWidth, &nHeight);
    int at = std::max(0, std::min(n + 1, (int)fabrics.size()));
    CFabricTexture* p = fabric.get();
    fabrics.insert(fabrics.begin() + at, std::move(fabric));
    return p;
}

CFabricTexture* RemoveFabricAt(CFabricList& fabrics, int n)
{
    if (fabrics.size() < 2 || n < 0 || n >= (int)fabrics.size())
        return nullptr;
    fabrics.erase(fabrics.begin() + n);
    return fabrics[n == 0 ? 0 : n - 1].get();
}

void ReadFabricInto(CFabricList& fabrics, CFile* pFile)
{
    std::unique_ptr<CFabricTexture> fabric(new CFabricTexture);
    fabric->Read(pFile);
    fabrics.push_back(std::move(fabric));
}

void CopyFabrics(const CFabricList& source, CFabricList& target)
{
    CFabricList copies;
    for (const auto& f : source) {
        copies.emplace_back(new CFabricTexture);
        copies.back()->CopyFrom(*f);
    }
    target.swap(copies);
}

FabricSettings SettingsOf(const CFabricTexture* f)
{
    FabricSettings s;
    s.fClear = f ? f->m_fClear : 0;
    s.fScale = f ? f->m_fScale : 1.0f;
    s.bLevelAssort = f ? f->m_bLevelAssort : 1;
    s.bVerticalAssort = f ? f->m_bVerticalAssort : 1;
    s.fOffLevel = f ? f->m_fOffLevel : 0;
    s.fOffVertical = f ? f->m_fOffVertical : 0;
    s.fRoll = f ? f->m_fRoll : 0;
    s.bHollowedOut = f ? f->m_bHollowedOut : 0;
    s.nCommercial = f ? f->m_nCommercial : 0;
    return s;
}
