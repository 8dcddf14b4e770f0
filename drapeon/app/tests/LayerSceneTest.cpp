// Layers in the running program: the scene block with its layer records (objects on shared
// points, bound and free grids, lines and buttons, the last layer selected, the same bytes
// again), hostile blocks, layer files read alone, the point lookups of readers, what holds a
// point, and the layers drawn in the view and on the screen.
#include "DrapeonTesting.h"

#include "ButtonAdornment.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "OutlinePart.h"
#include "ScreenShot.h"
#include "TopstitchLine.h"
#include "core/SceneBlock.h"

#include "testing/fwtesting.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

class LayerScene : public CDrapeonProgramTest {
protected:
    CControlPoint* P(float x, float y) { return AddFramePoint(x, y); }
    COutlinePart* FrameOutline(const CPointRow& points, COLORREF cr)
    {
        COutlinePart* p = new COutlinePart;
        Frame()->AddOutline(p);
        p->SetPoints(points);
        p->GetFabric()->m_crPlain = cr;
        p->LoadFabric("");
        return p;
    }
    CFabricGrid* FrameGrid(const CPointNet& net)
    {
        CFabricGrid* p = new CFabricGrid;
        Frame()->AddGrid(p);
        p->m_net = net;
        p->BuildPatches();
        return p;
    }
    CTopstitchLine* FrameLine(const CPointRow& points)
    {
        CTopstitchLine* p = new CTopstitchLine;
        Frame()->AddTopstitchLine(p);
        const StitchPair pattern[2] = {{1, 3}, {0, 2}};
        p->Assign(points, pattern, 2, 2);
        p->SetColour(RGB(0, 0, 160));
        return p;
    }
    CButtonAdornment* FrameButton(float x, float y, float r)
    {
        CButtonAdornment* p = new CButtonAdornment;
        Frame()->AddAdornment(p);
        p->m_fCentreX = x;
        p->m_fCentreY = y;
        p->m_fRadius = r;
        p->SetPlainColour(RGB(0, 150, 0));
        return p;
    }
    // Two layers. The first: a red square outline bound to a grid on its corners, which the
    // layer lists too, a free grid beside it, a line along the square's bottom and a button.
    // The second: a blue outline sharing two corners with the square and two with the free
    // grid, and a line. The objects are made in the order a read makes them, so that the
    // types of the shared points end as a read leaves them.
    void BuildScene()
    {
        CControlPoint *a = P(-60, -20), *b = P(-20, -20), *c = P(-20, 20), *d = P(-60, 20);
        CControlPoint *e = P(0, 20), *f = P(40, 20), *g = P(0, -20), *h = P(40, -20);
        CLayer* first = new CLayer;
        Frame()->AppendLayer(first);
        first->SetName("first part");
        COutlinePart* square = FrameOutline({a, b, c, d}, kRed);
        first->AddOutline(square);
        CFabricGrid* bound = FrameGrid({{d, c}, {a, b}});
        // As the share-grid tool binds it: the fabric built for the grid, then the mesh list.
        square->SetGrid(bound);
        square->LoadFabric("");
        square->BuildMeshList();
        first->AddGrid(bound);
        first->AddGrid(FrameGrid({{e, f}, {g, h}}));
        first->AddTopstitchLine(FrameLine({a, b}));
        first->AddAdornment(FrameButton(60, 0, 5));
        first->UpdateThumbnail();
        CLayer* second = new CLayer;
        Frame()->AppendLayer(second);
        second->SetName("第二层");
        second->AddOutline(FrameOutline({b, g, e, c}, kBlue));
        second->AddTopstitchLine(FrameLine({c, e}));
        second->UpdateThumbnail();
    }
    std::string WriteDesign()
    {
        CString path = m_dir / "design.scene";
        {
            CFile file(path, CFile::modeCreate | CFile::modeWrite);
            Frame()->WriteScene(&file);
        }
        return AfxTestReadFile(path);
    }
    void ReadDesign(const std::string& bytes)
    {
        CString path = m_dir / "read.scene";
        ASSERT_TRUE(AfxTestWriteFile(path, bytes));
        CFile file(path, CFile::modeRead);
        Frame()->ReadScene(&file);
    }
    // An open design is cleared before its scene block is read.
    void StartOver()
    {
        Frame()->ClearScene();
        View()->ResetDesign(1);
    }
    COLORREF ModelPixel(float x, float y)
    {
        CPoint p = View()->ModelToWindow(x, y, 1);
        return ReadPixel(p.x, p.y);
    }

