// The 3D view: its pixel format, the rendered background, model coordinates, the view state
// and the recovery from a failed buffer swap.
#include "DrapeonTesting.h"

#include "FabricTexture.h"
#include "testing/fwtesting.h"

namespace {

const COLORREF kPanel = RGB(197, 212, 233);

class GLView : public CDrapeonProgramTest {
protected:
    // Resizes the view's window; its WM_SIZE sets the projection.
    void Resize(int cx, int cy)
    {
        View()->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        ASSERT_EQ(View()->m_cxClient, cx);
        ASSERT_EQ(View()->m_cyClient, cy);
    }
    // A flat quad in model coordinates, over the rendered frame, with no lighting.
    static void DrawModelQuad(float x0, float y0, float x1, float y1, COLORREF cr)
    {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor3ub(GetRValue(cr), GetGValue(cr), GetBValue(cr));
        glBegin(GL_QUADS);
        glVertex2f(x0, y0);
        glVertex2f(x1, y0);
        glVertex2f(x1, y1);
        glVertex2f(x0, y1);
        glEnd();
        glFinish();
    }
};

TEST_F(GLView, PixelFormatHasAStencilBuffer)
{
    HDC hDC = View()->GLDC();
    PIXELFORMATDESCRIPTOR pfd = {};
    ASSERT_NE(::DescribePixelFormat(hDC, ::GetPixelFormat(hDC), sizeof pfd, &pfd), 0);
    EXPECT_GE(pfd.cStencilBits, 8);
    EXPECT_GT(pfd.cDepthBits, 0);
    if (View()->m_bDrawToBitmap) {
        EXPECT_TRUE(pfd.dwFlags & PFD_DRAW_TO_BITMAP);
        EXPECT_EQ(pfd.cColorBits, 32);
    } else {
        EXPECT_TRUE(pfd.dwFlags & PFD_DOUBLEBUFFER);
    }
    EXPECT_TRUE(pfd.dwFlags & PFD_SUPPORT_OPENGL);
    EXPECT_EQ(View()->m_nColorBits, pfd.cColorBits);
    GLint stencil = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    EXPECT_GE(stencil, 8);
    EXPECT_EQ(::wglGetCurrentContext(), View()->m_hGLRC);
}

TEST_F(GLView, EmptySceneShowsTheBackgroundColourEverywhere)
{
    View()->Render();
    EXPECT_EQ(ReadPixel(0, 0), RGB(255, 255, 255)); // white at start
    Frame()->m_crBackground = kPanel;
    View()->Render();
    int w = View()->m_cxClient, h = View()->m_cyClient;
    for (CPoint p : {CPoint(0, 0), CPoint(w - 1, h - 1), CPoint(w / 2, h / 2), CPoint(3, h - 4)})
        EXPECT_EQ(ReadPixel(p.x, p.y), kPanel) << p.x << "," << p.y;
}

TEST_F(GLView, BackgroundPictureSettingsDecideWhetherTheColourClears)
{
    struct Case {
        int colourBackground, showBackground;
        bool clearsWithTheColour;
    } cases[] = {{1, 0, true}, {1, 1, true}, {0, 0, true}, {0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colourBackground << c.showBackground);
        View()->m_bColourBackground = 1;
        Frame()->m_crBackground = RGB(255, 0, 0);
        View()->Render();
        View()->m_bColourBackground = c.colourBackground;
        View()->m_bShowBackground = c.showBackground;
        Frame()->m_crBackground = RGB(0, 0, 255);
        View()->Render();
        EXPECT_EQ(ReadPixel(5, 5), c.clearsWithTheColour ? RGB(0, 0, 255) : RGB(255, 0, 0));
    }
}

// 200 model units across the shorter side at zoom 1, origin in the middle, y up.
TEST_F(GLView, ModelCoordinatesSpanTwoHundredUnitsAcrossTheShorterSide)
{
    struct Case {
        int cx, cy;
    } cases[] = {{800, 400}, {300, 600}, {500, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << "x" << c.cy);
        Resize(c.cx, c.cy);
        Frame()->m_crBackground = RGB(255, 255, 255);
        View()->Render();
        DrawModelQuad(-100, -100, 100, 100, RGB(0, 255, 0)); // the square of the shorter side
        DrawModelQuad(40, 10, 60, 30, RGB(255, 0, 0));       // up and to the right
        int side = c.cx < c.cy ? c.cx : c.cy;
        int left = (c.cx - side) / 2, top = (c.cy - side) / 2;
        EXPECT_EQ(ReadPixel(left + 1, top + 1), RGB(0, 255, 0));
        EXPECT_EQ(ReadPixel(left + side - 2, top + side - 2), RGB(0, 255, 0));
        if (left > 0) {
            EXPECT_EQ(ReadPixel(left - 2, c.cy / 2), RGB(255, 255, 255));
        }
        if (top > 0) {
            EXPECT_EQ(ReadPixel(c.cx / 2, top - 2), RGB(255, 255, 255));
        }
        CPoint centre = View()->ModelToWindow(50, 20, 1);
        EXPECT_EQ(ReadPixel(centre.x, centre.y), RGB(255, 0, 0));
        EXPECT_EQ(ReadPixel(centre.x, centre.y + side / 10), RGB(0, 255, 0)); // 20 units lower
    }
}

TEST_F(GLView, WindowAndModelPointsConvertBothWays)
{
    Resize(800, 400);
    struct Case {
        const char* name;
        float scale;
        CControlPoint pan, centre;
        int xw, yw;
        float x, y;
    } cases[] = {
        {"centre is the origin", 1, {}, {}, 400, 200, 0, 0},
        {"top left of a wide window", 1, {}, {}, 0, 0, -200, 100},
        {"zoom halves the distances", 2, {}, {}, 0, 0, -100, 50},
        {"pan and zoom centre are added", 1, {5, -5, 0}, {1, 2, 0}, 400, 200, 6, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View()->m_fScale = c.scale;
        View()->m_ptPan = c.pan;
        View()->m_ptZoomCentre = c.centre;
        CControlPoint p = View()->WindowToModel(c.xw, c.yw);
        EXPECT_FLOAT_EQ(p.m_fX, c.x);
        EXPECT_FLOAT_EQ(p.m_fY, c.y);
    }
    // Back to the window, without zoom or offsets; y above the top comes back positive.
    EXPECT_EQ(View()->ModelToWindow(-200, 0, 1), CPoint(0, 200));
    EXPECT_EQ(View()->ModelToWindow(0, 150, 1), CPoint(400, 100));
    EXPECT_EQ(View()->ModelToWindow(10, 10, 2), CPoint(440, 160));
}

TEST_F(GLView, WindowStyleAndToolCursors)
{
    DWORD style = View()->GetStyle();
    EXPECT_FALSE(style & WS_BORDER);
    EXPECT_EQ(style & (WS_CLIPSIBLINGS | WS_CLIPCHILDREN), (DWORD)(WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
    for (int i = 0; i < CDrapeonView::toolCursorCount; i++)
        EXPECT_NE(View()->m_hToolCursors[i], nullptr) << i;
    EXPECT_EQ(View()->m_hToolCursors[6], ::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW));
    EXPECT_NE(View()->m_hToolCursors[0], View()->m_hToolCursors[1]);
}

TEST_F(GLView, ShowsTheCursorTheFrameHolds)
{
    View()->SendMessage(WM_SETCURSOR, (WPARAM)View()->m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW));
    Frame()->m_hToolCursor = View()->m_hToolCursors[2];
    EXPECT_TRUE(View()->SendMessage(WM_SETCURSOR, (WPARAM)View()->m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(::GetCursor(), View()->m_hToolCursors[2]);
}

TEST_F(GLView, PaintRendersSwapsAndRecordsThePictureRectangle)
{
    Frame()->m_rcPicture.SetRectEmpty();
    Frame()->m_crBackground = kPanel;
    View()->Invalidate();
    View()->UpdateWindow();
    CRect rc;
    View()->GetClientRect(&rc);
    EXPECT_EQ(Frame()->m_rcPicture, rc);
    EXPECT_EQ(Frame()->GetActiveView(), View());
    // The driver's swap leaves the back buffer as it was: it still holds the frame shown.
    EXPECT_EQ(ReadPixel(rc.Width() / 2, rc.Height() / 2), kPanel);
    EXPECT_TRUE(m_boxes->Boxes().empty());
}

// Under Wine the frame reaches the window through the frame bitmap: what the window holds is
// the rendered frame, resized with the view.
TEST_F(GLView, UnderWineThePaintCopiesTheFrameIntoThePlainWindow)
{
    if (!CDrapeonView::DrawsThroughBitmap())
        GTEST_SKIP() << "the double-buffered window shows its own frames";
    ASSERT_TRUE(View()->m_bDrawToBitmap);
    EXPECT_EQ(::GetPixelFormat(View()->m_pDC->GetSafeHdc()), 0) << "a window with a GL format never shows";
    for (CSize size : {CSize(640, 480), CSize(300, 500)}) {
        SCOPED_TRACE(testing::Message() << size.cx << "x" << size.cy);
        Resize(size.cx, size.cy);
        Frame()->m_crBackground = kPanel;
        View()->Invalidate();
        View()->UpdateWindow();
        for (CPoint p : {CPoint(1, 1), CPoint(size.cx - 2, size.cy - 2), CPoint(size.cx / 2, size.cy / 3)})
            EXPECT_EQ(View()->m_pDC->GetPixel(p), kPanel) << p.x << "," << p.y;
        // The bitmap's rows run as GL's do: up is up in the window.
        DrawModelQuad(40, 10, 60, 30, RGB(255, 0, 0));
        View()->m_pDC->BitBlt(0, 0, size.cx, size.cy, CDC::FromHandle(View()->GLDC()), 0, 0, SRCCOPY);
        EXPECT_EQ(View()->m_pDC->GetPixel(View()->ModelToWindow(50, 20, 1)), RGB(255, 0, 0));
        EXPECT_EQ(View()->m_pDC->GetPixel(View()->ModelToWindow(50, -20, 1)), kPanel);
    }
}

// A device context lost under the view: the paint tells the system's reason, builds the GL
// context again and goes on with a frame drawn in the new one.
TEST_F(GLView, FailedSwapIsToldAndTheContextRebuilt)
{
    // The double-buffered window renders under Wine too, though its frames never show there.
    View()->m_bDrawToBitmap = FALSE;
    ASSERT_TRUE(View()->InitGL());
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), "other", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr));
    CClientDC* pGood = View()->m_pDC;
    View()->m_pDC = new CClientDC(&other); // no pixel format: SwapBuffers fails
    HGLRC hOld = View()->m_hGLRC;
    Frame()->m_crBackground = kPanel;
    Frame()->SwitchLeftUpLight(1);
    View()->Invalidate();
    View()->UpdateWindow();
    delete pGood;

    ASSERT_EQ(m_boxes->Boxes().size(), 2u);
    EXPECT_FALSE(m_boxes->Boxes()[0].text.IsEmpty());
    EXPECT_EQ(m_boxes->Boxes()[0].caption, CString("Error"));
    EXPECT_EQ(m_boxes->Boxes()[0].type, (UINT)(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(m_boxes->Boxes()[1].text, CString("memory not enough"));
    EXPECT_EQ(m_boxes->Boxes()[1].caption, CString("Error"));

    EXPECT_NE(View()->m_hGLRC, hOld);
    EXPECT_EQ(::wglGetCurrentContext(), View()->m_hGLRC);
    EXPECT_EQ(::WindowFromDC(View()->m_pDC->GetSafeHdc()), View()->m_hWnd);
    // The new context shows the scene as the old one did: background, projection, lighting.
    EXPECT_EQ(ReadPixel(2, 2), kPanel);
    Frame()->CallLightingList();
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    View()->Render();
    DrawModelQuad(-1, -1, 1, 1, RGB(255, 0, 0));
    CPoint centre = View()->ModelToWindow(0, 0, 1);
    EXPECT_EQ(ReadPixel(centre.x, centre.y), RGB(255, 0, 0));
    EXPECT_EQ(ReadPixel(centre.x + 10, centre.y), kPanel);
}

// ---------------------------------------------------------------- view state

std::vector<int> g_freed;

class CNotedTexture : public CFabricTexture {
public:
    explicit CNotedTexture(int n) : m_n(n) {}
    ~CNotedTexture() override { g_freed.push_back(m_n); }
    int m_n;
};

TEST_F(GLView, ResetDesignClearsTheSelectionAndFreesPicturesOnlyWhenAsked)
{
    for (BOOL bFree : {FALSE, TRUE}) {
        SCOPED_TRACE(bFree);
        CDrapeonView* v = View();
        v->m_nTool = 32784;
        v->m_nSelPoint = 4;
        v->m_nClickCount = 3;
        v->m_bPanning = 1;
        v->m_pSelLayer = reinterpret_cast<CLayer*>(v); // any non-null pointer: never used here
        v->m_bCanPaste = 1;
        v->m_fScale = 2;
        v->m_zoomHistory.Add({2, CControlPoint(1, 2, 0)});
        v->m_nStitchPairs = 3;
        v->m_fStitchWidth = 4;
        v->m_fillFabrics.emplace_back(new CNotedTexture(1));
        v->m_fillFabrics.emplace_back(new CNotedTexture(2));
        delete v->m_pModelTexture;
        v->m_pModelTexture = new CNotedTexture(10);
        v->m_hPreviewDib = ::GlobalAlloc(GMEM_MOVEABLE, 64);
        g_freed.clear();

        v->ResetDesign(bFree);
        EXPECT_EQ(v->m_nTool, -1);
        EXPECT_EQ(v->m_nSelPoint, -1);
        EXPECT_EQ(v->m_nClickCount, 0);
        EXPECT_EQ(v->m_bPanning, 0);
        EXPECT_EQ(v->m_pSelLayer, nullptr);
        EXPECT_EQ(v->m_bCanPaste, 0); // nothing to paste without a remembered grid
        EXPECT_EQ(v->m_zoomHistory.GetSize(), 0);
        EXPECT_EQ(v->m_fScale, 2.0f); // zoom and offsets stay
        EXPECT_EQ(v->m_nStitchPairs, 1);
        EXPECT_EQ(v->m_stitchPattern[0].nStyle, 1);
        EXPECT_EQ(v->m_stitchPattern[0].nRepeat, 16);
        EXPECT_EQ(v->m_fStitchWidth, 1.0f);
        EXPECT_TRUE(v->m_fillFabrics.empty());
        EXPECT_EQ(g_freed, bFree ? (std::vector<int>{1, 2, 10}) : (std::vector<int>{1, 2}));
        EXPECT_EQ(v->m_pModelTexture == nullptr, bFree == TRUE);
        EXPECT_EQ(v->m_hPreviewDib == nullptr, bFree == TRUE);
        v->m_fScale = 1;
    }
}

TEST_F(GLView, PastingStaysPossibleWhileAGridIsRemembered)
{
    View()->m_pClipGrid = reinterpret_cast<CFabricGrid*>(View()); // never used here
    View()->m_bCanPaste = 1;
    View()->ResetSelection();
    EXPECT_EQ(View()->m_bCanPaste, 1);
    View()->m_pClipGrid = nullptr;
}

TEST_F(GLView, PalettesOfEightBitFormats)
{
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.cColorBits = 8;
    pfd.cRedBits = 3;
    pfd.cRedShift = 0;
    pfd.cGreenBits = 3;
    pfd.cGreenShift = 3;
    pfd.cBlueBits = 2;
    pfd.cBlueShift = 6;
    struct Case {
        bool systemColours;
        int entry;
        PALETTEENTRY colour;
    } cases[] = {
        {false, 0, {0, 0, 0, 0}},     {false, 255, {255, 255, 255, 0}}, {false, 3, {109, 0, 0, 0}},
        {false, 9, {36, 36, 0, 0}},   {false, 64, {0, 0, 85, 0}},       {true, 3, {0x80, 0, 0, 0}},
        {true, 91, {0x80, 0x80, 0x80, 0}}, {true, 4, {146, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        if (c.systemColours)
            View()->CreateGLPalette(pfd);
        else
            View()->CreateGLPalette2(pfd);
        ASSERT_EQ(View()->m_palette.GetEntryCount(), 256);
        PALETTEENTRY e = {};
        View()->m_palette.GetPaletteEntries(c.entry, 1, &e);
        EXPECT_EQ(e.peRed, c.colour.peRed);
        EXPECT_EQ(e.peGreen, c.colour.peGreen);
        EXPECT_EQ(e.peBlue, c.colour.peBlue);
    }
    // Another layout keeps its own cube, without the system colours.
    pfd.cRedShift = 5;
    pfd.cGreenShift = 2;
    pfd.cBlueShift = 0;
    View()->CreateGLPalette(pfd);
    PALETTEENTRY e = {};
    View()->m_palette.GetPaletteEntries(3, 1, &e);
    EXPECT_EQ(e.peBlue, 255);
    EXPECT_EQ(e.peRed, 0);
}

} // namespace
