// The net of a fabric grid and the mesh sampled from it: one Hermite patch per net cell, a
// sample count chosen from the patch sizes, the patches' samples joined into one mesh, a relief
// depth from how much the net rows and columns bend, the fit of the mesh's last (and in some
// modes first) row to the edge curve, vertex normals by mapping mode, and texture coordinates by
// chord length; and the editing of the net: rows and columns inserted, deleted, selected and
// moved, rotation, orientation, the edge curve, copies and scaling. CFabricGrid adds the
// fabrics, the record and the drawing. Portable.
//
// With N net rows of P points and S samples per patch side the mesh has (N - 1)(S - 1) + 1 rows
// of (P - 1)(S - 1) + 1 points; mesh row i(S - 1) lies on net row i, mesh column j(S - 1) on net
// column j. The net's points are shared (the main frame owns them); patches, mesh and normals
// are the grid's own. The pipeline is lazy: edits clear the built flag and mark the patches they
// touch dirty, and BuildMesh resamples only those.
#pragma once
#include "FloatRect.h"
#include "GridPatch.h"
#include "SceneHost.h"

#include <array>
#include <memory>
#include <vector>

// Samples per patch side at most (a patch chord of 800 units in the lit modes), and the mesh
// points at most; a grid beyond them gets fewer samples per patch.
const int kMaxSamplesPerPatch = 400;
const int kMaxMeshPoints = 500000;
// Samples per patch side that the adaptive choice never goes below.
const int kMinAdaptiveSamples = 16;

typedef std::array<float, 3> CFaceNormal;

class CGridSurface : public CPointHolder {
public:
    enum MappingMode {
        mappingDraped = 7,       // multiplied onto the picture below, unlit
        mappingRelief = 8,       // lit by the relief's normals
        mappingUniform = 9,      // lit by one normal everywhere
        mappingEdge = 10,        // fitted to an edge at both ends
        mappingEdgeReversed = 11 // as 10, lit from its other side
    };
    // Line kinds of InsertNetLine, and the kinds of MarkLinePatches (the arrow keys).
    enum { lineRow = 10101, lineColumn = 10102 };
    enum { stepRow = 5, stepColumn = 6 };

    CGridSurface();
    virtual ~CGridSurface();
    CGridSurface(const CGridSurface&) = delete;
    CGridSurface& operator=(const CGridSurface&) = delete;

    // ---- patches and mesh
    // New patches for the whole net, then the adaptive sample count and the mesh.
    void BuildPatches();
    // S from the longest patch chord: half a sample per unit, a quarter in the draped mode, at
    // least kMinAdaptiveSamples, within the limits; every patch resampled, the mesh rebuilt.
    void AdaptSamples();
    // S = n (within 2 and the limits) for every patch, each resampled, then the mesh.
    void SetSamplesPerPatch(int n);
    void RebuildAllPatches();
    // Only the patches with p as a corner become dirty.
    void MarkPatchesWithCorner(const CControlPoint* p);
    void InvalidatePatches();
    // The whole pipeline when the mesh is not built; returns whether it is.
    int BuildMesh();
    void ComputeRelief();
    void FitToEdge();
    void ComputeFaceNormals();
    void ComputeNormals();
    void ComputeTexCoords();
    // Outlines bound to the grid take the new mesh; the grid itself has none.
    virtual void UpdateBoundOutlines() {}
    // Every patch deleted, net points of the scene deselected, net and mesh emptied.
    void DeletePatches();
    // The fabric's display list, of the grids that have one.
    virtual void BuildDisplayList() {}
    virtual bool HasBoundOutlines() const { return false; }

