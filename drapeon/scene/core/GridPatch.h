// One cell of a fabric grid's net: the bicubic Hermite surface through its four corner points,
// whose tangents are the corners' handles, sampled into rows x columns points.
//
// Corner 0 is at (u 0, v 0), corner 1 at (u 0, v 1), corner 2 at (u 1, v 0), corner 3 at
// (u 1, v 1); for the cell between net rows i, i + 1 and net columns j, j + 1 the grid passes
// net[i][j + 1], net[i + 1][j + 1], net[i][j], net[i + 1][j]. Sample row 0 is the u = 1 side
// (net column j), sample column 0 the v = 0 side (net row i). The corners are shared points
// the main frame owns; the samples are the patch's own. Portable, but for the drawing
// (drapeon/scene/GridPatch.cpp).
#pragma once
#include "Geometry.h"

class CGridPatch {
public:
    CGridPatch();
    virtual ~CGridPatch();

    // The four corners in order; a corner no outline of the selected layer uses becomes a
    // curve point. The samples go.
    void SetCorners(CControlPoint* corners[4]);
    // The dirty flag is left alone.
    void SetSampleCount(int nRows, int nColumns);
    void SetDirty(int bDirty) { m_bDirty = bDirty; }
    int IsDirty() const { return m_bDirty; }
    // Samples the surface again when dirty, and clears the flag; a patch without its four
    // corners stays as it is.
    void Build();
    void ClearSamples();
    bool HasCorner(const CControlPoint* p) const;

    // Copies of an edge's samples, in the order a grid in its normal orientation runs: top
    // and bottom from net column j to j + 1, left and right from net row i to i + 1. A patch
    // without samples is built first.
    enum Edge { edgeTop, edgeBottom, edgeLeft, edgeRight };
    void GetEdge(Edge nEdge, CPointArray& edge);
    void GetTopEdge(CPointArray& edge) { GetEdge(edgeTop, edge); }
    void GetBottomEdge(CPointArray& edge) { GetEdge(edgeBottom, edge); }
    void GetLeftEdge(CPointArray& edge) { GetEdge(edgeLeft, edge); }
    void GetRightEdge(CPointArray& edge) { GetEdge(edgeRight, edge); }
    // The edge in blue lines at the alpha; the caller sets up blending.
    void DrawEdge(Edge nEdge, float fAlpha);
    void DrawTopEdge(float fAlpha) { DrawEdge(edgeTop, fAlpha); }
    void DrawBottomEdge(float fAlpha) { DrawEdge(edgeBottom, fAlpha); }
    void DrawLeftEdge(float fAlpha) { DrawEdge(edgeLeft, fAlpha); }
    void DrawRightEdge(float fAlpha) { DrawEdge(edgeRight, fAlpha); }
    void DrawCornerHandles();

    // The longer planar chord of the top and bottom edges, and of the left and right edges.
    float MaxRowChord() const;
    float MaxColumnChord() const;

    int m_bDirty;
    int m_nSampleRows;
    int m_nSampleColumns;
    CPointRow m_corners;
    CPointMatrix m_samples;
};
