// The editing view of one style: it shows the document's picture at its own zoom and its
// own scroll position (the scroll view's bars only follow it), makes itself the frame's
// active view when it gets or loses the focus, and holds the working state that the drawing
// tools share.
//
// Coordinates: image pixels; canvas = image x m_dZoom; client = canvas - scroll position.
// Every screen DC of the view has its viewport origin at minus the scroll position, so
// drawing is done in canvas coordinates.
#pragma once
#include "ColorManageDlg.h"
#include "DibImage.h"
#include "DrawTools.h"
#include "GridMesh.h"
#include "HandleTracker.h"
#include "Spline.h"
#include "TextBox.h"
#include "TextEdit.h"
#include "fw.h"

#include <cstdint>
#include <functional>
#include <vector>

class CDibImage;

class CCorvaneDoc;
class CMainFrame;

// An undo snapshot not written yet: the picture as a packed bitmap, owned until written, and
// the file it goes to.
struct SnapshotJob {
    HGLOBAL m_hDib;
    CString m_strPath;
};

// The mask routines of floating pieces; pure white is their transparent colour.
// A 1-bit mask of the area (x, y, cx, cy) of hSource: 1 where it is pure white.
HBITMAP CreateWhiteMask(HDC hDC, HBITMAP hSource, int x, int y, int cx, int cy);
// Writes the piece's area (xs, ys) through its mask into hImage at (x, y), clipped to
// pClip (image coordinates) when given. FALSE, nothing changed, when a DC cannot be had.
BOOL PasteThroughMask(HBITMAP hImage, HBITMAP hPiece, HBITMAP hMask, int x, int y, int xs, int ys, int cx, int cy,
                      const CRgn* pClip);
// Draws the piece (or, without bUsePiece, the background itself) through the mask over
// the background's area (x, y) into hTarget at (0, 0). Nothing is written into an image.
BOOL PreviewThroughMask(HDC hTarget, HDC hBackground, HBITMAP hPiece, HBITMAP hMask, int x, int y, int xs, int ys,
                        int cx, int cy, BOOL bUsePiece);

// The fabric path that stands for a fill with the foreground colour.
const char kPlainColorFabric[] = "Fill Style Width Color";

// Zoom limits of the zoom tool: 1.5 to the 10th and its inverse.
const double kMaxZoom = 57.6650390625;
const double kMinZoom = 1.0 / 57.6650390625;

// Sub-modes of the zoom tool.
enum { zoomModeIn = 10, zoomModeOut = 11 };

class CCorvaneView : public CScrollView, public CColorManageTarget {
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
    // bInvalidate FALSE: the caller repaints what changed.
    void ReplaceImage(HBITMAP hBitmap, int nWidth, int nHeight, BOOL bInvalidate = TRUE);

    // The image commands of the Colors, Image and Edit menus: the picture as an image
    // object limited to the selection, one operation, the picture put back with one undo
    // snapshot and the changed box repainted.
    BOOL RunImageOperation(BOOL bBackground, const std::function<BOOL(CDibImage&)>& op);
    afx_msg void OnImageCommand(UINT nID);
    // The rotations by a right angle or two: the whole picture grows into its new size
    // without a selection, a selection turns in place.
    afx_msg void OnRotateFixed(UINT nID);
    afx_msg void OnCutEdges();
    BOOL RotateView(float fAngle, BOOL bResize, BOOL bFitSize);
    // The image's picture as the view's, with the document's sizes, scroll sizes and child
    // frame following it; FALSE (the view unchanged) when it cannot be shown.
    BOOL TakeResizedImage(CDibImage& image);
    afx_msg void OnUpdateImageCommand(CCmdUI* pCmdUI);

    // Rotation by any angle, resizing, reloading from the file, and copies of the picture or
    // its channels as new styles.
    afx_msg void OnRotateArbitrary();
    afx_msg void OnResizeStyle();
    afx_msg void OnResumeOriginal();
    afx_msg void OnRgbChannel();
    afx_msg void OnWindowNew();
    // The picture becomes the box of the old one (white where it reaches beyond), with one
    // snapshot; FALSE, after the message, when the new picture cannot be had.
    BOOL ResizePicture(const CRect& rcNew);
    // Numbers the copies New Window makes of this view.
    int m_nCopyCount = 0;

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