    // ---- the net (whoever edits it builds patches and mesh again afterwards)
    // Inserts a row (lineRow, P points) or a column (lineColumn, one point per row) after
    // index; order 4 reverses a row and 2 a column. Into a net without points a row becomes
    // the only one, at index 0. False, and nothing changes, for counts that would make rows
    // ragged, an index outside the net or a null point.
    bool InsertNetLine(int nKind, int index, const CPointRow& points, int nOrder);
    // A double-click on the boundary: a new column (top or bottom boundary) or row (left or
    // right) through the place clicked, its points new points of the scene. Only without a
    // line selected.
    bool InsertNetLineAt(const CControlPoint& click);
    // A double-click on an inner line: that row or column goes (every column but the first
    // can be hit). A point of it is deleted from the scene when a layer is selected and
    // nothing else holds it; the patches go with the old net. Only without a line selected.
    bool DeleteNetLineAt(const CControlPoint& click);
    void SelectRowAt(CControlPoint* p, int nValue);
    // The row length, 0 when no row holds the point.
    int SelectColumnAt(CControlPoint* p, int nValue);
    void ClearLineSelection();
    // Steps the selected row (stepRow) or column (stepColumn) by delta, within the net.
    void MarkLinePatches(int nKind, int nDelta);
    void MoveSelectedLine(float dx, float dy);
    void SnapshotNet();
    // Every net point turned from its snapshot about the centre; the centre itself stays.
    void RotateFromSnapshot(float fDegrees, const CControlPoint& centre);
    void SwapAllHandles();
    void ScaleAllHandles(float fFactor);
    void HideHandles();
    // Rows left to right and the first row on top, by exchanging the points' values: the
    // objects stay where every list that shares them has them.
    void NormalizeOrientation();
    // Only into an existing edge curve; the point becomes a curve point.
    void InsertEdgePoint(CControlPoint* p, int index);
    void RemoveEdgePoint(CControlPoint* p);
    // Picks the last (when it shares a point with the edge curve) or the first net row for
    // dragging as a curve, when the click hits its spline; the preview becomes its copies.
    bool SelectLastRow(const CControlPoint& click, CPointArray& preview);
    void MoveSelectedEdge(float dx, float dy);
    void TrackSelectedEdge(float dx, float dy, CPointArray& preview);
    // The same net shape with equal points (CControlPoint::Equals) everywhere; false for an
    // empty net.
    bool IsEqual(const CGridSurface& other) const;
    // The source's net as new points of the scene, mirrored to its right about its rightmost x
    // when asked (each row reversed so that it still runs left to right); the edge points are
    // the source's own.
    void CopyNetFrom(const CGridSurface& source, bool bMirror);
    // Every distinct net and edge point scaled about the pivot in x and y; false for an empty net.
    bool ScaleAbout(const CControlPoint& pivot, float sx, float sy);
    // A net or edge point.
    bool HoldsPoint(const CControlPoint* p) const override;
    // Forgets net and edge points without touching them: a copy that is given up.
    void ReleaseNet();

    // ---- queries
    // False for a net without points; else the extremes of the net points' x and y, each
    // truncated towards zero first.
    bool GetNetBounds(float* pMinX, float* pMinY, float* pMaxX, float* pMaxY) const;
    // The middle of the net bounds, at z 0 ((0, 0) for a net without points).
    CControlPoint* GetCentre(CControlPoint* pOut) const;
    void GetSampledMesh(CPointMatrix& rows) const;
    // The texture size in window pixels from the lengths of the mesh boundary at the view's
    // zoom; the mesh bounds (model units) are kept on the way. False for an empty mesh.
    bool MeasureTextureSize(int* pWidth, int* pHeight);

    // ---- flags
    int GetMappingMode() const { return m_nMappingMode; }
    void SetBuilt(int bBuilt) { m_bMeshBuilt = bBuilt; }
    void SetTexCoordsDirty(int bDirty) { m_bTexCoordsDirty = bDirty; }
    bool HasLineSelection() const { return (m_bRowSelected || m_bColumnSelected) && m_nSelectedLine >= 0; }
    bool HasEdgePoints() const { return !m_edgePoints.empty(); }
    // A row or column selected, or a line index set: what insertion, deletion and the patch
    // edges' full alpha wait for to be cleared.
    bool IsLineSelected() const { return m_bRowSelected || m_bColumnSelected || m_nSelectedLine >= 0; }
    int GetPatchCount() const;

    int m_bMeshBuilt;
    int m_bFabricShown;
    int m_bTexCoordsDirty;
    int m_nMappingMode;
    int m_nPatchRows;
    int m_nPatchColumns;
    int m_nSampleRows; // the two are always equal
    int m_nSampleColumns;
    CPointNet m_net;
    int m_nSelectedLine;
    int m_bRowSelected;
    int m_bColumnSelected;
    CPointRow m_edgePoints;
    CPointMatrix m_rotationSnapshot;
    CPointRow m_selectedEdgeRow;
    CFloatRect m_rcMesh;
    std::vector<std::vector<CFaceNormal>> m_faceNormals;
    std::vector<std::vector<std::unique_ptr<CGridPatch>>> m_patches;
    CPointMatrix m_mesh;
    std::vector<float> m_columnLengths; // scratch of ComputeTexCoords
    std::vector<float> m_downLengths;

private:
    // The sample count that keeps the mesh within kMaxMeshPoints.
    int WithinMeshLimit(int nSamples) const;
    void ResampleAll(int nSamples);
    // The patches' samples joined, shared boundaries once.
    bool AssembleMesh();
    void MarkPatchRowDirty(int nPatchRow);
    void MarkPatchColumnDirty(int nPatchColumn);
    // A new point of the scene on a boundary-crossing edge, between samples u and u + 1.
    CControlPoint* NewLinePoint(const CControlPoint& from, const CPointArray& edge, int u);
    // Points of a deleted line that nothing else holds go from the scene.
    void DeleteUnheldPoints(const CPointRow& points);
};

// Polyline lengths along a mesh row or column, planar.
float MeshRowLength(const CPointMatrix& mesh, int nRow);
float MeshColumnLength(const CPointMatrix& mesh, int nColumn);
