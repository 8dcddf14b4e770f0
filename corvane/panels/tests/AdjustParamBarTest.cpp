// The Adjust Parameters bar of the main frame: its place and starting values, its menu
// command, and what each slider changes, Brightness in the colour boxes too.
#include "AdjustParamBar.h"
#include "PanelFixture.h"

namespace {

class AdjustParamBar : public CPanelFixture {
protected:
    CAdjustParamBar* Bar() { return m_pFrame->m_pParamBar; }
    // The slider at nPos, then an arrow key: the report carries nPos.
    void Slide(CNotifySlider& slider, int nPos)
    {
        slider.SetPos(nPos);
        slider.SendMessage(WM_KEYDOWN, VK_LEFT, 1);
    }
};

TEST_F(AdjustParamBar, StandsAtTheRightEdgeWithItsStartingValues)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    CAdjustParamBar* p = Bar();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->m_hWnd, nullptr);
    EXPECT_TRUE(p->IsWindowVisible());
    EXPECT_EQ(p->GetOwner(), pFrame);
    CString caption;
    p->GetWindowText(caption);
    EXPECT_EQ(caption, "parameters");
    CRect rc;
    p->GetWindowRect(&rc);
    EXPECT_EQ(rc.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rc.top, CMainFrame::ToolBoxHome().y);

    EXPECT_EQ(p->m_nDiaphaneityValue, 0);
    EXPECT_EQ(p->m_nBrightnessValue, 100);
    EXPECT_EQ(p->m_nReferenceValue, 0);
    const struct {
        CNotifySlider* pSlider;
        int nText;
        int nPos;
        const char* text;
    } kRows[] = {{&p->m_sldDiaphaneity, IDC_DIAPHANEITY_TEXT, 0, "0"},
                 {&p->m_sldBrightness, IDC_BRIGHTNESS_TEXT, 100, "100"},
                 {&p->m_sldReference, IDC_REFERENCE_TEXT, 0, "0"}};
    for (const auto& row : kRows) {
        EXPECT_EQ(row.pSlider->GetRangeMin(), 0);
        EXPECT_EQ(row.pSlider->GetRangeMax(), 100);
        EXPECT_EQ(row.pSlider->GetPos(), row.nPos);
        EXPECT_EQ(ItemText(p, row.nText), row.text);
    }
    EXPECT_EQ(p->m_wndBrightness.m_crColor, RGB(255, 255, 255));
}

TEST_F(AdjustParamBar, ItsCommandShowsAndHidesItWithACheckMark)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(MenuState(ID_ADJUST_PARAMETERS) & (MF_CHECKED | MF_GRAYED), (UINT)MF_CHECKED);
    Command(ID_ADJUST_PARAMETERS);
    EXPECT_FALSE(Bar()->IsWindowVisible());
    EXPECT_EQ(MenuState(ID_ADJUST_PARAMETERS) & MF_CHECKED, 0u);
    Command(ID_ADJUST_PARAMETERS);
    EXPECT_TRUE(Bar()->IsWindowVisible());
    // Closing only hides it.
    Bar()->SendMessage(WM_CLOSE);
    ASSERT_NE(Bar()->m_hWnd, nullptr);
    EXPECT_FALSE(Bar()->IsWindowVisible());
    EXPECT_EQ(MenuState(ID_ADJUST_PARAMETERS) & MF_CHECKED, 0u);
}

TEST_F(AdjustParamBar, BrightnessScalesTheForegroundBoxNotTheDrawingColour)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    pFrame->m_crForeground = RGB(200, 100, 51);
    CAdjustParamBar* p = Bar();
    CFgBgDlg& boxes = pFrame->m_wndFgBg;
    Slide(p->m_sldBrightness, 50);
    EXPECT_EQ(p->m_nBrightnessValue, 50);
    EXPECT_EQ(ItemText(p, IDC_BRIGHTNESS_TEXT), "50");
    EXPECT_EQ(p->m_wndBrightness.m_crColor, RGB(127, 127, 127));
    EXPECT_EQ(boxes.m_crFore, RGB(100, 50, 26)); // 25.5 goes up
    EXPECT_EQ(PixelOf(&boxes.m_wndFore, 4, 4), RGB(100, 50, 26));
    EXPECT_EQ(PixelOf(&p->m_wndBrightness, 2, 2), RGB(127, 127, 127));
    EXPECT_EQ(pFrame->m_crForeground, RGB(200, 100, 51));
    Slide(p->m_sldBrightness, 0);
    EXPECT_EQ(boxes.m_crFore, RGB(0, 0, 0));
    EXPECT_EQ(p->m_wndBrightness.m_crColor, RGB(0, 0, 0));
    Slide(p->m_sldBrightness, 100);
    EXPECT_EQ(boxes.m_crFore, RGB(200, 100, 51));
    EXPECT_EQ(boxes.m_crBack, RGB(255, 255, 255));

    // Without the boxes' window (the toolbox hidden) the value still follows.
    Command(ID_SYSTEM_TOOLS);
    ASSERT_EQ(boxes.m_hWnd, nullptr);
    Slide(p->m_sldBrightness, 30);
    EXPECT_EQ(p->m_nBrightnessValue, 30);
    EXPECT_EQ(boxes.m_crFore, RGB(200, 100, 51));
}

TEST_F(AdjustParamBar, DiaphaneityAndReferenceValueKeepTheirSliders)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    CAdjustParamBar* p = Bar();
    Slide(p->m_sldDiaphaneity, 35);
    Slide(p->m_sldReference, 80);
    EXPECT_EQ(p->m_nDiaphaneityValue, 35);
    EXPECT_EQ(p->m_nReferenceValue, 80);
    EXPECT_EQ(p->m_nBrightnessValue, 100);
    EXPECT_EQ(ItemText(p, IDC_DIAPHANEITY_TEXT), "35");
    EXPECT_EQ(ItemText(p, IDC_REFERENCE_TEXT), "80");
    EXPECT_EQ(pFrame->m_wndFgBg.m_crFore, RGB(0, 0, 0));
    // A dragged slider is exact once the button is up.
    CRect thumb;
    p->m_sldReference.SendMessage(TBM_GETTHUMBRECT, 0, (LPARAM)&thumb);
    CPoint grip = thumb.CenterPoint();
    p->m_sldReference.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grip.x, grip.y));
    p->m_sldReference.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grip.x - 40, grip.y));
    p->m_sldReference.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(grip.x - 40, grip.y));
    EXPECT_LT(p->m_nReferenceValue, 79);
    EXPECT_EQ(p->m_nReferenceValue, p->m_sldReference.GetPos());
}

} // namespace
