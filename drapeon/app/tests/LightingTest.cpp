// The four corner lights and the lighting display list, read back from the GL state the list
// leaves behind.
#include "DrapeonTesting.h"

#include <array>

namespace {

typedef std::array<GLfloat, 4> Rgba;

Rgba Light(GLenum light, GLenum what)
{
    Rgba v = {};
    glGetLightfv(light, what, v.data());
    return v;
}

Rgba Material(GLenum what)
{
    Rgba v = {};
    glGetMaterialfv(GL_FRONT, what, v.data());
    return v;
}

void ExpectNear(const Rgba& actual, const Rgba& expected)
{
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << "component " << i;
}

class Lighting : public CDrapeonProgramTest {
protected:
    // The list rebuilt and called, as a frame's render calls it.
    void Call()
    {
        Frame()->BuildLightingList();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        Frame()->CallLightingList();
    }
};

struct LightingCase {
    const char* name;
    void (CMainFrame::*pfnSwitch)(int); // null: all corner lights off
    int material;
    GLenum lit; // the corner light that is on, or 0
    Rgba light0Ambient, light0Diffuse, light0Specular;
    Rgba materialAmbient, materialDiffuse, materialSpecular;
    GLfloat shininess;
};

const Rgba kWhite = {1, 1, 1, 1};
const Rgba kPlainSpecular = {0.8f, 0.8f, 0.8f, 1};
const Rgba kMetalAmbient = {0.247f, 0.2f, 0.075f, 1};
const Rgba kMetalDiffuse = {0.752f, 0.226f, 1, 1};
const Rgba kMetalSpecular = {0.628f, 0.366f, 0.8f, 1};
const Rgba kDim = {0.3f, 0.3f, 0.3f, 1};
const Rgba kDimDiffuse = {0.3f, 0.3f, 0.4f, 1};

const LightingCase kLightingCases[] = {
    {"all off, plain: the head light carries the material", nullptr, 6, 0, kWhite, kWhite, kPlainSpecular, kWhite,
     kWhite, kPlainSpecular, 20},
    {"all off, metallic", nullptr, 4, 0, kMetalAmbient, kMetalDiffuse, kMetalSpecular, kMetalAmbient, kMetalDiffuse,
     kMetalSpecular, 128},
    {"left-up on dims the head light", &CMainFrame::SwitchLeftUpLight, 6, GL_LIGHT1, kDim, kDimDiffuse, kDim, kWhite,
     kWhite, kPlainSpecular, 20},
    {"right-up is GL light 2", &CMainFrame::SwitchRightUpLight, 6, GL_LIGHT2, kDim, kDimDiffuse, kDim, kWhite, kWhite,
     kPlainSpecular, 20},
    {"left-down is GL light 3", &CMainFrame::SwitchLeftDownLight, 4, GL_LIGHT3, kDim, kDimDiffuse, kDim, kMetalAmbient,
     kMetalDiffuse, kMetalSpecular, 128},
    {"right-down is GL light 4", &CMainFrame::SwitchRightDownLight, 6, GL_LIGHT4, kDim, kDimDiffuse, kDim, kWhite,
     kWhite, kPlainSpecular, 20},
};

TEST_F(Lighting, SwitchesAndMaterialSetTheLights)
{
    for (const LightingCase& c : kLightingCases) {
        SCOPED_TRACE(c.name);
        CMainFrame* f = Frame();
        for (auto pfn : {&CMainFrame::SwitchLeftUpLight, &CMainFrame::SwitchRightUpLight,
                         &CMainFrame::SwitchLeftDownLight, &CMainFrame::SwitchRightDownLight})
            (f->*pfn)(0);
        f->m_nMaterial = c.material;
        if (c.pfnSwitch != nullptr)
            (f->*c.pfnSwitch)(1);
        Call();
        ExpectNear(Light(GL_LIGHT0, GL_AMBIENT), c.light0Ambient);
        ExpectNear(Light(GL_LIGHT0, GL_DIFFUSE), c.light0Diffuse);
        ExpectNear(Light(GL_LIGHT0, GL_SPECULAR), c.light0Specular);
        ExpectNear(Material(GL_AMBIENT), c.materialAmbient);
        ExpectNear(Material(GL_DIFFUSE), c.materialDiffuse);
        ExpectNear(Material(GL_SPECULAR), c.materialSpecular);
        ExpectNear(Material(GL_EMISSION), c.materialAmbient);
        GLfloat shininess = 0;
        glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
        EXPECT_EQ(shininess, c.shininess);
        glGetMaterialfv(GL_BACK, GL_SHININESS, &shininess);
        EXPECT_EQ(shininess, c.shininess);
        for (GLenum light = GL_LIGHT1; light <= GL_LIGHT4; light++)
            EXPECT_EQ(glIsEnabled(light), light == c.lit) << light - GL_LIGHT0;
        EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
        EXPECT_TRUE(glIsEnabled(GL_LIGHT5));
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    }
}

TEST_F(Lighting, CornerLightsShineFromTheirPositionsInTheirColours)
{
    CMainFrame* f = Frame();
    f->SetLightPosition2(40, 30);
    f->m_fLightIntensity[1] = 0.5f;
    f->m_crAmbient = RGB(255, 0, 0);
    f->m_crDiffuse = RGB(0, 102, 0);
    f->m_crSpecular = RGB(0, 0, 51);
    f->SwitchRightUpLight(1);
    Call();
    ExpectNear(Light(GL_LIGHT2, GL_POSITION), {40, 30, 1, 0});
    ExpectNear(Light(GL_LIGHT2, GL_AMBIENT), {0.5f, 0, 0, 1});
    ExpectNear(Light(GL_LIGHT2, GL_DIFFUSE), {0, 0.2f, 0, 1});
    ExpectNear(Light(GL_LIGHT2, GL_SPECULAR), {0, 0, 0.1f, 1});
    ExpectNear(Light(GL_LIGHT0, GL_POSITION), {0, 1, 1, 0});
}

TEST_F(Lighting, TheSpotAndTheLightModel)
{
    Call();
    ExpectNear(Light(GL_LIGHT5, GL_POSITION), {1, 1, 1, 1});
    GLfloat v[3] = {};
    glGetLightfv(GL_LIGHT5, GL_SPOT_DIRECTION, v);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], -1);
    struct {
        GLenum what;
        GLfloat value;
    } scalars[] = {{GL_SPOT_CUTOFF, 60},         {GL_CONSTANT_ATTENUATION, 2}, {GL_LINEAR_ATTENUATION, 1},
                   {GL_QUADRATIC_ATTENUATION, 0.5f}, {GL_SPOT_EXPONENT, 2}};
    for (auto& s : scalars) {
        GLfloat value = 0;
        glGetLightfv(GL_LIGHT5, s.what, &value);
        EXPECT_EQ(value, s.value) << s.what;
    }
    Rgba modelAmbient = {};
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, modelAmbient.data());
    ExpectNear(modelAmbient, kWhite);
    GLboolean b = GL_FALSE;
    glGetBooleanv(GL_LIGHT_MODEL_LOCAL_VIEWER, &b);
    EXPECT_TRUE(b);
    glGetBooleanv(GL_LIGHT_MODEL_TWO_SIDE, &b);
    EXPECT_TRUE(b);
}

