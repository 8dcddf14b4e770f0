// The paint pass: one scene drawn completely, 3D with OpenGL and 2D with GDI on top, or one
// picking pass that finds the node under the mouse.
#include "scene/Scene.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "dialogs/SettingDialog.h"
#include "scene/GLContext.h"
#include "scene/MatrixStack2D.h"
#include "scene/Rotation.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

const double kPi = 3.14159265358979323846;
const float kWorldY[3] = {0.0f, 1.0f, 0.0f};

// GLU refuses no angle, but 0 and 180 degrees give a view of nothing or of everything at once.
double usableViewAngle(double angle)
{
    if (angle > 0.0 && angle < 180.0)
        return angle;
    if (angle >= 180.0)
        return 179.0;
    return angle <= 0.0 ? 1.0 : 45.0;
}

void copy3(const float from[3], float to[3]) { std::memcpy(to, from, 3 * sizeof(float)); }

// v turned by angle degrees about axis.
void turn(float v[3], float angle, const float axis[3])
{
    float m[16];
    rotationMatrix(angle, axis, m);
    const float x = v[0], y = v[1], z = v[2];
    v[0] = m[0] * x + m[4] * y + m[8] * z;
    v[1] = m[1] * x + m[5] * y + m[9] * z;
    v[2] = m[2] * x + m[6] * y + m[10] * z;
}

// The view frame turned about axis, which may be one of its own vectors.
void turnFrame(float direction[3], float up[3], float right[3], float angle, const float axis[3])
{
    float about[3];
    copy3(axis, about);
    turn(direction, angle, about);
    turn(up, angle, about);
    turn(right, angle, about);
}

void identityTransform(HDC dc, const char* failure)
{
    if (g_dwPlatformId != kPlatformNT)
        return;
    if (!::ModifyWorldTransform(dc, nullptr, MWT_IDENTITY)) {
        orvMessageBox(nullptr, failure, ORVENIC_MESSAGE_TITLE, MB_SETFOREGROUND);
        orvQuickExit(1);
    }
}

} // namespace

int cScene::wm_paint(HDC dc, HGLRC context, const RECT* rect)
{
    return orvCatchAll("wm_paint", [&] {
        if (dc == nullptr)
            dc = m_hDrawDC;
        if (context == nullptr)
            context = m_hRC;
        // A scene that was never made live on a window has nothing to draw with. A pass asked for
        // while this scene's pass runs (a buffer swap that dispatches the window's WM_PAINT, a
        // callback that refreshes) would draw in the middle of the outer one.
        if (dc == nullptr || context == nullptr || m_bPainting)
            return 0;
        struct cPainting {
            int& flag;
            explicit cPainting(int& f) : flag(f) { flag = 1; }
            ~cPainting() { flag = 0; }
        } painting(m_bPainting);
        const RECT area = rect != nullptr ? *rect : m_rcClient;
        const int width = std::max<int>(area.right, 1);
        const int height = std::max<int>(area.bottom, 1);
        m_nFrameStart = int(::GetTickCount());
        g_pActiveScene = this;

        // Drawing on after a refusal would draw into whatever context was current before: another
        // scene's. The window keeps its update region and is painted again later.
        if (!orvMakeCurrent(dc, context))
            return 0;
        const float* back = m_settings.backColor;
        ::glClearColor(back[0], back[1], back[2], 1.0f);
        ::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        if (!m_bHas3D) {
            if (m_nRenderMode == GL_SELECT) {
                // Nothing to pick.
                m_nRenderMode = GL_RENDER;
                g_eventRecord.hitCount = 0;
                g_eventRecord.pickedNode = nullptr;
                g_eventRecord.pickedSelectable = 0;
                return 0;
            }
            m_nDrawCounter = 2;
            const RECT whole = {0, 0, width, height};
            // The clear may still be on its way into a bitmap that GDI is about to draw on.
            ::glFinish();
            ::FillRect(dc, &whole, m_hBackBrush);
        } else {
            if (m_bRenderStateChanged)
                applyRenderState();
            loadProjection(width, height);
            ::glMatrixMode(GL_MODELVIEW);
            ::glPushMatrix();
            applyViewTransform();
            placeWorldLights();
            callSceneCallback();
            m_nDrawCounter = 1;
            m_pRoot3D->draw(dc);
            ::glPopMatrix();
            if (m_nRenderMode == GL_SELECT) {
                finishPicking();
                return 0;
            }
        }

        if (m_nDrawTarget == kDrawToWindow && dc == m_hDrawDC && m_settings.buffer_mode == 1 && !::SwapBuffers(dc))
            showLastError("wm_paint.SwapBuffers failed");
        ::glFlush();
        if (m_hViewDlg != nullptr)
            orvFillViewDialog(m_hViewDlg);
        m_bRebuildLists = 0;
        m_bRebuildTextures = 0;
        // From here GDI draws on and reads what OpenGL drew: the renderer must be done with it.
        ::glFinish();

        if (m_bHas2D)
            draw2D(dc);

        if (m_nDrawTarget == kDrawToBitmap && dc == m_hDrawDC) {
            ::BitBlt(m_hWindowDC, 0, 0, width, height, m_hDrawDC, 0, 0, SRCCOPY);
            ::GdiFlush();
        }

        if (m_hWnd != nullptr) {
            if (m_bContinuousRepaint || m_bContinuousRotationActive || m_fSpeed != 0.0f || m_fYawRate != 0.0f ||
                m_fPitchRate != 0.0f || m_fRollRate != 0.0f)
                ::InvalidateRect(m_hWnd, nullptr, TRUE);
            else
                ::ValidateRect(m_hWnd, nullptr);
        }

        if (g_nFrameRingIndex >= kFrameRingSize)
            g_nFrameRingIndex = 0;
        m_nFrameEnd = int(::GetTickCount());
        m_nFrameDuration = m_nFrameEnd - m_nFrameStart;
        g_frameRing[g_nFrameRingIndex] = m_nFrameDuration;
        int sum = 0;
        for (int duration : g_frameRing)
            sum += duration;
        // Ten passes quicker than the clock's step would divide by nothing.
        m_fFramesPerSecond = 1.0f / (float(std::max(sum, 1)) / 10.0f / 1000.0f);
        ++g_nFrameRingIndex;
        return 0;
    });
}

