// Navigation, picking and the event record through the input messages of a scene window, and the
// view operations of the exports.
#include "SceneWindow.h"
#include "scene/Rotation.h"

#include <GL/glu.h>

#include <cmath>
#include <cstring>

namespace {

int g_nPasses = 0;
void __cdecl CountPass(cSceneViewRecord) { ++g_nPasses; }

class Navigation : public SceneWindowTest {
protected:
    void SetUp() override
    {
        SceneWindowTest::SetUp();
        m_pScene = Create(kDrawToBitmap, 64, 48);
        ASSERT_NE(m_pScene, nullptr);
        m_hWnd = WindowOf(m_pScene);
        m_pBox = snBox(nullptr, -1, -1, -1, 1, 1, 1, GLU_OUTSIDE);
        smSelectableNode(m_pBox);
        smCallbackScene(CountPass);
        g_nPasses = 0;
        g_bCtrlHeld = 0;
        g_bShiftHeld = 0;
        std::memset(&g_eventRecord, 0, sizeof g_eventRecord);
    }
    void TearDown() override
    {
        g_bCtrlHeld = 0;
        g_bShiftHeld = 0;
        SceneWindowTest::TearDown();
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    void Key(int key, LPARAM lParam = 1) { Send(WM_KEYDOWN, WPARAM(key), lParam); }
    void Drag(std::initializer_list<POINT> points)
    {
        bool first = true;
        for (POINT p : points) {
            Send(first ? WM_LBUTTONDOWN : WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
            first = false;
        }
    }
    void ExpectEye(float x, float y, float z, const char* what)
    {
        EXPECT_NEAR(m_pScene->m_eye[0], x, 1e-5) << what;
        EXPECT_NEAR(m_pScene->m_eye[1], y, 1e-5) << what;
        EXPECT_NEAR(m_pScene->m_eye[2], z, 1e-5) << what;
    }
    // Where the view of the rotate mode puts a world point: turned by the rotation, less the eye.
    void ViewOf(const float p[3], float v[3]) const
    {
        const float* m = m_pScene->m_rotation;
        for (int r = 0; r < 3; ++r)
            v[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] - m_pScene->m_eye[r];
    }
    cScene* m_pScene = nullptr;
    HWND m_hWnd = nullptr;
    cNode* m_pBox = nullptr;
};

} // namespace

TEST_F(Navigation, AClickPicksOnlyWithPickingOnAndShowsThePickCursor)
{
    const LRESULT result = Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(32, 24));
    EXPECT_EQ(result, LRESULT(&g_eventRecord)) << "the button handler gives the event record";
    EXPECT_EQ(g_eventRecord.hitCount, 0);
    EXPECT_EQ(g_eventRecord.pickedNode, nullptr);
    EXPECT_EQ(g_eventRecord.button, 1);
    EXPECT_EQ(g_eventRecord.scene, m_pScene);
    EXPECT_EQ(::GetCursor(), m_pScene->m_hCursors[cursorRotate]);
    Send(WM_LBUTTONUP, 0, MAKELPARAM(32, 24));

    smEnable(4, 0);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(32, 24));
    EXPECT_EQ(g_eventRecord.pickedNode, m_pBox);
    EXPECT_GT(g_eventRecord.hitCount, 0);
    EXPECT_EQ(g_eventRecord.pickedSelectable, 1);
    EXPECT_EQ(g_eventRecord.mouseX, 32);
    EXPECT_EQ(g_eventRecord.mouseY, 24);
    EXPECT_EQ(::GetCursor(), m_pScene->m_hCursors[cursorPick]);
    Send(WM_LBUTTONUP, 0, MAKELPARAM(32, 24));

    // Hovering off the box picks nothing and gives the mode's cursor back.
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(g_eventRecord.hitCount, 0);
    EXPECT_EQ(g_eventRecord.button, 0);
    EXPECT_EQ(::GetCursor(), m_pScene->m_hCursors[cursorRotate]);

    // The right button picks nothing and ends no pick cursor by itself.
    Send(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 6));
    EXPECT_EQ(g_eventRecord.button, 3);
    EXPECT_EQ(g_eventRecord.mouseX, 5);
    EXPECT_EQ(g_eventRecord.pickedNode, nullptr);
}

