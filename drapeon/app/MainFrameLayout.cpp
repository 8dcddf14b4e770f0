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
    CRect rcBorder(10, 10, 50, 50);
    NegotiateBorderSpace(borderRequest, &rcBorder);

    CreatePanels();

    ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    MoveWindow(0, 0, 1000, 500);
    NegotiateBorderSpace(borderRequest, &rcBorder);
    CRect rcSet(10, 10, 100, 100);
    NegotiateBorderSpace(borderSet, &rcSet);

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

    // Each panel painted before the next one shows.
    for (CWnd* pPanel : Panels()) {
        pPanel->ShowWindow(SW_SHOW);
        pPanel->UpdateWindow();
    }
    CSplashWindow::HideSplash();
    StartHotKeys();
    return 0;
}

void CMainFrame::CreatePanels()
{
    // Each panel tiles the skin itself and stays hidden until the frame shows it.
    CreateFileBrowser();
    m_toolPanel.Create(this);
    m_selectionPanel.Create(this);

    // Made as any window and then stripped, as the pages expect their holder.
    if (m_tabCtrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), this, IDC_COOL_TAB)) {
        m_tabCtrl.ModifyStyle(WS_CLIPCHILDREN | WS_CAPTION | 0x1, 0, 0);
        AddPages();
        m_tabCtrl.Layout();
        m_tabCtrl.SelectPage(pageLayers);
        m_selectionPanel.m_pTab = &m_tabCtrl;
    }

    m_toolbar.Create(this);
    m_titleBar.Create(this);
    m_sideBar.Create(this);
    m_popupBar.Create(this);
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
    StopHotKeys();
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
    if (RecalcPreviewLayout(rc)) {
        m_bInRecalcLayout = FALSE;
        return;
    }
    // The panels are top-level windows over the frame's client area.
    if (IsWindowVisible()) {
        for (const auto& slot : PanelSlots()) {
            CRect rcScreen = slot.second;
            ClientToScreen(&rcScreen);
            slot.first->SetWindowPos(nullptr, rcScreen.left, rcScreen.top, rcScreen.Width(), rcScreen.Height(),
                                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        }
        PlaceInsidePanels(m_layout);
    }
    if (m_tabCtrl.m_hWnd != nullptr) {
        const CRect rcTab = NonReversed(m_layout.rcTab);
        m_tabCtrl.MoveWindow(&rcTab);
        m_tabCtrl.UpdatePages();
    }
    // The pages are views too: only the 3D view goes where the layout puts the view.
    CView* pView = dynamic_cast<CDrapeonView*>(GetActiveView());
    if (pView == nullptr)
        pView = dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
    if (pView != nullptr && pView->m_hWnd != nullptr) {
        const CRect rcView = NonReversed(m_layout.rcView);
        pView->MoveWindow(&rcView);
        pView->Invalidate(FALSE);
    }
    (void)bNotify;
    m_bInRecalcLayout = FALSE;
}

// A strip of no width or height keeps an empty rectangle rather than a reversed one.
CRect CMainFrame::NonReversed(const CRect& rc)
{
    if (rc.Width() > 0 && rc.Height() > 0)
        return rc;
    return CRect(rc.left, rc.top, rc.left, rc.top);
}

std::vector<std::pair<CWnd*, CRect>> CMainFrame::PanelSlots() const
{
    CMainFrame* self = const_cast<CMainFrame*>(this);
    std::vector<std::pair<CWnd*, CRect>> slots = {
        {&self->m_titleBar, m_layout.rcTitle},         {&self->m_toolbar, m_layout.rcToolbar},
        {&self->m_toolPanel, m_layout.rcTool},         {&self->m_popupBar, m_layout.rcPopup},
        {&self->m_selectionPanel, m_layout.rcSelection}, {&self->m_sideBar, m_layout.rcSide},
    };
    std::vector<std::pair<CWnd*, CRect>> made;
    for (const auto& slot : slots)
        if (slot.first->m_hWnd != nullptr)
            made.push_back({slot.first, NonReversed(slot.second)});
    return made;
}

namespace {

void PlaceChild(CWnd* pPanel, int nID, const CRect& rc, BOOL bShow)
{
    CWnd* pChild = pPanel != nullptr && pPanel->m_hWnd != nullptr ? pPanel->GetDlgItem(nID) : nullptr;
    if (pChild == nullptr)
        return;
    if (bShow)
        pChild->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    else
        pChild->ShowWindow(SW_HIDE);
}

} // namespace

void CMainFrame::PlaceInsidePanels(const CFrameLayout& l)
{
    const BOOL bView = l.ViewVisible(), bTab = l.TabVisible();
    // The six page banners share one place; the panel shows one of them.
    if (m_selectionPanel.m_hWnd != nullptr)
        for (int i = 0; i < CSelectionPanel::pageCount; i++)
            if (m_selectionPanel.Banner(i).m_hWnd != nullptr)
                m_selectionPanel.Banner(i).SetWindowPos(nullptr, 0, 72, 241, 58, SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceChild(&m_sideBar, IDC_SIDE_STRIP, l.SideBarButton(), bView);
    PlaceChild(&m_popupBar, IDC_POPUP_STRIP, l.PopupBarButton(), bTab);
    PlaceChild(&m_toolbar, IDC_BAR_VIEW_STRIP, l.ToolbarStrip(l.rcView), bView);
    PlaceChild(&m_toolbar, IDC_BAR_VIEW_STRIP_END, l.ToolbarStripEnd(l.rcView), bView);
    PlaceChild(&m_toolbar, IDC_BAR_TAB_STRIP, l.ToolbarStrip(l.rcTab), bTab);
    PlaceChild(&m_toolbar, IDC_BAR_TAB_STRIP_END, l.ToolbarStripEnd(l.rcTab), bTab);
    PlaceChild(&m_toolbar, IDC_BAR_CORNER, l.ToolbarCorner(), TRUE);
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

void CMainFrame::BeginTextureProgress(int nSteps)
{
    if (m_pProgress == nullptr || m_pProgress->m_hWnd == nullptr)
        return;
    const BOOL bShown = nSteps >= kShownConversion;
    m_savedProgress.push_back({m_pProgress->m_nTotal, m_pProgress->m_nDone, bShown, nSteps, 0, 0});
    if (!bShown)
        return;
    PlaceProgressBar();
    m_pProgress->Begin(nSteps);
    m_pProgress->m_nDone = 0;
}

void CMainFrame::StepTextureProgress(int n)
{
    if (m_pProgress == nullptr || m_pProgress->m_hWnd == nullptr || m_savedProgress.empty())
        return;
    CSavedProgress& p = m_savedProgress.back();
    if (!p.bShown)
        return;
    p.nStepsDone += n;
    if (p.nStepsDone - p.nStepsOnBar < p.nSteps / kProgressSteps && p.nStepsDone < p.nSteps)
        return;
    p.nStepsOnBar = p.nStepsDone;
    m_pProgress->m_progress.SetPos(p.nStepsDone);
    m_pProgress->m_nDone = p.nStepsDone;
}

void CMainFrame::EndTextureProgress()
{
    if (m_pProgress == nullptr || m_pProgress->m_hWnd == nullptr || m_savedProgress.empty())
        return;
    const CSavedProgress saved = m_savedProgress.back();
    m_savedProgress.pop_back();
    if (!saved.bShown)
        return;
    if (saved.nTotal <= 0) {
        m_pProgress->Finish();
        return;
    }
    m_pProgress->Begin(saved.nTotal);
    m_pProgress->m_progress.SetPos(saved.nDone);
    m_pProgress->m_nDone = saved.nDone;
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
