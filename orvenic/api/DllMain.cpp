#include "api/Library.h"

// The run-time library has made the library-wide objects before this runs.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID)
{
    g_hOrvenicInstance = instance;
    return TRUE;
}
