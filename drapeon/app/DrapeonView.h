// The one view of the 3D style program: an OpenGL window that renders the whole design on
// every paint, and the owner of the view state the program shares (tool, selection, zoom and
// offsets, pictures). Reached everywhere through g_pView.
//
// Model coordinates: the shorter side of the client area spans 200 units (-100 .. 100) at
// zoom 1, the origin is the centre and y points up. A model point p is drawn at
// m_fScale x (p - m_ptZoomCentre - m_ptPan).
#pragma once
#include "fw.h"

#include "CaptureDib.h"
#include "ControlPoint.h"
#include "FabricList.h"
#include "FabricTexture.h"
#include "Geometry.h"
#include "ReferencePicture.h"
#include "core/DesignFile.h"

#include <GL/gl.h>

class CButtonAdornment;
class CFabricGrid;
class CLayer;
class CMainFrame;
class COutlinePart;
class CTopstitchLine;

class CDrapeonView : public CView {
    DECLARE_DYNCREATE(CDrapeonView)
public:
    CDrapeonView();
    ~CDrapeonView() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // ---- coordinates
    CControlPoint WindowToModel(int xw, int yw) const;
    // Without zoom or offsets, for pixel sizes; the client size is measured first, and y is
    // returned as its absolute value.
    CPoint ModelToWindow(float x, float y, float fFactor);
    // Distance from the point to the nearest point of the spline through the points (step 1).
    double DistanceToCurve(const CControlPoint& point, const CPointArray& points) const;

    // ---- queries of the panels and the scene objects
    // Whether an outline of the visible selected layer holds the point.
    BOOL SelectedLayerHasPoint(const CControlPoint* p) const;

    // ---- the OpenGL context
    // Under Wine a GL child window's frames never reach the screen: the view then renders
    // into a 32-bit DIB section of its size and copies it into its plain window when it
    // paints. Elsewhere it renders into its double-buffered window.
    static BOOL DrawsThroughBitmap();
    // The DC the context renders into, and the buffer that holds the rendered frame.
    HDC GLDC() const;
    GLenum FrameBuffer() const { return m_bDrawToBitmap ? GL_FRONT : GL_BACK; }
    BOOL InitGL();
    BOOL SetupPixelFormat();
    void CreateGLPalette(const PIXELFORMATDESCRIPTOR& pfd);
    void CreateGLPalette2(const PIXELFORMATDESCRIPTOR& pfd);
    void ReleaseGL();

    // ---- one frame of the design into the back buffer
    void Render();
    // Render step 9: every visible layer (CMainFrame::DrawLayers).
    void DrawLayers();

    // ---- the two pictures under the scene
    // Render step 8: the model photograph, loaded on first use with white see-through within
    // the screen tolerance.
    void DrawModelPicture();
    // Render steps 4 and 6.
    void DrawBackgroundPicture();
    void ShowBackgroundLayer(int bShow);
    void ShowModelLayer(int bShow);
    // The rendered design into m_hPreviewDib (24 bits, the view's size), without the reference
    // picture; a selected visible layer gets it as its picture. Nothing without a GL context.
    void CaptureDesign();
    void CaptureDesignWrap() { CaptureDesign(); }
    // The colour at a window pixel (y down) of the preview, captured first when there is none,
    // or of the given 24-bit rows of the picture rectangle's size. FALSE outside the picture.
    BOOL ColourAt(int x, int y, COLORREF* pColour, const BYTE* pBits = nullptr);

    // ---- the body of a design file: the magic, preview and textures only when full
    void WriteBody(CFile* pFile, BOOL bFull);
    // Reads the body at the file's position into the view; a damaged one raises a
    // CFileException and changes nothing. The file is never closed here.
    void ReadBody(CFile* pFile, BOOL bFull);
    // A whole design (full) or snapshot from the file's position: measured first, then the
    // body and the scene read in place of the current design, which stays as it was when
    // anything fails. ResetDesign(bFull) runs only once the read is sure.
    scene::DesignResult ReadDesign(CFile* pFile, BOOL bFull);

    // ---- undo, redo and autosave
    // Before a command changes the design. A snapshot that cannot be written is reported and
    // not listed.
    void TakeUndoSnapshot();
    void Undo();
    void Redo();
    BOOL CanRedo() const { return m_nUndoPos < m_nUndoCount - 1; }
    int GetUndoIndex() const { return m_nUndoPos; }
    // Indices outside the list are ignored; a snapshot that cannot be read leaves the design.
    BOOL RestoreSnapshot(int i);
    void ResetUndo();
    // This process's snapshots, and those of runs that ended; never another's or a user's file.
    void DeleteSnapshotFiles();
    static CString SnapshotPath(int nCounter);
    static CString BackupPath();
    // The timer's work: the full design into the backup file once something was edited.
    void AutoSave(UINT_PTR nIDEvent);

