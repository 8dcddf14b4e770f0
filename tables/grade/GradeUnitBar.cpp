#include "GradeUnitBar.h"

#include "GradeView.h"
#include "resource.h"

CGradeView* ActiveGradeView()
{
    CMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, AfxGetMainWnd());
    CMDIChildWnd* pChild = pFrame != nullptr ? pFrame->MDIGetActive() : nullptr;
    return pChild != nullptr ? DYNAMIC_DOWNCAST(CGradeView, pChild->GetActiveView()) : nullptr;
}

BEGIN_MESSAGE_MAP(CGradeUnitBar, CInitDialogBar)
    ON_BN_CLICKED(IDC_UNIT_CM, OnUnitCentimetres)
    ON_BN_CLICKED(IDC_UNIT_INCH, OnUnitInches)
END_MESSAGE_MAP()

CGradeUnitBar::CGradeUnitBar() : m_nUnit(0) {}

BOOL CGradeUnitBar::InitBarControls()
{
    CheckRadioButton(IDC_UNIT_CM, IDC_UNIT_INCH, IDC_UNIT_CM);
    return CInitDialogBar::InitBarControls();
}

void CGradeUnitBar::ResetUnit()
{
    m_nUnit = 0;
    if (m_hWnd != nullptr)
        CheckRadioButton(IDC_UNIT_CM, IDC_UNIT_INCH, IDC_UNIT_CM);
}

void CGradeUnitBar::OnUnitCentimetres()
{
    if (m_nUnit == 0)
        return;
    if (CGradeView* pView = ActiveGradeView())
        pView->ConvertToCentimetres();
    m_nUnit = 0;
}

void CGradeUnitBar::OnUnitInches()
{
    if (m_nUnit == 1)
        return;
    if (CGradeView* pView = ActiveGradeView())
        pView->ConvertToInches();
    m_nUnit = 1;
}
