// The size table size.d into the grid and back, in both of its forms.
#include "GridCtrl.h"
#include "GridTableCells.h"
#include "SizeTableFile.h"

BOOL CGridCtrl::ReadSizeTable(const CString& strPath) { return ReadTableFile(strPath, kSizeTableCurrent); }

BOOL CGridCtrl::ReadOldSizeTable(const CString& strPath) { return ReadTableFile(strPath, kSizeTableOld); }

BOOL CGridCtrl::WriteSizeTable(const CString& strPath) { return WriteTableFile(strPath, kSizeTableCurrent); }

BOOL CGridCtrl::WriteOldSizeTable(const CString& strPath) { return WriteTableFile(strPath, kSizeTableOld); }

BOOL CGridCtrl::ReadTableFile(const CString& strPath, SizeTableForm form)
{
    CSizeTableBlock block(form);
    const SizeTableStatus status = ReadSizeTableFile(strPath, form, block);
    if (status == kSizeTableCannotOpen)
        return FALSE;
    if (status != kSizeTableOk) {
        AfxMessageBox(SizeTableReadErrorText(status, strPath), MB_OK | MB_ICONEXCLAMATION);
        block = CSizeTableBlock(form); // the table shows empty; the file stays as it is
    }
    // Set quietly and shown once: thousands of cells would each repaint the window.
    for (int r = 0; r < m_nRows; ++r)
        for (int c = 0; c < m_nCols; ++c)
            if (CGridCellData* pCell = CellAt(r, c))
                pCell->m_strText = block.GridText(r, c).c_str();
    m_nBasicSize = block.BasicSize();
    MarkBasicSizeColumn();
    if (m_hWnd)
        Invalidate();
    return status == kSizeTableOk;
}

BOOL CGridCtrl::WriteTableFile(const CString& strPath, SizeTableForm form)
{
    CSizeTableBlock block(form);
    const SizeTableFit fit = BuildSizeTable(CGridTableCells(*this), m_nBasicSize, m_nUnit, block);
    m_strBasicSize = block.BasicSizeName().c_str();
    if (!WriteSizeTableFile(strPath, block)) {
        AfxMessageBox(SizeTableWriteErrorText(strPath), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!fit.IsComplete())
        AfxMessageBox(SizeTableFitText(fit, form), MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}
