#include "OrvenicService.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

orvBoxHandler g_pfnBoxHandler = nullptr;
orvExitHandler g_pfnExitHandler = nullptr;
orvFileHandler g_pfnFileHandler = nullptr;
bool g_bExitUnderway = false;

} // namespace

int orvMessageBox(HWND owner, const char* text, const char* title, UINT style)
{
    if (g_pfnBoxHandler != nullptr)
        return g_pfnBoxHandler(owner, text, title, style);
    return ::MessageBoxA(owner, text, title, style);
}

BOOL orvGetSaveFileName(OPENFILENAMEA* dialog)
{
    if (g_pfnFileHandler != nullptr)
        return g_pfnFileHandler(dialog);
    return ::GetSaveFileNameA(dialog);
}

orvFileHandler orvSetFileHandler(orvFileHandler handler)
{
    const orvFileHandler before = g_pfnFileHandler;
    g_pfnFileHandler = handler;
    return before;
}

void orvErrorMessage(const char* text)
{
    orvMessageBox(nullptr, text, ORVENIC_MESSAGE_TITLE, MB_SETFOREGROUND | MB_OK);
}

void orvQuickExit(UINT code)
{
    if (g_pfnExitHandler != nullptr) {
        g_bExitUnderway = true;
        g_pfnExitHandler(code);
    }
    ::_exit(int(code));
}

void FatalError(const char* text)
{
    const DWORD error = ::GetLastError();
    char tail[40];
    std::snprintf(tail, sizeof tail, "\nError Code: %d", int(error));
    char message[256];
    const std::size_t room = sizeof message - 1 - std::strlen(tail);
    const std::size_t length = text != nullptr ? strnlen(text, room) : 0;
    if (length > 0)
        std::memcpy(message, text, length);
    std::strcpy(message + length, tail);
    orvMessageBox(nullptr, message, ORVENIC_FATAL_TITLE, MB_OK);
    orvQuickExit(1);
}

void showLastError(const char* place)
{
    const DWORD error = ::GetLastError();
    if (error == 0)
        return;
    char* systemText = nullptr;
    // Without IGNORE_INSERTS a system text with an insert such as %1 would read arguments that
    // nobody passed.
    ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, LANG_USER_DEFAULT, reinterpret_cast<char*>(&systemText), 0,
                     nullptr);
    char caption[1000];
    std::snprintf(caption, sizeof caption, "Error in: %s", place != nullptr ? place : "");
    char code[40];
    std::snprintf(code, sizeof code, "Error Code: %d", int(error));
    orvMessageBox(nullptr, systemText != nullptr ? systemText : code, caption, MB_ICONINFORMATION);
    if (systemText != nullptr)
        ::LocalFree(systemText);
}

orvBoxHandler orvSetBoxHandler(orvBoxHandler handler)
{
    const orvBoxHandler previous = g_pfnBoxHandler;
    g_pfnBoxHandler = handler;
    return previous;
}

orvExitHandler orvSetExitHandler(orvExitHandler handler)
{
    const orvExitHandler previous = g_pfnExitHandler;
    g_pfnExitHandler = handler;
    g_bExitUnderway = false;
    return previous;
}

bool orvExitUnderway() { return g_bExitUnderway; }

void orvProcessExit(UINT code)
{
    if (g_pfnExitHandler != nullptr) {
        g_bExitUnderway = true;
        g_pfnExitHandler(code);
    }
    std::exit(int(code));
}
