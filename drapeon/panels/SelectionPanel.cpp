#include "SelectionPanel.h"

#include "CoolTabCtrl.h"
#include "PanelIds.h"
#include "PanelMessages.h"

const CPanelButton CSelectionPanel::s_buttons[buttonCount] = {
    {IDC_PAGE_LAYER, 196, 276, 277, 0, 1, "sel layer", 0, 8},
    {IDC_PAGE_FABRIC, 229, 279, 280, 0, 1, "sel fabric", 40, 8},
    {IDC_PAGE_ADORNMENT, 191, 282, 283, 0, 1, "sel adorn", 80, 8},
    {IDC_PAGE_MODEL, 199, 285, 286, 0, 1, "sel modal", 120, 8},
    {IDC_PAGE_PARAMETER, 333, 334, 335, 0, 1, "sel reference", 160, 8},
    {IDC_PAGE_BACKGROUND, 336, 337, 338, 0, 1, "sel background", 200, 8},
    {IDC_BANNER_LAYER, 195, 195, 195, 195, 1, nullptr, 0, 72},
    {IDC_BANNER_FABRIC, 327, 327, 327, 327, 1, nullptr, 0, 72},
    {IDC_BANNER_ADORNMENT, 328, 328, 328, 328, 1, nullptr, 0, 72},
    {IDC_BANNER_MODEL, 329, 329, 329, 329, 1, nullptr, 0, 72},
    {IDC_BANNER_PARAMETER, 331, 331, 331, 331, 1, nullptr, 0, 72},
    {IDC_BANNER_BACKGROUND, 332, 332, 332, 332, 1, nullptr, 0, 72},
};

BEGIN_MESSAGE_MAP(CSelectionPanel, CSkinPanel)
    ON_COMMAND_RANGE(IDC_PAGE_LAYER, IDC_PAGE_MODEL, OnPageButton)
    ON_COMMAND_RANGE(IDC_PAGE_PARAMETER, IDC_PAGE_BACKGROUND, OnPageButton)
    ON_COMMAND_RANGE(IDC_BANNER_FABRIC, IDC_BANNER_MODEL, OnLibraryBanner)
    ON_COMMAND_RANGE(IDC_BANNER_BACKGROUND, IDC_BANNER_BACKGROUND, OnLibraryBanner)
END_MESSAGE_MAP()

CSelectionPanel::CSelectionPanel(CWnd* pParent) : CSkinPanel(IDD_SELECTION_PANEL, pParent), m_nPage(0), m_pTab(nullptr) {}

BOOL CSelectionPanel::OnInitDialog()
{
    CSkinPanel::OnInitDialog();
    BindPanelButtons(this, m_buttons, s_buttons, buttonCount);
    for (int i = 1; i < pageCount; i++)
        if (Banner(i).m_hWnd != nullptr)
            Banner(i).ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CSelectionPanel::PreTranslateMessage(MSG* pMsg)
{
    CWnd* pParent = GetParent();
    if (pParent != nullptr && pParent->PreTranslateMessage(pMsg))
        return TRUE;
    // The banners without a command (layer, parameters) are disabled here and keep their look.
    UpdateDialogControls(this, TRUE);
    return CSkinPanel::PreTranslateMessage(pMsg);
}

CCoolTabCtrl* CSelectionPanel::TabControl() const
{
    if (m_pTab != nullptr)
        return m_pTab;
    CWnd* pMain = AfxGetMainWnd();
    return pMain != nullptr && pMain->m_hWnd != nullptr ? dynamic_cast<CCoolTabCtrl*>(pMain->GetDlgItem(IDC_COOL_TAB))
                                                       : nullptr;
}

void CSelectionPanel::OnPageButton(UINT nID)
{
    int nPage = 0;
    while (nPage < pageCount && s_buttons[nPage].nID != nID)
        nPage++;
    if (nPage == pageCount)
        return;
    // The frame's page operations: the page chosen, the pages laid out again.
    if (CCoolTabCtrl* pTab = TabControl()) {
        pTab->SelectPage(nPage);
        pTab->UpdatePages();
    }
    m_nPage = nPage;
    ShowButtonState(&m_buttons[nPage], CHoverButton::stateSelected);
    UpdatePageButtons();
}

void CSelectionPanel::UpdatePageButtons()
{
    for (int i = 0; i < pageCount; i++) {
        ShowButtonState(&m_buttons[i], i == m_nPage ? CHoverButton::stateSelected : CHoverButton::stateNormal);
        if (Banner(i).m_hWnd != nullptr)
            Banner(i).ShowWindow(i == m_nPage ? SW_SHOW : SW_HIDE);
    }
}

void CSelectionPanel::OnLibraryBanner(UINT)
{
    CCoolTabCtrl* pTab = TabControl();
    CWnd* pPage = pTab != nullptr ? pTab->GetPage(pTab->GetCurPage()) : nullptr;
    if (pPage != nullptr && pPage->m_hWnd != nullptr)
        pPage->SendMessage(WM_RELOADLIBRARY, 0, 0);
}
