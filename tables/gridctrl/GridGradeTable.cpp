// The grading table grade.d into the grid and back, its headings and its emptying.
#include "GradeTableFile.h"
#include "GridCtrl.h"
#include "GridTableCells.h"

namespace {
const COLORREF kXLabelColor = (COLORREF)-255; // 0xFFFFFF01, drawn in the grid's own colour
const COLORREF kYLabelColor = RGB(255, 0, 0);

// Sets a text and a colour quietly; true when either changed.
bool PutQuietly(CGridCellData* pCell, LPCTSTR lpszText, COLORREF cr)
{
    if (pCell == nullptr || (pCell->m_strText == lpszText && pCell->m_crTextColor == cr))
        return false;
    pCell->m_strText = lpszText;
    pCell->m_crTextColor = cr;
    return true;
}
} // namespace

void CGridCtrl::SetGradeHeadings()
{
    // Run at every paint of the view: the whole grid is redrawn only when a heading changed.
    bool bChanged = false;
    if (CGridCellData* pCell = CellAt(0, kGradeGridNumberColumn)) {
        bChanged |= pCell->m_strText != "Regulation No. ";
        pCell->m_strText = "Regulation No. ";
    }
    bChanged |= PutQuietly(CellAt(0, kGradeGridDirectionColumn), kGradeDirectionHeading, RGB(0, 0, 0));
    for (int r = 1; r < m_nRows; ++r)
        bChanged |= PutQuietly(CellAt(r, kGradeGridDirectionColumn), IsGradeXRow(r) ? "X" : "Y",
                               IsGradeXRow(r) ? kXLabelColor : kYLabelColor);
    if (bChanged && m_hWnd)
        Invalidate();
}

BOOL CGridCtrl::ReadGradeTable(const CString& strPath)
{
    CGradeTableBlock block;
    const GradeTableStatus status = ReadGradeTableFile(strPath, block);
    if (status == kGradeTableCannotOpen)
        return FALSE;
    if (status != kGradeTableOk) {
        AfxMessageBox(GradeTableReadErrorText(status, strPath), MB_OK | MB_ICONEXCLAMATION);
        block = CGradeTableBlock(); // the table shows empty; the file stays as it is
    }
    // Set quietly and shown once: thousands of cells would each repaint the window.
    std::string strText;
    for (int r = 0; r < m_nRows; ++r)
        for (int c = 0; c < m_nCols; ++c)
            if (block.GridText(r, c, strText))
                if (CGridCellData* pCell = CellAt(r, c))
                    pCell->m_strText = strText.c_str();
    if (m_hWnd)
        Invalidate();
    return status == kGradeTableOk;
}

BOOL CGridCtrl::WriteGradeTable(const CString& strPath)
{
    CGradeTableBlock block;
    const int nCut = BuildGradeTable(CGridTableCells(*this), m_nUnit, block);
    if (!WriteGradeTableFile(strPath, block)) {
        AfxMessageBox(GradeTableWriteErrorText(strPath), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (nCut > 0)
        AfxMessageBox(GradeTableCutText(nCut), MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}

void CGridCtrl::ClearGradeTable()
{
    for (int r = 0; r < m_nRows; ++r)
        for (int c = kGradeGridFirstStepColumn; c < m_nCols; ++c)
            if (CGridCellData* pCell = CellAt(r, c))
                pCell->m_strText.Empty();
    if (m_hWnd)
        Invalidate();
}
