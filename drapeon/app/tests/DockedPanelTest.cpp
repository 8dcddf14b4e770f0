// The docked panels in the running program: tool and toolbar buttons and their hot keys, the
// light switches, the selection panel's pages and banners, the layer popup's thumbnail, and
// the refreshes the view's handlers ask of them.
#include "ToolFixture.h"

#include "CoolTabCtrl.h"
#include "DrapeonDoc.h"
#include "PanelIds.h"
#include "PanelMessages.h"
#include "SelectionPanel.h"
#include "SideBars.h"
#include "ToolPanel.h"
#include "ToolbarPanel.h"
#include "resource.h"

#include <memory>

namespace {

typedef CDrapeonView V;

// The panel the frame made, or one made here for the test.
template <class T> T* PanelOf(T* pFrames, std::unique_ptr<T>& own, CWnd* pParent)
{
    if (pFrames != nullptr)
        return pFrames;
    own = std::make_unique<T>();
    if (!own->Create(pParent))
        return nullptr;
    own->ShowWindow(SW_SHOWNOACTIVATE);
    return own.get();
}

// A click on a panel's button as the button reports it.
void Press(CWnd* pPanel, UINT nID)
{
    CWnd* pButton = pPanel->GetDlgItem(nID);
    ASSERT_NE(pButton, nullptr) << nID;
    pPanel->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)pButton->m_hWnd);
}

void HotKey(CWnd* pPanel, UINT nID) { pPanel->SendMessage(WM_HOTKEY, nID, 0); }

// One message through the panel, as the program's loop passes them: the update handlers run.
void PassMessage(CWnd* pPanel)
{
    MSG msg = {};
    msg.hwnd = pPanel->m_hWnd;
    msg.message = WM_NULL;
    pPanel->PreTranslateMessage(&msg);
}

