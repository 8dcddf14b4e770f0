#include "ToolbarPanel.h"

#include "DrapeonApp.h"
#include "DrapeonDoc.h"
#include "DrapeonView.h"
#include "MainFrm.h"
#include "PanelIds.h"
#include "ToolPanel.h"

namespace {

// The command buttons in one row below the strips, in pixels.
constexpr int Col(int i) { return 8 + 36 * i; }
enum { rowY = 14 };

CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }
BOOL Editable() { return g_pView != nullptr && g_pView->HasEditableSelection(); }
BOOL HasLayers()
{
    CMainFrame* pFrame = Frame();
    return pFrame != nullptr && pFrame->GetLayerCount() > 0;
}

} // namespace

const CPanelButton CToolbarPanel::s_buttons[buttonCount] = {
    {IDC_BAR_NEW, 288, 289, 290, 0, 1, "new file(CTRL+N)", Col(0), rowY},
    {IDC_BAR_OPEN, 291, 292, 293, 0, 1, "open file(CTRL+O)", Col(1), rowY},
    {IDC_BAR_SAVE, 204, 295, 296, 0, 1, "save file(CTRL+S)", Col(2), rowY},
    {IDC_BAR_PRINT, 202, 298, 299, 0, 1, "print(CTRL+P)", Col(3), rowY},
    {IDC_BAR_SAVE_AS, 387, 394, 395, 387, 1, "save as", Col(4), rowY},
    {IDC_BAR_UNDO, 300, 301, 302, 351, 1, "undo(CTRL+Z)", Col(5), rowY},
    {IDC_BAR_REDO, 303, 304, 305, 352, 1, "redo(CTRL+Y)", Col(6), rowY},
    {IDC_BAR_MOVE, 306, 380, 308, 354, 1, "move part(Y)", Col(7), rowY},
    {IDC_BAR_CAPTURE, 198, 319, 320, 0, 1, "control point(S)", Col(8), rowY},
    {IDC_BAR_ZOOM, 209, 244, 317, 0, 1, "zoom(F)", Col(9), rowY},
    {IDC_BAR_PAN, 309, 310, 311, 0, 1, "move all", Col(10), rowY},
    {IDC_BAR_DELETE, 192, 313, 314, 353, 1, "del part(D)", Col(11), rowY},
    // Decorations, placed by the frame along the view and the page area.
    {IDC_BAR_VIEW_STRIP, 205, 205, 205, 205, 0, nullptr, -1, 0},
    {IDC_BAR_TAB_STRIP, 205, 205, 205, 205, 0, nullptr, -1, 0},
    {IDC_BAR_VIEW_STRIP_END, 206, 0, 0, 0, 1, nullptr, -1, 0},
    {IDC_BAR_TAB_STRIP_END, 206, 0, 0, 0, 1, nullptr, -1, 0},
    {IDC_BAR_CORNER, 208, 0, 0, 0, 1, nullptr, -1, 0},
};

const CPanelHotKey CToolbarPanel::s_hotKeys[hotKeyCount] = {
    {IDC_BAR_NEW, 'N', MOD_CONTROL},  {IDC_BAR_OPEN, 'O', MOD_CONTROL}, {IDC_BAR_SAVE, 'S', MOD_CONTROL},
    {IDC_BAR_PRINT, 'P', MOD_CONTROL}, {IDC_BAR_UNDO, 'Z', MOD_CONTROL}, {IDC_BAR_REDO, 'Y', MOD_CONTROL},
    {IDC_BAR_MOVE, 'Y', 0},            {IDC_BAR_CAPTURE, 'S', 0},        {IDC_BAR_DELETE, 'D', 0},
    {IDC_BAR_ZOOM, 'F', 0},
};

CToolbarPanel* CToolbarPanel::s_pPanel = nullptr;
CToolbarPanel::OpenFileFn CToolbarPanel::s_pfnOpenFile = nullptr;

