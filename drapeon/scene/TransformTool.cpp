#include "TransformTool.h"

#include "SceneFrame.h"

#include <GL/gl.h>

namespace {

const LPCTSTR kHandleCursors[kTransformHandleCount] = {IDC_SIZENWSE, IDC_SIZENS,   IDC_SIZENESW, IDC_SIZEWE,
                                                       IDC_SIZENWSE, IDC_SIZENS,   IDC_SIZENESW, IDC_SIZEWE};

} // namespace

void DrawTransformFrame(const CFloatRect& box, float fZoom)
{
    glPushMatrix();
    glLineWidth(1);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 0, 0);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, 0x0F0F);
    glBegin(GL_LINES);
    glVertex3f(box.m_fLeft, box.m_fTop, 0);
    glVertex3f(box.m_fRight, box.m_fTop, 0);
    glVertex3f(box.m_fRight, box.m_fTop, 0);
    glVertex3f(box.m_fRight, box.m_fBottom, 0);
    glVertex3f(box.m_fRight, box.m_fBottom, 0);
    glVertex3f(box.m_fLeft, box.m_fBottom, 0);
    glVertex3f(box.m_fLeft, box.m_fBottom, 0);
    glVertex3f(box.m_fLeft, box.m_fTop, 0);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
    for (int i = 1; i <= kTransformHandleCount; i++)
        TransformHandleRect(box, i, fZoom).Draw();
    glPopMatrix();
}

void ShowHandleCursor(int nHandle)
{
    if (nHandle < 1 || nHandle > kTransformHandleCount)
        return;
    HCURSOR hCursor = ::LoadCursor(nullptr, kHandleCursors[nHandle - 1]);
    SceneFrame().SetToolCursor(hCursor);
    ::SetCursor(hCursor);
}
