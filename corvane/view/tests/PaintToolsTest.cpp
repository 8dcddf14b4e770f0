// The painting tools driven by mouse messages to a real view, the pixels read back from the
// picture: the drawing colour, the hard and soft round dabs, transparency and the stroke's
// coverage, the rubber, the beeline, and the undo snapshot of a stroke. A dab's expected
// pixels come from the platform's own elliptic region.
#include "ToolFixture.h"

#include "DibImage.h"

#include <cmath>
#include <vector>

namespace {

class PaintTools : public CToolFixture {
protected:
    CCorvaneView* Open(int nWidth = 80, int nHeight = 60) { return CToolFixture::Open(nWidth, nHeight); }
    static void Stroke(CCorvaneView* pView, std::initializer_list<CPoint> pts) { Drag(pView, pts); }
    // Whether the platform's circle of radius r around c holds the pixel.
    static bool InCircle(CPoint c, int r, int x, int y)
    {
        CRgn rgn;
        rgn.CreateEllipticRgn(c.x - r, c.y - r, c.x + r, c.y + r);
        return rgn.PtInRegion(x, y) != FALSE;
    }
    static int Mix(int d, int p, double a) { return (int)(d * a + (1 - a) * p + 0.5); }
};

TEST_F(PaintTools, BrightnessScalesTheForegroundIntoTheDrawingColour)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_crForeground = RGB(200, 100, 51);
    Params(50, 0);
    Brush(3, 100);
    Command(ID_TOOL_PENCIL);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolPencil);
    EXPECT_EQ(UpdateState(ID_TOOL_PENCIL).nCheck, 1);
    Click(pView, CPoint(20, 20));
    EXPECT_EQ(pView->m_crDraw, RGB(100, 50, 26));
    // The platform's circle of a box (c - r, c + r) ends before its right and bottom edges.
    ASSERT_TRUE(InCircle(CPoint(20, 20), 2, 19, 19));
    EXPECT_EQ(At(pView, 19, 19), RGB(100, 50, 26));
}

TEST_F(PaintTools, HardAndSoftRoundDabsFollowTheRegionAndTheFallOff)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_crForeground = RGB(0, 0, 0);
    Params(100, 0);
    Command(ID_TOOL_BRUSH);
    // Diameter 11, rigidity 100: a hard disc of radius 6, exactly the region's pixels.
    Brush(11, 100);
    const CPoint c(20, 20);
    Click(pView, c);
    EXPECT_EQ(pView->m_nRadius, 6);
    EXPECT_EQ(pView->m_nHardRadius, 6);
    for (int y = c.y - 8; y <= c.y + 8; ++y)
        for (int x = c.x - 8; x <= c.x + 8; ++x)
            EXPECT_EQ(At(pView, x, y), InCircle(c, 6, x, y) ? RGB(0, 0, 0) : RGB(255, 255, 255)) << x << "," << y;

    // Rigidity 0: full weight only at the centre, falling to nothing at distance 6.
    Brush(11, 0);
    const CPoint s(55, 20);
    Click(pView, s);
    EXPECT_EQ(pView->m_nHardRadius, 0);
    EXPECT_EQ(At(pView, s.x, s.y), RGB(0, 0, 0));
    EXPECT_EQ(GetRValue(At(pView, s.x + 3, s.y)), Mix(0, 255, 0.5));
    EXPECT_EQ(GetRValue(At(pView, s.x + 2, s.y + 2)), Mix(0, 255, 1 - std::sqrt(8.0) / 6));
    EXPECT_EQ(At(pView, s.x + 7, s.y), RGB(255, 255, 255));
    EXPECT_TRUE(pView->GetDocument()->IsModified());
}

TEST_F(PaintTools, TransparentStrokesBlendEachPixelOncePerStroke)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_crForeground = RGB(0, 100, 200);
    Params(100, 50);
    Brush(5, 100);
    Command(ID_TOOL_PENCIL);
    Click(pView, CPoint(10, 10));
    const COLORREF once = RGB(Mix(0, 255, 0.5), Mix(100, 255, 0.5), Mix(200, 255, 0.5));
    EXPECT_EQ(At(pView, 10, 10), once);
    // Out and back over itself: still blended once.
    Stroke(pView, {CPoint(10, 30), CPoint(40, 30), CPoint(10, 30)});
    EXPECT_EQ(At(pView, 25, 30), once);
    // A second stroke blends again.
    Stroke(pView, {CPoint(20, 30), CPoint(30, 30)});
    EXPECT_EQ(GetRValue(At(pView, 25, 30)), Mix(0, GetRValue(once), 0.5));
}

