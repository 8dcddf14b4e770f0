// The simple 3D geometry nodes through their exports, drawn in an OpenGL context of the test and
// read back through the feedback buffer, whose colours are lit by one light along each axis:
// a vertex's red, green and blue are its normal's x, y and z where they are positive.
#include "OffscreenGL.h"
#include "ServiceTrap.h"
#include "TestNodes.h"
#include "nodes3d/Box3D.h"
#include "nodes3d/DisplayList.h"
#include "nodes3d/Primitive3D.h"
#include "nodes3d/Tetragon3D.h"
#include "scene/Texture.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#ifndef GL_BGR_EXT
#define GL_BGR_EXT 0x80E0
#endif

namespace {

struct FeedbackVertex {
    float x, y, z;
    float r, g, b;
};

struct FeedbackPrimitive {
    GLfloat token;
    std::vector<FeedbackVertex> vertices;
};

// What draw hands to the rasteriser, in window coordinates of a 16 x 16 viewport.
std::vector<FeedbackPrimitive> Feedback(const std::function<void()>& draw)
{
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<FeedbackPrimitive> out;
    auto vertexAt = [&](GLint& i) {
        FeedbackVertex v{buffer[i], buffer[i + 1], buffer[i + 2], buffer[i + 3], buffer[i + 4], buffer[i + 5]};
        i += 7;
        return v;
    };
    for (GLint i = 0; i < used;) {
        FeedbackPrimitive p{buffer[i++], {}};
        int count = 0;
        if (p.token == GL_POLYGON_TOKEN)
            count = int(buffer[i++]);
        else if (p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN)
            count = 2;
        else if (p.token == GL_POINT_TOKEN || p.token == GL_BITMAP_TOKEN || p.token == GL_DRAW_PIXEL_TOKEN ||
                 p.token == GL_COPY_PIXEL_TOKEN)
            count = 1;
        else if (p.token == GL_PASS_THROUGH_TOKEN)
            ++i;
        for (int k = 0; k < count; ++k)
            p.vertices.push_back(vertexAt(i));
        out.push_back(p);
    }
    return out;
}

std::vector<FeedbackPrimitive> Polygons(const std::vector<FeedbackPrimitive>& all)
{
    std::vector<FeedbackPrimitive> polygons;
    for (const FeedbackPrimitive& p : all)
        if (p.token == GL_POLYGON_TOKEN)
            polygons.push_back(p);
    return polygons;
}

// A context of the test with lights that show normals as colours; the view is the unit square
// in x and y over the viewport, z from -2 to 2.
class Nodes : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        ASSERT_TRUE(m_gl.ok());
        glViewport(0, 0, 16, 16);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 1, 0, 1, -2, 2);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const float none[4] = {0, 0, 0, 1};
        const float white[4] = {1, 1, 1, 1};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, none);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
        for (int i = 0; i < 3; ++i) {
            float colour[4] = {0, 0, 0, 1}, direction[4] = {0, 0, 0, 0};
            colour[i] = 1;
            direction[i] = 1;
            glLightfv(GL_LIGHT0 + i, GL_DIFFUSE, colour);
            glLightfv(GL_LIGHT0 + i, GL_AMBIENT, none);
            glLightfv(GL_LIGHT0 + i, GL_SPECULAR, none);
            glLightfv(GL_LIGHT0 + i, GL_POSITION, direction);
            glEnable(GL_LIGHT0 + i);
        }
    }
    void Lit(bool on) { on ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING); }
    std::vector<FeedbackPrimitive> Draw(cNode* node)
    {
        return Feedback([&] { node->draw(m_gl.dc()); });
    }
    cOffscreenGL m_gl;
};

bool Near(float a, float b) { return std::fabs(a - b) < 0.02f; }

} // namespace

