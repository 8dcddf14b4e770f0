// The airbrush, the flat nib, the stamp, the smudge and the fades driven by mouse messages
// (and the airbrush's timer messages, sent without waiting) to a real view, the pixels read
// back from the picture.
#include "ToolFixture.h"

#include "DabPixels.h"
#include "ProgramRandom.h"

namespace {

class SprayTools : public CToolFixture {
protected:
    CCorvaneView* Open(int nWidth = 200, int nHeight = 160) { return CToolFixture::Open(nWidth, nHeight); }
    static void Send(CCorvaneView* pView, UINT nMsg, UINT nFlags, CPoint pt)
    {
        pView->SendMessage(nMsg, nFlags, MAKELPARAM(pt.x, pt.y));
    }
};

TEST_F(SprayTools, TheAirbrushGrowsOnItsTimerAndAMoveResetsIt)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_crForeground = RGB(0, 0, 0);
    m_pFrame->m_nNozzle = 0;
    Params(100, 0);
    Brush(20, 50);
    Command(ID_TOOL_AIRBRUSH);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolAirbrush);
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(50, 50));
    EXPECT_EQ(pView->m_nAirRadius, 8);
    EXPECT_EQ(pView->m_nAirHardRadius, 4);
    EXPECT_EQ(At(pView, 50, 50), RGB(0, 0, 0));
    for (int nExpected : {9, 10, 10}) {
        pView->SendMessage(WM_TIMER, ID_TOOL_AIRBRUSH, 0);
        EXPECT_EQ(pView->m_nAirRadius, nExpected);
    }
    EXPECT_EQ(pView->m_nAirHardRadius, 5);
    Send(pView, WM_MOUSEMOVE, MK_LBUTTON, CPoint(60, 50));
    EXPECT_EQ(pView->m_nAirRadius, 8);
    Send(pView, WM_LBUTTONUP, 0, CPoint(60, 50));
    EXPECT_EQ(::GetCapture(), nullptr);
    // Released: the timer paints no more.
    pView->SendMessage(WM_TIMER, ID_TOOL_AIRBRUSH, 0);
    EXPECT_EQ(pView->m_nAirRadius, 8);
}

TEST_F(SprayTools, PatternNozzlesSetOnlyTheirGridInsideTheDisc)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    CClientDC dc(pView);
    pView->m_crDraw = RGB(0, 0, 255);
    pView->m_nLastDiaphaneity = 0;
    pView->m_nAirRadius = 10;
    pView->m_nAirHardRadius = 5;
    CRgn disc;
    disc.Attach(CircleRgn(CPoint(100, 100), 10));
    auto check = [&](int nFirst, int nStep) {
        for (int y = 88; y <= 112; ++y)
            for (int x = 88; x <= 112; ++x) {
                const bool bGrid = (x - nFirst) % nStep == 0 && (y - nFirst) % nStep == 0 && x >= nFirst && y >= nFirst;
                const bool bSet = bGrid && disc.PtInRegion(x, y);
                EXPECT_EQ(At(pView, x, y), bSet ? RGB(0, 0, 255) : RGB(255, 255, 255)) << x << "," << y;
            }
    };
    m_pFrame->m_nNozzle = 2;
    pView->PaintAirbrushDab(&dc, 100, 100);
    check(90, 4);
    // Nozzle 3 alternates its offset: 91, 96, ... first, 90, 95, ... next.
    Fill(pView, CRect(0, 0, 200, 160), RGB(255, 255, 255));
    m_pFrame->m_nNozzle = 3;
    pView->PaintAirbrushDab(&dc, 100, 100);
    check(91, 5);
    Fill(pView, CRect(0, 0, 200, 160), RGB(255, 255, 255));
    pView->PaintAirbrushDab(&dc, 100, 100);
    check(90, 5);
    // Diaphaneity 30: 0.7 x colour + 0.3 x old.
    Fill(pView, CRect(0, 0, 200, 160), RGB(0, 100, 0));
    pView->m_nLastDiaphaneity = 30;
    m_pFrame->m_nNozzle = 2;
    pView->PaintAirbrushDab(&dc, 100, 100);
    EXPECT_EQ(At(pView, 98, 98), RGB(0, 30, 179));
}

