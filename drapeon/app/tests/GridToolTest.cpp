// Grids drawn from corners and shared between outlines, the select tool's point and net
// editing, and the keys and deletion of the view, driven by mouse and key messages.
#include "ToolFixture.h"

#include "ButtonAdornment.h"
#include "DrapeonDoc.h"
#include "resource.h"

#include "testing/fwtesting.h"

namespace {

class GridTools : public Tools {
protected:
    void SetUp() override
    {
        Tools::SetUp();
        View()->m_nTool = CDrapeonView::toolSelect;
    }
    CDrapeonDoc* Doc() const { return g_pDoc; }
    // A grid of the corners drawn with the grid tool: four clicks.
    CFabricGrid* DrawGrid(const std::vector<std::pair<float, float>>& corners)
    {
        View()->m_nTool = CDrapeonView::toolGrid;
        int before = Frame()->GetGridCount();
        for (auto& c : corners)
            Click(c.first, c.second);
        return Frame()->GetGridCount() > before ? Frame()->GetGrid(Frame()->GetGridCount() - 1) : nullptr;
    }
    // The space bar as GetKeyState sees it on this thread.
    static void HoldSpace(bool bDown)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_SPACE] = bDown ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }
    void Key(UINT vk) { View()->SendMessage(WM_KEYDOWN, vk, 1); }
    static void ExpectAt(const CControlPoint* p, float x, float y)
    {
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->m_fX, x, 0.6f);
        EXPECT_NEAR(p->m_fY, y, 0.6f);
    }
    CFabricGrid* FreeGrid()
    {
        CFabricGrid* g = DrawGrid({{-40, 40}, {40, 40}, {40, -40}, {-40, -40}});
        View()->m_nTool = CDrapeonView::toolSelect;
        return g;
    }
    std::vector<CString> BoxTexts() const
    {
        std::vector<CString> texts;
        for (const auto& b : m_boxes->Boxes())
            texts.push_back(b.text);
        return texts;
    }
};

