#include "ColorButton.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CColor_Button, CButton)

CColor_Button::CColor_Button() : m_crFace(0xE9D4C5), m_crText(0), m_crDisabled(0), m_nBevel(2) {}

BOOL CColor_Button::Attach(UINT nID, CWnd* pParent, COLORREF crFace, COLORREF crText, COLORREF crDisabled, int nBevel)
{
    if (pParent == nullptr || !SubclassDlgItem(nID, pParent))
        return FALSE;
    m_crFace = crFace;
    m_crText = crText;
    m_crDisabled = crDisabled;
    m_nBevel = nBevel;
    return TRUE;
}

void CColor_Button::DrawLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF cr)
{
    CPen pen(PS_SOLID, 1, cr);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(pOld);
}

void CColor_Button::DrawFrame(CDC* pDC, CRect rc, int nBevel)
{
    const int n = std::abs(nBevel);
    for (int c = 0; c < n; ++c) {
        COLORREF crLight, crDark;
        if (n == 1) {
            crLight = RGB(255, 255, 255);
            crDark = RGB(128, 128, 128);
        } else {
            const int l = 192 + 63 / (c + 1);
            const int d = 255 / (c + 2);
            crLight = PALETTERGB(l, l, l);
            crDark = PALETTERGB(d, d, d);
        }
        const COLORREF crTopLeft = nBevel > 0 ? crLight : crDark;
        COLORREF crBottomRight = nBevel > 0 ? crDark : crLight;
        if (nBevel < 0 && n > 1 && c == n - 1)
            crBottomRight = RGB(1, 1, 1);
        DrawLine(pDC, rc.left, rc.top, rc.right, rc.top, crTopLeft);
        DrawLine(pDC, rc.left, rc.top, rc.left, rc.bottom, crTopLeft);
        DrawLine(pDC, rc.left + 1, rc.bottom - 1, rc.right, rc.bottom - 1, crBottomRight);
        DrawLine(pDC, rc.right - 1, rc.top + 1, rc.right - 1, rc.bottom, crBottomRight);
        rc.DeflateRect(1, 1);
    }
}

void CColor_Button::DrawLabel(CDC* pDC, CRect rc, const CString& text, COLORREF cr) const
{
    const COLORREF crOld = pDC->SetTextColor(cr);
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(text, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(crOld);
}

void CColor_Button::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const UINT state = lpDIS->itemState;
    const CRect rc(lpDIS->rcItem);
    CRect rcFocus = rc;
    rcFocus.DeflateRect(4, 4);
    CString text;
    GetWindowText(text);
    if (text.GetLength() > 512)
        text = text.Left(512);

    pDC->FillSolidRect(&rc, m_crFace);
    DrawFrame(pDC, rc, m_nBevel);
    DrawLabel(pDC, rc, text, m_crText);

    if (state & ODS_FOCUS) {
        pDC->DrawFocusRect(&rcFocus);
        if (state & ODS_SELECTED) {
            pDC->FillSolidRect(&rc, m_crFace);
            DrawFrame(pDC, rc, -1);
            DrawLabel(pDC, rc, text, m_crText);
            pDC->DrawFocusRect(&rcFocus);
        }
    } else if (state & ODS_DISABLED) {
        DrawLabel(pDC, rc, text, m_crDisabled);
    }
}
