// The help windows and the debug window of a scene: their texts, the commands and buttons that
// open them, and the Pause key.
#include "SceneWindow.h"
#include "dialogs/HelpWindow.h"
#include "scene/Commands.h"

#include <GL/glu.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace {

std::string WindowText(HWND window)
{
    const int n = ::GetWindowTextLengthA(window);
    std::string text(std::size_t(n + 1), '\0');
    ::GetWindowTextA(window, &text[0], n + 1);
    text.resize(std::size_t(n));
    return text;
}

// Whether the text shows in a font of one width and without a selection over it.
bool ReadsAsATable(HWND edit)
{
    DWORD start = 1, end = 0;
    ::SendMessageA(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    HDC dc = ::GetDC(edit);
    HGDIOBJ old = ::SelectObject(dc, HGDIOBJ(::SendMessageA(edit, WM_GETFONT, 0, 0)));
    SIZE narrow = {}, wide = {};
    ::GetTextExtentPoint32A(dc, "iiii", 4, &narrow);
    ::GetTextExtentPoint32A(dc, "WWWW", 4, &wide);
    ::SelectObject(dc, old);
    ::ReleaseDC(edit, dc);
    return start == end && narrow.cx == wide.cx && narrow.cx > 0;
}

void Press(HWND dialog, int id) { ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

// The help windows show on the screen, over the windows of tests beside these: they run on their own.
class HelpWindowsScreen : public SceneWindowTest {
protected:
    void SetUp() override
    {
        SceneWindowTest::SetUp();
        m_pScene = Create(kDrawToWindow, 64, 48, "demo");
        ASSERT_NE(m_pScene, nullptr);
        snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    }
    cScene* m_pScene = nullptr;
};

const struct {
    int topic;
    const char* title;
    const char* holds;
} kTopics[] = {
    {1, "Orvenic Help: 3D Control", "Projection Mode"},
    {2, "Orvenic Help: View Setting Dialog", "depth buffer"},
    {3, "Orvenic Help: Light Setting Dialog", "1 / (Kc + Kl D + Kq D squared)"},
    {4, "Orvenic Help: Keyboard/Mouse Functions", "NumPad 5      stop motion   stop motion   -\r\n"},
    {6, "Orvenic Help: Fog Setting Dialog", "Density"},
};

} // namespace

TEST(HelpTexts, EveryTopicHasItsTitleAndALengthOfItsOwnRange)
{
    for (const auto& t : kTopics) {
        const std::string text = orvHelpText(t.topic);
        EXPECT_STREQ(orvHelpTitle(t.topic), t.title);
        EXPECT_GE(text.size(), 1007u) << t.topic;
        EXPECT_LE(text.size(), 1635u) << t.topic;
        EXPECT_LT(text.size(), 2000u) << "fits the window's buffer";
        EXPECT_NE(text.find(t.holds), std::string::npos) << t.topic;
        // Every line ends in CR LF, and no line feed stands alone.
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
            EXPECT_EQ(text[i - 1], '\r') << t.topic << " at " << i;
    }
    for (int topic : {0, 5, 7})
        EXPECT_EQ(orvHelpTitle(topic), nullptr) << topic;
}

TEST(HelpTexts, TheKeyTableHasItsHeadsAndColumnsLinedUp)
{
    const std::string text = orvHelpText(4);
    EXPECT_EQ(text.find("Key           ROTATE Mode   FLY Mode      WALK Mode\r\n"), 0u);
    EXPECT_NE(text.find("Mouse         ROTATE Mode   FLY Mode      WALK Mode\r\n"), std::string::npos);
    const char* rows[] = {"Cursor up     translate -z  speed up      forwards", "Home          reset pos.    reset pos.    reset pos.",
                          "Mouse up      rotate -x     turn up       forward", "Mouse down    rotate +x     turn down     backwards"};
    for (const char* row : rows)
        EXPECT_NE(text.find(std::string(row) + "\r\n"), std::string::npos) << row;
}

TEST_F(HelpWindowsScreen, CommandsAndHelpButtonsOpenANewTitledWindowEachTime)
{
    struct Case {
        const char* how;
        std::function<void()> open;
        int topic;
    };
    const Case cases[] = {
        {"popup 20006", [&] { m_pScene->onCommand(cmdHelpControl, 0); }, 1},
        {"popup 20007", [&] { m_pScene->onCommand(cmdHelpKeys, 0); }, 4},
        {"view Help", [&] { smViewDialog(); Press(m_pScene->m_hViewDlg, 9); }, 2},
        {"light Help", [&] { smLightDialog(); Press(m_pScene->m_hLightDlg, 9); }, 3},
        {"fog Help", [&] { smFogDialog(); Press(m_pScene->m_hFogDlg, 9); }, 6},
    };
    for (const Case& c : cases) {
        m_pScene->m_hHelpWnd = nullptr;
        c.open();
        HWND first = m_pScene->m_hHelpWnd;
        ASSERT_NE(first, nullptr) << c.how;
        EXPECT_EQ(WindowText(first), orvHelpTitle(c.topic)) << c.how;
        EXPECT_EQ(WindowText(::GetDlgItem(first, 1033)), orvHelpText(c.topic)) << c.how;
        EXPECT_TRUE(::IsWindowVisible(first)) << c.how;
        EXPECT_EQ(::GetWindow(first, GW_OWNER), WindowOf(m_pScene)) << c.how;
        EXPECT_TRUE(ReadsAsATable(::GetDlgItem(first, 1033))) << c.how;
        c.open();
        HWND second = m_pScene->m_hHelpWnd;
        EXPECT_NE(second, first) << c.how << ": one more window";
        EXPECT_TRUE(::IsWindow(first));
        Press(first, IDOK);
        EXPECT_FALSE(::IsWindow(first)) << c.how << ": OK closes it";
        EXPECT_TRUE(::IsWindow(second));
        Press(second, IDOK);
    }
    // Windows left open go with the scene window.
    m_pScene->onCommand(cmdHelpKeys, 0);
    HWND open = m_pScene->m_hHelpWnd;
    Destroy(m_pScene);
    EXPECT_FALSE(::IsWindow(open));
}

TEST_F(HelpWindowsScreen, PauseShowsTheHandlesAndTheNodeCount)
{
    std::string shown, title;
    std::thread reader([&] {
        // The modal window runs in the test's thread; this one reads it and presses OK.
        for (int i = 0; i < 200 && shown.empty(); ++i) {
            HWND debug = ::FindWindowA("#32770", "Orvenic Debug Window");
            if (debug != nullptr && ::IsWindowVisible(debug)) {
                title = WindowText(debug);
                shown = WindowText(::GetDlgItem(debug, 1067));
                ::PostMessageA(debug, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            } else {
                ::Sleep(25);
            }
        }
    });
    ::SendMessageA(WindowOf(m_pScene), WM_KEYDOWN, VK_PAUSE, 1);
    reader.join();
    char expected[200];
    std::snprintf(expected, sizeof expected, " hDLL = %X\r\n   CS = %X\r\n   SP = %X\r\nnodes = %d\r\n",
                  unsigned(UINT_PTR(g_hOrvenicInstance)), unsigned(UINT_PTR(g_pCurrentScene)),
                  unsigned(UINT_PTR(g_pActiveScene)), m_pScene->m_nNodeCount);
    EXPECT_EQ(title, "Orvenic Debug Window");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(m_pScene->m_nNodeCount, 3) << "two roots and the box";
}
