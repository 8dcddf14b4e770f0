#include "CaptureDib.h"

#include "Dib.h"

#include <GL/gl.h>

#include <vector>

#ifndef GL_BGR_EXT
#define GL_BGR_EXT 0x80E0
#endif

namespace {

bool IsCurrentGLContext(HDC hDC)
{
    HDC hGL = ::wglGetCurrentDC();
    if (hGL == nullptr)
        return false;
    if (hGL == hDC)
        return true;
    HWND hWnd = ::WindowFromDC(hDC);
    return hWnd != nullptr && hWnd == ::WindowFromDC(hGL);
}

// The system palette as a logical palette, on palette devices only.
void CaptureSystemPalette(HDC hDC, CPalette& palette)
{
    if (!(::GetDeviceCaps(hDC, RASTERCAPS) & RC_PALETTE))
        return;
    const int nEntries = 255;
    std::vector<BYTE> block(sizeof(LOGPALETTE) + nEntries * sizeof(PALETTEENTRY));
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(block.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = (WORD)nEntries;
    ::GetSystemPaletteEntries(hDC, 0, nEntries, pLog->palPalEntry);
    palette.DeleteObject();
    palette.CreatePalette(pLog);
}

} // namespace

CCaptureDib::CCaptureDib() : m_hDib(nullptr), m_pInfo(nullptr), m_pBits(nullptr) {}

CCaptureDib::~CCaptureDib()
{
    Free();
    m_palette.DeleteObject();
}

void CCaptureDib::Free()
{
    if (m_hDib != nullptr) {
        ::GlobalUnlock(m_hDib);
        ::GlobalFree(m_hDib);
    }
    m_hDib = nullptr;
    m_pInfo = nullptr;
    m_pBits = nullptr;
}

void CCaptureDib::Take(HGLOBAL hDib)
{
    Free();
    if (hDib == nullptr)
        return;
    LPSTR lpbi = static_cast<LPSTR>(::GlobalLock(hDib));
    if (lpbi == nullptr) {
        ::GlobalFree(hDib);
        return;
    }
    m_hDib = hDib;
    m_pInfo = reinterpret_cast<BITMAPINFO*>(lpbi);
    m_pBits = reinterpret_cast<BYTE*>(DibFindBits(lpbi));
}

bool CCaptureDib::Capture(CDC* pDC, int left, int top, int right, int bottom)
{
    int nWidth = right - left, nHeight = bottom - top;
    if (pDC == nullptr || nWidth <= 0 || nHeight <= 0 || nWidth > kDibMaxSide || nHeight > kDibMaxSide)
        return false;
    HDC hDC = pDC->GetSafeHdc();
    CaptureSystemPalette(hDC, m_palette);
    if (IsCurrentGLContext(hDC))
        return CaptureGL(hDC, nWidth, nHeight);

    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, nWidth, nHeight))
        return false;
    CBitmap* pOld = memory.SelectObject(&bitmap);
    memory.BitBlt(0, 0, nWidth, nHeight, pDC, 0, 0, SRCCOPY);
    memory.SelectObject(pOld);
    Free();
    Take(BitmapToDib((HBITMAP)bitmap.GetSafeHandle(), BI_RGB, m_palette.GetSafeHandle() ? &m_palette : nullptr, pDC));
    return m_hDib != nullptr;
}

bool CCaptureDib::CaptureGL(HDC hDC, int nWidth, int nHeight)
{
    // The drawable's height places the window's top rows, which GL counts from the bottom.
    int nDrawableHeight = 0;
    RECT rc;
    HWND hWnd = ::WindowFromDC(hDC);
    if (hWnd != nullptr && ::GetClientRect(hWnd, &rc)) {
        nDrawableHeight = rc.bottom;
    } else {
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        nDrawableHeight = viewport[1] + viewport[3];
    }
    BITMAPINFOHEADER bi;
    DibInitHeader(&bi, (DWORD)nWidth, (DWORD)nHeight, 24);
    if (bi.biSizeImage > kDibMaxImageBytes)
        return false;
    HGLOBAL hDib = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof bi + bi.biSizeImage);
    if (hDib == nullptr)
        return false;
    BYTE* p = static_cast<BYTE*>(::GlobalLock(hDib));
    if (p == nullptr) {
        ::GlobalFree(hDib);
        return false;
    }
    memcpy(p, &bi, sizeof bi);
    // Rows the drawable does not have stay black.
    int nRows = nHeight < nDrawableHeight ? nHeight : nDrawableHeight;
    if (nRows > 0) {
        GLint nDoubleBuffer = 0;
        glGetIntegerv(GL_DOUBLEBUFFER, &nDoubleBuffer);
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glPushAttrib(GL_PIXEL_MODE_BIT);
        glReadBuffer(nDoubleBuffer ? GL_BACK : GL_FRONT);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glPixelStorei(GL_PACK_SKIP_ROWS, 0);
        glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
        // The DIB's bottom row is the window's row nHeight - 1 from the top.
        BYTE* pRows = p + sizeof bi + (size_t)(nHeight - nRows) * ((nWidth * 3 + 3) & ~3);
        glReadPixels(0, nDrawableHeight - nRows, nWidth, nRows, GL_BGR_EXT, GL_UNSIGNED_BYTE, pRows);
        glPopAttrib();
        glPopClientAttrib();
    }
    ::GlobalUnlock(hDib);
    Take(hDib);
    return m_hDib != nullptr;
}

