#include "StyleTypeDlg.h"

#include "StyleTypeNames.h"
#include "app/MorvaneState.h"
#include "core/StyleIndex.h"
#include "database/StyleFiles.h"
#include "frame/MainFrm.h"
#include "frame/MorvaneView.h"
#include "res/resource.h"
#include "tree/DatabaseTreeCtrl.h"
#include "tree/LeftView.h"
#include "tree/NodeKinds.h"

#include <string>

namespace {

CString TypesFile() { return PatternFile("styles.set"); }
CString IndexFile() { return PatternFile("style.set"); }

void ShowWriteFailure(CWnd* pOwner, LPCTSTR lpszText)
{
    AfxShowMessageBox(pOwner->GetSafeHwnd(), lpszText, "Error", MB_OK | MB_ICONERROR);
}

// Moves a type's section of the style index whole, however long it is: a cut section would
// drop styles from the index. The new key is in the type list before the old one goes, so a
// failure leaves the styles under one name or both, never under none.
BOOL RenameType(const CString& strOld, const CString& strNew)
{
    std::string section;
    if (!ReadWholeSection(IndexFile(), strOld, section))
        return FALSE;
    if (!section.empty() && !WritePrivateProfileSection(strNew, section.c_str(), IndexFile()))
        return FALSE;
    return WritePrivateProfileString("styles", strNew, "", TypesFile()) &&
           WritePrivateProfileString("styles", strOld, nullptr, TypesFile()) &&
           WritePrivateProfileString(strOld, nullptr, nullptr, IndexFile());
}

} // namespace

BEGIN_MESSAGE_MAP(CStyleTypeDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_TYPE_LIST, OnSelectType)
    ON_CBN_EDITCHANGE(IDC_TYPE_LIST, OnEditType)
    ON_BN_CLICKED(IDC_ADD_TYPE, OnAddType)
    ON_BN_CLICKED(IDC_DELETE_TYPE, OnDeleteType)
    ON_BN_CLICKED(IDC_RETURN_DELETE, OnReturnDelete)
    ON_EN_CHANGE(IDC_NEW_TYPE_NAME, OnNewNameChange)
    ON_BN_CLICKED(IDC_MODIFY_NAME, OnModifyName)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CStyleTypeDlg::CStyleTypeDlg(CWnd* pParent) : CDialog(IDD_STYLE_TYPE, pParent) {}

void CStyleTypeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TYPE_LIST, m_comboTypes);
    DDX_Text(pDX, IDC_TYPE_COUNT, m_strCount);
    DDX_Text(pDX, IDC_NEW_TYPE_NAME, m_strNewName);
}

int CStyleTypeDlg::FindType(LPCTSTR lpszName) const
{
    for (int i = 0; i < m_comboTypes.GetCount(); ++i)
        if (SameTypeName(TypeAt(i), lpszName))
            return i;
    return -1;
}

CString CStyleTypeDlg::TypeAt(int nIndex) const
{
    CString text;
    m_comboTypes.GetLBText(nIndex, text);
    return text;
}

void CStyleTypeDlg::ShowCount(int nCount)
{
    m_strCount.Format("%d", nCount);
    SetDlgItemText(IDC_TYPE_COUNT, m_strCount);
}

void CStyleTypeDlg::Enable(UINT nID, BOOL bEnable) { GetDlgItem(nID)->EnableWindow(bEnable); }

