// Cases that must end their process run in a child: the test program starts itself with the
// case's name, answers each message box the child shows with OK and records it, and reads the
// child's output and exit code.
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
    std::string output;
};

cChildRun RunChildCase(const char* name, DWORD timeoutMs = 30000);

// Runs the case and expects it to show one box of this text and title without owner, to write
// nothing and to end with exit code 1.
void ExpectChildEndsAfterBox(const char* name, const std::string& text, const std::string& title);

// Child side. A case is a function registered under its name; it normally ends the process
// itself, and returning from it ends the child with exit code 0.
typedef void (*ChildCaseFunction)();
struct cChildCaseRegistration {
    cChildCaseRegistration(const char* name, ChildCaseFunction function);
};
#define ORVENIC_CHILD_CASE(name)                                                  \
    static void ChildCase_##name();                                               \
    static cChildCaseRegistration s_childCase_##name(#name, ChildCase_##name);    \
    static void ChildCase_##name()

// Writes text to the child's output at once (a quick exit flushes no buffers).
void ChildSay(const std::string& text);

// Called by main: runs the case the command line names and returns true, or returns false.
bool RunChildCaseOfCommandLine(int argc, char** argv, int& exitCode);
