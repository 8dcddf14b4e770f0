// The focus cell, the selection, the keys and the mouse of the grid.
#include "GridCtrl.h"

#include <algorithm>

namespace {
BOOL KeyHeld(int nVirtKey) { return ::GetKeyState(nVirtKey) < 0; }

void SetStandardCursor(LPCWSTR lpszCursor) { ::SetCursor(::LoadCursorW(nullptr, lpszCursor)); }

// The texts of a pieces grid's top-left cell under which a press captures the mouse.
const char kNumberHeading[] = "编号";
const char kSerialHeading[] = "序号";
} // namespace

// ---------------------------------------------------------------- focus

void CGridCtrl::RedrawHeadingsOf(const CGridCellPos& cell, BOOL bColumn, BOOL bRow)
{
    if (bColumn)
        for (int r = 0; r < m_nFixedRows; ++r)
            RedrawOneCell(r, cell.col);
    if (bRow)
        for (int c = 0; c < m_nFixedCols; ++c)
            RedrawOneCell(cell.row, c);
}

CGridCellPos CGridCtrl::MoveFocusCell(const CGridCellPos& cell)
{
    if (cell == m_focusCell)
        return m_focusCell;
    const CGridCellPos old = m_focusCell;
    m_focusCell = cell;
    if (old.IsValid()) {
        SendNotify(old.row, old.col, GN_FOCUSLEAVE);
        PutCellState(old.row, old.col, CellStateOf(old.row, old.col) & ~GCS_FOCUSED);
        RedrawCellAt(old);
        RedrawHeadingsOf(old, old.col != cell.col, old.row != cell.row);
    }
    if (cell.IsValid()) {
        PutCellState(cell.row, cell.col, CellStateOf(cell.row, cell.col) | GCS_FOCUSED);
        RedrawCellAt(cell);
        RedrawHeadingsOf(cell, old.col != cell.col, old.row != cell.row);
        SendNotify(cell.row, cell.col, GN_FOCUSENTER);
    }
    return old;
}

// ---------------------------------------------------------------- selection

void CGridCtrl::SelectCellRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol)
{
    const CGridCellRange range(nMinRow, nMinCol, nMaxRow, nMaxCol);
    const BOOL bValid = RangeInGrid(range);
    CArray<CGridCellPos, const CGridCellPos&> cells;
    CellsOf(m_selectedCells, cells);
    for (INT_PTR i = 0; i < cells.GetSize(); ++i) {
        const CGridCellPos& cell = cells[i];
        if (!CellPosInGrid(cell))
            continue;
        PutCellState(cell.row, cell.col, CellStateOf(cell.row, cell.col) & ~GCS_SELECTED);
        if (!bValid || !range.Contains(cell.row, cell.col))
            InvalidateCell(cell);
    }
    CellsOf(m_previousSelection, cells);
    for (INT_PTR i = 0; i < cells.GetSize(); ++i) {
        const CGridCellPos& cell = cells[i];
        if (!CellPosInGrid(cell))
            continue;
        PutCellState(cell.row, cell.col, CellStateOf(cell.row, cell.col) | GCS_SELECTED);
        InvalidateCell(cell);
    }
    if (!bValid)
        return;
    for (int r = nMinRow; r <= nMaxRow; ++r)
        for (int c = nMinCol; c <= nMaxCol; ++c) {
            const UINT nState = CellStateOf(r, c);
            if (!(nState & GCS_SELECTED)) {
                PutCellState(r, c, nState | GCS_SELECTED);
                InvalidateCell(CGridCellPos(r, c));
            }
        }
}

void CGridCtrl::SelectAllCells() { SelectCellRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1); }

void CGridCtrl::SelectColumnsTo(const CGridCellPos& cell)
{
    if (CellPosInGrid(cell) && cell.col >= m_nFixedCols)
        SelectCellRange(m_nFixedRows, std::min(m_anchorCell.col, cell.col), m_nRows - 1,
                        std::max(m_anchorCell.col, cell.col));
}

