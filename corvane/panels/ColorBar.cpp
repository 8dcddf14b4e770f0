#include "ColorBar.h"

#include "CorvaneMessages.h"

BEGIN_MESSAGE_MAP(CColorBar, CColorBarBase)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
const COLORREF kMarkerFace = 0xC0C0C0;
} // namespace

CColorBar::CColorBar() : CColorBarBase(WM_BARVALUECHANGED, WM_BARRELEASED) {}

BOOL CColorBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CColorBar::OnPaint()
{
    CPaintDC dc(this);
    DrawMarker(&dc);
    const RECT& g = m_rcGradient;
    CPen black(PS_SOLID, 1, RGB(0, 0, 0)), white(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* pOld = dc.SelectObject(&black);
    dc.MoveTo(g.left - 1, g.bottom + 1);
    dc.LineTo(g.left - 1, g.top - 1);
    dc.LineTo(g.right + 1, g.top - 1);
    dc.SelectObject(&white);
    dc.LineTo(g.right + 1, g.bottom + 1);
    dc.LineTo(g.left - 1, g.bottom + 1);
    dc.SelectObject(pOld);
    DrawGradient(&dc);
}

void CColorBar::DrawMarker(CDC* pDC) { DrawMarkerStrip(pDC, kMarkerFace, 6); }
