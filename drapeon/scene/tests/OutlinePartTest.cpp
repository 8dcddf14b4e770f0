// The outline part: a new one, its record on files (shared points, a shared or new grid, edit
// view, fabric counts, damaged records), the binding kept on both sides, the fabric list and
// settings, copies, moves and bounds.
#include "GridTesting.h"

#include "OutlinePart.h"
#include "OutlineRecord.h"
#include "SceneFrame.h"

#include <cstring>

namespace {

void Put32(std::string& b, size_t offset, int32_t v) { memcpy(&b[offset], &v, 4); }

class OutlinePart : public GridTest {
protected:
    OutlinePart() { SetSceneFrame(&m_grids); }
    ~OutlinePart() override
    {
        m_grids.Clear();
        SetSceneFrame(nullptr);
    }
    // A square ring of corner points of the scene, 0 .. 40 each way.
    void MakeSquare(COutlinePart& outline)
    {
        outline.SetPoints({Point(0, 0), Point(40, 0), Point(40, 40), Point(0, 40)});
        for (CControlPoint* p : outline.m_points)
            p->m_nType = CControlPoint::pointCorner;
        outline.RebuildCurve();
    }
    // A grid of the scene over the square: on the outline's corners when one is given.
    CFabricGrid* SquareGrid(const COutlinePart* pOutline = nullptr)
    {
        CFabricGrid* pGrid = new CFabricGrid;
        m_grids.AddGrid(pGrid);
        if (pOutline != nullptr) {
            const CPointRow& p = pOutline->m_points;
            pGrid->m_net = {{p[3], p[2]}, {p[0], p[1]}};
        } else {
            MakeRectangle(*pGrid, 0, 0, 40, 40);
        }
        pGrid->BuildPatches();
        return pGrid;
    }
    CString WriteOutline(COutlinePart& outline) { return WriteRecord(outline, "part.pat"); }
    bool ReadOutline(COutlinePart& outline, const std::string& bytes) { return ReadRecord(outline, bytes, "in.pat"); }
    static int Occurrences(const CFabricGrid& grid, const COutlinePart* p)
    {
        return (int)std::count(grid.m_boundOutlines.begin(), grid.m_boundOutlines.end(), p);
    }

