// Which colour picker the panels open, the one way they open it, and what the two pickers
// share.
#pragma once
#include "fw.h"

// 1: the Pick up Color dialog; 2: the colour card. Kept between uses; each picker's switch
// button changes it.
extern int g_nColorPickerMode;

// Opens the picker the mode names on crStart, owned by pAsker (the panel that handles the
// switch buttons' WM_PICKCOLOR). TRUE with the chosen colour after OK.
BOOL RunColorPicker(CWnd* pAsker, COLORREF crStart, COLORREF* pcrChosen);

// The folder of the colour books: the design folder of the start-up record.
CString ColorBookFolder();

// What the two pickers share: their switch button, and edits refreshed by the dialog itself
// without being taken for the user's typing.
class CPickerDialog : public CDialog {
protected:
    CPickerDialog(UINT nIDTemplate, CWnd* pParent);
    // Ends this picker as cancelled and has its owner open the one of nMode on crInitial.
    void SwitchPicker(int nMode, COLORREF crInitial);
    void Refresh();
    BOOL m_bRefreshing;
};

// Both pickers draw where placeholder statics of their templates stand: the placeholder's
// rectangle in the dialog's client coordinates; the placeholder itself is hidden.
CRect TakePlaceholder(CWnd* pDlg, int nID);
