// Plotrax's one view: the current page of the sheet as a white sheet on black with the
// pieces of that page, fitted to the window through the unit scaler; it prints the current
// page on the printer and keeps the page numbering. It keeps the output mode the output
// bar switches and the printer's page.
#pragma once
#include "SheetLayout.h"
#include "UnitScaler.h"
#include "fw.h"

class COutputBar;
class CPlotraxDoc;

enum PlotraxOutputMode {
    outputPrint = 0,
    outputPlot = 1,
};

class CPlotraxView : public CScrollView, public CUnitScalerView, public CLayoutEditorHost {
    DECLARE_DYNCREATE(CPlotraxView)
public:
    CPlotraxView();
    ~CPlotraxView() override;

    CPlotraxDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    // A new printer page from a printer device context: HORZSIZE and VERTSIZE become the
    // sheet's length and width and the page in millimetres, HORZRES and VERTRES the page in
    // pixels; the sheet is fitted again at the next painting.
    void SetPrinterPage(CDC& dcPrinter);
    // A device context of the system's default printer; FALSE without one.
    static BOOL CreateDefaultPrinterDC(CDC& dc);
    // The printer's page and resolution, and the sheet, from a printer device context.
    void TakePrinterGeometry(CDC& dcPrinter);
    // The plot sheet from the output bar's length and width texts, in centimetres.
    void SetPlotSheet(const CString& strLength, const CString& strWidth);
    // "Pattern Output Center ..." with the style of the settings, in the current language.
    static CString SheetTitle();

    // One piece on the screen picture, and on the printer.
    void DrawPiece(CDC* pDC, int nSlot, BOOL bHighlight);
    void PrintPiece(CDC* pDC, int nSlot);
    // A sheet point, micrometres, on the printer's page.
    CPoint PrinterPoint(int32_t x, int32_t y) const;

    // The screen picture the last painting made (null before it).
    CDC* Picture() { return m_bPictureMade ? &m_dcPicture : nullptr; }
    CSize PictureSize() const { return m_sizePicture; }

    void GetScalerClientSize(int32_t& cx, int32_t& cy) const override;
    SheetPoint GetScalerScrollPosition() const override;
    void SetScalerScrollSizes(int32_t cx, int32_t cy) override;

    // ---- the layout editor's window
    double EditorPrintScale() const override;
    bool EditorScaleIsOne() const override;
    double EditorMarkerSpaceMm() const override;
    int32_t EditorCurrentPage() const override { return m_nCurPage; }
    int32_t EditorSheetLengthMm() const override { return m_scaler.m_nSheetLength; }
    int32_t EditorSheetWidthMm() const override { return m_scaler.m_nSheetWidth; }
    SheetPoint EditorToSheet(SheetPoint ptWindow) const override;
    SheetPoint EditorToWindow(SheetPoint ptSheet) const override;
    void EditorCountPlaced(int nSlot) override;
    void EditorCountRemoved(int nSlot) override;
    void EditorShowStatus(const char* pszText) override;
    void EditorInvalidate() override { Invalidate(FALSE); }
    void EditorAskTextScale() override;

    CDC m_dcPicture;
    CBitmap m_bmpPicture;
    HGDIOBJ m_hOldBitmap; // the picture DC's own bitmap, put back at the end
    BOOL m_bPictureMade;
    CSize m_sizePicture;
    COLORREF m_crBackground;
    CUnitScaler m_scaler;
    int32_t m_nPageWidth; // printable area in device pixels
    int32_t m_nPageHeight;
    double m_dVertResolution; // printer pixels per millimetre
    double m_dHorzResolution;
    int32_t m_nPageWidthMm;
    int32_t m_nPageHeightMm;
    int32_t m_nOutputMode; // PlotraxOutputMode
    int32_t m_nCurPage;
    int32_t m_nPageCount;
    LOGFONT m_lfChosen; // the font button's choice; nothing uses it
    BOOL m_bFontChosen;

protected:
    // The frame's output bar, or null.
    COutputBar* OutputBar() const;
    double PrintScale() const;
    // In plot mode: the refusal's message, and TRUE.
    BOOL RefuseInPlotMode(LPCTSTR lpszEnglish, LPCTSTR lpszChinese);
    // The page refresh after a page command.
    void RefreshPage(BOOL bNewCount);
    // Draws a piece's points and texts through a mapping; the screen and the printer differ
    // in pens, text heights and colours.
    struct PieceStyle;
    void DrawPieceWith(CDC* pDC, int nSlot, const PieceStyle& style);
    void DestroyPicture();
    void TakeKeyboard();

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnFilePrintGuarded();
    afx_msg void OnFilePrintPreviewGuarded();
    afx_msg void OnNewPage();
    afx_msg void OnGoPage();
    afx_msg void OnFirstPage();
    afx_msg void OnPreviousPage();
    afx_msg void OnNextPage();
    afx_msg void OnLastPage();
    afx_msg void OnFontButton();
    afx_msg void OnMoveText();
    afx_msg void OnSetPlotter();
    afx_msg void OnPlot();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
