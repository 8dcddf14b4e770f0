// The main frame's Fabric Design command: shows or hides the bar it made at creation.
#include "FabricDesignDlg.h"
#include "MainFrm.h"

void CMainFrame::OnFabricDesign()
{
    if (m_pFabricDesign == nullptr || m_pFabricDesign->m_hWnd == nullptr)
        return;
    if (m_pFabricDesign->IsWindowVisible())
        m_pFabricDesign->SendMessage(WM_COMMAND, IDCANCEL);
    else
        m_pFabricDesign->ShowWindow(SW_SHOW);
}

void CMainFrame::OnUpdateFabricDesign(CCmdUI* pCmdUI)
{
    BOOL bThere = m_pFabricDesign != nullptr && m_pFabricDesign->m_hWnd != nullptr;
    pCmdUI->Enable(bThere);
    pCmdUI->SetCheck(bThere && m_pFabricDesign->IsWindowVisible());
}
