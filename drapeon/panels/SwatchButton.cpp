#include "SwatchButton.h"

void CSwatchButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect rc(lpDIS->rcItem);
    if (lpDIS->itemState & ODS_FOCUS) {
        CBrush focus(RGB(200, 0, 0));
        pDC->FrameRect(&rc, &focus);
        rc.DeflateRect(1, 1);
    }
    if (m_bHasColour)
        pDC->FillSolidRect(&rc, m_crValue);
    CBrush shadow(::GetSysColor(COLOR_BTNSHADOW));
    pDC->FrameRect(&rc, &shadow);
}
