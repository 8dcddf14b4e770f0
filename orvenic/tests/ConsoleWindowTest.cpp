// The library's own windows in a console program: the console program of tests/drivers is started
// with a console of its own, as a user starts it, its scene window is given input, and what it
// writes and leaves in the registry is read.
#include "ChildProcess.h"

#include "ProgramRun.h"
#include "WindowTexts.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

const DWORD kLineMs = 30000;
// The title the test's console starts with; the library names its registry key after it.
const char kStartTitle[] = "Orvenic console\\test";
const char kConsoleKey[] = "CONSOLE\\Orvenic console_test";

class ConsoleRun {
public:
    explicit ConsoleRun(const char* scenario) : m_run(CProgramRun::PathBeside("OrvenicConsole.exe"))
    {
        char folder[MAX_PATH] = "";
        ::GetTempPathA(MAX_PATH, folder);
        char file[MAX_PATH] = "";
        ::GetTempFileNameA(folder, "orc", 0, file);
        m_log = file;
        std::string command = "\"" + std::string(LPCTSTR(m_run.Path())) + "\" \"" + m_log + "\" " + scenario;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        startup.lpTitle = const_cast<char*>(kStartTitle);
        PROCESS_INFORMATION process = {};
        std::vector<char> line(command.begin(), command.end());
        line.push_back('\0');
        // Without a console of its own every console call of the program fails.
        if (::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr, nullptr,
                             &startup, &process)) {
            m_run.Adopt(process.dwProcessId);
            ::CloseHandle(process.hThread);
            ::CloseHandle(process.hProcess);
        }
    }
    ~ConsoleRun() { ::DeleteFileA(m_log.c_str()); }

    bool Started() const { return m_run.Started(); }

    // The first line from index on that starts with prefix, answering the program's boxes meanwhile;
    // empty once the time is up.
    std::string WaitForLine(const std::string& prefix, std::size_t& index, DWORD ms = kLineMs)
    {
        const DWORD start = ::GetTickCount();
        for (;;) {
            const std::vector<std::string> lines = Lines();
            for (std::size_t i = index; i < lines.size(); ++i)
                if (lines[i].compare(0, prefix.size(), prefix) == 0) {
                    index = i + 1;
                    return lines[i];
                }
            if (HWND box = m_run.WaitForBox(nullptr, 0)) {
                ::Sleep(50);
                m_boxes.push_back(std::string(LPCTSTR(BoxText(box))));
                AnswerBox(box, m_nAnswer);
            }
            if (::GetTickCount() - start > ms)
                return std::string();
            ::Sleep(30);
        }
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    DWORD WaitForExit() { return m_run.WaitForExit(kLineMs); }
    CProgramRun& Run() { return m_run; }
    // The button that the boxes are answered with from now on.
    void AnswerWith(int button) { m_nAnswer = button; }
    const std::vector<std::string>& Boxes() const { return m_boxes; }

private:
    CProgramRun m_run;
    std::string m_log;
    std::vector<std::string> m_boxes;
    int m_nAnswer = IDOK;
};

HWND WindowOfLine(const std::string& line)
{
    unsigned long handle = 0;
    std::sscanf(line.c_str(), "%*s %lu", &handle);
    return reinterpret_cast<HWND>(uintptr_t(handle));
}

// Posts the input until the program reports an event: it may not wait yet when the first one
// arrives.
std::string PostUntilEvent(ConsoleRun& run, std::size_t& index, const std::function<void()>& post)
{
    // The program says it waits just before it does.
    ::Sleep(200);
    for (int attempt = 0; attempt < 10; ++attempt) {
        post();
        const std::string line = run.WaitForLine("event", index, 5000);
        if (!line.empty())
            return line;
    }
    return std::string();
}

