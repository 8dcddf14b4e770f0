// The grid's mesh pipeline: patches from the net, the adaptive sample count and its limits, the
// joined mesh, relief, the edge fit, normals by mode, texture coordinates, bounds and the
// texture size.
#include "GridSurface.h"
#include "SceneDoubles.h"

#include <cmath>

namespace {

struct XY {
    float x, y;
};

class GridSurface : public SceneTest {
protected:
    // A net of scene points without tangents, row by row.
    void MakeNet(CGridSurface& grid, const std::vector<std::vector<XY>>& rows)
    {
        grid.m_net.clear();
        for (const auto& row : rows) {
            grid.m_net.emplace_back();
            for (XY xy : row)
                grid.m_net.back().push_back(Point(xy.x, xy.y));
        }
    }
    // A net of n rows of k points, `step` apart, the first row on top.
    void MakeRegularNet(CGridSurface& grid, int n, int k, float step)
    {
        std::vector<std::vector<XY>> rows(n);
        for (int i = 0; i < n; i++)
            for (int j = 0; j < k; j++)
                rows[i].push_back({j * step, -i * step});
        MakeNet(grid, rows);
    }
};

TEST_F(GridSurface, TheMeshSizeFollowsTheNetAndTheSampleCount)
{
    struct Case {
        int rows, points;
        float step;
        int mode;
        int samples, meshRows, meshColumns;
    } cases[] = {
        {2, 3, 10, CGridSurface::mappingRelief, 16, 16, 31},
        {3, 3, 10, CGridSurface::mappingRelief, 16, 31, 31},
        {2, 2, 47.8f, CGridSurface::mappingRelief, 23, 23, 23}, // chord 47 x 0.5
        {2, 2, 47.8f, CGridSurface::mappingDraped, 16, 16, 16}, // 47 x 0.25 is raised to 16
        {2, 2, 47.8f, CGridSurface::mappingEdge, 23, 23, 23},
        {3, 2, 100, CGridSurface::mappingUniform, 50, 99, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << "x" << c.points << " step " << c.step << " mode " << c.mode);
        CGridSurface grid;
        grid.m_nMappingMode = c.mode;
        MakeRegularNet(grid, c.rows, c.points, c.step);
        grid.BuildPatches();
        EXPECT_EQ(grid.m_nPatchRows, c.rows - 1);
        EXPECT_EQ(grid.m_nPatchColumns, c.points - 1);
        EXPECT_EQ(grid.GetPatchCount(), (c.rows - 1) * (c.points - 1));
        EXPECT_EQ(grid.m_nSampleRows, c.samples);
        EXPECT_EQ(grid.m_nSampleColumns, c.samples);
        EXPECT_EQ(grid.m_bMeshBuilt, 1);
        EXPECT_EQ(grid.m_bTexCoordsDirty, 1); // set again after the first mesh
        ASSERT_EQ(grid.m_mesh.size(), (size_t)c.meshRows);
        for (const CPointArray& row : grid.m_mesh)
            ASSERT_EQ(row.size(), (size_t)c.meshColumns);
    }
}

TEST_F(GridSurface, MeshRowsAndColumnsLieOnTheNetsAndSharedSamplesAppearOnce)
{
    CGridSurface grid;
    MakeRegularNet(grid, 3, 3, 10);
    grid.BuildPatches();
    const int S = grid.m_nSampleRows;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            const CControlPoint& m = grid.m_mesh[i * (S - 1)][j * (S - 1)];
            EXPECT_EQ(m.m_fX, grid.m_net[i][j]->m_fX) << i << "," << j;
            EXPECT_EQ(m.m_fY, grid.m_net[i][j]->m_fY) << i << "," << j;
        }
    // Along a mesh row x grows without repeats; along a column y falls.
    for (size_t c = 1; c < grid.m_mesh[5].size(); c++)
        EXPECT_GT(grid.m_mesh[5][c].m_fX, grid.m_mesh[5][c - 1].m_fX) << c;
    for (size_t r = 1; r < grid.m_mesh.size(); r++)
        EXPECT_LT(grid.m_mesh[r][7].m_fY, grid.m_mesh[r - 1][7].m_fY) << r;
    // The copy outlines draw from, with the selection of the copy's own points.
    CPointMatrix copy(1, CPointArray(3));
    copy[0][1].m_bSelected = 1;
    grid.GetSampledMesh(copy);
    ASSERT_EQ(copy.size(), grid.m_mesh.size());
    EXPECT_EQ(copy[0].size(), grid.m_mesh[0].size());
    EXPECT_TRUE(copy[4][9].Equals(grid.m_mesh[4][9]));
    EXPECT_EQ(copy[0][1].m_bSelected, 1);
}

