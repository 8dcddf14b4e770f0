#include "AboutDlg.h"

#include "resource.h"

CPlotraxAboutDlg::CPlotraxAboutDlg() : CDialog(IDD_ABOUTBOX) {}
