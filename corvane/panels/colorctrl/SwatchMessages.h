// What a colour swatch tells its parent. The same numbers in every program of the suite.
#pragma once
#include <windows.h>

#define WM_SWATCHCLICKED (WM_USER + 5) // 0; the swatch's window
#define WM_PICKCOLOR (WM_USER + 6)     // the swatch's window (0 from a picker's switch button); a colour
