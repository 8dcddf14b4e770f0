// One point, optionally with a colour that stays current for the nodes drawn after it.
#pragma once
#include "scene/Object.h"

class cPoint3D : public cNode {
public:
    // colour: three floats red, green, blue, or null for none.
    cPoint3D(float x, float y, float z, const float* colour);
    void set(float x, float y, float z, const float* colour);
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    float m_position[3] = {};
    float m_colour[3] = {};
    int m_bColour = 0;
};
