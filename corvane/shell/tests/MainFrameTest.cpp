// The main frame as the program creates it: bars, toolbox, status bar and progress control,
// the shared switches and colours, and which commands are there yet.
#include "ShellFixture.h"

#include "ChildFrm.h"
#include "resource.h"

#include <set>

namespace {

class MainFrame : public CShellFixture {};

// The rows the toolbar control lays its buttons out in.
int ButtonRows(CToolBar& bar)
{
    std::set<LONG> tops;
    for (int i = 0; i < bar.GetCount(); i++) {
        CRect rc;
        bar.GetItemRect(i, &rc);
        tops.insert(rc.top);
    }
    return (int)tops.size();
}

TEST_F(MainFrame, FloatsTheToolboxNearTheTopLeftCornerInThreeColumns)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    CToolBox& box = pFrame->m_wndToolBox;
    ASSERT_TRUE(box.IsFloating());
    EXPECT_TRUE(box.IsWindowVisible());
    CFrameWnd* pMini = box.GetParentFrame();
    ASSERT_NE(pMini, nullptr);
    EXPECT_NE(pMini, pFrame);
    CRect rc;
    pMini->GetWindowRect(&rc);
    EXPECT_EQ(rc.TopLeft(), CMainFrame::ToolBoxHome());
    CString caption;
    pMini->GetWindowText(caption);
    EXPECT_EQ(caption, "Toolbox");
    ASSERT_EQ(box.GetCount(), kToolBoxTools);
    for (int i = 0; i < kToolBoxTools; i++) {
        EXPECT_EQ(box.GetItemID(i), g_aToolBoxTools[i].m_nID) << i;
        EXPECT_EQ((box.GetButtonStyle(i) & TBBS_WRAPPED) != 0, (i + 1) % 3 == 0) << i;
    }
    EXPECT_EQ(ButtonRows(box), 10);
    EXPECT_EQ(pFrame->m_nCurTool, -1);
}

TEST_F(MainFrame, HoldsTheTwoToolbarsInTheRebarAndTheStatusPanes)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->m_wndReBar.GetBandCount(), 2);
    EXPECT_EQ(pFrame->m_wndReBar.FindBand(&pFrame->m_wndToolBar), 0);
    EXPECT_EQ(pFrame->m_wndReBar.FindBand(&pFrame->m_wndGridBar), 1);
    const UINT kTools[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY,
                           ID_EDIT_PASTE, ID_EDIT_DELETE, ID_SEPARATOR, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW,
                           ID_SEPARATOR, ID_EDIT_UNDO, ID_EDIT_REDO};
    ASSERT_EQ(pFrame->m_wndToolBar.GetCount(), (int)_countof(kTools));
    for (int i = 0; i < (int)_countof(kTools); i++)
        EXPECT_EQ(pFrame->m_wndToolBar.GetItemID(i), kTools[i]) << i;
    EXPECT_EQ(pFrame->m_wndGridBar.GetCount(), 12);
    EXPECT_EQ(pFrame->m_wndGridBar.GetItemID(0), (UINT)ID_SHOW_OUTLINE);
    EXPECT_EQ(pFrame->m_wndGridBar.GetItemID(11), (UINT)ID_DELETE_VERTICAL);

    CStatusBar& status = pFrame->m_wndStatusBar;
    ASSERT_EQ(status.GetCount(), 5);
    EXPECT_EQ(status.GetItemID(4), (UINT)ID_INDICATOR_PROGRESS);
    EXPECT_EQ(AfxLoadString(ID_INDICATOR_CAPS), "Capitalization");
    EXPECT_EQ(AfxLoadString(ID_INDICATOR_PROGRESS), CString(' ', 48));
}

