// Painting of the grid: the off-screen paint, the backgrounds, the heading and body cells and
// the grid lines.
#include "GridBufferDC.h"
#include "GridCtrl.h"

#include <cstring>

namespace {
bool SameFont(const LOGFONT& a, const LOGFONT& b)
{
    return memcmp(&a, &b, offsetof(LOGFONT, lfFaceName)) == 0 &&
           strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

// A value with the top byte 0xFF is no GDI colour (the grade table's X labels hold 0xFFFFFF01):
// it takes the grid's colour, as the default marker does.
COLORREF OrDefault(COLORREF cr, COLORREF crGrid) { return (cr & 0xFF000000) == CELL_DEFAULT_COLOR ? crGrid : cr; }

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}
} // namespace

void CGridCtrl::OnPaint()
{
    CPaintDC dc(this);
    CGridBufferDC buffer(&dc);
    DrawGrid(&buffer);
}

BOOL CGridCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    if (GetFocus() != this)
        SetFocus();
    CWnd::OnSize(nType, cx, cy);
    UpdateScrollBars();
}

void CGridCtrl::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    ReadSystemColors();
}

void CGridCtrl::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    ReadSystemColors();
    m_nWheelLines = ReadWheelScrollLines();
}

CRect CGridCtrl::ClientRect() const
{
    CRect rect;
    if (m_hWnd)
        GetClientRect(&rect);
    return rect;
}

// The grid font and its semibold form are kept made; any other font is made for the one cell.
CFont* CGridCtrl::FontForCell(const LOGFONT& lf, BOOL bSemibold, CFont& temporary)
{
    if (SameFont(lf, m_lfGridFont)) {
        if (!bSemibold && m_screenFont.GetSafeHandle())
            return &m_screenFont;
        if (bSemibold && m_semiboldScreenFont.GetSafeHandle() == nullptr && m_screenFont.GetSafeHandle()) {
            LOGFONT bold = m_lfGridFont;
            bold.lfWeight = FW_SEMIBOLD;
            m_semiboldScreenFont.CreateFontIndirect(&bold);
        }
        if (bSemibold && m_semiboldScreenFont.GetSafeHandle())
            return &m_semiboldScreenFont;
    }
    LOGFONT own = lf;
    if (bSemibold)
        own.lfWeight = FW_SEMIBOLD;
    temporary.CreateFontIndirect(&own);
    return &temporary;
}

void CGridCtrl::DrawGrid(CDC* pDC)
{
    CRect clip;
    if (pDC->GetClipBox(&clip) == ERROR || clip.IsRectEmpty())
        return;
    FillEmptyArea(pDC);

    const int nFixedHeight = FixedRowsHeight(), nFixedWidth = FixedColsWidth();
    CRect covered;
    const CGridCellRange visible = VisibleRange(&covered);
    const CGridCellPos first = FirstVisibleCell();
    CRect rect;

    // Corner: every fixed cell of the fixed rows and columns.
    rect.bottom = -1;
    for (int r = 0; r < m_nFixedRows; ++r) {
        rect.top = rect.bottom + 1;
        rect.bottom = rect.top + RowHeightOf(r) - 1;
        rect.right = -1;
        for (int c = 0; c < m_nFixedCols; ++c) {
            rect.left = rect.right + 1;
            rect.right = rect.left + ColWidthOf(c) - 1;
            DrawHeadCell(pDC, r, c, rect, FALSE);
        }
    }

    // One band of cells, skipping those outside the clip box and stopping past it.
    auto band = [&](int nRowFrom, int nRowTo, int nTop, int nColFrom, int nColTo, int nLeft, BOOL bHead) {
        rect.bottom = nTop - 1;
        for (int r = nRowFrom; r <= nRowTo; ++r) {
            rect.top = rect.bottom + 1;
            rect.bottom = rect.top + RowHeightOf(r) - 1;
            if (rect.top >= clip.bottom)
                break;
            if (rect.bottom < clip.top)
                continue;
            rect.right = nLeft - 1;
            for (int c = nColFrom; c <= nColTo; ++c) {
                rect.left = rect.right + 1;
                rect.right = rect.left + ColWidthOf(c) - 1;
                if (rect.left >= clip.right)
                    break;
                if (rect.right < clip.left)
                    continue;
                if (bHead)
                    DrawHeadCell(pDC, r, c, rect, FALSE);
                else
                    DrawBodyCell(pDC, r, c, rect, FALSE);
            }
        }
    };
    band(first.row, visible.maxRow, nFixedHeight, 0, m_nFixedCols - 1, 0, TRUE);
    band(0, m_nFixedRows - 1, 0, first.col, visible.maxCol, nFixedWidth, TRUE);
    band(first.row, visible.maxRow, nFixedHeight, first.col, visible.maxCol, nFixedWidth, FALSE);

    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    int x = nFixedWidth;
    for (int c = first.col; c <= visible.maxCol; ++c) {
        x += ColWidthOf(c);
        Line(pDC, x - 1, nFixedHeight, x - 1, covered.bottom);
    }
    int y = nFixedHeight;
    for (int r = first.row; r <= visible.maxRow; ++r) {
        y += RowHeightOf(r);
        Line(pDC, nFixedWidth, y - 1, covered.right, y - 1);
    }
    pDC->SelectObject(pOldPen);
}