TEST_F(Nodes, BoxCornersAreSortedPerAxis)
{
    for (bool swapped : {false, true}) {
        cBox3D* box = static_cast<cBox3D*>(swapped ? snBox(nullptr, -1, -2, -3, 1, 2, 3, GLU_OUTSIDE)
                                                   : snBox(nullptr, 1, 2, 3, -1, -2, -3, GLU_OUTSIDE));
        const float expected[8][3] = {{-1, -2, 3}, {1, -2, 3}, {1, -2, -3}, {-1, -2, -3},
                                      {-1, 2, 3},  {1, 2, 3},  {1, 2, -3},  {-1, 2, -3}};
        for (int c = 0; c < 8; ++c)
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(box->corner(c)[i], expected[c][i]) << "corner " << c << " swapped " << swapped;
    }
    EXPECT_EQ(m_pScene->m_pRoot3D->childCount(), 2);
    EXPECT_EQ(m_pScene->m_bHas3D, 1);
}

TEST_F(Nodes, TheBoxFacesOutwardOrInward)
{
    // Seen along -z with back faces culled: from outside the near face, from inside the far one,
    // both lit by the light along +z.
    glEnable(GL_CULL_FACE);
    Lit(true);
    struct Case {
        int orientation;
        float windowZ;
    };
    for (const Case& c : {Case{GLU_OUTSIDE, 0.25f}, Case{GLU_INSIDE, 0.75f}, Case{0, 0.75f}}) {
        cNode* box = snBox(nullptr, 0.25f, 0.25f, -1, 0.75f, 0.75f, 1, c.orientation);
        const auto polygons = Polygons(Draw(box));
        ASSERT_FALSE(polygons.empty()) << c.orientation;
        for (const FeedbackPrimitive& p : polygons)
            for (const FeedbackVertex& v : p.vertices) {
                EXPECT_TRUE(Near(v.z, c.windowZ)) << c.orientation << " z " << v.z;
                EXPECT_TRUE(Near(v.b, 1) && Near(v.r, 0) && Near(v.g, 0)) << c.orientation;
            }
    }
    glDisable(GL_CULL_FACE);
}

TEST_F(Nodes, QuadsAreGivenInStripOrderWithTheNormalOfTheirFirstThree)
{
    Lit(true);
    const float square[] = {0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0};
    cNode* node = snPrimitive(nullptr, GL_QUADS, square, 4);
    std::vector<FeedbackVertex> drawn;
    for (const FeedbackPrimitive& p : Polygons(Draw(node)))
        for (const FeedbackVertex& v : p.vertices)
            drawn.push_back(v);
    // Where the four corners must come, in this order.
    const float where[4][2] = {{0, 16}, {0, 0}, {16, 0}, {16, 16}};
    std::vector<int> seen;
    for (const FeedbackVertex& v : drawn) {
        EXPECT_TRUE(Near(v.b, 1) && Near(v.r, 0) && Near(v.g, 0)) << "normal (0, 0, 1)";
        for (int k = 0; k < 4; ++k)
            if (Near(v.x, where[k][0]) && Near(v.y, where[k][1]))
                seen.push_back(k);
    }
    ASSERT_EQ(seen.size(), drawn.size());
    // The renderer may cut the quadrilateral into two triangles that keep its order.
    const std::vector<std::vector<int>> forms = {{0, 1, 2, 3}, {0, 1, 2, 0, 2, 3}, {0, 1, 3, 1, 2, 3}};
    std::string order;
    for (int k : seen)
        order += std::to_string(k) + " ";
    EXPECT_NE(std::find(forms.begin(), forms.end(), seen), forms.end()) << order;
}

