#include "fwservices.h"
#include "fwtext.h"

namespace {
AFX_MESSAGEBOX_HANDLER g_pfnMessageBox;
AFX_EXIT_HANDLER g_pfnExit;
CString* g_pTitle;
HWND (*g_pfnOwner)();
} // namespace

AFX_MESSAGEBOX_HANDLER AfxSetMessageBoxHandler(AFX_MESSAGEBOX_HANDLER pfn)
{
    AFX_MESSAGEBOX_HANDLER old = g_pfnMessageBox;
    g_pfnMessageBox = pfn;
    return old;
}

int AfxShowMessageBox(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    if (g_pfnMessageBox != nullptr)
        return g_pfnMessageBox(hOwner, lpszText ? lpszText : "", lpszCaption, nType);
    static const AFX_MESSAGEBOX_HANDLER pfnProgram = reinterpret_cast<AFX_MESSAGEBOX_HANDLER>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), AFX_PROGRAM_MESSAGEBOX_EXPORT)));
    if (pfnProgram != nullptr) {
        int answer = pfnProgram(hOwner, lpszText ? lpszText : "", lpszCaption, nType);
        if (answer != 0)
            return answer;
    }
    std::wstring text = AfxGbkToWide(lpszText);
    std::wstring caption = AfxGbkToWide(lpszCaption);
    return MessageBoxW(hOwner, text.c_str(), lpszCaption ? caption.c_str() : nullptr, nType);
}

void AfxSetMessageBoxDefaults(LPCTSTR lpszTitle, HWND (*pfnOwner)())
{
    if (g_pTitle == nullptr)
        g_pTitle = new CString;
    *g_pTitle = lpszTitle;
    g_pfnOwner = pfnOwner;
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    if ((nType & MB_ICONMASK) == 0) {
        switch (nType & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL:
            nType |= MB_ICONEXCLAMATION;
            break;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            nType |= MB_ICONQUESTION;
            break;
        case MB_ABORTRETRYIGNORE:
        case MB_RETRYCANCEL:
            break;
        }
    }
    HWND owner = g_pfnOwner ? g_pfnOwner() : nullptr;
    LPCTSTR caption = (g_pTitle != nullptr && !g_pTitle->IsEmpty()) ? (LPCTSTR)*g_pTitle : nullptr;
    return AfxShowMessageBox(owner, lpszText, caption, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp);
}

AFX_EXIT_HANDLER AfxSetExitHandler(AFX_EXIT_HANDLER pfn)
{
    AFX_EXIT_HANDLER old = g_pfnExit;
    g_pfnExit = pfn;
    return old;
}

void AfxExitProcess(UINT nExitCode)
{
    if (g_pfnExit != nullptr)
        g_pfnExit(nExitCode);
    ExitProcess(nExitCode);
}
