#include "DeleteStyleDlg.h"

#include "app/MorvaneState.h"
#include "core/ClientFiles.h"
#include "core/StyleIndex.h"
#include "database/FolderCopy.h"
#include "database/OrderFiles.h"
#include "database/StyleFiles.h"
#include "frame/MainFrm.h"
#include "frame/MorvaneView.h"
#include "res/resource.h"
#include "tree/DatabaseTreeCtrl.h"
#include "tree/NodeKinds.h"
#include "tree/StyleNodes.h"

namespace {

const char kWarningTitle[] = "Warning(Revor evarevoziz evavod Ver6.5)";
const char kInfoTitle[] = "Info(Revor evarevoziz evavod Ver6.5)";

// Retry or Cancel with "<path> Can't find!" until the file exists; FALSE on Cancel.
BOOL WaitForIndexFile(CWnd* pOwner, const CString& strPath)
{
    while (!AfxFileExists(strPath)) {
        if (AfxShowMessageBox(pOwner->m_hWnd, strPath + " Can't find!", kWarningTitle, MB_RETRYCANCEL | MB_ICONWARNING) !=
            IDRETRY)
            return FALSE;
    }
    return TRUE;
}

} // namespace

BEGIN_MESSAGE_MAP(CDeleteStyleDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_DELETE_STYLES, OnSelectStyle)
    ON_BN_CLICKED(IDC_MARK_STYLE, OnDelete)
    ON_CBN_SELCHANGE(IDC_DELETE_TYPES, OnTypeChange)
END_MESSAGE_MAP()

CDeleteStyleDlg::CDeleteStyleDlg(CWnd* pParent) : CDialog(IDD_DELETE_STYLE, pParent), m_nMarked(0) {}

void CDeleteStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DELETE_TYPES, m_comboTypes);
    DDX_Control(pDX, IDC_DELETE_STYLES, m_listStyles);
    DDX_Text(pDX, IDC_DELETED_STYLE, m_strDeletedStyle);
    DDX_Text(pDX, IDC_DELETE_COUNT, m_strStyleAmount);
}

// ---------------------------------------------------------------- the deletion steps

CString CDeleteStyleDlg::FolderOfStyle(LPCTSTR lpszStyle, LPCTSTR lpszType)
{
    // Only a plain number names a style folder: a value like "," or ",Des\..." would
    // otherwise lead to the pattern folder, and every style in it.
    return GetStyleFolder(lpszType, lpszStyle);
}

void CDeleteStyleDlg::RemoveFolder(LPCTSTR lpszFolder) { DeleteFolder(lpszFolder); }

void CDeleteStyleDlg::DeleteStyleFiles(LPCTSTR lpszStyle, LPCTSTR lpszType)
{
    CString folder = FolderOfStyle(lpszStyle, lpszType);
    if (!folder.IsEmpty())
        RemoveFolder(folder);
    WritePrivateProfileString(lpszType, lpszStyle, nullptr, PatternFile("style.set"));
    const CUserProfile& profile = MorvaneProfile();
    CClientFiles clients = ReadClientFiles(profile.m_strPatternFolder);
    for (const std::string& contract : clients.ContractsHolding(lpszStyle, lpszType)) {
        WritePrivateProfileString(contract.c_str(), lpszStyle, nullptr, PatternFile(kContractFile));
        WritePrivateProfileString(profile.m_strUserName, lpszStyle, nullptr, PatternFile(kOpcodeFile));
    }
}

void CDeleteStyleDlg::DeleteStyle(const CString& strStyle, const CString& strType)
{
    DeleteStyleFiles(strStyle, strType);
    if (CMainFrame* pFrame = MorvaneMainFrame()) {
        CDatabaseTreeCtrl& tree = *pFrame->GetTree();
        if (HTREEITEM hStyle = FindStyleNode(tree, FindTypeNode(tree, strType), strStyle))
            tree.DeleteItem(hStyle);
    }
    CUserProfile& profile = MorvaneProfile();
    if (profile.m_strStyleName == strStyle && profile.m_strStyleType == strType) {
        profile.m_strStyleName.Empty();
        profile.m_strStyleType.Empty();
    }
}

// ---------------------------------------------------------------- the dialog

void CDeleteStyleDlg::ListStyles()
{
    m_listStyles.ResetContent();
    for (const CString& line : ReadSectionLines(PatternFile("style.set"), m_strType))
        m_listStyles.AddString(SectionLineKey((LPCTSTR)line).c_str());
}

