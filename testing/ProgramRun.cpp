#include "ProgramRun.h"

#include "WindowTexts.h"

#include <psapi.h>

#include <cstdio>

namespace {

struct WindowList {
    DWORD dwProcessId;
    std::vector<HWND> found;
};

BOOL CALLBACK AddVisibleWindowOf(HWND hWnd, LPARAM lParam)
{
    WindowList* p = reinterpret_cast<WindowList*>(lParam);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hWnd, &pid);
    if (pid == p->dwProcessId && ::IsWindowVisible(hWnd))
        p->found.push_back(hWnd);
    return TRUE;
}

BOOL CALLBACK AddVisibleWindow(HWND hWnd, LPARAM lParam)
{
    if (::IsWindowVisible(hWnd))
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

BOOL IsBox(HWND hWnd) { return ClassName(hWnd) == "#32770"; }

CString ProgramNameOf(DWORD dwProcessId)
{
    HANDLE h = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, dwProcessId);
    if (h == nullptr)
        return CString();
    wchar_t name[MAX_PATH] = L"";
    ::GetModuleBaseNameW(h, nullptr, name, MAX_PATH);
    ::CloseHandle(h);
    return CString(name);
}

const DWORD kPollMs = 20;

} // namespace

BOOL WaitUntil(const std::function<bool()>& fnDone, DWORD nMilliseconds)
{
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < nMilliseconds) {
        if (fnDone())
            return TRUE;
        ::Sleep(kPollMs);
    }
    return fnDone();
}

CProgramRun::CProgramRun(LPCTSTR lpszProgram) : m_hProcess(nullptr), m_dwId(0), m_hMain(nullptr)
{
    CString program = lpszProgram;
    m_strPath = program.Find('\\') >= 0 ? program : PathBeside(program);
}

CProgramRun::~CProgramRun()
{
    if (m_hProcess == nullptr)
        return;
    if (WaitForExit(0) == STILL_ACTIVE) {
        // A run that can still close its window ends as a user would end it.
        if (m_hMain != nullptr && ::IsWindow(m_hMain))
            CloseAndWait(m_hMain, 10000);
        if (WaitForExit(0) == STILL_ACTIVE) {
            ::TerminateProcess(m_hProcess, 99);
            ::WaitForSingleObject(m_hProcess, 10000);
        }
    }
    ::CloseHandle(m_hProcess);
}

CString CProgramRun::PathBeside(LPCTSTR lpszFile)
{
    CString path = AfxGetModuleFileName(nullptr);
    return path.Left(path.ReverseFind('\\') + 1) + lpszFile;
}

