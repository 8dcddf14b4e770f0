// Standard command, control-bar and string ids of the class library, with the values that
// programs written for it use. Only #defines: resource scripts include it too
// (#include "fwresid.h").
#pragma once

#define ID_SEPARATOR 0

// Window ids of the control bars and the client pane of a frame.
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#define AFX_IDW_PREVIEW_BAR 0xE802
#define AFX_IDW_RESIZE_BAR 0xE803
#define AFX_IDW_REBAR 0xE804
#define AFX_IDW_DIALOGBAR 0xE805
#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#define AFX_IDW_DOCKBAR_FLOAT 0xE81F
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_PANE_LAST 0xE9FF
#define AFX_IDW_SIZE_BOX 0xEA20
#define AFX_IDW_PANE_SAVE 0xEA21
// MDI children get menu ids from here on in the Window menu.
#define AFX_IDM_FIRST_MDICHILD 0xFF00

// Commands.
#define ID_FILE_NEW 0xE100
#define ID_FILE_OPEN 0xE101
#define ID_FILE_CLOSE 0xE102
#define ID_FILE_SAVE 0xE103
#define ID_FILE_SAVE_AS 0xE104
#define ID_FILE_PAGE_SETUP 0xE105
#define ID_FILE_PRINT_SETUP 0xE106
#define ID_FILE_PRINT 0xE107
#define ID_FILE_PRINT_DIRECT 0xE108
#define ID_FILE_PRINT_PREVIEW 0xE109
#define ID_FILE_MRU_FILE1 0xE110
#define ID_FILE_MRU_FIRST 0xE110
#define ID_FILE_MRU_LAST 0xE11F
#define ID_FILE_MRU_FILE16 0xE11F
#define ID_EDIT_CLEAR 0xE120
#define ID_EDIT_CLEAR_ALL 0xE121
#define ID_EDIT_COPY 0xE122
#define ID_EDIT_CUT 0xE123
#define ID_EDIT_FIND 0xE124
#define ID_EDIT_PASTE 0xE125
#define ID_EDIT_PASTE_LINK 0xE126
#define ID_EDIT_PASTE_SPECIAL 0xE127
#define ID_EDIT_REPEAT 0xE128
#define ID_EDIT_REPLACE 0xE129
#define ID_EDIT_SELECT_ALL 0xE12A
#define ID_EDIT_UNDO 0xE12B
#define ID_EDIT_REDO 0xE12C
#define ID_WINDOW_NEW 0xE130
#define ID_WINDOW_ARRANGE 0xE131
#define ID_WINDOW_CASCADE 0xE132
#define ID_WINDOW_TILE_HORZ 0xE133
#define ID_WINDOW_TILE_VERT 0xE134
#define ID_WINDOW_SPLIT 0xE135
#define AFX_IDM_WINDOW_FIRST 0xE130
#define AFX_IDM_WINDOW_LAST 0xE13F
#define ID_APP_ABOUT 0xE140
#define ID_APP_EXIT 0xE141
#define ID_HELP_INDEX 0xE142
#define ID_HELP_FINDER 0xE143
#define ID_HELP_USING 0xE144
#define ID_CONTEXT_HELP 0xE145
#define ID_HELP 0xE146
#define ID_DEFAULT_HELP 0xE147
#define ID_NEXT_PANE 0xE150
#define ID_PREV_PANE 0xE151
#define ID_VIEW_TOOLBAR 0xE800
#define ID_VIEW_STATUS_BAR 0xE801
#define ID_VIEW_REBAR 0xE804
#define ID_VIEW_SMALLICON 0xE810
#define ID_VIEW_LARGEICON 0xE811
#define ID_VIEW_LIST 0xE812
#define ID_VIEW_DETAILS 0xE813
#define ID_VIEW_LINEUP 0xE814
#define ID_VIEW_BYNAME 0xE815

// Status bar indicators.
#define ID_INDICATOR_EXT 0xE700
#define ID_INDICATOR_CAPS 0xE701
#define ID_INDICATOR_NUM 0xE702
#define ID_INDICATOR_SCRL 0xE703
#define ID_INDICATOR_OVR 0xE704
#define ID_INDICATOR_REC 0xE705

// Strings a program may define to replace the library's own texts.
#define AFX_IDS_APP_TITLE 0xE000
#define AFX_IDS_IDLEMESSAGE 0xE001
#define AFX_IDS_UNTITLED 0xEF01
#define AFX_IDS_ALLFILTER 0xEF02
#define AFX_IDS_OPENFILE 0xEF03
#define AFX_IDS_SAVEFILE 0xEF04
#define AFX_IDP_ASK_TO_SAVE 0xEF10
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xEF11
#define AFX_IDP_FAILED_TO_SAVE_DOC 0xEF12
#define AFX_IDP_FAILED_TO_CREATE_DOC 0xEF13
#define AFX_IDP_FILE_TOO_LARGE 0xEF14

// Printing and print preview. These texts and the next lie apart from the programs' own
// commands: Corvane's tools run from 0xEF1A to 0xF00C, and their prompts in its string table
// would stand in for the library's texts.
#define AFX_IDS_PRINTING 0xEE20       // the printing box: "Printing"
#define AFX_IDS_PRINTONPORT 0xEE21    // "on %1" (the port)
#define AFX_IDS_PRINTPAGENUM 0xEE22   // "Page %1"
#define AFX_IDS_CANCEL 0xEE23         // the box's button
#define AFX_IDP_NO_PRINTER 0xEE24     // no printer is installed
#define AFX_IDP_FAILED_PRINTER_DC 0xEE25
#define AFX_IDP_FAILED_TO_START_PRINT 0xEE26
#define AFX_IDP_FAILED_PRINTING 0xEE27
#define AFX_IDS_PREVIEW_PAGEDESC 0xEE28 // "Page %1\nPages %1-%2"
#define AFX_IDS_ONEPAGE 0xEE29
#define AFX_IDS_TWOPAGE 0xEE2A

// Data exchange and help.
#define AFX_IDP_PARSE_INT 0xEE30
#define AFX_IDP_PARSE_UINT 0xEE31
#define AFX_IDP_PARSE_REAL 0xEE32
#define AFX_IDP_PARSE_INT_RANGE 0xEE33 // "%1" and "%2" are the limits
#define AFX_IDP_PARSE_REAL_RANGE 0xEE34
#define AFX_IDP_PARSE_STRING_SIZE 0xEE35 // "%1" is the limit
#define AFX_IDP_FAILED_TO_LAUNCH_HELP 0xEE36

// Commands of the print preview's bar.
#define AFX_ID_PREVIEW_CLOSE 0xE300
#define AFX_ID_PREVIEW_NUMPAGE 0xE301
#define AFX_ID_PREVIEW_NEXT 0xE302
#define AFX_ID_PREVIEW_PREV 0xE303
#define AFX_ID_PREVIEW_PRINT 0xE304
#define AFX_ID_PREVIEW_ZOOMIN 0xE305
#define AFX_ID_PREVIEW_ZOOMOUT 0xE306

// Help contexts: a command, a resource (frame or dialog) or a control, each an offset above
// its base.
#define HID_BASE_COMMAND 0x00010000
#define HID_BASE_RESOURCE 0x00020000
#define HID_BASE_CONTROL 0x00050000