void CGridCtrl::FillEmptyArea(CDC* pDC)
{
    CRect clip;
    pDC->GetClipBox(&clip);
    CRect covered;
    VisibleRange(&covered);
    const int W = FixedColsWidth(), H = FixedRowsHeight(), R = covered.right, B = covered.bottom;
    CBrush fixedBrush(m_crFixedBackColor), cellBrush(m_crCellBackColor), emptyBrush(m_crEmptyAreaColor);

    if (clip.left < W && clip.top < B)
        pDC->FillRect(CRect(clip.left, clip.top, W, B), &fixedBrush);
    if (clip.top < H && W < clip.right && clip.left < R)
        pDC->FillRect(CRect(W - 1, clip.top, R, H), &fixedBrush);
    CRect body;
    if (body.IntersectRect(CRect(0, 0, R, B), clip)) {
        body.left = std::max<LONG>(body.left, W);
        body.top = std::max<LONG>(body.top, H);
        if (!body.IsRectEmpty())
            pDC->FillRect(body, &cellBrush);
    }
    if (R < clip.right)
        pDC->FillRect(CRect(R, clip.top, clip.right, clip.bottom), &emptyBrush);
    if (B < clip.bottom && clip.left < R)
        pDC->FillRect(CRect(clip.left, B, R, clip.bottom), &emptyBrush);
}

BOOL CGridCtrl::DrawHeadCell(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bErase)
{
    CGridCellItem item;
    item.nRow = nRow;
    item.nCol = nCol;
    item.nMask = GCI_TEXT | GCI_BKCOLOR | GCI_TEXTCOLOR | GCI_FORMAT;
    if (!CellItemOf(&item))
        return FALSE;

    if (!pDC->IsPrinting() && (item.crBkColor != CELL_DEFAULT_COLOR || bErase))
        pDC->FillSolidRect(rect, OrDefault(item.crBkColor, m_crFixedBackColor));
    pDC->SetTextColor(OrDefault(item.crTextColor, m_crFixedTextColor));
    const int nSaved = pDC->SaveDC();

    const BOOL bFocusLine = m_focusCell.IsValid() && (nRow == m_focusCell.row || nCol == m_focusCell.col);
    CFont temporary;
    pDC->SelectObject(FontForCell(*CellFontOf(nRow, nCol), bFocusLine, temporary));

    if (bFocusLine) {
        CRect edge(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
        pDC->DrawEdge(edge, EDGE_RAISED, BF_RECT);
    } else {
        CPen light(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT)), dark(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
        CPen* pOldPen = pDC->SelectObject(&light);
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.left, rect.top);
        pDC->LineTo(rect.left, rect.bottom);
        pDC->SelectObject(&dark);
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
        pDC->LineTo(rect.left, rect.bottom);
        pDC->SelectObject(pOldPen);
    }
    rect.DeflateRect(1, 1);
    pDC->SetBkMode(TRANSPARENT);
    rect.DeflateRect(m_nCellMargin, 0);
    pDC->DrawText(item.strText, rect, item.nFormat);
    pDC->RestoreDC(nSaved);
    return TRUE;
}

