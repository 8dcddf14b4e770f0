// The shape tools driven by mouse messages to a real view: the arc's three stages, the
// curve's corner and smooth points and its edits, the rectangle and ellipse in their key
// forms and blends, the selection clip, and shapes dropped unpainted.
#include "ToolFixture.h"

#include <vector>

namespace {

class ShapeTools : public CToolFixture {
protected:
    CCorvaneView* OpenBlack()
    {
        CCorvaneView* pView = Open();
        if (pView != nullptr) {
            m_pFrame->m_crForeground = RGB(0, 0, 0);
            Params(100, 0);
            Brush(3, 100);
        }
        return pView;
    }
    static std::vector<GridPoint> PathOf(CCorvaneView* pView)
    {
        return std::vector<GridPoint>(pView->m_pCurvePts, pView->m_pCurvePts + pView->m_nCurvePts);
    }
    static bool Holds(const std::vector<GridPoint>& path, GridPoint p)
    {
        for (const GridPoint& q : path)
            if (q == p)
                return true;
        return false;
    }
    static std::vector<GridPoint> Controls(CCorvaneView* pView)
    {
        std::vector<GridPoint> v;
        for (int i = 0; i < pView->m_nCtrlCount; i++)
            v.push_back(ControlPosition(pView->m_pCtrlPts[i]));
        return v;
    }
    // A curve of corner points in adjust mode.
    void Curve(CCorvaneView* pView, std::initializer_list<CPoint> pts)
    {
        Command(ID_TOOL_CURVE);
        for (const CPoint& p : pts) {
            Click(pView, p);
            Move(pView, p + CPoint(3, 3), 0);
        }
        RightClick(pView, *(pts.end() - 1));
    }
    static void DoubleClick(CCorvaneView* pView, CPoint p)
    {
        pView->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
};

TEST_F(ShapeTools, AnArcOnOneLineIsStraightAndABulgeOffTheChordPassesAllThree)
{
    CCorvaneView* pView = OpenBlack();
    ASSERT_NE(pView, nullptr);
    Command(ID_TOOL_ARC);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolArc);
    EXPECT_EQ(UpdateState(ID_TOOL_ARC).nCheck, 1);
    Drag(pView, {CPoint(10, 20), CPoint(60, 20), CPoint(100, 20)});
    EXPECT_EQ(pView->m_nArcStage, 2);
    Down(pView, CPoint(55, 20));
    for (const GridPoint& p : PathOf(pView))
        EXPECT_EQ(p.y, 20);
    Up(pView, CPoint(55, 20));
    EXPECT_EQ(pView->m_nArcStage, 0);
    EXPECT_EQ(At(pView, 30, 20), RGB(0, 0, 0));
    EXPECT_EQ(At(pView, 30, 24), RGB(255, 255, 255));
    EXPECT_TRUE(pView->GetDocument()->IsModified());

    Drag(pView, {CPoint(10, 80), CPoint(110, 80)});
    Down(pView, CPoint(60, 40));
    Move(pView, CPoint(60, 35));
    const std::vector<GridPoint> arc = PathOf(pView);
    EXPECT_TRUE(Holds(arc, GridPoint{10, 80}));
    EXPECT_TRUE(Holds(arc, GridPoint{60, 35}));
    EXPECT_TRUE(Holds(arc, GridPoint{110, 80}));
    Up(pView, CPoint(60, 35));
    EXPECT_EQ(At(pView, 60, 35), RGB(0, 0, 0));
    EXPECT_EQ(At(pView, 60, 80), RGB(255, 255, 255)) << "the chord is not painted";

