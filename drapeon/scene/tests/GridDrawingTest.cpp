// The fabric grid in the view: its drawing read back from OpenGL (patch edges, the selected
// line, edge curves, the transform box), the hit tests, the transform tool's press, drag and
// press, moves and copies.
#include "GridTesting.h"

#include "OutlinePart.h"
#include "SceneFrame.h"
#include "core/tests/SceneDoubles.h"

#include <cmath>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);

class GridDrawing : public GridTest {
protected:
    GridDrawing()
    {
        SetSceneView(&m_view);
        SetSceneFrame(&m_grids);
    }
    ~GridDrawing() override
    {
        SetSceneFrame(nullptr);
        SetSceneView(nullptr);
    }
    // A grid of rows of points on pixel centres, 8.5 .. 55.5 across and 55.5 .. 7.5 down, the
    // first row on top; selected, its fabric hidden, its patches built.
    void MakeBareGrid(CFabricGrid& grid, int nRows)
    {
        grid.m_net.clear();
        for (int i = 0; i < nRows; i++) {
            float y = 55.5f - i * 48.0f / (nRows - 1);
            grid.m_net.push_back({Point(8.5f, y), Point(55.5f, y)});
        }
        grid.SetSelected(1);
        grid.SetFabricShown(1);
        grid.BuildPatches();
    }
    // Shifted by half a pixel, lines on whole model units fall on pixel centres.
    void Draw(CFabricGrid& grid, float fShift = 0)
    {
        m_gl.Clear(kWhite);
        glTranslatef(fShift, fShift, 0);
        grid.Draw();
        glFinish();
    }
    COLORREF At(float x, float y) const { return m_gl.ReadPixel((int)x, m_gl.Height() - 1 - (int)y); }
    static bool Near(COLORREF a, COLORREF b)
    {
        return abs(GetRValue(a) - GetRValue(b)) <= 2 && abs(GetGValue(a) - GetGValue(b)) <= 2 &&
               abs(GetBValue(a) - GetBValue(b)) <= 2;
    }

    CTestView m_view;
    CSceneObjectStore m_grids;
};

TEST_F(GridDrawing, ASelectedGridWithoutFabricShowsItsEdgesAndCornerHandles)
{
    CFabricGrid grid;
    MakeBareGrid(grid, 2);
    Draw(grid);
    EXPECT_EQ(At(8.5f, 30), kBlue);
    EXPECT_EQ(At(55.5f, 30), kBlue);
    EXPECT_EQ(At(30, 55.5f), kBlue);
    EXPECT_EQ(At(30, 7.5f), kBlue);
    EXPECT_EQ(At(30, 30), kWhite);
    // The corner points over the edges.
    EXPECT_EQ(At(8.5f, 7.5f), kRed);
    EXPECT_EQ(At(55.5f, 55.5f), kRed);
    // Unselected, a grid without fabric still shows its lines and corners.
    grid.SetSelected(0);
    Draw(grid);
    EXPECT_EQ(At(8.5f, 30), kBlue);
    EXPECT_EQ(At(8.5f, 7.5f), kRed);
}

TEST_F(GridDrawing, ASelectedRowDimsTheOtherEdges)
{
    CFabricGrid grid;
    MakeBareGrid(grid, 3); // rows at 55.5, 31.5 and 7.5
    grid.SelectRowAt(grid.m_net[1][0], 1);
    Draw(grid);
    const COLORREF dimmed = RGB(153, 153, 255); // blue at 0.4 over white
    EXPECT_TRUE(Near(At(8.5f, 45), dimmed)) << std::hex << At(8.5f, 45);
    EXPECT_TRUE(Near(At(30, 55.5f), dimmed));
    EXPECT_EQ(At(30, 31.5f), kBlue); // the row itself at full alpha
    EXPECT_EQ(At(8.5f, 31.5f), kRed); // with its points
    // The first row is shown by the top edges of the first patch row.
    grid.SelectRowAt(grid.m_net[0][1], 1);
    Draw(grid);
    EXPECT_EQ(At(30, 55.5f), kBlue);
    EXPECT_TRUE(Near(At(30, 7.5f), dimmed));
    // A column: the right edges of the patch column before it.
    grid.SelectColumnAt(grid.m_net[2][1], 1);
    Draw(grid);
    EXPECT_EQ(At(55.5f, 20), kBlue);
    EXPECT_TRUE(Near(At(8.5f, 20), dimmed));
    grid.ClearLineSelection();
    Draw(grid);
    EXPECT_EQ(At(8.5f, 20), kBlue);
}

