#include "nodes3d/QuadricGeometry.h"
#include "GeometryRecorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const float kEps = 1e-5f;

cCylinderShape cylinder(int slices, int visible)
{
    cCylinderShape shape;
    shape.height = 2;
    shape.slices = slices;
    shape.visibleSlices = visible;
    shape.stacks = 1;
    return shape;
}

bool allFinite(const cGeometryRecorder& rec)
{
    for (const cRecordedVertex& v : rec.allVertices())
        for (int i = 0; i < 3; ++i)
            if (!std::isfinite(v.v[i]) || !std::isfinite(v.normal[i]))
                return false;
    return true;
}

} // namespace

TEST(CylinderGeometry, AFullTurnClosesOnItsFirstPointWithoutASeam)
{
    cGeometryRecorder rec;
    emitCylinder(cylinder(8, 8), rec);
    ASSERT_EQ(rec.m_blocks.size(), 3u); // top cap, one stack, bottom cap
    const cRecordedBlock& side = rec.m_blocks[1];
    EXPECT_EQ(side.mode, geoQuadStrip);
    ASSERT_EQ(side.vertices.size(), 18u);
    EXPECT_EQ(side.vertices.front().v, side.vertices[16].v);
    EXPECT_EQ(side.vertices[0].v, (std::array<float, 3>{0, 1, 2}));
}

TEST(CylinderGeometry, HalfTheSlicesDrawTheHalfThroughMinusXWithHalfDiscCaps)
{
    cGeometryRecorder rec;
    emitCylinder(cylinder(8, 4), rec);
    ASSERT_EQ(rec.m_blocks.size(), 3u);
    for (const cRecordedVertex& v : rec.allVertices())
        EXPECT_LE(v.v[0], kEps);
    const cRecordedBlock& top = rec.m_blocks[0];
    EXPECT_EQ(top.mode, geoTriangleFan);
    ASSERT_EQ(top.vertices.size(), 6u); // centre and five rim points
    EXPECT_NEAR(top.vertices[1].v[1], 1, kEps);
    EXPECT_NEAR(top.vertices[3].v[0], -1, kEps);
    EXPECT_NEAR(top.vertices[5].v[1], -1, kEps);
    EXPECT_EQ(top.vertices[0].normal, (std::array<float, 3>{0, 0, 1}));
    // The bottom cap runs the other way round and faces down.
    const cRecordedBlock& bottom = rec.m_blocks[2];
    EXPECT_EQ(bottom.vertices[0].normal, (std::array<float, 3>{0, 0, -1}));
    EXPECT_NEAR(bottom.vertices[1].v[1], -1, kEps);
    EXPECT_NEAR(bottom.vertices[5].v[1], 1, kEps);
}

TEST(CylinderGeometry, SideNormalsLeanUpForConesAndWideningTops)
{
    struct {
        float base, top;
    } cases[] = {{1, 0}, {1, 2}, {2, 1}};
    for (const auto& c : cases) {
        cCylinderShape shape = cylinder(8, 8);
        shape.baseRadius = c.base;
        shape.topRadius = c.top;
        cGeometryRecorder rec;
        emitCylinder(shape, rec);
        for (const cRecordedVertex& v : rec.m_blocks[1].vertices)
            EXPECT_GT(v.normal[2], 0.0f) << c.base << " " << c.top;
    }
}

