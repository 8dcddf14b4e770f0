#include "ColorBar.h"

#include "ColourMessages.h"

BEGIN_MESSAGE_MAP(CColorBar, CColorBarBase)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CColorBar::CColorBar() : CColorBarBase(WM_BARVALUECHANGED, WM_BARRELEASED), m_nKind(kindPlain) {}

BOOL CColorBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int bHorizontal, int nKind)
{
    m_nKind = nKind;
    return CColorBarBase::Create(dwStyle, rect, pParentWnd, nID, bHorizontal != 0);
}

BOOL CColorBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, kPanelColour);
    return TRUE;
}

void CColorBar::OnPaint()
{
    CPaintDC dc(this);
    DrawMarker(&dc);
    // Sunken, one pixel outside the gradient.
    const RECT& g = m_rcGradient;
    CPen black(PS_SOLID, 1, RGB(0, 0, 0)), white(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* pOld = dc.SelectObject(&black);
    dc.MoveTo(g.left - 1, g.bottom);
    dc.LineTo(g.left - 1, g.top - 1);
    dc.LineTo(g.right, g.top - 1);
    dc.SelectObject(&white);
    dc.MoveTo(g.right, g.top - 1);
    dc.LineTo(g.right, g.bottom);
    dc.LineTo(g.left - 2, g.bottom);
    dc.SelectObject(pOld);
    if (m_nKind != kindPlain)
        DrawGradient(&dc);
}

void CColorBar::DrawMarker(CDC* pDC) { DrawMarkerStrip(pDC, kPanelColour, 8); }
