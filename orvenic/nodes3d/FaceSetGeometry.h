// The polygon mesh of the indexed face set node without OpenGL: the checked copy of the caller's
// arrays and index tables, the lookups of colours, normals and texture coordinates, the smoothing
// against each coordinate's first face and the three ways of emitting the faces.
#pragma once
#include "nodes3d/GeometrySink.h"

#include <string>
#include <vector>

struct cFaceSetInput {
    const float* coords = nullptr;
    int coordCount = 0;
    const int* coordIndex = nullptr;
    int coordIndexCount = 0;
    float creaseAngle = 0;
    int colourPerVertex = 0;
    const float* colours = nullptr;
    int colourCount = 0;
    const int* colourIndex = nullptr;
    int colourIndexCount = 0;
    bool textured = false;
    const float* texCoords = nullptr;
    int texCoordCount = 0;
    const int* texCoordIndex = nullptr;
    int texCoordIndexCount = 0;
    int normalPerVertex = 0;
    const float* normals = nullptr;
    int normalCount = 0;
    const int* normalIndex = nullptr;
    int normalIndexCount = 0;
};

class cFaceSetData {
public:
    // Returns the first failure's text, empty on success; a failure leaves the data empty.
    std::string set(const cFaceSetInput& input);
    void clear();

    bool hasCoords() const { return !m_coords.empty(); }
    bool hasNormals() const { return !m_normals.empty(); }
    int faceCount() const { return m_nFaceCount; }

    // Emits the faces for a scene of shadeModel; textured binds sub-texture 0 first and issues
    // texture coordinates. Faces with fewer than three corners, with an index below -1, or not
    // ended by -1 are not drawn; lookups that fall outside an array issue nothing.
    void emit(int shadeModel, bool textured, cGeometrySink& sink) const;

    // One normal per face, in face order; (0, 0, 0) for a face that is not drawn.
    std::vector<float> faceNormals() const;

private:
    struct cFace {
        int first;  // position of its first entry in the index array
        int count;  // corners
        int firstCorner; // corner number of its first corner
        bool drawn;
    };
    void findFaces();
    const float* coord(int index) const { return &m_coords[std::size_t(index) * 3]; }
    const float* faceColour(int face) const;
    const float* faceNormal(int face) const;
    const float* cornerColour(int corner, int coordinate) const;
    const float* cornerNormal(int corner, int coordinate) const;
    void cornerTexCoord(int position, int coordinate, cGeometrySink& sink) const;
    std::vector<float> smoothedCornerNormals(const std::vector<float>& faces) const;

    std::vector<float> m_coords;
    std::vector<int> m_coordIndex;
    int m_nFaceCount = 0;
    float m_fCreaseAngle = 0;
    int m_bColourPerVertex = 0;
    std::vector<float> m_colours;
    std::vector<int> m_colourIndex;
    std::vector<float> m_texCoords;
    std::vector<int> m_texCoordIndex;
    int m_bNormalPerVertex = 0;
    std::vector<float> m_normals;
    std::vector<int> m_normalIndex;
    // Faces and, per corner, the positions in the colour and normal index arrays.
    std::vector<cFace> m_faces;
    std::vector<int> m_cornerColourAt;
    std::vector<int> m_cornerNormalAt;
};
