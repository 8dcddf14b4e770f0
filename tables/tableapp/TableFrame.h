// What the main frames of the table programs share: the toolbar and a dialog bar in a rebar,
// the status bar, the caption joined with the table's title once shown, and a close that asks
// to save first.
#pragma once
#include "InitDialogBar.h"
#include "fw.h"

class CTableFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CTableFrame)
public:
    ~CTableFrame() override;

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CReBar m_wndReBar;

protected:
    CTableFrame();

    // The toolbar of nToolBarId and the bar from the template nBarTemplate; FALSE when one of
    // the bars could not be made.
    BOOL CreateTableBars(UINT nToolBarId, CInitDialogBar& bar, UINT nBarTemplate);
    // Once, when the frame is first visible at idle time, before the caption is joined.
    virtual void OnFirstShown();
    BOOL IsShown() const { return m_bShown; }

    afx_msg void OnClose();
    afx_msg LRESULT OnIdleUpdate(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bShown;
};
