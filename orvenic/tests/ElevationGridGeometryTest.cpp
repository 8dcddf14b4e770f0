#include "nodes3d/ElevationGridGeometry.h"
#include "GeometryRecorder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

typedef std::array<float, 3> cVec;

cElevationGridData grid(int x, int z, const std::vector<float>& heights, float crease = 0, const float* colours = nullptr,
                        int colourPerPoint = 0, const float* normals = nullptr, int normalPerPoint = 0)
{
    cElevationGridData data;
    EXPECT_EQ(data.set(x, z, 1, 1, heights.data(), crease, colourPerPoint, colours, normalPerPoint, normals), "");
    return data;
}

// A gently curved field: a shallow bowl.
std::vector<float> bowl(int x, int z)
{
    std::vector<float> heights;
    for (int j = 0; j < z; ++j)
        for (int i = 0; i < x; ++i)
            heights.push_back(0.02f * float((i - x / 2) * (i - x / 2) + (j - z / 2) * (j - z / 2)));
    return heights;
}

} // namespace

TEST(ElevationGridGeometry, AFlatTwoByTwoGridIsTwoTrianglesFacingUp)
{
    const cElevationGridData data = grid(2, 2, {0, 0, 0, 0});
    for (int shade : {int(geoSmooth), int(geoFlat)}) {
        cGeometryRecorder rec;
        data.emit(shade, nullptr, rec);
        const std::vector<cRecordedVertex> v = rec.allVertices();
        ASSERT_EQ(v.size(), 6u);
        const cVec expected[6] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(v[k].v, expected[k]) << k;
            EXPECT_EQ(v[k].normal, (cVec{0, 1, 0})) << k;
        }
    }
}

TEST(ElevationGridGeometry, TheSetRefusesWhatIsNoGrid)
{
    const std::vector<float> h(16, 0.0f);
    struct {
        const char* name;
        int x, z;
        float xs, zs;
        const float* heights;
    } cases[] = {
        {"three points", 1, 3, 1, 1, h.data()},
        {"zero spacing", 2, 2, 0, 1, h.data()},
        {"negative spacing", 2, 2, 1, -1, h.data()},
        {"NaN spacing", 2, 2, std::nanf(""), 1, h.data()},
        {"no heights", 2, 2, 1, 1, nullptr},
        {"product overflows 32 bits", 65536, 65537, 1, 1, h.data()},
        {"negative product", -2, 3, 1, 1, h.data()},
        {"wrapping product", 65537, 65537, 1, 1, h.data()},
    };
    for (const auto& c : cases) {
        cElevationGridData data;
        EXPECT_EQ(data.set(c.x, c.z, c.xs, c.zs, c.heights, 0, 0, nullptr, 0, nullptr), "Invalid input parameter(s)")
            << c.name;
        EXPECT_FALSE(data.hasHeights()) << c.name;
    }
}

TEST(ElevationGridGeometry, DimensionsBelowTwoBuildNothingAndReadNoColours)
{
    const std::vector<float> h(4, 0.0f);
    for (auto dims : {std::array<int, 2>{4, 1}, std::array<int, 2>{-2, -2}, std::array<int, 2>{1, 4}}) {
        cElevationGridData data;
        // The colour array is far too short for what the counts would ask: it must not be read.
        const float colour[3] = {1, 0, 0};
        EXPECT_EQ(data.set(dims[0], dims[1], 1, 1, h.data(), 0, 0, colour, 1, colour), "");
        cGeometryRecorder rec;
        data.emit(geoSmooth, nullptr, rec);
        EXPECT_TRUE(rec.m_blocks.empty());
        EXPECT_TRUE(data.smoothedCornerNormals().empty());
    }
}

TEST(ElevationGridGeometry, CreaseZeroKeepsFaceNormalsAndEightyNineSmoothsAGentleBowl)
{
    const std::vector<float> heights = bowl(5, 5);
    const cElevationGridData sharp = grid(5, 5, heights, 0);
    const std::vector<float> faces = sharp.faceNormals();
    const std::vector<float> kept = sharp.smoothedCornerNormals();
    for (std::size_t c = 0; c < kept.size() / 3; ++c)
        for (int d = 0; d < 3; ++d)
            EXPECT_EQ(kept[c * 3 + d], faces[(c / 3) * 3 + d]);

    const cElevationGridData smooth = grid(5, 5, heights, 89);
    cGeometryRecorder rec;
    smooth.emit(geoSmooth, nullptr, rec);
    // Every corner at the interior point (2, 2) shows one unit normal.
    std::vector<cVec> atCentre;
    for (const cRecordedVertex& v : rec.allVertices())
        if (v.v[0] == 2 && v.v[2] == 2)
            atCentre.push_back(v.normal);
    ASSERT_EQ(atCentre.size(), 6u);
    for (const cVec& n : atCentre) {
        EXPECT_EQ(n, atCentre[0]);
        EXPECT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1, 1e-5);
    }
    EXPECT_NEAR(atCentre[0][1], 1, 1e-3);
}

