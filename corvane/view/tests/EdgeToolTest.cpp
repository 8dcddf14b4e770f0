// The modify-edge tool driven by mouse messages to a real view: a handle stretches the
// picture under the grid into the new box, clipped to the new outline; a click beside the
// handles does nothing; the handles come back with the tool.
#include "ToolFixture.h"

#include "OutlineEdit.h"

#include <vector>

namespace {

class EdgeTool : public CToolFixture {
protected:
    // A red square on white under a grid of the same square, the tool chosen.
    CCorvaneView* OpenSquare()
    {
        CCorvaneView* pView = Open(120, 90);
        if (pView == nullptr)
            return nullptr;
        Fill(pView, CRect(20, 20, 40, 40), RGB(200, 0, 0));
        Command(ID_TOOL_DRAW_BORDER);
        for (CPoint p : {CPoint(20, 20), CPoint(40, 20), CPoint(40, 40), CPoint(20, 40)})
            Click(pView, p);
        RightClick(pView, CPoint(20, 40));
        Command(ID_TOOL_MODIFY_EDGE);
        return pView;
    }
    // The view's own repaint into a bitmap of its client size.
    static COLORREF Painted(CCorvaneView* pView, CPoint pt)
    {
        CRect rc;
        pView->GetClientRect(&rc);
        CClientDC screen(pView);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bmp;
        bmp.CreateCompatibleBitmap(&screen, rc.Width(), rc.Height());
        CBitmap* pOld = dc.SelectObject(&bmp);
        pView->OnPrepareDC(&dc);
        pView->OnDraw(&dc);
        dc.SetViewportOrg(0, 0);
        const COLORREF cr = dc.GetPixel(pt.x, pt.y);
        dc.SelectObject(pOld);
        return cr;
    }
};

TEST_F(EdgeTool, ACornerDraggedOutStretchesThePictureIntoTheNewOutline)
{
    CCorvaneView* pView = OpenSquare();
    ASSERT_NE(pView, nullptr);
    ASSERT_EQ(pView->m_aGrids.GetSize(), 1);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolModifyEdge);
    EXPECT_TRUE(pView->m_pGrid->m_bShowOutline);
    EXPECT_EQ(pView->HitStretchHandle(41, 38), handleBottomRight);
    EXPECT_EQ(pView->HitStretchHandle(30, 20), handleTop);
    EXPECT_EQ(pView->HitStretchHandle(30, 30), -1);
    const int nSnapshots = pView->m_nSnapshotCount;
    Drag(pView, {CPoint(40, 40), CPoint(50, 50), CPoint(60, 60)});
    EXPECT_EQ(pView->m_nSnapshotCount, nSnapshots + 1);
    EXPECT_EQ(pView->m_pGrid->m_aOutline, (std::vector<GridPoint>{{20, 20}, {60, 20}, {60, 60}, {20, 60}}));
    EXPECT_EQ(pView->m_nHitCode, -1);
    EXPECT_EQ(pView->m_sizeEdgePiece, CSize(0, 0));
    for (CPoint p : {CPoint(25, 25), CPoint(50, 50), CPoint(55, 25), CPoint(25, 55)})
        EXPECT_EQ(At(pView, p.x, p.y), RGB(200, 0, 0)) << p.x << "," << p.y;
    // Outside the new outline the picture keeps its pixels.
    for (CPoint p : {CPoint(70, 70), CPoint(10, 10), CPoint(15, 40), CPoint(90, 30)})
        EXPECT_EQ(At(pView, p.x, p.y), RGB(255, 255, 255)) << p.x << "," << p.y;
    EXPECT_TRUE(pView->GetDocument()->IsModified());
}

TEST_F(EdgeTool, AClickBesideTheHandlesChangesNothing)
{
    CCorvaneView* pView = OpenSquare();
    ASSERT_NE(pView, nullptr);
    pView->GetDocument()->SetModifiedFlag(FALSE);
    const int nSnapshots = pView->m_nSnapshotCount;
    const std::vector<GridPoint> outline = pView->m_pGrid->m_aOutline;
    Drag(pView, {CPoint(80, 80), CPoint(100, 85)});
    EXPECT_EQ(pView->m_nSnapshotCount, nSnapshots);
    EXPECT_EQ(pView->m_pGrid->m_aOutline, outline);
    EXPECT_EQ(At(pView, 30, 30), RGB(200, 0, 0));
    EXPECT_EQ(At(pView, 45, 45), RGB(255, 255, 255));
    EXPECT_FALSE(pView->GetDocument()->IsModified());

    // An outline too short to be sampled has no handle to hold.
    pView->m_pGrid->m_aOutline.resize(2);
    Drag(pView, {CPoint(40, 40), CPoint(60, 60)});
    EXPECT_EQ(pView->m_nSnapshotCount, nSnapshots);
    EXPECT_EQ(At(pView, 50, 50), RGB(255, 255, 255));
}

TEST_F(EdgeTool, LeavingTheToolHidesTheOutlineAndComingBackRedrawsTheHandles)
{
    CCorvaneView* pView = OpenSquare();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(UpdateState(ID_TOOL_MODIFY_EDGE).nCheck, 1);
    EXPECT_TRUE(pView->m_bEdgeMode);
    EXPECT_EQ(Painted(pView, CPoint(38, 38)), RGB(0, 0, 0)) << "the bottom-right handle";
    Command(ID_TOOL_PENCIL);
    EXPECT_EQ(UpdateState(ID_TOOL_MODIFY_EDGE).nCheck, 0);
    EXPECT_FALSE(pView->m_bEdgeMode);
    EXPECT_FALSE(pView->m_pGrid->m_bShowOutline);
    EXPECT_EQ(Painted(pView, CPoint(38, 38)), RGB(200, 0, 0));
    Command(ID_TOOL_MODIFY_EDGE);
    EXPECT_TRUE(pView->m_pGrid->m_bShowOutline);
    EXPECT_EQ(Painted(pView, CPoint(38, 38)), RGB(0, 0, 0));
    // The right button leaves the tool.
    RightClick(pView, CPoint(5, 5));
    EXPECT_EQ(m_pFrame->m_nCurTool, toolFloating);
}

} // namespace
