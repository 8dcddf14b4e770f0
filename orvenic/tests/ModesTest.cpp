// The light, fog, projection, mode, background, feature and handle exports on scenes of the
// test's own windows (host-window mode), and the window exports of console mode called without
// the library's windows.
#include "SceneWindow.h"
#include "TestNodes.h"
#include "scene/Rotation.h"

#include <cstring>

namespace {

struct cFogSeen {
    GLboolean on;
    GLint mode, hint;
    GLfloat density, start, end;
};
cFogSeen g_fog;
DWORD g_dwCallbackThread = 0;
void __cdecl ReadFog(cSceneViewRecord)
{
    g_dwCallbackThread = ::GetCurrentThreadId();
    g_fog.on = glIsEnabled(GL_FOG);
    glGetIntegerv(GL_FOG_MODE, &g_fog.mode);
    glGetIntegerv(GL_FOG_HINT, &g_fog.hint);
    glGetFloatv(GL_FOG_DENSITY, &g_fog.density);
    glGetFloatv(GL_FOG_START, &g_fog.start);
    glGetFloatv(GL_FOG_END, &g_fog.end);
}

void ExpectColour(const float* c, float r, float g, float b, const char* what)
{
    EXPECT_FLOAT_EQ(c[0], r) << what;
    EXPECT_FLOAT_EQ(c[1], g) << what;
    EXPECT_FLOAT_EQ(c[2], b) << what;
    EXPECT_FLOAT_EQ(c[3], 1.0f) << what;
}

class Modes : public SceneWindowTest {
protected:
    void SetUp() override
    {
        SceneWindowTest::SetUp();
        m_pScene = Create(kDrawToBitmap, 64, 48);
        ASSERT_NE(m_pScene, nullptr);
        m_pScene->m_bRenderStateChanged = 0;
    }
    // The text of the one box the call showed before it ended the process with code 1.
    template <class Call>
    std::string FatalText(Call&& call)
    {
        m_trap.clear();
        EXPECT_EQ(m_trap.exitOf(call), 1);
        if (m_trap.boxes().size() != 1)
            return "boxes: " + std::to_string(m_trap.boxes().size());
        const std::string text = m_trap.boxes()[0].text;
        return text.substr(0, text.find('\n'));
    }
    cScene* m_pScene = nullptr;
};

} // namespace

