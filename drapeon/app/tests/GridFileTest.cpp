// Single grid files in the running program: what the frame reads into its scene, the damaged
// files that are taken back without touching the rest of the design, and the fabric a read
// grid draws in the view.
#include "DrapeonTesting.h"

#include "FabricGrid.h"
#include "GridPatch.h"

#include "testing/fwtesting.h"

namespace {

class GridFile : public CDrapeonProgramTest {
protected:
    // The record of a grid over the points given, row by row, with the four-colour fabric
    // stretched once over it.
    std::string GridRecord(std::vector<std::vector<CControlPoint>> rows, int nMode)
    {
        CFabricGrid grid;
        for (auto& row : rows) {
            grid.m_net.emplace_back();
            for (CControlPoint& p : row)
                grid.m_net.back().push_back(&p);
        }
        grid.m_nMappingMode = nMode;
        CFabricTexture* pFabric = grid.GetCurrentFabric();
        pFabric->SetPicture(QuadrantPicture());
        pFabric->m_bLevelAssort = pFabric->m_bVerticalAssort = 0;
        CString path = m_dir / "write.grd";
        {
            CFile file(path, CFile::modeCreate | CFile::modeWrite);
            grid.Write(&file);
        }
        grid.m_net.clear(); // the points are the caller's
        return AfxTestReadFile(path);
    }
    std::string SquareRecord(int nMode)
    {
        return GridRecord({{FlatPoint(-40, 40), FlatPoint(40, 40)}, {FlatPoint(-40, -40), FlatPoint(40, -40)}},
                          nMode);
    }
    // Reads a grid file through the frame; null after the frame's message.
    CFabricGrid* ReadFile(const std::string& bytes)
    {
        CString path = m_dir / "in.grd";
        EXPECT_TRUE(AfxTestWriteFile(path, bytes));
        CFile file(path, CFile::modeRead);
        return Frame()->ReadGridFile(&file);
    }
    COLORREF ModelPixel(float x, float y)
    {
        CPoint p = View()->ModelToWindow(x, y, 1);
        return ReadPixel(p.x, p.y);
    }
    // A grid's list drawn over the rendered, empty design.
    void DrawOverDesign(CFabricGrid* pGrid, COLORREF background)
    {
        Frame()->m_crBackground = background;
        View()->Render();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor4f(1, 1, 1, 1);
        pGrid->CallList();
        glFinish();
    }

