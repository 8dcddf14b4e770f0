// The fabric grid's fabrics: the list, the settings the panels edit, building the textures at
// the mesh's size, and the display list of the mapping modes.
#include "FabricGrid.h"

#include <algorithm>

namespace {

// The wrap arguments of CFabricTexture::LoadTiled.
const int kWrapClamp = 9728;
const int kWrapRepeat = 9729;

void Vertex(const CControlPoint& p, bool bNormal)
{
    if (bNormal)
        glNormal3dv(p.m_dNormal);
    glTexCoord2f(p.m_fS, p.m_fT);
    glVertex2f(p.m_fX, p.m_fY);
}

// Mesh rows r0 and r1 joined by quads along their columns.
void QuadStrip(const CPointArray& upper, const CPointArray& lower, bool bNormal)
{
    size_t n = std::min(upper.size(), lower.size());
    for (size_t c = 0; c + 1 < n; c++) {
        Vertex(upper[c], bNormal);
        Vertex(upper[c + 1], bNormal);
        Vertex(lower[c + 1], bNormal);
        Vertex(lower[c], bNormal);
    }
}

} // namespace

CFabricTexture* CFabricGrid::GetFabric(int i) const
{
    return i >= 0 && i < GetFabricCount() ? m_fabrics[i].get() : nullptr;
}

void CFabricGrid::InsertPlainFabric(int index)
{
    m_pCurrentFabric = ::InsertPlainFabric(m_fabrics, index, m_nTexWidth, m_nTexHeight);
    m_strFabricPath.Empty();
}

void CFabricGrid::SelectFabric(int index)
{
    if (CFabricTexture* p = GetFabric(index)) {
        m_strFabricPath.Empty();
        m_pCurrentFabric = p;
    }
}

void CFabricGrid::RemoveFabric(int index)
{
    if (CFabricTexture* p = RemoveFabricAt(m_fabrics, index))
        m_pCurrentFabric = p;
}

void CFabricGrid::CopyFabricsTo(CFabricList& fabrics) const { CopyFabrics(m_fabrics, fabrics); }

void CFabricGrid::SetFabricsFrom(const CFabricList& fabrics)
{
    if (fabrics.empty())
        return;
    CopyFabrics(fabrics, m_fabrics);
    m_pCurrentFabric = m_fabrics.front().get();
}

void CFabricGrid::GetFabricSettings(float* pClear, float* pScale, int* pLevelAssort, int* pVerticalAssort,
                                    float* pOffLevel, float* pOffVertical, float* pRoll, int* pCommercial) const
{
    FabricSettings s = SettingsOf(m_pCurrentFabric);
    *pClear = s.fClear;
    *pScale = s.fScale;
    *pLevelAssort = s.bLevelAssort;
    *pVerticalAssort = s.bVerticalAssort;
    *pOffLevel = s.fOffLevel;
    *pOffVertical = s.fOffVertical;
    *pRoll = s.fRoll;
    *pCommercial = s.nCommercial;
}

void CFabricGrid::RebuildCurrent()
{
    if (HasBoundOutlines() || m_pCurrentFabric == nullptr)
        return;
    ApplyFabric();
    BuildDisplayList();
}

void CFabricGrid::SetClear(float fClear)
{
    if (HasBoundOutlines() || m_pCurrentFabric == nullptr)
        return;
    m_pCurrentFabric->m_fClear = fClear;
    RebuildCurrent();
}

void CFabricGrid::SetCommercial(int nCommercial)
{
    if (m_pCurrentFabric == nullptr)
        return;
    m_pCurrentFabric->m_nCommercial = nCommercial;
    if (m_pCurrentFabric->m_bHollowedOut)
        RebuildCurrent();
}

void CFabricGrid::SetHollowColour(COLORREF cr)
{
    if (m_pCurrentFabric != nullptr)
        m_pCurrentFabric->m_crHollow = cr;
}

void CFabricGrid::SetHollow(int bHollow)
{
    if (m_pCurrentFabric != nullptr)
        m_pCurrentFabric->m_bHollowedOut = bHollow;
}

int CFabricGrid::IsHollow() const { return m_pCurrentFabric != nullptr ? m_pCurrentFabric->m_bHollowedOut : 0; }

void CFabricGrid::SetRoll(float fRoll)
{
    if (m_pCurrentFabric != nullptr)
        m_pCurrentFabric->m_fRoll = fRoll;
}

void CFabricGrid::SetOffset(float fOffLevel, float fOffVertical)
{
    if (m_pCurrentFabric == nullptr)
        return;
    m_pCurrentFabric->m_fOffLevel = fOffLevel;
    m_pCurrentFabric->m_fOffVertical = fOffVertical;
}

