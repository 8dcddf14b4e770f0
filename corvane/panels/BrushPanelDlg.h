// The brush panel on the palette's "Paintbrush" page: up to eight brushes in two rows of
// four cells. A click selects the brush the painting tools use, a click on an empty cell
// makes a new brush in the Brush Option dialog, a double click edits one. The brushes live
// in memory only: every start shows the eight round brushes of the panel's initialisation.
#pragma once
#include "BrushEntry.h"

#include <set>

class CBrushPanelDlg : public CDialog {
public:
    CBrushPanelDlg();

    BOOL Create(CWnd* pParent);
    // The painting tools' brush: entry m_nCurBrush, or null while there is none.
    const BrushEntry* CurrentBrush() const;

    // Cell rectangles of the client area: for painting and hit tests, and for the frame.
    CRect CellRect(int nIndex) const;
    CRect FrameRect(int nIndex) const;
    // The cell of a point of the click area, -1 when none holds it; FALSE outside the area.
    BOOL InClickArea(CPoint point) const;
    int CellAt(CPoint point) const;

    void DrawCell(CDC* pDC, const CRect& rcCell, int nIndex);
    void DrawSelectionFrame(CDC* pDC);

    int m_nCurBrush;
    CArray<BrushEntry, const BrushEntry&> m_aBrushes;
    int m_nFramedBrush;
    CRect m_rcCell;

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // Brushes whose file could not be scaled or turned, told once each: a box per paint
    // would paint the cell again and box again.
    std::set<CString> m_failedBrushes;
};

// The key under which a bitmap brush's failure was told.
CString BrushFailureKey(const BrushEntry& brush);
