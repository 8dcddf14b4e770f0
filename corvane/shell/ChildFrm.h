// The frame of one style window: without a sizing border, it takes the size its view asks
// for (WM_FITCHILDFRAME).
#pragma once
#include "fw.h"

class CCorvaneView;

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame();
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CCorvaneView* m_pView; // set by the view at its initial update

protected:
    afx_msg LRESULT OnFitChildFrame(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
