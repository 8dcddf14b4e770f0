// The grid tools driven by mouse and key messages to a real view: borders, their joining to
// a neighbour's edge, nesting, the outline's control points, choosing, deleting, gliding and
// line editing, the two rotations, the cell size dialog and the show and hide commands; and
// the mirroring and Delete keys of the selections.
#include "ToolFixture.h"

#include "GridFile.h"
#include "SetGridDlg.h"

#include <vector>

namespace {

using Points = std::vector<GridPoint>;

class GridTools : public CToolFixture {
protected:
    CCorvaneView* OpenWide() { return Open(200, 150); }
    // A border of the points, ended by the right button with the keys given.
    void Border(CCorvaneView* pView, std::initializer_list<CPoint> pts, UINT nFlags = 0)
    {
        Command(ID_TOOL_DRAW_BORDER);
        for (const CPoint& p : pts) {
            Click(pView, p);
            Move(pView, p + CPoint(2, 1), 0);
        }
        RightClick(pView, *(pts.end() - 1), nFlags);
    }
    static Points Square(int l, int t, int r, int b) { return Points{{l, t}, {r, t}, {r, b}, {l, b}}; }
    void SquareBorder(CCorvaneView* pView, int l, int t, int r, int b)
    {
        Border(pView, {CPoint(l, t), CPoint(r, t), CPoint(r, b), CPoint(l, b)});
    }
    static CPoint At(const GridPoint& p) { return CPoint(p.x, p.y); }
    // Black pixels of a grid's lattice drawn alone on white, inside and outside a box.
    static void CountLattice(CCorvaneView* pView, CGridMesh* pGrid, const CRect& rcInner, int& nInside, int& nOutside)
    {
        CClientDC screen(pView);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bmp;
        bmp.CreateCompatibleBitmap(&screen, 200, 150);
        CBitmap* pOld = dc.SelectObject(&bmp);
        dc.FillSolidRect(0, 0, 200, 150, RGB(255, 255, 255));
        const BOOL bOutline = pGrid->m_bShowOutline, bGrid = pGrid->m_bShowGrid;
        pGrid->m_bShowOutline = FALSE;
        pGrid->m_bShowGrid = TRUE;
        pGrid->DrawGrid(&dc, 0, 0, 1.0);
        pGrid->m_bShowOutline = bOutline;
        pGrid->m_bShowGrid = bGrid;
        nInside = nOutside = 0;
        for (int y = 0; y < 150; y++)
            for (int x = 0; x < 200; x++)
                if (dc.GetPixel(x, y) == RGB(0, 0, 0))
                    (rcInner.PtInRect(CPoint(x, y)) ? nInside : nOutside)++;
        dc.SelectObject(pOld);
    }
};

TEST_F(GridTools, ARightClickEndsTheBorderIntoAGridOrDropsItBelowThreePoints)
{
    CCorvaneView* pView = OpenWide();
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(UpdateState(ID_TOOL_DRAW_BORDER).bEnabled);
    Border(pView, {CPoint(20, 20), CPoint(90, 30)});
    EXPECT_EQ(pView->m_aGrids.GetSize(), 0);
    EXPECT_EQ(pView->m_nBorderPoints, 0);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolAdjustFigure);

    Border(pView, {CPoint(20, 20), CPoint(90, 20), CPoint(90, 80), CPoint(20, 80)});
    ASSERT_EQ(pView->m_aGrids.GetSize(), 1);
    CGridMesh* pGrid = pView->m_aGrids[0];
    EXPECT_EQ(pView->m_pGrid, pGrid);
    EXPECT_EQ(pView->m_nCurGrid, 0);
    EXPECT_EQ(pGrid->m_aOutline, Square(20, 20, 90, 80));
    EXPECT_TRUE(pGrid->m_bShowOutline);
    EXPECT_FALSE(pGrid->m_bShowGrid);
    EXPECT_TRUE(pGrid->m_rgnOutline.PtInRegion(50, 50));
    EXPECT_EQ(m_pFrame->m_nCurTool, toolAdjustFigure);
    EXPECT_EQ(UpdateState(ID_ADJUST_FIGURE).nCheck, 1);
    EXPECT_TRUE(pView->m_bShowNodes);
}

