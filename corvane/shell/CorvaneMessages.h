// Window messages that Corvane's frames, views and panels exchange (WM_USER + n). What
// wParam and lParam carry is noted with each.
#pragma once
#include "SwatchMessages.h" // WM_SWATCHCLICKED (+5) and WM_PICKCOLOR (+6), shared with the colour controls

#include <windows.h>

#define WM_BARVALUECHANGED (WM_USER + 3)   // bar value + 1000 (R, G, B) or + 2000 (H, S, V), or a slider position; the control
#define WM_BARRELEASED (WM_USER + 4)       // 1000 or 2000; 0
#define WM_SPECTRUMPICKED (WM_USER + 7)    // 0; 0
#define WM_HSVFIELDCHANGED (WM_USER + 8)   // 0; 0
#define WM_SHOWFABRICBAR (WM_USER + 11)    // -; returned
#define WM_FABRICCHOSEN (WM_USER + 12)     // 1 when Ctrl was held; 1 apply, 0 only remember
#define WM_FITCHILDFRAME (WM_USER + 15)    // wanted client width; wanted client height
#define WM_SETDRAWCOLOR (WM_USER + 16)     // 1 foreground, 0 background; the colour
#define WM_TEXTBOXFULL (WM_USER + 30)      // 0; 0
#define WM_FABRICCELLCHANGED (WM_USER + 31) // the cell button; 0
