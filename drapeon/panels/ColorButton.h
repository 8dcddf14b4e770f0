// The owner-drawn push button of the program's dialogs: a flat face and a bevelled frame
// of one or more rings, sunken while it is pressed.
#pragma once
#include "fw.h"

class CColor_Button : public CButton {
    DECLARE_DYNAMIC(CColor_Button)
public:
    CColor_Button();

    BOOL Attach(UINT nID, CWnd* pParent, COLORREF crFace, COLORREF crText, COLORREF crDisabled, int nBevel);
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

    // The frame of |nBevel| rings, from the outside in; negative draws it sunken.
    static void DrawFrame(CDC* pDC, CRect rc, int nBevel);

    COLORREF m_crFace;
    COLORREF m_crText;
    COLORREF m_crDisabled;
    int m_nBevel;

private:
    static void DrawLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF cr);
    void DrawLabel(CDC* pDC, CRect rc, const CString& text, COLORREF cr) const;
};
