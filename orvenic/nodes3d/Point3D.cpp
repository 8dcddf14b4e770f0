#include "nodes3d/Point3D.h"

#include <GL/gl.h>

cPoint3D::cPoint3D(float x, float y, float z, const float* colour) : cNode(typePoint3D) { set(x, y, z, colour); }

void cPoint3D::set(float x, float y, float z, const float* colour)
{
    m_position[0] = x;
    m_position[1] = y;
    m_position[2] = z;
    m_bColour = colour != nullptr ? 1 : 0;
    if (colour != nullptr)
        for (int i = 0; i < 3; ++i)
            m_colour[i] = colour[i];
}

void cPoint3D::draw(HDC)
{
    ::glBegin(GL_POINTS);
    if (m_bColour)
        ::glColor3fv(m_colour);
    ::glVertex3fv(m_position);
    ::glEnd();
}
