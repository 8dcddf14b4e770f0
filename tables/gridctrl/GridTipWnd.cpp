// The title tip of the grid.
#include "GridTipWnd.h"

namespace {
const char kTipClassName[] = "ZTitleTip";
}

BEGIN_MESSAGE_MAP(CGridTipWnd, CWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CGridTipWnd::CGridTipWnd() : m_pParentWnd(nullptr)
{
    WNDCLASS wc = {};
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_INFOBK + 1);
    wc.lpszClassName = kTipClassName;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
}

CGridTipWnd::~CGridTipWnd() { DestroyWindow(); }

BOOL CGridTipWnd::Create(CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kTipClassName, nullptr, WS_POPUP | WS_BORDER, 0, 0, 0, 0,
                    nullptr, nullptr);
}

void CGridTipWnd::Show(CRect rectCell, LPCTSTR lpszText, int nOffset)
{
    if (m_hWnd == nullptr || m_pParentWnd == nullptr || IsWindowVisible() || ::GetFocus() == nullptr)
        return;
    m_rectHover.SetRect(-1 - nOffset, -1, rectCell.Width() - nOffset, rectCell.Height() + 1);
    m_pParentWnd->ClientToScreen(&rectCell);
    const CString text = CString(" ") + (lpszText != nullptr ? lpszText : "") + " ";

    CClientDC dc(this);
    CFont* pFont = CFont::FromHandle((HFONT)m_pParentWnd->SendMessage(WM_GETFONT));
    CFont* pOld = dc.SelectObject(pFont);
    const CSize size = dc.GetTextExtent(text);
    dc.SelectObject(pOld);
    if (rectCell.right - nOffset >= rectCell.left + size.cx + 2 * nOffset)
        return;
    m_strText = text;
    SetWindowPos(&wndTop, rectCell.left + nOffset, rectCell.top, size.cx + nOffset, rectCell.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    UpdateWindow();
    SetCapture();
}

void CGridTipWnd::Hide()
{
    // Every key and scroll step of the grid comes here: a hidden tip costs nothing.
    if (m_hWnd == nullptr || !IsWindowVisible())
        return;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    ShowWindow(SW_HIDE);
}

void CGridTipWnd::OnPaint()
{
    CPaintDC dc(this);
    if (m_pParentWnd == nullptr)
        return;
    CFont* pOld = dc.SelectObject(CFont::FromHandle((HFONT)m_pParentWnd->SendMessage(WM_GETFONT)));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(0, 0, m_strText);
    dc.SelectObject(pOld);
}

HWND CGridTipWnd::TargetAt(CPoint ptScreen) const
{
    HWND hWnd = ::WindowFromPoint(ptScreen);
    return hWnd == m_hWnd || hWnd == nullptr ? m_pParentWnd->GetSafeHwnd() : hWnd;
}

void CGridTipWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_rectHover.PtInRect(point))
        return;
    Hide();
    ClientToScreen(&point);
    HWND hTarget = TargetAt(point);
    if (hTarget == nullptr)
        return;
    const LRESULT nHit = ::SendMessageW(hTarget, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    if (nHit == HTCLIENT) {
        ::ScreenToClient(hTarget, &point);
        ::PostMessageW(hTarget, WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
    } else {
        ::PostMessageW(hTarget, WM_NCMOUSEMOVE, (WPARAM)nHit, MAKELPARAM(point.x, point.y));
    }
}

BOOL CGridTipWnd::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Hide();
        if (m_pParentWnd != nullptr)
            m_pParentWnd->PostMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        // The press lands where the pointer is, as though the tip were not there.
        CPoint point((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
        ::ClientToScreen(pMsg->hwnd, &point);
        HWND hTarget = TargetAt(point);
        if (hTarget == nullptr)
            return TRUE;
        const LRESULT nHit = ::SendMessageW(hTarget, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
        UINT nMessage = pMsg->message;
        WPARAM wParam = pMsg->wParam;
        if (nHit == HTCLIENT) {
            ::ScreenToClient(hTarget, &point);
        } else {
            nMessage = nMessage == WM_LBUTTONDOWN   ? WM_NCLBUTTONDOWN
                       : nMessage == WM_RBUTTONDOWN ? WM_NCRBUTTONDOWN
                                                    : WM_NCMBUTTONDOWN;
            wParam = (WPARAM)nHit;
        }
        Hide();
        ::PostMessageW(hTarget, nMessage, wParam, MAKELPARAM(point.x, point.y));
        return TRUE;
    }
    default:
        if (::GetFocus() != nullptr)
            return CWnd::PreTranslateMessage(pMsg);
        Hide();
        return TRUE;
    }
}
