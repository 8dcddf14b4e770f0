#include "nodes3d/Box3D.h"

#include <GL/glu.h>

#include <algorithm>

namespace {

struct Face {
    float normal[3];
    int corners[4];
};

const Face kOutside[6] = {
    {{0, -1, 0}, {0, 3, 2, 1}}, {{0, 1, 0}, {4, 5, 6, 7}}, {{0, 0, 1}, {4, 0, 1, 5}},
    {{1, 0, 0}, {5, 1, 2, 6}},  {{0, 0, -1}, {6, 2, 3, 7}}, {{-1, 0, 0}, {7, 3, 0, 4}},
};

const Face kInside[6] = {
    {{0, 1, 0}, {0, 1, 2, 3}},  {{0, -1, 0}, {4, 7, 6, 5}}, {{0, 0, -1}, {4, 5, 1, 0}},
    {{-1, 0, 0}, {5, 6, 2, 1}}, {{0, 0, 1}, {6, 7, 3, 2}},  {{1, 0, 0}, {7, 4, 0, 3}},
};

} // namespace

cBox3D::cBox3D(float x1, float y1, float z1, float x2, float y2, float z2, int orientation) : cNode(typeBox3D)
{
    set(x1, y1, z1, x2, y2, z2, orientation);
}

void cBox3D::set(float x1, float y1, float z1, float x2, float y2, float z2, int orientation)
{
    const float x0 = std::min(x1, x2), x9 = std::max(x1, x2);
    const float y0 = std::min(y1, y2), y9 = std::max(y1, y2);
    const float z0 = std::min(z1, z2), z9 = std::max(z1, z2);
    const float ring[4][2] = {{x0, z9}, {x9, z9}, {x9, z0}, {x0, z0}};
    for (int i = 0; i < 4; ++i) {
        m_corners[i][0] = m_corners[i + 4][0] = ring[i][0];
        m_corners[i][1] = y0;
        m_corners[i + 4][1] = y9;
        m_corners[i][2] = m_corners[i + 4][2] = ring[i][1];
    }
    m_nOrientation = orientation;
}

void cBox3D::draw(HDC)
{
    const Face* faces = m_nOrientation == GLU_OUTSIDE ? kOutside : kInside;
    ::glBegin(GL_QUADS);
    for (int f = 0; f < 6; ++f) {
        ::glNormal3fv(faces[f].normal);
        for (int c : faces[f].corners)
            ::glVertex3fv(m_corners[c]);
    }
    ::glEnd();
}