    // Fabric filling. The chooser's fabric (wparam 1: Ctrl, tiled into the selection;
    // lparam 0: only remembered); the current grid filled with m_strFabric through its
    // lattice; the fabric scaled by the bar's Reference Value and tiled from the origin into
    // a tile of nWidth x nHeight (FALSE when the fabric does not load).
    afx_msg LRESULT OnFabricChosen(WPARAM wParam, LPARAM lParam);
    void FillGrid();
    BOOL TileFabric(std::vector<uint32_t>& tile, int nSide, int nWidth, int nHeight);
    void TileIntoSelection();
    CString m_strFabric;

    // The colour tools: the dropper (a drag previews in the foreground box, the release
    // commits) and the replace colour tool; FALSE when the tool is neither.
    BOOL ColorToolDown(DrawTool nTool, CPoint ptCanvas);
    BOOL ColorToolMove(CDC* pDC, DrawTool nTool, CPoint point);
    BOOL ColorToolUp(DrawTool nTool);
    BOOL PickedColor(CPoint ptCanvas, COLORREF& cr) const;
    void ShowPickedColor(CMainFrame* pFrame, COLORREF cr, BOOL bCommit);
    void CommitPickedColor(CMainFrame* pFrame);
    afx_msg void OnColorTool(UINT nID);
    afx_msg void OnUpdateColorTool(CCmdUI* pCmdUI);
    BOOL m_bPickDown = FALSE;
    // Points the colour management panel at the active view.
    static void HookColorTarget();

    // The colour management panel's working area: the picture, inside the current grid.
    HBITMAP ColorImage(int& nWidth, int& nHeight) override;
    void ColorArea(RECT& rcArea, std::vector<uint8_t>& mask) override;
    void BeforeColorChange() override;
    void AfterColorChange(const RECT& rcArea) override;
    int m_nFabricScale = 0; // the fabric scale of the last fill, in percent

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

    // Selections. The selection is kept in image coordinates by every tool; the ants, the
    // invalidations and the rubber rectangle scale it to canvas coordinates for the screen.
    // Limits painting in a DC of canvas coordinates to the selection; none: the whole image.
    void SelectClipToSelection(CDC* pDC);
    // The pixels of the image reached from an image point by colour (the Reference Value is
    // the tolerance), or with bBlend those pixels blended towards m_crDraw by
    // m_nLastDiaphaneity and null. rcChanged: the box of the rows touched.
    HRGN FloodFillRegion(int x, int y, RECT& rcChanged, BOOL bBlend);
    // Scrolls by 50 when a drag reaches the client edge, within the scroll limits.
    void AutoScrollAtEdge(CDC* pDC, CPoint ptClient);
    // The selection scaled to canvas coordinates into rgnCanvas; FALSE with none.
    BOOL SelectionOnCanvas(CRgn& rgnCanvas) const;
    // Removes the selection: no ants, its box repainted.
    void Deselect();
    // Takes rgn as the selection (image coordinates) and starts the ants.
    void SetSelection(HRGN hRgn);

    // The floating piece: lifted from the selection or pasted, drawn over the image at the
    // selection's box with its pure white transparent, written into the image when dropped.
    void DropFloat();
    void DiscardFloat();
    // Draws the piece at the selection's box of the canvas DC, over the image.
    void DrawFloat(CDC* pDC);

