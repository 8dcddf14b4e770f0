// A point of the design in model units, y up. Outlines, grids and topstitch lines share
// points by pointer; the main frame's point list owns them. The view keeps its zoom centre,
// pan offset and pointer positions as points too.
#pragma once

class CControlPoint {
public:
    CControlPoint() : m_fX(0), m_fY(0), m_fZ(0) {}
    CControlPoint(float fX, float fY, float fZ) : m_fX(fX), m_fY(fY), m_fZ(fZ) {}
    virtual ~CControlPoint() = default;

    float m_fX;
    float m_fY;
    float m_fZ;
};
