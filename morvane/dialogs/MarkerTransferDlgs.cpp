#include "MarkerTransferDlgs.h"

#include "FolderDialog.h"
#include "StyleTransferDlgs.h"
#include "app/MorvaneState.h"
#include "core/ExchangeNames.h"
#include "core/StyleNames.h"
#include "database/MarkerTransfer.h"
#include "database/StyleFiles.h"
#include "frame/MainFrm.h"
#include "frame/MorvaneView.h"
#include "res/resource.h"
#include "tree/DatabaseTreeCtrl.h"
#include "tree/LeftView.h"
#include "tree/NodeKinds.h"

namespace {

const char kForbiddenText[] = "Nonlicet characters include this\n ? * < > [ ] | / \\ & ! , . :  Blank \n 〉《 ！ ， 。、 —";

// The warning the program holds for a marker whose sheets have no folder; its answer changes
// nothing.
const char kNoCatalogText[] = "Can't find current catalog!";
const UINT kNoCatalogType = MB_RETRYCANCEL | MB_ICONWARNING;

} // namespace

// ---------------------------------------------------------------- export

BEGIN_MESSAGE_MAP(CExportMarkerDlg, CDialog)
    ON_BN_CLICKED(IDC_TRANSFER_BROWSE, OnBrowse)
END_MESSAGE_MAP()

CExportMarkerDlg::CExportMarkerDlg(CMainFrame* pFrame) : CDialog(IDD_EXPORT_MARKER, pFrame), m_pFrame(pFrame) {}

BOOL CExportMarkerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GotoDlgCtrl(GetDlgItem(IDC_MARKER_EXPORT_PATH));
    return FALSE;
}

BOOL CExportMarkerDlg::SelectedMarker(HTREEITEM& hMarker, HTREEITEM& hType) const
{
    CDatabaseTreeCtrl* pTree = m_pFrame->GetTree();
    hMarker = pTree->GetSelectedItem();
    hType = hMarker != nullptr ? pTree->GetParentItem(hMarker) : nullptr;
    return hType != nullptr && pTree->NodeKind(hMarker) == kNodeMarker;
}

void CExportMarkerDlg::OnBrowse()
{
    HTREEITEM hMarker, hType;
    if (!SelectedMarker(hMarker, hType))
        return;
    CString name = m_pFrame->GetTree()->GetItemText(hMarker);
    CString text;
    GetDlgItemText(IDC_MARKER_EXPORT_PATH, text);
    // The chooser opens in the folder of its initial file name, a name made up below the text.
    if (!text.IsEmpty())
        g_folderDialogFileName = text + "\\1.exe";
    if (g_folderDialogFileName.GetLength() == 2)
        g_folderDialogFileName += "\\asd.exe";
    CFolderDialog dlg("Select file");
    if (dlg.DoModal() != IDOK)
        return;
    CString target = ExportTargetIn((LPCTSTR)dlg.GetFolder(), (LPCTSTR)name).c_str();
    g_folderDialogFileName = target;
    SetDlgItemText(IDC_MARKER_EXPORT_PATH, target);
}

void CExportMarkerDlg::OnOK()
{
    CString target;
    GetDlgItemText(IDC_MARKER_EXPORT_PATH, target);
    if (target.IsEmpty()) {
        AfxShowMessageBox(m_hWnd, "No import path!", "Prompt", MB_OK);
        return;
    }
    g_folderDialogFileName = target;
    HTREEITEM hMarker, hType;
    if (!SelectedMarker(hMarker, hType))
        return;
    CDatabaseTreeCtrl* pTree = m_pFrame->GetTree();
    CString name = pTree->GetItemText(hMarker);
    CString folder = MarkerFolderOf(pTree->GetItemText(hType), name);
    // Without a folder of its own a marker would take the marker root along, with marker.set
    // and every other marker.
    if (folder.IsEmpty() || !AfxFolderExists(folder)) {
        AfxShowMessageBox(m_hWnd, kNoCatalogText, "Warning", kNoCatalogType);
        return;
    }
    if (target.GetLength() == 2)
        target += "\\" + name;
    // An earlier export of the same name is covered only when the user says so.
    if (AfxFileExists(target) || AfxFileExists(target + ".Zip")) {
        if (AfxShowMessageBox(m_hWnd, "This catalog is existent, cover it?", "Prompt", MB_OKCANCEL | MB_ICONINFORMATION) !=
            IDOK)
            return;
    }
    CTransferBox box;
    if (!ExportMarkerFolder(folder, target, box)) {
        AfxShowMessageBox(m_hWnd, box.strText, box.strCaption, box.nType);
        return;
    }
    AfxShowMessageBox(m_hWnd, "Succed to export the marker!", "Prompt", MB_OK);
    EndDialog(IDOK);
}

// ---------------------------------------------------------------- import

