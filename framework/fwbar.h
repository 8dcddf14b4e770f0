// Control bars: windows along an edge of a frame (toolbars, the status bar, dialog bars,
// rebars), or floating in a mini frame. The frame lays them out (WM_SIZEPARENT), updates
// them in idle time through its command route (CCmdUI), and shows or hides them with the
// View commands (OnBarCheck). A bar is made by its owner, usually as a member of the frame.
#pragma once
#include "fwframe.h"

// nMode of CalcDynamicLayout.
#define LM_STRETCH 0x01
#define LM_HORZ 0x02
#define LM_MRUWIDTH 0x04
#define LM_HORZDOCK 0x08
#define LM_VERTDOCK 0x10
#define LM_LENGTHY 0x20
#define LM_COMMIT 0x40

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
protected:
    CControlBar();

public:
    ~CControlBar() override;

    // Size of the bar along an edge (bHorz: top or bottom); bStretch fills the edge.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual CSize CalcDynamicLayout(int nLength, DWORD nMode);
    // Idle time: enable, check and name the bar's items through pTarget's command route.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;

    DWORD GetBarStyle() const { return m_dwStyle; }
    // Styles may change after creation (tooltips, fly-by, gripper): OnBarStyleChange follows.
    void SetBarStyle(DWORD dwStyle);
    virtual void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle);
    // The edges the bar may dock at (CBRS_ALIGN_...); 0 keeps it floating.
    void EnableDocking(DWORD dwDockStyle);
    BOOL IsFloating() const;
    BOOL IsVisible() const;
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    CRect GetBorders() const { return CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder); }
    virtual int GetCount() const { return 0; }

    // The bar's own maps first, then the frame that owns it.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override; // deletes bars with m_bAutoDelete

    BOOL m_bAutoDelete;
    DWORD m_dwDockStyle;

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcCalcSizeMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();

protected:
    // Records the owner frame and splits dwStyle into the bar's styles (kept) and the
    // window's (returned).
    DWORD PrepareBar(CWnd* pParentWnd, DWORD dwStyle);
    // Joins the owner frame's list of bars once the window exists.
    void RegisterWithSite();
    // size, filling the edge (32767) along its side when bStretch.
    static CSize Stretched(CSize size, BOOL bStretch, BOOL bHorz);
    // Width of the gripper drawn at the leading edge, 0 when there is none.
    int GripperSize() const;

    CFrameWnd* m_pDockSite;
    DWORD m_dwStyle;
    int m_cxLeftBorder;
    int m_cxRightBorder;
    int m_cyTopBorder;
    int m_cyBottomBorder;
    DECLARE_MESSAGE_MAP()

private:
    friend class CFrameWnd;
    friend class CReBar;
};

// A control bar made from a dialog template: its controls send their commands to the
// bar's own map first, then along the owner frame's route. With CBRS_TOOLTIPS each control
// shows the tip of its string (the part after "\n"), with CBRS_FLYBY the frame's status line
// shows its prompt while the mouse is over it.
class CDialogBar : public CControlBar {
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    HWND GetToolTips() const { return m_hWndTips; }
    // nStyle: the CBRS_ edge and styles (and WS_VISIBLE); the template's own styles are
    // made those of a child window.
    virtual BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID);
    virtual BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // Frame accelerators first, then the dialog keys (Tab, arrows) of the bar.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CSize m_sizeDefault; // the template's size

protected:
    DECLARE_MESSAGE_MAP()

private:
    void MakeToolTips();
    void TrackFlyBy(const MSG* pMsg);
    void SetFlyBy(UINT nID);
    HWND m_hWndTips;
    UINT m_nFlyByID;
};

// A rebar: bands holding other bars (toolbars, dialog bars), each with its gripper.
class CReBar : public CControlBar {
    DECLARE_DYNAMIC(CReBar)
public:
    CReBar();
    BOOL Create(CWnd* pParentWnd, DWORD dwCtrlStyle = RBS_BANDBORDERS,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                UINT nID = AFX_IDW_REBAR);
    // A band holding pBar, sized to it; pbmp is its background.
    BOOL AddBar(CWnd* pBar, LPCTSTR pszText = nullptr, CBitmap* pbmp = nullptr,
                DWORD dwStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);
    BOOL AddBar(CWnd* pBar, COLORREF clrFore, COLORREF clrBack, LPCTSTR pszText = nullptr,
                DWORD dwStyle = RBBS_GRIPPERALWAYS);
    int GetBandCount() const { return (int)::SendMessageW(m_hWnd, RB_GETBANDCOUNT, 0, 0); }
    // The band holding pBar, or -1.
    int FindBand(CWnd* pBar) const;
    BOOL ShowBand(CWnd* pBar, BOOL bShow);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {} // the bands' bars update themselves

    afx_msg void OnHeightChange(NMHDR* pNMHDR, LRESULT* pResult);

protected:
    BOOL InsertBand(CWnd* pBar, REBARBANDINFOW& rbbi, LPCTSTR pszText);
    DECLARE_MESSAGE_MAP()
};
