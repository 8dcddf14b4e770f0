// Single grid files in the running program: what the frame reads into its scene, the damaged
// files that are taken back without touching the rest of the design, and the fabric a read
// grid draws in the view.
#include "DrapeonTesting.h"

#include "FabricGrid.h"
#include "GridPatch.h"

#include "testing/fwtesting.h"

#include <malloc.h>

#include <cstring>

namespace {

void Put32(std::string& b, size_t offset, int32_t v) { memcpy(&b[offset], &v, 4); }

// Bytes of the C run-time heap in use: what the program's own objects hold.
size_t HeapInUse()
{
    _HEAPINFO info = {};
    size_t nUsed = 0;
    while (_heapwalk(&info) == _HEAPOK)
        if (info._useflag == _USEDENTRY)
            nUsed += info._size;
    return nUsed;
}

CControlPoint FlatPoint(float x, float y)
{
    CControlPoint p(x, y, 0);
    p.m_fLength1 = p.m_fLength2 = 0;
    p.UpdateHandles();
    return p;
}

// Everything the frame's lists hold, in order.
struct SceneSnapshot {
    std::vector<void*> items[6];
    explicit SceneSnapshot(const CMainFrame& f)
    {
        for (int i = 0; i < f.GetOutlineCount(); i++)
            items[0].push_back(f.GetOutline(i));
        for (int i = 0; i < f.GetGridCount(); i++)
            items[1].push_back(f.GetGrid(i));
        for (int i = 0; i < f.GetLayerCount(); i++)
            items[2].push_back(f.GetLayer(i));
        for (int i = 0; i < f.GetPointCount(); i++)
            items[3].push_back(f.GetPoint(i));
        for (int i = 0; i < f.GetTopstitchCount(); i++)
            items[4].push_back(f.GetTopstitchLine(i));
        for (int i = 0; i < f.GetAdornmentCount(); i++)
            items[5].push_back(f.GetAdornment(i));
    }
    bool operator==(const SceneSnapshot& o) const
    {
        for (int i = 0; i < 6; i++)
            if (items[i] != o.items[i])
                return false;
        return true;
    }
};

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
    std::vector<std::pair<std::string, std::string>> damaged;
    auto with = [&](const char* name, size_t offset, int32_t v) {
        std::string b = bytes;
        Put32(b, offset, v);
        damaged.push_back({name, b});
    };
    with("negative rows", 28, -2);
    with("negative points", kRow0, -1);
    with("ragged rows", kRow1, 1);
    with("negative edge points", kEdge, -1);
    with("negative fabrics", kFabrics, -1);
    with("huge rows", 28, 0x7FFFFFFF);
    with("huge points", kRow0, 0x40000000);
    with("huge edge points", kEdge, 0x7FFFFFFF);
    with("huge fabrics", kFabrics, 0x7FFFFFFF);
    for (size_t n = 0; n < bytes.size(); n++)
        damaged.push_back({"cut at " + std::to_string(n), bytes.substr(0, n)});

    const SceneSnapshot before(*Frame());
    const CControlPoint sharedBefore = *pShared;
    size_t nHeap[2] = {};
    // Twice over: the second round finds the heap as the first left it, so nothing leaks.
    for (int round = 0; round < 2; round++) {
        for (const auto& d : damaged) {
            SCOPED_TRACE(d.first);
            m_boxes->Clear();
            EXPECT_EQ(ReadFile(d.second), nullptr);
            ASSERT_EQ(m_boxes->Boxes().size(), 1u);
            EXPECT_EQ(m_boxes->Boxes()[0].text, CString("read grid error"));
            ASSERT_TRUE(SceneSnapshot(*Frame()) == before);
            EXPECT_TRUE(pShared->Equals(sharedBefore));
            EXPECT_EQ(pShared->m_nType, sharedBefore.m_nType);
            EXPECT_EQ(pShared->m_bSelected, 1);
        }
        m_boxes->Clear();
        nHeap[round] = HeapInUse();
    }
    EXPECT_EQ(nHeap[1], nHeap[0]);
}

TEST_F(GridFile, FlippedBitsEitherReadOrAreTakenBack)
{
    const std::string bytes = SquareRecord(8);
    const SceneSnapshot before(*Frame());
    int nRead = 0, nRefused = 0;
    for (size_t bit = 0; bit < bytes.size() * 8; bit += 11) {
        std::string flipped = bytes;
        flipped[bit / 8] ^= char(1 << (bit % 8));
        m_boxes->Clear();
        CMainFrame::CSceneMark mark = Frame()->MarkScene();
        if (ReadFile(flipped) != nullptr) {
            nRead++;
            EXPECT_TRUE(m_boxes->Boxes().empty()) << bit;
            Frame()->RollBackScene(mark);
        } else {
            nRefused++;
            EXPECT_EQ(m_boxes->Boxes().size(), 1u) << bit;
        }
        ASSERT_TRUE(SceneSnapshot(*Frame()) == before) << bit;
    }
    EXPECT_GT(nRead, 0);
    EXPECT_GT(nRefused, 0);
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
