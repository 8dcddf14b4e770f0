// grade.exe's main frame: the table frame with the unit bar.
#pragma once
#include "GradeUnitBar.h"
#include "TableFrame.h"

class CMainFrame : public CTableFrame {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    CGradeUnitBar m_wndUnitBar;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