    // A click without a drag stays at the start.
    Click(pView, CPoint(5, 5));
    EXPECT_EQ(pView->m_nArcStage, 0);
}

TEST_F(ShapeTools, CornerPointsMakeABrokenLineAndASmoothPointASplineThroughIt)
{
    CCorvaneView* pView = OpenBlack();
    ASSERT_NE(pView, nullptr);
    Curve(pView, {CPoint(10, 70), CPoint(60, 20), CPoint(110, 70)});
    EXPECT_FALSE(pView->m_bCurveDraw);
    EXPECT_EQ(PathOf(pView), (std::vector<GridPoint>{{10, 70}, {60, 20}, {110, 70}}));

    DoubleClick(pView, CPoint(61, 21));
    ASSERT_TRUE(IsSmoothControl(pView->m_pCtrlPts[1]));
    const std::vector<GridPoint> smooth = PathOf(pView);
    EXPECT_GT(smooth.size(), 100u);
    EXPECT_TRUE(Holds(smooth, GridPoint{60, 20}));
    EXPECT_EQ(smooth.front(), (GridPoint{10, 70}));
    EXPECT_EQ(smooth.back(), (GridPoint{110, 70}));
    // Back to a corner.
    DoubleClick(pView, CPoint(60, 20));
    EXPECT_EQ(PathOf(pView).size(), 3u);
    // A double click away from every point changes nothing.
    DoubleClick(pView, CPoint(90, 20));
    EXPECT_EQ(PathOf(pView).size(), 3u);

    // A smooth point at the end beside a single corner is drawn straight.
    DoubleClick(pView, CPoint(110, 70));
    EXPECT_EQ(PathOf(pView), (std::vector<GridPoint>{{10, 70}, {60, 20}, {110, 70}}));

    pView->SendMessage(WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(60, 20));
    EXPECT_TRUE(pView->m_bCurveDraw);
    EXPECT_EQ(pView->m_nCtrlCount, 0);
    // The platform's circle of a dab ends before its right and bottom edges.
    EXPECT_EQ(At(pView, 34, 44), RGB(0, 0, 0)) << "on the first leg";
    EXPECT_EQ(At(pView, 84, 44), RGB(0, 0, 0)) << "on the second leg";
    EXPECT_EQ(At(pView, 60, 60), RGB(255, 255, 255));
    EXPECT_TRUE(pView->GetDocument()->IsModified());
}

TEST_F(ShapeTools, CtrlInsertsShiftRemovesAndAPointIsDraggedKeepingItsKind)
{
    CCorvaneView* pView = OpenBlack();
    ASSERT_NE(pView, nullptr);
    Curve(pView, {CPoint(10, 50), CPoint(50, 50), CPoint(90, 50)});
    Click(pView, CPoint(40, 55), MK_CONTROL);
    EXPECT_EQ(Controls(pView), (std::vector<GridPoint>{{10, 50}, {40, 55}, {50, 50}, {90, 50}}));
    Click(pView, CPoint(110, 50), MK_CONTROL);
    EXPECT_EQ(Controls(pView).back(), (GridPoint{110, 50}));
    EXPECT_EQ(pView->m_nCtrlCount, 5);

    Click(pView, CPoint(42, 52), MK_SHIFT);
    EXPECT_EQ(Controls(pView), (std::vector<GridPoint>{{10, 50}, {50, 50}, {90, 50}, {110, 50}}));
    Click(pView, CPoint(30, 30), MK_SHIFT);
    EXPECT_EQ(pView->m_nCtrlCount, 4) << "a Shift click beside every point removes none";

    DoubleClick(pView, CPoint(50, 50));
    Drag(pView, {CPoint(51, 49), CPoint(50, 20)});
    EXPECT_TRUE(IsSmoothControl(pView->m_pCtrlPts[1]));
    EXPECT_EQ(ControlPosition(pView->m_pCtrlPts[1]), (GridPoint{50, 20}));
    EXPECT_TRUE(Holds(PathOf(pView), GridPoint{50, 20}));
    EXPECT_FALSE(pView->m_bDragPoint);
}

TEST_F(ShapeTools, AnUnfinishedCurveOrArcIsDroppedWhenTheToolChanges)
{
    CCorvaneView* pView = OpenBlack();
    ASSERT_NE(pView, nullptr);
    Curve(pView, {CPoint(10, 10), CPoint(80, 60), CPoint(100, 10)});
    Command(ID_TOOL_PENCIL);
    EXPECT_EQ(pView->m_pCtrlPts, nullptr);
    Command(ID_TOOL_CURVE);
    EXPECT_EQ(pView->m_nCtrlCount, 0);
    EXPECT_TRUE(pView->m_bCurveDraw);
    pView->SendMessage(WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(50, 50));
    Command(ID_TOOL_ARC);
    Drag(pView, {CPoint(10, 40), CPoint(100, 40)});
    Command(ID_TOOL_ELLIPSE);
    for (int x = 0; x < 120; x += 5)
        for (int y = 0; y < 90; y += 5)
            ASSERT_EQ(At(pView, x, y), RGB(255, 255, 255)) << x << "," << y;
    EXPECT_FALSE(pView->GetDocument()->IsModified());
}

TEST_F(ShapeTools, RectanglesAndEllipsesByTheirKeysAndTheirBlend)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_crForeground = RGB(0, 100, 200);
    // A pen of one pixel: the outline lies on the box's edge.
    Brush(1, 100);
    Fill(pView, CRect(0, 0, 120, 90), RGB(100, 50, 0));
    struct Case {
        const char* name;
        UINT nCommand, nKeys;
        int d;
        COLORREF centre, inCorner, onEdge;
    } cases[] = {
        {"outline", ID_TOOL_RECTANGLE, 0, 0, RGB(100, 50, 0), RGB(100, 50, 0), RGB(0, 100, 200)},
        {"solid", ID_TOOL_RECTANGLE, MK_SHIFT, 0, RGB(0, 100, 200), RGB(0, 100, 200), RGB(0, 100, 200)},
        {"solid rounded", ID_TOOL_RECTANGLE, MK_SHIFT | MK_CONTROL, 0, RGB(0, 100, 200), RGB(100, 50, 0),
         RGB(0, 100, 200)},
        {"solid at 100", ID_TOOL_RECTANGLE, MK_SHIFT, 100, RGB(100, 50, 0), RGB(100, 50, 0), RGB(100, 50, 0)},
        {"solid at 50", ID_TOOL_RECTANGLE, MK_SHIFT, 50, RGB(50, 75, 100), RGB(50, 75, 100), RGB(50, 75, 100)},
        {"solid ellipse", ID_TOOL_ELLIPSE, MK_SHIFT, 0, RGB(0, 100, 200), RGB(100, 50, 0), CLR_INVALID},
        {"solid ellipse at 50", ID_TOOL_ELLIPSE, MK_SHIFT | MK_CONTROL, 50, RGB(50, 75, 100), RGB(100, 50, 0),
         CLR_INVALID},
        {"ellipse outline", ID_TOOL_ELLIPSE, MK_CONTROL, 0, RGB(100, 50, 0), RGB(100, 50, 0), CLR_INVALID},
    };
    for (const Case& c : cases) {
        Fill(pView, CRect(0, 0, 120, 90), RGB(100, 50, 0));
        Params(100, c.d);
        Command(c.nCommand);
        Drag(pView, {CPoint(20, 20), CPoint(50, 40), CPoint(80, 60)}, c.nKeys);
        EXPECT_EQ(At(pView, 50, 40), c.centre) << c.name;
        EXPECT_EQ(At(pView, 21, 21), c.inCorner) << c.name;
        if (c.onEdge != CLR_INVALID)
            EXPECT_EQ(At(pView, 50, 20), c.onEdge) << c.name;
        EXPECT_EQ(At(pView, 50, 70), RGB(100, 50, 0)) << c.name << ": outside the box";
    }
}

