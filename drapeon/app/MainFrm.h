// The main frame of the 3D style program, and the owner of the scene: six flat lists that own
// every object of the design, the four corner lights with their colours and switches, the
// OpenGL display list that sets up lighting and material, and the background and FORE
// colours. Layers only refer to objects of these lists; record readers append what they make
// here. GL calls need the view's rendering context to be current.
#pragma once
#include "fw.h"

#include "FrameLayout.h"
#include "PointIndex.h"
#include "SceneFrame.h"
#include "CoolTabCtrl.h"
#include "SceneHost.h"
#include "SelectionPanel.h"
#include "SideBars.h"
#include "TitleBarPanel.h"
#include "ToolPanel.h"
#include "ToolbarPanel.h"

#include <GL/gl.h>

#include <functional>
#include <vector>

class CButtonAdornment;
class CControlPoint;
class CFileBrowserDialog;
class CLayerView;
class CFabricGrid;
class CLayer;
class COutlinePart;
class CProgressDialog;
class CTopstitchLine;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // ---- the scene lists; an index outside a list gives null
    CLayer* GetLayer(int i) const;
    COutlinePart* GetOutline(int i) const;
    CFabricGrid* GetGrid(int i) const;
    CControlPoint* GetPoint(int i) const;
    CTopstitchLine* GetTopstitchLine(int i) const;
    CButtonAdornment* GetAdornment(int i) const;
    int GetLayerCount() const { return (int)m_layers.GetSize(); }
    int GetOutlineCount() const { return (int)m_outlines.GetSize(); }
    int GetGridCount() const { return (int)m_grids.GetSize(); }
    int GetPointCount() const { return (int)m_points.GetSize(); }
    int GetTopstitchCount() const { return (int)m_topstitches.GetSize(); }
    int GetAdornmentCount() const { return (int)m_buttons.GetSize(); }

    // Append; a null pointer is ignored, except by AddAdornment.
    void AddOutline(COutlinePart* p);
    void AddGrid(CFabricGrid* p);
    void AddPoint(CControlPoint* p);
    void AddTopstitchLine(CTopstitchLine* p);
    void AddAdornment(CButtonAdornment* p);

    BOOL HasPoint(const CControlPoint* p) const { return FindPointIndex(p) >= 0; }
    int FindPointIndex(const CControlPoint* p) const; // -1 when absent or null
    // The first point of the list that is p or equal to it: record readers share points so.
    // While a file is read the answer comes from an index of the list (CPointIndexedRead).
    BOOL FindEqualPoint(const CControlPoint* p, CControlPoint*& pFound) const;
    // For the length of a file read, points are looked up through an index of the point list,
    // kept up to date as the read adds points; points the read moves are found under their
    // new values once the read is over.
    class CPointIndexedRead {
    public:
        explicit CPointIndexedRead(CMainFrame& frame);
        ~CPointIndexedRead();

    private:
        CMainFrame& m_frame;
    };
    // Off, the readers walk the point list for every point (for measuring against the index).
    BOOL m_bIndexPoints = TRUE;
    // The first grid equal to the grid (CFabricGrid::IsEqual): its index. FALSE for a null
    // grid or when none is.
    BOOL FindGrid(const CFabricGrid* pGrid, int& index) const;
    // Whether a grid (net or edge curve), an outline or a topstitch line of the scene holds
    // the point.
    BOOL IsPointHeld(const CControlPoint* p) const;
    int FindLayerIndex(const CLayer* p) const;         // -1 when absent
    void SwapLayers(int a, int b);
    // index < 0 appends; otherwise inserts after index, or before it when nDirection is -1.
    void InsertLayer(int index, CLayer* pLayer, int nDirection);
    void AppendLayer(CLayer* pLayer);

    enum SceneItemKind { itemLayer = 1, itemOutline, itemGrid, itemPoint, itemTopstitch, itemButton };
    // Deletes the object at index of the kind's list; bad indices and kinds are ignored.
    void RemoveSceneItem(int index, int nKind);
    // Deletes every object of the design and empties the lists.
    void ClearScene();

    // ---- single-object files (*.grd)
    // The lengths of the lists, noted before a read that appends to them.
    struct CSceneMark {
        int nOutlines, nGrids, nLayers, nTopstitches, nButtons, nPoints, nLayerSlots;
    };
    CSceneMark MarkScene() const;
    // Deletes what was appended since the mark: objects before points, as ClearScene does.
    void RollBackScene(const CSceneMark& mark);
    // Runs the read of one object's file. When it raises a file exception the message shows
    // once, whatever the read appended to the lists goes again and the file is abandoned:
    // FALSE. Other exceptions pass on after the same rollback. Without a text of its own the
    // message is the exception's.
    BOOL ReadSingleObject(CFile* pFile, LPCTSTR lpszError, const std::function<void()>& read,
                          LPCTSTR lpszCaption = nullptr);
    // A grid file: the grid read, appended to the grid list, or null with the scene as before.
    CFabricGrid* ReadGridFile(CFile* pFile);
    // An outline file (*.pat): the outline read, appended to the outline list, or null with the
    // scene as before after the file error's own message.
    COutlinePart* ReadOutlineFile(CFile* pFile);
    // A layer file (*.lay): a new layer, not yet in the layer list, whose objects joined the
    // scene's lists; or null with the scene as before after one message.
    CLayer* ReadLayerFile(CFile* pFile);

    // ---- lights: 1 left-up, 2 right-up, 3 left-down, 4 right-down
    void SetLightPosition1(float x, float y) { SetLightPosition(0, x, y); }
    void SetLightPosition2(float x, float y) { SetLightPosition(1, x, y); }
    void SetLightPosition3(float x, float y) { SetLightPosition(2, x, y); }
    void SetLightPosition4(float x, float y) { SetLightPosition(3, x, y); }
    void GetLightSwitches(int& lu, int& ru, int& ld, int& rd) const;
    // Each stores its switch and rebuilds the lighting list.
    void SwitchLeftUpLight(int on) { SwitchLight(switchLeftUp, on); }
    void SwitchRightUpLight(int on) { SwitchLight(switchRightUp, on); }
    void SwitchLeftDownLight(int on) { SwitchLight(switchLeftDown, on); }
    void SwitchRightDownLight(int on) { SwitchLight(switchRightDown, on); }
    float GetLightIntensity(int i) const; // 0 outside 1 .. 4
    enum LightColourKind { colourAmbient = 1, colourDiffuse, colourSpecular };
    void SetLightColour(int nKind, COLORREF cr);
    // The three colours at the left-up light's intensity.
    void GetLightColours(COLORREF& ambient, COLORREF& specular, COLORREF& diffuse) const;

    // ---- the lighting display list
    // Only the first call is taken: the view makes the list once.
    void SetLightingList(GLuint nList);
    void BuildLightingList();
    void CallLightingList();
    void DisableLighting();

    // ---- the layers in the view: every visible one in list order, up to a null entry
    void DrawLayers();

    // ---- the scene block of a design file
    void WriteScene(CFile* pFile);
    // Appends the block's layers to the scene and takes its fields; the last layer read ends
    // selected. A damaged block shows "read file error" once and leaves the scene, the view
    // and the file's state to the caller as they were: FALSE. The file is never closed here.
    BOOL ReadScene(CFile* pFile);
    // The same without a message or a repaint: a damaged block raises a CFileException after
    // what it appended was taken back, and the fields are taken only once every layer is in.
    // The last layer read, or null.
    CLayer* ReadSceneRecords(CFile* pFile);
    // After a block was read: the light handles where the lights are, the lighting list anew.
    void SceneRead();
    // The lists of a design set aside while another is read in their place: a read that fails
    // gives them back untouched, one that succeeds deletes them.
    struct CDetachedScene {
        CTypedPtrArray<CPtrArray, CLayer*> layers;
        CTypedPtrArray<CPtrArray, COutlinePart*> outlines;
        CTypedPtrArray<CPtrArray, CFabricGrid*> grids;
        CTypedPtrArray<CPtrArray, CControlPoint*> points;
        CTypedPtrArray<CPtrArray, CTopstitchLine*> topstitches;
        CTypedPtrArray<CPtrArray, CButtonAdornment*> buttons;
        CArray<int, int> layerSlots;
        void Forget()
        {
            layers.RemoveAll();
            outlines.RemoveAll();
            grids.RemoveAll();
            points.RemoveAll();
            topstitches.RemoveAll();
            buttons.RemoveAll();
            layerSlots.RemoveAll();
        }
    };
    void DetachScene(CDetachedScene& s);
    // Deletes what the lists hold now and puts the set-aside lists back.
    void ReattachScene(CDetachedScene& s);
    static void DeleteDetached(CDetachedScene& s);

    // The scene. m_layerSlots runs parallel to m_layers: the writer takes layer
    // m_layerSlots[i] as the i-th one.
    CTypedPtrArray<CPtrArray, CLayer*> m_layers;
    CTypedPtrArray<CPtrArray, COutlinePart*> m_outlines;
    CTypedPtrArray<CPtrArray, CFabricGrid*> m_grids;
    CTypedPtrArray<CPtrArray, CControlPoint*> m_points;
    CTypedPtrArray<CPtrArray, CTopstitchLine*> m_topstitches;
    CTypedPtrArray<CPtrArray, CButtonAdornment*> m_buttons;
    CArray<int, int> m_layerSlots;

    // Switches in the file's order: left-up, right-up, right-down, left-down.
    enum { switchLeftUp, switchRightUp, switchRightDown, switchLeftDown };
    int m_bLightOn[4];
    GLuint m_nLightingList;
    float m_fLightIntensity[4];
    struct LightPosition {
        float x, y;
    } m_ptLight[4];
    COLORREF m_crAmbient;
    COLORREF m_crSpecular;
    COLORREF m_crDiffuse;
    COLORREF m_crFore;
    COLORREF m_crBackground;
    enum { materialMetallic = 4, materialPlain = 6 };
    int m_nMaterial;
    int m_bLoading;
    int m_nLayersRead;
    int m_nLayersTotal;

    // ---- the frame's windows
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The rectangles of the last layout, in client coordinates.
    const CFrameLayout& LastLayout() const { return m_layout; }
    // The strips inside the side bar, the popup bar and the toolbar, and the page banners, as
    // the layout puts them; a strip that follows a view or page area of no size is hidden.
    void PlaceInsidePanels(const CFrameLayout& l);
    CFrameLayout Layout() const;
    // The progress dialog over the toolbar, left of the view.
    void PlaceProgressBar();
    CProgressDialog* ProgressDialog() const { return m_pProgress; }
    // Texture building shows its own count on the bar; the layers' count, when DrawLayers
    // showed one, comes back at its end. A conversion below kShownConversion pixels converts
    // faster than the bar could show, and the bar moves in fiftieths: every repaint of it
    // costs, and a design's read builds many textures.
    enum { kShownConversion = 4096, kProgressSteps = 50 };
    void BeginTextureProgress(int nSteps);
    void StepTextureProgress(int n);
    void EndTextureProgress();
    CToolPanel m_toolPanel;
    CSelectionPanel m_selectionPanel;
    CToolbarPanel m_toolbar;
    CTitleBarPanel m_titleBar;
    CSideBarPanel m_sideBar;
    CPopupBarPanel m_popupBar;
    CCoolTabCtrl m_tabCtrl;
    void OpenGridFile(LPCTSTR lpszPath);
    void OpenOutlineFile(LPCTSTR lpszPath);
    // The keyboard focus follows the mouse over the tool panel, the toolbar and the view.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- the pages beside the view, chosen by the selection panel
    void ShowLayerPage() { ShowPage(pageLayers); }
    void ShowFabricPage() { ShowPage(pageFabrics); }
    void ShowAdornmentPage() { ShowPage(pageAdornments); }
    void ShowModelPage() { ShowPage(pageModels); }
    void ShowParameterPage() { ShowPage(pageParameters); }
    void ShowBackgroundPage() { ShowPage(pageBackgrounds); }
    enum { pageLayers, pageFabrics, pageAdornments, pageModels, pageParameters, pageBackgrounds };

    // ---- the panels' system-wide hot keys
    // Both panels' keys at once; when they are held is UpdateHotKeys' business alone.
    void RegisterHotKeys();
    void UnregisterHotKeys();
    // The keys are held exactly while a key can only mean a command: the program is active,
    // no modal loop runs (the frame and its panels are enabled), the frame or one of its
    // panels is the active window and no edit control has the focus. Every dialog, message
    // box and text field of the program is covered so, whoever opens it. Runs on activation,
    // focus and enable changes of the thread's windows.
    void UpdateHotKeys();
    BOOL HotKeysWanted(HWND hActive, HWND hFocus) const;
    BOOL HotKeysHeld() const { return m_bHotKeysHeld; }
    // Posted to the frame: look again, once the activation or focus change that caused it is
    // over. wParam 1 acts even when the keys seem to be as they should.
    enum : UINT { WM_UPDATEHOTKEYS = WM_APP + 0x155 };
    // The frame itself or one of its docked panels.
    BOOL IsFrameWindow(HWND hWnd) const;

    // ---- printing (MainFramePrint.cpp): how the view's picture is placed on the page
    int m_nPrintScaleMode = 0;    // 0 screen size, 1 the page's width, 2 screen size x m_dPrintScale
    int m_nPrintSideMode = 0;     // 0 centred, 1 at the margins
    double m_dPrintScale = 1.0;
    float m_fLeftMarginCm = 1.0f; // from the page's left edge
    float m_fRightMarginCm = 1.0f; // from the page's top edge
    // The print mode dialog; OK takes the scale only in mode 2 and the margins only in side mode 1.
    afx_msg void OnPrintMode();
    // The toolbar's print: the print mode dialog, then the view's print.
    void PrintWithMode();
    // While a print preview shows, it and its bar fill the client below the title bar and the
    // other panels are hidden: TRUE when the layout was done so.
    BOOL RecalcPreviewLayout(const CRect& rcClient);
    void ShowPanelsAfterPreview();
    CArray<HWND, HWND> m_previewHidden;
    // ---- the pages and the file browser (MainFramePages.cpp)
    // The layer manager, page 0; null before the pages are made.
    CLayerView* LayerView() const;
    // Shown centred over the frame for the file type (0 designs, 1 layers, 2 grids, 3
    // outlines), marked open and on top.
    void ShowFileBrowser(int nFileType);
    CFileBrowserDialog* FileBrowser() const { return m_pFileBrowser; }
    BOOL FileBrowserOpen() const;
    // Whether the context menu of the layer tree checks "show all layers".
    int m_bShowAllLayers = 1;

    // Window state the view keeps here.
    CRect m_rcPicture;      // the view's client rectangle, as of its last paint
    HCURSOR m_hToolCursor;  // the cursor the view shows

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg LRESULT OnUpdateHotKeys(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    CFileBrowserDialog* m_pFileBrowser = nullptr;
    // The browser, made hidden; the pages of the page area.
    void CreateFileBrowser();
    void AddPages();
    void DestroyPages();
    // Over the frame and its panels while it is open, without taking the activation.
    void KeepBrowserOnTop();
    void ShowPage(int nPage);
    // Every docked panel that has a window, in the order they are shown.
    std::vector<CWnd*> Panels() const;
    // Each panel with a window and its rectangle of the last layout.
    std::vector<std::pair<CWnd*, CRect>> PanelSlots() const;
    static CRect NonReversed(const CRect& rc);
    // The panels and the tab control in OnCreate's order; the layout inside the panels.
    void CreatePanels();
    BOOL m_bHotKeysHeld = FALSE;
    // Registers or releases unless they are so already; bForce acts in any case.
    void HoldHotKeys(BOOL bHold, BOOL bForce);
    // From the panels' creation to the frame's end the frame watches the thread's windows.
    void StartHotKeys();
    void StopHotKeys();
    // Activation and focus changes of the thread, seen before they happen.
    static LRESULT CALLBACK HotKeyCbtHook(int nCode, WPARAM wParam, LPARAM lParam);
    static HHOOK s_hCbtHook;
    static CMainFrame* s_pHotKeyFrame;
    CProgressDialog* m_pProgress = nullptr;
    // What the bar showed when a texture took it over (nTotal 0: nothing), and the texture's
    // own count (bShown FALSE: too small to show).
    struct CSavedProgress {
        int nTotal, nDone;
        BOOL bShown;
        int nSteps, nStepsDone, nStepsOnBar;
    };
    std::vector<CSavedProgress> m_savedProgress;
    CFrameLayout m_layout;
    // Realises the view's palette; TRUE when entries changed (the frame is repainted then).
    BOOL RealiseViewPalette();
    // The layer counts the progress bar shows while a design is read.
    static BOOL LoadingLayers(int* pnTotal, int* pnRead);

    // The point list as the scene objects ask for it; registered while the frame lives.
    class CPointHooks : public CScenePoints {
    public:
        explicit CPointHooks(CMainFrame* pFrame) : m_pFrame(pFrame) {}
        CControlPoint* FindEqualPoint(const CControlPoint& p) const override;
        void AddPoint(CControlPoint* p) override { m_pFrame->AddPoint(p); }
        bool HasPoint(const CControlPoint* p) const override { return m_pFrame->HasPoint(p) != FALSE; }
        bool IsPointHeld(const CControlPoint* p) const override { return m_pFrame->IsPointHeld(p) != FALSE; }
        void DeletePoint(CControlPoint* p) override;

    private:
        CMainFrame* m_pFrame;
    } m_pointHooks;
    // The grid list and the cursor as grids and outlines ask for them.
    class CFrameHooks : public CSceneFrame {
    public:
        explicit CFrameHooks(CMainFrame* pFrame) : m_pFrame(pFrame) {}
        CFabricGrid* FindEqualGrid(const CFabricGrid& grid) const override;
        void AddGrid(CFabricGrid* pGrid) override { m_pFrame->AddGrid(pGrid); }
        void AddOutline(COutlinePart* pOutline) override { m_pFrame->AddOutline(pOutline); }
        void AddTopstitchLine(CTopstitchLine* pLine) override { m_pFrame->AddTopstitchLine(pLine); }
        void AddAdornment(CButtonAdornment* pButton) override { m_pFrame->AddAdornment(pButton); }
        CLayer* CurrentLayer() const override;
        void SetToolCursor(HCURSOR hCursor) override { m_pFrame->m_hToolCursor = hCursor; }
        void BeginProgress(int nSteps) override { m_pFrame->BeginTextureProgress(nSteps); }
        void StepProgress(int n) override { m_pFrame->StepTextureProgress(n); }
        void EndProgress() override { m_pFrame->EndTextureProgress(); }

    private:
        CMainFrame* m_pFrame;
    } m_frameHooks;

    // The index while a read runs (m_nIndexedReads above 0); a point leaving the list
    // rebuilds it.
    CPointIndex m_pointIndex;
    int m_nIndexedReads = 0;
    void ReindexPoints();

    void SetLightPosition(int i, float x, float y);
    void SwitchLight(int nSwitch, int on);
    // A new object of a single-object file, appended by add and read.
    template <class T> T* ReadNewObject(CFile* pFile, LPCTSTR lpszError, void (CMainFrame::*add)(T*));
};
