// Codes of the requests that exports send to the library's GUI thread in console mode
// (WM_USER + n); wParam and lParam carry the export's arguments.
#pragma once

enum cRequestCode : unsigned int {
    reqAddNode2D = 1024,
    reqAddNode = 1025,
    reqDelNode2D = 1026,
    reqDelNode = 1027,
    reqInsertAfter2D = 1028,
    reqInsertAfter = 1029,
    reqRefreshScene = 1128,
    reqClearScene2D = 1230,
    reqClearScene = 1231,
};