TEST(ConsoleWindowTest, WindowsWaitsAndTheEventQueueOfAConsoleProgram)
{
    ConsoleRun run("wait");
    ASSERT_TRUE(run.Started());
    std::size_t at = 0;
    // Hidden, at its place and size, owned by the library's thread; a hidden window is not sized.
    const std::string created = run.WaitForLine("created", at);
    EXPECT_NE(created.find("class=ORVENIC rect=10,20,400,300 visible=0 thread=library"), std::string::npos) << created;
    EXPECT_NE(run.WaitForLine("sized-hidden", at).find("rect=10,20,400,300 visible=0"), std::string::npos);
    const std::string shown = run.WaitForLine("shown", at);
    EXPECT_NE(shown.find("rect=30,40,420,320 visible=1"), std::string::npos) << shown;
    const HWND window = WindowOfLine(shown);
    ASSERT_TRUE(::IsWindow(window));

    ASSERT_FALSE(run.WaitForLine("waiting keyboard", at).empty());
    // An arrow key has no character: the message after its key-down ends the wait.
    EXPECT_EQ(PostUntilEvent(run, at,
                             [&] {
                                 ::PostMessageA(window, WM_KEYDOWN, VK_LEFT, 0x014B0001);
                                 ::PostMessageA(window, WM_KEYUP, VK_LEFT, LPARAM(0xC14B0001));
                             }),
              "event scene=1 button=0 character=0 keyCode=37 mouse=0,0");
    ASSERT_FALSE(run.WaitForLine("waiting keyboard", at).empty());
    EXPECT_EQ(PostUntilEvent(run, at,
                             [&] {
                                 // The loop translates the key into its character.
                                 ::PostMessageA(window, WM_KEYDOWN, 'A', 0x001E0001);
                             }),
              "event scene=1 button=0 character=97 keyCode=65 mouse=0,0");
    ASSERT_FALSE(run.WaitForLine("waiting enter", at).empty());
    // Another key does not end a wait for Enter.
    EXPECT_EQ(PostUntilEvent(run, at,
                             [&] {
                                 // One key after the other, as typed: each key's character
                                 // comes before the next key.
                                 ::PostMessageA(window, WM_KEYDOWN, 'B', 0x00300001);
                                 ::Sleep(300);
                                 ::PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0x001C0001);
                             }),
              "event scene=1 button=0 character=13 keyCode=13 mouse=0,0");
    ASSERT_FALSE(run.WaitForLine("waiting mouse", at).empty());
    // Mouse moves do not end a wait for the mouse; a left click does, with its place.
    EXPECT_EQ(PostUntilEvent(run, at,
                             [&] {
                                 ::PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
                                 ::PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 40));
                             }),
              "event scene=1 button=1 character=13 keyCode=13 mouse=30,40");

    ASSERT_FALSE(run.WaitForLine("polling", at).empty());
    for (int x = 0; x < 25; ++x)
        ::PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 7));
    ::PostMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(99, 7));
    EXPECT_EQ(run.WaitForLine("exists", at), "exists left=1 char=0");
    EXPECT_EQ(run.WaitForLine("take", at), "take char=null");
    EXPECT_EQ(run.WaitForLine("newest", at), "newest message=516");
    // Twenty events in all: the right click and the nineteen newest left clicks, newest first.
    EXPECT_EQ(run.WaitForLine("lefts", at), "lefts 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6");
    EXPECT_EQ(run.WaitForLine("flush", at), "flush=null exists=0");
    EXPECT_EQ(run.WaitForLine("deleted", at), "deleted window=0");
    EXPECT_EQ(run.WaitForLine("end", at), "end 0");
    EXPECT_EQ(run.WaitForExit(), 0u);
    EXPECT_TRUE(run.Boxes().empty());
}

TEST(ConsoleWindowTest, ResetConsoleTitlesClearsAndStoresTheConsoleSettings)
{
    ::RegDeleteKeyA(HKEY_CURRENT_USER, kConsoleKey);
    ConsoleRun run("console");
    ASSERT_TRUE(run.Started());
    std::size_t at = 0;
    const std::string reset = run.WaitForLine("reset", at);
    // Buffer sizes 0 take the window's.
    EXPECT_EQ(reset, "reset title=T buffer=80,25 first=    ");
    EXPECT_EQ(run.WaitForLine("end", at), "end 0");
    EXPECT_EQ(run.WaitForExit(), 0u);
    EXPECT_TRUE(run.Boxes().empty());

    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, kConsoleKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    const struct {
        const char* name;
        DWORD value;
    } expected[] = {{"WindowPosition", 1310730}, {"WindowSize", 1638480}, {"ScreenBufferSize", 1638480}};
    for (const auto& e : expected) {
        DWORD value = 0, type = 0, size = sizeof value;
        EXPECT_EQ(::RegQueryValueExA(key, e.name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
                  ERROR_SUCCESS)
            << e.name;
        EXPECT_EQ(type, DWORD(REG_DWORD)) << e.name;
        EXPECT_EQ(value, e.value) << e.name;
    }
    ::RegCloseKey(key);
    ::RegDeleteKeyA(HKEY_CURRENT_USER, kConsoleKey);
}

} // namespace