TEST_F(SprayTools, TheRandomNozzlesDrawFromTheProgramSequence)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    CClientDC dc(pView);
    pView->m_crDraw = RGB(0, 0, 0);
    pView->m_nLastDiaphaneity = 0;
    pView->m_nAirRadius = 10;
    pView->m_nReference = 1;
    m_pFrame->m_nNozzle = 1;
    ResetProgramRandom();
    pView->PaintAirbrushDab(&dc, 100, 100);
    int nSet = 0;
    for (int y = 88; y <= 112; ++y)
        for (int x = 88; x <= 112; ++x)
            if (At(pView, x, y) == RGB(0, 0, 0)) {
                ++nSet;
                EXPECT_LE((x - 100) * (x - 100) + (y - 100) * (y - 100), 11 * 11) << x << "," << y;
            }
    EXPECT_GT(nSet, 50);
    EXPECT_LT(nSet, 314);
    // The same seed, the same dots.
    Fill(pView, CRect(0, 0, 200, 160), RGB(255, 255, 255));
    ResetProgramRandom();
    pView->PaintAirbrushDab(&dc, 100, 100);
    int nAgain = 0;
    for (int y = 88; y <= 112; ++y)
        for (int x = 88; x <= 112; ++x)
            nAgain += At(pView, x, y) == RGB(0, 0, 0);
    EXPECT_EQ(nAgain, nSet);
}

TEST_F(SprayTools, TheFlatNibPaintsItsSlantedBar)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_crForeground = RGB(0, 0, 0);
    Params(100, 0);
    Brush(30, 100, 10);
    Command(ID_TOOL_MARKER);
    m_pFrame->m_nPenKind = 0;
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(50, 50));
    Send(pView, WM_LBUTTONUP, 0, CPoint(50, 50));
    EXPECT_EQ(pView->m_nDabStep, 3); // round(0.1 x 30)
    // Kind 0 runs from lower left to upper right.
    EXPECT_EQ(At(pView, 58, 42), RGB(0, 0, 0));
    EXPECT_EQ(At(pView, 42, 58), RGB(0, 0, 0));
    EXPECT_EQ(At(pView, 42, 42), RGB(255, 255, 255));
    EXPECT_EQ(At(pView, 58, 58), RGB(255, 255, 255));
    m_pFrame->m_nPenKind = 1;
    Brush(60, 100, 10);
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(130, 80));
    Send(pView, WM_LBUTTONUP, 0, CPoint(130, 80));
    EXPECT_EQ(pView->m_nDabStep, 1); // 6, replaced by 1
    EXPECT_EQ(At(pView, 115, 65), RGB(0, 0, 0));
    EXPECT_EQ(At(pView, 145, 65), RGB(255, 255, 255));
}

TEST_F(SprayTools, TheStampKeepsItsOffsetAndCopiesTransparentlyWithCtrl)
{
    CCorvaneView* pView = Open(400, 360);
    ASSERT_NE(pView, nullptr);
    Params(100, 0);
    Brush(9, 100);
    Fill(pView, CRect(95, 95, 106, 106), RGB(200, 0, 0));
    Fill(pView, CRect(245, 275, 256, 286), RGB(0, 200, 0));
    Command(ID_TOOL_STAMP);
    EXPECT_EQ(pView->m_szStampOffset, CSize(0, 0));
    Send(pView, WM_RBUTTONDOWN, MK_RBUTTON, CPoint(100, 100));
    EXPECT_EQ(m_pFrame->m_pStampView, pView);
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(150, 120));
    Send(pView, WM_LBUTTONUP, 0, CPoint(150, 120));
    EXPECT_EQ(pView->m_szStampOffset, CSize(-50, -20));
    EXPECT_EQ(At(pView, 150, 120), RGB(200, 0, 0));
    // A later stroke copies from the same offset without a new source.
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(300, 300));
    Send(pView, WM_LBUTTONUP, 0, CPoint(300, 300));
    EXPECT_EQ(At(pView, 300, 300), RGB(0, 200, 0));
    // Ctrl: source pixels of the background colour are not copied.
    Fill(pView, CRect(0, 300, 60, 340), RGB(0, 0, 250));
    Send(pView, WM_RBUTTONDOWN, MK_RBUTTON, CPoint(100, 320));
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, CPoint(30, 320));
    Send(pView, WM_LBUTTONUP, MK_CONTROL, CPoint(30, 320));
    EXPECT_EQ(At(pView, 30, 320), RGB(0, 0, 250));
    // An offset of 6 or less paints nothing.
    Fill(pView, CRect(10, 10, 30, 30), RGB(200, 0, 0));
    Send(pView, WM_RBUTTONDOWN, MK_RBUTTON, CPoint(20, 20));
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(26, 14));
    Send(pView, WM_MOUSEMOVE, MK_LBUTTON, CPoint(36, 14));
    Send(pView, WM_LBUTTONUP, 0, CPoint(36, 14));
    EXPECT_EQ(pView->m_szStampOffset, CSize(-6, 6));
    EXPECT_EQ(At(pView, 36, 14), RGB(255, 255, 255));
}