TEST_F(PaintTools, DiaphaneityZeroKeepsTheCoreOpaqueAndTheRingFading)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_crForeground = RGB(0, 0, 0);
    Params(100, 0);
    Brush(21, 50); // radius 11, core round(5.25) = 5, soft width 5.25 rounded to 5
    Command(ID_TOOL_BRUSH);
    const CPoint c(30, 30);
    Click(pView, c);
    EXPECT_EQ(At(pView, c.x + 4, c.y), RGB(0, 0, 0));
    const int nRing = GetRValue(At(pView, c.x + 8, c.y));
    EXPECT_EQ(nRing, Mix(0, 255, 1 - 3.0 / 5));
}

TEST_F(PaintTools, TheRubberPaintsTheBackgroundOpaquely)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_crForeground = RGB(10, 20, 30);
    Params(100, 0);
    Brush(9, 100);
    Command(ID_TOOL_PENCIL);
    Stroke(pView, {CPoint(10, 20), CPoint(50, 20)});
    ASSERT_EQ(At(pView, 30, 20), RGB(10, 20, 30));
    Params(100, 70);
    Brush(9, 10);
    Command(ID_TOOL_RUBBER);
    Stroke(pView, {CPoint(25, 20), CPoint(35, 20)});
    EXPECT_EQ(At(pView, 30, 20), pView->GetDocument()->m_crBackground);
    EXPECT_EQ(At(pView, 45, 20), RGB(10, 20, 30));
}

TEST_F(PaintTools, TheBeelineDabsAlongTheLineToTheLastMove)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_crForeground = RGB(0, 0, 255);
    Params(100, 0);
    Brush(3, 100);
    Command(ID_TOOL_LINE);
    // Released without a move: nothing painted.
    Click(pView, CPoint(10, 10));
    EXPECT_EQ(At(pView, 10, 10), RGB(255, 255, 255));
    EXPECT_EQ(pView->m_ptRubber, CPoint(-1, -1));
    // Down, moves, up elsewhere: the line ends at the last move.
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 40));
    pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, 40));
    pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 40));
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(70, 40));
    EXPECT_EQ(At(pView, 10, 40), RGB(0, 0, 255));
    EXPECT_EQ(At(pView, 48, 40), RGB(0, 0, 255));
    EXPECT_EQ(At(pView, 60, 40), RGB(255, 255, 255));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(PaintTools, AStrokeLeavesOneSnapshotThatUndoBringsBack)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_crForeground = RGB(0, 0, 0);
    Params(100, 0);
    Brush(5, 100);
    Command(ID_TOOL_BRUSH);
    Stroke(pView, {CPoint(10, 10), CPoint(30, 10), CPoint(30, 30)});
    ASSERT_EQ(At(pView, 20, 10), RGB(0, 0, 0));
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(At(pView, 20, 10), RGB(255, 255, 255));
    EXPECT_EQ(At(pView, 30, 25), RGB(255, 255, 255));
}

TEST_F(PaintTools, DabsStayInsideTheSelectionAtZoomTwo)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_crForeground = RGB(0, 0, 0);
    Params(100, 0);
    Brush(9, 100);
    pView->SetSelection(CreateRectRgn(10, 10, 20, 20)); // image pixels
    pView->m_dZoom = 2.0;
    Command(ID_TOOL_PENCIL);
    Click(pView, CPoint(40, 40)); // image (20, 20)
    EXPECT_EQ(At(pView, 18, 18), RGB(0, 0, 0));
    EXPECT_EQ(At(pView, 20, 20), RGB(255, 255, 255));
    EXPECT_EQ(At(pView, 22, 18), RGB(255, 255, 255));
}