    // ---- state
    void ResetSelection();
    void ResetDesign(BOOL bFreePictures);
    int GetShowLights() const { return m_bShowLights; }
    void SetShowLights(int bShow) { m_bShowLights = bShow; }
    // The light-handle icons: textures made once per GL context, then put at the corners of the
    // visible model area.
    void InitLightHandles();
    void ResetLightHandles();

    CMainFrame* GetMainFrame() const;

    // ---- the editing tools (DrapeonViewTools.cpp, DrapeonViewDraw.cpp, DrapeonViewSelect.cpp)
    enum {
        toolGrid = 32776, toolSelect = 32778, toolOutline = 32784, toolMove = 32789, toolZoom = 32790,
        toolShareGrid = 32793, toolAdjacent = 32800, toolPan = 32803, toolTopstitch = 32807,
        toolPickColour = 32808, toolButton = 32809, toolRotate = 32811, toolFill = 32821, toolImageSize = 32823,
    };
    enum { pointOfOutline = 10, pointOfTopstitch = 11, pointOfGrid = 12 };
    // The scene point within 2 / zoom of p that the visible selected layer uses and that the
    // selected line, outline (capture on) or grid holds; the lowest index wins.
    bool HitScenePoint(CControlPoint p, int* pIndex, int* pKind) const;
    // The selected layer is there and shown.
    bool SelectedLayerVisible() const;
    void BeginDrawOutline();
    // dst: the polyline src moved by d to one side, in reverse order.
    static void OffsetPolyline(CPointArray& dst, const CPointRow& src, float d);
    // Drops the entries of a drawing that are not scene points; scene points stay the frame's.
    void DropDrawPoints(CPointRow& list);
    // Ends the drawing, the picked section and their clicks; called before the scene is
    // replaced, while the frame still holds the scene points the drawing may share.
    void DropDrawing();
    void DeleteIfNew(CControlPoint* p);

    // ---- grids and points (DrapeonViewGrid.cpp, DrapeonViewPoints.cpp)
    void CreateGridFromCorners();
    // The scene point m_nSelPoint names, or null.
    CControlPoint* SelectedPoint() const;
    void MoveSelectedPoint(const CControlPoint& p);
    bool HitSelectedHandle(const CControlPoint& p);
    void UpdateAfterPointMove();
    void RebuildOutlinesAtPoint(int bFill);
    void RefreshOutlinesAtPoint();
    void RefreshSharedAtPoint(COutlinePart* pOutline, int bFull);
    void SetFabricPreview(int bOn);

    // ---- commands (DrapeonViewCommands.cpp)
    void ChooseTool(int nTool);
    void SetSnapMode(int bOn) { m_bCapturePoint = bOn; }
    void SetToolCursor(HCURSOR hCursor);
    // Layer n (nothing outside the list or when it is selected already) or the given one
    // becomes the selected layer, with the select tool and nothing of it selected.
    void SelectLayer(int n);
    void SelectLayerObject(CLayer* pLayer);
    void ClearSelection();
    void AddUserLayer();
    void RenameSelectedLayer(LPCTSTR lpszName);
    // The name a layer is saved under: ".lay" appended unless it ends so already.
    static CString LayerFileName(const CString& name);
    void SaveSelectedLayer();
    // Single-object files: written beside the target and then put in its place; a failure
    // is shown and gives FALSE.
    BOOL WriteSelectedLayer(const CString& path);
    BOOL SaveSelectedGrid(LPCTSTR lpszPath);
    BOOL SaveSelectedOutline(LPCTSTR lpszPath);
    // A damaged file takes back what it brought, with the write error's message.
    void OpenOutlineFile(LPCTSTR lpszPath);
    void OpenGridFile(LPCTSTR lpszPath);
    // The rendered picture rectangle as a 24-bit BMP, or a JPEG by the path's last letters.
    BOOL SavePicture(LPCTSTR lpszPath);
    void SnapshotToReference();
    void ScaleGridHandles();
    void ImportAdornment(LPCTSTR lpszPath, int nMode);
    BOOL HasEditableSelection() const;
    BOOL SelectedOutlineLacksGrid() const;

    // ---- the panels the handlers refresh (DrapeonViewPanels.cpp)
    void UpdateToolPanel();
    void UpdateToolbar();
    // The toolbar's capture switch from the view's, and its buttons.
    void UpdateToolbarCapture();
    void RedrawLayerPopup();
    // The light switches as the design read set them.
    void UpdateLightButtons();
    // The selected layer's thumbnail made again and shown in the popup.
    void UpdateThumbnailAndPopup();

