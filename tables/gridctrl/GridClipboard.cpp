// Cut, copy, paste and clearing of cells as CF_TEXT, dragging the selection out, and text
// dropped on the grid.
#include "GridCtrl.h"
#include "GridText.h"

#include <memory>

namespace {
// The selection as the text form sees it.
class CSelectionCells : public CGridTextCells {
public:
    explicit CSelectionCells(const CGridCtrl& grid) : m_grid(grid) {}
    bool IsCellSelected(int nRow, int nCol) const override
    {
        return (m_grid.CellStateOf(nRow, nCol) & GCS_SELECTED) != 0;
    }
    std::string CellText(int nRow, int nCol) const override
    {
        const CString text = m_grid.CellTextAt(nRow, nCol);
        return std::string((LPCTSTR)text, (size_t)text.GetLength());
    }

private:
    const CGridCtrl& m_grid;
};

// A movable block for data exchange holding the text and one NUL.
HGLOBAL TextBlock(const std::string& text)
{
    HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, text.size() + 1);
    if (hGlobal == nullptr)
        return nullptr;
    char* p = static_cast<char*>(::GlobalLock(hGlobal));
    if (p == nullptr) {
        ::GlobalFree(hGlobal);
        return nullptr;
    }
    memcpy(p, text.data(), text.size());
    ::GlobalUnlock(hGlobal);
    return hGlobal;
}

DROPEFFECT EffectOfKeys(DWORD dwKeyState) { return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE; }
} // namespace

// ---------------------------------------------------------------- the clipboard

COleDataSource* CGridCtrl::SelectionToDataSource()
{
    const CGridCellRange range = SelectionBounds();
    if (!RangeInGrid(range))
        return nullptr;
    HGLOBAL hGlobal =
        TextBlock(MakeGridText(CSelectionCells(*this), range.minRow, range.minCol, range.maxRow, range.maxCol));
    if (hGlobal == nullptr)
        return nullptr;
    COleDataSource* pSource = new COleDataSource;
    pSource->CacheGlobalData(CF_TEXT, hGlobal);
    return pSource;
}

