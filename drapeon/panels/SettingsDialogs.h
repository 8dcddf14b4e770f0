// Three small modal dialogs of the 3D style program: the print mode, the background and the
// height of a control point ("lump"). The caller sets the members, runs DoModal and reads them
// back after IDOK; the dialogs store nothing themselves.
#pragma once
#include "fw.h"

#include "ColorButton.h"
#include "SettingsIds.h"

// The common look: the dialog and its edits, buttons, statics and scroll bars on a solid brush
// of the panel colour with transparent text, and the named buttons as colour buttons.
class CPanelColourDialog : public CDialog {
public:
    enum { kPanelColour = 0xE9D4C5 };
    CPanelColourDialog(UINT nIDTemplate, CWnd* pParent);
    ~CPanelColourDialog() override;

protected:
    // Attaches each id of the list (0 ends it) as a colour button.
    void AttachColourButtons(const UINT* pIDs);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CBrush m_brush;
    CColor_Button* m_pButtons[8];
    int m_nButtons;
};

class CPrintModeDialog : public CPanelColourDialog {
public:
    explicit CPrintModeDialog(CWnd* pParent = nullptr);

    int m_nScaleMode;     // 0 original, 1 best fit, 2 scaled
    int m_nSideMode;      // 0 centred, 1 by the margins
    double m_dPrintScale; // 0.5 .. 20
    float m_fRightMargin; // cm
    float m_fLeftMargin;  // cm

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnOriginal();
    afx_msg void OnBestFit();
    afx_msg void OnScaled();
    afx_msg void OnCenter();
    afx_msg void OnCostume();
    afx_msg void OnSetPrint();
    afx_msg void OnScaleSpin(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void EnableScale(BOOL bEnable);
    void EnableMargins(BOOL bEnable);
};

class CBackgroundDialog : public CPanelColourDialog {
public:
    explicit CBackgroundDialog(CWnd* pParent = nullptr);

    int m_nMode;   // 1 colour, 0 picture
    int m_bZoom;   // the picture follows the zoom
    int m_nScreen; // see-through tolerance of near-white, 0 .. 100

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnColour();
    afx_msg void OnImage();
    afx_msg void OnZoom();
    DECLARE_MESSAGE_MAP()
};

class CLumpDialog : public CPanelColourDialog {
public:
    explicit CLumpDialog(CWnd* pParent = nullptr);

    enum { kMinLump = -20, kMaxLump = 100 };
    int m_nLump;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnLumpSpin(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
