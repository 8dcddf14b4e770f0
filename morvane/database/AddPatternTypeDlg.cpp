#include "AddPatternTypeDlg.h"

#include "database/StyleFiles.h"
#include "database/TextListFile.h"
#include "res/resource.h"

CAddPatternTypeDlg::CAddPatternTypeDlg(CWnd* pParent) : CDialog(IDD_ADD_PATTERN_TYPE, pParent) {}

void CAddPatternTypeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PATTERN_TYPES, m_comboTypes);
}

BOOL CAddPatternTypeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString path = PatternFile("banxi.nam");
    m_comboTypes.ResetContent();
    if (WaitForFile(this, path, " Can't Find!"))
        LoadTextList(this, path, nullptr, &m_comboTypes);
    return TRUE;
}

void CAddPatternTypeDlg::OnOK()
{
    int nSel = m_comboTypes.GetCurSel();
    m_strPatternType.Empty();
    if (nSel >= 0)
        m_comboTypes.GetLBText(nSel, m_strPatternType);
    UpdateData(FALSE);
    EndDialog(IDOK);
}
