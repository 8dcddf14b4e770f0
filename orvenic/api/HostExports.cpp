// The handlers a host program calls from its own window procedure, one per window message.
#include "Orvenic.h"
#include "api/ExportFrame.h"
#include "api/Library.h"
#include "scene/Scene.h"

#include <cstdio>
#include <new>

namespace {

// The scene of the window becomes the active scene, or none.
cScene* lookUp(HWND window)
{
    g_pActiveScene = g_sceneWindows.sceneOf(window);
    return g_pActiveScene;
}

// An input handler: the scene's work with one, the message and withoutScene without.
template <class Result, class Work>
Result inputHandler(const char* exportName, HWND window, Result withoutScene, Work&& work)
{
    return orvCatchAll(exportName, [&]() -> Result {
        cScene* scene = lookUp(window);
        if (scene == nullptr) {
            char text[200];
            std::snprintf(text, sizeof text, "No active scene found in %s!", exportName);
            orvErrorMessage(text);
            return withoutScene;
        }
        return work(*scene);
    });
}

template <class Work>
int inputHandler(const char* exportName, HWND window, Work&& work)
{
    return inputHandler(exportName, window, 1, work);
}

// The mouse-button handlers give the window procedure the event record; 1 without scene.
template <class Work>
cEventRecord* buttonHandler(const char* exportName, HWND window, Work&& work)
{
    return inputHandler(exportName, window, reinterpret_cast<cEventRecord*>(1), [&](cScene& scene) {
        work(scene);
        return &g_eventRecord;
    });
}

// A handler that has no message for a window without scene.
template <class Work>
int quietHandler(const char* exportName, HWND window, Work&& work)
{
    return orvCatchAll(exportName, [&] {
        cScene* scene = lookUp(window);
        return scene != nullptr ? work(*scene) : 1;
    });
}

} // namespace

cScene* ORVENICAPI seOnCreate(HWND window, const char* name, int drawTarget)
{
    return orvCatchAll("seOnCreate", [&]() -> cScene* {
        if (orvConsoleMode()) {
            orvErrorMessage("Don't use Orvenic event handlers with Orvenic windows!");
            return nullptr;
        }
        cScene* scene = new (std::nothrow) cScene;
        g_pActiveScene = g_pCurrentScene = scene;
        if (scene == nullptr) {
            orvErrorMessage("Scene creation failed in seOnCreate.");
            return nullptr;
        }
        scene->wm_create(window, name, drawTarget);
        return g_pCurrentScene;
    });
}

int ORVENICAPI seOnDestroy(HWND window)
{
    return orvCatchAll("seOnDestroy", [window] {
        cScene* scene = g_sceneWindows.sceneOf(window);
        if (scene == nullptr)
            return 0;
        g_sceneWindows.removeCurrent();
        // The destructor clears the current and the active scene when it is either of them.
        delete scene;
        return 0;
    });
}

int ORVENICAPI seOnActivate(HWND window, WPARAM, LPARAM)
{
    return inputHandler("seOnActivate", window, [](cScene& scene) { return scene.onActivate(); });
}

int ORVENICAPI seOnChar(HWND window, WPARAM wParam, LPARAM lParam)
{
    return inputHandler("seOnChar", window, [&](cScene& scene) { return scene.onChar(wParam, lParam); });
}

int ORVENICAPI seOnCommand(HWND window, WPARAM wParam, LPARAM lParam)
{
    return inputHandler("seOnCommand", window, [&](cScene& scene) {
        if (orvConsoleMode())
            scene.m_events.add(WM_COMMAND, wParam, lParam);
        return 0;
    });
}

int ORVENICAPI seOnEraseBkgnd(HWND window)
{
    return quietHandler("seOnEraseBkgnd", window, [](cScene& scene) { return scene.onEraseBkgnd(); });
}

int ORVENICAPI seOnKeyDown(HWND window, WPARAM wParam, LPARAM lParam)
{
    return inputHandler("seOnKeyDown", window, [&](cScene& scene) { return scene.onKeyDown(wParam, lParam); });
}

int ORVENICAPI seOnKeyUp(HWND window, WPARAM wParam, LPARAM lParam)
{
    return inputHandler("seOnKeyUp", window, [&](cScene& scene) { return scene.onKeyUp(wParam, lParam); });
}

cEventRecord* ORVENICAPI seOnLButtonDown(HWND window, WPARAM wParam, LPARAM lParam)
{
    return buttonHandler("seOnLButtonDown", window, [&](cScene& scene) { scene.onLButtonDown(wParam, lParam); });
}

int ORVENICAPI seOnLButtonUp(HWND window, WPARAM wParam, LPARAM lParam)
{
    return inputHandler("seOnLButtonUp", window, [&](cScene& scene) { return scene.onLButtonUp(wParam, lParam); });
}

int ORVENICAPI seOnMButtonDown(HWND window, WPARAM wParam, LPARAM lParam)
{
    return inputHandler("seOnMButtonDown", window,
                        [&](cScene& scene) { return scene.onMButtonDown(wParam, lParam); });
}

int ORVENICAPI seOnMouseMove(HWND window, WPARAM wParam, LPARAM lParam)
{
    return inputHandler("seOnMouseMove", window, [&](cScene& scene) { return scene.onMouseMove(wParam, lParam); });
}

int ORVENICAPI seOnMove(HWND window)
{
    return quietHandler("seOnMove", window, [](cScene& scene) { return scene.onMove(); });
}

int ORVENICAPI seOnPaint(HWND)
{
    return orvCatchAll("seOnPaint", [] {
        g_sceneWindows.repaintAll();
        return 1;
    });
}

cEventRecord* ORVENICAPI seOnRButtonDown(HWND window, WPARAM wParam, LPARAM lParam)
{
    return buttonHandler("seOnRButtonDown", window, [&](cScene& scene) { scene.onRButtonDown(wParam, lParam); });
}

int ORVENICAPI seOnSize(HWND window)
{
    return quietHandler("seOnSize", window, [](cScene& scene) { return scene.onSize(); });
}
