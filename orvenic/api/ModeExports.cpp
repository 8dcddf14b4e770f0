// The lights, fog, projection, drawing modes, background, features and handles of the current
// scene.
#include "Orvenic.h"
#include "api/ExportFrame.h"
#include "api/Library.h"
#include "api/Requests.h"
#include "scene/Scene.h"

#include <cstring>

// The library's copy of a scene's eight lights while the light dialog is open.
cLight g_backupLights[8];

namespace {

// The light of the current scene by number; null for a number outside 0 to 7.
cLight* lightOf(int number)
{
    cScene& scene = orvCurrentScene();
    if (number < 0 || number >= 8)
        return nullptr;
    return &scene.m_lights[number];
}

// A colour of the light: the three given components with alpha 1, or the grey for null; a given
// colour that is no grey clears the equal flag, which is never set here.
void setColour(float colour[4], int& equal, const float* given, float grey)
{
    if (given == nullptr) {
        colour[0] = colour[1] = colour[2] = grey;
    } else {
        std::memcpy(colour, given, 3 * sizeof(float));
        if (given[0] != given[1] || given[0] != given[2])
            equal = 0;
    }
    colour[3] = 1.0f;
}

// An export with a request that works on the current scene and returns nothing.
template <class Work>
void sceneRequest(const char* exportName, UINT code, WPARAM wParam, LPARAM lParam, Work&& work)
{
    orvCatchAll(exportName, [&] {
        orvRequest(code, wParam, lParam, [&] {
            work(orvCurrentScene());
            return 0;
        });
    });
}

// The handle queries answer for the scene given.
template <class Handle>
Handle sceneHandle(cScene* scene, const char* checkText, const char* exportName, const char* notScene, UINT code,
                   Handle cScene::*field)
{
    orvCheckPointer(scene, checkText);
    return orvCatchAll(exportName, [&] {
        if (!scene->isType(typeScene))
            FatalError(notScene);
        return reinterpret_cast<Handle>(orvRequest(code, WPARAM(scene), 0, [&] { return LRESULT(scene->*field); }));
    });
}

} // namespace

cScene* ORVENICAPI smLightColor(int light, const float* ambient, const float* diffuse, const float* specular)
{
    return orvCatchAll("smLightColor", [&] {
        if (cLight* l = lightOf(light)) {
            setColour(l->m_ambient, l->m_bAmbientEqual, ambient, 0.2f);
            setColour(l->m_diffuse, l->m_bDiffuseEqual, diffuse, 0.5f);
            setColour(l->m_specular, l->m_bSpecularEqual, specular, 0.5f);
        }
        orvCurrentScene().m_bRenderStateChanged = 1;
        return g_pCurrentScene;
    });
}

cScene* ORVENICAPI smLightDirection(int light, int on, int world, const float* position)
{
    return orvCatchAll("smLightDirection", [&] {
        if (cLight* l = lightOf(light)) {
            const float parallel[4] = {1.0f, 1.0f, 1.0f, 0.0f};
            std::memcpy(l->m_position, position != nullptr ? position : parallel, sizeof l->m_position);
            l->m_bOn = on;
            l->m_bWorldPosition = world;
            if (l->m_position[3] != 0.0f)
                l->m_bPointLight = 1;
        }
        orvCurrentScene().m_bRenderStateChanged = 1;
        return g_pCurrentScene;
    });
}

cScene* ORVENICAPI smLightSpot(int light, const float* direction, float cutoff, float exponent)
{
    return orvCatchAll("smLightSpot", [&] {
        if (cLight* l = lightOf(light)) {
            const float down[3] = {0.0f, 0.0f, -1.0f};
            std::memcpy(l->m_spotDirection, direction != nullptr ? direction : down, sizeof l->m_spotDirection);
            if (cutoff >= 0.0f && cutoff <= 180.0f)
                l->m_fSpotCutoff = cutoff;
            if (exponent >= 0.0f && exponent <= 1.0f)
                l->m_fSpotExponent = exponent;
            l->m_bPointLight = 1;
            l->m_position[3] = 1.0f;
        }
        orvCurrentScene().m_bRenderStateChanged = 1;
        return g_pCurrentScene;
    });
}

