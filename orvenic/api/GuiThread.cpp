#include "api/GuiThread.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "api/Requests.h"
#include "nodes2d/Node2D.h"
#include "scene/Rotation.h"
#include "scene/Scene.h"
#include "scene/Texture.h"

#include <process.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <vector>

namespace {

const char kRequestClass[] = "DummyThread";
const char kWindowClass[] = "ORVENIC";

// The cWindow objects whose windows exist; only the GUI thread reads and changes it.
std::vector<cWindow*>& liveWindows()
{
    static std::vector<cWindow*> windows;
    return windows;
}

std::atomic<bool> s_bRequestFailed{false};

// Thrown by request work that names an object that is gone.
struct cStaleObject {};

cWindow& liveWindow(WPARAM wParam)
{
    cWindow* window = reinterpret_cast<cWindow*>(wParam);
    const auto& live = liveWindows();
    if (std::find(live.begin(), live.end(), window) == live.end())
        throw cStaleObject();
    return *window;
}

cScene& liveScene(WPARAM wParam)
{
    cScene* scene = reinterpret_cast<cScene*>(wParam);
    for (const cSPWHNode* entry = g_sceneWindows.first(); entry != nullptr; entry = entry->pNext)
        if (entry->pScene == scene)
            return *scene;
    throw cStaleObject();
}

void registerClass(const char* name, UINT style)
{
    WNDCLASSA wc = {};
    wc.style = style;
    wc.lpfnWndProc = DummyWndProc;
    wc.hInstance = g_hOrvenicInstance;
    wc.hIcon = ::LoadIconA(g_hOrvenicInstance, MAKEINTRESOURCEA(101));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = name;
    if (::RegisterClassA(&wc) == 0)
        orvErrorMessage("RegisterWinClass failed");
}

// The work of one request; false in handled when the code is no request.
LRESULT requestWork(UINT code, WPARAM wParam, LPARAM lParam, bool& handled)
{
    handled = true;
    switch (code) {
    case reqAddNode2D: return orvCurrentScene().addNode2D(reinterpret_cast<cNode*>(wParam));
    case reqAddNode: return orvCurrentScene().addNode3D(reinterpret_cast<cNode*>(wParam));
    case reqDelNode2D: return LRESULT(orvCurrentScene().delNode2D(reinterpret_cast<cNode*>(wParam)));
    case reqDelNode: return LRESULT(orvCurrentScene().delNode3D(reinterpret_cast<cNode*>(wParam)));
    case reqInsertAfter2D: orvCurrentScene().insertAfter2D(reinterpret_cast<cNode*>(wParam), int(lParam)); return 1;
    case reqInsertAfter: orvCurrentScene().insertAfter3D(reinterpret_cast<cNode*>(wParam), int(lParam)); return 1;
    case reqCreateWindow: {
        // The window comes from its own constructor, which waits for this request.
        cWindow* window = reinterpret_cast<cWindow*>(wParam);
        window->create();
        if (window->handle() != nullptr)
            liveWindows().push_back(window);
        return 1;
    }
    case reqCreateScene: return LRESULT(liveWindow(wParam).createScene(int(lParam)));
    case reqShowWindow: liveWindow(wParam).show(); return 1;
    case reqHideWindow: liveWindow(wParam).hide(); return 1;
    case reqDeleteWindow: {
        cWindow& window = liveWindow(wParam);
        auto& live = liveWindows();
        live.erase(std::find(live.begin(), live.end(), &window));
        delete &window;
        return 1;
    }
    case reqSizeWindow: liveWindow(wParam).place(reinterpret_cast<const int*>(lParam)); return 1;
    case reqRefreshScene: return liveScene(wParam).wm_paint(nullptr, nullptr, nullptr);
    case reqBackground: {
        const float* c = reinterpret_cast<const float*>(wParam);
        orvCurrentScene().setBackground(c[0], c[1], c[2]);
        return 0;
    }
    case reqGetHDC: return LRESULT(liveScene(wParam).m_hDrawDC);
    case reqGetHWND: return LRESULT(liveScene(wParam).m_hWnd);
    case reqGetHGLRC: return LRESULT(liveScene(wParam).m_hRC);
    case reqGetHMENU: return LRESULT(liveScene(wParam).m_hPopupMenu);
    case reqLightDialog: return orvCurrentScene().WM_LIGHTDIALOG();
    case reqFogDialog: return orvCurrentScene().WM_FOGDIALOG();
    case reqViewDialog: return orvCurrentScene().WM_VIEWDIALOG();
    case reqSetLanguage: return orvCurrentScene().setLanguage(WORD(wParam));
    case reqPrintDialog: return orvCurrentScene().wm_printdialog(DWORD(wParam));
    case reqPageDialog: return orvCurrentScene().wm_pagedialog();
    case reqSaveAsDialog: return orvCurrentScene().saveAsBitmap();
    case reqDIBfromScene: return LRESULT(orvCurrentScene().wm_DIB_Create());
    case reqResetRotation: orvCurrentScene().resetRotationMatrix(); return 0;
    case reqStopMotion: orvCurrentScene().stopMotion(); return 0;
    case reqClearScene2D: orvCurrentScene().clearScene2D(); return 0;
    case reqClearScene: orvCurrentScene().clearScene3D(); return 0;
    case reqDrawMode: orvCurrentScene().setDrawMode(int(wParam)); return 0;
    case reqShadeMode: orvCurrentScene().setShadeMode(int(wParam)); return 0;
    case reqFaceMode: orvCurrentScene().setFaceMode(int(wParam)); return 0;
    case reqBufferMode: orvCurrentScene().setBufferMode(int(wParam)); return 0;
    case reqCreateTexture: return reinterpret_cast<cTexture*>(wParam)->build();
    case reqDelTexture: delete reinterpret_cast<cTexture*>(wParam); return 0;
    case reqProjectionMode: {
        const double* v = reinterpret_cast<const double*>(lParam);
        orvCurrentScene().setProjection(int(wParam), v[0], v[1], v[2]);
        return 0;
    }
    case reqRotation:
        orvCurrentScene().setRotation(float(int(wParam)) / 100.0f, reinterpret_cast<const float*>(lParam));
        return 0;
    case reqGetEvent: return LRESULT(orvCurrentScene().m_events.take(unsigned(wParam)));
    case reqEventExists: return orvCurrentScene().m_events.exists(unsigned(wParam)) ? 1 : 0;
    case reqEnable: orvCurrentScene().enableFeature(int(wParam), int(lParam)); return 0;
    case reqDisable: orvCurrentScene().disableFeature(int(wParam), int(lParam)); return 0;
    case reqActionSettings: orvCurrentScene().setActionSettings(reinterpret_cast<const float*>(wParam)); return 0;
    case reqResetPosition: orvCurrentScene().resetPosition(); return 0;
    case reqActionMode: orvCurrentScene().setActionMode(int(wParam)); return 0;
    case reqTranslation: {
        const float* v = reinterpret_cast<const float*>(wParam);
        orvCurrentScene().setTranslation(v[0], v[1], v[2]);
        return 1;
    }
    case reqLookAt: {
        const float* v = reinterpret_cast<const float*>(wParam);
        orvCurrentScene().lookAt(v, v + 3, v + 6);
        return 0;
    }
    case reqViewpointAdd:
        return orvCurrentScene().addViewpoint(reinterpret_cast<const cViewpointRecord*>(wParam),
                                              reinterpret_cast<const char*>(lParam));
    case reqViewpointDel: return orvCurrentScene().deleteViewpoint(reinterpret_cast<const char*>(wParam));
    case reqViewpointSet: return orvCurrentScene().setViewpointByName(reinterpret_cast<const char*>(wParam));
    case reqRelToPos2D: orvSetRelToPos2D(orvCurrentScene(), int(wParam)); return 0;
    case reqSetMapMode2D: orvSetMapMode2D(orvCurrentScene(), int(wParam)); return 0;
    default: handled = false; return 0;
    }
}

// A window without scene still has to have its update region validated, or the same WM_PAINT
// comes back at once for ever.
void validateIfSceneless(HWND window)
{
    if (window != nullptr && g_sceneWindows.sceneOf(window) == nullptr)
        ::ValidateRect(window, nullptr);
}

LRESULT routeWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    handled = true;
    switch (message) {
    case WM_DESTROY: return seOnDestroy(window);
    case WM_MOVE: return seOnMove(window);
    case WM_SIZE: return seOnSize(window);
    case WM_PAINT:
        g_sceneWindows.repaintAll();
        validateIfSceneless(window);
        return 0;
    case WM_ERASEBKGND: return seOnEraseBkgnd(window);
    case WM_KEYDOWN: return seOnKeyDown(window, wParam, lParam);
    case WM_KEYUP: return seOnKeyUp(window, wParam, lParam);
    case WM_CHAR: return seOnChar(window, wParam, lParam);
    case WM_COMMAND: return seOnCommand(window, wParam, lParam);
    case WM_MOUSEMOVE: return seOnMouseMove(window, wParam, lParam);
    case WM_LBUTTONDOWN: return LRESULT(seOnLButtonDown(window, wParam, lParam));
    case WM_LBUTTONUP: return seOnLButtonUp(window, wParam, lParam);
    case WM_RBUTTONDOWN: return LRESULT(seOnRButtonDown(window, wParam, lParam));
    case WM_MBUTTONDOWN: return seOnMButtonDown(window, wParam, lParam);
    default: handled = false; return 0;
    }
}

