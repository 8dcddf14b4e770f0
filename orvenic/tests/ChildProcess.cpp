#include "ChildProcess.h"

#include "ProgramRun.h"
#include "WindowTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

const char kChildSwitch[] = "--orvenic-child=";
const DWORD kChildMs = 30000;

std::map<std::string, ChildCaseFunction>& Cases()
{
    static std::map<std::string, ChildCaseFunction> cases;
    return cases;
}

} // namespace

cChildCaseRegistration::cChildCaseRegistration(const char* name, ChildCaseFunction function)
{
    Cases()[name] = function;
}

void ChildWatchExitFunctions()
{
    std::atexit([] { ::_exit(kChildExitFunctionsRan); });
}

bool RunChildCaseOfCommandLine(int argc, char** argv, int& exitCode)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.compare(0, sizeof kChildSwitch - 1, kChildSwitch) != 0)
            continue;
        const auto found = Cases().find(arg.substr(sizeof kChildSwitch - 1));
        exitCode = 99;
        if (found != Cases().end()) {
            found->second();
            exitCode = 0;
        }
        return true;
    }
    return false;
}

cChildRun RunChildCase(const char* name)
{
    cChildRun run;
    CProgramRun child(AfxGetModuleFileName(nullptr));
    if (!child.Start(CString(kChildSwitch) + name))
        return run;
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < kChildMs) {
        HWND hBox = child.WaitForBox(nullptr, kChildMs - (::GetTickCount() - start));
        if (hBox == nullptr)
            break;
        // The box may still be filling in its texts.
        ::Sleep(50);
        run.boxes.push_back(cChildBox{std::string(LPCTSTR(WindowText(hBox))), std::string(LPCTSTR(BoxText(hBox))),
                                      ::GetWindow(hBox, GW_OWNER) != nullptr});
        AnswerBox(hBox, IDOK);
    }
    run.exitCode = child.WaitForExit(kChildMs - std::min<DWORD>(kChildMs, ::GetTickCount() - start));
    run.finished = run.exitCode != STILL_ACTIVE;
    return run;
}

void ExpectChildEndsAfterBox(const char* name, const std::string& text, const std::string& title)
{
    const cChildRun run = RunChildCase(name);
    ASSERT_TRUE(run.finished) << name;
    EXPECT_EQ(run.exitCode, 1u) << name;
    ASSERT_EQ(run.boxes.size(), 1u) << name;
    EXPECT_EQ(run.boxes[0].text, text) << name;
    EXPECT_EQ(run.boxes[0].title, title) << name;
    EXPECT_FALSE(run.boxes[0].hasOwner) << name;
}
