// Scene objects in the running view: the light handles, a fabric drawn on a quad, the capture
// of the rendered frame, distances to a curve, and the program's own wording of the packed
// bitmap helpers' box. Frames are read back from OpenGL.
#include "DrapeonTesting.h"

#include "Dib.h"
#include "FabricTexture.h"
#include "resource.h"

#include "testing/fwtesting.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
// The lamp in the middle of the light-handle icon, multiplied into a white scene.
const COLORREF kLamp = RGB(250, 190, 20);

class ViewScene : public CDrapeonProgramTest {
protected:
    void Resize(int cx, int cy)
    {
        View()->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        ASSERT_EQ(View()->m_cyClient, cy);
    }
    COLORREF ModelPixel(float x, float y)
    {
        CPoint p = View()->ModelToWindow(x, y, 1);
        return ReadPixel(p.x, p.y);
    }
    // The middle of light i's icon, whose top-left corner is its position.
    COLORREF IconMiddle(int i)
    {
        float x, y;
        View()->m_lightIcons[i].GetPosition(&x, &y);
        return ModelPixel(x + 5, y - 5);
    }
};

TEST_F(ViewScene, EveryLightIconHasItsTexture)
{
    for (CFabricTexture& icon : View()->m_lightIcons) {
        EXPECT_TRUE(icon.HasTexture());
        EXPECT_EQ(icon.GetWidth(), 32);
        EXPECT_EQ(icon.GetHeight(), 32);
    }
}

