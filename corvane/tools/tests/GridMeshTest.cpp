// The grid with its regions: a new outline inside the old box keeps the lattice, one beyond
// it lays it again; the inverting drawings undo themselves and leave nested grids' areas
// alone; records go in and out unchanged.
#include "GridMesh.h"

#include <gtest/gtest.h>

namespace {

std::vector<GridPoint> Rect(int l, int t, int r, int b) { return {{l, t}, {r, t}, {r, b}, {l, b}}; }

TEST(GridMesh, ANewOutlineInsideTheOldBoxKeepsDraggedNodesOneBeyondItLaysThemAgain)
{
    CGridMesh grid;
    grid.SetOutline(Rect(100, 50, 300, 150));
    EXPECT_EQ(grid.m_rcBound.left, 80);
    EXPECT_EQ(grid.m_rcBound.bottom, 170);
    ASSERT_EQ(grid.m_nCols, 22);
    ASSERT_EQ(grid.m_nRows, 12);
    grid.Node(3, 4) = GridPoint{131, 133};
    grid.SetOutline(Rect(120, 60, 280, 140));
    EXPECT_EQ(grid.Node(3, 4), (GridPoint{131, 133})) << "inside: kept";
    EXPECT_EQ(grid.m_rcBound.left, 100) << "the box follows the outline";
    grid.SetOutline(Rect(90, 40, 320, 150));
    EXPECT_EQ(grid.Node(3, 4), (GridPoint{110, 140})) << "beyond: laid again";
    EXPECT_EQ(grid.m_nCols, 25);
    CGridMesh empty;
    empty.SetOutline({});
    EXPECT_TRUE(empty.m_aOutline.empty());
    EXPECT_EQ(empty.m_rgnOutline.GetSafeHandle(), nullptr);
}

TEST(GridMesh, RebuildingTheRegionUsesTheExactBox)
{
    CGridMesh grid;
    grid.SetOutline(Rect(100, 50, 300, 150));
    grid.RebuildOutlineRegion();
    EXPECT_EQ(grid.m_rcBound.left, 100);
    EXPECT_EQ(grid.m_rcBound.bottom, 150);
    EXPECT_EQ(grid.m_nCols, 20);
    EXPECT_EQ(grid.m_nRows, 10);
}

class GridDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        CClientDC screen(nullptr);
        m_dc.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, 200, 200);
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, 200, 200, RGB(255, 255, 255));
    }
    void TearDown() override { m_dc.SelectObject(m_pOld); }
    int Changed()
    {
        int n = 0;
        for (int y = 0; y < 200; y++)
            for (int x = 0; x < 200; x++)
                n += m_dc.GetPixel(x, y) != RGB(255, 255, 255);
        return n;
    }
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

TEST_F(GridDrawing, ASecondDrawingErasesTheFirst)
{
    CGridMesh grid;
    grid.SetOutline(Rect(20, 20, 180, 180));
    grid.m_bShowGrid = TRUE;
    grid.m_bShowOutline = TRUE;
    grid.DrawGrid(&m_dc, 0, 0, 1.0);
    EXPECT_GT(Changed(), 1000);
    EXPECT_EQ(m_dc.GetPixel(25, 100), RGB(0, 0, 0)) << "a lattice line inside the outline";
    grid.DrawGrid(&m_dc, 0, 0, 1.0);
    EXPECT_EQ(Changed(), 0);
    grid.DrawOutline(&m_dc, -10, 0, 2.0);
    EXPECT_GT(Changed(), 0);
    grid.DrawOutline(&m_dc, -10, 0, 2.0);
    EXPECT_EQ(Changed(), 0);
    grid.m_bShowGrid = FALSE;
    grid.DrawGrid(&m_dc, 0, 0, 1.0);
    EXPECT_EQ(Changed(), 0) << "a hidden lattice draws nothing";
}

TEST_F(GridDrawing, TheLatticeLeavesANestedGridsAreaAlone)
{
    CGridMesh grid;
    grid.SetOutline(Rect(20, 20, 180, 180));
    grid.m_bShowGrid = TRUE;
    grid.m_rgnNested.CreateRectRgn(60, 60, 140, 140);
    grid.DrawGrid(&m_dc, 0, 0, 1.0);
    int nInside = 0, nOutside = 0;
    for (int y = 0; y < 200; y++) {
        for (int x = 0; x < 200; x++) {
            if (m_dc.GetPixel(x, y) == RGB(255, 255, 255))
                continue;
            (x >= 60 && x < 140 && y >= 60 && y < 140 ? nInside : nOutside)++;
        }
    }
    EXPECT_EQ(nInside, 0);
    EXPECT_GT(nOutside, 500);
}

TEST_F(GridDrawing, ADragAndALineEditDrawTheOldLatticeOutAndTheNewOneIn)
{
    CGridMesh grid;
    grid.SetOutline(Rect(20, 20, 180, 180));
    grid.m_bShowGrid = TRUE;
    grid.DrawGrid(&m_dc, 0, 0, 1.0);
    ASSERT_TRUE(grid.HitNode(60, 100));
    const int nRows = grid.m_nRows;
    grid.DragNode(&m_dc, 60, 96, gridGlideVertical, CPoint(0, 0), 1.0, TRUE, FALSE);
    EXPECT_EQ(grid.m_aNodes[(size_t)grid.m_nSelNode].y, 96);
    grid.EditLineInCell(65, 105, gridInsertHorizontal, &m_dc, CPoint(0, 0), 1.0);
    EXPECT_EQ(grid.m_nRows, nRows + 1);
    // Only the lattice as it is now is on the screen: drawing it once more clears it.
    grid.DrawGrid(&m_dc, 0, 0, 1.0);
    EXPECT_EQ(Changed(), 0);
}

TEST(GridMesh, ARecordComesBackAsItWent)
{
    GridRecord r;
    r.nCellWidth = 20;
    r.nCellHeight = 15;
    r.nAngle = 30;
    r.nDiaphaneity = 55;
    r.aOutline = Rect(10, 10, 60, 40);
    r.nCols = 1;
    r.nRows = 1;
    r.aNodes = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    r.aShapes = {{1, 1, 5, 5, 0}};
    CGridMesh* pGrid = CGridMesh::FromRecord(r);
    EXPECT_FALSE(pGrid->m_bShowGrid);
    EXPECT_FALSE(pGrid->m_bShowOutline);
    EXPECT_NE(pGrid->m_rgnOutline.GetSafeHandle(), nullptr);
    EXPECT_EQ(WriteGridFile({pGrid->ToRecord()}), WriteGridFile({r}));
    delete pGrid;
}

} // namespace
