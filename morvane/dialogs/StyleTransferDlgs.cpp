#include "StyleTransferDlgs.h"

#include "FolderDialog.h"
#include "core/ExchangeNames.h"
#include "core/StyleNames.h"
#include "database/StyleFiles.h"
#include "database/StyleTransfer.h"
#include "frame/MainFrm.h"
#include "res/resource.h"
#include "tree/DatabaseTreeCtrl.h"
#include "tree/LeftView.h"
#include "tree/NodeKinds.h"

namespace {

const char kForbiddenText[] = "Nonlicet characters include this \n ? * < > [ ] | / \\ & ! , . :  Blank \n 〉《 ！ ， 。、 —";

// The chooser opens in the folder of its initial file name: a name is made up below a folder
// or a bare drive.
const char kChooserFileName[] = "\\asd.exe";

BOOL IsBareDrive(const CString& strText) { return strText.GetLength() == 2 && strText[1] == ':'; }

} // namespace

// ---------------------------------------------------------------- export

BEGIN_MESSAGE_MAP(CExportStyleDlg, CDialog)
    ON_BN_CLICKED(IDC_TRANSFER_BROWSE, OnBrowse)
END_MESSAGE_MAP()

CExportStyleDlg::CExportStyleDlg(CMainFrame* pFrame) : CDialog(IDD_EXPORT_STYLE, pFrame), m_pFrame(pFrame) {}

BOOL CExportStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GotoDlgCtrl(GetDlgItem(IDC_EXPORT_PATH));
    return FALSE;
}

BOOL CExportStyleDlg::SelectedStyle(HTREEITEM& hStyle, HTREEITEM& hType) const
{
    CDatabaseTreeCtrl* pTree = m_pFrame->GetTree();
    hStyle = pTree->GetSelectedItem();
    hType = hStyle != nullptr ? pTree->GetParentItem(hStyle) : nullptr;
    return hType != nullptr && pTree->NodeKind(hStyle) == kNodeStyle;
}

void CExportStyleDlg::OnBrowse()
{
    HTREEITEM hStyle, hType;
    if (!SelectedStyle(hStyle, hType))
        return;
    CString label = m_pFrame->GetTree()->GetItemText(hStyle);
    CString text;
    GetDlgItemText(IDC_EXPORT_PATH, text);
    if (!text.IsEmpty())
        g_folderDialogFileName = IsBareDrive(text) ? text + kChooserFileName : text;
    CFolderDialog dlg("Select file");
    if (dlg.DoModal() != IDOK)
        return;
    CString target = ExportTargetPath((LPCTSTR)dlg.GetFolder(), (LPCTSTR)label).c_str();
    g_folderDialogFileName = target;
    SetDlgItemText(IDC_EXPORT_PATH, target);
}

void CExportStyleDlg::OnOK()
{
    CString target;
    GetDlgItemText(IDC_EXPORT_PATH, target);
    if (target.IsEmpty()) {
        AfxShowMessageBox(m_hWnd, "No export path!", "Prompt", MB_OK);
        return;
    }
    g_folderDialogFileName = target;
    HTREEITEM hStyle, hType;
    if (!SelectedStyle(hStyle, hType))
        return;
    // An earlier export of the same name is covered only when the user says so.
    if (AfxFileExists(target) || AfxFileExists(target + ".Zip")) {
        if (AfxShowMessageBox(m_hWnd, "This catalog already exist, cover it?", "Prompt",
                              MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
            return;
    }
    CDatabaseTreeCtrl* pTree = m_pFrame->GetTree();
    CString type = pTree->GetItemText(hType);
    CString name = StyleNameOfNode(pTree->GetItemText(hStyle));
    CString folder = GetStyleFolder(type, name);
    // Without its own folder a style would take the whole pattern folder along.
    if (folder.IsEmpty() || !AfxFolderExists(folder)) {
        CString shown = folder;
        if (shown.IsEmpty()) {
            char value[kSectionBufferSize];
            GetPrivateProfileString(type, name, "", value, sizeof value, PatternFile("style.set"));
            shown = PatternFile(CString(value).SpanExcluding(","));
        }
        AfxShowMessageBox(m_hWnd, shown + " Can't find!", "Warning", MB_OK | MB_ICONWARNING);
        return;
    }
    CTransferBox box;
    if (!ExportStyleFolder(folder, target, box)) {
        AfxShowMessageBox(m_hWnd, box.strText, box.strCaption, box.nType);
        return;
    }
    EndDialog(IDOK);
    AfxShowMessageBox(m_hWnd, "Succeed to export the style!", "Prompt", MB_OK);
}

// ---------------------------------------------------------------- import

BEGIN_MESSAGE_MAP(CImportStyleDlg, CDialog)
    ON_BN_CLICKED(IDC_TRANSFER_BROWSE, OnBrowse)
    ON_BN_CLICKED(IDC_IMPORT_BROWSE_ZIP, OnBrowseZip)
END_MESSAGE_MAP()

CImportStyleDlg::CImportStyleDlg(CMainFrame* pFrame) : CDialog(IDD_IMPORT_STYLE, pFrame), m_pFrame(pFrame) {}

void CImportStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMPORT_NAME, m_comboNames);
}

