// The records of the grid control: cell positions and ranges, the cell itself, the exchange
// record of a cell and the notification the grid sends its parent.
#pragma once
#include "fw.h"

// A cell colour of this value means: use the grid's own colour.
#define CELL_DEFAULT_COLOR ((COLORREF)0xFF000000)

// Cell state bits.
#define GCS_FOCUSED 0x0001
#define GCS_SELECTED 0x0002
#define GCS_DROPMARK 0x0004
#define GCS_READONLY 0x0008

// Which fields of a CGridCellItem are filled (0x02 is not used).
#define GCI_TEXT 0x0001
#define GCI_DATA 0x0004
#define GCI_STATE 0x0008
#define GCI_BKCOLOR 0x0010
#define GCI_TEXTCOLOR 0x0020
#define GCI_FORMAT 0x0040
#define GCI_FONT 0x0080

// Notification codes of CGridNotify.
#define GN_FOCUSENTER (-103)
#define GN_FOCUSLEAVE (-104)
#define GN_BEGINEDIT (-105)
#define GN_ENDEDIT (-106)
#define GN_BEGINDRAG (-109)
// The reduced form's press on a valid cell, before any selection work.
#define GN_CELLPRESS (-120)

// A (row, column) pair; (-1, -1) is no cell.
struct CGridCellPos {
    int row;
    int col;
    CGridCellPos(int nRow = -1, int nCol = -1) : row(nRow), col(nCol) {}
    BOOL IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CGridCellPos& o) const { return row == o.row && col == o.col; }
    bool operator!=(const CGridCellPos& o) const { return !(*this == o); }
};

// Four int32: a range is valid when it lies in the grid with max >= min on both axes.
struct CGridCellRange {
    int minRow;
    int minCol;
    int maxRow;
    int maxCol;
    CGridCellRange(int nMinRow = -1, int nMinCol = -1, int nMaxRow = -1, int nMaxCol = -1)
        : minRow(nMinRow), minCol(nMinCol), maxRow(nMaxRow), maxCol(nMaxCol)
    {
    }
    BOOL Contains(int nRow, int nCol) const
    {
        return nRow >= minRow && nRow <= maxRow && nCol >= minCol && nCol <= maxCol;
    }
    bool operator==(const CGridCellRange& o) const
    {
        return minRow == o.minRow && minCol == o.minCol && maxRow == o.maxRow && maxCol == o.maxCol;
    }
};

class CGridCellData : public CObject {
public:
    CGridCellData()
        : m_nState(0), m_nFormat(0), m_crBkColor(CELL_DEFAULT_COLOR), m_crTextColor(CELL_DEFAULT_COLOR), m_lfFont()
    {
    }
    void Serialize(CArchive&) override {}

    UINT m_nState;
    UINT m_nFormat;
    CString m_strText;
    COLORREF m_crBkColor;
    COLORREF m_crTextColor;
    LOGFONT m_lfFont;
};

// The exchange record of one cell; nMask names the fields that are filled.
struct CGridCellItem {
    int nRow;
    int nCol;
    UINT nMask;
    UINT nState;
    UINT nFormat;
    CString strText;
    COLORREF crBkColor;
    COLORREF crTextColor;
    LPARAM lParam;
    LOGFONT lfFont;
};

struct CGridNotify {
    NMHDR hdr;
    int nRow;
    int nCol;
};
