#include "nodes3d/QuadricGeometry.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// The angle of slice p: a full turn ends exactly where it began, so the last facet meets the
// first without a seam.
float sliceAngle(int p, int slices)
{
    if (p == slices)
        return 0.0f;
    return float(p) * (6.2831855f / float(slices));
}

std::string formatted(const char* pattern, int number)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

class cCylinderEmitter {
public:
    cCylinderEmitter(const cCylinderShape& shape, cGeometrySink& sink) : m_shape(shape), m_sink(sink)
    {
        m_o = shape.orientation == geoOutside ? 1.0f : -1.0f;
        if (shape.topRadius == shape.baseRadius) {
            // Upright sides, also for a height of 0, where the slope has no angle.
            m_ns = 1.0f;
            m_nz = 0.0f;
        } else {
            const float alpha = std::atan(shape.height / (shape.topRadius - shape.baseRadius));
            m_ns = std::fabs(std::sin(alpha));
            m_nz = std::cos(alpha);
        }
    }

    void emit()
    {
        if (m_shape.slices <= 0)
            return;
        if (m_shape.topCap)
            topCap();
        if (m_shape.stacks > 0) {
            if (!m_shape.textured)
                plainSide();
            else if (m_shape.repeated)
                repeatedSide();
            else
                tiledSide();
        }
        if (m_shape.bottomCap)
            bottomCap();
    }

private:
    float phi(int p) const { return sliceAngle(p, m_shape.slices); }

    void sideNormal(int p)
    {
        const float a = phi(p);
        const float n[3] = {-std::sin(a) * m_ns * m_o, std::cos(a) * m_ns * m_o, m_nz * m_o};
        m_sink.normal(n);
    }

    void point(int p, float rho, float z)
    {
        const float a = phi(p);
        const float v[3] = {-rho * std::sin(a), rho * std::cos(a), z};
        m_sink.vertex(v);
    }

    float dz() const { return m_shape.height / float(m_shape.stacks); }
    float drho() const { return (m_shape.baseRadius - m_shape.topRadius) / float(m_shape.stacks); }
    float upperZ(int f) const { return float(m_shape.stacks - f) * dz(); }
    float upperRho(int f) const { return m_shape.topRadius + float(f) * drho(); }

    void topCap()
    {
        static const float up[3] = {0, 0, 1};
        const float centre[3] = {0, 0, m_shape.height};
        m_sink.begin(geoTriangleFan);
        m_sink.normal(up);
        m_sink.vertex(centre);
        for (int p = 0; p <= m_shape.visibleSlices; ++p)
            point(p, m_shape.topRadius, m_shape.height);
        m_sink.end();
    }

    void bottomCap()
    {
        static const float down[3] = {0, 0, -1};
        static const float centre[3] = {0, 0, 0};
        m_sink.begin(geoTriangleFan);
        m_sink.normal(down);
        m_sink.vertex(centre);
        for (int p = m_shape.visibleSlices; p >= 0; --p)
            point(p, m_shape.baseRadius, 0.0f);
        m_sink.end();
    }

    // The inside orientation mirrors this side through z = 0, which also turns its winding.
    void plainSide()
    {
        for (int f = 0; f < m_shape.stacks; ++f) {
            const float z = upperZ(f), rho = upperRho(f);
            m_sink.begin(geoQuadStrip);
            for (int p = 0; p <= m_shape.visibleSlices; ++p) {
                sideNormal(p);
                point(p, rho, z * m_o);
                point(p, rho + drho(), (z - dz()) * m_o);
            }
            m_sink.end();
        }
    }

    // Every facet carries the whole texture, lit with the normal of its first edge.
    void repeatedSide()
    {
        m_sink.bindSubTexture(0);
        for (int f = 0; f < m_shape.stacks; ++f) {
            const float z = upperZ(f), rho = upperRho(f);
            const float lowerZ = z - dz(), lowerRho = rho + drho();
            m_sink.begin(geoQuads);
            sideNormal(0);
            m_sink.texCoord(0, 1);
            point(0, rho, z);
            m_sink.texCoord(0, 0);
            point(0, lowerRho, lowerZ);
            for (int p = 1; p <= m_shape.visibleSlices; ++p) {
                m_sink.texCoord(1, 0);
                point(p, lowerRho, lowerZ);
                m_sink.texCoord(1, 1);
                point(p, rho, z);
                if (p != m_shape.slices) {
                    sideNormal(p);
                    m_sink.texCoord(0, 1);
                    point(p, rho, z);
                    m_sink.texCoord(0, 0);
                    point(p, lowerRho, lowerZ);
                }
            }
            m_sink.end();
        }
    }

