#include "AddTypeDlg.h"

#include "StyleTypeNames.h"
#include "core/StyleIndex.h"
#include "database/StyleFiles.h"
#include "database/TextListFile.h"
#include "frame/MainFrm.h"
#include "res/resource.h"
#include "tree/DatabaseTreeCtrl.h"
#include "tree/LeftView.h"
#include "tree/NodeKinds.h"

CAddTypeDlg::CAddTypeDlg(CWnd* pParent) : CDialog(IDD_ADD_TYPE, pParent) {}

BOOL CAddTypeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    static_cast<CEdit*>(GetDlgItem(IDC_TYPE_NAME))->LimitText(kTypeNameMax);
    return TRUE;
}

void CAddTypeDlg::OnOK()
{
    CMainFrame* pFrame = MorvaneMainFrame();
    CLeftView* pTreeView = pFrame != nullptr ? pFrame->GetLeftView() : nullptr;
    if (pTreeView != nullptr)
        pFrame->SetActiveView(pTreeView);

    CString name;
    GetDlgItemText(IDC_TYPE_NAME, name);
    if (name.IsEmpty() || RefuseForbiddenTypeName(this, name))
        return;
    CString types = PatternFile("Styles.set");
    if (WaitForFile(this, types, " Can't find!")) {
        for (const CString& line : ReadSectionLines(types, "styles")) {
            if (SameTypeName(SectionLineKey((LPCTSTR)line).c_str(), name)) {
                ShowTypeNameExists(this);
                return;
            }
        }
    }
    if (!WritePrivateProfileString("styles", name, "", PatternFile("styles.set"))) {
        AfxShowMessageBox(m_hWnd, "Fail to add the style type!", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    if (pTreeView != nullptr) {
        // The command comes from the root's menu; a command message from elsewhere still adds
        // the type under the root.
        CDatabaseTreeCtrl& tree = pTreeView->GetTree();
        HTREEITEM hParent = tree.GetSelectedItem();
        if (hParent == nullptr || tree.NodeKind(hParent) != kNodeRoot)
            hParent = tree.GetRootItem();
        if (hParent != nullptr)
            pTreeView->InsertNode(hParent, kNodeStyleType, name, kImageStyleType, kImageStyleType, TVI_SORT);
    }
    RedrawWindow();
    EndDialog(IDOK);
    AfxShowMessageBox(m_hWnd, "Succeed to add style type!", "Prompt", MB_OK);
}
