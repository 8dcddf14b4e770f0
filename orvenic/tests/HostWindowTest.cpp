// Scenes in the windows of an outside program: the host program of tests/drivers is started as a
// process of its own, asked for what its windows show and driven with window messages, as a
// program that links Orvenic.dll would be.
#include "ChildProcess.h"
#include "SettingsFolder.h"
#include "drivers/HostProtocol.h"

#include "ProgramRun.h"
#include "ScreenShot.h"
#include "WindowTexts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

const DWORD kAskMs = 10000;
// A machine that many tests share can take long to show a window.
const DWORD kShowMs = 30000;

struct Colour {
    int r, g, b;
};

Colour ColourOf(COLORREF c) { return Colour{GetRValue(c), GetGValue(c), GetBValue(c)}; }

// What the scene's parts look like, lit by the default light from the upper right front.
bool Black(Colour c) { return c.r + c.g + c.b < 30; }
bool LitGrey(Colour c) { return std::abs(c.r - c.g) <= 3 && std::abs(c.g - c.b) <= 3 && c.r >= 120 && c.r <= 235; }
bool Blue(Colour c) { return c.b > 150 && c.b > 2 * c.r && c.b * 2 > 3 * c.g; }
bool Yellow(Colour c) { return c.r > 150 && c.g > 120 && c.b < 80; }
bool Green(Colour c) { return c.g > 150 && c.g > 2 * c.r && c.g > 2 * c.b; }
bool Magenta(Colour c) { return c.r > 150 && c.b > 120 && c.g < 100; }
bool Red(Colour c) { return c.r > 150 && c.g < 80 && c.b < 80; }

struct Probe {
    const char* what;
    POINT at; // client coordinates
    bool (*looks)(Colour);
};

// The demo scene in a client area of 320 x 240: eye at (0, 0, 5), view angle 45.
const Probe kDemo[] = {
    {"background", {8, 8}, Black},          {"background", {310, 230}, Black},
    {"box front", {180, 100}, LitGrey},     {"box front", {140, 138}, LitGrey},
    {"hexagon", {56, 50}, Blue},            {"triangle", {264, 55}, Yellow},
    {"square", {56, 190}, Green},           {"quadrilateral", {264, 190}, Magenta},
};

// The same scene after the client area became 400 x 300.
const Probe kResized[] = {
    {"background", {395, 295}, Black}, {"box front", {225, 125}, LitGrey},   {"square", {70, 237}, Green},
    {"quadrilateral", {330, 237}, Magenta}, {"hexagon", {70, 63}, Blue},
};

class Host {
public:
    explicit Host(const std::string& arguments) : m_run("OrvenicHost.exe")
    {
        m_started = m_run.Start(arguments.c_str()) != FALSE;
    }
    // A host that still runs is closed as a user would close it.
    ~Host()
    {
        if (!m_started || m_run.WaitForExit(0) != STILL_ACTIVE)
            return;
        for (HWND window : m_run.TopWindows())
            if (ClassName(window) == ORVENIC_HOST_CLASS && WindowText(window) != "Orvenic host: second") {
                m_run.CloseAndWait(window, kShowMs);
                return;
            }
    }
    bool Started() const { return m_started; }
    CProgramRun& Run() { return m_run; }

    // The main window (index 0) or the second one, once shown.
    HWND Window(int index = 0)
    {
        return m_run.WaitForWindow(
            [&](HWND h) {
                return ClassName(h) == ORVENIC_HOST_CLASS && (WindowText(h) == "Orvenic host: second") == (index == 1);
            },
            kShowMs);
    }

