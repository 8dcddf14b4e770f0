// The node lattice of a fabric grid: its layout from a box, cell size and angle, the node
// drags, line insertion and deletion, partial and dividing rotation and the hit tests.
// Image pixel coordinates, y down; row 0 lies along the bottom edge of the box. Portable:
// the outline's region and the drawing live in CGridMesh.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct GridPoint {
    int32_t x, y;
    bool operator==(const GridPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const GridPoint& o) const { return !(*this == o); }
};

struct GridBox {
    int32_t left, top, right, bottom;
};

// A lattice larger than this is not laid out: the box or the cell size is beyond any picture.
const int64_t kMaxGridNodes = 4 * 1024 * 1024;

// Sub-modes of the node drag and the line editing.
enum {
    gridGlideVertical = 1,
    gridGlideHorizontal,
    gridAdjustHorizontal,
    gridAdjustVertical,
    gridAdjustBoth,
    gridInsertHorizontal,
    gridInsertVertical,
    gridDeleteHorizontal,
    gridDeleteVertical
};

// The line direction of an angle in degrees, modulo 180: 0..179.
int NormaliseGridAngle(int nAngle);

class CGridLattice {
public:
    CGridLattice();
    virtual ~CGridLattice() = default;

    // Normalises the angle and lays every node over the box; FALSE, and nothing changed,
    // for cell sizes below 1 or a lattice beyond kMaxGridNodes.
    bool Layout();
    // Stores the three values, then Layout (all node edits are lost).
    bool SetCellSize(int nWidth, int nHeight, int nAngle);

    int NodeIndex(int nRow, int nCol) const { return nRow * (m_nCols + 1) + nCol; }
    GridPoint& Node(int nRow, int nCol) { return m_aNodes[(size_t)NodeIndex(nRow, nCol)]; }
    const GridPoint& Node(int nRow, int nCol) const { return m_aNodes[(size_t)NodeIndex(nRow, nCol)]; }
    bool HasLattice() const { return (int64_t)(m_nRows + 1) * (m_nCols + 1) == (int64_t)m_aNodes.size(); }

    // Selects the first node, in index order, whose cell-sized box holds the point.
    bool HitNode(int x, int y);
    // Moves the selected node by the sub-mode 1..5; bNoCtrl picks the side that follows with
    // bLinkage. The node stays where a neighbour pair leaves no line to glide along.
    void MoveNode(int x, int y, int nMode, bool bNoCtrl, bool bLinkage);
    // The cell holding the point, scanned row by row; false when none does.
    bool FindCell(int x, int y, int& nRow, int& nCol) const;
    // Inserts or deletes a line through the cell under the point (sub-mode 6..9).
    bool EditLine(int x, int y, int nMode);
    bool InsertRow(int nRow);
    bool InsertColumn(int nCol);
    bool DeleteRow(int nRow);
    bool DeleteColumn(int nCol);

    // Partial rotation: three picks (pivot, height stop, width stop), then the angle.
    bool PickRotateNode(int x, int y, int nStep);
    void RotatePart(int nAngle);
    // Picks a dividing line near the point (zoomed view coordinates).
    bool HitLine(int x, int y, bool bCtrl, double dZoom);
    void SetDividingRotation(int nAngle);

    // Where segment p1-p2 crosses segment p3-p4, found as the box's frame measures it;
    // (-1, -1) when they do not.
    GridPoint IntersectLines(GridPoint p1, GridPoint p2, GridPoint p3, GridPoint p4) const;

    GridPoint m_ptRotate[3];
    int m_nCols;
    int m_nRows;
    int m_nDiaphaneity;
    int m_nCellWidth;
    int m_nCellHeight;
    GridBox m_rcBound;
    int m_nAngle;
    std::vector<GridPoint> m_aNodes;
    bool m_bLineSide;
    int m_nHitCol, m_nHitRow;
    int m_nRotCol, m_nRotRow;
    int m_nRotCols, m_nRotRows;
    int m_nRotPivot;
    int m_nSelNode;

private:
    int Up(int k) const;
    int Down(int k) const;
    int Left(int k) const;
    int Right(int k) const;
    void ShiftColumn(int k, bool bAbove, int dx, int dy);
    void ShiftRow(int k, bool bLeft, int dx, int dy);
    void GlideVertical(int x, int y, bool bTruncX, bool bNoCtrl, bool bLinkage);
    void GlideHorizontal(int x, int y, bool bNoCtrl, bool bLinkage);
    void ProjectRow(bool bNoCtrl, bool bLinkage);
    void ProjectColumn(bool bNoCtrl, bool bLinkage);
    bool HitBox(int n, int x, int y) const;
};
