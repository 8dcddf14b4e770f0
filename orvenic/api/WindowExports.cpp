// The sw exports: windows of the library for programs without windows of their own, their
// scenes, the event queue and the waits for input.
#include "Orvenic.h"
#include "api/ExportFrame.h"
#include "api/GuiThread.h"
#include "api/Library.h"
#include "api/Requests.h"
#include "scene/Scene.h"

#include <cstring>
#include <string>

namespace {

// False after the not-initialized message when the library's windows were never started.
bool initialized()
{
    if (orvConsoleMode())
        return true;
    orvErrorMessage("Orvenic Window is not initialized!");
    return false;
}

void startConsoleMode()
{
    orvCatchAll("InitThread", [] {
        orvReadPlatformId();
        // The program's own console: a lookup by title could find another program's.
        g_hConsoleWindow = ::GetConsoleWindow();
        if (g_hLibraryEvent == nullptr)
            g_hLibraryEvent = ::CreateEventA(nullptr, FALSE, FALSE, nullptr);
        if (g_hLibraryEvent != nullptr)
            orvStartGuiThread();
    });
}

// Blanks the console's screen buffer and puts the cursor home, as "cls" would, without starting
// a program.
void clearConsoleScreen(HANDLE output)
{
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!::GetConsoleScreenBufferInfo(output, &info))
        return;
    const DWORD cells = DWORD(info.dwSize.X) * DWORD(info.dwSize.Y);
    const COORD home = {0, 0};
    DWORD written = 0;
    ::FillConsoleOutputCharacterA(output, ' ', cells, home, &written);
    ::FillConsoleOutputAttribute(output, info.wAttributes, cells, home, &written);
    ::SetConsoleCursorPosition(output, home);
}

void resizeConsole(int x, int y, int width, int height, int bufferWidth, int bufferHeight)
{
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    const SMALL_RECT window = {0, 0, SHORT(width - 1), SHORT(height - 1)};
    if (!::SetConsoleWindowInfo(output, TRUE, &window)) {
        orvErrorMessage("Resizing console failed!");
        return;
    }
    const COORD buffer = {SHORT(bufferWidth), SHORT(bufferHeight)};
    if (!::SetConsoleScreenBufferSize(output, buffer)) {
        orvErrorMessage("Resetting console buffer failed!");
        return;
    }
    if (g_hConsoleWindow != nullptr &&
        !::SetWindowPos(g_hConsoleWindow, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW))
        orvErrorMessage("Resetting console position failed!");
}

// The console's settings under the current user, by the title the console started with.
void registerConsole(int x, int y, int width, int height, int bufferWidth, int bufferHeight)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    ::GetStartupInfoA(&startup);
    std::string name = std::string("CONSOLE\\") + (startup.lpTitle != nullptr ? startup.lpTitle : "");
    for (std::size_t i = 8; i < name.size(); ++i)
        if (name[i] == '\\')
            name[i] = '_';
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                          nullptr, &key, nullptr) != ERROR_SUCCESS) {
        orvErrorMessage("Registration of console failed!");
        return;
    }
    const struct {
        const char* name;
        DWORD value;
    } values[] = {
        {"WindowPosition", DWORD(x + y * 65536)},
        {"WindowSize", DWORD(width + height * 65536)},
        {"ScreenBufferSize", DWORD(bufferWidth + bufferHeight * 65536)},
    };
    for (const auto& v : values)
        ::RegSetValueExA(key, v.name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v.value), sizeof v.value);
    ::RegFlushKey(key);
    ::RegCloseKey(key);
}

} // namespace

cWindow* ORVENICAPI swCreateWind(const char* title, int width, int height, int left, int top, DWORD style)
{
    return orvCatchAll("swCreateWind", [&]() -> cWindow* {
        if (!orvConsoleMode())
            startConsoleMode();
        if (!initialized())
            return nullptr;
        cWindow* window = new cWindow(title, width, height, left, top, style);
        if (window->handle() == nullptr) {
            delete window;
            orvErrorMessage("swCreateWind: Window creation failed!");
            return nullptr;
        }
        return window;
    });
}

cScene* ORVENICAPI swCreateScene(cWindow* window, int drawTarget)
{
    orvCheckPointer(window, "swCreateScene(window)");
    return orvCatchAll("swCreateScene", [&]() -> cScene* {
        if (!initialized())
            return nullptr;
        return reinterpret_cast<cScene*>(orvSendRequest(reqCreateScene, WPARAM(window), LPARAM(drawTarget)));
    });
}

void ORVENICAPI swShowWind(cWindow* window)
{
    orvCheckPointer(window, "swShowWind(window)");
    orvCatchAll("swShowWind", [&] {
        if (initialized())
            orvSendRequest(reqShowWindow, WPARAM(window), 0);
    });
}

void ORVENICAPI swHideWind(cWindow* window)
{
    orvCheckPointer(window, "swHideWind(window)");
    orvCatchAll("swHideWind", [&] {
        if (initialized())
            orvSendRequest(reqHideWindow, WPARAM(window), 0);
    });
}

void ORVENICAPI swSizeWind(cWindow* window, int x, int y, int width, int height)
{
    orvCheckPointer(window, "swSizeWind(window)");
    orvCatchAll("swSizeWind", [&] {
        const int rect[4] = {x, y, width, height};
        if (initialized())
            orvSendRequest(reqSizeWindow, WPARAM(window), LPARAM(rect));
    });
}

void ORVENICAPI swDeleteWind(cWindow* window)
{
    orvCheckPointer(window, "swDeleteWind(window)");
    orvCatchAll("swDeleteWind", [&] {
        if (initialized())
            orvSendRequest(reqDeleteWindow, WPARAM(window), 0);
    });
}

cEventMessage* ORVENICAPI swGetEvent(unsigned int code)
{
    return orvCatchAll("swGetEvent", [code]() -> cEventMessage* {
        if (!initialized())
            return nullptr;
        return reinterpret_cast<cEventMessage*>(orvSendRequest(reqGetEvent, WPARAM(code), 0));
    });
}

int ORVENICAPI swEventExists(unsigned int code)
{
    return orvCatchAll("swEventExists", [code]() -> int {
        if (!initialized())
            return 0;
        return int(orvSendRequest(reqEventExists, WPARAM(code), 0));
    });
}

cEventRecord* ORVENICAPI swWaitForEvent(cEventRecord* record, int flags, int keyFilter)
{
    return orvCatchAll("swWaitForEvent", [&] {
        if (initialized()) {
            g_nKeyFilter = keyFilter;
            g_nWaitFlags = flags;
            ::WaitForSingleObject(g_hLibraryEvent, INFINITE);
            g_nWaitFlags = 0;
        }
        std::memcpy(record, &g_eventRecord, sizeof g_eventRecord);
        return record;
    });
}

void ORVENICAPI swResetConsole(const char* title, int x, int y, int width, int height, int bufferWidth,
                               int bufferHeight)
{
    orvCheckPointer(title, "swResetConsole(title)");
    orvCatchAll("swResetConsole", [&] {
        if (!initialized())
            return;
        if (bufferWidth == 0 || bufferWidth < width)
            bufferWidth = width;
        if (bufferHeight == 0 || bufferHeight < height)
            bufferHeight = height;
        ::SetConsoleTitleA(title);
        clearConsoleScreen(::GetStdHandle(STD_OUTPUT_HANDLE));
        if (g_dwPlatformId != kPlatformNT)
            return;
        resizeConsole(x, y, width, height, bufferWidth, bufferHeight);
        registerConsole(x, y, width, height, bufferWidth, bufferHeight);
    });
}
