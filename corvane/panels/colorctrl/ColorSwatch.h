// A static control that shows one colour over its whole client area. A click sends
// WM_SWATCHCLICKED and a double click WM_PICKCOLOR to the parent (the template gives the
// static SS_NOTIFY, else it sees no clicks).
#pragma once
#include "SwatchMessages.h"
#include "fw.h"

class CColorSwatch : public CStatic {
public:
    CColorSwatch();
    void SetColor(COLORREF crColor);

    COLORREF m_crColor;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
