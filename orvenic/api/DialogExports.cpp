// The setting dialogs, the language, printing and the image of the current scene.
#include "Orvenic.h"
#include "api/ExportFrame.h"
#include "api/Library.h"
#include "api/Requests.h"
#include "scene/Scene.h"

namespace {

template <class Work>
int sceneRequest(const char* exportName, UINT code, WPARAM wParam, Work&& work)
{
    return orvCatchAll(exportName, [&] {
        return int(orvRequest(code, wParam, 0, [&] { return LRESULT(work(orvCurrentScene())); }));
    });
}

} // namespace

int ORVENICAPI smLightDialog(void)
{
    return sceneRequest("smLightDialog", reqLightDialog, 0, [](cScene& s) { return s.WM_LIGHTDIALOG(); });
}

int ORVENICAPI smFogDialog(void)
{
    return sceneRequest("smFogDialog", reqFogDialog, 0, [](cScene& s) { return s.WM_FOGDIALOG(); });
}

int ORVENICAPI smViewDialog(void)
{
    return sceneRequest("smViewDialog", reqViewDialog, 0, [](cScene& s) { return s.WM_VIEWDIALOG(); });
}

int ORVENICAPI smSetLanguage(int languageId)
{
    const WORD id = WORD(languageId & 0xFFFF);
    return sceneRequest("smSetLanguage", reqSetLanguage, WPARAM(id), [id](cScene& s) { return s.setLanguage(id); });
}

int ORVENICAPI smPrintDialog(int flags)
{
    return sceneRequest("smPrintDialog", reqPrintDialog, WPARAM(flags),
                        [flags](cScene& s) { return s.wm_printdialog(DWORD(flags)); });
}

int ORVENICAPI smPageDialog(void)
{
    return sceneRequest("smPageDialog", reqPageDialog, 0, [](cScene& s) { return s.wm_pagedialog(); });
}

// The reports name these two as callers have always seen them.
int ORVENICAPI smSaveAsDialog(void)
{
    return sceneRequest("smSavaAsDialog", reqSaveAsDialog, 0, [](cScene& s) { return s.saveAsBitmap(); });
}

HGLOBAL ORVENICAPI smDIBfromScene(void)
{
    return orvCatchAll("smDIBCreateScene", [&] {
        return reinterpret_cast<HGLOBAL>(
            orvRequest(reqDIBfromScene, 0, 0, [] { return LRESULT(orvCurrentScene().wm_DIB_Create()); }));
    });
}