void cScene::applyRenderState()
{
    const bool picking = m_nRenderMode == GL_SELECT;
    if (m_bDepthTest && !picking)
        ::glEnable(GL_DEPTH_TEST);
    else
        ::glDisable(GL_DEPTH_TEST);
    if (m_bLighting)
        ::glEnable(GL_LIGHTING);
    else
        ::glDisable(GL_LIGHTING);
    if (m_bColorMaterial)
        ::glEnable(GL_COLOR_MATERIAL);
    else
        ::glDisable(GL_COLOR_MATERIAL);
    if (m_bFog) {
        ::glEnable(GL_FOG);
        ::glFogi(GL_FOG_MODE, m_nFogMode);
        const float colour[4] = {m_settings.backColor[0], m_settings.backColor[1], m_settings.backColor[2], 1.0f};
        ::glFogfv(GL_FOG_COLOR, colour);
        ::glFogf(GL_FOG_DENSITY, m_fFogDensity);
        ::glFogf(GL_FOG_START, m_fFogStart);
        ::glFogf(GL_FOG_END, m_fFogEnd);
        ::glHint(GL_FOG_HINT, GLenum(m_nFogHint));
    } else {
        ::glDisable(GL_FOG);
    }
    const float* back = m_settings.backColor;
    ::glClearColor(back[0], back[1], back[2], 1.0f);
    ::glLightModelfv(GL_LIGHT_MODEL_AMBIENT, m_settings.lightModelAmbient);
    if (m_settings.face_mode == GL_FRONT)
        ::glEnable(GL_CULL_FACE);
    else
        ::glDisable(GL_CULL_FACE);
    if (m_nDrawTarget == kDrawToWindow)
        ::glDrawBuffer(m_settings.buffer_mode == 1 ? GL_BACK : GL_FRONT);
    if (m_settings.draw_mode == GL_POINT || m_settings.draw_mode == GL_LINE || m_settings.draw_mode == GL_FILL)
        ::glPolygonMode(GL_FRONT_AND_BACK, GLenum(m_settings.draw_mode));
    ::glShadeModel(m_settings.shade_mode == GL_SMOOTH ? GL_SMOOTH : GL_FLAT);

    for (int i = 0; i < 8; ++i) {
        const cLight& light = m_lights[i];
        const GLenum id = GLenum(GL_LIGHT0 + i);
        if (!light.m_bOn) {
            ::glDisable(id);
            continue;
        }
        ::glEnable(id);
        ::glLightfv(id, GL_AMBIENT, light.m_ambient);
        ::glLightfv(id, GL_DIFFUSE, light.m_diffuse);
        ::glLightfv(id, GL_SPECULAR, light.m_specular);
        if (light.m_bWorldPosition == 1) {
            ::glPushMatrix();
            ::glTranslatef(-m_settings.iniPos[0], -m_settings.iniPos[1], -m_settings.iniPos[2]);
            ::glLightfv(id, GL_POSITION, light.m_position);
            ::glPopMatrix();
        }
        ::glLightfv(id, GL_SPOT_DIRECTION, light.m_spotDirection);
        ::glLightf(id, GL_SPOT_CUTOFF, light.m_bPointLight == 1 ? light.m_fSpotCutoff : 180.0f);
        ::glLightf(id, GL_SPOT_EXPONENT, light.m_fSpotExponent);
        ::glLightf(id, GL_CONSTANT_ATTENUATION, light.m_fConstantAttenuation);
        ::glLightf(id, GL_LINEAR_ATTENUATION, light.m_fLinearAttenuation);
        ::glLightf(id, GL_QUADRATIC_ATTENUATION, light.m_fQuadraticAttenuation);
    }
    // A picking pass turns the depth test off: the next drawing pass must set the state again.
    if (!picking)
        m_bRenderStateChanged = 0;
}

