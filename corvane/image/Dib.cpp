#include "Dib.h"

#include "DibResource.h"

namespace {
const WORD kBmpSignature = 0x4D42; // "BM"

BITMAPINFOHEADER* Info(LPSTR lpbi) { return reinterpret_cast<BITMAPINFOHEADER*>(lpbi); }
BITMAPCOREHEADER* Core(LPSTR lpbi) { return reinterpret_cast<BITMAPCOREHEADER*>(lpbi); }
bool IsInfoHeader(LPSTR lpbi) { return Info(lpbi)->biSize == sizeof(BITMAPINFOHEADER); }

// Locks a block for the length of one call.
class CDibLock {
public:
    explicit CDibLock(HGLOBAL h) : m_h(h), m_p(h ? static_cast<LPSTR>(GlobalLock(h)) : nullptr) {}
    ~CDibLock()
    {
        if (m_p != nullptr)
            GlobalUnlock(m_h);
    }
    LPSTR Bytes() const { return m_p; }
    // The checked layout of the locked block; FALSE when it is not a sound bitmap.
    BOOL Check(CDibLayout* pLayout) const
    {
        return m_p != nullptr && DibCheckLayout(m_p, GlobalSize(m_h), pLayout) == dibLayoutOk;
    }

private:
    HGLOBAL m_h;
    LPSTR m_p;
};

// Selects a palette into a DC for one call and puts the previous one back.
class CPaletteSelection {
public:
    CPaletteSelection(HDC hDC, HPALETTE hPal, BOOL bBackground) : m_hDC(hDC), m_bBackground(bBackground)
    {
        m_hOld = hPal ? SelectPalette(hDC, hPal, bBackground) : nullptr;
    }
    ~CPaletteSelection()
    {
        if (m_hOld != nullptr)
            SelectPalette(m_hDC, m_hOld, m_bBackground);
    }

private:
    HDC m_hDC;
    HPALETTE m_hOld;
    BOOL m_bBackground;
};
} // namespace

BOOL DibCheckBlock(HDIB hDib, CDibLayout* pLayout)
{
    CDibLock lock(hDib);
    return lock.Check(pLayout);
}

LPSTR DibFindBits(LPSTR lpbi) { return lpbi + *reinterpret_cast<DWORD*>(lpbi) + DibPaletteSize(lpbi); }

DWORD DibGetWidth(LPSTR lpbi) { return IsInfoHeader(lpbi) ? (DWORD)Info(lpbi)->biWidth : (DWORD)Core(lpbi)->bcWidth; }

DWORD DibGetHeight(LPSTR lpbi) { return IsInfoHeader(lpbi) ? (DWORD)Info(lpbi)->biHeight : (DWORD)Core(lpbi)->bcHeight; }

WORD DibPaletteSize(LPSTR lpbi)
{
    return (WORD)(DibNumColors(lpbi) * (IsInfoHeader(lpbi) ? sizeof(RGBQUAD) : sizeof(RGBTRIPLE)));
}

WORD DibNumColors(LPSTR lpbi)
{
    if (IsInfoHeader(lpbi))
        return (WORD)DibTableEntries(kDibInfoHeaderSize, Info(lpbi)->biBitCount, Info(lpbi)->biClrUsed);
    return (WORD)DibTableEntries(kDibCoreHeaderSize, Core(lpbi)->bcBitCount, 0);
}

BOOL DibCreatePalette(HDIB hDib, CPalette* pPal)
{
    if (hDib == nullptr || pPal == nullptr)
        return FALSE;
    CDibLock lock(hDib);
    CDibLayout layout;
    if (!lock.Check(&layout) || layout.m_nColors == 0)
        return FALSE;
    HGLOBAL hLogPal = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * layout.m_nColors);
    if (hLogPal == nullptr)
        return FALSE;
    LOGPALETTE* pLogPal = static_cast<LOGPALETTE*>(GlobalLock(hLogPal));
    if (pLogPal == nullptr) {
        GlobalFree(hLogPal);
        return FALSE;
    }
    pLogPal->palVersion = 0x300;
    pLogPal->palNumEntries = (WORD)layout.m_nColors;
    const BYTE* pTable = reinterpret_cast<const BYTE*>(lock.Bytes()) + layout.m_nHeaderSize;
    UINT nEntrySize = layout.m_nHeaderSize == kDibInfoHeaderSize ? sizeof(RGBQUAD) : sizeof(RGBTRIPLE);
    for (UINT i = 0; i < layout.m_nColors; i++, pTable += nEntrySize) {
        pLogPal->palPalEntry[i].peRed = pTable[2];
        pLogPal->palPalEntry[i].peGreen = pTable[1];
        pLogPal->palPalEntry[i].peBlue = pTable[0];
        pLogPal->palPalEntry[i].peFlags = 0;
    }
    BOOL bMade = pPal->CreatePalette(pLogPal);
    GlobalUnlock(hLogPal);
    GlobalFree(hLogPal);
    return bMade;
}

