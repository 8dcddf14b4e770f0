#include "nodes3d/Axis3D.h"

cAxis3D::cAxis3D(float lengthX, float lengthY, float lengthZ, float headLength, float headRadius, float letterSize)
    : cNode(typeAxis3D), m_pCone(::gluNewQuadric()), m_pBase(::gluNewQuadric())
{
    set(lengthX, lengthY, lengthZ, headLength, headRadius, letterSize);
}

cAxis3D::~cAxis3D()
{
    if (m_pCone != nullptr)
        ::gluDeleteQuadric(m_pCone);
    if (m_pBase != nullptr)
        ::gluDeleteQuadric(m_pBase);
}

void cAxis3D::set(float lengthX, float lengthY, float lengthZ, float headLength, float headRadius, float letterSize)
{
    m_fLengthX = lengthX;
    m_fLengthY = lengthY;
    m_fLengthZ = lengthZ;
    m_fHeadLength = headLength;
    m_fHeadRadius = headRadius;
    m_fLetterSize = letterSize;
}

void cAxis3D::draw(HDC)
{
    const float x = m_fLengthX / 2, y = m_fLengthY / 2, z = m_fLengthZ / 2;
    const float h = m_fHeadLength, r = m_fHeadRadius, s = m_fLetterSize;
    ::glBegin(GL_LINES);
    ::glColor3f(1, 0, 0);
    ::glVertex3f(-x + h, 0, 0);
    ::glVertex3f(x - h, 0, 0);
    ::glVertex3f(x + s, s / 2, 0);
    ::glVertex3f(x + 2 * s, -s / 2, 0);
    ::glVertex3f(x + 2 * s, s / 2, 0);
    ::glVertex3f(x + s, -s / 2, 0);
    ::glColor3f(0, 1, 0);
    ::glVertex3f(0, -y + h, 0);
    ::glVertex3f(0, y - h, 0);
    ::glVertex3f(0, y + s, 0);
    ::glVertex3f(0, y + 1.5f * s, 0);
    ::glVertex3f(0, y + 1.5f * s, 0);
    ::glVertex3f(-s / 2, y + 2 * s, 0);
    ::glVertex3f(0, y + 1.5f * s, 0);
    ::glVertex3f(s / 2, y + 2 * s, 0);
    ::glColor3f(0, 0, 1);
    ::glVertex3f(0, 0, -z + h);
    ::glVertex3f(0, 0, z - h);
    ::glVertex3f(0, s / 2, z + s);
    ::glVertex3f(0, -s / 2, z + 2 * s);
    ::glVertex3f(0, s / 2, z + s);
    ::glVertex3f(0, s / 2, z + 2 * s);
    ::glVertex3f(0, -s / 2, z + s);
    ::glVertex3f(0, -s / 2, z + 2 * s);
    ::glEnd();

    if (m_pCone != nullptr && m_pBase != nullptr) {
        ::gluQuadricDrawStyle(m_pCone, GLU_FILL);
        ::gluQuadricOrientation(m_pBase, GLU_INSIDE);
        // Each head: a turn that points the cone's axis (z) along the axis end, then the shift.
        struct Head {
            float colour[3];
            float angle, ax, ay, az;
            float shift;
        };
        const Head heads[6] = {
            {{0, 0, 1}, 0, 0, 1, 0, z - h},  {{0, 0, 1}, 180, 0, 1, 0, z - h}, {{1, 0, 0}, 90, 0, 1, 0, x - h},
            {{1, 0, 0}, 270, 0, 1, 0, x - h}, {{0, 1, 0}, 270, 1, 0, 0, y - h}, {{0, 1, 0}, 90, 1, 0, 0, y - h},
        };
        for (const Head& head : heads) {
            ::glColor3fv(head.colour);
            ::glPushMatrix();
            if (head.angle != 0)
                ::glRotatef(head.angle, head.ax, head.ay, head.az);
            ::glTranslatef(0, 0, head.shift);
            ::gluCylinder(m_pCone, r, 0, h, 4, 1);
            ::gluDisk(m_pBase, 0, r, 4, 1);
            ::glPopMatrix();
        }
    }
    ::glColor3f(1, 1, 1);
}
