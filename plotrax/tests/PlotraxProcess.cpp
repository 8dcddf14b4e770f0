#include "PlotraxProcess.h"

#include <psapi.h>

namespace {

struct WindowSearch {
    DWORD dwProcessId; // 0: any process but dwExceptId
    DWORD dwExceptId;
    BOOL bBox;
    HWND hFound;
};

BOOL IsBoxClass(HWND hWnd)
{
    wchar_t name[64] = L"";
    ::GetClassNameW(hWnd, name, 64);
    return wcscmp(name, L"#32770") == 0;
}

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

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    WindowSearch& s = *reinterpret_cast<WindowSearch*>(lParam);
    if (!::IsWindowVisible(hWnd) || IsBoxClass(hWnd) != s.bBox)
        return TRUE;
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hWnd, &pid);
    if (s.dwProcessId != 0 ? pid != s.dwProcessId
                           : pid == s.dwExceptId || ProgramNameOf(pid).CompareNoCase("Plotrax.exe") != 0)
        return TRUE;
    s.hFound = hWnd;
    return FALSE;
}

HWND FindWindowOf(WindowSearch s, DWORD nMilliseconds)
{
    const DWORD start = ::GetTickCount();
    for (;;) {
        s.hFound = nullptr;
        ::EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&s));
        if (s.hFound != nullptr || ::GetTickCount() - start > nMilliseconds)
            return s.hFound;
        ::Sleep(50);
    }
}

BOOL CALLBACK CollectChildText(HWND hWnd, LPARAM lParam)
{
    reinterpret_cast<std::vector<CString>*>(lParam)->push_back(WindowText(hWnd));
    return TRUE;
}

} // namespace

CPlotraxProcess::~CPlotraxProcess()
{
    if (m_hProcess == nullptr)
        return;
    if (WaitForExit(0) == STILL_ACTIVE) {
        ::TerminateProcess(m_hProcess, 99);
        ::WaitForSingleObject(m_hProcess, 10000);
    }
    ::CloseHandle(m_hProcess);
}

CString CPlotraxProcess::ProgramPath()
{
    CString path = AfxGetModuleFileName(nullptr);
    return path.Left(path.ReverseFind('\\') + 1) + "Plotrax.exe";
}

BOOL CPlotraxProcess::Start()
{
    std::wstring program = AfxGbkToWide(ProgramPath());
    std::wstring line = L"\"" + program + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    if (!::CreateProcessW(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return FALSE;
    ::CloseHandle(pi.hThread);
    m_hProcess = pi.hProcess;
    m_dwId = pi.dwProcessId;
    return TRUE;
}

BOOL CPlotraxProcess::Adopt(DWORD dwProcessId)
{
    m_hProcess = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | PROCESS_TERMINATE | SYNCHRONIZE, FALSE,
                               dwProcessId);
    m_dwId = m_hProcess != nullptr ? dwProcessId : 0;
    return m_hProcess != nullptr;
}

HWND CPlotraxProcess::WaitForWindow(BOOL bBox, DWORD nMilliseconds) const
{
    return FindWindowOf(WindowSearch{m_dwId, 0, bBox, nullptr}, nMilliseconds);
}

DWORD CPlotraxProcess::WaitForExit(DWORD nMilliseconds) const
{
    ::WaitForSingleObject(m_hProcess, nMilliseconds);
    DWORD code = STILL_ACTIVE;
    ::GetExitCodeProcess(m_hProcess, &code);
    return code;
}

SIZE_T CPlotraxProcess::WorkingSet() const
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    return ::GetProcessMemoryInfo(m_hProcess, &counters, sizeof counters) ? counters.WorkingSetSize : 0;
}

std::vector<CString> CPlotraxProcess::ModuleNames() const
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

DWORD CPlotraxProcess::FindOtherCopy(DWORD dwExceptId, DWORD nMilliseconds)
{
    HWND hWnd = FindWindowOf(WindowSearch{0, dwExceptId, FALSE, nullptr}, nMilliseconds);
    DWORD pid = 0;
    if (hWnd != nullptr)
        ::GetWindowThreadProcessId(hWnd, &pid);
    return pid;
}

CString WindowText(HWND hWnd)
{
    wchar_t text[512] = L"";
    ::GetWindowTextW(hWnd, text, 512);
    return CString(text);
}

std::vector<CString> ChildTexts(HWND hWnd)
{
    std::vector<CString> texts;
    ::EnumChildWindows(hWnd, CollectChildText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}
