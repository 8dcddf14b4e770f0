// The fabric grid's fabrics and drawing: the fabric list, the settings, the fabric path, the
// wrap each build asks for, the display list read back from OpenGL in the mapping modes, and
// the patch edges.
#include "GridTesting.h"

namespace {

GLint WrapOf(CFabricTexture& fabric)
{
    EXPECT_TRUE(fabric.Bind());
    GLint wrap = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    return wrap;
}

struct Tokens {
    int polygons = 0, lines = 0;
};

// What a drawing hands to OpenGL, counted in feedback mode.
template <class Draw> Tokens Feedback(Draw draw)
{
    std::vector<GLfloat> buffer(400000);
    glFeedbackBuffer((GLsizei)buffer.size(), GL_2D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    GLint n = glRenderMode(GL_RENDER);
    EXPECT_GE(n, 0) << "feedback buffer overflow";
    Tokens t;
    for (GLint i = 0; i < n;) {
        int token = (int)buffer[i];
        if (token == GL_POLYGON_TOKEN) {
            t.polygons++;
            i += 2 + 2 * (int)buffer[i + 1];
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            t.lines++;
            i += 5;
        } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
                   token == GL_COPY_PIXEL_TOKEN) {
            i += 3;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 2;
        } else {
            ADD_FAILURE() << "token " << token;
            break;
        }
    }
    return t;
}

class GridFabrics : public GridTest {
protected:
    // A 48 x 48 grid in the middle of the picture with the four-colour fabric stretched once.
    void MakeFabricGrid(CFabricGrid& grid, int nMode)
    {
        MakeRectangle(grid, 8, 8, 56, 56);
        UseQuadrants(*grid.GetFabric(0));
        grid.m_nMappingMode = nMode;
        grid.BuildPatches();
        grid.LoadFabric("");
        grid.BuildDisplayList();
    }
    // The list drawn over a cleared picture under a white ambient light.
    void Draw(CFabricGrid& grid, COLORREF background)
    {
        m_gl.Clear(background);
        const GLfloat white[4] = {1, 1, 1, 1};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, white);
        glColor4f(1, 1, 1, 1);
        grid.CallList();
        glFinish();
    }
    COLORREF At(float x, float y) const { return m_gl.ReadPixel((int)x, m_gl.Height() - 1 - (int)y); }
    static bool Near(COLORREF a, COLORREF b)
    {
        return abs(GetRValue(a) - GetRValue(b)) <= 2 && abs(GetGValue(a) - GetGValue(b)) <= 2 &&
               abs(GetBValue(a) - GetBValue(b)) <= 2;
    }
};

TEST_F(GridFabrics, RemovingFabricsKeepsOneAndMakesTheOneBeforeCurrent)
{
    CFabricGrid single;
    single.RemoveFabric(0);
    EXPECT_EQ(single.GetFabricCount(), 1);
    struct Case {
        int remove, current; // the current fabric afterwards, by its index before
    } cases[] = {{0, 1}, {1, 0}, {2, 1}};
    for (const Case& c : cases) {
        CFabricGrid grid;
        grid.InsertPlainFabric(0);
        grid.InsertPlainFabric(1);
        CFabricTexture* before[3] = {grid.GetFabric(0), grid.GetFabric(1), grid.GetFabric(2)};
        grid.SelectFabric(2 - c.remove);
        grid.RemoveFabric(3);
        grid.RemoveFabric(-1);
        ASSERT_EQ(grid.GetFabricCount(), 3);
        grid.RemoveFabric(c.remove);
        EXPECT_EQ(grid.GetFabricCount(), 2) << c.remove;
        EXPECT_EQ(grid.GetCurrentFabric(), before[c.current]) << c.remove;
    }
}

