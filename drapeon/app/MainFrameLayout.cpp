// The frame's own windows: creation in its order with the start picture, the layout around
// the view, the smallest size, palettes and the progress dialog.
#include "MainFrm.h"

#include "DrapeonApp.h"
#include "DrapeonView.h"
#include "FrameLayout.h"
#include "PanelIds.h"
#include "ProgressDialog.h"
#include "SplashWindow.h"
#include "resource.h"

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // No menu bar: the panels send the commands.
    cs.hMenu = nullptr;
    cs.style &= ~WS_BORDER;
    cs.style |= WS_MAXIMIZEBOX;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CSplashWindow::ShowSplash(this);
    SetIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME), TRUE);

    if (m_titleBar.Create(IDD_TITLE_BAR, this))
        m_titleBar.SetBackground(IDB_PANEL_SKIN, CSkinPanel::modeTile);

    CreatePages(static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams));

    ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    MoveWindow(0, 0, 1000, 500);

    const CDrapeonApp* pApp = dynamic_cast<CDrapeonApp*>(AfxGetApp());
    const int nPause = pApp != nullptr ? pApp->m_nStartPause : 0;
    if (nPause > 0)
        ::Sleep((DWORD)nPause);

    m_pProgress = new CProgressDialog;
    if (!m_pProgress->Create(this)) {
        delete m_pProgress;
        m_pProgress = nullptr;
    }
    CLayerProgressCtrl::SetLoadingSource(&CMainFrame::LoadingLayers);

    if (m_titleBar.m_hWnd != nullptr) {
        m_titleBar.ShowWindow(SW_SHOW);
        m_titleBar.UpdateWindow();
    }
    CSplashWindow::HideSplash();
    return 0;
}

BOOL CMainFrame::LoadingLayers(int* pnTotal, int* pnRead)
{
    CMainFrame* pFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (pFrame == nullptr || !pFrame->m_bLoading)
        return FALSE;
    *pnTotal = pFrame->m_nLayersTotal;
    *pnRead = pFrame->m_nLayersRead;
    return TRUE;
}

void CMainFrame::OnDestroy()
{
    DestroyPages();
    if (m_pProgress != nullptr) {
        if (m_pProgress->m_hWnd != nullptr)
            m_pProgress->DestroyWindow();
        delete m_pProgress;
        m_pProgress = nullptr;
    }
    CFrameWnd::OnDestroy();
}

CFrameLayout CMainFrame::Layout() const
{
    CRect rc;
    GetClientRect(&rc);
    return CFrameLayout::FromClient(rc);
}

void CMainFrame::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    CRect rc;
    GetClientRect(&rc);
    if (rc.Width() == 0 && rc.Height() == 0) {
        const CDrapeonApp* pApp = dynamic_cast<CDrapeonApp*>(AfxGetApp());
        if (pApp != nullptr)
            rc.SetRect(rc.left, rc.top, pApp->m_nScreenWidth, pApp->m_nScreenHeight);
        SetWindowPos(nullptr, 0, 0, 1020, 764, SWP_NOZORDER | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    }
    m_layout = CFrameLayout::FromClient(rc);
    // The panels are top-level windows over the frame's client area.
    const auto place = [this](CWnd& panel, const CRect& rcPanel) {
        if (panel.m_hWnd == nullptr)
            return;
        CRect rcScreen = rcPanel;
        ClientToScreen(&rcScreen);
        // On top of the frame: a maximised frame is raised over windows left below it.
        panel.SetWindowPos(&CWnd::wndTop, rcScreen.left, rcScreen.top, rcScreen.Width(), rcScreen.Height(),
                           SWP_NOACTIVATE | SWP_SHOWWINDOW);
    };
    if (IsWindowVisible())
        place(m_titleBar, m_layout.rcTitle);
    PlacePages();
    // The pages are views too: only the 3D view goes where the layout puts the view.
    CView* pView = dynamic_cast<CDrapeonView*>(GetActiveView());
    if (pView == nullptr)
        pView = dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
    if (pView != nullptr && pView->m_hWnd != nullptr) {
        // A view of no width or height keeps an empty rectangle rather than a reversed one.
        CRect rcView = m_layout.rcView;
        if (!m_layout.ViewVisible())
            rcView.SetRect(rcView.left, rcView.top, rcView.left, rcView.top);
        pView->MoveWindow(&rcView);
        pView->Invalidate(FALSE);
    }
    (void)bNotify;
    m_bInRecalcLayout = FALSE;
}

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    if (nType != SIZE_MINIMIZED && (cx < 800 || cy < 600)) {
        SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOSENDCHANGING | SWP_FRAMECHANGED);
        return;
    }
    CFrameWnd::OnSize(nType, cx, cy);
}

// What the panels do not cover shows in the panels' colour, never as an unpainted hole.
BOOL CMainFrame::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, 0xE9D4C5);
    return TRUE;
}

void CMainFrame::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CFrameWnd::OnWindowPosChanged(lpwndpos);
    if (m_titleBar.m_hWnd != nullptr)
        RecalcLayout(TRUE);
}

BOOL CMainFrame::RealiseViewPalette()
{
    CDrapeonView* pView = dynamic_cast<CDrapeonView*>(GetActiveView());
    if (pView == nullptr || pView->m_hWnd == nullptr || pView->m_palette.m_hObject == nullptr)
        return FALSE;
    CClientDC dc(pView);
    CPalette* pOld = dc.SelectPalette(&pView->m_palette, FALSE);
    const UINT n = dc.RealizePalette();
    if (pOld != nullptr)
        dc.SelectPalette(pOld, FALSE);
    const BOOL bChanged = n != 0 && n != GDI_ERROR;
    if (bChanged)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return bChanged;
}

BOOL CMainFrame::OnQueryNewPalette()
{
    RealiseViewPalette();
    return CFrameWnd::OnQueryNewPalette();
}

void CMainFrame::OnPaletteChanged(CWnd* pFocusWnd)
{
    CFrameWnd::OnPaletteChanged(pFocusWnd);
    if (pFocusWnd != this)
        RealiseViewPalette();
}

void CMainFrame::PlaceProgressBar()
{
    if (m_pProgress == nullptr || m_pProgress->m_hWnd == nullptr)
        return;
    const CRect& rc = m_layout.rcToolbar;
    CPoint pt(rc.left, rc.top + (rc.Height() - 20) / 2);
    ClientToScreen(&pt);
    m_pProgress->Place(pt.x, pt.y, m_layout.rcView.left, 20);
}

void CMainFrame::OpenGridFile(LPCTSTR lpszPath)
{
    if (lpszPath == nullptr || *lpszPath == '\0' || g_pView == nullptr)
        return;
    g_pView->OpenGridFile(lpszPath);
}

void CMainFrame::OpenOutlineFile(LPCTSTR lpszPath)
{
    if (lpszPath == nullptr || *lpszPath == '\0' || g_pView == nullptr)
        return;
    g_pView->OpenOutlineFile(lpszPath);
}
