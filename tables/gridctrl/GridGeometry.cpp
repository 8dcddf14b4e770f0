// Where the cells lie in the window, and scrolling of the body under the fixed rows and
// columns.
#include "GridCtrl.h"

#include <algorithm>

CGridCellPos CGridCtrl::FirstVisibleCell() const
{
    const int nV = ScrollPosOf(SB_VERT), nH = ScrollPosOf(SB_HORZ);
    CGridCellPos cell(m_nFixedRows, m_nFixedCols);
    for (int nSum = 0; nSum < nH && cell.col < m_nCols - 1; ++cell.col)
        nSum += ColWidthOf(cell.col);
    for (int nSum = 0; nSum < nV && cell.row < m_nRows - 1; ++cell.row)
        nSum += RowHeightOf(cell.row);
    return cell;
}

CGridCellPos CGridCtrl::CellAtPoint(CPoint point, BOOL bAllowFixed) const
{
    const CGridCellPos first = FirstVisibleCell();
    // One axis: the fixed part from 0, the body from the first visible line on.
    auto find = [](int nAt, int nFixed, int nFixedSize, int nFirst, int nTotal, BOOL bFixed, auto sizeOf) {
        if (nAt < 0)
            return -1;
        if (nAt < nFixedSize) {
            if (!bFixed)
                return -1;
            for (int i = 0, nSum = 0; i < nFixed; ++i) {
                nSum += sizeOf(i);
                if (nSum > nAt)
                    return i;
            }
            return -1;
        }
        for (int i = nFirst, nSum = nFixedSize; i < nTotal; ++i) {
            nSum += sizeOf(i);
            if (nSum > nAt)
                return i;
        }
        return -1;
    };
    CGridCellPos cell;
    cell.col = find(point.x, m_nFixedCols, FixedColsWidth(), first.col, m_nCols, bAllowFixed,
                    [this](int c) { return ColWidthOf(c); });
    cell.row = find(point.y, m_nFixedRows, FixedRowsHeight(), first.row, m_nRows, bAllowFixed,
                    [this](int r) { return RowHeightOf(r); });
    return cell;
}

CGridCellRange CGridCtrl::VisibleRange(CRect* pRect) const
{
    const CRect client = ClientRect();
    const CGridCellPos first = FirstVisibleCell();
    int nBottom = FixedRowsHeight(), nRow = first.row;
    for (; nRow < m_nRows; ++nRow) {
        nBottom += RowHeightOf(nRow);
        if (nBottom >= client.bottom) {
            nBottom = client.bottom;
            break;
        }
    }
    int nRight = FixedColsWidth(), nCol = first.col;
    for (; nCol < m_nCols; ++nCol) {
        nRight += ColWidthOf(nCol);
        if (nRight >= client.right) {
            nRight = client.right;
            break;
        }
    }
    if (pRect)
        pRect->SetRect(0, 0, nRight, nBottom);
    return CGridCellRange(first.row, first.col, std::min(nRow, m_nRows - 1), std::min(nCol, m_nCols - 1));
}

CGridCellRange CGridCtrl::FullyVisibleRange() const
{
    const CRect client = ClientRect();
    const CGridCellPos first = FirstVisibleCell();
    CGridCellRange range = VisibleRange();
    // The last line counted is cut off when its far edge lies past the client area.
    int nBottom = FixedRowsHeight();
    for (int r = first.row; r <= range.maxRow; ++r)
        nBottom += RowHeightOf(r);
    if (nBottom > client.bottom && range.maxRow > 0)
        --range.maxRow;
    int nRight = FixedColsWidth();
    for (int c = first.col; c <= range.maxCol; ++c)
        nRight += ColWidthOf(c);
    if (nRight > client.right && range.maxCol > 0)
        --range.maxCol;
    return range;
}

CGridCellRange CGridCtrl::SelectionBounds() const
{
    CGridCellRange range(m_nRows, m_nCols, -1, -1);
    CArray<CGridCellPos, const CGridCellPos&> cells;
    CellsOf(m_selectedCells, cells);
    for (INT_PTR i = 0; i < cells.GetSize(); ++i) {
        range.minRow = std::min(range.minRow, cells[i].row);
        range.minCol = std::min(range.minCol, cells[i].col);
        range.maxRow = std::max(range.maxRow, cells[i].row);
        range.maxCol = std::max(range.maxCol, cells[i].col);
    }
    return range;
}

