#include "UserArchiveDlg.h"

#include "app/MorvaneState.h"
#include "core/ClientFiles.h"
#include "res/resource.h"

CUserArchiveDlg::CUserArchiveDlg(LPCTSTR lpszStyleType, LPCTSTR lpszStyleName, CWnd* pParent)
    : CDialog(IDD_USER_ARCHIVE, pParent), m_strStyleType(lpszStyleType), m_strStyleName(lpszStyleName)
{
}

void CUserArchiveDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ARCHIVE_CLIENT, m_strClient);
    DDX_Text(pDX, IDC_ARCHIVE_CONTRACT, m_strContract);
    DDX_Text(pDX, IDC_ARCHIVE_REMARK, m_strRemark);
    DDX_Text(pDX, IDC_ARCHIVE_TYPE, m_strStyleType);
    DDX_Text(pDX, IDC_ARCHIVE_STYLE, m_strStyleName);
}

BOOL CUserArchiveDlg::OnInitDialog()
{
    m_record.Clear();
    m_strClient.Empty();
    m_strContract.Empty();
    m_strRemark.Empty();
    CDialog::OnInitDialog();
    // The record's slots, less their NULs.
    static_cast<CEdit*>(GetDlgItem(IDC_ARCHIVE_CLIENT))->LimitText((int)kSaleClient.nSize - 1);
    static_cast<CEdit*>(GetDlgItem(IDC_ARCHIVE_CONTRACT))->LimitText((int)kSaleContract.nSize - 1);
    static_cast<CEdit*>(GetDlgItem(IDC_ARCHIVE_REMARK))->LimitText((int)kSaleRemark.nSize - 1);
    return TRUE;
}

void CUserArchiveDlg::OnOK()
{
    UpdateData(TRUE);
    // Both become section and key names of the client files: they must read back as typed.
    if (!IsClientFileName((LPCTSTR)m_strClient) || !IsClientFileName((LPCTSTR)m_strContract)) {
        AfxShowMessageBox(m_hWnd,
                          "Client name and contract number can't hold [ ] = , begin with ; or begin or end with a blank!",
                          "Warning", MB_OK | MB_ICONWARNING);
        return;
    }
    m_record = SaleRecord::Order((LPCTSTR)m_strClient, (LPCTSTR)m_strContract, (LPCTSTR)m_strStyleName,
                                 (LPCTSTR)MorvaneProfile().m_strUserField2, (LPCTSTR)m_strRemark);
    EndDialog(IDOK);
}