TEST_F(SprayTools, TheStampFromAViewThatClosedDoesNothing)
{
    CCorvaneView* pSource = Open(120, 100);
    ASSERT_NE(pSource, nullptr);
    CCorvaneView* pView = Open(120, 100);
    ASSERT_NE(pView, nullptr);
    Params(100, 0);
    Brush(9, 100);
    Fill(pSource, CRect(0, 0, 120, 100), RGB(200, 0, 0));
    Command(ID_TOOL_STAMP);
    Send(pSource, WM_RBUTTONDOWN, MK_RBUTTON, CPoint(20, 20));
    // From the other view at zoom 2: the offset in its image pixels is halved.
    pView->m_dZoom = 2.0;
    m_pFrame->m_pActiveView = pView;
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(100, 60));
    Send(pView, WM_LBUTTONUP, 0, CPoint(100, 60));
    EXPECT_EQ(pView->m_szStampOffset, CSize(-80, -40));
    EXPECT_EQ(At(pView, 50, 30), RGB(200, 0, 0));
    pSource->GetParentFrame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_pFrame->m_pStampView, nullptr);
    Fill(pView, CRect(0, 0, 120, 100), RGB(255, 255, 255));
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(100, 60));
    Send(pView, WM_LBUTTONUP, 0, CPoint(100, 60));
    EXPECT_EQ(At(pView, 50, 30), RGB(255, 255, 255));
}

TEST_F(SprayTools, TheSmudgeDragsPaintAlongThePath)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Params(100, 0);
    Brush(2, 100);
    Fill(pView, CRect(20, 20, 40, 40), RGB(0, 0, 0));
    Command(ID_TOOL_SMUDGE);
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(30, 30));
    EXPECT_EQ(pView->m_nBrushSize, 16);
    EXPECT_EQ(pView->m_nRadius, 8);
    Send(pView, WM_MOUSEMOVE, MK_LBUTTON, CPoint(50, 30));
    Send(pView, WM_LBUTTONUP, 0, CPoint(50, 30));
    // Black dragged to the right of the square.
    EXPECT_EQ(At(pView, 44, 30), RGB(0, 0, 0));
    EXPECT_EQ(At(pView, 60, 30), RGB(255, 255, 255));
}

TEST_F(SprayTools, FadesStepEachPixelOncePerStroke)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Params(100, 0);
    Brush(7, 100);
    Fill(pView, CRect(0, 0, 200, 80), RGB(0, 100, 255));
    Fill(pView, CRect(0, 80, 200, 160), RGB(255, 0, 255));
    Command(ID_TOOL_FADE_OUT);
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(20, 20));
    Send(pView, WM_MOUSEMOVE, MK_LBUTTON, CPoint(60, 20));
    Send(pView, WM_MOUSEMOVE, MK_LBUTTON, CPoint(20, 20));
    Send(pView, WM_LBUTTONUP, 0, CPoint(20, 20));
    EXPECT_EQ(At(pView, 40, 20), RGB(0, 120, 254));
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(40, 20));
    Send(pView, WM_LBUTTONUP, 0, CPoint(40, 20));
    EXPECT_EQ(At(pView, 40, 20), RGB(0, 140, 254));
    Command(ID_TOOL_FADE_IN);
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(100, 50));
    Send(pView, WM_LBUTTONUP, 0, CPoint(100, 50));
    EXPECT_EQ(At(pView, 100, 50), RGB(1, 80, 255));
    Send(pView, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(100, 120));
    Send(pView, WM_LBUTTONUP, 0, CPoint(100, 120));
    EXPECT_EQ(At(pView, 100, 120), RGB(255, 0, 255));
    EXPECT_TRUE(pView->GetDocument()->IsModified());
}

} // namespace
