// The layer progress bar and its dialog: what is drawn for a range and a position, the
// texts, and the empty range the dialog leaves between uses.
#include "LayerProgressCtrl.h"
#include "PanelTesting.h"
#include "ProgressDialog.h"

#include <gtest/gtest.h>

namespace {

class LayerProgress : public ::testing::Test {
protected:
    LayerProgress()
    {
        m_host.Make(300, 60);
        HWND h = ::CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 26, m_host.m_hWnd,
                                   (HMENU)1191, nullptr, nullptr);
        m_bar.SubclassWindow(h);
        m_bar.m_crBar = RGB(0, 0, 255);
        m_bar.m_crBack = RGB(255, 255, 255);
        m_bar.m_crTextOverBar = RGB(0, 0, 255);
        m_bar.m_crTextOverBack = RGB(255, 255, 255);
    }
    ~LayerProgress() override { CLayerProgressCtrl::SetLoadingSource(nullptr); }

    CPanelHost m_host;
    CLayerProgressCtrl m_bar;
};

TEST_F(LayerProgress, AQuarterOfFourFillsAQuarterAndSaysTwentyFivePercent)
{
    m_bar.SetRange(0, 4);
    m_bar.SetPos(1);
    EXPECT_EQ(m_bar.m_nBarWidth, 50);
    EXPECT_STREQ(m_bar.ProgressText(), "完成 25%");
    EXPECT_EQ(PanelPixel(&m_bar, 2, 2), RGB(0, 0, 255));
    EXPECT_EQ(PanelPixel(&m_bar, 48, 2), RGB(0, 0, 255));
    EXPECT_EQ(PanelPixel(&m_bar, 52, 2), RGB(255, 255, 255));
    EXPECT_EQ(PanelPixel(&m_bar, 198, 24), RGB(255, 255, 255));
    EXPECT_EQ(m_bar.StepIt(), 1);
    EXPECT_EQ(m_bar.GetPos(), 2);
    EXPECT_EQ(m_bar.m_nBarWidth, 100);
}

TEST_F(LayerProgress, WhileADesignIsReadTheLayersAreCounted)
{
    CLayerProgressCtrl::SetLoadingSource([](int* pnTotal, int* pnRead) -> BOOL {
        *pnTotal = 8;
        *pnRead = 3;
        return TRUE;
    });
    m_bar.SetRange(0, 8);
    m_bar.SetPos(3);
    EXPECT_STREQ(m_bar.ProgressText(), "共8层 正完成第3层  37%");
}

TEST_F(LayerProgress, AnEmptyRangeKeepsThePositionAndDrawsNothing)
{
    m_bar.m_crBack = RGB(255, 0, 0);
    m_bar.SetRange(0, 0);
    EXPECT_EQ(m_bar.SetPos(3), 0);
    EXPECT_EQ(m_bar.GetPos(), 3);
    EXPECT_EQ(m_bar.m_nBarWidth, -1);
    m_bar.SetRange(5, 2);
    EXPECT_EQ(m_bar.SetPos(4), 3);
    EXPECT_NE(PanelPixel(&m_bar, 100, 10), RGB(255, 0, 0));
    EXPECT_NE(PanelPixel(&m_bar, 2, 2), RGB(0, 0, 255));
}

TEST_F(LayerProgress, WithoutAWindowSetPosStoresNothing)
{
    CLayerProgressCtrl lone;
    EXPECT_EQ(lone.SetPos(7), -1);
    EXPECT_EQ(lone.GetPos(), 0);
}

TEST_F(LayerProgress, ASetTextReplacesThePercentageUntilEmptiedAndIsReadBackBounded)
{
    m_bar.SetRange(0, 4);
    m_bar.SetPos(2);
    m_bar.SetWindowText("读取纹理");
    EXPECT_STREQ(m_bar.ProgressText(), "读取纹理");
    CString back;
    m_bar.GetWindowText(back);
    EXPECT_STREQ(back, "读取纹理");

    // A buffer of three characters gets two and the NUL, nothing beyond.
    wchar_t buf[6] = {L'x', L'x', L'x', L'x', L'x', L'x'};
    EXPECT_EQ(::SendMessageW(m_bar.m_hWnd, WM_GETTEXT, 3, (LPARAM)buf), 2);
    EXPECT_EQ(buf[2], L'\0');
    EXPECT_EQ(buf[3], L'x');
    EXPECT_EQ(::SendMessageW(m_bar.m_hWnd, WM_GETTEXT, 0, (LPARAM)buf), 0);

    m_bar.SetWindowText("");
    EXPECT_STREQ(m_bar.ProgressText(), "完成 50%");
}

