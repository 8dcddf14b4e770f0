#include "SetSizesDlg.h"

#include "app/MorvaneState.h"
#include "core/StyleNames.h"
#include "database/SizeLists.h"
#include "res/resource.h"

namespace {

const UINT kNameBoxIds[kSizeListNames] = {
    1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1011, 1012, 1013, 1014,
    1065, 1066, 1067, 1068, 1069, 1070, 1071, 1072, 1073, 1074, 1075, 1076, 1077, 1078,
    1079, 1080, 1081, 1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1090,
};
static_assert(IDC_SIZE_NAME_10 == 1009 && IDC_SIZE_NAME_11 == 1011 && IDC_SIZE_NAME_15 == 1065 &&
                  IDC_SIZE_NAME_40 == 1090,
              "the boxes' ids");

int NameOfBox(UINT nID)
{
    for (int k = 0; k < kSizeListNames; ++k)
        if (kNameBoxIds[k] == nID)
            return k;
    return -1;
}

} // namespace

BEGIN_MESSAGE_MAP(CSetSizesDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_LIST_NO, OnSelectList)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_SIZE_NAME_1, IDC_SIZE_NAME_10, OnNameChange)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_SIZE_NAME_11, IDC_SIZE_NAME_14, OnNameChange)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_SIZE_NAME_15, IDC_SIZE_NAME_40, OnNameChange)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_SIZE_NAME_1, IDC_SIZE_NAME_10, OnNameKillFocus)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_SIZE_NAME_11, IDC_SIZE_NAME_14, OnNameKillFocus)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_SIZE_NAME_15, IDC_SIZE_NAME_40, OnNameKillFocus)
END_MESSAGE_MAP()

CSetSizesDlg::CSetSizesDlg(CWnd* pParent)
    : CDialog(IDD_SET_SIZES, pParent), m_nListIndex(0), m_bModified(FALSE), m_bShowing(FALSE)
{
}

UINT CSetSizesDlg::NameBoxId(int nName) { return nName >= 0 && nName < kSizeListNames ? kNameBoxIds[nName] : 0; }

void CSetSizesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST_NO, m_comboListNo);
    for (int k = 0; k < kSizeListNames; ++k)
        DDX_Text(pDX, (int)kNameBoxIds[k], m_strBoxes[k]);
}

BOOL CSetSizesDlg::OnInitDialog()
{
    SizeListBuffer().Clear();
    m_bModified = FALSE;
    for (int k = 0; k < kSizeListNames; ++k) {
        m_strBoxes[k].Empty();
        m_strNames[k].Empty();
    }
    m_bShowing = TRUE;
    CDialog::OnInitDialog();
    m_bShowing = FALSE;
    for (UINT nID : kNameBoxIds)
        static_cast<CEdit*>(GetDlgItem(nID))->LimitText((int)kSizeNameMax);
    m_comboListNo.ResetContent();
    for (int i = 1; i <= kSizeListsOffered; ++i) {
        CString number;
        number.Format("%d", i);
        m_comboListNo.AddString(number);
    }
    m_nListIndex = MorvaneArchiver().GetListNo();
    m_comboListNo.SetCurSel(m_nListIndex);
    LoadList(m_nListIndex);
    return TRUE;
}

void CSetSizesDlg::LoadList(int nIndex)
{
    CSizeListRecord& record = SizeListBuffer();
    CString path = SizeSetPath();
    if (!AfxFileExists(path)) {
        // Declined, the list shows empty names: nothing of another list may stay to be saved
        // under this number.
        record.Clear();
        if (AfxShowMessageBox(m_hWnd, path + "Can't find, found a new one?", "Warning", MB_OKCANCEL) == IDOK)
            CreateSizeSet(path);
    }
    if (AfxFileExists(path))
        ReadSizeList(path, nIndex, record);
    for (int k = 0; k < kSizeListNames; ++k)
        m_strNames[k] = record.Name(k).c_str();
    m_bModified = FALSE;
    ShowNames();
}

void CSetSizesDlg::ShowNames()
{
    for (int k = 0; k < kSizeListNames; ++k)
        m_strBoxes[k] = m_strNames[k];
    m_bShowing = TRUE;
    UpdateData(FALSE);
    m_bShowing = FALSE;
}

void CSetSizesDlg::OnSelectList()
{
    for (int k = 0; k < kSizeListNames; ++k)
        m_strNames[k].Empty();
    ShowNames();
    int nSel = m_comboListNo.GetCurSel();
    if (nSel < 0)
        return;
    m_nListIndex = nSel;
    LoadList(m_nListIndex);
}

void CSetSizesDlg::OnNameChange(UINT nID)
{
    int k = NameOfBox(nID);
    if (m_bShowing || k < 0)
        return;
    UpdateData(TRUE);
    m_strNames[k] = m_strBoxes[k];
    if (HasForbiddenChars(m_strNames[k])) {
        AfxShowMessageBox(m_hWnd,
                          "The nonlicet character include this\n ? * < > [ ] | / \\ & ! , . :  Blank \n 〉《 ！ ， 。、 —",
                          "There are nonlicet character in spec name", MB_OK | MB_ICONWARNING);
        return;
    }
    m_bModified = TRUE;
}

void CSetSizesDlg::OnNameKillFocus(UINT) { SaveList(); }

void CSetSizesDlg::SaveList()
{
    if (!m_bModified || m_comboListNo.GetCurSel() < 0)
        return;
    CSizeListRecord& record = SizeListBuffer();
    // Size names become piece file extensions: a name with a forbidden character leaves its
    // slot as it was last saved.
    for (int k = 0; k < kSizeListNames; ++k)
        if (!HasForbiddenChars(m_strNames[k]))
            record.SetName(k, (LPCTSTR)m_strNames[k]);
    WriteSizeList(SizeSetPath(), m_nListIndex, record);
    m_bModified = FALSE;
}

void CSetSizesDlg::OnOK()
{
    int nSel = m_comboListNo.GetCurSel();
    if (nSel >= 0) {
        m_comboListNo.GetLBText(nSel, m_strListNo);
        MorvaneArchiver().SetListNo(nSel);
    }
    EndDialog(IDOK);
}