    CTempFolder m_dir;
};

TEST_F(LayerScene, TheSceneBlockKeepsLayersWithTheirObjectsOnSharedPoints)
{
    BuildScene();
    // Saved as the user saw it: drawing a line makes its ends corner points.
    View()->Render();
    const std::string bytes = WriteDesign();
    scene::SceneFields fields;
    ASSERT_TRUE(scene::DecodeSceneFields((const uint8_t*)bytes.data(), bytes.size(), fields));
    EXPECT_EQ(fields.layerCount, 2);
    const int nPoints = Frame()->GetPointCount(), nGrids = Frame()->GetGridCount();

    StartOver();
    ReadDesign(bytes);
    EXPECT_TRUE(m_boxes->Boxes().empty());
    ASSERT_EQ(Frame()->GetLayerCount(), 2);
    EXPECT_EQ(Frame()->GetPointCount(), nPoints);
    EXPECT_EQ(Frame()->GetGridCount(), nGrids);
    EXPECT_EQ(Frame()->GetOutlineCount(), 2);
    EXPECT_EQ(Frame()->GetTopstitchCount(), 2);
    EXPECT_EQ(Frame()->GetAdornmentCount(), 1);
    EXPECT_EQ(Frame()->m_layerSlots.GetSize(), 2);
    EXPECT_EQ(View()->m_pSelLayer, Frame()->GetLayer(1)); // the last layer read
    EXPECT_EQ(Frame()->m_bLoading, 0);
    CLayer* first = Frame()->GetLayer(0);
    CLayer* second = Frame()->GetLayer(1);
    EXPECT_EQ(first->GetName(), CString("first part"));
    EXPECT_EQ(second->GetName(), CString("第二层"));
    ASSERT_EQ(first->GetOutlineCount(), 1);
    ASSERT_EQ(first->GetGridCount(), 2);
    COutlinePart* square = first->GetOutline(0);
    COutlinePart* other = second->GetOutline(0);
    // The points are shared again: across outlines, grids and lines, and across layers.
    EXPECT_EQ(other->GetPoint(0), square->GetPoint(1));
    EXPECT_EQ(other->GetPoint(3), square->GetPoint(2));
    EXPECT_EQ(other->GetPoint(1), first->GetGrid(1)->m_net[1][0]);
    EXPECT_EQ(first->GetTopstitchLine(0)->GetPoint(0), square->GetPoint(0));
    EXPECT_EQ(second->GetTopstitchLine(0)->GetPoint(1), other->GetPoint(2));
    // The bound grid is one grid, listed by the layer and bound to the outline.
    EXPECT_EQ(first->GetGrid(0), square->GetGrid());
    EXPECT_TRUE(first->GetGrid(0)->HasBoundOutlines());
    EXPECT_FALSE(first->GetGrid(1)->HasBoundOutlines());
    EXPECT_EQ(first->GetAdornment(0)->m_fCentreX, 60);
    // Written again, the design is the same bytes.
    const std::string again = WriteDesign();
    EXPECT_EQ(again.size(), bytes.size());
    size_t nDiffer = 0;
    while (nDiffer < again.size() && nDiffer < bytes.size() && again[nDiffer] == bytes[nDiffer])
        nDiffer++;
    EXPECT_EQ(nDiffer, bytes.size()) << "first difference at " << nDiffer;

    // And it is drawn: the read ended with a frame of the view. In this second frame the
    // bound grid's fabric comes after the first frame's free grid and lines: it keeps its own
    // colours.
    View()->Render();
    EXPECT_EQ(ModelPixel(-50, 0), kRed);
    EXPECT_EQ(ModelPixel(-5, 0), kBlue);
    EXPECT_EQ(ModelPixel(60, 0), RGB(0, 150, 0));
    EXPECT_EQ(ModelPixel(-40, 60), kWhite);
    // An invisible layer is not drawn.
    second->SetVisible(0);
    View()->Render();
    EXPECT_NE(ModelPixel(-5, 0), kBlue);
}

