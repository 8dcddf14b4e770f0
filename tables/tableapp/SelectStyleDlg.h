// The Select Style dialog of the table programs: the styles of the current type, in the order
// of the style index, and the folder of the one chosen. Each program has its own template.
#pragma once
#include "UserProfile.h"
#include "fw.h"

class CSelectStyleDlg : public CDialog {
public:
    // The program's own folder lookup, which tells the user in its own caption.
    typedef BOOL (*FindStyleFolderFn)(HWND hOwner, const CString& strStyleName, CString& strFolder);

    CSelectStyleDlg(UINT nIDTemplate, UINT nComboId, const CUserProfile& profile, FindStyleFolderFn pfnFindFolder,
                    CWnd* pParent = nullptr);

    CString m_strStyleName;
    CString m_strStyleFolder; // {pattern folder}\{style folder}
    CComboBox m_comboStyles;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    UINT m_nComboId;
    const CUserProfile& m_profile;
    FindStyleFolderFn m_pfnFindFolder;
};