TEST_F(Nodes, EveryModeDrawsOnlyCompletePrimitivesFacingTheirFront)
{
    Lit(true);
    // A zigzag in the z = 0 plane, counter-clockwise from the front.
    const float zigzag[] = {0.1f, 0.1f, 0, 0.9f, 0.1f, 0, 0.1f, 0.5f, 0, 0.9f, 0.5f, 0,
                            0.1f, 0.9f, 0, 0.9f, 0.9f, 0, 0.5f, 0.95f, 0};
    const float fan[] = {0.5f, 0.5f, 0, 0.9f, 0.5f, 0, 0.9f, 0.9f, 0, 0.5f, 0.9f, 0, 0.1f, 0.9f, 0, 0.1f, 0.5f, 0};
    // Two counter-clockwise triangles and one vertex more.
    const float triangles[] = {0.1f, 0.1f, 0, 0.5f, 0.1f, 0, 0.3f, 0.4f, 0, 0.5f, 0.5f, 0,
                               0.9f, 0.5f, 0, 0.7f, 0.8f, 0, 0.1f, 0.9f, 0};
    struct Case {
        const char* what;
        int mode;
        const float* vertices;
        int count;
        std::size_t polygons; // at least this many, or exactly 0
    };
    const Case cases[] = {
        {"triangles, one left over", GL_TRIANGLES, triangles, 7, 2},
        {"strip", GL_TRIANGLE_STRIP, zigzag, 6, 4},
        {"strip of two", GL_TRIANGLE_STRIP, zigzag, 2, 0},
        {"fan", GL_TRIANGLE_FAN, fan, 6, 4},
        {"quad strip", GL_QUAD_STRIP, zigzag, 6, 2},
        {"quad strip of three", GL_QUAD_STRIP, zigzag, 3, 0},
        {"polygon", GL_POLYGON, fan + 3, 5, 1},
        {"quads, two left over", GL_QUADS, zigzag, 6, 1},
        {"quads of three", GL_QUADS, zigzag, 3, 0},
        {"mode 10", 10, zigzag, 6, 0},
    };
    for (const Case& c : cases) {
        cNode* node = snPrimitive(nullptr, c.mode, c.vertices, c.count);
        const auto polygons = Polygons(Draw(node));
        if (c.polygons == 0)
            EXPECT_TRUE(polygons.empty()) << c.what;
        else
            EXPECT_GE(polygons.size(), c.polygons) << c.what;
        for (const FeedbackPrimitive& p : polygons)
            for (const FeedbackVertex& v : p.vertices)
                EXPECT_TRUE(Near(v.b, 1)) << c.what << ": every triangle's normal faces the front";
    }
}

TEST_F(Nodes, LinesKeepTheNormalAndColourOfEarlierNodes)
{
    const float lines[] = {0, 0, 0, 1, 1, 0};
    cNode* node = snPrimitive(nullptr, GL_LINES, lines, 2);
    glNormal3f(0, 1, 0);
    Lit(false);
    const auto drawn = Draw(node);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0].token == GL_LINE_TOKEN || drawn[0].token == GL_LINE_RESET_TOKEN);
    float normal[3];
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    EXPECT_EQ(normal[1], 1.0f);
    // An array that cannot be had leaves an empty node.
    EXPECT_EQ(static_cast<cPrimitive3D*>(snPrimitive(node, GL_LINES, lines, -1))->count(), 0);
    EXPECT_TRUE(Draw(node).empty());
}

TEST_F(Nodes, PointColourTriangleCullingAndWhiteAfterTheAxesCarryOver)
{
    Lit(false);
    const float colour[3] = {0.2f, 0.4f, 0.6f};
    cNode* coloured = snPoint(nullptr, 0.5f, 0.5f, 0, colour);
    cNode* plain = snPoint(nullptr, 0.5f, 0.5f, 0, nullptr);
    glColor3f(1, 0, 0);
    Draw(coloured);
    Draw(plain);
    float current[4];
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_TRUE(Near(current[0], 0.2f) && Near(current[1], 0.4f) && Near(current[2], 0.6f));

    glDisable(GL_CULL_FACE);
    Draw(snTriangle(nullptr, 0.1f, 0.1f, 0, 0.9f, 0.1f, 0, 0.5f, 0.9f, 0));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    glDisable(GL_CULL_FACE);

    // Seen from aside, no stroke runs along the view.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1.5, 1.5, -1.5, 1.5, -2, 2);
    glMatrixMode(GL_MODELVIEW);
    glRotatef(30, 1, 1, 0);
    const auto axes = Draw(snAxis(nullptr, 1, 1, 1, 0.1f, 0.05f, 0.05f));
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_EQ(current[0] + current[1] + current[2], 3.0f) << "white after the axes";
    int red = 0, green = 0, blue = 0;
    for (const FeedbackPrimitive& p : axes) {
        if (p.token != GL_LINE_TOKEN && p.token != GL_LINE_RESET_TOKEN)
            continue;
        const FeedbackVertex& v = p.vertices[0];
        red += v.r == 1 && v.g == 0;
        green += v.g == 1 && v.r == 0;
        blue += v.b == 1 && v.r == 0;
    }
    // The axes and their letters: X of two strokes, Y and Z of three.
    EXPECT_EQ(red, 3);
    EXPECT_EQ(green, 4);
    EXPECT_EQ(blue, 4);
}