// The prompts of the program's commands share the string table with the texts the class
// library looks up by number (its range checks, printing, documents): none may stand in.
TEST(CorvaneStrings, LeaveTheClassLibrarysOwnTextsAlone)
{
    const UINT kLibraryTexts[] = {AFX_IDS_UNTITLED, AFX_IDS_ALLFILTER, AFX_IDS_OPENFILE, AFX_IDS_SAVEFILE,
                                  AFX_IDP_ASK_TO_SAVE, AFX_IDP_FAILED_TO_OPEN_DOC, AFX_IDP_FAILED_TO_SAVE_DOC,
                                  AFX_IDP_FAILED_TO_CREATE_DOC, AFX_IDP_FILE_TOO_LARGE, AFX_IDS_PRINTING,
                                  AFX_IDS_PRINTONPORT, AFX_IDS_PRINTPAGENUM, AFX_IDS_CANCEL, AFX_IDP_NO_PRINTER,
                                  AFX_IDP_FAILED_PRINTER_DC, AFX_IDP_FAILED_TO_START_PRINT, AFX_IDP_FAILED_PRINTING,
                                  AFX_IDS_PREVIEW_PAGEDESC, AFX_IDS_ONEPAGE, AFX_IDS_TWOPAGE, AFX_IDP_PARSE_INT,
                                  AFX_IDP_PARSE_UINT, AFX_IDP_PARSE_REAL, AFX_IDP_PARSE_INT_RANGE,
                                  AFX_IDP_PARSE_REAL_RANGE, AFX_IDP_PARSE_STRING_SIZE, AFX_IDP_FAILED_TO_LAUNCH_HELP};
    for (UINT nID : kLibraryTexts) {
        wchar_t text[256];
        EXPECT_EQ(::LoadStringW(AfxGetResourceHandle(), nID, text, 256), 0) << std::hex << nID << ": " << CString(text);
    }
}

TEST_F(MainFrame, KeepsTheProgressControlOverTheLastPane)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    for (int cx : {900, 640}) {
        pFrame->SetWindowPos(nullptr, 0, 0, cx, 500, SWP_NOMOVE | SWP_NOZORDER);
        DrainMessages();
        CRect pane, progress;
        pFrame->m_wndStatusBar.GetItemRect(4, &pane);
        pFrame->m_wndProgress.GetWindowRect(&progress);
        pFrame->m_wndStatusBar.ScreenToClient(&progress);
        EXPECT_EQ(progress, pane) << cx;
        EXPECT_FALSE(pane.IsRectEmpty());
    }
    EXPECT_EQ(pFrame->m_wndProgress.GetParent(), &pFrame->m_wndStatusBar);
    EXPECT_NE(pFrame->m_wndProgress.GetStyle() & PBS_SMOOTH, 0u);
}

TEST_F(MainFrame, SystemToolsHidesAndBringsBackTheToolboxInItsPlace)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    CFrameWnd* pMini = pFrame->m_wndToolBox.GetParentFrame();
    ASSERT_NE(pMini, nullptr);
    CRect before;
    pMini->GetWindowRect(&before);
    EXPECT_EQ(MenuState(ID_SYSTEM_TOOLS) & MF_CHECKED, (UINT)MF_CHECKED);
    Command(ID_SYSTEM_TOOLS);
    EXPECT_FALSE(pFrame->m_wndToolBox.IsWindowVisible());
    EXPECT_FALSE(pMini->IsWindowVisible());
    EXPECT_EQ(MenuState(ID_SYSTEM_TOOLS) & MF_CHECKED, 0u);
    Command(ID_SYSTEM_TOOLS);
    EXPECT_TRUE(pFrame->m_wndToolBox.IsWindowVisible());
    EXPECT_TRUE(pMini->IsWindowVisible());
    CRect after;
    pMini->GetWindowRect(&after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(MenuState(ID_SYSTEM_TOOLS) & MF_CHECKED, (UINT)MF_CHECKED);
}

// The two toolbars and the toolbox carry the same toolbar id: Tools hides and shows them all.
TEST_F(MainFrame, ToolsHidesAndShowsEveryBarWithTheToolbarId)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    CControlBar* bars[] = {&pFrame->m_wndToolBar, &pFrame->m_wndGridBar, &pFrame->m_wndToolBox};
    CFrameWnd* pMini = pFrame->m_wndToolBox.GetParentFrame();
    ASSERT_NE(pMini, nullptr);
    for (BOOL bVisible : {FALSE, TRUE}) {
        SCOPED_TRACE(bVisible ? "shown again" : "hidden");
        Command(ID_VIEW_TOOLBAR);
        for (CControlBar* pBar : bars) {
            EXPECT_EQ(pBar->GetDlgCtrlID(), AFX_IDW_TOOLBAR);
            EXPECT_EQ(pBar->IsVisible(), bVisible) << pBar->GetRuntimeClass()->m_lpszClassName;
        }
        EXPECT_EQ(pMini->IsWindowVisible(), bVisible);
        EXPECT_EQ(MenuState(ID_VIEW_TOOLBAR) & MF_CHECKED, bVisible ? (UINT)MF_CHECKED : 0u);
    }
}

