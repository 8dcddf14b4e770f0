// The frame and its panels at run time: when the panels' system-wide hot keys are held, the
// focus that follows the mouse, the page area, and the progress bar of texture building.
#include "DrapeonTesting.h"
#include "DrapeonView.h"
#include "FabricTexture.h"
#include "MainFrm.h"
#include "PanelIds.h"
#include "ProgressDialog.h"
#include "SceneFrame.h"
#include "TexturePixels.h"
#include "ToolPanel.h"
#include "ToolbarPanel.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// How many of the panels' fourteen keys a window of this program's other than the panels
// could take (each given back at once).
int FreeHotKeys()
{
    HWND hProbe = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    std::vector<CPanelHotKey> keys(CToolPanel::s_hotKeys, CToolPanel::s_hotKeys + CToolPanel::hotKeyCount);
    keys.insert(keys.end(), CToolbarPanel::s_hotKeys, CToolbarPanel::s_hotKeys + CToolbarPanel::hotKeyCount);
    int n = 0, id = 100;
    for (const CPanelHotKey& k : keys)
        if (::RegisterHotKey(hProbe, ++id, k.nModifiers, k.nVirtKey)) {
            n++;
            ::UnregisterHotKey(hProbe, id);
        }
    ::DestroyWindow(hProbe);
    return n;
}

class FramePanels : public CDrapeonProgramTest {
protected:
    void SetUp() override
    {
        CDrapeonProgramTest::SetUp();
        // Other programs may run on the same screen: the frame is made the active window.
        Frame()->SetForegroundWindow();
        Frame()->SetActiveWindow();
        View()->SetFocus();
        Pump();
    }
    // An edit control in the frame, as the pages beside the view hold them.
    HWND MakeEdit()
    {
        return ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 250, 30, 80, 20, Frame()->m_hWnd, nullptr,
                                 nullptr, nullptr);
    }
};

TEST_F(FramePanels, HotKeysAreHeldWhileTheFrameIsActiveAndNoTextFieldHasTheFocus)
{
    ASSERT_EQ(::GetActiveWindow(), Frame()->m_hWnd);
    EXPECT_TRUE(Frame()->HotKeysHeld());
    EXPECT_EQ(FreeHotKeys(), 0);

    HWND hEdit = MakeEdit();
    ASSERT_NE(hEdit, nullptr);
    ::SetFocus(hEdit);
    // Released before the text field has the focus, not after the next message.
    EXPECT_FALSE(Frame()->HotKeysHeld());
    Pump();
    EXPECT_FALSE(Frame()->HotKeysHeld());
    EXPECT_EQ(FreeHotKeys(), 14);

    View()->SetFocus();
    Pump();
    EXPECT_TRUE(Frame()->HotKeysHeld());
    EXPECT_EQ(FreeHotKeys(), 0);
    ::DestroyWindow(hEdit);
}

TEST_F(FramePanels, AModalDialogOfAnyoneReleasesTheHotKeysUntilItEnds)
{
    ASSERT_TRUE(Frame()->HotKeysHeld());
    BOOL bHeldInside = TRUE;
    int nFreeInside = 0;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        bHeldInside = Frame()->HotKeysHeld();
        nFreeInside = FreeHotKeys();
        pDlg->EndDialog(IDCANCEL);
    });
    CDialog dialog(IDD_PROGRESS, View());
    dialog.DoModal();
    EXPECT_FALSE(bHeldInside);
    EXPECT_EQ(nFreeInside, 14);
    Pump();
    EXPECT_TRUE(Frame()->HotKeysHeld());
    EXPECT_EQ(FreeHotKeys(), 0);

    // The same for a dialog owned by a panel: the frame stays enabled, the dialog is active.
    bHeldInside = TRUE;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        Pump();
        bHeldInside = Frame()->HotKeysHeld();
        pDlg->EndDialog(IDCANCEL);
    });
    CDialog owned(IDD_PROGRESS, &Frame()->m_titleBar);
    owned.DoModal();
    EXPECT_FALSE(bHeldInside);
    Frame()->SetActiveWindow();
    Pump();
    EXPECT_TRUE(Frame()->HotKeysHeld());
}