TEST_F(Nodes, AUseNodeDrawsItsTargetAgainUnlessThatWouldNeverEnd)
{
    const float triangle[] = {0.1f, 0.1f, 0, 0.9f, 0.1f, 0, 0.5f, 0.9f, 0};
    cGroup* group = snGroup();
    snPrimitive(nullptr, GL_TRIANGLES, triangle, 3);
    smGroupEnd();
    snUse(group);
    auto triangles = [&] { return Polygons(Feedback([&] { m_pScene->m_pRoot3D->draw(m_gl.dc()); })).size(); };
    EXPECT_EQ(triangles(), 2u) << "the group and its use";

    // A use inside the group it names draws nothing; two groups that name each other go round
    // once: each use stops where it would come to itself again.
    cGroup* inner = snGroup();
    snPrimitive(nullptr, GL_TRIANGLES, triangle, 3);
    snUse(inner);
    smGroupEnd();
    cGroup* first = snGroup();
    snPrimitive(nullptr, GL_TRIANGLES, triangle, 3);
    smGroupEnd();
    cGroup* second = snGroup();
    snPrimitive(nullptr, GL_TRIANGLES, triangle, 3);
    snUse(first);
    smGroupEnd();
    m_pScene->setCurrent(cScene::tree3D, first);
    snUse(second);
    m_pScene->setCurrent(cScene::tree3D, m_pScene->m_pRoot3D);
    // 2 as before, 1 of the inner group, 3 from first (its own, second's, its own again) and 3
    // from second.
    EXPECT_EQ(triangles(), 9u);

    // A target that was deleted draws nothing.
    smDelNode(group);
    EXPECT_EQ(triangles(), 7u);
}

TEST_F(Nodes, ABitmapIsReadOnlyWhereItsBlockHoldsThePixels)
{
    // A 2 x 2 picture at 24 bits: rows of 8 bytes, bottom-left pixel blue.
    HGLOBAL dib = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 40 + 16);
    auto* header = static_cast<BITMAPINFOHEADER*>(::GlobalLock(dib));
    header->biSize = 40;
    header->biWidth = 2;
    header->biHeight = 2;
    header->biPlanes = 1;
    header->biBitCount = 24;
    BYTE* bits = reinterpret_cast<BYTE*>(header + 1);
    bits[0] = 255; // blue of the first pixel, stored blue, green, red
    ::GlobalUnlock(dib);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    auto pixelAtCentre = [&](cNode* node) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        node->draw(m_gl.dc());
        glFinish();
        GLubyte rgb[3] = {};
        glReadPixels(8, 8, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        return RGB(rgb[0], rgb[1], rgb[2]);
    };
    cNode* node = snBitmap(nullptr, dib, 1.0f, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE);
    EXPECT_EQ(pixelAtCentre(node), RGB(0, 0, 255));
    // Floats of four components would read 64 bytes of a block of 56.
    snBitmap(node, dib, 1.0f, 0, GL_RGBA, GL_FLOAT);
    EXPECT_EQ(pixelAtCentre(node), RGB(0, 0, 0));
    snBitmap(node, dib, 1.0f, 0, 0x1234, GL_UNSIGNED_BYTE);
    EXPECT_EQ(pixelAtCentre(node), RGB(0, 0, 0));
    snBitmap(node, nullptr, 1.0f, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE);
    EXPECT_EQ(pixelAtCentre(node), RGB(0, 0, 0));
    // A block freed under the node.
    snBitmap(node, dib, 1.0f, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE);
    ::GlobalFree(dib);
    EXPECT_EQ(pixelAtCentre(node), RGB(0, 0, 0));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

