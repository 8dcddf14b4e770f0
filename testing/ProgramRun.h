// A program of the suite run as a user runs it: a process of its own on the data tree that
// this process's suite variables name, watched from outside through its windows. Whatever the
// test leaves running is closed, and at last ended, when the object goes.
#pragma once
#include "fw.h"

#include <functional>
#include <vector>

class CProgramRun {
public:
    static const DWORD kWaitMs = 60000; // the longest any start or exit may take

    // A bare file name ("Plotrax.exe") is the program beside the test program.
    explicit CProgramRun(LPCTSTR lpszProgram);
    ~CProgramRun();
    CProgramRun(const CProgramRun&) = delete;
    CProgramRun& operator=(const CProgramRun&) = delete;

    // The file of that name beside the test program.
    static CString PathBeside(LPCTSTR lpszFile);
    const CString& Path() const { return m_strPath; }

    // The program with its quoted path and the arguments as its command line.
    BOOL Start(LPCTSTR lpszArguments = "");
    // Takes over a run the program started itself (a restart), found by its id.
    BOOL Adopt(DWORD dwProcessId);
    BOOL Started() const { return m_hProcess != nullptr; }
    DWORD Id() const { return m_dwId; }
    HANDLE Process() const { return m_hProcess; }

    // The visible top-level windows of the run, from the top of the z-order down.
    std::vector<HWND> TopWindows() const;
    // The first of them that fnMatch accepts; null once the time is up or the run ended.
    HWND WaitForWindow(const std::function<bool(HWND)>& fnMatch, DWORD nMilliseconds = kWaitMs) const;
    // The first visible top-level window that is neither a message box nor owned by another
    // window, or the first that fnMatch accepts; it is closed first when the object goes.
    HWND WaitForMainWindow(DWORD nMilliseconds = kWaitMs);
    HWND WaitForMainWindow(const std::function<bool(HWND)>& fnMatch, DWORD nMilliseconds = kWaitMs);
    // A message box of the run, with a text containing lpszText when that is given.
    HWND WaitForBox(LPCTSTR lpszText = nullptr, DWORD nMilliseconds = kWaitMs) const;

    // The exit code, or STILL_ACTIVE once the time is up.
    DWORD WaitForExit(DWORD nMilliseconds = kWaitMs) const;
    // The same, while the messages of this thread are served (its windows may be asked).
    DWORD WaitForExitServing(DWORD nMilliseconds = kWaitMs) const;
    // Until the run waits for input with nothing left to do.
    BOOL WaitForIdle(DWORD nMilliseconds = kWaitMs) const;
    // Posts WM_CLOSE to the window and waits for the exit code.
    DWORD CloseAndWait(HWND hWnd, DWORD nMilliseconds = kWaitMs) const;

    SIZE_T WorkingSet() const;
    std::vector<CString> ModuleNames() const;

    // A process of that program file name other than dwExceptId that shows a window; 0 once
    // the time is up.
    static DWORD FindOtherRun(LPCTSTR lpszProgram, DWORD dwExceptId, DWORD nMilliseconds = kWaitMs);

private:
    CString m_strPath;
    HANDLE m_hProcess;
    DWORD m_dwId;
    HWND m_hMain;
};

// Polls until fnDone says so; its last answer once the time is up.
BOOL WaitUntil(const std::function<bool()>& fnDone, DWORD nMilliseconds = CProgramRun::kWaitMs);
