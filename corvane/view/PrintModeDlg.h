// The Set Printing mode dialog on the main frame's print settings: the size (as on the
// screen, the page width, or the screen size times a scale) and the placement (centred, or
// at margins in centimetres).
#pragma once
#include "fw.h"

class CPrintModeDialog : public CDialog {
public:
    explicit CPrintModeDialog(CWnd* pParent = nullptr);

    int m_nEdgeMode;
    int m_nPrintMode;
    CEdit m_wndTopEdge;
    CEdit m_wndLeftEdge;
    CEdit m_wndScale;
    CButton m_wndOnScale;
    CButton m_wndPrimal;
    CButton m_wndPaper;
    CButton m_wndCenter;
    CButton m_wndCustom;
    CSpinButtonCtrl m_wndScaleSpin;
    double m_dPrintScale;
    float m_fTopEdge;
    float m_fLeftEdge;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPrimal();
    afx_msg void OnPaper();
    afx_msg void OnOnScale();
    afx_msg void OnCenter();
    afx_msg void OnCustom();
    afx_msg void OnScaleSpin(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void EnableScale(BOOL bEnable);
    void EnableEdges(BOOL bEnable);
};