    CTempFolder m_dir;
};

TEST_F(GridFile, AGridFileJoinsTheSceneSharingItsPoints)
{
    CControlPoint* pShared = new CControlPoint(FlatPoint(-40, 40));
    pShared->m_bSelected = 1;
    Frame()->AddPoint(pShared);
    CFabricGrid* pGrid = ReadFile(SquareRecord(8));
    ASSERT_NE(pGrid, nullptr);
    EXPECT_TRUE(m_boxes->Boxes().empty());
    EXPECT_EQ(Frame()->GetGridCount(), 1);
    EXPECT_EQ(Frame()->GetGrid(0), pGrid);
    EXPECT_EQ(Frame()->GetPointCount(), 4); // one shared, three new
    EXPECT_EQ(pGrid->m_net[0][0], pShared);
    for (int i = 0; i < 2; i++)
        for (int k = 0; k < 2; k++)
            EXPECT_TRUE(Frame()->HasPoint(pGrid->m_net[i][k]));
    // No layer uses the corners: they became curve points, in the frame's list too.
    EXPECT_EQ(pShared->m_nType, CControlPoint::pointCurve);
    EXPECT_EQ(pGrid->GetPatchCount(), 1);
    EXPECT_TRUE(glIsList(pGrid->m_nDisplayList));
    // A deleted grid leaves the frame's points deselected.
    Frame()->RemoveSceneItem(0, CMainFrame::itemGrid);
    EXPECT_EQ(pShared->m_bSelected, 0);
}

TEST_F(GridFile, PatchCornersTheSelectedLayerDoesNotUseBecomeCurvePoints)
{
    CControlPoint* corners[4];
    for (int i = 0; i < 4; i++) {
        corners[i] = new CControlPoint(10.0f * i, 0, 0);
        Frame()->AddPoint(corners[i]);
        ASSERT_EQ(corners[i]->m_nType, CControlPoint::pointCorner);
    }
    CGridPatch patch;
    patch.SetCorners(corners);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(Frame()->GetPoint(i)->m_nType, CControlPoint::pointCurve) << i;
    EXPECT_FALSE(View()->SelectedLayerHasPoint(corners[0]));
}

TEST_F(GridFile, DamagedFilesAreTakenBackAndLeaveTheDesignAsItWas)
{
    // A design with a point the file shares and a grid of its own.
    CControlPoint* pShared = new CControlPoint(FlatPoint(40, 40));
    pShared->m_bSelected = 1;
    Frame()->AddPoint(pShared);
    ASSERT_NE(ReadFile(GridRecord({{FlatPoint(0, 0), FlatPoint(9, 0)}, {FlatPoint(0, -9), FlatPoint(9, -9)}}, 8)),
              nullptr);
    const std::string bytes = SquareRecord(8);
    const size_t kRow0 = 32, kRow1 = 32 + 4 + 2 * 96, kEdge = kRow1 + 4 + 2 * 96, kFabrics = kEdge + 4;
    const DamagedFiles damaged = PatchesAndCuts(bytes, {
                                                           {"negative rows", 28, -2},
                                                           {"negative points", kRow0, -1},
                                                           {"ragged rows", kRow1, 1},
                                                           {"negative edge points", kEdge, -1},
                                                           {"negative fabrics", kFabrics, -1},
                                                           {"huge rows", 28, 0x7FFFFFFF},
                                                           {"huge points", kRow0, 0x40000000},
                                                           {"huge edge points", kEdge, 0x7FFFFFFF},
                                                           {"huge fabrics", kFabrics, 0x7FFFFFFF},
                                                       });
    const CControlPoint sharedBefore = *pShared;
    ExpectDamagedFilesTakenBack(
        damaged, [&](const std::string& b) { return ReadFile(b) != nullptr; },
        [&](const CString& text) {
            EXPECT_EQ(text, CString("read grid error"));
            EXPECT_TRUE(pShared->Equals(sharedBefore));
            EXPECT_EQ(pShared->m_nType, sharedBefore.m_nType);
            EXPECT_EQ(pShared->m_bSelected, 1);
        });
}

TEST_F(GridFile, FlippedBitsEitherReadOrAreTakenBack)
{
    auto read = [&](const std::string& b) { return ReadFile(b) != nullptr; };
    ExpectFlippedBitsReadOrTakenBack(SquareRecord(8), 11, read);
}

TEST_F(GridFile, ARollbackDeletesObjectsBeforePoints)
{
    Frame()->AddPoint(new CControlPoint(1, 1, 0));
    CMainFrame::CSceneMark mark = Frame()->MarkScene();
    CFabricGrid* pGrid = ReadFile(SquareRecord(8));
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(Frame()->GetPointCount(), 5);
    // The grid's destructor still finds its points in the list.
    pGrid->m_net[0][0]->m_bSelected = 1;
    Frame()->RollBackScene(mark);
    EXPECT_EQ(Frame()->GetGridCount(), 0);
    EXPECT_EQ(Frame()->GetPointCount(), 1);
    EXPECT_EQ(Frame()->GetPoint(0)->m_fX, 1);
}

TEST_F(GridFile, AReadGridShowsItsFabricInTheView)
{
    CFabricGrid* pGrid = ReadFile(SquareRecord(8));
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(pGrid->GetMappingMode(), 8);
    DrawOverDesign(pGrid, RGB(255, 255, 255));
    EXPECT_EQ(ModelPixel(-20, 20), RGB(255, 0, 0));
    EXPECT_EQ(ModelPixel(20, 20), RGB(0, 255, 0));
    EXPECT_EQ(ModelPixel(-20, -20), RGB(0, 0, 255));
    EXPECT_EQ(ModelPixel(20, -20), RGB(128, 128, 128));
    EXPECT_EQ(ModelPixel(60, 0), RGB(255, 255, 255));
    EXPECT_EQ(ModelPixel(0, -60), RGB(255, 255, 255));
}

TEST_F(GridFile, AReadDrapedGridMultipliesWhatLiesBelow)
{
    CFabricGrid* pGrid = ReadFile(SquareRecord(7));
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(pGrid->GetMappingMode(), 7);
    DrawOverDesign(pGrid, RGB(200, 200, 100));
    auto about = [](COLORREF a, int r, int g, int b) {
        return abs(GetRValue(a) - r) <= 1 && abs(GetGValue(a) - g) <= 1 && abs(GetBValue(a) - b) <= 1;
    };
    EXPECT_TRUE(about(ModelPixel(-20, 20), 200, 0, 0));
    EXPECT_TRUE(about(ModelPixel(20, 20), 0, 200, 0));
    EXPECT_TRUE(about(ModelPixel(-20, -20), 0, 0, 100));
    EXPECT_TRUE(about(ModelPixel(20, -20), 100, 100, 50));
    EXPECT_EQ(ModelPixel(60, 0), RGB(200, 200, 100));
}

} // namespace
