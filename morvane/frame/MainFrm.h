// The main frame: the database tree and the item list side by side in a static splitter, a
// toolbar and a status bar, the window title from driver.text, and the program's commands.
#pragma once
#include "dialogs/CreateStyleDlg.h"
#include "dialogs/CreateStyleStepsDlg.h"
#include "dialogs/DeleteStyleDlg.h"
#include "dialogs/SearchStyleDlg.h"
#include "dialogs/SetSizesDlg.h"
#include "fw.h"

class CLeftView;
class CMorvaneView;
class CDatabaseTreeCtrl;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // Pane (0,0) and pane (0,1); null before they exist.
    CLeftView* GetLeftView() const;
    CMorvaneView* GetListView() const;
    CDatabaseTreeCtrl* GetTree() const;

    // The list pane shows the tree's selection again.
    void FillList();

    // "<program>-><driver.text>", or a tab and the program's name without that file.
    static CString MainTitle();

    // Whether Add Style may open the style creation dialog: not without a style index, and
    // not once the index has grown to 64 KiB, which Notepad can no longer edit (a warning).
    BOOL StyleIndexHasRoom();

    // The size-names dialog, run by Set sizes and by the style creation steps.
    CSetSizesDlg& GetSetSizesDlg() { return m_dlgSetSizes; }
    CCreateStyleDlg& GetCreateStyleDlg() { return m_dlgCreateStyle; }
    CDeleteStyleDlg& GetDeleteStyleDlg() { return m_dlgDeleteStyle; }

    // The style search, whose hits of the last search the item list shows.
    CSearchStyleDlg& GetSearchStyleDlg() { return m_dlgSearchStyle; }

    // Checks one style for command 101, without the closing message of command 144.
    void RepairStyle(LPCTSTR lpszStyleFolder, LPCTSTR lpszStyleName, LPCTSTR lpszStyleType);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnAddTypes();
    afx_msg void OnSetSizes();
    afx_msg void OnAddPatternType();
    afx_msg void OnSetSpecList();
    afx_msg void OnEditTemplateType();
    afx_msg void OnEditPosition();
    afx_msg void OnMakeSpecTable();
    afx_msg void OnSetSpecTable();
    afx_msg void OnDeleteType();
    afx_msg void OnDeleteMarker();
    afx_msg void OnSort();
    afx_msg void OnPrevious();
    afx_msg void OnSortByTime();
    afx_msg void OnSetCurrentStyle();
    afx_msg void OnRefresh();
    afx_msg void OnViewStyle(UINT nID);
    afx_msg void OnUpdateViewStyle(CCmdUI* pCmdUI);
    afx_msg void OnViewArrange();
    afx_msg void OnUpdateViewArrange(CCmdUI* pCmdUI);

    // Checking and repairing styles, deleting a piece, the cloth library (StyleRepairCommands.cpp).
    afx_msg void OnRepairStyle();
    afx_msg void OnRepairAllStyles();
    afx_msg void OnDeletePiece();
    afx_msg void OnClothLibrary();
    // The check of one style: its size names, then the piece-name table of each pattern type.
    // FALSE when it ended before the pattern types were read.
    BOOL CheckStyleFiles(const CString& strFolder, LPCTSTR lpszMissingSuffix);

    // Exporting and importing styles (StyleTransferCommands.cpp).
    afx_msg void OnExportStyle();
    afx_msg void OnImportStyle();
    // Select Current Style and Search Style (CurrentStyleCommands.cpp).
    afx_msg void OnSelectCurrentStyle();
    afx_msg void OnSearchStyle();

    // Creating and deleting styles (StyleCreationCommands.cpp).
    afx_msg void OnAddStyle();
    afx_msg void OnDeleteStyle();
    afx_msg void OnAddStyleOrderly();
    // Exporting and importing markers (MarkerTransferCommands.cpp).
    afx_msg void OnExportMarker();
    afx_msg void OnImportMarker();

    DECLARE_MESSAGE_MAP()

    CCreateStyleDlg m_dlgCreateStyle;
    CSetSizesDlg m_dlgSetSizes;
    CSearchStyleDlg m_dlgSearchStyle;
    CDeleteStyleDlg m_dlgDeleteStyle;
    CCreateStyleStepsDlg m_dlgCreateSteps;
    CSplitterWnd m_wndSplitter;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
};

// The program's main frame, null while there is none.
CMainFrame* MorvaneMainFrame();
