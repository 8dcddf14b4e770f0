// A program that owns its windows and gives them scenes of Orvenic.dll, as an outside caller
// does: its top-level window forwards the sixteen messages to their se handlers and returns
// their results. It builds the scene its command line names and answers a test's questions
// about it (HostProtocol.h). Without arguments it shows the demo scene.
#include "HostProtocol.h"
#include "Orvenic.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

std::string g_case = ORVENIC_HOST_DEMO;
int g_target = ORVENIC_DRAW_TO_WINDOW;
HWND g_windows[2] = {};
std::map<UINT, LRESULT> g_results;
cSceneViewRecord g_lastView = {};
int g_passes[2] = {};
LRESULT g_secondPasses = kHostNoResult;

void __cdecl countFirst(cSceneViewRecord view)
{
    g_lastView = view;
    ++g_passes[0];
}

void __cdecl countSecond(cSceneViewRecord) { ++g_passes[1]; }

void buildDemo()
{
    snAxis(nullptr, 4.0f, 3.0f, 3.0f, 0.2f, 0.08f, 0.15f);
    snBox(nullptr, -0.6f, -0.6f, -0.6f, 0.6f, 0.6f, 0.6f, GLU_OUTSIDE);

    // A blue hexagon at the upper left.
    const float blue[3] = {0.2f, 0.4f, 1.0f};
    snPoint(nullptr, -1.8f, 1.2f, 0.0f, blue);
    float fan[3 * 8] = {-1.8f, 1.2f, 0.0f};
    for (int i = 0; i <= 6; ++i) {
        const float a = 3.14159265f * 2.0f * float(i) / 6.0f;
        fan[3 * (i + 1)] = -1.8f + 0.45f * std::cos(a);
        fan[3 * (i + 1) + 1] = 1.2f + 0.45f * std::sin(a);
        fan[3 * (i + 1) + 2] = 0.0f;
    }
    snPrimitive(nullptr, GL_TRIANGLE_FAN, fan, 8);

    // A yellow triangle at the upper right.
    const float yellow[3] = {1.0f, 0.8f, 0.1f};
    snPoint(nullptr, 1.8f, 1.2f, 0.0f, yellow);
    snTriangle(nullptr, 1.4f, 0.9f, 0.0f, 2.2f, 0.9f, 0.0f, 1.8f, 1.6f, 0.0f);

    // A green square at the lower left, given in strip order, and its outline drawn again.
    const float green[3] = {0.2f, 0.9f, 0.3f};
    snPoint(nullptr, -1.8f, -1.2f, 0.0f, green);
    const float square[12] = {-2.2f, -0.8f, 0.0f, -2.2f, -1.6f, 0.0f, -1.4f, -0.8f, 0.0f, -1.4f, -1.6f, 0.0f};
    snPrimitive(nullptr, GL_QUADS, square, 4);
    cGroup* outline = snGroup();
    snLine(nullptr, -2.3f, -1.7f, 0.0f, -1.3f, -1.7f, 0.0f);
    smGroupEnd();
    snUse(reinterpret_cast<cNode*>(outline));

    // A magenta quadrilateral at the lower right.
    const float magenta[3] = {0.9f, 0.2f, 0.8f};
    snPoint(nullptr, 1.8f, -1.2f, 0.0f, magenta);
    snTetragon(nullptr, 1.4f, -1.6f, 0.0f, 2.2f, -1.6f, 0.0f, 2.2f, -0.8f, 0.0f, 1.4f, -0.8f, 0.0f, nullptr, nullptr);
    if (g_case == ORVENIC_HOST_DEMO_3D)
        return;

    // A framed caption over the picture, below the box.
    snPen2D(nullptr, smCreatePen2D(1.0f, 0.8f, 0.1f, 1, PS_SOLID));
    snBrush2D(nullptr, static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)));
    snRectangle2D(nullptr, 100, 206, 220, 228);
    snBackMode2D(nullptr, TRANSPARENT);
    snText2D(nullptr, "Orvenic 2D", 122, 209);
}

LRESULT record(UINT message, HWND window, LRESULT result)
{
    if (window == g_windows[0])
        g_results[message] = result;
    return result;
}

// The colour at a client point as the window shows it now.
LRESULT pixelOf(HWND window, int x, int y)
{
    HDC windowDC = ::GetDC(window);
    HDC memory = ::CreateCompatibleDC(windowDC);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 1;
    info.bmiHeader.biHeight = 1;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    LRESULT colour = LRESULT(CLR_INVALID);
    if (bitmap != nullptr) {
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        if (::BitBlt(memory, 0, 0, 1, 1, windowDC, x, y, SRCCOPY)) {
            ::GdiFlush();
            const DWORD bgra = *static_cast<const DWORD*>(bits);
            colour = LRESULT(RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF));
        }
        ::SelectObject(memory, old);
        ::DeleteObject(bitmap);
    }
    ::DeleteDC(memory);
    ::ReleaseDC(window, windowDC);
    return colour;
}

