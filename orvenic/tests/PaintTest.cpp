// The paint pass on scenes of real windows: what reaches the bitmap, the OpenGL state it sets,
// the scene callback, the picking pass, the 2D pass on top, the repaint request and the timing.
#include "SceneWindow.h"
#include "TestNodes.h"
#include "scene/Rotation.h"

#include <GL/glu.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

bool Grey(DWORD rgb)
{
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return std::abs(r - g) <= 3 && std::abs(g - b) <= 3 && r >= 100 && r <= 235;
}

bool Black(DWORD rgb) { return (rgb & 0xFFFFFF) == 0; }

std::vector<cSceneViewRecord> g_views;
void __cdecl KeepView(cSceneViewRecord view) { g_views.push_back(view); }

// A quad close in front of the eye, drawn by the scene callback while no node's name is loaded.
void __cdecl DrawBeforeTheTree(cSceneViewRecord)
{
    glBegin(GL_QUADS);
    glVertex3f(-1, -1, 3);
    glVertex3f(1, -1, 3);
    glVertex3f(1, 1, 3);
    glVertex3f(-1, 1, 3);
    glEnd();
}

// A 2D node that fills a rectangle of the pass's DC and keeps the DC it was given.
class cFill2D : public cNode {
public:
    explicit cFill2D(RECT area) : cNode(typeRectangle2D), m_area(area) {}
    void draw(HDC dc) override
    {
        m_hDrawnOn = dc;
        XFORM now = {};
        ::GetWorldTransform(dc, &now);
        m_bIdentity = now.eM11 == 1 && now.eM22 == 1 && now.eM12 == 0 && now.eM21 == 0 && now.eDx == 0 && now.eDy == 0;
        HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
        ::FillRect(dc, &m_area, red);
        ::DeleteObject(red);
        // A transform that the next pass must take back.
        const XFORM shift = {1, 0, 0, 1, 7, 7};
        ::SetWorldTransform(dc, &shift);
    }
    void doNothing() override {}
    RECT m_area;
    HDC m_hDrawnOn = nullptr;
    bool m_bIdentity = false;
};

class Paint : public SceneWindowTest {
protected:
    void SetUp() override
    {
        SceneWindowTest::SetUp();
        g_views.clear();
        m_pScene = Create(kDrawToBitmap, 64, 48);
        ASSERT_NE(m_pScene, nullptr);
    }
    // A picking pass at the client point.
    void Pick(int x, int y)
    {
        m_pScene->m_nMouseX = x;
        m_pScene->m_nMouseY = y;
        m_pScene->m_nRenderMode = GL_SELECT;
        m_pScene->wm_paint(nullptr, nullptr, nullptr);
    }
    cScene* m_pScene = nullptr;
};

} // namespace

TEST_F(Paint, ABoxShowsLitOnTheBlackBackground)
{
    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    EXPECT_EQ(smRefreshScene(m_pScene), 0);
    EXPECT_TRUE(Grey(BitmapPixel(m_pScene, 32, 24))) << std::hex << BitmapPixel(m_pScene, 32, 24);
    EXPECT_TRUE(Black(BitmapPixel(m_pScene, 1, 1)));
    EXPECT_EQ(m_pScene->m_bRenderStateChanged, 0);
    EXPECT_EQ(m_pScene->m_bRebuildLists, 0);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << "face mode 1028 culls back faces";
    EXPECT_EQ(g_eventRecord.eyePosition[2], 5.0f);
    EXPECT_EQ(g_pActiveScene, m_pScene);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Paint, WithoutThreeDContentTheBackgroundBrushFillsTheScene)
{
    HBRUSH brush = ::CreateSolidBrush(RGB(200, 0, 0));
    m_pScene->m_hBackBrush = brush;
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    EXPECT_EQ(BitmapPixel(m_pScene, 10, 10), 0xC80000u);
    EXPECT_EQ(m_pScene->m_nDrawCounter, 2);
    m_pScene->m_hBackBrush = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    ::DeleteObject(brush);
}

