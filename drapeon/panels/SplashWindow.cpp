#include "SplashWindow.h"

#include "PanelIds.h"

BOOL CSplashWindow::s_bEnabled = FALSE;
CSplashWindow* CSplashWindow::s_pSplash = nullptr;

BEGIN_MESSAGE_MAP(CSplashWindow, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CSplashWindow::CSplashWindow() {}

CSplashWindow::~CSplashWindow()
{
    if (s_pSplash == this)
        s_pSplash = nullptr;
}

void CSplashWindow::EnableSplash(BOOL bEnable) { s_bEnabled = bEnable; }

BOOL CSplashWindow::Create(CWnd* pParent)
{
    if (!m_bitmap.LoadBitmap(IDB_SPLASH))
        return FALSE;
    BITMAP bm = {};
    m_bitmap.GetBitmap(&bm);
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), nullptr, nullptr);
    HWND hOwner = pParent != nullptr ? pParent->GetSafeHwnd() : nullptr;
    return CreateEx(0, cls, nullptr, WS_POPUP | WS_VISIBLE, 0, 0, bm.bmWidth, bm.bmHeight, hOwner, nullptr);
}

void CSplashWindow::ShowSplash(CWnd* pParent)
{
    if (!s_bEnabled || s_pSplash != nullptr)
        return;
    CSplashWindow* p = new CSplashWindow;
    s_pSplash = p;
    if (!p->Create(pParent)) {
        // No window: the object is ours to delete.
        if (p->m_hWnd == nullptr)
            delete p;
        s_pSplash = nullptr;
        return;
    }
    p->CenterWindow();
    p->UpdateWindow();
}

void CSplashWindow::HideSplash()
{
    if (s_pSplash != nullptr) {
        CSplashWindow* p = s_pSplash;
        p->m_bitmap.DeleteObject();
        p->ShowWindow(SW_HIDE);
        p->KillTimer(1);
        p->DestroyWindow();
    }
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != nullptr && pMain->m_hWnd != nullptr)
        pMain->UpdateWindow();
}

BOOL CSplashWindow::FilterAppMessage(MSG* pMsg)
{
    if (s_pSplash == nullptr || pMsg == nullptr)
        return FALSE;
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        HideSplash();
        return TRUE;
    default:
        return FALSE;
    }
}

int CSplashWindow::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetTimer(1, 800, nullptr);
    return 0;
}

void CSplashWindow::OnPaint()
{
    CPaintDC dc(this);
    if (m_bitmap.m_hObject == nullptr)
        return;
    BITMAP bm = {};
    m_bitmap.GetBitmap(&bm);
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap* pOld = mem.SelectObject(&m_bitmap);
    dc.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(pOld);
}

void CSplashWindow::OnTimer(UINT_PTR) { HideSplash(); }

void CSplashWindow::PostNcDestroy() { delete this; }
