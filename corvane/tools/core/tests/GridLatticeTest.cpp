// The lattice arithmetic: layout over a box at an angle, node drags with and without
// linkage, line insertion and deletion, line crossings and the rotations.
#include "GridLattice.h"

#include <gtest/gtest.h>

#include <ostream>

static std::ostream& operator<<(std::ostream& os, const GridPoint& p) { return os << "(" << p.x << ", " << p.y << ")"; }

namespace {

CGridLattice Laid(GridBox box, int cw, int ch, int angle)
{
    CGridLattice g;
    g.m_rcBound = box;
    EXPECT_TRUE(g.SetCellSize(cw, ch, angle));
    return g;
}

TEST(GridLattice, ABoxOf220By120AtTenPixelsGives22ColumnsAnd12RowsFromTheBottomLeft)
{
    // The outline x 100..300, y 50..150 widened to the left and down by 20.
    CGridLattice g = Laid({80, 50, 300, 170}, 10, 10, 0);
    EXPECT_EQ(g.m_nCols, 22);
    EXPECT_EQ(g.m_nRows, 12);
    ASSERT_EQ(g.m_aNodes.size(), 23u * 13u);
    EXPECT_EQ(g.Node(0, 0), (GridPoint{80, 170}));
    EXPECT_EQ(g.Node(1, 0), (GridPoint{80, 160}));
    EXPECT_EQ(g.Node(0, 22), (GridPoint{300, 170}));
    EXPECT_EQ(g.Node(12, 22), (GridPoint{300, 50}));
}

TEST(GridLattice, AnglesBecomeLineDirectionsFrom0To179)
{
    const int cases[][2] = {{0, 0}, {180, 0}, {90, 90}, {-45, 135}, {200, 20}, {135, 135}, {360, 0}, {-90, 90}, {179, 179}};
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseGridAngle(c[0]), c[1]) << c[0];
    CGridLattice g = Laid({0, 0, 100, 100}, 10, 10, -45);
    EXPECT_EQ(g.m_nAngle, 135);
}

TEST(GridLattice, RowsRunAlongTheAngleAndLieAboveEachOther)
{
    struct Case {
        int angle;
        int rowDx, rowDy;   // signs along row 0
        int stepDx, stepDy; // signs from a row to the one above
    } cases[] = {{135, 1, 1, 1, -1}, {45, 1, -1, -1, -1}, {0, 1, 0, 0, -1}};
    for (const Case& c : cases) {
        CGridLattice g = Laid({100, 100, 300, 200}, 10, 10, c.angle);
        ASSERT_GE(g.m_nCols, 2);
        ASSERT_GE(g.m_nRows, 2);
        auto sign = [](int v) { return (v > 0) - (v < 0); };
        EXPECT_EQ(sign(g.Node(0, 1).x - g.Node(0, 0).x), c.rowDx) << c.angle;
        EXPECT_EQ(sign(g.Node(0, 1).y - g.Node(0, 0).y), c.rowDy) << c.angle;
        EXPECT_EQ(sign(g.Node(1, 0).x - g.Node(0, 0).x), c.stepDx) << c.angle;
        EXPECT_EQ(sign(g.Node(1, 0).y - g.Node(0, 0).y), c.stepDy) << c.angle;
    }
    CGridLattice g = Laid({100, 100, 300, 200}, 10, 10, 135);
    EXPECT_EQ(g.Node(0, 1).x - g.Node(0, 0).x, 7) << "|cos 45| x 10";
}

TEST(GridLattice, CellsBelowOnePixelAreRefusedAndTheLatticeStays)
{
    CGridLattice g = Laid({0, 0, 40, 30}, 10, 10, 0);
    const std::vector<GridPoint> before = g.m_aNodes;
    for (auto size : {std::make_pair(0, 10), std::make_pair(10, 0), std::make_pair(-3, 5)}) {
        EXPECT_FALSE(g.SetCellSize(size.first, size.second, 0));
        EXPECT_EQ(g.m_aNodes, before);
        EXPECT_EQ(g.m_nCols, 4);
    }
    CGridLattice huge;
    huge.m_rcBound = {-2000000000, -2000000000, 2000000000, 2000000000};
    EXPECT_FALSE(huge.SetCellSize(1, 1, 0)) << "a lattice beyond the limit";
    EXPECT_TRUE(huge.m_aNodes.empty());
}

