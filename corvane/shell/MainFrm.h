// The main frame of the style drawing program: two toolbars in a rebar, the status bar
// with its progress control, the floating toolbox with the colour boxes under it, the
// panels at the right screen edge, the subclassed MDI client, and the state that every
// style view shares (current tool, colours, switches, print settings).
#pragma once
#include "CorvaneMessages.h"
#include "ColorManageDlg.h"
#include "FgBgDlg.h"
#include "MdiClientBg.h"
#include "ToolBox.h"

class CAdjustParamBar;
class CPaletteDlg;
class CSelectFabricDlg;
class CCorvaneView;
class CFabricDesignDlg;

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    CAdjustParamBar* m_pParamBar;
    CPaletteDlg* m_pPalette;
    CSelectFabricDlg* m_pFabricBar;
    CToolBox m_wndToolBox;
    CStatusBar m_wndStatusBar;
    CProgressCtrl m_wndProgress;
    CPoint m_ptStampSource;
    BOOL m_bStampSource;
    HCURSOR m_hToolCursor;
    int m_nPenKind;
    int m_nCurTool; // DrawTool, -1 for none
    int m_nNozzle;
    BOOL m_bCutMode;
    BOOL m_bLinkageGrid;
    int m_nNewWidth;
    int m_nNewHeight;
    int m_nNewUnit;
    float m_fTopEdge;
    float m_fLeftEdge;
    int m_nEdgeMode;
    int m_nPrintMode;
    double m_dPrintScale;
    COLORREF m_crBackground;
    COLORREF m_crForeground;
    CFgBgDlg m_wndFgBg;
    CColorManageDlg m_wndColorManage;
    CCorvaneView* m_pActiveView;
    CCorvaneView* m_pStampView;
    CToolBar m_wndToolBar;
    CToolBar m_wndGridBar;
    CReBar m_wndReBar;
    CString m_strImageExt;
    int m_nImageFilter;
    CMdiClientBg m_wndMdiClient;
    // The fabric design bar, made once and hidden until its command shows it.
    CFabricDesignDlg* m_pFabricDesign;

    // The screen point the toolbox floats at: below the frame's caption and menu.
    static CPoint ToolBoxHome();
    // The colour boxes go with the toolbox: made again (showing the drawing colours) and
    // placed under it, or destroyed.
    void ShowColorBoxes();
    void DestroyColorBoxes();
    void PlaceColorBoxes();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg LRESULT OnIdleUpdate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCustomizeTools();
    afx_msg void OnSystemTools();
    afx_msg void OnUpdateSystemTools(CCmdUI* pCmdUI);
    afx_msg void OnAdjustParameters();
    afx_msg void OnUpdateAdjustParameters(CCmdUI* pCmdUI);
    afx_msg void OnPalette();
    afx_msg void OnUpdatePalette(CCmdUI* pCmdUI);
    afx_msg void OnFabricChoice();
    afx_msg void OnColorManagement();
    afx_msg void OnUpdateColorManagement(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFabricChoice(CCmdUI* pCmdUI);
    afx_msg LRESULT OnShowFabricBar(WPARAM wParam, LPARAM lParam);
    afx_msg void OnViewToolBars();
    afx_msg void OnUpdateViewToolBars(CCmdUI* pCmdUI);
    afx_msg void OnGetInputSource();
    afx_msg void OnUpdateGetInputSource(CCmdUI* pCmdUI);
    afx_msg void OnCutMode();
    afx_msg void OnUpdateCutMode(CCmdUI* pCmdUI);
    afx_msg void OnLinkageGrid();
    afx_msg void OnUpdateLinkageGrid(CCmdUI* pCmdUI);
    afx_msg LRESULT OnSetDrawColor(WPARAM wParam, LPARAM lParam);
    // Opening styles (MainFrmFiles.cpp).
    afx_msg void OnOpenLibrary(UINT nID);
    afx_msg void OnReadImageFile();
    afx_msg void OnScanningInput();
    afx_msg void OnDropFiles(HDROP hDropInfo);
    // The fabric design bar and the print settings (MainFrmFabricDesign.cpp, MainFrmPrint.cpp).
    afx_msg void OnFabricDesign();
    afx_msg void OnUpdateFabricDesign(CCmdUI* pCmdUI);
    afx_msg void OnPlotSettings();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateBars();
    void CreatePanels();
    void PlaceProgress();
    BOOL m_bToolBoxLifted;
};
