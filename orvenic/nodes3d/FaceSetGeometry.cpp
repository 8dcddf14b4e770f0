#include "nodes3d/FaceSetGeometry.h"

#include "scene/Rotation.h"

#include <cmath>
#include <new>

namespace {

const double kDegreesToRadians = 0.01745329251994;

struct cSetFailure {
    const char* text;
};

template <class T>
void copyArray(std::vector<T>& to, const T* from, std::size_t count, const char* failure)
{
    try {
        to.assign(from, from + count);
    } catch (const std::bad_alloc&) {
        throw cSetFailure{failure};
    }
}

// Copies an index table; every entry must lie below limit.
void copyIndices(std::vector<int>& to, const int* from, int count, int limit, const char* allocation,
                 const char* tooLarge)
{
    copyArray(to, from, std::size_t(count), allocation);
    for (int index : to)
        if (index >= limit)
            throw cSetFailure{tooLarge};
}

// The k walk of the per-vertex lookups: each corner takes the entry at k, then k steps over the
// next entry when that one ends a face. Positions past the table are kept and answered by nothing.
std::vector<int> walkPositions(const std::vector<int>& table, int corners)
{
    std::vector<int> positions(std::size_t(corners) > 0 ? std::size_t(corners) : 0);
    std::size_t k = 0;
    for (int corner = 0; corner < corners; ++corner) {
        positions[corner] = int(k);
        ++k;
        if (k < table.size() && table[k] == -1)
            ++k;
    }
    return positions;
}

const float* entry(const std::vector<float>& array, int index, int width)
{
    if (index < 0 || std::size_t(index) * width + width > array.size())
        return nullptr;
    return &array[std::size_t(index) * width];
}

int tableAt(const std::vector<int>& table, std::size_t position)
{
    return position < table.size() ? table[position] : -1;
}

float dot(const float* a, const float* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

} // namespace

void cFaceSetData::clear()
{
    m_coords.clear();
    m_coordIndex.clear();
    m_nFaceCount = 0;
    m_colours.clear();
    m_colourIndex.clear();
    m_texCoords.clear();
    m_texCoordIndex.clear();
    m_normals.clear();
    m_normalIndex.clear();
    m_faces.clear();
    m_cornerColourAt.clear();
    m_cornerNormalAt.clear();
}

std::string cFaceSetData::set(const cFaceSetInput& in)
{
    clear();
    m_fCreaseAngle = in.creaseAngle;
    try {
        // Negative counts are refused with the zero ones: nothing could be copied for them.
        if (in.coords == nullptr || in.coordCount <= 0 || in.coordIndex == nullptr || in.coordIndexCount <= 0)
            throw cSetFailure{"Invalid input parameter"};
        copyArray(m_coords, in.coords, std::size_t(in.coordCount) * 3, "Allocation of array ver failed");
        copyIndices(m_coordIndex, in.coordIndex, in.coordIndexCount, in.coordCount, "Allocation of array veri failed",
                    "Coord index > number of coords");
        for (int index : m_coordIndex)
            if (index == -1)
                ++m_nFaceCount;

        m_bColourPerVertex = in.colourPerVertex;
        if (in.colours != nullptr && in.colourCount > 0) {
            copyArray(m_colours, in.colours, std::size_t(in.colourCount) * 3, "Allocation of array col failed");
            if (in.colourIndex != nullptr && in.colourIndexCount > 0) {
                if (in.colourPerVertex && in.colourIndexCount != in.coordIndexCount)
                    throw cSetFailure{"NO. of color indexes <> NO. of coord. indexes"};
                if (!in.colourPerVertex && in.colourIndexCount != m_nFaceCount)
                    throw cSetFailure{"NO. of colors <> NO. of faces"};
                copyIndices(m_colourIndex, in.colourIndex, in.colourIndexCount, in.colourCount,
                            "Allocation of array coli failed", "Color index > NO. of colors");
            } else if (!in.colourPerVertex && in.colourCount != m_nFaceCount) {
                throw cSetFailure{"Number of colors <> number of faces"};
            } else if (in.colourPerVertex && in.colourCount != in.coordCount) {
                throw cSetFailure{"Number of colors <> number of vertices"};
            }
        }

        if (in.textured) {
            if (in.texCoords == nullptr || in.texCoordCount <= 0)
                throw cSetFailure{"No texture coordinates passed"};
            copyArray(m_texCoords, in.texCoords, std::size_t(in.texCoordCount) * 2,
                      "Allocation of texture array failed");
            if (in.texCoordIndex != nullptr && in.texCoordIndexCount > 0) {
                if (in.texCoordIndexCount != in.coordIndexCount)
                    throw cSetFailure{"NO. of texture indexes <> NO. of coord. indexes"};
                copyIndices(m_texCoordIndex, in.texCoordIndex, in.texCoordIndexCount, in.texCoordCount,
                            "Allocation of array texi failed", "Texture coordinate index > NO. of texture coordinates");
            } else if (in.texCoordCount != in.coordCount) {
                throw cSetFailure{"Number of texture coordinates <> number of vertices"};
            }
        }

        if (in.normals != nullptr && in.normalCount > 0) {
            m_bNormalPerVertex = in.normalPerVertex;
            copyArray(m_normals, in.normals, std::size_t(in.normalCount) * 3, "Allocation of normal array failed");
            if (in.normalIndex != nullptr && in.normalIndexCount > 0) {
                if (in.normalPerVertex && in.normalIndexCount != in.coordIndexCount)
                    throw cSetFailure{"NO. of normal indexes <> NO. of coord. indexes"};
                if (!in.normalPerVertex && in.normalIndexCount != m_nFaceCount)
                    throw cSetFailure{"NO. of normals <> NO. of faces"};
                copyIndices(m_normalIndex, in.normalIndex, in.normalIndexCount, in.normalCount,
                            "Allocation of array nori failed", "Normal index > number of normals");
            } else if (!in.normalPerVertex && in.normalCount != m_nFaceCount) {
                throw cSetFailure{"Number of normals <> number of faces"};
            } else if (in.normalPerVertex && in.normalCount < in.coordCount) {
                throw cSetFailure{"Number of normals <> number of vertices"};
            }
        }
        findFaces();
    } catch (const cSetFailure& failure) {
        clear();
        return failure.text;
    } catch (const std::bad_alloc&) {
        clear();
        return "Allocation of array veri failed";
    }
    return {};
}

void cFaceSetData::findFaces()
{
    int corners = 0;
    cFace face{0, 0, 0, true};
    for (std::size_t position = 0; position < m_coordIndex.size(); ++position) {
        const int index = m_coordIndex[position];
        if (index == -1) {
            face.drawn = face.drawn && face.count >= 3;
            m_faces.push_back(face);
            face = cFace{int(position) + 1, 0, corners, true};
        } else if (index < 0) {
            face.drawn = false;
        } else {
            ++face.count;
            ++corners;
        }
    }
    // A last face without its -1 is not whole: it keeps no face number and is not drawn.
    m_cornerColourAt = walkPositions(m_colourIndex, corners);
    m_cornerNormalAt = walkPositions(m_normalIndex, corners);
}

std::vector<float> cFaceSetData::faceNormals() const
{
    std::vector<float> normals(m_faces.size() * 3, 0.0f);
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        const cFace& face = m_faces[f];
        if (!face.drawn)
            continue;
        // A drawn face holds corners only, from its first entry on.
        const int* at = &m_coordIndex[std::size_t(face.first)];
        ::faceNormal(coord(at[0]), coord(at[1]), coord(at[2]), &normals[f * 3]);
    }
    return normals;
}