TEST_F(GridFabrics, APlainFabricGoesAfterTheIndexAndBecomesCurrent)
{
    CFabricGrid grid;
    grid.InsertPlainFabric(0);
    CFabricTexture *first = grid.GetFabric(0), *second = grid.GetFabric(1);
    grid.m_strFabricPath = "old.bmp";
    grid.InsertPlainFabric(0);
    ASSERT_EQ(grid.GetFabricCount(), 3);
    EXPECT_EQ(grid.GetFabric(0), first);
    EXPECT_EQ(grid.GetFabric(2), second);
    EXPECT_EQ(grid.GetCurrentFabric(), grid.GetFabric(1));
    EXPECT_TRUE(grid.GetFabric(1)->HasTexture());
    EXPECT_TRUE(grid.m_strFabricPath.IsEmpty());
    grid.InsertPlainFabric(99); // past the end: appended
    EXPECT_EQ(grid.GetCurrentFabric(), grid.GetFabric(3));
    grid.m_strFabricPath = "old.bmp";
    grid.SelectFabric(7);
    EXPECT_EQ(grid.m_strFabricPath, CString("old.bmp"));
    grid.SelectFabric(2);
    EXPECT_EQ(grid.GetCurrentFabric(), second);
    EXPECT_TRUE(grid.m_strFabricPath.IsEmpty());
}

TEST_F(GridFabrics, FabricsAreCopiedOutAndIn)
{
    CFabricGrid grid;
    grid.GetFabric(0)->m_fScale = 3;
    UseQuadrants(*grid.GetFabric(0));
    grid.InsertPlainFabric(0);
    CFabricList copies;
    copies.emplace_back(new CFabricTexture);
    grid.CopyFabricsTo(copies);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->m_fScale, 3);
    EXPECT_NE(copies[0]->GetPicture(), nullptr);
    EXPECT_NE(copies[0]->GetPicture(), grid.GetFabric(0)->GetPicture());

    CFabricGrid other;
    other.SetFabricsFrom(CFabricList());
    EXPECT_EQ(other.GetFabricCount(), 1);
    other.SetFabricsFrom(copies);
    ASSERT_EQ(other.GetFabricCount(), 2);
    EXPECT_EQ(other.GetCurrentFabric(), other.GetFabric(0));
    EXPECT_EQ(other.GetFabric(0)->m_fScale, 3);
    EXPECT_NE(other.GetFabric(0), copies[0].get());
}

TEST_F(GridFabrics, SettingsOfTheCurrentFabricAndWithoutOne)
{
    CFabricGrid grid;
    MakeRectangle(grid, 0, 0, 20, 20);
    grid.BuildPatches();
    grid.SetClear(0.25f);
    grid.SetCommercial(30);
    grid.SetRoll(45);
    grid.SetOffset(0.5f, -0.25f);
    grid.SetHollowColour(RGB(1, 2, 3));
    grid.SetHollow(1);
    float clear, scale, offLevel, offVertical, roll;
    int level, vertical, commercial;
    grid.GetFabricSettings(&clear, &scale, &level, &vertical, &offLevel, &offVertical, &roll, &commercial);
    EXPECT_EQ(clear, 0.25f);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(vertical, 1);
    EXPECT_EQ(offLevel, 0.5f);
    EXPECT_EQ(offVertical, -0.25f);
    EXPECT_EQ(roll, 45);
    EXPECT_EQ(commercial, 30);
    EXPECT_EQ(grid.GetCurrentFabric()->m_crHollow, RGB(1, 2, 3));
    EXPECT_EQ(grid.IsHollow(), 1);
    EXPECT_TRUE(grid.GetCurrentFabric()->HasTexture()); // SetClear rebuilt it

    grid.FreeGL();
    for (auto set : {+[](CFabricGrid& g) { g.SetClear(0.5f); }, +[](CFabricGrid& g) { g.SetCommercial(5); },
                     +[](CFabricGrid& g) { g.SetRoll(1); }, +[](CFabricGrid& g) { g.SetOffset(1, 1); },
                     +[](CFabricGrid& g) { g.SetHollowColour(0); }, +[](CFabricGrid& g) { g.SetHollow(1); }})
        set(grid);
    EXPECT_EQ(grid.GetFabricCount(), 0);
    EXPECT_EQ(grid.IsHollow(), 0);
    grid.GetFabricSettings(&clear, &scale, &level, &vertical, &offLevel, &offVertical, &roll, &commercial);
    EXPECT_EQ(clear, 0);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(vertical, 1);
    EXPECT_EQ(offLevel, 0);
    EXPECT_EQ(roll, 0);
    EXPECT_EQ(commercial, 0);
}

