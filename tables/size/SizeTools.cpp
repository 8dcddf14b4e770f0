#include "SizeTools.h"

#include "MainFrm.h"
#include "SizeApp.h"
#include "SizeView.h"
#include "resource.h"

#include <cstdlib>

CSizeView* ActiveSizeView() { return DYNAMIC_DOWNCAST(CSizeView, ActiveTableView()); }

namespace {
CMainFrame* SizeFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }
} // namespace

// ---------------------------------------------------------------- parts list

BEGIN_MESSAGE_MAP(CPartListDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_PART_LIST, OnSelectPart)
END_MESSAGE_MAP()

CPartListDlg::CPartListDlg() : CDialog(IDD_PART_LIST) {}

void CPartListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PART_LIST, m_listParts);
}

BOOL CPartListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CSizeApp* pApp = SizeApp())
        pApp->LoadTextList(SizeProfile().m_strPatternFolder + "\\Partname.sys", &m_listParts, nullptr);
    return TRUE;
}

void CPartListDlg::OnSelectPart()
{
    const int nSel = m_listParts.GetCurSel();
    CSizeView* pView = ActiveSizeView();
    if (nSel < 0 || pView == nullptr)
        return;
    m_listParts.GetText(nSel, pView->m_strPickedPart);
    pView->PutPickedPart();
}

void CPartListDlg::OnCancel()
{
    if (CMainFrame* pFrame = SizeFrame()) {
        pFrame->m_nPartListCheck = 0;
        pFrame->m_nPartListState = 1;
    }
    // Destroyed, not hidden: View > Part's List makes it again.
    DestroyWindow();
}

// ---------------------------------------------------------------- equal size-difference

CEqualDiffDlg::CEqualDiffDlg() : CDialog(IDD_EQUAL_DIFF) {}

void CEqualDiffDlg::OnOK()
{
    char text[20] = "";
    GetDlgItemText(IDC_EQUAL_STEP, text, sizeof text);
    if (CSizeView* pView = ActiveSizeView())
        pView->SetEqualSizeDifference(std::atof(text));
}

void CEqualDiffDlg::OnCancel()
{
    if (CMainFrame* pFrame = SizeFrame())
        pFrame->m_bEqualDialogShown = 0;
    ShowWindow(SW_HIDE);
}