void cScene::loadProjection(int width, int height)
{
    ::glMatrixMode(GL_PROJECTION);
    const float aspect = float(width) / float(height);
    ::glLoadIdentity();
    ::glViewport(0, 0, width, height);
    if (m_nRenderMode == GL_SELECT) {
        ::glRenderMode(GL_SELECT);
        GLint viewport[4];
        ::glGetIntegerv(GL_VIEWPORT, viewport);
        ::gluPickMatrix(m_nMouseX, viewport[3] - m_nMouseY, 2, 2, viewport);
        ::glInitNames();
        ::glPushName(0);
    }
    const double angle = usableViewAngle(m_settings.angle);
    if (m_settings.project_mode == 0) {
        ::gluPerspective(angle, aspect, m_settings.clipnear, m_settings.clipfar);
        return;
    }
    double distance = std::sqrt(double(m_eye[0]) * m_eye[0] + double(m_eye[1]) * m_eye[1] + double(m_eye[2]) * m_eye[2]);
    // From the origin the view would have no size at all.
    if (distance == 0.0)
        distance = m_settings.clipnear;
    const double h = std::tan(angle / 2.0 * kPi / 180.0) * distance;
    ::glOrtho(-h * aspect, h * aspect, -h, h, m_settings.clipnear, m_settings.clipfar);
}

void cScene::applyViewTransform()
{
    switch (m_settings.action_mode) {
    case 0: {
        ::glTranslatef(-m_eye[0], -m_eye[1], -m_eye[2]);
        ::glPushMatrix();
        ::glLoadIdentity();
        ::glRotatef(m_fIncrementAngle, m_incrementAxis[0], m_incrementAxis[1], m_incrementAxis[2]);
        ::glMultMatrixf(m_rotation);
        ::glGetFloatv(GL_MODELVIEW_MATRIX, m_rotation);
        ::glPopMatrix();
        ::glMultMatrixf(m_rotation);
        for (int i = 0; i < 3; ++i)
            m_centreOffset[i] += m_mouseDelta[i];
        ::glTranslatef(-m_centreOffset[0], -m_centreOffset[1], -m_centreOffset[2]);
        g_eventRecord.rotationAngle = m_fIncrementAngle;
        copy3(m_eye, g_eventRecord.eyePosition);
        copy3(m_incrementAxis, g_eventRecord.rotationAxis);
        break;
    }
    case 1:
    case 2: {
        const bool fly = m_settings.action_mode == 1;
        m_fPitchRate += m_mouseDelta[1];
        if (fly) {
            m_fYawRate += m_mouseDelta[0] * (1.0f - m_settings.yaw_roll_ratio);
            m_fRollRate -= m_settings.yaw_roll_ratio * m_mouseDelta[0];
        } else {
            m_fYawRate += m_mouseDelta[0];
        }
        if (m_fPitchRate != 0.0f)
            turnFrame(m_direction, m_up, m_right, m_fPitchRate, m_right);
        if (m_fYawRate != 0.0f)
            turnFrame(m_direction, m_up, m_right, m_fYawRate, fly && m_settings.yaw_around_y ? kWorldY : m_up);
        if (m_fRollRate != 0.0f)
            turnFrame(m_direction, m_up, m_right, m_fRollRate, m_direction);
        for (int i = 0; i < 3; ++i)
            m_eye[i] += m_fSpeed * m_direction[i];
        ::gluLookAt(m_eye[0], m_eye[1], m_eye[2], m_eye[0] + m_direction[0], m_eye[1] + m_direction[1],
                    m_eye[2] + m_direction[2], m_up[0], m_up[1], m_up[2]);
        copy3(m_eye, g_eventRecord.eyePosition);
        copy3(m_direction, g_eventRecord.viewDirection);
        copy3(m_up, g_eventRecord.upVector);
        for (float& d : m_mouseDelta)
            d = 0.0f;
        break;
    }
    default:
        break;
    }
}

