#include "MainFrm.h"

#include "GradeView.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

namespace {
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
} // namespace

CMainFrame::CMainFrame() : m_bCaptionJoined(FALSE) {}

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0),
                               AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndUnitBar.CreateById(this, IDD_UNIT_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR))
        return -1;
    if (!m_wndReBar.Create(this, RBS_BANDBORDERS,
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP, AFX_IDW_REBAR) ||
        !m_wndReBar.AddBar(&m_wndToolBar) || !m_wndReBar.AddBar(&m_wndUnitBar))
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, sizeof kIndicators / sizeof kIndicators[0]))
        return -1;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    return 0;
}

LRESULT CMainFrame::OnIdleUpdate(WPARAM wParam, LPARAM lParam)
{
    // The caption, set before the table's window was maximised, is joined with its title
    // once the start-up's events are handled.
    if (!m_bCaptionJoined && IsWindowVisible()) {
        m_bCaptionJoined = TRUE;
        SetWindowText(GetTitle());
    }
    return CMDIFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
}

void CMainFrame::OnClose()
{
    // Whatever the answer, the program closes.
    if (CGradeView* pView = ActiveGradeView())
        pView->OnFileSave();
    CMDIFrameWnd::OnClose();
}
