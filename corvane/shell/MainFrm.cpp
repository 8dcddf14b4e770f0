#include "MainFrm.h"

#include "AdjustParamBar.h"
#include "CustomizeToolsDlg.h"
#include "FabricDesignDlg.h"
#include "PaletteDlg.h"
#include "SelectFabricDlg.h"
#include "ScanLibrary.h"
#include "resource.h"

#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

namespace {
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL, ID_INDICATOR_PROGRESS};
const int kProgressPane = 4;
const UINT kProgressId = 1;

const DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
} // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
    ON_COMMAND(ID_CUSTOMIZE_TOOLS, OnCustomizeTools)
    ON_COMMAND(ID_SYSTEM_TOOLS, OnSystemTools)
    ON_UPDATE_COMMAND_UI(ID_SYSTEM_TOOLS, OnUpdateSystemTools)
    ON_COMMAND(ID_ADJUST_PARAMETERS, OnAdjustParameters)
    ON_UPDATE_COMMAND_UI(ID_ADJUST_PARAMETERS, OnUpdateAdjustParameters)
    ON_COMMAND(ID_PALETTE, OnPalette)
    ON_COMMAND(ID_FABRIC_CHOICE, OnFabricChoice)
    ON_UPDATE_COMMAND_UI(ID_COLOR_MANAGEMENT, OnUpdateColorManagement)
    ON_COMMAND(ID_COLOR_MANAGEMENT, OnColorManagement)
    ON_UPDATE_COMMAND_UI(ID_FABRIC_CHOICE, OnUpdateFabricChoice)
    ON_MESSAGE(WM_SHOWFABRICBAR, OnShowFabricBar)
    ON_UPDATE_COMMAND_UI(ID_PALETTE, OnUpdatePalette)
    ON_COMMAND(ID_VIEW_TOOLBAR, OnViewToolBars)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateViewToolBars)
    ON_COMMAND(ID_GET_INPUT_SOURCE, OnGetInputSource)
    ON_UPDATE_COMMAND_UI(ID_GET_INPUT_SOURCE, OnUpdateGetInputSource)
    ON_COMMAND(ID_CUT_MODE, OnCutMode)
    ON_UPDATE_COMMAND_UI(ID_CUT_MODE, OnUpdateCutMode)
    ON_COMMAND(ID_LINKAGE_GRID, OnLinkageGrid)
    ON_UPDATE_COMMAND_UI(ID_LINKAGE_GRID, OnUpdateLinkageGrid)
    ON_MESSAGE(WM_SETDRAWCOLOR, OnSetDrawColor)
    ON_COMMAND_RANGE(ID_OPEN_FABRIC, ID_OPEN_DECORATIONS, OnOpenLibrary)
    ON_COMMAND_RANGE(ID_OPEN_TEMPLATE, ID_OPEN_TEMPLATE, OnOpenLibrary)
    ON_COMMAND(ID_READ_IMAGE_FILE, OnReadImageFile)
    ON_COMMAND(ID_SCANNING_INPUT, OnScanningInput)
    ON_UPDATE_COMMAND_UI(ID_SCANNING_INPUT, OnUpdateGetInputSource)
    ON_WM_DROPFILES()
    ON_COMMAND(ID_FABRIC_DESIGN, OnFabricDesign)
    ON_UPDATE_COMMAND_UI(ID_FABRIC_DESIGN, OnUpdateFabricDesign)
    ON_COMMAND(ID_PLOT_SETTINGS, OnPlotSettings)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_pParamBar(nullptr), m_pPalette(nullptr), m_pFabricBar(nullptr), m_ptStampSource(-1, -1), m_bStampSource(1),
      m_hToolCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW))), m_nPenKind(0), m_nCurTool(-1), m_nNozzle(0), m_bCutMode(FALSE), m_bLinkageGrid(FALSE), m_nNewWidth(500), m_nNewHeight(500),
      m_nNewUnit(0), m_fTopEdge(1.0f), m_fLeftEdge(1.0f), m_nEdgeMode(0), m_nPrintMode(0), m_dPrintScale(1.0),
      m_crBackground(0xFFFFFF), m_crForeground(0x000000), m_pActiveView(nullptr), m_pStampView(nullptr),
      m_strImageExt("*.bmp"), m_nImageFilter(0), m_pFabricDesign(nullptr), m_bToolBoxLifted(FALSE)
{
}

