// A scene made live on its window, and the window events that only resize or repaint it.
#include "scene/Scene.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "nodes2d/Node2D.h"
#include "res/resource.h"
#include "scene/GLContext.h"
#include "scene/MatrixStack2D.h"

#include <cstring>

namespace {

// Minimising sends a size of 0 x 0; a bitmap of no pixels cannot be made and an aspect ratio
// needs a height.
RECT clientRectOf(HWND window)
{
    RECT rc = {};
    ::GetClientRect(window, &rc);
    if (rc.right < 1)
        rc.right = 1;
    if (rc.bottom < 1)
        rc.bottom = 1;
    return rc;
}

[[noreturn]] void createFailed(const char* text)
{
    orvMessageBox(nullptr, text, ORVENIC_MESSAGE_TITLE, MB_SETFOREGROUND);
    orvQuickExit(1);
}

HCURSOR libraryCursor(int id) { return ::LoadCursorA(g_hOrvenicInstance, MAKEINTRESOURCEA(id)); }

} // namespace

int cScene::wm_create(HWND window, const char* name, int drawTarget)
{
    orvRecordScenePlatform(orvReadPlatformId());
    setLanguage(orvUserPrimaryLanguage());
    markLive();
    setName(name);
    m_hWnd = window;
    m_hLightDlg = m_hViewDlg = m_hFogDlg = m_hHelpWnd = m_hPageSettingsWnd = nullptr;
    m_pfnNodeCallback = nullptr;
    m_pfnSceneCallback = nullptr;
    g_sceneWindows.append(this, window);
    LoadSettings();

    m_hWindowDC = ::GetDC(window);
    m_hDrawDC = m_hWindowDC;
    m_rcClient = clientRectOf(window);
    ::GetWindowRect(window, &m_rcWindow);
    m_nScreenBits = ::GetDeviceCaps(m_hDrawDC, BITSPIXEL);

    m_nDrawTarget = drawTarget;
    if (drawTarget == kDrawToBitmap) {
        m_hDrawDC = ::CreateCompatibleDC(m_hWindowDC);
        createSceneBitmap(m_hDrawDC, m_rcClient.right, m_rcClient.bottom, m_nScreenBits);
    } else {
        m_hSceneBitmap = nullptr;
    }
    setupPixelFormat(m_hDrawDC, m_hRC, drawTarget == kDrawToBitmap ? 0x28 : 0x25, m_nScreenBits,
                     m_settings.depthbits);

    ::glMatrixMode(GL_MODELVIEW);
    ::glPushMatrix();
    ::glLoadIdentity();
    ::glGetFloatv(GL_MODELVIEW_MATRIX, m_rotation);
    ::glPopMatrix();
    m_nRenderMode = GL_RENDER;
    m_pSelectBuffer = new GLuint[m_settings.selectBufSize]();
    ::glSelectBuffer(m_settings.selectBufSize, m_pSelectBuffer);
    createRootGroups();

    cViewpointRecord home = {};
    orvLoadString(IDS_ORV_DEFAULT_VIEWPOINT, m_nLanguageIndex, home.name, kViewpointNameChars + 1);
    for (int i = 0; i < 3; ++i) {
        home.position[i] = m_settings.iniPos[i];
        home.rotationAxis[i] = m_settings.iniAxis[i];
    }
    home.rotationAngle = m_settings.iniRot;
    home.viewAngle = m_settings.angle;
    home.projectionMode = m_settings.project_mode;
    addViewpoint(home);
    m_fViewpointInterpolation = 1.0f;
    m_nViewpointInterpolationMode = 0;

    m_fIncrementAngle = m_settings.iniRot;
    const float homeDirection[3] = {0.0f, 0.0f, -1.0f}, homeUp[3] = {0.0f, 1.0f, 0.0f}, homeRight[3] = {1.0f, 0.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        m_incrementAxis[i] = m_settings.iniAxis[i];
        m_eye[i] = m_settings.iniPos[i];
        m_centreOffset[i] = 0.0f;
        m_homeDirection[i] = homeDirection[i];
        m_homeUp[i] = homeUp[i];
        m_homeRight[i] = homeRight[i];
        // Fly and walk need a frame to start from when the settings begin in those modes.
        m_direction[i] = homeDirection[i];
        m_up[i] = homeUp[i];
        m_right[i] = homeRight[i];
        m_mouseDelta[i] = 0.0f;
    }
    m_fSpeed = m_fPitchRate = m_fYawRate = m_fRollRate = 0.0f;
    m_fFramesPerSecond = 10.0f;

    m_bDepthTest = m_bLighting = m_bColorMaterial = 1;
    m_bPicking = m_bContinuousRepaint = 0;
    m_bMouseNavigation = m_bKeyboardNavigation = m_bPopupMenu = m_bContinuousRotation = 1;
    m_bContinuousRotationActive = 0;
    std::memset(m_bPopupGreyed, 0, sizeof m_bPopupGreyed);

    m_lights[0].m_bOn = 1;
    m_bFog = 0;
    m_bFogColorLink = 1;
    m_fFogDensity = 0.2f;
    m_nFogMode = GL_EXP;
    m_fFogStart = 1.0f;
    m_fFogEnd = 10.0f;
    m_nFogHint = GL_FASTEST;

    m_hCurrentPen = static_cast<HPEN>(::GetStockObject(WHITE_PEN));
    m_hBackBrush = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    ::SetBkColor(m_hDrawDC, RGB(0, 0, 0));
    ::SetBkMode(m_hDrawDC, OPAQUE);
    ::MoveToEx(m_hDrawDC, 0, 0, nullptr);
    ::SetROP2(m_hDrawDC, R2_COPYPEN);
    m_ptCurrent = POINT{0, 0};
    m_nMapMode2D = MM_TEXT;
    if (g_dwPlatformId == kPlatformNT) {
        if (::SetGraphicsMode(m_hDrawDC, GM_ADVANCED) == 0)
            createFailed("WM_CREATE: Could not set advanced graphics mode.");
        if (::SetMapMode(m_hDrawDC, m_nMapMode2D) == 0)
            createFailed("WM_CREATE: Could not set map mode.");
        m_pMatrixStack2D = new cMatrixStack2D;
    }

    m_hCursors[cursorRotate] = libraryCursor(IDC_ORV_ROTATE);
    m_hCursors[cursorRotateCtrl] = libraryCursor(IDC_ORV_ROTATE_CTRL);
    m_hCursors[cursorRotateShift] = libraryCursor(IDC_ORV_ROTATE_SHIFT);
    m_hCursors[cursorFly] = libraryCursor(IDC_ORV_FLY);
    m_hCursors[cursorWalk] = libraryCursor(IDC_ORV_WALK);
    m_hCursors[cursorPick] = libraryCursor(IDC_ORV_PICK);
    m_hCursors[cursorArrow] = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    m_hCursors[cursorWait] = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32514));
    ::SetCursor(m_hCursors[cursorArrow]);

    orvLoadString(IDS_ORV_FOOTER, m_nLanguageIndex, m_szFooterTemplate, int(kFooterChars));
    m_hDevMode = m_hDevNames = nullptr;
    m_nFooterGap = 3;
    m_lfFooter = LOGFONTA{};
    m_lfFooter.lfHeight = -::MulDiv(10, ::GetDeviceCaps(m_hDrawDC, LOGPIXELSY), 72);
    m_lfFooter.lfWeight = FW_NORMAL;
    std::strcpy(m_lfFooter.lfFaceName, "Arial");

    m_bRenderStateChanged = 1;
    m_bRebuildLists = 1;
    m_bRebuildTextures = 0;
    return 1;
}

