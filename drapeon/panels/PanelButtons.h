// The button tables of the docked panels: each template button becomes a hover button with
// its four looks, its tooltip and its place in the panel.
#pragma once
#include "HoverButton.h"

struct CPanelButton {
    UINT nID;
    UINT nNormal, nSelected, nHover, nDisabled; // bitmap resources, 0 = none
    int nDrawMode;                             // 1 at its own size, 0 tiled
    const char* pszTip;                        // null: no tooltip
    int x, y;                                  // pixels in the panel; x < 0 leaves it to the frame
};

// Binds buttons[i] to the template's button of table[i]; FALSE when a button or a bitmap is
// missing (the others are still bound).
BOOL BindPanelButtons(CDialog* pPanel, CHoverButton* pButtons, const CPanelButton* pTable, int nCount);

// The button of the table with the id, or null.
CHoverButton* FindPanelButton(CHoverButton* pButtons, const CPanelButton* pTable, int nCount, UINT nID);

// Sets the look and repaints it at once.
void ShowButtonState(CHoverButton* pButton, int nState);

// A system-wide hot key of a panel: the id is the command it runs.
struct CPanelHotKey {
    UINT nID;
    UINT nVirtKey;
    UINT nModifiers;
};
// Registers the keys on the panel's window; keys other programs hold are passed over.
void RegisterPanelHotKeys(CWnd* pPanel, const CPanelHotKey* pKeys, int nCount);
void UnregisterPanelHotKeys(CWnd* pPanel, const CPanelHotKey* pKeys, int nCount);
