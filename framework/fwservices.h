// Services that a test can answer: every message box and every deliberate end of the
// process in the suite goes through these, so no test ever waits for a person.
#pragma once
#include "fwstring.h"

// A message box: owner, text, caption (null for the system's default), MB_ style.
// Returns the button pressed (IDOK, IDCANCEL, IDRETRY ...).
typedef int (*AFX_MESSAGEBOX_HANDLER)(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);
// Installs a handler in place of the real box; returns the previous one (null: the real box).
AFX_MESSAGEBOX_HANDLER AfxSetMessageBoxHandler(AFX_MESSAGEBOX_HANDLER pfn);
int AfxShowMessageBox(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);

// Each DLL carries its own copy of the class library. A program that exports a handler of
// this name (the test seam does) gets the boxes of its DLLs too, while no handler of the
// DLL's own is set; the exported handler returns 0 for a box it does not take.
#define AFX_PROGRAM_MESSAGEBOX_EXPORT "AfxProgramMessageBox"

// The class library's own box: owner is the main window, caption the program's title.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

// Title and owner used by AfxMessageBox; the application object sets them.
void AfxSetMessageBoxDefaults(LPCTSTR lpszTitle, HWND (*pfnOwner)());

// Ends the process with an exit code. A test installs a handler that does not return
// (it throws); without one, or if it returns, the process ends.
typedef void (*AFX_EXIT_HANDLER)(UINT nExitCode);
AFX_EXIT_HANDLER AfxSetExitHandler(AFX_EXIT_HANDLER pfn);
[[noreturn]] void AfxExitProcess(UINT nExitCode);