TEST_F(Paint, TheSceneCallbackGetsTheViewOncePerPassBeforeTheTree)
{
    std::vector<cNode*> drawn;
    cTestNode* node = new cTestNode(typeBox3D, &drawn);
    smAddNode(node);
    smCallbackScene(KeepView);
    smCallbackNode([](cNode*, int, int) { return g_views.empty() ? 0 : 1; });
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    ASSERT_EQ(g_views.size(), 1u);
    EXPECT_EQ(drawn.size(), 1u) << "the tree is drawn after the callback";
    EXPECT_STREQ(g_views[0].name, "CallBackScene");
    EXPECT_EQ(g_views[0].eyePosition[0], 0.0f);
    EXPECT_EQ(g_views[0].eyePosition[2], 5.0f);
    EXPECT_EQ(g_views[0].rotationAngle, 0.0f);
    EXPECT_EQ(g_views[0].viewAngle, 45.0);
    EXPECT_EQ(g_views[0].projectMode, 0);
    m_pScene->m_settings.project_mode = 1;
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    ASSERT_EQ(g_views.size(), 2u);
    EXPECT_EQ(g_views[1].projectMode, 1);
}

TEST_F(Paint, PickingFindsTheNearerOfTwoBoxesInEitherOrder)
{
    struct Case {
        bool nearFirst;
        bool sameDepth;
    };
    for (const Case& c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        smClearScene();
        cNode *nearBox, *farBox;
        if (c.nearFirst) {
            nearBox = snBox(nullptr, -0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, GLU_OUTSIDE);
            farBox = c.sameDepth ? snBox(nullptr, -0.4f, -0.4f, -0.5f, 0.4f, 0.4f, 0.5f, GLU_OUTSIDE)
                                 : snBox(nullptr, -1, -1, -3, 1, 1, -2, GLU_OUTSIDE);
        } else {
            farBox = snBox(nullptr, -1, -1, -3, 1, 1, -2, GLU_OUTSIDE);
            nearBox = snBox(nullptr, -0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, GLU_OUTSIDE);
        }
        smSelectableNode(nearBox);
        Pick(32, 24);
        EXPECT_EQ(m_pScene->m_nRenderMode, GL_RENDER);
        EXPECT_EQ(g_eventRecord.hitCount, 2);
        // Of equal depths the first one.
        EXPECT_EQ(g_eventRecord.pickedNode, nearBox) << c.nearFirst << c.sameDepth;
        EXPECT_EQ(g_eventRecord.pickedSelectable, 1);
        (void)farBox;
    }
    Pick(1, 1);
    EXPECT_EQ(g_eventRecord.hitCount, 0) << "nothing under the corner";
    EXPECT_EQ(g_eventRecord.pickedNode, nullptr);
    EXPECT_EQ(g_eventRecord.pickedSelectable, 0);
}

TEST_F(Paint, AnOverflowOrANameOfNoNodePicksNothing)
{
    // Twenty records of four words do not fit 64 words.
    for (int i = 0; i < 20; ++i)
        smSelectableNode(snBox(nullptr, -1, -1, -float(i) - 1, 1, 1, -float(i), GLU_OUTSIDE));
    Pick(32, 24);
    EXPECT_EQ(g_eventRecord.hitCount, -1);
    EXPECT_EQ(g_eventRecord.pickedNode, nullptr);
    EXPECT_EQ(g_eventRecord.pickedSelectable, 0);

    smClearScene();
    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    smCallbackScene(DrawBeforeTheTree);
    Pick(32, 24);
    EXPECT_EQ(g_eventRecord.hitCount, 2);
    EXPECT_EQ(g_eventRecord.pickedNode, nullptr) << "the nearest hit carries no node";
}

