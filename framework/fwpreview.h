// The print preview: a view that takes the place of the frame's pane (the view, the MDI
// client or the splitter) while it shows printed pages, with a bar of its own in place of
// the frame's bars and menu. Each page is drawn once by the view's OnPrepareDC and OnPrint
// into a metafile of the printer and then shown scaled; the frame gets back its pane, bars
// and menu as they were when the preview closes. The preview has no document: commands reach
// only its own handlers while the view waits hidden.
#pragma once
#include "fwbar.h"
#include "fwview.h"

#include <map>

class CPreviewBar;

class CPreviewView : public CScrollView {
    DECLARE_DYNCREATE(CPreviewView)
public:
    CPreviewView();
    ~CPreviewView() override;

    // Starts the preview of pPrintView in its top-level frame; pInfo (new'ed, prepared by
    // OnPreparePrinting with a printer) belongs to the preview from now on. FALSE when the
    // preview could not be made (pInfo is deleted, the frame stays as it was).
    static BOOL PASCAL Start(CView* pPrintView, CPrintInfo* pInfo);
    // The preview shown in pFrame, or null.
    static CPreviewView* PASCAL FromFrame(CFrameWnd* pFrame);

    UINT GetCurrentPage() const { return m_nCurrentPage; }
    UINT GetPagesShown() const; // 1 or 2
    int GetZoomState() const { return m_nZoom; } // 0 whole pages, 1 and 2 larger
    // Whether page nPage exists (the view goes on printing it); asks the view once.
    BOOL HasPage(UINT nPage);
    CView* GetPrintView() const { return m_pPrintView; }
    CPrintInfo* GetPrintInfo() const { return m_pInfo; }

    void OnDraw(CDC* pDC) override;

    afx_msg void OnPreviewClose();
    afx_msg void OnPreviewPrint();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNumPageChange();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomIn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomOut(CCmdUI* pCmdUI);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();

protected:
    DECLARE_MESSAGE_MAP()

private:
    BOOL Open(CView* pPrintView, CPrintInfo* pInfo);
    void Close(BOOL bThenPrint);
    HENHMETAFILE PageMetafile(UINT nPage);
    void SetCurrentPage(UINT nPage);
    void SetZoom(int nZoom);
    CSize PageSize() const; // one page on the screen at the zoom
    void ShowPageNumber();
    void ReleasePages();

    CView* m_pPrintView;
    CPrintInfo* m_pInfo;
    CDC m_dcPrinter;
    CFrameWnd* m_pFrame;
    CPreviewBar* m_pBar;
    HWND m_hWndPane;     // the frame's pane, hidden while the preview shows
    CView* m_pOldActive; // the frame's active view before
    HMENU m_hMenu;       // the frame's menu, taken off meanwhile
    CPtrList m_hiddenBars;
    UINT m_nCurrentPage;
    UINT m_nPages; // shown at a time
    int m_nZoom;
    UINT m_nLastPage; // the last page that exists, once known (0: not yet)
    std::map<UINT, HENHMETAFILE> m_pages;
    BOOL m_bClosing;
};
