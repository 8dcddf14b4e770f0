// Console mode in a process of its own: the library's GUI thread, its windows, the requests that
// carry the exports' work there, and what becomes of requests for objects that are gone. Console
// mode lasts for the rest of the process, so every case runs in a child, which shows a box
// titled "check" for each of its checks that fails.
#include "ChildProcess.h"
#include "SettingsFolder.h"
#include "TestNodes.h"
#include "api/GuiThread.h"
#include "scene/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

void Check(bool ok, const std::string& what)
{
    if (!ok)
        ::MessageBoxA(nullptr, what.c_str(), "check", MB_OK);
}

std::string ClassOf(HWND window)
{
    char name[64] = "";
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

bool RotatedBy(const cScene* scene, float angle, const float axis[3])
{
    float expected[16];
    rotationMatrix(angle, axis, expected);
    for (int i = 0; i < 16; ++i)
        if (std::fabs(scene->m_rotation[i] - expected[i]) > 1e-6f)
            return false;
    return true;
}

DWORD g_dwCallbackThread = 0;
GLboolean g_bFogSeen = GL_FALSE;
GLint g_nFogModeSeen = 0;
void __cdecl SeeFog(cSceneViewRecord)
{
    g_dwCallbackThread = ::GetCurrentThreadId();
    g_bFogSeen = glIsEnabled(GL_FOG);
    glGetIntegerv(GL_FOG_MODE, &g_nFogModeSeen);
}

HWND WindowOf(cWindow* window) { return window->handle(); }

} // namespace