const float* cFaceSetData::faceColour(int face) const
{
    if (m_colours.empty() || m_bColourPerVertex)
        return nullptr;
    return entry(m_colours, m_colourIndex.empty() ? face : tableAt(m_colourIndex, std::size_t(face)), 3);
}

const float* cFaceSetData::faceNormal(int face) const
{
    return entry(m_normals, m_normalIndex.empty() ? face : tableAt(m_normalIndex, std::size_t(face)), 3);
}

const float* cFaceSetData::cornerColour(int corner, int coordinate) const
{
    if (m_colourIndex.empty())
        return entry(m_colours, coordinate, 3);
    return entry(m_colours, tableAt(m_colourIndex, std::size_t(m_cornerColourAt[corner])), 3);
}

const float* cFaceSetData::cornerNormal(int corner, int coordinate) const
{
    if (m_normalIndex.empty())
        return entry(m_normals, coordinate, 3);
    return entry(m_normals, tableAt(m_normalIndex, std::size_t(m_cornerNormalAt[corner])), 3);
}

void cFaceSetData::cornerTexCoord(int position, int coordinate, cGeometrySink& sink) const
{
    const float* st = m_texCoordIndex.empty()
                          ? entry(m_texCoords, coordinate, 2)
                          : entry(m_texCoords, tableAt(m_texCoordIndex, std::size_t(position)), 2);
    if (st != nullptr)
        sink.texCoord(st[0], st[1]);
}

