#include "ChildFrm.h"

#include "CorvaneMessages.h"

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
    return lParam;
}