// A window of another thread taking the activation is another application to the frame.
TEST_F(FramePanels, SwitchingToAnotherApplicationReleasesTheHotKeysAndBackTakesThem)
{
    ASSERT_TRUE(Frame()->HotKeysHeld());
    HANDLE hShown = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE hDone = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread other([&] {
        HWND h = ::CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                   nullptr, nullptr, nullptr);
        ::SetForegroundWindow(h);
        ::SetEvent(hShown);
        while (::MsgWaitForMultipleObjects(1, &hDone, FALSE, 5000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
            MSG msg;
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                ::DispatchMessageW(&msg);
        }
        ::DestroyWindow(h);
    });
    ::WaitForSingleObject(hShown, 5000);
    for (int i = 0; i < 50 && Frame()->HotKeysHeld(); i++) {
        Pump();
        ::Sleep(10);
    }
    EXPECT_FALSE(Frame()->HotKeysHeld());
    EXPECT_EQ(FreeHotKeys(), 14);
    Frame()->SetForegroundWindow();
    for (int i = 0; i < 50 && !Frame()->HotKeysHeld(); i++) {
        Pump();
        ::Sleep(10);
    }
    EXPECT_TRUE(Frame()->HotKeysHeld());
    EXPECT_EQ(FreeHotKeys(), 0);
    ::SetEvent(hDone);
    other.join();
    ::CloseHandle(hShown);
    ::CloseHandle(hDone);
}

TEST_F(FramePanels, TheFocusFollowsTheMouseIntoTheViewButNotDuringAModalLoop)
{
    HWND hEdit = MakeEdit();
    ::SetFocus(hEdit);
    CRect rcView = Frame()->LastLayout().rcView;
    Frame()->ClientToScreen(&rcView);
    MSG msg = {};
    msg.hwnd = Frame()->m_hWnd;
    msg.message = WM_MOUSEMOVE;
    msg.pt = rcView.CenterPoint();

    Frame()->EnableWindow(FALSE);
    Frame()->PreTranslateMessage(&msg);
    EXPECT_EQ(::GetFocus(), hEdit);
    Frame()->EnableWindow(TRUE);
    Pump();

    // Over the side bar nothing moves.
    msg.pt = CPoint(rcView.right + 5, rcView.top + 5);
    Frame()->PreTranslateMessage(&msg);
    EXPECT_EQ(::GetFocus(), hEdit);
    msg.pt = rcView.CenterPoint();
    Frame()->PreTranslateMessage(&msg);
    EXPECT_EQ(::GetFocus(), View()->m_hWnd);

    // The tool panel and the toolbar are activated as well: their keys and buttons work at once.
    struct {
        CWnd* pPanel;
        CRect rc;
    } panels[] = {{&Frame()->m_toolPanel, Frame()->LastLayout().rcTool},
                  {&Frame()->m_toolbar, Frame()->LastLayout().rcToolbar}};
    for (auto& p : panels) {
        Frame()->ClientToScreen(&p.rc);
        msg.pt = p.rc.CenterPoint();
        Frame()->PreTranslateMessage(&msg);
        EXPECT_EQ(::GetFocus(), p.pPanel->m_hWnd);
        EXPECT_EQ(::GetActiveWindow(), p.pPanel->m_hWnd);
        Pump();
        EXPECT_TRUE(Frame()->HotKeysHeld());
    }
    ::DestroyWindow(hEdit);
}

