// The layer: its lists, hit tests and point queries, its drawing and thumbnail, its record on
// files with the objects it nests (shared points, the bound grid listed twice, the picture of
// a *.lay file, damaged records), and the buttons it holds.
#include "GridTesting.h"

#include "ButtonAdornment.h"
#include "Layer.h"
#include "OutlinePart.h"
#include "SceneFrame.h"
#include "TopstitchLine.h"
#include "core/tests/SceneDoubles.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kPanel = 0xE9D4C5;

std::string Hex(const std::string& bytes)
{
    std::string s;
    char b[4];
    for (unsigned char c : bytes) {
        sprintf(b, "%02X", c);
        s += b;
    }
    return s;
}

class LayerTest : public GridTest {
protected:
    LayerTest()
    {
        SetSceneView(&m_view);
        SetSceneFrame(&m_store);
    }
    ~LayerTest() override
    {
        m_store.Clear();
        SetSceneFrame(nullptr);
        SetSceneView(nullptr);
    }
    CControlPoint* Corner(float x, float y)
    {
        CControlPoint* p = Point(x, y);
        p->m_nType = CControlPoint::pointCorner;
        return p;
    }
    // An outline of the store on corner points.
    COutlinePart* Outline(const CPointRow& points)
    {
        COutlinePart* p = new COutlinePart;
        m_store.AddOutline(p);
        p->SetPoints(points);
        return p;
    }
    CFabricGrid* Grid(const CPointNet& net)
    {
        CFabricGrid* p = new CFabricGrid;
        m_store.AddGrid(p);
        p->m_net = net;
        p->BuildPatches();
        return p;
    }
    CTopstitchLine* Line(const CPointRow& points)
    {
        CTopstitchLine* p = new CTopstitchLine;
        m_store.AddTopstitchLine(p);
        p->Assign(points, nullptr, 0, 1);
        p->Recompute();
        return p;
    }
    CButtonAdornment* Button(float x, float y, float r)
    {
        CButtonAdornment* p = new CButtonAdornment;
        m_store.AddAdornment(p);
        p->m_fCentreX = x;
        p->m_fCentreY = y;
        p->m_fRadius = r;
        return p;
    }
    // A layer's record, with its picture block or without.
    std::string Written(CLayer& layer, BOOL bWithPicture)
    {
        CString path = m_dir / "layer.lay";
        {
            CFile file(path, CFile::modeCreate | CFile::modeWrite);
            layer.Write(&file, bWithPicture);
        }
        return AfxTestReadFile(path);
    }
    bool Read(CLayer& layer, const std::string& bytes, BOOL bWithPicture)
    {
        CString path = m_dir / "in.lay";
        EXPECT_TRUE(AfxTestWriteFile(path, bytes));
        CFile file(path, CFile::modeRead);
        try {
            layer.Read(&file, bWithPicture);
        } catch (CFileException* e) {
            e->Delete();
            return false;
        }
        EXPECT_EQ(file.GetPosition(), file.GetLength());
        return true;
    }
    // The thumbnail's 70 x 70 pixels, top row first.
    static std::vector<COLORREF> ThumbnailPixels(const CLayer& layer)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), layer.GetThumbnail());
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 70; y++)
            for (int x = 0; x < 70; x++)
                pixels.push_back(dc.GetPixel(x, y));
        ::SelectObject(dc.GetSafeHdc(), hOld);
        return pixels;
    }
    static COLORREF ThumbnailPixel(const CLayer& layer, int x, int y) { return ThumbnailPixels(layer)[y * 70 + x]; }
    COLORREF At(float x, float y) const { return m_gl.ReadPixel((int)x, m_gl.Height() - 1 - (int)y); }

    CTestView m_view;
    CSceneObjectStore m_store;
};

TEST_F(LayerTest, ANewLayer)
{
    CLayer layer;
    EXPECT_EQ(layer.GetName(), CString("new part"));
    EXPECT_EQ(layer.IsVisible(), 1);
    EXPECT_EQ(layer.GetPicture(), nullptr);
    EXPECT_EQ(layer.GetBounds(), CRect(100000, 10000000, -10000000, -10000000));
    ASSERT_NE(layer.GetThumbnail(), nullptr);
    BITMAP bm = {};
    ASSERT_TRUE(::GetObjectW(layer.GetThumbnail(), sizeof bm, &bm));
    EXPECT_EQ(bm.bmWidth, 70);
    EXPECT_EQ(bm.bmHeight, 70);
    // "no outline" on the panel colour.
    EXPECT_EQ(ThumbnailPixel(layer, 0, 0), kPanel);
    EXPECT_EQ(ThumbnailPixel(layer, 69, 69), kPanel);
    const std::vector<COLORREF> pixels = ThumbnailPixels(layer);
    EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](COLORREF cr) { return cr != kPanel; }), 20);
    EXPECT_EQ(g_strFirstLayerName, CString("first layer"));
    EXPECT_EQ(g_strModalLayerName, CString("modal layer"));
    EXPECT_EQ(g_strBackgroundLayerName, CString("background layer"));
}