namespace {

// A 24-bit bitmap of width x height whose pixel (x, y) has blue x, green y and red 200.
HGLOBAL Gradient(int width, int height)
{
    const int stride = (width * 3 + 3) & ~3;
    HGLOBAL dib = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(40 + stride * height));
    auto* header = static_cast<BITMAPINFOHEADER*>(::GlobalLock(dib));
    header->biSize = 40;
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = 24;
    BYTE* bits = reinterpret_cast<BYTE*>(header + 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            BYTE* p = bits + y * stride + 3 * x;
            p[0] = BYTE(x);
            p[1] = BYTE(y);
            p[2] = 200;
        }
    ::GlobalUnlock(dib);
    return dib;
}

} // namespace

TEST_F(Nodes, ATextureIsCutIntoSubTexturesFromTheBottomLeft)
{
    HGLOBAL dib = Gradient(4, 4);
    cTexture texture(dib, GL_MODULATE, 0, GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT, 2);
    EXPECT_EQ(texture.names(), nullptr);
    EXPECT_EQ(texture.build(), 1);
    ASSERT_NE(texture.names(), nullptr);
    EXPECT_EQ(texture.across(), 2);
    EXPECT_EQ(texture.down(), 2);
    // Index 1: columns 2 and 3 of the bottom two lines.
    glBindTexture(GL_TEXTURE_2D, texture.names()[1]);
    GLubyte texels[2 * 2 * 3] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE, texels);
    EXPECT_EQ(texels[0], 2);
    EXPECT_EQ(texels[1], 0);
    EXPECT_EQ(texels[2], 200);
    EXPECT_EQ(texels[3 * 3 + 0], 3);
    EXPECT_EQ(texels[3 * 3 + 1], 1);
    const GLuint first = texture.names()[0];
    EXPECT_EQ(texture.build(), 1) << "ready in this context";
    EXPECT_EQ(texture.names()[0], first);
    ::GlobalFree(dib);
}

