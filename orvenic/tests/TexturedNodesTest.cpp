// Textures through their exports, and the cylinder, sphere, elevation grid and indexed face set
// nodes drawn in bitmap scenes and in a context of the test; the process ends of their texture
// checks, in this process through the trap and in child processes for the real exit codes.
#include "ChildProcess.h"
#include "OffscreenGL.h"
#include "SceneWindow.h"
#include "SettingsFolder.h"
#include "TestNodes.h"
#include "nodes3d/Cylinder3D.h"
#include "nodes3d/DisplayList.h"
#include "nodes3d/ElevationGrid3D.h"
#include "nodes3d/IndexedFaceSet3D.h"
#include "nodes3d/Sphere3D.h"
#include "scene/Texture.h"

#include <GL/glu.h>

#include <cstring>
#include <string>
#include <vector>

#ifndef GL_BGR_EXT
#define GL_BGR_EXT 0x80E0
#endif

namespace {

// A packed bitmap of width x height at bitCount; 24-bit pixel (x, y) has blue x, green y and red
// 200. headerOnly leaves out the bits: the block ends after the header.
HGLOBAL Picture(int width, int height, int bitCount = 24, bool headerOnly = false)
{
    const int stride = ((width * bitCount + 31) / 32) * 4;
    const int palette = bitCount <= 8 ? (4 << bitCount) : 0;
    const SIZE_T size = SIZE_T(40 + palette + (headerOnly ? 0 : stride * height));
    HGLOBAL dib = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* header = static_cast<BITMAPINFOHEADER*>(::GlobalLock(dib));
    header->biSize = 40;
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = WORD(bitCount);
    if (bitCount == 24 && !headerOnly) {
        BYTE* bits = reinterpret_cast<BYTE*>(header + 1);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                BYTE* p = bits + y * stride + 3 * x;
                p[0] = BYTE(x);
                p[1] = BYTE(y);
                p[2] = 200;
            }
    }
    ::GlobalUnlock(dib);
    return dib;
}

cTexture* Texture(HGLOBAL dib, int subTextureSize, int envMode = GL_REPLACE)
{
    return smCreateTexture(dib, envMode, 0, GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT, subTextureSize);
}

// The first texel of sub-texture index, blue-green-red, and the sub-texture's size.
struct cTexel {
    int blue, green, red, width, height;
};
cTexel FirstTexel(const cTexture* texture, int index)
{
    glBindTexture(GL_TEXTURE_2D, texture->names()[index]);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<GLubyte> texels(std::size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE, texels.data());
    return {texels[0], texels[1], texels[2], width, height};
}

// Runs call and tells the exit code it ended with; returned is set when it did not end.
template <class Call>
int ExitOf(cServiceTrap& trap, Call&& call, bool& returned)
{
    returned = false;
    return trap.exitOf([&] {
        call();
        returned = true;
    });
}

bool Black(DWORD rgb) { return (rgb & 0xFFFFFF) == 0; }

class Textures : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        ASSERT_TRUE(m_gl.ok());
    }
    cOffscreenGL m_gl;
    cServiceTrap m_trap;
};

// Bitmap scenes of 64 x 48 with the eye at (0, 0, 5) looking along -z.
class TexturedScenes : public SceneWindowTest {
protected:
    void SetUp() override
    {
        SceneWindowTest::SetUp();
        m_pScene = Create(kDrawToBitmap, 64, 48);
        ASSERT_NE(m_pScene, nullptr);
    }
    DWORD Paint(int x, int y)
    {
        smRefreshScene(m_pScene);
        return BitmapPixel(m_pScene, x, y);
    }
    cScene* m_pScene = nullptr;
};

const float kRed[3] = {1, 0, 0};

} // namespace

