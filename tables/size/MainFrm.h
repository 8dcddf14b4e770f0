// size.exe's main frame: the table frame with the option bar, the parts list and the equal
// size-difference dialog, and the context menu of the table.
#pragma once
#include "SizeTools.h"
#include "TableFrame.h"

class CMainFrame : public CTableFrame {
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
    CSizeOptionBar m_wndOptionBar;

private:
    enum { WM_LIFT_TOOLS = WM_APP + 1 };
    void LiftToolWindows();

protected:
    void OnFirstShown() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnViewPartList();
    afx_msg void OnUpdateViewPartList(CCmdUI* pCmdUI);
    afx_msg void OnSetEqualDiff();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg LRESULT OnLiftTools(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
