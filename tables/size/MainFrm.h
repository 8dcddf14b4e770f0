// size.exe's main frame: toolbar and option bar in a rebar, the status bar, the parts list
// and the equal size-difference dialog; the context menu of the table; a close that asks to
// save first.
#pragma once
#include "SizeTools.h"
#include "fw.h"

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // Where the tool windows stand on a screen of this width and height.
    static CPoint PartListOrigin(int cxScreen, int cyScreen);
    static CPoint EqualDialogOrigin(int cxScreen, int cyScreen);
    void ShowPartList();

    int m_nPartListCheck;
    int m_nPartListState;
    int m_bEqualDialogShown;
    CPartListDlg m_dlgPartList;
    CEqualDiffDlg m_dlgEqualDiff;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CReBar m_wndReBar;
    CSizeOptionBar m_wndOptionBar;

private:
    enum { WM_LIFT_TOOLS = WM_APP + 1 };
    void LiftToolWindows();
    BOOL m_bToolsLifted;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnViewPartList();
    afx_msg void OnUpdateViewPartList(CCmdUI* pCmdUI);
    afx_msg void OnSetEqualDiff();
    afx_msg LRESULT OnIdleUpdate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg LRESULT OnLiftTools(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
