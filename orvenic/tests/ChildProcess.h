// Cases that must end their process run in a child: the test program starts itself with the
// case's name (through the suite's program_testing), answers each message box the child shows
// with OK and records it, and reads the child's exit code.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

struct cChildBox {
    std::string title;
    std::string text;
    bool hasOwner;
};

struct cChildRun {
    bool finished = false; // false: the child was stopped after the time limit
    DWORD exitCode = STILL_ACTIVE;
    std::vector<cChildBox> boxes;
};

cChildRun RunChildCase(const char* name);

// Runs the case and expects it to show one box of this text and title without owner and to end
// with exit code 1.
void ExpectChildEndsAfterBox(const char* name, const std::string& text, const std::string& title);

// Child side. A case is a function registered under its name; it normally ends the process
// itself, and returning from it ends the child with exit code 0.
typedef void (*ChildCaseFunction)();
struct cChildCaseRegistration {
    cChildCaseRegistration(const char* name, ChildCaseFunction function);
};
#define ORVENIC_CHILD_CASE(name)                                               \
    static void ChildCase_##name();                                            \
    static cChildCaseRegistration s_childCase_##name(#name, ChildCase_##name); \
    static void ChildCase_##name()

// Exit code of a child whose functions registered for a normal exit ran.
const int kChildExitFunctionsRan = 7;
// Registers a function for a normal exit that changes the exit code to kChildExitFunctionsRan,
// so that a quick exit can be told from a normal one.
void ChildWatchExitFunctions();

// Called by main: runs the case the command line names and returns true, or returns false.
bool RunChildCaseOfCommandLine(int argc, char** argv, int& exitCode);
