// Cylinders, cones, truncated cones and tubes round the z axis from their own vertex loops;
// optionally a sector, facing inward, textured.
#pragma once
#include "nodes3d/QuadricGeometry.h"
#include "nodes3d/TexturedNode.h"

class cCylinder3D : public cTexturedNode {
public:
    cCylinder3D(float height, float baseRadius, float topRadius, int bottomCap, int topCap, int slices, int stacks,
                int visibleSlices, int orientation, cTexture* texture, int repeated);
    void set(float height, float baseRadius, float topRadius, int bottomCap, int topCap, int slices, int stacks,
             int visibleSlices, int orientation, cTexture* texture, int repeated);

    const cCylinderShape& shape() const { return m_shape; }

private:
    void checkTexture(const cTexture* texture) const override;
    void emit(const cTexture* texture, cGeometrySink& sink) override;
    cCylinderShape textured(const cTexture* texture) const;

    cCylinderShape m_shape;
};
