// Library-wide state. The library holds no locks: in console mode the GUI thread and the
// caller's thread share these as plain variables.
#pragma once
#include <windows.h>

#include "Orvenic.h"
#include "api/LibraryRandom.h"
#include "scene/SceneWindowList.h"

class cScene;

// The module the library's resources come from; DllMain keeps it.
extern HINSTANCE g_hOrvenicInstance;

// The scene that sm and sn exports work on, and the scene of the window whose message is being
// handled. Both are cleared when their scene is destroyed.
extern cScene* g_pCurrentScene;
extern cScene* g_pActiveScene;

// Set once the library's GUI thread runs (console mode), for the rest of the process; with it the
// window that requests are sent to.
extern BOOL g_bConsoleMode;
extern HWND g_hRequestWindow;

// Platform identifier of the running Windows: 2 for the NT family.
extern DWORD g_dwPlatformId;
const DWORD kPlatformNT = 2;
// Reads the identifier from the system and keeps it.
DWORD orvReadPlatformId();

// Every live scene with its window.
extern cSPWHList g_sceneWindows;

// The generator behind randstd and srandstd.
extern cLibraryRandom g_libraryRandom;

// Number of scenes made live and not yet destroyed.
extern int g_nSceneCount;

// The one event record of the process: the view of the last paint pass and the last input.
extern cEventRecord g_eventRecord;

// Durations in ms of the last ten paint passes of any scene, and the slot of the next one.
const int kFrameRingSize = 10;
extern int g_frameRing[kFrameRingSize];
extern int g_nFrameRingIndex;

// The current scene; throws cMissingScene when there is none.
cScene& orvCurrentScene();
