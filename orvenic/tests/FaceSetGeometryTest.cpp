#include "nodes3d/FaceSetGeometry.h"
#include "GeometryRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

typedef std::array<float, 3> cVec;

const float kSquare[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
const int kSquareFace[] = {0, 1, 2, 3, -1};
const int kTwoFaces[] = {0, 1, 2, -1, 0, 2, 3, -1};

// The eight corners of a unit cube and its six faces.
const float kCube[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
const int kCubeFaces[] = {0, 3, 2, 1, -1, 4, 5, 6, 7, -1, 0, 1, 5, 4, -1,
                          2, 3, 7, 6, -1, 1, 2, 6, 5, -1, 0, 4, 7, 3, -1};

cFaceSetInput square()
{
    cFaceSetInput in;
    in.coords = kSquare;
    in.coordCount = 4;
    in.coordIndex = kSquareFace;
    in.coordIndexCount = 5;
    return in;
}

cFaceSetInput twoFaces()
{
    cFaceSetInput in = square();
    in.coordIndex = kTwoFaces;
    in.coordIndexCount = 8;
    return in;
}

cFaceSetInput cube()
{
    cFaceSetInput in;
    in.coords = kCube;
    in.coordCount = 8;
    in.coordIndex = kCubeFaces;
    in.coordIndexCount = 30;
    return in;
}

} // namespace

TEST(FaceSetGeometry, ASquareIsOneFaceFacingPlusZ)
{
    cFaceSetData data;
    ASSERT_EQ(data.set(square()), "");
    EXPECT_EQ(data.faceCount(), 1);
    EXPECT_EQ(data.faceNormals(), (std::vector<float>{0, 0, 1}));
    cGeometryRecorder rec;
    data.emit(geoFlat, false, rec);
    ASSERT_EQ(rec.m_blocks.size(), 1u);
    EXPECT_EQ(rec.m_blocks[0].mode, geoPolygon);
    ASSERT_EQ(rec.m_blocks[0].vertices.size(), 4u);
    EXPECT_EQ(rec.m_blocks[0].vertices[2].v, (cVec{1, 1, 0}));
    EXPECT_EQ(rec.m_shades, (std::vector<int>{geoSmooth, geoFlat}));
    EXPECT_EQ(rec.m_nPushes, 1);
    EXPECT_EQ(rec.m_nPops, 1);
}

TEST(FaceSetGeometry, TheSetNamesTheFirstInconsistency)
{
    const float colours[] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1, 0.5f, 0.5f, 0.5f};
    const float st[] = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0.5f, 0.5f};
    const int badIndex[] = {0, 1, 2, 4, -1};
    const int fourCorners[] = {0, 1, 2, 3, -1, 0, 1, 2};
    const int threeOfTwo[] = {0, 3};
    const int twoOfFour[] = {0, 1};
    struct cCase {
        const char* expected;
        std::function<void(cFaceSetInput&)> change;
    };
    const cCase cases[] = {
        {"Invalid input parameter", [&](cFaceSetInput& in) { in.coords = nullptr; }},
        {"Invalid input parameter", [&](cFaceSetInput& in) { in.coordIndexCount = 0; }},
        {"Invalid input parameter", [&](cFaceSetInput& in) { in.coordCount = -4; }},
        {"Coord index > number of coords", [&](cFaceSetInput& in) { in.coordIndex = badIndex; }},
        {"Number of colors <> number of faces",
         [&](cFaceSetInput& in) { in.colours = colours, in.colourCount = 3; }},
        {"Number of colors <> number of vertices",
         [&](cFaceSetInput& in) { in.colours = colours, in.colourCount = 3, in.colourPerVertex = 1; }},
        {"NO. of color indexes <> NO. of coord. indexes",
         [&](cFaceSetInput& in) {
             in.colours = colours, in.colourCount = 4, in.colourPerVertex = 1;
             in.colourIndex = fourCorners, in.colourIndexCount = 5;
         }},
        {"NO. of colors <> NO. of faces",
         [&](cFaceSetInput& in) { in.colours = colours, in.colourCount = 4, in.colourIndex = fourCorners, in.colourIndexCount = 3; }},
        {"Color index > NO. of colors",
         [&](cFaceSetInput& in) { in.colours = colours, in.colourCount = 3, in.colourIndex = threeOfTwo, in.colourIndexCount = 2; }},
        {"No texture coordinates passed", [&](cFaceSetInput& in) { in.textured = true; }},
        {"Number of texture coordinates <> number of vertices",
         [&](cFaceSetInput& in) { in.textured = true, in.texCoords = st, in.texCoordCount = 3; }},
        {"NO. of texture indexes <> NO. of coord. indexes",
         [&](cFaceSetInput& in) {
             in.textured = true, in.texCoords = st, in.texCoordCount = 4;
             in.texCoordIndex = fourCorners, in.texCoordIndexCount = 5;
         }},
        {"Texture coordinate index > NO. of texture coordinates",
         [&](cFaceSetInput& in) {
             in.textured = true, in.texCoords = st, in.texCoordCount = 3;
             in.texCoordIndex = fourCorners, in.texCoordIndexCount = 8;
         }},
        {"Number of normals <> number of faces", [&](cFaceSetInput& in) { in.normals = colours, in.normalCount = 1; }},
        {"Number of normals <> number of vertices",
         [&](cFaceSetInput& in) { in.normals = colours, in.normalCount = 3, in.normalPerVertex = 1; }},
        {"NO. of normal indexes <> NO. of coord. indexes",
         [&](cFaceSetInput& in) {
             in.normals = colours, in.normalCount = 4, in.normalPerVertex = 1;
             in.normalIndex = fourCorners, in.normalIndexCount = 5;
         }},
        {"NO. of normals <> NO. of faces",
         [&](cFaceSetInput& in) { in.normals = colours, in.normalCount = 4, in.normalIndex = twoOfFour, in.normalIndexCount = 1; }},
        {"Normal index > number of normals",
         [&](cFaceSetInput& in) { in.normals = colours, in.normalCount = 3, in.normalIndex = threeOfTwo, in.normalIndexCount = 2; }},
        {"", [&](cFaceSetInput& in) { in.colours = colours, in.colourCount = 2; }},
    };
    for (const cCase& c : cases) {
        cFaceSetInput in = twoFaces();
        c.change(in);
        cFaceSetData data;
        EXPECT_EQ(data.set(in), c.expected);
        EXPECT_EQ(data.hasCoords(), std::string(c.expected).empty()) << c.expected;
    }
}

