// The skin bitmap, the skinned panel's background in its three modes and its transparent
// controls, and the hover button's looks, tracking and tooltip.
#include "HoverButton.h"
#include "PanelTestIds.h"
#include "PanelTesting.h"
#include "SkinPanel.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kTileCorner = RGB(90, 110, 150);
const COLORREF kTileLight = RGB(197, 212, 233);

TEST(SkinDib, ABitmapResourceBecomesATwentyFourBitDibWithoutPalette)
{
    CSkinDib dib;
    ASSERT_TRUE(dib.LoadResource(194));
    EXPECT_EQ(dib.Width(), 32);
    EXPECT_EQ(dib.Height(), 32);
    EXPECT_EQ(dib.BitsPerPixel(), 24);
    EXPECT_EQ(dib.ColourCount(), 0);
    EXPECT_EQ(dib.Palette(), nullptr);
    ASSERT_NE(dib.Bits(), nullptr);
    // Bottom-up rows: the top-left corner of the picture is in the last row.
    const BYTE* top = dib.Bits() + 31 * 96;
    EXPECT_EQ(RGB(top[2], top[1], top[0]), kTileCorner);

    EXPECT_FALSE(dib.LoadResource(9999));
    dib.Free();
    EXPECT_EQ(dib.Bits(), nullptr);
    EXPECT_EQ(dib.Width(), 0);
}

class SkinPanel : public ::testing::Test {
protected:
    SkinPanel() : m_panel(IDD_SKIN_TEST, nullptr) {}
    ~SkinPanel() override
    {
        if (m_panel.m_hWnd != nullptr)
            m_panel.DestroyWindow();
    }
    void Open(UINT nBitmap, int nMode, int cx, int cy)
    {
        ASSERT_TRUE(m_panel.Create(IDD_SKIN_TEST, nullptr));
        m_panel.SetBackground(nBitmap, nMode);
        m_panel.SetWindowPos(&CWnd::wndTopMost, 0, 0, cx, cy, SWP_SHOWWINDOW);
        PumpPanelMessages();
    }
    CSkinPanel m_panel;
};

TEST_F(SkinPanel, TilesFromTheTopLeftWithPartialTilesAtTheEdges)
{
    Open(194, CSkinPanel::modeTile, 100, 70);
    EXPECT_EQ(PanelPixel(&m_panel, 1, 1), kTileCorner);
    EXPECT_EQ(PanelPixel(&m_panel, 33, 1), kTileCorner);
    EXPECT_EQ(PanelPixel(&m_panel, 97, 65), kTileCorner);
    EXPECT_EQ(PanelPixel(&m_panel, 98, 69), kTileLight);
}

TEST_F(SkinPanel, ALargeSkinInModeTwoIsCentredAtNegativeOffsets)
{
    Open(381, CSkinPanel::modeCentre, 200, 100);
    const int y0 = (427 - 100) / 2;
    const double t = y0 / 427.0;
    EXPECT_EQ(PanelPixel(&m_panel, 0, 0), RGB(int(200 - 80 * t), int(212 - 70 * t), int(233 - 40 * t)));
    EXPECT_EQ(PanelPixel(&m_panel, 199, 0), PanelPixel(&m_panel, 0, 0));
}

TEST_F(SkinPanel, StaticsAndButtonsAreTransparentATrackbarIsNot)
{
    Open(194, CSkinPanel::modeTile, 100, 70);
    CClientDC dc(&m_panel);
    const HBRUSH hollow = (HBRUSH)::GetStockObject(NULL_BRUSH);
    const auto colour = [&](UINT msg, UINT id) {
        return (HBRUSH)::SendMessageW(m_panel.m_hWnd, msg, (WPARAM)dc.m_hDC, (LPARAM)::GetDlgItem(m_panel.m_hWnd, id));
    };
    EXPECT_EQ(colour(WM_CTLCOLORSTATIC, IDC_SKIN_TEXT), hollow);
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(colour(WM_CTLCOLORBTN, IDC_SKIN_BUTTON), hollow);
    EXPECT_NE(colour(WM_CTLCOLORSTATIC, IDC_SKIN_TRACK), hollow);
}

