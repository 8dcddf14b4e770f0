// Dialog 119 "Add New Pattern Types": picks one of the optional pattern types of banxi.nam.
#pragma once
#include "fw.h"

class CAddPatternTypeDlg : public CDialog {
public:
    explicit CAddPatternTypeDlg(CWnd* pParent = nullptr);

    // The chosen pattern type; empty when OK was pressed with nothing chosen.
    CString m_strPatternType;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CComboBox m_comboTypes;
};
