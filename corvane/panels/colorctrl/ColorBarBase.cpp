#include "ColorBarBase.h"

#include "ColorConvert.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CColorBarBase, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {
bool IsByte(int n) { return n >= 0 && n <= 255; }
bool IsPercent(int n) { return n >= 0 && n <= 100; }
} // namespace

CColorBarBase::CColorBarBase(UINT nValueMessage, UINT nReleaseMessage)
    : m_nMode(1), m_nBlue(0), m_nGreen(0), m_nRed(0), m_rcGradient{0, 0, 0, 0}, m_nPos(0), m_dStep255(255.0),
      m_bHorizontal(TRUE), m_nBitmapWidth(0), m_nBitmapHeight(0), m_nLength(1), m_dStep100(100.0), m_dStep360(360.0),
      m_nSat(0), m_nVal(0), m_nHue(0), m_nValue(0), m_nValueMessage(nValueMessage), m_nReleaseMessage(nReleaseMessage)
{
}

CColorBarBase::~CColorBarBase()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CColorBarBase::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, BOOL bHorizontal)
{
    m_bHorizontal = bHorizontal;
    if (!CWnd::Create(nullptr, nullptr, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    CalcLayout();
    Invalidate(TRUE);
    return TRUE;
}

void CColorBarBase::CalcLayout()
{
    CRect rc;
    GetClientRect(&rc);
    const int w = rc.Width(), h = rc.Height();
    if (m_bHorizontal)
        m_rcGradient = RECT{8, 1, w - 8, h - 11};
    else
        m_rcGradient = RECT{1, 8, w - 11, h - 8};
    m_nBitmapWidth = m_rcGradient.right - m_rcGradient.left;
    m_nBitmapHeight = m_rcGradient.bottom - m_rcGradient.top;
    m_nLength = m_bHorizontal ? m_nBitmapWidth : m_nBitmapHeight;
    // A bar too small for its margins keeps one step, so that no step divides by zero.
    if (m_nLength < 1)
        m_nLength = 1;
    m_dStep255 = 255.0 / m_nLength;
    m_dStep360 = 360.0 / m_nLength;
    m_dStep100 = 100.0 / m_nLength;
}

BOOL CColorBarBase::SetRgb(int r, int g, int b)
{
    if (!IsByte(r) || !IsByte(g) || !IsByte(b))
        return FALSE;
    m_nRed = r;
    m_nGreen = g;
    m_nBlue = b;
    RgbBytesToHsv(m_nRed, m_nGreen, m_nBlue, &m_nHue, &m_nSat, &m_nVal);
    ValueToPos();
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
    return TRUE;
}

void CColorBarBase::SetMode(int nMode)
{
    if (nMode < 1 || nMode > 6)
        return;
    m_nMode = nMode;
    ValueToPos();
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

void CColorBarBase::SetHsv(int h, int s, int v)
{
    if (h < 0 || h > 360 || !IsPercent(s) || !IsPercent(v))
        return;
    switch (m_nMode) {
    case 4:
        // The hue bar always shows pure hues.
        m_nHue = h;
        m_nSat = m_nVal = 100;
        break;
    case 5:
        m_nHue = h;
        m_nSat = s;
        m_nVal = v > 34 ? v : 34;
        break;
    case 6:
        m_nHue = h;
        m_nSat = s;
        m_nVal = v;
        break;
    default:
        break;
    }
    HsvToRgbBytes(m_nHue, m_nSat, m_nVal, &m_nRed, &m_nGreen, &m_nBlue);
    ValueToPos();
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

void CColorBarBase::SetAll(int r, int g, int b, int h, int s, int v)
{
    if (!IsByte(r) || !IsByte(g) || !IsByte(b) || h < 0 || h > 360 || !IsPercent(s) || !IsPercent(v))
        return;
    m_nRed = r;
    m_nGreen = g;
    m_nBlue = b;
    m_nHue = h;
    m_nSat = s;
    m_nVal = v;
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

void CColorBarBase::GetAll(int* r, int* g, int* b, int* h, int* s, int* v) const
{
    *r = m_nRed;
    *g = m_nGreen;
    *b = m_nBlue;
    *h = m_nHue;
    *s = m_nSat;
    *v = m_nVal;
}

colourbar::Components CColorBarBase::Values() const { return {m_nRed, m_nGreen, m_nBlue, m_nHue, m_nSat, m_nVal}; }

COLORREF CColorBarBase::StepColor(int i) const
{
    return (COLORREF)colourbar::StepColour(m_nMode, i, m_nLength, m_nPos == m_nLength, Values());
}

void CColorBarBase::DrawGradient(CDC* pDC)
{
    if (m_nBitmapWidth <= 0 || m_nBitmapHeight <= 0)
        return;
    CDC mem;
    CBitmap bitmap;
    if (!mem.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, m_nBitmapWidth, m_nBitmapHeight))
        return;
    CBitmap* pOldBitmap = mem.SelectObject(&bitmap);
    for (int i = 0; i <= m_nLength; i++) {
        CPen pen(PS_SOLID, 1, StepColor(i));
        CPen* pOld = mem.SelectObject(&pen);
        if (m_bHorizontal) {
            mem.MoveTo(i, 0);
            mem.LineTo(i, m_nBitmapHeight);
        } else {
            mem.MoveTo(0, m_nBitmapHeight - i);
            mem.LineTo(m_nBitmapWidth, m_nBitmapHeight - i);
        }
        mem.SelectObject(pOld);
    }
    pDC->BitBlt(m_rcGradient.left, m_rcGradient.top, m_nBitmapWidth, m_nBitmapHeight, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(pOldBitmap);
}

void CColorBarBase::DrawMarkerStrip(CDC* pDC, COLORREF crFace, int nReach)
{
    const RECT& g = m_rcGradient;
    POINT apex, base1, base2;
    if (m_bHorizontal) {
        pDC->FillSolidRect(g.left - nReach, g.bottom + 2, (g.right + nReach) - (g.left - nReach), 10, crFace);
        apex = POINT{g.left + m_nPos, g.bottom + 4};
        base1 = POINT{apex.x - 5, g.bottom + 9};
        base2 = POINT{apex.x + 5, g.bottom + 9};
    } else {
        pDC->FillSolidRect(g.right + 2, g.top - 6, 10, (g.bottom + 6) - (g.top - 6), crFace);
        apex = POINT{g.right + 4, g.bottom - m_nPos};
        base1 = POINT{g.right + 9, apex.y + 5};
        base2 = POINT{g.right + 9, apex.y - 5};
    }
    const POINT triangle[3] = {apex, base1, base2};
    CBrush face(crFace);
    CBrush* pOldBrush = pDC->SelectObject(&face);
    CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
    pDC->Polygon(triangle, 3);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

void CColorBarBase::PosToValue()
{
    colourbar::Components v = Values();
    m_nValue = colourbar::ValueAt(m_nMode, m_nPos, m_nLength, true);
    colourbar::Take(m_nMode, m_nValue, v);
    m_nRed = v.r;
    m_nGreen = v.g;
    m_nBlue = v.b;
    m_nHue = v.h;
    m_nSat = v.s;
    m_nVal = v.v;
}

void CColorBarBase::ValueToPos()
{
    colourbar::Components v = Values();
    m_nValue = colourbar::Component(m_nMode, v);
    m_nPos = colourbar::StepOf(m_nMode, m_nValue, m_nLength);
}

void CColorBarBase::TrackPoint(CPoint point)
{
    int nPos = m_bHorizontal ? point.x - m_rcGradient.left : m_rcGradient.bottom - point.y;
    m_nPos = std::clamp(nPos, 0, m_nLength);
    PosToValue();
    {
        CClientDC dc(this);
        DrawMarker(&dc);
    }
    GetParent()->SendMessage(m_nValueMessage, (WPARAM)(m_nValue + Base()), (LPARAM)m_hWnd);
}

void CColorBarBase::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetCapture();
    TrackPoint(point);
    CWnd::OnLButtonDown(nFlags, point);
}

void CColorBarBase::OnMouseMove(UINT nFlags, CPoint point)
{
    if (nFlags & MK_LBUTTON)
        TrackPoint(point);
    CWnd::OnMouseMove(nFlags, point);
}

void CColorBarBase::OnLButtonUp(UINT nFlags, CPoint point)
{
    ::ReleaseCapture();
    GetParent()->SendMessage(m_nReleaseMessage, (WPARAM)Base(), 0);
    CWnd::OnLButtonUp(nFlags, point);
}
