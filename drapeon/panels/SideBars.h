// The two narrow bars beside the view and the page area: the side bar with its strip, and the
// popup bar whose click shows the selected layer's thumbnail in a small popup.
#pragma once
#include "PanelButtons.h"
#include "SkinPanel.h"

class CSideBarPanel : public CSkinPanel {
public:
    explicit CSideBarPanel(CWnd* pParent = nullptr);
    CHoverButton m_btnStrip; // the long button; the frame places it along the view

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
};

// The popup of the popup bar: the selected layer's thumbnail on the panel colour.
class CLayerPopupDialog : public CDialog {
public:
    CLayerPopupDialog();
    enum { thumbSize = 70 };

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

class CPopupBarPanel : public CSkinPanel {
public:
    explicit CPopupBarPanel(CWnd* pParent = nullptr);
    ~CPopupBarPanel() override;

    static CPopupBarPanel* Get() { return s_pPanel; }

    // Repaints the popup when it exists.
    void RedrawPopup();

    CHoverButton m_btnStrip; // the long button; the frame places it along the page area
    CLayerPopupDialog* m_pPopup;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    static CPopupBarPanel* s_pPanel;
};
