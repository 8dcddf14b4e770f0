// Frame windows: the window of a document (or of the program) with its menu,
// accelerators, control bars and views. Frames are made with new and delete themselves
// when their window goes (also when LoadFrame or Create fails).
//
// Command route: the active view (then its document and the document's template), the
// frame itself, then the application. Control bars and mini frames pass what they do not
// handle to the frame that owns them; an MDI frame offers a command to its active child
// frame first.
#pragma once
#include "fwres.h"
#include "fwview.h"

class CControlBar;
class CMiniFrameWnd;
class CReBar;

// Frame styles kept in the low word of the window style.
#define FWS_ADDTOTITLE 0x00008000L
#define FWS_PREFIXTITLE 0x00004000L
#define FWS_SNAPTOBARS 0x00002000L

// Control-bar styles (CControlBar::m_dwStyle; never reach the window's own style).
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_FLOAT_MULTI 0x0040L
#define CBRS_BORDER_3D 0x0080L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_SIZE_FIXED 0x0002L
#define CBRS_FLOATING 0x0001L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_ANY (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
#define CBRS_ALL 0x0040FFFFL
#define CBRS_NOALIGN 0x00000000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// Messages of the class library's frames and bars.
#define WM_SIZEPARENT 0x0361       // lParam: AFX_SIZEPARENTPARAMS*; a bar takes its share
#define WM_SETMESSAGESTRING 0x0362 // wParam: string id, or 0 and lParam the text
#define WM_RECALCPARENT 0x0368     // a bar asks its frame to lay out again
#define WM_RESTACKOWNED 0x0369     // the frame shows its owned windows over it again

struct AFX_SIZEPARENTPARAMS {
    HDWP hDWP;       // null when only asking
    RECT rect;       // what is left; each bar takes its part from an edge
    SIZE sizeTotal;  // what the bars took
    BOOL bStretch;   // bars stretch along their edge
};

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    static const CRect rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    // Menu, accelerators and icon of nIDResource, and the title from the string
    // nIDResource (the part before its first "\n").
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                        DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override; // deletes the frame
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- client, views and layout
    // Default: a view of pContext's view class with id AFX_IDW_PANE_FIRST.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // Places the bars along the edges and the pane AFX_IDW_PANE_FIRST in what is left. A
    // call while one runs (a bar resizing during the layout) returns at once.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE);
    virtual void ActivateFrame(int nCmdShow = -1);
    // Sends WM_INITIALUPDATE to the views, picks the active view and shows the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual CFrameWnd* GetActiveFrame() { return this; }
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();

    // Border space around the pane that others (in-place tools) may claim: borderGet gives
    // what the bars leave, borderRequest asks (always granted), borderSet keeps the margins
    // in m_rectBorder and lays out again.
    enum BorderCmd { borderGet = 1, borderRequest = 2, borderSet = 3 };
    virtual BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder);
    CRect m_rectBorder;

    // ---- title and menu
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
    // With FWS_ADDTOTITLE: "title - document" (FWS_PREFIXTITLE: "document - title").
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    void DelayUpdateFrameTitle() { m_nIdleFlags |= idleTitle; }
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    HMENU GetDefaultMenu() const { return m_hMenuDefault; }
    virtual HACCEL GetDefaultAccelerator();

    // ---- status line
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    virtual CWnd* GetMessageBar();
    // The status-line prompt of a command: its string up to the first "\n".
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    // ---- control bars
    void EnableDocking(DWORD dwDockStyle);
    // Docks at an edge: nDockBarID is AFX_IDW_DOCKBAR_TOP... or 0 for the first edge the
    // bar and the frame allow.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    // Floats the bar in a mini frame whose top-left corner is point (screen).
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID);
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    BOOL m_bAutoMenuEnable; // menu items without a handler are greyed
    int m_nWindow;          // number in the title when a document has several frames
    HMENU m_hMenuDefault;
    HACCEL m_hAccelTable;
    DWORD m_dwDockStyle;
    CPtrList m_listControlBars;

    enum IdleFlags { idleMenu = 1, idleTitle = 2, idleNotify = 4, idleLayout = 8 };
    UINT m_nIdleFlags;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnDropFiles(HDROP hDropInfo);
    afx_msg BOOL OnQueryEndSession();
    afx_msg LRESULT OnMenuSelect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRecalcParent(WPARAM wParam, LPARAM lParam);
    // Help on the frame's document (fwhelp.cpp): the frame's resource id.
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

protected:
    BOOL CreateFrame(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                     HWND hWndParent, HMENU hMenu, DWORD dwExStyle, CCreateContext* pContext);
    CCreateContext* ContextOf(LPCREATESTRUCT lpcs) const;
    CView* m_pViewActive;
    CString m_strTitle;
    UINT m_nIDHelp;
    UINT m_nIDTracking;
    BOOL m_bInRecalcLayout;
    DECLARE_MESSAGE_MAP()

private:
    friend class CControlBar;
    friend class CMiniFrameWnd;
    void NotifyFloatingBars(WPARAM wParam);
    // Under Wine without a window manager, raising the frame's X window can cover the windows
    // it owns (floating bars, panels) although the window list keeps them above it.
    void PostRestackOwned();
    void RestackOwnedWindows();
    BOOL m_bRestackPosted = FALSE;
};

// A small tool-window frame; the frames use one for each floating control bar.
#define MFS_SYNCACTIVE 0x00000100L
#define MFS_4THICKFRAME 0x00000200L
#define MFS_THICKFRAME 0x00000400L
#define MFS_MOVEFRAME 0x00000800L
#define MFS_BLOCKSYSMENU 0x00001000L

class CMiniFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMiniFrameWnd)
public:
    CMiniFrameWnd();
    virtual BOOL Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd = nullptr, UINT nID = 0);
    // Sizes the frame around its floating bar.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // What the mini frame does not handle goes to the frame that owns it.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg void OnClose();

    CControlBar* m_pFloatingBar; // the bar it carries, if any
    CFrameWnd* m_pOwnerFrame;

protected:
    DECLARE_MESSAGE_MAP()
};