TEST_F(FramePanels, ThePageAreaIsTheTabControlBesideTheView)
{
    CCoolTabCtrl& tab = Frame()->m_tabCtrl;
    ASSERT_NE(tab.m_hWnd, nullptr);
    EXPECT_EQ(tab.GetDlgCtrlID(), IDC_COOL_TAB);
    EXPECT_EQ(tab.GetStyle() & (WS_CLIPCHILDREN | WS_CAPTION | 0x1), 0u);
    CRect rc;
    tab.GetWindowRect(&rc);
    Frame()->ScreenToClient(&rc);
    EXPECT_EQ(rc, Frame()->LastLayout().rcTab);
    CRect client;
    Frame()->GetClientRect(&client);
    if (client.Size() == CSize(1024, 768)) {
        EXPECT_EQ(rc, CRect(757, 150, 998, 708));
    }
}

// A page of the page area, as the libraries, the layer manager and the parameter panel will be.
class CPlainPage : public CWnd {
    DECLARE_DYNCREATE(CPlainPage)
public:
    BOOL Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID, CCreateContext*) override
    {
        return CWnd::Create(AfxRegisterWndClass(0), nullptr, dwStyle, rect, pParent, nID);
    }
    void PostNcDestroy() override { delete this; }
};

TEST_F(FramePanels, TheSixPageOperationsShowTheirPageInThePageArea)
{
    CCoolTabCtrl& tab = Frame()->m_tabCtrl;
    for (int i = 0; i < 6; i++)
        ASSERT_TRUE(tab.AddView(RUNTIME_CLASS(CPlainPage), nullptr, ""));
    // Pages keep 10 pixels of the page area free on either side.
    CRect rcPages;
    tab.GetPageRect(&rcPages);
    rcPages.DeflateRect(10, 0);
    void (CMainFrame::*show[6])() = {&CMainFrame::ShowLayerPage,     &CMainFrame::ShowFabricPage,
                                     &CMainFrame::ShowAdornmentPage, &CMainFrame::ShowModelPage,
                                     &CMainFrame::ShowParameterPage, &CMainFrame::ShowBackgroundPage};
    for (int n : {3, 0, 5, 1, 4, 2}) {
        (Frame()->*show[n])();
        EXPECT_EQ(tab.GetCurPage(), n);
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(tab.GetPage(i)->IsWindowVisible() != FALSE, i == n) << n << " " << i;
        CRect rc;
        tab.GetPage(n)->GetWindowRect(&rc);
        tab.ScreenToClient(&rc);
        EXPECT_EQ(rc, rcPages) << n;
    }
}

TEST_F(FramePanels, TheStripsFollowTheViewAndThePageAreaAndGoWithoutThem)
{
    CFrameLayout l = Frame()->LastLayout();
    ASSERT_TRUE(l.ViewVisible());
    ASSERT_TRUE(l.TabVisible());
    CWnd* pSide = Frame()->m_sideBar.GetDlgItem(IDC_SIDE_STRIP);
    CWnd* pPopup = Frame()->m_popupBar.GetDlgItem(IDC_POPUP_STRIP);
    CWnd* pViewStrip = Frame()->m_toolbar.GetDlgItem(IDC_BAR_VIEW_STRIP);
    CWnd* pViewEnd = Frame()->m_toolbar.GetDlgItem(IDC_BAR_VIEW_STRIP_END);
    CWnd* pTabStrip = Frame()->m_toolbar.GetDlgItem(IDC_BAR_TAB_STRIP);
    ASSERT_TRUE(pSide && pPopup && pViewStrip && pViewEnd && pTabStrip);
    const auto inPanel = [](CWnd* pChild) {
        CRect rc;
        pChild->GetWindowRect(&rc);
        pChild->GetParent()->ScreenToClient(&rc);
        return rc;
    };
    EXPECT_TRUE(pSide->IsWindowVisible());
    EXPECT_EQ(inPanel(pSide), CRect(0, 2, 5, l.rcView.Height()));
    EXPECT_EQ(inPanel(pPopup), CRect(0, 74, 5, 74 + l.rcTab.Height() + 56));
    EXPECT_EQ(inPanel(pViewStrip), CRect(l.rcView.left + 2, 0, l.rcView.right, 5));
    EXPECT_EQ(inPanel(pViewEnd), CRect(l.rcView.right, 0, l.rcView.right + 5, 5));
    EXPECT_EQ(inPanel(pTabStrip), CRect(l.rcTab.left + 2, 0, l.rcTab.right, 5));
    for (int i = 0; i < CSelectionPanel::pageCount; i++)
        EXPECT_EQ(inPanel(&Frame()->m_selectionPanel.Banner(i)), CRect(0, 72, 241, 130)) << i;

    // A client of 534 pixels or less leaves the view no width: what follows it goes.
    Frame()->PlaceInsidePanels(CFrameLayout::FromClient(CRect(0, 0, 520, 768)));
    EXPECT_FALSE(pSide->IsWindowVisible());
    EXPECT_FALSE(pViewStrip->IsWindowVisible());
    EXPECT_FALSE(pViewEnd->IsWindowVisible());
    EXPECT_TRUE(pPopup->IsWindowVisible());
    EXPECT_TRUE(pTabStrip->IsWindowVisible());
    Frame()->RecalcLayout();
    EXPECT_TRUE(pSide->IsWindowVisible());
    EXPECT_TRUE(pViewStrip->IsWindowVisible());
}

