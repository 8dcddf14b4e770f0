// The scanning library EZTW32.dll, an outside DLL shipped beside the program. It is loaded
// on first use by its full path (a bare name would also be looked for in the current folder,
// which every file dialog moves) and its functions are resolved by name. Without the DLL no
// scanner is available and nothing is acquired.
#pragma once
#include "fw.h"

class CScanLibrary {
public:
    // The one library of the process.
    static CScanLibrary& Get();

    void RegisterApp(int nMajorNum, int nMinorNum, int nLanguage, int nCountry, LPCSTR lpszVersion, LPCSTR lpszMfg,
                     LPCSTR lpszFamily, LPCSTR lpszProduct);
    BOOL IsAvailable();
    BOOL SelectImageSource(HWND hWnd);
    // A packed bitmap in a movable block the caller owns, or null.
    HGLOBAL AcquireNative(HWND hWnd, unsigned nPixelTypes);
    // The palette of a packed bitmap's colour table, owned by the caller; null without one.
    HPALETTE CreateDibPalette(HGLOBAL hDib);

private:
    CScanLibrary(); // the DLL stays loaded for the life of the process
    CScanLibrary(const CScanLibrary&) = delete;
    CScanLibrary& operator=(const CScanLibrary&) = delete;
    FARPROC Proc(LPCSTR lpszName) const;

    HMODULE m_hModule;
};

// The picture of the last scan, waiting for the new style that takes it (then null again).
extern HGLOBAL g_hScannedPicture;
