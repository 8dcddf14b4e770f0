#include "Orvenic.h"
#include "api/ExportFrame.h"
#include "api/Library.h"
#include "scene/Scene.h"

void ORVENICAPI smCurrentScene(cScene* scene)
{
    orvCheckPointer(scene, "smCurrentScene(scene)");
    orvCatchAll("smCurrentScene", [scene] {
        if (!scene->isType(typeScene))
            FatalError("No scene pointer passed in smCurrentScene");
        g_pCurrentScene = scene;
    });
}

cScene* ORVENICAPI smGetScene(void) { return g_pCurrentScene; }

cScene* ORVENICAPI smCurrentWindow(HWND window)
{
    return orvCatchAll("smCurrentWindow", [window] {
        cScene* scene = g_sceneWindows.sceneOf(window);
        g_pCurrentScene = scene;
        g_pActiveScene = scene;
        return scene;
    });
}
