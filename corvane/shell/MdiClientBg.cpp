#include "MdiClientBg.h"

BEGIN_MESSAGE_MAP(CMdiClientBg, CWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CMdiClientBg::LoadPicture(UINT nIDBitmap)
{
    // A bitmap resource is a packed bitmap as it stands; the picture takes a movable copy.
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRes = FindResourceW(hInst, MAKEINTRESOURCEW(nIDBitmap), MAKEINTRESOURCEW(2)); // RT_BITMAP
    HGLOBAL hData = hRes ? LoadResource(hInst, hRes) : nullptr;
    const void* pData = hData ? LockResource(hData) : nullptr;
    DWORD nSize = hRes ? SizeofResource(hInst, hRes) : 0;
    if (pData == nullptr || nSize == 0)
        return FALSE;
    HGLOBAL hDib = GlobalAlloc(GMEM_MOVEABLE, nSize);
    void* pDib = hDib ? GlobalLock(hDib) : nullptr;
    if (pDib == nullptr) {
        if (hDib != nullptr)
            GlobalFree(hDib);
        return FALSE;
    }
    memcpy(pDib, pData, nSize);
    GlobalUnlock(hDib);
    return m_image.Attach(hDib);
}

BOOL CMdiClientBg::OnEraseBkgnd(CDC* pDC)
{
    if (m_image.m_hDib == nullptr || m_image.m_nWidth <= 0 || m_image.m_nHeight <= 0)
        return CWnd::OnEraseBkgnd(pDC);
    CRect rcClient;
    GetClientRect(&rcClient);
    for (int y = rcClient.top; y < rcClient.bottom; y += m_image.m_nHeight) {
        for (int x = rcClient.left; x < rcClient.right; x += m_image.m_nWidth) {
            CRect rcTile(x, y, x + m_image.m_nWidth, y + m_image.m_nHeight);
            m_image.Draw(pDC, &rcTile, nullptr, nullptr);
        }
    }
    return TRUE;
}
