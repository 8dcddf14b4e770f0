#include "ToolPanel.h"

#include "DrapeonView.h"
#include "MainFrm.h"
#include "PanelIds.h"
#include "PanelMessages.h"
#include "ToolbarPanel.h"
#include "resource.h"

namespace {

// Columns and rows of the panel's buttons, in pixels.
enum { c0 = 20, c1 = 72, c2 = 124, c3 = 176, r0 = 16, r1 = 64, r2 = 112, r3 = 176, r4 = 240, r5 = 288 };

CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

BOOL LayerVisible() { return g_pView != nullptr && g_pView->SelectedLayerVisible(); }
BOOL GridSelected() { return LayerVisible() && g_pView->m_pSelGrid != nullptr; }

} // namespace

const CPanelButton CToolPanel::s_buttons[buttonCount] = {
    {IDC_TOOL_OUTLINE, 247, 248, 249, 0, 1, "draw outline(H)", c0, r0},
    {IDC_TOOL_SELECT, 256, 257, 258, 256, 1, "select part(X)", c1, r0},
    {IDC_TOOL_GRID, 231, 254, 255, 0, 1, "draw grade(W)", c2, r0},
    {IDC_TOOL_TOPSTITCH, 233, 263, 264, 0, 1, "draw line", c3, r0},
    {IDC_TOOL_ROTATE, 250, 251, 252, 0, 1, "roll grade", c0, r1},
    {IDC_TOOL_HANDLES, 232, 260, 261, 0, 1, "set graid control point", c1, r1},
    {IDC_TOOL_ADJACENT, 339, 340, 341, 0, 1, "make facing", c2, r1},
    {IDC_TOOL_SHARE_GRID, 342, 343, 344, 0, 1, "share grade", c3, r1},
    {IDC_TOOL_FILL, 348, 349, 350, 0, 1, "copy fabric(K)", c0, r2},
    {IDC_TOOL_PICK_COLOUR, 345, 346, 347, 0, 1, "pick up colour of the fabric", c1, r2},
    {IDC_TOOL_AMBIENT, 265, 266, 267, 265, 1, "set ambient colour", c0, r3},
    {IDC_TOOL_DIFFUSE, 239, 322, 323, 239, 1, "set diffuse shading", c1, r3},
    {IDC_TOOL_ARROW_LINE, 274, 324, 325, 274, 1, "set arrow line colour", c2, r3},
    {IDC_LIGHT_LEFT_UP, 269, 245, 363, 269, 1, "leftup luminist", c0, r4},
    {IDC_LIGHT_RIGHT_UP, 355, 356, 357, 355, 1, "rightup luminist", c3, r4},
    {IDC_LIGHT_LEFT_DOWN, 236, 359, 360, 236, 1, "leftdown luminist", c0, r5},
    {IDC_LIGHT_RIGHT_DOWN, 272, 361, 362, 272, 1, "rightdown luminist", c3, r5},
};

const CPanelHotKey CToolPanel::s_hotKeys[hotKeyCount] = {
    {IDC_TOOL_OUTLINE, 'H', 0},
    {IDC_TOOL_GRID, 'W', 0},
    {IDC_TOOL_SELECT, 'X', 0},
    {IDC_TOOL_FILL, 'K', 0},
};

CToolPanel* CToolPanel::s_pPanel = nullptr;
CToolPanel::PickColourFn CToolPanel::s_pfnPickColour = nullptr;
BOOL(WINAPI* CToolPanel::s_pfnGetClipCursor)(LPRECT) = ::GetClipCursor;