    LRESULT Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        DWORD_PTR result = 0;
        if (!::SendMessageTimeoutA(Window(), message, wParam, lParam, SMTO_ABORTIFHUNG, kAskMs, &result))
            return kHostNoResult;
        return LRESULT(result);
    }

    COLORREF Pixel(int index, POINT at) { return COLORREF(Ask(hostPixel, WPARAM(index), MAKELPARAM(at.x, at.y))); }

    // Whether every probe sees what it expects, in the window and on the screen; the other
    // tests' windows may cover the host for a moment, so it is asked again until the time is up.
    template <std::size_t N>
    void ExpectShows(int index, const Probe (&probes)[N], const std::string& label)
    {
        const HWND window = Window(index);
        ASSERT_NE(window, nullptr) << label;
        std::string failed;
        auto everyProbe = [&] {
            if (!failed.empty()) {
                // Another program's window came over the host's: the host goes above it again and
                // paints anew.
                ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                ::InvalidateRect(window, nullptr, FALSE);
                ::Sleep(200);
            }
            failed.clear();
            CScreenShot screen;
            const bool haveScreen = screen.Capture() != FALSE;
            const CRect client = ClientRectOnScreen(window);
            for (const Probe& p : probes) {
                const COLORREF inWindow = Pixel(index, p.at);
                const COLORREF onScreen = haveScreen ? screen.At(client.left + p.at.x, client.top + p.at.y) : CLR_INVALID;
                char seen[80];
                std::snprintf(seen, sizeof seen, " (%06lX)", static_cast<unsigned long>(inWindow));
                if (inWindow == CLR_INVALID || !p.looks(ColourOf(inWindow)))
                    failed += std::string(" ") + p.what + " in the window" + seen;
                std::snprintf(seen, sizeof seen, " (%06lX)", static_cast<unsigned long>(onScreen));
                if (onScreen == CLR_INVALID || !p.looks(ColourOf(onScreen)))
                    failed += std::string(" ") + p.what + " on the screen" + seen;
            }
            return failed.empty();
        };
        if (!WaitUntil(everyProbe, kShowMs)) {
            ADD_FAILURE() << label << ":" << failed;
            CScreenShot screen;
            char path[MAX_PATH] = "";
            ::GetTempPathA(MAX_PATH, path);
            if (screen.Capture())
                screen.Save((std::string(path) + "orvenic-host-failure.bmp").c_str());
        }
    }

    // Closes the main window as a user would, answering the boxes that come on the way; the exit code.
    DWORD CloseAnsweringBoxes()
    {
        ::PostMessageA(Window(), WM_CLOSE, 0, 0);
        const DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < kShowMs) {
            const DWORD code = m_run.WaitForExit(100);
            if (code != STILL_ACTIVE)
                return code;
            if (HWND box = m_run.WaitForBox(nullptr, 100))
                AnswerBox(box, IDOK);
        }
        return STILL_ACTIVE;
    }

    // Answers every box of the host until one with text appears; returns its title, or "" when
    // none came.
    std::string AnswerBoxesUntil(const std::string& text, std::vector<std::string>* seen = nullptr,
                                 DWORD nMilliseconds = kShowMs)
    {
        const DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < nMilliseconds) {
            HWND box = m_run.WaitForBox(nullptr, 200);
            if (box == nullptr)
                continue;
            ::Sleep(50);
            const std::string boxText = LPCTSTR(BoxText(box));
            const std::string title = LPCTSTR(WindowText(box));
            if (seen != nullptr)
                seen->push_back(boxText);
            AnswerBox(box, IDOK);
            if (boxText == text)
                return title;
        }
        return "";
    }

private:
    CProgramRun m_run;
    bool m_started = false;
};

// Sets the main window's client area to width x height.
void ResizeClient(HWND window, int width, int height)
{
    RECT rc = {0, 0, width, height};
    ::AdjustWindowRectEx(&rc, DWORD(::GetWindowLongA(window, GWL_STYLE)), FALSE,
                         DWORD(::GetWindowLongA(window, GWL_EXSTYLE)));
    ::SetWindowPos(window, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);
}

// One settings folder for all the runs of the host.
class HostWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { s_pSettings = new cSettingsFolder; }
    static void TearDownTestSuite()
    {
        delete s_pSettings;
        s_pSettings = nullptr;
    }
    static inline cSettingsFolder* s_pSettings = nullptr;
};

} // namespace

