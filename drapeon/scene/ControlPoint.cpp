// The Windows side of the control point: its record on a file and its OpenGL drawing.
#include "fw.h"

#include "ControlPoint.h"
#include "RecordFile.h"

#include <GL/gl.h>

void CControlPoint::Write(CFile* pFile) const
{
    uint8_t record[kRecordSize];
    EncodeRecord(record);
    pFile->Write(record, sizeof record);
}

void CControlPoint::Read(CFile* pFile)
{
    uint8_t record[kRecordSize];
    if (pFile->Read(record, sizeof record) != sizeof record)
        ThrowRecordError(pFile, true);
    if (!DecodeRecord(record, sizeof record))
        ThrowRecordError(pFile, false);
}

void CControlPoint::DrawPoint() const
{
    glPushMatrix();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_POINT_SMOOTH);
    glColor4f(1, 0, 0, 1);
    glPointSize(5);
    glBegin(GL_POINTS);
    glVertex3f(m_fX, m_fY, m_fZ);
    glEnd();
    glDisable(GL_BLEND);
    glDisable(GL_POINT_SMOOTH);
    glPopMatrix();
}

void CControlPoint::DrawHandles() const
{
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glPointSize(5);
    glColor3f(1, 0, 0);
    const float ends[4][3] = {
        {m_fDx1, m_fDy1, m_fDz1}, {-m_fDx1, -m_fDy1, -m_fDz1}, {m_fDx2, m_fDy2, m_fDz2}, {-m_fDx2, -m_fDy2, -m_fDz2}};
    glBegin(GL_POINTS);
    glVertex3f(m_fX, m_fY, m_fZ);
    if (m_bSelected)
        for (const auto& e : ends)
            glVertex3f(m_fX + e[0], m_fY + e[1], m_fZ + e[2]);
    glEnd();
    if (m_bSelected) {
        // The lines run at the point's own depth.
        glBegin(GL_LINES);
        for (const auto& e : ends) {
            glVertex3f(m_fX, m_fY, m_fZ);
            glVertex3f(m_fX + e[0], m_fY + e[1], m_fZ);
        }
        glEnd();
    }
    glFlush();
    glPopMatrix();
}