TEST_F(GridDrawing, WithEdgePointsOnlyTheColumnBoundariesAndTwoRedCurvesShow)
{
    CFabricGrid grid;
    MakeBareGrid(grid, 2);
    grid.m_edgePoints = {Point(8.5f, 7.5f), Point(55.5f, 7.5f)};
    grid.m_edgePoints[0]->m_nType = CControlPoint::pointCurve;
    Draw(grid);
    EXPECT_EQ(At(8.5f, 30), kBlue);
    EXPECT_EQ(At(55.5f, 30), kBlue);
    EXPECT_EQ(At(30, 55.5f), kRed); // the first row's curve, no blue boundary
    EXPECT_EQ(At(30, 7.5f), kRed);  // the last row's
    EXPECT_EQ(grid.m_edgePoints[0]->m_nType, CControlPoint::pointCorner);
}

TEST_F(GridDrawing, TheTransformBoxIsDrawnOnceTheFirstPressSetsIt)
{
    CFabricGrid grid;
    MakeBareGrid(grid, 2);
    grid.SetSelected(0);
    grid.SetFabricShown(2);
    grid.SetTransformMode(1);
    Draw(grid, 0.5f);
    EXPECT_EQ(At(8.5f, 30), kWhite); // no box yet
    grid.OnTransformLButtonDown(ClickAt(30, 30));
    EXPECT_EQ(grid.m_nTransformHandle, 0);
    EXPECT_EQ(grid.m_nTransformClicks, 0); // a press on no handle grabs nothing
    // The box is the net bounds, each truncated: 8 .. 55 across, 7 .. 55 down.
    EXPECT_EQ(grid.m_rcTransform.m_fLeft, 8);
    EXPECT_EQ(grid.m_rcTransform.m_fTop, 7);
    EXPECT_EQ(grid.m_rcTransform.m_fBottom, 55);
    Draw(grid, 0.5f);
    EXPECT_EQ(At(8.5f, 7.5f), kRed);  // a corner of the box
    EXPECT_EQ(At(32, 54.5f), kRed);   // the square of handle 6, 1 below the box's edge
    EXPECT_EQ(At(30, 30), kWhite);
    grid.SetTransformMode(0);
    Draw(grid, 0.5f);
    EXPECT_EQ(At(8.5f, 7.5f), kWhite);
}

TEST_F(GridDrawing, AnEdgeHandleScalesOneAxisAboutTheOppositeEdge)
{
    CFabricGrid grid;
    MakeRectangle(grid, 0, 0, 10, 6);
    grid.BuildPatches();
    grid.SetTransformMode(1);
    grid.OnTransformLButtonDown(ClickAt(50, 50)); // sets the box
    grid.OnTransformLButtonDown(ClickAt(10, 3));  // grabs handle 4
    EXPECT_EQ(grid.m_nTransformHandle, 4);
    EXPECT_EQ(grid.m_nTransformClicks, 1);
    EXPECT_EQ(m_view.m_nSnapshots, 0);
    grid.OnTransformMouseMove(ClickAt(20, 40));
    EXPECT_EQ(grid.m_rcTransform.m_fRight, 20);
    EXPECT_EQ(m_grids.m_hCursor, ::LoadCursor(nullptr, IDC_SIZEWE));
    EXPECT_GT(m_view.m_nRepainted, 0);
    grid.OnTransformLButtonDown(ClickAt(-30, -30)); // the second press applies
    EXPECT_EQ(m_view.m_nSnapshots, 1);
    EXPECT_EQ(m_view.m_nModified, 1);
    EXPECT_EQ(m_view.m_nErased, 1);
    EXPECT_EQ(grid.m_net[0][0]->m_fX, 0);
    EXPECT_EQ(grid.m_net[0][1]->m_fX, 20);
    EXPECT_EQ(grid.m_net[1][1]->m_fX, 20);
    EXPECT_EQ(grid.m_net[0][1]->m_fY, 6);
    EXPECT_EQ(grid.m_net[1][1]->m_fY, 0);
    EXPECT_EQ(grid.m_nTransformHandle, 0);
    EXPECT_EQ(grid.m_nTransformClicks, 0);
    EXPECT_EQ(grid.m_bTransformDragging, 0);
    EXPECT_EQ(grid.m_bMeshBuilt, 1);
    // A press on no handle with no drag running changes nothing.
    grid.OnTransformLButtonDown(ClickAt(50, 50));
    EXPECT_EQ(grid.m_nTransformClicks, 0);
    EXPECT_EQ(m_view.m_nSnapshots, 1);
}