TEST(ConsoleWindowTest, PickingViewpointsAndTheNamePromptOfAConsoleProgram)
{
    ConsoleRun run("navigate");
    ASSERT_TRUE(run.Started());
    std::size_t at = 0;
    const HWND window = WindowOfLine(run.WaitForLine("shown", at));
    ASSERT_TRUE(::IsWindow(window));
    EXPECT_EQ(run.WaitForLine("add", at), "add=1");
    // Five frames of interpolation draw six, the last at the viewpoint; without it one.
    EXPECT_EQ(run.WaitForLine("set", at), "set=1 passes=6");
    EXPECT_EQ(run.WaitForLine("set", at), "set=1 passes=1");

    ASSERT_FALSE(run.WaitForLine("waiting mouse", at).empty());
    RECT client = {};
    ::GetClientRect(window, &client);
    const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
    EXPECT_EQ(PostUntilEvent(run, at,
                             [&] {
                                 // Ahead of the press that ends the wait, so they are queued by then.
                                 ::PostMessageA(window, WM_MOUSEMOVE, 0, centre);
                                 ::PostMessageA(window, WM_LBUTTONUP, 0, centre);
                                 ::PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, centre);
                             }),
              "event button=1 hits=1 selectable=1 box=1");
    // Releases are queued, moves are not.
    EXPECT_EQ(run.WaitForLine("queued", at), "queued up=1 move=0 down=1");

    ASSERT_FALSE(run.WaitForLine("prompting", at).empty());
    HWND prompt = run.Run().WaitForWindow(
        [](HWND h) { return ClassName(h) == "#32770" && WindowText(h) == "输入"; }, kLineMs);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(std::string(LPCTSTR(WindowText(ChildWithId(prompt, 1019)))), "输入视点名称:                ");
    ::SendMessageA(ChildWithId(prompt, 1018), WM_SETTEXT, 0, LPARAM("front"));
    ::PostMessageA(prompt, WM_COMMAND, IDOK, 0);
    // Gone before the boxes are looked for: the prompt is no box to answer.
    for (int i = 0; i < 500 && ::IsWindow(prompt); ++i)
        ::Sleep(20);
    EXPECT_EQ(run.WaitForLine("prompt", at), "prompt=1");
    run.AnswerWith(IDYES);
    EXPECT_EQ(run.WaitForLine("delete=", at), "delete=1");
    EXPECT_EQ(run.WaitForLine("delete unknown", at), "delete unknown=0");
    EXPECT_EQ(run.WaitForLine("end", at), "end 0");
    EXPECT_EQ(run.WaitForExit(), 0u);
    ASSERT_EQ(run.Boxes().size(), 1u);
    EXPECT_EQ(run.Boxes()[0], "真的要删除当前视点:front");
}

namespace {

// The focus of the thread that owns window, as the system tracks it for each thread.
HWND FocusOf(HWND window)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// Clicks the control, which takes the focus, then presses Tab on it; the focus once it has left
// the control, or the control when it stays for a second.
HWND TabFrom(HWND control)
{
    ::PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    ::PostMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    for (int i = 0; i < 100 && FocusOf(control) != control; ++i)
        ::Sleep(20);
    EXPECT_EQ(FocusOf(control), control);
    ::PostMessageA(control, WM_KEYDOWN, VK_TAB, 0x000F0001);
    ::PostMessageA(control, WM_KEYUP, VK_TAB, LPARAM(0xC00F0001));
    for (int i = 0; i < 50 && FocusOf(control) == control; ++i)
        ::Sleep(20);
    // What the dialog does when the control loses the focus settles first.
    ::Sleep(200);
    return FocusOf(control);
}

} // namespace

