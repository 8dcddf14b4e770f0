#include "nodes3d/Primitive3D.h"

#include "scene/Rotation.h"

#include <GL/gl.h>

#include <cstring>
#include <new>

namespace {

// More vertices than any caller's primitive holds; the copy stays far below the address space.
const int kMaxVertices = 1 << 24;

} // namespace

cPrimitive3D::cPrimitive3D(int mode, const float* vertices, int count) : cNode(typePrimitive3D)
{
    set(mode, vertices, count);
}

cPrimitive3D::~cPrimitive3D() { delete[] m_pVertices; }

void cPrimitive3D::set(int mode, const float* vertices, int count)
{
    delete[] m_pVertices;
    m_pVertices = nullptr;
    m_nCount = m_nMode = 0;
    if (vertices == nullptr || count < 0 || count > kMaxVertices)
        return;
    m_pVertices = new (std::nothrow) float[3 * std::size_t(count) + 1];
    if (m_pVertices == nullptr)
        return;
    std::memcpy(m_pVertices, vertices, 3 * sizeof(float) * std::size_t(count));
    m_nCount = count;
    m_nMode = mode;
}

void cPrimitive3D::normal(int a, int b, int c) const
{
    float n[3];
    faceNormal(vertex(a), vertex(b), vertex(c), n);
    ::glNormal3fv(n);
}

void cPrimitive3D::draw(HDC)
{
    const int n = m_nCount;
    auto at = [this](int i) { ::glVertex3fv(vertex(i)); };
    switch (m_nMode) {
    case GL_POINTS:
    case GL_LINES:
    case GL_LINE_LOOP:
    case GL_LINE_STRIP:
        ::glBegin(GLenum(m_nMode));
        for (int i = 0; i < n; ++i)
            at(i);
        ::glEnd();
        return;
    case GL_TRIANGLES:
        ::glBegin(GL_TRIANGLES);
        for (int i = 0; i + 2 < n; i += 3) {
            normal(i, i + 1, i + 2);
            at(i);
            at(i + 1);
            at(i + 2);
        }
        ::glEnd();
        return;
    case GL_TRIANGLE_STRIP:
    case GL_TRIANGLE_FAN:
        ::glBegin(GLenum(m_nMode));
        if (n >= 3) {
            normal(0, 1, 2);
            at(0);
            at(1);
            at(2);
            for (int k = 3; k < n; ++k) {
                if (m_nMode == GL_TRIANGLE_FAN)
                    normal(0, k - 1, k);
                else if (k % 2 == 1)
                    normal(k, k - 1, k - 2);
                else
                    normal(k - 2, k - 1, k);
                at(k);
            }
        }
        ::glEnd();
        return;
    case GL_QUADS:
        // Each four are given in strip order: the third and the fourth change places.
        ::glBegin(GL_QUADS);
        for (int i = 0; i + 3 < n; i += 4) {
            normal(i, i + 1, i + 2);
            at(i);
            at(i + 1);
            at(i + 3);
            at(i + 2);
        }
        ::glEnd();
        return;
    case GL_QUAD_STRIP:
        ::glBegin(GL_QUAD_STRIP);
        if (n >= 4) {
            normal(0, 1, 2);
            for (int i = 0; i < 4; ++i)
                at(i);
            for (int k = 2; k + 3 < n; k += 2) {
                normal(k, k + 1, k + 2);
                at(k + 2);
                at(k + 3);
            }
        }
        ::glEnd();
        return;
    case GL_POLYGON:
        ::glBegin(GL_POLYGON);
        if (n >= 3) {
            normal(0, 1, 2);
            for (int i = 0; i < n; ++i)
                at(i);
        }
        ::glEnd();
        return;
    default:
        return;
    }
}
