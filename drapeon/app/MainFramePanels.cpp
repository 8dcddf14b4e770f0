// The frame's docked panels at run time: the pages beside the view, the keyboard focus that
// follows the mouse, and the one place that decides when the panels' system-wide hot keys
// are held.
#include "MainFrm.h"

#include "DrapeonView.h"
#include "PanelIds.h"

namespace {

// Text fields take the letters the hot keys are made of.
BOOL IsEditControl(HWND hWnd)
{
    if (hWnd == nullptr)
        return FALSE;
    wchar_t name[32] = {};
    ::GetClassNameW(hWnd, name, 32);
    return lstrcmpiW(name, L"Edit") == 0 || _wcsnicmp(name, L"RichEdit", 8) == 0;
}

} // namespace

HHOOK CMainFrame::s_hCbtHook = nullptr;
CMainFrame* CMainFrame::s_pHotKeyFrame = nullptr;

std::vector<CWnd*> CMainFrame::Panels() const
{
    CMainFrame* self = const_cast<CMainFrame*>(this);
    std::vector<CWnd*> panels;
    for (CWnd* p : {static_cast<CWnd*>(&self->m_toolPanel), static_cast<CWnd*>(&self->m_selectionPanel),
                    static_cast<CWnd*>(&self->m_titleBar), static_cast<CWnd*>(&self->m_toolbar),
                    static_cast<CWnd*>(&self->m_sideBar), static_cast<CWnd*>(&self->m_popupBar)})
        if (p->m_hWnd != nullptr)
            panels.push_back(p);
    return panels;
}

BOOL CMainFrame::IsFrameWindow(HWND hWnd) const
{
    if (hWnd == nullptr)
        return FALSE;
    if (hWnd == m_hWnd)
        return TRUE;
    for (CWnd* p : Panels())
        if (p->m_hWnd == hWnd)
            return TRUE;
    // The popup bar's thumbnail is a part of that panel, with nothing to type into.
    const CWnd* pPopup = m_popupBar.m_pPopup;
    return pPopup != nullptr && pPopup->m_hWnd == hWnd;
}

void CMainFrame::ShowPage(int nPage)
{
    if (m_tabCtrl.m_hWnd == nullptr)
        return;
    m_tabCtrl.SelectPage(nPage);
    m_tabCtrl.UpdatePages();
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    // The open file browser stays on top, and the mouse moves no focus away from it.
    if (FileBrowserOpen()) {
        KeepBrowserOnTop();
        return CFrameWnd::PreTranslateMessage(pMsg);
    }
    // The mouse over the frame during a modal loop moves nothing.
    if (pMsg->message == WM_MOUSEMOVE && IsWindowEnabled()) {
        CPoint pt = pMsg->pt;
        ScreenToClient(&pt);
        CWnd* pTarget = nullptr;
        if (m_layout.rcTool.PtInRect(pt))
            pTarget = &m_toolPanel;
        else if (m_layout.rcToolbar.PtInRect(pt))
            pTarget = &m_toolbar;
        else if (m_layout.rcView.PtInRect(pt))
            pTarget = GetActiveView();
        if (pTarget != nullptr && pTarget->m_hWnd != nullptr && ::GetFocus() != pTarget->m_hWnd) {
            // A panel is a window of its own to activate; the view's frame is activated by the focus.
            if (pTarget != GetActiveView())
                pTarget->SetActiveWindow();
            pTarget->SetFocus();
        }
    }
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CMainFrame::RegisterHotKeys()
{
    if (m_toolbar.m_hWnd != nullptr)
        m_toolbar.RegisterHotKeys();
    if (m_toolPanel.m_hWnd != nullptr)
        m_toolPanel.RegisterHotKeys();
    m_bHotKeysHeld = TRUE;
}

void CMainFrame::UnregisterHotKeys()
{
    if (m_toolbar.m_hWnd != nullptr)
        m_toolbar.UnregisterHotKeys();
    if (m_toolPanel.m_hWnd != nullptr)
        m_toolPanel.UnregisterHotKeys();
    m_bHotKeysHeld = FALSE;
}

BOOL CMainFrame::HotKeysWanted(HWND hActive, HWND hFocus) const
{
    if (m_hWnd == nullptr || !IsFrameWindow(hActive) || IsEditControl(hFocus))
        return FALSE;
    // A modal dialog or message box disables the window it belongs to.
    if (!IsWindowEnabled())
        return FALSE;
    for (CWnd* p : Panels())
        if (!p->IsWindowEnabled())
            return FALSE;
    return TRUE;
}

void CMainFrame::HoldHotKeys(BOOL bHold, BOOL bForce)
{
    if (bHold == m_bHotKeysHeld && !bForce)
        return;
    if (bHold)
        RegisterHotKeys();
    else
        UnregisterHotKeys();
}

void CMainFrame::UpdateHotKeys() { HoldHotKeys(HotKeysWanted(::GetActiveWindow(), ::GetFocus()), FALSE); }

void CMainFrame::StartHotKeys()
{
    // Whatever the panels took on their own when they were made: from now on the frame decides.
    HoldHotKeys(FALSE, TRUE);
    if (s_hCbtHook == nullptr)
        s_hCbtHook = ::SetWindowsHookExW(WH_CBT, &CMainFrame::HotKeyCbtHook, nullptr, ::GetCurrentThreadId());
    s_pHotKeyFrame = this;
    PostMessage(WM_UPDATEHOTKEYS);
}

void CMainFrame::StopHotKeys()
{
    if (s_pHotKeyFrame == this)
        s_pHotKeyFrame = nullptr;
    if (s_hCbtHook != nullptr && s_pHotKeyFrame == nullptr) {
        ::UnhookWindowsHookEx(s_hCbtHook);
        s_hCbtHook = nullptr;
    }
    HoldHotKeys(FALSE, TRUE);
}

LRESULT CALLBACK CMainFrame::HotKeyCbtHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    CMainFrame* pFrame = s_pHotKeyFrame;
    if (pFrame != nullptr && pFrame->m_hWnd != nullptr) {
        // Released before a foreign window or a text field can take a key; taken again only
        // once the change is over.
        if (nCode == HCBT_ACTIVATE) {
            HWND hNew = (HWND)wParam;
            if (!pFrame->HotKeysWanted(hNew, hNew))
                pFrame->HoldHotKeys(FALSE, FALSE);
            pFrame->PostMessage(WM_UPDATEHOTKEYS);
        } else if (nCode == HCBT_SETFOCUS) {
            if (!pFrame->HotKeysWanted(::GetActiveWindow(), (HWND)wParam))
                pFrame->HoldHotKeys(FALSE, FALSE);
            pFrame->PostMessage(WM_UPDATEHOTKEYS);
        }
    }
    return ::CallNextHookEx(s_hCbtHook, nCode, wParam, lParam);
}

LRESULT CMainFrame::OnUpdateHotKeys(WPARAM wParam, LPARAM)
{
    HoldHotKeys(HotKeysWanted(::GetActiveWindow(), ::GetFocus()), wParam != 0);
    return 0;
}

void CMainFrame::OnEnable(BOOL bEnable)
{
    CFrameWnd::OnEnable(bEnable);
    if (!bEnable)
        HoldHotKeys(FALSE, FALSE);
    else
        PostMessage(WM_UPDATEHOTKEYS);
}

void CMainFrame::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    CFrameWnd::OnActivateApp(bActive, dwThreadID);
    if (!bActive)
        HoldHotKeys(FALSE, TRUE);
    // Again after the panels' own handling of the switch, whatever order they get it in.
    PostMessage(WM_UPDATEHOTKEYS, 1);
}
