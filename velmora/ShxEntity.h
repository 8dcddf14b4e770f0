// Stroke entities of the text engine: arcs and polylines collected in a group. Glyphs are
// drawn into a group, moved, scaled, mirrored and rotated in place, then drawn on a device or
// emitted into the output vertex list.
// Portable: no Windows headers; a device is reached through CShxPainter.
#pragma once
#include "Vertex.h"

#include <memory>
#include <vector>

// The drawing calls an entity makes, in integer device coordinates (GDI's MoveToEx, LineTo
// and Arc on a device context in the Windows build).
class CShxPainter {
public:
    virtual ~CShxPainter() = default;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) = 0;
};

// Offset added to x and y of the three points of an arc in the output vertex list, by which a
// consumer tells them from segment pairs.
const double kShxArcMark = 10000000000.0;

// Start value of extent searches: larger in magnitude than any coordinate.
const double kShxExtentSentinel = 10000000000000.0;

class CShxEntity {
public:
    enum { typeNone = 0, typeArc = 1, typePolyline = 2, typeGroup = 3 };

    virtual int GetType() const { return typeNone; }
    virtual ~CShxEntity() = default;
    virtual double MinX() const { return 0.0; }
    virtual double MaxX() const { return 0.0; }
    virtual void MoveX(double d) {}
    virtual double MinY() const { return 0.0; }
    virtual double MaxY() const { return 0.0; }
    virtual void MoveY(double d) {}
    virtual void ScaleBy(double f) {}
    virtual void Draw(CShxPainter& dc) const {}
    virtual void MirrorY() {}
    // About the reference format's first corner onto the current format's first corner.
    virtual void ScaleAbout(double f) {}
    virtual void ScaleXYAbout(double fx, double fy) {}
    // By minus the current format's angle about its rotation centre.
    virtual void Rotate() {}
    // Appends to the output vertex list; false when there is none.
    virtual bool EmitPoints() const { return true; }
};

// An entity made of vertices that all move together under the transforms.
class CShxVertexEntity : public CShxEntity {
public:
    void MoveX(double d) override;
    void MoveY(double d) override;
    void ScaleBy(double f) override;
    void MirrorY() override;
    void ScaleAbout(double f) override;
    void ScaleXYAbout(double fx, double fy) override;
    void Rotate() override;

protected:
    virtual Vertex* Vertices(size_t& n) = 0;
};

// Runs counter-clockwise (y up) from start to end about the centre.
class CShxArc : public CShxVertexEntity {
public:
    CShxArc(const Vertex& centre, const Vertex& start, const Vertex& end);

    int GetType() const override { return typeArc; }
    double MinX() const override;
    double MaxX() const override;
    double MinY() const override;
    double MaxY() const override;
    void Draw(CShxPainter& dc) const override;
    bool EmitPoints() const override;

    const Vertex& Centre() const { return m_v[0]; }
    const Vertex& Start() const { return m_v[1]; }
    const Vertex& End() const { return m_v[2]; }

protected:
    Vertex* Vertices(size_t& n) override
    {
        n = 3;
        return m_v;
    }

private:
    // The extreme of one coordinate: beyond the ends when the arc passes the angle (degrees)
    // where the circle has it. sign 1 for the smallest, -1 for the largest.
    double Extreme(double Vertex::*coord, double degrees, double sign) const;

    Vertex m_v[3]; // centre, start, end
};

class CShxPolyline : public CShxVertexEntity {
public:
    int GetType() const override { return typePolyline; }
    double MinX() const override;
    double MaxX() const override;
    double MinY() const override;
    double MaxY() const override;
    void Draw(CShxPainter& dc) const override;
    bool EmitPoints() const override;
    virtual void AddVertex(const Vertex& v) { m_vertices.push_back(v); }

    const std::vector<Vertex>& GetVertices() const { return m_vertices; }

protected:
    Vertex* Vertices(size_t& n) override
    {
        n = m_vertices.size();
        return m_vertices.data();
    }

private:
    std::vector<Vertex> m_vertices;
};

// Owns its entities. Forwards only Draw and EmitPoints; the layout transforms the entities
// one by one.
class CShxGroup : public CShxEntity {
public:
    CShxGroup() = default;
    CShxGroup(const CShxGroup&) = delete;
    CShxGroup& operator=(const CShxGroup&) = delete;

    int GetType() const override { return typeGroup; }
    void Draw(CShxPainter& dc) const override;
    // Empties the output vertex list, then appends every entity's points.
    bool EmitPoints() const override;

    // Takes ownership; a null entity is refused.
    void Add(CShxEntity* pEntity);
    int GetCount() const { return (int)m_entities.size(); }
    CShxEntity* GetAt(int i) const { return m_entities[(size_t)i].get(); }

private:
    std::vector<std::unique_ptr<CShxEntity>> m_entities;
};