    // ---- keys and deletion (DrapeonViewKeys.cpp)
    // Each selected kind after its own question: grid, outline, button, topstitch line.
    void DeleteSelection();
    void RebuildGridsAtSelectedPoint();
    // The zoom factor is kept within this range, so that tolerances and conversions that
    // divide by it stay finite.
    static float ClampScale(double f);
    enum { kMinScale100 = 1, kMaxScale = 1000 };

    struct ZoomRecord {
        float m_fScale;
        CControlPoint m_ptCentre;
    };
    struct StitchPair {
        int nStyle;
        int nRepeat;
    };
    enum { toolCursorCount = 13 };

    int m_bShowModel;
    HCURSOR m_hToolCursors[toolCursorCount];
    int m_bShowBackground;
    HGLRC m_hGLRC;
    CControlPoint m_ptLastDown;
    CArray<ZoomRecord, const ZoomRecord&> m_zoomHistory;
    int m_bAutoSave;
    CFabricList m_fillFabrics;
    CControlPoint m_ptPanAnchor;
    int m_bCapturePoint;
    CButtonAdornment* m_pSelButton;
    CTopstitchLine* m_pSelTopstitch;
    CFabricGrid* m_pSelGrid;
    COutlinePart* m_pSelOutline;
    CLayer* m_pSelLayer;
    int m_nSelPoint;
    CString m_strModelPath;
    CString m_strBackgroundPath;
    CFabricTexture* m_pModelTexture;
    CFabricTexture* m_pBackgroundTexture;
    int m_nClickCount;
    int m_cxClient;
    int m_cyClient;
    CCaptureDib m_captureDib;
    double m_fPrintWidthInch;
    double m_fPrintHeightInch;
    HGLOBAL m_hPreviewDib;
    CClientDC* m_pDC;
    CControlPoint m_ptZoomCentre;
    CControlPoint m_ptPan;
    int m_nTool;
    float m_fScale;
    int m_bZoomBackground;
    int m_bColourBackground;
    int m_nScreenTolerance;
    int m_bPanning;
    CFabricGrid* m_pClipGrid;
    enum { lightLeftUp, lightRightUp, lightLeftDown, lightRightDown };
    CFabricTexture m_lightIcons[4];
    int m_bLightGrabbed[4];
    int m_bShowLights;
    int m_bCanPaste;
    StitchPair m_stitchPattern[5];
    int m_nStitchPairs;
    float m_fStitchWidth;
    CReferencePicture m_refPicture;
    CStringArray m_undoFiles;
    int m_nUndoCount;
    int m_nUndoPos;
    CStringArray m_recentSnapshots;
    int m_nUnflushed;

    // ---- editing state of the tool handlers
    CControlPoint m_ptCurrent;
    int m_bSpaceDown;
    CPointRow m_drawPoints;
    CControlPoint m_gridCorners[4];
    int m_nCornerCount;
    CControlPoint m_rubberRect[4];
    CPointRow m_pickedPoints;
    CPointArray m_offsetPoints;
    int m_bPickedReversed;
    CControlPoint m_ptDragStart;
    int m_nAdjacentClicks;
    float m_fOffsetWidth;
    CControlPoint m_ptPanCurrent;
    int m_bDragPoint;
    int m_bDragHandle;
    int m_nHandle;
    int m_bDragButton;
    int m_bMoveShape;
    int m_bMoveButton;
    int m_bMoveLine;
    int m_bLineSelected;
    int m_bLineEditing;
    int m_bEdgeDrag;
    CPointArray m_edgeTrack;
    int m_bRotateDrag;
    int m_bPivotSet;
    CControlPoint* m_pRotatePivot;
    CControlPoint m_ptPivot;
    CControlPoint m_ptDragOrigin;
    int m_bSnapshotPending;
    int m_bHandlesChanged;
    int m_bFabricPreview;

