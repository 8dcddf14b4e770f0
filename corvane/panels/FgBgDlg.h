// The colour boxes under the toolbox (dialog 179): the foreground box above the background
// box. A click opens the colour picker on the box's colour; the colour chosen goes to the
// main frame as the new drawing colour (WM_SETDRAWCOLOR). The window goes with the toolbox;
// the object and its two colours stay, and every writer checks that the window exists.
#pragma once
#include "ColorSwatch.h"

class CFgBgDlg : public CDialog {
public:
    CFgBgDlg();

    // The window, owned by the frame; it hears WM_SETDRAWCOLOR.
    BOOL Create(CWnd* pFrame);
    // Both colours, and the boxes when the window exists.
    void ShowColors(COLORREF crFore, COLORREF crBack);

    COLORREF m_crFore;
    COLORREF m_crBack;
    CColorSwatch m_wndFore;
    CColorSwatch m_wndBack;
    BOOL m_bForeSelected;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter and Esc leave the boxes where they are.
    void OnOK() override {}
    void OnCancel() override {}

protected:
    afx_msg void OnForeClicked();
    afx_msg void OnBackClicked();
    afx_msg LRESULT OnPickColor(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
