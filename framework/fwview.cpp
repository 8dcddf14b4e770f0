#include "fwview.h"
#include "fwframe.h"
#include "fwsplit.h"

#include <climits>

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)
IMPLEMENT_DYNCREATE(CListView, CView)

// ---------------------------------------------------------------- CView

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(nullptr) {}

CView::~CView()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    if (cs.style & WS_BORDER) {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return TRUE;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::PostNcDestroy() { delete this; }

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CCreateContext* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    CFrameWnd* pFrame = GetActivationFrame();
    if (pFrame != nullptr && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    if (pInfo != nullptr)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}
void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }
void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    if (!bActivate || pActivateView != this)
        return;
    CWnd* pTop = GetTopLevelParent();
    if (pTop != nullptr && pTop->m_hWnd == ::GetActiveWindow())
        SetFocus();
}

CFrameWnd* CView::GetActivationFrame() const
{
    for (HWND h = ::GetParent(m_hWnd); h != nullptr; h = ::GetParent(h)) {
        CWnd* p = FromHandlePermanent(h);
        if (p != nullptr && p->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(p);
        if (p == nullptr || !p->IsKindOf(RUNTIME_CLASS(CSplitterWnd)))
            return nullptr;
    }
    return nullptr;
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    CFrameWnd* pFrame = GetActivationFrame();
    if (pFrame != nullptr) {
        if (pFrame->GetActiveView() != this)
            pFrame->SetActiveView(this);
    } else if (::GetFocus() != m_hWnd && !::IsChild(m_hWnd, ::GetFocus())) {
        // A view in a tab page or a dialog belongs to no frame: it just takes the keys.
        SetFocus();
    }
    return nResult;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

// ---------------------------------------------------------------- CScrollView

const SIZE CScrollView::sizeDefault = {0, 0};

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CScrollView::CScrollView() : m_nMapMode(MM_TEXT), m_bInsideUpdate(FALSE) {}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    // Positions and sizes are pixels: the programs of the suite scroll in MM_TEXT only.
    m_nMapMode = nMapMode;
    m_totalLog = CSize(sizeTotal.cx > 0 ? sizeTotal.cx : 0, sizeTotal.cy > 0 ? sizeTotal.cy : 0);
    m_pageDev = sizePage;
    m_lineDev = sizeLine;
    if (m_pageDev.cx <= 0)
        m_pageDev.cx = m_totalLog.cx / 10;
    if (m_pageDev.cy <= 0)
        m_pageDev.cy = m_totalLog.cy / 10;
    if (m_lineDev.cx <= 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy <= 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    if (m_hWnd != nullptr) {
        UpdateBars();
        Invalidate(TRUE);
    }
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalLog;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

CPoint CScrollView::GetScrollPosition() const
{
    return CPoint(::GetScrollPos(m_hWnd, SB_HORZ), ::GetScrollPos(m_hWnd, SB_VERT));
}

void CScrollView::ScrollToPosition(POINT pt)
{
    CPoint old = GetScrollPosition();
    // The bars clamp to their range.
    SetScrollPos(SB_HORZ, pt.x);
    SetScrollPos(SB_VERT, pt.y);
    CPoint now = GetScrollPosition();
    if (now != old)
        ScrollWindow(old.x - now.x, old.y - now.y);
}

void CScrollView::UpdateBars()
{
    if (m_bInsideUpdate || m_hWnd == nullptr)
        return;
    m_bInsideUpdate = TRUE;
    CRect rc;
    GetClientRect(&rc);
    // The client area without the bars decides whether they are needed.
    int cxBar = ::GetSystemMetrics(SM_CXVSCROLL), cyBar = ::GetSystemMetrics(SM_CYHSCROLL);
    DWORD style = GetStyle();
    CSize client(rc.Width() + ((style & WS_VSCROLL) ? cxBar : 0), rc.Height() + ((style & WS_HSCROLL) ? cyBar : 0));
    BOOL bNeedH = m_totalLog.cx > client.cx, bNeedV = m_totalLog.cy > client.cy;
    if (bNeedH && !bNeedV)
        bNeedV = m_totalLog.cy > client.cy - cyBar;
    if (bNeedV && !bNeedH)
        bNeedH = m_totalLog.cx > client.cx - cxBar;
    CSize avail(client.cx - (bNeedV ? cxBar : 0), client.cy - (bNeedH ? cyBar : 0));
    CPoint old = GetScrollPosition();
    CPoint pos(bNeedH ? old.x : 0, bNeedV ? old.y : 0);
    if (pos.x > m_totalLog.cx - avail.cx)
        pos.x = m_totalLog.cx - avail.cx > 0 ? m_totalLog.cx - avail.cx : 0;
    if (pos.y > m_totalLog.cy - avail.cy)
        pos.y = m_totalLog.cy - avail.cy > 0 ? m_totalLog.cy - avail.cy : 0;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMax = bNeedH ? m_totalLog.cx - 1 : 0;
    si.nPage = bNeedH ? (UINT)avail.cx : 0;
    si.nPos = pos.x;
    ::SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
    si.nMax = bNeedV ? m_totalLog.cy - 1 : 0;
    si.nPage = bNeedV ? (UINT)avail.cy : 0;
    si.nPos = pos.y;
    ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
    if (pos != old)
        ScrollWindow(old.x - pos.x, old.y - pos.y);
    m_bInsideUpdate = FALSE;
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    if (pDC->IsPrinting())
        return;
    pDC->SetMapMode(MM_TEXT);
    CPoint pos = GetScrollPosition();
    pDC->SetViewportOrg(-pos.x, -pos.y);
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    CPoint pos = GetScrollPosition();
    CPoint next = pos;
    // The thumb's 32-bit place; the message carries 16 bits.
    auto trackPos = [this](int nBar, UINT nMsgPos) {
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_TRACKPOS;
        return ::GetScrollInfo(m_hWnd, nBar, &si) ? si.nTrackPos : (int)nMsgPos;
    };
    auto step = [&](UINT code, LONG& v, LONG line, LONG page, int nBar) {
        switch (code) {
        case SB_TOP: v = 0; break;
        case SB_BOTTOM: v = LONG_MAX / 2; break;
        case SB_LINEUP: v -= line; break;
        case SB_LINEDOWN: v += line; break;
        case SB_PAGEUP: v -= page; break;
        case SB_PAGEDOWN: v += page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: v = trackPos(nBar, nPos); break;
        default: break;
        }
    };
    step(LOBYTE(nScrollCode), next.x, m_lineDev.cx, m_pageDev.cx, SB_HORZ);
    step(HIBYTE(nScrollCode), next.y, m_lineDev.cy, m_pageDev.cy, SB_VERT);
    return OnScrollBy(CSize(next.x - pos.x, next.y - pos.y), bDoScroll);
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    DWORD style = GetStyle();
    if (!(style & WS_HSCROLL))
        sizeScroll.cx = 0;
    if (!(style & WS_VSCROLL))
        sizeScroll.cy = 0;
    CPoint pos = GetScrollPosition();
    CPoint next(pos.x + sizeScroll.cx, pos.y + sizeScroll.cy);
    int limX = GetScrollLimit(SB_HORZ), limY = GetScrollLimit(SB_VERT);
    next.x = next.x < 0 ? 0 : (next.x > limX ? limX : next.x);
    next.y = next.y < 0 ? 0 : (next.y > limY ? limY : next.y);
    if (next == pos)
        return FALSE;
    if (bDoScroll) {
        ScrollWindow(pos.x - next.x, pos.y - next.y);
        SetScrollPos(SB_HORZ, next.x);
        SetScrollPos(SB_VERT, next.y);
    }
    return TRUE;
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr && pScrollBar->m_hWnd != nullptr) {
        Default(); // a scroll-bar control of the view, not its own bar
        return;
    }
    OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr && pScrollBar->m_hWnd != nullptr) {
        Default();
        return;
    }
    OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    UINT nLines = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0);
    int lines = -zDelta * (int)(nLines == WHEEL_PAGESCROLL ? 1 : nLines) / WHEEL_DELTA;
    int amount = nLines == WHEEL_PAGESCROLL ? lines * m_pageDev.cy : lines * m_lineDev.cy;
    if (GetStyle() & WS_VSCROLL)
        return OnScrollBy(CSize(0, amount));
    return OnScrollBy(CSize(amount, 0));
}

// ---------------------------------------------------------------- CListView

BEGIN_MESSAGE_MAP(CListView, CView)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CListView::CListView() = default;

CListView::~CListView() { m_wndList.m_hWnd = nullptr; }

CListCtrl& CListView::GetListCtrl() const
{
    m_wndList.m_hWnd = m_hWnd;
    return m_wndList;
}

BOOL CListView::PreCreateWindow(CREATESTRUCT& cs)
{
    AfxInitCommonControls();
    cs.lpszClass = WC_LISTVIEWA;
    return CView::PreCreateWindow(cs);
}

void CListView::OnPaint() { Default(); }

BOOL CListView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CListCtrl::PaintEmptyHeader(m_hWnd, reinterpret_cast<const NMHDR*>(lParam));
    return CView::OnNotify(wParam, lParam, pResult);
}
