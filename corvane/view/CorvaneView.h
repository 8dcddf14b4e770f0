// The editing view of one style: it shows the document's picture at its own zoom and its
// own scroll position (the scroll view's bars only follow it), makes itself the frame's
// active view when it gets or loses the focus, and holds the working state that the drawing
// tools share.
//
// Coordinates: image pixels; canvas = image x m_dZoom; client = canvas - scroll position.
// Every screen DC of the view has its viewport origin at minus the scroll position, so
// drawing is done in canvas coordinates.
#pragma once
#include "DrawTools.h"
#include "GridMesh.h"
#include "fw.h"

class CCorvaneDoc;

// An undo snapshot not written yet: the picture as a packed bitmap, owned until written, and
// the file it goes to.
struct SnapshotJob {
    HGLOBAL m_hDib;
    CString m_strPath;
};

// Zoom limits of the zoom tool: 1.5 to the 10th and its inverse.
const double kMaxZoom = 57.6650390625;
const double kMinZoom = 1.0 / 57.6650390625;

// Sub-modes of the zoom tool.
enum { zoomModeIn = 10, zoomModeOut = 11 };

class CCorvaneView : public CScrollView {
    DECLARE_DYNCREATE(CCorvaneView)
public:
    CCorvaneView();
    ~CCorvaneView() override;

    CCorvaneDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

    // The one way to put another picture in place of the working image: the document gets
    // the same handle and the size, and the old bitmap is deleted once.
    void ReplaceImage(HBITMAP hBitmap, int nWidth, int nHeight);

    // Writes the view's grids beside the picture path ("style.net" beside a "style.bmp");
    // a view that never held grids of its own writes none and leaves a grid file alone.
    BOOL SaveGrid(LPCTSTR lpszPicturePath);
    // Whether the view holds grids of its own to write (read from the item or made in it).
    BOOL HasGrids() const { return m_aGrids.GetSize() > 0 || m_bGridsOwned; }
    // The grid file of a picture path; empty for pictures not named "style.bmp".
    static CString GridFilePath(LPCTSTR lpszPicturePath);
    // TRUE when the bounding box of B lies inside that of A, edges included.
    static BOOL RegionBoxContains(const CRgn& rgnA, const CRgn& rgnB);
    // The outlines and lattices shown, drawn in (or, drawn again, out of) the DC.
    void DrawShownGrids(CDC* pDC);
    // Takes the grids as the user's own: a later save writes them, even when none is left.
    void SetGridsOwned() { m_bGridsOwned = TRUE; }

    // Undo history: the picture before a change is queued in memory, written in idle time
    // and brought back by Cancel and Resume.
    void SaveSnapshot(HBITMAP hBitmap);
    int FlushSnapshot();
    // A new bitmap of snapshot nIndex and its size, or null when it cannot be had; with
    // bResize a snapshot of another size resizes the document and the child frame.
    HBITMAP RestoreSnapshot(int nIndex, BOOL bResize, int* pWidth = nullptr, int* pHeight = nullptr);
    // Below 150 MB free on the temporary drive: one warning per drop, and the history of
    // this view goes.
    void CheckTempSpace();
    // The free-space query of the temporary drive; tests put their own in its place.
    static ULONGLONG (*s_pfnTempFreeBytes)(LPCTSTR lpszPath);
    static BOOL s_bLowSpaceWarned;

    // Runs the current tool's command on this view, so that a new view takes the tool on.
    void ReselectTool();
    // A tool command on this view: tool, sub-mode and cursor, and, from the active view, the
    // same on every other open view when the tool goes to all.
    void RunToolCommand(UINT nID);
    // Fits the child frame to the picture as far as the main frame's client allows.
    void FitChildFrame();

    // The foreground colour scaled by the Brightness value, and the background colour.
    void GetDrawColors(COLORREF& crDraw, COLORREF& crBack);
    int GetOpacity();
    void SetReferenceValue(int nValue);
    int GetReferenceValue() const;

    void DibBlt(HDC hDC, const RECT* lpDst, HGLOBAL hDib, const RECT* lpSrc);
    void BlitBitmap(HBITMAP hBitmap, const RECT* lpSrc, const RECT* lpDst, CDC* pDC);
    BOOL IsInImage(int x, int y) const;

    // Zoom tool: the left button at a canvas point zooms by the mode and brings that point
    // to the centre; the right button goes back to 100 %.
    void ZoomAt(CPoint ptCanvas);
    void ZoomReset(CPoint ptCanvas);
    // Canvas <-> image and client, rounded half away from zero.
    CPoint ClientToCanvas(CPoint pt) const { return CPoint(pt.x + m_nScrollX, pt.y + m_nScrollY); }
    CPoint CanvasToImage(CPoint pt) const;
    CPoint ImageToCanvas(CPoint pt) const;

    int m_nUndoPos;
    int m_nScrollY;
    int m_nScrollX;
    double m_dZoom;
    HBITMAP m_hImage; // the document's picture; the document deletes it
    BOOL m_bBusy;
    CPoint m_ptAnchor;
    CPoint m_ptRubber;
    CRgn m_rgnStroke;
    double m_dOpacity;
    int m_nDrawR, m_nDrawG, m_nDrawB;
    int m_nLastDiaphaneity;
    COLORREF m_crBack;
    COLORREF m_crDraw;
    int m_nGridMode;
    CRgn m_rgnSelect;
    COLORREF m_crText;
    LOGFONT m_lfText;
    double m_dScreenHeightIn, m_dScreenWidthIn;
    CArray<CGridMesh*, CGridMesh*> m_aGrids;
    int m_nCurGrid;
    CGridMesh* m_pGrid;
    CStringArray m_arrSnapshots;
    int m_nSnapshotCount;
    CArray<SnapshotJob, const SnapshotJob&> m_arrSnapshotQueue;
    int m_nQueued;

protected:
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnReadGrid();
    afx_msg void OnSaveGrid();
    afx_msg void OnEditCancel();
    afx_msg void OnUpdateEditCancel(CCmdUI* pCmdUI);
    afx_msg void OnEditResume();
    afx_msg void OnUpdateEditResume(CCmdUI* pCmdUI);
    afx_msg void OnToolZoom();
    afx_msg void OnUpdateToolZoom(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void Scroll(int nBar, UINT nSBCode, UINT nPos);
    void RepaintScrolled();
    void SetZoomScrollSizes();
    void CentreOn(double x, double y);
    void SetToolCursor(UINT nID);
    void UpdateToolCheck(CCmdUI* pCmdUI);
    void DeleteGrids();
    void ShowRestored(int nIndex);
    void DropHistory();
    BOOL m_bGridsOwned;
};
