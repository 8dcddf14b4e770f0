// The commands of the popup menu, and the views they reach through it.
#include "scene/Scene.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "api/OrvenicService.h"
#include "dialogs/HelpWindow.h"
#include "scene/Commands.h"
#include "scene/Rotation.h"

#include <cstring>
#include <string>

int cScene::onCommand(WPARAM wParam, LPARAM lParam)
{
    if (orvConsoleMode())
        m_events.add(WM_COMMAND, wParam, lParam);
    const int id = LOWORD(wParam);
    if (m_viewpoints.first() != nullptr && id >= m_viewpoints.first()->m_nMenuId &&
        id <= m_viewpoints.last()->m_nMenuId)
        setViewpointByCommand(id);
    cSceneSettings& s = m_settings;
    auto drawMode = [this](int mode) {
        setDrawMode(mode);
        wm_paint(nullptr, nullptr, nullptr);
    };
    auto shadeMode = [this](int mode) {
        setShadeMode(mode);
        wm_paint(nullptr, nullptr, nullptr);
    };
    auto faceMode = [this](int mode) {
        setFaceMode(mode);
        wm_paint(nullptr, nullptr, nullptr);
    };
    auto projection = [this, &s](int mode) {
        setProjection(mode, s.angle, s.clipnear, s.clipfar);
        wm_paint(nullptr, nullptr, nullptr);
    };
    switch (id) {
    case cmdNewViewpoint: addViewpoint(nullptr, nullptr); break;
    case cmdDeleteViewpoint: deleteViewpoint(nullptr); break;
    case cmdFilled: drawMode(GL_FILL); break;
    case cmdLines: drawMode(GL_LINE); break;
    case cmdPoints: drawMode(GL_POINT); break;
    case cmdFlat: shadeMode(GL_FLAT); break;
    case cmdSmooth: shadeMode(GL_SMOOTH); break;
    case cmdFront: faceMode(GL_FRONT); break;
    case cmdFrontAndBack: faceMode(GL_FRONT_AND_BACK); break;
    case cmdOrthogonal: projection(1); break;
    case cmdPerspective: projection(0); break;
    case cmdRotate: setActionMode(0); break;
    case cmdFly: setActionMode(1); break;
    case cmdWalk: setActionMode(2); break;
    case cmdDoubleBuffer: setBufferMode(1); break;
    case cmdSingleBuffer: setBufferMode(0); break;
    case cmdStopMotion: stopMotion(); break;
    case cmdLights: WM_LIGHTDIALOG(); break;
    case cmdFog: WM_FOGDIALOG(); break;
    case cmdView: WM_VIEWDIALOG(); break;
    case cmdEnglish: setLanguage(9); break;
    case cmdGerman: setLanguage(7); break;
    case cmdFrench: setLanguage(12); break;
    case cmdItalian: setLanguage(16); break;
    case cmdSpanish: setLanguage(10); break;
    case cmdHelpControl: ShowHelpWindow(this, 1); break;
    case cmdHelpKeys: ShowHelpWindow(this, 4); break;
    case cmdSaveBitmap: saveAsBitmap(); break;
    case cmdPrint: wm_printdialog(0); break;
    case cmdPageSettings: wm_pagedialog(); break;
    default: break;
    }
    return 0;
}

int cScene::setViewpointByCommand(int id)
{
    stopMotion();
    if (!m_viewpoints.find(id))
        return 0;
    setCurrentViewpoint();
    return 1;
}

int cScene::modifyViewpoint()
{
    cViewpoint* vp = m_viewpoints.current();
    if (vp == nullptr)
        return 1;
    const std::string question =
        std::string("Do you want to modify viewpoint: ") + (vp->name() != nullptr ? vp->name() : "");
    if (orvMessageBox(m_hWnd, question.c_str(), "Modify Viewpoint", MB_YESNO | MB_SETFOREGROUND) != IDYES)
        return 1;
    std::memcpy(vp->m_position, m_eye, sizeof vp->m_position);
    if (m_settings.action_mode == 1 || m_settings.action_mode == 2) {
        float eye[3];
        std::memcpy(eye, m_eye, sizeof eye);
        frameToAxisAngle(m_direction, m_up, eye, vp->m_fAngle, vp->m_axis);
        std::memcpy(vp->m_position, eye, sizeof vp->m_position);
    } else {
        matrixToAxisAngle(m_rotation, vp->m_axis, vp->m_fAngle);
    }
    vp->m_dViewAngle = m_settings.angle;
    vp->m_nProjectionMode = m_settings.project_mode;
    return 1;
}
