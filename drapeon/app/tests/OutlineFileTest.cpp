// Outlines and grids in the running program: single outline files read into the frame's scene
// (shared points and grids, hostile files taken back with one message each), equal grids, the
// scene's points kept while anything holds them, bindings when the frame deletes objects, and a
// grid drawn and scaled in the view.
#include "DrapeonTesting.h"

#include "DrapeonDoc.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "OutlinePart.h"
#include "core/tests/SceneDoubles.h"

#include "testing/fwtesting.h"

namespace {

class OutlineFile : public CDrapeonProgramTest {
protected:
    // Points of the frame, row by row.
    CPointNet FramePoints(const std::vector<std::vector<std::pair<float, float>>>& rows)
    {
        CPointNet net;
        for (const auto& row : rows) {
            net.emplace_back();
            for (auto xy : row) {
                CControlPoint* p = new CControlPoint(FlatPoint(xy.first, xy.second));
                Frame()->AddPoint(p);
                net.back().push_back(p);
            }
        }
        return net;
    }
    // A grid of the frame over the points.
    CFabricGrid* FrameGrid(const CPointNet& net)
    {
        CFabricGrid* pGrid = new CFabricGrid;
        Frame()->AddGrid(pGrid);
        pGrid->m_net = net;
        pGrid->BuildPatches();
        return pGrid;
    }
    // The record of a square outline on the frame's points (-40 .. 40), bound to a grid over
    // them; both stay in the frame.
    std::string SquareRecord(CFabricGrid** ppGrid = nullptr)
    {
        CPointNet corners = FramePoints({{{-40, 40}, {40, 40}}, {{-40, -40}, {40, -40}}});
        COutlinePart* pOutline = new COutlinePart;
        Frame()->AddOutline(pOutline);
        pOutline->SetPoints({corners[1][0], corners[1][1], corners[0][1], corners[0][0]});
        CFabricGrid* pGrid = FrameGrid(corners);
        pOutline->SetGrid(pGrid);
        pOutline->GetFabric()->SetPicture(QuadrantPicture());
        if (ppGrid != nullptr)
            *ppGrid = pGrid;
        CString path = m_dir / "write.pat";
        {
            CFile file(path, CFile::modeCreate | CFile::modeWrite);
            pOutline->Write(&file);
        }
        return AfxTestReadFile(path);
    }
    COutlinePart* ReadFile(const std::string& bytes)
    {
        CString path = m_dir / "in.pat";
        EXPECT_TRUE(AfxTestWriteFile(path, bytes));
        CFile file(path, CFile::modeRead);
        return Frame()->ReadOutlineFile(&file);
    }

