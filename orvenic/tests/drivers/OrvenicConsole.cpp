// A console program of our own that shows scenes in the library's windows, as an outside console
// caller would: it makes windows and scenes with the sw exports, builds a scene, then waits for or
// polls its input and writes what it gets, one line each, to the log file named by its first
// argument. The second argument names the run:
//   wait     a window with a box; four waits (arrow key, character, Enter only, left click), then
//            the queue after the clicks and Enter the test posts, then the window deleted
//   console  swResetConsole("T", 10, 20, 80, 25, 0, 0)
//   navigate a window with a selectable box and picking on: viewpoints set at once and over
//            frames, a wait for the click the test posts on the box, the name prompt the test
//            answers, and the delete question
//   dialogs  a window with a box and its fog, light and view dialogs open, then a wait for a
//            click while the test types into them
//   print    a window with a box printed, its page settings run and its image taken, while the
//            test answers the dialogs
#include "Orvenic.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

FILE* s_log = nullptr;

void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void say(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(s_log, format, args);
    va_end(args);
    std::fputc('\n', s_log);
    std::fflush(s_log);
}

void sayWindow(const char* what, HWND window)
{
    RECT rc = {};
    ::GetWindowRect(window, &rc);
    char cls[64] = "";
    ::GetClassNameA(window, cls, sizeof cls);
    say("%s %lu class=%s rect=%ld,%ld,%ld,%ld visible=%d thread=%s", what, static_cast<unsigned long>(uintptr_t(window)),
        cls, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, ::IsWindowVisible(window) ? 1 : 0,
        ::GetWindowThreadProcessId(window, nullptr) == ::GetCurrentThreadId() ? "mine" : "library");
}

void sayWait(const cEventRecord& r)
{
    say("event scene=%d button=%d character=%d keyCode=%d mouse=%d,%d", r.scene != nullptr ? 1 : 0, r.button,
        r.character, r.keyCode, r.mouseX, r.mouseY);
}

int runWait()
{
    cWindow* window = swCreateWind("view", 400, 300, 10, 20, WS_OVERLAPPEDWINDOW);
    if (window == nullptr)
        return 2;
    cScene* scene = swCreateScene(window, ORVENIC_DRAW_TO_BITMAP);
    const HWND handle = smGetHWND(scene);
    sayWindow("created", handle);
    swSizeWind(window, 50, 60, 200, 100);
    sayWindow("sized-hidden", handle);
    snBox(nullptr, -1, -1, -1, 1, 1, 1, 100020);
    swShowWind(window);
    swSizeWind(window, 30, 40, 420, 320);
    sayWindow("shown", handle);

    cEventRecord record = {};
    say("waiting keyboard");
    sayWait(*swWaitForEvent(&record, 1, 0));
    say("waiting keyboard");
    sayWait(*swWaitForEvent(&record, 1, 0));
    say("waiting enter");
    sayWait(*swWaitForEvent(&record, 1, VK_RETURN));
    say("waiting mouse");
    sayWait(*swWaitForEvent(&record, 2, 0));

    swGetEvent(ORVENIC_FLUSH_EVENTS);
    say("polling");
    // The test posts left clicks and then a right click.
    while (!swEventExists(WM_RBUTTONDOWN))
        ::Sleep(20);
    say("exists left=%d char=%d", swEventExists(WM_LBUTTONDOWN), swEventExists(WM_CHAR));
    say("take char=%s", swGetEvent(WM_CHAR) == nullptr ? "null" : "event");
    const cEventMessage* newest = swGetEvent(0);
    say("newest message=%u", newest != nullptr ? newest->message : 0u);
    std::string lefts;
    while (const cEventMessage* e = swGetEvent(WM_LBUTTONDOWN))
        lefts += " " + std::to_string(LOWORD(e->lParam));
    say("lefts%s", lefts.c_str());
    say("flush=%s exists=%d", swGetEvent(ORVENIC_FLUSH_EVENTS) == nullptr ? "null" : "event", swEventExists(0));

    swDeleteWind(window);
    say("deleted window=%d", ::IsWindow(handle) ? 1 : 0);
    return 0;
}

volatile long s_nPasses = 0;
void __cdecl countPass(cSceneViewRecord) { ::InterlockedIncrement(&s_nPasses); }