TEST_F(GridDrawing, ACornerHandleScalesBothAxesByTheSmallerFactor)
{
    CFabricGrid grid;
    MakeRectangle(grid, 0, 0, 10, 5);
    grid.m_edgePoints = {grid.m_net[1][0], grid.m_net[1][1], Point(5, -2)};
    grid.BuildPatches();
    grid.SetTransformMode(1);
    grid.OnTransformLButtonDown(ClickAt(50, 50));
    grid.OnTransformLButtonDown(ClickAt(10, 5)); // handle 5: right, bottom (the largest y)
    ASSERT_EQ(grid.m_nTransformHandle, 5);
    grid.OnTransformMouseMove(ClickAt(20, 15)); // twice as wide, three times as high
    grid.OnTransformLButtonDown(ClickAt(0, 0));
    // About the top-left corner (0, 0); the point both of the net and of the edge curve once.
    EXPECT_EQ(grid.m_net[0][1]->m_fX, 20);
    EXPECT_EQ(grid.m_net[0][1]->m_fY, 10);
    EXPECT_EQ(grid.m_net[1][1]->m_fX, 20);
    EXPECT_EQ(grid.m_net[1][1]->m_fY, 0);
    EXPECT_EQ(grid.m_edgePoints[2]->m_fX, 10);
    EXPECT_EQ(grid.m_edgePoints[2]->m_fY, -4);
    // After a corner the box is the new net bounds.
    EXPECT_EQ(grid.m_rcTransform.m_fRight, 20);
    EXPECT_EQ(grid.m_rcTransform.m_fBottom, 10);
}

TEST_F(GridDrawing, ABoxOfNoWidthScalesThatAxisByOne)
{
    CFabricGrid grid;
    grid.m_net = {{Point(5, 10)}, {Point(5, 0)}}; // a net of one column
    grid.SetTransformMode(1);
    grid.OnTransformLButtonDown(ClickAt(50, 50));
    grid.OnTransformLButtonDown(ClickAt(5, 5)); // handle 4 (8 shares its place and comes later)
    ASSERT_EQ(grid.m_nTransformHandle, 4);
    grid.OnTransformMouseMove(ClickAt(9, 20));
    grid.OnTransformLButtonDown(ClickAt(0, 0));
    for (const CPointRow& row : grid.m_net)
        for (const CControlPoint* p : row) {
            EXPECT_TRUE(std::isfinite(p->m_fX) && std::isfinite(p->m_fY));
            EXPECT_EQ(p->m_fX, 5);
        }
    EXPECT_EQ(grid.m_net[0][0]->m_fY, 10);
    EXPECT_EQ(grid.m_net[1][0]->m_fY, 0);
}

TEST_F(GridDrawing, HitTestsOfFreeAndBoundGrids)
{
    CFabricGrid grid;
    MakeRectangle(grid, 0, 0, 20, 10);
    grid.BuildPatches();
    int w, h;
    grid.MeasureTextureSize(&w, &h);
    CControlPoint nearPoint = ClickAt(21.5f, 10), inside = ClickAt(10, 5), outside = ClickAt(30, 5);
    EXPECT_TRUE(grid.HitTest(&nearPoint));
    EXPECT_TRUE(grid.HitTest(&inside));
    EXPECT_FALSE(grid.HitTest(&outside));
    EXPECT_TRUE(grid.HitTestAt(nearPoint));
    EXPECT_TRUE(grid.HitTestAt(inside));
    EXPECT_FALSE(grid.HitTestAt(outside));
    EXPECT_TRUE(grid.HasNetPoint(grid.m_net[0][0]));
    EXPECT_FALSE(grid.UsesNetPoint(grid.m_net[0][0])); // neither selected nor bound
    grid.SetSelected(1);
    EXPECT_TRUE(grid.UsesNetPoint(grid.m_net[0][0]));

    COutlinePart outline;
    outline.SetGrid(&grid);
    ASSERT_TRUE(grid.HasBoundOutlines());
    // Selected and bound: never. Bound: only near a point, and never at.
    EXPECT_FALSE(grid.HitTest(&nearPoint));
    grid.SetSelected(0);
    EXPECT_TRUE(grid.HitTest(&nearPoint));
    EXPECT_FALSE(grid.HitTest(&inside));
    EXPECT_FALSE(grid.HitTestAt(nearPoint));
    EXPECT_FALSE(grid.HitTestAt(inside));
    EXPECT_FALSE(grid.HasNetPoint(grid.m_net[0][0]));
    EXPECT_TRUE(grid.UsesNetPoint(grid.m_net[0][0]));
    EXPECT_FALSE(outline.HitGrid(inside));
}