BEGIN_MESSAGE_MAP(CToolPanel, CCommandPanel)
    ON_WM_DESTROY()
    ON_COMMAND_RANGE(IDC_TOOL_OUTLINE, IDC_TOOL_PICK_COLOUR, OnButton)
    ON_MESSAGE(WM_PICKCOLOR, OnPickColour)
    ON_UPDATE_COMMAND_UI(IDC_TOOL_OUTLINE, OnUpdateLayerTool)
    ON_UPDATE_COMMAND_UI(IDC_TOOL_GRID, OnUpdateLayerTool)
    ON_UPDATE_COMMAND_UI(IDC_TOOL_ADJACENT, OnUpdateLayerTool)
    ON_UPDATE_COMMAND_UI(IDC_TOOL_FILL, OnUpdateLayerTool)
    ON_UPDATE_COMMAND_UI(IDC_TOOL_PICK_COLOUR, OnUpdateLayerTool)
    ON_UPDATE_COMMAND_UI(IDC_TOOL_TOPSTITCH, OnUpdateTopstitch)
    ON_UPDATE_COMMAND_UI(IDC_TOOL_SELECT, OnUpdateSelect)
    ON_UPDATE_COMMAND_UI(IDC_TOOL_ROTATE, OnUpdateGridTool)
    ON_UPDATE_COMMAND_UI(IDC_TOOL_HANDLES, OnUpdateGridTool)
    ON_UPDATE_COMMAND_UI(IDC_TOOL_SHARE_GRID, OnUpdateGridTool)
END_MESSAGE_MAP()

CToolPanel::CToolPanel(CWnd* pParent)
    : CCommandPanel(IDD_TOOL_PANEL, pParent, s_buttons, m_buttons, buttonCount, s_hotKeys, hotKeyCount), m_bLeftUp(0), m_bRightUp(0), m_bLeftDown(0), m_bRightDown(0),
      m_nColourKind(0)
{
}

CToolPanel::~CToolPanel()
{
    if (s_pPanel == this)
        s_pPanel = nullptr;
}

BOOL CToolPanel::OnInitDialog()
{
    CCommandPanel::OnInitDialog();
    if (s_pPanel == nullptr)
        s_pPanel = this;
    return TRUE;
}

void CToolPanel::OnDestroy()
{
    if (s_pPanel == this)
        s_pPanel = nullptr;
    CCommandPanel::OnDestroy();
}

BOOL CToolPanel::PreTranslateMessage(MSG* pMsg)
{
    UpdateDialogControls(this, TRUE);
    return CCommandPanel::PreTranslateMessage(pMsg);
}

BOOL CToolPanel::IsCursorConfined()
{
    RECT rcClip;
    if (!s_pfnGetClipCursor(&rcClip))
        return FALSE;
    HDC hdc = ::GetDC(nullptr);
    const int cx = ::GetDeviceCaps(hdc, HORZRES), cy = ::GetDeviceCaps(hdc, VERTRES);
    ::ReleaseDC(nullptr, hdc);
    return IsClipConfining(rcClip, cx, cy);
}

BOOL CToolPanel::IsClipConfining(const RECT& rcClip, int cxScreen, int cyScreen)
{
    return rcClip.right - rcClip.left != cxScreen && rcClip.bottom - rcClip.top != cyScreen;
}

