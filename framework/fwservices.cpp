#include "fwservices.h"
#include "fwtext.h"

#include <cwchar>

namespace {
AFX_EXIT_HANDLER g_pfnExit;
CString* g_pTitle;
HWND (*g_pfnOwner)();

// Every module (the program and each DLL) links its own copy of the class library, but a
// test that answers message boxes must see the boxes of the DLLs too. The first copy to
// start in a process publishes its handler slot in the environment, tagged with the process
// id (children inherit the variable); every other copy uses that slot. DLLs linked at load
// time start before the program and stay loaded, so the slot never goes away.
struct CSharedServices {
    AFX_MESSAGEBOX_HANDLER pfnMessageBox;
    AFX_DIALOG_HOOK dialogHook;
};
const wchar_t kServicesVariable[] = L"TAVO_AFX_SERVICES";

CSharedServices* SharedServices()
{
    static CSharedServices* s_pServices;
    if (s_pServices != nullptr)
        return s_pServices;
    static CSharedServices own = {nullptr, {nullptr, nullptr, nullptr}};
    wchar_t buf[64];
    DWORD n = GetEnvironmentVariableW(kServicesVariable, buf, 64);
    unsigned long pid = 0;
    void* p = nullptr;
    if (n > 0 && n < 64 && swscanf(buf, L"%lu:%p", &pid, &p) == 2 && pid == GetCurrentProcessId() && p != nullptr) {
        s_pServices = static_cast<CSharedServices*>(p);
    } else {
        swprintf(buf, 64, L"%lu:%p", GetCurrentProcessId(), static_cast<void*>(&own));
        SetEnvironmentVariableW(kServicesVariable, buf);
        s_pServices = &own;
    }
    return s_pServices;
}

// Publish at load time, so the first module to start owns the slot.
const bool g_bServicesPublished = SharedServices() != nullptr;
} // namespace

AFX_MESSAGEBOX_HANDLER AfxSetMessageBoxHandler(AFX_MESSAGEBOX_HANDLER pfn)
{
    AFX_MESSAGEBOX_HANDLER old = SharedServices()->pfnMessageBox;
    SharedServices()->pfnMessageBox = pfn;
    return old;
}

int AfxShowMessageBox(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    AFX_MESSAGEBOX_HANDLER pfn = SharedServices()->pfnMessageBox;
    if (pfn != nullptr)
        return pfn(hOwner, lpszText ? lpszText : "", lpszCaption, nType);
    std::wstring text = AfxGbkToWide(lpszText);
    std::wstring caption = AfxGbkToWide(lpszCaption);
    return MessageBoxW(hOwner, text.c_str(), lpszCaption ? caption.c_str() : nullptr, nType);
}

AFX_DIALOG_HOOK AfxExchangeSharedDialogHook(const AFX_DIALOG_HOOK& hook)
{
    AFX_DIALOG_HOOK old = SharedServices()->dialogHook;
    SharedServices()->dialogHook = hook;
    return old;
}

BOOL AfxIsSharedDialogHookSet() { return SharedServices()->dialogHook.pfnRun != nullptr; }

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
