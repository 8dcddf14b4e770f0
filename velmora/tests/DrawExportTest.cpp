// The drawing exports on a memory device context: the fitting form fills the block's rectangle,
// the placing forms land where the library's current format says.
#include "Canvas.h"
#include "FontFolderFixture.h"
#include "ShxFixtures.h"
#include "Velmora.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

using namespace shxtest;

namespace {

class DrawExport : public FontFolderTest {
protected:
    // "O" fitted to (10, 10)-(110, 60), which leaves the current format's corner at (10, 10)
    // with factor 1 and angle 0.
    _FontDispPurpoAdjParam FittedBlock(HDC hdc) const
    {
        _FontDispPurpoAdjParam block((int32_t)(LONG_PTR)hdc, 0);
        _FontDispPurpoAdjParam::AssignField(block.text, "O");
        _FontDispPurpoAdjParam::AssignField(block.fontsFolder, m_strFolder);
        _FontDispPurpoAdjParam::AssignField(block.bigFont, "Big.shx");
        block.rect.first = Vertex(10, 10, 0);
        block.rect.second = Vertex(110, 60, 0);
        block.spacing = 0;
        return block;
    }
};

// The four sides of a box, and nothing inside it.
void ExpectBox(const CCanvas& c, int left, int top, int right, int bottom)
{
    const int mx = (left + right) / 2, my = (top + bottom) / 2;
    EXPECT_TRUE(c.Ink(mx, top));
    EXPECT_TRUE(c.Ink(mx, bottom));
    EXPECT_TRUE(c.Ink(left, my));
    EXPECT_TRUE(c.Ink(right, my));
    EXPECT_FALSE(c.Ink(mx, my));
    EXPECT_FALSE(c.Ink(right + 2, my));
    EXPECT_FALSE(c.Ink(mx, bottom + 2));
}

TEST_F(DrawExport, FittingFormFillsTheBlocksRectangle)
{
    CCanvas canvas(200, 120);
    ASSERT_TRUE(ShapeDrawInfoEx_Ex_(FittedBlock(canvas.Dc())));
    ExpectBox(canvas, 10, 10, 110, 60);
}

TEST_F(DrawExport, PlacingFormLandsOnTheCurrentCornerWhateverThePosition)
{
    CCanvas scratch(200, 120), canvas(200, 120);
    ASSERT_TRUE(ShapeDrawInfoEx_Ex_(FittedBlock(scratch.Dc())));
    _FontDispPurpoAdjParam block = FittedBlock(canvas.Dc());
    block.position = Vertex(150, 90, 0);
    // 50 units per font height: the box glyph is 25 by 50, upright on the device.
    ASSERT_TRUE(ShapeDrawInfoEx("O", m_strFolder, "Big.shx", block, (long)(LONG_PTR)canvas.Dc()));
    ExpectBox(canvas, 10, 10, 35, 60);

    CCanvas fromBlock(200, 120);
    block.hdc = (int32_t)(LONG_PTR)fromBlock.Dc();
    ASSERT_TRUE(ShapeDrawInfoEx_Ex(block));
    EXPECT_TRUE(fromBlock.SamePixels(canvas));
}

TEST_F(DrawExport, LooseArgumentsDoNotChangeTheDrawing)
{
    CCanvas scratch(200, 120), first(200, 120), second(200, 120);
    ASSERT_TRUE(ShapeDrawInfoEx_Ex_(FittedBlock(scratch.Dc())));
    ASSERT_TRUE(ShapeDrawInfo("OO", m_strFolder, "Big.shx", CPoint(1, 2), CRect(0, 0, 5, 5), 1.5, -3,
                              (long)(LONG_PTR)first.Dc()));
    ASSERT_TRUE(ShapeDrawInfo("OO", m_strFolder, "Big.shx", CPoint(-400, 900), CRect(7, 8, 900, 900), 0, 77,
                              (long)(LONG_PTR)second.Dc()));
    EXPECT_GT(first.InkCount(), 100);
    EXPECT_TRUE(first.SamePixels(second));
    // At the engine's default position (50, 100), the text's bottom on the device.
    ExpectBox(first, 50, 50, 75, 100);
}

TEST_F(DrawExport, EmptyTextOrNoDeviceDrawsNothing)
{
    CCanvas canvas(200, 120);
    const long hdc = (long)(LONG_PTR)canvas.Dc();
    EXPECT_FALSE(ShapeDrawInfo("", m_strFolder, "Big.shx", CPoint(), CRect(), 0, 0, hdc));
    EXPECT_FALSE(ShapeDrawInfo(nullptr, m_strFolder, "Big.shx", CPoint(), CRect(), 0, 0, hdc));
    EXPECT_FALSE(ShapeDrawInfo("O", m_strFolder, "Big.shx", CPoint(), CRect(), 0, 0, 0));
    _FontDispPurpoAdjParam block = FittedBlock(nullptr);
    EXPECT_FALSE(ShapeDrawInfoEx("O", m_strFolder, "Big.shx", block, 0));
    EXPECT_FALSE(ShapeDrawInfoEx_Ex(block));
    EXPECT_FALSE(ShapeDrawInfoEx_Ex_(block));
    block = FittedBlock(canvas.Dc());
    block.text[0] = '\0';
    EXPECT_FALSE(ShapeDrawInfoEx_Ex(block));
    EXPECT_FALSE(ShapeDrawInfoEx_Ex_(block));
    EXPECT_EQ(canvas.InkCount(), 0);
}

TEST_F(DrawExport, EmptyFolderMeansTheFontsBesideTheLibrary)
{
    CCanvas canvas(200, 120);
    _FontDispPurpoAdjParam block = FittedBlock(canvas.Dc());
    block.fontsFolder[0] = '\0';
    _FontDispPurpoAdjParam::AssignField(block.text, "AB");
    _FontDispPurpoAdjParam::AssignField(block.bigFont, "TavoFont.shx");
    ASSERT_TRUE(ShapeDrawInfoEx_Ex_(block));
    EXPECT_GT(canvas.InkCount(), 100);
}

TEST_F(DrawExport, BlockWithoutTerminatorsIsReadInsideItsFields)
{
    CCanvas canvas(200, 120);
    _FontDispPurpoAdjParam block = FittedBlock(canvas.Dc());
    memset(block.text, 'O', sizeof block.text);
    memset(block.bigFont, 'x', sizeof block.bigFont);
    ASSERT_TRUE(ShapeDrawInfoEx_Ex_(block));
    EXPECT_GT(canvas.InkCount(), 100);
}

} // namespace