BOOL CGridCtrl::CellOrigin(int nRow, int nCol, CPoint* pPoint) const
{
    if (!CellInGrid(nRow, nCol))
        return FALSE;
    const CGridCellPos first = FirstVisibleCell();
    if ((nRow >= m_nFixedRows && nRow < first.row) || (nCol >= m_nFixedCols && nCol < first.col))
        return FALSE;
    CPoint origin(0, 0);
    if (nCol < m_nFixedCols) {
        for (int c = 0; c < nCol; ++c)
            origin.x += ColWidthOf(c);
    } else {
        origin.x = FixedColsWidth();
        for (int c = first.col; c < nCol; ++c)
            origin.x += ColWidthOf(c);
    }
    if (nRow < m_nFixedRows) {
        for (int r = 0; r < nRow; ++r)
            origin.y += RowHeightOf(r);
    } else {
        origin.y = FixedRowsHeight();
        for (int r = first.row; r < nRow; ++r)
            origin.y += RowHeightOf(r);
    }
    if (pPoint)
        *pPoint = origin;
    return TRUE;
}

BOOL CGridCtrl::CellRect(int nRow, int nCol, CRect* pRect) const
{
    CPoint origin;
    if (!CellOrigin(nRow, nCol, &origin))
        return FALSE;
    if (pRect)
        pRect->SetRect(origin.x, origin.y, origin.x + ColWidthOf(nCol) - 1, origin.y + RowHeightOf(nRow) - 1);
    return TRUE;
}

BOOL CGridCtrl::CellShown(int nRow, int nCol) const
{
    CPoint origin;
    if (m_hWnd == nullptr || !CellOrigin(nRow, nCol, &origin))
        return FALSE;
    const CRect client = ClientRect();
    return origin.x < client.right && origin.y < client.bottom;
}

int CGridCtrl::ScrollPosOf(int nBar, BOOL bTracking) const
{
    if (m_hWnd == nullptr)
        return 0;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = bTracking ? SIF_TRACKPOS : SIF_POS;
    if (!::GetScrollInfo(m_hWnd, nBar, &si))
        return 0;
    return bTracking ? si.nTrackPos : si.nPos;
}

void CGridCtrl::PutScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    if (m_hWnd)
        SetScrollPos(nBar, nPos, bRedraw);
}

void CGridCtrl::UpdateScrollBars()
{
    if (m_hWnd == nullptr)
        return;
    // Showing or hiding a bar resizes the client area, and the WM_SIZE that follows comes back
    // here: that pass is left to the outer one, which goes round again.
    if (m_nScrollBarDepth > 0) {
        m_nScrollBarDepth = 2;
        return;
    }
    for (int nPass = 0; nPass < 3; ++nPass) {
        m_nScrollBarDepth = 1;
        const CRect client = ClientRect();
        const int nFixedWidth = FixedColsWidth(), nFixedHeight = FixedRowsHeight();
        if (client.right <= nFixedWidth || client.bottom <= nFixedHeight || !RangeInGrid(FullyVisibleRange()))
            break;
        const int nPageX = client.right - nFixedWidth, nPageY = client.bottom - nFixedHeight;
        const int nBodyX = TotalWidth() - nFixedWidth, nBodyY = TotalHeight() - nFixedHeight;
        m_nVScrollLimit = nBodyY > nPageY ? nBodyY - 1 : 0;
        m_nHScrollLimit = nBodyX > nPageX ? nBodyX - 1 : 0;
        // Page and range together: a page set alone is cut to the range the bar had before.
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_PAGE | SIF_RANGE;
        si.nPage = (UINT)nPageY;
        si.nMax = m_nVScrollLimit;
        ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
        si.nPage = (UINT)nPageX;
        si.nMax = m_nHScrollLimit;
        ::SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
        if (m_nScrollBarDepth == 1)
            break;
    }
    m_nScrollBarDepth = 0;
}

// ---------------------------------------------------------------- scroll handlers

void CGridCtrl::OnHScroll(UINT nSBCode, UINT, CScrollBar*) { ScrollBody(SB_HORZ, nSBCode); }

void CGridCtrl::OnVScroll(UINT nSBCode, UINT, CScrollBar*) { ScrollBody(SB_VERT, nSBCode); }

