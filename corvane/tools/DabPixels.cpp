// Dab pixels of a screen bitmap and region membership.
#include "DabPixels.h"

#include <algorithm>

BOOL CDabPixels::Read(HBITMAP hImage, int nWidth, int nHeight, const RECT& rcBox)
{
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nTop = std::max<int>(rcBox.top, 0);
    m_nBottom = std::min<int>(rcBox.bottom, nHeight);
    if (hImage == nullptr || nWidth <= 0 || m_nTop >= m_nBottom || rcBox.right <= 0 || rcBox.left >= nWidth) {
        m_nTop = m_nBottom = 0;
        return FALSE;
    }
    m_bmi = BITMAPINFO{};
    m_bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    m_bmi.bmiHeader.biWidth = nWidth;
    m_bmi.bmiHeader.biHeight = nHeight;
    m_bmi.bmiHeader.biPlanes = 1;
    m_bmi.bmiHeader.biBitCount = 24;
    m_nStride = ((nWidth * 3) + 3) & ~3;
    const int nRows = m_nBottom - m_nTop;
    m_bits.assign((size_t)m_nStride * nRows, 0);
    // Scan lines count from the bottom of the picture.
    HDC hScreen = GetDC(nullptr);
    int nGot = GetDIBits(hScreen, hImage, (UINT)(nHeight - m_nBottom), (UINT)nRows, m_bits.data(), &m_bmi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, hScreen);
    if (nGot != nRows) {
        m_nTop = m_nBottom = 0;
        return FALSE;
    }
    return TRUE;
}

BOOL CDabPixels::Write(HBITMAP hImage)
{
    const int nRows = m_nBottom - m_nTop;
    if (hImage == nullptr || nRows <= 0)
        return FALSE;
    HDC hScreen = GetDC(nullptr);
    int nPut = SetDIBits(hScreen, hImage, (UINT)(m_nHeight - m_nBottom), (UINT)nRows, m_bits.data(), &m_bmi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, hScreen);
    return nPut == nRows;
}

COLORREF CDabPixels::Get(int x, int y) const
{
    const BYTE* p = At(x, y);
    return RGB(p[2], p[1], p[0]);
}

void CDabPixels::Set(int x, int y, COLORREF cr)
{
    BYTE* p = At(x, y);
    p[0] = GetBValue(cr);
    p[1] = GetGValue(cr);
    p[2] = GetRValue(cr);
}

void RegionRects(HRGN hRgn, std::vector<RECT>& rects)
{
    rects.clear();
    if (hRgn == nullptr)
        return;
    DWORD nBytes = GetRegionData(hRgn, 0, nullptr);
    if (nBytes == 0)
        return;
    std::vector<BYTE> data(nBytes);
    RGNDATA* pData = reinterpret_cast<RGNDATA*>(data.data());
    if (GetRegionData(hRgn, nBytes, pData) == 0)
        return;
    const RECT* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
    rects.assign(pRects, pRects + pData->rdh.nCount);
}

void CRegionPixels::Build(HRGN hRgn, const RECT& rcBox)
{
    m_rcBox = rcBox;
    const int cx = std::max<int>(rcBox.right - rcBox.left, 0), cy = std::max<int>(rcBox.bottom - rcBox.top, 0);
    m_mask.assign((size_t)cx * cy, 0);
    std::vector<RECT> rects;
    RegionRects(hRgn, rects);
    for (const RECT& rc : rects) {
        const int l = std::max<int>(rc.left, rcBox.left), r = std::min<int>(rc.right, rcBox.right);
        const int t = std::max<int>(rc.top, rcBox.top), b = std::min<int>(rc.bottom, rcBox.bottom);
        for (int y = t; y < b; ++y)
            std::fill_n(m_mask.begin() + (ptrdiff_t)(y - rcBox.top) * cx + (l - rcBox.left), std::max(r - l, 0), (BYTE)1);
    }
}
