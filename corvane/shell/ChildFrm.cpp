#include "ChildFrm.h"

#include "CorvaneMessages.h"
#include "MainFrm.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
    ON_MESSAGE(WM_FITCHILDFRAME, OnFitChildFrame)
END_MESSAGE_MAP()

CChildFrame::CChildFrame() : m_pView(nullptr) {}

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style &= ~WS_THICKFRAME;
    return CMDIChildWnd::PreCreateWindow(cs);
}

LRESULT CChildFrame::OnFitChildFrame(WPARAM wParam, LPARAM lParam)
{
    CRect rc(0, 0, (int)wParam, (int)lParam);
    AdjustWindowRect(&rc, GetStyle(), TRUE);
    SetWindowPos(nullptr, 0, 0, rc.Width() + 4, rc.Height() - GetSystemMetrics(SM_CYCAPTION) + 4,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A frame that would start under the colour boxes at the left moves right by their width.
    CMainFrame* pMain = DYNAMIC_DOWNCAST(CMainFrame, GetMDIFrame());
    if (pMain != nullptr && pMain->m_wndFgBg.m_hWnd != nullptr) {
        CRect rcBoxes, rcFrame;
        pMain->m_wndFgBg.GetWindowRect(&rcBoxes);
        GetWindowRect(&rcFrame);
        CPoint ptLeft = rcFrame.TopLeft();
        pMain->ScreenToClient(&ptLeft);
        const int b = rcBoxes.Width();
        if (b != 0 && ptLeft.x < b) {
            GetParent()->ScreenToClient(&rcFrame);
            SetWindowPos(nullptr, rcFrame.left + b, rcFrame.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return lParam;
}
