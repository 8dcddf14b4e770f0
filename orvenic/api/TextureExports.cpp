// Textures made from the caller's bitmaps, and the curved and meshed 3D nodes that carry them.
#include "Orvenic.h"
#include "api/ExportFrame.h"
#include "api/Library.h"
#include "api/Requests.h"
#include "nodes3d/Cylinder3D.h"
#include "nodes3d/ElevationGrid3D.h"
#include "nodes3d/IndexedFaceSet3D.h"
#include "nodes3d/Sphere3D.h"
#include "scene/Texture.h"

namespace {

template <class Node, class Make, class Set>
cNode* texturedExport(const char* exportName, const char* catchText, cNode* node, int typeCode, Make&& make,
                      Set&& set)
{
    return orvCatchAll(catchText, [&]() -> cNode* {
        return orvNodeArgument<Node>(
            node, typeCode, exportName,
            [&] {
                orvCurrentScene();
                return make();
            },
            set);
    });
}

} // namespace

cTexture* ORVENICAPI smCreateTexture(HGLOBAL dib, int envMode, int mipmap, int minFilter, int magFilter, int wrapS,
                                     int wrapT, int subTextureSize)
{
    return orvCatchAll("smCreateTexture", [&]() -> cTexture* {
        cTexture* texture = new cTexture(dib, envMode, mipmap, minFilter, magFilter, wrapS, wrapT, subTextureSize);
        if (orvRequest(reqCreateTexture, WPARAM(texture), 0, [texture] { return LRESULT(texture->build()); }) != 1) {
            delete texture;
            return nullptr;
        }
        return texture;
    });
}

void ORVENICAPI smDelTexture(cTexture* texture)
{
    if (texture == nullptr)
        return;
    orvCatchAll("smDelTexture", [texture] {
        orvRequest(reqDelTexture, WPARAM(texture), 0, [texture] {
            delete texture;
            return 0;
        });
    });
}

cNode* ORVENICAPI snCylinder(cNode* node, float height, float baseRadius, float topRadius, int bottomCap, int topCap,
                             int slices, int stacks, int visibleSlices, int orientation, cTexture* texture,
                             int repeated)
{
    return texturedExport<cCylinder3D>(
        "snCylinder", "snCylinder", node, typeCylinder3D,
        [&] {
            return new cCylinder3D(height, baseRadius, topRadius, bottomCap, topCap, slices, stacks, visibleSlices,
                                   orientation, texture, repeated);
        },
        [&](cCylinder3D* cylinder) {
            cylinder->set(height, baseRadius, topRadius, bottomCap, topCap, slices, stacks, visibleSlices,
                          orientation, texture, repeated);
        });
}

cNode* ORVENICAPI snSphere(cNode* node, float radius, int slices, int stacks, int visibleSlices, int visibleStacks,
                           int orientation, cTexture* texture)
{
    return texturedExport<cSphere3D>(
        "snSphere", "snSphere", node, typeSphere3D,
        [&] { return new cSphere3D(radius, slices, stacks, visibleSlices, visibleStacks, orientation, texture); },
        [&](cSphere3D* sphere) {
            sphere->set(radius, slices, stacks, visibleSlices, visibleStacks, orientation, texture);
        });
}

cNode* ORVENICAPI snElevationGrid(cNode* node, int xDim, int zDim, float xSpacing, float zSpacing,
                                  const float* height, float creaseAngle, int colourPerPoint, const float* colours,
                                  int normalPerPoint, const float* normals, cTexture* texture)
{
    orvCheckPointer(height, "snElevationGrid(Height)");
    auto set = [&](cElevationGrid3D* grid) {
        grid->set(xDim, zDim, xSpacing, zSpacing, height, creaseAngle, colourPerPoint, colours, normalPerPoint,
                  normals, texture);
    };
    return texturedExport<cElevationGrid3D>(
        "snElevationGrid", "snEvaluationGrid", node, typeElevationGrid3D,
        [&] {
            cElevationGrid3D* grid = new cElevationGrid3D();
            set(grid);
            return grid;
        },
        set);
}

cNode* ORVENICAPI snIndexedFaceSet(cNode* node, const float* coord, int coordCount, const int* coordIndex,
                                   int coordIndexCount, float creaseAngle, int colourPerVertex, const float* colours,
                                   int colourCount, const int* colourIndex, int colourIndexCount, cTexture* texture,
                                   const float* texCoords, int texCoordCount, const int* texCoordIndex,
                                   int texCoordIndexCount, int normalPerVertex, const float* normals, int normalCount,
                                   const int* normalIndex, int normalIndexCount)
{
    orvCheckPointer(coord, "snIndexedFaceSet(Coord)");
    orvCheckPointer(coordIndex, "snIndexedFaceSet(CoordIndex)");
    cFaceSetInput input;
    input.coords = coord;
    input.coordCount = coordCount;
    input.coordIndex = coordIndex;
    input.coordIndexCount = coordIndexCount;
    input.creaseAngle = creaseAngle;
    input.colourPerVertex = colourPerVertex;
    input.colours = colours;
    input.colourCount = colourCount;
    input.colourIndex = colourIndex;
    input.colourIndexCount = colourIndexCount;
    input.texCoords = texCoords;
    input.texCoordCount = texCoordCount;
    input.texCoordIndex = texCoordIndex;
    input.texCoordIndexCount = texCoordIndexCount;
    input.normalPerVertex = normalPerVertex;
    input.normals = normals;
    input.normalCount = normalCount;
    input.normalIndex = normalIndex;
    input.normalIndexCount = normalIndexCount;
    auto set = [&](cIndexedFaceSet3D* faceSet) { faceSet->set(input, texture); };
    return texturedExport<cIndexedFaceSet3D>(
        "snIndexedFaceSet", "snIndexedFaceSet", node, typeIndexedFaceSet3D,
        [&] {
            cIndexedFaceSet3D* faceSet = new cIndexedFaceSet3D();
            set(faceSet);
            return faceSet;
        },
        set);
}