TEST_F(MainFrame, SwitchesToggleWithTheirCheckMarks)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    struct Switch {
        UINT nID;
        BOOL CMainFrame::*pMember;
    };
    for (const Switch& s : {Switch{ID_CUT_MODE, &CMainFrame::m_bCutMode}, Switch{ID_LINKAGE_GRID, &CMainFrame::m_bLinkageGrid}}) {
        EXPECT_FALSE(pFrame->*s.pMember);
        EXPECT_EQ(UpdateState(s.nID).nCheck, 0);
        Command(s.nID);
        EXPECT_TRUE(pFrame->*s.pMember);
        EXPECT_EQ(UpdateState(s.nID).nCheck, 1);
        EXPECT_TRUE(UpdateState(s.nID).bEnabled);
        Command(s.nID);
        EXPECT_FALSE(pFrame->*s.pMember);
        EXPECT_EQ(UpdateState(s.nID).nCheck, 0);
    }
}

TEST_F(MainFrame, SetDrawColorStoresTheForegroundOrTheBackground)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->m_crForeground, 0x000000u);
    EXPECT_EQ(pFrame->m_crBackground, 0xFFFFFFu);
    EXPECT_EQ(pFrame->SendMessage(WM_SETDRAWCOLOR, 1, 0x0000FF), 0x0000FF);
    EXPECT_EQ(pFrame->m_crForeground, 0x0000FFu);
    EXPECT_EQ(pFrame->m_crBackground, 0xFFFFFFu);
    EXPECT_EQ(pFrame->SendMessage(WM_SETDRAWCOLOR, 0, 0x00FF00), 0x00FF00);
    EXPECT_EQ(pFrame->m_crBackground, 0x00FF00u);
    EXPECT_EQ(pFrame->m_crForeground, 0x0000FFu);
}

TEST_F(MainFrame, CommandsThatWaitForTheirDocumentsViewsAndPanelsAreGreyed)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    // Scanning waits for a scanner, closing for a style.
    const UINT kWaiting[] = {ID_SCANNING_INPUT, ID_FILE_CLOSE};
    for (UINT nID : kWaiting)
        EXPECT_EQ(MenuState(nID) & MF_GRAYED, (UINT)MF_GRAYED) << nID;
    const UINT kThere[] = {ID_CUSTOMIZE_TOOLS, ID_SYSTEM_TOOLS,    ID_ADJUST_PARAMETERS, ID_PALETTE,
                           ID_VIEW_TOOLBAR,    ID_VIEW_STATUS_BAR, ID_FILE_PRINT_SETUP,  ID_APP_ABOUT,
                           ID_APP_EXIT,        ID_FILE_NEW,        ID_FILE_OPEN,         ID_READ_IMAGE_FILE,
                           ID_OPEN_FABRIC,     ID_OPEN_PARTS,      ID_OPEN_DECORATIONS,  ID_OPEN_TEMPLATE,
                           ID_FABRIC_CHOICE,   ID_COLOR_MANAGEMENT,  ID_PLOT_SETTINGS,     ID_FABRIC_DESIGN};
    for (UINT nID : kThere)
        EXPECT_EQ(MenuState(nID) & MF_GRAYED, 0u) << nID;
}

TEST_F(MainFrame, InputSourceIsThereWhileAScannerIs)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(MenuState(ID_GET_INPUT_SOURCE) & MF_GRAYED, (UINT)MF_GRAYED);
    CTempFolder temp;
    std::string bmp = "BM";
    bmp.resize(58, '\0');
    ASSERT_TRUE(AfxTestWriteFile(temp / "scan.bmp", bmp));
    AfxSetEnvironmentVariable("EZTW32_SCAN", temp / "scan.bmp");
    EXPECT_EQ(MenuState(ID_GET_INPUT_SOURCE) & MF_GRAYED, 0u);
    Command(ID_GET_INPUT_SOURCE);
    AfxSetEnvironmentVariable("EZTW32_SCAN", nullptr);
    EXPECT_EQ(MenuState(ID_GET_INPUT_SOURCE) & MF_GRAYED, (UINT)MF_GRAYED);
}

