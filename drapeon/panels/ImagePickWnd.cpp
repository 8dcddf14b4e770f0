#include "ImagePickWnd.h"

#include "ColourIds.h"
#include "ColourMessages.h"
#include "Nortiva.h"

BEGIN_MESSAGE_MAP(CImagePickWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CImagePickWnd::CImagePickWnd()
    : m_hPicture(nullptr), m_crBackground(0), m_nValue(0), m_crFirst(0), m_crSecond(0), m_nClicks(0), m_hCursor(nullptr)
{
}

CImagePickWnd::~CImagePickWnd()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CImagePickWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int nValue)
{
    m_nValue = nValue;
    m_hCursor = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDC_COLOUR_PICK_CURSOR));
    return CWnd::Create(nullptr, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CImagePickWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    bool bDrawn = false;
    if (m_hPicture != nullptr && ::GlobalLock(m_hPicture) != nullptr) {
        ::GlobalUnlock(m_hPicture);
        bDrawn = dibStretch(dc.m_hDC, m_hPicture, nullptr, 0, 0, rc.Width(), rc.Height()) != FALSE;
    }
    if (!bDrawn) {
        dc.FillSolidRect(&rc, m_crBackground);
        m_hPicture = nullptr;
    }
    CPen dots(PS_DOT, 1, RGB(0, 0, 0));
    CPen* pOldPen = dc.SelectObject(&dots);
    CGdiObject* pOldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
    dc.Rectangle(&rc);
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
}

void CImagePickWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    COLORREF cr;
    {
        CClientDC dc(this);
        cr = dc.GetPixel(point) & 0xFFFFFF;
    }
    if (m_nClicks == 0)
        m_crFirst = cr;
    else
        m_crSecond = cr;
    m_nClicks = 1 - m_nClicks;
    GetParent()->SendMessage(WM_BARRELEASED, 0, 0);
}

void CImagePickWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    GetParent()->SendMessage(WM_BARRELEASED, 0, 0);
}

BOOL CImagePickWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(m_hCursor != nullptr ? m_hCursor : ::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW));
    return TRUE;
}
