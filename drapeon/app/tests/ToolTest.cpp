// The editing tools of the running view, driven by mouse messages: the scene-point hit test,
// zoom and pan, light handles, outline drawing with shared points, the select tool's message
// and the image-size rectangle.
#include "ToolFixture.h"

#include "ButtonAdornment.h"
#include "DrapeonDoc.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "OutlinePart.h"
#include "ScreenShot.h"
#include "TopstitchLine.h"

#include "testing/fwtesting.h"

#include <cmath>

namespace {

TEST_F(Tools, TheHitToleranceShrinksWithTheZoom)
{
    COutlinePart* o = Square(0, 0, 40);
    View()->m_pSelOutline = o;
    struct Case {
        float scale, distance;
        bool hit;
    } cases[] = {{2.0f, 1.5f, false}, {2.0f, 0.9f, true}, {0.5f, 3.9f, true}, {0.5f, 4.1f, false}, {1, 1.9f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.distance);
        View()->m_fScale = c.scale;
        int index = -1, kind = 0;
        EXPECT_EQ(View()->HitScenePoint(CControlPoint(40 + c.distance, 0, 0), &index, &kind), c.hit);
        if (c.hit) {
            EXPECT_EQ(Frame()->GetPoint(index), o->GetPoint(1));
            EXPECT_EQ(kind, 10);
        }
    }
    View()->m_fScale = 1;
    // A hidden layer has no points to hit; capture off, the outline's points are not offered.
    m_layer->SetVisible(0);
    EXPECT_FALSE(View()->HitScenePoint(CControlPoint(40, 0, 0), nullptr, nullptr));
    m_layer->SetVisible(1);
    View()->m_bCapturePoint = 0;
    EXPECT_FALSE(View()->HitScenePoint(CControlPoint(40, 0, 0), nullptr, nullptr));
}

TEST_F(Tools, APointOfTheSelectedLineAndOutlineIsThelines)
{
    COutlinePart* o = Square(0, 0, 40);
    CTopstitchLine* line = new CTopstitchLine;
    Frame()->AddTopstitchLine(line);
    const StitchPair pattern[1] = {{1, 3}};
    line->Assign({o->GetPoint(1), AddFramePoint(60, 10)}, pattern, 1, 1);
    m_layer->AddTopstitchLine(line);
    View()->m_pSelOutline = o;
    View()->m_pSelTopstitch = line;
    int index = -1, kind = 0;
    ASSERT_TRUE(View()->HitScenePoint(CControlPoint(40.5f, 0, 0), &index, &kind));
    EXPECT_EQ(kind, 11);
    EXPECT_EQ(Frame()->GetPoint(index), o->GetPoint(1));
}

TEST_F(Tools, ZoomClicksStepByHalfAndTheRightButtonStepsBack)
{
    View()->m_nTool = CDrapeonView::toolZoom;
    Click(10, 10);
    EXPECT_FLOAT_EQ(View()->m_fScale, 1.5f);
    Click(10, 10);
    EXPECT_FLOAT_EQ(View()->m_fScale, 2.25f);
    Right();
    EXPECT_FLOAT_EQ(View()->m_fScale, 1.5f);
    Right();
    EXPECT_FLOAT_EQ(View()->m_fScale, 1.0f);
    EXPECT_EQ(View()->m_ptZoomCentre.m_fX, 0);
    EXPECT_EQ(View()->m_ptZoomCentre.m_fY, 0);
    EXPECT_EQ(View()->m_nTool, CDrapeonView::toolZoom);
}

TEST_F(Tools, ZoomRectanglesGiveFiniteFactors)
{
    View()->m_nTool = CDrapeonView::toolZoom;
    struct Case {
        const char* name;
        float x0, y0, x1, y1, before, after;
    } cases[] = {
        {"right to left halves", 40, 0, -40, 30, 2.0f, 1.0f},
        {"50 by 25", 0, 0, 50, 25, 1.0f, 6.0f},
        {"a vertical drag: the height alone", 0, 0, 0, 50, 1.0f, 4.0f},
        {"a flat drag: the width alone", 0, 0, 100, 0.5f, 1.0f, 2.0f},
        {"a click at 900 stops at the top", 0, 0, 0, 0, 900.0f, 1000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View()->m_fScale = 1;
        View()->m_ptZoomCentre = CControlPoint(0, 0, 0);
        // Corners given in model units of the view before the zoom.
        View()->m_fScale = c.before;
        View()->m_nCornerCount = 1;
        View()->m_rubberRect[0] = CControlPoint(c.x0, c.y0, 0);
        CControlPoint end(c.x1, c.y1, 0);
        // The release's own point, through the messages, is nearest to the wanted corner.
        View()->m_nCornerCount = 1;
        View()->OnLButtonUp(0, Pixel(end.m_fX, end.m_fY));
        EXPECT_NEAR(View()->m_fScale, c.after, c.after * 0.02f);
        EXPECT_TRUE(std::isfinite(View()->m_fScale));
    }
    // Halving again and again stays above nothing.
    for (int i = 0; i < 40; i++) {
        View()->m_nCornerCount = 1;
        View()->m_rubberRect[0] = CControlPoint(80, 0, 0);
        View()->OnLButtonUp(0, CPoint(10, 300));
    }
    EXPECT_GT(View()->m_fScale, 0.0f);
    EXPECT_GE(View()->m_fScale, 0.01f);
}

TEST_F(Tools, AFinishedPanIsOneUndoStep)
{
    View()->m_nTool = CDrapeonView::toolPan;
    g_pDoc->SetModifiedFlag(FALSE);
    int before = View()->GetUndoIndex();
    Send(WM_LBUTTONDOWN, 0, 0, MK_LBUTTON);
    EXPECT_EQ(View()->m_bPanning, 1);
    Send(WM_MOUSEMOVE, 5, 2, MK_LBUTTON);
    Send(WM_LBUTTONUP, 10, 5);
    EXPECT_NEAR(View()->m_ptPan.m_fX, -10, 0.6);
    EXPECT_NEAR(View()->m_ptPan.m_fY, -5, 0.6);
    EXPECT_EQ(View()->m_bPanning, 0);
    EXPECT_EQ(View()->GetUndoIndex(), before + 1);
    EXPECT_TRUE(g_pDoc->IsModified());
}

TEST_F(Tools, LightHandlesAreGrabbedOnTheirEdgesAndTheFirstFollows)
{
    View()->m_nTool = CDrapeonView::toolSelect;
    Frame()->SwitchLeftUpLight(1);
    Frame()->SwitchRightUpLight(1);
    View()->m_lightIcons[0].SetPosition(-50, 50);
    View()->m_lightIcons[1].SetPosition(-45, 45); // overlaps the first
    View()->OnLButtonDown(MK_LBUTTON, Pixel(0, 0)); // away from both
    EXPECT_EQ(View()->m_bLightGrabbed[0], 0);
    View()->OnLButtonUp(0, Pixel(0, 0));
    // Exactly on the first icon's right and bottom edges (two pixels a unit: no rounding).
    CPoint edge = Pixel(-40, 40);
    CControlPoint p = View()->WindowToModel(edge.x, edge.y);
    ASSERT_EQ(p.m_fX, -40);
    ASSERT_EQ(p.m_fY, 40);
    View()->OnLButtonDown(MK_LBUTTON, edge);
    EXPECT_EQ(View()->m_bLightGrabbed[0], 1);
    View()->OnLButtonUp(0, edge);
    // Just outside, nothing of the first.
    View()->OnLButtonDown(MK_LBUTTON, CPoint(edge.x + 1, edge.y));
    EXPECT_EQ(View()->m_bLightGrabbed[0], 0);
    View()->OnLButtonUp(0, edge);
    // Within both squares: both are grabbed, only the first moves.
    View()->OnLButtonDown(MK_LBUTTON, Pixel(-42, 42));
    EXPECT_EQ(View()->m_bLightGrabbed[0], 1);
    EXPECT_EQ(View()->m_bLightGrabbed[1], 1);
    View()->OnMouseMove(MK_LBUTTON, Pixel(20, -20));
    float x, y;
    View()->m_lightIcons[0].GetPosition(&x, &y);
    EXPECT_NEAR(x, 15, 0.6);
    EXPECT_NEAR(y, -15, 0.6);
    View()->m_lightIcons[1].GetPosition(&x, &y);
    EXPECT_EQ(x, -45);
    EXPECT_EQ(y, 45);
    View()->OnLButtonUp(0, Pixel(20, -20));
    EXPECT_EQ(View()->m_bLightGrabbed[0], 0);
    EXPECT_EQ(View()->m_bLightGrabbed[1], 0);
}

TEST_F(Tools, AnOutlineDrawnOnAnotherSharesTheClickedPoint)
{
    COutlinePart* o = Square(0, 0, 40);
    CControlPoint* corner = o->GetPoint(2);
    View()->m_pSelOutline = o;
    View()->BeginDrawOutline();
    int points = Frame()->GetPointCount();
    Click(40, 40);  // a point of the selected outline: reused
    Click(40, 20);  // its edge: a new point goes into the outline
    Click(80, 20);
    Click(80, 40);
    Send(WM_LBUTTONDBLCLK, 80, 40, MK_LBUTTON);
    ASSERT_EQ(Frame()->GetOutlineCount(), 2);
    COutlinePart* drawn = Frame()->GetOutline(1);
    ASSERT_EQ(drawn->GetPointCount(), 3); // the double-click's own point is dropped
    EXPECT_EQ(drawn->GetPoint(0), corner);
    ASSERT_EQ(o->GetPointCount(), 5);
    int inserted = -1;
    ASSERT_TRUE(o->FindPoint(drawn->GetPoint(1), &inserted));
    EXPECT_EQ(inserted, 2);
    EXPECT_EQ(Frame()->GetPointCount(), points + 2);
    EXPECT_EQ(View()->m_nTool, CDrapeonView::toolSelect);
    EXPECT_TRUE(View()->m_drawPoints.empty());
    EXPECT_EQ(m_layer->FindOutline(drawn), 1);
    EXPECT_TRUE(g_pDoc->IsModified());
}

TEST_F(Tools, TwoClicksAndADoubleClickMakeAnOutlineOfTheFirstTwo)
{
    struct Case {
        const char* name;
        bool onScenePoint;
    } cases[] = {{"in the open", false}, {"on a scene point", true}};
    COutlinePart* o = Square(0, 0, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View()->m_pSelOutline = o;
        View()->BeginDrawOutline();
        int outlines = Frame()->GetOutlineCount();
        Click(-50, -50);
        Click(-10, -50);
        float x = c.onScenePoint ? 40.0f : -30.0f, y = c.onScenePoint ? 40.0f : -20.0f;
        Send(WM_LBUTTONDOWN, x, y, MK_LBUTTON);
        Send(WM_LBUTTONUP, x, y);
        Send(WM_LBUTTONDBLCLK, x, y, MK_LBUTTON);
        ASSERT_EQ(Frame()->GetOutlineCount(), outlines + 1);
        COutlinePart* drawn = Frame()->GetOutline(outlines);
        ASSERT_EQ(drawn->GetPointCount(), c.onScenePoint ? 3 : 2);
        EXPECT_NEAR(drawn->GetPoint(0)->m_fX, -50, 0.6);
        EXPECT_NEAR(drawn->GetPoint(1)->m_fX, -10, 0.6);
        if (c.onScenePoint)
            EXPECT_EQ(drawn->GetPoint(2), o->GetPoint(2));
    }
}

TEST_F(Tools, TheRightButtonTakesBackOnePlacedPointAtATime)
{
    View()->BeginDrawOutline();
    Click(-50, -50);
    Click(-10, -50);
    Click(-10, -10);
    ASSERT_EQ(View()->m_drawPoints.size(), 4u); // three placed, the rubber band
    Right();
    EXPECT_EQ(View()->m_nClickCount, 2);
    EXPECT_EQ(View()->m_drawPoints.size(), 3u);
    Right();
    Right();
    EXPECT_EQ(View()->m_nClickCount, 0);
    EXPECT_TRUE(View()->m_drawPoints.empty());
    EXPECT_EQ(Frame()->GetPointCount(), 0); // nothing reached the scene
}

TEST_F(Tools, TheRubberBandIgnoresAMoveOnItsOwnRow)
{
    View()->BeginDrawOutline();
    Click(-50, -50);
    CControlPoint* band = View()->m_drawPoints.back();
    CControlPoint before = *band;
    CPoint p = Pixel(-50, -50);
    View()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x + 20, p.y));
    EXPECT_EQ(band->m_fX, before.m_fX);
    View()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x + 20, p.y + 10));
    EXPECT_NE(band->m_fX, before.m_fX);
}