BOOL CGridCtrl::DrawBodyCell(CDC* pDC, int nRow, int nCol, CRect rect, BOOL)
{
    CGridCellItem item;
    item.nRow = nRow;
    item.nCol = nCol;
    item.nMask = GCI_TEXT | GCI_STATE | GCI_BKCOLOR | GCI_TEXTCOLOR | GCI_FORMAT;
    if (!CellItemOf(&item))
        return FALSE;

    const COLORREF crBack = OrDefault(item.crBkColor, m_crCellBackColor);
    const COLORREF crText = OrDefault(item.crTextColor, m_crTextColor);
    const int nSaved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    const BOOL bPrinting = pDC->IsPrinting();
    const CRect enlarged(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
    if (!bPrinting && (item.nState & GCS_FOCUSED)) {
        pDC->FillSolidRect(enlarged, crBack);
        pDC->SelectStockObject(BLACK_PEN);
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(rect);
        pDC->SetTextColor(crText);
        rect.DeflateRect(1, 1);
    } else if (!bPrinting && (item.nState & GCS_SELECTED)) {
        pDC->FillSolidRect(enlarged, ::GetSysColor(COLOR_HIGHLIGHT));
        pDC->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        pDC->FillSolidRect(enlarged, crBack);
        pDC->SetTextColor(crText);
    }
    if (!bPrinting && (item.nState & GCS_DROPMARK)) {
        pDC->SelectStockObject(BLACK_PEN);
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(rect);
    }
    CFont temporary;
    pDC->SelectObject(FontForCell(*CellFontOf(nRow, nCol), FALSE, temporary));
    rect.DeflateRect(m_nCellMargin, 0);
    pDC->DrawText(item.strText, rect, item.nFormat);
    pDC->RestoreDC(nSaved);
    return TRUE;
}

BOOL CGridCtrl::RedrawOneCell(int nRow, int nCol, CDC* pDC)
{
    CRect rect;
    if (!CellShown(nRow, nCol) || !CellRect(nRow, nCol, &rect))
        return FALSE;
    CDC* pOwn = nullptr;
    if (pDC == nullptr) {
        pDC = pOwn = GetDC();
        if (pDC == nullptr) {
            InvalidateRect(rect, TRUE);
            return TRUE;
        }
    }
    const BOOL bResult = IsFixedCell(nRow, nCol) ? DrawHeadCell(pDC, nRow, nCol, rect, TRUE)
                                                 : DrawBodyCell(pDC, nRow, nCol, rect, TRUE);
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    Line(pDC, rect.left, rect.bottom, rect.right + 1, rect.bottom);
    Line(pDC, rect.right, rect.top, rect.right, rect.bottom + 1);
    pDC->SelectObject(pOldPen);
    if (pOwn)
        ReleaseDC(pOwn);
    return bResult;
}

BOOL CGridCtrl::InvalidateCell(const CGridCellPos& cell)
{
    CRect rect;
    if (m_hWnd == nullptr || !CellShownAt(cell) || !CellRectAt(cell, &rect))
        return FALSE;
    rect.right += 1;
    rect.bottom += 1;
    InvalidateRect(rect, TRUE);
    return TRUE;
}