int CCaptureDib::Paint(HDC hDC, RECT rcDest, RECT rcSource)
{
    if (m_hDib == nullptr)
        return 0;
    return DibDraw(hDC, &rcDest, m_hDib, &rcSource, m_palette.GetSafeHandle() ? &m_palette : nullptr);
}

HGLOBAL CCaptureDib::BitmapToDib(HBITMAP hBitmap, DWORD dwCompression, CPalette* pPalette, CDC* pDC)
{
    if (hBitmap == nullptr || dwCompression == BI_BITFIELDS || pDC == nullptr)
        return nullptr;
    HDC hDC = pDC->GetSafeHdc();
    HPALETTE hPal =
        pPalette != nullptr ? (HPALETTE)pPalette->GetSafeHandle() : (HPALETTE)::GetStockObject(DEFAULT_PALETTE);
    HPALETTE hOldPal = ::SelectPalette(hDC, hPal, FALSE);
    ::RealizePalette(hDC);
    HGLOBAL hDib = nullptr;
    BITMAP bm;
    if (::GetObjectW(hBitmap, sizeof bm, &bm) != 0 && bm.bmWidth > 0 && bm.bmHeight > 0) {
        BITMAPINFOHEADER bi = {};
        bi.biSize = sizeof bi;
        bi.biWidth = bm.bmWidth;
        bi.biHeight = bm.bmHeight;
        bi.biPlanes = 1;
        bi.biBitCount = (WORD)(bm.bmPlanes * bm.bmBitsPixel);
        bi.biCompression = dwCompression;
        DWORD dwTable = (bi.biBitCount <= 8 ? 1u << bi.biBitCount : 0) * sizeof(RGBQUAD);
        hDib = ::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, sizeof bi + dwTable);
        BITMAPINFO* pInfo = static_cast<BITMAPINFO*>(hDib);
        if (pInfo != nullptr) {
            pInfo->bmiHeader = bi;
            ::GetDIBits(hDC, hBitmap, 0, (UINT)bm.bmHeight, nullptr, pInfo, DIB_RGB_COLORS);
            bi = pInfo->bmiHeader;
            if (bi.biSizeImage == 0) {
                bi.biSizeImage = (DWORD)(((ULONGLONG)bi.biBitCount * bi.biWidth + 31) / 32 * 4 * bi.biHeight);
                if (dwCompression != BI_RGB)
                    bi.biSizeImage = bi.biSizeImage * 3 / 2;
            }
            HGLOBAL hGrown = bi.biSizeImage <= kDibMaxImageBytes
                                 ? ::GlobalReAlloc(hDib, sizeof bi + dwTable + bi.biSizeImage, GMEM_MOVEABLE)
                                 : nullptr;
            if (hGrown == nullptr) {
                ::GlobalFree(hDib);
                hDib = nullptr;
            } else {
                hDib = hGrown;
                BYTE* p = static_cast<BYTE*>(::GlobalLock(hDib));
                BITMAPINFO* pGrown = reinterpret_cast<BITMAPINFO*>(p);
                pGrown->bmiHeader = bi;
                bool bRead = p != nullptr && ::GetDIBits(hDC, hBitmap, 0, (UINT)bm.bmHeight, p + sizeof bi + dwTable,
                                                         pGrown, DIB_RGB_COLORS) != 0;
                ::GlobalUnlock(hDib);
                if (!bRead) {
                    ::GlobalFree(hDib);
                    hDib = nullptr;
                }
            }
        }
    }
    ::SelectPalette(hDC, hOldPal, FALSE);
    return hDib;
}
