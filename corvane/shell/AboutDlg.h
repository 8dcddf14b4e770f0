// The About box: program name, version line and icon, all in the dialog template.
#pragma once
#include "fw.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
