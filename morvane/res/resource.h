// Resource and command numbers of the management program.
#pragma once

#define IDD_ABOUTBOX 100
#define IDD_ADD_PATTERN_TYPE 119
#define IDC_PATTERN_TYPES 1245

// The style type dialogs.
#define IDD_ADD_TYPE 136
#define IDC_TYPE_NAME 1000
#define IDD_STYLE_TYPE 143
#define IDC_TYPE_LIST 1020
#define IDC_ADD_TYPE 1021
#define IDC_MODIFY_NAME 1022
#define IDC_TYPE_COUNT 1023
#define IDC_DELETE_TYPE 1024
#define IDC_RETURN_DELETE 1025
#define IDC_NEW_TYPE_NAME 1069

// The size names dialog: the list number and the 40 name boxes, in four runs of ids.
#define IDD_SET_SIZES 138
#define IDC_LIST_NO 1010
#define IDC_SIZE_NAME_1 1000
#define IDC_SIZE_NAME_10 1009
#define IDC_SIZE_NAME_11 1011
#define IDC_SIZE_NAME_14 1014
#define IDC_SIZE_NAME_15 1065
#define IDC_SIZE_NAME_40 1090

// Main menu, accelerators, toolbar and icon.
#define IDR_MAINFRAME 128

// The item list's pictures, on cyan.
#define IDB_LIST_IMAGES 131

// The tree's icons.
#define IDI_STYLE_TYPE 158
#define IDI_STYLE 160
#define IDI_PIECE 161
#define IDI_PROGRAM 162
#define IDI_SIZE 163
#define IDI_ROOT 164
#define IDI_MARKER 165
#define IDI_MARKER_SHEET 166
#define IDI_CONFIG_FILE 167
#define IDI_CONFIG_FOLDER 168
#define IDI_CURRENT 169
#define IDI_DAMAGED 173

// The tree's context menus.
#define IDR_TYPES_MENU 135
#define IDR_STYLE_TYPE_MENU 139
#define IDR_STYLE_MENU 140
#define IDR_SPEC_TABLE_MENU 141
#define IDR_PIECES_MENU 151
#define IDR_PIECE_MENU 155
#define IDR_MARKER_MENU 170

// Commands.
#define ID_MODIFY_ALL_STYLES 101
#define ID_ADD_TYPES 109
#define ID_DELETE_TYPE 110
#define ID_ADD_STYLE 111
#define ID_DELETE_STYLE 112
#define ID_ADD_PATTERN 113
#define ID_SET_SPEC_LIST 114
#define ID_SELECT_CURRENT_STYLE 120
#define ID_EDIT_TEMPLATE_TYPE 122
#define ID_EDIT_POSITION 123
#define ID_SET_SIZES 124
#define ID_CLOTHES_LIBRARY 125
#define ID_EXPORT_STYLE 126
#define ID_IMPORT_STYLE 127
#define ID_MAKE_SPEC_TABLE 128
#define ID_SET_SPEC_TABLE 129
#define ID_SORT 130
#define ID_SEARCH_STYLE 131
#define ID_PREVIOUS 133
#define ID_DELETE_PIECE 134
#define ID_ADD_STYLE_ORDERLY 135
#define ID_SORT_BY_TIME 136
#define ID_DELETE_MARKER 137
#define ID_EXPORT_MARKER 138
#define ID_IMPORT_MARKER 139
#define ID_MODIFY_STYLE 144
#define ID_SET_CURRENT_STYLE 145
#define ID_REFRESH 146

// The tree control inside the left pane.
#define IDC_DATABASE_TREE 4101

// The cloth library, dialog 121: the destination style on the left, the source on the right.
#define IDD_CLOTH_LIBRARY 121
#define IDC_CLOTH_STYLE_TYPE 1020
#define IDC_CLOTH_DEST_STYLE 1058
#define IDC_CLOTH_SOURCE_STYLE 1059
#define IDC_CLOTH_DEST_TYPE 1060
#define IDC_CLOTH_SOURCE_TYPE 1061
#define IDC_CLOTH_DEST_PIECES 1062
#define IDC_CLOTH_SOURCE_PIECES 1063
#define IDC_CLOTH_SOURCE_SIZE 1262
#define IDC_CLOTH_DEST_SIZE 1263
#define IDC_CLOTH_CLEAR_ALL 1052
#define IDC_CLOTH_ADD_ALL 1053
#define IDC_CLOTH_ADD 3
#define IDC_CLOTH_SUBTRACT 4
#define IDC_CLOTH_COPY_TABLE 5
#define IDC_CLOTH_OK 1094
#define IDC_CLOTH_CANCEL 1095

// Export Data, dialog 147, and Import Style, dialog 176: the folder or archive of a style.
#define IDD_EXPORT_STYLE 147
#define IDC_EXPORT_PATH 1000
#define IDC_TRANSFER_BROWSE 1023
#define IDD_IMPORT_STYLE 176
#define IDC_IMPORT_SOURCE 1061
#define IDC_IMPORT_TYPE 1022
#define IDC_IMPORT_BROWSE_ZIP 1060
#define IDC_IMPORT_NAME 1020
// Style search (153), the style drawing window (117), clients info (118) and Select Current
// Style (116); its hidden combo 1245 is IDC_PATTERN_TYPES.
#define IDD_SEARCH_STYLE 153
#define IDC_SEARCH_TEXT 1024
#define IDD_STYLE_DRAWING 117
#define IDD_CLIENTS_INFO 118
#define IDC_CLIENTS_SEARCH 3
#define IDC_CLIENTS_TOTAL 1029
#define IDC_CLIENTS_LIST 1064
#define IDC_CLIENTS_NAME 1065
#define IDD_CURRENT_STYLE 116
#define IDC_CURRENT_TYPE 1020
#define IDC_CURRENT_STYLES 1024
#define IDC_CURRENT_AMOUNT 1029
#define IDC_CURRENT_SIZES 1032
#define IDC_CURRENT_PATTERN 1049
#define IDC_CURRENT_KIND 1050
#define IDC_CURRENT_DRAWING 1051
#define IDC_CURRENT_STYLE 1053
#define IDC_STYLE_CHART 1054
#define IDC_MODIFY_DRAWING 1057
#define IDC_SORT_STYLES 1058
#define IDC_SEARCH_CLIENT 1059
#define IDC_CURRENT_CHART_NAME 1063
#define IDC_CURRENT_UNIT 1093
#define IDC_CURRENT_CONTRACT 1097
#define IDC_CURRENT_CLIENT 1121
#define IDC_ADD_PATTERN_TYPE 1247