BOOL CProgramRun::Start(LPCTSTR lpszArguments)
{
    if (m_hProcess != nullptr)
        return FALSE;
    CString line = "\"" + m_strPath + "\"";
    if (lpszArguments != nullptr && *lpszArguments != 0)
        line += CString(" ") + lpszArguments;
    std::wstring program = AfxGbkToWide(m_strPath), wide = AfxGbkToWide(line);
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    if (!::CreateProcessW(program.c_str(), &wide[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return FALSE;
    ::CloseHandle(pi.hThread);
    m_hProcess = pi.hProcess;
    m_dwId = pi.dwProcessId;
    return TRUE;
}

BOOL CProgramRun::Adopt(DWORD dwProcessId)
{
    if (m_hProcess != nullptr || dwProcessId == 0)
        return FALSE;
    m_hProcess = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | PROCESS_VM_OPERATION | PROCESS_VM_WRITE |
                                   PROCESS_TERMINATE | SYNCHRONIZE,
                               FALSE, dwProcessId);
    m_dwId = m_hProcess != nullptr ? dwProcessId : 0;
    return m_hProcess != nullptr;
}

std::vector<HWND> CProgramRun::TopWindows() const
{
    WindowList list = {m_dwId, {}};
    if (m_dwId != 0)
        ::EnumWindows(AddVisibleWindowOf, reinterpret_cast<LPARAM>(&list));
    return list.found;
}

HWND CProgramRun::WaitForWindow(const std::function<bool(HWND)>& fnMatch, DWORD nMilliseconds) const
{
    if (m_hProcess == nullptr)
        return nullptr;
    HWND hFound = nullptr;
    const DWORD start = ::GetTickCount();
    for (;;) {
        for (HWND h : TopWindows())
            if (fnMatch(h)) {
                hFound = h;
                break;
            }
        if (hFound != nullptr)
            return hFound;
        if (::GetTickCount() - start >= nMilliseconds) {
            // What the program shows instead, for the log of a failed run.
            CString list;
            for (HWND h : TopWindows())
                list += "\n  " + ClassName(h) + " \"" + WindowText(h) + "\"" +
                        (::IsWindowVisible(h) ? "" : " (hidden)") + (::IsWindowEnabled(h) ? "" : " (disabled)");
            fprintf(stderr, "program run: no window as awaited after %lu ms; the program's windows:%s\n",
                    (unsigned long)nMilliseconds, list.IsEmpty() ? " none" : (LPCTSTR)list);
            return nullptr;
        }
        if (::WaitForSingleObject(m_hProcess, kPollMs) == WAIT_OBJECT_0) {
            // Ended: nothing more will show.
            return nullptr;
        }
    }
}

HWND CProgramRun::WaitForMainWindow(DWORD nMilliseconds)
{
    return WaitForMainWindow([](HWND h) { return !IsBox(h) && ::GetWindow(h, GW_OWNER) == nullptr; }, nMilliseconds);
}

HWND CProgramRun::WaitForMainWindow(const std::function<bool(HWND)>& fnMatch, DWORD nMilliseconds)
{
    HWND hWnd = WaitForWindow(fnMatch, nMilliseconds);
    if (hWnd != nullptr)
        m_hMain = hWnd;
    return hWnd;
}

HWND CProgramRun::WaitForBox(LPCTSTR lpszText, DWORD nMilliseconds) const
{
    return WaitForWindow([&](HWND h) { return IsBox(h) && (lpszText == nullptr || BoxText(h).Find(lpszText) >= 0); },
                         nMilliseconds);
}

DWORD CProgramRun::WaitForExit(DWORD nMilliseconds) const
{
    if (m_hProcess == nullptr)
        return STILL_ACTIVE;
    ::WaitForSingleObject(m_hProcess, nMilliseconds);
    DWORD code = STILL_ACTIVE;
    ::GetExitCodeProcess(m_hProcess, &code);
    return code;
}

DWORD CProgramRun::WaitForExitServing(DWORD nMilliseconds) const
{
    if (m_hProcess == nullptr)
        return STILL_ACTIVE;
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < nMilliseconds) {
        if (::MsgWaitForMultipleObjects(1, &m_hProcess, FALSE, 100, QS_ALLINPUT) == WAIT_OBJECT_0)
            break;
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
    }
    return WaitForExit(0);
}

BOOL CProgramRun::WaitForIdle(DWORD nMilliseconds) const
{
    return m_hProcess != nullptr && ::WaitForInputIdle(m_hProcess, nMilliseconds) == 0;
}

DWORD CProgramRun::CloseAndWait(HWND hWnd, DWORD nMilliseconds) const
{
    ::PostMessageW(hWnd, WM_CLOSE, 0, 0);
    return WaitForExit(nMilliseconds);
}

SIZE_T CProgramRun::WorkingSet() const
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    return ::GetProcessMemoryInfo(m_hProcess, &counters, sizeof counters) ? counters.WorkingSetSize : 0;
}

std::vector<CString> CProgramRun::ModuleNames() const
{
    HMODULE modules[256];
    DWORD cb = 0;
    std::vector<CString> names;
    if (!::EnumProcessModules(m_hProcess, modules, sizeof modules, &cb))
        return names;
    for (DWORD i = 0; i < cb / sizeof modules[0] && i < 256; ++i) {
        wchar_t name[MAX_PATH] = L"";
        if (::GetModuleBaseNameW(m_hProcess, modules[i], name, MAX_PATH))
            names.push_back(CString(name));
    }
    return names;
}

DWORD CProgramRun::FindOtherRun(LPCTSTR lpszProgram, DWORD dwExceptId, DWORD nMilliseconds)
{
    DWORD found = 0;
    WaitUntil(
        [&] {
            std::vector<HWND> windows;
            ::EnumWindows(AddVisibleWindow, reinterpret_cast<LPARAM>(&windows));
            for (HWND h : windows) {
                DWORD pid = 0;
                ::GetWindowThreadProcessId(h, &pid);
                if (pid != dwExceptId && pid != ::GetCurrentProcessId() &&
                    ProgramNameOf(pid).CompareNoCase(lpszProgram) == 0) {
                    found = pid;
                    return true;
                }
            }
            return false;
        },
        nMilliseconds);
    return found;
}
