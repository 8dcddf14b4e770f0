// One line segment.
#pragma once
#include "scene/Object.h"

class cLine3D : public cNode {
public:
    cLine3D(float x1, float y1, float z1, float x2, float y2, float z2);
    void set(float x1, float y1, float z1, float x2, float y2, float z2);
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    float m_from[3] = {};
    float m_to[3] = {};
};