TEST_F(Paint, APickingPassDoesNotLeaveTheDepthTestOff)
{
    const float red[3] = {1, 0, 0};
    snPoint(nullptr, 0, 0, -10, red);
    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    const float blue[3] = {0, 0, 1};
    snPoint(nullptr, 0, 0, -10, blue);
    snBox(nullptr, -2, -2, -6, 2, 2, -5, GLU_OUTSIDE);
    // The first pass after creation is a picking one and sets the state without the depth test.
    Pick(32, 24);
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    const DWORD centre = BitmapPixel(m_pScene, 32, 24);
    EXPECT_GT((centre >> 16) & 0xFF, 100u) << std::hex << centre << ": the nearer red box hides the blue one";
    EXPECT_LT(centre & 0xFF, 60u) << std::hex << centre;
}

TEST_F(Paint, AViewAngleOrAnEyeThatWouldLeaveNoViewVolumeIsKeptOutOfGlu)
{
    snBox(nullptr, -1, -1, -4, 1, 1, -2, GLU_OUTSIDE);
    struct Case {
        double angle;
        int projection;
        float eyeZ;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {Case{180, 0, 5}, Case{0, 0, 5}, Case{-5, 0, 5}, Case{nan, 0, 5}, Case{200, 1, 5},
                          Case{45, 1, 0}}) {
        m_pScene->m_settings.angle = c.angle;
        m_pScene->m_settings.project_mode = c.projection;
        m_pScene->m_eye[2] = c.eyeZ;
        m_pScene->wm_paint(nullptr, nullptr, nullptr);
        float m[16];
        glGetFloatv(GL_PROJECTION_MATRIX, m);
        bool finite = true;
        for (float v : m)
            finite = finite && std::isfinite(v);
        EXPECT_TRUE(finite) << c.angle << " " << c.projection;
        EXPECT_NE(m[0], 0.0f) << c.angle << " " << c.projection;
        EXPECT_NE(m[5], 1.0f) << "a projection was loaded: " << c.angle << " " << c.projection;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.angle << " " << c.projection;
    }
    // From the origin the orthogonal view is as high as the near distance allows: the box fills it.
    EXPECT_TRUE(Grey(BitmapPixel(m_pScene, 32, 24))) << std::hex << BitmapPixel(m_pScene, 32, 24);
}

TEST_F(Paint, TheTwoDPartIsDrawnOnTopWithTheIdentityTransform)
{
    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    cFill2D* fill = new cFill2D(RECT{0, 0, 20, 20});
    smAddNode2D(fill);
    EXPECT_EQ(m_pScene->m_bHas2D, 1);
    for (int pass = 0; pass < 2; ++pass) {
        m_pScene->wm_paint(nullptr, nullptr, nullptr);
        EXPECT_EQ(fill->m_hDrawnOn, m_pScene->m_hDrawDC);
        EXPECT_TRUE(fill->m_bIdentity) << "pass " << pass;
    }
    EXPECT_EQ(BitmapPixel(m_pScene, 5, 5), 0xFF0000u);
    EXPECT_TRUE(Grey(BitmapPixel(m_pScene, 32, 24)));
    XFORM after = {};
    ::GetWorldTransform(m_pScene->m_hDrawDC, &after);
    EXPECT_EQ(after.eDx, 0.0f) << "the pass ends with the identity";
    EXPECT_EQ(m_pScene->m_ptCurrent.x, 0);
}

