#include "CommandPanel.h"

BEGIN_MESSAGE_MAP(CCommandPanel, CSkinPanel)
    ON_WM_DESTROY()
    ON_WM_HOTKEY()
END_MESSAGE_MAP()

CCommandPanel::CCommandPanel(UINT nIDTemplate, CWnd* pParent, const CPanelButton* pTable, CHoverButton* pButtons,
                             int nButtons, const CPanelHotKey* pKeys, int nKeys)
    : CSkinPanel(nIDTemplate, pParent), m_pTable(pTable), m_pButtons(pButtons), m_nButtons(nButtons), m_pKeys(pKeys),
      m_nKeys(nKeys)
{
}

BOOL CCommandPanel::OnInitDialog()
{
    CSkinPanel::OnInitDialog();
    BindPanelButtons(this, m_pButtons, m_pTable, m_nButtons);
    return TRUE;
}

void CCommandPanel::OnDestroy()
{
    UnregisterHotKeys();
    CSkinPanel::OnDestroy();
}

void CCommandPanel::OnHotKey(UINT nID, UINT, UINT) { RunCommand(nID); }