void CToolPanel::RunCommand(UINT nID)
{
    CDrapeonView* v = g_pView;
    switch (nID) {
    case IDC_TOOL_OUTLINE:
    case IDC_TOOL_SELECT:
    case IDC_TOOL_GRID:
    case IDC_TOOL_TOPSTITCH: {
        const int nTool = nID == IDC_TOOL_OUTLINE  ? CDrapeonView::toolOutline
                          : nID == IDC_TOOL_SELECT ? CDrapeonView::toolSelect
                          : nID == IDC_TOOL_GRID   ? CDrapeonView::toolGrid
                                                   : CDrapeonView::toolTopstitch;
        if (LayerVisible() && v->m_nTool != nTool && !IsCursorConfined())
            ApplyTool(nID, nTool);
        break;
    }
    case IDC_TOOL_ROTATE:
        if (GridSelected())
            ApplyTool(nID, CDrapeonView::toolRotate);
        break;
    case IDC_TOOL_ADJACENT:
        if (LayerVisible())
            ApplyTool(nID, CDrapeonView::toolAdjacent);
        break;
    case IDC_TOOL_SHARE_GRID:
    case IDC_TOOL_FILL:
    case IDC_TOOL_PICK_COLOUR: {
        const int nTool = nID == IDC_TOOL_SHARE_GRID ? CDrapeonView::toolShareGrid
                          : nID == IDC_TOOL_FILL     ? CDrapeonView::toolFill
                                                     : CDrapeonView::toolPickColour;
        if (v == nullptr || v->m_nTool == nTool)
            break;
        ApplyTool(nID, nTool);
        if (nID == IDC_TOOL_PICK_COLOUR)
            if (CMainFrame* pFrame = Frame())
                pFrame->m_hToolCursor = AfxGetApp()->LoadCursor(IDC_PICK_COLOUR);
        break;
    }
    case IDC_TOOL_HANDLES:
        if (GridSelected()) {
            v->ScaleGridHandles();
            SetFocus();
            ShowButtonState(Button(nID), CHoverButton::stateSelected);
            UpdateToolButtons();
        }
        break;
    case IDC_TOOL_AMBIENT:
    case IDC_TOOL_DIFFUSE:
    case IDC_TOOL_ARROW_LINE: {
        const int nKind = nID == IDC_TOOL_AMBIENT ? CMainFrame::colourAmbient
                          : nID == IDC_TOOL_DIFFUSE ? CMainFrame::colourDiffuse
                                                    : CMainFrame::colourSpecular;
        m_nColourKind = nKind;
        if (nID == IDC_TOOL_AMBIENT) {
            SetFocus();
            ShowButtonState(Button(nID), CHoverButton::stateSelected);
        }
        CMainFrame* pFrame = Frame();
        if (pFrame != nullptr)
            ChooseLightColour(nKind, nKind == CMainFrame::colourAmbient   ? pFrame->m_crAmbient
                                     : nKind == CMainFrame::colourDiffuse ? pFrame->m_crDiffuse
                                                                          : pFrame->m_crSpecular);
        ResetColourButtons();
        break;
    }
    case IDC_LIGHT_LEFT_UP:
    case IDC_LIGHT_RIGHT_UP:
    case IDC_LIGHT_LEFT_DOWN:
    case IDC_LIGHT_RIGHT_DOWN:
        SwitchLight(nID);
        break;
    default:
        break;
    }
}

void CToolPanel::ApplyTool(UINT nID, int nTool)
{
    CDrapeonView* v = g_pView;
    if (nTool == CDrapeonView::toolOutline)
        v->BeginDrawOutline();
    else
        v->m_nTool = nTool;
    ShowButtonState(Button(nID), CHoverButton::stateSelected);
    UpdateToolButtons();
    if (CToolbarPanel* pBar = CToolbarPanel::Get()) {
        pBar->SetFocus();
        pBar->UpdateButtons();
    }
}

void CToolPanel::UpdateToolButtons()
{
    if (m_hWnd == nullptr)
        return;
    SetFocus();
    static const struct {
        UINT nID;
        int nTool;
    } tools[] = {
        {IDC_TOOL_TOPSTITCH, CDrapeonView::toolTopstitch}, {IDC_TOOL_SELECT, CDrapeonView::toolSelect},
        {IDC_TOOL_OUTLINE, CDrapeonView::toolOutline},     {IDC_TOOL_GRID, CDrapeonView::toolGrid},
        {IDC_TOOL_ROTATE, CDrapeonView::toolRotate},       {IDC_TOOL_ADJACENT, CDrapeonView::toolAdjacent},
        {IDC_TOOL_SHARE_GRID, CDrapeonView::toolShareGrid}, {IDC_TOOL_PICK_COLOUR, CDrapeonView::toolPickColour},
        {IDC_TOOL_FILL, CDrapeonView::toolFill},
    };
    const int nTool = g_pView != nullptr ? g_pView->m_nTool : 0;
    for (const auto& t : tools) {
        CHoverButton* b = Button(t.nID);
        // A disabled button keeps its disabled look; the update handlers decide it.
        const bool bEnabled = b->m_hWnd != nullptr && b->IsWindowEnabled();
        ShowButtonState(b, nTool == t.nTool ? CHoverButton::stateSelected : CHoverButton::stateNormal);
        if (!bEnabled && b->m_hWnd != nullptr)
            b->EnableWindow(FALSE);
    }
    ShowButtonState(Button(IDC_TOOL_HANDLES), CHoverButton::stateNormal);
}