TEST_F(Textures, ABitmapIsCutIntoSubTexturesFromItsBottomLines)
{
    struct {
        int width, height, size;
        int across, down;
        int index;
        cTexel first;
    } cases[] = {
        {256, 256, 128, 2, 2, 1, {128, 0, 200, 128, 128}},
        {64, 256, 128, 1, 2, 1, {0, 128, 200, 64, 128}},
        {256, 256, 128, 2, 2, 2, {0, 128, 200, 128, 128}},
        // A size below one keeps the picture whole.
        {16, 8, 0, 1, 1, 0, {0, 0, 200, 16, 8}},
        {16, 8, -5, 1, 1, 0, {0, 0, 200, 16, 8}},
    };
    for (const auto& c : cases) {
        HGLOBAL dib = Picture(c.width, c.height);
        cTexture* texture = Texture(dib, c.size);
        ASSERT_NE(texture, nullptr);
        ASSERT_NE(texture->names(), nullptr);
        EXPECT_EQ(texture->across(), c.across) << c.width << "x" << c.height;
        EXPECT_EQ(texture->down(), c.down) << c.width << "x" << c.height;
        const cTexel texel = FirstTexel(texture, c.index);
        EXPECT_EQ(texel.blue, c.first.blue);
        EXPECT_EQ(texel.green, c.first.green);
        EXPECT_EQ(texel.red, c.first.red);
        EXPECT_EQ(texel.width, c.first.width);
        EXPECT_EQ(texel.height, c.first.height);
        smDelTexture(texture);
        ::GlobalFree(dib);
    }
    smDelTexture(nullptr);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Textures, ABitmapThatIsNoTextureEndsTheProcess)
{
    struct {
        HGLOBAL dib;
        const char* text;
    } cases[] = {
        {Picture(100, 64), "smCreateTexture: Length and height of texture must be a size of power of 2. "
                           "(... 16,32,64,128 ...) \nError Code: 0"},
        {Picture(64, 64, 8), "smCreateTexture: Bitmap must have 24 bit color depth.\nError Code: 0"},
        {Picture(64, 64, 24, true), "Creating texture failed: Image data is NULL\nError Code: 0"},
    };
    for (const auto& c : cases) {
        m_trap.clear();
        ::SetLastError(0);
        bool returned = false;
        EXPECT_EQ(ExitOf(m_trap, [&] { Texture(c.dib, 64); }, returned), 1) << c.text;
        EXPECT_FALSE(returned);
        ASSERT_EQ(m_trap.boxes().size(), 1u) << c.text;
        EXPECT_EQ(m_trap.boxes()[0].text, c.text);
        ::GlobalFree(c.dib);
    }
}

TEST_F(Textures, ATextureDrawnInAnotherContextIsBuiltOnceMoreThere)
{
    HGLOBAL dib = Picture(8, 8);
    cTexture* texture = Texture(dib, 8);
    const HGLRC first = texture->context();
    const int generation = texture->generation();
    cNode* cylinder = snCylinder(nullptr, 1, 1, 1, 1, 1, 8, 1, 8, GLU_OUTSIDE, texture, 1);
    cylinder->draw(m_gl.dc());
    EXPECT_EQ(texture->generation(), generation) << "ready in its own context";
    {
        cOffscreenGL other;
        ASSERT_TRUE(other.ok());
        cylinder->draw(other.dc());
        EXPECT_NE(texture->context(), first);
        EXPECT_EQ(texture->generation(), generation + 1);
        cylinder->draw(other.dc());
        EXPECT_EQ(texture->generation(), generation + 1) << "built once for the second context";
        smDelTexture(texture);
    }
    ::GlobalFree(dib);
}