CMainFrame::~CMainFrame()
{
    delete m_pPalette;
    delete m_pParamBar;
    delete m_pFabricBar;
    delete m_pFabricDesign;
}

CPoint CMainFrame::ToolBoxHome()
{
    return CPoint(4, 2 * GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENUSIZE) +
                         GetSystemMetrics(SM_CYSMCAPTION));
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_wndMdiClient.LoadPicture(IDB_MDI_BACKGROUND);
    m_wndMdiClient.SubclassWindow(m_hWndMDIClient);
    DragAcceptFiles();
    if (!CreateBars())
        return -1;
    m_wndFgBg.Create(this);
    EnableDocking(CBRS_ALIGN_ANY);
    FloatControlBar(&m_wndToolBox, ToolBoxHome());
    PlaceColorBoxes();
    if (m_wndFgBg.m_hWnd != nullptr)
        m_wndFgBg.ShowWindow(SW_SHOWNA);
    CreatePanels();
    CRect rc(0, 0, 0, 0);
    if (!m_wndProgress.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH, rc, &m_wndStatusBar, kProgressId))
        return -1;
    m_wndProgress.SetStep(1);
    PlaceProgress();
    return 0;
}

BOOL CMainFrame::CreateBars()
{
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, kBarStyle) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return FALSE;
    if (!m_wndGridBar.CreateEx(this, TBSTYLE_FLAT, kBarStyle) || !m_wndGridBar.LoadToolBar(IDR_GRIDBAR))
        return FALSE;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, _countof(kIndicators)))
        return FALSE;
    if (!m_wndReBar.Create(this) || !m_wndReBar.AddBar(&m_wndToolBar) || !m_wndReBar.AddBar(&m_wndGridBar))
        return FALSE;
    UINT aIDs[kToolBoxTools];
    for (int i = 0; i < kToolBoxTools; i++)
        aIDs[i] = g_aToolBoxTools[i].m_nID;
    m_wndToolBox.m_nColumns = 3;
    if (!m_wndToolBox.Create(this, "Toolbox", aIDs, kToolBoxTools, IDB_TOOLBOX, FALSE,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY))
        return FALSE;
    m_wndToolBox.EnableDocking(0);
    return TRUE;
}

