// Plotrax.exe run as a user runs it: a process of its own on the test's data tree (the
// suite's variables of this process), watched through its windows.
#pragma once
#include "fw.h"

#include <vector>

class CPlotraxProcess {
public:
    CPlotraxProcess() = default;
    ~CPlotraxProcess(); // ends the process if it still runs
    CPlotraxProcess(const CPlotraxProcess&) = delete;
    CPlotraxProcess& operator=(const CPlotraxProcess&) = delete;

    // Plotrax.exe beside the test program.
    static CString ProgramPath();

    BOOL Start();
    // Takes over a copy the program started itself, found by its window.
    BOOL Adopt(DWORD dwProcessId);
    DWORD Id() const { return m_dwId; }

    // The first visible top-level window of the process of that class kind: the message
    // box class "#32770" when bBox, any other class otherwise. Null after nMilliseconds.
    HWND WaitForWindow(BOOL bBox, DWORD nMilliseconds) const;
    // The exit code, or STILL_ACTIVE after nMilliseconds.
    DWORD WaitForExit(DWORD nMilliseconds) const;
    // Until the program waits for input with nothing left to do.
    void WaitForIdle(DWORD nMilliseconds) const { ::WaitForInputIdle(m_hProcess, nMilliseconds); }
    SIZE_T WorkingSet() const;
    std::vector<CString> ModuleNames() const;

    // Visible top-level windows of other processes whose program is Plotrax.exe.
    static DWORD FindOtherCopy(DWORD dwExceptId, DWORD nMilliseconds);

private:
    HANDLE m_hProcess = nullptr;
    DWORD m_dwId = 0;
};

// The texts of a window's children, in order (a message box's text and buttons).
std::vector<CString> ChildTexts(HWND hWnd);
CString WindowText(HWND hWnd);