BEGIN_MESSAGE_MAP(CImportMarkerDlg, CDialog)
    ON_BN_CLICKED(IDC_TRANSFER_BROWSE, OnBrowse)
    ON_BN_CLICKED(IDC_IMPORT_BROWSE_ZIP, OnBrowseZip)
END_MESSAGE_MAP()

CImportMarkerDlg::CImportMarkerDlg(CMainFrame* pFrame) : CDialog(IDD_IMPORT_MARKER, pFrame), m_pFrame(pFrame) {}

void CImportMarkerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MARKER_NAME, m_comboNames);
}

BOOL CImportMarkerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CDatabaseTreeCtrl* pTree = m_pFrame->GetTree();
    HTREEITEM hItem = pTree->GetSelectedItem();
    // Only a style type node names a section of marker.set.
    if (hItem != nullptr && pTree->NodeKind(hItem) == kNodeStyleType) {
        m_strType = pTree->GetItemText(hItem);
        SetDlgItemText(IDC_MARKER_TYPE, m_strType);
        CString root = MarkerRoot();
        if (!root.IsEmpty()) {
            for (const CString& name : ReadSectionKeys(root + "\\marker.set", m_strType))
                m_comboNames.AddString(name);
        }
    }
    return TRUE;
}

void CImportMarkerDlg::OnBrowse() { BrowseImportFolder(this, IDC_MARKER_SOURCE); }

void CImportMarkerDlg::OnBrowseZip() { BrowseImportArchive(this, IDC_MARKER_SOURCE); }

void CImportMarkerDlg::Refuse(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    AfxShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

void CImportMarkerDlg::Refuse(const CTransferBox& box) { Refuse(box.strText, box.strCaption, box.nType); }

void CImportMarkerDlg::OnOK()
{
    GetDlgItemText(IDC_MARKER_SOURCE, m_strSource);
    g_folderDialogFileName = m_strSource;
    if (m_strSource.IsEmpty())
        return Refuse("PLS select a catalog!", "Warning", MB_OK | MB_ICONWARNING);
    // Without a marker root the catalogue would be looked for at the root of the drive.
    CString root = MarkerRoot();
    if (root.IsEmpty())
        return Refuse(kNoCatalogText, "Warning", kNoCatalogType);
    CTransferBox box;
    int nSheets = 0;
    if (!CountSourceSheets(m_strSource, nSheets, box))
        return Refuse(box);
    if (nSheets == 0)
        return Refuse("This catalog maybe not the marker catalog, pls check!", "Warning", MB_OK | MB_ICONWARNING);

    m_comboNames.GetWindowText(m_strName);
    if (HasForbiddenChars(m_strName) == 1)
        return Refuse(kForbiddenText, "There are nonlicet characters in the marker", MB_OK | MB_ICONWARNING);
    if (m_strName.IsEmpty())
        return Refuse("PLS input the marker name!", "Warning", MB_OK | MB_ICONWARNING);
    // Without a style type the entry would go to a section no type shows.
    if (m_strType.IsEmpty())
        return Refuse("Pls select a style type!", "Warning", MB_OK | MB_ICONWARNING);
    // marker.set's keys ignore letter case: "coatmarker" would take over the entry of "CoatMarker".
    CString catalogue = root + "\\marker.set";
    for (const CString& name : ReadSectionKeys(catalogue, m_strType)) {
        if (IsSameStyleName((LPCTSTR)name, (LPCTSTR)m_strName))
            return Refuse("Marker name is same with the existent marker name!", "Error", MB_OK | MB_ICONERROR);
    }

    int nNumber = NextMarkerFolderNumber();
    CString folder;
    folder.Format("%s\\%d", (LPCTSTR)root, nNumber);
    if (!CheckSourceApart(m_strSource, folder, box))
        return Refuse(box);
    // A folder of that number that no marker names is replaced only when the user says so.
    if (AfxFolderExists(folder)) {
        if (AfxShowMessageBox(m_hWnd, "Catalog" + folder + "Already exist, cover it?", " Warning ",
                              MB_OKCANCEL | MB_ICONWARNING) != IDOK)
            return;
        if (MorvaneArchiver().DeleteTree(folder) != 0) {
            SetMarkerFolderFailure(box);
            return Refuse(box);
        }
    }
    if (!ImportMarker(m_strSource, m_strType, m_strName, nNumber, nSheets, box))
        return Refuse(box);

    CDatabaseTreeCtrl* pTree = m_pFrame->GetTree();
    HTREEITEM hType = pTree->GetSelectedItem();
    if (hType != nullptr) {
        pTree->SelectItem(hType);
        m_pFrame->GetLeftView()->RefreshTypeNode(hType, TRUE);
        m_pFrame->SetActiveView(m_pFrame->GetListView());
        m_pFrame->FillList();
    }
    EndDialog(IDOK);
    AfxShowMessageBox(m_hWnd, "Succeed to import the marker", "Prompt", MB_OK);
}
