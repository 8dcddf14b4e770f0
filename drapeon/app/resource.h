// Resource numbers of the 3D style program.
#pragma once

// The document template: document strings, program icon.
#define IDR_MAINFRAME 128
// The icon of design files in the shell (the program's second icon).
#define IDI_DESIGNFILE 129

// Tool cursors, in the order the view loads them (the standard arrow sits between 181 and 136).
#define IDC_TOPSTITCH 173
#define IDC_OVER_POINT 130
#define IDC_ZOOM 326
#define IDC_PICK_COLOUR 178
#define IDC_ROTATE 184
#define IDC_DRAW_GRID 181
#define IDC_OVER_OUTLINE 136
#define IDC_OVER_TOPSTITCH 176
#define IDC_OVER_HANDLE 169
#define IDC_DRAW_OUTLINE 170
#define IDC_OVER_GRID 104
#define IDC_OVER_EDGE_GRID 408

// The light-handle icon; white is its see-through ground.
#define IDB_LIGHT_HANDLE 179

// Commands of the view that the panels send (menu 128 is never shown).
#define ID_DELETE_OBJECT 32788
#define ID_CAPTURE_POINT 32814
#define ID_MIRROR_GRID 32820

// The frame's print settings (the print mode dialog).
#define ID_PRINT_MODE 32801
