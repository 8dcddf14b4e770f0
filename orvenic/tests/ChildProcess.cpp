#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const char kChildSwitch[] = "--orvenic-child=";

std::map<std::string, ChildCaseFunction>& Cases()
{
    static std::map<std::string, ChildCaseFunction> cases;
    return cases;
}

std::string WindowText(HWND hWnd)
{
    char text[1024] = "";
    ::GetWindowTextA(hWnd, text, sizeof text);
    return text;
}

struct BoxSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindBox(HWND hWnd, LPARAM lParam)
{
    BoxSearch& search = *reinterpret_cast<BoxSearch*>(lParam);
    char name[64] = "";
    ::GetClassNameA(hWnd, name, sizeof name);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hWnd, &pid);
    if (pid != search.processId || std::string(name) != "#32770" || !::IsWindowVisible(hWnd))
        return TRUE;
    search.found = hWnd;
    return FALSE;
}

BOOL CALLBACK LongestStatic(HWND hWnd, LPARAM lParam)
{
    char name[64] = "";
    ::GetClassNameA(hWnd, name, sizeof name);
    std::string& best = *reinterpret_cast<std::string*>(lParam);
    const std::string text = WindowText(hWnd);
    if (lstrcmpiA(name, "Static") == 0 && text.size() > best.size())
        best = text;
    return TRUE;
}

// The text of a message box: its static control 0xFFFF, else its longest static text.
std::string BoxText(HWND hBox)
{
    HWND hText = ::GetDlgItem(hBox, 0xFFFF);
    if (hText != nullptr)
        return WindowText(hText);
    std::string best;
    ::EnumChildWindows(hBox, LongestStatic, reinterpret_cast<LPARAM>(&best));
    return best;
}

std::string ReadAll(HANDLE hFile)
{
    std::string bytes;
    ::SetFilePointer(hFile, 0, nullptr, FILE_BEGIN);
    char block[4096];
    DWORD got = 0;
    while (::ReadFile(hFile, block, sizeof block, &got, nullptr) && got > 0)
        bytes.append(block, got);
    return bytes;
}

} // namespace

cChildCaseRegistration::cChildCaseRegistration(const char* name, ChildCaseFunction function)
{
    Cases()[name] = function;
}

void ChildSay(const std::string& text)
{
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), text.data(), DWORD(text.size()), &written, nullptr);
}

bool RunChildCaseOfCommandLine(int argc, char** argv, int& exitCode)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.compare(0, sizeof kChildSwitch - 1, kChildSwitch) != 0)
            continue;
        const auto found = Cases().find(arg.substr(sizeof kChildSwitch - 1));
        if (found == Cases().end()) {
            ChildSay("no such child case\n");
            exitCode = 99;
            return true;
        }
        found->second();
        exitCode = 0;
        return true;
    }
    return false;
}

cChildRun RunChildCase(const char* name, DWORD timeoutMs)
{
    cChildRun run;
    char program[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string line = std::string("\"") + program + "\" " + kChildSwitch + name;

    char folder[MAX_PATH] = "", outputPath[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, folder);
    ::GetTempFileNameA(folder, "orv", 0, outputPath);
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE hOutput = ::CreateFileA(outputPath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                                   nullptr);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = hOutput;
    si.hStdError = hOutput;
    si.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcessA(program, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
        ::CloseHandle(hOutput);
        return run;
    }
    ::CloseHandle(pi.hThread);

    const DWORD start = ::GetTickCount();
    for (;;) {
        if (::WaitForSingleObject(pi.hProcess, 20) == WAIT_OBJECT_0) {
            run.finished = true;
            break;
        }
        if (::GetTickCount() - start > timeoutMs) {
            ::TerminateProcess(pi.hProcess, 99);
            ::WaitForSingleObject(pi.hProcess, 5000);
            break;
        }
        BoxSearch search = {pi.dwProcessId, nullptr};
        ::EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr)
            continue;
        // The box may still be filling in its texts.
        ::Sleep(50);
        run.boxes.push_back(
            cChildBox{WindowText(search.found), BoxText(search.found), ::GetWindow(search.found, GW_OWNER) != nullptr});
        ::PostMessageA(search.found, WM_COMMAND, IDOK, 0);
        // Until the box is gone, so that it is not read twice.
        while (::IsWindow(search.found) && ::WaitForSingleObject(pi.hProcess, 20) == WAIT_TIMEOUT &&
               ::GetTickCount() - start <= timeoutMs)
            ;
    }
    ::GetExitCodeProcess(pi.hProcess, &run.exitCode);
    ::CloseHandle(pi.hProcess);
    run.output = ReadAll(hOutput);
    ::CloseHandle(hOutput);
    return run;
}

void ExpectChildEndsAfterBox(const char* name, const std::string& text, const std::string& title)
{
    const cChildRun run = RunChildCase(name);
    ASSERT_TRUE(run.finished) << name;
    EXPECT_EQ(run.exitCode, 1u) << name;
    ASSERT_EQ(run.boxes.size(), 1u) << name << ": " << run.output;
    EXPECT_EQ(run.boxes[0].text, text) << name;
    EXPECT_EQ(run.boxes[0].title, title) << name;
    EXPECT_FALSE(run.boxes[0].hasOwner) << name;
    EXPECT_EQ(run.output, "") << name;
}