TEST_F(LayerProgress, AResizeMakesTheNextSetPosRedrawAtTheSamePosition)
{
    m_bar.SetRange(0, 4);
    m_bar.SetPos(1);
    ASSERT_EQ(m_bar.m_nBarWidth, 50);
    m_bar.MoveWindow(0, 0, 100, 26);
    EXPECT_EQ(m_bar.m_nBarWidth, -1);
    m_bar.SetPos(1);
    EXPECT_EQ(m_bar.m_nBarWidth, 25);
}

TEST(ProgressDialog, BeginStepFinishAndPlace)
{
    CPanelHost owner;
    owner.Make(400, 300);
    CProgressDialog dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.m_progress.m_nMax, 0);

    dlg.Place(10, 20, 241, 20);
    CRect rc;
    dlg.GetWindowRect(&rc);
    EXPECT_EQ(rc, CRect(10, 20, 251, 46));
    EXPECT_TRUE(dlg.IsWindowVisible());

    dlg.Begin(4);
    EXPECT_EQ(dlg.m_nTotal, 4);
    dlg.Step();
    EXPECT_EQ(dlg.m_nDone, 1);
    EXPECT_EQ(dlg.m_progress.GetPos(), 1);
    EXPECT_STREQ(dlg.m_progress.ProgressText(), "完成 25%");

    dlg.Finish();
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.m_nTotal, 0);
    EXPECT_EQ(dlg.m_nDone, 0);
    EXPECT_EQ(dlg.m_progress.GetPos(), 0);
    dlg.DestroyWindow();
}

} // namespace

#include "SplashWindow.h"

namespace {

class Splash : public ::testing::Test {
protected:
    ~Splash() override
    {
        CSplashWindow::HideSplash();
        CSplashWindow::EnableSplash(FALSE);
    }
};

TEST_F(Splash, NotShownUnlessEnabledAndOnlyOnce)
{
    CSplashWindow::ShowSplash(nullptr);
    EXPECT_EQ(CSplashWindow::Current(), nullptr);
    CSplashWindow::EnableSplash(TRUE);
    CSplashWindow::ShowSplash(nullptr);
    CSplashWindow* p = CSplashWindow::Current();
    ASSERT_NE(p, nullptr);
    CRect rc;
    p->GetWindowRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(600, 427));
    CSplashWindow::ShowSplash(nullptr);
    EXPECT_EQ(CSplashWindow::Current(), p);
    EXPECT_EQ(PanelPixel(p, 1, 1), RGB(60, 70, 110));
}

TEST_F(Splash, AKeyOrAClickHidesItAndIsEaten)
{
    CSplashWindow::EnableSplash(TRUE);
    for (UINT message : {(UINT)WM_KEYDOWN, (UINT)WM_LBUTTONDOWN, (UINT)WM_NCRBUTTONDOWN}) {
        CSplashWindow::ShowSplash(nullptr);
        ASSERT_NE(CSplashWindow::Current(), nullptr);
        MSG move = {};
        move.message = WM_MOUSEMOVE;
        EXPECT_FALSE(CSplashWindow::FilterAppMessage(&move));
        MSG msg = {};
        msg.message = message;
        EXPECT_TRUE(CSplashWindow::FilterAppMessage(&msg)) << message;
        EXPECT_EQ(CSplashWindow::Current(), nullptr);
        EXPECT_FALSE(CSplashWindow::FilterAppMessage(&msg));
    }
}

TEST_F(Splash, ItsTimerHidesIt)
{
    CSplashWindow::EnableSplash(TRUE);
    CSplashWindow::ShowSplash(nullptr);
    ASSERT_NE(CSplashWindow::Current(), nullptr);
    CSplashWindow::Current()->SendMessage(WM_TIMER, 1);
    EXPECT_EQ(CSplashWindow::Current(), nullptr);
}

} // namespace
