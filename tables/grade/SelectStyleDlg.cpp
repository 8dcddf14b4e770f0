#include "SelectStyleDlg.h"

#include "GradeApp.h"
#include "resource.h"

#include <vector>

CSelectStyleDlg::CSelectStyleDlg(CWnd* pParent) : CDialog(IDD_SELECT_STYLE, pParent) {}

void CSelectStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STYLE_COMBO, m_comboStyles);
}

BOOL CSelectStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CUserProfile& profile = GradeProfile();
    const CString strIndex = profile.m_strPatternFolder + "\\style.set";
    if (AfxFileExists(strIndex)) {
        std::vector<char> section(10000, '\0');
        const DWORD nLength =
            GetPrivateProfileSection(profile.m_strStyleType, section.data(), (DWORD)section.size(), strIndex);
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
    if (!FindGradeStyleFolder(m_hWnd, strName, strFolder))
        return;
    m_strStyleName = strName;
    m_strSizePath = strFolder + "\\D\\size.d";
    m_strGradePath = strFolder + "\\D\\grade.d";
    EndDialog(IDOK);
}