TEST_F(GridSurface, LargeGridsGetFewerSamplesWithinTheLimits)
{
    CGridSurface wide;
    MakeRegularNet(wide, 2, 2, 5000);
    wide.BuildPatches();
    EXPECT_EQ(wide.m_nSampleRows, kMaxSamplesPerPatch);

    CGridSurface large;
    MakeRegularNet(large, 8, 8, 1000);
    large.BuildPatches();
    // (7 (S - 1) + 1)^2 within the mesh limit.
    EXPECT_EQ(large.m_nSampleRows, 101);
    EXPECT_LE(large.m_mesh.size() * large.m_mesh[0].size(), (size_t)kMaxMeshPoints);

    large.SetSamplesPerPatch(1000);
    EXPECT_EQ(large.m_nSampleRows, 101);
    large.SetSamplesPerPatch(1); // never below two: one sample has no step
    EXPECT_EQ(large.m_nSampleRows, 2);
    EXPECT_EQ(large.m_mesh.size(), 8u);
    large.SetSamplesPerPatch(10);
    EXPECT_EQ(large.m_mesh.size(), 7u * 9 + 1);
}

TEST_F(GridSurface, ANetOfOneRowHasNoPatchesAndNoMesh)
{
    CGridSurface grid;
    MakeRegularNet(grid, 1, 4, 10);
    grid.BuildPatches();
    EXPECT_EQ(grid.GetPatchCount(), 0);
    EXPECT_EQ(grid.m_nSampleRows, 0);
    EXPECT_TRUE(grid.m_mesh.empty());
    EXPECT_EQ(grid.BuildMesh(), 0);
    grid.RebuildAllPatches(); // nothing to rebuild
    EXPECT_TRUE(grid.m_mesh.empty());
    CGridSurface empty;
    empty.BuildPatches();
    EXPECT_EQ(empty.BuildMesh(), 0);
}