    // The GL palette of formats that need one, and what the DC held before it.
    CPalette m_palette;
    CPalette* m_pOldPalette;
    int m_nColorBits; // of the chosen pixel format
    // The frame bitmap (DrawsThroughBitmap), chosen when the view is made; InitGL takes it up.
    BOOL m_bDrawToBitmap;
    HDC m_hFrameDC;
    HBITMAP m_hFrameBitmap;
    HGDIOBJ m_hOldFrameBitmap;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnEditUndo();
    afx_msg void OnEditRedo();
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditRedo(CCmdUI* pCmdUI);
public:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnDeleteObject();
    afx_msg void OnToolCommand(UINT nID);
    afx_msg void OnUpdateToolCommand(CCmdUI* pCmdUI);
    afx_msg void OnCapturePoint();
    afx_msg void OnUpdateCapturePoint(CCmdUI* pCmdUI);
    afx_msg void OnEditCopy();
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnEditPaste();
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnMirrorGrid();
    afx_msg void OnUpdateMirrorGrid(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDeleteObject(CCmdUI* pCmdUI);
    afx_msg void OnToolGrid();
    afx_msg void OnToolSelect();
    afx_msg void OnToolPan();
    afx_msg void OnUpdateToolGrid(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToolSelect(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToolPan(CCmdUI* pCmdUI);
protected:
    DECLARE_MESSAGE_MAP()

private:
    // ---- steps of the tool handlers
    void ConfineMouse();
    void ReleaseMouse();
    void MarkModified();
    void Repaint(BOOL bErase = TRUE);
    CControlPoint* NewPointAt(const CControlPoint& p, UINT nFlags);
    void ChooseCursor(const CControlPoint& p, UINT nFlags, const CControlPoint& ref);
    void ReferenceCoords(const CControlPoint& p, float* px, float* py) const;
    void DeselectOutline();
    void DeselectGrid();
    void PressOutline(const CControlPoint& p, UINT nFlags);
    void MoveOutline(const CControlPoint& p);
    void DblClkOutline();
    void RightOutline();
    void PressTopstitch(const CControlPoint& p, UINT nFlags);
    void MoveTopstitch(const CControlPoint& p);
    void DblClkTopstitch();
    void RightTopstitch();
    void PressAdjacent(const CControlPoint& p);
    void MoveAdjacent(const CControlPoint& p);
    bool PressLightHandles(const CControlPoint& p);
    void DragLight(const CControlPoint& p);
    bool PressSelectTopstitch(const CControlPoint& p);
    void PressSelect(const CControlPoint& p, UINT nFlags, int nHitKind);
    void PressMove();
    void DragMove(const CControlPoint& p);
    void ReleaseMove();
    void ReleaseZoom(const CControlPoint& p);
    bool RightZoom(UINT nFlags);
    void ReleaseImageSize(CPoint point);
    void PressGrid(const CControlPoint& p);
    void MoveGrid(const CControlPoint& p);
    void PressShareGrid(const CControlPoint& p);
    void PressRotate(const CControlPoint& p);
    void MoveRotate(const CControlPoint& p, UINT nFlags);
    void ReleaseRotate();
    // The select tool's point steps: before the object selection (the hit kind), after it
    // (rows, columns, the last row), on moves, releases, double-clicks and the right button.
    int PressSelectPoint(const CControlPoint& p);
    void PressSelectLines(const CControlPoint& p, UINT nFlags);
    void MoveSelectPoint(const CControlPoint& p, UINT nFlags);
    void ReleaseSelectPoint(const CControlPoint& p);
    bool DblClkSelect(const CControlPoint& p);
    void RightSelectPoint();
    int FrameGridIndex(const CFabricGrid* g) const;
    int FrameOutlineIndex(const COutlinePart* o) const;
    int FrameTopstitchIndex(const CTopstitchLine* l) const;
    int FrameButtonIndex(const CButtonAdornment* b) const;
    void DeleteSelectedTopstitch();
    // Renders and reads back the first width x height pixels of the frame.
    bool CaptureClient(CCaptureDib& capture, int nWidth, int nHeight);
    void KeyEnter();
    void KeySpace();
    void KeyMirror(int nMode);
    void KeySideways(int nStep);
    void KeyUp();
    void KeyDown();
    void KeyDelete();
    // Render step 11: what the tools draw while they work (DrapeonViewOverlays.cpp).
    void DrawToolOverlays();
    void SetupProjection(int cx, int cy);
    // Render step 11: the icons of the switched-on lights while m_bShowLights is set.
    void DrawLightHandles();
    void SelectGLPalette(LOGPALETTE* pPalette);
    BOOL RecoverFromFailedSwap();
    BOOL WriteSnapshot(const CString& path);
    struct CBodyRead;
    void ParseBody(CFile* pFile, ULONGLONG nStart, const scene::DesignLayout& layout, BOOL bFull, CBodyRead& read);
    void ApplyBody(CBodyRead& read, BOOL bFull);
    void FlushNewestSnapshot();
    // A design named on the command line, read once the view is there.
    void ReadPendingDesign();
    BOOL SizeFrameBitmap(int cx, int cy);
    void ReleaseFrameBitmap();
};

extern CDrapeonView* g_pView;