    // The painting tools. The brush of the brush panel, prepared at every button down.
    void ApplyCurrentBrush();
    void PaintBrushDab(CDC* pViewDC, int x, int y);
    void PaintPencilDab(CDC* pViewDC, int x, int y);
    void PaintBitmapDab(CDC* pViewDC, int ix, int iy);
    static void CALLBACK BrushLineProc(int x, int y, LPARAM lParam);
    static void CALLBACK PencilLineProc(int x, int y, LPARAM lParam);
    void PaintAirbrushDab(CDC* pViewDC, int x, int y);
    void PaintNibDab(CDC* pViewDC, int x, int y);
    void PaintStampDab(CDC* pViewDC, int x, int y, BOOL bTransparent);
    void PaintSmudgeDab(CDC* pViewDC, int x, int y);
    void PaintFadeOutDab(CDC* pViewDC, int x, int y);
    void PaintFadeInDab(CDC* pViewDC, int x, int y);
    static void CALLBACK AirbrushLineProc(int x, int y, LPARAM lParam);
    static void CALLBACK NibLineProc(int x, int y, LPARAM lParam);
    static void CALLBACK SmudgeLineProc(int x, int y, LPARAM lParam);
    static void CALLBACK FadeOutLineProc(int x, int y, LPARAM lParam);
    static void CALLBACK FadeInLineProc(int x, int y, LPARAM lParam);
    // One tick of the held airbrush: the spray grows and paints again at the anchor.
    void AirbrushTick();
    // The stamp's source, set by the right button.
    void SetStampSource(CPoint ptCanvas);

    int m_nBrushKind;
    CString m_strBrushBitmap;
    int m_nBrushSize;
    int m_nRigidity;
    int m_nClearance;
    int m_nBrushAngle;
    int m_nRoundness;
    HBITMAP m_hBrushBitmap;
    int m_nRadius;
    int m_nHardRadius;
    double m_dSoftWidth;
    int m_nDabStep;
    CPoint m_ptLineStart;
    BOOL m_bBrushDown;
    BOOL m_bPencilDown;
    BOOL m_bLineDown;
    int m_nReference;
    int m_nAirRadius;
    int m_nAirHardRadius;
    CSize m_szStampOffset;
    BOOL m_bStampDown;
    BOOL m_bSmudgeDown;

    // The shape tools: arc, curve, rectangle and ellipse. The point buffers are the tool's
    // scratch, made by its command and freed by every tool command; an unfinished shape goes
    // with them. The curve keeps at most kMaxCurveControls points, paths kMaxPathPoints.
    void FreeToolBuffers();
    // The curve's path rebuilt from its control points.
    void RebuildCurvePath();
    GridPoint* m_pCtrlPts;
    GridPoint* m_pCurvePts;
    int m_nArcStage;
    int m_nCtrlCount;
    int m_nCurvePts;
    BOOL m_bCurveDraw;
    BOOL m_bDragPoint;
    int m_nDragPoint;

    // The grid tools. Border points, in image coordinates, while a border is drawn, and the
    // copy of an outline while one of its points is dragged.
    CArray<CPoint, CPoint> m_aPoints;
    int m_nBorderPoints;
    BOOL m_bUnited;
    BOOL m_bDragNode;
    BOOL m_bDragOutlinePoint;
    int m_nRotStep;
    int m_nRotAngle;
    BOOL m_bDivPicked;
    int m_nDivAngle;
    // The current grid's Diaphaneity onto the Adjust Parameters bar.
    void ShowGridDiaphaneity();
    // A new grid of the points, shown as an outline, current and nested among the others.
    CGridMesh* AddGridFromPoints(const std::vector<GridPoint>& aPoints);
    // The grid whose outline region holds the image point first, or -1.
    int GridAt(CPoint ptImage) const;

    // The modify-edge tool: the eight handles of the current grid's box and the stretch of
    // the picture inside it.
    int HitStretchHandle(int x, int y);
    void DrawStretchedFigure(CDC* pDC, int x, int y);
    void DrawStretchHandles(CDC* pDC, int left, int top, int right, int bottom);
    int m_nHitCode;
    // The picture of the old outline box while a handle is held (not the floating piece of
    // the selections, which a lifted selection may still hold).
    CBitmap m_bmpEdgePiece;
    CSize m_sizeEdgePiece;
    BOOL m_bEdgeMode;
    BOOL m_bRotMarks; // the three marks of the partial rotation are shown
    UINT m_nShapeFlags; // the keys the rubber figure of a rectangle was drawn with

    // XOR markers at the outline points of the shown grids; drawn twice they go.
    void DrawGridNodeMarkers(CDC* pDC);
    BOOL m_bShowNodes;

