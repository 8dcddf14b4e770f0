#include "PanelButtons.h"

BOOL BindPanelButtons(CDialog* pPanel, CHoverButton* pButtons, const CPanelButton* pTable, int nCount)
{
    BOOL bAll = TRUE;
    for (int i = 0; i < nCount; i++) {
        const CPanelButton& b = pTable[i];
        CHoverButton& btn = pButtons[i];
        if (!btn.SubclassDlgItem(b.nID, pPanel)) {
            bAll = FALSE;
            continue;
        }
        if (!btn.LoadBitmaps(b.nNormal, b.nSelected, b.nHover, b.nDisabled, b.nDrawMode))
            bAll = FALSE;
        if (b.x >= 0) {
            BITMAP bm = {};
            if (btn.m_bmpNormal.m_hObject != nullptr && btn.m_bmpNormal.GetBitmap(&bm) != 0)
                btn.MoveWindow(b.x, b.y, bm.bmWidth, bm.bmHeight);
        }
        if (b.pszTip != nullptr)
            btn.SetTooltipText(b.pszTip, TRUE);
    }
    return bAll;
}

CHoverButton* FindPanelButton(CHoverButton* pButtons, const CPanelButton* pTable, int nCount, UINT nID)
{
    for (int i = 0; i < nCount; i++)
        if (pTable[i].nID == nID)
            return &pButtons[i];
    return nullptr;
}

void ShowButtonState(CHoverButton* pButton, int nState)
{
    if (pButton == nullptr)
        return;
    pButton->SetState(nState);
    if (pButton->m_hWnd != nullptr) {
        pButton->Invalidate();
        pButton->UpdateWindow();
    }
}

void RegisterPanelHotKeys(CWnd* pPanel, const CPanelHotKey* pKeys, int nCount)
{
    if (pPanel->m_hWnd == nullptr)
        return;
    for (int i = 0; i < nCount; i++)
        ::RegisterHotKey(pPanel->m_hWnd, (int)pKeys[i].nID, pKeys[i].nModifiers, pKeys[i].nVirtKey);
}

void UnregisterPanelHotKeys(CWnd* pPanel, const CPanelHotKey* pKeys, int nCount)
{
    if (pPanel->m_hWnd == nullptr)
        return;
    for (int i = 0; i < nCount; i++)
        ::UnregisterHotKey(pPanel->m_hWnd, (int)pKeys[i].nID);
}