void ORVENICAPI smFog(int on, int mode, float density, float start, float end, const float* colour, int hint)
{
    orvCatchAll("smFog", [&] {
        cScene& scene = orvCurrentScene();
        scene.m_bFog = on;
        if (mode == GL_LINEAR || mode == GL_EXP || mode == GL_EXP2)
            scene.m_nFogMode = mode;
        if (density >= 0.0f && density <= 1.0f)
            scene.m_fFogDensity = density;
        if (end >= 0.0f && start < end) {
            scene.m_fFogEnd = end;
            if (start >= 0.0f)
                scene.m_fFogStart = start;
        }
        if (colour != nullptr)
            for (int i = 0; i < 3; ++i)
                if (colour[i] >= 0.0f && colour[i] <= 1.0f)
                    scene.m_settings.backColor[i] = colour[i];
        if (hint == GL_DONT_CARE || hint == GL_FASTEST || hint == GL_NICEST)
            scene.m_nFogHint = hint;
        scene.m_bRenderStateChanged = 1;
        // In console mode the scene's context is current in the GUI thread, which also paints
        // it: the pass runs there.
        cScene* painted = &scene;
        orvRequest(reqRefreshScene, WPARAM(painted), 0, [painted] { return painted->wm_paint(nullptr, nullptr, nullptr); });
    });
}

void ORVENICAPI smProjectionMode(int mode, double angle, double clipNear, double clipFar)
{
    orvCatchAll("smProjectionMode", [&] {
        if (clipNear <= 0.0)
            FatalError("smProjectionMode: clipnear must be > 0");
        if (clipNear >= clipFar)
            FatalError("smProjectionMode: clipnear must be < clipfar");
        const double values[3] = {angle, clipNear, clipFar};
        orvRequest(reqProjectionMode, WPARAM(mode), LPARAM(values), [&] {
            orvCurrentScene().setProjection(mode, angle, clipNear, clipFar);
            return 0;
        });
    });
}

void ORVENICAPI smDrawMode(int mode)
{
    sceneRequest("smDrawMode", reqDrawMode, WPARAM(mode), 0, [mode](cScene& s) { s.setDrawMode(mode); });
}

void ORVENICAPI smShadeMode(int mode)
{
    sceneRequest("smShadeMode", reqShadeMode, WPARAM(mode), 0, [mode](cScene& s) { s.setShadeMode(mode); });
}

void ORVENICAPI smFaceMode(int mode)
{
    sceneRequest("smFaceMode", reqFaceMode, WPARAM(mode), 0, [mode](cScene& s) { s.setFaceMode(mode); });
}

void ORVENICAPI smBufferMode(int mode)
{
    sceneRequest("smBufferMode", reqBufferMode, WPARAM(mode), 0, [mode](cScene& s) { s.setBufferMode(mode); });
}

void ORVENICAPI smBackground(float r, float g, float b)
{
    const float colour[3] = {r, g, b};
    sceneRequest("smBackground", reqBackground, WPARAM(colour), 0,
                 [&](cScene& s) { s.setBackground(colour[0], colour[1], colour[2]); });
}

void ORVENICAPI smActionSettings(const float* values)
{
    orvCatchAll("smActionSettings", [values] {
        float copy[10];
        std::memcpy(copy, values, sizeof copy);
        orvRequest(reqActionSettings, WPARAM(copy), 0, [&] {
            orvCurrentScene().setActionSettings(copy);
            return 0;
        });
    });
}

void ORVENICAPI smEnable(int feature, int position)
{
    sceneRequest("smEnable", reqEnable, WPARAM(feature), LPARAM(position),
                 [=](cScene& s) { s.enableFeature(feature, position); });
}

void ORVENICAPI smDisable(int feature, int position)
{
    sceneRequest("smDisable", reqDisable, WPARAM(feature), LPARAM(position),
                 [=](cScene& s) { s.disableFeature(feature, position); });
}

void ORVENICAPI smRotation(float angle, float x, float y, float z)
{
    const float axis[3] = {x, y, z};
    // The request carries hundredths of a degree, truncated toward zero.
    sceneRequest("smRotation", reqRotation, WPARAM(int(angle * 100.0f)), LPARAM(axis),
                 [&](cScene& s) { s.setRotation(angle, axis); });
}

HDC ORVENICAPI smGetHDC(cScene* scene)
{
    return sceneHandle(scene, "smGetHDC(scene)", "smGetHDC", "No scene pointer passed in smGetHDC", reqGetHDC,
                       &cScene::m_hDrawDC);
}

HGLRC ORVENICAPI smGetHGLRC(cScene* scene)
{
    return sceneHandle(scene, "smGetHGLRC(scene)", "smGetHGLRC", "No scene pointer passed in smGetHGLRC", reqGetHGLRC,
                       &cScene::m_hRC);
}

HWND ORVENICAPI smGetHWND(cScene* scene)
{
    return sceneHandle(scene, "smGetHWND(scene)", "smGetHWND", "No scene pointer passed in smGetHWND", reqGetHWND,
                       &cScene::m_hWnd);
}

HMENU ORVENICAPI smGetHMENU(cScene* scene)
{
    return orvCatchAll("smGetHMENU", [scene] {
        return reinterpret_cast<HMENU>(
            orvRequest(reqGetHMENU, WPARAM(scene), 0, [scene] { return LRESULT(scene->m_hPopupMenu); }));
    });
}