TEST_F(ShapeTools, AClickWithoutAMoveDrawsNothingAndTheSelectionClips)
{
    CCorvaneView* pView = OpenBlack();
    ASSERT_NE(pView, nullptr);
    Command(ID_TOOL_RECTANGLE);
    const int nSnapshots = pView->m_nSnapshotCount;
    Click(pView, CPoint(40, 40), MK_SHIFT);
    EXPECT_EQ(At(pView, 40, 40), RGB(255, 255, 255));
    EXPECT_EQ(pView->m_nSnapshotCount, nSnapshots);
    EXPECT_FALSE(pView->GetDocument()->IsModified());

    pView->m_rgnSelect.CreateRectRgn(0, 0, 50, 90);
    Drag(pView, {CPoint(20, 20), CPoint(80, 60)}, MK_SHIFT);
    EXPECT_EQ(At(pView, 40, 40), RGB(0, 0, 0));
    EXPECT_EQ(At(pView, 60, 40), RGB(255, 255, 255));
    Command(ID_TOOL_ELLIPSE);
    Params(100, 50);
    Fill(pView, CRect(0, 0, 120, 90), RGB(255, 255, 255));
    Drag(pView, {CPoint(20, 20), CPoint(80, 60)}, MK_SHIFT);
    EXPECT_EQ(At(pView, 45, 40), RGB(128, 128, 128));
    EXPECT_EQ(At(pView, 55, 40), RGB(255, 255, 255));
    pView->m_rgnSelect.DeleteObject();
}

TEST_F(ShapeTools, TheCurveKeepsItsRoomAndFurtherClicksAreIgnored)
{
    CCorvaneView* pView = OpenBlack();
    ASSERT_NE(pView, nullptr);
    Command(ID_TOOL_CURVE);
    // Nearly full: every point one pixel on, in rows.
    for (int i = 0; i < kMaxCurveControls - 1; i++)
        pView->m_pCtrlPts[i] = pView->m_pCurvePts[i] = GridPoint{i % 100, i / 100};
    pView->m_nCtrlCount = pView->m_nCurvePts = kMaxCurveControls - 1;
    Click(pView, CPoint(100, 80));
    Click(pView, CPoint(110, 85));
    EXPECT_EQ(pView->m_nCtrlCount, kMaxCurveControls);
    EXPECT_EQ(ControlPosition(pView->m_pCtrlPts[kMaxCurveControls - 1]), (GridPoint{100, 80}));
    RightClick(pView, CPoint(110, 85));
    EXPECT_EQ(pView->m_nCurvePts, kMaxPathPoints);
    EXPECT_EQ(pView->m_pCurvePts[kMaxPathPoints - 1], (GridPoint{100, 80}));
    Click(pView, CPoint(115, 88), MK_CONTROL);
    EXPECT_EQ(pView->m_nCtrlCount, kMaxCurveControls);
    // Smooth points in a run of thousands are sampled in pieces and the path still ends there.
    for (int i = 1; i < kMaxCurveControls - 1; i++)
        pView->m_pCtrlPts[i] = GridPoint{(i % 100) - kSmoothShift, i / 100 - kSmoothShift};
    pView->RebuildCurvePath();
    EXPECT_LE(pView->m_nCurvePts, kMaxPathPoints);
    EXPECT_EQ(pView->m_pCurvePts[pView->m_nCurvePts - 1], (GridPoint{100, 80}));
}

} // namespace