BOOL CGridCtrl::PasteTextAt(int nRow, int nCol, COleDataObject* pDataObject)
{
    if (!CellInGrid(nRow, nCol) || !CellEditable(nRow, nCol) || pDataObject == nullptr ||
        !pDataObject->IsDataAvailable(CF_TEXT))
        return FALSE;
    HGLOBAL hGlobal = pDataObject->GetGlobalData(CF_TEXT);
    if (hGlobal == nullptr)
        return FALSE;
    std::vector<CGridTextField> fields;
    // Another program's block need not end in a NUL: its size is the limit.
    if (const char* p = static_cast<const char*>(::GlobalLock(hGlobal))) {
        fields = ReadGridText(p, ::GlobalSize(hGlobal), m_nRows - nRow, m_nCols - nCol);
        ::GlobalUnlock(hGlobal);
    }
    ::GlobalFree(hGlobal);
    for (const CGridTextField& field : fields) {
        const int r = nRow + field.nLine, c = nCol + field.nField;
        if (!CellEditable(r, c))
            continue;
        PutCellText(r, c, field.text.c_str());
        PutCellState(r, c, CellStateOf(r, c) & ~GCS_SELECTED);
        if (m_bDraggingOut)
            m_dropWritten.SetAt(CellKey(r, c), CGridCellPos(r, c));
    }
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

void CGridCtrl::CutSelection()
{
    if (!m_bEditingOn)
        return;
    if (COleDataSource* pSource = SelectionToDataSource()) {
        pSource->SetClipboard();
        ClearSelectedCells();
    }
}

void CGridCtrl::CopySelection()
{
    if (COleDataSource* pSource = SelectionToDataSource())
        pSource->SetClipboard();
}

void CGridCtrl::PasteClipboard()
{
    if (!m_bEditingOn)
        return;
    CGridCellPos target = m_focusCell;
    if (!CellPosInGrid(target))
        target = FirstVisibleCell();
    if (!CellPosInGrid(target))
        return;
    COleDataObject data;
    if (data.AttachClipboard())
        PasteTextAt(target.row, target.col, &data);
}

void CGridCtrl::ClearSelectedCells()
{
    if (!m_bEditingOn)
        return;
    CArray<CGridCellPos, const CGridCellPos&> cells;
    CellsOf(m_selectedCells, cells);
    for (INT_PTR i = 0; i < cells.GetSize(); ++i) {
        const CGridCellPos& cell = cells[i];
        // A read-only cell keeps its text and its read-only bit.
        if (!CellEditableAt(cell))
            continue;
        if (CGridCellData* pCell = CellAt(cell.row, cell.col))
            BlankCell(pCell, cell.row, cell.col);
    }
    if (m_hWnd)
        Invalidate();
}

// ---------------------------------------------------------------- the edit commands

BOOL CGridCtrl::CanCopy() const { return RangeInGrid(SelectionBounds()); }

BOOL CGridCtrl::CanPasteHere() const
{
    return m_bEditingOn && CellPosInGrid(m_focusCell) && CellEditableAt(m_focusCell) &&
           (::IsClipboardFormatAvailable(CF_TEXT) || ::IsClipboardFormatAvailable(CF_UNICODETEXT));
}

void CGridCtrl::OnEditCut() { CutSelection(); }
void CGridCtrl::OnEditCopy() { CopySelection(); }
void CGridCtrl::OnEditPaste() { PasteClipboard(); }
void CGridCtrl::OnEditSelectAll() { SelectEverything(); }
void CGridCtrl::OnUpdateEditCut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bEditingOn && CanCopy()); }
void CGridCtrl::OnUpdateEditCopy(CCmdUI* pCmdUI) { pCmdUI->Enable(CanCopy()); }
void CGridCtrl::OnUpdateEditPaste(CCmdUI* pCmdUI) { pCmdUI->Enable(CanPasteHere()); }
void CGridCtrl::OnUpdateEditSelectAll(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

BOOL CGridCtrl::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Plotrax's pieces grid has only the keys, no edit commands.
    if (IsReducedForm() && (nCode == (int)CN_COMMAND || nCode == (int)CN_UPDATE_COMMAND_UI) &&
        (nID == ID_EDIT_CUT || nID == ID_EDIT_COPY || nID == ID_EDIT_PASTE || nID == ID_EDIT_SELECT_ALL))
        return FALSE;
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---------------------------------------------------------------- dragging out

void CGridCtrl::StartDragOut()
{
    if (!m_bDragDropOn)
        return;
    std::unique_ptr<COleDataSource> pSource(SelectionToDataSource());
    if (!pSource)
        return;
    const CGridCellRange range = SelectionBounds();
    SendNotify(range.minRow, range.minCol, GN_BEGINDRAG);
    m_nMouseMode = MODE_DRAGGING_OUT;
    m_dropWritten.RemoveAll();
    m_bDraggingOut = TRUE;
    struct CDragEnd {
        CGridCtrl* pGrid;
        ~CDragEnd()
        {
            pGrid->m_bDraggingOut = FALSE;
            pGrid->m_dropWritten.RemoveAll();
            // The button is up again, and no move follows to say so.
            if (pGrid->m_nMouseMode == MODE_DRAGGING_OUT)
                pGrid->m_nMouseMode = MODE_IDLE;
        }
    } end{this};
    const DROPEFFECT effect = pSource->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
    m_bDraggingOut = FALSE;
    if (effect & DROPEFFECT_MOVE) {
        // Cells moved within this grid hold what was dropped on them: they are not source
        // cells to empty any more.
        CArray<CGridCellPos, const CGridCellPos&> written;
        CellsOf(m_dropWritten, written);
        for (INT_PTR i = 0; i < written.GetSize(); ++i)
            PutCellState(written[i].row, written[i].col, CellStateOf(written[i].row, written[i].col) & ~GCS_SELECTED);
        ClearSelectedCells();
    }
}

CImageList* CGridCtrl::MakeDragImage(CSize* pSize)
{
    CRect rect;
    if (m_hWnd == nullptr || !CellRectAt(m_focusCell, &rect))
        return nullptr;
    CDC* pDC = GetDC();
    if (pDC == nullptr)
        return nullptr;
    const CSize size(rect.right - rect.left, rect.bottom - rect.top);
    if (pSize != nullptr)
        *pSize = size;
    std::unique_ptr<CImageList> pList(new CImageList);
    CDC memDC;
    CBitmap bitmap;
    if (!pList->Create(size.cx, size.cy, ILC_COLOR24 | ILC_MASK, 1, 1) || !memDC.CreateCompatibleDC(pDC) ||
        !bitmap.CreateCompatibleBitmap(pDC, size.cx, size.cy)) {
        ReleaseDC(pDC);
        return nullptr;
    }
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    DrawBodyCell(&memDC, m_focusCell.row, m_focusCell.col, CRect(0, 0, size.cx, size.cy), TRUE);
    memDC.SelectObject(pOld);
    const int nImage = pList->Add(&bitmap, m_crCellBackColor);
    ReleaseDC(pDC);
    return nImage < 0 ? nullptr : pList.release();
}

// ---------------------------------------------------------------- dropping

void CGridCtrl::MarkDropCell(const CGridCellPos& cell, BOOL bMark)
{
    if (!CellPosInGrid(cell))
        return;
    const UINT nState = CellStateOf(cell.row, cell.col);
    PutCellState(cell.row, cell.col, bMark ? (nState | GCS_DROPMARK) : (nState & ~GCS_DROPMARK));
    RedrawCellAt(cell);
}

DROPEFFECT CGridCtrl::DragEnterCheck(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!m_bDragDropOn || !m_bEditingOn || pDataObject == nullptr || !pDataObject->IsDataAvailable(CF_TEXT))
        return DROPEFFECT_NONE;
    m_lastDragOverCell = CellAtPoint(point, FALSE);
    if (!CellPosInGrid(m_lastDragOverCell) || !CellEditableAt(m_lastDragOverCell))
        return DROPEFFECT_NONE;
    MarkDropCell(m_lastDragOverCell, TRUE);
    return EffectOfKeys(dwKeyState);
}