TEST_F(PaintTools, DabsFallOnEveryStepPlusOnePathPoint)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_crForeground = RGB(0, 0, 0);
    Params(100, 0);
    // Diameter 1 with clearance 200: step 2, a dab (pixels x - 1 and x) on every third point.
    Brush(1, 100, 200);
    Command(ID_TOOL_PENCIL);
    Stroke(pView, {CPoint(10, 20), CPoint(40, 20)});
    EXPECT_EQ(pView->m_nDabStep, 2);
    // Dabs at the button-down point 10, then at path points 12, 15, 18, ...
    std::vector<int> centres = {10};
    for (int x = 12; x < 40; x += 3)
        centres.push_back(x);
    for (int y = 18; y <= 21; ++y)
        for (int x = 8; x < 41; ++x) {
            bool bDab = false;
            for (int c : centres)
                bDab = bDab || InCircle(CPoint(c, 20), 1, x, y);
            EXPECT_EQ(At(pView, x, y), bDab ? RGB(0, 0, 0) : RGB(255, 255, 255)) << x << "," << y;
        }
    // The step follows the zoom: round(10 x 2 x 11 x 0.01) = 2.
    Brush(11, 50, 10);
    pView->m_dZoom = 2.0;
    pView->ApplyCurrentBrush();
    EXPECT_EQ(pView->m_nDabStep, 2);
}

TEST_F(PaintTools, ABitmapBrushPaintsOnlyItsNonWhitePixelsAlsoTurned)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    CDibImage brush;
    ASSERT_TRUE(brush.Create(11, 11, 24, RGB(255, 255, 255)));
    const COLORREF crInk = RGB(0, 0, 0);
    for (int y = 3; y < 8; ++y)
        for (int x = 3; x < 8; ++x)
            brush.SetPixel(x, y, &crInk);
    const CString path = AfxGetTempPath() + "paint-tools-brush.brs";
    ASSERT_TRUE(brush.SaveBmpFile(path));
    CBrushPanelDlg& panel = m_pFrame->m_pPalette->m_wndBrushPanel;
    panel.m_aBrushes.SetAtGrow(0, BrushEntry{1, path, 100, 100, 0, 0, 100});
    panel.m_nCurBrush = 0;
    m_pFrame->m_crForeground = RGB(0, 200, 0); // plays no part
    Params(100, 0);
    Command(ID_TOOL_BRUSH);
    Click(pView, CPoint(20, 20));
    EXPECT_EQ(pView->m_nBrushSize, 11);
    EXPECT_EQ(At(pView, 20, 20), crInk);
    // The brush's left is 20 - 11 / 2 = 15; its ink starts 3 pixels in.
    EXPECT_EQ(At(pView, 18, 18), crInk);
    EXPECT_EQ(At(pView, 22, 22), crInk);
    EXPECT_EQ(At(pView, 17, 17), RGB(255, 255, 255));
    EXPECT_EQ(At(pView, 23, 20), RGB(255, 255, 255));
    // Turned by 45 degrees the canvas grows; its white corners stay transparent.
    panel.m_aBrushes[0].nAngle = 45;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, pView->m_hImage);
    dc.FillSolidRect(CRect(30, 0, 80, 60), RGB(255, 0, 0));
    ::SelectObject(dc.m_hDC, hOld);
    Click(pView, CPoint(50, 30));
    EXPECT_GT(pView->m_nBrushSize, 11);
    const int h = pView->m_nBrushSize / 2;
    EXPECT_EQ(At(pView, 50, 30), crInk);
    for (CPoint corner : {CPoint(50 - h, 30 - h), CPoint(50 + h - 1, 30 - h), CPoint(50 - h, 30 + h - 1), CPoint(50 + h - 1, 30 + h - 1)})
        EXPECT_EQ(At(pView, corner.x, corner.y), RGB(255, 0, 0)) << corner.x << "," << corner.y;
    AfxDeleteFile(path);
}

// A benchmark, not run by CI (--gtest_also_run_disabled_tests runs it): one stroke of 500
// pixels with the 32-pixel brush at Diaphaneity 50, one move per pixel.
TEST_F(PaintTools, DISABLED_BenchmarkStrokeOf500PixelsWithThe32PixelBrush)
{
    CCorvaneView* pView = Open(600, 100);
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_crForeground = RGB(0, 100, 200);
    Params(100, 50);
    Brush(32, 50, 0);
    Command(ID_TOOL_BRUSH);
    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t0);
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
    for (int x = 51; x <= 550; ++x)
        pView->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 50));
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(550, 50));
    QueryPerformanceCounter(&t1);
    printf("500-pixel stroke, 32-pixel brush, Diaphaneity 50: %.0f ms\n", (t1.QuadPart - t0.QuadPart) * 1000.0 / f.QuadPart);
    EXPECT_NE(At(pView, 300, 50), RGB(255, 255, 255));
}

} // namespace
