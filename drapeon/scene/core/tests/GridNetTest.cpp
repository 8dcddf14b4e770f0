// Editing a grid's net: lines inserted by count and by double-click, lines deleted with the
// scene's points kept while anything holds them, selection and its stepping, moves, rotation,
// orientation, the edge curve, equality, copies and scaling.
#include "GridSurface.h"
#include "OutlineRing.h"
#include "SceneDoubles.h"

#include <cmath>

namespace {

// A grid that counts its display list builds and can pretend to be bound.
class CCountingGrid : public CGridSurface {
public:
    void BuildDisplayList() override { m_nDisplayLists++; }
    bool HasBoundOutlines() const override { return m_bBound; }
    int m_nDisplayLists = 0;
    bool m_bBound = false;
};

class GridNet : public SceneTest {
protected:
    // n rows of k points, `step` apart, the first row on top at y = 0.
    void MakeNet(CGridSurface& grid, int n, int k, float step = 10)
    {
        grid.m_net.assign(n, CPointRow());
        for (int i = 0; i < n; i++)
            for (int j = 0; j < k; j++)
                grid.m_net[i].push_back(Point(j * step, -i * step));
    }
    static std::vector<std::vector<float>> Xs(const CGridSurface& grid)
    {
        std::vector<std::vector<float>> xs;
        for (const CPointRow& row : grid.m_net) {
            xs.emplace_back();
            for (const CControlPoint* p : row)
                xs.back().push_back(p->m_fX);
        }
        return xs;
    }
};

TEST_F(GridNet, InsertingLinesByCount)
{
    CGridSurface grid;
    CPointRow three = {Point(0, 5), Point(10, 5), Point(20, 5)};
    // The first row makes the net; rows after it keep its length.
    EXPECT_FALSE(grid.InsertNetLine(CGridSurface::lineRow, 1, three, 1));
    EXPECT_FALSE(grid.InsertNetLine(CGridSurface::lineRow, 0, CPointRow(), 1));
    EXPECT_FALSE(grid.InsertNetLine(CGridSurface::lineRow, 0, {Point(0, 0), nullptr}, 1));
    ASSERT_TRUE(grid.InsertNetLine(CGridSurface::lineRow, 0, three, 4)); // the order is not used
    EXPECT_EQ(grid.m_net, CPointNet({three}));
    CPointRow below = {Point(0, -5), Point(10, -5), Point(20, -5)};
    ASSERT_TRUE(grid.InsertNetLine(CGridSurface::lineRow, 0, below, 1));
    EXPECT_EQ(grid.m_net[1], below);
    // Ragged rows and places outside the net are refused.
    EXPECT_FALSE(grid.InsertNetLine(CGridSurface::lineRow, 1, {Point(0, -9), Point(9, -9)}, 1));
    EXPECT_FALSE(grid.InsertNetLine(CGridSurface::lineRow, 2, below, 1));
    EXPECT_FALSE(grid.InsertNetLine(CGridSurface::lineRow, -2, below, 1));
    // Order 4 reverses a row; index -1 puts it first.
    CPointRow top = {Point(20, 15), Point(10, 15), Point(0, 15)};
    ASSERT_TRUE(grid.InsertNetLine(CGridSurface::lineRow, -1, top, 4));
    EXPECT_EQ(grid.m_net[0], CPointRow({top[2], top[1], top[0]}));
    EXPECT_EQ(grid.m_net[1], three);
    ASSERT_EQ(grid.m_net.size(), 3u);

    // A column takes one point per row; order 2 reverses it.
    CPointRow column = {Point(5, 15), Point(5, 5), Point(5, -5)};
    EXPECT_FALSE(grid.InsertNetLine(CGridSurface::lineColumn, 0, {column[0], column[1]}, 1));
    EXPECT_FALSE(grid.InsertNetLine(CGridSurface::lineColumn, 3, column, 1));
    ASSERT_TRUE(grid.InsertNetLine(CGridSurface::lineColumn, 0, column, 1));
    for (int r = 0; r < 3; r++) {
        ASSERT_EQ(grid.m_net[r].size(), 4u);
        EXPECT_EQ(grid.m_net[r][1], column[r]) << r;
    }
    CPointRow reversed = {Point(25, -5), Point(25, 5), Point(25, 15)};
    ASSERT_TRUE(grid.InsertNetLine(CGridSurface::lineColumn, 3, reversed, 2));
    for (int r = 0; r < 3; r++)
        EXPECT_EQ(grid.m_net[r][4], reversed[2 - r]) << r;
    EXPECT_FALSE(grid.InsertNetLine(12345, 0, column, 1));

    // A column needs rows of two points at least.
    CGridSurface narrow;
    narrow.m_net = {{Point(0, 0)}, {Point(0, -10)}};
    EXPECT_FALSE(narrow.InsertNetLine(CGridSurface::lineColumn, 0, {Point(5, 0), Point(5, -10)}, 1));
}

TEST_F(GridNet, ADoubleClickOnTheBoundaryInsertsALineThroughIt)
{
    struct Case {
        const char* name;
        float x, y;
        int rows, points;    // the net after
        bool bColumn;        // a column (else a row) ...
        int index;           // ... at this index
        float along;         // where the new line crosses: x of a column, y of a row
    } cases[] = {
        {"top, second patch column", 15, 0, 3, 4, true, 2, 15},
        {"bottom, first patch column", 5, -20, 3, 4, true, 1, 5},
        {"right, first patch row", 20, -5, 4, 3, false, 1, -5},
        {"left, second patch row", 0, -13, 4, 3, false, 2, -13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGridSurface grid;
        MakeNet(grid, 3, 3);
        grid.BuildPatches();
        const int nBefore = m_points.Count();
        ASSERT_TRUE(grid.InsertNetLineAt(ClickAt(c.x, c.y)));
        ASSERT_EQ((int)grid.m_net.size(), c.rows);
        for (const CPointRow& row : grid.m_net)
            ASSERT_EQ((int)row.size(), c.points);
        const float tolerance = 10.0f / (grid.m_nSampleRows - 1);
        if (c.bColumn) {
            EXPECT_EQ(m_points.Count(), nBefore + 3);
            // One new point on each row, in the rows' order.
            for (int r = 0; r < 3; r++) {
                const CControlPoint* p = grid.m_net[r][c.index];
                EXPECT_TRUE(m_points.HasPoint(p));
                EXPECT_FLOAT_EQ(p->m_fY, -10.0f * r) << r;
                EXPECT_NEAR(p->m_fX, c.along, tolerance) << r;
            }
        } else {
            EXPECT_EQ(m_points.Count(), nBefore + 3);
            // Collected from the boundary hit, they end up left to right.
            for (int k = 0; k < 3; k++) {
                const CControlPoint* p = grid.m_net[c.index][k];
                EXPECT_FLOAT_EQ(p->m_fX, 10.0f * k) << k;
                EXPECT_NEAR(p->m_fY, c.along, tolerance) << k;
            }
        }
        // The rest of the net is where it was.
        EXPECT_FLOAT_EQ(grid.m_net[0][0]->m_fX, 0);
        EXPECT_FLOAT_EQ(grid.m_net.back().back()->m_fY, -20);
    }
}

TEST_F(GridNet, InsertionNeedsABoundaryHitAndNoLineSelected)
{
    CGridSurface grid;
    EXPECT_FALSE(grid.InsertNetLineAt(ClickAt(0, 0))); // no net
    MakeNet(grid, 3, 3);
    EXPECT_FALSE(grid.InsertNetLineAt(ClickAt(0, 0))); // no patches yet
    grid.BuildPatches();
    const int nBefore = m_points.Count();
    EXPECT_FALSE(grid.InsertNetLineAt(ClickAt(5, -5)));  // inside
    EXPECT_FALSE(grid.InsertNetLineAt(ClickAt(40, -5))); // outside
    grid.m_nSelectedLine = 1;
    grid.m_bRowSelected = 1;
    EXPECT_FALSE(grid.InsertNetLineAt(ClickAt(15, 0)));
    EXPECT_EQ(grid.m_net.size(), 3u);
    EXPECT_EQ(m_points.Count(), nBefore);
}

TEST_F(GridNet, OnlyInnerRowsAndColumnsButTheFirstCanBeDeleted)
{
    struct Case {
        const char* name;
        int rows, points;
        float x, y;
        bool bDeleted;
        int rowsAfter, pointsAfter;
        float firstMissing; // y of the row, or x of the column, that went
    } cases[] = {
        {"two rows have no inner row", 2, 3, 5, -10, false, 2, 3, 0},
        {"a 2 x 2 net has no inner line", 2, 2, 10, -5, false, 2, 2, 0},
        {"row 1 of four", 4, 3, 5, -10, true, 3, 3, -10},
        {"row 2 of four", 4, 3, 15, -20, true, 3, 3, -20},
        {"not the first row", 4, 3, 5, 0, false, 4, 3, 0},
        {"not the last row", 4, 3, 5, -30, false, 4, 3, 0},
        {"an inner column", 3, 4, 10, -5, true, 3, 3, 10},
        {"the last column", 3, 4, 30, -15, true, 3, 3, 30},
        {"not the first column", 3, 4, 0, -5, false, 3, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGridSurface grid;
        MakeNet(grid, c.rows, c.points);
        grid.BuildPatches();
        EXPECT_EQ(grid.DeleteNetLineAt(ClickAt(c.x, c.y)), c.bDeleted);
        ASSERT_EQ((int)grid.m_net.size(), c.rowsAfter);
        for (const CPointRow& row : grid.m_net) {
            ASSERT_EQ((int)row.size(), c.pointsAfter);
            for (const CControlPoint* p : row)
                if (c.bDeleted) {
                    EXPECT_NE(c.rows != c.rowsAfter ? p->m_fY : p->m_fX, c.firstMissing);
                }
        }
        if (c.bDeleted) {
            // The old patches went with the line; the net builds again.
            EXPECT_EQ(grid.GetPatchCount(), 0);
            grid.BuildPatches();
            EXPECT_EQ(grid.GetPatchCount(), (c.rowsAfter - 1) * (c.pointsAfter - 1));
        }
    }
}

TEST_F(GridNet, ADeletedLineTakesOnlyThePointsNothingElseHolds)
{
    CGridSurface grid, other;
    COutlineRing outline;
    MakeNet(grid, 4, 3);
    CPointRow row1 = grid.m_net[1];
    // The first point is also a node of another grid, the second a point of an outline; the
    // third is only in this grid's net and edge curve.
    other.m_net = {{row1[0], Point(50, 0)}, {Point(40, -10), Point(50, -10)}};
    outline.m_points = {row1[1], Point(0, 40), Point(10, 40)};
    grid.m_edgePoints = {Point(0, -35), row1[2]};
    m_points.AddHolder(&grid);
    m_points.AddHolder(&other);
    m_points.AddHolder(&outline);
    grid.BuildPatches();
    const int nBefore = m_points.Count();
    ASSERT_TRUE(grid.DeleteNetLineAt(ClickAt(15, -10)));
    EXPECT_EQ(m_points.Count(), nBefore - 1);
    EXPECT_TRUE(m_points.HasPoint(row1[0]));
    EXPECT_TRUE(m_points.HasPoint(row1[1]));
    EXPECT_FALSE(m_points.HasPoint(row1[2]));
    EXPECT_EQ(grid.m_edgePoints.size(), 1u);
    EXPECT_EQ(other.m_net[0][0], row1[0]);

    // Without a selected layer no point goes.
    m_view.m_bLayerSelected = false;
    CGridSurface lone;
    MakeNet(lone, 4, 3);
    m_points.AddHolder(&lone);
    lone.BuildPatches();
    const int nNow = m_points.Count();
    ASSERT_TRUE(lone.DeleteNetLineAt(ClickAt(15, -20)));
    EXPECT_EQ(lone.m_net.size(), 3u);
    EXPECT_EQ(m_points.Count(), nNow);
}

TEST_F(GridNet, SelectingAndSteppingALine)
{
    CCountingGrid grid;
    MakeNet(grid, 4, 3);
    grid.BuildPatches();
    auto dirtyRows = [&]() {
        std::vector<int> rows;
        for (int i = 0; i < (int)grid.m_patches.size(); i++)
            if (grid.m_patches[i][0]->IsDirty())
                rows.push_back(i);
        return rows;
    };
    grid.SelectRowAt(grid.m_net[3][1], 1);
    EXPECT_EQ(grid.m_bRowSelected, 1);
    EXPECT_EQ(grid.m_nSelectedLine, 3);
    EXPECT_EQ(grid.m_nDisplayLists, 1);
    EXPECT_EQ(dirtyRows(), std::vector<int>({2}));
    // Stepping stays within the net; columns do not step a row.
    grid.MarkLinePatches(CGridSurface::stepRow, 1);
    EXPECT_EQ(grid.m_nSelectedLine, 3);
    grid.MarkLinePatches(CGridSurface::stepColumn, -1);
    EXPECT_EQ(grid.m_nSelectedLine, 3);
    for (int i = 0; i < 5; i++)
        grid.MarkLinePatches(CGridSurface::stepRow, -1);
    EXPECT_EQ(grid.m_nSelectedLine, 0);
    // A point no row holds selects nothing.
    CControlPoint stranger;
    grid.SelectRowAt(&stranger, 1);
    EXPECT_EQ(grid.m_nSelectedLine, 0);

    EXPECT_EQ(grid.SelectColumnAt(grid.m_net[2][2], 1), 3);
    EXPECT_EQ(grid.m_bRowSelected, 0);
    EXPECT_EQ(grid.m_bColumnSelected, 1);
    EXPECT_EQ(grid.m_nSelectedLine, 2);
    grid.MarkLinePatches(CGridSurface::stepColumn, 1);
    EXPECT_EQ(grid.m_nSelectedLine, 2);
    EXPECT_EQ(grid.SelectColumnAt(&stranger, 1), 0);
    const int nLists = grid.m_nDisplayLists;
    grid.ClearLineSelection();
    EXPECT_EQ(grid.m_nSelectedLine, -1);
    EXPECT_FALSE(grid.IsLineSelected());
    EXPECT_EQ(grid.m_nDisplayLists, nLists + 1);
    grid.ClearLineSelection(); // nothing was selected: no rebuild
    EXPECT_EQ(grid.m_nDisplayLists, nLists + 1);
}

TEST_F(GridNet, MovingTheSelectedLineMarksThePatchesOnBothSides)
{
    CGridSurface grid;
    MakeNet(grid, 4, 3);
    grid.BuildPatches();
    grid.SelectRowAt(grid.m_net[1][0], 1);
    for (auto& row : grid.m_patches)
        for (auto& patch : row)
            patch->Build();
    grid.MoveSelectedLine(1, 2);
    for (int k = 0; k < 3; k++) {
        EXPECT_FLOAT_EQ(grid.m_net[1][k]->m_fX, 10.0f * k + 1);
        EXPECT_FLOAT_EQ(grid.m_net[1][k]->m_fY, -8);
    }
    EXPECT_FLOAT_EQ(grid.m_net[2][0]->m_fY, -20);
    EXPECT_TRUE(grid.m_patches[0][1]->IsDirty());
    EXPECT_TRUE(grid.m_patches[1][0]->IsDirty());
    EXPECT_FALSE(grid.m_patches[2][0]->IsDirty());
    EXPECT_EQ(grid.m_bMeshBuilt, 0);
    // A column moves its point of every row.
    grid.SelectColumnAt(grid.m_net[0][2], 1);
    grid.MoveSelectedLine(-1, 0);
    for (int r = 0; r < 4; r++)
        EXPECT_FLOAT_EQ(grid.m_net[r][2]->m_fX, r == 1 ? 20 : 19) << r;
}

TEST_F(GridNet, NormalizingKeepsTheSharedObjectsInTheirPlaces)
{
    CGridSurface grid;
    // Drawn right to left and bottom up: the first row is the lowest.
    grid.m_net = {{Point(20, -10), Point(10, -10), Point(0, -10)}, {Point(20, 0), Point(10, 0), Point(0, 0)}};
    CControlPoint* first = grid.m_net[0][0];
    first->m_bSelected = 1;
    // An outline shares the first point: the object stays in it and in the net.
    COutlineRing outline;
    outline.m_points = {first};
    grid.NormalizeOrientation();
    EXPECT_EQ(grid.m_net[0][0], first);
    EXPECT_EQ(outline.m_points[0], first);
    EXPECT_EQ(Xs(grid), std::vector<std::vector<float>>({{0, 10, 20}, {0, 10, 20}}));
    for (int k = 0; k < 3; k++) {
        EXPECT_FLOAT_EQ(grid.m_net[0][k]->m_fY, 0);
        EXPECT_FLOAT_EQ(grid.m_net[1][k]->m_fY, -10);
    }
    EXPECT_FLOAT_EQ(first->m_fX, 0);
    EXPECT_FLOAT_EQ(first->m_fY, 0);
    EXPECT_EQ(first->m_bSelected, 1); // each object keeps its own selection
    EXPECT_EQ(grid.m_net[1][2]->m_bSelected, 0);
    // A net in its normal orientation stays as it is.
    grid.NormalizeOrientation();
    EXPECT_EQ(Xs(grid), std::vector<std::vector<float>>({{0, 10, 20}, {0, 10, 20}}));
    EXPECT_FLOAT_EQ(first->m_fY, 0);
}

TEST_F(GridNet, RotationStartsFromTheSnapshotAndLeavesTheCentre)
{
    CGridSurface grid;
    MakeNet(grid, 2, 2);
    grid.BuildPatches();
    CControlPoint centre = *grid.m_net[0][0];
    grid.SnapshotNet();
    grid.RotateFromSnapshot(45, centre);
    grid.RotateFromSnapshot(90, centre); // the total angle, not another 90
    EXPECT_FLOAT_EQ(grid.m_net[0][0]->m_fX, 0);
    EXPECT_FLOAT_EQ(grid.m_net[0][0]->m_fY, 0);
    EXPECT_NEAR(grid.m_net[0][1]->m_fX, 0, 1e-4);
    EXPECT_NEAR(grid.m_net[0][1]->m_fY, 10, 1e-4);
    EXPECT_NEAR(grid.m_net[1][0]->m_fX, 10, 1e-4);
    EXPECT_NEAR(grid.m_net[1][0]->m_fY, 0, 1e-4);
    EXPECT_EQ(grid.m_bMeshBuilt, 0);
    EXPECT_TRUE(grid.m_patches[0][0]->IsDirty());
}

TEST_F(GridNet, HandlesOfEveryNetPoint)
{
    CGridSurface grid;
    MakeNet(grid, 2, 2);
    for (const CPointRow& row : grid.m_net)
        for (CControlPoint* p : row) {
            p->m_fLength1 = 3;
            p->m_fLength2 = 6;
            p->m_bSelected = 1;
        }
    grid.SwapAllHandles();
    EXPECT_FLOAT_EQ(grid.m_net[1][1]->m_fLength1, 6);
    grid.ScaleAllHandles(1.5f);
    EXPECT_FLOAT_EQ(grid.m_net[0][1]->m_fLength1, 4);
    EXPECT_FLOAT_EQ(grid.m_net[0][1]->m_fLength2, 2);
    grid.HideHandles();
    for (const CPointRow& row : grid.m_net)
        for (const CControlPoint* p : row)
            EXPECT_EQ(p->m_bSelected, 0);
}

TEST_F(GridNet, TheEdgeCurve)
{
    CGridSurface grid;
    MakeNet(grid, 2, 3);
    CControlPoint* p = Point(5, -15);
    grid.InsertEdgePoint(p, 0); // no edge curve yet: nothing
    EXPECT_TRUE(grid.m_edgePoints.empty());
    grid.m_edgePoints = {Point(0, -20), Point(20, -20)};
    grid.m_bMeshBuilt = 1;
    grid.InsertEdgePoint(p, 3); // past the end
    EXPECT_EQ(grid.m_edgePoints.size(), 2u);
    grid.InsertEdgePoint(p, 1);
    EXPECT_EQ(grid.m_edgePoints[1], p);
    EXPECT_EQ(p->m_nType, CControlPoint::pointCurveToggled);
    EXPECT_EQ(grid.m_bMeshBuilt, 0);
    grid.m_edgePoints.push_back(p);
    grid.RemoveEdgePoint(p);
    EXPECT_EQ(grid.m_edgePoints.size(), 2u);
}

TEST_F(GridNet, PickingTheFirstOrLastRowAsACurve)
{
    CCountingGrid grid;
    MakeNet(grid, 2, 3); // rows at y 0 and -10
    CPointArray preview;
    EXPECT_FALSE(grid.SelectLastRow(ClickAt(10, -10), preview)); // no edge curve
    // The edge curve shares a point with the last row.
    CControlPoint* shared = Point(20, -10);
    *shared = *grid.m_net[1][2];
    grid.m_edgePoints = {Point(0, -12), shared};
    ASSERT_TRUE(grid.SelectLastRow(ClickAt(10, -10.5f), preview));
    ASSERT_EQ(preview.size(), 3u);
    EXPECT_FLOAT_EQ(preview[1].m_fY, -10);
    EXPECT_EQ(grid.m_selectedEdgeRow, grid.m_net[1]);
    // Near the first row.
    ASSERT_TRUE(grid.SelectLastRow(ClickAt(12, 0.5f), preview));
    EXPECT_FLOAT_EQ(preview[0].m_fY, 0);
    EXPECT_EQ(grid.m_selectedEdgeRow, grid.m_net[0]);
    // Far from both: false, the first row kept.
    EXPECT_FALSE(grid.SelectLastRow(ClickAt(10, -5), preview));
    EXPECT_TRUE(preview.empty());
    EXPECT_EQ(grid.m_selectedEdgeRow, grid.m_net[0]);
    // The drag's preview and its end.
    grid.TrackSelectedEdge(0, 3, preview);
    ASSERT_FALSE(preview.empty());
    EXPECT_FLOAT_EQ(preview.front().m_fY, 3);
    EXPECT_FLOAT_EQ(grid.m_net[0][0]->m_fY, 0);
    grid.MoveSelectedEdge(1, 3);
    EXPECT_FLOAT_EQ(grid.m_net[0][0]->m_fX, 1);
    EXPECT_FLOAT_EQ(grid.m_net[0][2]->m_fY, 3);
    // Bound grids are dragged through their outlines.
    grid.m_bBound = true;
    EXPECT_FALSE(grid.SelectLastRow(ClickAt(12, 3), preview));
}

TEST_F(GridNet, EqualNetsAreTheSameShapeWithEqualPoints)
{
    CGridSurface a, b, empty;
    MakeNet(a, 2, 3);
    MakeNet(b, 2, 3);
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(empty.IsEqual(empty));
    EXPECT_FALSE(a.IsEqual(empty));
    b.m_net[1][2]->m_fZ = 1;
    EXPECT_FALSE(a.IsEqual(b));
    b.m_net[1][2]->m_fZ = 0;
    b.m_net[1][2]->m_nType = CControlPoint::pointCurve; // the type is not compared
    EXPECT_TRUE(a.IsEqual(b));
    b.m_net[1].pop_back();
    EXPECT_FALSE(a.IsEqual(b));
    b.m_net.pop_back();
    EXPECT_FALSE(a.IsEqual(b));
}

TEST_F(GridNet, AMirroredCopyLiesToTheRightOfItsSource)
{
    CGridSurface source;
    source.m_net = {{Point(0, 0), Point(4, 0), Point(10, 0)}, {Point(0, -10), Point(4, -10), Point(10, -10)}};
    source.m_net[0][1]->m_fLength1 = 7;
    source.m_edgePoints = {Point(0, -12)};
    const int nBefore = m_points.Count();
    CGridSurface copy;
    copy.CopyNetFrom(source, true);
    EXPECT_EQ(m_points.Count(), nBefore + 6);
    EXPECT_EQ(Xs(copy), std::vector<std::vector<float>>({{10, 16, 20}, {10, 16, 20}}));
    EXPECT_FLOAT_EQ(copy.m_net[0][1]->m_fLength1, 7); // handles as they are
    EXPECT_NE(copy.m_net[0][1], source.m_net[0][1]);
    EXPECT_EQ(copy.m_edgePoints, source.m_edgePoints); // shared
    CGridSurface plain;
    plain.CopyNetFrom(source, false);
    EXPECT_EQ(Xs(plain), Xs(source));
    EXPECT_TRUE(plain.IsEqual(source));
}

TEST_F(GridNet, ScalingMovesEveryPointOnce)
{
    CGridSurface grid;
    EXPECT_FALSE(grid.ScaleAbout(ClickAt(0, 0), 2, 2));
    MakeNet(grid, 2, 2);
    // An adjacent face's grid: its last row is also its edge curve.
    grid.m_edgePoints = {grid.m_net[1][0], grid.m_net[1][1], Point(5, -12)};
    grid.m_bMeshBuilt = 1;
    ASSERT_TRUE(grid.ScaleAbout(ClickAt(0, -10), 2, 3));
    EXPECT_EQ(Xs(grid), std::vector<std::vector<float>>({{0, 20}, {0, 20}}));
    EXPECT_FLOAT_EQ(grid.m_net[0][0]->m_fY, 20);
    EXPECT_FLOAT_EQ(grid.m_net[1][1]->m_fY, -10);
    EXPECT_FLOAT_EQ(grid.m_edgePoints[2]->m_fX, 10);
    EXPECT_FLOAT_EQ(grid.m_edgePoints[2]->m_fY, -16);
    EXPECT_EQ(grid.m_bMeshBuilt, 0);
}

} // namespace
