// A deformable grid that maps fabric onto a region of the garment photograph: a net of shared
// control points sampled into a lit, textured mesh (CGridSurface), one or more fabric textures
// laid over it by the mesh's texture coordinates, and the display list they are compiled into.
// A grid stands free in a layer, where it draws itself, or is bound to outlines, which clip
// its fabric and draw it themselves. The main frame's grid list owns it; it owns its fabrics,
// patches, mesh and display list, never the points. GL calls need the view's rendering context
// to be current.
#pragma once
#include "fw.h"

#include "FabricTexture.h"
#include "GridSurface.h"

#include <GL/gl.h>

#include <memory>
#include <vector>

class COutlinePart;

typedef std::vector<std::unique_ptr<CFabricTexture>> CFabricList;

class CFabricGrid : public CGridSurface {
public:
    // One default fabric, current, and a display list name when a rendering context is current.
    CFabricGrid();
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
    bool HasBoundOutlines() const { return !m_boundOutlines.empty(); }
    void UpdateBoundOutlines() override;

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
    void BuildDisplayList();
    void CallList();

    CFabricList m_fabrics;
    CFabricTexture* m_pCurrentFabric;
    CString m_strFabricPath;
    int m_nTexWidth;
    int m_nTexHeight;
    int m_bDrapeToggle;
    CPointMatrix m_rotationSnapshot;
    GLuint m_nDisplayList;
    std::vector<COutlinePart*> m_boundOutlines; // not owned; the outlines bind themselves
    int m_bSelected;
    CPointRow m_selectedEdgeRow;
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
};