void CGridCtrl::SelectRowsTo(const CGridCellPos& cell)
{
    if (CellPosInGrid(cell) && cell.row >= m_nFixedRows)
        SelectCellRange(std::min(m_anchorCell.row, cell.row), m_nFixedCols, std::max(m_anchorCell.row, cell.row),
                        m_nCols - 1);
}

void CGridCtrl::SelectCellsTo(const CGridCellPos& cell)
{
    if (CellPosInGrid(cell) && !IsFixedCell(cell.row, cell.col))
        SelectCellRange(std::min(m_anchorCell.row, cell.row), std::min(m_anchorCell.col, cell.col),
                        std::max(m_anchorCell.row, cell.row), std::max(m_anchorCell.col, cell.col));
}

void CGridCtrl::ExtendSelection(const CGridCellPos& cell)
{
    switch (m_nMouseMode) {
    case MODE_SELECT_ALL:
        SelectAllCells();
        break;
    case MODE_SELECT_COLUMNS:
        SelectColumnsTo(cell);
        break;
    case MODE_SELECT_ROWS:
        SelectRowsTo(cell);
        break;
    case MODE_SELECT_CELLS:
        SelectCellsTo(cell);
        break;
    default:
        break;
    }
}

void CGridCtrl::ClearSelection()
{
    SelectCellRange(-1, -1, -1, -1);
    MoveFocusTo(-1, -1);
}

void CGridCtrl::SelectHeadLine(const CGridCellPos& cell)
{
    if (!CellPosInGrid(cell))
        return;
    m_nMouseMode = cell.row < m_nFixedRows ? MODE_SELECT_ALL : MODE_SELECT_ROWS;
    ExtendSelection(cell);
}

void CGridCtrl::SortByHeadCell(const CGridCellPos& cell)
{
    if (!CellPosInGrid(cell))
        return;
    m_nMouseMode = cell.col < m_nFixedCols ? MODE_SELECT_ALL : MODE_SELECT_COLUMNS;
    ExtendSelection(cell);
}

// ---------------------------------------------------------------- keyboard

UINT CGridCtrl::OnGetDlgCode()
{
    UINT nCode = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (!KeyHeld(VK_CONTROL))
        nCode |= DLGC_WANTTAB;
    return nCode;
}

void CGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_titleTip.Hide();
    if (!m_focusCell.IsValid()) {
        Default();
        return;
    }
    CGridCellPos next = m_focusCell;
    BOOL bWrapped = FALSE;
    const BOOL bShift = KeyHeld(VK_SHIFT);
    if (KeyHeld(VK_CONTROL)) {
        switch (nChar) {
        case 'A':
            // Plotrax's pieces grid has no select all.
            if (!IsReducedForm())
                SelectEverything();
            break;
        case 'C':
            CopySelection();
            break;
        case 'V':
            PasteClipboard();
            break;
        case 'X':
            CutSelection();
            break;
        default:
            break;
        }
    }
    const int nLastRow = m_nRows - 1, nLastCol = m_nCols - 1;
    switch (nChar) {
    case VK_TAB:
        if (!bShift) {
            if (next.col < nLastCol) {
                ++next.col;
            } else if (next.row < nLastRow) {
                ++next.row;
                next.col = m_nFixedCols;
                bWrapped = TRUE;
            } else {
                Default();
            }
        } else {
            if (next.col > m_nFixedCols) {
                --next.col;
            } else if (next.row > m_nFixedRows) {
                --next.row;
                next.col = nLastCol;
                bWrapped = TRUE;
            } else {
                Default();
            }
        }
        break;
    case VK_PRIOR:
    case VK_NEXT: {
        const BOOL bUp = nChar == VK_PRIOR;
        const int nBefore = FirstVisibleCell().row;
        SendMessage(WM_VSCROLL, bUp ? SB_PAGEUP : SB_PAGEDOWN, 0);
        const int nAfter = FirstVisibleCell().row;
        if (nAfter == nBefore)
            next.row = bUp ? m_nFixedRows : nLastRow;
        else
            next.row = bUp ? std::max(m_nFixedRows, next.row - (nBefore - nAfter))
                           : std::min(nLastRow, next.row + (nAfter - nBefore));
        break;
    }
    case VK_END:
        SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
        next.row = nLastRow;
        break;
    case VK_HOME:
        SendMessage(WM_VSCROLL, SB_TOP, 0);
        next.row = m_nFixedRows;
        break;
    case VK_LEFT:
        if (next.col > m_nFixedCols)
            --next.col;
        break;
    case VK_UP:
        if (next.row > m_nFixedRows)
            --next.row;
        break;
    case VK_RIGHT:
        if (next.col < nLastCol)
            ++next.col;
        break;
    case VK_DOWN:
        if (next.row < nLastRow)
            ++next.row;
        break;
    case VK_DELETE:
        // Emptying a cell is a clearing, which editing turned off forbids.
        if (m_bEditingOn && CellEditableAt(m_focusCell)) {
            if (CGridCellData* pCell = CellAt(m_focusCell.row, m_focusCell.col))
                pCell->m_strText.Empty();
            RedrawCellAt(m_focusCell);
        }
        ClearSelectedCells();
        break;
    default:
        Default();
        break;
    }
    if (next == m_focusCell)
        return;

    // While the mouse selects (the auto-scroll timer presses keys) the selection is its own.
    if (m_nMouseMode == MODE_IDLE) {
        EmptyPreviousSelection();
        m_nMouseMode = MODE_SELECT_CELLS;
        if (!bShift || nChar == VK_TAB)
            m_anchorCell = next;
        ExtendSelection(next);
        m_nMouseMode = MODE_IDLE;
    }
    MoveFocusCell(next);
    if (CellShownAt(next))
        return;
    ScrollCellIntoView(next.row, next.col);
    StepKeyScroll(nChar, bShift, bWrapped);
    Invalidate();
}

void CGridCtrl::StepKeyScroll(UINT nChar, BOOL bShift, BOOL bWrapped)
{
    switch (nChar) {
    case VK_LEFT:
        SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
        break;
    case VK_RIGHT:
        SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        break;
    case VK_UP:
        SendMessage(WM_VSCROLL, SB_LINEUP, 0);
        break;
    case VK_DOWN:
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        break;
    case VK_TAB:
        if (!bShift && bWrapped) {
            SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
            PutScrollPos(SB_HORZ, 0);
        } else if (!bShift) {
            SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        } else if (bWrapped) {
            SendMessage(WM_VSCROLL, SB_LINEUP, 0);
            PutScrollPos(SB_HORZ, m_nHScrollLimit);
        } else {
            SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
        }
        break;
    default:
        break;
    }
}

void CGridCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!KeyHeld(VK_CONTROL) && m_nMouseMode == MODE_IDLE && nChar != VK_TAB)
        StartCellEdit(m_focusCell.row, m_focusCell.col, nChar);
    Default();
}

// ---------------------------------------------------------------- mouse

void CGridCtrl::InvertTrackingBand(int nAt, BOOL bColumn)
{
    CDC* pDC = GetDC();
    if (pDC == nullptr)
        return;
    const CRect client = ClientRect();
    CRect band = bColumn ? CRect(nAt, 0, nAt + 2, client.bottom) : CRect(0, nAt, client.right, nAt + 2);
    pDC->InvertRect(band);
    ReleaseDC(pDC);
}

