// Resource ids of the grid tests.
#pragma once
#define IDD_GRID_DIALOG 100
#define IDC_NAME_EDIT 1001
#define IDC_DIALOG_GRID 1002
#define IDD_INIT_BAR 101
#define IDC_BAR_NAME 1010
#define IDC_BAR_OWN 1011
#define IDC_BAR_FRAME 1012