    CArray<CPoint, CPoint> m_arrSelectPts; // the lasso's image points, in the order traced
    BOOL m_bTracing;
    int m_nTolerance;
    CBitmap m_bmpFloat;
    HBITMAP m_hFloatMask;
    CPoint m_ptCutOrigin;
    BOOL m_bMoveFloat;
    BOOL m_bFloatPasted; // a pasted piece has no place of its own to whiten in cut mode
    static int s_nAntsPhase;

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

    // ---- templates, the floating object (tool -1) and the multi-colour fill
    // Tool 25: a click in the selection (or anywhere without one) opens the Fill Colors
    // dialog and fills the selection's box, clipped to the selection.
    void MultiFillDown(CPoint ptCanvas);
    afx_msg void OnMultiFillTool(UINT nID);
    afx_msg void OnUpdateMultiFillTool(CCmdUI* pCmdUI);
    // A template of the design template library blended over the image with the
    // Diaphaneity, white transparent; lifted it floats in m_tracker (image coordinates).
    afx_msg void OnInsertTemplate();
    afx_msg void OnDeleteTemplate();
    afx_msg void OnUpdateDeleteTemplate(CCmdUI* pCmdUI);
    afx_msg void OnAdjustFloating();
    afx_msg void OnUpdateAdjustFloating(CCmdUI* pCmdUI);
    // Inserts the template file at the middle of the image; FALSE when nothing was inserted.
    BOOL InsertTemplateFile(LPCTSTR lpszPath);
    // Puts back the pixels under the template where the blend is still unchanged.
    BOOL RemoveTemplate();
    // Blends the template scaled into rcImage; the image under it is kept for taking it out.
    BOOL BlendTemplateAt(const CRect& rcImage);
    void FloatingDown(CPoint ptCanvas);
    void FloatingMove(UINT nFlags, CPoint ptCanvas);
    void FloatingUp();
    void FloatingDoubleClick(CPoint ptCanvas);
    void FloatingRightButton(UINT nFlags, CPoint ptCanvas);
    // The floating piece drawn again from its own pixels at the box's size.
    BOOL ResampleFloat(const CRect& rcBox);
    void DrawTemplateFrame(CDC* pDC, const CRect* pNew = nullptr);
    // The template's rectangle with its grips, on the screen.
    void InvalidateTemplateFrame(BOOL bErase);
    CDibImage m_imgTemplate;
    CDibImage m_imgUnder;
    CDibImage m_imgApplied;
    CHandleTracker m_tracker;
    BOOL m_bTemplate = FALSE;
    BOOL m_bTemplateLifted = FALSE;
    int m_nDragTarget = -1;
    // The floating piece's pixels as pasted or lifted; every resize starts from them.
    CBitmap m_bmpFloatSource;
    // Where a lifted piece was cut from, kept before tool -1 turns the selection into its
    // box, so cut mode whitens that place and no more.
    CRgn m_rgnCutFrom;
    // Where a drag of tool -1 began: the canvas point and the rectangle (image coordinates),
    // so a drag at any zoom moves by what the user sees, without rounding creeping in.
    CPoint m_ptDragStart;
    CRect m_rcDragStart;
    // The lifted template stretched into its frame, and the frame, over the image.
    void DrawLiftedTemplate(CDC* pDC);
    // ---- end of templates, the floating object and the multi-colour fill

    // Printing (CorvaneViewPrint.cpp): one page per open style window from the active one.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // The open style windows from this active view; 1 for any other view.
    int PrintPageCount() const;
    // The whole picture alone on the page, placed by the main frame's print settings.
    void DrawPrintedPage(CDC* pDC);