TEST_F(SkinPanel, WithoutABackgroundItIsAPlainDialog)
{
    Open(9999, CSkinPanel::modeTile, 100, 70);
    EXPECT_EQ(m_panel.m_dib.Bits(), nullptr);
    CClientDC dc(&m_panel);
    EXPECT_NE((HBRUSH)::SendMessageW(m_panel.m_hWnd, WM_CTLCOLORSTATIC, (WPARAM)dc.m_hDC,
                                     (LPARAM)::GetDlgItem(m_panel.m_hWnd, IDC_SKIN_TEXT)),
              (HBRUSH)::GetStockObject(NULL_BRUSH));
    EXPECT_EQ(PanelPixel(&m_panel, 50, 60), ::GetSysColor(COLOR_BTNFACE));
}

class HoverButton : public SkinPanel {
protected:
    HoverButton()
    {
        Open(194, CSkinPanel::modeTile, 200, 100);
        EXPECT_TRUE(m_button.SubclassDlgItem(IDC_SKIN_BUTTON, &m_panel));
        m_button.MoveWindow(10, 10, 32, 32);
        EXPECT_TRUE(m_button.LoadBitmaps(247, 248, 249, 0, 1));
    }
    ~HoverButton() override
    {
        if (::GetCapture() == m_button.m_hWnd)
            ::ReleaseCapture();
    }
    void Move(int x, int y) { m_button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    COLORREF Look() { return PanelPixel(&m_button, 5, 5); }

    CHoverButton m_button;
};

TEST_F(HoverButton, LoadBitmapsNeedsTheNormalOneAndEveryOtherThatIsNamed)
{
    EXPECT_FALSE(m_button.LoadBitmaps(9999, 0, 0, 0, 1));
    EXPECT_FALSE(m_button.LoadBitmaps(247, 9999, 0, 0, 1));
    EXPECT_TRUE(m_button.LoadBitmaps(247, 0, 0, 0, 1));
    EXPECT_EQ(m_button.m_bmpSelected.m_hObject, nullptr);
}

TEST_F(HoverButton, HoveringANormalButtonTracksItUntilTheMouseLeaves)
{
    EXPECT_EQ(Look(), RGB(170, 190, 220));
    Move(5, 5);
    EXPECT_EQ(m_button.GetHoverState(), CHoverButton::stateHover);
    EXPECT_EQ(::GetCapture(), m_button.m_hWnd);
    EXPECT_EQ(Look(), RGB(120, 200, 120));
    Move(50, 5);
    EXPECT_EQ(m_button.GetHoverState(), CHoverButton::stateNormal);
    EXPECT_FALSE(m_button.m_bTracking);
    EXPECT_NE(::GetCapture(), m_button.m_hWnd);
}

TEST_F(HoverButton, SelectedOrDisabledButtonsDoNotHoverAndAReleaseLeavesItSelected)
{
    m_button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    m_button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(m_button.GetHoverState(), CHoverButton::stateSelected);
    Move(6, 6);
    Move(60, 6);
    EXPECT_EQ(m_button.GetHoverState(), CHoverButton::stateSelected);
    EXPECT_EQ(Look(), RGB(230, 150, 60));

    m_button.SetState(CHoverButton::stateDisabled);
    EXPECT_FALSE(m_button.IsWindowEnabled());
    Move(6, 6);
    EXPECT_EQ(m_button.GetHoverState(), CHoverButton::stateDisabled);
    for (int s : {0, 1, 2}) {
        m_button.SetState(CHoverButton::stateDisabled);
        m_button.SetState(s);
        EXPECT_TRUE(m_button.IsWindowEnabled()) << s;
        EXPECT_EQ(m_button.GetHoverState(), s);
    }
    m_button.SetState(7);
    EXPECT_EQ(m_button.GetHoverState(), CHoverButton::stateNormal);
}

TEST_F(HoverButton, TheTooltipIsMadeOnceWithOneTool)
{
    m_button.SetTooltipText(nullptr, TRUE);
    EXPECT_EQ(m_button.m_tooltip.m_hWnd, nullptr);
    m_button.SetTooltipText("draw outline(H)", TRUE);
    ASSERT_NE(m_button.m_tooltip.m_hWnd, nullptr);
    m_button.SetTooltipText("select part(X)", FALSE);
    EXPECT_EQ(m_button.m_tooltip.GetToolCount(), 1);
}

} // namespace
