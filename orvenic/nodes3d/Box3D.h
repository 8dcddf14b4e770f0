// An axis-aligned box given by two opposite corners, seen from outside (GLU_OUTSIDE) or from
// inside (any other orientation).
#pragma once
#include "scene/Object.h"

class cBox3D : public cNode {
public:
    cBox3D(float x1, float y1, float z1, float x2, float y2, float z2, int orientation);
    // Corners c0 to c3 lie on y = ymin, c4 to c7 on y = ymax, each four at (xmin, zmax),
    // (xmax, zmax), (xmax, zmin), (xmin, zmin).
    void set(float x1, float y1, float z1, float x2, float y2, float z2, int orientation);
    void draw(HDC dc) override;
    void doNothing() override {}

    const float* corner(int i) const { return m_corners[i]; }
    int orientation() const { return m_nOrientation; }

private:
    float m_corners[8][3] = {};
    int m_nOrientation = 0;
};
