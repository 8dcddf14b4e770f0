#include "ColorBar.h"

#include "ColorConvert.h"
#include "CorvaneMessages.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CColorBar, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {
const COLORREF kMarkerFace = 0xC0C0C0;

bool IsByte(int n) { return n >= 0 && n <= 255; }
bool IsPercent(int n) { return n >= 0 && n <= 100; }
} // namespace

CColorBar::CColorBar()
    : m_nMode(1), m_nBlue(0), m_nGreen(0), m_nRed(0), m_rcGradient{0, 0, 0, 0}, m_nPos(0), m_dStep255(255.0),
      m_bHorizontal(TRUE), m_nBitmapWidth(0), m_nBitmapHeight(0), m_nLength(1), m_dStep100(100.0), m_dStep360(360.0),
      m_nSat(0), m_nVal(0), m_nHue(0), m_nValue(0)
{
}

CColorBar::~CColorBar()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CColorBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, BOOL bHorizontal)
{
    m_bHorizontal = bHorizontal;
    if (!CWnd::Create(nullptr, nullptr, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    CalcLayout();
    Invalidate(TRUE);
    return TRUE;
}

void CColorBar::CalcLayout()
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

BOOL CColorBar::SetRgb(int r, int g, int b)
{
    if (!IsByte(r) || !IsByte(g) || !IsByte(b))
        return FALSE;
    m_nRed = r;
    m_nGreen = g;
    m_nBlue = b;
    UpdateHsvFromRgb();
    ValueToPos();
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
    return TRUE;
}

void CColorBar::SetMode(int nMode)
{
    if (nMode < 1 || nMode > 6)
        return;
    m_nMode = nMode;
    ValueToPos();
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

void CColorBar::SetHsv(int h, int s, int v)
{
    if (h < 0 || h > 360 || !IsPercent(s) || !IsPercent(v))
        return;
    switch (m_nMode) {
    case 4:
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
    UpdateRgbFromHsv();
    ValueToPos();
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

void CColorBar::SetAll(int r, int g, int b, int h, int s, int v)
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

void CColorBar::GetAll(int* r, int* g, int* b, int* h, int* s, int* v) const
{
    *r = m_nRed;
    *g = m_nGreen;
    *b = m_nBlue;
    *h = m_nHue;
    *s = m_nSat;
    *v = m_nVal;
}

COLORREF CColorBar::StepColor(int i) const
{
    int cb = TruncToInt(i * m_dStep255), ch = TruncToInt(i * m_dStep360), cp = TruncToInt(i * m_dStep100);
    if (m_nPos == m_nLength && i == m_nLength) {
        cb = 255;
        ch = 360;
        cp = 100;
    }
    int r = 0, g = 0, b = 0;
    switch (m_nMode) {
    case 1: return RGB(cb, m_nGreen, m_nBlue);
    case 2: return RGB(m_nRed, cb, m_nBlue);
    case 3: return RGB(m_nRed, m_nGreen, cb);
    case 4: HsvFractionsToRgbBytes(ch, 1.0, 1.0, &r, &g, &b); break;
    case 5: HsvFractionsToRgbBytes(m_nHue, cp * 0.01, m_nVal > 34 ? m_nVal * 0.01 : 0.34, &r, &g, &b); break;
    default: HsvFractionsToRgbBytes(m_nHue, m_nSat * 0.01, cp * 0.01, &r, &g, &b); break;
    }
    return RGB(r, g, b);
}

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

void CColorBar::DrawMarker(CDC* pDC)
{
    const RECT& g = m_rcGradient;
    POINT apex, base1, base2;
    if (m_bHorizontal) {
        pDC->FillSolidRect(g.left - 6, g.bottom + 2, (g.right + 6) - (g.left - 6), 10, kMarkerFace);
        apex = POINT{g.left + m_nPos, g.bottom + 4};
        base1 = POINT{apex.x - 5, g.bottom + 9};
        base2 = POINT{apex.x + 5, g.bottom + 9};
    } else {
        pDC->FillSolidRect(g.right + 2, g.top - 6, 10, (g.bottom + 6) - (g.top - 6), kMarkerFace);
        apex = POINT{g.right + 4, g.bottom - m_nPos};
        base1 = POINT{g.right + 9, apex.y + 5};
        base2 = POINT{g.right + 9, apex.y - 5};
    }
    const POINT triangle[3] = {apex, base1, base2};
    CBrush face(kMarkerFace);
    CBrush* pOldBrush = pDC->SelectObject(&face);
    CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
    pDC->Polygon(triangle, 3);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

void CColorBar::DrawGradient(CDC* pDC)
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

void CColorBar::PosToValue()
{
    int n255, n360, n100;
    if (m_nPos == m_nLength) {
        n255 = 255;
        n360 = 360;
        n100 = 100;
    } else {
        n255 = TruncToInt(m_nPos * m_dStep255);
        n360 = TruncToInt(m_nPos * m_dStep360);
        n100 = TruncToInt(m_nPos * m_dStep100);
    }
    switch (m_nMode) {
    case 1: m_nRed = m_nValue = n255; break;
    case 2: m_nGreen = m_nValue = n255; break;
    case 3: m_nBlue = m_nValue = n255; break;
    case 4: m_nHue = m_nValue = n360; break;
    case 5: m_nSat = m_nValue = n100; break;
    default: m_nVal = m_nValue = n100; break;
    }
    if (m_nMode <= 3)
        UpdateHsvFromRgb();
    else
        UpdateRgbFromHsv();
}

void CColorBar::ValueToPos()
{
    const int aComponent[] = {m_nRed, m_nGreen, m_nBlue, m_nHue, m_nSat, m_nVal};
    m_nValue = aComponent[m_nMode - 1];
    double dStep = m_nMode <= 3 ? m_dStep255 : (m_nMode == 4 ? m_dStep360 : m_dStep100);
    m_nPos = TruncToInt(m_nValue / dStep);
}

void CColorBar::UpdateHsvFromRgb() { RgbBytesToHsv(m_nRed, m_nGreen, m_nBlue, &m_nHue, &m_nSat, &m_nVal); }

void CColorBar::UpdateRgbFromHsv() { HsvToRgbBytes(m_nHue, m_nSat, m_nVal, &m_nRed, &m_nGreen, &m_nBlue); }

void CColorBar::TrackPoint(CPoint point)
{
    int nPos = m_bHorizontal ? point.x - m_rcGradient.left : m_rcGradient.bottom - point.y;
    m_nPos = std::clamp(nPos, 0, m_nLength);
    PosToValue();
    CClientDC dc(this);
    DrawMarker(&dc);
    GetParent()->SendMessage(WM_BARVALUECHANGED, (WPARAM)(m_nValue + Base()), (LPARAM)m_hWnd);
}

void CColorBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetCapture();
    TrackPoint(point);
    CWnd::OnLButtonDown(nFlags, point);
}

void CColorBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (nFlags & MK_LBUTTON)
        TrackPoint(point);
    CWnd::OnMouseMove(nFlags, point);
}

void CColorBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    ::ReleaseCapture();
    GetParent()->SendMessage(WM_BARRELEASED, (WPARAM)Base(), 0);
    CWnd::OnLButtonUp(nFlags, point);
}
