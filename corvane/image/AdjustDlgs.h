// The value dialogs of the noise filter and the colour adjustments: one number in an edit
// box with an up-down control beside it. The value follows the typing, and the class
// library's range check speaks as soon as the text leaves the accepted range.
#pragma once
#include "fw.h"

class CValueDlg : public CDialog {
public:
    CValueDlg(UINT nIDTemplate, int nEdit, int nMin, int nMax, int nInitial, CWnd* pParent);

    int m_nValue;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnChangeValue(UINT nID);
    afx_msg void OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);
    void Show();

    int m_nEdit, m_nMin, m_nMax, m_nInitial;
    BOOL m_bShowing; // the edit's own change notices while the value is shown are not typing
    DECLARE_MESSAGE_MAP()
};

class CNoiseDlg : public CValueDlg {
public:
    explicit CNoiseDlg(CWnd* pParent = nullptr);
};
class CBrightnessDlg : public CValueDlg {
public:
    explicit CBrightnessDlg(CWnd* pParent = nullptr);
};
class CContrastDlg : public CValueDlg {
public:
    explicit CContrastDlg(CWnd* pParent = nullptr);
};
class CTonalityDlg : public CValueDlg {
public:
    explicit CTonalityDlg(CWnd* pParent = nullptr);
};
class CSaturationDlg : public CValueDlg {
public:
    explicit CSaturationDlg(CWnd* pParent = nullptr);
};
class CHighlightDlg : public CValueDlg {
public:
    explicit CHighlightDlg(CWnd* pParent = nullptr);
};
class CMidtonesDlg : public CValueDlg {
public:
    explicit CMidtonesDlg(CWnd* pParent = nullptr);
};
class CShadowsDlg : public CValueDlg {
public:
    explicit CShadowsDlg(CWnd* pParent = nullptr);
};
class CRedsDlg : public CValueDlg {
public:
    explicit CRedsDlg(CWnd* pParent = nullptr);
};
class CGreensDlg : public CValueDlg {
public:
    explicit CGreensDlg(CWnd* pParent = nullptr);
};
class CBluesDlg : public CValueDlg {
public:
    explicit CBluesDlg(CWnd* pParent = nullptr);
};

// The gamma exponent, 0 to 10 in steps of a tenth.
class CGrayDlg : public CDialog {
public:
    explicit CGrayDlg(CWnd* pParent = nullptr);

    float m_fValue;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnChangeValue();
    afx_msg void OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);
    void Show();

    BOOL m_bShowing;
    DECLARE_MESSAGE_MAP()
};

// Cutting border: which sides lose a band, and its width in pixels. Each box toggles its
// flag as it is clicked.
class CCutBorderDlg : public CDialog {
public:
    explicit CCutBorderDlg(CWnd* pParent = nullptr);
    // The sides for CDibImage::CutEdges: left 2, right 4, top 8, bottom 16.
    int Sides() const;

    int m_bLeft, m_bRight, m_bTop, m_bBottom;
    int m_nWidth;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnToggle(UINT nID);
    DECLARE_MESSAGE_MAP()
};

// Rotating the style by any angle; the picture may grow to the turned size only when the
// whole picture turns.
class CRotateStyleDlg : public CDialog {
public:
    explicit CRotateStyleDlg(CWnd* pParent = nullptr);

    int m_bResize;
    int m_bResizeAllowed;
    float m_fAngle;
    CButton m_btnResize;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
