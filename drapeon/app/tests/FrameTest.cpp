// The started frame: the view where the layout puts it, the smallest size, the progress
// dialog over the toolbar and its layer text while a design is read.
#include "DrapeonTesting.h"
#include "DrapeonView.h"
#include "MainFrm.h"
#include "PanelIds.h"
#include "ProgressDialog.h"

#include <gtest/gtest.h>

namespace {

class MainFrame : public CDrapeonProgramTest {
protected:
    CRect ViewInFrame() const
    {
        CRect rc;
        View()->GetWindowRect(&rc);
        Frame()->ScreenToClient(&rc);
        return rc;
    }
};

TEST_F(MainFrame, HasNoCaptionOrMenuAndPutsTheViewBetweenThePanels)
{
    EXPECT_EQ(Frame()->GetStyle() & WS_CAPTION, 0u);
    EXPECT_EQ(::GetMenu(Frame()->m_hWnd), nullptr);
    CRect client;
    Frame()->GetClientRect(&client);
    const CFrameLayout want = CFrameLayout::FromClient(client);
    EXPECT_EQ(ViewInFrame(), want.rcView);
    if (client.Size() == CSize(1024, 768))
        EXPECT_EQ(ViewInFrame(), CRect(241, 20, 731, 708));
}

TEST_F(MainFrame, ResizingBelow800By600SnapsBack)
{
    Frame()->ShowWindow(SW_RESTORE);
    Frame()->SetWindowPos(nullptr, 0, 0, 700, 500, SWP_NOZORDER | SWP_NOMOVE);
    Pump();
    CRect rc;
    Frame()->GetWindowRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(800, 600));
    Frame()->SetWindowPos(nullptr, 0, 0, 900, 650, SWP_NOZORDER | SWP_NOMOVE);
    Pump();
    Frame()->GetWindowRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(900, 650));
    CRect client;
    Frame()->GetClientRect(&client);
    EXPECT_EQ(ViewInFrame(), CFrameLayout::FromClient(client).rcView);
}

TEST_F(MainFrame, TheProgressDialogSitsOverTheToolbarLeftOfTheView)
{
    CProgressDialog* pDlg = Frame()->ProgressDialog();
    ASSERT_NE(pDlg, nullptr);
    ASSERT_NE(pDlg->m_hWnd, nullptr);
    EXPECT_FALSE(pDlg->IsWindowVisible());
    Frame()->PlaceProgressBar();
    const CFrameLayout& l = Frame()->LastLayout();
    CPoint origin(l.rcToolbar.left, l.rcToolbar.top + (l.rcToolbar.Height() - 20) / 2);
    Frame()->ClientToScreen(&origin);
    CRect rc;
    pDlg->GetWindowRect(&rc);
    EXPECT_EQ(rc, CRect(origin.x, origin.y, origin.x + l.rcView.left, origin.y + 26));
    EXPECT_TRUE(pDlg->IsWindowVisible());
    // Placing it never takes the activation (it is shown on every paint of the view).
    EXPECT_NE(::GetActiveWindow(), pDlg->m_hWnd);

    Frame()->m_bLoading = 1;
    Frame()->m_nLayersTotal = 6;
    Frame()->m_nLayersRead = 2;
    pDlg->Begin(6);
    pDlg->Step();
    pDlg->Step();
    EXPECT_STREQ(pDlg->m_progress.ProgressText(), "共6层 正完成第2层  33%");
    Frame()->m_bLoading = 0;
    EXPECT_STREQ(pDlg->m_progress.ProgressText(), "完成 33%");
    pDlg->Finish();
    EXPECT_FALSE(pDlg->IsWindowVisible());
}

} // namespace

namespace {

TEST_F(MainFrame, TheTitleBarLiesAcrossTheTopAndNamesTheDesign)
{
    CTitleBarPanel& title = Frame()->m_titleBar;
    ASSERT_NE(title.m_hWnd, nullptr);
    EXPECT_TRUE(title.IsWindowVisible());
    CRect want = Frame()->LastLayout().rcTitle, got;
    Frame()->ClientToScreen(&want);
    title.GetWindowRect(&got);
    EXPECT_EQ(got, want);
    EXPECT_STREQ(CTitleBarPanel::TitleText(""), "TAVO 3D DESIGN---NEWFILE1.S3D");
    EXPECT_STREQ(CTitleBarPanel::TitleText("D:\\a.s3d"), "TAVO 3D DESIGN---D:\\a.s3d");
    // The two buttons at the right end, 20 pixels each.
    CRect rcClose;
    title.m_btnClose.GetWindowRect(&rcClose);
    EXPECT_EQ(rcClose.right, got.right);
    EXPECT_EQ(rcClose.Width(), 20);
}

TEST_F(MainFrame, TheTitleBarsMenuShowsTheAutosaveSwitchAndTurnsItOver)
{
    CTitleBarPanel& title = Frame()->m_titleBar;
    View()->m_bAutoSave = 1;
    UINT checked = 0;
    AfxSetPopupMenuTestHook([&](CMenu* pMenu) -> UINT {
        checked = pMenu->GetMenuState(ID_AUTO_SAVE, MF_BYCOMMAND) & MF_CHECKED;
        return ID_AUTO_SAVE;
    });
    title.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 5));
    Pump();
    EXPECT_NE(checked, 0u);
    EXPECT_EQ(View()->m_bAutoSave, 0);
}

TEST_F(MainFrame, TheTitleBarsButtonsMinimiseAndADoubleClickMaximisesOrRestores)
{
    CTitleBarPanel& title = Frame()->m_titleBar;
    title.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TITLE_MINIMISE, BN_CLICKED), (LPARAM)title.m_btnMinimise.m_hWnd);
    Pump();
    EXPECT_TRUE(Frame()->IsIconic());
    Frame()->ShowWindow(SW_MAXIMIZE);
    Pump();
    title.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(100, 5));
    Pump();
    EXPECT_FALSE(Frame()->IsZoomed());
    title.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(100, 5));
    Pump();
    EXPECT_TRUE(Frame()->IsZoomed());
}

} // namespace