// The focus follows the active window, which the windows of tests beside this one would take.
TEST(ConsoleFocusScreen, TabMovesTheFocusInTheLightAndViewDialogsButNotInTheFogDialog)
{
    ConsoleRun run("dialogs");
    ASSERT_TRUE(run.Started());
    std::size_t at = 0;
    const HWND window = WindowOfLine(run.WaitForLine("shown", at));
    ASSERT_TRUE(::IsWindow(window));
    // Found before any line is waited for: a wait answers the program's boxes, and the dialogs
    // would count as boxes.
    auto dialogCaptioned = [&](const std::string& caption) {
        return run.Run().WaitForWindow(
            [&](HWND h) { return ClassName(h) == "#32770" && std::string(LPCTSTR(WindowText(h))) == caption; },
            kLineMs);
    };
    const HWND fog = dialogCaptioned("雾化设置dialogs");
    const HWND light = dialogCaptioned("灯光设置dialogs");
    const HWND view = dialogCaptioned("视图设置dialogs");
    ASSERT_NE(fog, nullptr);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(view, nullptr);

    const HWND fogStart = ChildWithId(fog, 1058);
    EXPECT_EQ(TabFrom(fogStart), fogStart) << "the fog dialog gets no dialog keys";
    const HWND ambientRed = ChildWithId(light, 102);
    const HWND afterLight = TabFrom(ambientRed);
    EXPECT_NE(afterLight, ambientRed);
    EXPECT_EQ(::GetAncestor(afterLight, GA_ROOT), light) << LPCTSTR(WindowText(::GetAncestor(afterLight, GA_ROOT)));
    const HWND eyeX = ChildWithId(view, 101);
    const HWND afterView = TabFrom(eyeX);
    EXPECT_NE(afterView, eyeX);
    EXPECT_EQ(::GetAncestor(afterView, GA_ROOT), view) << LPCTSTR(WindowText(::GetAncestor(afterView, GA_ROOT)));

    for (HWND dialog : {fog, light, view}) {
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        for (int i = 0; i < 250 && ::IsWindow(dialog); ++i)
            ::Sleep(20);
        EXPECT_FALSE(::IsWindow(dialog));
    }
    EXPECT_EQ(run.WaitForLine("opened", at), "opened fog=1 light=1 view=1");
    ASSERT_FALSE(run.WaitForLine("waiting mouse", at).empty());
    EXPECT_EQ(PostUntilEvent(run, at, [&] { ::PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)); }),
              "event button=1");
    EXPECT_EQ(run.WaitForLine("end", at), "end 0");
    EXPECT_EQ(run.WaitForExit(), 0u);
    EXPECT_TRUE(run.Boxes().empty());
}

// Its dialogs show on the screen, over the windows of tests beside this one.
TEST(ConsolePrintScreen, PrintingPageSettingsAndTheImageOfAConsoleProgram)
{
    CTestPrintJobs jobs;
    ConsoleRun run("print");
    ASSERT_TRUE(run.Started());
    // Answered before any line is waited for: a wait answers the program's boxes, and the
    // dialogs would count as boxes.
    auto pressOk = [&](const std::string& caption) {
        const HWND dialog = run.Run().WaitForWindow(
            [&](HWND h) {
                return ClassName(h) == "#32770" && ::IsWindowVisible(h) &&
                       std::string(LPCTSTR(WindowText(h))) == caption && ::GetDlgItem(h, IDOK) != nullptr;
            },
            kLineMs);
        if (dialog == nullptr)
            return false;
        ::Sleep(200);
        ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        for (int i = 0; i < 250 && ::IsWindow(dialog); ++i)
            ::Sleep(20);
        return !::IsWindow(dialog);
    };
    ASSERT_TRUE(pressOk("打印")) << "the print dialog";
    const std::string job = jobs.WaitForJob("print");
    ASSERT_FALSE(job.empty()) << "a job titled with the scene's name";
    EXPECT_EQ(CTestPrintJobs::CountPages(job), 1);
    ASSERT_TRUE(pressOk("页面设置           print")) << "the page settings";
    std::size_t at = 0;
    EXPECT_EQ(run.WaitForLine("printed", at), "printed 1 page 1 dib 24");
    EXPECT_EQ(run.WaitForLine("end", at), "end 0");
    EXPECT_EQ(run.WaitForExit(), 0u);
    EXPECT_TRUE(run.Boxes().empty());
}
