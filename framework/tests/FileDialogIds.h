// Resource ids of the file dialog tests (only #defines: the resource script includes it).
#pragma once

#define IDD_PREVIEWCHILD 5000 // a child template of the explorer dialog
#define IDC_CHILD_PICTURE 5001
#define IDC_CHILD_TEXT 5002
#define IDC_CHILD_SHOW 5006