TEST_F(GridSurface, ReliefFromHowFarPointsLieOffTheirChords)
{
    struct Case {
        const char* name;
        std::vector<std::vector<XY>> net;
        int row, column;
        float z;
    } cases[] = {
        {"straight row", {{{0, 0}, {5, 0}, {10, 0}}, {{0, -10}, {5, -10}, {10, -10}}}, 0, 1, 0},
        {"sagging row", {{{0, 0}, {5, -2}, {10, 0}}, {{0, -10}, {5, -10}, {10, -10}}}, 0, 1, 3},
        {"rising row", {{{0, 0}, {5, 2}, {10, 0}}, {{0, -10}, {5, -10}, {10, -10}}}, 0, 1, -3},
        {"slanted chord", {{{0, 0}, {4, 2}, {10, 10}}, {{0, -10}, {5, -10}, {10, -10}}}, 0, 1,
         (float)(1.5 * std::sqrt(2.0))},
        // Off its column's chord to the right by 2; on its row's chord.
        {"column to the right",
         {{{0, 0}, {5, 0}, {10, 0}}, {{0, -5}, {7, -5}, {10, -5}}, {{0, -10}, {5, -10}, {10, -10}}},
         1, 1, 3},
        {"column to the left",
         {{{0, 0}, {5, 0}, {10, 0}}, {{0, -5}, {3, -5}, {10, -5}}, {{0, -10}, {5, -10}, {10, -10}}},
         1, 1, -3},
        // Both: 2 below the row's chord and 2 left of the column's.
        {"row and column",
         {{{0, 0}, {5, 0}, {10, 0}}, {{0, -5}, {3, -7}, {10, -5}}, {{0, -10}, {5, -10}, {10, -10}}},
         1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGridSurface grid;
        MakeNet(grid, c.net);
        grid.m_net[1][0]->m_fZ = 5; // the first and last columns keep their depth
        grid.ComputeRelief();
        EXPECT_NEAR(grid.m_net[c.row][c.column]->m_fZ, c.z, 1e-5);
        EXPECT_EQ(grid.m_net[1][0]->m_fZ, 5);
        // Run again: the depth is set afresh, not added up.
        grid.ComputeRelief();
        EXPECT_NEAR(grid.m_net[c.row][c.column]->m_fZ, c.z, 1e-5);
    }
}

TEST_F(GridSurface, OnlyPatchesWithTheMovedCornerAreResampled)
{
    CGridSurface grid;
    MakeRegularNet(grid, 2, 3, 10);
    grid.BuildPatches();
    grid.MarkPatchesWithCorner(grid.m_net[0][2]);
    EXPECT_EQ(grid.m_bMeshBuilt, 0);
    EXPECT_EQ(grid.m_patches[0][0]->IsDirty(), 0);
    EXPECT_EQ(grid.m_patches[0][1]->IsDirty(), 1);
    // Both patches have the moved corner, but only the marked one is sampled again; the
    // shared boundary comes from the first patch.
    grid.m_net[0][1]->m_fY = 4;
    ASSERT_EQ(grid.BuildMesh(), 1);
    const int S = grid.m_nSampleRows;
    EXPECT_EQ(grid.m_mesh[0][S - 1].m_fY, 0);
    EXPECT_GT(grid.m_mesh[0][S].m_fY, 0);
    grid.InvalidatePatches();
    grid.SetBuilt(0);
    grid.BuildMesh();
    EXPECT_EQ(grid.m_mesh[0][S - 1].m_fY, 4);
}

TEST_F(GridSurface, TheEdgeFitMovesTheLastRowAndInSomeModesTheFirst)
{
    struct Case {
        int mode;
        bool firstMoves;
    } cases[] = {{7, true}, {8, false}, {9, true}, {10, true}, {11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CGridSurface grid;
        MakeNet(grid, {{{0, 10}, {20, 10}}, {{0, 0}, {20, 0}}});
        // Handles that bow the top edge upwards.
        grid.m_net[0][0]->m_fDy1 = -2;
        grid.m_net[0][1]->m_fDy1 = 2;
        grid.m_edgePoints = {Point(0, -1), Point(10, -4), Point(20, -1)};
        grid.m_nMappingMode = c.mode;
        grid.BuildPatches();
        const CPointArray &first = grid.m_mesh.front(), &last = grid.m_mesh.back();
        // The last row leaves the straight boundary for the edge curve: on it exactly.
        CPointArray edge = {*grid.m_edgePoints[0], *grid.m_edgePoints[1], *grid.m_edgePoints[2]}, spline;
        int n = 0;
        ASSERT_TRUE(SplineThroughPoints(&spline, edge, &n, 0.3f));
        for (size_t k = 0; k < last.size(); k++) {
            EXPECT_LT(last[k].m_fY, -0.9f) << k;
            float x = last[k].m_fX, y = last[k].m_fY;
            NearestOutlinePoint(&x, &y, spline);
            EXPECT_NEAR(x, last[k].m_fX, 1e-4) << k;
            EXPECT_NEAR(y, last[k].m_fY, 1e-4) << k;
        }
        // The first row: the straight spline through net row 0, or the Hermite bow.
        float bow = 0;
        for (const CControlPoint& p : first)
            bow = std::max(bow, std::fabs(p.m_fY - 10));
        if (c.firstMoves)
            EXPECT_LT(bow, 1e-4);
        else
            EXPECT_GT(bow, 1);
    }
}

TEST_F(GridSurface, HiddenFabricRebuildsPositionsButKeepsNormalsAndCoordinates)
{
    CGridSurface grid;
    MakeRegularNet(grid, 2, 2, 20);
    grid.m_edgePoints = {Point(0, -25), Point(20, -25)};
    grid.BuildPatches();
    const CControlPoint before = grid.m_mesh[3][4];
    ASSERT_GT(before.m_fS, 0);
    ASSERT_NE(before.m_dNormal[2], 0);
    grid.m_bFabricShown = 0;
    grid.m_net[1][1]->m_fY = -30;
    grid.InvalidatePatches();
    grid.SetBuilt(0);
    grid.BuildMesh();
    const CControlPoint& after = grid.m_mesh[3][4];
    EXPECT_NE(after.m_fY, before.m_fY);
    EXPECT_EQ(after.m_fS, before.m_fS);
    EXPECT_EQ(after.m_fT, before.m_fT);
    EXPECT_EQ(after.m_dNormal[2], before.m_dNormal[2]);
    // Nor is the last row fitted to the edge while the fabric is hidden.
    EXPECT_GT(grid.m_mesh.back()[1].m_fY, -25);
}

TEST_F(GridSurface, TextureCoordinatesByChordLength)
{
    CGridSurface grid;
    MakeNet(grid, {{{0, 0}, {30, 0}}, {{0, -10}, {30, -10}}});
    grid.BuildPatches();
    ASSERT_EQ(grid.m_bTexCoordsDirty, 1);
    grid.ComputeTexCoords();
    EXPECT_EQ(grid.m_bTexCoordsDirty, 0);
    const CPointMatrix& m = grid.m_mesh;
    const size_t R = m.size(), K = m[0].size();
    for (size_t r = 0; r < R; r++) {
        EXPECT_EQ(m[r][0].m_fS, 0) << r;
        EXPECT_EQ(m[r][K - 1].m_fS, 1) << r;
        for (size_t c = 1; c < K; c++)
            EXPECT_GT(m[r][c].m_fS, m[r][c - 1].m_fS);
    }
    for (size_t c = 0; c < K; c++) {
        EXPECT_EQ(m[0][c].m_fT, 1) << c;
        EXPECT_EQ(m[R - 1][c].m_fT, 0) << c;
        EXPECT_EQ(m[R - 1][c].m_fTexture3, 0) << c;
    }
    // Flat tangents crowd the samples towards the corners; the coordinates follow the arc.
    EXPECT_NEAR(m[0][1].m_fS, m[0][1].m_fX / 30, 1e-6);
    EXPECT_NEAR(m[1][0].m_fT, 1 + m[1][0].m_fY / 10, 1e-6);
    EXPECT_FLOAT_EQ(MeshRowLength(m, 0), 30);
    EXPECT_FLOAT_EQ(MeshColumnLength(m, 0), 10);
    EXPECT_EQ(MeshRowLength(m, (int)R), 0);
    EXPECT_EQ(MeshColumnLength(m, -1), 0);
}

TEST_F(GridSurface, ACollapsedColumnGivesZeroNotANumber)
{
    CGridSurface grid;
    // The first column has no length: t would be 0 / 0.
    MakeNet(grid, {{{0, 0}, {30, 0}}, {{0, 0}, {30, -10}}});
    grid.BuildPatches();
    for (const CPointArray& row : grid.m_mesh) {
        EXPECT_EQ(row[0].m_fT, 0);
        EXPECT_FALSE(std::isnan(row[0].m_fS));
    }
}

TEST_F(GridSurface, NormalsByMappingMode)
{
    for (int mode : {7, 8, 9, 10}) {
        SCOPED_TRACE(mode);
        CGridSurface grid;
        grid.m_nMappingMode = mode;
        MakeRegularNet(grid, 3, 3, 10);
        grid.BuildPatches();
        for (const CPointArray& row : grid.m_mesh)
            for (const CControlPoint& p : row) {
                // A flat net seen from the front; the draped mode computes none.
                double expected[3] = {0, 0, mode == 7 ? 0.0 : -1.0};
                if (mode == 9)
                    expected[0] = expected[1] = -1;
                for (int i = 0; i < 3; i++)
                    ASSERT_EQ(p.m_dNormal[i], expected[i]) << i;
            }
    }
}

TEST_F(GridSurface, VertexNormalsAverageTheFacesBeside)
{
    CGridSurface grid;
    MakeRegularNet(grid, 2, 2, 10);
    grid.m_net[0][0]->m_fDz2 = 3; // a bulge: faces of different directions
    grid.BuildPatches();
    const auto& f = grid.m_faceNormals;
    ASSERT_EQ(f.size(), grid.m_mesh.size());
    EXPECT_EQ(f.back(), f[f.size() - 2]);
    const CPointArray& row = grid.m_mesh[2];
    const size_t K = row.size();
    EXPECT_DOUBLE_EQ(row[0].m_dNormal[2], ((double)f[2][0][2] + f[2][1][2]) / 2);
    EXPECT_DOUBLE_EQ(row[5].m_dNormal[0], ((double)f[2][4][0] + f[2][5][0]) / 2);
    EXPECT_DOUBLE_EQ(row[K - 1].m_dNormal[1], f[2][K - 2][1]);
    float length = std::sqrt(f[2][3][0] * f[2][3][0] + f[2][3][1] * f[2][3][1] + f[2][3][2] * f[2][3][2]);
    EXPECT_NEAR(length, 1, 1e-6);
}

TEST_F(GridSurface, NetBoundsTruncateEveryCoordinate)
{
    CGridSurface grid;
    float minX, minY, maxX, maxY;
    EXPECT_FALSE(grid.GetNetBounds(&minX, &minY, &maxX, &maxY));
    MakeNet(grid, {{{2.9f, 7.5f}, {-2.9f, 1.2f}}, {{0.5f, -3.7f}, {1, 0}}});
    ASSERT_TRUE(grid.GetNetBounds(&minX, &minY, &maxX, &maxY));
    EXPECT_EQ(minX, -2);
    EXPECT_EQ(maxX, 2);
    EXPECT_EQ(minY, -3);
    EXPECT_EQ(maxY, 7);
    CControlPoint centre;
    EXPECT_EQ(grid.GetCentre(&centre), &centre);
    EXPECT_EQ(centre.m_fX, 0);
    EXPECT_EQ(centre.m_fY, 2);
    EXPECT_EQ(centre.m_fZ, 0);
}

TEST_F(GridSurface, DeletingThePatchesDeselectsTheScenesPointsOnly)
{
    CGridSurface grid;
    MakeRegularNet(grid, 2, 2, 10);
    CControlPoint outside;
    outside.m_bSelected = 1;
    grid.m_net[1][1] = &outside;
    grid.m_net[0][0]->m_bSelected = 1;
    grid.BuildPatches();
    grid.DeletePatches();
    EXPECT_EQ(m_points.At(0)->m_bSelected, 0);
    EXPECT_EQ(outside.m_bSelected, 1);
    EXPECT_TRUE(grid.m_net.empty());
    EXPECT_TRUE(grid.m_mesh.empty());
    EXPECT_EQ(grid.GetPatchCount(), 0);
}

TEST_F(GridSurface, TheTextureSizeIsTheMeshBoundaryInPixels)
{
    CGridSurface grid;
    int w = -1, h = -1;
    EXPECT_FALSE(grid.MeasureTextureSize(&w, &h));
    EXPECT_EQ(w, -1);
    MakeNet(grid, {{{-20, 10}, {20, 10}}, {{-20, -10}, {20, -10}}});
    grid.BuildPatches();
    // Without a view the window is 200 pixels across the 200 units of the model.
    ASSERT_TRUE(grid.MeasureTextureSize(&w, &h));
    EXPECT_NEAR(w, 40, 1);
    EXPECT_NEAR(h, 20, 1);
    EXPECT_EQ(grid.m_rcMesh.m_fLeft, -20);
    EXPECT_EQ(grid.m_rcMesh.m_fTop, -10);
    EXPECT_EQ(grid.m_rcMesh.m_fBottom, 10);
    EXPECT_GT(grid.m_rcMesh.m_fRight, 19);
    // At the view's zoom: the size on screen.
    float zoom = 2;
    SetViewZoomSource(&zoom);
    ASSERT_TRUE(grid.MeasureTextureSize(&w, &h));
    EXPECT_NEAR(w, 80, 2);
    EXPECT_NEAR(h, 40, 2);
    SetViewZoomSource(nullptr);
}

} // namespace
