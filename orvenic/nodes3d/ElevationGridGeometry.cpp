#include "nodes3d/ElevationGridGeometry.h"

#include "scene/Rotation.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>

namespace {

const double kDegreesToRadians = 0.01745329251994;

bool copyFloats(std::vector<float>& to, const float* from, std::int64_t count)
{
    try {
        to.assign(from, from + count);
        return true;
    } catch (const std::bad_alloc&) {
        to.clear();
        return false;
    }
}

float dot(const float* a, const float* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void normalise(float v[3])
{
    const float length = std::sqrt(dot(v, v));
    if (length > 0.0f)
        for (int i = 0; i < 3; ++i)
            v[i] /= length;
}

// Offsets of the three points of face A and face B from the cell's lower corner.
const int kFacePoint[2][3][2] = {{{0, 0}, {0, 1}, {1, 0}}, {{0, 1}, {1, 1}, {1, 0}}};

} // namespace

struct cElevationGridData::cCellTexture {
    int subTexture;
    float s, t, ds, dt;
};

void cElevationGridData::clear()
{
    m_heights.clear();
    m_colours.clear();
    m_normals.clear();
    m_nXDim = m_nZDim = 0;
}

std::string cElevationGridData::set(int xDim, int zDim, float xSpacing, float zSpacing, const float* heights,
                                    float creaseAngle, int colourPerPoint, const float* colours, int normalPerPoint,
                                    const float* normals)
{
    clear();
    m_nXDim = xDim;
    m_nZDim = zDim;
    m_fXSpacing = xSpacing;
    m_fZSpacing = zSpacing;
    m_fCreaseAngle = creaseAngle;
    // Large dimensions overflow the product in 32 bits and would pass the test below.
    const std::int64_t points = std::int64_t(xDim) * zDim;
    if (heights == nullptr || !(xSpacing > 0) || !(zSpacing > 0) || points < 4 ||
        points > std::numeric_limits<int>::max()) {
        clear();
        return "Invalid input parameter(s)";
    }
    if (!copyFloats(m_heights, heights, points)) {
        clear();
        return "Allocation of height array failed";
    }
    // Dimensions below 2 whose product still reaches 4 have no cells: nothing more is read.
    if (xDim < 2 || zDim < 2)
        return {};
    const std::int64_t cells = std::int64_t(xDim - 1) * (zDim - 1);
    m_bColourPerPoint = colourPerPoint;
    if (colours != nullptr && !copyFloats(m_colours, colours, 3 * (colourPerPoint ? points : cells))) {
        clear();
        return "Allocation of array col failed";
    }
    m_bNormalPerPoint = normalPerPoint;
    if (normals != nullptr && !copyFloats(m_normals, normals, 3 * (normalPerPoint ? points : cells))) {
        clear();
        return "Allocation of normal array failed";
    }
    return {};
}

std::string cElevationGridData::textureFault(const cTextureGrid& grid) const
{
    if (!hasCells())
        return {};
    char text[200];
    if ((m_nXDim - 1) % grid.across != 0) {
        std::snprintf(text, sizeof text,
                      "To apply a texture with subtextures in snElevationGrid\n the xDim-1 must be dividable by %d",
                      grid.across);
        return text;
    }
    if ((m_nZDim - 1) % grid.down != 0) {
        std::snprintf(text, sizeof text,
                      "To apply a texture with subtextures in snElevationGrid\n the zDim-1 must be dividable by %d",
                      grid.down);
        return text;
    }
    return {};
}

void cElevationGridData::point(int i, int j, float v[3]) const
{
    v[0] = float(i) * m_fXSpacing;
    v[1] = m_heights[std::size_t(j) * m_nXDim + i];
    v[2] = float(j) * m_fZSpacing;
}

void cElevationGridData::facePoints(int face, int points[3]) const
{
    const int cell = face / 2, i = cell % (m_nXDim - 1), j = cell / (m_nXDim - 1);
    for (int k = 0; k < 3; ++k)
        points[k] = (j + kFacePoint[face % 2][k][1]) * m_nXDim + i + kFacePoint[face % 2][k][0];
}

std::vector<float> cElevationGridData::faceNormals() const
{
    std::vector<float> normals;
    if (!hasCells())
        return normals;
    const int faces = triangleCount();
    normals.resize(std::size_t(faces) * 3);
    for (int f = 0; f < faces; ++f) {
        int p[3];
        facePoints(f, p);
        float v[3][3];
        for (int k = 0; k < 3; ++k)
            point(p[k] % m_nXDim, p[k] / m_nXDim, v[k]);
        faceNormal(v[0], v[1], v[2], &normals[std::size_t(f) * 3]);
    }
    return normals;
}

// The faces around point (i, j) in order around it; the list of an interior point closes on itself.
std::vector<int> cElevationGridData::facesAround(int i, int j, bool& circular) const
{
    const int lastI = m_nXDim - 1, lastJ = m_nZDim - 1;
    auto A = [&](int ci, int cj) { return 2 * (cj * (m_nXDim - 1) + ci); };
    auto B = [&](int ci, int cj) { return A(ci, cj) + 1; };
    std::vector<int> list;
    circular = false;
    if (j == 0) {
        if (i > 0) {
            list.push_back(A(i - 1, 0));
            list.push_back(B(i - 1, 0));
        }
        if (i < lastI)
            list.push_back(A(i, 0));
    } else if (j == lastJ) {
        if (i < lastI) {
            list.push_back(B(i, j - 1));
            list.push_back(A(i, j - 1));
        }
        if (i > 0)
            list.push_back(B(i - 1, j - 1));
    } else if (i == 0) {
        list = {A(0, j), B(0, j - 1), A(0, j - 1)};
    } else if (i == lastI) {
        list = {B(i - 1, j - 1), A(i - 1, j), B(i - 1, j)};
    } else {
        list = {A(i - 1, j), B(i - 1, j), A(i, j), B(i, j - 1), A(i, j - 1), B(i - 1, j - 1)};
        circular = true;
    }
    return list;
}

// Walks the faces around one point, opening a run where neighbours meet at less than the crease
// angle; the corners of every run take the point's smoothed normal, the run closed last setting it.
void cElevationGridData::walkPoint(int i, int j, const std::vector<float>& faces, std::vector<float>& corners) const
{
    bool circular = false;
    const std::vector<int> list = facesAround(i, j, circular);
    const int n = int(list.size());
    if (n == 0)
        return;
    const float c = float(std::cos(double(m_fCreaseAngle) * kDegreesToRadians));
    const int here = j * m_nXDim + i;
    auto normalOf = [&](int position) { return &faces[std::size_t(list[position]) * 3]; };

    std::vector<int> smoothedCorners;
    float sum[3] = {0, 0, 0}, smoothed[3] = {0, 0, 0};
    bool runOpen = false, wrapped = false;
    int runStart = -1;
    // Two turns and a little more always reach one of the stops; the bound keeps it so.
    for (int step = 0, at = 0; step <= 3 * n; ++step) {
        const int next = at + 1 < n ? at + 1 : (circular ? 0 : -1);
        if (!runOpen)
            for (int k = 0; k < 3; ++k)
                sum[k] = normalOf(at)[k];
        const bool smooth =
            next >= 0 && !(runOpen && next == runStart) && dot(normalOf(at), normalOf(next)) > c;
        const bool backAtStart = circular && next == 0 && runOpen && runStart == 0;
        if (smooth) {
            if (!runOpen) {
                runOpen = true;
                runStart = at;
            }
            for (int k = 0; k < 3; ++k)
                sum[k] += normalOf(next)[k];
        } else if (runOpen) {
            for (int k = 0; k < 3; ++k)
                smoothed[k] = sum[k];
            normalise(smoothed);
            for (int position = runStart;; position = (position + 1) % n) {
                const int face = list[position];
                int p[3];
                facePoints(face, p);
                for (int k = 0; k < 3; ++k)
                    if (p[k] == here)
                        smoothedCorners.push_back(face * 3 + k);
                if (position == at)
                    break;
            }
            runOpen = false;
        }
        if (next < 0 || backAtStart || (wrapped && !smooth))
            break;
        if (next == 0)
            wrapped = true;
        at = next;
    }
    for (int corner : smoothedCorners)
        for (int k = 0; k < 3; ++k)
            corners[std::size_t(corner) * 3 + k] = smoothed[k];
}

std::vector<float> cElevationGridData::smoothedCornerNormals() const
{
    const std::vector<float> faces = faceNormals();
    std::vector<float> corners(faces.size() * 3);
    for (std::size_t f = 0; f < faces.size() / 3; ++f)
        for (int k = 0; k < 3; ++k)
            for (int d = 0; d < 3; ++d)
                corners[(f * 3 + k) * 3 + d] = faces[f * 3 + d];
    for (int j = 0; hasCells() && j < m_nZDim; ++j)
        for (int i = 0; i < m_nXDim; ++i)
            walkPoint(i, j, faces, corners);
    return corners;
}

cElevationGridData::cCellTexture cElevationGridData::cellTexture(int i, int j, const cTextureGrid& grid) const
{
    const int columnsPerTile = (m_nXDim - 1) / grid.across, rowsPerTile = (m_nZDim - 1) / grid.down;
    cCellTexture texture;
    texture.ds = float(grid.across) / float(m_nXDim - 1);
    texture.dt = float(grid.down) / float(m_nZDim - 1);
    texture.s = float(i % columnsPerTile) * texture.ds;
    texture.t = 1.0f - float(j % rowsPerTile) * texture.dt;
    // The top row of the picture lies on the grid's first rows.
    texture.subTexture = i / columnsPerTile + (grid.down - 1 - j / rowsPerTile) * grid.across;
    return texture;
}

void cElevationGridData::emitCorner(int i, int j, const int offset[2], const float* normal,
                                    const cCellTexture* texture, cGeometrySink& sink) const
{
    const int pi = i + offset[0], pj = j + offset[1];
    const std::size_t gridPoint = std::size_t(pj) * m_nXDim + pi;
    if (!m_colours.empty() && m_bColourPerPoint)
        sink.colour(&m_colours[gridPoint * 3]);
    if (normal != nullptr)
        sink.normal(normal);
    if (texture != nullptr)
        sink.texCoord(texture->s + float(offset[0]) * texture->ds, texture->t - float(offset[1]) * texture->dt);
    float v[3];
    point(pi, pj, v);
    sink.vertex(v);
}

// One cell of the blocked variants: with caller normals (smooth scene) or with the face normals.
void cElevationGridData::emitCell(int i, int j, bool callerNormals, const cTextureGrid* grid,
                                  cGeometrySink& sink) const
{
    const std::size_t cell = std::size_t(j) * (m_nXDim - 1) + i;
    if (!m_colours.empty() && !m_bColourPerPoint)
        sink.colour(&m_colours[cell * 3]);
    if (callerNormals && !m_bNormalPerPoint)
        sink.normal(&m_normals[cell * 3]);
    cCellTexture texture{};
    if (grid != nullptr)
        texture = cellTexture(i, j, *grid);
    for (int face = 0; face < 2; ++face) {
        float own[3];
        if (!callerNormals) {
            int p[3];
            facePoints(int(cell) * 2 + face, p);
            float v[3][3];
            for (int k = 0; k < 3; ++k)
                point(p[k] % m_nXDim, p[k] / m_nXDim, v[k]);
            faceNormal(v[0], v[1], v[2], own);
            sink.normal(own);
        }
        for (int k = 0; k < 3; ++k) {
            const int* offset = kFacePoint[face][k];
            const float* normal = nullptr;
            if (callerNormals && m_bNormalPerPoint)
                normal = &m_normals[(std::size_t(j + offset[1]) * m_nXDim + i + offset[0]) * 3];
            emitCorner(i, j, offset, normal, grid != nullptr ? &texture : nullptr, sink);
        }
    }
}

void cElevationGridData::emitBlocked(int shadeModel, const cTextureGrid* grid, cGeometrySink& sink) const
{
    const bool callerNormals = shadeModel == geoSmooth && hasNormals();
    sink.shadeModel(geoSmooth);
    if (grid == nullptr) {
        sink.begin(geoTriangles);
        for (int j = 0; j < m_nZDim - 1; ++j)
            for (int i = 0; i < m_nXDim - 1; ++i)
                emitCell(i, j, callerNormals, grid, sink);
        sink.end();
    } else {
        const int columnsPerTile = (m_nXDim - 1) / grid->across;
        for (int j = 0; j < m_nZDim - 1; ++j)
            for (int tile = 0; tile < grid->across; ++tile) {
                sink.bindSubTexture(cellTexture(tile * columnsPerTile, j, *grid).subTexture);
                sink.begin(geoTriangles);
                for (int i = tile * columnsPerTile; i < (tile + 1) * columnsPerTile; ++i)
                    emitCell(i, j, callerNormals, grid, sink);
                sink.end();
            }
    }
    sink.shadeModel(geoFlat);
}

void cElevationGridData::emitSmoothed(const cTextureGrid* grid, cGeometrySink& sink) const
{
    const std::vector<float> corners = smoothedCornerNormals();
    for (int j = 0; j < m_nZDim - 1; ++j)
        for (int i = 0; i < m_nXDim - 1; ++i) {
            const std::size_t cell = std::size_t(j) * (m_nXDim - 1) + i;
            cCellTexture texture{};
            if (grid != nullptr)
                texture = cellTexture(i, j, *grid);
            for (int face = 0; face < 2; ++face) {
                if (grid != nullptr)
                    sink.bindSubTexture(texture.subTexture);
                sink.begin(geoTriangles);
                // Face B keeps the colour face A set.
                if (face == 0 && !m_colours.empty() && !m_bColourPerPoint)
                    sink.colour(&m_colours[cell * 3]);
                for (int k = 0; k < 3; ++k)
                    emitCorner(i, j, kFacePoint[face][k], &corners[((cell * 2 + face) * 3 + k) * 3],
                               grid != nullptr ? &texture : nullptr, sink);
                sink.end();
            }
        }
}

void cElevationGridData::emit(int shadeModel, const cTextureGrid* grid, cGeometrySink& sink) const
{
    if (!hasCells())
        return;
    if (grid != nullptr && (grid->across < 1 || grid->down < 1 || !textureFault(*grid).empty()))
        return;
    if (shadeModel == geoSmooth && !hasNormals())
        emitSmoothed(grid, sink);
    else
        emitBlocked(shadeModel, grid, sink);
}
