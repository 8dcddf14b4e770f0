// A height field over the x-z plane, coloured per point or per cell, lit with caller normals or
// with face normals smoothed below a crease angle, optionally textured in tiles. The set copies
// and checks; the list follows the scene's shade model.
#pragma once
#include "nodes3d/ElevationGridGeometry.h"
#include "nodes3d/TexturedNode.h"

class cElevationGrid3D : public cTexturedNode {
public:
    cElevationGrid3D();
    // A failure shows its box and leaves the node empty.
    void set(int xDim, int zDim, float xSpacing, float zSpacing, const float* heights, float creaseAngle,
             int colourPerPoint, const float* colours, int normalPerPoint, const float* normals, cTexture* texture);

    const cElevationGridData& data() const { return m_data; }

private:
    bool hasContent() const override { return m_data.hasHeights(); }
    void checkTexture(const cTexture* texture) const override;
    void emit(const cTexture* texture, cGeometrySink& sink) override;
    const char* buildPlace() const override { return "snElevationGrid: Display list generation failed."; }

    cElevationGridData m_data;
};