TEST_F(GridFabrics, AMissingFabricFileIsReportedAndChangesNothing)
{
    CFabricGrid grid;
    UseQuadrants(*grid.GetFabric(0));
    CString missing = m_dir / "没有.bmp";
    grid.SetFabricPath(missing);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, "文件" + missing + "不存在");
    EXPECT_TRUE(grid.m_strFabricPath.IsEmpty());
    EXPECT_NE(grid.GetFabric(0)->GetPicture(), nullptr);

    CString path = m_dir / "fabric.bmp";
    dibtest::Bytes bmp = dibtest::BmpFile(Dib24(4, 4, [](int, int) { return 0x00FF00u; }));
    ASSERT_TRUE(AfxTestWriteFile(path, std::string(bmp.begin(), bmp.end())));
    grid.SetFabricPath(path);
    EXPECT_EQ(grid.m_strFabricPath, path);
    EXPECT_EQ(grid.GetFabric(0)->GetPicture(), nullptr); // the next build reads the file
    UseQuadrants(*grid.GetFabric(0));
    grid.SetFabricPath(path); // the same path: the picture stays
    EXPECT_NE(grid.GetFabric(0)->GetPicture(), nullptr);
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);

    grid.FreeGL();
    grid.m_strFabricPath.Empty();
    grid.SetFabricPath(path); // no current fabric
    EXPECT_TRUE(grid.m_strFabricPath.IsEmpty());
}

TEST_F(GridFabrics, ApplyingWithEdgePointsFitsTheEdgeExceptDraped)
{
    struct Case {
        int mode, after;
    } cases[] = {{8, 10}, {9, 10}, {7, 7}, {11, 11}, {10, 10}};
    for (const Case& c : cases) {
        CFabricGrid grid;
        MakeRectangle(grid, 0, 0, 30, 20);
        grid.m_edgePoints = {Point(0, -5), Point(30, -5)};
        grid.m_nMappingMode = c.mode;
        grid.BuildPatches();
        grid.ApplyFabric();
        EXPECT_EQ(grid.GetMappingMode(), c.after) << c.mode;
    }
    CFabricGrid plain;
    MakeRectangle(plain, 0, 0, 30, 20);
    plain.BuildPatches();
    plain.ApplyFabric();
    EXPECT_EQ(plain.GetMappingMode(), 8);
}

TEST_F(GridFabrics, ApplyingWithoutAFabricMakesOneTheListOwns)
{
    CFabricGrid grid;
    MakeRectangle(grid, 0, 0, 30, 20);
    grid.BuildPatches();
    grid.FreeGL();
    grid.SetFabricShown(1);
    grid.ApplyFabric(); // hidden: nothing
    EXPECT_EQ(grid.GetFabricCount(), 0);
    grid.SetFabricShown(2);
    grid.ApplyFabric();
    ASSERT_EQ(grid.GetFabricCount(), 1);
    EXPECT_EQ(grid.GetCurrentFabric(), grid.GetFabric(0));
    // No picture and no file: a plain colour at the grid's size on screen.
    EXPECT_TRUE(grid.GetFabric(0)->HasTexture());
    EXPECT_EQ(grid.GetFabric(0)->GetWidth(), 32);
    EXPECT_EQ(grid.GetFabric(0)->GetHeight(), 32);
    EXPECT_NEAR(grid.m_nTexWidth, 30, 1);
    EXPECT_NEAR(grid.m_nTexHeight, 20, 1);
}

TEST_F(GridFabrics, LoadingRepeatsWithoutEdgePointsApplyingClampsWhenDraped)
{
    CFabricGrid grid;
    MakeRectangle(grid, 0, 0, 30, 20);
    UseQuadrants(*grid.GetFabric(0));
    grid.InsertPlainFabric(0);
    UseQuadrants(*grid.GetFabric(1));
    grid.m_nMappingMode = 7;
    grid.BuildPatches();
    grid.LoadFabric("");
    EXPECT_EQ(WrapOf(*grid.GetFabric(0)), GL_REPEAT);
    EXPECT_EQ(WrapOf(*grid.GetFabric(1)), GL_REPEAT);
    grid.ApplyFabric(); // the current fabric only
    EXPECT_EQ(WrapOf(*grid.GetFabric(1)), GL_CLAMP);
    EXPECT_EQ(WrapOf(*grid.GetFabric(0)), GL_REPEAT);
    grid.m_nMappingMode = 8;
    grid.ApplyFabric();
    EXPECT_EQ(WrapOf(*grid.GetFabric(1)), GL_REPEAT);
    grid.m_edgePoints = {Point(0, -5), Point(30, -5)};
    grid.LoadFabric("");
    EXPECT_EQ(WrapOf(*grid.GetFabric(0)), GL_CLAMP);
    EXPECT_EQ(WrapOf(*grid.GetFabric(1)), GL_CLAMP);
}