// A hidden window that tries the keys.
class CProbeWindow : public CWnd {
public:
    BOOL Make() { return CreateEx(0, AfxRegisterWndClass(0), "probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
    ~CProbeWindow() override
    {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
};

template <class T> void Destroy(std::unique_ptr<T>& own)
{
    if (own && own->m_hWnd != nullptr)
        own->DestroyWindow();
    own.reset();
}

class DockedPanels : public Tools {
protected:
    void SetUp() override
    {
        Tools::SetUp();
        m_pTools = PanelOf(CToolPanel::Get(), m_ownTools, Frame());
        m_pBar = PanelOf(CToolbarPanel::Get(), m_ownBar, Frame());
        ASSERT_NE(m_pTools, nullptr);
        ASSERT_NE(m_pBar, nullptr);
        ASSERT_EQ(CToolPanel::Get(), m_pTools);
        ASSERT_EQ(CToolbarPanel::Get(), m_pBar);
        View()->m_nTool = 0;
    }
    void TearDown() override
    {
        CToolPanel::s_pfnGetClipCursor = ::GetClipCursor;
        Destroy(m_ownTools);
        Destroy(m_ownBar);
        Tools::TearDown();
    }
    int ToolState(UINT nID) { return m_pTools->Button(nID)->GetHoverState(); }
    int BarState(UINT nID) { return m_pBar->Button(nID)->GetHoverState(); }
    BOOL BarEnabled(UINT nID) { return m_pBar->Button(nID)->IsWindowEnabled(); }
    CFabricGrid* SelectNewGrid()
    {
        CFabricGrid* g = new CFabricGrid;
        Frame()->AddGrid(g);
        m_layer->AddGrid(g);
        View()->m_pSelGrid = g;
        return g;
    }

    CToolPanel* m_pTools = nullptr;
    CToolbarPanel* m_pBar = nullptr;
    std::unique_ptr<CToolPanel> m_ownTools;
    std::unique_ptr<CToolbarPanel> m_ownBar;
};

const UINT kToolButtons[] = {IDC_TOOL_TOPSTITCH, IDC_TOOL_SELECT,  IDC_TOOL_OUTLINE,    IDC_TOOL_GRID,
                             IDC_TOOL_ROTATE,    IDC_TOOL_ADJACENT, IDC_TOOL_SHARE_GRID, IDC_TOOL_PICK_COLOUR,
                             IDC_TOOL_FILL};

struct ToolCase {
    const char* name;
    UINT nID;
    int nTool;
    bool bNeedsGrid;
};

class ToolButtons : public DockedPanels, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolButtons, SetTheToolAndShowOnlyItSelected)
{
    const ToolCase& c = GetParam();
    if (c.bNeedsGrid) {
        Press(m_pTools, c.nID);
        EXPECT_EQ(View()->m_nTool, 0) << "without a selected grid";
        SelectNewGrid();
    }
    Press(m_pTools, c.nID);
    EXPECT_EQ(View()->m_nTool, c.nTool);
    for (UINT nID : kToolButtons)
        EXPECT_EQ(ToolState(nID), nID == c.nID ? CHoverButton::stateSelected : CHoverButton::stateNormal) << nID;
    EXPECT_EQ(ToolState(IDC_TOOL_HANDLES), CHoverButton::stateNormal);
    if (c.nID == IDC_TOOL_PICK_COLOUR) {
        EXPECT_EQ(Frame()->m_hToolCursor, AfxGetApp()->LoadCursor(IDC_PICK_COLOUR));
    }
}

INSTANTIATE_TEST_SUITE_P(, ToolButtons,
                         ::testing::Values(ToolCase{"outline", IDC_TOOL_OUTLINE, V::toolOutline, false},
                                           ToolCase{"select", IDC_TOOL_SELECT, V::toolSelect, false},
                                           ToolCase{"grid", IDC_TOOL_GRID, V::toolGrid, false},
                                           ToolCase{"topstitch", IDC_TOOL_TOPSTITCH, V::toolTopstitch, false},
                                           ToolCase{"rotate", IDC_TOOL_ROTATE, V::toolRotate, true},
                                           ToolCase{"adjacent", IDC_TOOL_ADJACENT, V::toolAdjacent, false},
                                           ToolCase{"share_grid", IDC_TOOL_SHARE_GRID, V::toolShareGrid, false},
                                           ToolCase{"fill", IDC_TOOL_FILL, V::toolFill, false},
                                           ToolCase{"pick_colour", IDC_TOOL_PICK_COLOUR, V::toolPickColour, false}),
                         CaseName<ToolCase>);

TEST_F(DockedPanels, ToolsOfAHiddenLayerAreRefusedAndTheirButtonsDisabled)
{
    m_layer->m_bVisible = 0;
    Press(m_pTools, IDC_TOOL_GRID);
    Press(m_pTools, IDC_TOOL_ADJACENT);
    EXPECT_EQ(View()->m_nTool, 0);
    PassMessage(m_pTools);
    EXPECT_FALSE(m_pTools->Button(IDC_TOOL_GRID)->IsWindowEnabled());
    EXPECT_FALSE(m_pTools->Button(IDC_TOOL_SELECT)->IsWindowEnabled());
    EXPECT_EQ(ToolState(IDC_TOOL_SELECT), CHoverButton::stateDisabled);
    // The light buttons do not depend on the layer.
    EXPECT_TRUE(m_pTools->Button(IDC_LIGHT_LEFT_UP)->IsWindowEnabled());

    m_layer->m_bVisible = 1;
    PassMessage(m_pTools);
    EXPECT_TRUE(m_pTools->Button(IDC_TOOL_GRID)->IsWindowEnabled());
    EXPECT_FALSE(m_pTools->Button(IDC_TOOL_ROTATE)->IsWindowEnabled()) << "no grid is selected";
    EXPECT_FALSE(m_pTools->Button(IDC_TOOL_SHARE_GRID)->IsWindowEnabled());
    SelectNewGrid();
    PassMessage(m_pTools);
    EXPECT_TRUE(m_pTools->Button(IDC_TOOL_ROTATE)->IsWindowEnabled());
    EXPECT_TRUE(m_pTools->Button(IDC_TOOL_HANDLES)->IsWindowEnabled());
}

TEST_F(DockedPanels, TheUpdatePassFindsTheViewAgainWhenItsPointerWentStale)
{
    CDrapeonView* pView = View();
    ASSERT_EQ(Frame()->GetActiveView(), pView);
    g_pView = nullptr;
    PassMessage(m_pTools);
    EXPECT_EQ(g_pView, pView);
    g_pView = pView;
}

TEST_F(DockedPanels, HotKeysRunTheirButtonsCommands)
{
    HotKey(m_pTools, IDC_TOOL_OUTLINE);
    EXPECT_EQ(View()->m_nTool, V::toolOutline);
    EXPECT_EQ(ToolState(IDC_TOOL_OUTLINE), CHoverButton::stateSelected);
    HotKey(m_pTools, IDC_TOOL_SELECT);
    EXPECT_EQ(View()->m_nTool, V::toolSelect);
    HotKey(m_pTools, IDC_TOOL_FILL);
    EXPECT_EQ(View()->m_nTool, V::toolFill);
    HotKey(m_pBar, IDC_BAR_ZOOM);
    EXPECT_EQ(View()->m_nTool, V::toolZoom);
    EXPECT_EQ(BarState(IDC_BAR_ZOOM), CHoverButton::stateSelected);
    EXPECT_EQ(ToolState(IDC_TOOL_FILL), CHoverButton::stateNormal) << "the tool panel follows the toolbar";
}

// The clip rectangle the view set for a drag (Wine keeps none here, so the test gives it).
RECT g_rcClip;
BOOL WINAPI TestClip(LPRECT lpRect)
{
    *lpRect = g_rcClip;
    return TRUE;
}

TEST(CursorConfinement, OnlyAClipSmallerBothWaysConfines)
{
    EXPECT_FALSE(CToolPanel::IsClipConfining(CRect(0, 0, 1024, 768), 1024, 768));
    EXPECT_FALSE(CToolPanel::IsClipConfining(CRect(0, 0, 500, 768), 1024, 768));
    EXPECT_FALSE(CToolPanel::IsClipConfining(CRect(0, 100, 1024, 300), 1024, 768));
    EXPECT_TRUE(CToolPanel::IsClipConfining(CRect(241, 20, 731, 708), 1024, 768));
}

TEST_F(DockedPanels, HWhileTheCursorIsClippedForADragChangesNothing)
{
    EXPECT_FALSE(CToolPanel::IsCursorConfined());
    CToolPanel::s_pfnGetClipCursor = TestClip;
    g_rcClip = CRect(241, 20, 731, 708);
    EXPECT_TRUE(CToolPanel::IsCursorConfined());
    View()->m_nTool = V::toolSelect;
    HotKey(m_pTools, IDC_TOOL_OUTLINE);
    HotKey(m_pBar, IDC_BAR_ZOOM);
    EXPECT_EQ(View()->m_nTool, V::toolSelect);
    g_rcClip = CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    HotKey(m_pTools, IDC_TOOL_OUTLINE);
    CToolPanel::s_pfnGetClipCursor = ::GetClipCursor;
    EXPECT_EQ(View()->m_nTool, V::toolOutline);
}

TEST_F(DockedPanels, WTwiceKeepsTheGridToolAndItsCorners)
{
    HotKey(m_pTools, IDC_TOOL_GRID);
    EXPECT_EQ(View()->m_nTool, V::toolGrid);
    View()->m_nCornerCount = 2;
    HotKey(m_pTools, IDC_TOOL_GRID);
    EXPECT_EQ(View()->m_nTool, V::toolGrid);
    EXPECT_EQ(View()->m_nCornerCount, 2);
    EXPECT_EQ(ToolState(IDC_TOOL_GRID), CHoverButton::stateSelected);
}

TEST_F(DockedPanels, ThePanelsHoldTheFourteenKeysWhileRegistered)
{
    struct Key {
        UINT vk, mods;
    } keys[] = {{'H', 0},           {'W', 0},           {'X', 0},           {'K', 0},           {'N', MOD_CONTROL},
                {'O', MOD_CONTROL}, {'S', MOD_CONTROL}, {'P', MOD_CONTROL}, {'Z', MOD_CONTROL}, {'Y', MOD_CONTROL},
                {'Y', 0},           {'S', 0},           {'D', 0},           {'F', 0}};
    CProbeWindow probe;
    ASSERT_TRUE(probe.Make());
    // How many of the keys another window can take (and gives back at once).
    const auto freeKeys = [&]() {
        int n = 0;
        for (int i = 0; i < (int)(sizeof keys / sizeof keys[0]); i++) {
            if (::RegisterHotKey(probe.m_hWnd, 100 + i, keys[i].mods, keys[i].vk)) {
                n++;
                ::UnregisterHotKey(probe.m_hWnd, 100 + i);
            }
        }
        return n;
    };
    m_pTools->UnregisterHotKeys();
    m_pBar->UnregisterHotKeys();
    if (freeKeys() != 14)
        GTEST_SKIP() << "another program of this session holds some of the keys";
    m_pTools->RegisterHotKeys();
    m_pBar->RegisterHotKeys();
    EXPECT_EQ(freeKeys(), 0);
    m_pTools->UnregisterHotKeys();
    EXPECT_EQ(freeKeys(), 4);
    m_pBar->UnregisterHotKeys();
    EXPECT_EQ(freeKeys(), 14);
}

TEST_F(DockedPanels, TheUndoButtonStaysEnabledWhileUndoStepsRemain)
{
    for (int i = 0; i < 3; i++)
        View()->TakeUndoSnapshot();
    Press(m_pBar, IDC_BAR_UNDO);
    ASSERT_GT(View()->GetUndoIndex(), 0);
    EXPECT_EQ(BarState(IDC_BAR_UNDO), CHoverButton::stateNormal);
    EXPECT_TRUE(BarEnabled(IDC_BAR_UNDO));
    // Redo can run now, yet its button waits for the next message through the bar.
    EXPECT_EQ(BarState(IDC_BAR_REDO), CHoverButton::stateNormal);
    EXPECT_FALSE(BarEnabled(IDC_BAR_REDO));
    PassMessage(m_pBar);
    EXPECT_TRUE(BarEnabled(IDC_BAR_REDO));
    while (View()->GetUndoIndex() > 0) {
        EXPECT_TRUE(BarEnabled(IDC_BAR_UNDO));
        Press(m_pBar, IDC_BAR_UNDO);
    }
    EXPECT_EQ(BarState(IDC_BAR_UNDO), CHoverButton::stateDisabled);
    EXPECT_FALSE(BarEnabled(IDC_BAR_UNDO));
    Press(m_pBar, IDC_BAR_REDO);
    EXPECT_EQ(View()->GetUndoIndex(), 1);
    EXPECT_TRUE(BarEnabled(IDC_BAR_REDO));

    // After another command the undo button looks ready but waits for the next message.
    m_pBar->m_nLastAction = CToolbarPanel::actionNew;
    m_pBar->UpdateButtons();
    EXPECT_EQ(BarState(IDC_BAR_UNDO), CHoverButton::stateNormal);
    EXPECT_FALSE(BarEnabled(IDC_BAR_UNDO));
    PassMessage(m_pBar);
    EXPECT_TRUE(BarEnabled(IDC_BAR_UNDO));
}

TEST_F(DockedPanels, TheFileButtonsSaveExportAndStartANewDesign)
{
    // Save of a design without a path asks for one and keeps it.
    const CString path = *m_tree / "saved.s3d";
    AfxSetDialogTestHook(AfxTestFileAnswer(path));
    Press(m_pBar, IDC_BAR_SAVE);
    EXPECT_FALSE(AfxIsDialogTestHookPending());
    EXPECT_FALSE(AfxTestReadFile(path).empty());
    EXPECT_EQ(g_pDoc->GetPathName().CompareNoCase(path), 0);
    EXPECT_EQ(m_pBar->m_nLastAction, CToolbarPanel::actionSave);
    // Save as exports under another name and leaves the design bound to its own.
    const CString exported = *m_tree / "exported.s3d";
    AfxSetDialogTestHook(AfxTestFileAnswer(exported));
    Press(m_pBar, IDC_BAR_SAVE_AS);
    EXPECT_FALSE(AfxTestReadFile(exported).empty());
    EXPECT_EQ(g_pDoc->GetPathName().CompareNoCase(path), 0);
    // New starts an untitled design.
    Press(m_pBar, IDC_BAR_NEW);
    EXPECT_TRUE(g_pDoc->GetPathName().IsEmpty());
    EXPECT_EQ(m_pBar->m_nLastAction, CToolbarPanel::actionNew);
    EXPECT_TRUE(m_boxes->Boxes().empty());
    // Without layers there is nothing to export: no dialog.
    ASSERT_EQ(Frame()->GetLayerCount(), 0);
    Press(m_pBar, IDC_BAR_SAVE_AS);
    PassMessage(m_pBar);
    EXPECT_FALSE(m_pBar->Button(IDC_BAR_SAVE_AS)->IsWindowEnabled());
}

TEST_F(DockedPanels, TheCaptureButtonAndTheViewsCommandKeepOneSwitch)
{
    ASSERT_EQ(m_pBar->m_bCapture, 1);
    View()->m_bCapturePoint = 1;
    Press(m_pBar, IDC_BAR_CAPTURE);
    EXPECT_EQ(View()->m_bCapturePoint, 0);
    EXPECT_EQ(BarState(IDC_BAR_CAPTURE), CHoverButton::stateNormal);
    Press(m_pBar, IDC_BAR_CAPTURE);
    EXPECT_EQ(View()->m_bCapturePoint, 1);
    EXPECT_EQ(BarState(IDC_BAR_CAPTURE), CHoverButton::stateSelected);
    // The view's own capture command tells the toolbar.
    View()->OnCapturePoint();
    EXPECT_EQ(View()->m_bCapturePoint, 0);
    EXPECT_EQ(m_pBar->m_bCapture, 0);
    EXPECT_EQ(BarState(IDC_BAR_CAPTURE), CHoverButton::stateNormal);
}

TEST_F(DockedPanels, MoveAndDeleteNeedAnEditableSelection)
{
    View()->m_nTool = V::toolSelect;
    Press(m_pBar, IDC_BAR_MOVE);
    EXPECT_EQ(View()->m_nTool, V::toolSelect);
    m_pBar->UpdateButtons();
    EXPECT_EQ(BarState(IDC_BAR_MOVE), CHoverButton::stateDisabled);
    EXPECT_EQ(BarState(IDC_BAR_DELETE), CHoverButton::stateDisabled);
    EXPECT_FALSE(BarEnabled(IDC_BAR_DELETE));

    View()->m_pSelOutline = Square(0, 0, 20);
    PassMessage(m_pBar);
    EXPECT_TRUE(BarEnabled(IDC_BAR_MOVE));
    EXPECT_TRUE(BarEnabled(IDC_BAR_DELETE));
    EXPECT_EQ(BarState(IDC_BAR_DELETE), CHoverButton::stateNormal);
    Press(m_pBar, IDC_BAR_MOVE);
    EXPECT_EQ(View()->m_nTool, V::toolMove);
    EXPECT_EQ(BarState(IDC_BAR_MOVE), CHoverButton::stateSelected);
    PassMessage(m_pBar);
    EXPECT_EQ(BarState(IDC_BAR_MOVE), CHoverButton::stateSelected);

    // Delete asks first; No keeps the outline.
    m_boxes->Answer(IDNO);
    Press(m_pBar, IDC_BAR_DELETE);
    EXPECT_EQ(View()->m_pSelOutline, m_layer->GetOutline(0));
    m_boxes->Answer(IDYES);
    Press(m_pBar, IDC_BAR_DELETE);
    EXPECT_EQ(View()->m_pSelOutline, nullptr);
    EXPECT_EQ(m_layer->GetOutlineCount(), 0);
    EXPECT_EQ(BarState(IDC_BAR_DELETE), CHoverButton::stateDisabled);
}

TEST_F(DockedPanels, PanAndZoomShowTheirToolOnTheBar)
{
    Press(m_pBar, IDC_BAR_PAN);
    EXPECT_EQ(View()->m_nTool, V::toolPan);
    EXPECT_EQ(BarState(IDC_BAR_PAN), CHoverButton::stateSelected);
    Press(m_pBar, IDC_BAR_ZOOM);
    EXPECT_EQ(View()->m_nTool, V::toolZoom);
    EXPECT_EQ(BarState(IDC_BAR_ZOOM), CHoverButton::stateSelected);
    EXPECT_EQ(BarState(IDC_BAR_PAN), CHoverButton::stateNormal);
}

struct LightCase {
    const char* name;
    UINT nID;
    int nSwitch; // index in GetLightSwitches' order: left-up, right-up, left-down, right-down
};

class LightButtons : public DockedPanels, public ::testing::WithParamInterface<LightCase> {
protected:
    int Switch(int i)
    {
        int s[4] = {};
        Frame()->GetLightSwitches(s[0], s[1], s[2], s[3]);
        return s[i];
    }
};

TEST_P(LightButtons, InvertTheFramesSwitchEvenWhenADesignTurnedItOn)
{
    const LightCase& c = GetParam();
    // As after reading a design with every light on: the panel's copies never saw it.
    Frame()->SwitchLeftUpLight(1);
    Frame()->SwitchRightUpLight(1);
    Frame()->SwitchLeftDownLight(1);
    Frame()->SwitchRightDownLight(1);
    Press(m_pTools, c.nID);
    EXPECT_EQ(Switch(c.nSwitch), 0);
    EXPECT_EQ(m_pTools->Button(c.nID)->GetHoverState(), CHoverButton::stateNormal);
    for (int i = 0; i < 4; i++) {
        if (i != c.nSwitch) {
            EXPECT_EQ(Switch(i), 1) << i;
        }
    }
    Press(m_pTools, c.nID);
    EXPECT_EQ(Switch(c.nSwitch), 1);
    EXPECT_EQ(m_pTools->Button(c.nID)->GetHoverState(), CHoverButton::stateSelected);
}

INSTANTIATE_TEST_SUITE_P(, LightButtons,
                         ::testing::Values(LightCase{"left_up", IDC_LIGHT_LEFT_UP, 0},
                                           LightCase{"right_up", IDC_LIGHT_RIGHT_UP, 1},
                                           LightCase{"left_down", IDC_LIGHT_LEFT_DOWN, 2},
                                           LightCase{"right_down", IDC_LIGHT_RIGHT_DOWN, 3}),
                         CaseName<LightCase>);

TEST_F(DockedPanels, TheLightButtonsShowTheSwitchesOfADesignRead)
{
    Frame()->SwitchRightDownLight(1);
    View()->TakeUndoSnapshot();
    Frame()->SwitchRightDownLight(0);
    m_pTools->UpdateLightButtons();
    EXPECT_EQ(ToolState(IDC_LIGHT_RIGHT_DOWN), CHoverButton::stateNormal);
    View()->Undo();
    EXPECT_EQ(m_pTools->m_bRightDown, 1);
    EXPECT_EQ(ToolState(IDC_LIGHT_RIGHT_DOWN), CHoverButton::stateSelected);
    // One click turns it off at once.
    Press(m_pTools, IDC_LIGHT_RIGHT_DOWN);
    int lu, ru, ld, rd;
    Frame()->GetLightSwitches(lu, ru, ld, rd);
    EXPECT_EQ(rd, 0);
}

TEST_F(DockedPanels, ALightColourButtonTakesThePickersColourAndCancelKeepsIt)
{
    static COLORREF s_crOffered, s_crAnswer;
    static BOOL s_bOK;
    CToolPanel::s_pfnPickColour = [](CWnd*, COLORREF crInitial, COLORREF* pcr) {
        s_crOffered = crInitial;
        *pcr = s_crAnswer;
        return s_bOK;
    };
    Frame()->m_crDiffuse = RGB(1, 2, 3);
    s_crAnswer = RGB(200, 100, 50);
    s_bOK = FALSE;
    Press(m_pTools, IDC_TOOL_DIFFUSE);
    EXPECT_EQ(s_crOffered, RGB(1, 2, 3));
    EXPECT_EQ(Frame()->m_crDiffuse, RGB(1, 2, 3));
    EXPECT_EQ(m_pTools->m_nColourKind, CMainFrame::colourDiffuse);
    s_bOK = TRUE;
    Press(m_pTools, IDC_TOOL_AMBIENT);
    EXPECT_EQ(Frame()->m_crAmbient, RGB(200, 100, 50));
    EXPECT_EQ(ToolState(IDC_TOOL_AMBIENT), CHoverButton::stateNormal);
    // A picker that switched mode hands its colour on; it goes to the last kind chosen.
    s_crAnswer = RGB(9, 8, 7);
    EXPECT_EQ(m_pTools->SendMessage(WM_PICKCOLOR, 0, RGB(4, 5, 6)), (LRESULT)RGB(4, 5, 6));
    EXPECT_EQ(s_crOffered, RGB(4, 5, 6));
    EXPECT_EQ(Frame()->m_crAmbient, RGB(9, 8, 7));
    CToolPanel::s_pfnPickColour = nullptr;
}

TEST_F(DockedPanels, TheViewsHandlersRefreshTheToolPanel)
{
    View()->m_nTool = V::toolGrid;
    m_pTools->UpdateToolButtons();
    EXPECT_EQ(ToolState(IDC_TOOL_GRID), CHoverButton::stateSelected);
    CLayer* other = new CLayer;
    Frame()->AppendLayer(other);
    View()->SelectLayer(Frame()->GetLayerCount() - 1);
    EXPECT_EQ(View()->m_pSelLayer, other);
    EXPECT_EQ(ToolState(IDC_TOOL_SELECT), CHoverButton::stateSelected);
    EXPECT_EQ(ToolState(IDC_TOOL_GRID), CHoverButton::stateNormal);
    // Choosing the move tool through the view's command shows it on the toolbar.
    View()->m_pSelOutline = nullptr;
    View()->ChooseTool(V::toolMove);
    EXPECT_EQ(BarState(IDC_BAR_MOVE), CHoverButton::stateSelected);
}

// ---- panels made here on their own

TEST_F(DockedPanels, EveryPanelIsMadeHiddenOwnedByTheFrameWithTheSkinAndItsButtons)
{
    CToolPanel tools;
    CToolbarPanel bar;
    CSideBarPanel side;
    CPopupBarPanel popup;
    CSelectionPanel selection;
    struct Made {
        CSkinPanel* pPanel;
        std::vector<UINT> ids;
    } made[] = {{&tools, {}}, {&bar, {}}, {&side, {IDC_SIDE_STRIP}}, {&popup, {IDC_POPUP_STRIP}}, {&selection, {}}};
    for (const CPanelButton& b : CToolPanel::s_buttons)
        made[0].ids.push_back(b.nID);
    for (const CPanelButton& b : CToolbarPanel::s_buttons)
        made[1].ids.push_back(b.nID);
    for (const CPanelButton& b : CSelectionPanel::s_buttons)
        made[4].ids.push_back(b.nID);
    for (Made& m : made) {
        ASSERT_TRUE(m.pPanel->Create(Frame()));
        EXPECT_FALSE(m.pPanel->IsWindowVisible());
        EXPECT_EQ(::GetWindow(m.pPanel->m_hWnd, GW_OWNER), Frame()->m_hWnd);
        EXPECT_NE(m.pPanel->m_dib.Bits(), nullptr);
        for (UINT nID : m.ids) {
            CHoverButton* b = dynamic_cast<CHoverButton*>(CWnd::FromHandlePermanent(m.pPanel->GetDlgItem(nID)->m_hWnd));
            ASSERT_NE(b, nullptr) << nID;
            EXPECT_NE(b->m_bmpNormal.m_hObject, nullptr) << nID;
        }
    }
    // The panels the frame uses stay the ones found.
    EXPECT_EQ(CToolPanel::Get(), m_pTools);
    EXPECT_EQ(CToolbarPanel::Get(), m_pBar);
    // Buttons placed by the panel sit at their bitmap's size.
    CRect rc;
    tools.Button(IDC_TOOL_OUTLINE)->GetWindowRect(&rc);
    tools.ScreenToClient(&rc);
    EXPECT_EQ(rc, CRect(20, 16, 52, 48));
    for (Made& m : made)
        m.pPanel->DestroyWindow();
}

// A page that counts the reloads it is asked for.
class CCountingPage : public CWnd {
    DECLARE_DYNCREATE(CCountingPage)
public:
    BOOL Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID, CCreateContext*) override
    {
        return CWnd::Create(AfxRegisterWndClass(0), nullptr, dwStyle, rect, pParent, nID);
    }
    void PostNcDestroy() override { delete this; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_RELOADLIBRARY)
            m_nReloads++;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int m_nReloads = 0;
};
IMPLEMENT_DYNCREATE(CCountingPage, CWnd)

class SelectionPanel : public CDrapeonProgramTest {
protected:
    void SetUp() override
    {
        CDrapeonProgramTest::SetUp();
        ASSERT_TRUE(m_tab.Create(WS_CHILD | WS_VISIBLE | 1, CRect(0, 0, 241, 300), Frame(), 0x7F00));
        for (int i = 0; i < CSelectionPanel::pageCount; i++)
            m_tab.AddView(RUNTIME_CLASS(CCountingPage), nullptr, "");
        m_tab.UpdatePages();
        m_panel.m_pTab = &m_tab;
        ASSERT_TRUE(m_panel.Create(Frame()));
        m_panel.ShowWindow(SW_SHOWNOACTIVATE);
    }
    void TearDown() override
    {
        m_panel.DestroyWindow();
        m_tab.DestroyWindow();
        CDrapeonProgramTest::TearDown();
    }
    int Reloads(int n) { return static_cast<CCountingPage*>(m_tab.GetPage(n))->m_nReloads; }
    void PressButton(UINT nID) { Press(&m_panel, nID); }