TEST(ElevationGridGeometry, WalksEndForEveryCreaseAngle)
{
    // A saw-tooth field and one with a vertical fold give neighbours of every angle.
    std::vector<float> saw;
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i)
            saw.push_back(float((i + j) % 2) * 3.0f);
    for (float crease : {-30.0f, 0.0f, 45.0f, 89.0f, 90.0f, 120.0f, 180.0f, 360.0f, 1e30f}) {
        const cElevationGridData data = grid(6, 6, saw, crease);
        const std::vector<float> corners = data.smoothedCornerNormals();
        EXPECT_EQ(corners.size(), std::size_t(2 * 25 * 3 * 3));
        for (float value : corners)
            EXPECT_TRUE(std::isfinite(value)) << crease;
    }
}

TEST(ElevationGridGeometry, SubTexturesTileTheGridFromThePicturesTopRow)
{
    const cElevationGridData data = grid(5, 5, std::vector<float>(25, 0.0f));
    const cTextureGrid tiles{2, 2, 64};
    EXPECT_EQ(data.textureFault(tiles), "");
    for (int shade : {int(geoSmooth), int(geoFlat)}) {
        cGeometryRecorder rec;
        data.emit(shade, &tiles, rec);
        for (const cRecordedVertex& v : rec.allVertices()) {
            const int tileColumn = v.v[0] < 2 || (v.v[0] == 2 && v.st[0] == 1) ? 0 : 1;
            const int tileRow = v.v[2] < 2 || (v.v[2] == 2 && v.st[1] == 0) ? 0 : 1;
            EXPECT_EQ(v.subTexture, tileColumn + (1 - tileRow) * 2) << v.v[0] << "," << v.v[2];
            // s runs 0 to 1 across a tile, t 1 to 0 along it.
            EXPECT_FLOAT_EQ(v.st[0], (v.v[0] - 2.0f * tileColumn) / 2.0f);
            EXPECT_FLOAT_EQ(v.st[1], 1.0f - (v.v[2] - 2.0f * tileRow) / 2.0f);
        }
    }
    cGeometryRecorder blocked;
    data.emit(geoFlat, &tiles, blocked);
    EXPECT_EQ(blocked.m_binds, (std::vector<int>{2, 3, 2, 3, 0, 1, 0, 1}));

    const cElevationGridData wide = grid(6, 5, std::vector<float>(30, 0.0f));
    EXPECT_EQ(wide.textureFault(tiles),
              "To apply a texture with subtextures in snElevationGrid\n the xDim-1 must be dividable by 2");
    const cElevationGridData deep = grid(5, 4, std::vector<float>(20, 0.0f));
    EXPECT_EQ(deep.textureFault(tiles),
              "To apply a texture with subtextures in snElevationGrid\n the zDim-1 must be dividable by 2");
}

TEST(ElevationGridGeometry, CellColoursAndCellNormalsRunRowByRow)
{
    const float colours[] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0};
    const float normals[] = {0, 1, 0, 1, 0, 0, 0, 0, 1, -1, 0, 0};
    const cElevationGridData data = grid(3, 3, std::vector<float>(9, 0.0f), 0, colours, 0, normals, 0);
    cGeometryRecorder rec;
    data.emit(geoSmooth, nullptr, rec);
    const std::vector<cRecordedVertex> v = rec.allVertices();
    ASSERT_EQ(v.size(), 24u);
    for (int cell = 0; cell < 4; ++cell)
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(v[cell * 6 + k].colour, (cVec{colours[cell * 3], colours[cell * 3 + 1], colours[cell * 3 + 2]}));
            EXPECT_EQ(v[cell * 6 + k].normal, (cVec{normals[cell * 3], normals[cell * 3 + 1], normals[cell * 3 + 2]}));
        }
    EXPECT_EQ(rec.m_shades, (std::vector<int>{geoSmooth, geoFlat}));

    // A flat scene ignores the caller's normals.
    cGeometryRecorder flat;
    data.emit(geoFlat, nullptr, flat);
    for (const cRecordedVertex& vertex : flat.allVertices())
        EXPECT_EQ(vertex.normal, (cVec{0, 1, 0}));
}

TEST(ElevationGridGeometry, PointNormalsAndColoursFollowTheGridIndex)
{
    std::vector<float> perPoint;
    for (int p = 0; p < 4; ++p)
        perPoint.insert(perPoint.end(), {float(p), 0, 0});
    const cElevationGridData data = grid(2, 2, {0, 0, 0, 0}, 0, perPoint.data(), 1, perPoint.data(), 1);
    cGeometryRecorder rec;
    data.emit(geoSmooth, nullptr, rec);
    for (const cRecordedVertex& v : rec.allVertices()) {
        const float index = v.v[2] * 2 + v.v[0];
        EXPECT_EQ(v.normal[0], index);
        EXPECT_EQ(v.colour[0], index);
    }
}
