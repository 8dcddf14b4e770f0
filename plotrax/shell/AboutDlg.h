// The About box: the program's icon, name and version.
#pragma once
#include "fw.h"

class CPlotraxAboutDlg : public CDialog {
public:
    CPlotraxAboutDlg();
};