TEST_F(Textures, ShadeModeSwitchesRebuildGridsAndFaceSetsWithTheOtherVariant)
{
    const std::vector<float> heights(9, 0.0f);
    cNode* grid = snElevationGrid(nullptr, 3, 3, 1, 1, heights.data(), 0, 0, nullptr, 0, nullptr, nullptr);
    const float square[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    const int face[] = {0, 1, 2, 3, -1};
    cNode* faces = snIndexedFaceSet(nullptr, square, 4, face, 5, 0, 0, nullptr, 0, nullptr, 0, nullptr, nullptr, 0,
                                    nullptr, 0, 0, nullptr, 0, nullptr, 0);
    // Smoothed normals leave the shade model alone; the flat variant ends its list with GL_FLAT.
    struct {
        int mode;
        GLint after;
    } steps[] = {{GL_SMOOTH, GL_SMOOTH}, {GL_FLAT, GL_FLAT}, {GL_SMOOTH, GL_SMOOTH}};
    for (const auto& step : steps)
        for (cNode* node : {grid, faces}) {
            smShadeMode(step.mode);
            EXPECT_EQ(m_pScene->m_bRebuildLists, 1);
            glShadeModel(GL_SMOOTH);
            node->draw(m_gl.dc());
            GLint model = 0;
            glGetIntegerv(GL_SHADE_MODEL, &model);
            EXPECT_EQ(model, step.after) << step.mode;
        }
}

TEST_F(Textures, SetFailuresShowTheirBoxAndLeaveAnEmptyNode)
{
    const std::vector<float> heights(3, 0.0f);
    cElevationGrid3D* grid = static_cast<cElevationGrid3D*>(
        snElevationGrid(nullptr, 1, 3, 1, 1, heights.data(), 0, 0, nullptr, 0, nullptr, nullptr));
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text, "Error in ElevationGrid:\nInvalid input parameter(s)");
    EXPECT_EQ(m_trap.boxes()[0].title, "Orvenic Error Message");
    EXPECT_NE(m_trap.boxes()[0].style & MB_SETFOREGROUND, 0u);
    EXPECT_FALSE(grid->data().hasHeights());
    grid->draw(m_gl.dc());
    EXPECT_FALSE(glIsList(orvListName(grid)));

    const float square[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    const int twoFaces[] = {0, 1, 2, -1, 0, 2, 3, -1};
    const float colours[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const int outside[] = {0, 1, 4, -1};
    struct {
        const int* index;
        int indexCount;
        int colourCount;
        const char* text;
    } cases[] = {
        {twoFaces, 8, 3, "Error in IndexedFaceSet:\nNumber of colors <> number of faces"},
        {outside, 4, 0, "Error in IndexedFaceSet:\nCoord index > number of coords"},
    };
    for (const auto& c : cases) {
        m_trap.clear();
        cIndexedFaceSet3D* set = static_cast<cIndexedFaceSet3D*>(
            snIndexedFaceSet(nullptr, square, 4, c.index, c.indexCount, 0, 0, colours, c.colourCount, nullptr, 0,
                             nullptr, nullptr, 0, nullptr, 0, 0, nullptr, 0, nullptr, 0));
        ASSERT_EQ(m_trap.boxes().size(), 1u);
        EXPECT_EQ(m_trap.boxes()[0].text, c.text);
        EXPECT_FALSE(set->data().hasCoords());
        set->draw(m_gl.dc());
        EXPECT_FALSE(glIsList(orvListName(set)));
    }
    // A wrong node is still refused by type.
    m_trap.clear();
    EXPECT_EQ(m_trap.exitOf([&] {
        snSphere(grid, 1, 8, 8, 8, 8, GLU_OUTSIDE, nullptr);
    }),
              1);
    ASSERT_FALSE(m_trap.boxes().empty());
    EXPECT_EQ(m_trap.boxes()[0].text.rfind("Wrong node type in snSphere", 0), 0u);
}

TEST_F(Textures, TexturesThatDoNotFitTheShapeEndTheProcessAtTheFirstDraw)
{
    HGLOBAL large = Picture(512, 512), four = Picture(8, 8);
    cTexture* pieces = Texture(large, 256);
    cTexture* quarters = Texture(four, 4);
    const std::vector<float> heights(36, 0.0f);
    const float square[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    const int face[] = {0, 1, 2, 3, -1};
    const float st[] = {0, 0, 1, 0, 1, 1, 0, 1};
    struct {
        cNode* node;
        int code;
        const char* text;
    } cases[] = {
        {snCylinder(nullptr, 1, 1, 1, 1, 1, 8, 2, 8, GLU_OUTSIDE, pieces, 1), -1,
         "snCylinder: For repeated mapping texture size must be <= 256"},
        {snCylinder(nullptr, 1, 1, 1, 1, 1, 9, 2, 9, GLU_OUTSIDE, quarters, 0), -1,
         "snCylinder: visible_slices value must be dividable by 2"},
        {snSphere(nullptr, 1, 8, 7, 8, 7, GLU_OUTSIDE, quarters), -1,
         "snSphere: visible_stacks value must be dividable by 2"},
        {snElevationGrid(nullptr, 6, 6, 1, 1, heights.data(), 0, 0, nullptr, 0, nullptr, quarters), -1,
         "To apply a texture with subtextures in snElevationGrid\n the xDim-1 must be dividable by 2"},
        {snIndexedFaceSet(nullptr, square, 4, face, 5, 0, 0, nullptr, 0, nullptr, 0, quarters, st, 4, nullptr, 0, 0,
                          nullptr, 0, nullptr, 0),
         1, "A texture in snIndexedFaceSet can not be devidable in subtextures.\nError Code: 0"},
    };
    for (const auto& c : cases) {
        m_trap.clear();
        ::SetLastError(0);
        bool returned = false;
        EXPECT_EQ(ExitOf(m_trap, [&] { c.node->draw(m_gl.dc()); }, returned), c.code) << c.text;
        EXPECT_FALSE(returned) << c.text;
        ASSERT_EQ(m_trap.boxes().size(), 1u) << c.text;
        EXPECT_EQ(m_trap.boxes()[0].text, c.text);
    }
    smDelTexture(pieces);
    smDelTexture(quarters);
    ::GlobalFree(large);
    ::GlobalFree(four);
}

TEST_F(TexturedScenes, ACylinderOfHalfItsSlicesShowsTheHalfOnMinusX)
{
    cCylinder3D* full =
        static_cast<cCylinder3D*>(snCylinder(nullptr, 2, 1, 1, 1, 1, 8, 1, 20, GLU_OUTSIDE, nullptr, 0));
    EXPECT_EQ(full->shape().visibleSlices, 8);
    EXPECT_FALSE(Black(Paint(16, 24)));
    EXPECT_FALSE(Black(Paint(48, 24)));
    snCylinder(full, 2, 1, 1, 1, 1, 8, 1, 4, GLU_OUTSIDE, nullptr, 0);
    EXPECT_FALSE(Black(Paint(16, 24)));
    EXPECT_TRUE(Black(Paint(48, 24)));
    EXPECT_EQ(m_pScene->m_bRebuildLists, 0);
}

TEST_F(TexturedScenes, ASphereOfHalfItsStacksIsTheHemisphereTowardTheEye)
{
    cSphere3D* sphere = static_cast<cSphere3D*>(snSphere(nullptr, 1, 16, 16, 16, 8, GLU_OUTSIDE, nullptr));
    EXPECT_EQ(sphere->shape().visibleStacks, 8);
    EXPECT_FALSE(Black(Paint(32, 24)));
    EXPECT_TRUE(Black(Paint(2, 2)));
}

TEST_F(TexturedScenes, ADeletedTextureLeavesItsNodesUntextured)
{
    HGLOBAL dib = Picture(8, 8);
    cTexture* texture = Texture(dib, 8);
    snTetragon(nullptr, -2, -2, 1, 2, -2, 1, 2, 2, 1, -2, 2, 1, texture, nullptr);
    snCylinder(nullptr, 0.5f, 0.5f, 0.5f, 1, 1, 8, 1, 8, GLU_OUTSIDE, texture, 0);
    const DWORD textured = Paint(32, 24);
    EXPECT_EQ((textured >> 16) & 0xFF, 200u) << std::hex << textured;
    smDelTexture(texture);
    const DWORD plain = Paint(32, 24);
    EXPECT_FALSE(Black(plain));
    EXPECT_NE(plain, textured);
    ::GlobalFree(dib);
}

TEST_F(TexturedScenes, AGridAndAFaceSetFacingTheEyeAreDrawn)
{
    snRotate(nullptr, 90, 1, 0, 0, 0);
    const std::vector<float> heights(25, 0.0f);
    snElevationGrid(nullptr, 5, 5, 0.25f, 0.25f, heights.data(), 30, 0, nullptr, 0, nullptr, nullptr);
    EXPECT_FALSE(Black(Paint(38, 30)));
    EXPECT_TRUE(Black(Paint(26, 18)));

    smClearScene();
    const float square[] = {-1, 0, 0, 0, 0, 0, 0, 1, 0, -1, 1, 0};
    const int face[] = {0, 1, 2, 3, -1};
    snIndexedFaceSet(nullptr, square, 4, face, 5, 0, 0, kRed, 1, nullptr, 0, nullptr, nullptr, 0, nullptr, 0, 0,
                     nullptr, 0, nullptr, 0);
    EXPECT_FALSE(Black(Paint(26, 18)));
    EXPECT_TRUE(Black(Paint(38, 30)));
}

TEST_F(TexturedScenes, AGridWhoseSetFailedInAThreadWithoutContextDrawsNothing)
{
    snRotate(nullptr, 90, 1, 0, 0, 0);
    const std::vector<float> heights(25, 0.0f);
    cNode* grid = snElevationGrid(nullptr, 5, 5, 0.25f, 0.25f, heights.data(), 30, 0, nullptr, 0, nullptr, nullptr);
    EXPECT_FALSE(Black(Paint(38, 30)));
    // As a console program's thread: no context current, so the set cannot delete the old list.
    ::wglMakeCurrent(nullptr, nullptr);
    snElevationGrid(grid, 1, 3, 1, 1, heights.data(), 0, 0, nullptr, 0, nullptr, nullptr);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_TRUE(Black(Paint(38, 30)));
}

ORVENIC_CHILD_CASE(RepeatedMappingOfALargeTexture)
{
    ChildWatchExitFunctions();
    cOffscreenGL gl;
    cScene* scene = new cScene;
    scene->createRootGroups();
    g_pCurrentScene = scene;
    HGLOBAL dib = Picture(512, 512);
    cTexture* texture = Texture(dib, 256);
    snCylinder(nullptr, 1, 1, 1, 1, 1, 8, 1, 8, GLU_OUTSIDE, texture, 1)->draw(gl.dc());
}

ORVENIC_CHILD_CASE(GridTilesThatDoNotDivide)
{
    cOffscreenGL gl;
    cScene* scene = new cScene;
    scene->createRootGroups();
    g_pCurrentScene = scene;
    HGLOBAL dib = Picture(8, 8);
    cTexture* texture = Texture(dib, 4);
    const std::vector<float> heights(30, 0.0f);
    snElevationGrid(nullptr, 5, 6, 1, 1, heights.data(), 0, 0, nullptr, 0, nullptr, texture)->draw(gl.dc());
}

TEST(TextureFaults, ATextureThatDoesNotFitEndsTheProcessWithMinusOneThroughTheOrdinaryExit)
{
    const cChildRun repeated = RunChildCase("RepeatedMappingOfALargeTexture");
    ASSERT_TRUE(repeated.finished);
    // The functions registered for a normal exit ran.
    EXPECT_EQ(repeated.exitCode, DWORD(kChildExitFunctionsRan));
    ASSERT_EQ(repeated.boxes.size(), 1u);
    EXPECT_EQ(repeated.boxes[0].text, "snCylinder: For repeated mapping texture size must be <= 256");
    EXPECT_EQ(repeated.boxes[0].title, "Orvenic Error Message");

    const cChildRun grid = RunChildCase("GridTilesThatDoNotDivide");
    ASSERT_TRUE(grid.finished);
    EXPECT_EQ(grid.exitCode, DWORD(-1));
    ASSERT_EQ(grid.boxes.size(), 1u);
    EXPECT_EQ(grid.boxes[0].text,
              "To apply a texture with subtextures in snElevationGrid\n the zDim-1 must be dividable by 2");
}

namespace {

void Check(bool ok, const std::string& what)
{
    if (!ok)
        ::MessageBoxA(nullptr, what.c_str(), "check", MB_OK);
}

} // namespace

// In console mode the texture is built and deleted in the library's thread, and built once more
// in the scene's context when the scene first draws it unless it was made there.
ORVENIC_CHILD_CASE(TexturesInConsoleMode)
{
    cSettingsFolder settings;
    cWindow* window = swCreateWind("view", 200, 150, 10, 20, WS_OVERLAPPEDWINDOW);
    Check(window != nullptr && g_bConsoleMode.load(), "console mode");
    if (window == nullptr)
        return;
    cScene* scene = swCreateScene(window, ORVENIC_DRAW_TO_BITMAP);
    HGLOBAL dib = Picture(8, 8);
    cTexture* texture = Texture(dib, 4);
    Check(texture != nullptr && texture->names() != nullptr && texture->across() == 2 && texture->down() == 2,
          "smCreateTexture builds through its request");
    if (texture == nullptr)
        return;
    const unsigned serial = texture->serial();
    const int built = texture->generation();
    snCylinder(nullptr, 1, 1, 1, 1, 1, 8, 2, 8, GLU_OUTSIDE, texture, 0);
    smRefreshScene(scene);
    const int painted = texture->generation();
    Check(texture->context() == scene->m_hRC && painted - built <= 1 && painted >= built,
          "after the first paint the texture is the scene context's, built there at most once more: " +
              std::to_string(painted - built));
    smRefreshScene(scene);
    Check(texture->generation() == painted, "the next paint does not build it again");
    smDelTexture(texture);
    Check(cTexture::live(texture, serial) == nullptr, "smDelTexture deletes through its request");
    smRefreshScene(scene);
    smDelTexture(nullptr);
    swDeleteWind(window);
    ::GlobalFree(dib);
}

TEST(TextureConsole, TexturesAreBuiltAndDeletedInTheLibrarysThread)
{
    const cChildRun run = RunChildCase("TexturesInConsoleMode");
    for (const cChildBox& box : run.boxes)
        EXPECT_NE(box.title, "check") << box.text;
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0u);
}
