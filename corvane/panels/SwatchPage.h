// The swatch page on the palette's "Stylebook" page: 14 x 8 colour cells of the program's
// swatch table. A click (or a drag over the cells) makes a cell's colour the foreground
// colour; a double click edits the cell in the colour picker. The table is read from
// SwatchColor.dat when the page is made and written back when its window goes.
#pragma once
#include "fw.h"

class CPaletteDlg;

class CSwatchPage : public CDialog {
public:
    CSwatchPage();

    BOOL Create(CPaletteDlg* pPalette);
    // The cell under a point of the client area, FALSE when there is none.
    BOOL HitTest(CPoint point, int* pnColumn, int* pnRow) const;

    COLORREF m_crPicked;
    int m_nCellHeight;
    int m_nCellWidth;
    BOOL m_bDragging;
    HCURSOR m_hCursor;
    // A cell is being edited in a picker: a switch to the other picker comes back here.
    BOOL m_bPicking;
    struct LastDblClk {
        CPoint m_pt;
        UINT m_nFlags;
    } m_ptLastDblClk;

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnPickColor(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void TakeCellSize();
    void HandToPalette(COLORREF cr);
    CPaletteDlg* m_pPalette;
};