TEST_F(HostWindow, TheDemoSceneShowsLitOnBlackInTheWindowAndThroughItsBitmap)
{
    for (const char* target : {"4", "8"}) {
        Host host(std::string(ORVENIC_HOST_DEMO " --target ") + target);
        ASSERT_TRUE(host.Started());
        host.ExpectShows(0, kDemo, std::string("target ") + target);
        // The x axis runs to the right of the box.
        EXPECT_TRUE(WaitUntil(
            [&] {
                for (int y = 116; y <= 124; ++y)
                    if (Red(ColourOf(host.Pixel(0, POINT{232, y}))))
                        return true;
                return false;
            },
            kShowMs))
            << "target " << target;
        EXPECT_EQ(host.Run().CloseAndWait(host.Window()), DWORD(kHostExitBase)) << "seOnDestroy gave 0";
    }
}

TEST_F(HostWindow, ABitmapSceneFollowsItsWindowThroughEveryResize)
{
    Host host(ORVENIC_HOST_DEMO " --target 8");
    ASSERT_TRUE(host.Started());
    const HWND window = host.Window();
    ASSERT_NE(window, nullptr);
    host.ExpectShows(0, kDemo, "first");
    ResizeClient(window, 400, 300);
    host.ExpectShows(0, kResized, "larger");
    // Minimised windows are sized to nothing: the scene keeps a bitmap of one pixel.
    ResizeClient(window, 0, 0);
    EXPECT_EQ(host.Ask(hostResult, WM_SIZE), 0);
    EXPECT_EQ(host.Run().WaitForBox(nullptr, 1000), nullptr);
    ResizeClient(window, 320, 240);
    host.ExpectShows(0, kDemo, "back");
    EXPECT_EQ(host.Run().CloseAndWait(window), DWORD(kHostExitBase));
}

TEST_F(HostWindow, TheSceneCallbackGetsTheViewOfEveryPass)
{
    Host host(ORVENIC_HOST_DEMO);
    ASSERT_TRUE(host.Started());
    ASSERT_NE(host.Window(), nullptr);
    host.ExpectShows(0, kDemo, "demo");
    EXPECT_EQ(host.Ask(hostReport), 1);
    EXPECT_EQ(host.AnswerBoxesUntil("CallBackScene 0.00 0.00 5.00 45.0 0"), ORVENIC_HOST_REPORT_TITLE);
}

TEST_F(HostWindow, KeysAndTheMiddleButtonMoveTheViewOfTheHostsScene)
{
    Host host(ORVENIC_HOST_DEMO);
    ASSERT_TRUE(host.Started());
    const HWND window = host.Window();
    ASSERT_NE(window, nullptr);
    host.ExpectShows(0, kDemo, "demo");
    // Posted after the input, the report comes when the keys were handled.
    auto report = [&] { ::PostMessageA(window, hostReport, 0, 0); };
    for (int key : {VK_LEFT, VK_LEFT, VK_UP})
        ::PostMessageA(window, WM_KEYDOWN, WPARAM(key), 1);
    report();
    EXPECT_EQ(host.AnswerBoxesUntil("CallBackScene 0.20 0.00 5.10 45.0 0"), ORVENIC_HOST_REPORT_TITLE);
    ::PostMessageA(window, WM_KEYDOWN, VK_ADD, 1);
    report();
    EXPECT_EQ(host.AnswerBoxesUntil("CallBackScene 0.20 0.00 5.10 46.0 0"), ORVENIC_HOST_REPORT_TITLE);
    ::PostMessageA(window, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(10, 10));
    report();
    EXPECT_EQ(host.AnswerBoxesUntil("CallBackScene 0.00 0.00 5.00 46.0 0"), ORVENIC_HOST_REPORT_TITLE);
    EXPECT_EQ(host.Ask(hostResult, WM_MBUTTONDOWN), 0);
}

