#include "nodes3d/ElevationGrid3D.h"

#include "nodes3d/DisplayList.h"

cElevationGrid3D::cElevationGrid3D() : cTexturedNode(typeElevationGrid3D, true) {}

void cElevationGrid3D::set(int xDim, int zDim, float xSpacing, float zSpacing, const float* heights,
                           float creaseAngle, int colourPerPoint, const float* colours, int normalPerPoint,
                           const float* normals, cTexture* texture)
{
    orvDeleteList(orvListName(this));
    m_texture.set(texture);
    m_bRebuild = 1;
    const std::string failure = m_data.set(xDim, zDim, xSpacing, zSpacing, heights, creaseAngle, colourPerPoint,
                                           colours, normalPerPoint, normals);
    if (!failure.empty())
        orvErrorMessage(("Error in ElevationGrid:\n" + failure).c_str());
}

void cElevationGrid3D::checkTexture(const cTexture*) const
{
    if (const cTextureGrid* grid = m_texture.grid()) {
        const std::string fault = m_data.textureFault(*grid);
        if (!fault.empty())
            orvTextureFault(fault);
    }
}

void cElevationGrid3D::emit(const cTexture*, cGeometrySink& sink)
{
    m_data.emit(orvSceneShadeModel(scene()), m_texture.grid(), sink);
}
