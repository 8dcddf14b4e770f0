// Navigation of a scene with the mouse and the keyboard in the rotate, fly and walk modes,
// picking under the cursor, the event record and queue, and the view operations that the
// exports reach.
#include "scene/Scene.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "dialogs/HelpWindow.h"
#include "scene/GLContext.h"
#include "scene/Rotation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const double kPi = 3.14159265358979323846;

// One drag for all scenes: a drag that moves into another scene's window goes on there.
int s_bLeftHeld = 0;
int s_nLastX = 0;
int s_nLastY = 0;

const int kModeRotate = 0;
const int kModeFly = 1;
const int kModeWalk = 2;

int pointX(LPARAM lParam) { return short(LOWORD(lParam)); }
int pointY(LPARAM lParam) { return short(HIWORD(lParam)); }

void signalWait(int flag)
{
    if ((g_nWaitFlags.load() & flag) != 0 && g_hLibraryEvent != nullptr)
        ::SetEvent(g_hLibraryEvent);
}

void clearPick()
{
    g_eventRecord.hitCount = 0;
    g_eventRecord.pickedNode = nullptr;
    g_eventRecord.pickedSelectable = 0;
}

void set3(float v[3], float x, float y, float z)
{
    v[0] = x;
    v[1] = y;
    v[2] = z;
}

bool finite3(const float v[3]) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

// Console programs read a scene's input from its queue.
void record(cScene& scene, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (orvConsoleMode())
        scene.m_events.add(message, wParam, lParam);
}

} // namespace

void cScene::trackballVector(int x, int y, float v[3]) const
{
    const double w = std::max<double>(m_rcClient.right, 1);
    const double h = std::max<double>(m_rcClient.bottom, 1);
    double height = 2.0 * m_eye[2] * std::tan(m_settings.angle / 2.0 * kPi / 180.0);
    // An eye in the plane z = 0 or a view angle of 0 sees nothing high, and the point would be
    // divided by it.
    if (height == 0.0)
        height = m_settings.clipnear;
    const double width = height * w / h;
    const double px = (x - w * (width / 2.0 - m_eye[0]) / width) * 2.0 / w;
    const double py = (h * (height / 2.0 + m_eye[1]) / height - y) * 2.0 / h;
    const double d = std::min(std::sqrt(px * px + py * py), 1.0);
    const double pz = std::cos(d * kPi / 2.0);
    const double length = std::sqrt(px * px + py * py + pz * pz);
    v[0] = float(px / length);
    v[1] = float(py / length);
    v[2] = float(pz / length);
}

void cScene::updateCursor()
{
    HCURSOR cursor = nullptr;
    const int mode = m_settings.action_mode;
    if (!m_bHas3D || !m_bMouseNavigation)
        cursor = m_hCursors[cursorArrow];
    else if (g_eventRecord.hitCount != 0 && g_eventRecord.pickedSelectable)
        cursor = m_hCursors[cursorPick];
    else if (mode == kModeFly)
        cursor = m_hCursors[cursorFly];
    else if (mode == kModeWalk)
        cursor = m_hCursors[cursorWalk];
    else if (mode == kModeRotate)
        cursor = m_hCursors[g_bCtrlHeld.load() ? cursorRotateCtrl : g_bShiftHeld.load() ? cursorRotateShift : cursorRotate];
    else
        return;
    ::SetCursor(cursor);
}

int cScene::onLButtonDown(WPARAM wParam, LPARAM lParam)
{
    record(*this, WM_LBUTTONDOWN, wParam, lParam);
    const int x = pointX(lParam), y = pointY(lParam);
    g_eventRecord.scene = this;
    g_eventRecord.mouseX = m_nMouseX = x;
    g_eventRecord.mouseY = m_nMouseY = y;
    g_eventRecord.button = 1;
    if (m_bHas3D) {
        if (m_bPicking) {
            m_nRenderMode = GL_SELECT;
            wm_paint(nullptr, nullptr, nullptr);
        } else {
            clearPick();
        }
    }
    signalWait(kWaitMouse);
    updateCursor();
    if (m_bMouseNavigation && m_bHas3D) {
        s_bLeftHeld = 1;
        m_bFirstMove = 1;
        if (m_settings.action_mode == kModeRotate) {
            m_fIncrementAngle = 0.0f;
            m_bContinuousRotationActive = 0;
            trackballVector(x, y, m_trackball);
        }
    }
    return 0;
}

