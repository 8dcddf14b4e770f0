// The net of a fabric grid and the mesh sampled from it: one Hermite patch per net cell, a
// sample count chosen from the patch sizes, the patches' samples joined into one mesh, a relief
// depth from how much the net rows and columns bend, the fit of the mesh's last (and in some
// modes first) row to the edge curve, vertex normals by mapping mode, and texture coordinates by
// chord length. CFabricGrid adds the fabrics, the record and the drawing. Portable.
//
// With N net rows of P points and S samples per patch side the mesh has (N - 1)(S - 1) + 1 rows
// of (P - 1)(S - 1) + 1 points; mesh row i(S - 1) lies on net row i, mesh column j(S - 1) on net
// column j. The net's points are shared (the main frame owns them); patches, mesh and normals
// are the grid's own. The pipeline is lazy: edits clear the built flag and mark the patches they
// touch dirty, and BuildMesh resamples only those.
#pragma once
#include "FloatRect.h"
#include "GridPatch.h"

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

class CGridSurface {
public:
    enum MappingMode {
        mappingDraped = 7,       // multiplied onto the picture below, unlit
        mappingRelief = 8,       // lit by the relief's normals
        mappingUniform = 9,      // lit by one normal everywhere
        mappingEdge = 10,        // fitted to an edge at both ends
        mappingEdgeReversed = 11 // as 10, lit from its other side
    };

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
};

// Polyline lengths along a mesh row or column, planar.
float MeshRowLength(const CPointMatrix& mesh, int nRow);
float MeshColumnLength(const CPointMatrix& mesh, int nColumn);
