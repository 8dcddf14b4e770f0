#include "api/ExportFrame.h"

#include "Orvenic.h"
#include "api/GuiThread.h"
#include "api/Library.h"

#include <cstdio>
#include <cstdint>

#ifndef EXCEPTION_UNWINDING
#define EXCEPTION_UNWINDING 0x2
#endif
#ifndef EXCEPTION_EXIT_UNWIND
#define EXCEPTION_EXIT_UNWIND 0x4
#endif

// The probe reads one byte at its argument. A fault at orvProbeLoad resumes at orvProbeFailed, so
// the check needs no C++ exception and no unwinding: only the instruction pointer moves.
extern "C" int orvProbeByte(const volatile void* p);
extern "C" char orvProbeLoad[];
extern "C" char orvProbeFailed[];
asm(".text\n"
    ".p2align 4\n"
    ".globl _orvProbeByte\n"
    "_orvProbeByte:\n"
    "    movl 4(%esp), %ecx\n"
    ".globl _orvProbeLoad\n"
    "_orvProbeLoad:\n"
    "    movb (%ecx), %al\n"
    "    movl $1, %eax\n"
    "    ret\n"
    ".globl _orvProbeFailed\n"
    "_orvProbeFailed:\n"
    "    xorl %eax, %eax\n"
    "    ret\n");

namespace {

const DWORD kUnwinding = EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND;

// The head of the thread's chain of exception frames, at fs:0 of its thread block.
EXCEPTION_REGISTRATION_RECORD* chainHead()
{
    EXCEPTION_REGISTRATION_RECORD* head;
    asm volatile("movl %%fs:0, %0" : "=r"(head));
    return head;
}

void setChainHead(EXCEPTION_REGISTRATION_RECORD* head) { asm volatile("movl %0, %%fs:0" : : "r"(head) : "memory"); }

void pushFrame(EXCEPTION_REGISTRATION_RECORD& record, PEXCEPTION_ROUTINE handler)
{
    record.Handler = handler;
    record.Next = chainHead();
    setChainHead(&record);
}

void popFrame(EXCEPTION_REGISTRATION_RECORD& record) { setChainHead(record.Next); }

// The system calls frame handlers with the caller cleaning the stack, and restores the stack
// pointer after the call either way.
EXCEPTION_DISPOSITION __cdecl probeHandler(EXCEPTION_RECORD* exception, void*, CONTEXT* context, void*)
{
    if ((exception->ExceptionFlags & kUnwinding) != 0 || context->Eip != DWORD(uintptr_t(orvProbeLoad)))
        return ExceptionContinueSearch;
    switch (exception->ExceptionCode) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_IN_PAGE_ERROR:
        context->Eip = DWORD(uintptr_t(orvProbeFailed));
        return ExceptionContinueExecution;
    case STATUS_GUARD_PAGE_VIOLATION:
        // The guard is gone now and the page readable: read again.
        return ExceptionContinueExecution;
    default:
        return ExceptionContinueSearch;
    }
}

EXCEPTION_DISPOSITION __cdecl faultHandler(EXCEPTION_RECORD* exception, void* frame, CONTEXT*, void*)
{
    if ((exception->ExceptionFlags & kUnwinding) != 0)
        return ExceptionContinueSearch;
    // Informational codes (a thread's name for a debugger, debug output) are no failures.
    if ((exception->ExceptionCode >> 30) == 1)
        return ExceptionContinueSearch;
    const cFaultFrame::Record* record = static_cast<const cFaultFrame::Record*>(frame);
    char text[300];
    std::snprintf(text, sizeof text, "Unhandled exception in: %s", record->place);
    orvMessageBox(nullptr, text, ORVENIC_MESSAGE_TITLE, MB_SETFOREGROUND | MB_OK);
    // No exception may leave the system's dispatch, so no test handler is asked.
    ::_exit(1);
}

struct cRecoverRecord {
    EXCEPTION_REGISTRATION_RECORD link;
    void* jump[5];
};

EXCEPTION_DISPOSITION __cdecl recoverHandler(EXCEPTION_RECORD* exception, void* frame, CONTEXT*, void*)
{
    if ((exception->ExceptionFlags & kUnwinding) != 0 || (exception->ExceptionCode >> 30) == 1)
        return ExceptionContinueSearch;
    auto* record = static_cast<cRecoverRecord*>(frame);
    // The inner frames clean up first; then the work ends where it began.
    ::RtlUnwind(frame, nullptr, exception, nullptr);
    __builtin_longjmp(record->jump, 1);
}

struct cProbeFrame {
    cProbeFrame() { pushFrame(record, reinterpret_cast<PEXCEPTION_ROUTINE>(probeHandler)); }
    ~cProbeFrame() { popFrame(record); }
    EXCEPTION_REGISTRATION_RECORD record;
};

} // namespace

cFaultFrame::cFaultFrame(const char* place)
{
    m_record.place = place;
    pushFrame(m_record.link, reinterpret_cast<PEXCEPTION_ROUTINE>(faultHandler));
}

cFaultFrame::~cFaultFrame() { popFrame(m_record.link); }

bool orvRunRecoverable(void (*work)(void*), void* context)
{
    cRecoverRecord record = {};
    if (__builtin_setjmp(record.jump) != 0) {
        // Unwound to this frame: the chain's head is the record again.
        popFrame(record.link);
        return false;
    }
    pushFrame(record.link, reinterpret_cast<PEXCEPTION_ROUTINE>(recoverHandler));
    work(context);
    popFrame(record.link);
    return true;
}

bool orvReadable(const void* p)
{
    if (p == nullptr)
        return false;
    cProbeFrame frame;
    return orvProbeByte(p) != 0;
}

bool orvReadableBlock(const void* p, unsigned int size)
{
    if (size == 0)
        return orvReadable(p);
    const uintptr_t first = uintptr_t(p), last = first + size - 1;
    if (p == nullptr || last < first)
        return false;
    return orvReadable(p) && orvReadable(reinterpret_cast<const void*>(last));
}

void orvCheckPointer(const void* p, const char* checkText)
{
    if (orvReadable(p))
        return;
    char text[300];
    std::snprintf(text, sizeof text, "Pointer to inaccessible memory: %s", checkText);
    orvMessageBox(nullptr, text, ORVENIC_MESSAGE_TITLE, MB_SETFOREGROUND | MB_OK);
    orvQuickExit(1);
}

void orvUnhandledException(const char* place)
{
    char text[300];
    std::snprintf(text, sizeof text, "Unhandled exception in: %s", place);
    orvMessageBox(nullptr, text, ORVENIC_MESSAGE_TITLE, MB_SETFOREGROUND | MB_OK);
    orvQuickExit(1);
}

void orvCaughtException(const char* place)
{
    if (orvExitUnderway())
        throw;
    orvUnhandledException(place);
}

bool orvConsoleMode() { return g_bConsoleMode != FALSE; }

LRESULT orvSendRequest(UINT code, WPARAM wParam, LPARAM lParam)
{
    orvClearRequestFailed();
    const LRESULT result = ::SendMessageA(g_hRequestWindow, code, wParam, lParam);
    // The work found no current scene or a gone object and did nothing: the export reports as
    // it would on the direct path.
    if (orvLastRequestFailed())
        throw cMissingScene();
    return result;
}

void orvAddToCurrentGroup(cNode* node)
{
    if (node->is3D())
        smAddNode(node);
    else
        smAddNode2D(node);
}

void orvWrongNodeType(const char* exportName)
{
    char text[200];
    std::snprintf(text, sizeof text, "Wrong node type in %s", exportName);
    FatalError(text);
}
