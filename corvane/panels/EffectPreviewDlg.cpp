#include "EffectPreviewDlg.h"

#include "PrintFabricTextIds.h"

BEGIN_MESSAGE_MAP(CEffectPreviewDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CEffectPreviewDlg::CEffectPreviewDlg()
    : m_hCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW))), m_ptDragOffset(0, 0), m_hDib(nullptr)
{
}

BOOL CEffectPreviewDlg::Create(CWnd* pParent) { return CDialog::Create(IDD_EFFECT_PREVIEW, pParent); }

void CEffectPreviewDlg::SetImage(HDIB hDib)
{
    const int nOldWidth = m_image.m_hDib != nullptr ? m_image.Width() : 0;
    const int nOldHeight = m_image.m_hDib != nullptr ? m_image.Height() : 0;
    m_hDib = hDib;
    m_image.Attach(hDib != nullptr ? GlobalCopyHandle(hDib) : nullptr);
    const int nWidth = m_image.m_hDib != nullptr ? m_image.Width() : 0;
    const int nHeight = m_image.m_hDib != nullptr ? m_image.Height() : 0;
    UINT nFlags = SWP_NOACTIVATE;
    if (nWidth == nOldWidth && nHeight == nOldHeight)
        nFlags |= SWP_NOMOVE;
    SetWindowPos(&CWnd::wndTop, 0, 0, nWidth, nHeight, nFlags);
    Invalidate(FALSE);
}

BOOL CEffectPreviewDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CEffectPreviewDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    if (m_image.m_hDib == nullptr) {
        dc.FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
        return;
    }
    CRect rcDst(0, 0, m_image.Width(), m_image.Height());
    CRect rcSrc = rcDst;
    m_image.Draw(&dc, &rcDst, &rcSrc, nullptr);
}

void CEffectPreviewDlg::OnLButtonDown(UINT, CPoint point)
{
    SetCapture();
    CRect rc;
    GetWindowRect(&rc);
    ClientToScreen(&point);
    m_ptDragOffset = CPoint(point.x - rc.left, point.y - rc.top);
    m_hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_SIZEALL));
    ::SetCursor(m_hCursor);
}

void CEffectPreviewDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if ((nFlags & MK_LBUTTON) == 0 || GetCapture() != this)
        return;
    ClientToScreen(&point);
    SetWindowPos(nullptr, point.x - m_ptDragOffset.x, point.y - m_ptDragOffset.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CEffectPreviewDlg::OnLButtonUp(UINT, CPoint)
{
    if (GetCapture() == this)
        ReleaseCapture();
    m_ptDragOffset = CPoint(0, 0);
    m_hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    ::SetCursor(m_hCursor);
}

BOOL CEffectPreviewDlg::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(m_hCursor);
    return TRUE;
}
