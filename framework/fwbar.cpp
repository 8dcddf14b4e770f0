#include "fwbar.h"
#include "fwstate.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

namespace {
const int kGripper = 8; // width of the gripper strip

// Moves a bar within a layout pass; a pass that only asks (no hDWP) moves nothing.
void MoveInLayout(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, const RECT& rc)
{
    if (lpLayout->hDWP == nullptr)
        return;
    HDWP h = ::DeferWindowPos(lpLayout->hDWP, hWnd, nullptr, rc.left, rc.top, rc.right - rc.left,
                              rc.bottom - rc.top, SWP_NOACTIVATE | SWP_NOZORDER);
    if (h != nullptr)
        lpLayout->hDWP = h;
    else
        ::SetWindowPos(hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                       SWP_NOACTIVATE | SWP_NOZORDER);
}
} // namespace

// ---------------------------------------------------------------- layout

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch)
{
    AFX_SIZEPARENTPARAMS layout;
    layout.bStretch = bStretch;
    layout.sizeTotal.cx = layout.sizeTotal.cy = 0;
    if (lpRectClient != nullptr)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);
    BOOL bQuery = (nFlag & reposQuery) != 0;
    layout.hDWP = bQuery ? nullptr : ::BeginDeferWindowPos(8);
    HWND hWndLeftOver = nullptr;
    // Children in z-order, which is the order they were made in.
    for (HWND h = ::GetTopWindow(m_hWnd); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT)) {
        UINT nID = (UINT)::GetDlgCtrlID(h);
        if (nID == nIDLeftOver)
            hWndLeftOver = h;
        else if (nID >= nIDFirst && nID <= nIDLast && FromHandlePermanent(h) != nullptr)
            FromHandlePermanent(h)->SendMessage(WM_SIZEPARENT, 0, (LPARAM)&layout);
    }
    if (bQuery) {
        if (lpRectParam != nullptr) {
            if (bStretch)
                *lpRectParam = layout.rect;
            else
                ::SetRect(lpRectParam, 0, 0, layout.sizeTotal.cx, layout.sizeTotal.cy);
        }
        return;
    }
    if (nIDLeftOver != 0 && hWndLeftOver != nullptr && !(nFlag & reposNoPosLeftOver)) {
        CRect rc(layout.rect);
        if ((nFlag & reposExtra) && lpRectParam != nullptr) {
            rc.left += lpRectParam->left;
            rc.top += lpRectParam->top;
            rc.right -= lpRectParam->right;
            rc.bottom -= lpRectParam->bottom;
        }
        if (rc.right < rc.left)
            rc.right = rc.left;
        if (rc.bottom < rc.top)
            rc.bottom = rc.top;
        MoveInLayout(&layout, hWndLeftOver, rc);
    }
    if (layout.hDWP != nullptr)
        ::EndDeferWindowPos(layout.hDWP);
    AfxRethrowPendingException();
}

// ---------------------------------------------------------------- CControlBar

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_NCCALCSIZE, OnNcCalcSizeMessage)
    ON_WM_NCPAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CControlBar::CControlBar()
    : m_bAutoDelete(FALSE), m_dwDockStyle(0), m_pDockSite(nullptr), m_dwStyle(0), m_cxLeftBorder(0),
      m_cxRightBorder(0), m_cyTopBorder(0), m_cyBottomBorder(0)
{
}

CControlBar::~CControlBar()
{
    // A bar deleted while its window lives leaves its frame's list here.
    if (m_pDockSite != nullptr) {
        POSITION pos = m_pDockSite->m_listControlBars.Find(this);
        if (pos != nullptr)
            m_pDockSite->m_listControlBars.RemoveAt(pos);
    }
}

DWORD CControlBar::PrepareBar(CWnd* pParentWnd, DWORD dwStyle)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    if (pParentWnd != nullptr)
        m_pDockSite = pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(pParentWnd)
                                                                     : pParentWnd->GetParentFrame();
    return dwStyle & ~CBRS_ALL;
}

void CControlBar::RegisterWithSite()
{
    if (m_pDockSite == nullptr)
        return;
    if (m_pDockSite->m_listControlBars.Find(this) == nullptr)
        m_pDockSite->m_listControlBars.AddTail(this);
    m_pDockSite->DelayRecalcLayout();
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    DWORD old = m_dwStyle;
    m_dwStyle = dwStyle & CBRS_ALL;
    if (m_hWnd != nullptr && old != m_dwStyle)
        OnBarStyleChange(old, m_dwStyle);
}

void CControlBar::OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle)
{
    if ((dwOldStyle & CBRS_GRIPPER) != (dwNewStyle & CBRS_GRIPPER))
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CControlBar::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }

BOOL CControlBar::IsFloating() const
{
    CWnd* pParent = m_hWnd != nullptr ? FromHandlePermanent(::GetParent(m_hWnd)) : nullptr;
    return pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd));
}

