// The height field of the elevation grid node without OpenGL: the checked copy of the caller's
// arrays, the face normals, the smoothing walk around each grid point and the three ways of
// emitting the triangles, chosen by the scene's shade model.
#pragma once
#include "nodes3d/GeometrySink.h"

#include <string>
#include <vector>

class cElevationGridData {
public:
    // Copies what the counts ask of the caller's arrays. Returns the failure's text, empty on
    // success; a failure leaves the data empty.
    std::string set(int xDim, int zDim, float xSpacing, float zSpacing, const float* heights, float creaseAngle,
                    int colourPerPoint, const float* colours, int normalPerPoint, const float* normals);
    void clear();

    bool hasHeights() const { return !m_heights.empty(); }
    // A grid of whole cells: both dimensions at least 2.
    bool hasCells() const { return hasHeights() && m_nXDim >= 2 && m_nZDim >= 2; }
    bool hasNormals() const { return !m_normals.empty(); }
    int pointCount() const { return int(m_heights.size()); }
    int triangleCount() const { return hasCells() ? 2 * (m_nXDim - 1) * (m_nZDim - 1) : 0; }

    // The box text when the texture's sub-textures do not tile the grid; empty when they do.
    std::string textureFault(const cTextureGrid& grid) const;

    // Emits the grid for a scene of shadeModel; grid is null without a texture. A grid without
    // whole cells emits nothing.
    void emit(int shadeModel, const cTextureGrid* grid, cGeometrySink& sink) const;

    // The face normals, face A of cell c at 2c and face B at 2c + 1.
    std::vector<float> faceNormals() const;
    // The normal every corner uses under smoothing: three per face, in the faces' point order.
    std::vector<float> smoothedCornerNormals() const;

private:
    struct cCellTexture;
    void point(int i, int j, float v[3]) const;
    void facePoints(int face, int points[3]) const;
    std::vector<int> facesAround(int i, int j, bool& circular) const;
    void walkPoint(int i, int j, const std::vector<float>& faces, std::vector<float>& corners) const;
    cCellTexture cellTexture(int i, int j, const cTextureGrid& grid) const;
    void emitCorner(int i, int j, const int offset[2], const float* normal, const cCellTexture* texture,
                    cGeometrySink& sink) const;
    void emitCell(int i, int j, bool callerNormals, const cTextureGrid* grid, cGeometrySink& sink) const;
    void emitBlocked(int shadeModel, const cTextureGrid* grid, cGeometrySink& sink) const;
    void emitSmoothed(const cTextureGrid* grid, cGeometrySink& sink) const;

    int m_nXDim = 0;
    int m_nZDim = 0;
    float m_fXSpacing = 0;
    float m_fZSpacing = 0;
    std::vector<float> m_heights;
    int m_bColourPerPoint = 0;
    std::vector<float> m_colours;
    int m_bNormalPerPoint = 0;
    std::vector<float> m_normals;
    float m_fCreaseAngle = 0;
};
