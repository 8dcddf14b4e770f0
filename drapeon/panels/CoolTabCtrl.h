// The page area beside the 3D view: holds views and modeless dialogs as pages, sizes them to
// the page rectangle and shows one at a time. It draws no tabs; the selection panel's page
// buttons choose the page.
#pragma once
#include "fw.h"

class CCoolTabCtrl : public CWnd {
    DECLARE_DYNCREATE(CCoolTabCtrl)
public:
    enum { pageView = 0, pageDialog = 1 };
    struct Page {
        int nKind;
        CString strTitle;
        HICON hIcon;
        CWnd* pWnd;
    };

    CCoolTabCtrl();
    ~CCoolTabCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);
    BOOL AddView(const CRuntimeClass* pClass, CCreateContext* pContext, LPCTSTR lpszTitle);
    BOOL AddDialog(const CRuntimeClass* pClass, UINT nIDTemplate, LPCTSTR lpszTitle, UINT nIDIcon);
    void GetPageRect(CRect* pRect) const;
    void Layout();
    void SelectPage(int n);
    CWnd* GetPage(int n) const;
    int GetCurPage() const { return m_nCurPage; }
    int GetPageCount() const { return (int)m_pages.size(); }
    void UpdatePages();

    std::vector<Page> m_pages;
    int m_nCurPage;
    int m_nStyle;
    BOOL m_bEraseBack;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT nSide, LPRECT lpRect);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void MovePage(CWnd* pWnd) const;
};