// Each coordinate's faces are compared with the first face that uses it, not with each other.
std::vector<float> cFaceSetData::smoothedCornerNormals(const std::vector<float>& faces) const
{
    const float c = float(std::cos(double(m_fCreaseAngle) * kDegreesToRadians));
    std::vector<std::vector<int>> facesOf(m_coords.size() / 3);
    std::vector<float> corners;
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        const cFace& face = m_faces[f];
        for (int k = 0; k < face.count && face.drawn; ++k) {
            facesOf[std::size_t(m_coordIndex[std::size_t(face.first + k)])].push_back(int(f));
        }
    }
    // Per corner of every face, starting from the face's own normal.
    std::vector<int> cornerBase(m_faces.size());
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        cornerBase[f] = int(corners.size() / 3);
        for (int k = 0; k < m_faces[f].count; ++k)
            corners.insert(corners.end(), &faces[f * 3], &faces[f * 3] + 3);
    }
    for (std::size_t coordinate = 0; coordinate < facesOf.size(); ++coordinate) {
        const std::vector<int>& list = facesOf[coordinate];
        if (list.empty())
            continue;
        const float* first = &faces[std::size_t(list[0]) * 3];
        float sum[3] = {first[0], first[1], first[2]};
        std::vector<int> marked;
        for (std::size_t n = 1; n < list.size(); ++n) {
            const float* other = &faces[std::size_t(list[n]) * 3];
            if (dot(first, other) > c) {
                if (marked.empty())
                    marked.push_back(list[0]);
                marked.push_back(list[n]);
                for (int d = 0; d < 3; ++d)
                    sum[d] += other[d];
            }
        }
        if (marked.empty())
            continue;
        const float length = std::sqrt(dot(sum, sum));
        if (length > 0.0f)
            for (float& component : sum)
                component /= length;
        for (int f : marked) {
            const cFace& face = m_faces[std::size_t(f)];
            for (int k = 0; k < face.count; ++k)
                if (std::size_t(m_coordIndex[std::size_t(face.first + k)]) == coordinate)
                    for (int d = 0; d < 3; ++d)
                        corners[(std::size_t(cornerBase[std::size_t(f)]) + k) * 3 + d] = sum[d];
        }
    }
    return corners;
}

void cFaceSetData::emit(int shadeModel, bool textured, cGeometrySink& sink) const
{
    if (!hasCoords())
        return;
    const int variant = shadeModel == geoSmooth ? (hasNormals() ? 1 : 2) : 3;
    const std::vector<float> faces = faceNormals();
    std::vector<float> smoothed;
    std::vector<int> cornerBase;
    if (variant == 2) {
        smoothed = smoothedCornerNormals(faces);
        int base = 0;
        for (const cFace& face : m_faces) {
            cornerBase.push_back(base);
            base += face.count;
        }
    }
    if (textured)
        sink.bindSubTexture(0);
    if (variant != 2)
        sink.pushCurrent();
    if (variant == 3)
        sink.shadeModel(geoSmooth);
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        const cFace& face = m_faces[f];
        if (!face.drawn)
            continue;
        sink.begin(geoPolygon);
        if (const float* colour = faceColour(int(f)))
            sink.colour(colour);
        if (variant == 1 && !m_bNormalPerVertex) {
            if (const float* normal = faceNormal(int(f)))
                sink.normal(normal);
        } else if (variant == 3) {
            sink.normal(&faces[f * 3]);
        }
        for (int k = 0; k < face.count; ++k) {
            const int position = face.first + k, coordinate = m_coordIndex[std::size_t(position)];
            const int corner = face.firstCorner + k;
            if (m_bColourPerVertex && !m_colours.empty())
                if (const float* colour = cornerColour(corner, coordinate))
                    sink.colour(colour);
            if (variant == 1 && m_bNormalPerVertex) {
                if (const float* normal = cornerNormal(corner, coordinate))
                    sink.normal(normal);
            } else if (variant == 2) {
                sink.normal(&smoothed[(std::size_t(cornerBase[f]) + k) * 3]);
            }
            if (textured)
                cornerTexCoord(position, coordinate, sink);
            sink.vertex(coord(coordinate));
        }
        sink.end();
    }
    if (variant != 2) {
        sink.shadeModel(geoFlat);
        sink.popCurrent();
    }
}
