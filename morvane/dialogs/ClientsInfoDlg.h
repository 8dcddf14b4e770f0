// Dialog 118 "Clients Info": the clients known to any user of the system and, for the chosen
// one, every style it ordered, across all users, with the date each style was made. A look-up
// aid of the current style dialog; it changes nothing.
#pragma once
#include "fw.h"

class CClientsInfoDlg : public CDialog {
public:
    explicit CClientsInfoDlg(CWnd* pParent = nullptr);

    CString m_strClient;

    CComboBox m_comboClients;
    CListCtrl m_listStyles;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSearch();
    DECLARE_MESSAGE_MAP()

private:
    // The data root's passwd.ini.
    static CString UserFile();
};