int cScene::onMouseMove(WPARAM, LPARAM lParam)
{
    if (!m_bMouseNavigation || !m_bHas3D)
        return 0;
    const int x = pointX(lParam), y = pointY(lParam);
    g_eventRecord.scene = this;
    g_eventRecord.mouseX = m_nMouseX = x;
    g_eventRecord.mouseY = m_nMouseY = y;
    g_eventRecord.button = 0;
    if (m_bPicking && !m_bContinuousRotationActive) {
        m_nRenderMode = GL_SELECT;
        wm_paint(nullptr, nullptr, nullptr);
    } else {
        g_eventRecord.hitCount = 0;
        g_eventRecord.pickedNode = nullptr;
    }
    updateCursor();
    if (!s_bLeftHeld)
        return 0;
    if (m_bFirstMove) {
        s_nLastX = x;
        s_nLastY = y;
        m_bFirstMove = 0;
    }
    const float lx = float(s_nLastX), ly = float(s_nLastY);
    const cSceneSettings& s = m_settings;
    switch (s.action_mode) {
    case kModeRotate:
        if (g_bCtrlHeld.load()) {
            set3(m_mouseDelta, (lx - x) / 100.0f * s.fly_sensib_x, (y - ly) / 100.0f * s.fly_sensib_y, 0.0f);
        } else if (g_bShiftHeld.load()) {
            set3(m_mouseDelta, 0.0f, 0.0f, (ly - y) / 100.0f * s.fly_sensib_y);
            m_nLastMoveTime = int(::GetTickCount());
        } else {
            float v[3];
            trackballVector(x, y, v);
            const float d[3] = {m_trackball[0] - v[0], m_trackball[1] - v[1], m_trackball[2] - v[2]};
            const float angle = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) * 90.0f * s.rot_sensib;
            const float axis[3] = {m_trackball[1] * v[2] - m_trackball[2] * v[1],
                                   m_trackball[2] * v[0] - m_trackball[0] * v[2],
                                   m_trackball[0] * v[1] - m_trackball[1] * v[0]};
            // A step that is no number would stay in the accumulated rotation for good.
            if (std::isfinite(angle) && finite3(axis)) {
                m_fIncrementAngle = angle;
                std::memcpy(m_incrementAxis, axis, sizeof axis);
            } else {
                m_fIncrementAngle = 0.0f;
            }
            if (finite3(v))
                std::memcpy(m_trackball, v, sizeof v);
            set3(m_mouseDelta, 0.0f, 0.0f, 0.0f);
            m_nLastMoveTime = int(::GetTickCount());
            wm_paint(nullptr, nullptr, nullptr);
            return 0;
        }
        break;
    case kModeFly:
        set3(m_mouseDelta, (lx - x) / 100.0f * s.fly_sensib_x, (y - ly) / 100.0f * s.fly_sensib_y, 0.0f);
        break;
    case kModeWalk:
        set3(m_mouseDelta, (lx - x) / 100.0f * s.walk_sensib_x, 0.0f, 0.0f);
        m_fSpeed += (ly - y) / 2000.0f * s.walk_sensib_y;
        break;
    default:
        wm_paint(nullptr, nullptr, nullptr);
        return 0;
    }
    s_nLastX = x;
    s_nLastY = y;
    wm_paint(nullptr, nullptr, nullptr);
    return 0;
}

int cScene::onLButtonUp(WPARAM wParam, LPARAM lParam)
{
    updateCursor();
    record(*this, WM_LBUTTONUP, wParam, lParam);
    if (!m_bMouseNavigation || !m_bHas3D)
        return 0;
    s_bLeftHeld = 0;
    if (m_settings.action_mode == kModeRotate) {
        const int since = int(::GetTickCount()) - m_nLastMoveTime;
        // A flick: released while the scene still turned, it keeps turning.
        if (m_bContinuousRotation && since < m_nFrameDuration + m_settings.auto_delay) {
            m_bContinuousRotationActive = 1;
            wm_paint(nullptr, nullptr, nullptr);
        } else {
            m_fIncrementAngle = 0.0f;
            m_bContinuousRotationActive = 0;
        }
    } else if (m_settings.action_mode == kModeWalk) {
        m_fYawRate = m_fPitchRate = m_fRollRate = m_fSpeed = 0.0f;
    }
    set3(m_mouseDelta, 0.0f, 0.0f, 0.0f);
    return 0;
}

int cScene::onMButtonDown(WPARAM wParam, LPARAM lParam)
{
    updateCursor();
    record(*this, WM_MBUTTONDOWN, wParam, lParam);
    resetPosition();
    return 0;
}