TEST_F(GridTools, ABorderInsideAnotherGridsBoxIsCutOutOfItsLattice)
{
    CCorvaneView* pView = OpenWide();
    ASSERT_NE(pView, nullptr);
    SquareBorder(pView, 10, 10, 150, 110);
    SquareBorder(pView, 50, 40, 100, 80);
    ASSERT_EQ(pView->m_aGrids.GetSize(), 2);
    CGridMesh* pOuter = pView->m_aGrids[0];
    ASSERT_NE(pOuter->m_rgnNested.GetSafeHandle(), nullptr);
    EXPECT_TRUE(pOuter->m_rgnNested.PtInRegion(75, 60));
    EXPECT_EQ(pView->m_aGrids[1]->m_rgnNested.GetSafeHandle(), nullptr);
    int nInside = 0, nOutside = 0;
    CountLattice(pView, pOuter, CRect(51, 41, 99, 79), nInside, nOutside);
    EXPECT_EQ(nInside, 0);
    EXPECT_GT(nOutside, 100);

    // Tool 5 inside both chooses the inner one and shows its Diaphaneity and lattice.
    pView->m_aGrids[1]->m_nDiaphaneity = 37;
    Command(ID_TOOL_SELECT_GRID);
    pView->m_nCurGrid = 0;
    Click(pView, CPoint(75, 60));
    EXPECT_EQ(pView->m_nCurGrid, 1);
    EXPECT_EQ(m_pFrame->m_pParamBar->m_nDiaphaneityValue, 37);
    EXPECT_TRUE(pView->m_aGrids[1]->m_bShowGrid);
    Click(pView, CPoint(30, 30));
    EXPECT_EQ(pView->m_nCurGrid, 0);
    Click(pView, CPoint(180, 140));
    EXPECT_EQ(pView->m_nCurGrid, -1);
    EXPECT_EQ(pView->m_pGrid, nullptr);
}

TEST_F(GridTools, DeleteInToolFiveAsksAndTheLastGridLeavesNoneCurrent)
{
    CCorvaneView* pView = OpenWide();
    ASSERT_NE(pView, nullptr);
    SquareBorder(pView, 10, 10, 60, 60);
    SquareBorder(pView, 100, 10, 150, 60);
    Command(ID_TOOL_SELECT_GRID);
    Click(pView, CPoint(30, 30));
    CMessageBoxScript boxes;
    boxes.Answer(IDNO);
    Key(pView, VK_DELETE);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_STREQ(boxes.Boxes()[0].text, "Really want to delete to specify the mesh?");
    EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, (UINT)MB_YESNO);
    EXPECT_EQ(pView->m_aGrids.GetSize(), 2);
    boxes.Answer(IDYES);
    Key(pView, VK_DELETE);
    ASSERT_EQ(pView->m_aGrids.GetSize(), 1);
    EXPECT_EQ(pView->m_pGrid, pView->m_aGrids[0]);
    EXPECT_EQ(pView->m_aGrids[0]->m_aOutline, Square(100, 10, 150, 60));
    boxes.Answer(IDYES);
    Key(pView, VK_DELETE);
    EXPECT_EQ(pView->m_aGrids.GetSize(), 0);
    EXPECT_EQ(pView->m_nCurGrid, -1);
    EXPECT_EQ(pView->m_pGrid, nullptr);
    Key(pView, VK_DELETE);
    EXPECT_EQ(boxes.Boxes().size(), 3u) << "no grid, no question";
}

