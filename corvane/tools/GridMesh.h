// One fabric grid of a style: a closed outline around a garment area and the lattice laid
// over it, with the outline's region, the regions of the grids nested inside it, the shape
// records its file carries and the inverting drawings of outline and lattice.
#pragma once
#include "GridFile.h"
#include "GridLattice.h"
#include "fw.h"

class CGridMesh : public CGridLattice {
public:
    CGridMesh();
    ~CGridMesh() override;

    // A new outline and its box, widened 20 pixels to the left and down; the lattice is
    // laid again unless the new region's box lies inside the old one.
    void SetOutline(const std::vector<GridPoint>& aPoints);
    // The region and the exact box of the outline as it is, then the layout.
    void RebuildOutlineRegion();
    // Moves the selected node (sub-mode 1..5), drawn out and in again in the DC.
    void DragNode(CDC* pDC, int x, int y, int nMode, CPoint ptOrigin, double dZoom, BOOL bNoCtrl, BOOL bLinkage);
    // Inserts or deletes a line through the cell under the point (sub-mode 6..9).
    void EditLineInCell(int x, int y, int nMode, CDC* pDC, CPoint ptOrigin, double dZoom);

    // Inverting drawings: a second one erases the first. The origin is the negated scroll
    // position of the view.
    void DrawGrid(CDC* pDC, int ox, int oy, double dZoom);
    void DrawOutline(CDC* pDC, int ox, int oy, double dZoom);

    // The grid as its file record holds it, and a grid made from a record, hidden.
    GridRecord ToRecord() const;
    static CGridMesh* FromRecord(const GridRecord& record);

    CRgn m_rgnNested;
    std::vector<GRIDSHAPE> m_aShapes;
    std::vector<GridPoint> m_aOutline;
    CRgn m_rgnOutline;
    BOOL m_bShowGrid;
    BOOL m_bShowOutline;
    CRgn m_rgnShapes;

private:
    BOOL MakeOutlineRegion();
};