TEST_F(HostWindow, PaintingOneWindowPaintsEveryPendingSceneWindow)
{
    Host host(ORVENIC_HOST_TWO);
    ASSERT_TRUE(host.Started());
    ASSERT_NE(host.Window(0), nullptr);
    ASSERT_NE(host.Window(1), nullptr);
    const Probe secondBox[] = {{"box", {160, 120}, LitGrey}, {"background", {8, 8}, Black}};
    host.ExpectShows(1, secondBox, "second");
    ASSERT_EQ(host.Ask(hostPaintFirstOnly), 1);
    ASSERT_TRUE(WaitUntil([&] { return host.Ask(hostSecondPasses) != kHostNoResult; }, kShowMs));
    EXPECT_EQ(host.Ask(hostSecondPasses), 1) << "the second scene was painted by the first window's paint";
    EXPECT_EQ(host.Ask(hostResult, WM_PAINT), 1);
}

TEST_F(HostWindow, InputHandlersOfAWindowWithoutSceneSayNoActiveSceneAndGiveOne)
{
    Host host(ORVENIC_HOST_NO_SCENE);
    ASSERT_TRUE(host.Started());
    const HWND window = host.Window();
    ASSERT_NE(window, nullptr);
    struct Input {
        UINT message;
        const char* handler;
    };
    const Input inputs[] = {
        {WM_ACTIVATE, "seOnActivate"},       {WM_CHAR, "seOnChar"},           {WM_COMMAND, "seOnCommand"},
        {WM_KEYDOWN, "seOnKeyDown"},         {WM_KEYUP, "seOnKeyUp"},         {WM_LBUTTONDOWN, "seOnLButtonDown"},
        {WM_LBUTTONUP, "seOnLButtonUp"},     {WM_MBUTTONDOWN, "seOnMButtonDown"}, {WM_MOUSEMOVE, "seOnMouseMove"},
        {WM_RBUTTONDOWN, "seOnRButtonDown"},
    };
    for (const Input& input : inputs) {
        ::PostMessageA(window, input.message, 0, input.message == WM_ACTIVATE ? kHostPostedActivate : MAKELPARAM(5, 5));
        const std::string text = std::string("No active scene found in ") + input.handler + "!";
        EXPECT_EQ(host.AnswerBoxesUntil(text), "Orvenic Error Message") << input.handler;
        EXPECT_TRUE(WaitUntil([&] { return host.Ask(hostResult, input.message) == 1; }, kAskMs)) << input.handler;
    }
    // Erasing, moving and sizing need no scene: 1 and no box.
    for (UINT message : {UINT(WM_ERASEBKGND), UINT(WM_MOVE), UINT(WM_SIZE)}) {
        ::PostMessageA(window, message, 0, 0);
        EXPECT_TRUE(WaitUntil([&] { return host.Ask(hostResult, message) == 1; }, kAskMs)) << message;
    }
    std::vector<std::string> seen;
    host.AnswerBoxesUntil("", &seen, 1000);
    for (const std::string& text : seen)
        EXPECT_EQ(text, "No active scene found in seOnMouseMove!") << "only the pointer may ask again";
    EXPECT_EQ(host.Ask(hostResult, WM_PAINT), 1);
    // seOnDestroy of a window without scene gives 0.
    EXPECT_EQ(host.CloseAnsweringBoxes(), DWORD(kHostExitBase));
}

TEST_F(HostWindow, SnBoxGivenAGroupEndsTheHostAfterItsBox)
{
    Host host(ORVENIC_HOST_WRONG_TYPE);
    ASSERT_TRUE(host.Started());
    HWND box = host.Run().WaitForBox("Wrong node type in snBox", kShowMs);
    ASSERT_NE(box, nullptr);
    ::Sleep(50);
    EXPECT_EQ(std::string(LPCTSTR(WindowText(box))), "Orvenic Error");
    EXPECT_EQ(std::string(LPCTSTR(BoxText(box))).rfind("Wrong node type in snBox\nError Code: ", 0), 0u);
    AnswerBox(box, IDOK);
    EXPECT_EQ(host.Run().WaitForExit(kShowMs), 1u);
}