    CTempFolder m_dir;
};

TEST_F(OutlineFile, AnOutlineFileJoinsTheSceneSharingItsPointsAndGrid)
{
    CFabricGrid* pGrid = nullptr;
    const std::string bytes = SquareRecord(&pGrid);
    const int nPoints = Frame()->GetPointCount();
    COutlinePart* pRead = ReadFile(bytes);
    ASSERT_NE(pRead, nullptr);
    EXPECT_TRUE(m_boxes->Boxes().empty());
    EXPECT_EQ(Frame()->GetOutlineCount(), 2);
    EXPECT_EQ(Frame()->GetOutline(1), pRead);
    EXPECT_EQ(Frame()->GetPointCount(), nPoints);
    EXPECT_EQ(pRead->m_points, Frame()->GetOutline(0)->m_points);
    EXPECT_EQ(Frame()->GetGridCount(), 1);
    EXPECT_EQ(pRead->GetGrid(), pGrid);
    EXPECT_EQ(std::count(pGrid->m_boundOutlines.begin(), pGrid->m_boundOutlines.end(), pRead), 1);
    EXPECT_EQ(pRead->GetFabricCount(), 1);
    EXPECT_NE(pRead->GetFabric()->GetPicture(), nullptr);
    EXPECT_TRUE(pRead->GetFabric()->HasTexture());
}

TEST_F(OutlineFile, TheFrameFindsEqualGrids)
{
    int index = -1;
    EXPECT_FALSE(Frame()->FindGrid(nullptr, index));
    CFabricGrid* a = FrameGrid(FramePoints({{{0, 0}, {10, 0}}, {{0, -10}, {10, -10}}}));
    CFabricGrid* b = FrameGrid(FramePoints({{{0, 0}, {20, 0}}, {{0, -10}, {20, -10}}}));
    CFabricGrid probe;
    probe.m_net = b->m_net;
    ASSERT_TRUE(Frame()->FindGrid(&probe, index));
    EXPECT_EQ(index, 1);
    ASSERT_TRUE(Frame()->FindGrid(a, index));
    EXPECT_EQ(index, 0);
    CFabricGrid empty;
    EXPECT_FALSE(Frame()->FindGrid(&empty, index));
    probe.m_net.clear();
}

TEST_F(OutlineFile, HostileFilesAreTakenBackWithOneMessageEach)
{
    const std::string bytes = SquareRecord();
    // The design gains a point the file does not know, selected.
    CControlPoint* pOwn = new CControlPoint(FlatPoint(70, 70));
    pOwn->m_bSelected = 1;
    Frame()->AddPoint(pOwn);
    const size_t kPoints = 16, kHasGrid = 20 + 4 * 96, kGrid = kHasGrid + 4;
    const DamagedFiles damaged =
        PatchesAndCuts(bytes, {
                                  {"negative points", kPoints, -1},
                                  {"huge points", kPoints, 0x7FFFFFFF},
                                  {"points beyond the file", kPoints, 100000 / 96},
                                  {"a grid with huge rows", kGrid + 28, 0x7FFFFFFF},
                                  {"a grid with ragged rows", kGrid + 32 + 4 + 2 * 96, 5},
                                  {"huge fabrics in the grid", kGrid + 32 + 2 * (4 + 2 * 96) + 4, 0x7FFFFFFF},
                              });
    const CFabricGrid* pGrid = Frame()->GetGrid(0);
    const std::vector<COutlinePart*> bound = pGrid->m_boundOutlines;
    ExpectDamagedFilesTakenBack(
        damaged, [&](const std::string& b) { return ReadFile(b) != nullptr; },
        [&](const CString& text) {
            // The file error's own text, naming the file.
            EXPECT_NE(text.Find("in.pat"), -1) << (LPCTSTR)text;
            EXPECT_EQ(pGrid->m_boundOutlines, bound);
            EXPECT_EQ(pOwn->m_bSelected, 1);
        });
}

TEST_F(OutlineFile, FlippedBitsEitherReadOrAreTakenBack)
{
    auto read = [&](const std::string& b) { return ReadFile(b) != nullptr; };
    ExpectFlippedBitsReadOrTakenBack(SquareRecord(), 13, read);
}

TEST_F(OutlineFile, ADeletedNetLineKeepsThePointsOthersHold)
{
    CPointNet net = FramePoints({{{0, 0}, {10, 0}, {20, 0}},
                                 {{0, -10}, {10, -10}, {20, -10}},
                                 {{0, -20}, {10, -20}, {20, -20}}});
    CFabricGrid* pGrid = FrameGrid(net);
    // Another grid holds the first point of row 1, an outline the second; the third is free.
    CPointNet others = FramePoints({{{40, 0}}, {{40, -10}}});
    FrameGrid({{net[1][0], others[0][0]}, {others[1][0], others[1][0]}});
    COutlinePart* pOutline = new COutlinePart;
    Frame()->AddOutline(pOutline);
    pOutline->SetPoints({net[1][1], others[0][0], others[1][0]});
    CLayer layer;
    View()->m_pSelLayer = &layer;
    const int nPoints = Frame()->GetPointCount();
    ASSERT_TRUE(pGrid->DeleteNetLineAt(ClickAt(15, -10)));
    View()->m_pSelLayer = nullptr;
    EXPECT_EQ(Frame()->GetPointCount(), nPoints - 1);
    EXPECT_TRUE(Frame()->HasPoint(net[1][0]));
    EXPECT_TRUE(Frame()->HasPoint(net[1][1]));
    EXPECT_FALSE(Frame()->HasPoint(net[1][2]));
    EXPECT_TRUE(Frame()->IsPointHeld(net[1][0]));
    ASSERT_EQ(pGrid->m_net.size(), 2u);
    pGrid->BuildPatches();
    EXPECT_EQ(pGrid->GetPatchCount(), 2);
}

TEST_F(OutlineFile, DeletingObjectsUnbindsThem)
{
    CFabricGrid* pGrid = nullptr;
    SquareRecord(&pGrid);
    COutlinePart* pOutline = Frame()->GetOutline(0);
    ASSERT_EQ(pOutline->GetGrid(), pGrid);
    Frame()->RemoveSceneItem(0, CMainFrame::itemGrid);
    EXPECT_EQ(pOutline->GetGrid(), nullptr);
    CFabricGrid* pOther = nullptr;
    SquareRecord(&pOther);
    Frame()->GetOutline(0)->SetGrid(pOther);
    ASSERT_EQ(pOther->m_boundOutlines.size(), 2u);
    Frame()->RemoveSceneItem(0, CMainFrame::itemOutline);
    EXPECT_EQ(pOther->m_boundOutlines.size(), 1u);
    Frame()->ClearScene();
    EXPECT_EQ(Frame()->GetGridCount(), 0);
}

TEST_F(OutlineFile, ASelectedGridIsDrawnAndScaledInTheView)
{
    CPointNet net = FramePoints({{{-50, 50}, {50, 50}}, {{-50, -50}, {50, -50}}});
    CFabricGrid* pGrid = FrameGrid(net);
    pGrid->SetSelected(1);
    pGrid->SetFabricShown(1);
    Frame()->m_crBackground = RGB(255, 255, 255);
    View()->Render();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    pGrid->Draw();
    glFinish();
    int w = View()->m_cxClient, h = View()->m_cyClient;
    CCaptureDib& capture = View()->m_captureDib;
    // The DC the context renders into: under Wine the frame bitmap's, not the window's.
    ASSERT_TRUE(capture.Capture(CDC::FromHandle(View()->GLDC()), 0, 0, w, h));
    auto at = [&](int x, int y) { // window pixel (y down) in the bottom-up rows
        const BYTE* p = capture.m_pBits + (size_t)(h - 1 - y) * ((w * 3 + 3) & ~3) + 3 * x;
        return RGB(p[2], p[1], p[0]);
    };
    // Somewhere across the left edge the line is blue.
    CPoint edge = View()->ModelToWindow(-50, 20, 1);
    bool bBlue = false;
    for (int dx = -2; dx <= 2; dx++)
        bBlue = bBlue || at(edge.x + dx, edge.y) == RGB(0, 0, 255);
    EXPECT_TRUE(bBlue);
    CPoint inside = View()->ModelToWindow(0, 20, 1);
    EXPECT_EQ(at(inside.x, inside.y), RGB(255, 255, 255));

    // The transform tool: the document is modified and the frame shows the handle's cursor.
    g_pDoc->SetModifiedFlag(FALSE);
    pGrid->SetTransformMode(1);
    pGrid->OnTransformLButtonDown(ClickAt(30, 30)); // on no handle of the box not yet set
    pGrid->OnTransformLButtonDown(ClickAt(50, 0));  // handle 4
    pGrid->OnTransformMouseMove(ClickAt(75, 0));
    EXPECT_EQ(Frame()->m_hToolCursor, ::LoadCursor(nullptr, IDC_SIZEWE));
    EXPECT_FALSE(g_pDoc->IsModified());
    pGrid->OnTransformLButtonDown(ClickAt(0, 0));
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_EQ(net[0][1]->m_fX, 75);
    EXPECT_EQ(net[1][0]->m_fX, -50);
}

} // namespace