TEST(GridLattice, AnInsertedRowLiesHalfwayAndDeletingItRestoresTheNodes)
{
    CGridLattice g = Laid({0, 0, 30, 20}, 10, 10, 0);
    ASSERT_EQ(g.m_nRows, 2);
    g.Node(1, 1) = GridPoint{13, 11};
    const std::vector<GridPoint> before = g.m_aNodes;
    ASSERT_TRUE(g.InsertRow(1));
    EXPECT_EQ(g.m_nRows, 3);
    EXPECT_EQ(g.Node(1, 0), (GridPoint{0, 15}));
    EXPECT_EQ(g.Node(1, 1), (GridPoint{11, 15})) << "midpoints truncated";
    EXPECT_EQ(g.Node(2, 1), (GridPoint{13, 11}));
    ASSERT_TRUE(g.DeleteRow(1));
    EXPECT_EQ(g.m_aNodes, before);
    ASSERT_TRUE(g.InsertColumn(2));
    EXPECT_EQ(g.m_nCols, 4);
    EXPECT_EQ(g.Node(0, 2), (GridPoint{15, 20}));
    ASSERT_TRUE(g.DeleteColumn(2));
    EXPECT_EQ(g.m_aNodes, before);
    EXPECT_FALSE(g.InsertRow(0));
    EXPECT_FALSE(g.InsertRow(3));
    EXPECT_FALSE(g.DeleteColumn(4));
}

TEST(GridLattice, EditingLinesThroughTheCellUnderThePoint)
{
    struct Case {
        const char* name;
        int x, y, mode;
        int rows, cols;
        GridPoint node00;
    } cases[] = {
        {"insert horizontal", 5, 15, gridInsertHorizontal, 3, 3, {0, 20}},
        {"insert vertical", 15, 5, gridInsertVertical, 2, 4, {0, 20}},
        {"delete horizontal halfway takes the lower index", 5, 15, gridDeleteHorizontal, 1, 3, {0, 10}},
        {"delete horizontal nearer the upper line", 5, 12, gridDeleteHorizontal, 1, 3, {0, 20}},
        {"delete vertical halfway takes the left line", 5, 15, gridDeleteVertical, 2, 2, {10, 20}},
        {"delete vertical nearer the right line", 8, 15, gridDeleteVertical, 2, 2, {0, 20}},
        {"outside every cell", 50, 50, gridDeleteHorizontal, 2, 3, {0, 20}},
    };
    for (const Case& c : cases) {
        CGridLattice g = Laid({0, 0, 30, 20}, 10, 10, 0);
        g.EditLine(c.x, c.y, c.mode);
        EXPECT_EQ(g.m_nRows, c.rows) << c.name;
        EXPECT_EQ(g.m_nCols, c.cols) << c.name;
        EXPECT_EQ(g.Node(0, 0), c.node00) << c.name;
        EXPECT_TRUE(g.HasLattice()) << c.name;
    }
}