TEST_F(Modes, LightColoursDirectionsAndSpots)
{
    const cLight& l0 = m_pScene->m_lights[0];
    EXPECT_EQ(smLightColor(0, nullptr, nullptr, nullptr), m_pScene);
    ExpectColour(l0.m_ambient, 0.2f, 0.2f, 0.2f, "ambient for null");
    ExpectColour(l0.m_diffuse, 0.5f, 0.5f, 0.5f, "diffuse for null");
    ExpectColour(l0.m_specular, 0.5f, 0.5f, 0.5f, "specular for null");
    EXPECT_EQ(m_pScene->m_bRenderStateChanged, 1);

    const cLight& l1 = m_pScene->m_lights[1];
    const float red[3] = {1, 0, 0}, grey[3] = {0.3f, 0.3f, 0.3f};
    smLightColor(1, red, grey, nullptr);
    ExpectColour(l1.m_ambient, 1, 0, 0, "ambient given");
    EXPECT_EQ(l1.m_bAmbientEqual, 0);
    EXPECT_EQ(l1.m_bDiffuseEqual, 1);
    smLightColor(1, grey, nullptr, nullptr);
    EXPECT_EQ(l1.m_bAmbientEqual, 0) << "a grey colour does not set the flag again";

    cLight& l2 = m_pScene->m_lights[2];
    l2.m_bPointLight = 1;
    const float direction[4] = {0, 0, 1, 0};
    smLightDirection(2, 1, 0, direction);
    EXPECT_EQ(l2.m_bOn, 1);
    EXPECT_EQ(l2.m_bWorldPosition, 0);
    EXPECT_EQ(l2.m_bPointLight, 1) << "w 0 leaves the flag";
    EXPECT_EQ(l2.m_position[2], 1.0f);
    const cLight& l4 = m_pScene->m_lights[4];
    const float point[4] = {1, 2, 3, 1};
    smLightDirection(4, 0, 1, point);
    EXPECT_EQ(l4.m_bPointLight, 1);
    smLightDirection(4, 1, 1, nullptr);
    const float parallel[4] = {1, 1, 1, 0};
    EXPECT_EQ(std::memcmp(l4.m_position, parallel, sizeof l4.m_position), 0);

    const cLight& l3 = m_pScene->m_lights[3];
    smLightSpot(3, nullptr, 200, 0.5f);
    EXPECT_EQ(l3.m_fSpotCutoff, 180.0f) << "a cut-off above 180 is ignored";
    EXPECT_EQ(l3.m_fSpotExponent, 0.5f);
    const float down[3] = {0, 0, -1};
    EXPECT_EQ(std::memcmp(l3.m_spotDirection, down, sizeof l3.m_spotDirection), 0);
    EXPECT_EQ(l3.m_bPointLight, 1);
    EXPECT_EQ(l3.m_position[3], 1.0f);
    smLightSpot(3, nullptr, 30, 2);
    EXPECT_EQ(l3.m_fSpotCutoff, 30.0f);
    EXPECT_EQ(l3.m_fSpotExponent, 0.5f);

    // Numbers outside 0 to 7 change no light.
    unsigned char before[8][sizeof(float) * 4];
    for (int i = 0; i < 8; ++i)
        std::memcpy(before[i], m_pScene->m_lights[i].m_ambient, sizeof before[i]);
    for (int number : {8, -1, 1000000}) {
        EXPECT_EQ(smLightColor(number, red, red, red), m_pScene);
        smLightDirection(number, 1, 1, point);
        smLightSpot(number, nullptr, 10, 0.1f);
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(std::memcmp(before[i], m_pScene->m_lights[i].m_ambient, sizeof before[i]), 0) << i;
    EXPECT_TRUE(m_trap.boxes().empty());
}

TEST_F(Modes, FogIsStoredValueByValueAndPaintedAtOnce)
{
    smAddNode(new cTestNode(typeBox3D));
    smCallbackScene(ReadFog);
    g_fog = {};
    // Density above 1 and a start behind the end are ignored; the rest is stored.
    smFog(1, GL_LINEAR, 2.0f, 10, 5, nullptr, GL_NICEST);
    EXPECT_EQ(g_fog.on, GL_TRUE);
    EXPECT_EQ(g_fog.mode, GL_LINEAR);
    EXPECT_EQ(g_fog.hint, GL_NICEST);
    EXPECT_FLOAT_EQ(g_fog.density, 0.2f);
    EXPECT_FLOAT_EQ(g_fog.start, 1.0f);
    EXPECT_FLOAT_EQ(g_fog.end, 10.0f);
    EXPECT_EQ(g_dwCallbackThread, ::GetCurrentThreadId());

    const float colour[3] = {0.25f, 2.0f, 0.75f};
    smFog(0, 1234, 0.5f, 2, 8, colour, 1);
    EXPECT_EQ(g_fog.on, GL_FALSE);
    EXPECT_EQ(m_pScene->m_nFogMode, GL_LINEAR);
    EXPECT_EQ(m_pScene->m_nFogHint, GL_NICEST);
    EXPECT_EQ(m_pScene->m_fFogDensity, 0.5f);
    EXPECT_EQ(m_pScene->m_fFogStart, 2.0f);
    EXPECT_EQ(m_pScene->m_fFogEnd, 8.0f);
    // The fog colour is the background colour; a component outside 0 to 1 stays.
    EXPECT_EQ(m_pScene->m_settings.backColor[0], 0.25f);
    EXPECT_EQ(m_pScene->m_settings.backColor[1], 0.0f);
    EXPECT_EQ(m_pScene->m_settings.backColor[2], 0.75f);
    EXPECT_EQ(m_pScene->m_hBackBrush, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
}

TEST_F(Modes, ProjectionAndDrawingModesKeepOnlyTheirOwnValues)
{
    EXPECT_EQ(FatalText([] { smProjectionMode(0, 45, 0, 100); }), "smProjectionMode: clipnear must be > 0");
    EXPECT_EQ(FatalText([] { smProjectionMode(0, 45, 10, 10); }), "smProjectionMode: clipnear must be < clipfar");
    m_trap.clear();
    const cSceneSettings before = m_pScene->m_settings;
    smProjectionMode(2, 30, 1, 50);
    EXPECT_EQ(m_pScene->m_bRenderStateChanged, 1);
    EXPECT_EQ(m_pScene->m_settings.angle, before.angle);
    EXPECT_EQ(m_pScene->m_settings.clipnear, before.clipnear);
    smProjectionMode(1, 30, 1, 50);
    EXPECT_EQ(m_pScene->m_settings.project_mode, 1);
    EXPECT_EQ(m_pScene->m_settings.angle, 30.0);
    EXPECT_EQ(m_pScene->m_settings.clipnear, 1.0);
    EXPECT_EQ(m_pScene->m_settings.clipfar, 50.0);

    const struct {
        void(ORVENICAPI* set)(int);
        int cSceneSettings::*field;
        int value, stored;
    } cases[] = {
        {smDrawMode, &cSceneSettings::draw_mode, GL_LINE, GL_LINE},
        {smDrawMode, &cSceneSettings::draw_mode, 5, GL_LINE},
        {smShadeMode, &cSceneSettings::shade_mode, GL_FLAT, GL_FLAT},
        {smShadeMode, &cSceneSettings::shade_mode, GL_LINE, GL_FLAT},
        {smFaceMode, &cSceneSettings::face_mode, 7, GL_FRONT_AND_BACK},
        {smFaceMode, &cSceneSettings::face_mode, GL_FRONT, GL_FRONT},
    };
    for (const auto& c : cases) {
        m_pScene->m_bRenderStateChanged = 0;
        c.set(c.value);
        EXPECT_EQ(m_pScene->m_settings.*c.field, c.stored) << c.value;
        EXPECT_EQ(m_pScene->m_bRenderStateChanged, 1) << c.value;
    }
    EXPECT_EQ(m_pScene->m_bRebuildLists, 1) << "a shade mode rebuilds the display lists";
    // The buffer mode paints at once, which rebuilds the lists.
    smBufferMode(0);
    EXPECT_EQ(m_pScene->m_settings.buffer_mode, 0);
    EXPECT_EQ(m_pScene->m_bRebuildLists, 0);
    EXPECT_EQ(FatalText([] { smBufferMode(2); }), "Unknown buffer mode");
    EXPECT_EQ(m_pScene->m_settings.buffer_mode, 0);
}

TEST_F(Modes, TheBackgroundFillsASceneWithoutThreeDContent)
{
    HBRUSH replaced = ::CreateSolidBrush(RGB(1, 2, 3));
    m_pScene->m_hBackBrush = replaced;
    smBackground(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(::GetObjectType(replaced), 0u) << "the brush it replaces is deleted";
    LOGBRUSH brush = {};
    ASSERT_NE(::GetObjectA(m_pScene->m_hBackBrush, sizeof brush, &brush), 0);
    EXPECT_EQ(brush.lbColor, RGB(127, 127, 127));
    EXPECT_EQ(m_pScene->m_settings.backColor[0], 0.5f);
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    EXPECT_EQ(BitmapPixel(m_pScene, 10, 10), 0x7F7F7Fu);
    // A stock brush is never deleted.
    m_pScene->m_hBackBrush = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    smBackground(0, 0, 1);
    EXPECT_NE(::GetObjectType(::GetStockObject(GRAY_BRUSH)), 0u);
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    EXPECT_EQ(BitmapPixel(m_pScene, 10, 10), 0x0000FFu);
}

TEST_F(Modes, FeaturesAndNavigationSettings)
{
    const struct {
        int feature;
        int cScene::*flag;
    } features[] = {
        {1, &cScene::m_bLighting},         {2, &cScene::m_bDepthTest},         {3, &cScene::m_bColorMaterial},
        {4, &cScene::m_bPicking},          {5, &cScene::m_bContinuousRepaint}, {6, &cScene::m_bMouseNavigation},
        {7, &cScene::m_bKeyboardNavigation}, {8, &cScene::m_bPopupMenu},      {10, &cScene::m_bContinuousRotation},
    };
    for (const auto& f : features) {
        smDisable(f.feature, 0);
        EXPECT_EQ(m_pScene->*f.flag, 0) << f.feature;
        smEnable(f.feature, 0);
        EXPECT_EQ(m_pScene->*f.flag, 1) << f.feature;
    }
    smDisable(9, 3);
    EXPECT_EQ(m_pScene->m_bPopupGreyed[3], 1);
    smEnable(9, 3);
    EXPECT_EQ(m_pScene->m_bPopupGreyed[3], 0);
    EXPECT_TRUE(m_trap.boxes().empty());
    for (int position : {16, -1}) {
        m_trap.clear();
        smDisable(9, position);
        ASSERT_EQ(m_trap.boxes().size(), 1u) << position;
        EXPECT_EQ(m_trap.boxes()[0].text, "Menu position out of range.");
        EXPECT_EQ(m_trap.boxes()[0].title, "Orvenic Error Message");
    }
    m_trap.clear();
    smDisable(11, 0);
    smDisable(0, 0);
    EXPECT_TRUE(m_trap.boxes().empty());

    const float values[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    smActionSettings(values);
    const cSceneSettings& s = m_pScene->m_settings;
    const float stored[10] = {s.rot_drot,     s.rot_dpos,     s.rot_sensib,  s.fly_dspeed,    s.fly_sensib_x,
                              s.fly_sensib_y, s.walk_drot,    s.walk_dpos,   s.walk_sensib_x, s.walk_sensib_y};
    EXPECT_EQ(std::memcmp(stored, values, sizeof values), 0);
}

TEST_F(Modes, HandleQueriesAnswerForTheSceneGiven)
{
    cScene* other = Create(kDrawToWindow, 32, 32, "other");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(g_pCurrentScene, other);
    EXPECT_EQ(smGetHWND(m_pScene), WindowOf(m_pScene));
    EXPECT_EQ(smGetHDC(m_pScene), m_pScene->m_hDrawDC);
    EXPECT_EQ(smGetHGLRC(m_pScene), m_pScene->m_hRC);
    EXPECT_EQ(smGetHMENU(m_pScene), m_pScene->m_hPopupMenu);
    EXPECT_EQ(smGetHWND(other), WindowOf(other));
    cTestNode notAScene(typeBox3D);
    EXPECT_EQ(FatalText([&] { smGetHWND(reinterpret_cast<cScene*>(&notAScene)); }),
              "No scene pointer passed in smGetHWND");
    EXPECT_EQ(FatalText([&] { smGetHDC(reinterpret_cast<cScene*>(&notAScene)); }),
              "No scene pointer passed in smGetHDC");
}

TEST_F(Modes, TheRotationTurnsTheViewFromHome)
{
    smRotation(-1.5f, 0, 1, 0);
    float expected[16];
    const float axis[3] = {0, 1, 0};
    rotationMatrix(-1.5f, axis, expected);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(m_pScene->m_rotation[i], expected[i]) << i;
    EXPECT_EQ(m_pScene->m_fIncrementAngle, 0.0f);
}

TEST_F(Modes, WithoutTheLibrarysWindowsTheWindowExportsOnlyReport)
{
    EXPECT_EQ(swGetEvent(0), nullptr);
    EXPECT_EQ(swEventExists(0), 0);
    cEventRecord record;
    std::memset(&record, 0x5A, sizeof record);
    g_eventRecord.mouseX = 17;
    EXPECT_EQ(swWaitForEvent(&record, 1, 0), &record) << "returns at once";
    EXPECT_EQ(record.mouseX, 17);
    swResetConsole("T", 0, 0, 80, 25, 0, 0);
    ASSERT_EQ(m_trap.boxes().size(), 4u);
    for (const auto& box : m_trap.boxes()) {
        EXPECT_EQ(box.text, "Orvenic Window is not initialized!");
        EXPECT_EQ(box.title, "Orvenic Error Message");
    }
    g_eventRecord = cEventRecord();
}
