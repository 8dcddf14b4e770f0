// The outline part in the view, read back from OpenGL: the stencil fill of overlapping and of
// many outlines, the flat fabric over the bounds, the fabric through a bound grid's mesh, the
// edges of the edit view, the layer thumbnail and the transform box.
#include "GridTesting.h"

#include "OutlinePart.h"
#include "SceneFrame.h"
#include "core/tests/SceneDoubles.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGrey = RGB(128, 128, 128);

class OutlineDrawing : public GridTest {
protected:
    OutlineDrawing() : GridTest()
    {
        SetSceneView(&m_view);
        SetSceneFrame(&m_store);
    }
    ~OutlineDrawing() override
    {
        m_store.Clear();
        SetSceneFrame(nullptr);
        SetSceneView(nullptr);
    }
    // A polygon of corner points of the scene, its curve built.
    void MakePolygon(COutlinePart& outline, std::vector<std::pair<float, float>> corners)
    {
        CPointRow points;
        for (auto& c : corners)
            points.push_back(Point(c.first, c.second));
        for (CControlPoint* p : points)
            p->m_nType = CControlPoint::pointCorner;
        outline.SetPoints(points);
    }
    // One plain-colour fabric built for the outline.
    static void Colour(COutlinePart& outline, COLORREF cr)
    {
        outline.GetFabric()->m_crPlain = cr;
        outline.LoadFabric("");
        outline.SetListsDirty(1);
    }
    // The view's state around the layers: depth always passes, and the lighting of a plain
    // material leaves a texture's colours as they are.
    void Clear(COLORREF cr = kWhite)
    {
        m_gl.Clear(cr);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        const GLfloat white[4] = {1, 1, 1, 1};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, white);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
    }
    // The colour at a model point, y up as the model counts.
    COLORREF At(float x, float y) const { return m_gl.ReadPixel((int)x, m_gl.Height() - 1 - (int)y); }
    static bool Near(COLORREF a, COLORREF b, int d = 3)
    {
        return abs(GetRValue(a) - GetRValue(b)) <= d && abs(GetGValue(a) - GetGValue(b)) <= d &&
               abs(GetBValue(a) - GetBValue(b)) <= d;
    }

    CTestView m_view;
    CSceneObjectStore m_store;
};

// Two triangles, A over the lower left and B to the right, that overlap near (20, 20).
TEST_F(OutlineDrawing, EachFillTouchesOnlyItsOwnBoundaryInEitherOrder)
{
    COutlinePart a, b;
    MakePolygon(a, {{0, 0}, {48, 0}, {0, 48}});
    MakePolygon(b, {{16, 16}, {64, 16}, {16, 64}});
    Colour(a, kRed);
    Colour(b, kBlue);
    for (int order = 0; order < 2; order++) {
        SCOPED_TRACE(order);
        Clear();
        COutlinePart& first = order == 0 ? a : b;
        COutlinePart& second = order == 0 ? b : a;
        first.Draw();
        second.Draw();
        glFinish();
        EXPECT_EQ(At(6, 6), kRed);                       // A alone
        EXPECT_EQ(At(40, 22), kBlue);                    // B alone
        EXPECT_EQ(At(21, 21), order == 0 ? kBlue : kRed); // the one drawn last
        EXPECT_EQ(At(44, 44), kWhite);                   // inside both bounds, outside both
        EXPECT_EQ(At(4, 40), kRed);
        EXPECT_EQ(At(40, 4), kRed);
        EXPECT_EQ(At(60, 20), kWhite);
    }
    EXPECT_EQ(a.m_bListsDirty, 0);
    EXPECT_EQ(a.BuildFillList(), FALSE); // nothing to rebuild
}

