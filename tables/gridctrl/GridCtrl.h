// CGridCtrl: the spreadsheet control of the size, grade and Plotrax programs. A child window
// of class "MFCGridCtrl" showing a table of text cells with fixed heading rows at the top and
// fixed heading columns at the left; the body scrolls under them.
//
// Sizes are pixels, cell rectangles inclusive (right = left + width - 1). Scroll positions
// are pixels of the body, but the body is always drawn from the first whole row and column
// they reach, so one line step moves exactly one row or column.
#pragma once
#include "GridCell.h"
#include "GridDropTarget.h"
#include "GridEditBox.h"
#include "GridListBox.h"
#include "GridTipWnd.h"
#include "GradeTable.h"
#include "SizeTable.h"
#include "fw.h"
#include "fwole.h"

// The programs that use the control. Plotrax's pieces grid is the older, reduced form: its
// cells have no font of their own and are made without NewCell, new rows take the default
// row height, and it takes no notice of mouse moves (no border cursors or resizing, no drag
// selection, no title tips, no drag-out). Of the clipboard it has only Ctrl+X, Ctrl+C and
// Ctrl+V, and its in-place editor reports to the grid's parent.
enum GridProgram {
    gridSizeProgram,
    gridGradeProgram,
    gridPiecesGrid,
};

class CGridCtrl : public CWnd {
    DECLARE_DYNCREATE(CGridCtrl)
public:
    // The mouse state machine.
    enum MouseMode {
        MODE_IDLE,
        MODE_SELECT_ALL,
        MODE_SELECT_COLUMNS,
        MODE_SELECT_ROWS,
        MODE_SELECT_CELLS,
        MODE_OVER_ROW_BORDER,
        MODE_RESIZE_ROW,
        MODE_OVER_COLUMN_BORDER,
        MODE_RESIZE_COLUMN,
        MODE_CLICK_FOCUS,
        MODE_PENDING_DRAG,
        MODE_DRAGGING_OUT,
    };
    static constexpr UINT AUTOSCROLL_TIMER = 513;
    static constexpr UINT AUTOSCROLL_INTERVAL = 25; // ms
    static constexpr int BORDER_GRAB = 3;           // pixels either side of a row or column border
    static constexpr UINT NEW_ROW_HEIGHT = 21;      // of rows added to the size and grade tables
    static constexpr UINT NEW_COL_WIDTH = 67;

