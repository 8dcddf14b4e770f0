// The frame's layout at the screen size the program is made for, and at sizes too small
// for the view.
#include "FrameLayout.h"

#include <gtest/gtest.h>

TEST(FrameLayout, At1024By768TheViewIs490By688BetweenThePanels)
{
    const CFrameLayout l = CFrameLayout::FromClient(CRect(0, 0, 1024, 768));
    const struct {
        const char* name;
        CRect got, want;
    } cases[] = {
        {"title", l.rcTitle, CRect(0, 0, 1024, 20)},
        {"toolbar", l.rcToolbar, CRect(0, 708, 1024, 768)},
        {"tool", l.rcTool, CRect(0, 20, 241, 708)},
        {"view", l.rcView, CRect(241, 20, 731, 708)},
        {"side", l.rcSide, CRect(731, 20, 757, 708)},
        {"selection", l.rcSelection, CRect(757, 20, 998, 150)},
        {"tab", l.rcTab, CRect(757, 150, 998, 708)},
        {"popup", l.rcPopup, CRect(998, 20, 1024, 708)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
    EXPECT_EQ(l.rcView.Size(), CSize(490, 688));
    EXPECT_EQ(l.rcTab.Width(), 241);
    EXPECT_TRUE(l.ViewVisible());
    EXPECT_TRUE(l.TabVisible());
    EXPECT_EQ(l.SideBarButton(), CRect(0, 2, 5, 688));
    EXPECT_EQ(l.PopupBarButton(), CRect(0, 74, 5, 74 + 558 + 56));
    EXPECT_EQ(l.ToolbarStrip(l.rcView), CRect(243, 0, 731, 5));
    EXPECT_EQ(l.ToolbarStripEnd(l.rcView), CRect(731, 0, 736, 5));
    EXPECT_EQ(l.ToolbarCorner(), CRect(757, 8, 1010, 60));
}

TEST(FrameLayout, ANarrowClientGivesTheViewNoWidth)
{
    for (int width : {534, 500, 300}) {
        const CFrameLayout l = CFrameLayout::FromClient(CRect(0, 0, width, 768));
        EXPECT_FALSE(l.ViewVisible()) << width;
        EXPECT_LE(l.rcView.Width(), 0) << width;
    }
    EXPECT_TRUE(CFrameLayout::FromClient(CRect(0, 0, 535, 768)).ViewVisible());
    // Too low: neither the view nor the page area has height.
    const CFrameLayout flat = CFrameLayout::FromClient(CRect(0, 0, 1024, 80));
    EXPECT_FALSE(flat.ViewVisible());
    EXPECT_FALSE(flat.TabVisible());
}
