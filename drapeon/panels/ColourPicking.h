// How the 3D style program's panels ask for a colour: the picker mode, the one call that
// opens the dialog of that mode, and what the colour dialogs share.
#pragma once
#include "fw.h"

#include "ColorButton.h"

// 1 (at start): the colour picker 151; 2: the colour book 405. Each dialog's switch button
// sets the other one, so the next request opens the dialog used last.
extern int g_nColorPickerMode;

// Opens the dialog of g_nColorPickerMode on crStart, owned by pOwner. TRUE with the chosen
// colour after OK; FALSE, *pcrChosen untouched, after Cancel or a switch.
BOOL RunColourPicker(CWnd* pOwner, COLORREF crStart, COLORREF* pcrChosen);

// The folder of "books.ini" and the book files (the program sets its install folder).
void SetColourBookFolder(const CString& strFolder);
CString ColourBookFolder();

// Which window hears a switch button's WM_PICKCOLOR, given the dialog's parent; without a
// finder, or when it gives none, the parent itself.
typedef HWND (*ColourSwitchTarget)(CWnd* pDialogParent);
void SetColourSwitchTarget(ColourSwitchTarget pfnTarget);

// The colour dialogs: the panel-colour brush and its WM_CTLCOLOR, placeholders, the switch,
// and edits written back without being taken for typing.
class CColourDialog : public CDialog {
public:
    // A control's rectangle in this dialog's client coordinates.
    CRect ItemRect(int nID) const;

protected:
    CColourDialog(UINT nIDTemplate, CWnd* pParent);

    // Ends the dialog as cancelled, sets the picker mode and posts WM_PICKCOLOR (0, crStart)
    // to the switch target: the other dialog opens once this one has ended.
    void SwitchTo(int nMode, COLORREF crStart);
    // The members into the controls. The edits' change handlers see m_bWriting meanwhile;
    // the edit being typed in keeps its caret at the end of its text.
    void WriteBack();
    // OK, Cancel and nIDThird (unless 0) as colour buttons on the panel colour; the brush.
    void MakeButtons(int nIDThird);

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    BOOL m_bWriting;
    CBrush m_brPanel;

private:
    CColor_Button m_buttons[3];
};