TEST(FaceSetGeometry, PerVertexColoursAndNormalsAreOnePerCoordinate)
{
    std::vector<float> eight, nine;
    for (int i = 0; i < 9; ++i)
        (i < 8 ? eight : nine).insert((i < 8 ? eight : nine).end(), {float(i) / 8, 0, 0});
    nine.insert(nine.begin(), eight.begin(), eight.end());
    cFaceSetInput in = cube();
    in.colourPerVertex = 1;
    in.colours = eight.data();
    in.colourCount = 8;
    in.normalPerVertex = 1;
    in.normals = nine.data();
    in.normalCount = 9;
    cFaceSetData data;
    ASSERT_EQ(data.set(in), "");
    cGeometryRecorder rec;
    data.emit(geoSmooth, false, rec);
    ASSERT_EQ(rec.allVertices().size(), 24u);
    for (const cRecordedVertex& v : rec.allVertices()) {
        const float coordinate = v.v[0] + 2 * v.v[1] + 4 * v.v[2];
        const int index = int(coordinate) == 2 ? 3 : int(coordinate) == 3 ? 2 : int(coordinate) == 6 ? 7 : int(coordinate) == 7 ? 6 : int(coordinate);
        EXPECT_EQ(v.colour[0], float(index) / 8);
        EXPECT_EQ(v.normal[0], float(index) / 8);
    }
    in.normalCount = 7;
    EXPECT_EQ(data.set(in), "Number of normals <> number of vertices");
}

