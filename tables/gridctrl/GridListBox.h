// CGridListBox: the drop-down list over one cell of a kind-2 column. The grid fills it through
// WM_GRIDFILLLIST; the choice goes to the grid's parent as a CGridEditNotify (the text and the
// item data) once, and the list then closes and deletes itself. The grid keeps no pointer to it.
#pragma once
#include "GridCell.h"

class CGridCtrl;

#define IDC_GRID_LIST 7
// wParam the column, lParam the CListBox* to fill.
#define WM_GRIDFILLLIST (WM_USER + 1000)

class CGridListBox : public CListBox {
public:
    // Creates the list under the cell, five rows deep, lets the grid fill it, selects the
    // first item beginning with the cell text and takes the focus. Without a window (check
    // m_hWnd) nothing further happens and the caller deletes the object.
    CGridListBox(CGridCtrl* pGrid, CRect rect, int nAlign, int nRow, int nCol, const CString& strInitText,
                 UINT nFirstKey);

    // Reports the choice once and closes the list.
    void EndChoice();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int m_nVisibleRows;
    CString m_strInitText;
    int m_nRow;
    int m_nCol;
    UINT m_nEndKey;
    BOOL m_bExitOnArrows;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    CGridCtrl* m_pGrid;
    BOOL m_bEnded;
};