TEST_F(Paint, MotionAsksForTheNextPassAndRestValidates)
{
    HWND window = WindowOf(m_pScene);
    ::SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    ::InvalidateRect(window, nullptr, FALSE);
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    EXPECT_FALSE(::GetUpdateRect(window, nullptr, FALSE));
    m_pScene->m_bContinuousRepaint = 1;
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    EXPECT_TRUE(::GetUpdateRect(window, nullptr, FALSE));
    m_pScene->m_bContinuousRepaint = 0;
    // Flying on: each pass moves the eye by the speed along the view direction.
    m_pScene->m_settings.action_mode = 1;
    m_pScene->m_fSpeed = 0.5f;
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    EXPECT_FLOAT_EQ(m_pScene->m_eye[2], 4.0f);
    EXPECT_EQ(g_eventRecord.viewDirection[2], -1.0f);
    EXPECT_FLOAT_EQ(g_eventRecord.eyePosition[2], 4.0f);
    EXPECT_TRUE(::GetUpdateRect(window, nullptr, FALSE));
    // Walking with a yaw rate of 90 degrees turns the view to the left in one pass.
    m_pScene->m_settings.action_mode = 2;
    m_pScene->m_fSpeed = 0.0f;
    m_pScene->m_fYawRate = 90.0f;
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    EXPECT_NEAR(m_pScene->m_direction[0], -1.0f, 1e-5f);
    EXPECT_NEAR(m_pScene->m_direction[2], 0.0f, 1e-5f);
    m_pScene->m_fYawRate = 0.0f;
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    EXPECT_FALSE(::GetUpdateRect(window, nullptr, FALSE)) << "at rest the window is validated";
    ::ShowWindow(window, SW_HIDE);
}

TEST_F(Paint, TheRotationStepFoldsIntoTheRotationInEveryPass)
{
    const float axis[3] = {0, 1, 0};
    m_pScene->m_fIncrementAngle = 30.0f;
    for (int i = 0; i < 3; ++i)
        m_pScene->m_incrementAxis[i] = axis[i];
    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    float expected[16];
    rotationMatrix(60.0f, axis, expected);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m_pScene->m_rotation[i], expected[i], 1e-5f) << i;
    EXPECT_EQ(g_eventRecord.rotationAngle, 30.0f);
    EXPECT_EQ(g_eventRecord.rotationAxis[1], 1.0f);
}

TEST_F(Paint, FogTakesTheBackgroundColourAndTheFrontBufferServesSingleBuffering)
{
    cScene* window = Create(kDrawToWindow);
    ASSERT_NE(window, nullptr);
    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    window->m_bFog = 1;
    window->m_settings.backColor[0] = 0.25f;
    window->m_settings.backColor[2] = 0.5f;
    window->m_settings.buffer_mode = 0;
    window->m_bRenderStateChanged = 1;
    window->wm_paint(nullptr, nullptr, nullptr);
    EXPECT_TRUE(glIsEnabled(GL_FOG));
    float fog[4];
    glGetFloatv(GL_FOG_COLOR, fog);
    EXPECT_EQ(fog[0], 0.25f);
    EXPECT_EQ(fog[2], 0.5f);
    GLint buffer = 0;
    glGetIntegerv(GL_DRAW_BUFFER, &buffer);
    EXPECT_EQ(buffer, GL_FRONT);
}

TEST_F(Paint, FramesPerSecondStayFiniteWhenPassesTakeNoTime)
{
    for (int& duration : g_frameRing)
        duration = 0;
    g_nFrameRingIndex = 0;
    for (int i = 0; i < 25; ++i) {
        m_pScene->wm_paint(nullptr, nullptr, nullptr);
        EXPECT_TRUE(std::isfinite(m_pScene->m_fFramesPerSecond)) << i;
        EXPECT_GT(m_pScene->m_fFramesPerSecond, 0.0f);
        EXPECT_LE(m_pScene->m_fFramesPerSecond, 10000.0f);
        EXPECT_GE(g_nFrameRingIndex, 1);
        EXPECT_LE(g_nFrameRingIndex, kFrameRingSize);
    }
}