TEST(FaceSetGeometry, SmoothingComparesWithTheCoordinatesFirstFaceOnly)
{
    // Four triangles round the origin, tilted about the x axis by 0, 30, 45 and 70 degrees.
    std::vector<float> coords = {0, 0, 0};
    std::vector<int> index;
    const float angles[] = {0, 30, 45, 70};
    for (int f = 0; f < 4; ++f) {
        const double a = angles[f] * 3.14159265358979 / 180;
        const float base = float(3 * f);
        // Triangle (0, 0, 0), (1, y, z), (-1, y, z) after a turn whose normal is (0, -sin a, cos a).
        coords.insert(coords.end(), {base + 1, float(std::cos(a)), float(std::sin(a))});
        coords.insert(coords.end(), {base - 1 + 0.5f, float(std::cos(a)), float(std::sin(a))});
        index.insert(index.end(), {0, 2 * f + 1, 2 * f + 2, -1});
    }
    cFaceSetInput in;
    in.coords = coords.data();
    in.coordCount = int(coords.size() / 3);
    in.coordIndex = index.data();
    in.coordIndexCount = int(index.size());
    in.creaseAngle = 60;
    cFaceSetData data;
    ASSERT_EQ(data.set(in), "");
    const std::vector<float> faces = data.faceNormals();
    cGeometryRecorder rec;
    data.emit(geoSmooth, false, rec);
    ASSERT_EQ(rec.m_blocks.size(), 4u);
    const cVec shared = rec.m_blocks[0].vertices[0].normal;
    EXPECT_EQ(rec.m_blocks[1].vertices[0].normal, shared);
    EXPECT_EQ(rec.m_blocks[2].vertices[0].normal, shared);
    EXPECT_EQ(rec.m_blocks[3].vertices[0].normal, (cVec{faces[9], faces[10], faces[11]}));
    EXPECT_NE(shared, (cVec{faces[0], faces[1], faces[2]}));
    // Corners at coordinates that only one face uses keep the face's own normal.
    EXPECT_EQ(rec.m_blocks[0].vertices[1].normal, (cVec{faces[0], faces[1], faces[2]}));
    EXPECT_TRUE(rec.m_shades.empty());
}

TEST(FaceSetGeometry, AFlatSceneIgnoresCallerNormals)
{
    const float normal[] = {1, 0, 0};
    cFaceSetInput in = square();
    in.normals = normal;
    in.normalCount = 1;
    cFaceSetData data;
    ASSERT_EQ(data.set(in), "");
    cGeometryRecorder smooth, flat;
    data.emit(geoSmooth, false, smooth);
    data.emit(geoFlat, false, flat);
    EXPECT_EQ(smooth.allVertices()[0].normal, (cVec{1, 0, 0}));
    EXPECT_EQ(flat.allVertices()[0].normal, (cVec{0, 0, 1}));
    EXPECT_EQ(smooth.m_shades, std::vector<int>{geoFlat});
}

TEST(FaceSetGeometry, MalformedFacesAreDrawnAsFarAsTheyAreWholeAndNothingIsReadOutside)
{
    const float colours[] = {1, 0, 0, 0, 1, 0};
    const float st[] = {0, 0, 1, 0, 1, 1, 0, 1};
    struct {
        const char* name;
        std::vector<int> index;
        std::size_t drawn;
    } cases[] = {
        {"last face without -1", {0, 1, 2, -1, 0, 2, 3}, 1},
        {"face of two corners", {0, 1, -1, 0, 1, 2, -1}, 1},
        {"empty faces", {-1, -1, 0, 1, 2, -1}, 1},
        {"index below -1", {0, 1, -7, 2, -1, 1, 2, 3, -1}, 1},
        {"only markers", {-1, -1, -1}, 0},
    };
    for (const auto& c : cases) {
        // Colour, normal and texture index tables whose markers stand elsewhere.
        std::vector<int> other(c.index.size(), 0);
        for (std::size_t k = 0; k < other.size(); k += 2)
            other[k] = -1;
        cFaceSetInput in = square();
        in.coordIndex = c.index.data();
        in.coordIndexCount = int(c.index.size());
        in.colourPerVertex = 1;
        in.colours = colours;
        in.colourCount = 2;
        in.colourIndex = other.data();
        in.colourIndexCount = int(other.size());
        in.normalPerVertex = 1;
        in.normals = colours;
        in.normalCount = 2;
        in.normalIndex = other.data();
        in.normalIndexCount = int(other.size());
        in.textured = true;
        in.texCoords = st;
        in.texCoordCount = 4;
        in.texCoordIndex = other.data();
        in.texCoordIndexCount = int(other.size());
        for (int shade : {int(geoSmooth), int(geoFlat)}) {
            for (int withNormals : {0, 1}) {
                cFaceSetInput variant = in;
                if (!withNormals)
                    variant.normals = nullptr;
                cFaceSetData data;
                ASSERT_EQ(data.set(variant), "") << c.name;
                cGeometryRecorder rec;
                data.emit(shade, true, rec);
                EXPECT_EQ(rec.m_blocks.size(), c.drawn) << c.name;
                for (const cRecordedBlock& block : rec.m_blocks)
                    EXPECT_GE(block.vertices.size(), 3u) << c.name;
            }
        }
    }
}