TEST_F(LayerScene, ABlockWithoutLayersChangesNoSelection)
{
    BuildScene();
    CLayer* pSelected = Frame()->GetLayer(0);
    View()->m_pSelLayer = pSelected;
    CMainFrame empty;
    CString path = m_dir / "empty.scene";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        empty.WriteScene(&file);
    }
    CFile file(path, CFile::modeRead);
    // Read on top of the design: no layer is added and the selection stays.
    Frame()->ReadScene(&file);
    EXPECT_TRUE(m_boxes->Boxes().empty());
    EXPECT_EQ(Frame()->GetLayerCount(), 2);
    EXPECT_EQ(View()->m_pSelLayer, pSelected);
}

TEST_F(LayerScene, HostileBlocksAreOneMessageAndLeaveAnEmptyScene)
{
    BuildScene();
    const std::string bytes = WriteDesign();
    int nRefused = 0, nRead = 0;
    // Reads the file as the open path does, on an emptied scene.
    auto check = [&](CFile& file, const std::string& name) {
        StartOver();
        m_boxes->Clear();
        Frame()->ReadScene(&file);
        ASSERT_LE(m_boxes->Boxes().size(), 1u) << name;
        if (m_boxes->Boxes().empty()) {
            nRead++;
            return;
        }
        nRefused++;
        EXPECT_EQ(m_boxes->Boxes()[0].text, CString("read file error")) << name;
        EXPECT_EQ(Frame()->GetLayerCount() + Frame()->GetPointCount() + Frame()->GetOutlineCount() +
                      Frame()->GetGridCount() + Frame()->GetTopstitchCount() + Frame()->GetAdornmentCount(),
                  0)
            << name;
        EXPECT_EQ(View()->m_pSelLayer, nullptr) << name;
    };
    // Every cut, shortest last: one file cut shorter each time.
    const CString path = m_dir / "cut.scene";
    ASSERT_TRUE(AfxTestWriteFile(path, bytes));
    size_t nHeap = 0;
    for (size_t n = bytes.size(); n-- > 0;) {
        CFile file(path, CFile::modeReadWrite | CFile::modeNoTruncate);
        file.SetLength(n);
        file.SeekToBegin();
        check(file, "cut at " + std::to_string(n));
        if (n == bytes.size() / 2) {
            StartOver();
            m_boxes->Clear();
            nHeap = HeapInUse();
        }
    }
    EXPECT_EQ(nRead, 0);
    // Most flips land in coordinates and read; each read draws a frame, so only some.
    for (size_t bit = 0; bit < bytes.size() * 8; bit += 89) {
        std::string flipped = bytes;
        flipped[bit / 8] ^= char(1 << (bit % 8));
        ASSERT_TRUE(AfxTestWriteFile(path, flipped));
        CFile file(path, CFile::modeRead);
        check(file, "bit " + std::to_string(bit));
    }
    EXPECT_GT(nRefused, 0);
    EXPECT_GT(nRead, 0);
    // The second half of the cuts and the flips found the heap as the first half left it.
    StartOver();
    m_boxes->Clear();
    EXPECT_LE(HeapInUse(), nHeap);
}