TEST_F(LayerTest, ListsAndDrawingOrder)
{
    CLayer layer;
    COutlinePart* a = Outline({Corner(0, 0), Corner(10, 0), Corner(0, 10)});
    COutlinePart* b = Outline({Corner(20, 0), Corner(30, 0), Corner(20, 10)});
    layer.AddOutline(a);
    layer.AddOutline(nullptr);
    EXPECT_EQ(layer.GetOutlineCount(), 1);
    layer.SwapOutlines(a, b); // b is not in the layer
    layer.SwapOutlines(a, a);
    EXPECT_EQ(layer.FindOutline(a), 0);
    layer.AddOutline(b);
    layer.SwapOutlines(a, b);
    EXPECT_EQ(layer.FindOutline(b), 0);
    EXPECT_EQ(layer.FindOutline(a), 1);
    layer.RemoveOutline(b);
    EXPECT_EQ(layer.FindOutline(b), -1);
    layer.RemoveOutline(b);
    EXPECT_EQ(layer.GetOutlineCount(), 1);
    CFabricGrid* g = Grid({{Corner(0, 20), Corner(10, 20)}, {Corner(0, 10), Corner(10, 10)}});
    EXPECT_EQ(layer.FindGrid(g), -1);
    layer.AddGrid(g);
    layer.AddGrid(nullptr);
    EXPECT_EQ(layer.GetGridCount(), 1);
    EXPECT_EQ(layer.GetGrid(1), nullptr);
    layer.RemoveGrid(g);
    EXPECT_EQ(layer.GetGridCount(), 0);
}

