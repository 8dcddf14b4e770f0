#include "nodes2d/Node2D.h"

#include "api/OrvenicService.h"
#include "scene/Scene.h"

DWORD g_dwScenePlatformId = 0;

void orvRecordScenePlatform(DWORD platformId) { g_dwScenePlatformId = platformId; }

void orvRequireScenePlatformNT(const char* text)
{
    if (g_dwScenePlatformId == VER_PLATFORM_WIN32_NT)
        return;
    orvErrorMessage(text);
    orvQuickExit(1);
}

namespace {

BYTE component(float value) { return BYTE(int(value * 255.0f) & 0xFF); }

} // namespace

COLORREF orvColour2D(float red, float green, float blue)
{
    return RGB(component(red), component(green), component(blue));
}

COLORREF orvPenColour(HPEN pen)
{
    LOGPEN description = {};
    if (pen == nullptr || ::GetObjectA(pen, sizeof description, &description) == 0) {
        // A wide or styled pen describes itself only in the extended form.
        EXTLOGPEN extended = {};
        if (pen != nullptr && ::GetObjectA(pen, sizeof extended, &extended) != 0)
            return extended.elpColor;
        return RGB(0, 0, 0);
    }
    return description.lopnColor;
}

POINT cNode2D::offset() const
{
    const cScene* owner = scene();
    if (owner == nullptr || !owner->m_settings.relToPos2D)
        return POINT{0, 0};
    return owner->m_ptCurrent;
}

void cNode2D::drawIfImmediate()
{
    const cScene* owner = scene();
    if (owner != nullptr && owner->m_settings.initDraw2D)
        draw(owner->m_hDrawDC);
}

HDC cNode2D::sceneDC() const { return scene() != nullptr ? scene()->m_hDrawDC : nullptr; }

void cNode2D::setCurrentPosition(int x, int y)
{
    if (cScene* owner = scene())
        owner->m_ptCurrent = POINT{x, y};
}

void orvSetRelToPos2D(cScene& scene, int flag) { scene.m_settings.relToPos2D = flag; }

void orvSetMapMode2D(cScene& scene, int mode)
{
    scene.m_nMapMode2D = mode;
    scene.wm_paint(nullptr, nullptr, nullptr);
}