BOOL CStyleTypeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_comboTypes.LimitText(kTypeNameMax);
    static_cast<CEdit*>(GetDlgItem(IDC_NEW_TYPE_NAME))->LimitText(kTypeNameMax);
    MorvaneArchiver().m_nTypeChoice = 0;
    BOOL bAbort = FALSE;
    std::vector<CString> lines;
    CString path = TypesFile();
    for (;;) {
        if (AfxFileExists(path)) {
            lines = ReadSectionLines(path, "styles");
            break;
        }
        int nAnswer = AfxShowMessageBox(m_hWnd, path + "Can't find!", "Warning", MB_ABORTRETRYIGNORE | MB_ICONWARNING);
        if (nAnswer == IDRETRY)
            continue;
        bAbort = nAnswer == IDABORT;
        break;
    }
    for (const CString& line : lines)
        m_comboTypes.AddString(SectionLineKey((LPCTSTR)line).c_str());

    // The current style type stays as it is until "Select Exit" chooses one.
    int nSel = FindType(MorvaneProfile().m_strStyleType);
    if (nSel < 0 && m_comboTypes.GetCount() > 0)
        nSel = 0;
    if (nSel >= 0) {
        m_comboTypes.SetCurSel(nSel);
        m_strSelectedType = TypeAt(nSel);
        Enable(IDC_DELETE_TYPE, TRUE);
    } else {
        m_strSelectedType.Empty();
        SetDlgItemText(IDOK, "Close");
        Enable(IDC_DELETE_TYPE, FALSE);
    }
    ShowCount((int)lines.size());
    Enable(IDC_ADD_TYPE, FALSE);
    Enable(IDOK, TRUE);
    Enable(IDC_RETURN_DELETE, FALSE);
    Enable(IDC_MODIFY_NAME, FALSE);
    m_deletedTypes.RemoveAll();
    if (bAbort)
        EndDialog(IDOK);
    return TRUE;
}

void CStyleTypeDlg::OnSelectType()
{
    Enable(IDC_ADD_TYPE, FALSE);
    Enable(IDOK, TRUE);
    Enable(IDC_DELETE_TYPE, TRUE);
    Enable(IDC_MODIFY_NAME, FALSE);
    int nSel = m_comboTypes.GetCurSel();
    m_strSelectedType = nSel >= 0 ? TypeAt(nSel) : CString();
}

void CStyleTypeDlg::OnEditType()
{
    Enable(IDOK, FALSE);
    Enable(IDC_DELETE_TYPE, FALSE);
    Enable(IDC_MODIFY_NAME, FALSE);
    CString text;
    m_comboTypes.GetWindowText(text);
    if (text.IsEmpty())
        Enable(IDC_ADD_TYPE, FALSE);
    else if (FindType(text) < 0)
        Enable(IDC_ADD_TYPE, TRUE);
}

void CStyleTypeDlg::OnAddType()
{
    m_comboTypes.SetEditSel(0, -1);
    CString text;
    m_comboTypes.GetWindowText(text);
    if (text.IsEmpty() || FindType(text) >= 0 || RefuseForbiddenTypeName(this, text))
        return;
    if (!WritePrivateProfileString("styles", text, "", TypesFile())) {
        ShowWriteFailure(this, "Fail to add the style type!");
        return;
    }
    m_comboTypes.AddString(text);
    CMainFrame* pFrame = MorvaneMainFrame();
    if (CLeftView* pTreeView = pFrame != nullptr ? pFrame->GetLeftView() : nullptr) {
        if (HTREEITEM hRoot = pTreeView->GetTree().GetRootItem())
            pTreeView->InsertNode(hRoot, kNodeStyleType, text, kImageStyleType, kImageStyleType);
    }
    m_comboTypes.SetWindowText("");
    ShowCount(m_comboTypes.GetCount());
    Enable(IDC_ADD_TYPE, FALSE);
    SetDlgItemText(IDOK, "Select Exit");
}

void CStyleTypeDlg::OnDeleteType()
{
    int nSel = m_comboTypes.GetCurSel();
    if (nSel < 0)
        return;
    CString type = TypeAt(nSel);
    if (!ReadSectionLines(IndexFile(), type).empty()) {
        AfxShowMessageBox(m_hWnd, "Can't delete this type!\nPLS delete all styles in this type first!", "Warning",
                          MB_OK | MB_ICONWARNING);
        return;
    }
    if (!WritePrivateProfileString(type, nullptr, nullptr, IndexFile()) ||
        !WritePrivateProfileString("styles", type, nullptr, TypesFile())) {
        ShowWriteFailure(this, "Fail to delete the type!");
        return;
    }
    Enable(IDC_ADD_TYPE, FALSE);
    Enable(IDOK, FALSE);
    Enable(IDC_DELETE_TYPE, FALSE);
    Enable(IDC_MODIFY_NAME, FALSE);
    Enable(IDC_RETURN_DELETE, TRUE);
    m_comboTypes.DeleteString((UINT)nSel);
    m_comboTypes.SetWindowText("");
    m_strSelectedType.Empty();
    if (m_comboTypes.GetCount() == 0) {
        SetDlgItemText(IDOK, "Close");
        Enable(IDOK, TRUE);
    }
    m_deletedTypes.Add(type);
    ShowCount(m_comboTypes.GetCount());
}

