// Resource and control numbers of the print mode dialog, the fabric design bar and its two
// dialogs, and the text tool. Plain defines, included by the resource script and the code.
#pragma once

// ---- the print mode dialog
#define IDD_PRINT_MODE 215
#define IDC_PRINT_SCALE 1016
#define IDC_PRINT_LEFT_EDGE 1029
#define IDC_PRINT_TOP_EDGE 1041
#define IDC_PRINT_PRIMAL 1143
#define IDC_PRINT_PAPER 1144
#define IDC_PRINT_ON_SCALE 1145
#define IDC_PRINT_SCALE_SPIN 1146
#define IDC_PRINT_CENTER 1158
#define IDC_PRINT_CUSTOM 1159

// ---- the fabric design bar, its cell dialog and its preview
#define IDD_FABRIC_DESIGN 263
#define IDD_CELL_PROPERTY 265
#define IDD_EFFECT_PREVIEW 266
#define IDC_FABRIC_HCOUNT 1021
#define IDC_FABRIC_VCOUNT 1031
#define IDC_FABRIC_DISPLAY 1042
#define IDC_FABRIC_REFRESH 1053
#define IDC_FABRIC_HCOUNT_SPIN 1186
#define IDC_FABRIC_VCOUNT_SPIN 1187
#define IDC_FABRIC_LOOP_SPIN 1188
#define IDC_FABRIC_ZOOMX_SPIN 1189
#define IDC_FABRIC_ZOOMY_SPIN 1190
#define IDC_FABRIC_CELL_AREA 1191
#define IDC_FABRIC_LOOP 1194
#define IDC_FABRIC_ZOOMX 1195
#define IDC_FABRIC_ZOOMY 1197
#define IDC_FABRIC_SAVE 1199
#define IDC_CELL_ANGLE 1050
#define IDC_CELL_FLIP_H 1192
#define IDC_CELL_FLIP_V 1193
#define IDC_CELL_SKIP_LEFT 1196
#define IDC_CELL_SKIP_TOP 1198
#define IDC_CELL_SKIP_RIGHT 1200
#define IDC_CELL_SKIP_BOTTOM 1201
#define IDC_CELL_FILL_BACKGROUND 1203

// ---- the text tool
#define IDC_TEXT_EDIT 10000
#define ID_TEXT_FONT 3 // Font(&O)