TEST_F(LayerTest, HitTestsAndPointQueries)
{
    CLayer layer;
    CControlPoint *p0 = Corner(0, 0), *p1 = Corner(40, 0), *p2 = Corner(0, 40);
    COutlinePart* lower = Outline({p0, p1, p2});
    COutlinePart* upper = Outline({Corner(10, 10), Corner(50, 10), Corner(10, 50)});
    layer.AddOutline(lower);
    layer.AddOutline(upper);
    int index = -1;
    ASSERT_TRUE(layer.HitOutline(ClickAt(30, 10.5f), &index));
    EXPECT_EQ(index, 1); // the topmost
    ASSERT_TRUE(layer.HitOutline(ClickAt(20, 0.5f), &index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(layer.HitOutline(ClickAt(70, 70), &index));

    CTopstitchLine* line = Line({p1, p2});
    layer.AddTopstitchLine(line);
    ASSERT_TRUE(layer.HitTopstitchLine(ClickAt(20, 20), &index));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(layer.LinesUsePoint(p1));
    EXPECT_FALSE(layer.LinesUsePoint(p0));
    p1->MoveBy(0, 5);
    layer.RecomputeLinesAtPoint(p1);
    EXPECT_EQ(line->m_curve.front().m_fY, 5);
    EXPECT_TRUE(layer.FindLineWithPoints({p1, p2}));
    EXPECT_FALSE(layer.FindLineWithPoints({p1})); // a prefix is not the line
    EXPECT_FALSE(layer.FindLineWithPoints({p2, p1}));

    CFabricGrid* free = Grid({{Corner(60, 90), Corner(90, 90)}, {Corner(60, 60), Corner(90, 60)}});
    free->MeasureTextureSize(&free->m_nTexWidth, &free->m_nTexHeight);
    layer.AddGrid(free);
    ASSERT_TRUE(layer.HitGrid(ClickAt(75, 75), &index));
    EXPECT_FALSE(layer.HitGrid(ClickAt(30, 30), &index));
    CControlPoint* corner = free->m_net[0][0];
    EXPECT_TRUE(layer.UsesPoint(corner));
    EXPECT_FALSE(layer.GridsUsePoint(corner)); // neither selected nor bound
    free->SetSelected(1);
    EXPECT_TRUE(layer.GridsUsePoint(corner));
    EXPECT_TRUE(layer.OutlinesUsePoint(p0));
    EXPECT_FALSE(layer.OutlinesUsePoint(corner));
    EXPECT_FALSE(layer.UsesPoint(nullptr));
    EXPECT_FALSE(layer.GridsUsePoint(nullptr));

    // An outline in edit view answers for the net of its grid.
    CFabricGrid* bound = Grid({{Corner(0, 40), Corner(40, 40)}, {Corner(0, 0), Corner(40, 0)}});
    lower->SetGrid(bound);
    CControlPoint* net = bound->m_net[0][1];
    EXPECT_FALSE(layer.OutlinesUsePoint(net));
    lower->SetNormalView(0);
    EXPECT_TRUE(layer.OutlinesUsePoint(net));
    EXPECT_TRUE(layer.GridsUsePoint(net));
    EXPECT_TRUE(layer.UsesPoint(net));

    CButtonAdornment* button = Button(80, 20, 5);
    layer.AddAdornment(button);
    ASSERT_TRUE(layer.HitAdornment(ClickAt(85, 20), &index)); // on the circle
    EXPECT_FALSE(layer.HitAdornment(ClickAt(85.1f, 20), &index));
}

TEST_F(LayerTest, TheThumbnailShowsTheOutlines)
{
    CLayer layer;
    layer.AddOutline(Outline({Corner(-50, -20), Corner(50, -20), Corner(50, 20), Corner(-50, 20)}));
    layer.UpdateThumbnail();
    EXPECT_TRUE(m_boxes.Boxes().empty());
    // 100 x 40 pixels into 70 across, centred from y 21.
    EXPECT_EQ(ThumbnailPixel(layer, 35, 21), RGB(0, 0, 0));
    EXPECT_EQ(ThumbnailPixel(layer, 35, 35), kPanel);
    EXPECT_EQ(ThumbnailPixel(layer, 35, 5), kPanel);
    // Outlines that collapse to one point are drawn at scale 1 in the middle: no division by
    // zero sends their points out of the square.
    CLayer dot;
    CControlPoint* p = Corner(5, 5);
    dot.AddOutline(Outline({p, p, p}));
    dot.UpdateThumbnail();
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(ThumbnailPixel(dot, 10, 10), kPanel);
}

TEST_F(LayerTest, DrawsOutlinesFreeGridsLinesAndButtons)
{
    CLayer layer;
    COutlinePart* outline = Outline({Corner(4, 4), Corner(30, 4), Corner(4, 30)});
    outline->GetFabric()->m_crPlain = RGB(255, 0, 0);
    outline->LoadFabric("");
    layer.AddOutline(outline);
    CTopstitchLine* line = Line({Corner(4.5f, 50.5f), Corner(60.5f, 50.5f)});
    line->SetColour(RGB(0, 0, 255));
    layer.AddTopstitchLine(line);
    CButtonAdornment* button = Button(48, 16, 6);
    button->SetPlainColour(RGB(0, 160, 0));
    layer.AddAdornment(button);
    m_gl.Clear(kWhite);
    glDepthFunc(GL_ALWAYS);
    const GLfloat white[4] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
    layer.Draw();
    glFinish();
    EXPECT_EQ(At(8, 8), RGB(255, 0, 0));
    EXPECT_EQ(At(26, 26), kWhite);
    EXPECT_EQ(At(30, 50.5f), RGB(0, 0, 255));
    EXPECT_EQ(At(48, 16), RGB(0, 160, 0));
    EXPECT_EQ(At(48, 23), kWhite);
    // A selected button is ringed in red.
    button->SetSelected(1);
    m_gl.Clear(kWhite);
    layer.Draw();
    glFinish();
    EXPECT_EQ(At(48, 16), RGB(0, 160, 0));
    bool bRing = false;
    for (float y = 20; y <= 23; y += 1)
        bRing = bRing || At(48, y) == RGB(255, 0, 0);
    EXPECT_TRUE(bRing);
}

TEST_F(LayerTest, AnEmptyLayerRecordAndItsName)
{
    CLayer layer;
    const std::string bytes = Written(layer, FALSE);
    EXPECT_EQ(Hex(bytes), "01000000" "00000000" "00000000" "00000000" "00000000" "09000000" "6E6577207061727400");
    // Read back and written again, however often, the name stays as it is.
    std::string again = bytes;
    for (int round = 0; round < 3; round++) {
        CLayer read;
        read.SetName("other");
        ASSERT_TRUE(Read(read, again, FALSE));
        EXPECT_EQ(read.GetName(), CString("new part"));
        again = Written(read, FALSE);
        EXPECT_EQ(again, bytes);
    }
    layer.SetName("衣领");
    layer.SetVisible(0);
    CLayer named;
    ASSERT_TRUE(Read(named, Written(layer, FALSE), FALSE));
    EXPECT_EQ(named.GetName(), CString("衣领"));
    EXPECT_EQ(named.IsVisible(), 0);
}

TEST_F(LayerTest, ALayerComesBackWithItsObjectsOnSharedPoints)
{
    CLayer layer;
    CControlPoint *a = Corner(0, 0), *b = Corner(40, 0), *c = Corner(40, 40), *d = Corner(0, 40);
    COutlinePart* outline = Outline({a, b, c, d});
    CTopstitchLine* line = Line({a, b});
    // Made in the order a read makes them, the objects leave the types of the points they
    // share as a read leaves them (a grid's patches make its corners curve points). The
    // outline's grid is on its corners and is listed by the layer as well.
    CFabricGrid* bound = Grid({{d, c}, {a, b}});
    outline->SetGrid(bound);
    CFabricGrid* free = Grid({{Corner(50, 40), Corner(90, 40)}, {Corner(50, 0), b}});
    layer.AddOutline(outline);
    layer.AddGrid(bound);
    layer.AddGrid(free);
    layer.AddTopstitchLine(line);
    layer.AddAdornment(Button(20, 20, 3));
    layer.SetName("left sleeve");
    const std::string bytes = Written(layer, FALSE);

    const int nPoints = m_points.Count(), nGrids = m_store.Count();
    CLayer read;
    ASSERT_TRUE(Read(read, bytes, FALSE));
    EXPECT_EQ(m_points.Count(), nPoints); // every point is one of the scene
    ASSERT_EQ(read.GetOutlineCount(), 1);
    ASSERT_EQ(read.GetGridCount(), 2);
    ASSERT_EQ(read.GetTopstitchCount(), 1);
    ASSERT_EQ(read.GetAdornmentCount(), 1);
    COutlinePart* pOutline = read.GetOutline(0);
    EXPECT_EQ(pOutline->m_points, CPointRow({a, b, c, d}));
    // The outline found the scene's equal grid, and the layer's listing of it is that grid.
    EXPECT_EQ(pOutline->GetGrid(), bound);
    EXPECT_EQ(read.GetGrid(0), bound);
    EXPECT_NE(read.GetGrid(1), free); // a free grid of its own ...
    EXPECT_EQ(read.GetGrid(1)->m_net[1][1], b); // ... on the shared point
    EXPECT_EQ(m_store.Count(), nGrids + 1);
    EXPECT_EQ(read.GetTopstitchLine(0)->m_points, CPointRow({a, b}));
    EXPECT_EQ(read.GetAdornment(0)->m_fCentreX, 20);
    EXPECT_EQ(read.GetName(), CString("left sleeve"));
    // Every object read joined the lists of the scene.
    EXPECT_EQ(m_store.OutlineCount(), 2);
    EXPECT_EQ(m_store.TopstitchCount(), 2);
    EXPECT_EQ(m_store.AdornmentCount(), 2);
    // What was read writes the same record again.
    EXPECT_EQ(Written(read, FALSE), bytes);
}

TEST_F(LayerTest, DamagedRecordsAreRefusedAndTheLayerStaysAsItWas)
{
    CLayer layer;
    layer.AddOutline(Outline({Corner(0, 0), Corner(10, 0), Corner(0, 10)}));
    const std::string good = Written(layer, FALSE);
    auto withCount = [&](int32_t n) {
        std::string b = good;
        memcpy(&b[4], &n, 4);
        return b;
    };
    const struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"outline count 100001", withCount(100001)},
        {"outline count -1", withCount(-1)},
        {"more outlines than are there", withCount(2)},
        {"cut in the name", good.substr(0, good.size() - 3)},
        {"cut in the outline", good.substr(0, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLayer read;
        read.SetName("kept");
        const int nOutlines = m_store.OutlineCount();
        EXPECT_FALSE(Read(read, c.bytes, FALSE));
        EXPECT_EQ(read.GetOutlineCount(), 0);
        EXPECT_EQ(read.GetName(), CString("kept"));
        EXPECT_GE(m_store.OutlineCount(), nOutlines); // the frame's reader takes them back
        EXPECT_TRUE(m_boxes.Boxes().empty());
    }
}

TEST_F(LayerTest, ALayerFileCarriesItsOwnCopyOfThePicture)
{
    CLayer layer;
    HGLOBAL hPreview = ToBlock(Dib24(3, 2, [](int x, int y) { return 0x102030u * (x + y + 1); }));
    layer.SetPicture(hPreview);
    ASSERT_NE(layer.GetPicture(), nullptr);
    EXPECT_NE(layer.GetPicture(), hPreview);
    // The preview the layer was given goes; the layer still writes its own.
    const dibtest::Bytes preview = FromBlock(hPreview);
    ::GlobalFree(hPreview);
    const std::string bytes = Written(layer, TRUE);
    ASSERT_GT(bytes.size(), 44u + 24);
    EXPECT_EQ(Hex(bytes.substr(0, 4)), "01000000");
    EXPECT_EQ(bytes.substr(4, 40 + 24), std::string(preview.begin(), preview.begin() + 40 + 24));
    EXPECT_EQ(bytes.substr(4 + 40 + 24), Written(layer, FALSE));

    // Read, the layer keeps no picture, and what follows the picture is read right.
    CLayer read;
    ASSERT_TRUE(Read(read, bytes, TRUE));
    EXPECT_EQ(read.GetPicture(), nullptr);
    EXPECT_EQ(read.GetName(), CString("new part"));
    // Without a picture the block is has-picture 0; a picture that is not 24 bits is one.
    EXPECT_EQ(Hex(Written(read, TRUE).substr(0, 4)), "00000000");
    HGLOBAL h8 = ToBlock(dibtest::MakeDib(4, 4, 8, [](int x, int) { return x * 40u; }));
    layer.SetPicture(h8);
    ::GlobalFree(h8);
    ASSERT_NE(layer.GetPicture(), nullptr);
    const std::string converted = Written(layer, TRUE);
    EXPECT_EQ(Hex(converted.substr(0, 4)), "01000000");
    EXPECT_EQ((unsigned char)converted[4 + 14], 24);
    // A damaged picture header refuses the file.
    std::string bad = bytes;
    bad[4 + 14] = 8;
    CLayer refused;
    EXPECT_FALSE(Read(refused, bad, TRUE));
    layer.SetPicture(nullptr);
    EXPECT_EQ(layer.GetPicture(), nullptr);
}

TEST_F(LayerTest, Buttons)
{
    CButtonAdornment button;
    EXPECT_EQ(button.m_fRadius, 3.0f);
    EXPECT_EQ(button.m_crColour, (COLORREF)0xFF0000);
    EXPECT_EQ(button.m_nFlag, 1);
    EXPECT_NE(button.m_nDisplayList, 0u);
    EXPECT_TRUE(button.HitTest(ClickAt(3, 0)));
    EXPECT_TRUE(button.HitTest(ClickAt(0, -3)));
    EXPECT_FALSE(button.HitTest(ClickAt(3.01f, 0)));
    button.SetRadiusToPoint(ClickAt(3, 4));
    EXPECT_EQ(button.m_fRadius, 5.0f);
    button.Offset(1.5f, -2);
    EXPECT_EQ(button.m_fCentreX, 1.5f);
    EXPECT_EQ(button.m_fCentreY, -2.0f);

    button.m_strPicture = "knob.bmp";
    button.SetClear(0.25f);
    CButtonAdornment copy;
    copy.CopyFrom(button);
    EXPECT_EQ(copy.m_fRadius, 5.0f);
    EXPECT_EQ(copy.m_strPicture, CString("knob.bmp"));
    EXPECT_EQ(copy.m_fClear, 0.25f);
    EXPECT_NE(copy.m_nDisplayList, button.m_nDisplayList);

    const std::string bytes = AfxTestReadFile(WriteRecord(button, "button.rec"));
    EXPECT_EQ(Hex(bytes.substr(20)), "09000000" "6B6E6F622E626D7000");
    CButtonAdornment read;
    ASSERT_TRUE(ReadRecord(read, bytes, "in.rec"));
    EXPECT_EQ(read.m_strPicture, CString("knob.bmp"));
    EXPECT_EQ(read.m_fCentreY, -2.0f);
    read.SetPlainColour(RGB(1, 2, 3));
    EXPECT_TRUE(read.m_strPicture.IsEmpty());
    const std::string unnamed = AfxTestReadFile(WriteRecord(read, "unnamed.rec"));
    EXPECT_EQ(Hex(unnamed.substr(20)), "0100000000");
    CButtonAdornment back;
    back.m_strPicture = "x";
    ASSERT_TRUE(ReadRecord(back, unnamed, "in2.rec"));
    EXPECT_TRUE(back.m_strPicture.IsEmpty());
    // A name longer than the file is a damaged record.
    std::string tooLong = bytes;
    tooLong[20] = 0x40;
    CButtonAdornment damaged;
    EXPECT_FALSE(ReadRecord(damaged, tooLong, "bad.rec"));
    EXPECT_TRUE(damaged.m_strPicture.IsEmpty());
}

} // namespace