void CToolPanel::ResetColourButtons()
{
    for (UINT nID : {IDC_TOOL_AMBIENT, IDC_TOOL_DIFFUSE, IDC_TOOL_ARROW_LINE})
        ShowButtonState(Button(nID), CHoverButton::stateNormal);
}

void CToolPanel::ChooseLightColour(int nKind, COLORREF crInitial)
{
    COLORREF cr = crInitial;
    if (s_pfnPickColour == nullptr || !s_pfnPickColour(this, crInitial, &cr))
        return;
    if (CMainFrame* pFrame = Frame())
        pFrame->SetLightColour(nKind, cr);
    if (g_pView != nullptr)
        g_pView->Invalidate(FALSE);
}

LRESULT CToolPanel::OnPickColour(WPARAM, LPARAM lParam)
{
    ChooseLightColour(m_nColourKind, (COLORREF)lParam);
    ResetColourButtons();
    return lParam;
}

void CToolPanel::SwitchLight(UINT nID)
{
    CMainFrame* pFrame = Frame();
    if (pFrame == nullptr)
        return;
    // The frame's switches are the ones that count: a design read with lights on has set them.
    int lu = 0, ru = 0, ld = 0, rd = 0;
    pFrame->GetLightSwitches(lu, ru, ld, rd);
    switch (nID) {
    case IDC_LIGHT_LEFT_UP:
        pFrame->SwitchLeftUpLight(!lu);
        break;
    case IDC_LIGHT_RIGHT_UP:
        pFrame->SwitchRightUpLight(!ru);
        break;
    case IDC_LIGHT_LEFT_DOWN:
        pFrame->SwitchLeftDownLight(!ld);
        break;
    default:
        pFrame->SwitchRightDownLight(!rd);
        break;
    }
    if (g_pView != nullptr && g_pView->m_hWnd != nullptr) {
        pFrame->SetActiveView(g_pView);
        g_pView->Invalidate(FALSE);
    }
    if (nID == IDC_LIGHT_LEFT_UP || nID == IDC_LIGHT_RIGHT_UP)
        SetFocus();
    UpdateLightButtons();
}

void CToolPanel::UpdateLightButtons()
{
    CMainFrame* pFrame = Frame();
    if (pFrame == nullptr)
        return;
    pFrame->GetLightSwitches(m_bLeftUp, m_bRightUp, m_bLeftDown, m_bRightDown);
    const struct {
        UINT nID;
        int bOn;
    } lights[] = {{IDC_LIGHT_LEFT_UP, m_bLeftUp},
                  {IDC_LIGHT_RIGHT_UP, m_bRightUp},
                  {IDC_LIGHT_LEFT_DOWN, m_bLeftDown},
                  {IDC_LIGHT_RIGHT_DOWN, m_bRightDown}};
    for (const auto& l : lights)
        ShowButtonState(Button(l.nID), l.bOn ? CHoverButton::stateSelected : CHoverButton::stateNormal);
}

// ---- update handlers

void CToolPanel::OnUpdateLayerTool(CCmdUI* pCmdUI) { pCmdUI->Enable(LayerVisible()); }

void CToolPanel::OnUpdateTopstitch(CCmdUI* pCmdUI)
{
    // The view pointer is renewed from the frame when it went stale.
    if (g_pView == nullptr || g_pView->m_hWnd == nullptr) {
        CMainFrame* pFrame = Frame();
        CDrapeonView* pActive = pFrame != nullptr ? dynamic_cast<CDrapeonView*>(pFrame->GetActiveView()) : nullptr;
        if (pActive != nullptr)
            g_pView = pActive;
    }
    pCmdUI->Enable(LayerVisible());
}

void CToolPanel::OnUpdateSelect(CCmdUI* pCmdUI)
{
    const BOOL bOn = LayerVisible();
    if (!bOn)
        Button(IDC_TOOL_SELECT)->SetState(CHoverButton::stateDisabled);
    pCmdUI->Enable(bOn);
}

void CToolPanel::OnUpdateGridTool(CCmdUI* pCmdUI) { pCmdUI->Enable(GridSelected()); }