    CSceneObjectStore m_grids;
};

TEST_F(OutlinePart, ANewOutline)
{
    COutlinePart outline;
    ASSERT_EQ(outline.GetFabricCount(), 1);
    EXPECT_EQ(outline.GetFabric(), outline.m_fabrics[0].get());
    EXPECT_EQ(outline.IsNormalView(), 1);
    EXPECT_EQ(outline.IsFabricShown(), 1);
    EXPECT_EQ(outline.IsSelected(), 0);
    EXPECT_EQ(outline.m_nMoveTarget, COutlinePart::moveAll);
    EXPECT_EQ(outline.m_bListsDirty, 1);
    EXPECT_EQ(outline.m_bGridEdgesShown, 1);
    EXPECT_EQ(outline.GetGrid(), nullptr);
    EXPECT_NE(outline.m_nFillList, 0u);
    EXPECT_NE(outline.m_nMeshList, 0u);
    EXPECT_NE(outline.m_pTessellator, nullptr);
    EXPECT_EQ(outline.GetPoint(0), nullptr);
}

TEST_F(OutlinePart, ARecordComesBackSharingThePointsAndTheGridOfTheScene)
{
    COutlinePart source;
    MakeSquare(source);
    CFabricGrid* pGrid = SquareGrid(&source);
    source.SetGrid(pGrid);
    source.SetNormalView(0); // written in edit view
    source.m_bPhotoFill = 1;
    UseQuadrants(*source.GetFabric());
    source.InsertPlainFabric(0);
    source.GetFabric()->m_fClear = 0.5f;
    const std::string bytes = AfxTestReadFile(WriteOutline(source));

    scene::OutlineRecordLayout layout;
    ASSERT_TRUE(scene::MeasureOutlineRecord((const uint8_t*)bytes.data(), bytes.size(), layout));
    EXPECT_EQ(layout.nRecordBytes, bytes.size()); // the file is the record
    EXPECT_EQ(layout.head.normalView, 0);
    EXPECT_TRUE(layout.bHasGrid);
    EXPECT_EQ(layout.nFabrics, 2);

    const int nPoints = m_points.Count();
    COutlinePart read;
    ASSERT_TRUE(ReadOutline(read, bytes));
    EXPECT_EQ(m_points.Count(), nPoints);
    EXPECT_EQ(read.m_points, source.m_points);
    EXPECT_EQ(m_grids.Count(), 1);
    EXPECT_EQ(read.GetGrid(), pGrid);
    EXPECT_EQ(Occurrences(*pGrid, &read), 1);
    EXPECT_EQ(Occurrences(*pGrid, &source), 1);
    EXPECT_EQ(read.IsNormalView(), 1);
    EXPECT_EQ(read.m_bPhotoFill, 1);
    ASSERT_EQ(read.GetFabricCount(), 2);
    EXPECT_EQ(read.GetFabric(), read.m_fabrics[1].get()); // the last one read
    EXPECT_EQ(read.GetFabric()->m_fClear, 0.5f);
    EXPECT_NE(read.m_fabrics[0]->GetPicture(), nullptr);
    EXPECT_FALSE(read.m_curve.empty());
    // Every fabric was built again.
    EXPECT_TRUE(read.m_fabrics[0]->HasTexture());
    EXPECT_TRUE(read.m_fabrics[1]->HasTexture());
    // The scene's grid is untouched by the copy that was read and given up.
    EXPECT_EQ(pGrid->m_net[0][0], source.m_points[3]);
}

TEST_F(OutlinePart, AGridTheSceneLacksJoinsIt)
{
    COutlinePart source;
    MakeSquare(source);
    source.SetGrid(SquareGrid(&source));
    const std::string bytes = AfxTestReadFile(WriteOutline(source));
    source.SetGrid(nullptr);
    m_grids.Clear();
    m_points.Clear();
    source.m_points.clear();

    COutlinePart read;
    ASSERT_TRUE(ReadOutline(read, bytes));
    EXPECT_EQ(m_points.Count(), 4); // the grid's corners are the ring's points
    ASSERT_EQ(m_grids.Count(), 1);
    EXPECT_EQ(read.GetGrid(), m_grids.At(0));
    EXPECT_EQ(Occurrences(*m_grids.At(0), &read), 1);
    EXPECT_TRUE(m_points.HasPoint(read.GetGrid()->m_net[1][1]));
    EXPECT_EQ(read.GetGrid()->GetPatchCount(), 1);
}

TEST_F(OutlinePart, ARecordWithoutFabricsGetsTheFabricOfANewOutline)
{
    COutlinePart source;
    MakeSquare(source);
    std::string bytes = AfxTestReadFile(WriteOutline(source));
    // The fabric count is 4 bytes after the has-grid field; the record ends there.
    const size_t kFabrics = 20 + 4 * 96 + 4;
    bytes.resize(kFabrics);
    bytes += std::string(4, '\0');
    COutlinePart read;
    ASSERT_TRUE(ReadOutline(read, bytes));
    ASSERT_EQ(read.GetFabricCount(), 1);
    EXPECT_EQ(read.GetFabric(), read.m_fabrics[0].get());
    EXPECT_EQ(read.GetGrid(), nullptr);
}

TEST_F(OutlinePart, DamagedRecordsRaiseAndLeaveTheOutlineAsItWas)
{
    COutlinePart source;
    MakeSquare(source);
    CFabricGrid* pGrid = SquareGrid(&source);
    source.SetGrid(pGrid);
    source.GetPoint(1)->m_bSelected = 1;
    const std::string bytes = AfxTestReadFile(WriteOutline(source));
    const size_t kPoints = 16, kHasGrid = 20 + 4 * 96, kGrid = kHasGrid + 4;
    std::vector<std::pair<std::string, std::string>> damaged;
    auto with = [&](const char* name, size_t offset, int32_t v) {
        std::string b = bytes;
        Put32(b, offset, v);
        damaged.push_back({name, b});
    };
    with("negative points", kPoints, -1);
    with("huge points", kPoints, 0x7FFFFFFF);
    with("points beyond the file", kPoints, 5000);
    with("a damaged grid", kGrid + 28, -4);
    with("fabrics beyond the file", bytes.size() - 56 - 4, 3);
    for (size_t n = 0; n < bytes.size(); n += 37)
        damaged.push_back({"cut at " + std::to_string(n), bytes.substr(0, n)});

    for (const auto& d : damaged) {
        SCOPED_TRACE(d.first);
        COutlinePart outline;
        CFabricTexture* pFabric = outline.GetFabric();
        EXPECT_FALSE(ReadOutline(outline, d.second));
        EXPECT_EQ(outline.GetPointCount(), 0);
        EXPECT_EQ(outline.GetGrid(), nullptr);
        EXPECT_EQ(outline.GetFabric(), pFabric);
        EXPECT_EQ(outline.GetFabricCount(), 1);
        EXPECT_EQ(outline.IsNormalView(), 1);
        EXPECT_EQ(m_grids.Count(), 1);
        EXPECT_EQ(Occurrences(*pGrid, &outline), 0);
        // The grid read and given up leaves the points it shares with the design alone.
        EXPECT_EQ(source.GetPoint(1)->m_bSelected, 1);
    }
    EXPECT_TRUE(m_boxes.Boxes().empty()); // the enclosing reader tells the user
}

TEST_F(OutlinePart, TheBindingIsKeptOnBothSides)
{
    CFabricGrid* pGrid = SquareGrid();
    UseQuadrants(*pGrid->GetCurrentFabric());
    {
        COutlinePart outline;
        MakeSquare(outline);
        outline.SetGrid(pGrid);
        // The grid gives up its own fabric and list; its mesh is built.
        EXPECT_EQ(pGrid->GetFabricCount(), 0);
        EXPECT_EQ(pGrid->m_bMeshBuilt, 1);
        EXPECT_EQ(Occurrences(*pGrid, &outline), 1);
        outline.SetGrid(pGrid);
        EXPECT_EQ(Occurrences(*pGrid, &outline), 1);
        outline.SetTransformMode(1);
        EXPECT_EQ(pGrid->GetTransformMode(), 1);
        // Losing its last point unbinds it.
        while (outline.GetPointCount() > 0)
            outline.RemovePointAt(0);
        EXPECT_EQ(outline.GetGrid(), nullptr);
        EXPECT_FALSE(pGrid->HasBoundOutlines());
        outline.SetGrid(pGrid);
        outline.SetGrid(nullptr);
        EXPECT_FALSE(pGrid->HasBoundOutlines());
        EXPECT_TRUE(outline.m_sampledMesh.empty());
        outline.SetGrid(pGrid);
    }
    // The outline's destructor left the grid's list.
    EXPECT_FALSE(pGrid->HasBoundOutlines());
    pGrid->UpdateBoundOutlines();

    // A grid deleted under its outlines unbinds them.
    COutlinePart a, b;
    CFabricGrid* pOther = new CFabricGrid;
    MakeRectangle(*pOther, 0, 0, 10, 10);
    pOther->BuildPatches();
    a.SetGrid(pOther);
    b.SetGrid(pOther);
    b.SetListsDirty(0);
    delete pOther;
    EXPECT_EQ(a.GetGrid(), nullptr);
    EXPECT_EQ(b.GetGrid(), nullptr);
    EXPECT_EQ(b.m_bListsDirty, 1);
    // Switching to another grid leaves the first one's list.
    a.SetGrid(pGrid);
    CFabricGrid* pThird = SquareGrid();
    a.SetGrid(pThird);
    EXPECT_EQ(Occurrences(*pGrid, &a), 0);
    EXPECT_EQ(Occurrences(*pThird, &a), 1);
}

TEST_F(OutlinePart, BoundOutlinesFollowTheirGridsFabricShown)
{
    CFabricGrid* pGrid = SquareGrid();
    COutlinePart outline;
    MakeSquare(outline);
    outline.SetGrid(pGrid);
    outline.SetListsDirty(0);
    pGrid->SetFabricShown(1);
    pGrid->UpdateBoundOutlines();
    EXPECT_EQ(outline.IsFabricShown(), 0);
    EXPECT_EQ(outline.m_bListsDirty, 1);
    outline.SetListsDirty(0);
    pGrid->SetFabricShown(2);
    pGrid->UpdateBoundOutlines();
    EXPECT_EQ(outline.IsFabricShown(), 1);
    EXPECT_EQ(outline.m_bListsDirty, 1);
    EXPECT_TRUE(outline.GetFabric()->HasTexture()); // applied at the grid mesh's size
    pGrid->DetachOutlines();
    EXPECT_EQ(outline.GetGrid(), nullptr);
    EXPECT_FALSE(pGrid->HasBoundOutlines());
}

TEST_F(OutlinePart, TheFabricList)
{
    COutlinePart outline;
    MakeSquare(outline);
    CFabricTexture* first = outline.GetFabric();
    outline.RemoveFabric(0); // never the last one
    EXPECT_EQ(outline.GetFabricCount(), 1);
    outline.m_strFabricPath = "x.bmp";
    outline.InsertPlainFabric(0);
    ASSERT_EQ(outline.GetFabricCount(), 2);
    CFabricTexture* second = outline.GetFabric();
    EXPECT_EQ(outline.m_fabrics[1].get(), second);
    EXPECT_TRUE(outline.m_strFabricPath.IsEmpty());
    outline.SelectFabric(0);
    EXPECT_EQ(outline.GetFabric(), first);
    outline.SelectFabric(2);
    EXPECT_EQ(outline.GetFabric(), first);
    outline.RemoveFabric(0);
    EXPECT_EQ(outline.GetFabric(), second); // the former second
    EXPECT_EQ(outline.GetFabricCount(), 1);

    second->m_fScale = 3;
    CFabricList copies;
    outline.CopyFabricsTo(copies);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->m_fScale, 3);
    COutlinePart other;
    other.SetFabricsFrom(CFabricList());
    EXPECT_EQ(other.GetFabricCount(), 1);
    copies.emplace_back(new CFabricTexture);
    other.SetFabricsFrom(copies);
    ASSERT_EQ(other.GetFabricCount(), 2);
    EXPECT_EQ(other.GetFabric(), other.m_fabrics[0].get());
    EXPECT_EQ(other.GetFabric()->m_fScale, 3);
}