BOOL CControlBar::IsVisible() const { return m_hWnd != nullptr && (GetStyle() & WS_VISIBLE) != 0; }

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
    if (m_hWnd != nullptr)
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

int CControlBar::GripperSize() const
{
    if (!(m_dwStyle & CBRS_GRIPPER) || m_hWnd == nullptr)
        return 0;
    CWnd* pParent = FromHandlePermanent(::GetParent(m_hWnd));
    // Floating bars have a caption and rebar bands their own gripper.
    return pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)) &&
                   !pParent->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd))
               ? kGripper
               : 0;
}

CSize CControlBar::Stretched(CSize size, BOOL bStretch, BOOL bHorz)
{
    if (bStretch) {
        if (bHorz)
            size.cx = 32767;
        else
            size.cy = 32767;
    }
    return size;
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CRect rc;
    GetWindowRect(&rc);
    return Stretched(rc.Size(), bStretch, bHorz);
}

CSize CControlBar::CalcDynamicLayout(int, DWORD nMode)
{
    return CalcFixedLayout((nMode & LM_STRETCH) != 0, (nMode & LM_HORZ) != 0);
}

BOOL CControlBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CFrameWnd* pTarget = m_pDockSite != nullptr ? m_pDockSite : GetParentFrame();
    return pTarget != nullptr && pTarget->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CControlBar::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    AFX_SIZEPARENTPARAMS* lpLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    DWORD align = m_dwStyle & CBRS_ALIGN_ANY;
    if (!(GetStyle() & WS_VISIBLE) || align == 0)
        return 0;
    CRect avail(lpLayout->rect);
    BOOL bHorz = (align & CBRS_ORIENT_HORZ) != 0;
    CSize size = CalcFixedLayout(lpLayout->bStretch, bHorz);
    if (size.cx > avail.Width())
        size.cx = avail.Width() > 0 ? avail.Width() : 0;
    if (size.cy > avail.Height())
        size.cy = avail.Height() > 0 ? avail.Height() : 0;
    CRect rc(avail.TopLeft(), size);
    if (bHorz) {
        lpLayout->sizeTotal.cy += size.cy;
        if (size.cx > lpLayout->sizeTotal.cx)
            lpLayout->sizeTotal.cx = size.cx;
        if (align & CBRS_ALIGN_TOP) {
            lpLayout->rect.top += size.cy;
        } else {
            rc.MoveToY(avail.bottom - size.cy);
            lpLayout->rect.bottom -= size.cy;
        }
    } else {
        lpLayout->sizeTotal.cx += size.cx;
        if (size.cy > lpLayout->sizeTotal.cy)
            lpLayout->sizeTotal.cy = size.cy;
        if (align & CBRS_ALIGN_LEFT) {
            lpLayout->rect.left += size.cx;
        } else {
            rc.MoveToX(avail.right - size.cx);
            lpLayout->rect.right -= size.cx;
        }
    }
    MoveInLayout(lpLayout, m_hWnd, rc);
    return 0;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (!(GetStyle() & WS_VISIBLE))
        return 0;
    CFrameWnd* pTarget = m_pDockSite != nullptr ? m_pDockSite : GetParentFrame();
    if (pTarget != nullptr)
        OnUpdateCmdUI(pTarget, (BOOL)wParam);
    return 0;
}

LRESULT CControlBar::OnNcCalcSizeMessage(WPARAM, LPARAM lParam)
{
    LRESULT r = Default();
    RECT* rc = reinterpret_cast<RECT*>(lParam); // the first rectangle in both forms
    rc->left += m_cxLeftBorder;
    rc->top += m_cyTopBorder;
    rc->right -= m_cxRightBorder;
    rc->bottom -= m_cyBottomBorder;
    int g = GripperSize();
    if (m_dwStyle & CBRS_ORIENT_VERT && !(m_dwStyle & CBRS_ORIENT_HORZ))
        rc->top += g;
    else
        rc->left += g;
    if (rc->right < rc->left)
        rc->right = rc->left;
    if (rc->bottom < rc->top)
        rc->bottom = rc->top;
    return r;
}