BOOL DibDraw(HDC hDC, LPRECT lpDCRect, HDIB hDib, LPRECT lpDIBRect, CPalette* pPal)
{
    if (hDib == nullptr || lpDCRect == nullptr || lpDIBRect == nullptr)
        return FALSE;
    CDibLock lock(hDib);
    if (!lock.Check(nullptr))
        return FALSE;
    LPSTR lpbi = lock.Bytes();
    LPSTR lpBits = DibFindBits(lpbi);
    const BITMAPINFO* pInfo = reinterpret_cast<const BITMAPINFO*>(lpbi);
    CPaletteSelection palette(hDC, pPal ? (HPALETTE)pPal->GetSafeHandle() : nullptr, TRUE);
    SetStretchBltMode(hDC, COLORONCOLOR);
    int nDestWidth = lpDCRect->right - lpDCRect->left, nDestHeight = lpDCRect->bottom - lpDCRect->top;
    int nSrcWidth = lpDIBRect->right - lpDIBRect->left, nSrcHeight = lpDIBRect->bottom - lpDIBRect->top;
    if (nDestWidth == nSrcWidth && nDestHeight == nSrcHeight) {
        WORD nLines = (WORD)DibGetHeight(lpbi);
        return SetDIBitsToDevice(hDC, lpDCRect->left, lpDCRect->top, nDestWidth, nDestHeight, lpDIBRect->left,
                                 (int)DibGetHeight(lpbi) - lpDIBRect->bottom, 0, nLines, lpBits, pInfo, DIB_RGB_COLORS);
    }
    return StretchDIBits(hDC, lpDCRect->left, lpDCRect->top, nDestWidth, nDestHeight, lpDIBRect->left, lpDIBRect->top,
                         nSrcWidth, nSrcHeight, lpBits, pInfo, DIB_RGB_COLORS, SRCCOPY);
}

HGLOBAL GlobalCopyHandle(HGLOBAL h)
{
    if (h == nullptr)
        return nullptr;
    void* pFrom = GlobalLock(h);
    if (pFrom == nullptr)
        return nullptr;
    SIZE_T nSize = GlobalSize(h);
    HGLOBAL hCopy = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nSize);
    if (void* pTo = hCopy ? GlobalLock(hCopy) : nullptr) {
        memcpy(pTo, pFrom, nSize);
        GlobalUnlock(hCopy);
    } else if (hCopy != nullptr) {
        GlobalFree(hCopy);
        hCopy = nullptr;
    }
    GlobalUnlock(h);
    return hCopy;
}

BOOL DibWriteFile(HDIB hDib, CFile& file)
{
    if (hDib == nullptr)
        return FALSE;
    CDibLock lock(hDib);
    LPSTR lpbi = lock.Bytes();
    if (lpbi == nullptr || Info(lpbi)->biSize != sizeof(BITMAPINFOHEADER))
        return FALSE;
    // A header whose rows would run past the block is refused rather than written from
    // memory that is not the picture's.
    CDibLayout layout;
    if (!lock.Check(&layout))
        return FALSE;
    if (layout.m_nCompression == kDibRgb)
        Info(lpbi)->biSizeImage = layout.m_nImageBytes;
    DWORD dwDibSize = layout.m_nBitsOffset + layout.m_nImageBytes;

    BITMAPFILEHEADER bmf = {};
    bmf.bfType = kBmpSignature;
    bmf.bfSize = dwDibSize + sizeof(BITMAPFILEHEADER);
    bmf.bfOffBits = (DWORD)sizeof(BITMAPFILEHEADER) + layout.m_nBitsOffset;
    file.Write(&bmf, sizeof(bmf));
    file.Write(lpbi, dwDibSize);
    return TRUE;
}