ORVENIC_CHILD_CASE(ConsoleWindowsAndTheirRequests)
{
    cSettingsFolder settings;
    const DWORD me = ::GetCurrentThreadId();
    cWindow* window = swCreateWind("view", 400, 300, 10, 20, WS_OVERLAPPEDWINDOW);
    Check(window != nullptr && g_bConsoleMode.load(), "swCreateWind starts console mode");
    if (window == nullptr)
        return;
    const HWND handle = WindowOf(window);
    const DWORD gui = ::GetWindowThreadProcessId(handle, nullptr);
    Check(gui != me, "the window belongs to the library's thread");
    Check(ClassOf(handle) == "ORVENIC" || ClassOf(handle) == "Orvenic", "class " + ClassOf(handle));
    Check(ClassOf(g_hRequestWindow) == "DummyThread", "request window class");
    Check(::GetWindowThreadProcessId(g_hRequestWindow, nullptr) == gui, "the request window is the thread's");
    Check(!::IsWindowVisible(handle) && !::IsWindowVisible(g_hRequestWindow), "both hidden");
    RECT rc = {};
    ::GetWindowRect(handle, &rc);
    Check(rc.left == 10 && rc.top == 20 && rc.right == 410 && rc.bottom == 320, "created at (10, 20), 400 x 300");
    swSizeWind(window, 50, 60, 70, 80);
    ::GetWindowRect(handle, &rc);
    Check(rc.left == 10 && rc.right == 410, "a hidden window is not sized");

    // Before the window has a scene there is no current scene: the loop drops what is posted, and
    // a sceneless window's paint is validated rather than asked for again and again.
    ::PostMessageA(handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    swShowWind(window);
    ::InvalidateRect(handle, nullptr, FALSE);
    ::Sleep(300);
    Check(!::GetUpdateRect(handle, nullptr, FALSE), "the sceneless window's paint was validated");

    cScene* scene = swCreateScene(window, ORVENIC_DRAW_TO_BITMAP);
    Check(scene != nullptr && g_pCurrentScene == scene, "swCreateScene makes the current scene");
    Check(!swEventExists(0), "the click before the scene was dropped");
    Check(smGetHWND(scene) == handle, "smGetHWND");
    Check(smGetHDC(scene) == scene->m_hDrawDC && smGetHGLRC(scene) == scene->m_hRC, "smGetHDC, smGetHGLRC");
    swSizeWind(window, 30, 40, 200, 150);
    ::GetWindowRect(handle, &rc);
    Check(rc.left == 30 && rc.top == 40 && rc.right == 230 && rc.bottom == 190, "a shown window is sized");

    // The angle travels in hundredths of a degree, truncated toward zero.
    const float axis[3] = {0, 1, 0};
    smRotation(12.349f, 0, 1, 0);
    Check(RotatedBy(scene, 12.34f, axis), "smRotation(12.349) turns by 12.34");
    smRotation(-1.5f, 0, 1, 0);
    Check(RotatedBy(scene, -1.5f, axis), "smRotation(-1.5) turns by -1.5");

    // The paint passes, also the one of smFog, run in the library's thread.
    smAddNode(new cTestNode(typeBox3D));
    Check(scene->m_bHas3D == 1 && scene->root(cScene::tree3D)->firstChild() != nullptr, "added through the request");
    smCallbackScene(SeeFog);
    smFog(1, GL_LINEAR, 0.5f, 1, 10, nullptr, GL_NICEST);
    Check(g_dwCallbackThread == gui, "smFog paints in the library's thread");
    Check(g_bFogSeen == GL_TRUE && g_nFogModeSeen == GL_LINEAR, "the pass applies the fog");
    g_dwCallbackThread = 0;
    smRefreshScene(scene);
    Check(g_dwCallbackThread == gui, "smRefreshScene paints in the library's thread");
    smFaceMode(7);
    Check(scene->m_settings.face_mode == GL_FRONT_AND_BACK, "smFaceMode through its request");
    smBackground(0.5f, 0.5f, 0.5f);
    LOGBRUSH brush = {};
    ::GetObjectA(scene->m_hBackBrush, sizeof brush, &brush);
    Check(brush.lbColor == RGB(127, 127, 127), "smBackground through its request");

    // The scene's image, made in the library's thread.
    g_dwCallbackThread = 0;
    HGLOBAL dib = smDIBfromScene();
    Check(dib != nullptr && g_dwCallbackThread == gui, "smDIBfromScene draws in the library's thread");
    if (dib != nullptr) {
        const auto* header = static_cast<const BITMAPINFOHEADER*>(::GlobalLock(dib));
        Check(header->biBitCount == 24 && header->biWidth > 0, "smDIBfromScene gives a 24-bit DIB");
        ::GlobalUnlock(dib);
        ::GlobalFree(dib);
    }

    // A handler of the host-window mode refuses.
    Check(seOnCreate(handle, "x", ORVENIC_DRAW_TO_BITMAP) == nullptr, "seOnCreate returns null");

    cWindow* second = swCreateWind("second", 100, 100, 0, 0, WS_OVERLAPPEDWINDOW);
    cScene* other = swCreateScene(second, ORVENIC_DRAW_TO_BITMAP);
    Check(g_pCurrentScene == other && smGetHWND(scene) == handle, "smGetHWND answers for the scene given");
    const int scenes = g_nSceneCount;
    const HWND secondHandle = WindowOf(second);
    swDeleteWind(second);
    Check(!::IsWindow(secondHandle) && g_nSceneCount == scenes - 1,
          "swDeleteWind destroys the window and its scene");
    Check(g_pCurrentScene == nullptr, "the deleted scene is no longer current");
    smCurrentScene(scene);
    swDeleteWind(window);
    Check(!::IsWindow(handle) && g_nSceneCount == scenes - 2, "the first window and scene are gone");
}

ORVENIC_CHILD_CASE(RequestForADeletedWindow)
{
    cSettingsFolder settings;
    cWindow* window = swCreateWind("gone", 100, 100, 0, 0, WS_OVERLAPPEDWINDOW);
    cWindow* keep = swCreateWind("kept", 100, 100, 0, 0, WS_OVERLAPPEDWINDOW);
    (void)keep;
    swDeleteWind(window);
    // The memory may still read: the request itself finds the window gone.
    swShowWind(window);
}

ORVENIC_CHILD_CASE(RequestWithoutCurrentScene)
{
    cSettingsFolder settings;
    swCreateWind("no scene", 100, 100, 0, 0, WS_OVERLAPPEDWINDOW);
    smDrawMode(GL_LINE);
}

ORVENIC_CHILD_CASE(BufferModeOutOfRangeInConsoleMode)
{
    cSettingsFolder settings;
    cWindow* window = swCreateWind("buffer", 100, 100, 0, 0, WS_OVERLAPPEDWINDOW);
    swCreateScene(window, ORVENIC_DRAW_TO_BITMAP);
    smBufferMode(2);
}

TEST(ConsoleMode, TheLibrarysThreadOwnsTheWindowsAndDoesTheWork)
{
    const cChildRun run = RunChildCase("ConsoleWindowsAndTheirRequests");
    for (const cChildBox& box : run.boxes)
        EXPECT_NE(box.title, "check") << box.text;
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0u);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text, "Don't use Orvenic event handlers with Orvenic windows!");
    EXPECT_EQ(run.boxes[0].title, "Orvenic Error Message");
}

TEST(ConsoleMode, ARequestForAGoneWindowOrWithoutSceneReportsAsTheDirectCallWould)
{
    ExpectChildEndsAfterBox("RequestForADeletedWindow", "Unhandled exception in: swShowWind", "Orvenic Error Message");
    ExpectChildEndsAfterBox("RequestWithoutCurrentScene", "Unhandled exception in: smDrawMode", "Orvenic Error Message");
    const cChildRun run = RunChildCase("BufferModeOutOfRangeInConsoleMode");
    EXPECT_EQ(run.exitCode, 1u);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text.substr(0, run.boxes[0].text.find('\n')), "Unknown buffer mode");
}
