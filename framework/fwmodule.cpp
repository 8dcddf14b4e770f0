#include "fwmodule.h"

namespace {
HINSTANCE g_hInstance;
HINSTANCE g_hResource;

HINSTANCE ThisModule()
{
    // The address of a function of this file names the module it is linked into.
    HMODULE h = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &h);
    return h;
}
} // namespace

HINSTANCE AfxGetInstanceHandle()
{
    if (g_hInstance == nullptr)
        g_hInstance = ThisModule();
    return g_hInstance;
}

HINSTANCE AfxGetResourceHandle() { return g_hResource ? g_hResource : AfxGetInstanceHandle(); }
void AfxSetResourceHandle(HINSTANCE hInst) { g_hResource = hInst; }
void AfxSetInstanceHandle(HINSTANCE hInst) { g_hInstance = hInst; }

void AfxAssertFailed(const char* file, int line)
{
    char buf[512];
    wsprintfA(buf, "Assertion failed: %s(%d)\n", file, line);
    OutputDebugStringA(buf);
}
