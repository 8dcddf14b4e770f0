// The object model: every object behind a handle of the library carries a type code, and every
// node of the two scene trees is a cNode.
#pragma once
#include <windows.h>

class cScene;
class cGroup;

// Type codes. Below 3000 a 3D node drawn with OpenGL, 3001 to 4012 a 2D node drawn with GDI, from
// 8000 objects that are no nodes; the group has one code in both trees.
enum cObjectType {
    typeAxis3D = 1001,
    typeBitmap3D = 1002,
    typeBox3D = 1003,
    typeCylinder3D = 1004,
    typeElevationGrid3D = 1006,
    typeGroup = 1007,
    typeIndexedFaceSet3D = 1008,
    typeLine3D = 1009,
    typePoint3D = 1010,
    typePrimitive3D = 1011,
    typeSphere3D = 1013,
    typeTetragon3D = 1014,
    typeTriangle3D = 1015,
    typeTextBMP3D = 1016,
    typeTextEXT3D = 1017,
    typeUse3D = 1018,
    typeColor3D = 2001,
    typeDrawMode3D = 2002,
    typeFaceMode3D = 2004,
    typeRotate3D = 2009,
    typePopMatrix3D = 2010,
    typePushMatrix3D = 2011,
    typeScale3D = 2012,
    typeShadeMode3D = 2013,
    typeTranslate3D = 2015,
    typeArc2D = 3001,
    typeBitmap2D = 3002,
    typeCircle2D = 3003,
    typeLineTo2D = 3004,
    typeLine2D = 3005,
    typeRectangle2D = 3006,
    typePie2D = 3007,
    typePixel2D = 3008,
    typePolyBezier2D = 3009,
    typePolygon2D = 3010,
    typePolyLine2D = 3011,
    typeText2D = 3012,
    typeTextBlock2D = 3013,
    typeUse2D = 3014,
    typeBackColor2D = 4001,
    typeBackMode2D = 4002,
    typeBrush2D = 4003,
    typeFont2D = 4004,
    typeForeMix2D = 4005,
    typeMoveTo2D = 4006,
    typePen2D = 4007,
    typePopMatrix2D = 4008,
    typePushMatrix2D = 4009,
    typeRotate2D = 4010,
    typeTranslate2D = 4011,
    typeScale2D = 4012,
    typeWindow = 8000,
    typeScene = 8001,
    typeLight = 8002,
    typeViewpoint = 8003,
    typeTexture = 8004,
};

// Codes below this one are 3D nodes.
const int kFirst2DType = 3000;

class cObject {
public:
    explicit cObject(int type);
    // Keeps a copy of name; null stays null.
    cObject(int type, const char* name);
    virtual ~cObject();
    cObject(const cObject&) = delete;
    cObject& operator=(const cObject&) = delete;

    // Not virtual: exports test pointers that may be no objects at all.
    bool isType(int type) const { return m_nType == type; }
    int type() const { return m_nType; }
    const char* name() const { return m_pszName; }
    // Replaces the name by a copy of text; null leaves it.
    void setName(const char* text);

private:
    int m_nType;
    char* m_pszName;
};

class cNode : public cObject {
public:
    // The owning scene is the current scene.
    explicit cNode(int type);
    cNode(int type, cScene* owner);

    // The argument is what the drawing group hands on: the device context of the pass.
    virtual void draw(HDC dc) = 0;
    // Every node class has it, and nothing calls it.
    virtual void doNothing() = 0;

    cNode* nextSibling() const { return m_pNext; }
    int isSelectable() const { return m_bSelectable; }
    void setSelectable() { m_bSelectable = 1; }
    cScene* scene() const { return m_pScene; }
    // In a tree already: a child of a group, or a root.
    bool isPlaced() const { return m_pContainer != nullptr || m_bRoot; }
    cGroup* container() const { return m_pContainer; }
    bool is3D() const { return type() < kFirst2DType; }
    // Unique in the process, so a node can be told from a later one at the same address.
    unsigned serial() const { return m_nSerial; }

private:
    friend class cGroup;
    friend class cScene;
    cNode* m_pNext;
    int m_bSelectable;
    cScene* m_pScene;
    // Which group holds the node, so that a node is never linked twice and an insertion point is
    // used only in its own group.
    cGroup* m_pContainer;
    bool m_bRoot;
    unsigned m_nSerial;
};