// A keyboard wait ends on a key without character when the message after its WM_KEYDOWN is no
// WM_CHAR.
void endWaitOnKeyWithoutCharacter(UINT previous, UINT message)
{
    if (previous != WM_KEYDOWN || message == WM_CHAR)
        return;
    if ((g_nWaitFlags.load() & kWaitKeyboard) == 0 || g_bCtrlHeld.load() || g_bShiftHeld.load())
        return;
    const int filter = g_nKeyFilter.load();
    if (filter != 0 && filter != g_eventRecord.keyCode)
        return;
    g_eventRecord.scene = g_pCurrentScene;
    g_eventRecord.character = 0;
    ::SetEvent(g_hLibraryEvent);
}

int runMessageLoop()
{
    UINT previous = 0;
    MSG msg;
    for (;;) {
        const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0)
            return int(msg.wParam);
        if (got == -1)
            continue;
        cScene* scene = g_pCurrentScene;
        if (scene == nullptr) {
            if (msg.message == WM_PAINT)
                ::ValidateRect(msg.hwnd, nullptr);
            continue;
        }
        if ((scene->m_hLightDlg != nullptr && ::IsDialogMessageA(scene->m_hLightDlg, &msg)) ||
            (scene->m_hViewDlg != nullptr && ::IsDialogMessageA(scene->m_hViewDlg, &msg)))
            continue;
        endWaitOnKeyWithoutCharacter(previous, msg.message);
        previous = msg.message;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

unsigned __stdcall GuiThreadMain(void*)
{
    registerClass(kRequestClass, CS_HREDRAW | CS_VREDRAW);
    registerClass(kWindowClass, CS_OWNDC | CS_HREDRAW | CS_VREDRAW);
    g_hRequestWindow = ::CreateWindowExA(0, kRequestClass, "Dummy", WS_OVERLAPPEDWINDOW, 20, 100, 300, 300, nullptr,
                                         nullptr, g_hOrvenicInstance, nullptr);
    g_pCurrentScene = nullptr;
    ::SetEvent(g_hLibraryEvent);
    return unsigned(runMessageLoop());
}

} // namespace

