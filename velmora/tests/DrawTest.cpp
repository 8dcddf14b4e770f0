// Entities drawn with GDI into a memory bitmap.
#include "Canvas.h"
#include "ShxDCPainter.h"
#include "ShxFixtures.h"
#include "ShxFont.h"

#include <gtest/gtest.h>

using namespace shxtest;

namespace {

TEST(DrawOnDC, PolylineDrawsEverySegment)
{
    CCanvas canvas;
    CShxGroup group;
    CShxPolyline* p = new CShxPolyline;
    p->AddVertex(Vertex(10, 10, 0));
    p->AddVertex(Vertex(50.7, 10, 0));
    p->AddVertex(Vertex(50, 50, 0));
    group.Add(p);
    CShxDCPainter dc(canvas.Dc());
    group.Draw(dc);
    EXPECT_TRUE(canvas.Ink(10, 10));
    EXPECT_TRUE(canvas.Ink(30, 10));
    EXPECT_TRUE(canvas.Ink(50, 30));
    EXPECT_FALSE(canvas.Ink(30, 30));
    EXPECT_FALSE(canvas.Ink(51, 10)); // 50.7 is truncated
}

TEST(DrawOnDC, ArcRunsCounterClockwiseOnTheDevice)
{
    CCanvas canvas;
    CShxGroup group;
    group.Add(new CShxArc(Vertex(32, 32, 0), Vertex(52, 32, 0), Vertex(12, 32, 0)));
    CShxDCPainter dc(canvas.Dc());
    group.Draw(dc);
    EXPECT_TRUE(canvas.InkNear(32, 12));
    EXPECT_FALSE(canvas.InkNear(32, 52));
}

// A glyph mirrored for a device whose y axis points down stands upright.
TEST(DrawOnDC, MirroredGlyphIsUpright)
{
    CShxFont font;
    // A stem from (0, 0) up to (0, 1), then a quarter circle from (1, 0) to (0, 1) about the origin.
    std::string def = Def({2, 1, 0x44, 2, 8, 4, 0xFC, 1, 10, 4, 0x02, 0});
    ASSERT_TRUE(font.LoadFromMemory("C:\\f\\a.shx", Bytes(ShapesFile(4, 0, {{'a', def}})), nullptr));
    CShxGroup group;
    ASSERT_TRUE(font.DrawChar('a', CShxFont::codeBase, group));
    ASSERT_EQ(Describe(group), "P 0,0 0,1; A 0,0 1,0 0,1");
    for (int i = 0; i < group.GetCount(); ++i) {
        CShxEntity* e = group.GetAt(i);
        e->ScaleBy(20);
        e->MirrorY();
        e->MoveX(32);
        e->MoveY(32);
    }
    CCanvas canvas;
    CShxDCPainter dc(canvas.Dc());
    group.Draw(dc);
    EXPECT_TRUE(canvas.Ink(32, 15));   // the stem rises from (32, 32)
    EXPECT_FALSE(canvas.Ink(32, 45));
    EXPECT_TRUE(canvas.InkNear(46, 18)); // the arc bows to the upper right
    EXPECT_FALSE(canvas.InkNear(46, 46));
}

} // namespace