LRESULT answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case hostPixel:
        return wParam < 2 && g_windows[wParam] != nullptr ? pixelOf(g_windows[wParam], LOWORD(lParam), HIWORD(lParam))
                                                          : LRESULT(CLR_INVALID);
    case hostResult: {
        const auto found = g_results.find(UINT(wParam));
        return found != g_results.end() ? found->second : kHostNoResult;
    }
    case hostReport: {
        // The box would hold the test's SendMessage; it follows the answer.
        char* text = new char[300];
        std::snprintf(text, 300, "%s %.2f %.2f %.2f %.1f %d", g_lastView.name, g_lastView.eyePosition[0],
                      g_lastView.eyePosition[1], g_lastView.eyePosition[2], g_lastView.viewAngle,
                      g_lastView.projectMode);
        ::PostMessageA(g_windows[0], WM_APP + 100, 0, LPARAM(text));
        return 1;
    }
    case WM_APP + 100: {
        char* text = reinterpret_cast<char*>(lParam);
        ::MessageBoxA(g_windows[0], text, ORVENIC_HOST_REPORT_TITLE, MB_OK);
        delete[] text;
        return 0;
    }
    case hostPaintFirstOnly:
        if (g_windows[1] == nullptr)
            return 0;
        g_secondPasses = kHostNoResult;
        ::PostMessageA(g_windows[0], WM_APP + 101, 0, 0);
        return 1;
    case WM_APP + 101: {
        const int before = g_passes[1];
        ::InvalidateRect(g_windows[0], nullptr, FALSE);
        ::InvalidateRect(g_windows[1], nullptr, FALSE);
        ::UpdateWindow(g_windows[0]);
        g_secondPasses = g_passes[1] - before;
        return 0;
    }
    case hostSecondPasses:
        return g_secondPasses;
    default:
        return 0;
    }
}

LRESULT CALLBACK HostWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        const bool second = g_windows[0] != nullptr;
        if (g_case == ORVENIC_HOST_NO_SCENE)
            return 0;
        if (second) {
            seOnCreate(window, "second", ORVENIC_DRAW_TO_BITMAP);
            smCallbackScene(countSecond);
            snBox(nullptr, -1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f, GLU_OUTSIDE);
            return 0;
        }
        seOnCreate(window, g_case.c_str(), g_target);
        smCallbackScene(countFirst);
        buildDemo();
        if (g_case == ORVENIC_HOST_WRONG_TYPE)
            snBox(reinterpret_cast<cNode*>(snGroup()), 0, 0, 0, 1, 1, 1, GLU_OUTSIDE);
        return 0;
    }
    case WM_DESTROY: {
        const LRESULT result = record(message, window, seOnDestroy(window));
        if (window == g_windows[0])
            ::PostQuitMessage(int(kHostExitBase + result));
        return result;
    }
    case WM_PAINT: {
        const LRESULT result = record(message, window, seOnPaint(window));
        // A window without scene is painted by nobody; it must not ask again and again. A scene's
        // pass validates its window, or leaves it to be asked for again.
        if (g_case == ORVENIC_HOST_NO_SCENE)
            ::ValidateRect(window, nullptr);
        return result;
    }
    case WM_ERASEBKGND:
        return record(message, window, seOnEraseBkgnd(window));
    case WM_SIZE:
        return record(message, window, seOnSize(window));
    case WM_MOVE:
        return record(message, window, seOnMove(window));
    case WM_ACTIVATE:
        if (g_case == ORVENIC_HOST_NO_SCENE && lParam != kHostPostedActivate)
            return ::DefWindowProcA(window, message, wParam, lParam);
        return record(message, window, seOnActivate(window, wParam, lParam));
    case WM_CHAR:
        return record(message, window, seOnChar(window, wParam, lParam));
    case WM_COMMAND:
        return record(message, window, seOnCommand(window, wParam, lParam));
    case WM_KEYDOWN:
        return record(message, window, seOnKeyDown(window, wParam, lParam));
    case WM_KEYUP:
        return record(message, window, seOnKeyUp(window, wParam, lParam));
    case WM_LBUTTONDOWN:
        return record(message, window, LRESULT(seOnLButtonDown(window, wParam, lParam)));
    case WM_LBUTTONUP:
        return record(message, window, seOnLButtonUp(window, wParam, lParam));
    case WM_MBUTTONDOWN:
        return record(message, window, seOnMButtonDown(window, wParam, lParam));
    case WM_MOUSEMOVE:
        return record(message, window, seOnMouseMove(window, wParam, lParam));
    case WM_RBUTTONDOWN:
        return record(message, window, LRESULT(seOnRButtonDown(window, wParam, lParam)));
    default:
        if (message >= WM_APP)
            return answer(message, wParam, lParam);
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

HWND createWindow(HINSTANCE instance, int top, const char* title)
{
    // The window around a client area at the agreed place.
    RECT rc = {kHostLeft, top, kHostLeft + kHostWidth, top + kHostHeight};
    const DWORD style = WS_OVERLAPPEDWINDOW;
    ::AdjustWindowRectEx(&rc, style, FALSE, WS_EX_TOPMOST);
    return ::CreateWindowExA(WS_EX_TOPMOST, ORVENIC_HOST_CLASS, title, style, rc.left, rc.top, rc.right - rc.left,
                             rc.bottom - rc.top, nullptr, nullptr, instance, nullptr);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    for (int i = 1; i < __argc; ++i) {
        if (std::strcmp(__argv[i], "--target") == 0 && i + 1 < __argc)
            g_target = std::atoi(__argv[++i]);
        else
            g_case = __argv[i];
    }
    WNDCLASSA wc = {};
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = HostWndProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    wc.lpszClassName = ORVENIC_HOST_CLASS;
    ::RegisterClassA(&wc);

    const std::string title = "Orvenic host: " + g_case;
    g_windows[0] = createWindow(instance, kHostTop, title.c_str());
    if (g_windows[0] == nullptr)
        return 2;
    if (g_case == ORVENIC_HOST_TWO)
        g_windows[1] = createWindow(instance, kHostSecondTop, "Orvenic host: second");
    // Shown without taking the activation from the windows of other programs.
    for (HWND window : g_windows)
        if (window != nullptr) {
            ::ShowWindow(window, SW_SHOWNOACTIVATE);
            ::UpdateWindow(window);
        }
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    if (g_windows[1] != nullptr && ::IsWindow(g_windows[1]))
        ::DestroyWindow(g_windows[1]);
    return int(msg.wParam);
}