TEST(CylinderGeometry, AnInsideCylinderMirrorsItsSideButKeepsItsCaps)
{
    cCylinderShape shape = cylinder(8, 8);
    shape.orientation = geoInside;
    cGeometryRecorder rec;
    emitCylinder(shape, rec);
    ASSERT_EQ(rec.m_blocks.size(), 3u);
    for (const cRecordedVertex& v : rec.m_blocks[1].vertices) {
        EXPECT_LE(v.v[2], kEps);
        EXPECT_GE(v.v[2], -2 - kEps);
        EXPECT_NEAR(v.normal[1] * v.v[1] + v.normal[0] * v.v[0], -1, 1e-4); // facing the axis
    }
    EXPECT_EQ(rec.m_blocks[0].vertices[0].v, (std::array<float, 3>{0, 0, 2}));
    EXPECT_EQ(rec.m_blocks[0].vertices[0].normal, (std::array<float, 3>{0, 0, 1}));
    // Textured, the side stays where it is.
    shape.textured = true;
    cGeometryRecorder textured;
    emitCylinder(shape, textured);
    for (const cRecordedVertex& v : textured.m_blocks[1].vertices)
        EXPECT_GE(v.v[2], -kEps);
}

TEST(CylinderGeometry, DegenerateCountsAndAFlatTubeStayFinite)
{
    cCylinderShape flat = cylinder(8, 8);
    flat.height = 0;
    cGeometryRecorder rec;
    emitCylinder(flat, rec);
    EXPECT_TRUE(allFinite(rec));
    for (const cRecordedVertex& v : rec.m_blocks[1].vertices)
        EXPECT_EQ(v.normal[2], 0.0f);

    for (int slices : {0, -3}) {
        cGeometryRecorder none;
        emitCylinder(cylinder(slices, slices), none);
        EXPECT_TRUE(none.m_blocks.empty());
    }
    cCylinderShape noStacks = cylinder(8, 8);
    noStacks.stacks = 0;
    noStacks.textured = true;
    cGeometryRecorder capsOnly;
    emitCylinder(noStacks, capsOnly);
    EXPECT_EQ(capsOnly.m_blocks.size(), 2u);
    EXPECT_TRUE(allFinite(capsOnly));
}

TEST(CylinderGeometry, TextureFaultsNameTheLimit)
{
    cCylinderShape shape = cylinder(8, 8);
    shape.textured = true;
    shape.repeated = 1;
    shape.grid = {2, 2, 256};
    EXPECT_EQ(cylinderTextureFault(shape), "snCylinder: For repeated mapping texture size must be <= 256");
    shape.grid = {1, 1, 256};
    EXPECT_EQ(cylinderTextureFault(shape), "");
    shape.repeated = 0;
    shape.grid = {3, 1, 64};
    EXPECT_EQ(cylinderTextureFault(shape), "snCylinder: visible_slices value must be dividable by 3");
    shape.grid = {2, 2, 64};
    shape.stacks = 3;
    EXPECT_EQ(cylinderTextureFault(shape), "snCylinder: stacks value must be dividable by 2");
    shape.textured = false;
    EXPECT_EQ(cylinderTextureFault(shape), "");
}

