// A caller's vertices drawn as one OpenGL primitive, GL_POINTS to GL_POLYGON, with the normals
// of the triangles as OpenGL draws them. Only complete primitives are drawn.
#pragma once
#include "scene/Object.h"

class cPrimitive3D : public cNode {
public:
    // vertices: count x 3 floats, copied.
    cPrimitive3D(int mode, const float* vertices, int count);
    ~cPrimitive3D() override;
    // A null array or one that cannot be allocated leaves count and mode 0.
    void set(int mode, const float* vertices, int count);
    void draw(HDC dc) override;
    void doNothing() override {}

    int count() const { return m_nCount; }
    int mode() const { return m_nMode; }

private:
    const float* vertex(int i) const { return m_pVertices + 3 * i; }
    void normal(int a, int b, int c) const;

    float* m_pVertices = nullptr;
    int m_nCount = 0;
    int m_nMode = 0;
};