TEST_F(GridTools, CtrlRightClickHandsTheBorderToTheJoinWhichClosesItAlongTheFreeSide)
{
    CCorvaneView* pView = OpenWide();
    ASSERT_NE(pView, nullptr);
    {
        CMessageBoxScript boxes;
        Command(ID_TOOL_UNITE_BORDER);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_STREQ(boxes.Boxes()[0].text, "Operation at delineation front");
        EXPECT_STREQ(boxes.Boxes()[0].caption, "Operation mistake!");
    }
    SquareBorder(pView, 100, 20, 180, 100);
    const Points border{{98, 25}, {40, 25}, {40, 95}, {98, 95}};
    Border(pView, {At(border[0]), At(border[1]), At(border[2]), At(border[3])}, MK_CONTROL);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolUniteBorder);
    EXPECT_EQ(pView->m_aGrids.GetSize(), 1);
    EXPECT_EQ(pView->m_nBorderPoints, 4);
    {
        CMessageBoxScript boxes;
        Command(ID_TOOL_DRAW_BORDER);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_STREQ(boxes.Boxes()[0].text, "Please first incorporative public side");
        EXPECT_EQ(m_pFrame->m_nCurTool, toolUniteBorder);
    }
    Click(pView, CPoint(140, 60));
    ASSERT_EQ(pView->m_aGrids.GetSize(), 2);
    Points expected = border;
    expected.push_back(GridPoint{100, 100});
    expected.push_back(GridPoint{100, 20});
    EXPECT_EQ(pView->m_aGrids[1]->m_aOutline, expected);
    EXPECT_EQ(pView->m_pGrid, pView->m_aGrids[1]);
    EXPECT_TRUE(pView->m_bUnited);
    EXPECT_EQ(pView->m_nBorderPoints, 0);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolAdjustFigure);
}

TEST_F(GridTools, AJoinWithoutAnOutlinePointNearBothEndsKeepsTheBorder)
{
    CCorvaneView* pView = OpenWide();
    ASSERT_NE(pView, nullptr);
    SquareBorder(pView, 150, 100, 190, 140);
    Border(pView, {CPoint(5, 5), CPoint(40, 5), CPoint(40, 40)}, MK_CONTROL);
    ASSERT_EQ(m_pFrame->m_nCurTool, toolUniteBorder);
    Click(pView, CPoint(170, 120));
    EXPECT_EQ(pView->m_aGrids.GetSize(), 1);
    EXPECT_EQ(pView->m_nBorderPoints, 3);
    EXPECT_EQ(pView->m_aPoints.GetSize(), 3);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolUniteBorder);
    // Without a grid at all, the same.
    Command(ID_TOOL_SELECT_GRID);
    m_pFrame->m_nCurTool = toolUniteBorder;
    pView->m_pGrid = nullptr;
    pView->m_nCurGrid = -1;
    Click(pView, CPoint(100, 60));
    EXPECT_EQ(pView->m_aGrids.GetSize(), 1);
}

TEST_F(GridTools, TheOutlinesControlPointsAreInsertedRemovedAndDragged)
{
    CCorvaneView* pView = OpenWide();
    ASSERT_NE(pView, nullptr);
    SquareBorder(pView, 100, 20, 180, 100);
    CGridMesh* pGrid = pView->m_aGrids[0];
    Command(ID_ADJUST_FIGURE);
    Click(pView, CPoint(130, 22), MK_CONTROL);
    EXPECT_EQ(pGrid->m_aOutline, (Points{{100, 20}, {130, 22}, {180, 20}, {180, 100}, {100, 100}})) << "on the edge";
    Click(pView, CPoint(185, 10), MK_CONTROL);
    EXPECT_EQ(pGrid->m_aOutline[2], (GridPoint{185, 10})) << "outside a corner: before it";
    EXPECT_EQ(pGrid->m_aOutline.size(), 6u);

    Click(pView, CPoint(131, 23), MK_SHIFT);
    Click(pView, CPoint(184, 11), MK_SHIFT);
    EXPECT_EQ(pGrid->m_aOutline, Square(100, 20, 180, 100));
    Click(pView, CPoint(60, 60), MK_SHIFT);
    EXPECT_EQ(pGrid->m_aOutline.size(), 4u);

    Drag(pView, {CPoint(179, 101), CPoint(185, 105), CPoint(190, 120)});
    EXPECT_EQ(pGrid->m_aOutline[2], (GridPoint{190, 120}));
    EXPECT_FALSE(pView->m_bDragOutlinePoint);
    EXPECT_TRUE(pGrid->m_rgnOutline.PtInRegion(185, 110)) << "the region follows the new outline";

    Click(pView, CPoint(190, 120), MK_SHIFT);
    EXPECT_EQ(pGrid->m_aOutline.size(), 3u);
    Click(pView, CPoint(100, 20), MK_SHIFT);
    EXPECT_EQ(pGrid->m_aOutline.size(), 3u) << "three points stay";
}