TEST_F(Nodes, ATexturedQuadrilateralDrawsThroughItsListAndRebuildsAfterASet)
{
    HGLOBAL dib = Gradient(2, 2);
    cTexture texture(dib, GL_REPLACE, 0, GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT, 2);
    texture.build();
    const float corners[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    cNode* node = snTetragon(nullptr, corners[0], corners[1], corners[2], corners[3], corners[4], corners[5],
                             corners[6], corners[7], corners[8], corners[9], corners[10], corners[11], &texture,
                             nullptr);
    cTetragon3D* tetragon = static_cast<cTetragon3D*>(node);
    EXPECT_EQ(tetragon->needsRebuild(), 1);
    EXPECT_FALSE(glIsList(orvListName(node)));
    m_pScene->m_bRebuildLists = 0;
    EXPECT_EQ(Polygons(Draw(node)).size() >= 1, true);
    EXPECT_TRUE(glIsList(orvListName(node))) << "compiled at the draw";
    EXPECT_EQ(tetragon->needsRebuild(), 0);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    // A set only marks the node; the picture changes at the next draw.
    snTetragon(node, 0, 0, 0, 0.5f, 0, 0, 0.5f, 0.5f, 0, 0, 0.5f, 0, &texture, nullptr);
    EXPECT_EQ(tetragon->needsRebuild(), 1);
    const auto polygons = Polygons(Draw(node));
    ASSERT_FALSE(polygons.empty());
    float right = 0;
    for (const FeedbackPrimitive& p : polygons)
        for (const FeedbackVertex& v : p.vertices)
            right = std::max(right, v.x);
    EXPECT_TRUE(Near(right, 8)) << right;
    smDelNode(node);
    EXPECT_FALSE(glIsList(orvListName(node))) << "the list went with the node";

    // Without a texture: the plain quadrilateral with its normal.
    Lit(true);
    cNode* plain = snTetragon(nullptr, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, nullptr, nullptr);
    for (const FeedbackPrimitive& p : Polygons(Draw(plain)))
        for (const FeedbackVertex& v : p.vertices)
            EXPECT_TRUE(Near(v.b, 1));
    ::GlobalFree(dib);
}

TEST_F(Nodes, ATextureOfSeveralPartsOrAWrongBitmapEndsTheProcess)
{
    HGLOBAL square = Gradient(4, 4), wide = Gradient(6, 4);
    cTexture split(square, GL_REPLACE, 0, GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT, 2);
    split.build();
    cNode* node = snTetragon(nullptr, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, &split, nullptr);
    cServiceTrap trap;
    ::SetLastError(0);
    EXPECT_EQ(trap.exitOf([&] { node->draw(m_gl.dc()); }), 1);
    cTexture notPowerOfTwo(wide, GL_REPLACE, 0, GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT, 8);
    EXPECT_EQ(trap.exitOf([&] { notPowerOfTwo.build(); }), 1);
    ASSERT_EQ(trap.boxes().size(), 2u);
    EXPECT_EQ(trap.boxes()[0].text, "snTetragon: Texture size must be <= 2\nError Code: 0");
    EXPECT_EQ(trap.boxes()[0].title, "Orvenic Error");
    EXPECT_EQ(trap.boxes()[1].text.rfind("smCreateTexture: Length and height of texture must be a size of power of 2.", 0),
              0u);
    ::GlobalFree(square);
    ::GlobalFree(wide);
}

TEST_F(Nodes, AGivenNodeMustBeOfTheExportsClass)
{
    cNode* box = snBox(nullptr, 0, 0, 0, 1, 1, 1, GLU_OUTSIDE);
    EXPECT_EQ(snBox(box, 0, 0, 0, 2, 2, 2, GLU_INSIDE), box) << "updated in place";
    EXPECT_EQ(static_cast<cBox3D*>(box)->corner(6)[0], 2.0f);
    EXPECT_EQ(static_cast<cBox3D*>(box)->orientation(), GLU_INSIDE);
    EXPECT_EQ(m_pScene->m_pRoot3D->childCount(), 1) << "and not added again";
    cGroup* group = snGroup();
    smGroupEnd();
    cServiceTrap trap;
    ::SetLastError(5);
    EXPECT_EQ(trap.exitOf([&] { snBox(group, 0, 0, 0, 1, 1, 1, GLU_OUTSIDE); }), 1);
    EXPECT_EQ(trap.exitOf([&] { snLine(box, 0, 0, 0, 1, 1, 1); }), 1);
    g_pCurrentScene = nullptr;
    EXPECT_EQ(trap.exitOf([&] { snTriangle(nullptr, 0, 0, 0, 1, 0, 0, 0, 1, 0); }), 1);
    EXPECT_EQ(trap.exitOf([&] { snUse(box); }), 1);
    g_pCurrentScene = m_pScene;
    ASSERT_EQ(trap.boxes().size(), 4u);
    EXPECT_EQ(trap.boxes()[0].text, "Wrong node type in snBox\nError Code: 5");
    EXPECT_EQ(trap.boxes()[0].title, "Orvenic Error");
    EXPECT_EQ(trap.boxes()[1].text.rfind("Wrong node type in snLine\n", 0), 0u);
    EXPECT_EQ(trap.boxes()[2].text, "Unhandled exception in: snTriangle");
    EXPECT_EQ(trap.boxes()[3].text, "Unhandled exception in: snUse");
}