void CFabricGrid::SetFabricPath(LPCTSTR lpszPath)
{
    CString strPath = lpszPath != nullptr ? lpszPath : "";
    if (!CFabricTexture::FileExists(strPath)) {
        AfxMessageBox("文件" + strPath + "不存在", MB_OK);
        return;
    }
    if (m_pCurrentFabric == nullptr || m_strFabricPath.Compare(strPath) == 0)
        return;
    m_pCurrentFabric->FreePicture();
    m_strFabricPath = strPath;
}

void CFabricGrid::BuildFabric(CFabricTexture& fabric, bool bFileExists, LPCTSTR lpszPath, int nWrap)
{
    // Each fabric from the measured size: a texture's own size does not pass to the next.
    int nWidth = m_nTexWidth, nHeight = m_nTexHeight;
    if (!bFileExists && fabric.GetPicture() == nullptr)
        fabric.BuildPlainColour(&nWidth, &nHeight);
    else
        fabric.LoadTiled(lpszPath, &nWidth, &nHeight, nWrap);
}

void CFabricGrid::LoadFabric(LPCTSTR lpszPath)
{
    CString strPath = lpszPath != nullptr ? lpszPath : "";
    MeasureTextureSize(&m_nTexWidth, &m_nTexHeight);
    m_strFabricPath = strPath;
    bool bExists = CFabricTexture::FileExists(strPath);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    for (auto& fabric : m_fabrics)
        BuildFabric(*fabric, bExists, strPath, HasEdgePoints() ? kWrapClamp : kWrapRepeat);
}

void CFabricGrid::ApplyFabric()
{
    if (!m_bFabricShown || HasBoundOutlines())
        return;
    if (HasEdgePoints() && m_nMappingMode != mappingDraped && m_nMappingMode != mappingEdgeReversed)
        m_nMappingMode = mappingEdge;
    bool bExists = CFabricTexture::FileExists(m_strFabricPath);
    glPushMatrix();
    MeasureTextureSize(&m_nTexWidth, &m_nTexHeight);
    if (m_pCurrentFabric == nullptr) {
        // The list owns every fabric, the new current one too.
        m_fabrics.emplace_back(new CFabricTexture);
        m_pCurrentFabric = m_fabrics.back().get();
    }
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    bool bClamp = m_nMappingMode == mappingDraped || m_nMappingMode == mappingEdgeReversed || HasEdgePoints();
    BuildFabric(*m_pCurrentFabric, bExists, m_strFabricPath, bClamp ? kWrapClamp : kWrapRepeat);
    glPopMatrix();
}

void CFabricGrid::BuildDisplayList()
{
    if (!m_bFabricShown || (HasBoundOutlines() && !m_bRowSelected && !m_bColumnSelected))
        return;
    if (m_nDisplayList == 0 && ::wglGetCurrentContext() != nullptr)
        m_nDisplayList = glGenLists(1);
    if (m_nDisplayList == 0)
        return;
    if (glIsList(m_nDisplayList))
        glDeleteLists(m_nDisplayList, 1);
    const bool bDraped = m_nMappingMode == mappingDraped;
    glNewList(m_nDisplayList, GL_COMPILE);
    glPushMatrix();
    glFrontFace(GL_CCW);
    // Fitted to an edge, the reversed mode turns its quads so that the view's two-sided
    // lighting lights their other side.
    if (HasEdgePoints())
        glFrontFace(m_nMappingMode == mappingEdgeReversed ? GL_CW : GL_CCW);
    glEnable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (bDraped) {
        // The fabric multiplies the picture below it.
        glShadeModel(GL_SMOOTH);
        glDisable(GL_COLOR_MATERIAL);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glColor4f(1, 1, 1, 1);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        glEnable(GL_TEXTURE_2D);
    } else {
        glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glShadeModel(GL_SMOOTH);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_LIGHTING);
        // The material follows the colour: white, not whatever was drawn before the grid.
        glColor4f(1, 1, 1, 1);
        glEnable(GL_COLOR_MATERIAL);
    }
    const size_t R = m_mesh.size();
    for (auto& fabric : m_fabrics) {
        fabric->Bind();
        glMatrixMode(GL_TEXTURE);
        glPushMatrix();
        glTranslatef(fabric->m_fOffLevel, fabric->m_fOffVertical, 0);
        glRotatef(fabric->m_fRoll, 0, 0, 1);
        glBegin(GL_QUADS);
        if (HasEdgePoints() && m_net.size() < 3) {
            // Two net rows fitted to an edge: one strip from the first mesh row to the fitted last.
            if (R >= 1)
                QuadStrip(m_mesh.front(), m_mesh.back(), !bDraped);
        } else {
            for (size_t r = 0; r + 1 < R; r++)
                QuadStrip(m_mesh[r], m_mesh[r + 1], !bDraped);
        }
        glEnd();
        glFlush();
        glPopMatrix();
    }
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
    glPopMatrix();
    glEndList();
}

void CFabricGrid::CallList()
{
    if (m_nDisplayList != 0)
        glCallList(m_nDisplayList);
}
