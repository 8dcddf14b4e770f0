// The Palette panel (dialog 146): the foreground and background swatches, three colour bars
// in RGB or HSV, the spectrum strip, the swatch page and the brush panel on three tabs, and
// the "A" menu of the colour mode and the current tool's options. The main frame makes it
// once and owns it; closing only hides it. The chosen colour goes into the frame's drawing
// colours and its colour boxes.
#pragma once
#include "BrushPanelDlg.h"
#include "ColorBar.h"
#include "ColorSwatch.h"
#include "SpectrumDlg.h"
#include "SwatchPage.h"

class CMainFrame;

class CPaletteDlg : public CDialog {
public:
    CPaletteDlg();

    BOOL Create(CMainFrame* pFrame);
    // The panel's one way of taking a colour from outside its bars: for the swatch that
    // m_bForegroundActive names.
    void TakeColor(COLORREF cr);
    void ApplyTarget();

    CBrushPanelDlg m_wndBrushPanel;
    CColorBar m_wndBars[3];
    BOOL m_bForegroundActive;
    CColorSwatch m_wndForeground;
    CColorSwatch m_wndBackground;
    CTabCtrl m_wndTab;
    CString m_strValue3, m_strValue2, m_strValue1;
    CString m_strLabel3, m_strLabel2, m_strLabel1;
    CSpectrumDlg m_wndSpectrum;
    CSwatchPage m_wndSwatchPage;
    int m_nColorMode; // 1 RGB, 2 HSV
    COLORREF m_crCurrent;
    int m_nRed, m_nGreen, m_nBlue;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter and Esc leave the panel where it is.
    void OnOK() override {}
    void OnCancel() override {}

    // Shows the controls of a tab: 0 Color, 1 Stylebook, 2 Paintbrush.
    void ShowPage(int nPage);

protected:
    afx_msg LRESULT OnBarValueChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBarReleased(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSwatchClicked(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPickColor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSpectrumPicked(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnOptionsButton();
    afx_msg void OnRgbMode();
    afx_msg void OnHsvMode();
    afx_msg void OnToolOption(UINT nID);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CMainFrame* Frame() const;
    void ShowValues();
    void SetValueTexts(int a, int b, int c);
};
