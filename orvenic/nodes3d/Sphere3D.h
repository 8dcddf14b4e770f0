// Spheres and sphere segments from their own vertex loops; optionally the first stacks only,
// facing inward, textured.
#pragma once
#include "nodes3d/QuadricGeometry.h"
#include "nodes3d/TexturedNode.h"

class cSphere3D : public cTexturedNode {
public:
    cSphere3D(float radius, int slices, int stacks, int visibleSlices, int visibleStacks, int orientation,
              cTexture* texture);
    void set(float radius, int slices, int stacks, int visibleSlices, int visibleStacks, int orientation,
             cTexture* texture);

    const cSphereShape& shape() const { return m_shape; }

private:
    void checkTexture(const cTexture* texture) const override;
    void emit(const cTexture* texture, cGeometrySink& sink) override;
    cSphereShape textured(const cTexture* texture) const;

    cSphereShape m_shape;
};
