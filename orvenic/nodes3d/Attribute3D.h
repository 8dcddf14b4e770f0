// Attribute nodes of the 3D tree: each changes one piece of OpenGL state for everything the same
// pass draws after it, draws no geometry and keeps no display list. Nothing restores the state
// at the end of a group.
#pragma once
#include "scene/Object.h"

class cColor3D : public cNode {
public:
    cColor3D(float red, float green, float blue);
    void set(float red, float green, float blue);
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    float m_colour[3] = {};
};

// A node of one GL enum, given to its GL call as it is.
class cModeNode3D : public cNode {
public:
    cModeNode3D(int type, int mode) : cNode(type), m_nMode(mode) {}
    void set(int mode) { m_nMode = mode; }
    int mode() const { return m_nMode; }
    void doNothing() override {}

protected:
    int m_nMode;
};

class cDrawMode3D : public cModeNode3D {
public:
    explicit cDrawMode3D(int mode) : cModeNode3D(typeDrawMode3D, mode) {}
    void draw(HDC dc) override;
};

// GL_FRONT culls; any other value draws both faces. The culled face itself is not set.
class cFaceMode3D : public cModeNode3D {
public:
    explicit cFaceMode3D(int mode) : cModeNode3D(typeFaceMode3D, mode) {}
    void draw(HDC dc) override;
};

class cShadeMode3D : public cModeNode3D {
public:
    explicit cShadeMode3D(int mode) : cModeNode3D(typeShadeMode3D, mode) {}
    void draw(HDC dc) override;
};

// Turns what follows by its angle, which grows by the increment after every draw, so a non-zero
// increment animates from pass to pass. The angle is not wrapped.
class cRotate3D : public cNode {
public:
    cRotate3D(float angle, float x, float y, float z, float increment);
    // Replaces the accumulated angle by the given one.
    void set(float angle, float x, float y, float z, float increment);
    void draw(HDC dc) override;
    void doNothing() override {}
    float angle() const { return m_fAngle; }

private:
    float m_fAngle = 0.0f;
    float m_axis[3] = {};
    float m_fIncrement = 0.0f;
};

// Three floats given to one GL call: glScalef or glTranslatef.
class cVectorNode3D : public cNode {
public:
    cVectorNode3D(int type, float x, float y, float z);
    void set(float x, float y, float z);
    void doNothing() override {}

protected:
    float m_v[3] = {};
};

class cScale3D : public cVectorNode3D {
public:
    cScale3D(float x, float y, float z) : cVectorNode3D(typeScale3D, x, y, z) {}
    void draw(HDC dc) override;
};

class cTranslate3D : public cVectorNode3D {
public:
    cTranslate3D(float x, float y, float z) : cVectorNode3D(typeTranslate3D, x, y, z) {}
    void draw(HDC dc) override;
};

// Keeping a push and its pop balanced within a pass is the caller's task.
class cPushMatrix3D : public cNode {
public:
    cPushMatrix3D() : cNode(typePushMatrix3D) {}
    void draw(HDC dc) override;
    void doNothing() override {}
};

class cPopMatrix3D : public cNode {
public:
    cPopMatrix3D() : cNode(typePopMatrix3D) {}
    void draw(HDC dc) override;
    void doNothing() override {}
};
