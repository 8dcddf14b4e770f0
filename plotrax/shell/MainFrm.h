// Plotrax's main frame: menus in the language of the settings, the toolbar, the status bar
// and the output bar, and the language switch, which restarts the program.
#pragma once
#include "OutputBar.h"
#include "fw.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // Stores the language, starts a new copy of the program and closes this one. Nothing
    // happens when the setting names the language already, or when it cannot be stored
    // (the user is told; the new copy would come up in the old language).
    void SwitchLanguage(int nLanguage);

    COutputBar m_wndOutputBar;

protected:
    // Replaces the window's menu by the menu resource nIDMenu, kept in m_menu.
    void UseMenu(UINT nIDMenu);

    // Empty while the template's Chinese menu is the window's.
    CMenu m_menu;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnLanguageChinese();
    afx_msg void OnLanguageEnglish();
    afx_msg void OnUpdateLanguageChinese(CCmdUI* pCmdUI);
    afx_msg void OnUpdateLanguageEnglish(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