// A key pressed with Ctrl held, as the frame's accelerators see it.
BOOL PressWithControl(CMainFrame* pFrame, UINT nKey)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG msg = {pFrame->m_hWnd, WM_KEYDOWN, nKey, 1, 0, {0, 0}};
    BOOL bDone = pFrame->PreTranslateMessage(&msg);
    keys[VK_CONTROL] = saved;
    SetKeyboardState(keys);
    return bDone;
}

TEST_F(MainFrame, AcceleratorsReachTheFrameSwitches)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(PressWithControl(pFrame, 'F'));
    EXPECT_TRUE(pFrame->m_bCutMode);
    EXPECT_TRUE(PressWithControl(pFrame, 'L'));
    EXPECT_TRUE(pFrame->m_bLinkageGrid);
    EXPECT_FALSE(PressWithControl(pFrame, 'Q'));
}

TEST_F(MainFrame, PrinterSettingsAskForThePrinter)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    BOOL bAsked = FALSE;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        bAsked = dynamic_cast<CPrintDialog*>(pDlg) != nullptr;
        pDlg->EndDialog(IDCANCEL);
    });
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_TRUE(bAsked);
    EXPECT_EQ(m_app.m_hDevNames, nullptr); // cancelled: no printer chosen
}

TEST_F(MainFrame, OpeningAFileTakesTheLibraryFromItsPath)
{
    // No document template is registered yet: the open itself fails and says so.
    CMessageBoxScript boxes;
    CString des = m_app.m_profile.m_strDesignFolder;
    m_app.OpenDocumentFile(des + "\\PATTEN\\2\\red\\style.bmp");
    EXPECT_EQ(m_app.m_nLibraryKind, libraryFabric);
    m_app.OpenDocumentFile(des + "\\photos\\red.bmp");
    EXPECT_EQ(m_app.m_nLibraryKind, libraryFabric); // no library word: unchanged
    m_app.m_bKindFromPath = FALSE;                   // a browser opens with its own kind
    m_app.OpenDocumentFile(des + "\\decorder\\1\\bow\\style.bmp");
    EXPECT_EQ(m_app.m_nLibraryKind, libraryFabric);
    m_app.OpenDocumentFile("");
    EXPECT_EQ(m_app.m_nLibraryKind, libraryStyle);
    EXPECT_EQ(boxes.Boxes().size(), 3u);
}

TEST_F(MainFrame, AboutShowsTheVersionLine)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    std::vector<CString> texts;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        for (CWnd* p = pDlg->GetWindow(GW_CHILD); p != nullptr; p = p->GetWindow(GW_HWNDNEXT)) {
            CString text;
            p->GetWindowText(text);
            texts.push_back(text);
        }
        pDlg->SendMessage(WM_COMMAND, IDOK);
    });
    Command(ID_APP_ABOUT);
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString("Corvane Ver6.00")), texts.end());
}

TEST_F(MainFrame, ChildFrameTakesTheSizeItsViewAsksFor)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    Command(ID_SYSTEM_TOOLS); // no colour boxes for the frame to keep clear of
    CChildFrame* pChild = new CChildFrame;
    ASSERT_TRUE(pChild->LoadFrame(IDR_STYLETYPE, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, pFrame));
    EXPECT_EQ(pChild->GetStyle() & WS_THICKFRAME, 0u);
    CRect before;
    pChild->GetWindowRect(&before);
    EXPECT_EQ(pChild->SendMessage(WM_FITCHILDFRAME, 300, 200), 200);
    CRect client, after;
    pChild->GetClientRect(&client);
    pChild->GetWindowRect(&after);
    EXPECT_EQ(after.TopLeft(), before.TopLeft());
    // The view's own border lies inside the four extra pixels; the menu bar counted in place
    // of the caption.
    EXPECT_EQ(client.Width(), 304);
    EXPECT_EQ(client.Height(), 204 + GetSystemMetrics(SM_CYMENU) - GetSystemMetrics(SM_CYCAPTION));
    pChild->DestroyWindow();
}

} // namespace
