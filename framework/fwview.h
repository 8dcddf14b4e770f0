// Views: windows that show a document. A view is made from its run-time class by a frame,
// a splitter or any parent window (CreateObject, then Create with a CCreateContext that
// names the document), joins the document in WM_CREATE, routes commands to it, and deletes
// itself when its window goes.
#pragma once
#include "fwctrl.h"
#include "fwdoc.h"
#include "fwprint.h"

class CPreviewView;

#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

// Sent to every view of a frame once the frame and its views exist.
#define WM_INITIALUPDATE 0x0364

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // A border becomes a sunken edge; a null class is the library's view class.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override; // deletes the view

    virtual void OnDraw(CDC* pDC) = 0;
    // While printing, the default ends the job after page 1 when the page count is unknown.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    // Default: OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();
    // Default: repaint the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // Default: the view that becomes active takes the focus when its frame is active.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd) {}
    // ---- printing (fwprint.cpp, fwpreview.cpp; the protocol is in fwprint.h)
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) { return FALSE; }
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    // Default: OnDraw.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    // The preview is closing; the default calls OnEndPrinting.
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView);
    // The print dialog, or the default printer for direct printing and the preview; FALSE
    // (after the library's message) without a printer, or when the user cancelled.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // ID_FILE_PRINT and ID_FILE_PRINT_DIRECT (told apart by the command being handled), and
    // ID_FILE_PRINT_PREVIEW; a view lists those it offers in its message map.
    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();
    // The same with the form given.
    void PrintDocument(BOOL bDirect);
    // The frame whose active view this view can be: the nearest frame above it with nothing
    // but splitters in between; null for a view inside another kind of window (tab pages,
    // dialogs), which then never becomes a frame's active view.
    CFrameWnd* GetActivationFrame() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    // Makes the view its activation frame's active view; any other parent is left alone.
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

protected:
    CDocument* m_pDocument;
    DECLARE_MESSAGE_MAP()
    friend class CDocument;
};

// A view that scrolls over a document of a fixed size, in MM_TEXT: positions and sizes are
// pixels, and OnPrepareDC moves the origin so that OnDraw paints in document coordinates.
class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView();

    static const SIZE sizeDefault;
    // sizeDefault gives a tenth of the total per page and a tenth of the page per line.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const { return GetScrollPosition(); }
    // Clamped to the scroll range.
    void ScrollToPosition(POINT pt);
    CSize GetTotalSize() const { return m_totalLog; }
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // A scroll-bar code (SB_...) in the low byte for horizontal, high byte for vertical
    // (0xFF: none); bDoScroll FALSE only asks whether it would scroll.
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

protected:
    void UpdateBars();
    int m_nMapMode;
    CSize m_totalLog;
    CSize m_pageDev;
    CSize m_lineDev;
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bInsideUpdate;
};

// A view that is a list control (report, icon and list styles): GetListCtrl gives the
// control, and notifications the parent reflects reach the view's ON_NOTIFY_REFLECT entries.
class CListView : public CView {
    DECLARE_DYNCREATE(CListView)
public:
    CListView();
    ~CListView() override;
    CListCtrl& GetListCtrl() const;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC*) override {}
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()

private:
    mutable CListCtrl m_wndList; // shares the view's window, never owns it
};
