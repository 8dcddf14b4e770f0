// The size program's editing of a size table in the grid: headings, the basic size, size
// columns and part rows, and the Neaten command.
#include "GridCtrl.h"

#include "SizeValues.h"

namespace {
const COLORREF kBasicSizeColor = RGB(255, 0, 0);
const int kMaxTableRows = kSizeTableRows;
const int kMaxTableSizes = 40;
} // namespace

void CGridCtrl::MarkBasicSizeColumn()
{
    for (int r = 0; r < kSizeTableRows; ++r)
        for (int c = kSizeGridFirstSizeColumn; c < m_nCols; ++c)
            PutCellTextColor(r, c, c == m_nBasicSize + kSizeGridFirstSizeColumn ? kBasicSizeColor : RGB(0, 0, 0));
}

void CGridCtrl::RefuseTableChange(LPCTSTR lpszText) { AfxShowMessageBox(m_hWnd, lpszText, "SIZE", MB_OK | MB_ICONERROR); }

void CGridCtrl::SetSizeHeadings()
{
    // Set quietly and shown once, as a load does.
    if (CGridCellData* pCell = CellAt(0, 0))
        pCell->m_strText = "NUM ";
    for (int r = 1; r < m_nRows; ++r)
        if (CGridCellData* pCell = CellAt(r, 0))
            pCell->m_strText.Format("%d", r);
    if (CGridCellData* pCell = CellAt(0, 1))
        pCell->m_strText = "  PART\\SIZE";
    if (m_hWnd)
        Invalidate();
}

void CGridCtrl::ClearSizeTable()
{
    for (int r = 0; r < m_nRows; ++r)
        for (int c = r == 0 ? kSizeGridFirstSizeColumn : kSizeGridPartColumn; c < m_nCols; ++c)
            if (CGridCellData* pCell = CellAt(r, c))
                pCell->m_strText.Empty();
    if (m_hWnd)
        Invalidate();
}

void CGridCtrl::SetBasicSize()
{
    const int c = m_clickDownCell.col;
    if (c >= kSizeGridFirstSizeColumn && c < m_nCols && !CellTextAt(0, c).IsEmpty()) {
        m_nBasicSize = c - kSizeGridFirstSizeColumn;
        MarkBasicSizeColumn();
    }
    if (m_hWnd)
        Invalidate();
}

void CGridCtrl::InsertSizeColumn()
{
    int nNamed = 0;
    for (int c = kSizeGridFirstSizeColumn; c < m_nCols; ++c)
        if (!CellTextAt(0, c).IsEmpty())
            ++nNamed;
    if (nNamed >= kMaxTableSizes) {
        RefuseTableChange("CAN NOT ADD");
        return;
    }
    int nAt = m_clickDownCell.col;
    // Before the heading or part column the new size would push the part names into the
    // sizes: it goes before the first size instead.
    if (nAt >= 0 && nAt < kSizeGridFirstSizeColumn)
        nAt = m_nCols > kSizeGridFirstSizeColumn ? kSizeGridFirstSizeColumn : -1;
    if (nAt >= m_nCols)
        nAt = -1;
    const int nCol = AddColumnAt("NEW SIZE", DT_CENTER | DT_VCENTER | DT_SINGLELINE, nAt);
    // The basic size stays with its column.
    if (nCol >= 0 && nCol <= m_nBasicSize + kSizeGridFirstSizeColumn)
        ++m_nBasicSize;
}

void CGridCtrl::DeleteSizeColumn()
{
    const int c = m_clickDownCell.col;
    const int nBasicCol = m_nBasicSize + kSizeGridFirstSizeColumn;
    if (c < 0)
        return;
    if (c < kSizeGridFirstSizeColumn || c == nBasicCol) {
        RefuseTableChange("CAN NOT DEL");
        return;
    }
    if (RemoveColumnAt(c) && c < nBasicCol)
        --m_nBasicSize;
}

void CGridCtrl::AppendPartRow()
{
    if (m_nRows >= kMaxTableRows) {
        RefuseTableChange("CAN NOT ADD");
        return;
    }
    ChangeRowTotal(m_nRows + 1);
    MarkBasicSizeColumn();
    SetSizeHeadings();
}

void CGridCtrl::DeletePartRow()
{
    const int r = m_clickDownCell.row;
    if (r == 0)
        return;
    if (RemoveRowAt(r))
        SetSizeHeadings();
}

void CGridCtrl::NeatenSizeTable()
{
    const int nBasicCol = m_nBasicSize + kSizeGridFirstSizeColumn;
    for (int r = m_nRows - 1; r >= 1; --r) {
        const std::string basic = (LPCTSTR)CellTextAt(r, nBasicCol);
        const std::string part = (LPCTSTR)CellTextAt(r, kSizeGridPartColumn);
        if (IsNeatenBlank(basic) || IsNeatenBlank(part))
            RemoveRowAt(r);
    }
    for (int c = m_nCols - 1; c >= kSizeGridFirstSizeColumn; --c)
        if (IsNeatenBlank((LPCTSTR)CellTextAt(0, c)) && RemoveColumnAt(c) && c < nBasicCol)
            --m_nBasicSize;
    SetSizeHeadings();
}
