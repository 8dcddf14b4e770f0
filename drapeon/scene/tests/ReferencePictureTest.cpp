// The reference picture window: creation and closing, its parts under the mouse, resizing to
// the smallest size, the roll-up and its restore, moves while rolled up, and its drawing.
#include "ReferencePicture.h"

#include "SceneTesting.h"
#include "core/tests/SceneDoubles.h"

namespace {

class ReferencePicture : public SceneTest {
protected:
    // A window at (0, 0) of 80 x 60: caption from y 0 down to -3.2 (inside the bevel, -0.8 to -4).
    void SetUp() override { m_ref.CreateAt(nullptr, 0, 0, 80, 60, 1, 1, 1); }
    void Drag(int nHit, float x0, float y0, float x1, float y1)
    {
        m_ref.OnLButtonDown(MK_LBUTTON, x0, y0);
        ASSERT_EQ(m_ref.m_nHitCode, nHit);
        m_ref.OnDrag(MK_LBUTTON, x1, y1);
        m_ref.OnLButtonUp(0, x1, y1);
    }
    static bool Same(const CFloatRect& a, const CFloatRect& b)
    {
        return a.m_fLeft == b.m_fLeft && a.m_fTop == b.m_fTop && a.m_fRight == b.m_fRight && a.m_fBottom == b.m_fBottom;
    }
    CReferencePicture m_ref;
};

TEST_F(ReferencePicture, CreatedOnceAndAgainAfterTheCloseButton)
{
    EXPECT_EQ(m_ref.m_bCreated, 1);
    EXPECT_FLOAT_EQ(m_ref.m_rcFrame.m_fBottom, -60);
    // A second creation changes nothing.
    m_ref.CreateAt(nullptr, 10, 10, 20, 20, 1, 1, 1);
    EXPECT_FLOAT_EQ(m_ref.m_rcFrame.m_fLeft, 0);
    // The close button: the last 3.2 of the caption's row.
    CFloatRect close = m_ref.ButtonRect(2);
    EXPECT_FLOAT_EQ(close.m_fRight, 80 - 0.8f);
    EXPECT_EQ(m_ref.HitTest((close.m_fLeft + close.m_fRight) / 2, -2), CReferencePicture::hitClose);
    EXPECT_EQ(m_ref.m_bCreated, 0);
    EXPECT_EQ(m_ref.m_bVisible, 0);
    m_ref.SetVisible(true); // ignored until it exists again
    EXPECT_EQ(m_ref.m_bVisible, 0);
    m_ref.CreateAt(nullptr, 10, 10, 20, 20, 1, 1, 1);
    EXPECT_EQ(m_ref.m_bCreated, 1);
    EXPECT_FLOAT_EQ(m_ref.m_rcFrame.m_fLeft, 10);
    EXPECT_EQ(m_ref.m_bVisible, 1);
}

TEST_F(ReferencePicture, WhatLiesUnderThePoint)
{
    const struct {
        const char* name;
        float x, y;
        int hit;
    } cases[] = {
        {"1 outside the left edge", -1, -30, CReferencePicture::hitNone},
        {"1 inside the left edge", 1, -30, CReferencePicture::hitLeft},
        {"right edge", 79.5f, -30, CReferencePicture::hitRight},
        {"bottom edge", 40, -59.5f, CReferencePicture::hitBottom},
        {"bottom-left corner", 2, -58, CReferencePicture::hitBottomLeft},
        {"bottom-right corner", 78, -58, CReferencePicture::hitBottomRight},
        {"caption", 30, -2, CReferencePicture::hitCaption},
        {"picture", 40, -30, CReferencePicture::hitNone},
        {"above", 40, 1, CReferencePicture::hitNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_ref.HitTest(c.x, c.y), c.hit) << c.name;
}

TEST_F(ReferencePicture, ResizingStopsAtTheSmallestSize)
{
    Drag(CReferencePicture::hitLeft, 0.5f, -30, 200, -30);
    EXPECT_NEAR(m_ref.m_rcFrame.Width(), 11.2f, 1e-4);
    EXPECT_FLOAT_EQ(m_ref.m_rcFrame.m_fRight, 80);
    const float x = (m_ref.m_rcFrame.m_fLeft + m_ref.m_rcFrame.m_fRight) / 2;
    Drag(CReferencePicture::hitBottom, x, -59.5f, x, 100);
    EXPECT_NEAR(m_ref.m_rcFrame.m_fTop - m_ref.m_rcFrame.m_fBottom, 6.4f, 1e-4);
    EXPECT_GT(m_view.m_nRepainted, 0);
}

TEST_F(ReferencePicture, TwoCaptionDoubleClicksRestoreTheFrameExactly)
{
    Drag(CReferencePicture::hitRight, 79.5f, -30, 70.3f, -30);
    const CFloatRect before = m_ref.m_rcFrame;
    EXPECT_EQ(m_ref.OnLButtonDblClk(0, 30, -2), CReferencePicture::hitCaption);
    EXPECT_EQ(m_ref.m_bExpanded, 0);
    EXPECT_FLOAT_EQ(m_ref.m_rcFrame.m_fBottom, -4.8f);
    m_ref.OnLButtonDblClk(0, 30, -2);
    EXPECT_EQ(m_ref.m_bExpanded, 1);
    EXPECT_TRUE(Same(m_ref.m_rcFrame, before));
}

TEST_F(ReferencePicture, RolledUpItMovesButDoesNotResize)
{
    const CFloatRect full = m_ref.m_rcFrame;
    // The roll-up button acts on the press.
    CFloatRect rollUp = m_ref.ButtonRect(0);
    m_ref.OnLButtonDown(MK_LBUTTON, rollUp.m_fLeft + 1, -2);
    ASSERT_EQ(m_ref.m_bExpanded, 0);
    m_ref.OnLButtonUp(0, 0, 0);
    const CFloatRect rolled = m_ref.m_rcFrame;
    Drag(CReferencePicture::hitBottomLeft, 0.5f, -3, 5, -10);
    EXPECT_TRUE(Same(m_ref.m_rcFrame, rolled));
    Drag(CReferencePicture::hitCaption, 30, -2, 40, -7);
    EXPECT_FLOAT_EQ(m_ref.m_rcFrame.m_fLeft, 10);
    EXPECT_FLOAT_EQ(m_ref.m_rcFrame.m_fTop, -5);
    // Restored where it went, at its full size.
    CFloatRect restore = m_ref.ButtonRect(1);
    EXPECT_EQ(m_ref.HitTest(restore.m_fLeft + 1, restore.m_fBottom + 1), CReferencePicture::hitRestore);
    EXPECT_EQ(m_ref.m_bExpanded, 1);
    EXPECT_FLOAT_EQ(m_ref.m_rcFrame.m_fLeft, 10);
    EXPECT_FLOAT_EQ(m_ref.m_rcFrame.m_fTop, -5);
    EXPECT_FLOAT_EQ(m_ref.m_rcFrame.Width(), full.Width());
    EXPECT_FLOAT_EQ(m_ref.m_rcFrame.m_fTop - m_ref.m_rcFrame.m_fBottom, full.m_fTop - full.m_fBottom);
}

TEST_F(ReferencePicture, DrawsItsPictureOnlyWhileVisible)
{
    CTestGLContext gl(100, 100);
    ASSERT_TRUE(gl.IsReady());
    // The projection: x 0 .. 100, y 0 .. 100; the window's top-left at (10, 90).
    CReferencePicture ref;
    ref.CreateAt(nullptr, 10, 90, 60, 60, 1, 1, 1);
    std::vector<BYTE> red(4 * 4 * 3);
    for (size_t i = 0; i < red.size(); i += 3)
        red[i + 2] = 255;
    ref.SetPicture(red.data(), 4, 4);
    gl.Clear(RGB(0, 255, 0));
    // Draw resets the model view; the test's projection stays.
    ref.Draw();
    glFinish();
    EXPECT_EQ(gl.ReadPixel(40, 50), RGB(255, 0, 0)); // the picture
    EXPECT_EQ(gl.ReadPixel(5, 50), RGB(0, 255, 0));  // outside
    ref.SetVisible(false);
    gl.Clear(RGB(0, 255, 0));
    ref.Draw();
    glFinish();
    EXPECT_EQ(gl.ReadPixel(40, 50), RGB(0, 255, 0));
}

} // namespace