BOOL CImportStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GotoDlgCtrl(GetDlgItem(IDC_IMPORT_SOURCE));
    CDatabaseTreeCtrl* pTree = m_pFrame->GetTree();
    HTREEITEM hItem = pTree->GetSelectedItem();
    // Only a style type node names a section of the index.
    if (hItem != nullptr && pTree->NodeKind(hItem) == kNodeStyleType) {
        m_strType = pTree->GetItemText(hItem);
        SetDlgItemText(IDC_IMPORT_TYPE, m_strType);
        for (const CString& name : ReadSectionKeys(PatternFile("style.set"), m_strType))
            m_comboNames.AddString(name);
    }
    return FALSE;
}

void BrowseImportFolder(CDialog* pDlg, int nSourceID)
{
    CString text;
    pDlg->GetDlgItemText(nSourceID, text);
    if (!text.IsEmpty())
        g_folderDialogFileName = text + kChooserFileName;
    CFolderDialog dlg("Select file");
    if (dlg.DoModal() == IDOK)
        pDlg->SetDlgItemText(nSourceID, dlg.GetFolder());
}

void BrowseImportArchive(CDialog* pDlg, int nSourceID)
{
    CFileDialog dlg(TRUE, "Zip", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "(*.Zip) | *.Zip||", pDlg);
    if (dlg.DoModal() == IDOK)
        pDlg->SetDlgItemText(nSourceID, dlg.GetPathName());
}

void CImportStyleDlg::OnBrowse() { BrowseImportFolder(this, IDC_IMPORT_SOURCE); }

void CImportStyleDlg::OnBrowseZip() { BrowseImportArchive(this, IDC_IMPORT_SOURCE); }

void CImportStyleDlg::Refuse(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    AfxShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

void CImportStyleDlg::OnOK()
{
    GetDlgItemText(IDC_IMPORT_SOURCE, m_strSource);
    g_folderDialogFileName = m_strSource;
    if (m_strSource.IsEmpty())
        return Refuse("Pls select a catalog!", "Warning", MB_OK | MB_ICONWARNING);
    m_comboNames.GetWindowText(m_strName);
    if (m_strName.IsEmpty())
        return Refuse("PLS input style name!", "Warning", MB_OK | MB_ICONWARNING);
    if (HasForbiddenChars(m_strName) == 1)
        return Refuse(kForbiddenText, "There are nonlicet characters in the style name", MB_OK | MB_ICONWARNING);
    // Without a style type the entry would go to a section no type shows.
    if (m_strType.IsEmpty())
        return Refuse("Pls select a style type!", "Warning", MB_OK | MB_ICONWARNING);
    // The index's keys ignore letter case: "coat" would take over the entry of "Coat".
    for (const CString& name : ReadSectionKeys(PatternFile("style.set"), m_strType)) {
        if (IsSameStyleName((LPCTSTR)name, (LPCTSTR)m_strName))
            return Refuse("Style name is same with existent sytly name!", "Error", MB_OK | MB_ICONERROR);
    }

    CString folder;
    CTransferBox box;
    if (!ImportStyle(m_strSource, m_strType, m_strName, folder, box))
        return Refuse(box.strText, box.strCaption, box.nType);

    CDatabaseTreeCtrl* pTree = m_pFrame->GetTree();
    HTREEITEM hType = pTree->GetSelectedItem();
    if (hType != nullptr) {
        pTree->SelectItem(hType);
        m_pFrame->GetLeftView()->RefreshTypeNode(hType, TRUE);
        m_pFrame->FillList();
    }
    EndDialog(IDOK);
    AfxShowMessageBox(m_hWnd, "Succeed to import style", "Prompt", MB_OK);
}
