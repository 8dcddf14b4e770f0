// The tool commands of the style view: one tool for all views, chosen here and re-selected
// in every view that opens later. A command is handled here once its tool's branches are.
#include "ChildFrm.h"
#include "CorvaneView.h"
#include "MainFrm.h"
#include "resource.h"

namespace {
CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }
} // namespace

void CCorvaneView::RunToolCommand(UINT nID)
{
    const DrawToolRow* pRow = FindToolCommand(nID);
    CMainFrame* pFrame = MainFrame();
    if (pRow == nullptr || pFrame == nullptr)
        return;
    if (pRow->m_nTool != toolFloating)
        FreeToolBuffers();
    pFrame->m_nCurTool = pRow->m_nTool;
    if (pRow->m_nTool == toolGlideGrid || pRow->m_nTool == toolEditGridLine || pRow->m_nTool == toolZoom)
        m_nGridMode = pRow->m_nMode;
    if (HCURSOR hCursor = LoadToolCursor(pRow->m_nCursor))
        pFrame->m_hToolCursor = hCursor;
    ResetToolState(pRow->m_nTool);
    if (!pRow->m_bAllViews || pFrame->m_pActiveView != this)
        return;
    CMDIChildWnd* pActive = pFrame->MDIGetActive();
    if (pActive == nullptr)
        return;
    for (CWnd* pNext = pActive->GetWindow(GW_HWNDNEXT); pNext != nullptr; pNext = pNext->GetWindow(GW_HWNDNEXT)) {
        CChildFrame* pChild = DYNAMIC_DOWNCAST(CChildFrame, pNext);
        if (pChild != nullptr && pChild->m_pView != nullptr && pChild->m_pView != this)
            pChild->m_pView->RunToolCommand(nID);
    }
}

void CCorvaneView::ReselectTool()
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame == nullptr || pFrame->m_nCurTool == toolFloating)
        return;
    if (const DrawToolRow* pRow = FindToolRow(pFrame->m_nCurTool, m_nGridMode))
        RunToolCommand(pRow->m_nCommand);
}

void CCorvaneView::UpdateToolCheck(CCmdUI* pCmdUI)
{
    const DrawToolRow* pRow = FindToolCommand(pCmdUI->m_nID);
    CMainFrame* pFrame = MainFrame();
    if (pRow == nullptr || pFrame == nullptr)
        return;
    BOOL bCheck = pFrame->m_nCurTool == pRow->m_nTool;
    if (pRow->m_nTool == toolGlideGrid || pRow->m_nTool == toolEditGridLine)
        bCheck = bCheck && m_nGridMode == pRow->m_nMode;
    pCmdUI->SetCheck(bCheck);
}

void CCorvaneView::OnToolZoom() { RunToolCommand(ID_TOOL_ZOOM); }

void CCorvaneView::OnUpdateToolZoom(CCmdUI* pCmdUI) { UpdateToolCheck(pCmdUI); }