    explicit CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0,
                       GridProgram program = gridSizeProgram);
    ~CGridCtrl() override;

    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_TABSTOP | WS_VISIBLE);
    // "MFCGridCtrl", once per module; a failure raises the resource exception.
    static BOOL RegisterGridClass();
    // "WheelScrollLines" of the user's desktop settings; 3 when it cannot be read.
    static int ReadWheelScrollLines();

    BOOL IsReducedForm() const { return m_program == gridPiecesGrid; }

    // ---- structure; each redraws when the window exists
    int RowTotal() const { return m_nRows; }
    int ColTotal() const { return m_nCols; }
    int FixedRows() const { return m_nFixedRows; }
    int FixedCols() const { return m_nFixedCols; }
    BOOL ChangeRowTotal(int nRows);
    BOOL ChangeColTotal(int nCols);
    BOOL ChangeFixedRows(int nFixedRows);
    BOOL ChangeFixedCols(int nFixedCols);
    // nIndex -1 appends. Returns the column's index, or -1.
    int AddColumnAt(LPCTSTR lpszHeading, UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int nIndex = -1);
    BOOL RemoveColumnAt(int nCol);
    BOOL RemoveRowAt(int nRow);
    void DeleteAllCells();
    // Every column 67 and every row 21 pixels, but column 0 and 1 at the program's widths
    // (size 40 and 100, grade 60 and 80) and row 0 at 16.
    void SetStandardCellSizes();
    BOOL FitColumnWidth(int nCol);
    BOOL FitRowHeight(int nRow);

    // ---- cells; outside the grid nothing is done and FALSE (or the empty value) comes back
    BOOL PutCellText(int nRow, int nCol, LPCTSTR lpszText);
    BOOL PutCellState(int nRow, int nCol, UINT nState);
    UINT CellStateOf(int nRow, int nCol) const;
    BOOL PutCellFormat(int nRow, int nCol, UINT nFormat);
    UINT CellFormatOf(int nRow, int nCol) const;
    BOOL PutCellBackColor(int nRow, int nCol, COLORREF cr);
    BOOL PutCellTextColor(int nRow, int nCol, COLORREF cr);
    BOOL PutCellFont(int nRow, int nCol, const LOGFONT* plf);
    const LOGFONT* CellFontOf(int nRow, int nCol) const;
    BOOL CellItemOf(CGridCellItem* pItem) const;
    BOOL CellEditable(int nRow, int nCol) const { return !(CellStateOf(nRow, nCol) & GCS_READONLY); }
    BOOL CellEditableAt(const CGridCellPos& cell) const { return CellEditable(cell.row, cell.col); }
    BOOL IsEditingOn() const { return m_bEditingOn; }
    // Cells may be cleared, cut, pasted and dropped on (typing into a cell depends only on
    // its read-only bit).
    void EnableEditing(BOOL bEnable) { m_bEditingOn = bEnable; }
    // The size and grade views turn it on: a press on a selected cell then waits for a drag,
    // and text may be dropped on the cells.
    void EnableDragAndDrop(BOOL bEnable) { m_bDragDropOn = bEnable; }
    BOOL IsDragAndDropOn() const { return m_bDragDropOn; }
    BOOL CellInGrid(int nRow, int nCol) const { return nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols; }
    BOOL CellPosInGrid(const CGridCellPos& cell) const { return CellInGrid(cell.row, cell.col); }
    BOOL RangeInGrid(const CGridCellRange& range) const;
    BOOL IsFixedCell(int nRow, int nCol) const { return nRow < m_nFixedRows || nCol < m_nFixedCols; }

    // ---- per-column edit kinds: which in-place editor the reduced form opens on a cell
    enum EditKind { editNone = 0, editBox = 1, editList = 2 }; // 4 and 8 open nothing either
    // FALSE outside the grid or for a negative kind.
    BOOL SetColumnEditKind(int nCol, int nKind);
    // -1 outside the grid; columns start at 0.
    int GetColumnEditKind(int nCol) const;
    // The grid's own background of body cells whose colour is the default.
    void SetCellBackgroundColor(COLORREF cr);
    COLORREF CellBackgroundColor() const { return m_crCellBackColor; }

    // ---- sizes
    int RowHeightOf(int nRow) const;
    int ColWidthOf(int nCol) const;
    BOOL PutRowHeight(int nRow, int nHeight);
    BOOL PutColWidth(int nCol, int nWidth);
    int TotalHeight() const;
    int TotalWidth() const;
    int FixedRowsHeight() const;
    int FixedColsWidth() const;
    int DefaultRowHeight() const { return m_nDefaultRowHeight; }
    int DefaultColWidth() const { return m_nDefaultColWidth; }
    int CellMargin() const { return m_nCellMargin; }
    CSize TextExtentIn(LPCTSTR lpszText, BOOL bBold = FALSE);

    // ---- fonts and notifications
    const LOGFONT& GridFont() const { return m_lfGridFont; }
    afx_msg LRESULT HandleSetFont(WPARAM hFont, LPARAM bRedraw);
    afx_msg LRESULT HandleGetFont(WPARAM, LPARAM);
    void PreSubclassWindow() override;
    // WM_NOTIFY with a CGridNotify to the owner, or the parent; 0 without either window.
    LRESULT SendNotify(int nRow, int nCol, int nCode);

    // ---- the overridables, in the order of their slots
    // Every read of a cell text goes through here.
    virtual CString CellTextAt(int nRow, int nCol) const;
    // With editing on: blanks every selected cell but the read-only ones.
    virtual void ClearSelectedCells();
    // The selection as CF_TEXT (GridText.h); null without a selection. The caller owns it.
    virtual COleDataSource* SelectionToDataSource();
    // Writes the CF_TEXT of pDataObject into the cells from (nRow, nCol) on, each field in its
    // own column; read-only cells keep their text. FALSE when the start cell is outside the
    // grid or read-only, or there is no text.
    virtual BOOL PasteTextAt(int nRow, int nCol, COleDataObject* pDataObject);
    virtual void CutSelection();
    virtual void CopySelection();
    // With editing on: pastes at the focus cell, or at the first visible cell without one.
    virtual void PasteClipboard();
    virtual void SelectEverything() { SelectAllCells(); }
    // The printout: the owning view forwards its begin-printing, each page and its end here.
    // Every column is scaled onto the page width; rows run over as many pages as needed.
    virtual void PrintBegin(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintPage(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintEnd(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintColumnHeads(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintPageHeader(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintPageFooter(CDC* pDC, CPrintInfo* pInfo);
    // A masked picture of the focus cell, its size in *pSize; null without one. The caller
    // owns the list.
    virtual CImageList* MakeDragImage(CSize* pSize);
    virtual void SelectHeadLine(const CGridCellPos& cell);
    virtual void SortByHeadCell(const CGridCellPos& cell);
    virtual CSize MeasureCell(int nRow, int nCol, CDC* pDC);
    // Stores an edited text.
    virtual void CommitCellEdit(int nRow, int nCol, LPCTSTR lpszText);
    // Scrolls the cell into view and opens the in-place editor on it (nothing on a read-only
    // cell). nFirstKey: see CGridEditBox.
    virtual void StartCellEdit(int nRow, int nCol, UINT nFirstKey);
    // The grid's editor factory: a CGridEditBox, or null when none could be made.
    virtual CWnd* MakeCellEditor(const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                 const CString& strText, UINT nFirstKey);
    virtual void DrawGrid(CDC* pDC);
    virtual BOOL DrawHeadCell(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bErase = FALSE);
    virtual BOOL DrawBodyCell(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bErase = FALSE);
    // Fills the drop-down list of a cell of a kind-2 column (items and item data); the
    // control itself puts nothing in.
    virtual void FillColumnList(int nCol, CListBox* pList);
    virtual CGridCellData* NewCell(int nRow, int nCol);
    virtual void BlankCell(CGridCellData* pCell, int nRow, int nCol);

    // ---- clipboard and drag and drop
    // Drags the selection out: a drop moves the cells, or copies them with Ctrl held.
    void StartDragOut();
    DROPEFFECT DragEnterCheck(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    DROPEFFECT DragOverCheck(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    void ClearDropMark();
    BOOL DropText(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    CGridCellPos LastDragOverCell() const { return m_lastDragOverCell; }
    const CGridDropTarget& DropTarget() const { return m_dropTarget; }
    CGridTipWnd& TitleTip() { return m_titleTip; }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // ---- printing: what PrintBegin measured
    int PrintCharWidth() const { return m_nPrintCharWidth; }
    int PrintCharHeight() const { return m_nPrintCharHeight; }
    int PrintBodyHeight() const { return m_nPrintBodyHeight; }
    int PrintPageWidth() const { return m_nPrintPageWidth; }
    int PrintPageHeight() const { return m_nPrintPageHeight; }

    // ---- drawing
    void FillEmptyArea(CDC* pDC);
    BOOL RedrawOneCell(int nRow, int nCol, CDC* pDC = nullptr);
    BOOL RedrawCellAt(const CGridCellPos& cell, CDC* pDC = nullptr) { return RedrawOneCell(cell.row, cell.col, pDC); }
    BOOL InvalidateCell(const CGridCellPos& cell);

    // ---- geometry and scrolling
    CGridCellPos CellAtPoint(CPoint point, BOOL bAllowFixed = TRUE) const;
    CGridCellPos FirstVisibleCell() const;
    CGridCellRange VisibleRange(CRect* pRect = nullptr) const;
    CGridCellRange FullyVisibleRange() const;
    CGridCellRange SelectionBounds() const;
    BOOL CellOrigin(int nRow, int nCol, CPoint* pPoint) const;
    BOOL CellOriginAt(const CGridCellPos& cell, CPoint* pPoint) const { return CellOrigin(cell.row, cell.col, pPoint); }
    BOOL CellRect(int nRow, int nCol, CRect* pRect) const;
    BOOL CellRectAt(const CGridCellPos& cell, CRect* pRect) const { return CellRect(cell.row, cell.col, pRect); }
    BOOL CellShown(int nRow, int nCol) const;
    BOOL CellShownAt(const CGridCellPos& cell) const { return CellShown(cell.row, cell.col); }
    int ScrollPosOf(int nBar, BOOL bTracking = FALSE) const;
    void PutScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    void UpdateScrollBars();
    void ScrollCellIntoView(int nRow, int nCol);
    int VScrollLimit() const { return m_nVScrollLimit; }
    int HScrollLimit() const { return m_nHScrollLimit; }
    int WheelLines() const { return m_nWheelLines; }

    // ---- focus and selection
    CGridCellPos FocusCell() const { return m_focusCell; }
    CGridCellPos ClickDownCell() const { return m_clickDownCell; }
    MouseMode CurrentMouseMode() const { return m_nMouseMode; }
    // Both return the previous focus cell.
    CGridCellPos MoveFocusCell(const CGridCellPos& cell);
    CGridCellPos MoveFocusTo(int nRow, int nCol) { return MoveFocusCell(CGridCellPos(nRow, nCol)); }
    void SelectCellRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol);
    void SelectAllCells();
    void SelectColumnsTo(const CGridCellPos& cell);
    void SelectRowsTo(const CGridCellPos& cell);
    void SelectCellsTo(const CGridCellPos& cell);
    void ExtendSelection(const CGridCellPos& cell);
    void ClearSelection();
    int SelectedCellTotal() const { return (int)m_selectedCells.GetCount(); }

    // ---- the size table size.d (row 0: sizes from column 2; column 1: parts from row 1)
    // FALSE when the file does not open (the grid keeps what it held) or is damaged (the
    // user is told, and the table is left empty).
    BOOL ReadSizeTable(const CString& strPath);
    BOOL ReadOldSizeTable(const CString& strPath);
    // FALSE when the file could not be written; the user is told, as of anything that did
    // not fit the form.
    BOOL WriteSizeTable(const CString& strPath);
    BOOL WriteOldSizeTable(const CString& strPath);

    // ---- the size program's table operations; those on a cell take the click-down cell
    // "NUM ", "  PART\SIZE" and the row numbers down column 0.
    void SetSizeHeadings();
    // Every size name, part name and measurement empty; the headings stay.
    void ClearSizeTable();
    // The clicked size column becomes the basic size, shown red.
    void SetBasicSize();
    // A column "NEW SIZE" before the clicked one (appended before the first click);
    // refused once the table holds as many sizes as a size table does.
    void InsertSizeColumn();
    void DeleteSizeColumn();
    void AppendPartRow();
    void DeletePartRow();
    // Removes the rows without a basic measurement or a part name, and the unnamed sizes.
    void NeatenSizeTable();

    // ---- the grade program's grading table grade.d (row 0: step names from column 2;
    // column 0: regulation numbers on the X rows, column 1: the direction labels)
    // The number and direction headings and X/Y down column 1 with their colours;
    // redraws only when something changed.
    void SetGradeHeadings();
    // FALSE when the file does not open (the grid keeps what it held) or is not a grading
    // table (the user is told, and the table is left empty).
    BOOL ReadGradeTable(const CString& strPath);
    // Always the current form. FALSE when the file could not be written; the user is told,
    // as of texts cut to fit their cells.
    BOOL WriteGradeTable(const CString& strPath);
    // Every cell of the step columns empty, row 0 included.
    void ClearGradeTable();

    CString m_strBasicSize; // name of the basic size, set by the writers
    int m_nBasicSize;       // index of the basic size among the sizes; its column is this + 2
    int m_nUnit;            // unit the grid shows: 0 centimetres, 1 inches

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg void OnCellEditDone(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnFillColumnList(WPARAM wParam, LPARAM lParam);
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnEditSelectAll();
    afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditSelectAll(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    typedef CArray<CGridCellData*, CGridCellData*> CGridRow;
    typedef CMap<DWORD, DWORD, CGridCellPos, const CGridCellPos&> CCellMap;

    CGridCellData* CellAt(int nRow, int nCol) const;
    CGridCellData* MakeCell(int nRow, int nCol);
    void DeleteRowCells(int nRow);
    void ReadSystemColors();
    void SetUpScreenFont();
    void RedrawWhole();
    void EmptyPreviousSelection() { m_previousSelection.RemoveAll(); }
    // Before a structural change: no cell stays selected, and no position kept for a
    // Ctrl+click is left to point at a shifted cell. The focus cell moves with its cell.
    void DeselectAll()
    {
        EmptyPreviousSelection();
        SelectCellRange(-1, -1, -1, -1);
    }
    static DWORD CellKey(int nRow, int nCol) { return ((DWORD)nCol << 16) | ((DWORD)nRow & 0xFFFF); }
    static void CellsOf(const CCellMap& map, CArray<CGridCellPos, const CGridCellPos&>& cells);

    // drawing helpers
    CFont* FontForCell(const LOGFONT& lf, BOOL bSemibold, CFont& temporary);
    CRect ClientRect() const;
    void RedrawHeadingsOf(const CGridCellPos& cell, BOOL bColumn, BOOL bRow);

    // scrolling helpers
    void ScrollBody(int nBar, UINT nSBCode);
    void StepKeyScroll(UINT nChar, BOOL bShift, BOOL bWrapped);

    // mouse helpers
    void InvertTrackingBand(int nAt, BOOL bColumn);
    BOOL BeginBorderResize(BOOL bColumn);
    void EndBorderResize(CPoint point, BOOL bColumn);
    BOOL OverBorder(CPoint point, BOOL bColumn) const;
    void StopAutoScroll();
    void NotifyClick();

    // editing, clipboard and printing helpers
    CWnd* MakeReducedEditor(int nRow, int nCol, UINT nFirstKey);
    // The edit kinds follow the columns when they are added, removed or cut off.
    void InsertEditKind(int nCol);
    void RemoveEditKind(int nCol);
    void CutEditKinds(int nCols);
    BOOL CanCopy() const;
    BOOL CanPasteHere() const;
    void MarkDropCell(const CGridCellPos& cell, BOOL bMark);
    BOOL PrintMetricsUsable() const;
    int PrintPageRows(UINT nPage, int* pFirst, int* pLast) const;
    void PrintRows(CDC* pDC, int nFirstRow, int nLastRow);

    // size table helpers
    BOOL ReadTableFile(const CString& strPath, SizeTableForm form);
    BOOL WriteTableFile(const CString& strPath, SizeTableForm form);
    // Size columns black, the basic size's red.
    void MarkBasicSizeColumn();
    void RefuseTableChange(LPCTSTR lpszText);

    GridProgram m_program;
    CGridCellPos m_clickDownCell;
    COLORREF m_crTextColor;
    COLORREF m_crCellBackColor;
    COLORREF m_crEmptyAreaColor;
    COLORREF m_crFixedTextColor;
    COLORREF m_crFixedBackColor;
    BOOL m_bEditingOn;
    BOOL m_bDragDropOn;
    int m_nRows;
    int m_nFixedRows;
    int m_nCols;
    int m_nFixedCols;
    CArray<UINT, UINT> m_rowHeights;
    CArray<UINT, UINT> m_colWidths;
    CArray<int, int> m_colEditKinds; // may be shorter than the columns: the rest are kind 0
    int m_nCellMargin;
    int m_nDefaultColWidth;
    int m_nDefaultRowHeight;
    int m_nVScrollLimit;
    int m_nHScrollLimit;
    LOGFONT m_lfGridFont;
    CFont m_screenFont;
    CFont m_semiboldScreenFont; // made on first use, for headings of the focus row and column
    CArray<CGridRow*, CGridRow*> m_rows;
    MouseMode m_nMouseMode;
    CPoint m_ptButtonDown;
    CPoint m_ptLastMouse;
    CGridCellPos m_anchorCell;
    CGridCellPos m_focusCell;
    UINT_PTR m_nAutoScrollTimer;
    int m_nWheelLines;
    CCellMap m_selectedCells;
    CCellMap m_previousSelection;
    CGridTipWnd m_titleTip;
    BOOL m_bOleInitHere;
    CGridCellPos m_lastDragOverCell;
    CGridDropTarget m_dropTarget;
    CFont m_printerFont;
    int m_nPrintCharWidth;
    int m_nPrintCharHeight;
    int m_nPrintBodyHeight;
    int m_nPrintPageWidth; // logical
    int m_nPrintPageHeight;
    int m_nPrintDeviceWidth;
    int m_nPrintDeviceHeight;
    int m_nScrollBarDepth; // UpdateScrollBars re-entered through the WM_SIZE its bars cause
    // While this grid drags cells out: the cells a drop on this same grid wrote, which a move
    // must not empty afterwards.
    BOOL m_bDraggingOut;
    CCellMap m_dropWritten;
};