// One handler for both bars: the codes of SB_VERT (SB_LINEUP ...) have the values of those
// of SB_HORZ (SB_LINELEFT ...).
void CGridCtrl::ScrollBody(int nBar, UINT nSBCode)
{
    // Taking the focus ends an edit in the cells.
    if (GetFocus() != this)
        SetFocus();
    m_titleTip.Hide();
    const BOOL bHorz = nBar == SB_HORZ;
    const int nPos = ScrollPosOf(nBar);
    const CGridCellPos first = FirstVisibleCell();
    const int nFirst = bHorz ? first.col : first.row;
    const int nFixed = bHorz ? m_nFixedCols : m_nFixedRows;
    const int nLimit = bHorz ? m_nHScrollLimit : m_nVScrollLimit;
    const CRect client = ClientRect();
    const int nFixedSize = bHorz ? FixedColsWidth() : FixedRowsHeight();
    const int nEnd = bHorz ? client.right : client.bottom;
    auto sizeOf = [&](int i) { return bHorz ? ColWidthOf(i) : RowHeightOf(i); };
    // The body area from a given start to the far side, in the bar's direction.
    auto area = [&](int nFrom, int nTo) {
        return bHorz ? CRect(nFrom, 0, nTo, client.bottom) : CRect(0, nFrom, client.right, nTo);
    };
    const CRect body = area(nFixedSize, nEnd);

    switch (nSBCode) {
    case SB_LINEUP:
        if (nPos >= 1 && nFirst > nFixed) {
            const int w = sizeOf(nFirst - 1);
            PutScrollPos(nBar, std::max(0, nPos - w));
            ScrollWindow(bHorz ? w : 0, bHorz ? 0 : w, body);
            InvalidateRect(area(nFixedSize, nFixedSize + w), TRUE);
        }
        break;
    case SB_LINEDOWN:
        if (nPos < nLimit) {
            const int w = sizeOf(nFirst);
            PutScrollPos(nBar, nPos + w);
            if (ScrollPosOf(nBar) != nPos) {
                const CRect moving = area(nFixedSize + w, nEnd);
                ScrollWindow(bHorz ? -w : 0, bHorz ? 0 : -w, moving);
                InvalidateRect(area(nEnd - w, nEnd), TRUE);
            }
        }
        break;
    case SB_PAGEUP:
        if (nPos >= 1) {
            PutScrollPos(nBar, std::max(0, nPos - (nEnd - nFixedSize)));
            InvalidateRect(body, TRUE);
        }
        break;
    case SB_PAGEDOWN:
        if (nPos < nLimit) {
            PutScrollPos(nBar, std::min(nLimit, nPos + nEnd - nFixedSize));
            InvalidateRect(body, TRUE);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        PutScrollPos(nBar, ScrollPosOf(nBar, TRUE));
        InvalidateRect(body, TRUE);
        break;
    case SB_TOP:
        if (nPos >= 1) {
            PutScrollPos(nBar, 0);
            Invalidate();
        }
        break;
    case SB_BOTTOM:
        if (nPos < nLimit) {
            PutScrollPos(nBar, nLimit);
            Invalidate();
        }
        break;
    default:
        break;
    }
}

BOOL CGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // More steps than rows would only fill the queue.
    auto post = [this](UINT nCode, long long n) {
        n = std::min<long long>(n, std::max(m_nRows, 1));
        for (long long i = 0; i < n; ++i)
            PostMessage(WM_VSCROLL, nCode, 0);
    };
    if (m_nWheelLines == -1) {
        const long long n = zDelta / 120;
        if (n > 0)
            post(SB_PAGEUP, n);
        else if (n < 0)
            post(SB_PAGEDOWN, -n);
    } else {
        const long long n = (long long)zDelta * m_nWheelLines / 120;
        if (n > 0)
            post(SB_LINEUP, n);
        else if (n < 0)
            post(SB_LINEDOWN, -n);
    }
    return (BOOL)Default();
}

void CGridCtrl::ScrollCellIntoView(int nRow, int nCol)
{
    if (!CellInGrid(nRow, nCol))
        return;
    const CGridCellRange visible = VisibleRange();
    for (int i = visible.maxCol; i < nCol; ++i)
        SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    for (int i = nCol; i < visible.minCol; ++i)
        SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    for (int i = visible.maxRow; i < nRow; ++i)
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    for (int i = nRow; i < visible.minRow; ++i)
        SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    const CRect client = ClientRect();
    CRect rect;
    if (CellRect(nRow, nCol, &rect)) {
        // Inclusive edges: the cell is whole when its last pixel lies inside the client area.
        if (rect.right >= client.right)
            SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        if (rect.bottom >= client.bottom)
            SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    }
}