int runNavigate()
{
    cWindow* window = swCreateWind("navigate", 300, 240, 30, 40, WS_OVERLAPPEDWINDOW);
    if (window == nullptr)
        return 2;
    cScene* scene = swCreateScene(window, ORVENIC_DRAW_TO_BITMAP);
    smCallbackScene(countPass);
    cNode* box = snBox(nullptr, -1, -1, -1, 1, 1, 1, 100020);
    smSelectableNode(box);
    smEnable(4, 0);
    swShowWind(window);
    sayWindow("shown", smGetHWND(scene));

    cViewpointRecord distant = {};
    std::strcpy(distant.name, "far");
    distant.position[2] = 9.0f;
    distant.viewAngle = 45.0;
    say("add=%d", smViewpointAdd("ignored", &distant));
    smViewpointInt(1, 5.0f);
    s_nPasses = 0;
    const int animated = smViewpointSet("far");
    say("set=%d passes=%ld", animated, s_nPasses);
    smViewpointInt(1, 0.0f);
    s_nPasses = 0;
    const int atOnce = smViewpointSet("far");
    say("set=%d passes=%ld", atOnce, s_nPasses);
    smResetPos();

    cEventRecord record = {};
    say("waiting mouse");
    const cEventRecord* got = swWaitForEvent(&record, 2, 0);
    say("event button=%d hits=%d selectable=%d box=%d", got->button, got->hitCount > 0 ? 1 : 0,
        got->pickedSelectable, got->pickedNode == box ? 1 : 0);

    say("queued up=%d move=%d down=%d", swEventExists(WM_LBUTTONUP), swEventExists(WM_MOUSEMOVE),
        swEventExists(WM_LBUTTONDOWN));

    say("prompting");
    say("prompt=%d", smViewpointAdd(nullptr, nullptr));
    say("delete=%d", smViewpointDel(nullptr));
    say("delete unknown=%d", smViewpointDel("nothing"));
    swDeleteWind(window);
    return 0;
}

// A shown window of that name with a scene of one box; null when the window could not be made.
cWindow* showBoxScene(const char* name)
{
    cWindow* window = swCreateWind(name, 300, 240, 30, 40, WS_OVERLAPPEDWINDOW);
    if (window == nullptr)
        return nullptr;
    cScene* scene = swCreateScene(window, ORVENIC_DRAW_TO_BITMAP);
    snBox(nullptr, -1, -1, -1, 1, 1, 1, 100020);
    swShowWind(window);
    sayWindow("shown", smGetHWND(scene));
    return window;
}

int runDialogs()
{
    cWindow* window = showBoxScene("dialogs");
    if (window == nullptr)
        return 2;
    const int fog = smFogDialog(), light = smLightDialog(), view = smViewDialog();
    say("opened fog=%d light=%d view=%d", fog, light, view);
    cEventRecord record = {};
    say("waiting mouse");
    const cEventRecord* got = swWaitForEvent(&record, 2, 0);
    say("event button=%d", got->button);
    swDeleteWind(window);
    return 0;
}

int runPrint()
{
    cWindow* window = showBoxScene("print");
    if (window == nullptr)
        return 2;
    const int printed = smPrintDialog(0);
    const int page = smPageDialog();
    HGLOBAL dib = smDIBfromScene();
    const auto* header = dib != nullptr ? static_cast<const BITMAPINFOHEADER*>(::GlobalLock(dib)) : nullptr;
    say("printed %d page %d dib %d", printed, page, header != nullptr ? int(header->biBitCount) : 0);
    if (dib != nullptr) {
        ::GlobalUnlock(dib);
        ::GlobalFree(dib);
    }
    swDeleteWind(window);
    return 0;
}

int runConsole()
{
    // The library's windows must be running for the console calls.
    cWindow* window = swCreateWind("console", 100, 100, 0, 0, WS_OVERLAPPEDWINDOW);
    if (window == nullptr)
        return 2;
    std::printf("text that the reset clears\n");
    swResetConsole("T", 10, 20, 80, 25, 0, 0);
    char title[64] = "";
    ::GetConsoleTitleA(title, sizeof title);
    CONSOLE_SCREEN_BUFFER_INFO info = {};
    ::GetConsoleScreenBufferInfo(::GetStdHandle(STD_OUTPUT_HANDLE), &info);
    char first[8] = "";
    DWORD read = 0;
    ::ReadConsoleOutputCharacterA(::GetStdHandle(STD_OUTPUT_HANDLE), first, 4, COORD{0, 0}, &read);
    say("reset title=%s buffer=%d,%d first=%.4s", title, info.dwSize.X, info.dwSize.Y, first);
    swDeleteWind(window);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 3;
    s_log = std::fopen(argv[1], "w");
    if (s_log == nullptr)
        return 3;
    int code = 3;
    if (std::strcmp(argv[2], "wait") == 0)
        code = runWait();
    else if (std::strcmp(argv[2], "console") == 0)
        code = runConsole();
    else if (std::strcmp(argv[2], "navigate") == 0)
        code = runNavigate();
    else if (std::strcmp(argv[2], "dialogs") == 0)
        code = runDialogs();
    else if (std::strcmp(argv[2], "print") == 0)
        code = runPrint();
    say("end %d", code);
    std::fclose(s_log);
    return code;
}