// A layer file read alone: a new layer whose objects join the scene, or the scene as before.
class LayerFile : public LayerScene {
protected:
    std::string LayerBytes(CLayer& layer)
    {
        CString path = m_dir / "part.lay";
        {
            CFile file(path, CFile::modeCreate | CFile::modeWrite);
            layer.Write(&file, TRUE);
        }
        return AfxTestReadFile(path);
    }
    CLayer* ReadLayer(const std::string& bytes)
    {
        CString path = m_dir / "in.lay";
        EXPECT_TRUE(AfxTestWriteFile(path, bytes));
        CFile file(path, CFile::modeRead);
        return Frame()->ReadLayerFile(&file);
    }
};

TEST_F(LayerFile, ALayerFileReadsIntoANewLayerOnTheScenesPoints)
{
    BuildScene();
    CLayer* first = Frame()->GetLayer(0);
    // The preview of the view goes to the layer, which keeps its own copy.
    View()->m_hPreviewDib = QuadrantPicture();
    first->SetPicture(View()->m_hPreviewDib);
    const std::string bytes = LayerBytes(*first);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\1\0\0\0", 4));
    View()->ResetDesign(1); // frees the preview
    EXPECT_EQ(LayerBytes(*first), bytes);

    const int nPoints = Frame()->GetPointCount(), nOutlines = Frame()->GetOutlineCount();
    CLayer* pRead = ReadLayer(bytes);
    ASSERT_NE(pRead, nullptr);
    std::unique_ptr<CLayer> read(pRead); // the open path inserts it; here it stays the test's
    EXPECT_TRUE(m_boxes->Boxes().empty());
    EXPECT_EQ(read->GetPicture(), nullptr);
    EXPECT_EQ(Frame()->GetLayerCount(), 2);
    EXPECT_EQ(Frame()->GetPointCount(), nPoints);
    EXPECT_EQ(Frame()->GetOutlineCount(), nOutlines + 1);
    EXPECT_EQ(read->GetOutline(0)->m_points, first->GetOutline(0)->m_points);
    EXPECT_EQ(read->GetName(), CString("first part"));
}

TEST_F(LayerFile, DamagedLayerFilesAreTakenBackWithOneMessage)
{
    BuildScene();
    CLayer* first = Frame()->GetLayer(0);
    first->SetPicture(QuadrantPicture());
    const std::string bytes = LayerBytes(*first);
    const size_t kCounts = 4 + 40 + 8 * 24 + 4;
    DamagedFiles damaged = PatchesAndCuts(bytes, {
                                                     {"outline count 100001", kCounts, 100001},
                                                     {"outline count -1", kCounts, -1},
                                                     {"a picture of 8 bits", 4 + 14, 8},
                                                 });
    // The scene test above takes every cut; here some are enough.
    DamagedFiles some;
    for (size_t i = 0; i < damaged.size(); i++)
        if (i < 3 || i % 7 == 0)
            some.push_back(damaged[i]);
    ExpectDamagedFilesTakenBack(
        some,
        [&](const std::string& b) {
            CLayer* p = ReadLayer(b);
            delete p;
            return p != nullptr;
        },
        [&](const CString& text) { EXPECT_EQ(text, CString("读文件出错")); });
}

