#include "HandleTracker.h"

#include "resource.h"

namespace {
int Round(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

RECT Device(const RECT& rc, int nScrollX, int nScrollY, double dZoom)
{
    return RECT{Round(dZoom * rc.left - nScrollX), Round(dZoom * rc.top - nScrollY), Round(dZoom * rc.right - nScrollX),
                Round(dZoom * rc.bottom - nScrollY)};
}
} // namespace

CHandleTracker::CHandleTracker() : m_rect{0, 0, 0, 0}, m_grips{}, m_nGrips(0) {}

CHandleTracker::CHandleTracker(int left, int top, int right, int bottom) : CHandleTracker()
{
    SetRect(left, top, right, bottom);
}

CHandleTracker::~CHandleTracker() = default;

void CHandleTracker::SetRect(int left, int top, int right, int bottom)
{
    m_rect = RECT{left, top, right, bottom};
    const int mx = (left + right) / 2, my = (top + bottom) / 2;
    const POINT at[8] = {{left, top}, {mx, top}, {right, top}, {right, my}, {right, bottom}, {mx, bottom}, {left, bottom},
                         {left, my}};
    for (int i = 0; i < 8; i++)
        m_grips[i] = RECT{at[i].x - 4, at[i].y - 4, at[i].x + 4, at[i].y + 4};
    m_nGrips = 8;
}

int CHandleTracker::HitTest(int x, int y) const
{
    const POINT pt = {x, y};
    for (int i = 0; i < m_nGrips; i++) {
        if (::PtInRect(&m_grips[i], pt))
            return i + 1;
    }
    return PtInRect(x, y) ? 9 : 0;
}

BOOL CHandleTracker::PtInRect(int x, int y) const
{
    const POINT pt = {x, y};
    return ::PtInRect(&m_rect, pt);
}

namespace {
// Adds (by parity) the one-pixel band inside the rectangle to the region: inverting the
// region once inverts each band as often as it was added.
void AddFrame(CRgn& rgn, const RECT& rc)
{
    CRect outer(rc);
    outer.NormalizeRect();
    CRect inner = outer;
    inner.DeflateRect(1, 1);
    CRgn band, hole;
    band.CreateRectRgnIndirect(&outer);
    if (inner.left < inner.right && inner.top < inner.bottom) {
        hole.CreateRectRgnIndirect(&inner);
        band.CombineRgn(&band, &hole, RGN_DIFF);
    }
    rgn.CombineRgn(&rgn, &band, RGN_XOR);
}
} // namespace

void CHandleTracker::Draw(CDC* pDC, int nScrollX, int nScrollY, double dZoom, const RECT* pNew)
{
    if (pDC == nullptr)
        return;
    CRgn frames;
    frames.CreateRectRgn(0, 0, 0, 0);
    AddFrame(frames, Device(m_rect, nScrollX, nScrollY, dZoom));
    for (int i = 0; i < m_nGrips; i++)
        AddFrame(frames, Device(m_grips[i], nScrollX, nScrollY, dZoom));
    if (pNew != nullptr) {
        SetRect(pNew->left, pNew->top, pNew->right, pNew->bottom);
        AddFrame(frames, Device(m_rect, nScrollX, nScrollY, dZoom));
        for (int i = 0; i < m_nGrips; i++)
            AddFrame(frames, Device(m_grips[i], nScrollX, nScrollY, dZoom));
    }
    // Inside the DC's own clip (a paint DC's update region) only, which stays as it was.
    const int nSaved = pDC->SaveDC();
    pDC->SetViewportOrg(-nScrollX, -nScrollY);
    if (pDC->SelectClipRgn(&frames, RGN_AND) != NULLREGION) {
        CRect rcClip;
        pDC->GetClipBox(&rcClip);
        CBrush* pOld = pDC->SelectObject(CDC::GetHalftoneBrush());
        pDC->PatBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), PATINVERT);
        pDC->SelectObject(pOld);
    }
    pDC->RestoreDC(nSaved);
}

UINT CHandleTracker::CursorOf(int nHit)
{
    switch (nHit) {
    case 1:
    case 5: return IDC_STRETCH_NWSE_CURSOR;
    case 2:
    case 6: return IDC_STRETCH_NS_CURSOR;
    case 3:
    case 7: return IDC_STRETCH_NESW_CURSOR;
    case 4:
    case 8: return IDC_STRETCH_WE_CURSOR;
    case 9: return IDC_MOVE_CURSOR;
    default: return 0;
    }
}