TEST(GridLattice, LineCrossings)
{
    CGridLattice g = Laid({0, 0, 100, 100}, 10, 10, 0);
    struct Case {
        const char* name;
        GridPoint a, b, c, d, want;
    } cases[] = {
        {"vertical column against a slanted line", {40, 0}, {40, 100}, {0, 100}, {100, 0}, {40, 60}},
        {"slanted line against a vertical one", {0, 100}, {100, 0}, {40, 0}, {40, 100}, {-1, -1}},
        {"two slanted lines", {0, 100}, {100, 0}, {0, 0}, {100, 100}, {50, 50}},
        {"horizontal against slanted", {0, 30}, {100, 30}, {0, 100}, {100, 0}, {70, 30}},
        {"horizontal against vertical", {0, 30}, {100, 30}, {20, 0}, {20, 90}, {20, 30}},
        {"two parallel horizontals", {0, 30}, {100, 30}, {0, 60}, {100, 60}, {-1, -1}},
        {"two verticals", {10, 0}, {10, 50}, {20, 0}, {20, 50}, {-1, -1}},
        {"slanted lines that do not meet within the first", {0, 100}, {10, 90}, {0, 0}, {100, 100}, {-1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.IntersectLines(c.a, c.b, c.c, c.d), c.want) << c.name;
}

TEST(GridLattice, GlidingFollowsTheNeighboursLineAndLinkageTakesOneSideAlong)
{
    struct Case {
        const char* name;
        int mode;
        bool noCtrl, linkage;
        GridPoint to;
        GridPoint sel, above, below;
    } cases[] = {
        // Node (1, 1) at (10, 20) between (10, 10) above and (10, 30) below.
        {"up and down", gridGlideVertical, true, false, {50, 14}, {10, 14}, {10, 10}, {10, 30}},
        {"clamped at the node above", gridGlideVertical, true, false, {10, -40}, {10, 10}, {10, 10}, {10, 30}},
        {"linkage moves the nodes above", gridGlideVertical, true, true, {10, 24}, {10, 24}, {10, 14}, {10, 30}},
        {"linkage with Ctrl the nodes below", gridGlideVertical, false, true, {10, 24}, {10, 24}, {10, 10}, {10, 34}},
        {"left and right", gridGlideHorizontal, true, false, {16, 90}, {16, 20}, {10, 10}, {10, 30}},
        {"both at once goes to the pointer, its column re-projected", gridAdjustBoth, true, false, {13, 22}, {13, 22}, {11, 10}, {12, 30}},
    };
    for (const Case& c : cases) {
        CGridLattice g = Laid({0, 0, 40, 40}, 10, 10, 0);
        ASSERT_TRUE(g.HitNode(11, 21));
        ASSERT_EQ(g.m_nSelNode, g.NodeIndex(2, 1));
        g.MoveNode(c.to.x, c.to.y, c.mode, c.noCtrl, c.linkage);
        EXPECT_EQ(g.Node(2, 1), c.sel) << c.name;
        EXPECT_EQ(g.Node(3, 1), c.above) << c.name;
        EXPECT_EQ(g.Node(1, 1), c.below) << c.name;
    }
}

TEST(GridLattice, ANodeWithoutALineToGlideAlongStays)
{
    // One row of nodes: up and down are the node itself; one column: left and right.
    CGridLattice flat = Laid({0, 0, 30, 0}, 10, 10, 0);
    ASSERT_EQ(flat.m_nRows, 0);
    ASSERT_TRUE(flat.HitNode(10, 0));
    flat.MoveNode(12, 7, gridGlideVertical, true, true);
    EXPECT_EQ(flat.Node(0, 1), (GridPoint{10, 0}));
    CGridLattice thin = Laid({0, 0, 0, 30}, 10, 10, 0);
    ASSERT_EQ(thin.m_nCols, 0);
    ASSERT_TRUE(thin.HitNode(0, 20));
    thin.MoveNode(7, 18, gridGlideHorizontal, true, true);
    EXPECT_EQ(thin.Node(1, 0), (GridPoint{0, 20}));
    EXPECT_FALSE(thin.HitNode(500, 500));
}

TEST(GridLattice, AdjustingALineBringsTheRowOntoTheLinesToItsEnds)
{
    CGridLattice g = Laid({0, 0, 40, 40}, 10, 10, 0);
    ASSERT_TRUE(g.HitNode(20, 20));
    g.MoveNode(20, 12, gridAdjustHorizontal, true, false);
    EXPECT_EQ(g.Node(2, 2), (GridPoint{20, 12}));
    EXPECT_EQ(g.Node(2, 1), (GridPoint{10, 16})) << "on the line from (0, 20) to (20, 12)";
    EXPECT_EQ(g.Node(2, 3), (GridPoint{30, 16}));
    EXPECT_EQ(g.Node(2, 0), (GridPoint{0, 20})) << "the ends stay";
    CGridLattice v = Laid({0, 0, 40, 40}, 10, 10, 0);
    ASSERT_TRUE(v.HitNode(20, 20));
    v.MoveNode(28, 20, gridAdjustVertical, true, false);
    EXPECT_EQ(v.Node(2, 2), (GridPoint{28, 20}));
    EXPECT_EQ(v.Node(3, 2), (GridPoint{24, 10}));
    EXPECT_EQ(v.Node(1, 2), (GridPoint{24, 30}));
}

TEST(GridLattice, PartialRotationRelaysTheBlockAndLeavesTheRest)
{
    CGridLattice g = Laid({0, 0, 40, 40}, 10, 10, 0);
    const std::vector<GridPoint> regular = g.m_aNodes;
    g.Node(2, 2) = GridPoint{23, 17};
    g.Node(4, 4) = GridPoint{41, -1};
    ASSERT_TRUE(g.PickRotateNode(0, 40, 1));  // pivot (0, 0)
    ASSERT_TRUE(g.PickRotateNode(0, 10, 2));  // row 3: three rows up
    ASSERT_TRUE(g.PickRotateNode(30, 40, 3)); // column 3
    EXPECT_EQ(g.m_nRotRows, -3);
    EXPECT_EQ(g.m_nRotCols, 3);
    g.RotatePart(0);
    EXPECT_EQ(g.Node(2, 2), regular[(size_t)g.NodeIndex(2, 2)]);
    EXPECT_EQ(g.Node(4, 4), (GridPoint{41, -1})) << "outside the block";
    g.RotatePart(90);
    EXPECT_EQ(g.Node(0, 1), (GridPoint{0, 30}));
    EXPECT_EQ(g.Node(1, 0), (GridPoint{-10, 40}));
}

TEST(GridLattice, ADividingLineIsPickedNearItAndRotatesTheSideBeyondIt)
{
    CGridLattice g = Laid({0, 0, 40, 40}, 10, 10, 0);
    EXPECT_TRUE(g.HitLine(15, 41, false, 1.0));
    EXPECT_EQ(g.m_nHitRow, 0);
    EXPECT_EQ(g.m_nHitCol, -1);
    EXPECT_TRUE(g.HitLine(42, 70, true, 2.0)) << "zoomed: (21, 35)";
    EXPECT_EQ(g.m_nHitCol, 2);
    EXPECT_TRUE(g.m_bLineSide);
    EXPECT_FALSE(g.HitLine(15, 25, false, 1.0));
    ASSERT_TRUE(g.HitLine(21, 35, true, 1.0));
    g.SetDividingRotation(0);
    EXPECT_EQ(g.m_nRotPivot, g.NodeIndex(1, 2));
    EXPECT_EQ(g.m_nRotRows, -2);
    EXPECT_EQ(g.m_nRotCols, 1);
    EXPECT_EQ(g.Node(3, 3), (GridPoint{30, 10}));
}

} // namespace
