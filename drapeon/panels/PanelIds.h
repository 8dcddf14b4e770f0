// Resource numbers of the 3D style program's panels and small windows.
#pragma once

#define IDD_PROGRESS 399
#define IDC_LAYER_PROGRESS 1191
#define IDB_SPLASH 381
#define IDC_COOL_TAB 120

// Docked panels.
#define IDD_TOOL_PANEL 210
#define IDD_TOOLBAR_PANEL 211
#define IDD_SIDE_BAR 212
#define IDD_POPUP_BAR 213
#define IDD_SELECTION_PANEL 214
#define IDD_TITLE_BAR 217
#define IDB_PANEL_SKIN 194
#define IDR_TITLE_MENU 385
#define IDC_TITLE_CLOSE 1162
#define IDC_TITLE_MINIMISE 1163
#define IDC_TITLE_ICON 1164
#define ID_SET_WORK_PATH 32824
#define ID_AUTO_SAVE 32825
