// A topstitch line as geometry: an open line through shared control points, the curve sampled
// from them for the hit tests, the stitch pattern of up to five (style, repeat) pairs and the
// line's colour, transparency and width; and what works on them alone: point edits, the hit
// tests, section collection, and the stitches to draw, section by section. CTopstitchLine adds
// the record on a file and the drawing. The points are shared (the main frame owns them); the
// curve is the line's own. Hit tolerances are in model units divided by the view's zoom.
// Portable.
#pragma once
#include "Geometry.h"
#include "SceneHost.h"
#include "TopstitchRecord.h"

// Dashes of one straight section at most; a longer section is drawn solid after them.
const int kMaxStitchDashes = 100000;

class CTopstitchPath : public CPointHolder {
public:
    // No pattern pairs, width 1, smooth.
    CTopstitchPath();
    virtual ~CTopstitchPath() = default;
    CTopstitchPath(const CTopstitchPath&) = delete;
    CTopstitchPath& operator=(const CTopstitchPath&) = delete;

    // ---- the pattern; counts are kept within 0 .. kMaxStitchPairs
    // The points become a copy of the list; the curve is not computed.
    void Assign(const CPointRow& points, const StitchPair* pPairs, int nCount, int nLineWidth);
    // Five pairs are written, those past the count as they are held.
    void GetPattern(StitchPair* pPairs, int* pCount, float* pLineWidth) const;
    void SetPattern(const StitchPair* pPairs, int nCount, float fLineWidth);
    void SetColour(uint32_t cr) { m_crColour = cr; }
    void SetTransparency(float fValue) { m_fTransparency = fValue; }
    // Never below 1.
    void AddLineWidth(float fDelta);

    // ---- points
    int GetPointCount() const { return (int)m_points.size(); }
    bool FindPoint(const CControlPoint* p, int* pIndex) const;
    // Null outside the line.
    CControlPoint* GetPoint(int i) const;
    // Before index i (i = the count appends), as a curve point; false outside 0 .. count.
    bool InsertPointAt(CControlPoint* p, int i);
    bool RemovePointAt(int i);
    void Offset(float dx, float dy);
    // The cached curve again, while smooth or when there is none.
    void Recompute();
    void CopyPoints(CPointRow* pList) const { *pList = m_points; }
    // The first min(both counts) pointers are the same; false when that is none.
    bool SamePoints(const CPointRow& list) const;
    bool HoldsPoint(const CControlPoint* p) const override;

    // ---- hit tests
    // The first point closer than 2 / zoom.
    bool HitPoint(const CControlPoint& click, int* pIndex) const;
    // Whether the click lies within 1 / zoom of the cached curve, and then the point segment
    // whose ends subtend the widest angle at the click.
    bool HitSegment(const CControlPoint& click, int* pIndex);
    bool HitAndCopyPoints(const CControlPoint& click, CPointRow* pList);
    // The section between two corner points that passes near the click; the first and last
    // points become corners.
    bool CollectSectionAt(const CControlPoint& click, CPointRow* pList);

    // ---- what is drawn
    // The sections of the line in drawing order, each as the points its stitches run along:
    // the first and last points become corners; two consecutive corners make a straight
    // section, curve points between two corners a curved one sampled at step 1.2. In a run of
    // straight sections the first runs forward and every further one backward.
    std::vector<CPointArray> DrawingSections();
    // The stitches of one section as the ends of line segments, two points a segment: the
    // pattern starts afresh in every section. A straight section (two points) takes the
    // repeats as lengths in model units, a curved one as counts of sample segments. Without a
    // pattern of two pairs or more, or when a straight section's repeats add up to nothing,
    // the section is one solid line.
    CPointArray StitchSegments(const CPointArray& section) const;

    int m_nPatternCount;
    StitchPair m_pattern[kMaxStitchPairs];
    CPointRow m_points;
    CPointArray m_curve;
    uint32_t m_crColour;
    float m_fTransparency;
    float m_fLineWidth;
    int m_bSmooth;
    int m_bSelected;

private:
    void StraightStitches(const CControlPoint& a, const CControlPoint& b, CPointArray& out) const;
    void CurvedStitches(const CPointArray& samples, CPointArray& out) const;
};
