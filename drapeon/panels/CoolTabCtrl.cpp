#include "CoolTabCtrl.h"

IMPLEMENT_DYNCREATE(CCoolTabCtrl, CWnd)

BEGIN_MESSAGE_MAP(CCoolTabCtrl, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
const COLORREF kPageColour = 0xE9D4C5;
const int kBottomStrip = 23;
const int kInset = 10;
}

CCoolTabCtrl::CCoolTabCtrl() : m_nCurPage(-1), m_nStyle(2), m_bEraseBack(TRUE) {}

CCoolTabCtrl::~CCoolTabCtrl()
{
    for (Page& p : m_pages) {
        if (p.hIcon != nullptr)
            ::DestroyIcon(p.hIcon);
        if (p.nKind == pageDialog)
            delete p.pWnd;
    }
}

BOOL CCoolTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    m_nStyle = (int)(dwStyle & 0xF);
    if (m_nStyle == 0)
        m_nStyle = 1;
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                      (HBRUSH)::GetStockObject(LTGRAY_BRUSH));
    return CWnd::Create(cls, nullptr, (dwStyle & ~0xFu) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParent, nID);
}

void CCoolTabCtrl::GetPageRect(CRect* pRect) const
{
    GetClientRect(pRect);
    if (m_nStyle & 2)
        pRect->bottom -= kBottomStrip;
}

void CCoolTabCtrl::MovePage(CWnd* pWnd) const
{
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr)
        return;
    CRect rc;
    GetPageRect(&rc);
    pWnd->MoveWindow(&rc);
}

BOOL CCoolTabCtrl::AddView(const CRuntimeClass* pClass, CCreateContext* pContext, LPCTSTR lpszTitle)
{
    if (pClass == nullptr || m_hWnd == nullptr)
        return FALSE;
    CWnd* pWnd = nullptr;
    try {
        pWnd = dynamic_cast<CWnd*>(pClass->CreateObject());
    } catch (...) {
        pWnd = nullptr;
    }
    if (pWnd == nullptr)
        return FALSE;
    CCreateContext empty;
    if (!pWnd->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, 0,
                      pContext != nullptr ? pContext : &empty)) {
        // A view that failed to create deletes itself; any other window object is ours.
        if (!pWnd->IsKindOf(RUNTIME_CLASS(CView)))
            delete pWnd;
        return FALSE;
    }
    m_pages.push_back(Page{pageView, lpszTitle != nullptr ? lpszTitle : "", nullptr, pWnd});
    MovePage(pWnd);
    pWnd->ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CCoolTabCtrl::AddDialog(const CRuntimeClass* pClass, UINT nIDTemplate, LPCTSTR lpszTitle, UINT nIDIcon)
{
    if (pClass == nullptr || m_hWnd == nullptr)
        return FALSE;
    CDialog* pDlg = nullptr;
    try {
        pDlg = dynamic_cast<CDialog*>(pClass->CreateObject());
    } catch (...) {
        pDlg = nullptr;
    }
    if (pDlg == nullptr)
        return FALSE;
    if (!pDlg->Create(nIDTemplate, this)) {
        delete pDlg;
        return FALSE;
    }
    HICON hIcon = nIDIcon != 0 ? AfxGetApp() != nullptr ? AfxGetApp()->LoadIcon(nIDIcon) : nullptr : nullptr;
    m_pages.push_back(Page{pageDialog, lpszTitle != nullptr ? lpszTitle : "", hIcon, pDlg});
    MovePage(pDlg);
    return TRUE;
}

void CCoolTabCtrl::Layout()
{
    if (m_pages.empty())
        return;
    CRect rc;
    GetPageRect(&rc);
    rc.left += kInset;
    rc.right -= kInset;
    for (Page& p : m_pages) {
        if (p.pWnd != nullptr && p.pWnd->m_hWnd != nullptr)
            p.pWnd->MoveWindow(&rc);
    }
}

CWnd* CCoolTabCtrl::GetPage(int n) const
{
    if (n < 0 || n >= (int)m_pages.size())
        return nullptr;
    return m_pages[(size_t)n].pWnd;
}

void CCoolTabCtrl::SelectPage(int n)
{
    if (n == m_nCurPage)
        return;
    CWnd* pCur = GetPage(m_nCurPage);
    if (pCur != nullptr && pCur->m_hWnd != nullptr)
        pCur->ShowWindow(SW_HIDE);
    CWnd* pNew = GetPage(n);
    if (pNew == nullptr || pNew->m_hWnd == nullptr)
        return;
    m_nCurPage = n;
    pNew->ShowWindow(SW_SHOW);
    pNew->SetForegroundWindow();
}

void CCoolTabCtrl::UpdatePages()
{
    Layout();
    const int n = m_nCurPage >= 0 ? m_nCurPage : 0;
    SelectPage(n);
    Invalidate();
}

BOOL CCoolTabCtrl::OnEraseBkgnd(CDC* pDC)
{
    if (m_bEraseBack) {
        CRect rc;
        GetWindowRect(&rc);
        ScreenToClient(&rc);
        pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    }
    return TRUE;
}

void CCoolTabCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetPageRect(&rc);
    dc.FillSolidRect(&rc, kPageColour);
}

void CCoolTabCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    m_bEraseBack = TRUE;
    Layout();
    Invalidate();
}

void CCoolTabCtrl::OnSizing(UINT nSide, LPRECT lpRect)
{
    CWnd::OnSizing(nSide, lpRect);
    m_bEraseBack = FALSE;
    Layout();
}

void CCoolTabCtrl::OnLButtonDown(UINT, CPoint) {}

void CCoolTabCtrl::OnTimer(UINT_PTR) {}

// Pages go with the control; view pages delete themselves as their windows go.
void CCoolTabCtrl::OnDestroy()
{
    m_nCurPage = -1;
    CWnd::OnDestroy();
}
