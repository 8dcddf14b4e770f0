// The colour button's frames and texts, and the page control's pages: placement, selection
// and the rectangle the pages get.
#include "ColorButton.h"
#include "CoolTabCtrl.h"
#include "PanelTesting.h"

#include <gtest/gtest.h>

namespace {

// Draws the button in the given state into a 60 x 24 bitmap and keeps the pixels.
class ButtonPicture {
public:
    ButtonPicture(CColor_Button& button, UINT itemState)
    {
        HDC screen = ::GetDC(nullptr);
        m_dc = ::CreateCompatibleDC(screen);
        m_bmp = ::CreateCompatibleBitmap(screen, 60, 24);
        ::ReleaseDC(nullptr, screen);
        m_old = ::SelectObject(m_dc, m_bmp);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = itemState;
        dis.hwndItem = button.m_hWnd;
        dis.hDC = m_dc;
        dis.rcItem = RECT{0, 0, 60, 24};
        button.DrawItem(&dis);
    }
    ~ButtonPicture()
    {
        ::SelectObject(m_dc, m_old);
        ::DeleteObject(m_bmp);
        ::DeleteDC(m_dc);
    }
    COLORREF At(int x, int y) const { return ::GetPixel(m_dc, x, y); }
    int CountOf(COLORREF cr) const
    {
        int n = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 60; ++x)
                n += At(x, y) == cr ? 1 : 0;
        return n;
    }

private:
    HDC m_dc;
    HBITMAP m_bmp;
    HGDIOBJ m_old;
};

class ColorButton : public ::testing::Test {
protected:
    ColorButton()
    {
        m_host.Make(200, 100);
        ::CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 10, 60, 24, m_host.m_hWnd,
                          (HMENU)1, nullptr, nullptr);
    }
    CPanelHost m_host;
    CColor_Button m_button;
};

TEST_F(ColorButton, AttachTakesTheDialogsColoursAndFailsOnAMissingItem)
{
    ASSERT_TRUE(m_button.Attach(1, &m_host, 0xE9D4C5, 0, RGB(0, 128, 0), 2));
    EXPECT_EQ(m_button.m_crFace, 0xE9D4C5u);
    EXPECT_EQ(m_button.m_nBevel, 2);
    CColor_Button other;
    EXPECT_FALSE(other.Attach(99, &m_host, 0, 0, 0, 2));
}

TEST_F(ColorButton, PressedWithTheFocusShowsAOneRingSunkenFrame)
{
    ASSERT_TRUE(m_button.Attach(1, &m_host, 0xE9D4C5, 0, 0, 2));
    ButtonPicture pic(m_button, ODS_FOCUS | ODS_SELECTED);
    EXPECT_EQ(pic.At(10, 0), RGB(128, 128, 128));
    EXPECT_EQ(pic.At(0, 10), RGB(128, 128, 128));
    EXPECT_EQ(pic.At(10, 23), RGB(255, 255, 255));
    EXPECT_EQ(pic.At(59, 10), RGB(255, 255, 255));
    // One ring only: inside it the face.
    EXPECT_EQ(pic.At(1, 10), (COLORREF)0xE9D4C5);
    EXPECT_EQ(pic.At(58, 10), (COLORREF)0xE9D4C5);
}

TEST_F(ColorButton, ATwoRingRaisedFrameIsLightAboveAndDarkBelow)
{
    ASSERT_TRUE(m_button.Attach(1, &m_host, 0xE9D4C5, 0, 0, 2));
    ButtonPicture pic(m_button, 0);
    // Outer ring: 192 + 63 and 255 / 2; inner ring: 192 + 31 and 255 / 3.
    EXPECT_EQ(pic.At(10, 0), RGB(255, 255, 255));
    EXPECT_EQ(pic.At(10, 23), RGB(127, 127, 127));
    EXPECT_EQ(pic.At(10, 1), RGB(223, 223, 223));
    EXPECT_EQ(pic.At(58, 10), RGB(85, 85, 85));
    EXPECT_EQ(pic.At(2, 10), (COLORREF)0xE9D4C5);
}