// The press on a border: which line it resizes, the tracking band and the cursor's bounds.
BOOL CGridCtrl::BeginBorderResize(BOOL bColumn)
{
    const CPoint point = m_ptButtonDown;
    CPoint origin;
    const CGridCellPos probe = bColumn ? CGridCellPos(0, m_clickDownCell.col) : m_clickDownCell;
    if (!CellOriginAt(probe, &origin))
        return FALSE;
    m_nMouseMode = bColumn ? MODE_RESIZE_COLUMN : MODE_RESIZE_ROW;
    InvertTrackingBand(bColumn ? point.x : point.y, bColumn);
    // A press just inside a line's near border resizes the line before it.
    if ((bColumn ? point.x - origin.x : point.y - origin.y) <= BORDER_GRAB) {
        CGridCellPos before = probe;
        (bColumn ? before.col : before.row) -= 1;
        if (!CellOriginAt(before, &origin)) {
            InvertTrackingBand(bColumn ? point.x : point.y, bColumn);
            return FALSE;
        }
        (bColumn ? m_clickDownCell.col : m_clickDownCell.row) -= 1;
    }
    const CRect client = ClientRect();
    CRect bounds = bColumn ? CRect(origin.x, client.top, client.right, client.bottom)
                           : CRect(client.left, origin.y, client.right, client.bottom);
    ClientToScreen(&bounds);
    ::ClipCursor(&bounds);
    return TRUE;
}

void CGridCtrl::EndBorderResize(CPoint point, BOOL bColumn)
{
    InvertTrackingBand(bColumn ? m_ptLastMouse.x : m_ptLastMouse.y, bColumn);
    if (point == m_ptButtonDown)
        return;
    CPoint origin;
    if (!CellOriginAt(m_clickDownCell, &origin))
        return;
    if (bColumn)
        PutColWidth(m_clickDownCell.col, point.x - origin.x);
    else
        PutRowHeight(m_clickDownCell.row, point.y - origin.y);
    UpdateScrollBars();
    Invalidate();
}

void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    const BOOL bHadFocus = ::GetFocus() == m_hWnd;
    m_titleTip.Hide();
    m_ptButtonDown = point;
    m_clickDownCell = CellAtPoint(point, TRUE);
    if (!CellPosInGrid(m_clickDownCell))
        return;
    // The reduced form's parent hears of every press on a cell first.
    if (IsReducedForm())
        SendNotify(m_clickDownCell.row, m_clickDownCell.col, GN_CELLPRESS);
    m_anchorCell = (nFlags & MK_SHIFT) ? m_focusCell : m_clickDownCell;
    SetFocus();
    if (m_clickDownCell == m_focusCell) {
        m_nMouseMode = MODE_CLICK_FOCUS;
        return;
    }
    MoveFocusTo(-1, -1);
    MoveFocusTo(std::max(m_clickDownCell.row, m_nFixedRows), std::max(m_clickDownCell.col, m_nFixedCols));
    if (m_bDragDropOn && bHadFocus && (CellStateOf(m_clickDownCell.row, m_clickDownCell.col) & GCS_SELECTED)) {
        m_nMouseMode = MODE_PENDING_DRAG;
        return;
    }
    if (!IsReducedForm()) {
        SetCapture();
    } else {
        const CString strCorner = CellTextAt(0, 0);
        if (strCorner == kNumberHeading || strCorner == kSerialHeading)
            SetCapture();
    }
    if (m_nMouseMode == MODE_OVER_COLUMN_BORDER || m_nMouseMode == MODE_OVER_ROW_BORDER) {
        if (!BeginBorderResize(m_nMouseMode == MODE_OVER_COLUMN_BORDER)) {
            m_nMouseMode = MODE_IDLE;
            if (::GetCapture() == m_hWnd)
                ::ReleaseCapture();
        }
    } else {
        EmptyPreviousSelection();
        if (nFlags & MK_CONTROL) {
            CArray<CGridCellPos, const CGridCellPos&> cells;
            CellsOf(m_selectedCells, cells);
            for (INT_PTR i = 0; i < cells.GetSize(); ++i)
                m_previousSelection.SetAt(CellKey(cells[i].row, cells[i].col), cells[i]);
        }
        if (m_clickDownCell.row < m_nFixedRows) {
            SortByHeadCell(m_clickDownCell);
        } else if (m_clickDownCell.col < m_nFixedCols) {
            SelectHeadLine(m_clickDownCell);
        } else {
            m_nMouseMode = MODE_SELECT_CELLS;
            ExtendSelection(m_clickDownCell);
        }
        m_nAutoScrollTimer = SetTimer(AUTOSCROLL_TIMER, AUTOSCROLL_INTERVAL);
    }
    m_ptLastMouse = point;
}

