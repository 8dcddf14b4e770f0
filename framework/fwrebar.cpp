#include "fwbar.h"
#include "fwtext.h"

IMPLEMENT_DYNAMIC(CReBar, CControlBar)

BEGIN_MESSAGE_MAP(CReBar, CControlBar)
    ON_NOTIFY_REFLECT(RBN_HEIGHTCHANGE, OnHeightChange)
END_MESSAGE_MAP()

CReBar::CReBar() = default;

BOOL CReBar::Create(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_COOL_CLASSES | ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    DWORD dwWindowStyle = PrepareBar(pParentWnd, dwStyle) | dwCtrlStyle | CCS_NODIVIDER | CCS_NOPARENTALIGN;
    if (!CWnd::CreateEx(0, "ReBarWindow32", nullptr, dwWindowStyle, 0, 0, 0, 0, pParentWnd->GetSafeHwnd(),
                        reinterpret_cast<HMENU>((UINT_PTR)nID)))
        return FALSE;
    REBARINFO rbi = {};
    rbi.cbSize = sizeof(rbi);
    SendMessage(RB_SETBARINFO, 0, (LPARAM)&rbi);
    RegisterWithSite();
    return TRUE;
}

BOOL CReBar::AddBar(CWnd* pBar, LPCTSTR pszText, CBitmap* pbmp, DWORD dwStyle)
{
    REBARBANDINFOW rbbi = {};
    rbbi.fMask = RBBIM_STYLE;
    rbbi.fStyle = dwStyle;
    if (pbmp != nullptr && pbmp->GetSafeHandle() != nullptr) {
        rbbi.fMask |= RBBIM_BACKGROUND;
        rbbi.hbmBack = (HBITMAP)pbmp->GetSafeHandle();
    }
    return InsertBand(pBar, rbbi, pszText);
}

BOOL CReBar::AddBar(CWnd* pBar, COLORREF clrFore, COLORREF clrBack, LPCTSTR pszText, DWORD dwStyle)
{
    REBARBANDINFOW rbbi = {};
    rbbi.fMask = RBBIM_STYLE | RBBIM_COLORS;
    rbbi.fStyle = dwStyle;
    rbbi.clrFore = clrFore;
    rbbi.clrBack = clrBack;
    return InsertBand(pBar, rbbi, pszText);
}

BOOL CReBar::InsertBand(CWnd* pBar, REBARBANDINFOW& rbbi, LPCTSTR pszText)
{
    if (pBar == nullptr || pBar->m_hWnd == nullptr)
        return FALSE;
    CSize size;
    if (CControlBar* pCB = DYNAMIC_DOWNCAST(CControlBar, pBar)) {
        // The band draws the gripper; the bar lies flat in it.
        pCB->m_dwStyle = (pCB->m_dwStyle & ~(CBRS_GRIPPER | CBRS_BORDER_ANY | CBRS_FLOATING | CBRS_ALIGN_ANY)) |
                         CBRS_ALIGN_TOP;
        pBar->SetParent(this);
        pBar->SetWindowPos(nullptr, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        size = pCB->CalcFixedLayout(FALSE, TRUE);
    } else {
        pBar->SetParent(this);
        CRect rc;
        pBar->GetWindowRect(&rc);
        size = rc.Size();
    }
    std::wstring text;
    if (pszText != nullptr) {
        text = AfxGbkToWide(pszText);
        rbbi.fMask |= RBBIM_TEXT;
        rbbi.lpText = &text[0];
    }
    rbbi.cbSize = sizeof(rbbi);
    rbbi.fMask |= RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_IDEALSIZE | RBBIM_ID;
    rbbi.hwndChild = pBar->m_hWnd;
    rbbi.cxMinChild = size.cx;
    rbbi.cyMinChild = size.cy;
    rbbi.cx = size.cx;
    rbbi.cxIdeal = size.cx;
    rbbi.wID = (UINT)pBar->GetDlgCtrlID();
    if (!SendMessage(RB_INSERTBANDW, (WPARAM)-1, (LPARAM)&rbbi))
        return FALSE;
    if (m_pDockSite != nullptr)
        m_pDockSite->DelayRecalcLayout();
    return TRUE;
}

int CReBar::FindBand(CWnd* pBar) const
{
    int n = GetBandCount();
    for (int i = 0; i < n; ++i) {
        REBARBANDINFOW rbbi = {};
        rbbi.cbSize = sizeof(rbbi);
        rbbi.fMask = RBBIM_CHILD;
        if (::SendMessageW(m_hWnd, RB_GETBANDINFOW, (WPARAM)i, (LPARAM)&rbbi) && rbbi.hwndChild == pBar->GetSafeHwnd())
            return i;
    }
    return -1;
}

BOOL CReBar::ShowBand(CWnd* pBar, BOOL bShow)
{
    int i = FindBand(pBar);
    if (i < 0)
        return FALSE;
    SendMessage(RB_SHOWBAND, (WPARAM)i, bShow);
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    return TRUE;
}

CSize CReBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    int cy = (int)::SendMessageW(m_hWnd, RB_GETBARHEIGHT, 0, 0);
    CRect rc;
    GetWindowRect(&rc);
    CSize size(rc.Width(), cy);
    if (bStretch && bHorz)
        size.cx = 32767;
    return size;
}

void CReBar::OnHeightChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // During a layout the frame is asked again in idle time.
    if (m_pDockSite != nullptr) {
        m_pDockSite->DelayRecalcLayout();
        m_pDockSite->PostMessage(WM_RECALCPARENT);
    }
}