TEST_F(ViewScene, ResetPutsTheIconsAtTheCornersOfTheVisibleArea)
{
    struct Case {
        int cx, cy;
        float positions[4][2]; // left-up, right-up, left-down, right-down
    } cases[] = {
        {800, 400, {{-200, 100}, {180, 100}, {-200, -80}, {180, -80}}},
        {400, 800, {{-100, 200}, {80, 200}, {-100, -180}, {80, -180}}},
        {500, 500, {{-100, 100}, {80, 100}, {-100, -80}, {80, -80}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << "x" << c.cy);
        Resize(c.cx, c.cy);
        View()->ResetLightHandles();
        for (int i = 0; i < 4; i++) {
            float x, y;
            View()->m_lightIcons[i].GetPosition(&x, &y);
            EXPECT_FLOAT_EQ(x, c.positions[i][0]) << i;
            EXPECT_FLOAT_EQ(y, c.positions[i][1]) << i;
        }
        // The whole of every icon is in view.
        Frame()->m_crBackground = kWhite;
        View()->SetShowLights(1);
        Frame()->SwitchLeftUpLight(1);
        Frame()->SwitchRightUpLight(1);
        Frame()->SwitchLeftDownLight(1);
        Frame()->SwitchRightDownLight(1);
        View()->Render();
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(IconMiddle(i), kLamp) << i;
    }
}

TEST_F(ViewScene, IconsOfSwitchedOnLightsShowWhileShowLightsIsSet)
{
    Frame()->m_crBackground = kWhite;
    View()->ResetLightHandles();
    Frame()->SwitchLeftUpLight(1);
    Frame()->SwitchRightDownLight(1);
    View()->Render();
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(IconMiddle(i), kWhite) << i; // not shown yet

    View()->SetShowLights(1);
    EXPECT_EQ(View()->GetShowLights(), 1);
    View()->Render();
    EXPECT_EQ(IconMiddle(CDrapeonView::lightLeftUp), kLamp);
    EXPECT_EQ(IconMiddle(CDrapeonView::lightRightDown), kLamp);
    EXPECT_EQ(IconMiddle(CDrapeonView::lightRightUp), kWhite);
    EXPECT_EQ(IconMiddle(CDrapeonView::lightLeftDown), kWhite);
    // The icon's white ground leaves the scene under it as it was.
    Frame()->m_crBackground = RGB(100, 150, 200);
    View()->Render();
    float x, y;
    View()->m_lightIcons[CDrapeonView::lightLeftUp].GetPosition(&x, &y);
    EXPECT_EQ(ModelPixel(x + 0.5f, y - 0.5f), RGB(100, 150, 200));
    COLORREF lamp = IconMiddle(CDrapeonView::lightLeftUp);
    EXPECT_EQ(GetRValue(lamp), 100 * 250 / 255);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(ViewScene, AFabricOnAQuadShowsItsTilesWhereItsSettingsPutThem)
{
    CFabricTexture fabric;
    fabric.SetPicture(QuadrantPicture());
    fabric.m_fScale = 0.5f; // tiles of 4 x 4 texels
    int w = 8, h = 8;
    ASSERT_TRUE(fabric.LoadTiled("", &w, &h, 9729));
    Frame()->m_crBackground = kWhite;
    View()->Render();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor4f(1, 1, 1, 1);
    fabric.DrawQuad(-50, -50, -50, 50, 50, 50, 50, -50, true);
    glFinish();
    // Two tiles of 50 units each way, each picture upright, the first at the top left.
    struct Case {
        float x, y;
        COLORREF colour;
    } cases[] = {
        {-37.5f, 37.5f, RGB(255, 0, 0)},     {-12.5f, 37.5f, RGB(0, 255, 0)},
        {-37.5f, 12.5f, RGB(0, 0, 255)},     {-12.5f, 12.5f, RGB(128, 128, 128)},
        {12.5f, 37.5f, RGB(255, 0, 0)},      {12.5f, -12.5f, RGB(255, 0, 0)},
        {37.5f, -37.5f, RGB(128, 128, 128)}, {60, 0, kWhite},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModelPixel(c.x, c.y), c.colour) << c.x << "," << c.y;
}

// GDI's copy of a GL window is black under Wine: the capture reads the frame from OpenGL,
// before the buffers are swapped.
TEST_F(ViewScene, TheCaptureHoldsTheRenderedFrame)
{
    Frame()->m_crBackground = RGB(197, 212, 233);
    View()->Render();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3ub(200, 0, 0);
    glRectf(-10, -10, 10, 10);
    glFinish();
    int w = View()->m_cxClient, h = View()->m_cyClient;
    CCaptureDib& capture = View()->m_captureDib;
    // The DC the context renders into: under Wine the frame bitmap's, not the window's.
    ASSERT_TRUE(capture.Capture(CDC::FromHandle(View()->GLDC()), 0, 0, w, h));
    ASSERT_EQ(capture.m_pInfo->bmiHeader.biBitCount, 24);
    ASSERT_EQ(capture.m_pInfo->bmiHeader.biWidth, w);
    auto at = [&](int x, int y) { // window pixel (y down) in the bottom-up rows
        const BYTE* p = capture.m_pBits + (size_t)(h - 1 - y) * ((w * 3 + 3) & ~3) + 3 * x;
        return RGB(p[2], p[1], p[0]);
    };
    CPoint centre = View()->ModelToWindow(0, 0, 1);
    EXPECT_EQ(at(centre.x, centre.y), RGB(200, 0, 0));
    EXPECT_EQ(at(0, 0), RGB(197, 212, 233));
    EXPECT_EQ(at(w - 1, h - 1), RGB(197, 212, 233));
    CPoint edge = View()->ModelToWindow(0, 12, 1);
    EXPECT_EQ(at(edge.x, edge.y), RGB(197, 212, 233));
}

TEST_F(ViewScene, DistanceToTheCurveThroughPoints)
{
    auto at = [](float x, float y) {
        CControlPoint p;
        p.m_fX = x;
        p.m_fY = y;
        return p;
    };
    CPointArray line = {at(0, 0), at(10, 0), at(20, 0)};
    EXPECT_NEAR(View()->DistanceToCurve(at(5, 3), line), 3, 1e-4);
    EXPECT_NEAR(View()->DistanceToCurve(at(15, -2), line), 2, 1e-4);
    EXPECT_NEAR(View()->DistanceToCurve(at(23, 4), line), 5, 1e-4); // beyond the end: to the end
    CPointArray arch = {at(0, 0), at(10, 10), at(20, 0)};
    EXPECT_NEAR(View()->DistanceToCurve(at(10, 13), arch), 3, 0.05);
    EXPECT_NEAR(View()->DistanceToCurve(at(10, 11), {at(7, 7)}), 5, 1e-6);
    EXPECT_EQ(View()->DistanceToCurve(at(1, 1), CPointArray()), 0);
}

TEST_F(ViewScene, TheViewZoomSizesNewHandles)
{
    View()->m_fScale = 4;
    CControlPoint p(1, 2, 0);
    EXPECT_FLOAT_EQ(p.m_fLength1, 5.0f / 4);
    View()->m_fScale = 1;
}

// The packed bitmap helpers are the style drawing program's; this program words their box.
TEST_F(CDrapeonAppTest, TheBitmapHelpersBoxIsWordedByTheProgram)
{
    HGLOBAL h = QuadrantPicture();
    HGLOBAL cut = ::GlobalReAlloc(h, 60, GMEM_MOVEABLE); // rows no longer in the block
    ASSERT_NE(cut, nullptr);
    m_boxes->Clear();
    EXPECT_EQ(DibToDdb(cut, nullptr), nullptr);
    ASSERT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_EQ(m_boxes->Boxes()[0].text, CString("错误"));
    ::GlobalFree(cut);
}

} // namespace
