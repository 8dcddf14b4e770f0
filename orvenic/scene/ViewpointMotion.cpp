// Adding, deleting and selecting a scene's viewpoints, and the move to a viewpoint: at once, or
// animated over frames along Hermite keys of the eye and the view frame.
#include "scene/Scene.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "dialogs/ViewpointPrompt.h"
#include "res/resource.h"
#include "scene/PosKey.h"
#include "scene/Rotation.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

namespace {

const char kViewpointBoxTitle[] = "Orvenic";

bool frameMode(int mode) { return mode == 1 || mode == 2; }

// Frames of an animated move: the amount itself, or the amount times the measured rate, cut to an
// integer that fits.
int frameCount(float amount, int unit, float framesPerSecond)
{
    double frames = amount;
    if (unit == 0) {
        // A rate that is no number would give a count that is none either.
        const double rate = std::isfinite(framesPerSecond) && framesPerSecond > 0.0f ? framesPerSecond : 10.0;
        frames = double(amount) * rate;
    }
    if (!(frames > 0.0))
        return 0;
    if (frames >= double(INT_MAX))
        return INT_MAX;
    return int(frames);
}

void twoKeys(cPosKey keys[2], const float from[3], const float to[3], int frames)
{
    keys[0].time = 0;
    keys[1].time = frames;
    std::memcpy(keys[0].value, from, 3 * sizeof(float));
    std::memcpy(keys[1].value, to, 3 * sizeof(float));
    computeTangents(keys, 2);
}

} // namespace

int cScene::addViewpoint(const cViewpointRecord* record, const char* name)
{
    stopMotion();
    m_bContinuousRepaint = 0;
    if (record == nullptr && name == nullptr) {
        char prompt[100] = "";
        orvLoadString(IDS_ORV_VIEWPOINT_PROMPT, m_nLanguageIndex, prompt, int(sizeof prompt));
        name = PromptViewpointName(g_hOrvenicInstance, m_hWnd, prompt, m_wLanguageId);
        if (name == nullptr)
            return 0;
    }
    cViewpointRecord made = {};
    if (record == nullptr) {
        // Names longer than a record holds are cut.
        std::strncpy(made.name, name, kViewpointNameChars);
        std::memcpy(made.position, m_eye, sizeof made.position);
        made.viewAngle = m_settings.angle;
        made.projectionMode = m_settings.project_mode;
        if (frameMode(m_settings.action_mode))
            frameToAxisAngle(m_direction, m_up, made.position, made.rotationAngle, made.rotationAxis);
        else
            matrixToAxisAngle(m_rotation, made.rotationAxis, made.rotationAngle);
        record = &made;
    }
    addViewpoint(*record);
    const cViewpoint* added = m_viewpoints.last();
    if (m_hPopupMenu != nullptr) {
        if (HMENU viewpoints = ::GetSubMenu(m_hPopupMenu, 0))
            ::InsertMenuA(viewpoints, UINT(added->m_nMenuId - kFirstViewpointMenuId), MF_BYPOSITION | MF_STRING,
                          UINT_PTR(added->m_nMenuId), added->name() != nullptr ? added->name() : "");
    }
    return 1;
}

int cScene::deleteViewpoint(const char* name)
{
    if (m_viewpoints.first() == nullptr) {
        char text[100] = "";
        orvLoadString(IDS_ORV_NO_VIEWPOINT, m_nLanguageIndex, text, int(sizeof text));
        orvMessageBox(m_hWnd, text, kViewpointBoxTitle, MB_OK);
        return 0;
    }
    if (name != nullptr) {
        if (!m_viewpoints.findByName(name))
            return 0;
    } else {
        char question[100] = "";
        orvLoadString(IDS_ORV_DELETE_VIEWPOINT, m_nLanguageIndex, question, int(sizeof question));
        const cViewpoint* current = m_viewpoints.current();
        const std::string text =
            std::string(question) + (current != nullptr && current->name() != nullptr ? current->name() : "");
        if (current == nullptr || orvMessageBox(m_hWnd, text.c_str(), kViewpointBoxTitle, MB_YESNO) != IDYES)
            return 0;
    }
    if (m_hPopupMenu != nullptr)
        ::DeleteMenu(m_hPopupMenu, UINT(m_viewpoints.current()->m_nMenuId), MF_BYCOMMAND);
    m_viewpoints.removeCurrent();
    return 1;
}

int cScene::setViewpointByName(const char* name)
{
    stopMotion();
    if (!m_viewpoints.findByName(name))
        return 0;
    setCurrentViewpoint();
    return 1;
}

void cScene::setCurrentViewpoint()
{
    orvCatchAll("cVPList::setCurrent", [this] {
        const cViewpoint* vp = m_viewpoints.current();
        if (vp == nullptr)
            return;
        const bool frame = frameMode(m_settings.action_mode);
        m_bRenderStateChanged = 1;
        if (m_fViewpointInterpolation == 0.0f) {
            std::memcpy(m_eye, vp->m_position, sizeof m_eye);
            m_settings.angle = vp->m_dViewAngle;
            m_settings.project_mode = vp->m_nProjectionMode;
            if (frame) {
                axisAngleToFrame(vp->m_fAngle, vp->m_axis, m_eye, m_direction, m_up, m_right);
            } else {
                m_fIncrementAngle = vp->m_fAngle;
                std::memcpy(m_incrementAxis, vp->m_axis, sizeof m_incrementAxis);
            }
            resetRotationMatrix();
            wm_paint(nullptr, nullptr, nullptr);
            m_fIncrementAngle = 0.0f;
            return;
        }
        const int frames = frameCount(m_fViewpointInterpolation, m_nViewpointInterpolationMode, m_fFramesPerSecond);
        if (!frame) {
            float axis[3], angle = 0.0f;
            matrixToAxisAngle(m_rotation, axis, angle);
            axisAngleToFrame(angle, axis, m_eye, m_direction, m_up, m_right);
        }
        float eye[3], direction[3], up[3], right[3];
        std::memcpy(eye, vp->m_position, sizeof eye);
        axisAngleToFrame(vp->m_fAngle, vp->m_axis, eye, direction, up, right);
        cPosKey keys[4][2];
        twoKeys(keys[0], m_eye, eye, frames);
        twoKeys(keys[1], m_direction, direction, frames);
        twoKeys(keys[2], m_up, up, frames);
        twoKeys(keys[3], m_right, right, frames);
        ::SetCursor(m_hCursors[cursorWait]);
        for (int t = 0; t <= frames && t >= 0; ++t) {
            evaluateKeys(keys[0], 2, float(t), m_eye);
            evaluateKeys(keys[1], 2, float(t), m_direction);
            evaluateKeys(keys[2], 2, float(t), m_up);
            evaluateKeys(keys[3], 2, float(t), m_right);
            if (!frame)
                frameToAxisAngle(m_direction, m_up, m_eye, m_fIncrementAngle, m_incrementAxis);
            resetRotationMatrix();
            wm_paint(nullptr, nullptr, nullptr);
            m_fIncrementAngle = 0.0f;
            if (t == INT_MAX)
                break;
        }
        setProjection(vp->m_nProjectionMode, vp->m_dViewAngle, m_settings.clipnear, m_settings.clipfar);
    });
}
