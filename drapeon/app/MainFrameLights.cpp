// The main frame's four corner lights and the display list that sets up lighting and
// material for every frame the view renders.
#include "MainFrm.h"

namespace {

struct Material {
    GLfloat ambient[4];
    GLfloat diffuse[4];
    GLfloat specular[4];
    GLfloat shininess;
};

const Material kPlain = {{1, 1, 1, 1}, {1, 1, 1, 1}, {0.8f, 0.8f, 0.8f, 1}, 20};
const Material kMetallic = {{0.247f, 0.2f, 0.075f, 1}, {0.752f, 0.226f, 1, 1}, {0.628f, 0.366f, 0.8f, 1}, 128};

// A light colour at an intensity, as GL takes it.
void LightColour(COLORREF cr, float fIntensity, GLfloat (&out)[4])
{
    out[0] = GetRValue(cr) * fIntensity / 255;
    out[1] = GetGValue(cr) * fIntensity / 255;
    out[2] = GetBValue(cr) * fIntensity / 255;
    out[3] = 1;
}

// Truncated, and held to 0 .. 255: an intensity above 1 would wrap the byte.
BYTE ScaledComponent(BYTE c, float fIntensity)
{
    float v = c * fIntensity;
    return v >= 255 ? 255 : v > 0 ? (BYTE)v : 0;
}

COLORREF ScaledColour(COLORREF cr, float fIntensity)
{
    return RGB(ScaledComponent(GetRValue(cr), fIntensity), ScaledComponent(GetGValue(cr), fIntensity),
               ScaledComponent(GetBValue(cr), fIntensity));
}

} // namespace

void CMainFrame::SetLightPosition(int i, float x, float y)
{
    m_ptLight[i].x = x;
    m_ptLight[i].y = y;
}

void CMainFrame::GetLightSwitches(int& lu, int& ru, int& ld, int& rd) const
{
    lu = m_bLightOn[switchLeftUp];
    ru = m_bLightOn[switchRightUp];
    ld = m_bLightOn[switchLeftDown];
    rd = m_bLightOn[switchRightDown];
}

void CMainFrame::SwitchLight(int nSwitch, int on)
{
    m_bLightOn[nSwitch] = on;
    BuildLightingList();
}

float CMainFrame::GetLightIntensity(int i) const { return i >= 1 && i <= 4 ? m_fLightIntensity[i - 1] : 0.0f; }

void CMainFrame::SetLightColour(int nKind, COLORREF cr)
{
    COLORREF* pTarget = nKind == colourAmbient    ? &m_crAmbient
                        : nKind == colourDiffuse  ? &m_crDiffuse
                        : nKind == colourSpecular ? &m_crSpecular
                                                  : nullptr;
    if (pTarget != nullptr) {
        *pTarget = cr;
        BuildLightingList();
    }
}

void CMainFrame::GetLightColours(COLORREF& ambient, COLORREF& specular, COLORREF& diffuse) const
{
    float f = m_fLightIntensity[0];
    ambient = ScaledColour(m_crAmbient, f);
    specular = ScaledColour(m_crSpecular, f);
    diffuse = ScaledColour(m_crDiffuse, f);
}

void CMainFrame::SetLightingList(GLuint nList)
{
    if (m_nLightingList == 0)
        m_nLightingList = nList;
}

void CMainFrame::BuildLightingList()
{
    if (m_nLightingList == 0)
        return;
    if (glIsList(m_nLightingList))
        glDeleteLists(m_nLightingList, 1);

    // Corner lights in GL order: GL_LIGHT1 left-up, 2 right-up, 3 left-down, 4 right-down.
    static const int kSwitchOf[4] = {switchLeftUp, switchRightUp, switchLeftDown, switchRightDown};
    const Material& m = m_nMaterial == materialMetallic ? kMetallic : kPlain;
    BOOL bAnyOn = FALSE;
    for (int i = 0; i < 4; i++)
        bAnyOn = bAnyOn || m_bLightOn[kSwitchOf[i]];

    glNewList(m_nLightingList, GL_COMPILE);
    glPushMatrix();

    static const GLfloat kLight0Position[4] = {0, 1, 1, 0};
    static const GLfloat kDimAmbient[4] = {0.3f, 0.3f, 0.3f, 1};
    static const GLfloat kDimDiffuse[4] = {0.3f, 0.3f, 0.4f, 1};
    static const GLfloat kDimSpecular[4] = {0.3f, 0.3f, 0.3f, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, kLight0Position);
    // Alone, the head light carries the material's own colours; beside a corner light it dims.
    glLightfv(GL_LIGHT0, GL_AMBIENT, bAnyOn ? kDimAmbient : m.ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, bAnyOn ? kDimDiffuse : m.diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, bAnyOn ? kDimSpecular : m.specular);

    glMaterialfv(GL_FRONT, GL_DIFFUSE, m.diffuse);
    glMaterialfv(GL_FRONT, GL_AMBIENT, m.ambient);
    glMaterialfv(GL_FRONT, GL_SPECULAR, m.specular);
    glMaterialfv(GL_FRONT, GL_EMISSION, m.ambient);

    static const GLfloat kModelAmbient[4] = {1, 1, 1, 1};
    glLightModelf(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kModelAmbient);
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
    glMaterialf(GL_FRONT, GL_SHININESS, m.shininess);
    glMaterialf(GL_BACK, GL_SHININESS, m.shininess);
    glEnable(GL_LIGHT0);

    static const GLfloat kSpotPosition[4] = {1, 1, 1, 1};
    static const GLfloat kSpotDirection[3] = {0, 0, -1};
    glLightfv(GL_LIGHT5, GL_POSITION, kSpotPosition);
    glLightf(GL_LIGHT5, GL_SPOT_CUTOFF, 60);
    glLightf(GL_LIGHT5, GL_CONSTANT_ATTENUATION, 2.0f);
    glLightf(GL_LIGHT5, GL_LINEAR_ATTENUATION, 1.0f);
    glLightf(GL_LIGHT5, GL_QUADRATIC_ATTENUATION, 0.5f);
    glLightfv(GL_LIGHT5, GL_SPOT_DIRECTION, kSpotDirection);
    glLightf(GL_LIGHT5, GL_SPOT_EXPONENT, 2.0f);
    glEnable(GL_LIGHT5);

    for (int i = 0; i < 4; i++) {
        GLenum light = GL_LIGHT1 + i;
        if (!m_bLightOn[kSwitchOf[i]]) {
            glDisable(light);
            continue;
        }
        GLfloat position[4] = {m_ptLight[i].x, m_ptLight[i].y, 1, 0};
        GLfloat ambient[4], diffuse[4], specular[4];
        LightColour(m_crAmbient, m_fLightIntensity[i], ambient);
        LightColour(m_crDiffuse, m_fLightIntensity[i], diffuse);
        LightColour(m_crSpecular, m_fLightIntensity[i], specular);
        glLightfv(light, GL_POSITION, position);
        glLightfv(light, GL_AMBIENT, ambient);
        glLightfv(light, GL_DIFFUSE, diffuse);
        glLightfv(light, GL_SPECULAR, specular);
        glEnable(light);
    }

    glEnable(GL_LIGHTING);
    glPopMatrix();
    glEndList();
}

void CMainFrame::CallLightingList() { glCallList(m_nLightingList); }

void CMainFrame::DisableLighting()
{
    glPushMatrix();
    for (GLenum light = GL_LIGHT0; light <= GL_LIGHT5; light++)
        glDisable(light);
    glDisable(GL_LIGHTING);
    glPopMatrix();
}