TEST_F(GridFabrics, TheLitModeShowsThePictureWhereTheCoordinatesPutIt)
{
    CFabricGrid grid;
    MakeFabricGrid(grid, 8);
    Draw(grid, RGB(255, 255, 255));
    EXPECT_TRUE(Near(At(20, 44), RGB(255, 0, 0)));
    EXPECT_TRUE(Near(At(44, 44), RGB(0, 255, 0)));
    EXPECT_TRUE(Near(At(20, 20), RGB(0, 0, 255)));
    EXPECT_TRUE(Near(At(44, 20), RGB(128, 128, 128)));
    EXPECT_EQ(At(4, 4), RGB(255, 255, 255));
    EXPECT_EQ(At(60, 30), RGB(255, 255, 255));
    // The list leaves the state as it found it.
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
}

TEST_F(GridFabrics, TheDrapedModeMultipliesThePictureBelow)
{
    CFabricGrid grid;
    MakeFabricGrid(grid, 7);
    Draw(grid, RGB(128, 128, 128));
    EXPECT_TRUE(Near(At(20, 44), RGB(128, 0, 0)));
    EXPECT_TRUE(Near(At(44, 44), RGB(0, 128, 0)));
    EXPECT_TRUE(Near(At(44, 20), RGB(64, 64, 64)));
    EXPECT_EQ(At(4, 4), RGB(128, 128, 128));
    Draw(grid, RGB(0, 0, 0));
    EXPECT_EQ(At(20, 44), RGB(0, 0, 0));
}

TEST_F(GridFabrics, OffsetsShiftAndRollTurnsTheTexture)
{
    CFabricGrid grid;
    MakeFabricGrid(grid, 8);
    grid.SetOffset(0.5f, 0);
    grid.BuildDisplayList();
    Draw(grid, RGB(255, 255, 255));
    // Half the texture along s: the right half now on the left.
    EXPECT_TRUE(Near(At(20, 44), RGB(0, 255, 0)));
    EXPECT_TRUE(Near(At(44, 44), RGB(255, 0, 0)));
    grid.SetOffset(0, 0.5f);
    grid.BuildDisplayList();
    Draw(grid, RGB(255, 255, 255));
    EXPECT_TRUE(Near(At(20, 44), RGB(0, 0, 255)));
    grid.SetOffset(0, 0);
    grid.SetRoll(180); // about the origin of the texture: s and t change sign, and repeat
    grid.BuildDisplayList();
    Draw(grid, RGB(255, 255, 255));
    EXPECT_TRUE(Near(At(20, 44), RGB(128, 128, 128)));
}

TEST_F(GridFabrics, TwoNetRowsWithEdgePointsDrawOneStrip)
{
    CFabricGrid plain, edged, three, threeEdged;
    MakeRectangle(plain, 8, 8, 56, 56);
    MakeRectangle(edged, 8, 8, 56, 56);
    edged.m_edgePoints = {Point(8, 6), Point(56, 6)};
    for (CFabricGrid* g : {&three, &threeEdged}) {
        MakeRegularNet(*g, 3, 2, 20);
        for (CPointRow& row : g->m_net)
            for (CControlPoint* p : row)
                p->MoveBy(10, 50); // rows at 50, 30 and 10
    }
    threeEdged.m_edgePoints = {Point(10, 5), Point(30, 5)};
    for (CFabricGrid* g : {&plain, &edged, &three, &threeEdged}) {
        g->BuildPatches();
        g->LoadFabric("");
        g->BuildDisplayList();
    }
    m_gl.Clear(RGB(255, 255, 255));
    int nRows = (int)plain.m_mesh.size();
    Tokens full = Feedback([&] { plain.CallList(); }), strip = Feedback([&] { edged.CallList(); });
    ASSERT_GT(strip.polygons, 0);
    EXPECT_EQ(full.polygons, strip.polygons * (nRows - 1));
    EXPECT_EQ(Feedback([&] { three.CallList(); }).polygons, Feedback([&] { threeEdged.CallList(); }).polygons);
    // The strip covers the grid from its first mesh row to the fitted last.
    Draw(edged, RGB(255, 255, 255));
    EXPECT_NE(At(30, 30), RGB(255, 255, 255));
    EXPECT_NE(At(30, 7), RGB(255, 255, 255));
}