void CControlBar::OnNcPaint()
{
    Default();
    int g = GripperSize();
    if (g == 0)
        return;
    CWindowDC dc(this);
    CRect rc;
    GetWindowRect(&rc);
    rc.OffsetRect(-rc.left, -rc.top);
    BOOL bVert = (m_dwStyle & CBRS_ORIENT_VERT) && !(m_dwStyle & CBRS_ORIENT_HORZ);
    CRect strip = bVert ? CRect(rc.left, rc.top + m_cyTopBorder, rc.right, rc.top + m_cyTopBorder + g)
                        : CRect(rc.left + m_cxLeftBorder, rc.top, rc.left + m_cxLeftBorder + g, rc.bottom);
    dc.FillSolidRect(&strip, ::GetSysColor(COLOR_BTNFACE));
    CRect line = bVert ? CRect(strip.left + 2, strip.top + 2, strip.right - 2, strip.top + 5)
                       : CRect(strip.left + 2, strip.top + 2, strip.left + 5, strip.bottom - 2);
    dc.Draw3dRect(&line, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

// A flat toolbar is transparent and asks its parent to erase it; the frame leaves that to its
// view, which would leave the bar unpainted. Every bar paints its own face.
BOOL CControlBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CControlBar::OnDestroy()
{
    if (m_pDockSite != nullptr) {
        POSITION pos = m_pDockSite->m_listControlBars.Find(this);
        if (pos != nullptr)
            m_pDockSite->m_listControlBars.RemoveAt(pos);
        m_pDockSite->DelayRecalcLayout();
        m_pDockSite = nullptr;
    }
    CWnd::OnDestroy();
}

// ---------------------------------------------------------------- frames and their bars

void CFrameWnd::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        CControlBar* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (pBar->m_hWnd != nullptr && (UINT)pBar->GetDlgCtrlID() == nID)
            return pBar;
    }
    return nullptr;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT)
{
    DWORD align = 0;
    switch (nDockBarID) {
    case AFX_IDW_DOCKBAR_TOP: align = CBRS_ALIGN_TOP; break;
    case AFX_IDW_DOCKBAR_BOTTOM: align = CBRS_ALIGN_BOTTOM; break;
    case AFX_IDW_DOCKBAR_LEFT: align = CBRS_ALIGN_LEFT; break;
    case AFX_IDW_DOCKBAR_RIGHT: align = CBRS_ALIGN_RIGHT; break;
    default: {
        DWORD allowed = pBar->m_dwDockStyle & m_dwDockStyle;
        if (allowed == 0)
            allowed = (pBar->m_dwStyle & CBRS_ALIGN_ANY) ? pBar->m_dwStyle & CBRS_ALIGN_ANY : CBRS_ALIGN_TOP;
        for (DWORD a : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT})
            if (allowed & a) {
                align = a;
                break;
            }
    }
    }
    BOOL bVisible = pBar->IsVisible();
    BOOL bCameBack = ::GetParent(pBar->m_hWnd) != m_hWnd;
    if (pBar->IsFloating()) {
        CMiniFrameWnd* pMini = static_cast<CMiniFrameWnd*>(FromHandlePermanent(::GetParent(pBar->m_hWnd)));
        pBar->SetParent(this);
        pMini->m_pFloatingBar = nullptr;
        pMini->DestroyWindow();
    } else if (bCameBack) {
        pBar->SetParent(this);
    }
    pBar->m_pDockSite = this;
    pBar->m_dwStyle = (pBar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | align;
    // Bars lie along an edge in the order they were made; one that comes back from
    // floating is the innermost at its edge.
    pBar->SetWindowPos(bCameBack ? &wndBottom : nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED | (bCameBack ? 0 : SWP_NOZORDER));
    pBar->ShowWindow(bVisible ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    CMiniFrameWnd* pMini = nullptr;
    if (pBar->IsFloating()) {
        pMini = static_cast<CMiniFrameWnd*>(FromHandlePermanent(::GetParent(pBar->m_hWnd)));
    } else {
        pMini = new CMiniFrameWnd;
        pMini->m_pOwnerFrame = this;
        CString caption;
        pBar->GetWindowText(caption);
        CRect rc(point, CSize(32, 32));
        if (!pMini->Create(nullptr, caption, WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_MOVEFRAME, rc, this))
            return; // the mini frame deleted itself
        pMini->m_pFloatingBar = pBar;
        pBar->SetParent(pMini);
    }
    pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | (dwStyle & CBRS_ALIGN_ANY) | CBRS_FLOATING;
    pBar->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    pMini->RecalcLayout();
    pMini->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (pBar->IsVisible())
        pMini->ShowWindow(SW_SHOWNA);
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    CWnd* pParent = FromHandlePermanent(::GetParent(pBar->m_hWnd));
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CReBar)))
        static_cast<CReBar*>(pParent)->ShowBand(pBar, bShow);
    else
        pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd))) {
        pParent->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
        if (bShow)
            static_cast<CMiniFrameWnd*>(pParent)->RecalcLayout();
    }
    if (bDelay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* pBar = GetControlBar(nID);
    if (pBar == nullptr)
        return FALSE;
    ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == nullptr) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible());
}

void CFrameWnd::NotifyFloatingBars(WPARAM wParam)
{
    // Floating bars are not children of the frame: they hear about idle time from it.
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        CControlBar* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (pBar->m_hWnd != nullptr && pBar->IsFloating() && pBar->IsVisible())
            pBar->SendMessage(WM_IDLEUPDATECMDUI, wParam);
    }
}
