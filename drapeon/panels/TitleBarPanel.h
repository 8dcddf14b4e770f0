// The title panel across the top of the frame: the program's name and the design's path,
// the close and minimise buttons, and the menu of the work path and the autosave switch.
#pragma once
#include "HoverButton.h"
#include "SkinPanel.h"

class CTitleBarPanel : public CSkinPanel {
public:
    explicit CTitleBarPanel(CWnd* pParent = nullptr);

    // "TAVO 3D DESIGN---" and the document's path, or "NEWFILE1.S3D" while it has none.
    static CString TitleText(const CString& strPath);

    CHoverButton m_btnClose;
    CHoverButton m_btnMinimise;
    CHoverButton m_btnIcon;
    CMenu m_menu;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnMinimise();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnAutoSave();
    afx_msg void OnUpdateAutoSave(CCmdUI* pCmdUI);
    afx_msg void OnSetWorkPath();
    DECLARE_MESSAGE_MAP()
};
