#include "CreateStyleStepsDlg.h"

#include "StyleTypeDlg.h"
#include "frame/MainFrm.h"
#include "res/resource.h"
#include "tree/LeftView.h"

BEGIN_MESSAGE_MAP(CCreateStyleStepsDlg, CDialog)
    ON_BN_CLICKED(IDC_STEP_SET_SIZES, OnSetSizesStep)
    ON_BN_CLICKED(IDC_STEP_TYPES, OnTypesManagement)
    ON_BN_CLICKED(IDC_STEP_CREATE, OnCreateNewStyle)
    ON_BN_CLICKED(IDC_STEP_SPEC_TABLE, OnSetSpecTable)
    ON_BN_CLICKED(IDC_STEP_DELETE, OnDeleteStyle)
END_MESSAGE_MAP()

CCreateStyleStepsDlg::CCreateStyleStepsDlg(CWnd* pParent) : CDialog(IDD_CREATE_STYLE_STEPS, pParent) {}

BOOL CCreateStyleStepsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetDlgItem(IDC_STEP_DELETE)->EnableWindow(FALSE);
    return TRUE;
}

void CCreateStyleStepsDlg::RunCommand(UINT nID)
{
    CMainFrame* pFrame = MorvaneMainFrame();
    if (pFrame == nullptr)
        return;
    EnableWindow(FALSE);
    pFrame->SendMessage(WM_COMMAND, nID);
    EnableWindow(TRUE);
    if (::IsWindow(m_hWnd))
        SetActiveWindow();
}

void CCreateStyleStepsDlg::OnSetSizesStep() { RunCommand(ID_SET_SIZES); }

void CCreateStyleStepsDlg::OnTypesManagement()
{
    CStyleTypeDlg dlg(this);
    dlg.DoModal();
}

void CCreateStyleStepsDlg::OnCreateNewStyle() { RunCommand(ID_ADD_STYLE); }

void CCreateStyleStepsDlg::OnSetSpecTable() { RunCommand(ID_MAKE_SPEC_TABLE); }

void CCreateStyleStepsDlg::OnDeleteStyle() { RunCommand(ID_DELETE_STYLE); }

void CCreateStyleStepsDlg::OnOK()
{
    CMainFrame* pFrame = MorvaneMainFrame();
    if (CLeftView* pTreeView = pFrame != nullptr ? pFrame->GetLeftView() : nullptr)
        pFrame->SetActiveView(pTreeView);
    EndDialog(IDOK);
}
