// The page-settings hooks of the system page-setup dialog, and the footer both the preview and
// the printed page carry.
#pragma once
#include <windows.h>

#include <string>

class cScene;

// Hooks given to PageSetupDlg; the setup hook binds the dialog to its scene, the paint hook
// draws the preview of that scene.
UINT_PTR CALLBACK PageSetupHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
UINT_PTR CALLBACK PagePaintHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The scene's footer with its markers replaced by the name and today's local date and time in
// the scene's language, and the DrawText alignment of its template; empty for an empty template.
std::string orvSceneFooter(const cScene& scene, UINT& alignment);

// The printer's resolution in dots per inch: the device mode's print quality when positive,
// else the printer's vertical pixels per inch; 0 without a printer.
int orvPrinterDpi(HGLOBAL devMode, HGLOBAL devNames);
