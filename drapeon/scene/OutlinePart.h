// A closed region of the garment photograph drawn as a ring of shared control points
// (COutlineRing), filled with one or more fabric textures: flat over its bounds, or through a
// bound fabric grid whose mesh drapes the fabric. The main frame's outline list owns it; it
// owns its fabrics, curve, sampled mesh, tessellator and display lists, never the points or
// the grid. The binding is kept on both sides: an outline that lets its grid go (SetGrid,
// losing its last point, its destructor) leaves the grid's bound outlines too. GL calls need
// the view's rendering context to be current.
#pragma once
#include "fw.h"

#include "FabricGrid.h"
#include "OutlineRing.h"

#include <GL/gl.h>
#include <GL/glu.h>

class COutlinePart : public COutlineRing {
public:
    // What Offset moves.
    enum { moveGrid = 1, moveAll = 2 };

    // One default fabric, current; normal view; everything moves.
    COutlinePart();
    ~COutlinePart() override;

    // ---- the record
    void Write(CFile* pFile);
    // On a new outline. Takes no damaged record: counts that are negative, beyond the file or
    // past the limits, a record cut short or a damaged point, grid or fabric raise a
    // CFileException and the outline is left as it was. Points and a grid equal to ones of
    // the scene are those; new ones join the scene. A read outline is in normal view with its
    // last fabric current.
    void Read(CFile* pFile);

    // ---- flags
    int IsSelected() const { return m_bSelected; }
    void SetSelected(int bSelected) { m_bSelected = bSelected; }
    int IsNormalView() const { return m_bNormalView; }
    void SetNormalView(int bNormal) { m_bNormalView = bNormal; }
    int IsFabricShown() const { return m_bFabricShown; }
    void SetFabricShown(int bShown) { m_bFabricShown = bShown; }
    void SetGridEditing(int bEditing) { m_bGridEditing = bEditing; }
    void SetListsDirty(int bDirty) { m_bListsDirty = bDirty; }
    int GetTransformMode() const { return m_bTransformMode; }
    // The bound grid's transform box goes on and off with the outline's.
    void SetTransformMode(int bOn);

    // ---- the bound grid
    CFabricGrid* GetGrid() const { return m_pGrid; }
    // A grid gives up its own fabrics and display list, and its mesh is built; null unbinds.
    void SetGrid(CFabricGrid* pGrid);
    bool HitGrid(const CControlPoint& p) const;

    // ---- fabrics; the setters act on the current fabric and do nothing without one
    CFabricTexture* GetFabric() const { return m_pCurrentFabric; }
    int GetFabricCount() const { return (int)m_fabrics.size(); }
    void GetFabricSettings(float* pClear, float* pScale, int* pLevelAssort, int* pVerticalAssort, float* pOffLevel,
                           float* pOffVertical, float* pRoll, int* pHollowedOut, int* pCommercial) const;
    void SetClear(float fClear);
    void SetRoll(float fRoll);
    void SetOffset(float fOffLevel, float fOffVertical);
    void SetAssort(int bLevel, int bVertical);
    void SetHollowColour(COLORREF cr);
    void SetHollow(int bHollow);
    int IsHollow() const;
    // The tolerance decides which texels of a hollowed-out fabric turn transparent: such a
    // fabric is built again.
    void SetCommercial(int nCommercial);
    void SelectFabric(int n);
    void InsertPlainFabric(int n);
    // Never the last fabric.
    void RemoveFabric(int n);
    void CopyFabricsTo(CFabricList& fabrics) const;
    void SetFabricsFrom(const CFabricList& fabrics);
    // A new path frees the kept picture of the current fabric.
    void SetFabricPath(LPCTSTR lpszPath);
    // Every fabric built again at the outline's texture size from the path or its kept
    // picture, or as a plain colour.
    void LoadFabric(LPCTSTR lpszPath);
    // The current fabric built again; with the fabric hidden, texturing goes off.
    void ApplyFabric(LPCTSTR lpszPath);

