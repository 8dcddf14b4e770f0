// The 3D view's light handles: the four corner lights' icons, where they sit and how they are
// drawn over the scene.
#include "DrapeonView.h"

#include "MainFrm.h"
#include "resource.h"

namespace {
// White within this of 255 is the icon's see-through ground.
const int kIconTolerance = 5;
const float kIconSide = 10;
} // namespace

void CDrapeonView::InitLightHandles()
{
    for (CFabricTexture& icon : m_lightIcons)
        if (!icon.HasTexture())
            icon.LoadBitmapResource(IDB_LIGHT_HANDLE, true, kIconTolerance);
    ResetLightHandles();
}

void CDrapeonView::ResetLightHandles()
{
    float w = (float)m_cxClient, h = (float)m_cyClient;
    if (w <= 0 || h <= 0) {
        CRect rc;
        GetClientRect(&rc);
        w = (float)rc.Width();
        h = (float)rc.Height();
    }
    if (w <= 0 || h <= 0)
        w = h = 1;
    // Top-left corners of the icons: the upper ones at the top edge, the lower ones one icon
    // and a margin above the bottom edge, so that all four stay in view.
    if (h < w) {
        float right = 100 * w / h;
        m_lightIcons[lightLeftUp].SetPosition(-right, 100);
        m_lightIcons[lightRightUp].SetPosition(right - 20, 100);
        m_lightIcons[lightLeftDown].SetPosition(-right, -80);
        m_lightIcons[lightRightDown].SetPosition(right - 20, -80);
    } else {
        float top = 100 * h / w;
        m_lightIcons[lightLeftUp].SetPosition(-100, top);
        m_lightIcons[lightRightUp].SetPosition(80, top);
        m_lightIcons[lightLeftDown].SetPosition(-100, -top + 20);
        m_lightIcons[lightRightDown].SetPosition(80, -top + 20);
    }
}

void CDrapeonView::DrawLightHandles()
{
    if (!m_bShowLights)
        return;
    int on[4];
    GetMainFrame()->GetLightSwitches(on[lightLeftUp], on[lightRightUp], on[lightLeftDown], on[lightRightDown]);
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(1);
    glColor4f(1, 1, 1, 1);
    for (int i = 0; i < 4; i++) {
        if (!on[i])
            continue;
        float x, y;
        m_lightIcons[i].GetPosition(&x, &y);
        // The icon darkens what lies under it; its white ground leaves the scene as it is.
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        m_lightIcons[i].DrawQuad(x, y - kIconSide, x, y, x + kIconSide, y, x + kIconSide, y - kIconSide, false);
    }
    glDisable(GL_BLEND);
    glPopMatrix();
}