int cScene::onRButtonDown(WPARAM wParam, LPARAM lParam)
{
    record(*this, WM_RBUTTONDOWN, wParam, lParam);
    g_eventRecord.scene = this;
    g_eventRecord.mouseX = m_nMouseX = pointX(lParam);
    g_eventRecord.mouseY = m_nMouseY = pointY(lParam);
    g_eventRecord.button = 3;
    clearPick();
    signalWait(kWaitMouse);
    showPopupMenu(lParam);
    return 0;
}

int cScene::onKeyDown(WPARAM wParam, LPARAM lParam)
{
    record(*this, WM_KEYDOWN, wParam, lParam);
    const int key = int(wParam);
    if (key == VK_CONTROL && !g_bCtrlHeld.load()) {
        g_bCtrlHeld = 1;
        updateCursor();
    } else if (key == VK_SHIFT && !g_bShiftHeld.load()) {
        g_bShiftHeld = 1;
        updateCursor();
    } else if (key == VK_PAUSE) {
        ShowDebugWindow(this);
    }
    if (m_bKeyboardNavigation && m_bHas3D) {
        const int mode = m_settings.action_mode;
        const cSceneSettings& s = m_settings;
        if (mode == kModeRotate)
            stopMotion();
        // An eye key of the rotate mode: the eye coordinate and the step.
        auto moveEye = [&](int coordinate, float step) {
            m_eye[coordinate] += step;
            m_fIncrementAngle = 0.0f;
        };
        auto turnStep = [&](float angle, float x, float y, float z) {
            m_fIncrementAngle = angle;
            set3(m_incrementAxis, x, y, z);
        };
        switch (key) {
        case VK_PRIOR:
        case VK_NEXT: {
            const float sign = key == VK_PRIOR ? 1.0f : -1.0f;
            if (mode == kModeRotate)
                moveEye(1, -sign * s.rot_dpos);
            else if (mode == kModeWalk) {
                m_mouseDelta[1] = 0.0f;
                m_fPitchRate = sign * s.walk_drot;
            }
            break;
        }
        case VK_LEFT:
        case VK_RIGHT: {
            const float sign = key == VK_LEFT ? 1.0f : -1.0f;
            if (mode == kModeRotate)
                moveEye(0, sign * s.rot_dpos);
            else if (mode == kModeWalk) {
                m_mouseDelta[0] = 0.0f;
                m_fYawRate = sign * s.walk_drot;
            }
            break;
        }
        case VK_UP:
        case VK_DOWN: {
            const float sign = key == VK_UP ? 1.0f : -1.0f;
            if (mode == kModeRotate)
                moveEye(2, sign * s.rot_dpos);
            else if (mode == kModeFly)
                m_fSpeed += sign * s.fly_dspeed;
            else if (mode == kModeWalk)
                m_fSpeed = sign * s.walk_dpos;
            break;
        }
        case VK_HOME:
        case VK_NUMPAD0: resetPosition(); break;
        case VK_NUMPAD1: turnStep(s.rot_drot, 0, 0, 1); break;
        case VK_NUMPAD3: turnStep(-s.rot_drot, 0, 0, 1); break;
        case VK_NUMPAD2: turnStep(s.rot_drot, 1, 0, 0); break;
        case VK_NUMPAD8: turnStep(-s.rot_drot, 1, 0, 0); break;
        case VK_NUMPAD6: turnStep(s.rot_drot, 0, 1, 0); break;
        case VK_NUMPAD4: turnStep(-s.rot_drot, 0, 1, 0); break;
        case VK_ADD:
        case VK_SUBTRACT:
            // Outside 1 to 179 degrees the perspective shows nothing or everything at once.
            m_settings.angle = std::min(179.0, std::max(1.0, m_settings.angle + (key == VK_ADD ? 1.0 : -1.0)));
            onSize();
            break;
        default: break;
        }
        m_bContinuousRepaint = 0;
        if (!g_bCtrlHeld.load() && !g_bShiftHeld.load())
            wm_paint(nullptr, nullptr, nullptr);
        m_fIncrementAngle = 0.0f;
        if (mode == kModeWalk)
            m_fYawRate = m_fPitchRate = m_fSpeed = 0.0f;
    }
    if ((g_nWaitFlags.load() & kWaitKeyboard) != 0 && !g_bCtrlHeld.load() && !g_bShiftHeld.load()) {
        g_eventRecord.scene = this;
        g_eventRecord.keyCode = key;
    }
    return 0;
}

