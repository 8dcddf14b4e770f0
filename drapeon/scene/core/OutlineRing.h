// The ring of an outline part: its control points in order (the ring closes from the last
// back to the first), the smoothed boundary sampled from them, the section of the boundary
// last collected for a topstitch line, and what works on them alone: point edits, bounds,
// scaling and the hit tests. COutlinePart adds the fabrics, the bound grid, the record and
// the drawing. The points are shared (the main frame owns them); the curve is the ring's own.
// Hit tolerances are in model units divided by the view's zoom. Portable.
#pragma once
#include "Geometry.h"
#include "SceneHost.h"

class COutlineRing : public CPointHolder {
public:
    COutlineRing() = default;
    virtual ~COutlineRing() = default;
    COutlineRing(const COutlineRing&) = delete;
    COutlineRing& operator=(const COutlineRing&) = delete;

    // ---- points
    int GetPointCount() const { return (int)m_points.size(); }
    // Null outside the ring.
    CControlPoint* GetPoint(int i) const;
    bool FindPoint(const CControlPoint* p, int* pIndex) const;
    // -1 for fewer than two points, 0 after the last, else i + 1.
    int NextPointIndex(int i) const;
    // Before index i (i = the count appends), as a curve point; false outside 0 .. count.
    bool InsertPointAt(CControlPoint* p, int i);
    bool RemovePointAt(int i);
    void SetPoints(const CPointRow& points);
    void RebuildCurve();
    void ClearSpareList() { m_section.clear(); }
    bool HoldsPoint(const CControlPoint* p) const override;
    // Every point about the pivot in x and y; z stays.
    void ScaleAbout(const CControlPoint& pivot, float sx, float sy);

    // ---- bounds of the curve in model units; false for an empty curve
    bool GetCurveBounds(float* pMinX, float* pMinY, float* pMaxX, float* pMaxY) const;

    // ---- hit tests
    // The first point, in ring order, closer than 2 / zoom.
    bool HitPoint(const CControlPoint& click, int* pIndex) const;
    // Whether the click lies on the curve (3 / zoom across), and then the point segment whose
    // ends subtend the widest angle at the click: where a new point goes in.
    bool HitSegment(const CControlPoint& click, int* pIndex) const;
    // The boundary section between two corner points that passes near the click: a straight
    // one within 2 model units, a curved one within the polyline tolerance of its spline.
    bool CollectSectionAt(const CControlPoint& click, CPointRow* pList);

    CPointRow m_points;
    CPointRow m_section;
    CPointArray m_curve;

protected:
    // The ring lost its last point.
    virtual void OnRingEmptied() {}
};

// Whether exactly two of the outline's point entries are a or b.
bool OutlineHasBothPoints(const COutlineRing* pOutline, const CControlPoint* a, const CControlPoint* b);
// An outline that shares two points or more with the second one moves its other points by
// (dx, dy), each once, and rebuilds its curve: true. With fewer shared points nothing moves.
bool MoveUnsharedOutlinePoints(COutlineRing* pOutline, const COutlineRing* pSecond, float dx, float dy);
