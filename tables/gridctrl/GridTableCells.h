// The grid as the table writers (size.d, grade.d) see it.
#pragma once
#include "GridCtrl.h"

class CGridTableCells : public CSizeTableCells {
public:
    explicit CGridTableCells(const CGridCtrl& grid) : m_grid(grid) {}
    int GetRowCount() const override { return m_grid.RowTotal(); }
    int GetColumnCount() const override { return m_grid.ColTotal(); }
    std::string GetCellText(int nRow, int nCol) const override
    {
        const CString strText = m_grid.CellTextAt(nRow, nCol);
        return std::string((LPCTSTR)strText, (size_t)strText.GetLength());
    }

private:
    const CGridCtrl& m_grid;
};