BOOL CGridCtrl::OverBorder(CPoint point, BOOL bColumn) const
{
    const CGridCellPos cell = CellAtPoint(point, TRUE);
    CPoint origin;
    if (!CellOriginAt(cell, &origin))
        return FALSE;
    if (bColumn)
        return (point.x - origin.x <= BORDER_GRAB && cell.col != 0) ||
               origin.x + ColWidthOf(cell.col) - point.x <= BORDER_GRAB;
    return (point.y - origin.y <= BORDER_GRAB && cell.row != 0) ||
           origin.y + RowHeightOf(cell.row) - point.y <= BORDER_GRAB;
}

void CGridCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // Plotrax's pieces grid takes no notice of the pointer.
    if (IsReducedForm()) {
        Default();
        return;
    }
    if (!ClientRect().PtInRect(point) && m_nMouseMode != MODE_DRAGGING_OUT)
        return;
    if (!(nFlags & MK_LBUTTON)) {
        const BOOL bInFixedRows = point.y < FixedRowsHeight();
        const BOOL bInFixedCols = !bInFixedRows && point.x < FixedColsWidth();
        if (bInFixedRows || bInFixedCols) {
            const MouseMode nOver = bInFixedRows ? MODE_OVER_COLUMN_BORDER : MODE_OVER_ROW_BORDER;
            if (!CellOriginAt(CellAtPoint(point, TRUE), nullptr)) {
                m_ptLastMouse = point;
                return;
            }
            if (OverBorder(point, bInFixedRows)) {
                if (m_nMouseMode != nOver)
                    SetStandardCursor(bInFixedRows ? (LPCWSTR)IDC_SIZEWE : (LPCWSTR)IDC_SIZENS);
                m_nMouseMode = nOver;
            } else {
                if (m_nMouseMode != MODE_IDLE)
                    SetStandardCursor((LPCWSTR)IDC_ARROW);
                m_nMouseMode = MODE_IDLE;
            }
        } else {
            if (m_nMouseMode != MODE_IDLE)
                SetStandardCursor((LPCWSTR)IDC_ARROW);
            m_nMouseMode = MODE_IDLE;
        }
        CRect rect;
        const CGridCellPos cell = CellAtPoint(point, TRUE);
        if (m_nMouseMode == MODE_IDLE && CellRectAt(cell, &rect))
            m_titleTip.Show(rect, CellTextAt(cell.row, cell.col), 0);
    } else if (CellPosInGrid(m_clickDownCell)) {
        switch (m_nMouseMode) {
        case MODE_SELECT_COLUMNS:
        case MODE_SELECT_ROWS:
        case MODE_SELECT_CELLS: {
            const CGridCellPos cell = CellAtPoint(point, TRUE);
            if (CellPosInGrid(cell)) {
                ExtendSelection(cell);
                if (!IsFixedCell(cell.row, cell.col))
                    MoveFocusCell(cell);
            }
            break;
        }
        case MODE_RESIZE_ROW:
        case MODE_RESIZE_COLUMN: {
            const BOOL bColumn = m_nMouseMode == MODE_RESIZE_COLUMN;
            InvertTrackingBand(bColumn ? m_ptLastMouse.x : m_ptLastMouse.y, bColumn);
            InvertTrackingBand(bColumn ? point.x : point.y, bColumn);
            break;
        }
        case MODE_PENDING_DRAG:
            StartDragOut();
            break;
        default:
            break;
        }
    }
    m_ptLastMouse = point;
}

void CGridCtrl::StopAutoScroll()
{
    if (m_nAutoScrollTimer != 0) {
        KillTimer(m_nAutoScrollTimer);
        m_nAutoScrollTimer = 0;
    }
}

void CGridCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    Default();
    ::ClipCursor(nullptr);
    // The timer stops even without the capture: a pieces grid presses without taking it.
    StopAutoScroll();
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    switch (m_nMouseMode) {
    case MODE_CLICK_FOCUS:
        StartCellEdit(m_focusCell.row, m_focusCell.col, VK_LBUTTON);
        break;
    case MODE_PENDING_DRAG:
        ClearSelection();
        break;
    case MODE_RESIZE_COLUMN:
        EndBorderResize(point, TRUE);
        break;
    case MODE_RESIZE_ROW:
        EndBorderResize(point, FALSE);
        break;
    default:
        break;
    }
    m_nMouseMode = MODE_IDLE;
    SetStandardCursor((LPCWSTR)IDC_ARROW);
    if (CellPosInGrid(m_clickDownCell))
        NotifyClick();
}

void CGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_nMouseMode == MODE_OVER_COLUMN_BORDER || m_nMouseMode == MODE_OVER_ROW_BORDER) {
        const BOOL bColumn = m_nMouseMode == MODE_OVER_COLUMN_BORDER;
        const CGridCellPos cell = CellAtPoint(point, TRUE);
        CPoint origin;
        if (CellOrigin(bColumn ? 0 : cell.row, bColumn ? cell.col : 0, &origin)) {
            const BOOL bNearBorder = (bColumn ? point.x - origin.x : point.y - origin.y) <= BORDER_GRAB;
            if (bColumn)
                FitColumnWidth(bNearBorder ? cell.col - 1 : cell.col);
            else
                FitRowHeight(bNearBorder ? cell.row - 1 : cell.row);
            Invalidate();
        }
    } else if (m_nMouseMode == MODE_IDLE && CellPosInGrid(m_clickDownCell)) {
        const CGridCellPos& click = m_clickDownCell;
        if (!IsFixedCell(click.row, click.col))
            StartCellEdit(m_focusCell.row, m_focusCell.col, VK_LBUTTON);
        else if (click.row == 0 && click.col >= 2)
            StartCellEdit(0, m_focusCell.col, VK_LBUTTON);
        else if (m_program == gridGradeProgram && click.col == 0 && click.row > 0)
            StartCellEdit(click.row, 0, VK_LBUTTON);
    }
    Default();
}

BOOL CGridCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT)
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    switch (m_nMouseMode) {
    case MODE_OVER_ROW_BORDER:
        SetStandardCursor((LPCWSTR)IDC_SIZENS);
        break;
    case MODE_OVER_COLUMN_BORDER:
        SetStandardCursor((LPCWSTR)IDC_SIZEWE);
        break;
    case MODE_DRAGGING_OUT:
        break;
    default:
        SetStandardCursor((LPCWSTR)IDC_IBEAM);
        break;
    }
    return TRUE;
}

void CGridCtrl::OnCaptureChanged(CWnd* pWnd)
{
    if (pWnd != nullptr && pWnd->m_hWnd == m_hWnd)
        return;
    StopAutoScroll();
    if (m_nMouseMode == MODE_DRAGGING_OUT)
        m_nMouseMode = MODE_IDLE;
}

void CGridCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != AUTOSCROLL_TIMER) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    CPoint pt;
    if (!::GetCursorPos(&pt))
        return;
    ScreenToClient(&pt);
    const CRect client = ClientRect();
    const int H = FixedRowsHeight(), W = FixedColsWidth();
    if (pt.y > client.bottom || pt.y < H) {
        const BOOL bDown = pt.y > client.bottom;
        SendMessage(WM_KEYDOWN, bDown ? VK_DOWN : VK_UP, 0);
        const int e = bDown ? client.bottom : H + 1;
        ExtendSelection(CellAtPoint(CPoint(std::min(std::max(pt.x, client.left), client.right), e), TRUE));
    }
    if (pt.x > client.right || pt.x < W) {
        const BOOL bRight = pt.x > client.right;
        SendMessage(WM_KEYDOWN, bRight ? VK_RIGHT : VK_LEFT, 0);
        const int e = bRight ? client.right : W + 1;
        ExtendSelection(CellAtPoint(CPoint(e, std::min(std::max(pt.y, client.top), client.bottom)), TRUE));
    }
}
