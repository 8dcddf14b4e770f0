// The main frame's option bar and its two tool windows: the parts list and the equal
// size-difference dialog.
#pragma once
#include "InitDialogBar.h"
#include "fw.h"

class CSizeView;

// The unit buttons (hidden), Set as Basic Size and Set Equal Size-difference.
class CSizeOptionBar : public CInitDialogBar {
public:
    CSizeOptionBar();
    // After a table is loaded: the grid shows centimetres again.
    void ResetUnit();

    int m_nUnit; // 0 centimetres, 1 inches

protected:
    BOOL InitBarControls() override;
    afx_msg void OnUnitCentimetres();
    afx_msg void OnUnitInches();
    DECLARE_MESSAGE_MAP()
};

// "Parts' Select List": the names of PartName.sys; a choice goes into the clicked part cell.
class CPartListDlg : public CDialog {
public:
    CPartListDlg();
    CListBox m_listParts;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnOK() override {}
    afx_msg void OnSelectPart();
    DECLARE_MESSAGE_MAP()
};

// "Set Equal Size-difference": OK fills the clicked row in equal steps and stays open.
class CEqualDiffDlg : public CDialog {
public:
    CEqualDiffDlg();

protected:
    void OnOK() override;
    void OnCancel() override;
};

// The table view of the main frame's active child, or null.
CSizeView* ActiveSizeView();