TEST_F(Tools, TheSelectToolAsksForAPointOnlyOverAnOutline)
{
    Square(0, 0, 40);
    View()->m_nTool = CDrapeonView::toolSelect;
    View()->m_bCapturePoint = 0;
    Click(80, 80);
    EXPECT_TRUE(m_boxes->Boxes().empty());
    Click(40, 20);
    ASSERT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_EQ(m_boxes->Boxes()[0].text, CString("please set point first"));
}

TEST_F(Tools, HoveringAnotherLayersOutlineSelectsThatLayerEvenHidden)
{
    Square(0, 0, 40);
    CLayer* other = new CLayer;
    Frame()->AppendLayer(other);
    other->SetVisible(0);
    View()->m_nTool = CDrapeonView::toolSelect;
    COutlinePart* o = new COutlinePart;
    Frame()->AddOutline(o);
    o->SetPoints({AddFramePoint(-80, -80), AddFramePoint(-60, -80), AddFramePoint(-60, -60)});
    o->RebuildCurve();
    other->AddOutline(o);
    Send(WM_MOUSEMOVE, -70, -80);
    EXPECT_EQ(View()->m_pSelLayer, other);
}

TEST_F(Tools, TheImageSizeRectangleIsNormalisedAndClipped)
{
    View()->m_nTool = CDrapeonView::toolImageSize;
    View()->OnLButtonDown(MK_LBUTTON, CPoint(300, 250));
    View()->OnLButtonUp(0, CPoint(-40, 20));
    CRect rc = Frame()->m_rcPicture;
    EXPECT_EQ(rc, CRect(0, 20, 300, 250));
    // Captures and prints take the whole view again once it has painted.
    View()->UpdateWindow();
    CRect client;
    View()->GetClientRect(&client);
    EXPECT_EQ(Frame()->m_rcPicture, client);
}

