// The base of the docked panels: a dialog whose background is a bitmap (tiled, stretched or
// centred), with static texts and buttons that let it show through.
#pragma once
#include "SkinDib.h"
#include "fw.h"

class CSkinPanel : public CDialog {
public:
    enum { modeTile = 0, modeStretch = 1, modeCentre = 2 };

    CSkinPanel(UINT nIDTemplate, CWnd* pParent);
    ~CSkinPanel() override;

    void SetBackground(UINT nIDBitmap, int nMode);
    using CDialog::Create;
    // A docked panel: made from its own template, owned by the parent and hidden, with the
    // panels' skin tiled behind it.
    BOOL Create(CWnd* pParent);
    BOOL DestroyWindow() override;

    CSkinDib m_dib;
    int m_nMode;
    CBrush m_brHollow;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    // The panel keeps the focus itself: the dialog manager would hand it on to a button, which
    // shows itself selected once it loses it again.
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    DECLARE_MESSAGE_MAP()

private:
    // Realises the background's palette in a client DC; TRUE when entries changed.
    BOOL RealisePalette(BOOL bBackground);
};
