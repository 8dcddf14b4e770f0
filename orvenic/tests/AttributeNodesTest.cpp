// The 3D attribute nodes as a pass draws them: what OpenGL holds for the nodes after each one.
#include "ChildProcess.h"
#include "SceneWindow.h"
#include "nodes3d/Attribute3D.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Reads the OpenGL state when it is drawn.
class cProbe : public cNode {
public:
    cProbe() : cNode(typeLine3D) {}
    void draw(HDC) override
    {
        State s = {};
        ::glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview);
        ::glGetFloatv(GL_CURRENT_COLOR, s.colour);
        s.culling = ::glIsEnabled(GL_CULL_FACE);
        GLint modes[2] = {};
        ::glGetIntegerv(GL_POLYGON_MODE, modes);
        s.polygonMode = modes[0];
        ::glGetIntegerv(GL_SHADE_MODEL, &s.shadeModel);
        seen.push_back(s);
    }
    void doNothing() override {}

    struct State {
        float modelview[16];
        float colour[4];
        GLboolean culling;
        GLint polygonMode;
        GLint shadeModel;
    };
    std::vector<State> seen;
};

class AttributeNodes : public SceneWindowTest {
protected:
    void SetUp() override
    {
        SceneWindowTest::SetUp();
        m_pScene = Create(kDrawToBitmap, 64, 48);
        ASSERT_NE(m_pScene, nullptr);
    }
    cProbe* Probe()
    {
        cProbe* probe = new cProbe;
        smAddNode(probe);
        return probe;
    }
    void Paint() { smRefreshScene(m_pScene); }
    cScene* m_pScene = nullptr;
};

} // namespace

TEST_F(AttributeNodes, RotateTurnsFurtherByItsIncrementInEveryPass)
{
    cNode* rotate = snRotate(nullptr, 0, 0, 0, 1, 5);
    ASSERT_NE(rotate, nullptr);
    EXPECT_EQ(rotate->type(), typeRotate3D);
    cProbe* probe = Probe();
    probe->seen.clear();
    for (int pass = 0; pass < 3; ++pass)
        Paint();
    ASSERT_EQ(probe->seen.size(), 3u);
    for (int pass = 0; pass < 3; ++pass) {
        const float a = float(pass) * 5.0f * 3.14159265f / 180.0f;
        const float* m = probe->seen[std::size_t(pass)].modelview;
        EXPECT_NEAR(m[0], std::cos(a), 1e-5) << pass;
        EXPECT_NEAR(m[1], std::sin(a), 1e-5) << pass;
        EXPECT_NEAR(m[14], -5.0f, 1e-5) << "the view comes first";
    }
    // Setting it again replaces the accumulated angle.
    EXPECT_EQ(snRotate(rotate, 90, 0, 0, 1, 0), rotate);
    probe->seen.clear();
    Paint();
    EXPECT_NEAR(probe->seen.at(0).modelview[1], 1.0f, 1e-5);
}

TEST_F(AttributeNodes, FaceModeCullsOnlyForGLFront)
{
    const struct {
        int mode;
        GLboolean culling;
    } cases[] = {{GL_FRONT_AND_BACK, GL_FALSE}, {GL_FRONT, GL_TRUE}, {0, GL_FALSE}};
    cNode* face = snFaceMode(nullptr, GL_FRONT);
    cProbe* probe = Probe();
    for (const auto& c : cases) {
        EXPECT_EQ(snFaceMode(face, c.mode), face);
        probe->seen.clear();
        Paint();
        ASSERT_EQ(probe->seen.size(), 1u);
        EXPECT_EQ(probe->seen[0].culling, c.culling) << c.mode;
    }
}

TEST_F(AttributeNodes, ColourDrawAndShadeModesAndTheMatrixNodes)
{
    const float red[3] = {1, 0, 0};
    cNode* colour = snColor(nullptr, red);
    cProbe* first = Probe();
    snDrawMode(nullptr, GL_LINE);
    snShadeMode(nullptr, GL_FLAT);
    snPushMatrix();
    snTranslate(nullptr, 1, 2, 3);
    snScale(nullptr, 2, 3, 4);
    cProbe* inside = Probe();
    snPopMatrix();
    cProbe* after = Probe();

    EXPECT_EQ(snColorRGB(colour, 0, 0.5f, 1), colour) << "one type for both colour exports";
    Paint();
    ASSERT_EQ(first->seen.size(), 1u);
    EXPECT_FLOAT_EQ(first->seen[0].colour[0], 0.0f);
    EXPECT_FLOAT_EQ(first->seen[0].colour[1], 0.5f);
    EXPECT_FLOAT_EQ(first->seen[0].colour[2], 1.0f);
    EXPECT_EQ(first->seen[0].polygonMode, GL_FILL);
    const cProbe::State& in = inside->seen.at(0);
    EXPECT_EQ(in.polygonMode, GL_LINE);
    EXPECT_EQ(in.shadeModel, GL_FLAT);
    EXPECT_FLOAT_EQ(in.modelview[0], 2.0f);
    EXPECT_FLOAT_EQ(in.modelview[5], 3.0f);
    EXPECT_FLOAT_EQ(in.modelview[10], 4.0f);
    EXPECT_FLOAT_EQ(in.modelview[12], 1.0f);
    EXPECT_FLOAT_EQ(in.modelview[13], 2.0f);
    EXPECT_FLOAT_EQ(in.modelview[14], 3.0f - 5.0f);
    const cProbe::State& out = after->seen.at(0);
    EXPECT_FLOAT_EQ(out.modelview[0], 1.0f) << "the pop undid the scale";
    EXPECT_FLOAT_EQ(out.modelview[12], 0.0f);
    EXPECT_EQ(out.polygonMode, GL_LINE) << "nothing restores the modes";
    // The scene's own shade mode stays.
    EXPECT_EQ(m_pScene->m_settings.shade_mode, GL_SMOOTH);
}

TEST_F(AttributeNodes, AWrongNodeTypeEndsTheProcess)
{
    cNode* rotate = snRotate(nullptr, 0, 0, 0, 1, 0);
    const struct {
        const char* text;
        std::function<void()> call;
    } cases[] = {
        {"Wrong node type in snColorRGB", [&] { snColorRGB(rotate, 1, 1, 1); }},
        {"Wrong node type in snTranslate", [&] { snTranslate(rotate, 1, 1, 1); }},
        {"Wrong node type in snDrawMode", [&] { snDrawMode(rotate, GL_LINE); }},
    };
    for (const auto& c : cases) {
        m_trap.clear();
        EXPECT_EQ(m_trap.exitOf(c.call), 1) << c.text;
        ASSERT_FALSE(m_trap.boxes().empty()) << c.text;
        EXPECT_EQ(m_trap.boxes()[0].text.substr(0, std::strlen(c.text)), c.text);
    }
}

ORVENIC_CHILD_CASE(ColourThatCannotBeRead)
{
    cScene* scene = new cScene;
    scene->createRootGroups();
    g_pCurrentScene = scene;
    snColor(nullptr, reinterpret_cast<const float*>(8));
}

TEST(AttributeNodeFaults, AnUnreadableColourIsAFaultOfSnColor)
{
    ExpectChildEndsAfterBox("ColourThatCannotBeRead", "Unhandled exception in: snColor", "Orvenic Error Message");
}