BEGIN_MESSAGE_MAP(CToolbarPanel, CCommandPanel)
    ON_WM_DESTROY()
    ON_COMMAND_RANGE(IDC_BAR_NEW, IDC_BAR_OPEN, OnButton)
    ON_COMMAND_RANGE(IDC_BAR_SAVE, IDC_BAR_SAVE, OnButton)
    ON_COMMAND_RANGE(IDC_BAR_PRINT, IDC_BAR_PRINT, OnButton)
    ON_COMMAND_RANGE(IDC_BAR_SAVE_AS, IDC_BAR_SAVE_AS, OnButton)
    ON_COMMAND_RANGE(IDC_BAR_UNDO, IDC_BAR_REDO, OnButton)
    ON_COMMAND_RANGE(IDC_BAR_MOVE, IDC_BAR_MOVE, OnButton)
    ON_COMMAND_RANGE(IDC_BAR_CAPTURE, IDC_BAR_CAPTURE, OnButton)
    ON_COMMAND_RANGE(IDC_BAR_ZOOM, IDC_BAR_ZOOM, OnButton)
    ON_COMMAND_RANGE(IDC_BAR_PAN, IDC_BAR_PAN, OnButton)
    ON_COMMAND_RANGE(IDC_BAR_DELETE, IDC_BAR_DELETE, OnButton)
    ON_UPDATE_COMMAND_UI(IDC_BAR_UNDO, OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(IDC_BAR_REDO, OnUpdateRedo)
    ON_UPDATE_COMMAND_UI(IDC_BAR_MOVE, OnUpdateSelectionCommand)
    ON_UPDATE_COMMAND_UI(IDC_BAR_DELETE, OnUpdateSelectionCommand)
    ON_UPDATE_COMMAND_UI(IDC_BAR_SAVE_AS, OnUpdateSaveAs)
END_MESSAGE_MAP()

CToolbarPanel::CToolbarPanel(CWnd* pParent)
    : CCommandPanel(IDD_TOOLBAR_PANEL, pParent, s_buttons, m_buttons, buttonCount, s_hotKeys, hotKeyCount),
      m_nLastAction(actionNew), m_bCapture(1)
{
}

CToolbarPanel::~CToolbarPanel()
{
    if (s_pPanel == this)
        s_pPanel = nullptr;
}

BOOL CToolbarPanel::OnInitDialog()
{
    CCommandPanel::OnInitDialog();
    if (s_pPanel == nullptr)
        s_pPanel = this;
    return TRUE;
}

void CToolbarPanel::OnDestroy()
{
    if (s_pPanel == this)
        s_pPanel = nullptr;
    CCommandPanel::OnDestroy();
}

BOOL CToolbarPanel::PreTranslateMessage(MSG* pMsg)
{
    // The frame moves the focus with the mouse: it sees moves that leave the bar.
    if (pMsg->message == WM_MOUSEMOVE) {
        CRect rc;
        GetWindowRect(&rc);
        CPoint pt(pMsg->pt);
        CWnd* pParent = GetParent();
        if (!rc.PtInRect(pt) && pParent != nullptr && pParent->PreTranslateMessage(pMsg))
            return TRUE;
    }
    UpdateDialogControls(this, TRUE);
    return CCommandPanel::PreTranslateMessage(pMsg);
}

void CToolbarPanel::RunCommand(UINT nID)
{
    CDrapeonView* v = g_pView;
    switch (nID) {
    case IDC_BAR_NEW:
        if (CDrapeonApp* pApp = dynamic_cast<CDrapeonApp*>(AfxGetApp()))
            pApp->OnFileNew();
        m_nLastAction = actionNew;
        Refresh();
        break;
    case IDC_BAR_OPEN:
        if (s_pfnOpenFile != nullptr)
            s_pfnOpenFile(v != nullptr && v->SelectedOutlineLacksGrid());
        m_nLastAction = actionOpen;
        Refresh();
        break;
    case IDC_BAR_SAVE:
        // A design without a path asks for one; the frame holds no hot keys while a dialog runs.
        m_nLastAction = actionSave;
        if (g_pDoc != nullptr)
            g_pDoc->FileSave();
        Refresh();
        break;
    case IDC_BAR_PRINT:
        if (v != nullptr)
            if (CMainFrame* pFrame = Frame())
                pFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
        m_nLastAction = actionPrint;
        Refresh();
        break;
    case IDC_BAR_SAVE_AS:
        if (HasLayers() && g_pDoc != nullptr) {
            g_pDoc->SaveAsExport();
            UpdateButtons();
        }
        break;
    case IDC_BAR_UNDO:
    case IDC_BAR_REDO:
        if (v != nullptr) {
            if (nID == IDC_BAR_UNDO)
                v->Undo();
            else
                v->Redo();
        }
        m_nLastAction = nID == IDC_BAR_UNDO ? actionUndo : actionRedo;
        Refresh();
        break;
    case IDC_BAR_MOVE:
        if (Editable() && v->m_nTool != CDrapeonView::toolMove && !CToolPanel::IsCursorConfined())
            ApplyTool(nID, CDrapeonView::toolMove);
        break;
    case IDC_BAR_ZOOM:
        if (v != nullptr && v->m_nTool != CDrapeonView::toolZoom && !CToolPanel::IsCursorConfined())
            ApplyTool(nID, CDrapeonView::toolZoom);
        break;
    case IDC_BAR_PAN:
        if (v != nullptr && v->m_nTool != CDrapeonView::toolPan) {
            ShowButtonState(Button(nID), CHoverButton::stateSelected);
            ApplyTool(nID, CDrapeonView::toolPan);
        }
        break;
    case IDC_BAR_CAPTURE:
        m_bCapture = !m_bCapture;
        if (v != nullptr) {
            ShowButtonState(Button(nID), m_bCapture ? CHoverButton::stateSelected : CHoverButton::stateNormal);
            v->SetSnapMode(m_bCapture);
        }
        Refresh();
        break;
    case IDC_BAR_DELETE:
        if (Editable())
            v->DeleteSelection();
        break;
    default:
        break;
    }
}

void CToolbarPanel::ApplyTool(UINT, int nTool)
{
    g_pView->m_nTool = nTool;
    UpdateButtons();
    if (CToolPanel* pTools = CToolPanel::Get())
        pTools->UpdateToolButtons(); // focuses the tool panel
}

void CToolbarPanel::Refresh()
{
    if (m_hWnd == nullptr)
        return;
    SetFocus();
    UpdateButtons();
}

void CToolbarPanel::ShowStepButton(UINT nID, int nAction, BOOL bSteps)
{
    CHoverButton* b = Button(nID);
    if (g_pView != nullptr && m_nLastAction == nAction && bSteps) {
        ShowButtonState(b, CHoverButton::stateNormal);
    } else if (!bSteps) {
        ShowButtonState(b, CHoverButton::stateDisabled);
    } else {
        // Looks ready; the update handler enables it at the next message through the bar.
        ShowButtonState(b, CHoverButton::stateNormal);
        b->EnableWindow(FALSE);
    }
}

void CToolbarPanel::UpdateButtons()
{
    if (m_hWnd == nullptr)
        return;
    SetFocus();
    CDrapeonView* v = g_pView;
    for (UINT nID : {IDC_BAR_NEW, IDC_BAR_OPEN, IDC_BAR_SAVE, IDC_BAR_PRINT})
        ShowButtonState(Button(nID), CHoverButton::stateNormal);
    ShowStepButton(IDC_BAR_UNDO, actionUndo, v != nullptr && v->GetUndoIndex() > 0);
    ShowStepButton(IDC_BAR_REDO, actionRedo, v != nullptr && v->CanRedo());
    const int nTool = v != nullptr ? v->m_nTool : 0;
    ShowButtonState(Button(IDC_BAR_ZOOM),
                    nTool == CDrapeonView::toolZoom ? CHoverButton::stateSelected : CHoverButton::stateNormal);
    ShowButtonState(Button(IDC_BAR_PAN),
                    nTool == CDrapeonView::toolPan ? CHoverButton::stateSelected : CHoverButton::stateNormal);
    if (v != nullptr && nTool == CDrapeonView::toolMove)
        ShowButtonState(Button(IDC_BAR_MOVE), CHoverButton::stateSelected);
    else
        ShowButtonState(Button(IDC_BAR_MOVE), Editable() ? CHoverButton::stateNormal : CHoverButton::stateDisabled);
    ShowButtonState(Button(IDC_BAR_CAPTURE), m_bCapture ? CHoverButton::stateSelected : CHoverButton::stateNormal);
    ShowButtonState(Button(IDC_BAR_DELETE), Editable() ? CHoverButton::stateNormal : CHoverButton::stateDisabled);
    ShowButtonState(Button(IDC_BAR_SAVE_AS), CHoverButton::stateNormal);
}

// ---- update handlers: a disabled look goes back to normal once the command can run

namespace {
void EnableWithLook(CCmdUI* pCmdUI, CHoverButton* b, BOOL bOn)
{
    if (!bOn)
        ShowButtonState(b, CHoverButton::stateDisabled);
    else if (b->GetHoverState() == CHoverButton::stateDisabled)
        ShowButtonState(b, CHoverButton::stateNormal);
    pCmdUI->Enable(bOn);
}
} // namespace

void CToolbarPanel::OnUpdateUndo(CCmdUI* pCmdUI)
{
    EnableWithLook(pCmdUI, Button(IDC_BAR_UNDO), g_pView != nullptr && g_pView->GetUndoIndex() > 0);
}

void CToolbarPanel::OnUpdateRedo(CCmdUI* pCmdUI)
{
    EnableWithLook(pCmdUI, Button(IDC_BAR_REDO), g_pView != nullptr && g_pView->CanRedo());
}

void CToolbarPanel::OnUpdateSelectionCommand(CCmdUI* pCmdUI)
{
    CHoverButton* b = Button(pCmdUI->m_nID);
    // The move button shows the move tool selected while it runs.
    if (pCmdUI->m_nID == IDC_BAR_MOVE && Editable() && b->GetHoverState() == CHoverButton::stateSelected) {
        pCmdUI->Enable(TRUE);
        return;
    }
    EnableWithLook(pCmdUI, b, Editable());
}

void CToolbarPanel::OnUpdateSaveAs(CCmdUI* pCmdUI) { pCmdUI->Enable(HasLayers()); }
