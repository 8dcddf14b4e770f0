// The notifying slider on a trackbar of its own: what a drag and the keys report, and when.
#include "ControlHost.h"
#include "CorvaneMessages.h"
#include "NotifySlider.h"

#include <gtest/gtest.h>

namespace {

class NotifySlider : public ::testing::Test {
protected:
    NotifySlider()
    {
        m_host.Make(300, 80);
        HWND h = ::CreateWindowExW(0, TRACKBAR_CLASSW, L"", WS_CHILD | WS_VISIBLE | TBS_HORZ | TBS_BOTH | TBS_NOTICKS, 10,
                                   10, 220, 30, m_host.m_hWnd, (HMENU)1004, nullptr, nullptr);
        m_slider.SubclassWindow(h);
        m_slider.SetRange(0, 100, TRUE);
        m_slider.SetPos(50);
    }
    std::vector<WPARAM> Reports() const
    {
        std::vector<WPARAM> v;
        for (const CControlHost::Sent& s : m_host.SentOf(WM_BARVALUECHANGED)) {
            EXPECT_EQ(s.lParam, (LPARAM)m_slider.m_hWnd);
            v.push_back(s.wParam);
        }
        return v;
    }
    void Key(UINT nKey) { m_slider.SendMessage(WM_KEYDOWN, nKey, 1); }

    CControlHost m_host;
    CNotifySlider m_slider;
};

TEST_F(NotifySlider, ADragReportsThePositionBeforeEachMoveAndTheFinalOne)
{
    CRect thumb;
    m_slider.SendMessage(TBM_GETTHUMBRECT, 0, (LPARAM)&thumb);
    const CPoint grip = thumb.CenterPoint();
    m_slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grip.x, grip.y));
    EXPECT_TRUE(m_slider.m_bDragging);
    std::vector<int> after;
    for (int dx : {30, 60, 90}) {
        m_slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grip.x + dx, grip.y));
        after.push_back(m_slider.GetPos());
    }
    m_slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(grip.x + 90, grip.y));
    EXPECT_FALSE(m_slider.m_bDragging);
    ASSERT_GT(after[0], 50);
    ASSERT_GT(after[2], after[0]);
    EXPECT_EQ(Reports(), (std::vector<WPARAM>{50, (WPARAM)after[0], (WPARAM)after[1], (WPARAM)after[2]}));

    // Moves without a drag say nothing.
    m_slider.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(grip.x, grip.y));
    EXPECT_EQ(Reports().size(), 4u);
}

TEST_F(NotifySlider, ArrowKeysReportBeforeTheirStepOtherKeysNot)
{
    Key(VK_RIGHT);
    EXPECT_EQ(m_slider.GetPos(), 51);
    Key(VK_UP);
    Key(VK_LEFT);
    Key(VK_DOWN);
    EXPECT_EQ(Reports(), (std::vector<WPARAM>{50, 51, 50, 49})); // up and left step down
    const int nBefore = m_slider.GetPos();
    for (UINT nKey : {VK_PRIOR, VK_NEXT, VK_HOME, VK_END}) {
        const int nPos = m_slider.GetPos();
        Key(nKey);
        EXPECT_NE(m_slider.GetPos(), nPos) << nKey;
    }
    EXPECT_NE(m_slider.GetPos(), nBefore);
    EXPECT_EQ(Reports().size(), 4u);
}

} // namespace
