// Dialog 107 "Input Users Archives": the client, contract and remark of a style's order
// record, for the style creation dialog. The record is built on OK; Cancel leaves none.
#pragma once
#include "core/SaleRecord.h"
#include "fw.h"

class CUserArchiveDlg : public CDialog {
public:
    CUserArchiveDlg(LPCTSTR lpszStyleType, LPCTSTR lpszStyleName, CWnd* pParent = nullptr);

    CString m_strClient;
    CString m_strContract;
    CString m_strRemark;
    CString m_strStyleType; // shown
    CString m_strStyleName; // shown, and the record's style
    SaleRecord m_record;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