    // ---- copy and move
    // This new outline becomes a copy of the source on new points (and a copy of its grid),
    // moved by (5, 5).
    void CopyFrom(const COutlinePart& source);
    // By the move target: the points and the grid, only the grid, or neither; the transform
    // box always.
    void Offset(float dx, float dy);
    // Window pixels of the curve at the view's zoom; an empty curve gives the start values and
    // leaves width and height alone.
    void GetBounds(CRect* pRect, int* pWidth, int* pHeight) const;

    // ---- drawing (OutlinePartDrawing.cpp)
    // The fill through the stencil; in edit view the grid's patch edges, the edges and points
    // and the transform box too; in grid editing the fill as it is and the grid's selected line.
    void Draw();
    // The fill list again when the lists are dirty: the boundary into the stencil, then the
    // fabric where it matches. Returns whether it was dirty.
    BOOL BuildFillList();
    // The filled boundary through the GLU tessellator, into the fill list being compiled.
    void Tessellate();
    // The fabrics on the bound grid's mesh, compiled into the mesh list; nothing without a grid.
    void BuildMeshList();
    void CallMeshList();
    void RebuildMeshIfShown();
    // Without a grid: each fabric once over the curve bounds, or the model photograph.
    void DrawUngriddedFabric();
    // The curve green, red while selected (white on a pure red plain colour), and the points.
    void DrawEdges();
    // The curve in black into a layer thumbnail: window pixels at the view's zoom, scaled by
    // scale about (left, top) and moved to (x0, y0).
    void DrawThumbnail(CDC* pDC, float fScale, int x0, int y0, int nLeft, int nTop);

    // ---- the transform box (OutlinePartDrawing.cpp): the first press grabs a handle, moves
    // drag it, the second press scales the points; with move target 1 the bound grid's box
    void DrawTransformBox();
    void OnTransformLButtonDown(const CControlPoint& click);
    void OnTransformMouseMove(const CControlPoint& click);
    void GetHandlePosition(CControlPoint* pOut, int nHandle) const;
    void GetHandleRect(CFloatRect* pOut, int nHandle) const;
    int HitHandle(const CControlPoint& click) const;
    void DragHandle(const CControlPoint& click);
    void ComputeScale(CControlPoint* pPivot, float* pScaleX, float* pScaleY) const;
    void SetHandleCursor(int nHandle);
    // False without points.
    bool GetPointBounds(float* pMinX, float* pMinY, float* pMaxX, float* pMaxY) const;
    void BeginDrag() { m_bTransformDragging = 1; }
    void EndDrag() { m_bTransformDragging = 0; }

    int m_bPhotoFill;
    CFabricList m_fabrics;
    CFabricTexture* m_pCurrentFabric;
    CString m_strFabricPath;
    int m_nTexWidth;
    int m_nTexHeight;
    CFabricGrid* m_pGrid;
    GLuint m_nMeshList;
    int m_bSelected;
    int m_bNormalView;
    int m_bFabricShown;
    int m_bGridEditing;
    GLUtesselator* m_pTessellator;
    GLuint m_nFillList;
    int m_bListsDirty;
    CPointMatrix m_sampledMesh;
    int m_bGridEdgesShown;
    int m_nTransformClicks;
    int m_bTransformDragging;
    int m_nTransformHandle;
    int m_bTransformMode;
    CFloatRect m_rcTransform;
    CFloatRect m_rcTransformStart;
    int m_nMoveTarget;

protected:
    void OnRingEmptied() override;

private:
    // Both sides of a binding; the old grid's side goes.
    void BindGrid(CFabricGrid* pGrid);
    // The size the next texture build asks for: the grid's mesh, or the window bounds.
    void MeasureTextureSize();
    void BuildFabric(CFabricTexture& fabric, bool bFileExists, LPCTSTR lpszPath);
    void DeleteLists();
    // The box becomes the bounds of the points, when there are points.
    void BoxToPointBounds();
    // Whether the mesh list holds the mesh: a name from glGenLists already counts as a list.
    bool m_bMeshCompiled = false;
};
