// The selection panel above the page area: six page buttons that choose the tab control's
// page, and each page's banner below them; a library banner reloads its library.
#pragma once
#include "PanelButtons.h"
#include "SkinPanel.h"

class CCoolTabCtrl;

class CSelectionPanel : public CSkinPanel {
public:
    explicit CSelectionPanel(CWnd* pParent = nullptr);

    enum { pageCount = 6, buttonCount = 12 };
    static const CPanelButton s_buttons[buttonCount]; // the page buttons, then their banners
    CHoverButton m_buttons[buttonCount];
    CHoverButton* Button(UINT nID) { return FindPanelButton(m_buttons, s_buttons, buttonCount, nID); }
    CHoverButton& Banner(int nPage) { return m_buttons[pageCount + nPage]; }
    int m_nPage;

    // Page n's button selected, the others normal; page n's banner shown, the others hidden.
    void UpdatePageButtons();
    // The tab control whose pages the panel chooses: m_pTab, else the main window's child 120.
    CCoolTabCtrl* TabControl() const;
    CCoolTabCtrl* m_pTab;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnPageButton(UINT nID);
    afx_msg void OnLibraryBanner(UINT nID);
    DECLARE_MESSAGE_MAP()
};
