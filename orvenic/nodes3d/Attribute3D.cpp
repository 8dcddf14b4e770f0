#include "nodes3d/Attribute3D.h"

#include <GL/gl.h>

cColor3D::cColor3D(float red, float green, float blue) : cNode(typeColor3D) { set(red, green, blue); }

void cColor3D::set(float red, float green, float blue)
{
    m_colour[0] = red;
    m_colour[1] = green;
    m_colour[2] = blue;
}

void cColor3D::draw(HDC) { ::glColor3f(m_colour[0], m_colour[1], m_colour[2]); }

void cDrawMode3D::draw(HDC) { ::glPolygonMode(GL_FRONT_AND_BACK, GLenum(m_nMode)); }

void cFaceMode3D::draw(HDC)
{
    if (m_nMode == GL_FRONT)
        ::glEnable(GL_CULL_FACE);
    else
        ::glDisable(GL_CULL_FACE);
}

void cShadeMode3D::draw(HDC) { ::glShadeModel(GLenum(m_nMode)); }

cRotate3D::cRotate3D(float angle, float x, float y, float z, float increment) : cNode(typeRotate3D)
{
    set(angle, x, y, z, increment);
}

void cRotate3D::set(float angle, float x, float y, float z, float increment)
{
    m_fAngle = angle;
    m_axis[0] = x;
    m_axis[1] = y;
    m_axis[2] = z;
    m_fIncrement = increment;
}

void cRotate3D::draw(HDC)
{
    ::glRotatef(m_fAngle, m_axis[0], m_axis[1], m_axis[2]);
    m_fAngle += m_fIncrement;
}

cVectorNode3D::cVectorNode3D(int type, float x, float y, float z) : cNode(type) { set(x, y, z); }

void cVectorNode3D::set(float x, float y, float z)
{
    m_v[0] = x;
    m_v[1] = y;
    m_v[2] = z;
}

void cScale3D::draw(HDC) { ::glScalef(m_v[0], m_v[1], m_v[2]); }

void cTranslate3D::draw(HDC) { ::glTranslatef(m_v[0], m_v[1], m_v[2]); }

void cPushMatrix3D::draw(HDC) { ::glPushMatrix(); }

void cPopMatrix3D::draw(HDC) { ::glPopMatrix(); }
