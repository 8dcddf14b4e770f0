#include "nodes3d/Sphere3D.h"

cSphere3D::cSphere3D(float radius, int slices, int stacks, int visibleSlices, int visibleStacks, int orientation,
                     cTexture* texture)
    : cTexturedNode(typeSphere3D, false)
{
    set(radius, slices, stacks, visibleSlices, visibleStacks, orientation, texture);
}

void cSphere3D::set(float radius, int slices, int stacks, int visibleSlices, int visibleStacks, int orientation,
                    cTexture* texture)
{
    m_shape.radius = radius;
    m_shape.slices = slices;
    m_shape.stacks = stacks;
    m_shape.visibleSlices = visibleSlices < slices ? visibleSlices : slices;
    m_shape.visibleStacks = visibleStacks < stacks ? visibleStacks : stacks;
    m_shape.orientation = orientation;
    m_texture.set(texture);
    m_bRebuild = 1;
}

cSphereShape cSphere3D::textured(const cTexture* texture) const
{
    cSphereShape shape = m_shape;
    shape.textured = texture != nullptr;
    if (const cTextureGrid* grid = m_texture.grid())
        shape.grid = *grid;
    return shape;
}

void cSphere3D::checkTexture(const cTexture* texture) const
{
    const std::string fault = sphereTextureFault(textured(texture));
    if (!fault.empty())
        orvTextureFault(fault);
}

void cSphere3D::emit(const cTexture* texture, cGeometrySink& sink) { emitSphere(textured(texture), sink); }
