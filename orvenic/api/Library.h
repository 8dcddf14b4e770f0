// Library-wide state. The library holds no locks: in console mode the GUI thread and the
// caller's thread share these; the flags both threads write and read are atomics.
#pragma once
#include <windows.h>

#include <atomic>

#include "Orvenic.h"
#include "api/LibraryRandom.h"
#include "scene/Light.h"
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
extern std::atomic<BOOL> g_bConsoleMode;
extern HWND g_hRequestWindow;

// Auto-reset, made by the first swCreateWind: the GUI thread signals it once it is ready, and
// afterwards whenever an input ends a swWaitForEvent.
extern HANDLE g_hLibraryEvent;
// What swWaitForEvent waits for (kWaitKeyboard, kWaitMouse), and the key it waits for (0 any).
const int kWaitKeyboard = 1;
const int kWaitMouse = 2;
extern std::atomic<int> g_nWaitFlags;
extern std::atomic<int> g_nKeyFilter;
// Kept by the key handlers.
extern std::atomic<int> g_bCtrlHeld;
extern std::atomic<int> g_bShiftHeld;
// The program's own console window, null without one.
extern HWND g_hConsoleWindow;

// Platform identifier of the running Windows: 2 for the NT family.
extern DWORD g_dwPlatformId;
const DWORD kPlatformNT = 2;
// Reads the identifier from the system and keeps it.
DWORD orvReadPlatformId();

// Every live scene with its window.
extern cSPWHList g_sceneWindows;

// The light dialog keeps the eight lights of its scene here, to put them back on a cancel.
extern cLight g_backupLights[8];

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
