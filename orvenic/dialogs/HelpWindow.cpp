// The modeless help windows and the modal debug window of a scene.
#include "dialogs/HelpWindow.h"

#include "api/ExportFrame.h"
#include "api/Library.h"
#include "scene/Scene.h"

#include <cstdio>
#include <cstring>

namespace {

const int kHelpDialog = 123;
const int kHelpEdit = 1033;
const int kDebugDialog = 127;
const int kDebugEdit = 1067;
// The help text buffer; every topic fits with room to spare.
const std::size_t kHelpBuffer = 2000;

const char kFontProperty[] = "ORVENIC_TEXT_FONT";

// The tables line up only in a font of one width: the template's face is missing on some
// systems, whose font mapper then takes a proportional one unless the pitch is asked for.
void useFixedPitch(HWND dialog, HWND edit)
{
    LOGFONTA font = {};
    HFONT current = reinterpret_cast<HFONT>(::SendMessageA(edit, WM_GETFONT, 0, 0));
    if (current == nullptr || ::GetObjectA(current, sizeof font, &font) == 0)
        font.lfHeight = -12;
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    std::strcpy(font.lfFaceName, "Courier New");
    HFONT fixed = ::CreateFontIndirectA(&font);
    if (fixed == nullptr)
        return;
    ::SetPropA(dialog, kFontProperty, fixed);
    ::SendMessageA(edit, WM_SETFONT, WPARAM(fixed), FALSE);
}

// The text travels in lParam and, for the modeless window, lives with it until it ends.
INT_PTR CALLBACK TextWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, int edit, bool modal)
{
    switch (message) {
    case WM_INITDIALOG:
        ::SetWindowLongPtrA(dialog, DWLP_USER, LONG_PTR(lParam));
        useFixedPitch(dialog, ::GetDlgItem(dialog, edit));
        ::SetDlgItemTextA(dialog, edit, reinterpret_cast<const char*>(lParam));
        // The focus on OK: in the edit the whole text would show selected.
        ::SetFocus(::GetDlgItem(dialog, IDOK));
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            if (modal)
                ::EndDialog(dialog, IDOK);
            else
                ::DestroyWindow(dialog);
            return TRUE;
        }
        return FALSE;
    case WM_NCDESTROY:
        if (!modal)
            delete[] reinterpret_cast<char*>(::GetWindowLongPtrA(dialog, DWLP_USER));
        if (HANDLE font = ::RemovePropA(dialog, kFontProperty))
            ::DeleteObject(font);
        return FALSE;
    default: return FALSE;
    }
}

INT_PTR CALLBACK HelpWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TextWindowProc(dialog, message, wParam, lParam, kHelpEdit, false);
}

INT_PTR CALLBACK DebugWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return TextWindowProc(dialog, message, wParam, lParam, kDebugEdit, true);
}

} // namespace

std::string orvDebugText(const void* module, const void* current, const void* active, int nodes)
{
    char text[160];
    std::snprintf(text, sizeof text, " hDLL = %X\r\n   CS = %X\r\n   SP = %X\r\nnodes = %d\r\n",
                  unsigned(reinterpret_cast<UINT_PTR>(module)), unsigned(reinterpret_cast<UINT_PTR>(current)),
                  unsigned(reinterpret_cast<UINT_PTR>(active)), nodes);
    return text;
}

int ShowHelpWindow(cScene* scene, int topic)
{
    const char* title = orvHelpTitle(topic);
    if (scene == nullptr || title == nullptr)
        return 1;
    const std::string text = orvHelpText(topic);
    char* buffer = new char[kHelpBuffer];
    std::snprintf(buffer, kHelpBuffer, "%s", text.c_str());
    HWND window = ::CreateDialogParamA(g_hOrvenicInstance, MAKEINTRESOURCEA(kHelpDialog), scene->m_hWnd,
                                       HelpWindowProc, LPARAM(buffer));
    if (window == nullptr) {
        delete[] buffer;
        return 1;
    }
    scene->m_hHelpWnd = window;
    ::SetWindowTextA(window, title);
    ::ShowWindow(window, SW_SHOW);
    return 1;
}

int ShowDebugWindow(cScene* scene)
{
    if (scene == nullptr)
        return 1;
    const std::string text = orvDebugText(g_hOrvenicInstance, g_pCurrentScene, g_pActiveScene, scene->m_nNodeCount);
    ::DialogBoxParamA(g_hOrvenicInstance, MAKEINTRESOURCEA(kDebugDialog), scene->m_hWnd, DebugWindowProc,
                      LPARAM(text.c_str()));
    return 1;
}
