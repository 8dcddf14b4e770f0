// Dialog 143 "Style Type": lists the style types, adds new ones, deletes empty ones with an
// undo, renames one (hidden controls) and chooses the current style type on "Select Exit".
// Every button changes the files at once.
#pragma once
#include "fw.h"

class CStyleTypeDlg : public CDialog {
public:
    explicit CStyleTypeDlg(CWnd* pParent = nullptr);

    CString m_strSelectedType;
    CComboBox m_comboTypes;
    CString m_strCount;
    CString m_strNewName;
    CStringArray m_deletedTypes; // deleted since opening, the last at the end

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // "Select Exit": the selected type becomes the current style type.
    void OnOK() override;

    afx_msg void OnSelectType();
    afx_msg void OnEditType();
    afx_msg void OnAddType();
    afx_msg void OnDeleteType();
    afx_msg void OnReturnDelete();
    afx_msg void OnNewNameChange();
    afx_msg void OnModifyName();
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    // The entry of that name, compared as the INI files compare; -1 when there is none.
    int FindType(LPCTSTR lpszName) const;
    CString TypeAt(int nIndex) const;
    void ShowCount(int nCount);
    void Enable(UINT nID, BOOL bEnable);
};
