#include "ColorSwatch.h"

BEGIN_MESSAGE_MAP(CColorSwatch, CStatic)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CColorSwatch::CColorSwatch() : m_crColor(0) {}

void CColorSwatch::SetColor(COLORREF crColor)
{
    m_crColor = crColor;
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

void CColorSwatch::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CPen pen(PS_SOLID, 1, m_crColor);
    CBrush brush(m_crColor);
    CPen* pOldPen = dc.SelectObject(&pen);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    dc.Rectangle(&rc);
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
}

void CColorSwatch::OnLButtonDown(UINT nFlags, CPoint point)
{
    GetParent()->SendMessage(WM_SWATCHCLICKED, 0, (LPARAM)m_hWnd);
    CStatic::OnLButtonDown(nFlags, point);
}

void CColorSwatch::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    GetParent()->SendMessage(WM_PICKCOLOR, (WPARAM)m_hWnd, (LPARAM)m_crColor);
    CStatic::OnLButtonDblClk(nFlags, point);
}