// What an update handler told its item.
struct CNotedCmdUI : public CCmdUI {
    BOOL enabled = -1;
    int checked = -1;
    void Enable(BOOL bOn) override { enabled = bOn; }
    void SetCheck(int nCheck) override { checked = nCheck; }
};

TEST_F(Tools, TheToolCommandsSetTheToolAndTheirItems)
{
    struct Case {
        UINT id;
        bool needsVisible;
    } cases[] = {{32776, false}, {32778, true}, {32803, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        View()->m_nTool = -1;
        View()->SendMessage(WM_COMMAND, c.id, 0);
        EXPECT_EQ(View()->m_nTool, (int)c.id);
        m_layer->SetVisible(0);
        CNotedCmdUI ui;
        ui.m_nID = c.id;
        ui.DoUpdate(View(), FALSE);
        EXPECT_EQ(ui.enabled, c.needsVisible ? FALSE : TRUE);
        EXPECT_EQ(ui.checked, 1);
        m_layer->SetVisible(1);
        View()->m_pSelLayer = nullptr;
        CNotedCmdUI none;
        none.m_nID = c.id;
        none.DoUpdate(View(), FALSE);
        EXPECT_EQ(none.enabled, FALSE);
        View()->m_pSelLayer = m_layer;
    }
}

TEST_F(Tools, TheCursorTellsWhatIsUnderTheMouse)
{
    COutlinePart* o = Square(0, 0, 40);
    Line(-80, -60, -20, -60);
    HCURSOR* cursors = View()->m_hToolCursors;
    struct Case {
        const char* name;
        int tool;
        float x, y;
        int cursor; // index of m_hToolCursors
    } cases[] = {
        {"select over a point of the outline", CDrapeonView::toolSelect, 40, 40, 1},
        {"select over the outline", CDrapeonView::toolSelect, 20, 0, 7},
        {"select over a line", CDrapeonView::toolSelect, -50, -60, 8},
        {"select over nothing", CDrapeonView::toolSelect, 80, 80, 6},
        {"outline tool", CDrapeonView::toolOutline, 80, 80, 10},
        {"outline tool over the outline", CDrapeonView::toolOutline, 20, 0, 7},
        {"zoom", CDrapeonView::toolZoom, 80, 80, 2},
        {"topstitch over a point", CDrapeonView::toolTopstitch, 40, 40, 1},
        {"pan", CDrapeonView::toolPan, 0, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View()->m_pSelOutline = o;
        View()->m_nTool = c.tool;
        Send(WM_MOUSEMOVE, c.x, c.y);
        EXPECT_EQ(Frame()->m_hToolCursor, cursors[c.cursor]);
    }
}

TEST_F(Tools, ADroppedDrawingFreesItsNewPointsOnly)
{
    COutlinePart* o = Square(0, 0, 40);
    View()->m_pSelOutline = o;
    CControlPoint* corner = o->GetPoint(2);
    struct Case {
        const char* name;
        std::function<void()> drop;
    } cases[] = {
        {"right button", [&] { Right(); Right(); Right(); }},
        {"a new drawing", [&] { View()->BeginDrawOutline(); }},
    };
    // Once first, so that the lists have grown to their size before the heap is measured.
    View()->BeginDrawOutline();
    Click(-50, -50);
    Click(-50, -10);
    Click(40, 40);
    Right();
    Right();
    Right();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int points = Frame()->GetPointCount();
        size_t heap = HeapInUse();
        View()->BeginDrawOutline();
        Click(40, 40); // the scene point, reused
        Click(-50, -50);
        Click(-50, -10);
        c.drop();
        EXPECT_EQ(Frame()->GetPointCount(), points);
        EXPECT_GE(Frame()->FindPointIndex(corner), 0); // still the frame's, not freed
        EXPECT_TRUE(View()->m_drawPoints.empty());
        EXPECT_EQ(HeapInUse(), heap);
    }
}

// A scene point that counts the live ones, so that a test sees each freed exactly once.
struct CCountedPoint : public CControlPoint {
    CCountedPoint(float x, float y) : CControlPoint(FlatPoint(x, y)) { s_nLive++; }
    ~CCountedPoint() override { s_nLive--; }
    static int s_nLive;
};
int CCountedPoint::s_nLive = 0;

// The scene replaced while a drawing holds one of its points: New, or an undo that reads the
// design back.
TEST_F(Tools, ADrawingOnTheOldSceneFreesItsPointsOnceWhenTheSceneIsReplaced)
{
    struct Case {
        const char* name;
        std::function<void()> replace;
    } cases[] = {
        {"a new design", [] { g_pDoc->OnNewDocument(); }},
        {"an undo", [this] { View()->Undo(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (Frame()->GetLayerCount() == 0) {
            m_layer = new CLayer;
            Frame()->AppendLayer(m_layer);
        }
        View()->m_pSelLayer = m_layer;
        COutlinePart* o = new COutlinePart;
        Frame()->AddOutline(o);
        CControlPoint* square[4] = {new CCountedPoint(0, 0), new CCountedPoint(40, 0), new CCountedPoint(40, 40),
                                    new CCountedPoint(0, 40)};
        for (CControlPoint* p : square)
            Frame()->AddPoint(p);
        o->SetPoints({square[0], square[1], square[2], square[3]});
        o->RebuildCurve();
        m_layer->AddOutline(o);
        ASSERT_EQ(CCountedPoint::s_nLive, 4);
        View()->TakeUndoSnapshot();
        View()->m_pSelOutline = o;
        View()->BeginDrawOutline();
        Click(40, 40); // the scene point, reused
        Click(-50, -50);
        ASSERT_EQ(View()->m_drawPoints.front(), square[2]);
        c.replace();
        EXPECT_EQ(CCountedPoint::s_nLive, 0);
        EXPECT_TRUE(View()->m_drawPoints.empty());
        EXPECT_EQ(View()->m_nClickCount, 0);
        View()->ResetUndo();
        m_layer = Frame()->GetLayerCount() > 0 ? Frame()->GetLayer(0) : nullptr;
    }
}

// Drawn by clicks: a click on the outline's point shares it, the double-click ends the line
// with the current stitch and the tool stays; the right button takes points back one by one.
TEST_F(Tools, ClickedPointsMakeALineWithTheCurrentStitch)
{
    COutlinePart* o = Square(0, 0, 40);
    View()->m_pSelOutline = o;
    View()->m_nTool = CDrapeonView::toolTopstitch;
    View()->m_stitchPattern[0] = {1, 9};
    View()->m_stitchPattern[1] = {2, 4};
    View()->m_nStitchPairs = 2;
    View()->m_fStitchWidth = 2.7f;
    Click(40, 40);
    Click(60, 60);
    Click(80, 60);
    Send(WM_LBUTTONDBLCLK, 80, 60, MK_LBUTTON);
    ASSERT_EQ(Frame()->GetTopstitchCount(), 1);
    CTopstitchLine* line = Frame()->GetTopstitchLine(0);
    ASSERT_EQ(line->GetPointCount(), 2);
    EXPECT_EQ(line->GetPoint(0), o->GetPoint(2));
    EXPECT_NEAR(line->GetPoint(1)->m_fX, 60, 0.6);
    EXPECT_TRUE(Frame()->HasPoint(line->GetPoint(1)));
    StitchPair pairs[5];
    int count = 0;
    float width = 0;
    line->GetPattern(pairs, &count, &width);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(pairs[0].nRepeat, 9);
    EXPECT_EQ(pairs[1].nStyle, 2);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(m_layer->GetTopstitchCount(), 1);
    EXPECT_EQ(View()->m_nTool, CDrapeonView::toolTopstitch);
    EXPECT_EQ(View()->m_nClickCount, 0);
    EXPECT_TRUE(g_pDoc->IsModified());

    int points = Frame()->GetPointCount();
    Click(-50, -50);
    Click(-40, -50);
    Right();
    EXPECT_EQ(View()->m_nClickCount, 1);
    Right();
    EXPECT_EQ(View()->m_nClickCount, 0);
    EXPECT_TRUE(View()->m_drawPoints.empty());
    EXPECT_EQ(Frame()->GetPointCount(), points);
}

TEST_F(Tools, AParallelCopyOfALineRunsBackwardsWithItsPattern)
{
    CTopstitchLine* line = Line(-40, 0, 40, 0);
    View()->m_nTool = CDrapeonView::toolTopstitch;
    View()->m_bCapturePoint = 0;
    View()->m_pSelTopstitch = line;
    Click(0, 0);
    EXPECT_EQ(View()->m_nClickCount, 1);
    Send(WM_MOUSEMOVE, 3, 10, MK_LBUTTON);
    Click(3, 10);
    ASSERT_EQ(Frame()->GetTopstitchCount(), 2);
    CTopstitchLine* copy = Frame()->GetTopstitchLine(1);
    ASSERT_EQ(copy->GetPointCount(), 2);
    EXPECT_NEAR(copy->GetPoint(0)->m_fX, 40, 0.6);
    EXPECT_NEAR(copy->GetPoint(1)->m_fX, -40, 0.6);
    EXPECT_NEAR(copy->GetPoint(0)->m_fY, 10, 0.6); // on the mouse's side
    EXPECT_EQ(copy->GetPoint(0)->m_fY, copy->GetPoint(1)->m_fY);
    StitchPair pairs[5];
    int count = 0;
    float width = 0;
    copy->GetPattern(pairs, &count, &width);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(pairs[0].nStyle, 2);
    EXPECT_EQ(pairs[1].nRepeat, 7);
    EXPECT_EQ(width, 3);
    EXPECT_TRUE(Frame()->HasPoint(copy->GetPoint(0)));
    EXPECT_EQ(m_layer->GetTopstitchCount(), 2);
    EXPECT_EQ(View()->m_nClickCount, 0);
    EXPECT_TRUE(g_pDoc->IsModified());
}

TEST_F(Tools, ACtrlPressMakesALineAlongTheOutlineSectionOnce)
{
    COutlinePart* o = Square(0, 0, 40);
    Corners(o);
    View()->m_nTool = CDrapeonView::toolTopstitch;
    View()->m_pSelOutline = o;
    Click(20, 0, MK_CONTROL);
    ASSERT_EQ(Frame()->GetTopstitchCount(), 1);
    CTopstitchLine* line = Frame()->GetTopstitchLine(0);
    ASSERT_EQ(line->GetPointCount(), 2);
    int at;
    EXPECT_TRUE(line->FindPoint(o->GetPoint(0), &at));
    EXPECT_TRUE(line->FindPoint(o->GetPoint(1), &at));
    Click(22, 0, MK_CONTROL);
    EXPECT_EQ(Frame()->GetTopstitchCount(), 1);
}

TEST_F(Tools, AnAdjacentFaceNeedsASectionOfTwoPointsOrMore)
{
    COutlinePart* o = Square(0, 0, 40);
    Corners(o);
    View()->m_nTool = CDrapeonView::toolAdjacent;
    // A line of one point gives a section of one point: nothing, and the clicks start again.
    CTopstitchLine* single = new CTopstitchLine;
    Frame()->AddTopstitchLine(single);
    const StitchPair pattern[1] = {{1, 1}};
    single->Assign({AddFramePoint(-60, -60)}, pattern, 1, 1);
    View()->m_pSelTopstitch = single;
    View()->m_pickedPoints = {single->GetPoint(0)};
    View()->m_nAdjacentClicks = 1;
    Click(-60, -60);
    EXPECT_EQ(Frame()->GetGridCount(), 0);
    EXPECT_EQ(View()->m_nAdjacentClicks, 0);
    EXPECT_TRUE(View()->m_pickedPoints.empty());
    View()->m_pSelTopstitch = nullptr;

    // The bottom edge, dragged down and pressed.
    Click(20, 0);
    ASSERT_EQ(View()->m_nAdjacentClicks, 1);
    ASSERT_EQ(View()->m_pSelOutline, o);
    Send(WM_MOUSEMOVE, 20, -8, MK_LBUTTON);
    Click(20, -8);
    ASSERT_EQ(Frame()->GetGridCount(), 1);
    CFabricGrid* g = Frame()->GetGrid(0);
    EXPECT_EQ(g->GetMappingMode(), 10);
    ASSERT_EQ(g->m_net.size(), 2u);
    EXPECT_EQ(g->m_net[0].size(), 2u);
    ASSERT_EQ(g->m_edgePoints.size(), 2u);
    int at;
    EXPECT_TRUE(o->FindPoint(g->m_edgePoints[0], &at));
    EXPECT_TRUE(o->FindPoint(g->m_edgePoints[1], &at));
    ASSERT_NE(g->GetCurrentFabric(), nullptr);
    EXPECT_EQ(g->GetCurrentFabric()->m_crPlain, (COLORREF)0xFBF3EB);
    EXPECT_EQ(m_layer->GetGridCount(), 1);
    EXPECT_EQ(View()->m_nAdjacentClicks, 0);
    EXPECT_TRUE(g_pDoc->IsModified());
}

// Each edge of a counter-clockwise square dragged outwards: the face lies on the mouse's side,
// as wide as the drag, each offset point across from its picked point.
TEST_F(Tools, AnAdjacentFaceLiesWhereTheMouseDraggedItUntwisted)
{
    COutlinePart* o = Square(0, 0, 40);
    Corners(o);
    View()->m_nTool = CDrapeonView::toolAdjacent;
    struct Case {
        const char* name;
        float pressX, pressY, dragX, dragY;
    } cases[] = {
        {"bottom, down", 20, 0, 20, -8},
        {"right, to the right", 40, 20, 48, 20},
        {"top, up", 20, 40, 20, 48},
        {"left, to the left", 0, 20, -8, 20},
        {"bottom, up inside", 20, 0, 20, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int grids = Frame()->GetGridCount();
        View()->m_pSelOutline = o;
        Click(c.pressX, c.pressY);
        Send(WM_MOUSEMOVE, c.dragX, c.dragY, MK_LBUTTON);
        ASSERT_EQ(View()->m_offsetPoints.size(), 2u);
        for (const CControlPoint& q : View()->m_offsetPoints)
            EXPECT_NEAR(c.dragX == c.pressX ? q.m_fY : q.m_fX, c.dragX == c.pressX ? c.dragY : c.dragX, 0.6);
        Click(c.dragX, c.dragY);
        ASSERT_EQ(Frame()->GetGridCount(), grids + 1);
        CFabricGrid* g = Frame()->GetGrid(grids);
        ASSERT_EQ(g->m_net.size(), 2u);
        ASSERT_EQ(g->m_net[0].size(), 2u);
        ASSERT_EQ(g->m_net[1].size(), 2u);
        int at;
        for (int j = 0; j < 2; j++) {
            CControlPoint* offset = g->m_net[0][j];
            CControlPoint* picked = g->m_net[1][j];
            EXPECT_FALSE(o->FindPoint(offset, &at));
            EXPECT_TRUE(o->FindPoint(picked, &at));
            EXPECT_NEAR(ControlPointDistance(*offset, *picked), 8, 0.6) << j;
            EXPECT_NEAR(c.dragX == c.pressX ? offset->m_fY : offset->m_fX, c.dragX == c.pressX ? c.dragY : c.dragX, 0.6);
        }
    }

    // A section of three points turning counter-clockwise: the picked points count as reversed,
    // and both rows still run the same way.
    COutlinePart* bent = new COutlinePart;
    Frame()->AddOutline(bent);
    CControlPoint* dip = AddFramePoint(120, -10);
    bent->SetPoints({AddFramePoint(100, 0), dip, AddFramePoint(140, 0), AddFramePoint(140, 40), AddFramePoint(100, 40)});
    for (int i = 0; i < bent->GetPointCount(); i++)
        bent->GetPoint(i)->m_nType = bent->GetPoint(i) == dip ? CControlPoint::pointCurve : CControlPoint::pointCorner;
    bent->RebuildCurve();
    m_layer->AddOutline(bent);
    View()->m_pSelOutline = bent;
    int grids = Frame()->GetGridCount();
    Click(120, -10);
    ASSERT_EQ(View()->m_pickedPoints.size(), 3u);
    EXPECT_EQ(View()->m_bPickedReversed, 1);
    Send(WM_MOUSEMOVE, 120, -18, MK_LBUTTON);
    Click(120, -18);
    ASSERT_EQ(Frame()->GetGridCount(), grids + 1);
    CFabricGrid* g = Frame()->GetGrid(grids);
    ASSERT_EQ(g->m_net.size(), 2u);
    ASSERT_EQ(g->m_net[0].size(), 3u);
    for (int j = 0; j < 3; j++) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(ControlPointDistance(*g->m_net[0][j], *g->m_net[1][j]), 8, 0.6);
        EXPECT_LT(g->m_net[0][j]->m_fY, g->m_net[1][j]->m_fY); // below the section, where the mouse went
    }
}

TEST_F(Tools, MovingAnOutlineTakesNeighboursThatShareTwoPoints)
{
    COutlinePart* o = Square(0, 0, 40);
    // Two shared points, then one.
    COutlinePart* two = new COutlinePart;
    Frame()->AddOutline(two);
    two->SetPoints({o->GetPoint(1), AddFramePoint(80, 0), AddFramePoint(80, 40), o->GetPoint(2)});
    two->RebuildCurve();
    m_layer->AddOutline(two);
    COutlinePart* one = new COutlinePart;
    Frame()->AddOutline(one);
    one->SetPoints({o->GetPoint(3), AddFramePoint(-40, 40), AddFramePoint(-40, 80)});
    one->RebuildCurve();
    m_layer->AddOutline(one);
    View()->m_nTool = CDrapeonView::toolMove;
    View()->m_pSelOutline = o;
    Send(WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    Send(WM_MOUSEMOVE, 20, 10, MK_LBUTTON);
    Send(WM_LBUTTONUP, 20, 10);
    EXPECT_NEAR(o->GetPoint(0)->m_fX, 10, 0.6);
    EXPECT_NEAR(two->GetPoint(1)->m_fX, 90, 0.6);
    EXPECT_NEAR(one->GetPoint(1)->m_fX, -40, 0.01);
    EXPECT_TRUE(g_pDoc->IsModified());
}

TEST_F(Tools, PressingALineLeavesOnlyTheLineSelected)
{
    COutlinePart* o = Square(0, 0, 40);
    CFabricGrid* g = new CFabricGrid;
    Frame()->AddGrid(g);
    CTopstitchLine* line = Line(-80, -60, -20, -60);
    View()->m_pSelOutline = o;
    View()->m_pSelGrid = g;
    View()->m_nTool = CDrapeonView::toolSelect;
    Click(-50, -60);
    EXPECT_EQ(View()->m_pSelTopstitch, line);
    EXPECT_EQ(View()->m_pSelOutline, nullptr);
    EXPECT_EQ(View()->m_pSelGrid, nullptr);
    EXPECT_EQ(line->m_bSelected, 1);
}

// With a grid selected, a press on a button grabs it: the drag sets its radius, the release
// takes one undo step and lets the button go.
TEST_F(Tools, DraggingAButtonSetsItsRadiusInOneUndoStep)
{
    CFabricGrid* g = new CFabricGrid;
    Frame()->AddGrid(g);
    CButtonAdornment* button = new CButtonAdornment;
    button->m_fCentreX = 50;
    button->m_fCentreY = 50;
    button->m_fRadius = 5;
    Frame()->AddAdornment(button);
    m_layer->AddAdornment(button);
    View()->m_pSelGrid = g;
    View()->m_nTool = CDrapeonView::toolSelect;
    int undo = View()->m_nUndoCount;
    Send(WM_LBUTTONDOWN, 52, 50, MK_LBUTTON);
    ASSERT_EQ(View()->m_pSelButton, button);
    EXPECT_EQ(View()->m_bDragButton, 1);
    Send(WM_MOUSEMOVE, 60, 51, MK_LBUTTON);
    Send(WM_MOUSEMOVE, 62, 51, MK_LBUTTON);
    EXPECT_NEAR(button->m_fRadius, 12, 0.6);
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_EQ(View()->m_nUndoCount, undo);
    Send(WM_LBUTTONUP, 62, 51);
    EXPECT_EQ(View()->m_nUndoCount, undo + 1);
    EXPECT_EQ(button->IsSelected(), 0);
    EXPECT_EQ(View()->m_bDragButton, 0);
    Send(WM_MOUSEMOVE, 70, 51);
    EXPECT_NEAR(button->m_fRadius, 12, 0.6);
    View()->ResetUndo();
}

TEST_F(Tools, TheRightButtonKeepsSomeToolsAndTakesFillBackToSelect)
{
    struct Case {
        int tool, after;
    } cases[] = {
        {CDrapeonView::toolZoom, CDrapeonView::toolZoom},
        {CDrapeonView::toolSelect, CDrapeonView::toolSelect},
        {CDrapeonView::toolTopstitch, CDrapeonView::toolTopstitch},
        {CDrapeonView::toolFill, CDrapeonView::toolSelect},
    };
    COutlinePart* o = Square(0, 0, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        View()->m_nTool = c.tool;
        View()->m_pSelOutline = o;
        Right();
        EXPECT_EQ(View()->m_nTool, c.after);
    }
    // Fill with nothing to deselect stays.
    View()->m_pSelOutline = nullptr;
    View()->m_nTool = CDrapeonView::toolFill;
    Right();
    EXPECT_EQ(View()->m_nTool, CDrapeonView::toolFill);
}

} // namespace

namespace {

class ToolsProgram : public Tools {
protected:
    CTempFolder m_dir;
};

// Everything through the mouse: the objects come back from the file on the points they share.
TEST_F(ToolsProgram, DrawnObjectsComeBackFromTheFileSharingTheirPoints)
{
    View()->BeginDrawOutline();
    Click(-40, -40);
    Click(40, -40);
    Click(40, 40);
    Click(-40, 40);
    Send(WM_LBUTTONDBLCLK, -40, 40, MK_LBUTTON);
    ASSERT_EQ(Frame()->GetOutlineCount(), 1);
    COutlinePart* o = Frame()->GetOutline(0);
    ASSERT_EQ(o->GetPointCount(), 3);
    for (int i = 0; i < o->GetPointCount(); i++)
        o->GetPoint(i)->m_nType = CControlPoint::pointCorner;
    o->RebuildCurve();
    ASSERT_EQ(View()->m_nTool, CDrapeonView::toolSelect);
    Click(0, -40); // selects the outline
    ASSERT_EQ(View()->m_pSelOutline, o);

    View()->m_nTool = CDrapeonView::toolTopstitch;
    Click(0, -40, MK_CONTROL);
    ASSERT_EQ(Frame()->GetTopstitchCount(), 1);

    View()->m_nTool = CDrapeonView::toolAdjacent;
    Click(0, -40);
    Send(WM_MOUSEMOVE, 0, -50, MK_LBUTTON);
    Click(0, -50);
    ASSERT_EQ(Frame()->GetGridCount(), 1);
    int points = Frame()->GetPointCount();

    CString path = m_dir / "drawn.s3d";
    ASSERT_TRUE(g_pDoc->OnSaveDocument(path));
    g_pDoc->OnNewDocument();
    ASSERT_EQ(Frame()->GetOutlineCount(), 0);
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    EXPECT_TRUE(m_boxes->Boxes().empty());
    ASSERT_EQ(Frame()->GetOutlineCount(), 1);
    ASSERT_EQ(Frame()->GetTopstitchCount(), 1);
    ASSERT_EQ(Frame()->GetGridCount(), 1);
    EXPECT_EQ(Frame()->GetPointCount(), points);
    COutlinePart* back = Frame()->GetOutline(0);
    CTopstitchLine* line = Frame()->GetTopstitchLine(0);
    CFabricGrid* grid = Frame()->GetGrid(0);
    EXPECT_EQ(back->GetPointCount(), 3);
    ASSERT_EQ(line->GetPointCount(), 2);
    int at;
    for (int i = 0; i < line->GetPointCount(); i++)
        EXPECT_TRUE(back->FindPoint(line->GetPoint(i), &at)) << i;
    EXPECT_EQ(grid->GetMappingMode(), 10);
    ASSERT_FALSE(grid->m_net.empty());
    int shared = 0;
    for (const CPointRow& row : grid->m_net)
        for (CControlPoint* p : row)
            shared += back->FindPoint(p, &at) ? 1 : 0;
    EXPECT_EQ(shared, 2);
}

} // namespace

namespace {

// What the user sees while the tools work: the outline being drawn with its rubber band, the
// adjacent face in its plain colour, and the zoom tool's rectangle.
class ToolsScreen : public Tools {
protected:
    CPoint OnScreen(float x, float y) const
    {
        CRect view = ClientRectOnScreen(View()->GetSafeHwnd());
        return Pixel(x, y) + view.TopLeft();
    }
    // Some pixel within two of the point has the colour, give or take a step of rounding.
    bool Near(const CScreenShot& s, float x, float y, COLORREF cr) const
    {
        CPoint c = OnScreen(x, y);
        for (int dy = -2; dy <= 2; dy++)
            for (int dx = -2; dx <= 2; dx++) {
                COLORREF at = s.At(c.x + dx, c.y + dy);
                if (abs(GetRValue(at) - GetRValue(cr)) <= 2 && abs(GetGValue(at) - GetGValue(cr)) <= 2 &&
                    abs(GetBValue(at) - GetBValue(cr)) <= 2)
                    return true;
            }
        return false;
    }
    bool Capture(CScreenShot& shot, const char* name, const std::function<bool(const CScreenShot&)>& shows)
    {
        View()->Invalidate(FALSE);
        Pump();
        HWND hMain = Frame()->GetSafeHwnd();
        CRect frame;
        ::GetWindowRect(hMain, &frame);
        BOOL ok = shot.CaptureUntil(hMain, [&](const CScreenShot& s) {
            Pump();
            return shows(s);
        });
        shot.Save(AfxGetTempPath() + "tavo-screen-" + name + ".bmp");
        if (!ok)
            ADD_FAILURE() << (LPCTSTR)shot.Report(frame, name);
        return ok != FALSE;
    }
    static const COLORREF kDrawing = RGB(255, 77, 128); // (1.2, 0.3, 0.5) as the screen shows it
};

TEST_F(ToolsScreen, ShowsTheDrawingItsRubberBandAndTheZoomRectangle)
{
    View()->BeginDrawOutline();
    Click(-60, -40);
    Click(20, -40);
    Click(20, 40);
    Click(-60, 40);
    Send(WM_LBUTTONDBLCLK, -60, 40, MK_LBUTTON);
    ASSERT_EQ(Frame()->GetOutlineCount(), 1);
    COutlinePart* o = Frame()->GetOutline(0);
    Corners(o);
    Click(-20, -40); // the select tool takes the outline
    ASSERT_EQ(View()->m_pSelOutline, o);
    View()->m_nTool = CDrapeonView::toolAdjacent;
    Click(20, 0);
    Send(WM_MOUSEMOVE, 40, 0, MK_LBUTTON);
    Click(40, 0);
    ASSERT_EQ(Frame()->GetGridCount(), 1);

    // A second outline under way: two points placed and the band out to the mouse.
    View()->BeginDrawOutline();
    Click(-80, -70);
    Click(0, -70);
    // The real pointer, confined to the view by now, sends moves of its own: it goes there too.
    CPoint mouse = OnScreen(10, -90);
    ::SetCursorPos(mouse.x, mouse.y);
    Send(WM_MOUSEMOVE, 10, -90);
    CScreenShot shot;
    Capture(shot, "drapeon-drawing", [&](const CScreenShot& s) {
        return Near(s, -40, -70, kDrawing) && Near(s, 5, -80, kDrawing) && Near(s, 30, 0, RGB(0xEB, 0xF3, 0xFB));
    });
    Right();
    Right();
    Right();

    View()->m_nTool = CDrapeonView::toolZoom;
    Send(WM_LBUTTONDOWN, -70, -60, MK_LBUTTON);
    mouse = OnScreen(70, 60);
    ::SetCursorPos(mouse.x, mouse.y);
    Send(WM_MOUSEMOVE, 70, 60, MK_LBUTTON);
    // The rectangle is stippled: some pixel of each side is red.
    Capture(shot, "drapeon-zoom", [&](const CScreenShot& s) {
        return Near(s, -70, 0, RGB(255, 0, 0)) && Near(s, 70, 0, RGB(255, 0, 0)) && Near(s, 0, 60, RGB(255, 0, 0));
    });
    Send(WM_LBUTTONUP, 70, 60);
    EXPECT_GT(View()->m_fScale, 1.0f);
}

TEST_F(ToolsScreen, ShowsTheGridBeingDrawnAndTheRotationCentre)
{
    View()->m_nTool = CDrapeonView::toolGrid;
    Click(-60, 50);
    Click(60, 50);
    CPoint mouse = OnScreen(60, -50);
    ::SetCursorPos(mouse.x, mouse.y);
    Send(WM_MOUSEMOVE, 60, -50);
    // Two corners and the rubber-band corner: the outlined triangle through them.
    CScreenShot shot;
    Capture(shot, "drapeon-grid", [&](const CScreenShot& s) {
        return Near(s, 0, 50, RGB(255, 0, 0)) && Near(s, 60, 0, RGB(255, 0, 0)) && Near(s, 0, 0, RGB(255, 0, 0));
    });
    Click(60, -50);
    Click(-60, -50);
    ASSERT_EQ(Frame()->GetGridCount(), 1);
    ASSERT_NE(View()->m_pSelGrid, nullptr);
    View()->SendMessage(WM_COMMAND, CDrapeonView::toolRotate);
    ASSERT_EQ(View()->m_nTool, CDrapeonView::toolRotate);
    View()->m_fScale = 0.25f; // a square of 4 units on either side of the centre
    Capture(shot, "drapeon-rotate", [&](const CScreenShot& s) {
        return Near(s, -4, 0, RGB(255, 0, 0)) && Near(s, 4, 0, RGB(255, 0, 0)) && Near(s, 0, 4, RGB(255, 0, 0));
    });
}

} // namespace
