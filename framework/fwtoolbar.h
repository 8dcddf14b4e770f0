// CToolBar over the common toolbar control: buttons from the toolbar resource (type 241,
// see cmake/tavo.cmake) and the bitmap of the same id, tooltips and status-line prompts
// from the string table ("prompt\ntip"), enabled and checked by update handlers.
#pragma once
#include "fwbar.h"

// Button styles: the control's style in the low word, its state in the high word (with
// TBBS_DISABLED standing for a cleared "enabled" state).
#define TBBS_BUTTON MAKELONG(TBSTYLE_BUTTON, 0)
#define TBBS_SEPARATOR MAKELONG(TBSTYLE_SEP, 0)
#define TBBS_CHECKBOX MAKELONG(TBSTYLE_CHECK, 0)
#define TBBS_GROUP MAKELONG(TBSTYLE_GROUP, 0)
#define TBBS_CHECKGROUP (TBBS_GROUP | TBBS_CHECKBOX)
#define TBBS_DROPDOWN MAKELONG(TBSTYLE_DROPDOWN, 0)
#define TBBS_CHECKED MAKELONG(0, TBSTATE_CHECKED)
#define TBBS_PRESSED MAKELONG(0, TBSTATE_PRESSED)
#define TBBS_DISABLED MAKELONG(0, TBSTATE_ENABLED)
#define TBBS_INDETERMINATE MAKELONG(0, TBSTATE_INDETERMINATE)
#define TBBS_HIDDEN MAKELONG(0, TBSTATE_HIDDEN)
#define TBBS_WRAPPED MAKELONG(0, TBSTATE_WRAP)

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    // dwCtrlStyle: TBSTYLE_FLAT and the like; dwStyle: window and CBRS_ styles
    // (CBRS_TOOLTIPS, CBRS_FLYBY, CBRS_GRIPPER, CBRS_SIZE_DYNAMIC ...).
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);

    // Buttons of the toolbar resource and images of the bitmap with the same id.
    BOOL LoadToolBar(LPCTSTR lpszResourceName);
    BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCE(nIDResource)); }
    // Images in a row, each m_sizeImage wide; light grey (192, 192, 192) is transparent.
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
    BOOL SetBitmap(HBITMAP hbmImageWell);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    void SetHeight(int cyHeight);
    // ID_SEPARATOR makes a separator; a null array makes nIDCount separators to be set with
    // SetButtonInfo. Images are numbered along the buttons.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int GetCount() const override;
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    // TBBS_WRAPPED ends a row after the button (columns of a floating toolbox).
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);

    // The box of the buttons as the control places them; rows are the program's
    // (TBBS_WRAPPED), kept also when the bar floats.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // CBRS_TOOLTIPS turns the buttons' tips on and off.
    void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle) override;

    CSize m_sizeButton;
    CSize m_sizeImage;

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM, LPARAM);
    afx_msg void OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);

protected:
    // Replaces button nIndex (the control cannot turn a separator into a button in place).
    void PutButton(int nIndex, UINT nID, UINT nStyle, int iImage);
    void SetFlyBy(UINT nID);
    void LayoutChanged();
    CImageList m_images;
    UINT m_nFlyByID; // button under the mouse whose prompt shows, 0 for none
    DECLARE_MESSAGE_MAP()
};
