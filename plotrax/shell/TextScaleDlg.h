// The scale of the selected piece text (dialog 138, Chinese only), which the layout editor
// applies through the sheet's m_dTextScale. The edit keeps digits and "." as they are typed.
#pragma once
#include "fw.h"

class CTextScaleDlg : public CDialog {
public:
    explicit CTextScaleDlg(CWnd* pParent = nullptr);

    CString m_strScale; // "1" when the dialog is made

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    double ScaleValue() const;

    afx_msg void OnScaleChange();
    DECLARE_MESSAGE_MAP()
};
