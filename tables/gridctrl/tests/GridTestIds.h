// Resource ids of the grid tests.
#pragma once
#define IDD_GRID_DIALOG 100
#define IDC_NAME_EDIT 1001
#define IDC_DIALOG_GRID 1002