TEST_F(GridTools, GlidingAndLineEditingWorkOnTheGridUnderThePoint)
{
    CCorvaneView* pView = OpenWide();
    ASSERT_NE(pView, nullptr);
    SquareBorder(pView, 40, 20, 160, 120);
    CGridMesh* pGrid = pView->m_aGrids[0];
    Command(ID_ADJUST_VERTICAL);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolGlideGrid);
    for (UINT nID : {ID_GLIDE_VERTICAL, ID_GLIDE_HORIZONTAL, ID_ADJUST_HORIZONTAL, ID_ADJUST_BOTH})
        EXPECT_EQ(UpdateState(nID).nCheck, 0) << nID;
    EXPECT_EQ(UpdateState(ID_ADJUST_VERTICAL).nCheck, 1);

    Command(ID_ADJUST_BOTH);
    const GridPoint before = pGrid->Node(3, 3);
    Drag(pView, {At(before), CPoint(before.x + 3, before.y + 4)});
    EXPECT_NE(pGrid->Node(3, 3), before);
    EXPECT_FALSE(pView->m_bDragNode);

    Command(ID_INSERT_HORIZONTAL);
    const int nRows = pGrid->m_nRows;
    Click(pView, CPoint(100, 70));
    EXPECT_EQ(pGrid->m_nRows, nRows + 1);
    Command(ID_DELETE_VERTICAL);
    const int nCols = pGrid->m_nCols;
    Click(pView, CPoint(100, 70));
    EXPECT_EQ(pGrid->m_nCols, nCols - 1);
}

TEST_F(GridTools, ThePartialRotationTurnsTheBlockOneDegreePerKeyAfterThreePicks)
{
    CCorvaneView* pView = OpenWide();
    ASSERT_NE(pView, nullptr);
    SquareBorder(pView, 40, 20, 160, 120);
    CGridMesh* pGrid = pView->m_aGrids[0];
    Command(ID_TOOL_ROTATE_GRID);
    EXPECT_TRUE(pGrid->m_bShowGrid);
    EXPECT_FALSE(pGrid->m_bShowOutline);
    {
        CMessageBoxScript boxes;
        Char(pView, '+');
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_STREQ(boxes.Boxes()[0].text, "Please make selection to revolve the mesh three tab stops for musts");
        Click(pView, CPoint(195, 145));
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_STREQ(boxes.Boxes()[1].text, "Did not pick out to revolve the point!Please choose afresh");
        EXPECT_STREQ(boxes.Boxes()[1].caption, "Hint");
        EXPECT_EQ(pView->m_nRotStep, 0);
    }
    CGridLattice copy = *pGrid;
    const GridPoint pivot = pGrid->Node(2, 3), height = pGrid->Node(5, 3), width = pGrid->Node(2, 6);
    for (const GridPoint& p : {pivot, height, width})
        Click(pView, At(p));
    ASSERT_EQ(pView->m_nRotStep, 3);
    EXPECT_TRUE(pView->m_bRotMarks);
    copy.PickRotateNode(pivot.x, pivot.y, 1);
    copy.PickRotateNode(height.x, height.y, 2);
    copy.PickRotateNode(width.x, width.y, 3);
    Char(pView, '+');
    EXPECT_FALSE(pView->m_bRotMarks) << "the first key erases the marks";
    EXPECT_EQ(pView->m_nRotAngle, 1);
    copy.RotatePart(1);
    EXPECT_EQ(pGrid->m_aNodes, copy.m_aNodes);
    Char(pView, '=');
    Char(pView, '+');
    Char(pView, '_');
    EXPECT_EQ(pView->m_nRotAngle, 2);
    for (int nAngle : {2, 3, 2})
        copy.RotatePart(nAngle);
    EXPECT_EQ(pGrid->m_aNodes, copy.m_aNodes);

    // A right click starts the picks again.
    RightClick(pView, CPoint(10, 10));
    EXPECT_EQ(pView->m_nRotStep, 0);
}

