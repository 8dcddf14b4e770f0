#include "MainFrm.h"

#include "resource.h"

IMPLEMENT_DYNAMIC(CMainFrame, CTableFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CTableFrame)
    ON_WM_CREATE()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_VIEW_PART_LIST, OnViewPartList)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PART_LIST, OnUpdateViewPartList)
    ON_COMMAND(IDC_SET_EQUAL_DIFF, OnSetEqualDiff)
    ON_WM_ACTIVATE()
    ON_MESSAGE(WM_LIFT_TOOLS, OnLiftTools)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_nPartListCheck(1), m_nPartListState(0), m_bEqualDialogShown(0), m_wndOptionBar(IDC_UNIT_CM, IDC_UNIT_INCH)
{
}

CMainFrame::~CMainFrame() = default;

CPoint CMainFrame::PartListOrigin(int cxScreen, int cyScreen)
{
    return cxScreen == 1024 ? CPoint(874, cyScreen - 700) : CPoint(650, cyScreen - 500);
}

CPoint CMainFrame::EqualDialogOrigin(int cxScreen, int cyScreen)
{
    return CPoint(cxScreen == 1024 ? 624 : 400, PartListOrigin(cxScreen, cyScreen).y);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTableFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateTableBars(IDR_MAINFRAME, m_wndOptionBar, IDD_OPTION_BAR))
        return -1;

    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN), cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    ShowPartList();
    if (m_dlgEqualDiff.Create(IDD_EQUAL_DIFF, this)) {
        m_dlgEqualDiff.ShowWindow(SW_SHOW);
        const CPoint at = EqualDialogOrigin(cxScreen, cyScreen);
        m_dlgEqualDiff.SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_dlgEqualDiff.ShowWindow(SW_HIDE);
    }
    return 0;
}

void CMainFrame::ShowPartList()
{
    if (!m_dlgPartList.Create(IDD_PART_LIST, this))
        return;
    m_dlgPartList.ShowWindow(SW_SHOW);
    const CPoint at = PartListOrigin(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    m_dlgPartList.SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// The tool windows are shown before the frame. Under Wine without a window manager the
// frame's window, mapped later or raised by a click, can end up over them; shown again, they
// lie above their frame as Windows keeps owned windows.
void CMainFrame::LiftToolWindows()
{
    for (CWnd* pTool : {static_cast<CWnd*>(&m_dlgPartList), static_cast<CWnd*>(&m_dlgEqualDiff)})
        if (pTool->m_hWnd != nullptr && pTool->IsWindowVisible()) {
            pTool->ShowWindow(SW_HIDE);
            pTool->ShowWindow(SW_SHOWNA);
        }
}

void CMainFrame::OnFirstShown() { LiftToolWindows(); }

void CMainFrame::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CTableFrame::OnActivate(nState, pWndOther, bMinimized);
    // After the activation has raised the frame's window.
    if (nState != WA_INACTIVE && IsShown())
        PostMessage(WM_LIFT_TOOLS);
}

LRESULT CMainFrame::OnLiftTools(WPARAM, LPARAM)
{
    LiftToolWindows();
    return 0;
}

void CMainFrame::OnViewPartList()
{
    if (m_nPartListState == 0) {
        m_dlgPartList.DestroyWindow();
        m_nPartListState = 1;
        m_nPartListCheck = 0;
    } else {
        m_nPartListCheck = 1;
        ShowPartList();
        m_nPartListState = 0;
    }
}

void CMainFrame::OnUpdateViewPartList(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nPartListCheck == 1); }

void CMainFrame::OnSetEqualDiff()
{
    if (m_bEqualDialogShown) {
        m_bEqualDialogShown = 0;
        m_dlgEqualDiff.ShowWindow(SW_HIDE);
    } else {
        m_bEqualDialogShown = 1;
        m_dlgEqualDiff.ShowWindow(SW_SHOW);
    }
}

void CMainFrame::OnContextMenu(CWnd*, CPoint point)
{
    if (point.x == -1 && point.y == -1) {
        CRect rect;
        GetClientRect(&rect);
        ClientToScreen(&rect);
        point = CPoint(rect.left + 5, rect.top + 5);
    }
    CMenu menu;
    if (!menu.LoadMenu(IDR_CONTEXT_MENU))
        return;
    if (CMenu* pPopup = menu.GetSubMenu(0))
        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, GetTopLevelFrame());
}