void CStyleTypeDlg::OnReturnDelete()
{
    INT_PTR nLast = m_deletedTypes.GetSize() - 1;
    if (nLast < 0)
        return;
    CString type = m_deletedTypes[nLast];
    m_deletedTypes.RemoveAt(nLast);
    if (FindType(type) < 0)
        m_comboTypes.AddString(type);
    if (m_deletedTypes.GetSize() == 0)
        Enable(IDC_RETURN_DELETE, FALSE);
    for (int i = 0; i < m_comboTypes.GetCount(); ++i) {
        if (!WritePrivateProfileString("styles", TypeAt(i), "", TypesFile())) {
            ShowWriteFailure(this, "Fail to add the style type!");
            break;
        }
    }
    ShowCount(m_comboTypes.GetCount());
}

void CStyleTypeDlg::OnNewNameChange()
{
    CWnd* pEdit = GetDlgItem(IDC_NEW_TYPE_NAME);
    Enable(IDC_ADD_TYPE, FALSE);
    Enable(IDOK, FALSE);
    Enable(IDC_DELETE_TYPE, FALSE);
    Enable(IDC_MODIFY_NAME, pEdit->GetWindowTextLength() != 0);
}

void CStyleTypeDlg::OnModifyName()
{
    GetDlgItemText(IDC_NEW_TYPE_NAME, m_strNewName);
    int nSel = m_comboTypes.GetCurSel();
    if (m_strNewName.IsEmpty() || nSel < 0) {
        AfxShowMessageBox(m_hWnd, "PLS select one type's name", "Warning", MB_OK | MB_ICONWARNING);
        return;
    }
    if (RefuseForbiddenTypeName(this, m_strNewName))
        return;
    // A name in use, or one whose section the index still holds, would take over its styles.
    if (FindType(m_strNewName) >= 0 || !ReadSectionLines(IndexFile(), m_strNewName).empty()) {
        ShowTypeNameExists(this);
        return;
    }
    Enable(IDC_ADD_TYPE, FALSE);
    Enable(IDOK, FALSE);
    Enable(IDC_DELETE_TYPE, FALSE);
    Enable(IDC_RETURN_DELETE, FALSE);
    CString old = TypeAt(nSel);
    if (!RenameType(old, m_strNewName)) {
        ShowWriteFailure(this, "Fail to modify the type name!");
        return;
    }
    m_comboTypes.DeleteString((UINT)nSel);
    m_comboTypes.SetCurSel(m_comboTypes.AddString(m_strNewName));
    m_strSelectedType = m_strNewName;
    m_strNewName.Empty();
    SetDlgItemText(IDC_NEW_TYPE_NAME, "");
}

void CStyleTypeDlg::OnOK()
{
    CMainFrame* pFrame = MorvaneMainFrame();
    if (CMorvaneView* pList = pFrame != nullptr ? pFrame->GetListView() : nullptr)
        pFrame->SetActiveView(pList);
    int nSel = m_comboTypes.GetCurSel();
    if (nSel < 0) {
        EndDialog(IDCANCEL);
        return;
    }
    CUserProfile& profile = MorvaneProfile();
    profile.m_strStyleType = TypeAt(nSel);
    profile.m_strStyleName.Empty();
    MorvaneArchiver().m_nTypeChoice = 1;
    EndDialog(IDOK);
    if (pFrame != nullptr)
        pFrame->SendMessage(WM_COMMAND, ID_REFRESH);
}

void CStyleTypeDlg::OnClose() { EndDialog(IDOK); }