TEST_F(Lighting, DisableLightingTurnsEveryLightOff)
{
    Frame()->SwitchLeftUpLight(1);
    Call();
    Frame()->DisableLighting();
    for (GLenum light = GL_LIGHT0; light <= GL_LIGHT5; light++)
        EXPECT_FALSE(glIsEnabled(light)) << light - GL_LIGHT0;
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

TEST_F(Lighting, SetLightColourStoresKindsOneToThreeAndRebuilds)
{
    CMainFrame* f = Frame();
    f->SwitchLeftUpLight(1);
    f->SetLightColour(CMainFrame::colourAmbient, RGB(255, 0, 0));
    f->SetLightColour(CMainFrame::colourDiffuse, RGB(0, 255, 0));
    f->SetLightColour(CMainFrame::colourSpecular, RGB(0, 0, 255));
    f->SetLightColour(4, RGB(9, 9, 9));
    f->SetLightColour(0, RGB(9, 9, 9));
    EXPECT_EQ(f->m_crAmbient, RGB(255, 0, 0));
    EXPECT_EQ(f->m_crDiffuse, RGB(0, 255, 0));
    EXPECT_EQ(f->m_crSpecular, RGB(0, 0, 255));
    glLoadIdentity();
    f->CallLightingList(); // as the setters left it
    ExpectNear(Light(GL_LIGHT1, GL_AMBIENT), {1, 0, 0, 1});
    ExpectNear(Light(GL_LIGHT1, GL_DIFFUSE), {0, 1, 0, 1});
    ExpectNear(Light(GL_LIGHT1, GL_SPECULAR), {0, 0, 1, 1});
}

TEST_F(Lighting, ColoursAndSwitchesAsThePanelsAskForThem)
{
    CMainFrame* f = Frame();
    f->m_fLightIntensity[0] = 0.5f;
    f->m_crSpecular = RGB(200, 101, 3);
    COLORREF ambient, specular, diffuse;
    f->GetLightColours(ambient, specular, diffuse);
    EXPECT_EQ(ambient, RGB(127, 127, 127));
    EXPECT_EQ(specular, RGB(100, 50, 1));
    EXPECT_EQ(diffuse, RGB(127, 127, 127));
    // Brighter than 1: held at full value, never wrapped.
    f->m_fLightIntensity[0] = 1.5f;
    f->GetLightColours(ambient, specular, diffuse);
    EXPECT_EQ(specular, RGB(255, 151, 4));
    EXPECT_EQ(ambient, RGB(255, 255, 255));
    f->m_fLightIntensity[0] = -1.0f;
    f->GetLightColours(ambient, specular, diffuse);
    EXPECT_EQ(specular, RGB(0, 0, 0));
    f->m_fLightIntensity[0] = 0.5f;

    f->SwitchLeftDownLight(1);
    f->SwitchRightDownLight(0);
    int lu, ru, ld, rd;
    f->GetLightSwitches(lu, ru, ld, rd);
    EXPECT_EQ(lu + ru + rd, 0);
    EXPECT_EQ(ld, 1);
    EXPECT_EQ(f->m_bLightOn[CMainFrame::switchLeftDown], 1); // last in the file's order

    f->m_fLightIntensity[3] = 0.25f;
    EXPECT_EQ(f->GetLightIntensity(4), 0.25f);
    EXPECT_EQ(f->GetLightIntensity(1), 0.5f);
    EXPECT_EQ(f->GetLightIntensity(0), 0.0f);
    EXPECT_EQ(f->GetLightIntensity(5), 0.0f);
}

TEST_F(Lighting, TheViewMakesTheListOnceAndOnlyTheFirstNumberIsTaken)
{
    CMainFrame* f = Frame();
    GLuint n = f->m_nLightingList;
    ASSERT_NE(n, 0u);
    EXPECT_TRUE(glIsList(n));
    f->SetLightingList(n + 100);
    EXPECT_EQ(f->m_nLightingList, n);
}

} // namespace
