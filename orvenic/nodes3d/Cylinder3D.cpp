#include "nodes3d/Cylinder3D.h"

cCylinder3D::cCylinder3D(float height, float baseRadius, float topRadius, int bottomCap, int topCap, int slices,
                         int stacks, int visibleSlices, int orientation, cTexture* texture, int repeated)
    : cTexturedNode(typeCylinder3D, false)
{
    set(height, baseRadius, topRadius, bottomCap, topCap, slices, stacks, visibleSlices, orientation, texture,
        repeated);
}

void cCylinder3D::set(float height, float baseRadius, float topRadius, int bottomCap, int topCap, int slices,
                      int stacks, int visibleSlices, int orientation, cTexture* texture, int repeated)
{
    m_shape.height = height;
    m_shape.baseRadius = baseRadius;
    m_shape.topRadius = topRadius;
    m_shape.bottomCap = bottomCap;
    m_shape.topCap = topCap;
    m_shape.slices = slices;
    m_shape.stacks = stacks;
    m_shape.visibleSlices = visibleSlices < slices ? visibleSlices : slices;
    m_shape.orientation = orientation;
    m_shape.repeated = repeated;
    m_texture.set(texture);
    m_bRebuild = 1;
}

cCylinderShape cCylinder3D::textured(const cTexture* texture) const
{
    cCylinderShape shape = m_shape;
    shape.textured = texture != nullptr;
    if (const cTextureGrid* grid = m_texture.grid())
        shape.grid = *grid;
    return shape;
}

void cCylinder3D::checkTexture(const cTexture* texture) const
{
    const std::string fault = cylinderTextureFault(textured(texture));
    if (!fault.empty())
        orvTextureFault(fault);
}

void cCylinder3D::emit(const cTexture* texture, cGeometrySink& sink) { emitCylinder(textured(texture), sink); }
