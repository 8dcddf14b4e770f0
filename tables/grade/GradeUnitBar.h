// The main frame's unit bar: the two hidden unit buttons of dialog 128.
#pragma once
#include "InitDialogBar.h"
#include "fw.h"

class CGradeView;

class CGradeUnitBar : public CInitDialogBar {
public:
    CGradeUnitBar();
    // After a table is read: the grid shows centimetres again.
    void ResetUnit();

    int m_nUnit; // 0 centimetres, 1 inches

protected:
    BOOL InitBarControls() override;
    afx_msg void OnUnitCentimetres();
    afx_msg void OnUnitInches();
    DECLARE_MESSAGE_MAP()
};

// The table view of the main frame's active child, or null.
CGradeView* ActiveGradeView();
