// The main frame's option bar and its two tool windows: the parts list and the equal
// size-difference dialog.
#pragma once
#include "TableUnitBar.h"
#include "fw.h"

class CSizeView;

// The unit buttons (hidden), Set as Basic Size and Set Equal Size-difference; the last two
// are commands of the frame and the view.
typedef CTableUnitBar CSizeOptionBar;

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
