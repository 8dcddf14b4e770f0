#include "SpectrumDlg.h"

#include "CorvaneMessages.h"
#include "resource.h"

#include <algorithm>

namespace {
const int kFadeRow = 8;
const int kStepWidth = 32;
} // namespace

BEGIN_MESSAGE_MAP(CSpectrumDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CSpectrumDlg::CSpectrumDlg()
    : m_nRed(0), m_nGreen(0), m_nBlue(0), m_bDragging(FALSE), m_nWidth(0), m_nHeight(0), m_nFadeRate(0),
      m_nSection(0), m_nFadeRow(kFadeRow), m_hCursor(nullptr)
{
}

BOOL CSpectrumDlg::Create(CWnd* pParent) { return CDialog::Create(IDD_SPECTRUM, pParent); }

BOOL CSpectrumDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_hCursor = AfxGetApp()->LoadCursor(IDC_DROPPER_CURSOR);
    TakeSize();
    return TRUE;
}

BOOL CSpectrumDlg::SpectrumColor(int x, int y, int nWidth, int nHeight, COLORREF* pcr)
{
    const int nSection = nWidth / 5;
    if (nSection <= 0 || x < 0 || x >= 5 * nSection || y < 0 || y > nHeight)
        return FALSE;
    const int s = x / nSection + 1, xs = x - nSection * (s - 1);
    int k;
    if (s % 2 == 1)
        k = xs < kStepWidth ? kStepWidth - xs : 1;
    else
        k = xs < kStepWidth ? xs : kStepWidth;
    int full, moving, fast;
    if (y <= kFadeRow) {
        full = 255;
        moving = (k == kStepWidth && y == 5) ? 96 : 255 - y * k;
        fast = y == 5 ? 96 : 255 - 32 * y;
    } else {
        // A strip of nine rows or fewer has no fade rows; no row ever gets here then.
        const int nFadeRows = nHeight - kFadeRow;
        const int rF = 255 / nFadeRows;
        full = 255 - (y - kFadeRow) * rF;
        const int rM = (255 - 8 * k) / nFadeRows;
        moving = rM != 0 ? 255 - (y - kFadeRow) * rM - 8 * k : 263 - 8 * k - y;
        if (y == nHeight)
            moving = 0;
        fast = 0;
    }
    full = std::max(full, 0);
    moving = std::max(moving, 0);
    fast = std::max(fast, 0);
    switch (s) {
    case 1: *pcr = RGB(full, moving, fast); break;
    case 2: *pcr = RGB(moving, full, fast); break;
    case 3: *pcr = RGB(fast, full, moving); break;
    default: *pcr = RGB(fast, moving, full); break;
    }
    return TRUE;
}

void CSpectrumDlg::TakeSize()
{
    CRect rc;
    GetClientRect(&rc);
    m_nWidth = rc.right;
    m_nHeight = rc.bottom;
    m_nSection = m_nWidth / 5;
    m_nFadeRow = kFadeRow;
    m_nFadeRate = m_nHeight - kFadeRow > 0 ? 255 / (m_nHeight - kFadeRow) : 0;
}

BOOL CSpectrumDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CSpectrumDlg::OnPaint()
{
    CPaintDC dc(this);
    TakeSize();
    if (m_nWidth <= 0 || m_nHeight <= 0)
        return;
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, m_nWidth, m_nHeight);
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    const int nEnd = 5 * m_nSection;
    for (int x = 0; x <= m_nWidth; x++) {
        // The columns beyond the five sections repeat the first one.
        int xs = x < nEnd ? x : x - nEnd;
        for (int y = 0; y <= m_nHeight; y++) {
            COLORREF cr = 0;
            if (SpectrumColor(xs, y, m_nWidth, m_nHeight, &cr))
                memDC.SetPixel(x, y, cr);
        }
    }
    dc.BitBlt(0, 0, m_nWidth, m_nHeight, &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
}

void CSpectrumDlg::Pick(CPoint point)
{
    COLORREF cr = 0;
    if (SpectrumColor(point.x, point.y, m_nWidth, m_nHeight, &cr)) {
        m_nRed = GetRValue(cr);
        m_nGreen = GetGValue(cr);
        m_nBlue = GetBValue(cr);
    }
    GetParent()->SendMessage(WM_SPECTRUMPICKED, 0, 0);
}

void CSpectrumDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetCapture();
    CRect rc;
    GetClientRect(&rc);
    ClientToScreen(&rc);
    ::ClipCursor(&rc);
    m_bDragging = TRUE;
    TakeSize();
    Pick(point);
    CDialog::OnLButtonDown(nFlags, point);
}

void CSpectrumDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging)
        Pick(point);
    CDialog::OnMouseMove(nFlags, point);
}

void CSpectrumDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    ::ReleaseCapture();
    ::ClipCursor(nullptr);
    m_bDragging = FALSE;
    CDialog::OnLButtonUp(nFlags, point);
}

BOOL CSpectrumDlg::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(m_hCursor);
    return TRUE;
}