TEST_F(OutlineDrawing, ThreeHundredOutlinesEachClipToThemselves)
{
    CTestGLContext big(240, 180);
    ASSERT_TRUE(big.IsReady());
    big.Clear(kWhite);
    glDepthFunc(GL_ALWAYS);
    const GLfloat white[4] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
    std::vector<std::unique_ptr<COutlinePart>> outlines;
    for (int i = 0; i < 300; i++) {
        const float x = (float)(i % 20) * 12, y = (float)(i / 20) * 12;
        outlines.emplace_back(new COutlinePart);
        MakePolygon(*outlines.back(), {{x, y}, {x + 11, y}, {x, y + 11}});
        Colour(*outlines.back(), i % 2 ? kBlue : kRed);
    }
    // Far more lists than the stencil has values.
    EXPECT_GT(outlines.back()->m_nFillList, 255u);
    for (auto& o : outlines)
        o->Draw();
    glFinish();
    for (int i = 0; i < 300; i++) {
        SCOPED_TRACE(i);
        const int x = (i % 20) * 12, y = (i / 20) * 12;
        ASSERT_EQ(big.ReadPixel(x + 2, big.Height() - 1 - (y + 2)), i % 2 ? kBlue : kRed);
        ASSERT_EQ(big.ReadPixel(x + 9, big.Height() - 1 - (y + 9)), kWhite);
    }
}

TEST_F(OutlineDrawing, WithoutAGridTheFabricIsOneTextureOverTheBoundsClipped)
{
    COutlinePart outline;
    MakePolygon(outline, {{8, 8}, {56, 8}, {8, 56}});
    UseQuadrants(*outline.GetFabric());
    outline.LoadFabric("");
    Clear();
    outline.Draw();
    glFinish();
    // The picture's top-left quarter at the top left of the bounds, and so on.
    EXPECT_TRUE(Near(At(14, 44), kRed)) << std::hex << At(14, 44);
    EXPECT_TRUE(Near(At(14, 14), kBlue)) << std::hex << At(14, 14);
    EXPECT_TRUE(Near(At(44, 12), kGrey)) << std::hex << At(44, 12);
    // The top-right quarter lies outside the triangle.
    EXPECT_EQ(At(46, 46), kWhite);
}

// A self-crossing boundary is still filled where it encloses.
TEST_F(OutlineDrawing, ABoundaryThatCrossesItselfIsFilled)
{
    COutlinePart bow;
    MakePolygon(bow, {{4, 4}, {60, 60}, {60, 4}, {4, 60}});
    Colour(bow, kRed);
    Clear();
    bow.Draw();
    glFinish();
    EXPECT_EQ(At(8, 32), kRed);
    EXPECT_EQ(At(56, 32), kRed);
    EXPECT_EQ(At(32, 8), kWhite);
}

TEST_F(OutlineDrawing, TheFabricOfABoundGridShowsThroughItsMeshInsideTheBoundary)
{
    COutlinePart outline;
    MakePolygon(outline, {{8, 8}, {56, 8}, {8, 56}});
    CFabricGrid* pGrid = new CFabricGrid;
    m_store.AddGrid(pGrid);
    MakeRectangle(*pGrid, 0, 0, 64, 64);
    pGrid->BuildPatches();
    outline.SetGrid(pGrid);
    Colour(outline, kGreen);
    pGrid->ComputeTexCoords();
    outline.BuildMeshList();
    Clear();
    outline.Draw();
    glFinish();
    EXPECT_EQ(At(14, 14), kGreen);
    EXPECT_EQ(At(4, 4), kWhite);   // mesh, but outside the boundary
    EXPECT_EQ(At(46, 46), kWhite); // inside the bounds, outside the boundary
    EXPECT_TRUE(glIsList(outline.m_nMeshList));
}