    void tiledSide()
    {
        const int across = m_shape.grid.across, down = m_shape.grid.down;
        const int visible = m_shape.visibleSlices;
        if (visible <= 0)
            return;
        const int stacksPerRow = m_shape.stacks / down;
        if (stacksPerRow <= 0 || across <= 0)
            return;
        const float ds = float(across) / float(visible);
        const float dt = float(down) / float(m_shape.stacks);
        float t = 1.0f;
        for (int f = 0; f < m_shape.stacks; ++f) {
            if (f % stacksPerRow == 0)
                t = 1.0f;
            const float z = upperZ(f), rho = upperRho(f);
            for (int c = 0; c < across; ++c) {
                m_sink.bindSubTexture(c + (down - 1 - f / stacksPerRow) * across);
                m_sink.begin(geoQuadStrip);
                float s = 0.0f;
                for (int p = c * visible / across; p <= (c + 1) * visible / across; ++p) {
                    sideNormal(p);
                    m_sink.texCoord(s, t);
                    point(p, rho, z);
                    m_sink.texCoord(s, t - dt);
                    point(p, rho + drho(), z - dz());
                    s += ds;
                }
                m_sink.end();
            }
            t -= dt;
        }
    }

    const cCylinderShape& m_shape;
    cGeometrySink& m_sink;
    float m_o, m_ns, m_nz;
};

class cSphereEmitter {
public:
    cSphereEmitter(const cSphereShape& shape, cGeometrySink& sink)
        : m_shape(shape), m_sink(sink), m_o(shape.orientation == geoOutside ? 1.0f : -1.0f)
    {
    }

    void emit()
    {
        if (m_shape.slices <= 0 || m_shape.stacks <= 0)
            return;
        m_dtheta = 3.1415927f / float(m_shape.stacks);
        if (m_shape.textured)
            tiled();
        else
            plain();
    }

private:
    void at(float theta, int p)
    {
        const float phi = sliceAngle(p, m_shape.slices);
        const float st = std::sin(theta), ct = std::cos(theta), sp = std::sin(phi), cp = std::cos(phi);
        const float n[3] = {-m_o * st * sp, m_o * st * cp, ct};
        const float r = m_shape.radius;
        const float v[3] = {-r * st * sp, r * st * cp, m_o * r * ct};
        m_sink.normal(n);
        m_texNext();
        m_sink.vertex(v);
    }

    void plain()
    {
        m_texNext = [] {};
        for (int s = 0; s < m_shape.visibleStacks; ++s) {
            const float theta = float(s) * m_dtheta;
            m_sink.begin(geoQuadStrip);
            for (int p = 0; p <= m_shape.visibleSlices; ++p) {
                at(theta, p);
                at(theta + m_dtheta, p);
            }
            m_sink.end();
        }
    }

    void tiled()
    {
        const int across = m_shape.grid.across, down = m_shape.grid.down;
        const int slices = m_shape.visibleSlices, stacks = m_shape.visibleStacks;
        if (slices <= 0 || stacks <= 0)
            return;
        const int stacksPerRow = stacks / down;
        if (stacksPerRow <= 0 || across <= 0)
            return;
        const float ds = float(across) / float(slices);
        const float dt = float(down) / float(stacks);
        float t = 1.0f;
        for (int s = 0; s < stacks; ++s) {
            const float theta = float(s) * m_dtheta;
            if (s % stacksPerRow == 0)
                t = 1.0f;
            for (int c = 0; c < across; ++c) {
                m_sink.bindSubTexture(c + (down - 1 - s / stacksPerRow) * across);
                m_sink.begin(geoQuadStrip);
                float u = 0.0f;
                for (int p = c * slices / across; p <= (c + 1) * slices / across; ++p) {
                    m_texNext = [&] { m_sink.texCoord(u, t); };
                    at(theta, p);
                    m_texNext = [&] { m_sink.texCoord(u, t - dt); };
                    at(theta + m_dtheta, p);
                    u += ds;
                }
                m_sink.end();
            }
            t -= dt;
        }
    }

    const cSphereShape& m_shape;
    cGeometrySink& m_sink;
    const float m_o;
    float m_dtheta = 0;
    std::function<void()> m_texNext;
};

} // namespace

std::string cylinderTextureFault(const cCylinderShape& shape)
{
    if (!shape.textured)
        return {};
    const cTextureGrid& grid = shape.grid;
    if (shape.repeated) {
        if (grid.across > 1 || grid.down > 1)
            return formatted("snCylinder: For repeated mapping texture size must be <= %d", grid.subTextureSize);
        return {};
    }
    if (shape.visibleSlices % grid.across != 0)
        return formatted("snCylinder: visible_slices value must be dividable by %d", grid.across);
    if (shape.stacks % grid.down != 0)
        return formatted("snCylinder: stacks value must be dividable by %d", grid.down);
    return {};
}

std::string sphereTextureFault(const cSphereShape& shape)
{
    if (!shape.textured)
        return {};
    if (shape.visibleSlices % shape.grid.across != 0)
        return formatted("snSphere: visible_slices value must be dividable by %d", shape.grid.across);
    if (shape.visibleStacks % shape.grid.down != 0)
        return formatted("snSphere: visible_stacks value must be dividable by %d", shape.grid.down);
    return {};
}

void emitCylinder(const cCylinderShape& shape, cGeometrySink& sink) { cCylinderEmitter(shape, sink).emit(); }

void emitSphere(const cSphereShape& shape, cGeometrySink& sink) { cSphereEmitter(shape, sink).emit(); }
