// Control points, their handles and float rectangles drawn with OpenGL.
#include "SceneTesting.h"

#include "ControlPoint.h"
#include "FloatRect.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);

// A pixel of the 64 x 64 context at model (x, y), y up.
COLORREF At(const CTestGLContext& gl, float x, float y) { return gl.ReadPixel((int)x, gl.Height() - 1 - (int)y); }

// A point at (32.5, 32.5) whose handle 1 runs along x to +-20 and handle 2 along y to +-10.
CControlPoint HandledPoint(int bSelected)
{
    CControlPoint p;
    p.m_fX = p.m_fY = 32.5f;
    p.m_fLength1 = 20;
    p.m_fAngle1 = 0;
    p.m_fLength2 = 10;
    p.m_fAngle2 = 0;
    p.UpdateHandles();
    p.m_fDx2 = 0;
    p.m_fDy2 = 10;
    p.m_bSelected = bSelected;
    return p;
}

TEST(Drawing, HandlesShowOnlyOnASelectedPoint)
{
    CTestGLContext gl;
    ASSERT_TRUE(gl.IsReady());
    for (int bSelected : {0, 1}) {
        SCOPED_TRACE(bSelected);
        gl.Clear(kWhite);
        HandledPoint(bSelected).DrawHandles();
        EXPECT_EQ(At(gl, 32.5f, 32.5f), kRed);
        COLORREF handle = bSelected ? kRed : kWhite;
        EXPECT_EQ(At(gl, 52.5f, 32.5f), handle); // the ends of handle 1
        EXPECT_EQ(At(gl, 12.5f, 32.5f), handle);
        EXPECT_EQ(At(gl, 42.5f, 32.5f), handle); // and the line to them
        EXPECT_EQ(At(gl, 32.5f, 42.5f), handle); // handle 2
        EXPECT_EQ(At(gl, 32.5f, 26.5f), handle);
        EXPECT_EQ(At(gl, 42.5f, 42.5f), kWhite);
    }
    gl.Clear(kWhite);
    HandledPoint(1).DrawPoint();
    EXPECT_EQ(At(gl, 32.5f, 32.5f), kRed);
    EXPECT_EQ(At(gl, 52.5f, 32.5f), kWhite);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST(Drawing, FloatRectangleOutline)
{
    CTestGLContext gl;
    ASSERT_TRUE(gl.IsReady());
    gl.Clear(kWhite);
    CFloatRect r;
    r.m_fLeft = 10.5f;
    r.m_fRight = 50.5f;
    r.m_fTop = 40.5f;
    r.m_fBottom = 20.5f;
    r.Draw();
    EXPECT_EQ(At(gl, 30.5f, 40.5f), kRed);
    EXPECT_EQ(At(gl, 30.5f, 20.5f), kRed);
    EXPECT_EQ(At(gl, 10.5f, 30.5f), kRed);
    EXPECT_EQ(At(gl, 50.5f, 30.5f), kRed);
    EXPECT_EQ(At(gl, 30.5f, 30.5f), kWhite);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

} // namespace
