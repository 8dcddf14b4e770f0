// What the colour tools of the 3D style program tell their parents. The swatch's two
// messages are the suite's own (SwatchMessages.h); the field notifies with its own number.
#pragma once
#include "SwatchMessages.h"

#define WM_BARVALUECHANGED (WM_USER + 3) // value + 1000 (red, green, blue) or + 2000 (hue, saturation, value); the bar
#define WM_BARRELEASED (WM_USER + 4)     // 1000 or 2000; 0
#define WM_HSVFIELDCHANGED (WM_USER + 11) // 0; 0

// The dialogs' face colour (red 197, green 212, blue 233).
const COLORREF kPanelColour = 0xE9D4C5;
