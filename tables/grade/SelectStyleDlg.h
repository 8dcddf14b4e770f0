// "Select Style": the styles of the current type, in the order of the style index, and the
// size and grading tables of the one chosen.
#pragma once
#include "fw.h"

class CSelectStyleDlg : public CDialog {
public:
    explicit CSelectStyleDlg(CWnd* pParent = nullptr);

    CString m_strSizePath; // {pattern folder}\{style folder}\D\size.d
    CString m_strStyleName;
    CString m_strGradePath; // {pattern folder}\{style folder}\D\grade.d
    CComboBox m_comboStyles;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
