#include "TableUnitBar.h"

#include "TableView.h"

CTableUnitBar::CTableUnitBar(UINT nCentimetresId, UINT nInchesId)
    : m_nUnit(0), m_nCentimetresId(nCentimetresId), m_nInchesId(nInchesId)
{
}

BOOL CTableUnitBar::InitBarControls()
{
    CheckRadioButton(m_nCentimetresId, m_nInchesId, m_nCentimetresId);
    return CInitDialogBar::InitBarControls();
}

BOOL CTableUnitBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == m_nCentimetresId || LOWORD(wParam) == m_nInchesId)) {
        ChooseUnit(LOWORD(wParam) == m_nCentimetresId ? 0 : 1);
        return TRUE;
    }
    return CInitDialogBar::OnCommand(wParam, lParam);
}

void CTableUnitBar::ResetUnit()
{
    m_nUnit = 0;
    if (m_hWnd != nullptr)
        CheckRadioButton(m_nCentimetresId, m_nInchesId, m_nCentimetresId);
}

void CTableUnitBar::ChooseUnit(int nUnit)
{
    if (m_nUnit == nUnit)
        return;
    if (CTableView* pView = ActiveTableView()) {
        if (nUnit == 0)
            pView->ConvertToCentimetres();
        else
            pView->ConvertToInches();
    }
    m_nUnit = nUnit;
}
