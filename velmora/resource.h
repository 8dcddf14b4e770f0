// Resource ids of the library, shared by its code and its resource script.
#pragma once

#define IDS_VELMORA_SOCKETS_FAILED 101

// The sample-text dialog and its controls.
#define IDD_SAMPLETEXT 2000
#define IDC_VERTICAL_UP 2000
#define IDC_VERTICAL_CENTER 2001
#define IDC_VERTICAL_DOWN 2002
#define IDC_HORIZONTAL_LEFT 2003
#define IDC_HORIZONTAL_CENTER 2004
#define IDC_HORIZONTAL_RIGHT 2005
#define IDC_SAMPLE_TEXT 2007
#define IDC_PREVIEW 2008
#define IDC_HEIGHT 2009
#define IDC_WIDTH 2010
#define IDC_APPLY 2011
#define IDC_ITALIC 2015
#define IDC_BOLD 2016
#define IDC_ANGLE 2017
#define IDC_SPACE 2018
#define IDC_DRAW_RECT 2021
#define IDC_SNATCH 2022
#define IDC_SCALE 2023
#define IDC_UNDERLINE 2025
#define IDC_BROWSE 2026
#define IDC_POS_X 2027
#define IDC_POS_Y 2028
#define IDC_MORE_DISPLAY 2032
#define IDC_MORE_INPUT 2033
#define IDC_MARKER_INPUT 2036
#define IDC_MARKER_DISPLAY 2037
#define IDC_FONT_COMBO 2060
