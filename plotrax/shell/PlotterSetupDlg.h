// The plotter settings (dialog 130): the plotter type, the port and the compensating factors
// along the sheet's length and width, kept as PLOTTYPE, COMTYPE, XSCALE and YSCALE in the
// registry section "PRINT". OK stores them only when all four can be used; Cancel stores
// nothing.
#pragma once
#include "fw.h"

// The rows of the type list, one per plotter type the writers know.
const int kPlotterTypes = 12;
// The row that delivers through the cutter driver on the parallel port only.
const int kLptOnlyPlotterType = 9;

class CPlotterSetupDlg : public CDialog {
public:
    explicit CPlotterSetupDlg(CWnd* pParent = nullptr);

    // The English rows, and the port texts of radios 1020 to 1023.
    static LPCTSTR EnglishTypeRow(int nRow);
    static LPCTSTR PortOfRadio(UINT nID);
    static BOOL IsPort(const CString& strPort);

    CString m_strPort; // "com1", "com2", "lpt1", "file" or, until one is chosen, what was stored
    CButton m_groupType;
    CButton m_btnOK;
    CButton m_btnCancel;
    CComboBox m_comboType;
    CButton m_groupPort;
    CButton m_groupFactor;
    CButton m_radioFile;
    CStatic m_labelLength;
    CStatic m_labelWidth;
    CString m_strXScale;
    CString m_strYScale;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void SetEnglishTexts();
    // A refusal of OK or of the type list, in the program's language.
    void Refuse(LPCTSTR lpszEnglish, LPCTSTR lpszChinese, LPCTSTR lpszEnglishCaption);

    afx_msg void OnPortRadio(UINT nID);
    afx_msg void OnTypeCloseUp();
    DECLARE_MESSAGE_MAP()
};