TEST_F(OutlineDrawing, EdgesShowTheSelection)
{
    const struct Case {
        const char* name;
        int bSelected;
        COLORREF plain;
        COLORREF edge;
    } cases[] = {
        {"unselected", 0, kBlue, kGreen},
        {"selected", 1, kBlue, kRed},
        {"selected on a pure red fabric", 1, 0x0000FF, kWhite},
        {"unselected on a pure red fabric", 0, 0x0000FF, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COutlinePart outline;
        MakePolygon(outline, {{10.5f, 10.5f}, {50.5f, 10.5f}, {50.5f, 50.5f}, {10.5f, 50.5f}});
        Colour(outline, c.plain);
        outline.SetSelected(c.bSelected);
        outline.SetNormalView(0);
        Clear(RGB(80, 80, 80));
        outline.Draw();
        glFinish();
        EXPECT_EQ(At(10.5f, 30), c.edge);
        EXPECT_EQ(At(30, 50.5f), c.edge);
        // The points in black.
        EXPECT_EQ(At(10.5f, 10.5f), RGB(0, 0, 0));
        // In normal view no edges.
        outline.SetNormalView(1);
        Clear(RGB(80, 80, 80));
        outline.Draw();
        glFinish();
        EXPECT_EQ(At(11.5f, 30), c.plain == 0x0000FF ? kRed : kBlue);
    }
}

TEST_F(OutlineDrawing, TheThumbnailIsTheCurveScaledIntoItsSquare)
{
    COutlinePart outline;
    MakePolygon(outline, {{-50, -20}, {50, -20}, {50, 20}, {-50, 20}});
    CRect rc;
    int w = 0, h = 0;
    outline.GetBounds(&rc, &w, &h); // the view's 200 x 200 window
    EXPECT_EQ(rc, CRect(50, 80, 150, 120));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    BITMAPINFO bi = {};
    bi.bmiHeader = {sizeof bi.bmiHeader, 70, -70, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pBits = nullptr;
    bitmap.Attach(::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 70, 70, kWhite);
    // 100 pixels across into 70: scale 100 / 70, centred at y0 = (70 - 40 / scale) / 2.
    const float scale = 100.0f / 70;
    const int y0 = (int)((70 - 40 / scale) * 0.5f);
    outline.DrawThumbnail(&dc, scale, 0, y0, rc.left, rc.top);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(dc.GetPixel(35, y0), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(35, y0 + 5), kWhite);
    EXPECT_EQ(dc.GetPixel(0, y0 + 10), RGB(0, 0, 0));
    // Drawn at a scale too small for the square, the points beyond it each say so.
    outline.DrawThumbnail(&dc, 1, 0, 0, rc.left, rc.top);
    EXPECT_FALSE(m_boxes.Boxes().empty());
    for (const auto& box : m_boxes.Boxes())
        EXPECT_EQ(box.text, CString("flow"));
    dc.SelectObject(pOld);
}

class OutlineTransform : public OutlineDrawing {
protected:
    // The square 0 .. 40 each way in transform mode.
    void MakeSquare(COutlinePart& outline)
    {
        MakePolygon(outline, {{0, 0}, {40, 0}, {40, 40}, {0, 40}});
        outline.SetTransformMode(1);
        outline.DrawTransformBox(); // the box takes the points' bounds
        ASSERT_FLOAT_EQ(outline.m_rcTransform.m_fRight, 40);
    }
    static void ExpectAt(const CControlPoint* p, float x, float y)
    {
        EXPECT_FLOAT_EQ(p->m_fX, x);
        EXPECT_FLOAT_EQ(p->m_fY, y);
    }
};

TEST_F(OutlineTransform, ACornerHandleScalesBothAxesAlikeAboutTheOppositeCorner)
{
    COutlinePart outline;
    MakeSquare(outline);
    outline.OnTransformLButtonDown(ClickAt(0.5f, 0.5f)); // handle 1 at (left, top)
    EXPECT_EQ(outline.m_nTransformHandle, 1);
    EXPECT_EQ(outline.IsNormalView(), 0);
    outline.OnTransformMouseMove(ClickAt(-20, -10));
    EXPECT_EQ(m_store.m_hCursor, ::LoadCursor(nullptr, IDC_SIZENWSE));
    EXPECT_EQ(m_view.m_nSnapshots, 0);
    outline.OnTransformLButtonDown(ClickAt(-20, -10));
    EXPECT_EQ(m_view.m_nSnapshots, 1);
    EXPECT_EQ(m_view.m_nModified, 1);
    // 60 x 50 against 40 x 40: the smaller factor, 1.25, both ways about (40, 40).
    ExpectAt(outline.GetPoint(0), -10, -10);
    ExpectAt(outline.GetPoint(1), 40, -10);
    ExpectAt(outline.GetPoint(2), 40, 40);
    ExpectAt(outline.GetPoint(3), -10, 40);
    EXPECT_EQ(outline.m_nTransformHandle, 0);
    // The box is the points' bounds again.
    EXPECT_FLOAT_EQ(outline.m_rcTransform.m_fLeft, -10);
    EXPECT_FLOAT_EQ(outline.m_rcTransform.m_fRight, 40);
}

TEST_F(OutlineTransform, AnEdgeHandleScalesOneAxisAboutTheOtherSide)
{
    COutlinePart outline;
    MakeSquare(outline);
    outline.OnTransformLButtonDown(ClickAt(40, 20)); // handle 4 at (right, centre y)
    EXPECT_EQ(outline.m_nTransformHandle, 4);
    outline.OnTransformMouseMove(ClickAt(60, 25));
    outline.OnTransformLButtonDown(ClickAt(60, 25));
    ExpectAt(outline.GetPoint(0), 0, 0);
    ExpectAt(outline.GetPoint(1), 60, 0);
    ExpectAt(outline.GetPoint(2), 60, 40);
    ExpectAt(outline.GetPoint(3), 0, 40);
    // A press on no handle grabs nothing; without transform mode nothing happens.
    outline.OnTransformLButtonDown(ClickAt(30, 30));
    EXPECT_EQ(outline.m_nTransformHandle, 0);
    EXPECT_EQ(outline.m_bTransformDragging, 0);
    outline.SetTransformMode(0);
    outline.OnTransformLButtonDown(ClickAt(60, 20));
    EXPECT_EQ(outline.m_nTransformHandle, 0);
}

TEST_F(OutlineTransform, TheBoxIsDrawnStippledWithItsHandles)
{
    COutlinePart outline;
    MakePolygon(outline, {{10.5f, 10.5f}, {50.5f, 10.5f}, {50.5f, 50.5f}, {10.5f, 50.5f}});
    outline.SetTransformMode(1);
    outline.SetNormalView(0);
    Clear(RGB(80, 80, 80));
    outline.DrawTransformBox();
    glFinish();
    // The handle squares at the corners and sides, in red.
    EXPECT_EQ(At(11.5f, 30.5f), kRed);
    EXPECT_EQ(At(49.5f, 50.5f), kRed);
    // Bound to a grid that it moves alone, the grid's box is drawn instead.
    CFabricGrid* pGrid = new CFabricGrid;
    m_store.AddGrid(pGrid);
    MakeRectangle(*pGrid, 0, 0, 20, 20);
    pGrid->BuildPatches();
    outline.SetGrid(pGrid);
    outline.m_nMoveTarget = COutlinePart::moveGrid;
    pGrid->SetTransformMode(1);
    pGrid->m_rcTransform.m_fLeft = 2.5f;
    pGrid->m_rcTransform.m_fTop = 2.5f;
    pGrid->m_rcTransform.m_fRight = 20.5f;
    pGrid->m_rcTransform.m_fBottom = 20.5f;
    Clear(RGB(80, 80, 80));
    outline.DrawTransformBox();
    glFinish();
    EXPECT_EQ(At(19.5f, 20.5f), kRed);
    EXPECT_EQ(At(49.5f, 50.5f), RGB(80, 80, 80));
}

} // namespace
