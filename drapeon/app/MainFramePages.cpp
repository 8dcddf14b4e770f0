// The frame's page area (the layer manager on page 0) and the file browser it keeps hidden
// until the toolbar or the layer manager asks for it.
#include "MainFrm.h"

#include "DrapeonView.h"
#include "FileBrowserDialog.h"
#include "LayerIds.h"
#include "LayerView.h"
#include "PanelIds.h"
#include "ToolbarPanel.h"

namespace {
// The toolbar's Open: grid files when the selected outline has no grid yet, else designs.
void OpenFromToolbar(BOOL bGridFiles)
{
    if (CMainFrame* pFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        pFrame->ShowFileBrowser(bGridFiles ? CFileBrowserDialog::typeGrid : CFileBrowserDialog::typeDesign);
}
} // namespace

void CMainFrame::CreateFileBrowser()
{
    m_pFileBrowser = new CFileBrowserDialog;
    if (m_pFileBrowser->Create(IDD_FILE_BROWSER, this)) {
        m_pFileBrowser->ShowWindow(SW_HIDE);
        CToolbarPanel::s_pfnOpenFile = &OpenFromToolbar;
    } else {
        delete m_pFileBrowser;
        m_pFileBrowser = nullptr;
    }
}

void CMainFrame::AddPages()
{
    // The pages are no views of the document: the document's views stay the 3D view alone.
    m_tabCtrl.AddView(RUNTIME_CLASS(CLayerView), nullptr, "");
}

void CMainFrame::DestroyPages()
{
    if (CToolbarPanel::s_pfnOpenFile == &OpenFromToolbar)
        CToolbarPanel::s_pfnOpenFile = nullptr;
    if (m_pFileBrowser != nullptr) {
        if (m_pFileBrowser->m_hWnd != nullptr)
            m_pFileBrowser->DestroyWindow();
        delete m_pFileBrowser;
        m_pFileBrowser = nullptr;
    }
}

CLayerView* CMainFrame::LayerView() const
{
    return m_tabCtrl.m_hWnd != nullptr ? dynamic_cast<CLayerView*>(m_tabCtrl.GetPage(0)) : nullptr;
}

void CMainFrame::ShowFileBrowser(int nFileType)
{
    if (m_pFileBrowser == nullptr || m_pFileBrowser->m_hWnd == nullptr)
        return;
    m_pFileBrowser->ShowWindow(SW_SHOW);
    m_pFileBrowser->CenterWindow();
    m_pFileBrowser->SetFileType(nFileType);
    m_pFileBrowser->SetOpen(TRUE);
    m_pFileBrowser->BringWindowToTop();
}

// Raised over the frame and its panels, without taking the activation; windows of its own
// (its questions) stay above it.
void CMainFrame::KeepBrowserOnTop()
{
    const HWND hBrowser = m_pFileBrowser->m_hWnd;
    HWND hAbove = ::GetWindow(hBrowser, GW_HWNDPREV);
    while (hAbove != nullptr && !::IsWindowVisible(hAbove))
        hAbove = ::GetWindow(hAbove, GW_HWNDPREV);
    if (hAbove == nullptr || (hAbove != m_hWnd && ::GetWindow(hAbove, GW_OWNER) != m_hWnd))
        return;
    m_pFileBrowser->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL CMainFrame::FileBrowserOpen() const
{
    return m_pFileBrowser != nullptr && m_pFileBrowser->m_hWnd != nullptr && m_pFileBrowser->IsOpen();
}