TEST(CylinderGeometry, RepeatedMappingPutsTheWholeTextureOnEveryFacet)
{
    cCylinderShape shape = cylinder(4, 4);
    shape.textured = true;
    shape.repeated = 1;
    shape.topCap = shape.bottomCap = 0;
    cGeometryRecorder rec;
    emitCylinder(shape, rec);
    ASSERT_EQ(rec.m_blocks.size(), 1u);
    EXPECT_EQ(rec.m_blocks[0].mode, geoQuads);
    EXPECT_EQ(rec.m_binds, std::vector<int>{0});
    const std::vector<cRecordedVertex>& v = rec.m_blocks[0].vertices;
    ASSERT_EQ(v.size(), 16u); // four whole quads
    const std::array<float, 2> corners[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (std::size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(v[i].st, corners[i % 4]) << i;
    // A quad is lit with the normal of its first edge.
    EXPECT_EQ(v[4].normal, v[7].normal);
    EXPECT_NE(v[0].normal, v[4].normal);
}

TEST(CylinderGeometry, SubTexturesTileTheSideFromTheTopRowOfThePicture)
{
    cCylinderShape shape = cylinder(8, 8);
    shape.textured = true;
    shape.stacks = 4;
    shape.grid = {2, 2, 64};
    shape.topCap = shape.bottomCap = 0;
    cGeometryRecorder rec;
    emitCylinder(shape, rec);
    // Top stacks show row 1 (the picture's top), the lower ones row 0.
    EXPECT_EQ(rec.m_binds, (std::vector<int>{2, 3, 2, 3, 0, 1, 0, 1}));
    ASSERT_EQ(rec.m_blocks.size(), 8u);
    const cRecordedBlock& first = rec.m_blocks[0];
    ASSERT_EQ(first.vertices.size(), 10u);
    EXPECT_FLOAT_EQ(first.vertices[0].st[0], 0);
    EXPECT_FLOAT_EQ(first.vertices[0].st[1], 1);
    EXPECT_FLOAT_EQ(first.vertices[1].st[1], 0.5f);
    EXPECT_FLOAT_EQ(first.vertices[8].st[0], 1);
    EXPECT_FLOAT_EQ(rec.m_blocks[2].vertices[0].st[1], 0.5f);
    EXPECT_FLOAT_EQ(rec.m_blocks[4].vertices[0].st[1], 1); // t starts again on the next row
}

TEST(SphereGeometry, HalfTheStacksGiveTheHemisphereOnTheOrientedSide)
{
    for (int orientation : {int(geoOutside), int(geoInside)}) {
        cSphereShape shape;
        shape.slices = 8;
        shape.visibleSlices = 8;
        shape.stacks = 16;
        shape.visibleStacks = 8;
        shape.orientation = orientation;
        cGeometryRecorder rec;
        emitSphere(shape, rec);
        ASSERT_EQ(rec.m_blocks.size(), 8u);
        const float side = orientation == geoOutside ? 1.0f : -1.0f;
        for (const cRecordedVertex& v : rec.allVertices()) {
            EXPECT_GE(v.v[2] * side, -kEps);
            const float outward = (v.normal[0] * v.v[0] + v.normal[1] * v.v[1] + v.normal[2] * v.v[2]);
            EXPECT_NEAR(outward, side, 1e-4);
        }
        EXPECT_NEAR(rec.m_blocks[0].vertices[0].v[2], side, kEps);
    }
}

TEST(SphereGeometry, TexturedStacksRestartTAtEachSubTextureRow)
{
    cSphereShape shape;
    shape.slices = 8;
    shape.visibleSlices = 8;
    shape.stacks = 16;
    shape.visibleStacks = 8;
    shape.textured = true;
    shape.grid = {1, 2, 64};
    EXPECT_EQ(sphereTextureFault(shape), "");
    cGeometryRecorder rec;
    emitSphere(shape, rec);
    ASSERT_EQ(rec.m_blocks.size(), 8u);
    EXPECT_EQ(rec.m_binds, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(rec.m_blocks[0].vertices[0].st[1], 1);
    EXPECT_FLOAT_EQ(rec.m_blocks[3].vertices[1].st[1], 0);
    EXPECT_FLOAT_EQ(rec.m_blocks[4].vertices[0].st[1], 1);
    shape.visibleStacks = 7;
    EXPECT_EQ(sphereTextureFault(shape), "snSphere: visible_stacks value must be dividable by 2");
    shape.grid = {3, 1, 64};
    EXPECT_EQ(sphereTextureFault(shape), "snSphere: visible_slices value must be dividable by 3");
}

TEST(SphereGeometry, NoSlicesOrStacksEmitNothing)
{
    for (int n : {0, -1}) {
        cSphereShape shape;
        shape.slices = shape.visibleSlices = n;
        cGeometryRecorder rec;
        emitSphere(shape, rec);
        EXPECT_TRUE(rec.m_blocks.empty());
        shape = cSphereShape();
        shape.stacks = shape.visibleStacks = n;
        emitSphere(shape, rec);
        EXPECT_TRUE(rec.m_blocks.empty());
    }
}