TEST_F(GridFabrics, TheReversedEdgeModeTurnsItsQuadsFront)
{
    for (int mode : {10, 11}) {
        CFabricGrid grid;
        MakeRectangle(grid, 8, 8, 56, 56);
        grid.m_edgePoints = {Point(8, 8), Point(56, 8)};
        grid.m_nMappingMode = mode;
        grid.BuildPatches();
        grid.LoadFabric("");
        grid.BuildDisplayList();
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        Draw(grid, RGB(255, 255, 255));
        glDisable(GL_CULL_FACE);
        // The quads run clockwise on screen: front faces only in mode 11.
        EXPECT_EQ(At(30, 30) != RGB(255, 255, 255), mode == 11) << mode;
        GLint front = 0;
        glGetIntegerv(GL_FRONT_FACE, &front);
        EXPECT_EQ(front, GL_CCW);
    }
}

TEST_F(GridFabrics, WithTheFabricHiddenTheOldListStays)
{
    CFabricGrid grid;
    MakeFabricGrid(grid, 8);
    m_gl.Clear(RGB(255, 255, 255));
    int nPolygons = Feedback([&] { grid.CallList(); }).polygons;
    ASSERT_GT(nPolygons, 0);
    grid.SetFabricShown(1);
    grid.m_mesh.clear();
    grid.BuildDisplayList();
    EXPECT_TRUE(glIsList(grid.m_nDisplayList));
    EXPECT_EQ(Feedback([&] { grid.CallList(); }).polygons, nPolygons);
    grid.SetFabricShown(2);
    grid.BuildDisplayList();
    EXPECT_EQ(Feedback([&] { grid.CallList(); }).polygons, 0);
}

TEST_F(GridFabrics, PatchEdgesAreBlueLinesOfNineteenSegments)
{
    CGridPatch patch;
    // On pixel centres, so that every line lights one row or column.
    CControlPoint* corners[4] = {Point(56.5f, 56.5f), Point(56.5f, 8.5f), Point(8.5f, 56.5f), Point(8.5f, 8.5f)};
    patch.SetCorners(corners);
    m_gl.Clear(RGB(255, 255, 255));
    EXPECT_EQ(Feedback([&] { patch.DrawTopEdge(1); }).lines, 19);
    EXPECT_EQ(Feedback([&] { patch.DrawRightEdge(1); }).lines, 19);
    patch.DrawTopEdge(1);
    patch.DrawLeftEdge(1);
    glFinish();
    EXPECT_EQ(At(30, 56.5f), RGB(0, 0, 255));
    EXPECT_EQ(At(8.5f, 30), RGB(0, 0, 255));
    EXPECT_EQ(At(56.5f, 30), RGB(255, 255, 255)); // the right edge was not drawn
    EXPECT_EQ(At(30, 8.5f), RGB(255, 255, 255));
    // At half alpha over white, with the caller's blending.
    m_gl.Clear(RGB(255, 255, 255));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    patch.DrawBottomEdge(0.5f);
    glDisable(GL_BLEND);
    glFinish();
    EXPECT_TRUE(Near(At(30, 8.5f), RGB(127, 127, 255)));
    // The corner handles: a red point on every corner.
    m_gl.Clear(RGB(255, 255, 255));
    patch.DrawCornerHandles();
    glFinish();
    for (CControlPoint* p : corners)
        EXPECT_EQ(At(p->m_fX, p->m_fY), RGB(255, 0, 0)) << p->m_fX << "," << p->m_fY;
}

} // namespace
