// The table's window: always maximised, without a system menu, so it is neither closed nor
// restored on its own.
#pragma once
#include "fw.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void ActivateFrame(int nCmdShow = -1) override;
};
