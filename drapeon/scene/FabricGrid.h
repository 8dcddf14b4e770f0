// A deformable grid that maps fabric onto a region of the garment photograph: a net of shared
// control points sampled into a lit, textured mesh (CGridSurface), one or more fabric textures
// laid over it by the mesh's texture coordinates, and the display list they are compiled into.
// A grid stands free in a layer, where it draws itself, or is bound to outlines, which clip
// its fabric and draw it themselves; the binding is kept on both sides (the outline's grid and
// the grid's bound outlines). The main frame's grid list owns it; it owns its fabrics,
// patches, mesh and display list, never the points. GL calls need the view's rendering context
// to be current.
#pragma once
#include "fw.h"

#include "FabricList.h"
#include "GridSurface.h"

#include <GL/gl.h>

#include <memory>
#include <vector>

class COutlinePart;

class CFabricGrid : public CGridSurface {
public:
    // One default fabric, current, and a display list name when a rendering context is current.
    CFabricGrid();
    // Outlines still bound are unbound first.
    ~CFabricGrid() override;

    // Drops the display list and every fabric; outlines that bind the grid draw its fabric.
    void FreeGL();

    // ---- the record
    void Write(CFile* pFile);
    // Takes no damaged record: counts that are negative, beyond the file or past the limits,
    // rows of different lengths, a record cut short or a damaged point or fabric raise a
    // CFileException, and the grid is left as it was. Points go to the scene's point list, or
    // are the equal points it holds.
    void Read(CFile* pFile);

    // ---- flags
    int IsSelected() const { return m_bSelected; }
    void SetSelected(int bSelected) { m_bSelected = bSelected; }
    // The draped mode stretches the current fabric once over the grid: no tiling.
    void SetMappingMode(int nMode);
    // 2 shows the fabric, 1 hides it (both clear the drape toggle), 3 flips the toggle.
    int SetFabricShown(int nHow);
    void SetDrapeToggle(int bToggle) { m_bDrapeToggle = bToggle; }
    bool HasBoundOutlines() const override { return !m_boundOutlines.empty(); }
    void UpdateBoundOutlines() override;
    // Every bound outline unbound (COutlinePart::SetGrid(null)), with its lists dirty.
    void DetachOutlines();
    // The grid's side of a binding; the outline keeps its own (COutlinePart::SetGrid).
    void AddBoundOutline(COutlinePart* pOutline);
    void RemoveBoundOutline(COutlinePart* pOutline);

    // ---- copies and moves
    // This grid becomes a copy of the source on new points of the scene, or a mirrored copy
    // to its right (with the fabric mirrored); the copy of a bound grid has no fabrics.
    // Returns the mesh build's result.
    int CopyFrom(const CFabricGrid& source, int bMirror);
    // The net and the transform box, not the edge points.
    void Offset(float dx, float dy);

    // ---- drawing; the layer draws the grids no outline binds
    void Draw();
    // The patch boundaries in blue, dimmed while a line is selected; with edge points only
    // those across the rows.
    void DrawPatchEdges();
    void DrawLineSelection();
    // The red curves of the first and last net rows, with edge points.
    void DrawEdgeCurves();

    // ---- hit tests
    // Near a net point, or inside the net bounds; never for a selected bound grid, and a
    // bound one only near a point.
    bool HitTest(const CControlPoint* p) const;
    // Near a net point or inside the mesh bounds last measured; never for a bound grid.
    bool HitTestAt(const CControlPoint& p) const;
    bool HasNetPoint(const CControlPoint* p) const;
    bool UsesNetPoint(const CControlPoint* p) const;

    // ---- the transform box: the first press grabs a handle, moves drag it, the second press
    // scales the net
    void SetTransformMode(int bOn) { m_bTransformMode = bOn; }
    int GetTransformMode() const { return m_bTransformMode; }
    void DrawTransformBox();
    void OnTransformLButtonDown(const CControlPoint& click);
    void OnTransformMouseMove(const CControlPoint& click);
    void BeginDrag() { m_bTransformDragging = 1; }
    void EndDrag() { m_bTransformDragging = 0; }
    void GetHandlePosition(CControlPoint* pOut, int nHandle) const;
    void GetHandleRect(CFloatRect* pOut, int nHandle) const;
    int HitHandle(const CControlPoint& click) const;
    void DragHandle(const CControlPoint& click);
    void ComputeScale(CControlPoint* pPivot, float* pScaleX, float* pScaleY) const;
    void SetHandleCursor(int nHandle);

    // ---- fabrics; the operations that need a current fabric do nothing without one
    int GetFabricCount() const { return (int)m_fabrics.size(); }
    CFabricTexture* GetFabric(int i) const;
    CFabricTexture* GetCurrentFabric() const { return m_pCurrentFabric; }
    // A plain-colour fabric after index, current.
    void InsertPlainFabric(int index);
    void SelectFabric(int index);
    // Only with two fabrics or more; the one before becomes current (the new first for 0).
    void RemoveFabric(int index);
    void CopyFabricsTo(CFabricList& fabrics) const;
    void SetFabricsFrom(const CFabricList& fabrics);
    void GetFabricSettings(float* pClear, float* pScale, int* pLevelAssort, int* pVerticalAssort, float* pOffLevel,
                           float* pOffVertical, float* pRoll, int* pCommercial) const;
    void SetClear(float fClear);
    void SetCommercial(int nCommercial);
    void SetHollowColour(COLORREF cr);
    void SetHollow(int bHollow);
    int IsHollow() const;
    // The caller rebuilds the display list.
    void SetRoll(float fRoll);
    void SetOffset(float fOffLevel, float fOffVertical);
    // A missing file is reported and changes nothing; a new one is read at the next build.
    void SetFabricPath(LPCTSTR lpszPath);
    // Every fabric built again at the mesh's texture size: repeated, or clamped with edge points.
    void LoadFabric(LPCTSTR lpszPath);
    // The current fabric built again (made when there is none) with the wrap of the mode.
    void ApplyFabric();
    void BuildDisplayList() override;
    void CallList();

    CFabricList m_fabrics;
    CFabricTexture* m_pCurrentFabric;
    CString m_strFabricPath;
    int m_nTexWidth;
    int m_nTexHeight;
    int m_bDrapeToggle;
    GLuint m_nDisplayList;
    std::vector<COutlinePart*> m_boundOutlines; // not owned; the outlines bind themselves
    int m_bSelected;
    int m_nTransformClicks;
    int m_bTransformDragging;
    int m_bTransformMode;
    int m_nTransformHandle;
    CFloatRect m_rcTransform;
    CFloatRect m_rcTransformStart;

private:
    void DeleteDisplayList();
    // Builds one fabric for the mesh: plain colour without a picture or file, else tiled.
    void BuildFabric(CFabricTexture& fabric, bool bFileExists, LPCTSTR lpszPath, int nWrap);
    void RebuildCurrent();
    // The box becomes the net bounds, when there is a net.
    void BoxToNetBounds();
};
