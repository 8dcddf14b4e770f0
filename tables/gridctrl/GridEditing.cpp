// The grid's side of in-place editing: opening the editor on a cell, storing what it reports
// and moving on to the next cell after a step key.
#include "GridCtrl.h"

namespace {
DWORD EditStyleOf(UINT nFormat)
{
    if (nFormat & DT_RIGHT)
        return ES_RIGHT;
    return (nFormat & DT_CENTER) ? ES_CENTER : ES_LEFT;
}

// An editor whose window could not be made is gone at once.
CGridEditBox* NewEditBox(CGridCtrl* pGrid, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                         const CString& strText, UINT nFirstKey)
{
    CGridEditBox* pEdit = new CGridEditBox(pGrid, rect, dwStyle, nID, nRow, nCol, strText, nFirstKey);
    if (pEdit->m_hWnd == nullptr) {
        delete pEdit;
        return nullptr;
    }
    return pEdit;
}
} // namespace

void CGridCtrl::StartCellEdit(int nRow, int nCol, UINT nFirstKey)
{
    if (IsReducedForm()) {
        MakeReducedEditor(nRow, nCol, nFirstKey);
        return;
    }
    ScrollCellIntoView(nRow, nCol);
    CRect rect;
    if (!CellInGrid(nRow, nCol) || !CellEditable(nRow, nCol) || !CellShown(nRow, nCol) || !CellRect(nRow, nCol, &rect))
        return;
    SendNotify(nRow, nCol, GN_BEGINEDIT);
    MakeCellEditor(rect, EditStyleOf(CellFormatOf(nRow, nCol)), IDC_GRID_EDIT, nRow, nCol, CellTextAt(nRow, nCol),
                   nFirstKey);
}

CWnd* CGridCtrl::MakeCellEditor(const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                const CString& strText, UINT nFirstKey)
{
    return NewEditBox(this, rect, dwStyle, nID, nRow, nCol, strText, nFirstKey);
}

// Plotrax's pieces grid opens its editor itself, on body cells only and with editing on; the
// column's edit kind says which.
CWnd* CGridCtrl::MakeReducedEditor(int nRow, int nCol, UINT nFirstKey)
{
    if (!m_bEditingOn || !CellInGrid(nRow, nCol) || !CellEditable(nRow, nCol) || IsFixedCell(nRow, nCol))
        return nullptr;
    const int nKind = GetColumnEditKind(nCol);
    if (nKind != editBox && nKind != editList)
        return nullptr;
    CRect rect;
    if (!CellRect(nRow, nCol, &rect))
        return nullptr;
    const CString strText = CellTextAt(nRow, nCol);
    const UINT nFormat = CellFormatOf(nRow, nCol);
    if (nKind == editBox)
        return NewEditBox(this, rect, EditStyleOf(nFormat), IDC_GRID_EDIT, nRow, nCol, strText, nFirstKey);
    const int nAlign = (nFormat & DT_RIGHT) ? 2 : ((nFormat & DT_CENTER) ? 1 : 0);
    CGridListBox* pList = new CGridListBox(this, rect, nAlign, nRow, nCol, strText, nFirstKey);
    if (pList->m_hWnd == nullptr) {
        delete pList;
        return nullptr;
    }
    return pList;
}

void CGridCtrl::CommitCellEdit(int nRow, int nCol, LPCTSTR lpszText) { PutCellText(nRow, nCol, lpszText); }

void CGridCtrl::OnCellEditDone(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_hWnd == nullptr || !::IsWindow(m_hWnd))
        return;
    const CGridEditNotify* pNotify = reinterpret_cast<const CGridEditNotify*>(pNMHDR);
    const int nRow = pNotify->item.nRow, nCol = pNotify->item.nCol;
    const UINT nEndKey = (UINT)pNotify->item.lParam;
    CommitCellEdit(nRow, nCol, pNotify->item.strText);
    InvalidateCell(CGridCellPos(nRow, nCol));
    SendNotify(nRow, nCol, GN_ENDEDIT);
    if (nEndKey >= VK_PRIOR && nEndKey <= VK_DOWN) {
        SendMessage(WM_KEYDOWN, nEndKey, 0);
        StartCellEdit(m_focusCell.row, m_focusCell.col, nEndKey);
    }
}
