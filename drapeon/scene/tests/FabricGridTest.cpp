// The fabric grid's lifetime, flags and its record on files: what is written, what comes back,
// the points it shares with the scene, and the damaged records it refuses.
#include "GridTesting.h"

#include "GridRecord.h"
#include "TextureRecord.h"

#include <cstring>

namespace {

void Put32(std::string& b, size_t offset, int32_t v) { memcpy(&b[offset], &v, 4); }
int32_t Get32(const std::string& b, size_t offset)
{
    int32_t v;
    memcpy(&v, &b[offset], 4);
    return v;
}

class FabricGrid : public GridTest {};

TEST_F(FabricGrid, ANewGridHasOneDefaultFabricAndItsDisplayListName)
{
    CFabricGrid grid;
    ASSERT_EQ(grid.GetFabricCount(), 1);
    EXPECT_EQ(grid.GetCurrentFabric(), grid.GetFabric(0));
    EXPECT_EQ(grid.GetFabric(0)->m_fScale, 1.0f);
    EXPECT_NE(grid.m_nDisplayList, 0u);
    EXPECT_EQ(grid.GetMappingMode(), 8);
    EXPECT_EQ(grid.m_bFabricShown, 1);
    EXPECT_EQ(grid.m_nSampleRows, 20);
    EXPECT_EQ(grid.m_nSelectedLine, -1);
    EXPECT_FALSE(grid.HasLineSelection());
    EXPECT_FALSE(grid.HasBoundOutlines());
    EXPECT_EQ(grid.IsSelected(), 0);
    grid.FreeGL();
    EXPECT_EQ(grid.GetFabricCount(), 0);
    EXPECT_EQ(grid.GetCurrentFabric(), nullptr);
}

TEST_F(FabricGrid, FabricShownAndTheDrapeToggle)
{
    CFabricGrid grid;
    EXPECT_EQ(grid.SetFabricShown(3), 1);
    EXPECT_EQ(grid.SetFabricShown(3), 0); // twice: the toggle as before
    EXPECT_EQ(grid.m_bFabricShown, 1);
    grid.SetFabricShown(3);
    EXPECT_EQ(grid.SetFabricShown(1), 0);
    EXPECT_EQ(grid.m_bFabricShown, 0);
    EXPECT_EQ(grid.m_bDrapeToggle, 0);
    grid.SetDrapeToggle(1);
    EXPECT_EQ(grid.SetFabricShown(2), 2);
    EXPECT_EQ(grid.m_bFabricShown, 1);
    EXPECT_EQ(grid.m_bDrapeToggle, 0);
    EXPECT_EQ(grid.SetFabricShown(7), 7);
    EXPECT_EQ(grid.m_bFabricShown, 1);
}

TEST_F(FabricGrid, TheDrapedModeStretchesTheFabricOnce)
{
    CFabricGrid grid;
    grid.SetMappingMode(9);
    EXPECT_EQ(grid.GetCurrentFabric()->m_bLevelAssort, 1);
    grid.SetMappingMode(7);
    EXPECT_EQ(grid.GetMappingMode(), 7);
    EXPECT_EQ(grid.GetCurrentFabric()->m_bLevelAssort, 0);
    EXPECT_EQ(grid.GetCurrentFabric()->m_bVerticalAssort, 0);
    grid.FreeGL();
    grid.SetMappingMode(7); // nothing to stretch
    EXPECT_EQ(grid.GetMappingMode(), 7);
}

TEST_F(FabricGrid, TheRecordIsTheWholeFileAndComesBack)
{
    CFabricGrid grid;
    MakeRegularNet(grid, 2, 3, 10);
    grid.m_edgePoints = {Point(0, -15), Point(20, -15)};
    grid.m_nMappingMode = 10;
    grid.m_bRowSelected = 1;
    grid.m_nSelectedLine = 1;
    UseQuadrants(*grid.GetFabric(0));
    grid.InsertPlainFabric(0);
    grid.GetFabric(1)->m_fScale = 2.5f;
    grid.BuildPatches();
    std::string bytes = AfxTestReadFile(WriteGrid(grid));

    scene::GridRecordLayout layout;
    ASSERT_TRUE(scene::MeasureGridRecord((const uint8_t*)bytes.data(), bytes.size(), layout));
    EXPECT_EQ(layout.nRecordBytes, bytes.size()); // nothing before or after the record
    EXPECT_EQ(layout.nRows, 2);
    EXPECT_EQ(layout.nPointsPerRow, 3);
    EXPECT_EQ(layout.nEdgePoints, 2);
    EXPECT_EQ(layout.nFabrics, 2);
    EXPECT_EQ(Get32(bytes, 8), 10);
    EXPECT_EQ(Get32(bytes, 24), 10); // the mode twice
    uint8_t first[CControlPoint::kRecordSize];
    grid.m_net[0][0]->EncodeRecord(first);
    EXPECT_EQ(bytes.substr(36, 96), std::string((const char*)first, 96));

    int nPoints = m_points.Count();
    CFabricGrid read;
    ASSERT_TRUE(ReadGrid(read, bytes));
    // Every point equals one of the scene: the very same objects, nothing added.
    EXPECT_EQ(m_points.Count(), nPoints);
    ASSERT_EQ(read.m_net.size(), 2u);
    for (int i = 0; i < 2; i++)
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(read.m_net[i][k], grid.m_net[i][k]) << i << "," << k;
    EXPECT_EQ(read.m_edgePoints, grid.m_edgePoints);
    EXPECT_EQ(read.GetMappingMode(), 10);
    EXPECT_EQ(read.m_bRowSelected, 1);
    EXPECT_EQ(read.m_bColumnSelected, 0);
    EXPECT_EQ(read.m_nSelectedLine, 1);
    EXPECT_TRUE(read.HasLineSelection());
    ASSERT_EQ(read.GetFabricCount(), 2);
    EXPECT_EQ(read.GetCurrentFabric(), read.GetFabric(1)); // the last one read
    EXPECT_EQ(read.GetFabric(1)->m_fScale, 2.5f);
    EXPECT_NE(read.GetFabric(0)->GetPicture(), nullptr);
    // The reader rebuilt patches, mesh and textures.
    EXPECT_EQ(read.GetPatchCount(), 2);
    EXPECT_EQ(read.m_bMeshBuilt, 1);
    EXPECT_EQ(read.m_mesh.size(), grid.m_mesh.size());
    EXPECT_TRUE(read.GetFabric(0)->HasTexture());
    EXPECT_TRUE(glIsList(read.m_nDisplayList));
}

TEST_F(FabricGrid, PointsNewToTheSceneAreAddedAndSharedWithinTheRecord)
{
    CFabricGrid grid;
    MakeRectangle(grid, 0, 0, 20, 10);
    grid.m_edgePoints = {grid.m_net[1][0], grid.m_net[1][1]}; // an edge along the last row
    std::string bytes = AfxTestReadFile(WriteGrid(grid));
    grid.m_net.clear();
    grid.m_edgePoints.clear();
    m_points.Clear();

    CFabricGrid read;
    ASSERT_TRUE(ReadGrid(read, bytes));
    EXPECT_EQ(m_points.Count(), 4);
    EXPECT_TRUE(m_points.HasPoint(read.m_net[0][0]));
    EXPECT_EQ(read.m_edgePoints[0], read.m_net[1][0]);
    EXPECT_EQ(read.m_edgePoints[1], read.m_net[1][1]);
}

TEST_F(FabricGrid, FabricCountsAndTheSecondMappingMode)
{
    CFabricGrid grid;
    MakeRectangle(grid, 0, 0, 20, 10);
    grid.InsertPlainFabric(0);
    grid.InsertPlainFabric(1);
    grid.GetFabric(2)->m_fClear = 0.5f;
    std::string three = AfxTestReadFile(WriteGrid(grid));
    grid.FreeGL();
    std::string none = AfxTestReadFile(WriteGrid(grid, "none.grd"));

    CFabricGrid a, b;
    ASSERT_TRUE(ReadGrid(a, three));
    ASSERT_EQ(a.GetFabricCount(), 3);
    EXPECT_EQ(a.GetCurrentFabric(), a.GetFabric(2));
    EXPECT_EQ(a.GetCurrentFabric()->m_fClear, 0.5f);
    ASSERT_TRUE(ReadGrid(b, none));
    EXPECT_EQ(b.GetFabricCount(), 0);
    EXPECT_EQ(b.GetCurrentFabric(), nullptr);

    // Field 3 says 8, field 7 says 7: the second wins.
    Put32(three, 8, 8);
    Put32(three, 24, 7);
    CFabricGrid c;
    ASSERT_TRUE(ReadGrid(c, three));
    EXPECT_EQ(c.GetMappingMode(), 7);
}

TEST_F(FabricGrid, DamagedRecordsRaiseAndLeaveTheGridAsItWas)
{
    CFabricGrid source;
    MakeRegularNet(source, 2, 2, 10);
    source.m_edgePoints = {Point(1, 1)};
    UseQuadrants(*source.GetFabric(0));
    const std::string bytes = AfxTestReadFile(WriteGrid(source));
    const size_t kRow0 = 32, kRow1 = 32 + 4 + 2 * 96, kEdge = kRow1 + 4 + 2 * 96, kFabrics = kEdge + 4 + 96;
    ASSERT_GT(bytes.size(), kFabrics + 4 + 56 + 40);
    std::vector<std::pair<const char*, std::string>> damaged;
    auto with = [&](const char* name, size_t offset, int32_t v) {
        std::string b = bytes;
        Put32(b, offset, v);
        damaged.push_back({name, b});
    };
    with("negative rows", 28, -1);
    with("huge rows", 28, 0x7FFFFFFF);
    with("negative points", kRow0, -1);
    with("ragged rows", kRow1, 3);
    with("negative edge points", kEdge, -7);
    with("huge edge points", kEdge, 0x01000000);
    with("negative fabrics", kFabrics, -1);
    with("fabrics beyond the file", kFabrics, 50);
    with("picture header of another size", kFabrics + 4 + 56, 12);
    with("a point that is not a number", kRow0 + 4, 0x7FC00000);
    for (size_t n : {size_t(0), size_t(27), kRow0 + 50, kFabrics + 2, bytes.size() - 1})
        damaged.push_back({"cut short", bytes.substr(0, n)});

    CFabricGrid grid;
    MakeRectangle(grid, 0, 0, 30, 30);
    grid.BuildPatches();
    const CPointNet net = grid.m_net;
    const size_t nMesh = grid.m_mesh.size();
    CFabricTexture* pFabric = grid.GetCurrentFabric();
    for (const auto& d : damaged) {
        SCOPED_TRACE(testing::Message() << d.first << " (" << d.second.size() << " bytes)");
        EXPECT_FALSE(ReadGrid(grid, d.second));
        EXPECT_EQ(grid.m_net, net);
        EXPECT_EQ(grid.m_mesh.size(), nMesh);
        EXPECT_EQ(grid.GetCurrentFabric(), pFabric);
        EXPECT_EQ(grid.GetFabricCount(), 1);
        EXPECT_EQ(grid.GetMappingMode(), 8);
    }
    EXPECT_TRUE(m_boxes.Boxes().empty()); // the enclosing reader tells the user
}

TEST_F(FabricGrid, EveryCutOfARecordRaises)
{
    CFabricGrid source;
    MakeRegularNet(source, 2, 2, 10);
    const std::string bytes = AfxTestReadFile(WriteGrid(source));
    for (size_t n = 0; n < bytes.size(); n += 7) {
        CFabricGrid grid;
        ASSERT_FALSE(ReadGrid(grid, bytes.substr(0, n))) << n;
        ASSERT_EQ(grid.GetFabricCount(), 1) << n;
    }
}

} // namespace