TEST_F(OutlinePart, SettingsOfTheCurrentFabricAndWithoutOne)
{
    COutlinePart outline;
    MakeSquare(outline);
    outline.SetClear(0.25f);
    outline.SetRoll(30);
    outline.SetOffset(0.5f, -0.5f);
    outline.SetAssort(0, 1);
    outline.SetHollow(1);
    outline.SetHollowColour(RGB(1, 2, 3));
    outline.m_bListsDirty = 0;
    outline.SetCommercial(12); // hollowed out: built again
    EXPECT_EQ(outline.m_bListsDirty, 1);
    EXPECT_TRUE(outline.GetFabric()->HasTexture());
    float clear, scale, offLevel, offVertical, roll;
    int level, vertical, hollow, commercial;
    outline.GetFabricSettings(&clear, &scale, &level, &vertical, &offLevel, &offVertical, &roll, &hollow, &commercial);
    EXPECT_EQ(clear, 0.25f);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(vertical, 1);
    EXPECT_EQ(offLevel, 0.5f);
    EXPECT_EQ(offVertical, -0.5f);
    EXPECT_EQ(roll, 30);
    EXPECT_EQ(hollow, 1);
    EXPECT_EQ(commercial, 12);
    EXPECT_EQ(outline.GetFabric()->m_crHollow, RGB(1, 2, 3));
    EXPECT_EQ(outline.IsHollow(), 1);

    outline.m_pCurrentFabric = nullptr;
    outline.SetClear(1);
    outline.SetCommercial(3);
    outline.ApplyFabric("");
    outline.GetFabricSettings(&clear, &scale, &level, &vertical, &offLevel, &offVertical, &roll, &hollow, &commercial);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(vertical, 1);
    EXPECT_EQ(clear, 0);
    EXPECT_EQ(commercial, 0);
    EXPECT_EQ(outline.IsHollow(), 0);
    EXPECT_EQ(outline.m_fabrics[0]->m_fClear, 0.25f);
}