TEST_F(Navigation, CursorsFollowModeAndModifiers)
{
    const struct {
        int mode;
        int ctrl, shift;
        cSceneCursor cursor;
    } cases[] = {
        {0, 0, 0, cursorRotate}, {0, 1, 0, cursorRotateCtrl}, {0, 0, 1, cursorRotateShift}, {0, 1, 1, cursorRotateCtrl},
        {1, 0, 0, cursorFly},    {2, 1, 0, cursorWalk},
    };
    for (const auto& c : cases) {
        smActionMode(c.mode);
        g_bCtrlHeld = c.ctrl;
        g_bShiftHeld = c.shift;
        m_pScene->updateCursor();
        EXPECT_EQ(::GetCursor(), m_pScene->m_hCursors[c.cursor]) << c.mode << c.ctrl << c.shift;
    }
    g_bCtrlHeld = g_bShiftHeld = 0;
    smDisable(6, 0);
    m_pScene->updateCursor();
    EXPECT_EQ(::GetCursor(), m_pScene->m_hCursors[cursorArrow]) << "without mouse navigation";
}

TEST_F(Navigation, AFlickKeepsTheSceneSpinningALateReleaseStopsIt)
{
    Drag({{20, 24}, {24, 24}, {30, 24}});
    EXPECT_GT(m_pScene->m_fIncrementAngle, 0.0f);
    const float axisY = m_pScene->m_incrementAxis[1];
    EXPECT_GT(std::fabs(axisY), 0.0f) << "a horizontal drag turns about the vertical";
    Send(WM_LBUTTONUP, 0, MAKELPARAM(30, 24));
    EXPECT_EQ(m_pScene->m_bContinuousRotationActive, 1);
    EXPECT_GT(m_pScene->m_fIncrementAngle, 0.0f) << "the last step goes on";
    float before[16];
    std::memcpy(before, m_pScene->m_rotation, sizeof before);
    smRefreshScene(m_pScene);
    EXPECT_NE(std::memcmp(before, m_pScene->m_rotation, sizeof before), 0) << "each pass turns further";

    // A press stops it; a release long after the last move leaves it still.
    Drag({{20, 24}, {24, 24}, {30, 24}});
    EXPECT_EQ(m_pScene->m_bContinuousRotationActive, 0);
    m_pScene->m_nLastMoveTime -= m_pScene->m_nFrameDuration + m_pScene->m_settings.auto_delay + 1000;
    Send(WM_LBUTTONUP, 0, MAKELPARAM(30, 24));
    EXPECT_EQ(m_pScene->m_bContinuousRotationActive, 0);
    EXPECT_EQ(m_pScene->m_fIncrementAngle, 0.0f);

    // Without the continued-rotation feature a flick stops as well.
    smDisable(10, 0);
    Drag({{20, 24}, {24, 24}, {30, 24}});
    Send(WM_LBUTTONUP, 0, MAKELPARAM(30, 24));
    EXPECT_EQ(m_pScene->m_bContinuousRotationActive, 0);
}