void cScene::placeWorldLights()
{
    for (int i = 0; i < 8; ++i) {
        const cLight& light = m_lights[i];
        if (light.m_bWorldPosition != 0)
            continue;
        const GLenum id = GLenum(GL_LIGHT0 + i);
        ::glLightfv(id, GL_POSITION, light.m_position);
        if (light.m_bPointLight == 1)
            ::glLightfv(id, GL_SPOT_DIRECTION, light.m_spotDirection);
    }
}

void cScene::callSceneCallback()
{
    if (m_pfnSceneCallback == nullptr)
        return;
    cSceneViewRecord view = {};
    std::strcpy(view.name, "CallBackScene");
    copy3(m_eye, view.eyePosition);
    copy3(m_incrementAxis, view.rotationAxis);
    view.rotationAngle = m_fIncrementAngle;
    view.viewAngle = m_settings.angle;
    view.projectMode = m_settings.project_mode;
    m_pfnSceneCallback(view);
}

void cScene::finishPicking()
{
    m_nRenderMode = GL_RENDER;
    const GLint hits = ::glRenderMode(GL_RENDER);
    g_eventRecord.hitCount = hits;
    // -1 is an overflow: the buffer then ends in a cut record.
    cNode* node = hits > 0 ? nearestHit(hits) : nullptr;
    if (!isLive3DNode(node))
        node = nullptr;
    g_eventRecord.pickedNode = node;
    g_eventRecord.pickedSelectable = node != nullptr && node->isSelectable() ? 1 : 0;
}

cNode* cScene::nearestHit(int hits) const
{
    const GLuint* buffer = m_pSelectBuffer;
    const std::size_t size = std::size_t(std::max(m_settings.selectBufSize, 0));
    if (buffer == nullptr)
        return nullptr;
    std::size_t at = 0;
    bool found = false;
    GLuint nearest = 0;
    GLuint name = 0;
    for (int hit = 0; hit < hits; ++hit) {
        // A record: the count of names, the two depths, then the names; the innermost is last.
        if (size - at < 3)
            break;
        const GLuint names = buffer[at];
        const GLuint minimum = buffer[at + 1];
        if (names > size - at - 3)
            break;
        if (names > 0 && (!found || minimum < nearest)) {
            found = true;
            nearest = minimum;
            name = buffer[at + 3 + names - 1];
        }
        at += 3 + names;
    }
    return reinterpret_cast<cNode*>(std::uintptr_t(name));
}

void cScene::draw2D(HDC dc)
{
    ::SetMapMode(dc, m_nMapMode2D);
    ::MoveToEx(dc, 0, 0, nullptr);
    m_ptCurrent = POINT{0, 0};
    ::SetROP2(dc, R2_COPYPEN);
    // Pushes that the last pass left without their pops would pile up pass after pass.
    if (m_pMatrixStack2D != nullptr)
        m_pMatrixStack2D->clear();
    identityTransform(dc, "WM_PAINT: Could not modify world transformation 1.");
    m_nDrawCounter = 2;
    m_pRoot2D->draw(dc);
    identityTransform(dc, "WM_PAINT: Could not modify world transformation 2.");
}
