#include "SelectStyleDlg.h"

#include <vector>

CSelectStyleDlg::CSelectStyleDlg(UINT nIDTemplate, UINT nComboId, const CUserProfile& profile,
                                 FindStyleFolderFn pfnFindFolder, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_nComboId(nComboId), m_profile(profile), m_pfnFindFolder(pfnFindFolder)
{
}

void CSelectStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, (int)m_nComboId, m_comboStyles);
}

BOOL CSelectStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CString strIndex = m_profile.m_strPatternFolder + "\\style.set";
    if (AfxFileExists(strIndex)) {
        std::vector<char> section(10000, '\0');
        const DWORD nLength =
            GetPrivateProfileSection(m_profile.m_strStyleType, section.data(), (DWORD)section.size(), strIndex);
        for (DWORD at = 0; at < nLength && section[at] != '\0';) {
            const CString strEntry(&section[at]);
            at += (DWORD)strEntry.GetLength() + 1;
            const int nEquals = strEntry.Find('=');
            m_comboStyles.AddString(nEquals >= 0 ? strEntry.Left(nEquals) : strEntry);
        }
    }
    return TRUE;
}

void CSelectStyleDlg::OnOK()
{
    const int nSel = m_comboStyles.GetCurSel();
    CString strName;
    if (nSel >= 0)
        m_comboStyles.GetLBText(nSel, strName);
    else
        m_comboStyles.GetWindowText(strName);
    // Nothing chosen: the dialog stays for a choice or Cancel.
    if (strName.IsEmpty())
        return;
    CString strFolder;
    if (!m_pfnFindFolder(m_hWnd, strName, strFolder))
        return;
    m_strStyleName = strName;
    m_strStyleFolder = strFolder;
    EndDialog(IDOK);
}
