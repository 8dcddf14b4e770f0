#include "nodes3d/Line3D.h"

#include <GL/gl.h>

cLine3D::cLine3D(float x1, float y1, float z1, float x2, float y2, float z2) : cNode(typeLine3D)
{
    set(x1, y1, z1, x2, y2, z2);
}

void cLine3D::set(float x1, float y1, float z1, float x2, float y2, float z2)
{
    const float from[3] = {x1, y1, z1}, to[3] = {x2, y2, z2};
    for (int i = 0; i < 3; ++i) {
        m_from[i] = from[i];
        m_to[i] = to[i];
    }
}

void cLine3D::draw(HDC)
{
    ::glBegin(GL_LINES);
    ::glVertex3fv(m_from);
    ::glVertex3fv(m_to);
    ::glEnd();
}