DROPEFFECT CGridCtrl::DragOverCheck(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!m_bDragDropOn || !m_bEditingOn || pDataObject == nullptr || !pDataObject->IsDataAvailable(CF_TEXT))
        return DROPEFFECT_NONE;
    const CGridCellPos cell = CellAtPoint(point, FALSE);
    if (!CellPosInGrid(cell)) {
        ClearDropMark();
        m_lastDragOverCell = CGridCellPos();
        return DROPEFFECT_NONE;
    }
    if (!CellEditableAt(cell))
        return DROPEFFECT_NONE;
    if (cell != m_lastDragOverCell) {
        MarkDropCell(m_lastDragOverCell, FALSE);
        m_lastDragOverCell = cell;
        MarkDropCell(cell, TRUE);
    }
    return EffectOfKeys(dwKeyState);
}

void CGridCtrl::ClearDropMark() { MarkDropCell(m_lastDragOverCell, FALSE); }

BOOL CGridCtrl::DropText(COleDataObject* pDataObject, DROPEFFECT, CPoint)
{
    if (!m_bDragDropOn || !m_bEditingOn || !CellPosInGrid(m_lastDragOverCell) || !CellEditableAt(m_lastDragOverCell))
        return FALSE;
    m_nMouseMode = MODE_IDLE;
    ClearDropMark();
    return PasteTextAt(m_lastDragOverCell.row, m_lastDragOverCell.col, pDataObject);
}