HDIB DibReadFile(CFile& file)
{
    HDIB hDib = nullptr;
    TRY
    {
        ULONGLONG nLength = file.GetLength();
        BITMAPFILEHEADER bmf;
        if (file.Read(&bmf, sizeof(bmf)) != sizeof(bmf) || bmf.bfType != kBmpSignature)
            return nullptr;
        // The largest file a sound bitmap can make: header, full table, the largest rows.
        const ULONGLONG nMaxLength = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD) + kDibMaxImageBytes;
        if (nLength <= sizeof(bmf) || nLength > nMaxLength)
            return nullptr;
        hDib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (SIZE_T)nLength);
        if (hDib == nullptr)
            return nullptr;
        UINT nContent = (UINT)(nLength - sizeof(bmf));
        BOOL bSound = FALSE;
        if (void* p = GlobalLock(hDib)) {
            bSound = file.Read(p, nContent) == nContent && DibCheckLayout(p, nContent, nullptr) == dibLayoutOk;
            GlobalUnlock(hDib);
        }
        if (!bSound) {
            GlobalFree(hDib);
            hDib = nullptr;
        }
    }
    CATCH(CFileException, e)
    {
        if (hDib != nullptr)
            GlobalFree(hDib);
        hDib = nullptr;
    }
    END_CATCH
    return hDib;
}

void DibInitHeader(BITMAPINFOHEADER* lpbi, DWORD dwWidth, DWORD dwHeight, int nBits)
{
    memset(lpbi, 0, sizeof(*lpbi));
    lpbi->biSize = sizeof(BITMAPINFOHEADER);
    lpbi->biWidth = (LONG)dwWidth;
    lpbi->biHeight = (LONG)dwHeight;
    lpbi->biPlanes = 1;
    lpbi->biBitCount = nBits <= 1 ? 1 : nBits <= 4 ? 4 : nBits <= 8 ? 8 : 24;
    lpbi->biSizeImage = (DWORD)((((ULONGLONG)dwWidth * lpbi->biBitCount + 31) / 32) * 4 * dwHeight);
}

HDIB DdbToDib(HBITMAP hBitmap, HPALETTE hPal)
{
    BITMAP bm;
    if (hBitmap == nullptr || GetObjectW(hBitmap, sizeof(bm), &bm) == 0)
        return nullptr;
    if (bm.bmWidth <= 0 || bm.bmHeight <= 0 || bm.bmWidth > kDibMaxSide || bm.bmHeight > kDibMaxSide)
        return nullptr;
    BITMAPINFOHEADER bi;
    DibInitHeader(&bi, (DWORD)bm.bmWidth, (DWORD)bm.bmHeight, bm.bmPlanes * bm.bmBitsPixel);
    if (bi.biSizeImage > kDibMaxImageBytes)
        return nullptr;
    DWORD dwTable = DibTableEntries(kDibInfoHeaderSize, bi.biBitCount, 0) * sizeof(RGBQUAD);
    HDIB hDib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(bi) + dwTable + bi.biSizeImage);
    if (hDib == nullptr)
        return nullptr;
    LPSTR lpbi = static_cast<LPSTR>(GlobalLock(hDib));
    if (lpbi == nullptr) {
        GlobalFree(hDib);
        return nullptr;
    }
    memcpy(lpbi, &bi, sizeof(bi));
    HDC hDC = GetDC(nullptr);
    int nLines = 0;
    {
        CPaletteSelection palette(hDC, hPal, FALSE);
        RealizePalette(hDC);
        nLines = GetDIBits(hDC, hBitmap, 0, (UINT)bm.bmHeight, lpbi + sizeof(bi) + dwTable,
                           reinterpret_cast<BITMAPINFO*>(lpbi), DIB_RGB_COLORS);
    }
    ReleaseDC(nullptr, hDC);
    GlobalUnlock(hDib);
    if (nLines == 0) {
        GlobalFree(hDib);
        return nullptr;
    }
    return hDib;
}

HBITMAP DibToDdb(HDIB hDib, HPALETTE hPal)
{
    if (hDib == nullptr)
        return nullptr;
    HDC hDC = GetDC(nullptr);
    if (hDC == nullptr)
        return nullptr;
    HBITMAP hBitmap = nullptr;
    {
        CDibLock lock(hDib);
        if (lock.Check(nullptr)) {
            CPaletteSelection palette(hDC, hPal, FALSE);
            RealizePalette(hDC);
            LPSTR lpbi = lock.Bytes();
            hBitmap = CreateDIBitmap(hDC, Info(lpbi), CBM_INIT, DibFindBits(lpbi), reinterpret_cast<BITMAPINFO*>(lpbi),
                                     DIB_RGB_COLORS);
        }
    }
    ReleaseDC(nullptr, hDC);
    if (hBitmap == nullptr) {
        // Each program words this box itself.
        CString text;
        if (!text.LoadString(IDS_DIB_NO_BITMAP))
            text = "Error";
        AfxMessageBox(text, MB_OK);
    }
    return hBitmap;
}
