// Resource numbers of Orvenic.dll. Only #defines: the resource script includes this file.
#pragma once

#define IDI_ORVENIC 101

// The scene's cursors.
#define IDC_ORV_PICK 104
#define IDC_ORV_FLY 109
#define IDC_ORV_WALK 110
#define IDC_ORV_ROTATE 112
#define IDC_ORV_ROTATE_CTRL 114
#define IDC_ORV_ROTATE_SHIFT 115

// Each text of the string table stands five times from its first number on, once per language
// in the order of the language index.
#define IDS_ORV_DEFAULT_VIEWPOINT 16
#define IDS_ORV_VIEWPOINT_PROMPT 21
#define IDS_ORV_DELETE_VIEWPOINT 26
#define IDS_ORV_NO_VIEWPOINT 31
#define IDS_ORV_LIGHT 36
#define IDS_ORV_DIRECTION 41
#define IDS_ORV_PAGE_SETTINGS 46
#define IDS_ORV_DOTS 51
#define IDS_ORV_PIXEL 56
#define IDS_ORV_ROTATION_AXIS 61
#define IDS_ORV_ROTATION_ANGLE 66
#define IDS_ORV_VIEW_UP 71
#define IDS_ORV_LOOK_AT 76
#define IDS_ORV_LIGHT_POSITION 81
#define IDS_ORV_FOOTER 86

// The viewpoint-name prompt, English and German, with its label and edit.
#define IDD_ORV_VIEWPOINT_NAME 122
#define IDD_ORV_VIEWPOINT_NAME_DE 305
#define IDC_ORV_PROMPT_NAME 1018
#define IDC_ORV_PROMPT_TEXT 1019
