#include "SceneWindow.h"

#include <algorithm>

namespace {

// The library's resources are linked into the test program.
const bool s_bResourcesHere = (g_hOrvenicInstance = ::GetModuleHandleA(nullptr)) != nullptr;

const char kClass[] = "OrvenicSceneTestWindow";

LRESULT CALLBACK SceneTestProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: return seOnSize(window);
    // The input handlers, as a host's window procedure calls them; the windows stay hidden, so
    // only the messages a test sends arrive.
    case WM_LBUTTONDOWN: return LRESULT(seOnLButtonDown(window, wParam, lParam));
    case WM_LBUTTONUP: return seOnLButtonUp(window, wParam, lParam);
    case WM_MBUTTONDOWN: return seOnMButtonDown(window, wParam, lParam);
    case WM_RBUTTONDOWN: return LRESULT(seOnRButtonDown(window, wParam, lParam));
    case WM_MOUSEMOVE: return seOnMouseMove(window, wParam, lParam);
    case WM_KEYDOWN: return seOnKeyDown(window, wParam, lParam);
    case WM_KEYUP: return seOnKeyUp(window, wParam, lParam);
    case WM_CHAR: return seOnChar(window, wParam, lParam);
    default: break;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

void RegisterOnce()
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSA wc = {};
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = SceneTestProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    registered = ::RegisterClassA(&wc) != 0;
}

RECT WindowRectFor(int width, int height)
{
    RECT rc = {0, 0, width, height};
    ::AdjustWindowRectEx(&rc, WS_POPUP, FALSE, 0);
    return rc;
}

} // namespace

void SceneWindowTest::SetUpTestSuite() { s_pSettings = new cSettingsFolder; }

void SceneWindowTest::TearDownTestSuite()
{
    delete s_pSettings;
    s_pSettings = nullptr;
}

void SceneWindowTest::SetUp()
{
    (void)s_bResourcesHere;
    RegisterOnce();
}

void SceneWindowTest::TearDown()
{
    for (cScene* scene : std::vector<cScene*>(m_scenes))
        Destroy(scene);
    ::wglMakeCurrent(nullptr, nullptr);
    g_pCurrentScene = g_pActiveScene = nullptr;
}

cScene* SceneWindowTest::Create(int drawTarget, int width, int height, const char* name)
{
    const RECT rc = WindowRectFor(width, height);
    // Away from where other tests put windows and point with the mouse.
    HWND window = ::CreateWindowA(kClass, "", WS_POPUP, 760, 700, rc.right - rc.left, rc.bottom - rc.top, nullptr,
                                  nullptr, ::GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr)
        return nullptr;
    cScene* scene = seOnCreate(window, name, drawTarget);
    if (scene == nullptr) {
        ::DestroyWindow(window);
        return nullptr;
    }
    m_windows.push_back(window);
    m_scenes.push_back(scene);
    return scene;
}

HWND SceneWindowTest::WindowOf(const cScene* scene) const
{
    for (std::size_t i = 0; i < m_scenes.size(); ++i)
        if (m_scenes[i] == scene)
            return m_windows[i];
    return nullptr;
}

void SceneWindowTest::Destroy(cScene* scene)
{
    const auto found = std::find(m_scenes.begin(), m_scenes.end(), scene);
    if (found == m_scenes.end())
        return;
    const std::size_t i = std::size_t(found - m_scenes.begin());
    HWND window = m_windows[i];
    seOnDestroy(window);
    ::DestroyWindow(window);
    m_scenes.erase(m_scenes.begin() + std::ptrdiff_t(i));
    m_windows.erase(m_windows.begin() + std::ptrdiff_t(i));
}

DWORD SceneWindowTest::BitmapPixel(const cScene* scene, int x, int y)
{
    DIBSECTION section = {};
    if (scene->m_hSceneBitmap == nullptr || ::GetObjectA(scene->m_hSceneBitmap, sizeof section, &section) == 0)
        return 0xFFFFFFFF;
    const BITMAP& bm = section.dsBm;
    if (x < 0 || y < 0 || x >= bm.bmWidth || y >= bm.bmHeight || bm.bmBitsPixel != 32)
        return 0xFFFFFFFF;
    ::GdiFlush();
    // Bottom-up rows.
    const BYTE* row = static_cast<const BYTE*>(bm.bmBits) + std::size_t(bm.bmHeight - 1 - y) * bm.bmWidthBytes;
    return *reinterpret_cast<const DWORD*>(row + 4 * x) & 0xFFFFFF;
}

void SceneWindowTest::ResizeClient(const cScene* scene, int width, int height)
{
    const RECT rc = WindowRectFor(width, height);
    ::SetWindowPos(WindowOf(scene), nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
