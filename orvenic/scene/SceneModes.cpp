// The settings of a scene that the mode, light and feature exports change; the next paint pass
// applies them.
#include "scene/Scene.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "scene/Rotation.h"

#include <cstring>

namespace {

bool isStockBrush(HBRUSH brush)
{
    for (int stock : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, DC_BRUSH})
        if (brush == static_cast<HBRUSH>(::GetStockObject(stock)))
            return true;
    return false;
}

// A colour component of 0 to 1 as 0 to 255, truncated.
BYTE byteOf(float c)
{
    const float scaled = c * 255.0f;
    return BYTE(scaled <= 0.0f ? 0 : scaled >= 255.0f ? 255 : int(scaled));
}

} // namespace

void cScene::setRotation(float angle, const float axis[3])
{
    stopMotion();
    m_fIncrementAngle = angle;
    std::memcpy(m_incrementAxis, axis, sizeof m_incrementAxis);
    if (m_settings.action_mode == 1 || m_settings.action_mode == 2)
        axisAngleToFrame(angle, axis, m_eye, m_direction, m_up, m_right);
    applyRotation();
}

void cScene::setDrawMode(int mode)
{
    m_bRenderStateChanged = 1;
    if (mode == GL_POINT || mode == GL_LINE || mode == GL_FILL)
        m_settings.draw_mode = mode;
}

void cScene::setShadeMode(int mode)
{
    m_bRenderStateChanged = 1;
    // Display lists hold the shading they were compiled with.
    m_bRebuildLists = 1;
    if (mode == GL_SMOOTH || mode == GL_FLAT)
        m_settings.shade_mode = mode;
}

void cScene::setFaceMode(int mode)
{
    m_bRenderStateChanged = 1;
    m_settings.face_mode = mode == GL_FRONT ? GL_FRONT : GL_FRONT_AND_BACK;
}

void cScene::setBufferMode(int mode)
{
    m_bRenderStateChanged = 1;
    if (mode != 0 && mode != 1)
        FatalError("Unknown buffer mode");
    m_settings.buffer_mode = mode;
    wm_paint(nullptr, nullptr, nullptr);
}

void cScene::setProjection(int mode, double angle, double clipNear, double clipFar)
{
    m_bRenderStateChanged = 1;
    if (mode != 0 && mode != 1)
        return;
    m_settings.project_mode = mode;
    m_settings.angle = angle;
    m_settings.clipnear = clipNear;
    m_settings.clipfar = clipFar;
}

void cScene::setBackground(float r, float g, float b)
{
    m_bRenderStateChanged = 1;
    m_settings.backColor[0] = r;
    m_settings.backColor[1] = g;
    m_settings.backColor[2] = b;
    const HBRUSH brush = ::CreateSolidBrush(RGB(byteOf(r), byteOf(g), byteOf(b)));
    if (brush == nullptr)
        return;
    if (m_hBackBrush != nullptr && !isStockBrush(m_hBackBrush))
        ::DeleteObject(m_hBackBrush);
    m_hBackBrush = brush;
}

void cScene::setActionSettings(const float v[10])
{
    m_settings.rot_drot = v[0];
    m_settings.rot_dpos = v[1];
    m_settings.rot_sensib = v[2];
    m_settings.fly_dspeed = v[3];
    m_settings.fly_sensib_x = v[4];
    m_settings.fly_sensib_y = v[5];
    m_settings.walk_drot = v[6];
    m_settings.walk_dpos = v[7];
    m_settings.walk_sensib_x = v[8];
    m_settings.walk_sensib_y = v[9];
}

void cScene::enableFeature(int feature, int position) { switchFeature(feature, position, 1); }

void cScene::disableFeature(int feature, int position) { switchFeature(feature, position, 0); }

void cScene::switchFeature(int feature, int position, int on)
{
    m_bRenderStateChanged = 1;
    switch (feature) {
    case 1: m_bLighting = on; break;
    case 2: m_bDepthTest = on; break;
    case 3: m_bColorMaterial = on; break;
    case 4: m_bPicking = on; break;
    case 5: m_bContinuousRepaint = on; break;
    case 6: m_bMouseNavigation = on; break;
    case 7: m_bKeyboardNavigation = on; break;
    case 8: m_bPopupMenu = on; break;
    case 9:
        // A negative position would reach outside the flags as well.
        if (position < 0 || position >= kPopupPositions) {
            orvErrorMessage("Menu position out of range.");
            return;
        }
        m_bPopupGreyed[position] = !on;
        break;
    case 10: m_bContinuousRotation = on; break;
    default: break;
    }
}