TEST_F(FramePanels, TextureBuildingShowsItsCountAndGivesTheLayersTheirsBack)
{
    CProgressDialog* pDlg = Frame()->ProgressDialog();
    ASSERT_NE(pDlg, nullptr);
    // Alone: shown for the conversion, hidden after it.
    SceneFrame().BeginProgress(10000);
    EXPECT_TRUE(pDlg->IsWindowVisible());
    SceneFrame().StepProgress(2500);
    EXPECT_STREQ(pDlg->m_progress.ProgressText(), "完成 25%");
    // Less than a fiftieth waits for the next step.
    SceneFrame().StepProgress(100);
    EXPECT_STREQ(pDlg->m_progress.ProgressText(), "完成 25%");
    SceneFrame().StepProgress(100);
    EXPECT_STREQ(pDlg->m_progress.ProgressText(), "完成 27%");
    SceneFrame().EndProgress();
    EXPECT_FALSE(pDlg->IsWindowVisible());

    // Inside the drawing of the layers, which counts them on the same bar.
    Frame()->PlaceProgressBar();
    pDlg->Begin(4);
    pDlg->Step();
    SceneFrame().BeginProgress(10000);
    SceneFrame().StepProgress(5000);
    EXPECT_STREQ(pDlg->m_progress.ProgressText(), "完成 50%");
    SceneFrame().EndProgress();
    EXPECT_TRUE(pDlg->IsWindowVisible());
    EXPECT_EQ(pDlg->m_nTotal, 4);
    EXPECT_EQ(pDlg->m_nDone, 1);
    EXPECT_STREQ(pDlg->m_progress.ProgressText(), "完成 25%");
    // A conversion too small to see leaves the bar alone.
    SceneFrame().BeginProgress(16);
    SceneFrame().StepProgress(16);
    SceneFrame().EndProgress();
    EXPECT_EQ(pDlg->m_nTotal, 4);
    EXPECT_STREQ(pDlg->m_progress.ProgressText(), "完成 25%");
    pDlg->Finish();

    // A real conversion runs the bar to its end and leaves it hidden.
    CFabricTexture texture;
    std::vector<BYTE> rows(Rgb24Stride(128) * 128, 0x80);
    EXPECT_EQ(texture.MakeRgba(rows.data(), 128, 128, 255).size(), 128u * 128 * 4);
    EXPECT_FALSE(pDlg->IsWindowVisible());
    EXPECT_EQ(pDlg->m_nTotal, 0);
}

} // namespace

IMPLEMENT_DYNCREATE(CPlainPage, CWnd)
