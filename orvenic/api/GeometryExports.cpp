// The sn exports of the simple 3D geometry nodes: a null node makes a new one in the current 3D
// group, a given node of the export's class takes the new values.
#include "Orvenic.h"
#include "api/ExportFrame.h"
#include "api/Library.h"
#include "nodes3d/Axis3D.h"
#include "nodes3d/Bitmap3D.h"
#include "nodes3d/Box3D.h"
#include "nodes3d/Line3D.h"
#include "nodes3d/Point3D.h"
#include "nodes3d/Primitive3D.h"
#include "nodes3d/Tetragon3D.h"
#include "nodes3d/Triangle3D.h"
#include "nodes3d/Use3D.h"

namespace {

template <class Node, class Make, class Set>
cNode* geometryExport(const char* exportName, cNode* node, int typeCode, Make&& make, Set&& set)
{
    return orvCatchAll(exportName, [&]() -> cNode* {
        return orvNodeArgument<Node>(
            node, typeCode, exportName,
            [&] {
                // A new node belongs to the current scene, which must be there.
                orvCurrentScene();
                return make();
            },
            set);
    });
}

} // namespace

cNode* ORVENICAPI snAxis(cNode* node, float lengthX, float lengthY, float lengthZ, float headLength, float headRadius,
                         float letterSize)
{
    return geometryExport<cAxis3D>(
        "snAxis", node, typeAxis3D,
        [&] { return new cAxis3D(lengthX, lengthY, lengthZ, headLength, headRadius, letterSize); },
        [&](cAxis3D* axis) { axis->set(lengthX, lengthY, lengthZ, headLength, headRadius, letterSize); });
}

cNode* ORVENICAPI snBitmap(cNode* node, HGLOBAL dib, float zoom, int, int format, int pixelType)
{
    return geometryExport<cBitmap3D>(
        "snBitmap", node, typeBitmap3D, [&] { return new cBitmap3D(dib, zoom, format, pixelType); },
        [&](cBitmap3D* bitmap) { bitmap->set(dib, zoom, format, pixelType); });
}

cNode* ORVENICAPI snBox(cNode* node, float x1, float y1, float z1, float x2, float y2, float z2, int orientation)
{
    return geometryExport<cBox3D>(
        "snBox", node, typeBox3D, [&] { return new cBox3D(x1, y1, z1, x2, y2, z2, orientation); },
        [&](cBox3D* box) { box->set(x1, y1, z1, x2, y2, z2, orientation); });
}

cNode* ORVENICAPI snLine(cNode* node, float x1, float y1, float z1, float x2, float y2, float z2)
{
    return geometryExport<cLine3D>(
        "snLine", node, typeLine3D, [&] { return new cLine3D(x1, y1, z1, x2, y2, z2); },
        [&](cLine3D* line) { line->set(x1, y1, z1, x2, y2, z2); });
}

cNode* ORVENICAPI snPoint(cNode* node, float x, float y, float z, const float* colour)
{
    return geometryExport<cPoint3D>(
        "snPoint", node, typePoint3D, [&] { return new cPoint3D(x, y, z, colour); },
        [&](cPoint3D* point) { point->set(x, y, z, colour); });
}

cNode* ORVENICAPI snPrimitive(cNode* node, int mode, const float* vects, int count)
{
    orvCheckPointer(vects, "snPrimitive(vects)");
    return geometryExport<cPrimitive3D>(
        "snPrimitive", node, typePrimitive3D, [&] { return new cPrimitive3D(mode, vects, count); },
        [&](cPrimitive3D* primitive) { primitive->set(mode, vects, count); });
}

cNode* ORVENICAPI snTetragon(cNode* node, float x1, float y1, float z1, float x2, float y2, float z2, float x3,
                             float y3, float z3, float x4, float y4, float z4, cTexture* texture,
                             const float* texCoords)
{
    const float corners[4][3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4}};
    return geometryExport<cTetragon3D>(
        "snTetragon", node, typeTetragon3D, [&] { return new cTetragon3D(corners, texture, texCoords); },
        [&](cTetragon3D* tetragon) { tetragon->set(corners, texture, texCoords); });
}

cNode* ORVENICAPI snTriangle(cNode* node, float x1, float y1, float z1, float x2, float y2, float z2, float x3,
                             float y3, float z3)
{
    const float corners[3][3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    return geometryExport<cTriangle3D>(
        "snTriangle", node, typeTriangle3D, [&] { return new cTriangle3D(corners); },
        [&](cTriangle3D* triangle) { triangle->set(corners); });
}

cNode* ORVENICAPI snUse(cNode* parentNode)
{
    orvCheckPointer(parentNode, "snUse(ParentNode)");
    return orvCatchAll("snUse", [parentNode]() -> cNode* {
        orvCurrentScene();
        cUse3D* use = new cUse3D(parentNode);
        smAddNode(use);
        return use;
    });
}
