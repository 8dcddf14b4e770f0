// Per-column edit kinds, the list the grid fills for a kind-2 column, and the grid's
// background colour.
#include "GridCtrl.h"

BOOL CGridCtrl::SetColumnEditKind(int nCol, int nKind)
{
    if (nCol < 0 || nCol >= m_nCols || nKind < 0)
        return FALSE;
    if (nCol >= m_colEditKinds.GetSize()) {
        const INT_PTR nOld = m_colEditKinds.GetSize();
        m_colEditKinds.SetSize(nCol + 1);
        for (INT_PTR c = nOld; c < nCol; ++c)
            m_colEditKinds[c] = 0;
    }
    m_colEditKinds[nCol] = nKind;
    return TRUE;
}

int CGridCtrl::GetColumnEditKind(int nCol) const
{
    if (nCol < 0 || nCol >= m_nCols)
        return -1;
    return nCol < m_colEditKinds.GetSize() ? m_colEditKinds[nCol] : 0;
}

void CGridCtrl::InsertEditKind(int nCol)
{
    if (nCol < m_colEditKinds.GetSize())
        m_colEditKinds.InsertAt(nCol, 0);
}

void CGridCtrl::RemoveEditKind(int nCol)
{
    if (nCol < m_colEditKinds.GetSize())
        m_colEditKinds.RemoveAt(nCol);
}

void CGridCtrl::CutEditKinds(int nCols)
{
    if (nCols < m_colEditKinds.GetSize())
        m_colEditKinds.SetSize(nCols);
}

void CGridCtrl::FillColumnList(int /*nCol*/, CListBox* /*pList*/) {}

LRESULT CGridCtrl::OnFillColumnList(WPARAM wParam, LPARAM lParam)
{
    FillColumnList((int)wParam, reinterpret_cast<CListBox*>(lParam));
    return Default();
}

void CGridCtrl::SetCellBackgroundColor(COLORREF cr)
{
    m_crCellBackColor = cr;
    if (m_hWnd != nullptr)
        Invalidate();
}