void CMainFrame::CreatePanels()
{
    // Stacked at the right screen edge from the toolbox's height down, each at its own size.
    const int cxScreen = GetSystemMetrics(SM_CXSCREEN);
    int y = ToolBoxHome().y;
    auto stack = [&](CDialog* pPanel) {
        CRect rc;
        pPanel->GetWindowRect(&rc);
        pPanel->SetWindowPos(nullptr, cxScreen - rc.Width(), y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pPanel->ShowWindow(SW_SHOWNA);
        y += rc.Height();
    };
    m_pParamBar = new CAdjustParamBar;
    if (m_pParamBar->Create(this))
        stack(m_pParamBar);
    m_pPalette = new CPaletteDlg;
    if (m_pPalette->Create(this))
        stack(m_pPalette);
    m_pFabricBar = new CSelectFabricDlg;
    if (m_pFabricBar->Create(this))
        stack(m_pFabricBar);
    if (m_wndColorManage.Create(this))
        m_wndColorManage.ShowWindow(SW_HIDE);
    // Not placed: it stays hidden until its command shows it.
    m_pFabricDesign = new CFabricDesignDlg;
    m_pFabricDesign->Create(this);
}

void CMainFrame::PlaceColorBoxes()
{
    if (m_wndFgBg.m_hWnd == nullptr)
        return;
    CRect rcBox, rc;
    m_wndToolBox.GetWindowRect(&rcBox);
    m_wndFgBg.GetWindowRect(&rc);
    m_wndFgBg.SetWindowPos(nullptr, rcBox.left - 2, rcBox.bottom + 1, rcBox.Width() + 4, rc.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMainFrame::ShowColorBoxes()
{
    if (m_wndFgBg.m_hWnd == nullptr && !m_wndFgBg.Create(this))
        return;
    PlaceColorBoxes();
    m_wndFgBg.ShowColors(m_crForeground, m_crBackground);
    m_wndFgBg.ShowWindow(SW_SHOWNA);
}

void CMainFrame::DestroyColorBoxes()
{
    if (m_wndFgBg.m_hWnd != nullptr)
        m_wndFgBg.DestroyWindow();
}

void CMainFrame::OnPaint()
{
    CPaintDC dc(this);
    if (m_wndFgBg.m_hWnd == nullptr)
        return;
    PlaceColorBoxes();
    m_wndFgBg.ShowWindow(SW_SHOWNA);
    if (!m_wndToolBox.IsWindowVisible())
        DestroyColorBoxes();
}

void CMainFrame::PlaceProgress()
{
    if (m_wndProgress.m_hWnd == nullptr || m_wndStatusBar.m_hWnd == nullptr)
        return;
    CRect rc;
    m_wndStatusBar.GetItemRect(kProgressPane, &rc);
    m_wndProgress.MoveWindow(&rc);
}

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    CMDIFrameWnd::OnSize(nType, cx, cy);
    PlaceProgress();
}

namespace {
BOOL CALLBACK CollectOwned(HWND hWnd, LPARAM lParam)
{
    auto* p = reinterpret_cast<std::pair<HWND, std::vector<HWND>>*>(lParam);
    if (::GetWindow(hWnd, GW_OWNER) == p->first && ::IsWindowVisible(hWnd))
        p->second.push_back(hWnd);
    return TRUE;
}
} // namespace

LRESULT CMainFrame::OnIdleUpdate(WPARAM wParam, LPARAM lParam)
{
    // The toolbox, the colour boxes and the panels float from before the frame is shown.
    // Under Wine without a window manager the frame's window, mapped later, can end up over
    // them; shown again once the start-up's events are handled, they lie above their frame
    // as Windows keeps owned windows.
    if (!m_bToolBoxLifted && IsWindowVisible()) {
        m_bToolBoxLifted = TRUE;
        std::pair<HWND, std::vector<HWND>> owned(m_hWnd, {});
        ::EnumThreadWindows(::GetCurrentThreadId(), CollectOwned, reinterpret_cast<LPARAM>(&owned));
        for (HWND hWnd : owned.second) {
            ::ShowWindow(hWnd, SW_HIDE);
            ::ShowWindow(hWnd, SW_SHOWNA);
        }
    }
    return CMDIFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
}

void CMainFrame::OnCustomizeTools()
{
    for (int i = 0; i < kToolBoxTools && i < m_wndToolBox.m_nButtons; i++)
        m_wndToolBox.m_pTools[(size_t)i].m_pszName = g_aToolBoxTools[i].m_pszName;
    CCustomizeToolsDlg dlg(&m_wndToolBox, 1, this);
    dlg.DoModal();
}

void CMainFrame::OnSystemTools()
{
    BOOL bShow = !m_wndToolBox.IsWindowVisible();
    ShowControlBar(&m_wndToolBox, bShow, FALSE);
    if (bShow)
        ShowColorBoxes();
    else
        DestroyColorBoxes();
    if (CFrameWnd* pFrame = m_wndToolBox.GetParentFrame())
        pFrame->RecalcLayout();
}

void CMainFrame::OnUpdateSystemTools(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_wndToolBox.IsWindowVisible()); }

void CMainFrame::OnAdjustParameters()
{
    if (m_pParamBar == nullptr || m_pParamBar->m_hWnd == nullptr)
        return;
    m_pParamBar->ShowWindow(m_pParamBar->IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void CMainFrame::OnUpdateAdjustParameters(CCmdUI* pCmdUI)
{
    BOOL bThere = m_pParamBar != nullptr && m_pParamBar->m_hWnd != nullptr;
    pCmdUI->Enable(bThere);
    pCmdUI->SetCheck(bThere && m_pParamBar->IsWindowVisible());
}

void CMainFrame::OnColorManagement()
{
    if (m_wndColorManage.m_hWnd != nullptr)
        m_wndColorManage.ShowWindow(m_wndColorManage.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void CMainFrame::OnUpdateColorManagement(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_wndColorManage.m_hWnd != nullptr);
    pCmdUI->SetCheck(m_wndColorManage.m_hWnd != nullptr && m_wndColorManage.IsWindowVisible());
}

void CMainFrame::OnFabricChoice()
{
    if (m_pFabricBar == nullptr || m_pFabricBar->m_hWnd == nullptr)
        return;
    m_pFabricBar->ShowWindow(m_pFabricBar->IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void CMainFrame::OnUpdateFabricChoice(CCmdUI* pCmdUI)
{
    BOOL bThere = m_pFabricBar != nullptr && m_pFabricBar->m_hWnd != nullptr;
    pCmdUI->Enable(bThere);
    pCmdUI->SetCheck(bThere && m_pFabricBar->IsWindowVisible());
}

LRESULT CMainFrame::OnShowFabricBar(WPARAM, LPARAM lParam)
{
    if (m_pFabricBar != nullptr && m_pFabricBar->m_hWnd != nullptr && !m_pFabricBar->IsWindowVisible())
        m_pFabricBar->ShowWindow(SW_SHOW);
    return lParam;
}

void CMainFrame::OnPalette()
{
    if (m_pPalette == nullptr || m_pPalette->m_hWnd == nullptr)
        return;
    m_pPalette->ShowWindow(m_pPalette->IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void CMainFrame::OnUpdatePalette(CCmdUI* pCmdUI)
{
    BOOL bThere = m_pPalette != nullptr && m_pPalette->m_hWnd != nullptr;
    pCmdUI->Enable(bThere);
    pCmdUI->SetCheck(bThere && m_pPalette->IsWindowVisible());
}

// The two toolbars and the toolbox all carry the toolbar id: Tools shows or hides all three,
// as the first of them shows.
void CMainFrame::OnViewToolBars()
{
    BOOL bShow = !m_wndToolBar.IsVisible();
    for (CControlBar* pBar : {static_cast<CControlBar*>(&m_wndToolBar), static_cast<CControlBar*>(&m_wndGridBar),
                              static_cast<CControlBar*>(&m_wndToolBox)})
        ShowControlBar(pBar, bShow, FALSE);
    // The colour boxes go with the toolbox.
    if (bShow)
        ShowColorBoxes();
    else
        DestroyColorBoxes();
}

void CMainFrame::OnUpdateViewToolBars(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_wndToolBar.IsVisible()); }

void CMainFrame::OnGetInputSource() { CScanLibrary::Get().SelectImageSource(m_hWnd); }

void CMainFrame::OnUpdateGetInputSource(CCmdUI* pCmdUI) { pCmdUI->Enable(CScanLibrary::Get().IsAvailable()); }

void CMainFrame::OnCutMode() { m_bCutMode = !m_bCutMode; }

void CMainFrame::OnUpdateCutMode(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bCutMode); }

void CMainFrame::OnLinkageGrid() { m_bLinkageGrid = !m_bLinkageGrid; }

void CMainFrame::OnUpdateLinkageGrid(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bLinkageGrid); }

LRESULT CMainFrame::OnSetDrawColor(WPARAM wParam, LPARAM lParam)
{
    if (wParam != 0)
        m_crForeground = (COLORREF)lParam;
    else
        m_crBackground = (COLORREF)lParam;
    if (m_pPalette != nullptr && m_pPalette->m_hWnd != nullptr) {
        m_pPalette->m_bForegroundActive = wParam != 0;
        m_pPalette->TakeColor((COLORREF)lParam);
    }
    return lParam;
}
