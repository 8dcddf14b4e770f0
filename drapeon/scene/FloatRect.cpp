// The Windows side of the float rectangle: its outline with OpenGL.
#include "fw.h"

#include "FloatRect.h"

#include <GL/gl.h>

void CFloatRect::Draw() const
{
    glColor3f(0, 0, 0);
    glLineWidth(1);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 0, 0);
    glBegin(GL_LINE_STRIP);
    glVertex3f(m_fLeft, m_fTop, 0);
    glVertex3f(m_fRight, m_fTop, 0);
    glVertex3f(m_fRight, m_fBottom, 0);
    glVertex3f(m_fLeft, m_fBottom, 0);
    glVertex3f(m_fLeft, m_fTop, 0);
    glEnd();
    glFlush();
}
