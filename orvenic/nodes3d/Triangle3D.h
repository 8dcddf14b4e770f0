// One triangle with its face normal. It leaves face culling on for the nodes drawn after it.
#pragma once
#include "scene/Object.h"

class cTriangle3D : public cNode {
public:
    cTriangle3D(const float corners[3][3]);
    void set(const float corners[3][3]);
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    float m_corners[3][3] = {};
};