TEST_F(GridTools, TheDividingRotationPicksALineAndTurnsAtIt)
{
    CCorvaneView* pView = OpenWide();
    ASSERT_NE(pView, nullptr);
    SquareBorder(pView, 40, 20, 160, 120);
    CGridMesh* pGrid = pView->m_aGrids[0];
    Command(ID_TOOL_DIVIDE_ROTATE);
    Click(pView, CPoint(100, 70));
    EXPECT_FALSE(pView->m_bDivPicked) << "a hidden lattice is not picked";
    pGrid->m_bShowGrid = TRUE;
    const GridPoint a = pGrid->Node(4, 4), b = pGrid->Node(4, 5);
    const CPoint onLine((a.x + b.x) / 2, (a.y + b.y) / 2);
    CGridLattice copy = *pGrid;
    ASSERT_TRUE(copy.HitLine(onLine.x, onLine.y, false, 1.0));
    Click(pView, onLine);
    ASSERT_TRUE(pView->m_bDivPicked);
    Char(pView, '+');
    Char(pView, '+');
    Char(pView, '-');
    EXPECT_EQ(pView->m_nDivAngle, 1);
    for (int nAngle : {1, 2, 1})
        copy.SetDividingRotation(nAngle);
    EXPECT_EQ(pGrid->m_aNodes, copy.m_aNodes);
    {
        CMessageBoxScript boxes;
        Click(pView, CPoint(pGrid->Node(4, 4).x + 4, pGrid->Node(4, 4).y + 5));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_STREQ(boxes.Boxes()[0].text, "Did not pick out the axis of revolution");
    }
    EXPECT_FALSE(pView->m_bDivPicked);
    EXPECT_EQ(pView->m_nDivAngle, 0);
}