TEST_F(OutlinePart, AFabricPathFreesTheKeptPictureOnlyWhenItChanges)
{
    COutlinePart outline;
    UseQuadrants(*outline.GetFabric());
    outline.SetFabricPath("");
    EXPECT_NE(outline.GetFabric()->GetPicture(), nullptr);
    outline.SetFabricPath("d:\\fabric.bmp");
    EXPECT_EQ(outline.GetFabric()->GetPicture(), nullptr);
    EXPECT_EQ(outline.m_strFabricPath, CString("d:\\fabric.bmp"));
    // Without a kept picture or a file, fabrics are plain colours at the window size.
    MakeSquare(outline);
    outline.LoadFabric("");
    EXPECT_TRUE(outline.GetFabric()->HasTexture());
    EXPECT_EQ(outline.m_nTexWidth, 40);
    EXPECT_EQ(outline.m_nTexHeight, 40);
    // Hidden, the fabric is not built and texturing goes off.
    outline.SetFabricShown(0);
    glEnable(GL_TEXTURE_2D);
    outline.ApplyFabric("");
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(OutlinePart, ACopyHasPointsAndAGridOfItsOwnMovedByFive)
{
    COutlinePart source;
    MakeSquare(source);
    CFabricGrid* pGrid = SquareGrid(&source);
    source.SetGrid(pGrid);
    source.SetNormalView(0);
    source.GetFabric()->m_fScale = 2;
    source.m_strFabricPath = "missing.bmp";
    const int nPoints = m_points.Count();
    COutlinePart copy;
    copy.CopyFrom(source);
    ASSERT_EQ(copy.GetPointCount(), 4);
    EXPECT_EQ(m_points.Count(), nPoints + 4 + 4); // the ring's and the grid's own
    for (int i = 0; i < 4; i++) {
        EXPECT_NE(copy.GetPoint(i), source.GetPoint(i));
        EXPECT_EQ(copy.GetPoint(i)->m_fX, source.GetPoint(i)->m_fX + 5) << i;
        EXPECT_EQ(copy.GetPoint(i)->m_fY, source.GetPoint(i)->m_fY + 5) << i;
    }
    ASSERT_NE(copy.GetGrid(), nullptr);
    EXPECT_NE(copy.GetGrid(), pGrid);
    EXPECT_EQ(m_grids.Count(), 2);
    EXPECT_EQ(Occurrences(*copy.GetGrid(), &copy), 1);
    EXPECT_EQ(copy.GetGrid()->m_net[0][0]->m_fX, 5);
    EXPECT_EQ(copy.IsNormalView(), 0);
    EXPECT_EQ(copy.GetFabric()->m_fScale, 2);
    EXPECT_TRUE(copy.m_strFabricPath.IsEmpty());
    EXPECT_EQ(source.GetPoint(0)->m_fX, 0);
}

TEST_F(OutlinePart, AnOffsetMovesWhatTheMoveTargetSays)
{
    struct Case {
        int target;
        float pointX, gridX;
    } cases[] = {{COutlinePart::moveAll, 3, 3}, {COutlinePart::moveGrid, 0, 3}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        m_grids.Clear();
        COutlinePart outline;
        MakeSquare(outline);
        CFabricGrid* pGrid = new CFabricGrid;
        m_grids.AddGrid(pGrid);
        MakeRectangle(*pGrid, 0, 0, 40, 40);
        outline.SetGrid(pGrid);
        outline.m_nMoveTarget = c.target;
        outline.Offset(3, 1);
        EXPECT_EQ(outline.GetPoint(0)->m_fX, c.pointX);
        EXPECT_EQ(pGrid->m_net[1][0]->m_fX, c.gridX);
        EXPECT_EQ(outline.m_rcTransform.m_fLeft, 3);
        EXPECT_EQ(outline.m_rcTransform.m_fBottom, 1);
        outline.SetGrid(nullptr);
    }
}

TEST_F(OutlinePart, BoundsInWindowPixels)
{
    // Without a view the window is 200 x 200 pixels: x + 100 and |100 - y| at zoom 1.
    COutlinePart outline;
    CRect rc;
    int w = -1, h = -1;
    outline.GetBounds(&rc, &w, &h);
    EXPECT_EQ(rc, CRect(100000, 10000000, -10000000, -10000000));
    EXPECT_EQ(w, -1);
    MakeSquare(outline);
    outline.GetBounds(&rc, &w, &h);
    EXPECT_EQ(rc, CRect(100, 60, 140, 100));
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 40);
    float minX, minY, maxX, maxY;
    ASSERT_TRUE(outline.GetCurveBounds(&minX, &minY, &maxX, &maxY));
    EXPECT_EQ(maxY, 40);
}

} // namespace