bool orvLastRequestFailed() { return s_bRequestFailed.load(); }
void orvClearRequestFailed() { s_bRequestFailed = false; }

bool orvStartGuiThread()
{
    const uintptr_t thread = ::_beginthreadex(nullptr, 0, GuiThreadMain, nullptr, 0, nullptr);
    if (thread == 0)
        return false;
    ::CloseHandle(reinterpret_cast<HANDLE>(thread));
    g_bConsoleMode = TRUE;
    ::WaitForSingleObject(g_hLibraryEvent, INFINITE);
    return true;
}

LRESULT CALLBACK DummyWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return orvCatchAll("DummyWndProc", [&]() -> LRESULT {
        bool handled = false;
        if (message >= WM_USER) {
            try {
                const LRESULT result = requestWork(message, wParam, lParam, handled);
                if (handled)
                    return result;
            } catch (const cMissingScene&) {
                s_bRequestFailed = true;
                return 0;
            } catch (const cStaleObject&) {
                s_bRequestFailed = true;
                return 0;
            }
        }
        const LRESULT result = routeWindowMessage(window, message, wParam, lParam, handled);
        return handled ? result : ::DefWindowProcA(window, message, wParam, lParam);
    });
}

// ---- cWindow

cWindow::cWindow(const char* title, int width, int height, int left, int top, DWORD style)
    : cObject(typeWindow, title), m_dwStyle(style), m_nLeft(left), m_nTop(top), m_nRight(left + width),
      m_nBottom(top + height)
{
    orvSendRequest(reqCreateWindow, WPARAM(this), 0);
}

cWindow::~cWindow()
{
    if (m_hWnd != nullptr) {
        ::ShowWindow(m_hWnd, SW_HIDE);
        ::DestroyWindow(m_hWnd);
        m_hWnd = nullptr;
    }
}

void cWindow::create()
{
    m_hWnd = ::CreateWindowExA(0, "Orvenic", name() != nullptr ? name() : "", m_dwStyle, m_nLeft, m_nTop,
                               m_nRight - m_nLeft, m_nBottom - m_nTop, nullptr, nullptr, g_hOrvenicInstance, nullptr);
}

cScene* cWindow::createScene(int drawTarget)
{
    cScene* scene = new (std::nothrow) cScene;
    g_pActiveScene = g_pCurrentScene = scene;
    if (scene == nullptr) {
        orvErrorMessage("Scene creation failed in swCreateScene.");
        return nullptr;
    }
    scene->wm_create(m_hWnd, name(), drawTarget);
    return g_pCurrentScene;
}

void cWindow::show()
{
    if (m_bShown)
        return;
    ::ShowWindow(m_hWnd, SW_SHOW);
    ::UpdateWindow(m_hWnd);
    ::SetForegroundWindow(m_hWnd);
    m_bShown = 1;
}

void cWindow::hide()
{
    if (!m_bShown)
        return;
    ::ShowWindow(m_hWnd, SW_HIDE);
    m_bShown = 0;
}

void cWindow::place(const int rect[4])
{
    if (m_bShown)
        ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, rect[0], rect[1], rect[2], rect[3], 0);
}
