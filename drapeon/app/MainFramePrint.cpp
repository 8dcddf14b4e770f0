// The frame's print settings and the print mode dialog.
#include "MainFrm.h"

#include "DrapeonView.h"
#include "SettingsDialogs.h"
#include "fwpreview.h"

void CMainFrame::OnPrintMode()
{
    CPrintModeDialog dlg(this);
    dlg.m_nScaleMode = m_nPrintScaleMode;
    dlg.m_nSideMode = m_nPrintSideMode;
    dlg.m_dPrintScale = m_dPrintScale;
    dlg.m_fLeftMargin = m_fLeftMarginCm;
    dlg.m_fRightMargin = m_fRightMarginCm;
    if (dlg.DoModal() != IDOK)
        return;
    m_nPrintScaleMode = dlg.m_nScaleMode;
    m_nPrintSideMode = dlg.m_nSideMode;
    if (m_nPrintScaleMode == 2)
        m_dPrintScale = dlg.m_dPrintScale;
    if (m_nPrintSideMode == 1) {
        m_fLeftMarginCm = dlg.m_fLeftMargin;
        m_fRightMarginCm = dlg.m_fRightMargin;
    }
}

void CMainFrame::PrintWithMode()
{
    if (g_pView == nullptr || g_pView->m_hWnd == nullptr)
        return;
    OnPrintMode();
    g_pView->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}

namespace {

struct CPanelSearch {
    HWND hFrame, hKeep;
    CArray<HWND, HWND>* pFound;
};

BOOL CALLBACK FindShownPanel(HWND hWnd, LPARAM lParam)
{
    CPanelSearch* p = reinterpret_cast<CPanelSearch*>(lParam);
    if (hWnd != p->hKeep && ::GetWindow(hWnd, GW_OWNER) == p->hFrame && ::IsWindowVisible(hWnd))
        p->pFound->Add(hWnd);
    return TRUE;
}

} // namespace

BOOL CMainFrame::RecalcPreviewLayout(const CRect& rcClient)
{
    if (CPreviewView::FromFrame(this) == nullptr)
        return FALSE;
    // The panels over the client would cover the preview and its bar.
    if (m_previewHidden.GetSize() == 0) {
        CPanelSearch search = {m_hWnd, m_titleBar.GetSafeHwnd(), &m_previewHidden};
        ::EnumThreadWindows(::GetCurrentThreadId(), &FindShownPanel, reinterpret_cast<LPARAM>(&search));
        for (int i = 0; i < m_previewHidden.GetSize(); ++i)
            ::ShowWindow(m_previewHidden[i], SW_HIDE);
    }
    CRect rc = rcClient;
    if (m_titleBar.m_hWnd != nullptr && m_titleBar.IsWindowVisible())
        rc.top = m_layout.rcTitle.bottom;
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposDefault, nullptr, &rc);
    return TRUE;
}

void CMainFrame::ShowPanelsAfterPreview()
{
    for (int i = 0; i < m_previewHidden.GetSize(); ++i)
        if (::IsWindow(m_previewHidden[i]))
            ::ShowWindow(m_previewHidden[i], SW_SHOWNOACTIVATE);
    // The preview's end lays the frame out again once it is gone.
    m_previewHidden.RemoveAll();
}
