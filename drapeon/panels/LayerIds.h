// Resource numbers and messages of the layer manager (page 0) and the file browser.
#pragma once

// Layer manager.
#define IDC_LAYER_TREE 108
#define ID_NEW_LAYER 102
#define ID_DEL_LAYER 103
#define ID_SAVE_LAYER 109
#define ID_OPEN_LAYER 110
#define IDI_LAYER_VISIBLE 158
#define IDI_LAYER_HIDDEN 157
#define IDI_LAYER_SPARE 390
#define IDR_LAYER_MENU 409
#define ID_SHOW_ALL_LAYERS 32828
#define ID_HIDE_ALL_LAYERS 32829
#define IDB_NEW_LAYER 371
#define IDB_NEW_LAYER_SEL 373
#define IDB_DEL_LAYER 370
#define IDB_DEL_LAYER_SEL 368
#define IDB_DEL_LAYER_HOVER 369
#define IDB_SAVE_LAYER 379
#define IDB_SAVE_LAYER_SEL 377
#define IDB_SAVE_LAYER_HOVER 378
#define IDB_OPEN_LAYER 374
#define IDB_OPEN_LAYER_SEL 376
#define IDB_OPEN_LAYER_HOVER 375

// The insert dialog of an opened layer file.
#define IDD_OPEN_LAYER 404
#define IDC_OPENLAY_CANCEL 1206
#define IDC_OPENLAY_HINT 1209

// The file browser.
#define IDD_FILE_BROWSER 400
#define IDC_BROWSER_FIRST 1200
#define IDC_BROWSER_PREV 1201
#define IDC_BROWSER_NEXT 1202
#define IDC_BROWSER_LAST 1203
#define IDC_BROWSER_DELETE 1166
#define IDC_BROWSER_TYPE 1204
#define IDC_BROWSER_AREA 1205
#define IDC_BROWSER_TREE 1199
#define IDC_BROWSER_TYPE_LABEL 1207
#define IDC_BROWSER_DIR_LABEL 1208

// The tree's messages to its view, and the folder tree's to the browser.
#define WM_FILELISTCHANGED (WM_USER + 12)
#define WM_FILEPICKED (WM_USER + 13)
#define WM_LAYERVISIBLE (WM_USER + 15)
#define WM_LAYERSWAP (WM_USER + 16)
