// CGridEditBox: the edit box over one cell in which its text is edited in place. It takes the
// keyboard focus, and when it loses it tells the grid the text and the key that ended the
// edit (CGridEditNotify), closes and deletes itself; the grid keeps no pointer to it.
#pragma once
#include "GridCell.h"

class CGridCtrl;

// The control id of the in-place editor.
#define IDC_GRID_EDIT 8

// GN_ENDEDIT of the editor: the text in item.strText, the key that ended the edit (0 when the
// focus simply went elsewhere) in item.lParam.
struct CGridEditNotify {
    NMHDR hdr;
    CGridCellItem item;
};

class CGridEditBox : public CEdit {
public:
    // Creates the box over rect (the grid's client coordinates) and gives it the focus.
    // nFirstKey is what started the edit: VK_LBUTTON (the mouse) or VK_RETURN keep the text
    // with the caret at its end, VK_BACK removes its last character, the keys from the blank
    // to the arrows select it, any other character replaces it. Without a window (check
    // m_hWnd) nothing further happens and the caller deletes the object.
    CGridEditBox(CGridCtrl* pGrid, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                 const CString& strInitText, UINT nFirstKey);

    // Reports the text once and closes the box.
    void EndCellEdit();
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    void EndWith(UINT nKey);
    void GrowToText();

    int m_nRow;
    int m_nCol;
    CString m_strInitText;
    UINT m_nLastChar; // the key that ended the edit
    BOOL m_bExitOnArrows;
    CGridCtrl* m_pGrid;
    BOOL m_bEnded;
};
