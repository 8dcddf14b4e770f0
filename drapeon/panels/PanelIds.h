// Resource numbers of the 3D style program's panels and small windows.
#pragma once

#define IDD_PROGRESS 399
#define IDC_LAYER_PROGRESS 1191
#define IDB_SPLASH 381
#define IDC_COOL_TAB 120
