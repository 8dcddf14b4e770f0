// The transform box: where the eight handles sit, which one a click grabs, the edges a drag
// moves, and the scale and pivot a drag gives.
#include "TransformBox.h"

#include <gtest/gtest.h>

namespace {

CFloatRect Box(float left, float top, float right, float bottom)
{
    CFloatRect r;
    r.m_fLeft = left;
    r.m_fTop = top;
    r.m_fRight = right;
    r.m_fBottom = bottom;
    return r;
}

TEST(TransformBox, HandlePositionsGoAroundTheBox)
{
    const CFloatRect box = Box(0, 0, 10, 20);
    const float expected[8][2] = {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 20}, {5, 20}, {0, 20}, {0, 10}};
    for (int i = 1; i <= 8; i++) {
        float x = -1, y = -1;
        ASSERT_TRUE(TransformHandlePosition(box, i, &x, &y));
        EXPECT_FLOAT_EQ(x, expected[i - 1][0]) << i;
        EXPECT_FLOAT_EQ(y, expected[i - 1][1]) << i;
    }
    float x = 7, y = 7;
    EXPECT_FALSE(TransformHandlePosition(box, 0, &x, &y));
    EXPECT_FALSE(TransformHandlePosition(box, 9, &x, &y));
    // The centres come from the smaller side, whichever way the box is stored.
    ASSERT_TRUE(TransformHandlePosition(Box(10, 20, 0, 0), 2, &x, &y));
    EXPECT_FLOAT_EQ(x, 5);
    ASSERT_TRUE(TransformHandlePosition(Box(10, 20, 0, 0), 8, &x, &y));
    EXPECT_FLOAT_EQ(y, 10);
}

TEST(TransformBox, HandleSquaresAreSizedByTheZoom)
{
    const CFloatRect box = Box(0, 0, 10, 20);
    CFloatRect r = TransformHandleRect(box, 4, 2);
    EXPECT_FLOAT_EQ(r.m_fLeft, 9.5f);
    EXPECT_FLOAT_EQ(r.m_fRight, 10.5f);
    EXPECT_FLOAT_EQ(r.m_fTop, 9.5f);
    EXPECT_FLOAT_EQ(r.m_fBottom, 10.5f);
    struct Case {
        float x, y, zoom;
        int handle;
    } cases[] = {
        {1, 1, 1, 1},      {-1, -1, 1, 1},    {1.01f, 0, 1, 0}, {5, 0.5f, 1, 2}, {10.4f, 9.6f, 2, 4},
        {10.6f, 9.6f, 2, 0}, {0, 10, 1, 8},   {5, 10, 1, 0},    {10, 20, 1, 5},  {0.6f, 20, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitTransformHandle(box, c.x, c.y, c.zoom), c.handle) << c.x << "," << c.y << " zoom " << c.zoom;
}

TEST(TransformBox, ADragMovesTheEdgesTheHandleSitsOn)
{
    struct Case {
        int handle;
        CFloatRect after;
    } cases[] = {
        {1, Box(3, 4, 10, 20)}, {2, Box(0, 4, 10, 20)}, {3, Box(0, 4, 3, 20)}, {4, Box(0, 0, 3, 20)},
        {5, Box(0, 0, 3, 4)},   {6, Box(0, 0, 10, 4)},  {7, Box(3, 0, 10, 4)}, {8, Box(3, 0, 10, 20)},
        {0, Box(0, 0, 10, 20)},
    };
    for (const Case& c : cases) {
        CFloatRect box = Box(0, 0, 10, 20);
        DragTransformHandle(box, c.handle, 3, 4);
        EXPECT_EQ(box.m_fLeft, c.after.m_fLeft) << c.handle;
        EXPECT_EQ(box.m_fTop, c.after.m_fTop) << c.handle;
        EXPECT_EQ(box.m_fRight, c.after.m_fRight) << c.handle;
        EXPECT_EQ(box.m_fBottom, c.after.m_fBottom) << c.handle;
    }
}

TEST(TransformBox, TheScaleAndItsPivot)
{
    struct Case {
        const char* name;
        int handle;
        CFloatRect box;
        float px, py, sx, sy;
    } cases[] = {
        {"an edge handle twice as wide", 4, Box(0, 0, 20, 5), 0, 5, 2, 1},
        {"a corner twice as wide and three times as high", 5, Box(0, 0, 20, 15), 0, 0, 2, 2},
        {"a corner keeps the proportions", 1, Box(-10, -10, 10, 5), 10, 5, 2, 2},
        {"the top edge", 2, Box(0, -5, 10, 5), 10, 5, 1, 2},
        {"handle 3", 3, Box(0, 0, 5, 5), 0, 5, 0.5f, 0.5f},
        {"handle 6", 6, Box(0, 0, 10, 10), 10, 0, 1, 2},
        {"handle 7", 7, Box(0, 0, 10, 10), 10, 0, 1, 1},
        {"handle 8", 8, Box(-10, 0, 10, 5), 10, 0, 2, 1},
        {"a box dragged past its pivot is normalised", 4, Box(0, 0, -20, 5), 0, 5, 2, 1},
    };
    const CFloatRect start = Box(0, 0, 10, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float px, py, sx, sy;
        ComputeTransformScale(start, c.box, c.handle, &px, &py, &sx, &sy);
        EXPECT_FLOAT_EQ(px, c.px);
        EXPECT_FLOAT_EQ(py, c.py);
        EXPECT_FLOAT_EQ(sx, c.sx);
        EXPECT_FLOAT_EQ(sy, c.sy);
    }
    // A start box of no width or height scales that side by 1, never by a division by 0.
    float px, py, sx, sy;
    ComputeTransformScale(Box(3, 0, 3, 5), Box(3, 0, 8, 10), 4, &px, &py, &sx, &sy);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(sy, 2);
    ComputeTransformScale(Box(0, 2, 10, 2), Box(0, 2, 10, 2), 5, &px, &py, &sx, &sy);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(sy, 1);
}

} // namespace