int cScene::onKeyUp(WPARAM wParam, LPARAM)
{
    if (wParam == VK_SHIFT)
        g_bShiftHeld = 0;
    else if (wParam == VK_CONTROL)
        g_bCtrlHeld = 0;
    else
        return 0;
    updateCursor();
    return 0;
}

int cScene::onChar(WPARAM wParam, LPARAM lParam)
{
    record(*this, WM_CHAR, wParam, lParam);
    const int filter = g_nKeyFilter.load();
    if ((g_nWaitFlags.load() & kWaitKeyboard) != 0 && (filter == 0 || filter == g_eventRecord.keyCode)) {
        g_eventRecord.character = static_cast<unsigned char>(wParam);
        g_eventRecord.hitCount = 0;
        g_eventRecord.pickedNode = nullptr;
        g_bCtrlHeld = 0;
        g_bShiftHeld = 0;
        signalWait(kWaitKeyboard);
    }
    return 0;
}

void cScene::setActionMode(int mode)
{
    m_bRenderStateChanged = 1;
    m_mouseDelta[0] = m_mouseDelta[1] = 0.0f;
    m_fPitchRate = m_fYawRate = m_fRollRate = m_fSpeed = 0.0f;
    const int old = m_settings.action_mode;
    const bool wasFrame = old == kModeFly || old == kModeWalk;
    const bool toFrame = mode == kModeFly || mode == kModeWalk;
    if (old == kModeRotate && toFrame) {
        float axis[3], angle = 0.0f;
        matrixToAxisAngle(m_rotation, axis, angle);
        axisAngleToFrame(angle, axis, m_eye, m_direction, m_up, m_right);
    } else if (wasFrame && mode == kModeRotate) {
        frameToAxisAngle(m_direction, m_up, m_eye, m_fIncrementAngle, m_incrementAxis);
        set3(m_direction, 0, 0, 0);
        set3(m_up, 0, 0, 0);
        set3(m_right, 0, 0, 0);
        set3(g_eventRecord.viewDirection, 0, 0, 0);
        set3(g_eventRecord.upVector, 0, 0, 0);
    }
    m_settings.action_mode = mode;
    updateMenuChecks();
    resetRotationMatrix();
    wm_paint(nullptr, nullptr, nullptr);
    m_fIncrementAngle = 0.0f;
}

void cScene::resetPosition()
{
    m_fIncrementAngle = m_settings.iniRot;
    std::memcpy(m_incrementAxis, m_settings.iniAxis, sizeof m_incrementAxis);
    std::memcpy(m_eye, m_settings.iniPos, sizeof m_eye);
    std::memcpy(m_direction, m_homeDirection, sizeof m_direction);
    std::memcpy(m_up, m_homeUp, sizeof m_up);
    std::memcpy(m_right, m_homeRight, sizeof m_right);
    set3(m_mouseDelta, 0, 0, 0);
    m_fSpeed = m_fPitchRate = m_fRollRate = m_fYawRate = 0.0f;
    set3(m_centreOffset, 0, 0, 0);
    m_bContinuousRotationActive = 0;
    resetRotationMatrix();
    wm_paint(nullptr, nullptr, nullptr);
}

void cScene::lookAt(const float eye[3], const float direction[3], const float up[3])
{
    stopMotion();
    std::memcpy(m_eye, eye, sizeof m_eye);
    std::memcpy(m_direction, direction, sizeof m_direction);
    std::memcpy(m_up, up, sizeof m_up);
    if (m_settings.action_mode == kModeRotate)
        frameToAxisAngle(m_direction, m_up, m_eye, m_fIncrementAngle, m_incrementAxis);
    applyRotation();
}

void cScene::setTranslation(float x, float y, float z) { set3(m_eye, x, y, z); }

void cScene::resetRotationMatrix()
{
    // The pass builds its view on the modelview matrix as it finds it.
    if (m_hRC != nullptr && m_hDrawDC != nullptr && !m_bPainting) {
        cContextSwitch current(m_hDrawDC, m_hRC);
        ::glMatrixMode(GL_MODELVIEW);
        ::glLoadIdentity();
    }
    const float none[3] = {0.0f, 0.0f, 0.0f};
    rotationMatrix(0.0f, none, m_rotation);
}

void cScene::applyRotation()
{
    resetRotationMatrix();
    rotationMatrix(m_fIncrementAngle, m_incrementAxis, m_rotation);
    m_fIncrementAngle = 0.0f;
}