TEST_F(Paint, OnePaintRepaintsEveryWindowWithAPendingUpdate)
{
    cScene* other = Create(kDrawToBitmap, 32, 32);
    ASSERT_NE(other, nullptr);
    for (cScene* scene : {m_pScene, other}) {
        g_pCurrentScene = scene;
        snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
        ::ShowWindow(WindowOf(scene), SW_SHOWNOACTIVATE);
    }
    ::ValidateRect(WindowOf(m_pScene), nullptr);
    ::InvalidateRect(WindowOf(other), nullptr, FALSE);
    std::vector<cNode*> drawn;
    g_pCurrentScene = other;
    smAddNode(new cTestNode(typeBox3D, &drawn));
    EXPECT_EQ(seOnPaint(WindowOf(m_pScene)), 1);
    EXPECT_EQ(drawn.size(), 1u) << "the other window had an update pending";
    EXPECT_FALSE(::GetUpdateRect(WindowOf(other), nullptr, FALSE));
    EXPECT_EQ(seOnPaint(WindowOf(m_pScene)), 1);
    EXPECT_EQ(drawn.size(), 1u) << "nothing pending, nothing painted";
    for (cScene* scene : {m_pScene, other})
        ::ShowWindow(WindowOf(scene), SW_HIDE);
}

TEST_F(Paint, APassWhoseContextCannotBeMadeCurrentDrawsIntoNoOtherScene)
{
    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    cScene* window = Create(kDrawToWindow);
    ASSERT_NE(window, nullptr);
    const float red[3] = {1, 0, 0};
    snPoint(nullptr, 0, 0, 0, red);
    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    ASSERT_EQ(::wglGetCurrentContext(), m_pScene->m_hRC);
    // The window's context does not fit the bitmap's DC: nothing of the window's scene may reach
    // the context that was current.
    EXPECT_EQ(window->wm_paint(m_pScene->m_hDrawDC, nullptr, nullptr), 0);
    EXPECT_EQ(::wglGetCurrentContext(), nullptr);
    ::wglMakeCurrent(m_pScene->m_hDrawDC, m_pScene->m_hRC);
    float colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[1], 1.0f) << "still white";
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    EXPECT_TRUE(Grey(BitmapPixel(m_pScene, 32, 24))) << std::hex << BitmapPixel(m_pScene, 32, 24);
}

TEST_F(Paint, APassAskedForDuringThePassOfTheSameSceneIsLeftOut)
{
    std::vector<cNode*> drawn;
    smAddNode(new cTestNode(typeBox3D, &drawn));
    smCallbackScene(KeepView);
    static cScene* s_pScene;
    s_pScene = m_pScene;
    // A node callback that refreshes the scene, as a buffer swap that dispatches WM_PAINT would.
    smCallbackNode([](cNode*, int, int) {
        smRefreshScene(s_pScene);
        return 1;
    });
    EXPECT_EQ(smRefreshScene(m_pScene), 0);
    EXPECT_EQ(g_views.size(), 1u);
    EXPECT_EQ(drawn.size(), 1u);
    smCallbackNode(nullptr);
    m_pScene->wm_paint(nullptr, nullptr, nullptr);
    EXPECT_EQ(g_views.size(), 2u) << "the next pass runs again";
}

TEST_F(Paint, WindowAndBitmapScenesTakingTurnsEachDrawInTheirOwnContext)
{
    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    cScene* window = Create(kDrawToWindow);
    ASSERT_NE(window, nullptr);
    ::ShowWindow(WindowOf(window), SW_SHOWNOACTIVATE);
    const float magenta[3] = {0.9f, 0.2f, 0.8f};
    snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
    snPoint(nullptr, 0, 0, 0, magenta);
    for (int turn = 0; turn < 20; ++turn) {
        window->wm_paint(nullptr, nullptr, nullptr);
        // A window that moves gets its drawable anew.
        ::SetWindowPos(WindowOf(window), nullptr, 760 + turn % 2, 700, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_pScene->wm_paint(nullptr, nullptr, nullptr);
        ASSERT_TRUE(Grey(BitmapPixel(m_pScene, 32, 24))) << "turn " << turn << std::hex << " "
                                                           << BitmapPixel(m_pScene, 32, 24);
    }
    ::ShowWindow(WindowOf(window), SW_HIDE);
}
