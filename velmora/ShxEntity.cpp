#include "ShxEntity.h"

#include "ShxMath.h"
#include "ShxTextState.h"

#include <algorithm>
#include <cmath>

// ---- transforms shared by arcs and polylines

void CShxVertexEntity::MoveX(double d)
{
    size_t n;
    Vertex* v = Vertices(n);
    for (size_t i = 0; i < n; ++i)
        v[i].x += d;
}

void CShxVertexEntity::MoveY(double d)
{
    size_t n;
    Vertex* v = Vertices(n);
    for (size_t i = 0; i < n; ++i)
        v[i].y += d;
}

void CShxVertexEntity::ScaleBy(double f)
{
    size_t n;
    Vertex* v = Vertices(n);
    for (size_t i = 0; i < n; ++i) {
        v[i].x = v[i].x * f;
        v[i].y = v[i].y * f;
    }
}

void CShxVertexEntity::MirrorY()
{
    size_t n;
    Vertex* v = Vertices(n);
    for (size_t i = 0; i < n; ++i)
        v[i].y = -v[i].y;
}

void CShxVertexEntity::ScaleAbout(double f) { ScaleXYAbout(f, f); }

void CShxVertexEntity::ScaleXYAbout(double fx, double fy)
{
    const Vertex& ref = g_fmtReference.rect.first;
    const Vertex& target = g_fmtCurrent.rect.first;
    size_t n;
    Vertex* v = Vertices(n);
    for (size_t i = 0; i < n; ++i) {
        v[i].x = (v[i].x - ref.x) * fx + target.x;
        v[i].y = (v[i].y - ref.y) * fy + target.y;
    }
}

void CShxVertexEntity::Rotate()
{
    const double a = ShxRadians(-g_fmtCurrent.rotation.angle);
    const double c = cos(a), s = sin(a);
    const Vertex centre = g_fmtCurrent.rotation.centre;
    size_t n;
    Vertex* v = Vertices(n);
    for (size_t i = 0; i < n; ++i) {
        double dx = v[i].x - centre.x, dy = v[i].y - centre.y;
        v[i].x = centre.x + dx * c - dy * s;
        v[i].y = centre.y + dx * s + dy * c;
    }
}

// ---- arc

CShxArc::CShxArc(const Vertex& centre, const Vertex& start, const Vertex& end) : m_v{centre, start, end} {}

// Polar angle in degrees from 0 up to 360; points on the axes get their angle exactly, so an
// arc that ends on an axis counts the extreme there.
static double AngleFromCentre(const Vertex& centre, const Vertex& p)
{
    double dx = p.x - centre.x, dy = p.y - centre.y;
    if (dx == 0.0 && dy > 0.0)
        return 90.0;
    if (dx == 0.0 && dy < 0.0)
        return 270.0;
    if (dy == 0.0 && dx > 0.0)
        return 0.0;
    if (dy == 0.0 && dx < 0.0)
        return 180.0;
    double a = atan2(dy, dx) * 180.0 / kShxPi;
    return a < 0.0 ? a + 360.0 : a;
}

static bool Covers(double a1, double a2, double degrees)
{
    return (degrees >= a1 && degrees <= a2) || (degrees + 360.0 >= a1 && degrees + 360.0 <= a2);
}

double CShxArc::Extreme(double Vertex::*coord, double degrees, double sign) const
{
    const Vertex &c = m_v[0], &s = m_v[1], &e = m_v[2];
    double r = sqrt((s.x - c.x) * (s.x - c.x) + (s.y - c.y) * (s.y - c.y));
    double a1 = AngleFromCentre(c, s), a2 = AngleFromCentre(c, e);
    // A full circle ends on its own start; rounding must not shrink it to a point.
    if (fabs(e.x - s.x) <= 1e-9 * r && fabs(e.y - s.y) <= 1e-9 * r)
        a2 = a1 + 360.0;
    else if (a2 < a1)
        a2 += 360.0;
    if (Covers(a1, a2, degrees))
        return c.*coord - sign * r;
    return sign * std::min(sign * (s.*coord), sign * (e.*coord));
}

double CShxArc::MinX() const { return Extreme(&Vertex::x, 180.0, 1.0); }
double CShxArc::MaxX() const { return Extreme(&Vertex::x, 0.0, -1.0); }
double CShxArc::MinY() const { return Extreme(&Vertex::y, 270.0, 1.0); }
double CShxArc::MaxY() const { return Extreme(&Vertex::y, 90.0, -1.0); }

void CShxArc::Draw(CShxPainter& dc) const
{
    const Vertex &c = m_v[0], &s = m_v[1], &e = m_v[2];
    double r = sqrt((s.x - c.x) * (s.x - c.x) + (s.y - c.y) * (s.y - c.y) + (s.z - c.z) * (s.z - c.z));
    dc.Arc(ShxTruncToInt(c.x - r), ShxTruncToInt(c.y - r), ShxTruncToInt(c.x + r), ShxTruncToInt(c.y + r),
           ShxTruncToInt(s.x), ShxTruncToInt(s.y), ShxTruncToInt(e.x), ShxTruncToInt(e.y));
}

bool CShxArc::EmitPoints() const
{
    if (g_pVertexList == nullptr)
        return false;
    for (const Vertex& v : m_v)
        g_pVertexList->Add(Vertex(v.x + kShxArcMark, v.y + kShxArcMark, v.z));
    return true;
}

// ---- polyline

// Smallest (sign 1) or largest (sign -1) of one coordinate; the sentinel when empty.
static double Extent(const std::vector<Vertex>& vertices, double Vertex::*coord, double sign)
{
    double m = kShxExtentSentinel;
    for (const Vertex& v : vertices)
        m = std::min(m, sign * (v.*coord));
    return sign * m;
}

double CShxPolyline::MinX() const { return Extent(m_vertices, &Vertex::x, 1.0); }
double CShxPolyline::MaxX() const { return Extent(m_vertices, &Vertex::x, -1.0); }
double CShxPolyline::MinY() const { return Extent(m_vertices, &Vertex::y, 1.0); }
double CShxPolyline::MaxY() const { return Extent(m_vertices, &Vertex::y, -1.0); }

void CShxPolyline::Draw(CShxPainter& dc) const
{
    if (m_vertices.empty())
        return;
    dc.MoveTo(ShxTruncToInt(m_vertices[0].x), ShxTruncToInt(m_vertices[0].y));
    for (const Vertex& v : m_vertices)
        dc.LineTo(ShxTruncToInt(v.x), ShxTruncToInt(v.y));
}

bool CShxPolyline::EmitPoints() const
{
    if (g_pVertexList == nullptr)
        return false;
    for (size_t i = 1; i < m_vertices.size(); ++i) {
        g_pVertexList->Add(m_vertices[i - 1]);
        g_pVertexList->Add(m_vertices[i]);
    }
    return true;
}

// ---- group

void CShxGroup::Add(CShxEntity* pEntity)
{
    if (pEntity != nullptr)
        m_entities.emplace_back(pEntity);
}

void CShxGroup::Draw(CShxPainter& dc) const
{
    for (const auto& p : m_entities)
        p->Draw(dc);
}

bool CShxGroup::EmitPoints() const
{
    if (g_pVertexList == nullptr)
        return false;
    g_pVertexList->RemoveAll();
    for (const auto& p : m_entities)
        p->EmitPoints();
    return true;
}
