// The Windows side of the grid patch: its edges and corner handles with OpenGL.
#include "fw.h"

#include "GridPatch.h"

#include <GL/gl.h>

void CGridPatch::DrawEdge(Edge nEdge, float fAlpha)
{
    CPointArray edge;
    GetEdge(nEdge, edge);
    glPushMatrix();
    glLineWidth(1);
    glBegin(GL_LINES);
    for (size_t i = 0; i + 1 < edge.size(); i++) {
        glColor4f(0, 0, 1, fAlpha);
        glVertex3f(edge[i].m_fX, edge[i].m_fY, edge[i].m_fZ);
        glColor4f(0, 0, 1, fAlpha);
        glVertex3f(edge[i + 1].m_fX, edge[i + 1].m_fY, edge[i + 1].m_fZ);
    }
    glEnd();
    glFlush();
    glPopMatrix();
}

void CGridPatch::DrawCornerHandles()
{
    for (CControlPoint* p : m_corners)
        p->DrawHandles();
}