TEST_F(GridTools, FourCornersEitherWayRoundGiveTheSameOrientation)
{
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> corners;
    } cases[] = {
        {"clockwise", {{-40, 40}, {40, 40}, {40, -40}, {-40, -40}}},
        {"counter-clockwise", {{-40, 40}, {-40, -40}, {40, -40}, {40, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int points = Frame()->GetPointCount();
        CFabricGrid* g = DrawGrid(c.corners);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(Frame()->GetPointCount(), points + 4);
        ASSERT_EQ(g->m_net.size(), 2u);
        ASSERT_EQ(g->m_net[0].size(), 2u);
        ExpectAt(g->m_net[0][0], -40, 40);
        ExpectAt(g->m_net[0][1], 40, 40);
        ExpectAt(g->m_net[1][0], -40, -40);
        ExpectAt(g->m_net[1][1], 40, -40);
        EXPECT_EQ(View()->m_pSelGrid, g);
        EXPECT_EQ(View()->m_nTool, CDrapeonView::toolSelect);
        EXPECT_EQ(View()->m_nCornerCount, 0);
        EXPECT_GE(m_layer->FindGrid(g), 0);
        EXPECT_TRUE(g->HasBoundOutlines() == false);
        EXPECT_TRUE(Doc()->IsModified());
        View()->m_pSelGrid = nullptr;
    }
}

TEST_F(GridTools, SpaceOnTheSecondClickGivesTheRectangleAndATinyDiagonalMakesNothing)
{
    View()->m_nTool = CDrapeonView::toolGrid;
    Click(-30, 20);
    HoldSpace(true);
    Send(WM_MOUSEMOVE, 10, -20, MK_LBUTTON);
    Click(30, -20);
    HoldSpace(false);
    ASSERT_EQ(Frame()->GetGridCount(), 1);
    CFabricGrid* g = Frame()->GetGrid(0);
    ExpectAt(g->m_net[0][0], -30, 20);
    ExpectAt(g->m_net[0][1], 30, 20);
    ExpectAt(g->m_net[1][0], -30, -20);
    ExpectAt(g->m_net[1][1], 30, -20);

    // Corners within two units of each other: no grid, no points, the corners dropped.
    int points = Frame()->GetPointCount();
    EXPECT_EQ(DrawGrid({{0, 0}, {1, 0}, {1.2f, -1.2f}, {0, -1}}), nullptr);
    EXPECT_EQ(Frame()->GetPointCount(), points);
    EXPECT_EQ(View()->m_nCornerCount, 0);
    EXPECT_EQ(View()->m_nTool, CDrapeonView::toolGrid);
}

TEST_F(GridTools, AGridDrawnOverAnOutlineWithoutGridIsBoundToIt)
{
    COutlinePart* o = Square(-20, -20, 40);
    View()->m_pSelOutline = o;
    CFabricGrid* g = DrawGrid({{-30, 30}, {30, 30}, {30, -30}, {-30, -30}});
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(o->GetGrid(), g);
    EXPECT_TRUE(g->HasBoundOutlines());
    EXPECT_LT(m_layer->FindGrid(g), 0);
    // A second grid over the outline that now has one stands free in the layer.
    CFabricGrid* g2 = DrawGrid({{-30, 30}, {30, 30}, {30, -30}, {-30, -30}});
    ASSERT_NE(g2, nullptr);
    EXPECT_EQ(o->GetGrid(), g);
    EXPECT_GE(m_layer->FindGrid(g2), 0);
}

TEST_F(GridTools, ShareGridMovesTheOutlineAndGivesTheOldGridBackToTheLayer)
{
    COutlinePart* o = Square(-20, -20, 40);
    View()->m_pSelOutline = o;
    CFabricGrid* old = DrawGrid({{-25, 25}, {25, 25}, {25, -25}, {-25, -25}});
    View()->m_pSelOutline = nullptr;
    View()->m_pSelGrid = nullptr;
    CFabricGrid* g = DrawGrid({{50, 30}, {90, 30}, {90, -30}, {50, -30}});
    ASSERT_NE(old, nullptr);
    ASSERT_NE(g, nullptr);
    ASSERT_LT(m_layer->FindGrid(old), 0);
    View()->m_pSelGrid = nullptr;
    Doc()->SetModifiedFlag(FALSE);

    View()->m_nTool = CDrapeonView::toolShareGrid;
    Click(70, 0); // the free grid
    EXPECT_EQ(View()->m_pSelGrid, g);
    Click(-20, 0); // the outline's left edge
    EXPECT_EQ(View()->m_pSelOutline, o);
    EXPECT_EQ(o->GetGrid(), g);
    EXPECT_TRUE(g->HasBoundOutlines());
    EXPECT_LT(m_layer->FindGrid(g), 0);
    EXPECT_FALSE(old->HasBoundOutlines());
    EXPECT_GE(m_layer->FindGrid(old), 0);
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(GridTools, DoubleClickingAPointTogglesItsTypeInOneUndoStep)
{
    COutlinePart* o = Square(0, 0, 40);
    Corners(o);
    View()->m_pSelOutline = o;
    int undo = View()->m_nUndoCount;
    Send(WM_LBUTTONDBLCLK, 40, 0, MK_LBUTTON);
    EXPECT_EQ(o->GetPoint(1)->m_nType, CControlPoint::pointCurveToggled);
    EXPECT_EQ(View()->m_nUndoCount, undo + 1);
    Send(WM_LBUTTONDBLCLK, 40, 0, MK_LBUTTON);
    EXPECT_EQ(o->GetPoint(1)->m_nType, CControlPoint::pointCorner);
    EXPECT_EQ(View()->m_nUndoCount, undo + 2);
}

TEST_F(GridTools, DoubleClickingTheEdgeInsertsOnePointSharedByItsOutlines)
{
    COutlinePart* a = Square(0, 0, 40);
    Corners(a);
    // b shares a's right edge (40, 0) - (40, 40), running the other way.
    COutlinePart* b = new COutlinePart;
    Frame()->AddOutline(b);
    b->SetPoints({a->GetPoint(1), AddFramePoint(80, 0), AddFramePoint(80, 40), a->GetPoint(2)});
    Corners(b);
    m_layer->AddOutline(b);
    COutlinePart* c = Square(-60, -60, 20); // elsewhere
    Corners(c);
    View()->m_pSelOutline = a;
    int points = Frame()->GetPointCount();
    Send(WM_LBUTTONDBLCLK, 40, 20, MK_LBUTTON);
    ASSERT_EQ(Frame()->GetPointCount(), points + 1);
    CControlPoint* q = Frame()->GetPoint(points);
    int at;
    EXPECT_EQ(a->GetPointCount(), 5);
    EXPECT_EQ(b->GetPointCount(), 5);
    EXPECT_EQ(c->GetPointCount(), 4);
    ASSERT_TRUE(a->FindPoint(q, &at));
    EXPECT_EQ(at, 2);
    ASSERT_TRUE(b->FindPoint(q, &at));
    CControlPoint* prev = b->GetPoint((at + 4) % 5);
    CControlPoint* next = b->GetPoint((at + 1) % 5);
    EXPECT_TRUE((prev == a->GetPoint(1) && next == a->GetPoint(3)) || (prev == a->GetPoint(3) && next == a->GetPoint(1)));
}

TEST_F(GridTools, DraggingANetPointIsNotUndoableAndAHandleDragIsOneStep)
{
    CFabricGrid* g = FreeGrid();
    ASSERT_NE(g, nullptr);
    g->SetMappingMode(9);
    g->SetSelected(1);
    View()->m_pSelGrid = g;
    CControlPoint* corner = g->m_net[0][1];
    int undo = View()->m_nUndoCount;
    Send(WM_LBUTTONDOWN, 40, 40, MK_LBUTTON);
    EXPECT_EQ(Frame()->GetPoint(View()->m_nSelPoint), corner);
    EXPECT_TRUE(corner->m_bSelected);
    Send(WM_MOUSEMOVE, 45, 50, MK_LBUTTON);
    Send(WM_LBUTTONUP, 45, 50);
    ExpectAt(corner, 45, 50);
    EXPECT_EQ(View()->m_nUndoCount, undo);

    // The handle's end, pressed and dragged further out.
    ASSERT_GT(corner->m_fLength1, 3.0f);
    float hx = corner->m_fX + corner->m_fDx1, hy = corner->m_fY + corner->m_fDy1;
    Send(WM_LBUTTONDOWN, hx, hy, MK_LBUTTON);
    ASSERT_TRUE(View()->m_bDragHandle);
    float length = corner->m_fLength1;
    Send(WM_MOUSEMOVE, corner->m_fX + 2 * corner->m_fDx1, corner->m_fY + 2 * corner->m_fDy1, MK_LBUTTON);
    Send(WM_MOUSEMOVE, corner->m_fX + 3 * corner->m_fDx1, corner->m_fY + 3 * corner->m_fDy1, MK_LBUTTON);
    Send(WM_LBUTTONUP, corner->m_fX + 3 * corner->m_fDx1, corner->m_fY + 3 * corner->m_fDy1);
    EXPECT_GT(corner->m_fLength1, length * 1.5f);
    EXPECT_EQ(View()->m_nUndoCount, undo + 1);
}

TEST_F(GridTools, ANetLineIsInsertedOnTheBoundaryAndDeletedInside)
{
    CFabricGrid* g = FreeGrid();
    ASSERT_NE(g, nullptr);
    View()->m_pSelGrid = g;
    // The left boundary twice: two new rows, four in all.
    Send(WM_LBUTTONDBLCLK, -40, 10, MK_LBUTTON);
    Send(WM_LBUTTONDBLCLK, -40, -20, MK_LBUTTON);
    ASSERT_EQ(g->m_net.size(), 4u);
    int undo = View()->m_nUndoCount;
    // Inside, on the second row's line.
    float y = (g->m_net[1][0]->m_fY + g->m_net[1][1]->m_fY) / 2;
    Send(WM_LBUTTONDBLCLK, 0, y, MK_LBUTTON);
    EXPECT_EQ(g->m_net.size(), 3u);
    EXPECT_EQ(View()->m_nUndoCount, undo + 1);
}

TEST_F(GridTools, EscDropsTheDrawingsNewPointsAndKeepsReusedOnes)
{
    COutlinePart* o = Square(0, 0, 40);
    View()->m_pSelOutline = o;
    View()->BeginDrawOutline();
    View()->m_pSelOutline = o;
    int points = Frame()->GetPointCount();
    Click(40, 40); // reuses the outline's point
    Click(-40, 40);
    Click(-40, -40);
    Send(WM_MOUSEMOVE, -30, -50);
    ASSERT_GE(View()->m_drawPoints.size(), 3u);
    CControlPoint* reused = o->GetPoint(2);
    Key(VK_ESCAPE);
    EXPECT_TRUE(View()->m_drawPoints.empty());
    EXPECT_EQ(View()->m_nClickCount, 0);
    EXPECT_EQ(Frame()->GetPointCount(), points);
    EXPECT_TRUE(Frame()->HasPoint(reused));
    EXPECT_EQ(o->GetPointCount(), 4);
}

TEST_F(GridTools, DeleteTakesASharedPointOutOfBothOutlinesInOneStep)
{
    COutlinePart* a = Square(0, 0, 40);
    COutlinePart* b = new COutlinePart;
    Frame()->AddOutline(b);
    b->SetPoints({a->GetPoint(1), AddFramePoint(80, 0), AddFramePoint(80, 40), a->GetPoint(2)});
    b->RebuildCurve();
    m_layer->AddOutline(b);
    View()->m_pSelOutline = a;
    CControlPoint* shared = a->GetPoint(1);
    View()->m_nSelPoint = Frame()->FindPointIndex(shared);
    int undo = View()->m_nUndoCount;
    Key(VK_DELETE);
    int at;
    EXPECT_FALSE(a->FindPoint(shared, &at));
    EXPECT_FALSE(b->FindPoint(shared, &at));
    EXPECT_EQ(a->GetPointCount(), 3);
    EXPECT_EQ(b->GetPointCount(), 3);
    EXPECT_TRUE(Frame()->HasPoint(shared));
    EXPECT_EQ(View()->m_nUndoCount, undo + 1);
    EXPECT_TRUE(m_boxes->Boxes().empty());
}

TEST_F(GridTools, DeleteOnAPointOfATwoPointLineDeletesTheLineAndUndoBringsItBack)
{
    CTopstitchLine* line = Line(-30, 0, 30, 0);
    View()->m_pSelTopstitch = line;
    line->m_bSelected = 1;
    View()->m_nSelPoint = Frame()->FindPointIndex(line->GetPoint(0));
    Key(VK_DELETE);
    EXPECT_EQ(Frame()->GetTopstitchCount(), 0);
    EXPECT_EQ(m_layer->GetTopstitchCount(), 0);
    EXPECT_EQ(View()->m_pSelTopstitch, nullptr);
    View()->Undo();
    ASSERT_EQ(Frame()->GetTopstitchCount(), 1);
    EXPECT_EQ(Frame()->GetTopstitchLine(0)->GetPointCount(), 2);
}

TEST_F(GridTools, DeleteAsksGridOutlineButtonInThatOrder)
{
    COutlinePart* o = Square(0, 0, 40);
    CFabricGrid* g = FreeGrid();
    CButtonAdornment* b = new CButtonAdornment;
    Frame()->AddAdornment(b);
    m_layer->AddAdornment(b);
    View()->m_pSelOutline = o;
    View()->m_pSelGrid = g;
    View()->m_pSelButton = b;
    View()->m_pClipGrid = g;
    View()->m_nSelPoint = -1;
    m_boxes->Answer(IDYES);
    m_boxes->Answer(IDNO);
    m_boxes->Answer(IDYES);
    Key(VK_DELETE);
    std::vector<CString> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_STREQ(texts[0], "are you sure del grid");
    EXPECT_STREQ(texts[1], "are you sure del outline");
    EXPECT_STREQ(texts[2], "are you sure del button");
    EXPECT_EQ(Frame()->GetGridCount(), 0);
    EXPECT_EQ(m_layer->GetGridCount(), 0);
    EXPECT_EQ(View()->m_pSelGrid, nullptr);
    EXPECT_EQ(View()->m_pClipGrid, nullptr);
    EXPECT_EQ(Frame()->GetOutlineCount(), 1);
    EXPECT_EQ(View()->m_pSelOutline, o);
    EXPECT_EQ(Frame()->GetAdornmentCount(), 0);
    EXPECT_EQ(m_layer->GetAdornmentCount(), 0);
    EXPECT_EQ(View()->m_pSelButton, nullptr);

    // Only a button: the key leaves it, the delete command asks.
    m_boxes->Clear();
    CButtonAdornment* b2 = new CButtonAdornment;
    Frame()->AddAdornment(b2);
    m_layer->AddAdornment(b2);
    View()->m_pSelOutline = nullptr;
    View()->m_pSelButton = b2;
    Key(VK_DELETE);
    EXPECT_TRUE(m_boxes->Boxes().empty());
    m_boxes->Answer(IDYES);
    View()->SendMessage(WM_COMMAND, ID_DELETE_OBJECT);
    texts = BoxTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0], "are you sure del button");
    EXPECT_EQ(Frame()->GetAdornmentCount(), 0);
}

TEST_F(GridTools, DeletingABoundOutlineLeavesItsGridWithoutIt)
{
    COutlinePart* o = Square(-20, -20, 40);
    View()->m_pSelOutline = o;
    CFabricGrid* g = DrawGrid({{-30, 30}, {30, 30}, {30, -30}, {-30, -30}});
    ASSERT_EQ(o->GetGrid(), g);
    View()->m_pSelGrid = nullptr;
    m_boxes->Answer(IDYES);
    View()->DeleteSelection();
    EXPECT_EQ(Frame()->GetOutlineCount(), 0);
    EXPECT_EQ(m_layer->GetOutlineCount(), 0);
    EXPECT_FALSE(g->HasBoundOutlines());
    EXPECT_EQ(View()->m_pSelOutline, nullptr);
}

TEST_F(GridTools, KeysReorderFlipModesAndResetThePan)
{
    COutlinePart* a = Square(0, 0, 20);
    COutlinePart* b = Square(30, 0, 20);
    View()->m_pSelOutline = b;
    Doc()->SetModifiedFlag(FALSE);
    Key(VK_UP); // already last
    EXPECT_EQ(m_layer->GetOutline(1), b);
    EXPECT_FALSE(Doc()->IsModified());
    Key(VK_DOWN);
    EXPECT_EQ(m_layer->GetOutline(0), b);
    EXPECT_EQ(m_layer->GetOutline(1), a);
    EXPECT_TRUE(Doc()->IsModified());
    View()->m_pSelOutline = nullptr;

    CFabricGrid* g = FreeGrid();
    View()->m_pSelGrid = g;
    struct Case {
        int from, to;
    } cases[] = {{8, 8}, {10, 11}, {11, 10}, {9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        g->SetMappingMode(c.from);
        Key(VK_TAB);
        EXPECT_EQ(g->GetMappingMode(), c.to);
    }

    View()->m_ptPan = CControlPoint(12, -7, 0);
    Key(VK_F2);
    EXPECT_EQ(View()->m_ptPan.m_fX, 0);
    EXPECT_EQ(View()->m_ptPan.m_fY, 0);
}

TEST_F(GridTools, TheRightDoubleClickTakesAPointOutOfTheSelectedOutlineOnly)
{
    COutlinePart* a = Square(0, 0, 40);
    COutlinePart* b = new COutlinePart;
    Frame()->AddOutline(b);
    b->SetPoints({a->GetPoint(1), AddFramePoint(80, 0), AddFramePoint(80, 40), a->GetPoint(2)});
    m_layer->AddOutline(b);
    View()->m_pSelOutline = a;
    CControlPoint* shared = a->GetPoint(1);
    Doc()->SetModifiedFlag(FALSE);
    Send(WM_RBUTTONDBLCLK, 40, 0, MK_RBUTTON);
    int at;
    EXPECT_FALSE(a->FindPoint(shared, &at));
    EXPECT_TRUE(b->FindPoint(shared, &at));
    EXPECT_TRUE(Frame()->HasPoint(shared));
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(GridTools, RotatingAboutTheCentreOrANetPointTurnsTheNetByTheMousesDirection)
{
    CFabricGrid* g = FreeGrid();
    ASSERT_NE(g, nullptr);
    View()->m_pSelGrid = g;
    g->SetSelected(1); // as the select tool leaves it
    View()->m_nTool = CDrapeonView::toolRotate;
    CControlPoint* tl = g->m_net[0][0];
    // About the centre marker: the mouse straight above turns the net a quarter round.
    Send(WM_LBUTTONDOWN, 0.5f, 0.5f, MK_LBUTTON);
    ASSERT_TRUE(View()->m_bPivotSet);
    Send(WM_MOUSEMOVE, 30, 0, MK_LBUTTON);
    ExpectAt(tl, -40, 40);
    Send(WM_MOUSEMOVE, 0, 30, MK_LBUTTON);
    EXPECT_NEAR(ControlPointDistance(*tl, CControlPoint(-40, 40, 0)), 80, 0.5);
    EXPECT_NEAR(ControlPointDistance(*tl, CControlPoint(0, 0, 0)), 56.57, 0.5);
    Send(WM_LBUTTONUP, 0, 30);
    EXPECT_FALSE(View()->m_bPivotSet);
    EXPECT_TRUE(g_pDoc->IsModified());

    // About a net point, half a turn: the net swings over to the far side of that point, which
    // keeps its place (the release puts the values back in row order, so points trade values).
    CControlPoint* pivot = g->m_net[1][1];
    CControlPoint at = *pivot;
    ExpectAt(pivot, 40, 40);
    Send(WM_LBUTTONDOWN, at.m_fX, at.m_fY, MK_LBUTTON);
    ASSERT_TRUE(View()->m_bPivotSet);
    Send(WM_MOUSEMOVE, at.m_fX - 30, at.m_fY, MK_LBUTTON);
    ExpectAt(pivot, 40, 40);
    Send(WM_LBUTTONUP, at.m_fX - 30, at.m_fY);
    float x0, y0, x1, y1;
    ASSERT_TRUE(g->GetNetBounds(&x0, &y0, &x1, &y1));
    // The mouse's pixel leaves the half turn a little off.
    EXPECT_NEAR(x0, 40, 1.5f);
    EXPECT_NEAR(y0, 40, 1.5f);
    EXPECT_NEAR(x1, 120, 1.5f);
    EXPECT_NEAR(y1, 120, 1.5f);
    int atPivot = 0;
    for (const CPointRow& row : g->m_net)
        for (const CControlPoint* p : row)
            atPivot += ControlPointDistance(*p, at) < 0.01 ? 1 : 0;
    EXPECT_EQ(atPivot, 1);
    // A press elsewhere sets no centre and turns nothing.
    CControlPoint before = *g->m_net[0][0];
    Send(WM_LBUTTONDOWN, 20, -10, MK_LBUTTON);
    EXPECT_FALSE(View()->m_bPivotSet);
    Send(WM_MOUSEMOVE, 0, -30, MK_LBUTTON);
    Send(WM_LBUTTONUP, 0, -30);
    ExpectAt(g->m_net[0][0], before.m_fX, before.m_fY);
}

TEST_F(GridTools, KeysNudgeAndWidenTheSelectedLineAndToggleTheOutlinesForms)
{
    CTopstitchLine* line = Line(-30, 0, 30, 0);
    View()->m_pSelTopstitch = line;
    auto width = [line] {
        StitchPair pairs[5];
        int n;
        float w;
        line->GetPattern(pairs, &n, &w);
        return w;
    };
    struct Case {
        UINT key;
        float x, y, width;
    } cases[] = {{VK_LEFT, -30.5f, 0, 3}, {VK_RIGHT, -30, 0, 3}, {VK_UP, -30, 0, 3.2f}, {VK_DOWN, -30, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Key(c.key);
        ExpectAt(line->GetPoint(0), c.x, c.y);
        EXPECT_NEAR(width(), c.width, 0.01f);
    }
    View()->m_pSelTopstitch = nullptr;

    COutlinePart* o = Square(0, 0, 20);
    View()->m_pSelOutline = o;
    o->SetNormalView(1);
    Key(VK_SPACE);
    EXPECT_FALSE(o->IsNormalView());
    EXPECT_TRUE(o->IsSelected());
    int photo = o->m_bPhotoFill, transform = o->GetTransformMode();
    Key(VK_F3);
    EXPECT_EQ(o->m_bPhotoFill, !photo);
    Key(VK_F1);
    EXPECT_EQ(o->GetTransformMode(), !transform);
}

TEST_F(GridTools, ACtrlDragOnAFacesEdgeRowMovesItAndShiftPicksARowOfTheSelectedPoint)
{
    CFabricGrid* g = FreeGrid();
    ASSERT_NE(g, nullptr);
    View()->m_pSelGrid = g;
    g->SetSelected(1);
    View()->m_nSelPoint = -1;
    // As an adjacent face: its last row lies on the edge it was drawn from.
    g->m_edgePoints = g->m_net.back();
    const CPointRow& last = g->m_net.back();
    float y = last[0]->m_fY;
    Send(WM_LBUTTONDOWN, 0, y, MK_LBUTTON | MK_CONTROL);
    ASSERT_TRUE(View()->m_bEdgeDrag);
    Send(WM_MOUSEMOVE, 0, y - 20, MK_LBUTTON | MK_CONTROL);
    EXPECT_FALSE(View()->m_edgeTrack.empty());
    Send(WM_LBUTTONUP, 0, y - 20, MK_CONTROL);
    EXPECT_FALSE(View()->m_bEdgeDrag);
    EXPECT_TRUE(View()->m_edgeTrack.empty());
    for (const CControlPoint* p : g->m_net.back())
        EXPECT_NEAR(p->m_fY, y - 20, 0.6f);
    for (const CControlPoint* p : g->m_net.front())
        EXPECT_NEAR(p->m_fY, -y, 0.6f);

    // Shift on a net point: its row is selected for the line keys.
    CControlPoint* corner = g->m_net[0][0];
    Send(WM_LBUTTONDOWN, corner->m_fX, corner->m_fY, MK_LBUTTON | MK_SHIFT);
    Send(WM_LBUTTONUP, corner->m_fX, corner->m_fY, MK_SHIFT);
    EXPECT_TRUE(View()->m_bLineSelected);
    EXPECT_TRUE(g->IsLineSelected());
    Right(); // the right button ends the line selection
    EXPECT_FALSE(View()->m_bLineSelected);
    EXPECT_FALSE(g->IsLineSelected());
}

} // namespace

namespace {

class GridToolsProgram : public GridTools {
protected:
    // What the screen shows of the design: per layer its outlines (points, bound grid's net)
    // and its free grids (net).
    static CString Describe()
    {
        CString s, part;
        auto net = [&](const CFabricGrid* g) {
            for (const CPointRow& row : g->m_net) {
                s += "[";
                for (const CControlPoint* p : row) {
                    part.Format("(%.2f %.2f)", p->m_fX, p->m_fY);
                    s += part;
                }
                s += "]";
            }
        };
        CMainFrame* pFrame = static_cast<CMainFrame*>(AfxGetMainWnd());
        for (int l = 0; l < pFrame->GetLayerCount(); l++) {
            CLayer* layer = pFrame->GetLayer(l);
            part.Format("layer %d:", l);
            s += part;
            for (int i = 0; i < layer->GetOutlineCount(); i++) {
                COutlinePart* o = layer->GetOutline(i);
                s += " outline";
                for (int k = 0; k < o->GetPointCount(); k++) {
                    part.Format("(%.2f %.2f)", o->GetPoint(k)->m_fX, o->GetPoint(k)->m_fY);
                    s += part;
                }
                if (o->GetGrid() != nullptr) {
                    s += " bound";
                    net(o->GetGrid());
                }
            }
            for (int i = 0; i < layer->GetGridCount(); i++) {
                s += " grid";
                net(layer->GetGrid(i));
            }
        }
        return s;
    }
    // Saved, a new design, and the file opened: it must show what was there.
    void RoundTrip(const char* name)
    {
        CString before = Describe();
        CString path = m_dir / name;
        ASSERT_TRUE(g_pDoc->OnSaveDocument(path));
        g_pDoc->OnNewDocument();
        ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
        EXPECT_TRUE(m_boxes->Boxes().empty());
        EXPECT_STREQ(Describe(), before) << name;
        ASSERT_GT(Frame()->GetLayerCount(), 0);
        m_layer = Frame()->GetLayer(0);
        View()->m_pSelLayer = m_layer;
        View()->m_nTool = CDrapeonView::toolSelect;
    }
    CTempFolder m_dir;
};

TEST_F(GridToolsProgram, GridsDrawnBoundDraggedAndAnOutlineDeletedAndUndoneReadBackAsShown)
{
    // A free grid by four clicks.
    View()->m_nTool = CDrapeonView::toolGrid;
    Click(20, 80);
    Click(90, 80);
    Click(90, 20);
    Click(20, 20);
    ASSERT_EQ(m_layer->GetGridCount(), 1);
    RoundTrip("a.s3d");

    // An outline, selected, and a grid drawn over it: bound to it.
    View()->BeginDrawOutline();
    Click(-80, -60);
    Click(-20, -60);
    Click(-20, 0);
    Click(-80, 0);
    Send(WM_LBUTTONDBLCLK, -80, 0, MK_LBUTTON);
    ASSERT_EQ(m_layer->GetOutlineCount(), 1);
    Click(-50, -60);
    ASSERT_NE(View()->m_pSelOutline, nullptr);
    View()->m_nTool = CDrapeonView::toolGrid;
    Click(-90, 10);
    Click(-10, 10);
    Click(-10, -70);
    Click(-90, -70);
    ASSERT_NE(m_layer->GetOutline(0)->GetGrid(), nullptr);
    ASSERT_EQ(m_layer->GetGridCount(), 1);
    RoundTrip("b.s3d");

    // The free grid chosen, then its top-right corner dragged.
    ASSERT_EQ(m_layer->GetGridCount(), 1);
    CFabricGrid* free = m_layer->GetGrid(0);
    Click(55, 50);
    ASSERT_EQ(View()->m_pSelGrid, free);
    Send(WM_LBUTTONDOWN, 90, 80, MK_LBUTTON);
    ASSERT_GE(View()->m_nSelPoint, 0);
    Send(WM_MOUSEMOVE, 95, 88, MK_LBUTTON);
    Send(WM_LBUTTONUP, 95, 88);
    ExpectAt(Frame()->GetPoint(View()->m_nSelPoint), 95, 88);
    RoundTrip("c.s3d");

    // The outline chosen and deleted (its grid kept), then the deletion undone.
    Click(-50, -60);
    ASSERT_NE(View()->m_pSelOutline, nullptr);
    View()->m_nSelPoint = -1;
    m_boxes->Answer(IDNO);  // the grid
    m_boxes->Answer(IDYES); // the outline
    Key(VK_DELETE);
    ASSERT_EQ(m_layer->GetOutlineCount(), 0);
    CString deleted = Describe();
    ASSERT_TRUE(g_pDoc->OnSaveDocument(m_dir / "d.s3d"));
    m_boxes->Clear();
    View()->Undo();
    ASSERT_EQ(Frame()->GetLayer(0)->GetOutlineCount(), 1);
    EXPECT_NE(Frame()->GetLayer(0)->GetOutline(0)->GetGrid(), nullptr);
    RoundTrip("e.s3d");
    g_pDoc->OnNewDocument();
    ASSERT_NE(m_app->OpenDocumentFile(m_dir / "d.s3d"), nullptr);
    EXPECT_STREQ(Describe(), deleted);
}

} // namespace
