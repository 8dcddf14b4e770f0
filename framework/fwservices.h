// Services that a test can answer: every message box and every deliberate end of the
// process in the suite goes through these, so no test ever waits for a person.
#pragma once
#include "fwstring.h"

// A message box: owner, text, caption (null for the system's default), MB_ style.
// Returns the button pressed (IDOK, IDCANCEL, IDRETRY ...).
typedef int (*AFX_MESSAGEBOX_HANDLER)(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);
// Installs a handler in place of the real box; returns the previous one (null: the real box).
// The handler is one for the whole process: the boxes of DLLs built on the class library
// reach it too.
AFX_MESSAGEBOX_HANDLER AfxSetMessageBoxHandler(AFX_MESSAGEBOX_HANDLER pfn);
int AfxShowMessageBox(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);

// The pending dialog test hook (AfxSetDialogTestHook in fwdlg.h), one for the whole process
// like the message-box handler, so a program's test answers the dialogs of its DLLs too. The
// module that sets a hook runs and frees it: pfnRun(pContext, pDialog) runs it once,
// pfnDiscard(pContext) frees one that never ran. Internal to the class library.
struct AFX_DIALOG_HOOK {
    void (*pfnRun)(void* pContext, void* pDialog);
    void (*pfnDiscard)(void* pContext);
    void* pContext;
};
// Installs hook (all null: none) and returns the one it replaces.
AFX_DIALOG_HOOK AfxExchangeSharedDialogHook(const AFX_DIALOG_HOOK& hook);
BOOL AfxIsSharedDialogHookSet();

// The class library's own box: owner is the main window, caption the program's title.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

// Title and owner used by AfxMessageBox; the application object sets them.
void AfxSetMessageBoxDefaults(LPCTSTR lpszTitle, HWND (*pfnOwner)());

// Ends the process with an exit code. A test installs a handler that does not return
// (it throws); without one, or if it returns, the process ends. The handler belongs to the
// module that installs it: an exception cannot leave one module's frames for another's.
typedef void (*AFX_EXIT_HANDLER)(UINT nExitCode);
AFX_EXIT_HANDLER AfxSetExitHandler(AFX_EXIT_HANDLER pfn);
[[noreturn]] void AfxExitProcess(UINT nExitCode);
