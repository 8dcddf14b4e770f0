// The frame that every export follows: a guarded read of each pointer argument it names, and a
// catch-all around its work that reports any C++ exception or fault and ends the process.
//
// Faults are caught by a handler in the thread's chain of exception frames, not by a vectored
// handler: a fault that a caller's own callback handles inside its own frames never reaches the
// library. C++ exceptions unwind with DWARF tables here and cannot pass a system frame, so every
// window, dialog and hook procedure of the library runs its work under orvCatchAll as well.
#pragma once
#include <windows.h>

#include "api/OrvenicService.h"
#include "scene/Object.h"

// True when the first byte at p can be read; false for null and for memory that faults.
bool orvReadable(const void* p);
// True when every byte of size bytes at p can be read (size is at most a page).
bool orvReadableBlock(const void* p, unsigned int size);

// The pointer check: when the first byte of p cannot be read, the box "Pointer to inaccessible
// memory: " and checkText (the export's name and the argument's in parentheses), and the exit.
void orvCheckPointer(const void* p, const char* checkText);

// The catch-all report, "Unhandled exception in: " and place, and the exit.
[[noreturn]] void orvUnhandledException(const char* place);

// Called in the catch-all's handler: passes a test's exit on, else reports.
[[noreturn]] void orvCaughtException(const char* place);

// While alive, a fault in this thread that no inner frame handles is reported for place.
class cFaultFrame {
public:
    explicit cFaultFrame(const char* place);
    ~cFaultFrame();
    cFaultFrame(const cFaultFrame&) = delete;
    cFaultFrame& operator=(const cFaultFrame&) = delete;

    // The registration record heads the object: the system hands its address to the handler.
    struct Record {
        EXCEPTION_REGISTRATION_RECORD link;
        const char* place;
    };

private:
    Record m_record;
};

// Runs work(context) with a frame that turns a fault inside it, which no inner frame handles,
// into an early end of the work instead of the end of the process: false then. For calls into
// the system (common dialogs) whose failures the caller reports itself. Inner frames are unwound;
// windows the work left behind are the caller's to clean up.
bool orvRunRecoverable(void (*work)(void*), void* context);

// Runs work under the catch-all of place and returns its result.
template <class Work>
auto orvCatchAll(const char* place, Work&& work) -> decltype(work())
{
    cFaultFrame frame(place);
    try {
        return work();
    } catch (...) {
        orvCaughtException(place);
    }
}

// Thrown where a call needs the current scene, or a part of it, that is not there.
struct cMissingScene {};

// The work of an export that has a request code: sent to the library's GUI thread in console
// mode, done by direct() in the caller's thread otherwise. A request whose work found no current
// scene, or an object it names gone, throws cMissingScene in the sender.
LRESULT orvSendRequest(UINT code, WPARAM wParam, LPARAM lParam);
bool orvConsoleMode();
template <class Direct>
LRESULT orvRequest(UINT code, WPARAM wParam, LPARAM lParam, Direct&& direct)
{
    if (orvConsoleMode())
        return orvSendRequest(code, wParam, lParam);
    return LRESULT(direct());
}

// Adds a node made by an sn export to the current group of its tree, through smAddNode or
// smAddNode2D.
void orvAddToCurrentGroup(cNode* node);

// "Wrong node type in " and the export's name, through FatalError.
[[noreturn]] void orvWrongNodeType(const char* exportName);

// Step 2 of an sn export with a node argument: without a node a new one is made by make() and
// added to the current group of its tree; a given node must carry typeCode and gets its new
// values from set(), in the caller's thread.
template <class Node, class Make, class Set>
Node* orvNodeArgument(cNode* node, int typeCode, const char* exportName, Make&& make, Set&& set)
{
    if (node == nullptr) {
        Node* made = make();
        orvAddToCurrentGroup(made);
        return made;
    }
    if (!node->isType(typeCode))
        orvWrongNodeType(exportName);
    Node* same = static_cast<Node*>(node);
    set(same);
    return same;
}
