// Three axes through the origin in red, green and blue, with arrow heads and the letters X, Y, Z.
#pragma once
#include "scene/Object.h"

#include <GL/glu.h>

class cAxis3D : public cNode {
public:
    cAxis3D(float lengthX, float lengthY, float lengthZ, float headLength, float headRadius, float letterSize);
    ~cAxis3D() override;
    void set(float lengthX, float lengthY, float lengthZ, float headLength, float headRadius, float letterSize);
    // Leaves the current colour white.
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    GLUquadric* m_pCone;
    GLUquadric* m_pBase;
    float m_fLengthX = 0, m_fLengthY = 0, m_fLengthZ = 0;
    float m_fHeadLength = 0, m_fHeadRadius = 0, m_fLetterSize = 0;
};
