#include "TableFrame.h"

#include "TableView.h"

IMPLEMENT_DYNAMIC(CTableFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CTableFrame, CMDIFrameWnd)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

namespace {
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
} // namespace

CTableFrame::CTableFrame() : m_bShown(FALSE) {}

CTableFrame::~CTableFrame() = default;

BOOL CTableFrame::CreateTableBars(UINT nToolBarId, CInitDialogBar& bar, UINT nBarTemplate)
{
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0),
                               AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(nToolBarId))
        return FALSE;
    if (!bar.CreateById(this, nBarTemplate, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR))
        return FALSE;
    if (!m_wndReBar.Create(this, RBS_BANDBORDERS,
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP, AFX_IDW_REBAR) ||
        !m_wndReBar.AddBar(&m_wndToolBar) || !m_wndReBar.AddBar(&bar))
        return FALSE;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, sizeof kIndicators / sizeof kIndicators[0]))
        return FALSE;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    return TRUE;
}

void CTableFrame::OnFirstShown() {}

LRESULT CTableFrame::OnIdleUpdate(WPARAM wParam, LPARAM lParam)
{
    // The caption, set before the table's window was maximised, is joined with its title
    // once the start-up's events are handled.
    if (!m_bShown && IsWindowVisible()) {
        m_bShown = TRUE;
        OnFirstShown();
        SetWindowText(GetTitle());
    }
    return CMDIFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
}

void CTableFrame::OnClose()
{
    // Whatever the answer, the program closes.
    if (CTableView* pView = ActiveTableView())
        pView->OnFileSave();
    CMDIFrameWnd::OnClose();
}
