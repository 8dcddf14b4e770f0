#include "api/Library.h"

#include "api/ExportFrame.h"

// Made in this order when the library is loaded, before DllMain runs: the list of live scenes,
// then the seeded generator.
cSPWHList g_sceneWindows;
cLibraryRandom g_libraryRandom(cLibraryRandom::kLoadSeed);

HINSTANCE g_hOrvenicInstance = nullptr;
cScene* g_pCurrentScene = nullptr;
cScene* g_pActiveScene = nullptr;
BOOL g_bConsoleMode = FALSE;
HWND g_hRequestWindow = nullptr;
int g_nSceneCount = 0;
cEventRecord g_eventRecord = {};
int g_frameRing[kFrameRingSize] = {};
int g_nFrameRingIndex = 0;
DWORD g_dwPlatformId = orvReadPlatformId();

DWORD orvReadPlatformId()
{
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    if (::GetVersionExA(&version))
        g_dwPlatformId = version.dwPlatformId;
    return g_dwPlatformId;
}

cScene& orvCurrentScene()
{
    if (g_pCurrentScene == nullptr)
        throw cMissingScene();
    return *g_pCurrentScene;
}