TEST_F(GridDrawing, AnOffsetMovesTheNetAndTheBoxButNotTheEdge)
{
    CFabricGrid grid;
    MakeRectangle(grid, 0, 0, 20, 10);
    grid.m_edgePoints = {Point(0, -5)};
    grid.BuildPatches();
    grid.m_rcTransform.m_fRight = 20;
    grid.Offset(3, -2);
    EXPECT_EQ(grid.m_net[0][1]->m_fX, 23);
    EXPECT_EQ(grid.m_net[0][1]->m_fY, 8);
    EXPECT_EQ(grid.m_edgePoints[0]->m_fX, 0);
    EXPECT_EQ(grid.m_rcTransform.m_fRight, 23);
    EXPECT_EQ(grid.m_rcTransform.m_fTop, -2);
    EXPECT_EQ(grid.m_bMeshBuilt, 1);
    EXPECT_NEAR(grid.m_mesh.front().back().m_fX, 23, 1e-4);
}

TEST_F(GridDrawing, CopiesPlainAndMirrored)
{
    CFabricGrid source;
    source.m_net = {{Point(0, 10), Point(4, 10), Point(10, 10)}, {Point(0, 0), Point(4, 0), Point(10, 0)}};
    source.m_edgePoints = {Point(0, -3)};
    source.SetMappingMode(9);
    source.SetSelected(1);
    UseQuadrants(*source.GetFabric(0));
    source.InsertPlainFabric(0);
    source.GetFabric(1)->m_fClear = 0.25f;
    source.BuildPatches();

    CFabricGrid copy;
    EXPECT_EQ(copy.CopyFrom(source, 0), 1);
    EXPECT_TRUE(copy.IsEqual(source));
    EXPECT_NE(copy.m_net[0][0], source.m_net[0][0]);
    EXPECT_EQ(copy.m_edgePoints, source.m_edgePoints);
    EXPECT_EQ(copy.GetMappingMode(), 9);
    EXPECT_EQ(copy.IsSelected(), 1);
    ASSERT_EQ(copy.GetFabricCount(), 2);
    EXPECT_EQ(copy.GetCurrentFabric(), copy.GetFabric(0));
    EXPECT_EQ(copy.GetFabric(1)->m_fClear, 0.25f);
    EXPECT_EQ(copy.GetPatchCount(), 2);

    CFabricGrid mirrored;
    ASSERT_EQ(mirrored.CopyFrom(source, 1), 1);
    EXPECT_EQ(mirrored.m_net[0][1]->m_fX, 16); // x = 4 to 2 x 10 - 4
    EXPECT_EQ(mirrored.m_net[0][0]->m_fX, 10); // touching the source
    EXPECT_EQ(mirrored.m_net[1][2]->m_fX, 20);
    // The fabric mirrored left to right: the picture's top-left red is now top-right.
    HDIB hPicture = mirrored.GetCurrentFabric()->GetPicture();
    ASSERT_NE(hPicture, nullptr);
    EXPECT_EQ(Pixel24(hPicture, 7, 7), 0xFF0000u);
    EXPECT_EQ(Pixel24(hPicture, 0, 7), 0x00FF00u);
    EXPECT_EQ(Pixel24(source.GetFabric(0)->GetPicture(), 0, 7), 0xFF0000u);

    // The copy of a bound grid has no fabric until one is applied.
    COutlinePart outline;
    outline.SetGrid(&source);
    CFabricGrid ofBound;
    ofBound.CopyFrom(source, 0);
    EXPECT_EQ(ofBound.GetFabricCount(), 0);
    EXPECT_FALSE(ofBound.HasBoundOutlines());
    ofBound.ApplyFabric();
    EXPECT_EQ(ofBound.GetFabricCount(), 1);
}

} // namespace