    // The text tool (CorvaneViewText.cpp): a box of canvas coordinates with the edit control
    // inside it; a press outside box and border writes the text into the picture.
    enum { textBoxNew = 0, textBoxChange = 1, textBoxScrolled = 2 };
    void DrawTextBox(CDC* pDC, int x, int y, int nWidth, int nHeight, int nUse);
    BOOL TextToolDown(CDC* pDC, CPoint ptCanvas);
    BOOL TextToolMove(CDC* pDC, CPoint ptCanvas);
    BOOL TextToolUp();
    void CommitText();
    // The box's dashes and grips, drawn inverted: twice takes them away.
    void DrawTextBoxOutline(CDC* pDC) const;
    afx_msg LRESULT OnTextBoxFull(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFont();
    afx_msg void OnInsertCharacter();
    afx_msg void OnUpdateInsertCharacter(CCmdUI* pCmdUI);
    CTextEdit m_wndTextEdit;
    CRect m_rcTextBox;
    int m_bTextBoxOpen;
    int m_nTextGrip;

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
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnToolIrregularArea();
    afx_msg void OnUpdateToolIrregularArea(CCmdUI* pCmdUI);
    afx_msg void OnToolRectArea();
    afx_msg void OnUpdateToolRectArea(CCmdUI* pCmdUI);
    afx_msg void OnToolSearchArea();
    afx_msg void OnUpdateToolSearchArea(CCmdUI* pCmdUI);
    afx_msg void OnSelectAll();
    afx_msg void OnReverseSelect();
    afx_msg void OnUpdateReverseSelect(CCmdUI* pCmdUI);
    afx_msg void OnEditDelete();
    afx_msg void OnUpdateEditDelete(CCmdUI* pCmdUI);
    afx_msg void OnEditClear();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnEditCut();
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnReadGrid();
    afx_msg void OnSaveGrid();
    afx_msg void OnEditCancel();
    afx_msg void OnUpdateEditCancel(CCmdUI* pCmdUI);
    afx_msg void OnEditResume();
    afx_msg void OnUpdateEditResume(CCmdUI* pCmdUI);
    afx_msg void OnToolZoom();
    afx_msg void OnUpdateToolZoom(CCmdUI* pCmdUI);
    afx_msg void OnPaintTool(UINT nID);
    afx_msg void OnUpdatePaintTool(CCmdUI* pCmdUI);
    afx_msg void OnShapeTool(UINT nID);
    afx_msg void OnUpdateShapeTool(CCmdUI* pCmdUI);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnAdjustFigure();
    afx_msg void OnUpdateAdjustFigure(CCmdUI* pCmdUI);
    afx_msg void OnDrawBorder();
    afx_msg void OnUpdateDrawBorder(CCmdUI* pCmdUI);
    afx_msg void OnUniteBorder();
    afx_msg void OnGridTool(UINT nID);
    afx_msg void OnUpdateGridTool(CCmdUI* pCmdUI);
    afx_msg void OnModifyEdge();
    afx_msg void OnUpdateModifyEdge(CCmdUI* pCmdUI);
    afx_msg void OnShowOutline();
    afx_msg void OnUpdateShowOutline(CCmdUI* pCmdUI);
    afx_msg void OnShowGrid();
    afx_msg void OnUpdateShowGrid(CCmdUI* pCmdUI);
    afx_msg void OnSetGridSize();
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
    // Ctrl or Shift keep the selection (and drop a floating piece unapplied); a click inside
    // lifts the piece; outside drops it and deselects. FALSE when the click lifted.
    BOOL SelectionToolDown(UINT nFlags, CPoint ptImage);
    void LassoDown(UINT nFlags, CPoint ptCanvas);
    void LassoMove(CDC* pDC, CPoint point);
    void LassoUp(CDC* pDC, UINT nFlags);
    void DrawLassoSegment(CDC* pDC, int i);
    // Makes hNew the selection, or combines it by the keys with the existing one.
    void CombineSelection(HRGN hNew, UINT nFlags);
    void SelectionRightButton(DrawTool nTool);
    void RectAreaDown(CDC* pDC, UINT nFlags, CPoint ptCanvas);
    void LiftFloat(CPoint ptImage);
    void MoveFloat(CPoint point);
    void RectAreaMove(CDC* pDC, CPoint point);
    void RectAreaUp(CDC* pDC, UINT nFlags);
    void SearchAreaDown(UINT nFlags, CPoint ptCanvas);
    void DrawRubber(CDC* pDC);
    void InvalidateImageRect(const RECT& rcImage);
    // The image as a packed picture with the background colour and the selection as mask.
    BOOL LoadImageForClipboard(CDibImage& image);
    // The painting tools' button down, move and up; FALSE when the tool is not one of them.
    BOOL PaintToolDown(CDC* pDC, DrawTool nTool, CPoint ptCanvas);
    BOOL PaintToolMove(CDC* pDC, DrawTool nTool, CPoint point);
    BOOL PaintToolUp(CDC* pDC, DrawTool nTool);
    void ConfineCursor();
    void ReleaseConfine();
    // Takes the shape as covered by this stroke or, once the stroke covers pixels, takes away
    // from it (and from pOther) what the stroke already covers.
    void ReduceByStroke(HRGN hShape, HRGN hOther);
    // Limits a region of image pixels to the selection.
    void ClipToSelectionRgn(HRGN hRgn) const;
    // Copies the dab's box of image pixels (centre i, radius r) to the view at canvas (x, y).
    void CopyDabToView(CDC* pViewDC, CPoint ptImage, int x, int y, int r);
    void DrawBeelineRubber(CDC* pDC, CPoint ptEnd);
    // The dab of a fade tool: every mixed pixel of the stroke's new share stepped by pfn.
    void PaintFadeDab(CDC* pViewDC, int x, int y, uint32_t (*pfnFade)(uint32_t));
    // The tools of the second group: airbrush, flat nib, stamp, smudge and the fades.
    BOOL SprayToolDown(CDC* pDC, DrawTool nTool, UINT nFlags, CPoint ptCanvas);
    BOOL SprayToolMove(CDC* pDC, DrawTool nTool, UINT nFlags, CPoint point);
    BOOL SprayToolUp(CDC* pDC, DrawTool nTool);
    void DrawStampCross(CPoint pt);
    // The tool's own working state, reset when its command chooses it (in every view).
    void ResetToolState(DrawTool nTool);
    BOOL ShapeToolDown(CDC* pDC, DrawTool nTool, UINT nFlags, CPoint ptCanvas);
    BOOL ShapeToolMove(CDC* pDC, DrawTool nTool, UINT nFlags, CPoint point);
    BOOL ShapeToolUp(CDC* pDC, DrawTool nTool, UINT nFlags);
    void ShapeRightButton();
    void ShapeDoubleClick(CDC* pDC, CPoint ptCanvas);
    void DrawPath(CDC* pDC);
    void DrawCurveMarker(CDC* pDC, const GridPoint& p);
    void DrawShapeRubber(CDC* pDC, DrawTool nTool, UINT nFlags);
    void PaintPath(CDC* pDC);
    void PaintBoxFigure(DrawTool nTool, UINT nFlags);
    BOOL GridToolDown(CDC* pDC, DrawTool nTool, UINT nFlags, CPoint ptCanvas);
    BOOL GridToolMove(CDC* pDC, DrawTool nTool, UINT nFlags, CPoint point);
    BOOL GridToolUp(CDC* pDC, DrawTool nTool);
    void BorderRightButton(CDC* pDC, UINT nFlags);
    void UniteBorderDown(CDC* pDC, CPoint ptImage);
    void AdjustFigureDown(CDC* pDC, UINT nFlags, CPoint ptImage, CPoint ptCanvas);
    void DrawDraggedEdges(CDC* pDC);
    void SelectGridDown(UINT nFlags, CPoint ptImage);
    void RotateGridDown(CDC* pDC, CPoint ptImage);
    void DivideRotateDown(CDC* pDC, UINT nFlags, CPoint ptCanvas);
    void DrawRotateMarks(CDC* pDC);
    void DeleteCurrentGrid();
    void MirrorSelection(UINT nChar);
    BOOL EdgeToolDown(CPoint ptCanvas);
    BOOL EdgeToolMove(CDC* pDC, CPoint point);
    BOOL EdgeToolUp(CDC* pDC);
    // The box and handles of the modify-edge tool over the view; and while a handle is held,
    // the old box's picture shown stretched into the new figure, under the outlines.
    void DrawEdgeOverlay(CDC* pDC);
    void DrawEdgePiece(CDC* pDC);
    std::vector<GridPoint> m_aEdgeOutline;
    CRect m_rcEdgeBox;
    CRect m_rcEdgeShown;
    BOOL m_bGridsOwned;
};
