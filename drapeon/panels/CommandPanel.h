// A docked panel whose buttons come from a table and whose commands also run on its
// system-wide hot keys (registered only when the frame asks for them).
#pragma once
#include "PanelButtons.h"
#include "SkinPanel.h"

class CCommandPanel : public CSkinPanel {
public:
    CCommandPanel(UINT nIDTemplate, CWnd* pParent, const CPanelButton* pTable, CHoverButton* pButtons, int nButtons,
                  const CPanelHotKey* pKeys, int nKeys);

    CHoverButton* Button(UINT nID) { return FindPanelButton(m_pButtons, m_pTable, m_nButtons, nID); }
    void RegisterHotKeys() { RegisterPanelHotKeys(this, m_pKeys, m_nKeys); }
    void UnregisterHotKeys() { UnregisterPanelHotKeys(this, m_pKeys, m_nKeys); }
    // A button's command, as its click or its hot key runs it.
    virtual void RunCommand(UINT nID) = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnDestroy();
    afx_msg void OnHotKey(UINT nID, UINT nModifiers, UINT nVirtKey);
    afx_msg void OnButton(UINT nID) { RunCommand(nID); }
    DECLARE_MESSAGE_MAP()

private:
    const CPanelButton* m_pTable;
    CHoverButton* m_pButtons;
    int m_nButtons;
    const CPanelHotKey* m_pKeys;
    int m_nKeys;
};
