// The library's message boxes and its end of the process. Every box and every exit of the library
// goes through here, so that tests can see and answer them.
#pragma once
#include <windows.h>
#include <commdlg.h>

// Title of the pointer check, the catch-all and every non-fatal message.
#define ORVENIC_MESSAGE_TITLE "Orvenic Error Message"
// Title of FatalError.
#define ORVENIC_FATAL_TITLE "Orvenic Error"

// A message box of the library; the result is the button pressed.
int orvMessageBox(HWND owner, const char* text, const char* title, UINT style);

// A message of the library: no owner, ORVENIC_MESSAGE_TITLE, set-foreground, OK.
void orvErrorMessage(const char* text);

// Ends the process at once with code, through the run-time library's quick exit: what the program
// registered to run at a normal exit does not run.
[[noreturn]] void orvQuickExit(UINT code);

// The report of a broken precondition or a failed system call: text, then "\nError Code: " and the
// calling thread's last error as it was on entry, in a plain OK box titled ORVENIC_FATAL_TITLE;
// then the quick exit with code 1. The message is cut to 255 characters, never its last line.
[[noreturn]] void FatalError(const char* text);

// Shows the system's text for the last error, captioned "Error in: " and place, with the
// information icon; nothing when there is no last error.
void showLastError(const char* place);

// The system's save dialog, or the file handler's answer to it.
BOOL orvGetSaveFileName(OPENFILENAMEA* dialog);

// ---- test seam. A box handler sees every box instead of the system and returns the button.
// An exit handler is told the code before the process ends; it may leave by throwing, and the
// library's catch-alls let that exception pass (orvExitUnderway), so that a test in the same
// process sees the call end. This holds for calls in the caller's own frames only: a fault
// report runs inside the system's exception dispatch and a window procedure is a system frame,
// and there no exception may pass, so those always end the process.
typedef int (*orvBoxHandler)(HWND owner, const char* text, const char* title, UINT style);
typedef void (*orvExitHandler)(UINT code);
orvBoxHandler orvSetBoxHandler(orvBoxHandler handler);
// A file handler fills the dialog's file name and returns what the dialog would.
typedef BOOL (*orvFileHandler)(OPENFILENAMEA* dialog);
orvFileHandler orvSetFileHandler(orvFileHandler handler);
// Also clears orvExitUnderway.
orvExitHandler orvSetExitHandler(orvExitHandler handler);
bool orvExitUnderway();

// Ends the process with code through the run-time library's ordinary exit, which runs what the
// program registered for it; the exit handler is told first, as for the quick exit.
[[noreturn]] void orvProcessExit(UINT code);