BOOL CDeleteStyleDlg::OnInitDialog()
{
    m_strDeletedStyle.Empty();
    m_strStyleAmount.Empty();
    m_strTreeStyle.Empty();
    m_strType.Empty();
    m_nMarked = 0;
    m_marks.clear();
    CDialog::OnInitDialog();
    GetDlgItem(IDC_MARK_STYLE)->EnableWindow(FALSE);

    CMainFrame* pFrame = MorvaneMainFrame();
    CDatabaseTreeCtrl* pTree = pFrame != nullptr ? pFrame->GetTree() : nullptr;
    HTREEITEM hItem = pTree != nullptr ? pTree->GetSelectedItem() : nullptr;
    HTREEITEM hParent = hItem != nullptr ? pTree->GetParentItem(hItem) : nullptr;
    // Only a style node names a style; a piece or a size would name one of its parent's texts.
    if (hParent == nullptr || pTree->NodeKind(hItem) != kNodeStyle)
        return TRUE;
    m_strTreeStyle = StyleNameOfNode(pTree->GetItemText(hItem));
    m_strType = pTree->GetItemText(hParent);

    if (WaitForIndexFile(this, PatternFile("Styles.set"))) {
        m_comboTypes.ResetContent();
        for (const CString& line : ReadSectionLines(PatternFile("Styles.set"), "styles"))
            m_comboTypes.AddString(SectionLineKey((LPCTSTR)line).c_str());
        // The whole name: a prefix would choose another type of the list.
        int nType = m_comboTypes.FindStringExact(-1, m_strType);
        if (nType < 0) {
            AfxShowMessageBox(m_hWnd, "No Style!", kInfoTitle, MB_OK);
        } else {
            m_comboTypes.SetCurSel(nType);
            m_comboTypes.GetLBText(nType, m_strType);
            if (WaitForIndexFile(this, PatternFile("style.set")))
                ListStyles();
        }
    }
    m_strStyleAmount.Format("%d", m_listStyles.GetCount());
    m_strDeletedStyle = m_strTreeStyle;
    UpdateData(FALSE);
    return TRUE;
}

void CDeleteStyleDlg::OnSelectStyle()
{
    int nSel = m_listStyles.GetCurSel();
    if (nSel >= 0)
        m_listStyles.GetText(nSel, m_strDeletedStyle);
    UpdateData(FALSE);
    GetDlgItem(IDC_MARK_STYLE)->EnableWindow(TRUE);
}

void CDeleteStyleDlg::OnDelete()
{
    int nSel = m_listStyles.GetCurSel();
    if (nSel >= 0) {
        CString style;
        m_listStyles.GetText(nSel, style);
        ++m_nMarked;
        m_marks.push_back(Mark{style, m_strType});
        m_listStyles.DeleteString((UINT)nSel);
        m_strDeletedStyle.Empty();
    }
    m_strStyleAmount.Format("%d", m_listStyles.GetCount());
    UpdateData(FALSE);
}

void CDeleteStyleDlg::OnTypeChange()
{
    if (m_nMarked >= 1) {
        if (AfxMessageBox("Sure to delete the style?", MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
            // Each under the type it was marked in, whatever shows now.
            for (const Mark& mark : m_marks)
                DeleteStyle(mark.strStyle, mark.strType);
            m_marks.clear();
            m_nMarked = 0;
        } else {
            GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
        }
    }
    if (m_nMarked < 1)
        m_nMarked = 0;
    int nType = m_comboTypes.GetCurSel();
    m_strType.Empty();
    if (nType >= 0)
        m_comboTypes.GetLBText(nType, m_strType);
    ListStyles();
    m_strDeletedStyle.Empty();
    if (m_listStyles.GetCount() > 0) {
        m_listStyles.SetCurSel(0);
        m_listStyles.GetText(0, m_strDeletedStyle);
    }
    m_strStyleAmount.Format("%d", m_listStyles.GetCount());
    UpdateData(FALSE);
    GetDlgItem(IDC_MARK_STYLE)->EnableWindow(FALSE);
}

void CDeleteStyleDlg::OnOK()
{
    // What the field shows is what goes; with nothing in it nothing does.
    CString style = m_strDeletedStyle;
    CString type = m_strType;
    if (style.IsEmpty()) {
        EndDialog(IDOK);
        return;
    }
    DeleteStyle(style, type);
    CMainFrame* pFrame = MorvaneMainFrame();
    if (pFrame != nullptr) {
        if (CMorvaneView* pList = pFrame->GetListView())
            pFrame->SetActiveView(pList);
        CDatabaseTreeCtrl& tree = *pFrame->GetTree();
        if (HTREEITEM hType = FindTypeNode(tree, type))
            tree.SelectItem(hType);
        pFrame->FillList();
    }
    EndDialog(IDOK);
    AfxShowMessageBox(pFrame != nullptr ? pFrame->m_hWnd : m_hWnd, "Succeed to delete the style", "Prompt", MB_OK);
}
