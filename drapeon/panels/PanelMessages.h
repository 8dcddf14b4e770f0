// Window messages between the 3D style program's panels and pages.
#pragma once
#include <windows.h>

// To the tool panel or the parameter page: open the colour dialog of the current picker mode
// with the colour in lparam.
#define WM_PICKCOLOR (WM_USER + 6)
// To a library page: read its folder again.
#define WM_RELOADLIBRARY (WM_USER + 17)
