// EZTW32.dll stand-in: the scanning library the drawing and 3D programs call.
//
// No scanner is reached. The environment variable EZTW32_SCAN may name a picture file
// (GBK path; BMP, GIF, JPEG, PCX and TIFF by their content, TGA by the ".tga" extension):
// while it names an existing file the library is available, a source can be selected, and
// every acquisition "scans" that file, returning it as a packed 24-bit bitmap. Without it
// the library answers that no scanner is available and acquires nothing.
//
// The functions are __stdcall with undecorated names (EZTW32.def); load the DLL by name
// and resolve them with GetProcAddress.
#pragma once
#include <windows.h>

extern "C" {
// Records the application's identity; nothing is checked or kept.
void WINAPI TWAIN_RegisterApp(int nMajorNum, int nMinorNum, int nLanguage, int nCountry, LPCSTR lpszVersion,
                              LPCSTR lpszMfg, LPCSTR lpszFamily, LPCSTR lpszProduct);
// Non-zero while a picture file to scan is set.
int WINAPI TWAIN_IsAvailable(void);
// Non-zero when a source was chosen: without a scanner there is nothing to choose from.
int WINAPI TWAIN_SelectImageSource(HWND hwnd);
// A movable global block with a packed bitmap (no file header), which the caller frees;
// 0 when nothing was acquired. The pixel types asked for are not looked at.
HANDLE WINAPI TWAIN_AcquireNative(HWND hwnd, unsigned nPixTypes);
// A palette of the bitmap's colour table, owned by the caller; null for a bitmap without one.
HPALETTE WINAPI TWAIN_CreateDibPalette(HANDLE hdib);
}

typedef void(WINAPI* TWAIN_REGISTERAPP)(int, int, int, int, LPCSTR, LPCSTR, LPCSTR, LPCSTR);
typedef int(WINAPI* TWAIN_ISAVAILABLE)(void);
typedef int(WINAPI* TWAIN_SELECTIMAGESOURCE)(HWND);
typedef HANDLE(WINAPI* TWAIN_ACQUIRENATIVE)(HWND, unsigned);
typedef HPALETTE(WINAPI* TWAIN_CREATEDIBPALETTE)(HANDLE);
