// Resource ids of the window tests.
#pragma once
#define IDS_HELLO 101
#define IDD_SIZE 200
#define IDD_PANEL 201
#define IDD_MISSING 299
#define IDR_TOOLS 300
#define IDB_SWATCH 400
#define IDI_PROGRAM 401
#define IDC_PEN 402

#define IDC_COUNT 1001
#define IDC_NAME 1002
#define IDC_SCALE 1003
#define IDC_EDGE 1004
#define IDC_PIECES 1005
#define IDC_LENGTH 1006
#define IDC_RESIZE 1010
#define IDC_UNIT_PIXEL 1011
#define IDC_UNIT_CM 1012
#define IDC_UNIT_INCH 1013
#define IDC_KIND 1020
#define IDC_FABRIC 1021
#define IDC_SIZES 1022

#define IDC_APPLY 1101
#define IDC_UNDO 1102
#define IDC_DECOR 1103
#define IDC_GRID 1104
#define IDC_SHOW 1105
#define IDC_STATE 1106
#define IDC_NOTE 1107

#define ID_TOOL_BRUSH 40001
#define ID_TOOL_ERASER 40002
#define ID_TOOL_GRID 40003
#define ID_COLOR_FIRST 40010