TEST_F(GridTools, SetGridSizeRelaysTheLatticeAndRefusesCellsBelowOne)
{
    CCorvaneView* pView = OpenWide();
    ASSERT_NE(pView, nullptr);
    SquareBorder(pView, 40, 20, 160, 120);
    CGridMesh* pGrid = pView->m_aGrids[0];
    OnNextDialog<CSetGridDlg>([](CSetGridDlg& dlg) {
        EXPECT_EQ(dlg.GetDlgItemInt(IDC_GRID_WIDTH), 10u);
        EXPECT_EQ(dlg.GetDlgItemInt(IDC_GRID_HEIGHT), 10u);
        dlg.SetDlgItemText(IDC_GRID_WIDTH, "20");
        dlg.SetDlgItemText(IDC_GRID_HEIGHT, "25");
        dlg.SetDlgItemText(IDC_GRID_ANGLE, "30");
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    Command(ID_SET_GRID_SIZE);
    EXPECT_EQ(pGrid->m_nCellWidth, 20);
    EXPECT_EQ(pGrid->m_nCellHeight, 25);
    EXPECT_EQ(pGrid->m_nAngle, 30);
    EXPECT_TRUE(pGrid->HasLattice());
    int nInside = 0, nDrawn = 0;
    CountLattice(pView, pGrid, CRect(0, 0, 0, 0), nInside, nDrawn);
    EXPECT_GT(nDrawn, 200) << "the turned lattice is drawn";
    for (const char* bad : {"0", "-4"}) {
        OnNextDialog<CSetGridDlg>([bad](CSetGridDlg& dlg) {
            CMessageBoxScript boxes;
            dlg.SetDlgItemText(IDC_GRID_HEIGHT, bad);
            dlg.SendMessage(WM_COMMAND, IDOK);
            EXPECT_EQ(boxes.Boxes().size(), 1u) << bad;
            EXPECT_TRUE(CModalState::Running(dlg)) << bad;
            dlg.SetDlgItemText(IDC_GRID_HEIGHT, "25");
            dlg.SetDlgItemText(IDC_GRID_ANGLE, "264");
            dlg.SendMessage(WM_COMMAND, IDOK);
            EXPECT_EQ(boxes.Boxes().size(), 2u);
            EXPECT_TRUE(CModalState::Running(dlg));
            dlg.SendMessage(WM_COMMAND, IDCANCEL);
        });
        Command(ID_SET_GRID_SIZE);
    }
    EXPECT_EQ(pGrid->m_nCellHeight, 25);
    EXPECT_EQ(pGrid->m_nAngle, 30);
}

TEST_F(GridTools, ShowAndHideFollowTheCurrentGrid)
{
    CCorvaneView* pView = OpenWide();
    ASSERT_NE(pView, nullptr);
    Command(ID_SHOW_OUTLINE);
    EXPECT_EQ(UpdateState(ID_SHOW_OUTLINE).nCheck, 0);
    SquareBorder(pView, 10, 10, 60, 60);
    SquareBorder(pView, 100, 10, 150, 60);
    pView->m_aGrids[0]->m_bShowOutline = FALSE;
    EXPECT_EQ(UpdateState(ID_SHOW_OUTLINE).nCheck, 1);
    Command(ID_SHOW_OUTLINE);
    EXPECT_FALSE(pView->m_aGrids[0]->m_bShowOutline);
    EXPECT_FALSE(pView->m_aGrids[1]->m_bShowOutline);
    EXPECT_EQ(UpdateState(ID_SHOW_OUTLINE).nCheck, 0);
    Command(ID_SHOW_GRID);
    EXPECT_TRUE(pView->m_aGrids[0]->m_bShowGrid);
    EXPECT_TRUE(pView->m_aGrids[1]->m_bShowGrid);
    EXPECT_EQ(UpdateState(ID_SHOW_GRID).nCheck, 1);
    // The adjust tool shows the outlines of the grids whose lattices are shown.
    Command(ID_ADJUST_FIGURE);
    EXPECT_TRUE(pView->m_aGrids[0]->m_bShowOutline);
    EXPECT_FALSE(pView->m_aGrids[0]->m_bShowGrid);
}

// What the tools did to the grids of a library style is what Save Grid writes and Read Grid
// brings back.
TEST_F(GridTools, EditedGridsAreSavedAndReadBackUnchanged)
{
    ASSERT_NE(Start(), nullptr);
    CDocument* pDoc = m_app.OpenDocumentFile(Des("style\\0\\wide\\style.bmp"));
    ASSERT_NE(pDoc, nullptr);
    CCorvaneView* pView = static_cast<CCorvaneDoc*>(pDoc)->GetStyleView();
    ASSERT_NE(pView, nullptr);
    m_pFrame->m_pActiveView = pView;
    pView->m_dZoom = 1.0;
    const INT_PTR nBefore = pView->m_aGrids.GetSize();
    Border(pView, {CPoint(10, 10), CPoint(90, 12), CPoint(95, 80), CPoint(12, 85)});
    ASSERT_EQ(pView->m_aGrids.GetSize(), nBefore + 1);
    CGridMesh* pGrid = pView->m_pGrid;
    Command(ID_ADJUST_BOTH);
    const GridPoint node = pGrid->Node(3, 3);
    Drag(pView, {At(node), CPoint(node.x + 2, node.y - 3)});
    Command(ID_INSERT_VERTICAL);
    Click(pView, CPoint(50, 50));
    Command(ID_ADJUST_FIGURE);
    Click(pView, CPoint(50, 9), MK_CONTROL);
    pGrid->m_nDiaphaneity = 44;

    std::vector<GridRecord> before;
    for (INT_PTR i = 0; i < pView->m_aGrids.GetSize(); i++)
        before.push_back(pView->m_aGrids[i]->ToRecord());
    Command(ID_SAVE_GRID);
    const std::string bytes = AfxTestReadFile(Des("style\\0\\wide\\style.net"));
    std::vector<GridRecord> saved;
    ASSERT_EQ(ReadGridFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), saved), gridFileOk);
    Command(ID_READ_GRID);
    ASSERT_EQ(saved.size(), before.size());
    ASSERT_EQ(pView->m_aGrids.GetSize(), (INT_PTR)before.size());
    for (size_t i = 0; i < before.size(); i++) {
        const GridRecord back = pView->m_aGrids[(INT_PTR)i]->ToRecord();
        for (const GridRecord* r : {static_cast<const GridRecord*>(&saved[i]), &back}) {
            EXPECT_EQ(r->aOutline, before[i].aOutline) << i;
            EXPECT_EQ(r->aNodes, before[i].aNodes) << i;
            EXPECT_EQ(r->nCols, before[i].nCols) << i;
            EXPECT_EQ(r->nRows, before[i].nRows) << i;
            EXPECT_EQ(r->nCellWidth, before[i].nCellWidth) << i;
            EXPECT_EQ(r->nAngle, before[i].nAngle) << i;
            EXPECT_EQ(r->nDiaphaneity, before[i].nDiaphaneity) << i;
        }
    }
    EXPECT_EQ(before.back().aOutline.size(), 5u);
    EXPECT_EQ(before.back().nDiaphaneity, 44);
}

