#include "SizeTools.h"

#include "MainFrm.h"
#include "SizeApp.h"
#include "SizeView.h"
#include "resource.h"

#include <cstdlib>

CSizeView* ActiveSizeView()
{
    CMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, AfxGetMainWnd());
    CMDIChildWnd* pChild = pFrame != nullptr ? pFrame->MDIGetActive() : nullptr;
    return pChild != nullptr ? DYNAMIC_DOWNCAST(CSizeView, pChild->GetActiveView()) : nullptr;
}

namespace {
CMainFrame* SizeFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }
} // namespace

// ---------------------------------------------------------------- option bar

BEGIN_MESSAGE_MAP(CSizeOptionBar, CInitDialogBar)
    ON_BN_CLICKED(IDC_UNIT_CM, OnUnitCentimetres)
    ON_BN_CLICKED(IDC_UNIT_INCH, OnUnitInches)
END_MESSAGE_MAP()

CSizeOptionBar::CSizeOptionBar() : m_nUnit(0) {}

BOOL CSizeOptionBar::InitBarControls()
{
    CheckRadioButton(IDC_UNIT_CM, IDC_UNIT_INCH, IDC_UNIT_CM);
    return CInitDialogBar::InitBarControls();
}

void CSizeOptionBar::ResetUnit()
{
    m_nUnit = 0;
    if (m_hWnd != nullptr)
        CheckRadioButton(IDC_UNIT_CM, IDC_UNIT_INCH, IDC_UNIT_CM);
}

void CSizeOptionBar::OnUnitCentimetres()
{
    if (m_nUnit == 0)
        return;
    if (CSizeView* pView = ActiveSizeView())
        pView->ConvertToCentimetres();
    m_nUnit = 0;
}

void CSizeOptionBar::OnUnitInches()
{
    if (m_nUnit == 1)
        return;
    if (CSizeView* pView = ActiveSizeView())
        pView->ConvertToInches();
    m_nUnit = 1;
}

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