TEST_F(LayerScene, ReadersShareTheFirstEqualPointOfTheList)
{
    // Two equal points in the list: a record's equal point is the first of them, in a read
    // through the index as outside one.
    CControlPoint* p1 = P(5, 5);
    CControlPoint* p2 = P(5, 5);
    CControlPoint probe = FlatPoint(5, 5);
    CControlPoint* pFound = nullptr;
    ASSERT_TRUE(Frame()->FindEqualPoint(&probe, pFound));
    EXPECT_EQ(pFound, p1);
    CTopstitchLine line;
    line.Assign({p2, P(9, 9)}, nullptr, 0, 1);
    CString path = m_dir / "line.rec";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        line.Write(&file);
    }
    CTopstitchLine* pRead = nullptr;
    CFile file(path, CFile::modeRead);
    ASSERT_TRUE(Frame()->ReadSingleObject(&file, nullptr, [&]() {
        pRead = new CTopstitchLine;
        Frame()->AddTopstitchLine(pRead);
        pRead->Read(&file);
        // A point the read adds is found by the next record.
        CControlPoint* pNew = new CControlPoint(FlatPoint(77, 77));
        Frame()->AddPoint(pNew);
        CControlPoint* pAgain = nullptr;
        CControlPoint probe77 = FlatPoint(77, 77);
        EXPECT_TRUE(Frame()->FindEqualPoint(&probe77, pAgain));
        EXPECT_EQ(pAgain, pNew);
    }));
    EXPECT_EQ(pRead->GetPoint(0), p1);
    EXPECT_EQ(pRead->GetPoint(1), line.GetPoint(1));
    // A point deleted while a read runs is never answered.
    CMainFrame::CPointIndexedRead indexed(*Frame());
    Frame()->RemoveSceneItem(Frame()->FindPointIndex(p1), CMainFrame::itemPoint);
    ASSERT_TRUE(Frame()->FindEqualPoint(&probe, pFound));
    EXPECT_EQ(pFound, p2);
    pRead->m_points.clear();
}

TEST_F(LayerScene, TopstitchLinesHoldTheirPoints)
{
    CControlPoint *a = P(0, 0), *b = P(10, 0);
    EXPECT_FALSE(Frame()->IsPointHeld(a));
    FrameLine({a, b});
    EXPECT_TRUE(Frame()->IsPointHeld(a));
    EXPECT_TRUE(Frame()->IsPointHeld(b));
    // The selected layer's outlines answer the panels, while the layer is visible.
    CLayer* layer = new CLayer;
    Frame()->AppendLayer(layer);
    layer->AddOutline(FrameOutline({a, b, P(0, 10)}, kRed));
    EXPECT_FALSE(View()->SelectedLayerHasPoint(a));
    View()->m_pSelLayer = layer;
    EXPECT_TRUE(View()->SelectedLayerHasPoint(a));
    layer->SetVisible(0);
    EXPECT_FALSE(View()->SelectedLayerHasPoint(a));
}

// What the user sees: a drawn design in the view on the screen.
class LayerSceneScreen : public LayerScene {};

TEST_F(LayerSceneScreen, ShowsTheLayersInTheView)
{
    BuildScene();
    Frame()->GetLayer(1)->GetOutline(0)->SetSelected(1);
    Frame()->GetLayer(1)->GetOutline(0)->SetNormalView(0);
    Frame()->GetLayer(0)->GetAdornment(0)->SetSelected(1);
    View()->Invalidate(FALSE);
    Pump();
    HWND hMain = Frame()->GetSafeHwnd();
    const CRect view = ClientRectOnScreen(View()->GetSafeHwnd());
    auto onScreen = [&](float x, float y) {
        CPoint p = View()->ModelToWindow(x, y, 1);
        return CPoint(view.left + p.x, view.top + p.y);
    };
    auto shows = [&](const CScreenShot& s) {
        Pump();
        return s.At(onScreen(-50, 0)) == kRed && s.At(onScreen(-5, 0)) == kBlue &&
               s.At(onScreen(60, 0)) == RGB(0, 150, 0) && s.At(onScreen(-40, 60)) == kWhite;
    };
    CScreenShot shot;
    CRect frame;
    ::GetWindowRect(hMain, &frame);
    EXPECT_TRUE(shot.CaptureUntil(hMain, shows)) << (LPCTSTR)shot.Report(frame, "drapeon-layers");
    shot.Save(AfxGetTempPath() + "tavo-screen-drapeon-layers.bmp");
}

} // namespace