class SelectionKeys : public CToolFixture {};

TEST_F(SelectionKeys, ArrowsMirrorTheSelectionByDiaphaneityAndDeleteWhitens)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    auto paint = [&]() {
        Fill(pView, CRect(0, 0, 120, 90), RGB(255, 255, 255));
        Fill(pView, CRect(20, 10, 30, 30), RGB(200, 0, 0));
        Fill(pView, CRect(30, 10, 40, 30), RGB(0, 0, 200));
    };
    paint();
    Command(ID_TOOL_RECT_AREA);
    pView->m_rgnSelect.CreateRectRgn(20, 10, 40, 30);
    Params(100, 100);
    Key(pView, VK_LEFT);
    EXPECT_EQ(At(pView, 15, 20), RGB(255, 255, 255)) << "Diaphaneity 100 changes nothing";
    Params(100, 0);
    const int nSnapshots = pView->m_nSnapshotCount;
    Key(pView, VK_LEFT);
    EXPECT_EQ(pView->m_nSnapshotCount, nSnapshots + 1);
    EXPECT_EQ(At(pView, 15, 20), RGB(200, 0, 0));
    EXPECT_EQ(At(pView, 5, 20), RGB(0, 0, 200));
    EXPECT_EQ(At(pView, 25, 20), RGB(200, 0, 0)) << "the selection stays";
    EXPECT_TRUE(pView->GetDocument()->IsModified());
    paint();
    Params(100, 50);
    Key(pView, VK_DOWN);
    EXPECT_EQ(At(pView, 25, 45), RGB(228, 128, 128)) << "half and half";

    // A mirror beyond the picture's edge writes only what lies inside.
    paint();
    Params(100, 0);
    pView->m_rgnSelect.DeleteObject();
    pView->m_rgnSelect.CreateRectRgn(5, 10, 40, 30);
    Key(pView, VK_LEFT);
    EXPECT_EQ(At(pView, 0, 20), RGB(255, 255, 255));
    Key(pView, VK_UP);
    EXPECT_EQ(At(pView, 25, 0), RGB(200, 0, 0));

    Key(pView, VK_DELETE);
    EXPECT_EQ(At(pView, 25, 20), RGB(255, 255, 255));
    EXPECT_EQ(At(pView, 35, 20), RGB(255, 255, 255));
    pView->m_rgnSelect.DeleteObject();
}

} // namespace