void cScene::createSceneBitmap(HDC dc, int width, int height, int bitCount)
{
    struct {
        BITMAPINFOHEADER header;
        DWORD masks[3];
    } info = {};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = width;
    info.header.biHeight = height;
    info.header.biPlanes = 1;
    info.header.biBitCount = WORD(bitCount);
    info.header.biCompression = BI_RGB;
    if (bitCount == 16) {
        info.header.biCompression = BI_BITFIELDS;
        info.masks[0] = 0xF800;
        info.masks[1] = 0x07E0;
        info.masks[2] = 0x001F;
    }
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr)
        FatalError("Compatible bitmap creation failed!");
    // The old bitmap can only be deleted once it is no longer selected.
    ::SelectObject(dc, bitmap);
    HBITMAP& field = dc != nullptr && dc == m_hPrintDC ? m_hPrintBitmap : m_hSceneBitmap;
    if (field != nullptr)
        ::DeleteObject(field);
    field = bitmap;
}

void cScene::setupPixelFormat(HDC dc, HGLRC& context, DWORD flags, int colourBits, int depthBits)
{
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = 40;
    pfd.nVersion = 1;
    pfd.dwFlags = flags;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = BYTE(colourBits);
    pfd.cDepthBits = BYTE(depthBits);
    pfd.iLayerType = PFD_MAIN_PLANE;
    const int format = ::ChoosePixelFormat(dc, &pfd);
    if (format == 0)
        FatalError("ChoosePixelFormat failed");
    if (!::SetPixelFormat(dc, format, &pfd))
        FatalError("SetPixelFormat failed");
    orvMakeCurrent(nullptr, nullptr);
    context = ::wglCreateContext(dc);
    orvMakeCurrent(dc, context);
    ::glEnable(GL_NORMALIZE);
    const GLfloat specular[4] = {1.0f, 1.0f, 1.0f, 0.0f};
    ::glMaterialf(GL_FRONT, GL_SHININESS, 100.0f);
    ::glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    ::glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

int cScene::onSize()
{
    m_bRenderStateChanged = 1;
    m_rcClient = clientRectOf(m_hWnd);
    if (m_nDrawTarget == kDrawToBitmap) {
        // The context reads where its bitmap lies when it is made current again.
        if (::wglGetCurrentContext() == m_hRC)
            orvMakeCurrent(nullptr, nullptr);
        createSceneBitmap(m_hDrawDC, m_rcClient.right, m_rcClient.bottom, m_nScreenBits);
    }
    wm_paint(nullptr, nullptr, nullptr);
    return 0;
}

int cScene::onMove()
{
    ::GetWindowRect(m_hWnd, &m_rcWindow);
    wm_paint(nullptr, nullptr, nullptr);
    return 0;
}

int cScene::onActivate()
{
    wm_paint(nullptr, nullptr, nullptr);
    return 0;
}

int cScene::onEraseBkgnd()
{
    wm_paint(nullptr, nullptr, nullptr);
    return 1;
}

int cScene::setLanguage(WORD languageId)
{
    const cLanguage language = orvLanguageOf(languageId);
    m_wLanguageId = language.id;
    m_nLanguageIndex = language.index;
    orvLoadString(IDS_ORV_FOOTER, m_nLanguageIndex, m_szFooterTemplate, int(kFooterChars));
    return 1;
}

int cScene::addViewpoint(const cViewpointRecord& record)
{
    stopMotion();
    m_bContinuousRepaint = 0;
    m_viewpoints.add(new cViewpoint(record));
    return 1;
}

void cScene::stopMotion()
{
    m_bContinuousRotationActive = 0;
    m_fIncrementAngle = 0.0f;
    for (float& d : m_mouseDelta)
        d = 0.0f;
    m_fPitchRate = m_fYawRate = m_fRollRate = 0.0f;
    m_fSpeed = 0.0f;
}
