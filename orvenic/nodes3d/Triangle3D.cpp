#include "nodes3d/Triangle3D.h"

#include "scene/Rotation.h"

#include <GL/gl.h>

cTriangle3D::cTriangle3D(const float corners[3][3]) : cNode(typeTriangle3D) { set(corners); }

void cTriangle3D::set(const float corners[3][3])
{
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 3; ++i)
            m_corners[c][i] = corners[c][i];
}

void cTriangle3D::draw(HDC)
{
    float normal[3];
    faceNormal(m_corners[0], m_corners[1], m_corners[2], normal);
    ::glEnable(GL_CULL_FACE);
    ::glBegin(GL_TRIANGLES);
    ::glNormal3fv(normal);
    for (const float* corner : m_corners)
        ::glVertex3fv(corner);
    ::glEnd();
}