TEST_F(Navigation, TheTrackballSurvivesAnEyeInThePlaneOfTheOrigin)
{
    smTranslation(0, 0, 0);
    Drag({{20, 20}, {40, 30}});
    Send(WM_LBUTTONUP, 0, MAKELPARAM(40, 30));
    for (float v : m_pScene->m_rotation)
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(std::isfinite(m_pScene->m_fIncrementAngle));
    m_pScene->m_settings.angle = 0.0;
    smTranslation(0, 0, 5);
    Drag({{20, 20}, {40, 30}});
    for (float v : m_pScene->m_rotation)
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(Navigation, PanAndZoomWithCtrlAndShiftMoveTheCentre)
{
    g_bCtrlHeld = 1;
    Drag({{30, 20}, {30, 20}, {20, 30}});
    // dx = (30 - 20) / 100, dy = (30 - 20) / 100, added by the pass.
    EXPECT_NEAR(m_pScene->m_centreOffset[0], 0.1f, 1e-5);
    EXPECT_NEAR(m_pScene->m_centreOffset[1], 0.1f, 1e-5);
    Send(WM_LBUTTONUP, 0, MAKELPARAM(20, 30));
    g_bCtrlHeld = 0;
    g_bShiftHeld = 1;
    const float z = m_pScene->m_centreOffset[2];
    Drag({{20, 30}, {20, 30}, {20, 10}});
    EXPECT_NEAR(m_pScene->m_centreOffset[2] - z, 0.2f, 1e-5);
    Send(WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
    EXPECT_EQ(m_pScene->m_mouseDelta[2], 0.0f);
}

TEST_F(Navigation, RotateModeKeysMoveTheEyeAndRepaintUnlessCtrlIsHeld)
{
    const struct {
        int key;
        float dx, dy, dz;
    } cases[] = {
        {VK_PRIOR, 0, -0.1f, 0}, {VK_NEXT, 0, 0.1f, 0}, {VK_LEFT, 0.1f, 0, 0},
        {VK_RIGHT, -0.1f, 0, 0}, {VK_UP, 0, 0, 0.1f},   {VK_DOWN, 0, 0, -0.1f},
    };
    for (const auto& c : cases) {
        smResetPos();
        g_nPasses = 0;
        Key(c.key);
        ExpectEye(c.dx, c.dy, 5.0f + c.dz, "key");
        EXPECT_EQ(g_nPasses, 1) << c.key;
    }
    smResetPos();
    Key(VK_CONTROL);
    g_nPasses = 0;
    Key(VK_LEFT);
    Key(VK_UP);
    ExpectEye(0.1f, 0, 5.1f, "with Ctrl");
    EXPECT_EQ(g_nPasses, 0) << "no repaint while Ctrl is held";
    Send(WM_KEYUP, VK_CONTROL, 0);
    EXPECT_EQ(g_bCtrlHeld.load(), 0);
    Key(VK_HOME);
    ExpectEye(0, 0, 5, "Home");
    EXPECT_EQ(g_nPasses, 2) << "the reset and the key each paint";
}

TEST_F(Navigation, TheViewAngleKeysStayWithinOneAnd179Degrees)
{
    m_pScene->m_settings.angle = 178.5;
    Key(VK_ADD);
    Key(VK_ADD);
    EXPECT_DOUBLE_EQ(m_pScene->m_settings.angle, 179.0);
    m_pScene->m_settings.angle = 1.5;
    Key(VK_SUBTRACT);
    Key(VK_SUBTRACT);
    EXPECT_DOUBLE_EQ(m_pScene->m_settings.angle, 1.0);
    Key(VK_ADD);
    EXPECT_DOUBLE_EQ(m_pScene->m_settings.angle, 2.0);
}

TEST_F(Navigation, WalkUpMovesByWalkDposPerKeyMessageAndFlyIgnoresTheKeypadTurns)
{
    smActionMode(2);
    for (int i = 1; i <= 3; ++i) {
        // Key-repeat messages of one held key.
        Key(VK_UP, 0x40000001);
        ExpectEye(0, 0, 5.0f - 0.1f * float(i), "walk");
        EXPECT_EQ(m_pScene->m_fSpeed, 0.0f) << "a key moves one step";
    }
    Key(VK_DOWN);
    ExpectEye(0, 0, 4.8f, "walk back");

    smActionMode(1);
    smRefreshScene(m_pScene);
    const float eye[3] = {m_pScene->m_eye[0], m_pScene->m_eye[1], m_pScene->m_eye[2]};
    float frame[9];
    std::memcpy(frame, m_pScene->m_direction, 12);
    std::memcpy(frame + 3, m_pScene->m_up, 12);
    std::memcpy(frame + 6, m_pScene->m_right, 12);
    const DWORD centre = BitmapPixel(m_pScene, 32, 24), corner = BitmapPixel(m_pScene, 1, 1);
    Key(VK_NUMPAD1);
    EXPECT_EQ(std::memcmp(eye, m_pScene->m_eye, 12), 0);
    EXPECT_EQ(std::memcmp(frame, m_pScene->m_direction, 12), 0);
    EXPECT_EQ(std::memcmp(frame + 3, m_pScene->m_up, 12), 0);
    EXPECT_EQ(BitmapPixel(m_pScene, 32, 24), centre);
    EXPECT_EQ(BitmapPixel(m_pScene, 1, 1), corner);
    // Up in fly mode speeds up, and the speed outlasts the key.
    Key(VK_UP);
    EXPECT_NEAR(m_pScene->m_fSpeed, m_pScene->m_settings.fly_dspeed, 1e-7);
    smStopMotion();
    EXPECT_EQ(m_pScene->m_fSpeed, 0.0f);
}

TEST_F(Navigation, FlyDragsSetRatesThatOutlastTheButtonWalkDragsStopWithIt)
{
    smActionMode(1);
    Drag({{30, 24}, {30, 24}, {20, 14}});
    // dx = 0.1 and dy = -0.1 feed yaw and pitch in the pass.
    EXPECT_NEAR(m_pScene->m_fYawRate, 0.1f, 1e-5);
    EXPECT_NEAR(m_pScene->m_fPitchRate, -0.1f, 1e-5);
    Send(WM_LBUTTONUP, 0, MAKELPARAM(20, 14));
    EXPECT_NEAR(m_pScene->m_fYawRate, 0.1f, 1e-5) << "flying goes on";
    smStopMotion();

    smActionMode(2);
    Drag({{30, 24}, {30, 24}, {30, 4}});
    // (24 - 4) / 2000 forward.
    EXPECT_NEAR(m_pScene->m_fSpeed, 0.01f, 1e-6);
    EXPECT_LT(m_pScene->m_eye[2], 5.0f);
    Send(WM_LBUTTONUP, 0, MAKELPARAM(30, 4));
    EXPECT_EQ(m_pScene->m_fSpeed, 0.0f);
    EXPECT_EQ(m_pScene->m_fYawRate, 0.0f);
}

TEST_F(Navigation, ModeChangesKeepTheView)
{
    smRotation(90.0f, 0, 1, 0);
    smRefreshScene(m_pScene);
    const float point[3] = {1, 0, 0};
    float inRotate[3];
    ViewOf(point, inRotate);
    float rotation[16];
    std::memcpy(rotation, m_pScene->m_rotation, sizeof rotation);

    smActionMode(1);
    // The fly frame looks where the rotation looked: the point is straight ahead in both.
    float toPoint[3];
    for (int i = 0; i < 3; ++i)
        toPoint[i] = point[i] - m_pScene->m_eye[i];
    const float distance = std::sqrt(toPoint[0] * toPoint[0] + toPoint[1] * toPoint[1] + toPoint[2] * toPoint[2]);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(m_pScene->m_direction[i], toPoint[i] / distance, 1e-4) << i;
    EXPECT_NEAR(distance, -inRotate[2], 1e-4);

    smActionMode(0);
    smRefreshScene(m_pScene);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m_pScene->m_rotation[i], rotation[i], 1e-4) << i;
    EXPECT_EQ(m_pScene->m_direction[2], 0.0f) << "the frame is cleared in the rotate mode";
}

TEST_F(Navigation, LookAtLooksAlongTheDirectionFromAnyEye)
{
    const float eyes[][3] = {{0, 0, 5}, {1, 2, 3}, {-4, 0.5f, 7}, {3, -3, -3}};
    for (const auto& e : eyes) {
        smLookAt(e[0], e[1], e[2], 0, 0, -1, 0, 1, 0);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(m_pScene->m_rotation[i], i % 5 == 0 ? 1.0f : 0.0f, 1e-5) << i;
        ExpectEye(e[0], e[1], e[2], "eye");
        // A point ahead of the eye lies ahead in the view.
        const float ahead[3] = {e[0], e[1], e[2] - 2.0f};
        float v[3];
        ViewOf(ahead, v);
        EXPECT_NEAR(v[0], 0, 1e-4);
        EXPECT_NEAR(v[1], 0, 1e-4);
        EXPECT_NEAR(v[2], -2, 1e-4);
    }
    smLookAt(-3, 0, 0, 1, 0, 0, 0, 1, 0);
    const float origin[3] = {0, 0, 0};
    float v[3];
    ViewOf(origin, v);
    EXPECT_NEAR(v[0], 0, 1e-4);
    EXPECT_NEAR(v[1], 0, 1e-4);
    EXPECT_NEAR(v[2], -3, 1e-4);
}

TEST_F(Navigation, ResetPositionAndTheMiddleButtonGoHome)
{
    Drag({{20, 24}, {30, 24}});
    Send(WM_LBUTTONUP, 0, MAKELPARAM(30, 24));
    Key(VK_LEFT);
    Send(WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(3, 3));
    ExpectEye(0, 0, 5, "home");
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m_pScene->m_rotation[i], i % 5 == 0 ? 1.0f : 0.0f, 1e-5) << i;
    EXPECT_EQ(m_pScene->m_bContinuousRotationActive, 0);
}

TEST(Normalize, ScalesToLengthOneOrToNothing)
{
    const struct {
        float in[3];
        float out[3];
    } cases[] = {
        {{3, 0, 4}, {0.6f, 0, 0.8f}},
        {{0.00001f, 0, 0}, {0, 0, 0}},
        {{0, -2, 0}, {0, -1, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        float v[3] = {c.in[0], c.in[1], c.in[2]};
        EXPECT_EQ(smNormalize(v), v);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(v[i], c.out[i], 1e-6) << c.in[0] << " " << c.in[1] << " " << c.in[2];
    }
}
