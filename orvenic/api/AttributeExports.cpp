// The sn exports of the 3D attribute nodes: a null node makes a new one in the current 3D group,
// a given node of the export's class takes the new values as they are, without range tests.
#include "Orvenic.h"
#include "api/ExportFrame.h"
#include "api/Library.h"
#include "nodes3d/Attribute3D.h"

namespace {

template <class Node, class Make>
cNode* attributeExport(const char* exportName, cNode* node, int typeCode, Make&& make)
{
    return orvCatchAll(exportName, [&]() -> cNode* {
        return orvNodeArgument<Node>(
            node, typeCode, exportName,
            [&] {
                orvCurrentScene();
                return make();
            },
            [&](Node* same) { make.set(*same); });
    });
}

// What a new node is made of, and how a given one takes it.
struct cColourArgs {
    float r, g, b;
    cColor3D* operator()() const { return new cColor3D(r, g, b); }
    void set(cColor3D& node) const { node.set(r, g, b); }
};

template <class Node>
struct cModeArgs {
    int mode;
    Node* operator()() const { return new Node(mode); }
    void set(Node& node) const { node.set(mode); }
};

template <class Node>
struct cVectorArgs {
    float x, y, z;
    Node* operator()() const { return new Node(x, y, z); }
    void set(Node& node) const { node.set(x, y, z); }
};

struct cRotateArgs {
    float angle, x, y, z, increment;
    cRotate3D* operator()() const { return new cRotate3D(angle, x, y, z, increment); }
    void set(cRotate3D& node) const { node.set(angle, x, y, z, increment); }
};

} // namespace

cNode* ORVENICAPI snColor(cNode* node, const float* colour)
{
    // The colour is read inside the catch-all: an unreadable one is reported as a fault of snColor.
    return orvCatchAll("snColor", [&] {
        const cColourArgs args = {colour[0], colour[1], colour[2]};
        return attributeExport<cColor3D>("snColor", node, typeColor3D, args);
    });
}

cNode* ORVENICAPI snColorRGB(cNode* node, float red, float green, float blue)
{
    return attributeExport<cColor3D>("snColorRGB", node, typeColor3D, cColourArgs{red, green, blue});
}

cNode* ORVENICAPI snDrawMode(cNode* node, int mode)
{
    return attributeExport<cDrawMode3D>("snDrawMode", node, typeDrawMode3D, cModeArgs<cDrawMode3D>{mode});
}

cNode* ORVENICAPI snFaceMode(cNode* node, int mode)
{
    return attributeExport<cFaceMode3D>("snFaceMode", node, typeFaceMode3D, cModeArgs<cFaceMode3D>{mode});
}

cNode* ORVENICAPI snShadeMode(cNode* node, int mode)
{
    return attributeExport<cShadeMode3D>("snShadeMode", node, typeShadeMode3D, cModeArgs<cShadeMode3D>{mode});
}

cNode* ORVENICAPI snRotate(cNode* node, float angle, float x, float y, float z, float increment)
{
    return attributeExport<cRotate3D>("snRotate", node, typeRotate3D, cRotateArgs{angle, x, y, z, increment});
}

cNode* ORVENICAPI snScale(cNode* node, float x, float y, float z)
{
    return attributeExport<cScale3D>("snScale", node, typeScale3D, cVectorArgs<cScale3D>{x, y, z});
}

cNode* ORVENICAPI snTranslate(cNode* node, float x, float y, float z)
{
    return attributeExport<cTranslate3D>("snTranslate", node, typeTranslate3D, cVectorArgs<cTranslate3D>{x, y, z});
}

cNode* ORVENICAPI snPushMatrix(void)
{
    cNode* node = new cPushMatrix3D;
    smAddNode(node);
    return node;
}

cNode* ORVENICAPI snPopMatrix(void)
{
    cNode* node = new cPopMatrix3D;
    smAddNode(node);
    return node;
}