TEST_F(ColorButton, ASunkenFrameOfTwoRingsEndsInNearBlack)
{
    ASSERT_TRUE(m_button.Attach(1, &m_host, 0xE9D4C5, 0, 0, -2));
    ButtonPicture pic(m_button, 0);
    EXPECT_EQ(pic.At(10, 0), RGB(127, 127, 127));
    EXPECT_EQ(pic.At(10, 23), RGB(255, 255, 255));
    EXPECT_EQ(pic.At(10, 22), RGB(1, 1, 1));
}

TEST_F(ColorButton, ADisabledButtonDrawsItsTextAgainInTheDisabledColour)
{
    ASSERT_TRUE(m_button.Attach(1, &m_host, 0xE9D4C5, 0, RGB(0, 160, 0), 2));
    ButtonPicture enabled(m_button, 0);
    EXPECT_EQ(enabled.CountOf(RGB(0, 160, 0)), 0);
    EXPECT_GT(enabled.CountOf(RGB(0, 0, 0)), 0);
    ButtonPicture disabled(m_button, ODS_DISABLED);
    EXPECT_GT(disabled.CountOf(RGB(0, 160, 0)), 0);
}

// A page window that the control can make from its runtime class.
class CTestPage : public CWnd {
    DECLARE_DYNCREATE(CTestPage)
public:
    BOOL Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID,
                CCreateContext*) override
    {
        return CWnd::Create(AfxRegisterWndClass(0), nullptr, dwStyle, rect, pParent, nID);
    }
    void PostNcDestroy() override { delete this; }
};
IMPLEMENT_DYNCREATE(CTestPage, CWnd)

class CoolTab : public ::testing::Test {
protected:
    CoolTab()
    {
        m_host.Make(300, 400);
        m_tab.Create(WS_CHILD | WS_VISIBLE | 1, CRect(0, 0, 241, 300), &m_host, 120);
        for (int i = 0; i < 3; ++i)
            m_tab.AddView(RUNTIME_CLASS(CTestPage), nullptr, "");
    }
    ~CoolTab() override
    {
        if (m_tab.m_hWnd != nullptr)
            m_tab.DestroyWindow();
    }
    bool Shown(int n) { return m_tab.GetPage(n)->IsWindowVisible() != FALSE; }

    CPanelHost m_host;
    CCoolTabCtrl m_tab;
};

TEST_F(CoolTab, UpdatePagesShowsPageZeroInsetTenPixelsWithStyleOne)
{
    ASSERT_EQ(m_tab.GetPageCount(), 3);
    EXPECT_EQ(m_tab.m_nStyle, 1);
    EXPECT_FALSE(Shown(0));
    m_tab.UpdatePages();
    EXPECT_EQ(m_tab.GetCurPage(), 0);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    CRect page;
    m_tab.GetPageRect(&page);
    EXPECT_EQ(page, CRect(0, 0, 241, 300));
    CRect rc;
    m_tab.GetPage(2)->GetWindowRect(&rc);
    m_tab.ScreenToClient(&rc);
    EXPECT_EQ(rc, CRect(10, 0, 231, 300));
}

TEST_F(CoolTab, SelectingBeyondThePagesHidesTheCurrentOneAndShowsNone)
{
    m_tab.SelectPage(1);
    EXPECT_TRUE(Shown(1));
    m_tab.SelectPage(7);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(m_tab.GetCurPage(), 1);
    EXPECT_EQ(m_tab.GetPage(7), nullptr);
}

TEST(CoolTabStyle, StyleTwoKeepsAStripAtTheBottom)
{
    CPanelHost host;
    host.Make(300, 400);
    CCoolTabCtrl tab;
    ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE | 2, CRect(0, 0, 200, 100), &host, 120));
    CRect page;
    tab.GetPageRect(&page);
    EXPECT_EQ(page, CRect(0, 0, 200, 77));
    // The page area is painted in the panel colour, the strip below it in the button face.
    EXPECT_EQ(PanelPixel(&tab, 100, 50), (COLORREF)0xE9D4C5);
    EXPECT_EQ(PanelPixel(&tab, 100, 90), ::GetSysColor(COLOR_BTNFACE));
    tab.DestroyWindow();
}

} // namespace
