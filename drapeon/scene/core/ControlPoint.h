// A point of the design in model units, y up: the corners and curve points of outlines, the
// nodes of fabric grids, the points of topstitch lines and the editing tools' rubber-band
// points. Outlines, grids and topstitch lines share points by pointer (the main frame's point
// list owns them); the view and the geometry functions pass them by value.
//
// A point has two symmetric tangent handles: handle k ends at the position plus and minus
// (dxk, dyk, dzk). UpdateHandles keeps the planar offsets in step with the lengths and angles;
// the z offsets are never computed, only carried.
//
// Every file of the program stores a point as the same 96-byte record. This part is portable
// (data, record bytes, hit test); the Windows side (drapeon/scene/ControlPoint.cpp) reads and
// writes the record on a file and draws the point with OpenGL.
#pragma once
#include <cstddef>
#include <cstdint>

class CFile;

class CControlPoint {
public:
    enum { pointCurve = 0, pointCorner = 1, pointCurveToggled = 2 };
    enum { handleOne = 1001, handleTwo = 1002 };
    static const size_t kRecordSize = 96;

    // The defaults of a new point, at (0, 0, 0); its handle offsets are not yet in step with
    // the lengths and angles.
    CControlPoint();
    // A point at (x, y, z) with handles sized for the view's zoom (SetPosition).
    CControlPoint(float fX, float fY, float fZ);
    // Copies take every member, the selected state included; Assign keeps the target's.
    CControlPoint(const CControlPoint&) = default;
    CControlPoint& operator=(const CControlPoint&) = default;
    virtual ~CControlPoint() = default;

    // Makes this a corner point at (x, y, z), unselected, whose handles keep a constant size
    // on screen at the view's current zoom.
    void SetPosition(float fX, float fY, float fZ);
    CControlPoint& Assign(const CControlPoint& other);
    // Position, handles and texture coordinates; not the type, flag, selection or normal.
    bool Equals(const CControlPoint& other) const;
    // The record on a file. Read takes no damaged record: a short one, or one holding a
    // float that is not a number, raises a CFileException and leaves the point as it was.
    void Write(CFile* pFile) const;
    void Read(CFile* pFile);

    void MoveBy(float dx, float dy);
    void UpdateHandles();
    void ResetHandles();
    void ScaleHandles(float f);
    void SwapHandles();
    // Only while selected: handleOne or handleTwo takes the length and angle.
    void SetHandle(float fLength, float fAngle, int nWhich);
    // The handle of a selected point whose end lies within 1 / zoom of the mouse (handle one
    // first); *pWhich is left alone on a miss.
    bool HitHandle(int* pWhich, const CControlPoint& mouse) const;

    void DrawPoint() const;
    void DrawHandles() const;

    void EncodeRecord(uint8_t (&out)[kRecordSize]) const;
    // False for fewer than kRecordSize bytes or a float that is not a number; the point is
    // then unchanged. Otherwise the offsets are recomputed from the lengths and angles.
    bool DecodeRecord(const uint8_t* pBytes, size_t nBytes);

    int m_bSelected;
    double m_dNormal[3]; // vertex normal of a grid's mesh point
    float m_fLength1;
    float m_fAngle1; // radians
    float m_fLength2;
    float m_fAngle2;
    int m_nType; // pointCorner, or a curve point the curve builder runs its spline through
    int m_nFlag;
    float m_fX;
    float m_fY;
    float m_fZ;
    float m_fDx1, m_fDx2;
    float m_fDy1, m_fDy2;
    float m_fDz1, m_fDz2;
    float m_fS, m_fT, m_fTexture3; // texture coordinates of a grid's mesh point
};
