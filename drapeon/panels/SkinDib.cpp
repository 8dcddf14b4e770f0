#include "SkinDib.h"

#include <new>
#include <stdexcept>
#include <vector>

CSkinDib::CSkinDib() : m_pInfo(nullptr), m_pBits(nullptr), m_pPalette(nullptr), m_bFromFile(FALSE) {}

CSkinDib::~CSkinDib() { Free(); }

void CSkinDib::Free()
{
    delete[] reinterpret_cast<BYTE*>(m_pInfo);
    m_pInfo = nullptr;
    delete[] m_pBits;
    m_pBits = nullptr;
    delete m_pPalette;
    m_pPalette = nullptr;
}

int CSkinDib::ColourCount() const
{
    if (m_pInfo == nullptr)
        return 0;
    if (m_pInfo->bmiHeader.biClrUsed != 0)
        return (int)m_pInfo->bmiHeader.biClrUsed;
    return m_pInfo->bmiHeader.biBitCount <= 8 ? 1 << m_pInfo->bmiHeader.biBitCount : 0;
}

BOOL CSkinDib::LoadImageResource(LPCWSTR name)
{
    HBITMAP h = (HBITMAP)::LoadImageW(AfxGetResourceHandle(), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (h == nullptr)
        return FALSE;
    CBitmap bmp;
    bmp.Attach(h);
    CWnd* pDesktop = CWnd::GetDesktopWindow();
    CClientDC dc(pDesktop);
    const BOOL ok = CreateFromBitmap(&dc, &bmp);
    bmp.DeleteObject();
    return ok;
}

BOOL CSkinDib::LoadResource(UINT nID) { return LoadImageResource(MAKEINTRESOURCEW(nID)); }

BOOL CSkinDib::LoadResource(LPCTSTR lpszName)
{
    if (IS_INTRESOURCE(lpszName))
        return LoadResource((UINT)(UINT_PTR)lpszName);
    return LoadImageResource(AfxGbkToWide(lpszName).c_str());
}

BOOL CSkinDib::CreateFromBitmap(CDC* pDC, CBitmap* pBitmap)
{
    try {
        BITMAP bm = {};
        if (pBitmap == nullptr || pBitmap->GetBitmap(&bm) == 0)
            throw std::runtime_error("no bitmap\n");
        const int W = bm.bmWidth, H = bm.bmHeight, B = bm.bmBitsPixel;
        delete[] m_pBits;
        m_pBits = nullptr;
        const size_t stride = (size_t)((((W * (B <= 8 ? 8 : 24)) + 31) & ~31) / 8);
        m_pBits = new (std::nothrow) BYTE[stride * (size_t)H];
        if (m_pBits == nullptr)
            throw std::runtime_error("could not allocate data storage\n");
        const int n = B == 1 ? 2 : B == 4 ? 16 : B == 8 ? 256 : 0;
        delete[] reinterpret_cast<BYTE*>(m_pInfo);
        m_pInfo = reinterpret_cast<BITMAPINFO*>(new (std::nothrow) BYTE[40 + 4 * n + 4]());
        if (m_pInfo == nullptr)
            throw std::runtime_error("could not allocate BITMAPINFO struct\n");
        BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
        h.biSize = 40;
        h.biWidth = W;
        h.biHeight = H;
        h.biPlanes = bm.bmPlanes;
        h.biBitCount = (WORD)(B <= 8 ? B : 24);
        h.biCompression = BI_RGB;
        h.biSizeImage = (DWORD)((((h.biBitCount * W + 31) >> 3) & ~3) * H);
        if (::GetDIBits(pDC->m_hDC, (HBITMAP)*pBitmap, 0, (UINT)H, m_pBits, m_pInfo, DIB_RGB_COLORS) != H)
            throw std::runtime_error("call to GetDIBits did not return full number of requested scan lines\n");
        MakePalette();
        m_bFromFile = FALSE;
        return TRUE;
    } catch (const std::exception&) {
        delete[] m_pBits;
        m_pBits = nullptr;
        delete[] reinterpret_cast<BYTE*>(m_pInfo);
        m_pInfo = nullptr;
        return FALSE;
    }
}

BOOL CSkinDib::MakePalette()
{
    delete m_pPalette;
    m_pPalette = nullptr;
    if (m_pInfo == nullptr || m_pInfo->bmiHeader.biBitCount > 8)
        return FALSE;
    const int n = ColourCount();
    std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * (size_t)n);
    LOGPALETTE* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = (WORD)n;
    for (int i = 0; i < n; ++i) {
        const RGBQUAD& q = m_pInfo->bmiColors[i];
        lp->palPalEntry[i] = PALETTEENTRY{q.rgbRed, q.rgbGreen, q.rgbBlue, 0};
    }
    m_pPalette = new CPalette;
    if (!m_pPalette->CreatePalette(lp)) {
        delete m_pPalette;
        m_pPalette = nullptr;
    }
    return m_pPalette != nullptr;
}

CPalette* CSkinDib::Realise(CDC* pDC) const
{
    if (m_pPalette == nullptr)
        return nullptr;
    CPalette* pOld = pDC->SelectPalette(m_pPalette, FALSE);
    pDC->RealizePalette();
    pDC->SetStretchBltMode(COLORONCOLOR);
    return pOld;
}

void CSkinDib::StretchDraw(CDC* pDC, int x, int y, int cx, int cy)
{
    CPalette* pOld = Realise(pDC);
    if (m_pInfo != nullptr && m_pBits != nullptr)
        ::StretchDIBits(pDC->m_hDC, x, y, cx, cy, 0, 0, Width(), Height(), m_pBits, m_pInfo, DIB_RGB_COLORS, SRCCOPY);
    if (pOld != nullptr)
        pDC->SelectPalette(pOld, FALSE);
}

void CSkinDib::Draw(CDC* pDC, int x, int y) { StretchDraw(pDC, x, y, Width(), Height()); }

void CSkinDib::DrawSection(CDC* pDC, const CRect& rcDest, const CRect& rcSrc)
{
    CPalette* pOld = Realise(pDC);
    if (m_pInfo != nullptr && m_pBits != nullptr)
        ::SetDIBitsToDevice(pDC->m_hDC, rcDest.left, rcDest.top, (DWORD)rcDest.Width(), (DWORD)rcDest.Height(),
                            rcSrc.left, Height() - rcSrc.bottom, 0, (UINT)Height(), m_pBits, m_pInfo, DIB_RGB_COLORS);
    if (pOld != nullptr)
        pDC->SelectPalette(pOld, FALSE);
}
