// Dialog 157 "Create New Style": runs, in their suggested order, the commands that set up a
// new style: the size lists, the style types, the style itself and its size table. The main
// frame owns one for its whole life.
#pragma once
#include "fw.h"

class CCreateStyleStepsDlg : public CDialog {
public:
    explicit CCreateStyleStepsDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    // "Exit".
    void OnOK() override;

    afx_msg void OnSetSizesStep();
    afx_msg void OnTypesManagement();
    afx_msg void OnCreateNewStyle();
    afx_msg void OnSetSpecTable();
    afx_msg void OnDeleteStyle();
    DECLARE_MESSAGE_MAP()

private:
    // The frame's command, with this dialog disabled while it runs: the frame's own dialogs
    // belong to the frame, which is disabled already.
    void RunCommand(UINT nID);
};
