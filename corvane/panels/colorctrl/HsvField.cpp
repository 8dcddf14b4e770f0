#include "HsvField.h"

#include "ColorConvert.h"

BEGIN_MESSAGE_MAP(CHsvField, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CHsvField::CHsvField(UINT nCursorId, UINT nNotifyMessage)
    : m_bFresh(FALSE), m_ptCur{-6, -6}, m_ptPrev{0, 0}, m_hCursor(nullptr), m_dSatStep(100.0 / 255.0),
      m_dHueStep(360.0 / 255.0), m_nMode(1), m_nVal(0), m_nSat(0), m_nHue(0), m_nBlue(0), m_nGreen(0), m_nRed(0),
      m_fScaleX(255.0f), m_fScaleY(255.0f), m_nCursorId(nCursorId), m_nNotifyMessage(nNotifyMessage)
{
}

CHsvField::~CHsvField()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CHsvField::Create(const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_hCursor = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_nCursorId));
    if (!CreateEx(WS_EX_STATICEDGE, nullptr, "", WS_CHILD | WS_VISIBLE, rect, pParentWnd, nID))
        return FALSE;
    CRect rc;
    GetClientRect(&rc);
    // A field with no room inside its edge still gets finite scales.
    m_fScaleX = 255.0f / (float)(rc.Width() > 0 ? rc.Width() : 1);
    m_fScaleY = 255.0f / (float)(rc.Height() > 0 ? rc.Height() : 1);
    return TRUE;
}

void CHsvField::SetAll(int r, int g, int b, int h, int s, int v)
{
    m_nRed = r;
    m_nGreen = g;
    m_nBlue = b;
    m_nHue = h;
    m_nSat = s;
    m_nVal = v;
    m_bFresh = TRUE;
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

void CHsvField::SetMode(int nMode)
{
    m_bFresh = TRUE;
    m_nMode = nMode;
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

void CHsvField::GetAll(int* r, int* g, int* b, int* h, int* s, int* v) const
{
    *r = m_nRed;
    *g = m_nGreen;
    *b = m_nBlue;
    *h = m_nHue;
    *s = m_nSat;
    *v = m_nVal;
}

COLORREF CHsvField::ColorAt(int a, int b) const
{
    int r = 0, g = 0, bl = 0;
    switch (m_nMode) {
    case 1: return RGB(m_nRed, a, b);
    case 2: return RGB(a, m_nGreen, b);
    case 3: return RGB(a, b, m_nBlue);
    case 4: HsvFractionsToRgbBytes(m_nHue, a * m_dSatStep * 0.01, b * m_dSatStep * 0.01, &r, &g, &bl); break;
    case 5: HsvFractionsToRgbBytes(a * m_dHueStep, m_nSat * 0.01, b * m_dSatStep * 0.01, &r, &g, &bl); break;
    case 6: HsvFractionsToRgbBytes(a * m_dHueStep, b * m_dSatStep * 0.01, m_nVal * 0.01, &r, &g, &bl); break;
    default: break;
    }
    return RGB(r, g, bl);
}

void CHsvField::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    const int w = rc.right + 1, h = rc.bottom + 1;
    // Every pixel is computed; they are written straight into a 32-bit section (the same
    // pixels as one SetPixelV each, in a fraction of the time) and copied in one transfer.
    BITMAPINFO bi = {};
    bi.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    DWORD* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&pBits), nullptr, 0);
    if (hBitmap == nullptr)
        return;
    for (int j = 0; j < h; j++) {
        int b = RoundToInt(j * (double)m_fScaleY);
        for (int i = 0; i < w; i++) {
            COLORREF cr = ColorAt(RoundToInt(i * (double)m_fScaleX), b);
            pBits[(size_t)j * w + i] = ((DWORD)GetRValue(cr) << 16) | ((DWORD)GetGValue(cr) << 8) | GetBValue(cr);
        }
    }
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    HGDIOBJ hOld = ::SelectObject(mem, hBitmap);
    dc.BitBlt(0, 0, w, h, &mem, 0, 0, SRCCOPY);
    ::SelectObject(mem, hOld);
    ::DeleteObject(hBitmap);
}

void CHsvField::SetFromPoint(int x, int y)
{
    int a = RoundToInt(x * (double)m_fScaleX), b = RoundToInt(y * (double)m_fScaleY);
    switch (m_nMode) {
    case 1: m_nGreen = a; m_nBlue = b; break;
    case 2: m_nRed = a; m_nBlue = b; break;
    case 3: m_nRed = a; m_nGreen = b; break;
    case 4: m_nSat = TruncToInt(a * m_dSatStep); m_nVal = TruncToInt(b * m_dSatStep); break;
    case 5: m_nHue = TruncToInt(a * m_dHueStep); m_nVal = TruncToInt(b * m_dSatStep); break;
    case 6: m_nHue = TruncToInt(a * m_dHueStep); m_nSat = TruncToInt(b * m_dSatStep); break;
    default: return;
    }
    if (m_nMode <= 3)
        RgbBytesToHsv(m_nRed, m_nGreen, m_nBlue, &m_nHue, &m_nSat, &m_nVal);
    else
        HsvToRgbBytes(m_nHue, m_nSat, m_nVal, &m_nRed, &m_nGreen, &m_nBlue);
}

void CHsvField::DrawMarker()
{
    CClientDC dc(this);
    int nOldRop = dc.SetROP2(R2_NOT);
    CGdiObject* pOldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
    if (m_ptPrev.x == -6 || m_bFresh) {
        m_bFresh = FALSE;
    } else {
        dc.Ellipse(m_ptPrev.x - 5, m_ptPrev.y - 5, m_ptPrev.x + 5, m_ptPrev.y + 5);
    }
    dc.Ellipse(m_ptCur.x - 5, m_ptCur.y - 5, m_ptCur.x + 5, m_ptCur.y + 5);
    dc.SelectObject(pOldBrush);
    dc.SetROP2(nOldRop);
}

void CHsvField::MovePoint(CPoint point)
{
    m_ptPrev = m_ptCur;
    m_ptCur = point;
    DrawMarker();
    SetFromPoint(point.x, point.y);
    GetParent()->SendMessage(m_nNotifyMessage, 0, 0);
}

void CHsvField::OnLButtonDown(UINT nFlags, CPoint point)
{
    MovePoint(point);
    SetCapture();
    CRect rc;
    GetClientRect(&rc);
    ClientToScreen(&rc);
    ::ClipCursor(&rc);
    CWnd::OnLButtonDown(nFlags, point);
}

void CHsvField::OnMouseMove(UINT nFlags, CPoint point)
{
    if (nFlags & MK_LBUTTON)
        MovePoint(point);
    CWnd::OnMouseMove(nFlags, point);
}

void CHsvField::OnLButtonUp(UINT nFlags, CPoint point)
{
    ::ReleaseCapture();
    ::ClipCursor(nullptr);
    CWnd::OnLButtonUp(nFlags, point);
}

BOOL CHsvField::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    ::SetCursor(m_hCursor);
    return TRUE;
}
