// The outline part's fabrics: the list, the settings the panels edit, and building the
// textures at the outline's size.
#include "OutlinePart.h"

void COutlinePart::GetFabricSettings(float* pClear, float* pScale, int* pLevelAssort, int* pVerticalAssort,
                                     float* pOffLevel, float* pOffVertical, float* pRoll, int* pHollowedOut,
                                     int* pCommercial) const
{
    FabricSettings s = SettingsOf(m_pCurrentFabric);
    *pClear = s.fClear;
    *pScale = s.fScale;
    *pLevelAssort = s.bLevelAssort;
    *pVerticalAssort = s.bVerticalAssort;
    *pOffLevel = s.fOffLevel;
    *pOffVertical = s.fOffVertical;
    *pRoll = s.fRoll;
    *pHollowedOut = s.bHollowedOut;
    *pCommercial = s.nCommercial;
}

void COutlinePart::SetClear(float fClear)
{
    if (m_pCurrentFabric != nullptr)
        m_pCurrentFabric->m_fClear = fClear;
}

void COutlinePart::SetRoll(float fRoll)
{
    if (m_pCurrentFabric != nullptr)
        m_pCurrentFabric->m_fRoll = fRoll;
}

void COutlinePart::SetOffset(float fOffLevel, float fOffVertical)
{
    if (m_pCurrentFabric == nullptr)
        return;
    m_pCurrentFabric->m_fOffLevel = fOffLevel;
    m_pCurrentFabric->m_fOffVertical = fOffVertical;
}

void COutlinePart::SetAssort(int bLevel, int bVertical)
{
    if (m_pCurrentFabric == nullptr)
        return;
    m_pCurrentFabric->m_bLevelAssort = bLevel;
    m_pCurrentFabric->m_bVerticalAssort = bVertical;
}

void COutlinePart::SetHollowColour(COLORREF cr)
{
    if (m_pCurrentFabric != nullptr)
        m_pCurrentFabric->m_crHollow = cr;
}

void COutlinePart::SetHollow(int bHollow)
{
    if (m_pCurrentFabric != nullptr)
        m_pCurrentFabric->m_bHollowedOut = bHollow;
}

int COutlinePart::IsHollow() const { return m_pCurrentFabric != nullptr ? m_pCurrentFabric->m_bHollowedOut : 0; }

void COutlinePart::SetCommercial(int nCommercial)
{
    if (m_pCurrentFabric == nullptr)
        return;
    m_pCurrentFabric->m_nCommercial = nCommercial;
    if (m_pCurrentFabric->m_bHollowedOut) {
        m_bListsDirty = 1;
        ApplyFabric("");
    }
}

void COutlinePart::SelectFabric(int n)
{
    if (n < 0 || n >= GetFabricCount())
        return;
    m_strFabricPath.Empty();
    m_pCurrentFabric = m_fabrics[n].get();
}

void COutlinePart::InsertPlainFabric(int n)
{
    m_pCurrentFabric = ::InsertPlainFabric(m_fabrics, n, m_nTexWidth, m_nTexHeight);
    m_strFabricPath.Empty();
}

void COutlinePart::RemoveFabric(int n)
{
    if (CFabricTexture* p = RemoveFabricAt(m_fabrics, n))
        m_pCurrentFabric = p;
}

void COutlinePart::CopyFabricsTo(CFabricList& fabrics) const { CopyFabrics(m_fabrics, fabrics); }

void COutlinePart::SetFabricsFrom(const CFabricList& fabrics)
{
    if (fabrics.empty())
        return;
    CopyFabrics(fabrics, m_fabrics);
    m_pCurrentFabric = m_fabrics.front().get();
}

void COutlinePart::SetFabricPath(LPCTSTR lpszPath)
{
    CString strPath = lpszPath != nullptr ? lpszPath : "";
    if (strPath.Compare(m_strFabricPath) != 0 && m_pCurrentFabric != nullptr)
        m_pCurrentFabric->FreePicture();
    m_strFabricPath = strPath;
}

void COutlinePart::MeasureTextureSize()
{
    if (!m_bFabricShown)
        return;
    if (m_pGrid != nullptr) {
        m_pGrid->MeasureTextureSize(&m_nTexWidth, &m_nTexHeight);
    } else {
        CRect rc;
        GetBounds(&rc, &m_nTexWidth, &m_nTexHeight);
    }
}

void COutlinePart::BuildFabric(CFabricTexture& fabric, bool bFileExists, LPCTSTR lpszPath)
{
    // Each fabric from the measured size: a texture's own size does not pass to the next.
    int nWidth = m_nTexWidth, nHeight = m_nTexHeight;
    if (bFileExists || fabric.GetPicture() != nullptr)
        fabric.LoadTiled(lpszPath, &nWidth, &nHeight, GL_LINEAR);
    else
        fabric.BuildPlainColour(&nWidth, &nHeight);
}

void COutlinePart::LoadFabric(LPCTSTR lpszPath)
{
    m_strFabricPath = lpszPath != nullptr ? lpszPath : "";
    bool bExists = CFabricTexture::FileExists(m_strFabricPath);
    MeasureTextureSize();
    for (auto& fabric : m_fabrics)
        BuildFabric(*fabric, bExists, m_strFabricPath);
}

void COutlinePart::ApplyFabric(LPCTSTR lpszPath)
{
    if (m_pCurrentFabric == nullptr)
        return;
    CString strPath = lpszPath != nullptr ? lpszPath : "";
    // The stored path says whether there is a file; the one given is read.
    bool bExists = CFabricTexture::FileExists(m_strFabricPath);
    glPushMatrix();
    MeasureTextureSize();
    if (m_bFabricShown) {
        glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        BuildFabric(*m_pCurrentFabric, bExists, strPath);
        m_pCurrentFabric->Bind();
    } else {
        glDisable(GL_TEXTURE_2D);
        glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    }
    glPopMatrix();
}