    CCoolTabCtrl m_tab;
    CSelectionPanel m_panel;
};

TEST_F(SelectionPanel, EachPageButtonSelectsItsPageAndShowsItsBanner)
{
    EXPECT_TRUE(m_panel.Banner(0).IsWindowVisible());
    for (int i = 1; i < CSelectionPanel::pageCount; i++)
        EXPECT_FALSE(m_panel.Banner(i).IsWindowVisible()) << i;
    const int order[] = {3, 1, 5, 0, 4, 2};
    for (int n : order) {
        PressButton(CSelectionPanel::s_buttons[n].nID);
        EXPECT_EQ(m_panel.m_nPage, n);
        EXPECT_EQ(m_tab.GetCurPage(), n);
        for (int i = 0; i < CSelectionPanel::pageCount; i++) {
            EXPECT_EQ(m_tab.GetPage(i)->IsWindowVisible() != FALSE, i == n) << n << " " << i;
            EXPECT_EQ(m_panel.m_buttons[i].GetHoverState(),
                      i == n ? CHoverButton::stateSelected : CHoverButton::stateNormal);
            EXPECT_EQ(m_panel.Banner(i).IsWindowVisible() != FALSE, i == n) << n << " " << i;
        }
    }
    CRect rc;
    m_panel.Banner(2).GetWindowRect(&rc);
    m_panel.ScreenToClient(&rc);
    EXPECT_EQ(rc, CRect(0, 72, 241, 130));
}

TEST_F(SelectionPanel, LibraryBannersReloadTheCurrentPageAndTheLayerBannerDoesNothing)
{
    PressButton(IDC_BANNER_LAYER);
    PressButton(IDC_BANNER_PARAMETER);
    for (int i = 0; i < CSelectionPanel::pageCount; i++)
        EXPECT_EQ(Reloads(i), 0);
    const struct {
        UINT nPage, nBanner;
        int n;
    } libraries[] = {{IDC_PAGE_FABRIC, IDC_BANNER_FABRIC, 1},
                     {IDC_PAGE_ADORNMENT, IDC_BANNER_ADORNMENT, 2},
                     {IDC_PAGE_MODEL, IDC_BANNER_MODEL, 3},
                     {IDC_PAGE_BACKGROUND, IDC_BANNER_BACKGROUND, 5}};
    for (const auto& l : libraries) {
        PressButton(l.nPage);
        PressButton(l.nBanner);
        EXPECT_EQ(Reloads(l.n), 1) << l.n;
    }
    EXPECT_EQ(Reloads(0) + Reloads(4), 0);
    // The banners without a command are disabled by the update pass.
    PassMessage(&m_panel);
    EXPECT_FALSE(m_panel.Button(IDC_BANNER_LAYER)->IsWindowEnabled());
    EXPECT_FALSE(m_panel.Button(IDC_BANNER_PARAMETER)->IsWindowEnabled());
    EXPECT_TRUE(m_panel.Button(IDC_BANNER_FABRIC)->IsWindowEnabled());
}

// ---- the popup bar

class PopupBar : public Tools {
protected:
    void SetUp() override
    {
        Tools::SetUp();
        m_pBar = PanelOf(CPopupBarPanel::Get(), m_own, Frame());
        ASSERT_NE(m_pBar, nullptr);
        ASSERT_NE(m_pBar->m_pPopup, nullptr);
        m_pBar->SetWindowPos(&CWnd::wndTop, 700, 20, 26, 600, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    void TearDown() override
    {
        if (m_hThumb != nullptr) {
            m_layer->m_hThumbnail = m_hOldThumb;
            ::DeleteObject(m_hThumb);
        }
        Destroy(m_own);
        Tools::TearDown();
    }
    CLayerPopupDialog* Popup() { return m_pBar->m_pPopup; }
    void GiveThumbnail(COLORREF cr)
    {
        HDC hdc = ::GetDC(nullptr);
        m_hThumb = ::CreateCompatibleBitmap(hdc, 16, 16);
        HDC mem = ::CreateCompatibleDC(hdc);
        HGDIOBJ old = ::SelectObject(mem, m_hThumb);
        RECT rc = {0, 0, 16, 16};
        HBRUSH br = ::CreateSolidBrush(cr);
        ::FillRect(mem, &rc, br);
        ::DeleteObject(br);
        ::SelectObject(mem, old);
        ::DeleteDC(mem);
        ::ReleaseDC(nullptr, hdc);
        m_hOldThumb = m_layer->m_hThumbnail;
        m_layer->m_hThumbnail = m_hThumb;
    }
    void Redraw() { Popup()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }
    COLORREF PopupPixel(int x, int y)
    {
        HDC hdc = ::GetDC(Popup()->m_hWnd);
        COLORREF cr = ::GetPixel(hdc, x, y);
        ::ReleaseDC(Popup()->m_hWnd, hdc);
        return cr;
    }

    CPopupBarPanel* m_pBar = nullptr;
    std::unique_ptr<CPopupBarPanel> m_own;
    HBITMAP m_hThumb = nullptr;
    HBITMAP m_hOldThumb = nullptr;
};

TEST_F(PopupBar, AClickShowsTheSelectedLayersThumbnailLeftOfThePoint)
{
    GiveThumbnail(RGB(200, 30, 40));
    EXPECT_FALSE(Popup()->IsWindowVisible());
    m_pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 100));
    ASSERT_TRUE(Popup()->IsWindowVisible());
    CPoint pt(20, 100);
    m_pBar->ClientToScreen(&pt);
    CRect rc;
    Popup()->GetWindowRect(&rc);
    EXPECT_EQ(rc, CRect(pt.x - 78, pt.y, pt.x, pt.y + 75));
    CRect client;
    Popup()->GetClientRect(&client);
    const int x0 = (client.Width() - CLayerPopupDialog::thumbSize) / 2;
    const int y0 = (client.Height() - CLayerPopupDialog::thumbSize) / 2;
    Redraw();
    EXPECT_EQ(PopupPixel(client.Width() / 2, client.Height() / 2), RGB(200, 30, 40));
    EXPECT_EQ(PopupPixel(x0, y0), RGB(200, 30, 40));
    EXPECT_EQ(PopupPixel(x0 + 69, y0 + 69), RGB(200, 30, 40));
    EXPECT_EQ(PopupPixel(x0 - 1, y0), RGB(197, 212, 233));
    EXPECT_EQ(PopupPixel(x0 + 70, y0 + 69), RGB(197, 212, 233));
    // The view asks for it again when the layer's thumbnail changed.
    m_layer->m_hThumbnail = m_hOldThumb;
    View()->RedrawLayerPopup();
    Redraw();
    EXPECT_NE(PopupPixel(client.Width() / 2, client.Height() / 2), RGB(200, 30, 40));
    m_layer->m_hThumbnail = m_hThumb;

    m_pBar->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    EXPECT_FALSE(Popup()->IsWindowVisible());
    m_pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 100));
    Popup()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_FALSE(Popup()->IsWindowVisible()) << "a click closes it";
}

TEST_F(PopupBar, WithoutASelectedLayerOnlyTheBackgroundShows)
{
    GiveThumbnail(RGB(200, 30, 40));
    View()->m_pSelLayer = nullptr;
    m_pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 100));
    CRect client;
    Popup()->GetClientRect(&client);
    Redraw();
    for (int y = 0; y < client.Height(); y += 7)
        for (int x = 0; x < client.Width(); x += 7)
            ASSERT_EQ(PopupPixel(x, y), RGB(197, 212, 233)) << x << "," << y;
    View()->m_pSelLayer = m_layer;
}

} // namespace
