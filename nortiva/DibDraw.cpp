// Drawing bitmaps and device-dependent bitmaps, the conversions between the two, palettes.
#include "DibGlobal.h"

#include "core/Ops.h"

namespace {

// Selects and realises a palette as the foreground palette while alive; null leaves the DC alone.
class CPaletteScope {
public:
    CPaletteScope(HDC hDC, HPALETTE hPal) : m_hDC(hDC), m_hOld(nullptr)
    {
        if (hPal != nullptr) {
            m_hOld = SelectPalette(hDC, hPal, FALSE);
            RealizePalette(hDC);
        }
    }
    ~CPaletteScope()
    {
        if (m_hOld != nullptr)
            SelectPalette(m_hDC, m_hOld, FALSE);
    }
    CPaletteScope(const CPaletteScope&) = delete;
    CPaletteScope& operator=(const CPaletteScope&) = delete;

private:
    HDC m_hDC;
    HPALETTE m_hOld;
};

class CScreenDC {
public:
    CScreenDC() : m_hDC(GetDC(nullptr)) {}
    ~CScreenDC()
    {
        if (m_hDC != nullptr)
            ReleaseDC(nullptr, m_hDC);
    }
    CScreenDC(const CScreenDC&) = delete;
    CScreenDC& operator=(const CScreenDC&) = delete;
    operator HDC() const { return m_hDC; }

private:
    HDC m_hDC;
};

const BITMAPINFO* Info(const CDibIn& in) { return reinterpret_cast<const BITMAPINFO*>(in.Bytes()); }
const void* Bits(const CDibIn& in) { return in.Bytes() + in.L().bitsOffset; }

// Blits a device-dependent bitmap through a memory DC, the palette realised in both.
BOOL BlitDDB(LPCSTR lpszNoDDB, LPCSTR lpszNoMemDC, HDC hDC, HBITMAP hBitmap, HPALETTE hPal, int x, int y, int cx,
             int cy, bool bStretch)
{
    if (hBitmap == nullptr) {
        DibMessage(lpszNoDDB);
        return FALSE;
    }
    HDC hMem = CreateCompatibleDC(hDC);
    if (hMem == nullptr) {
        DibMessage(lpszNoMemDC);
        return FALSE;
    }
    BITMAP bm = {};
    GetObjectW(hBitmap, sizeof bm, &bm);
    {
        CPaletteScope target(hDC, hPal), memory(hMem, hPal);
        HGDIOBJ hOld = SelectObject(hMem, hBitmap);
        if (bStretch) {
            SetStretchBltMode(hDC, COLORONCOLOR);
            StretchBlt(hDC, x, y, cx, cy, hMem, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
        } else {
            BitBlt(hDC, x, y, bm.bmWidth, bm.bmHeight, hMem, 0, 0, SRCCOPY);
        }
        SelectObject(hMem, hOld);
    }
    DeleteDC(hMem);
    return TRUE;
}

} // namespace

BOOL DIBAPI dibDraw(HDC hDC, HDIB hDib, HPALETTE hPal, int x, int y)
{
    CDibIn in("dibDraw", hDib);
    if (!in.Open())
        return FALSE;
    CPaletteScope palette(hDC, hPal);
    const dib::Layout& l = in.L();
    SetDIBitsToDevice(hDC, x, y, l.width, l.height, 0, 0, 0, l.height, Bits(in), Info(in), DIB_RGB_COLORS);
    return TRUE;
}

BOOL DIBAPI dibStretch(HDC hDC, HDIB hDib, HPALETTE hPal, int x, int y, int nWidth, int nHeight)
{
    CDibIn in("dibStretch", hDib);
    if (!in.Open())
        return FALSE;
    CPaletteScope palette(hDC, hPal);
    const dib::Layout& l = in.L();
    SetStretchBltMode(hDC, COLORONCOLOR);
    StretchDIBits(hDC, x, y, nWidth, nHeight, 0, 0, l.width, l.height, Bits(in), Info(in), DIB_RGB_COLORS, SRCCOPY);
    return TRUE;
}

BOOL DIBAPI dibDrawDDB(HDC hDC, HBITMAP hBitmap, HPALETTE hPal, int x, int y)
{
    return BlitDDB("dibDrawDDB: No DDB passed!", "dibDrawDDB: No memory device contect!", hDC, hBitmap, hPal, x, y, 0,
                   0, false);
}

BOOL DIBAPI dibStretchDDB(HDC hDC, HBITMAP hBitmap, HPALETTE hPal, int x, int y, int nWidth, int nHeight)
{
    return BlitDDB("dibStretchDDB: No DDB!", "dibStretchDDB: No memory device context!", hDC, hBitmap, hPal, x, y,
                   nWidth, nHeight, true);
}

HBITMAP DIBAPI dibDIBToDDB(HDIB hDib, HPALETTE hPal)
{
    CDibIn in("dibDIBToDDB", hDib);
    if (!in.Open())
        return nullptr;
    CScreenDC screen;
    if (screen == nullptr)
        return nullptr;
    CPaletteScope palette(screen, hPal);
    return CreateDIBitmap(screen, &Info(in)->bmiHeader, CBM_INIT, Bits(in), Info(in), DIB_RGB_COLORS);
}

HDIB DIBAPI dibDDBToDIB(HBITMAP hBitmap, HPALETTE hPal, int nBitCount, int nCompression)
{
    if (hBitmap == nullptr) {
        DibMessage("dibDDBToDIB: No DDB passed!");
        return nullptr;
    }
    if (hPal == nullptr)
        hPal = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    BITMAP bm = {};
    if (GetObjectW(hBitmap, sizeof bm, &bm) == 0) {
        DibMessage("dibDDBToDIB: No DDB passed!");
        return nullptr;
    }
    if (nBitCount == 0)
        nBitCount = bm.bmPlanes * bm.bmBitsPixel;
    // A bit count or compression no bitmap can have: the system's transfer would fail the same way.
    dib::InfoHeader h{};
    dib::Layout l;
    dib::Check check = dib::Check::Invalid;
    if (nBitCount > 0 && nBitCount <= 32) {
        h = dib::MakeHeader(bm.bmWidth, bm.bmHeight, uint16_t(nBitCount), uint32_t(nCompression), 0, 0);
        h.biSizeImage = 0;
        check = dib::InspectHeader(h, l);
    }
    if (check == dib::Check::Invalid) {
        DibMessage("dibDDBToDIB: Error in GetDIBits during data transfer!");
        return nullptr;
    }
    if (check != dib::Check::Ok) {
        DibMessage("dibDDBToDIB: Not enough memory for DIB!");
        return nullptr;
    }
    h.biClrUsed = l.colors;
    CScreenDC screen;
    CPaletteScope palette(screen, hPal);
    // The system writes the header, the table and any masks here, never into the block itself.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256 + 3];
    } scratch = {};
    memcpy(&scratch.header, &h, sizeof h);
    GetDIBits(screen, hBitmap, 0, UINT(bm.bmHeight), nullptr, reinterpret_cast<BITMAPINFO*>(&scratch), DIB_RGB_COLORS);
    uint64_t rows = l.stride * l.height;
    if (scratch.header.biSizeImage == 0) {
        if (nCompression != BI_RGB) {
            DibMessage("dibDDBToDIB: Error in GetDIBits with RLE-DIBs!");
            return nullptr;
        }
        scratch.header.biSizeImage = DWORD(rows);
    } else if (!dib::IsRle(h.biCompression) && scratch.header.biSizeImage < rows) {
        scratch.header.biSizeImage = DWORD(rows);
    }
    CDibOut out;
    if (!dib::AddSize(l.bitsOffset, scratch.header.biSizeImage, rows) || out.Allocate(rows) == nullptr) {
        DibMessage("dibDDBToDIB: Not enough memory for DIB!");
        return nullptr;
    }
    if (GetDIBits(screen, hBitmap, 0, UINT(bm.bmHeight), out.Bytes() + l.bitsOffset,
                  reinterpret_cast<BITMAPINFO*>(&scratch), DIB_RGB_COLORS) == 0) {
        DibMessage("dibDDBToDIB: Error in GetDIBits during data transfer!");
        return nullptr;
    }
    // The block keeps the layout it was made for, whatever the system wrote of the counts.
    scratch.header.biClrUsed = l.colors;
    scratch.header.biCompression = h.biCompression;
    memcpy(out.Bytes(), &scratch, l.bitsOffset);
    return out.Detach();
}

HPALETTE DIBAPI dibCreatePalette(HDIB hDib)
{
    CDibIn in("dibCreatePalette", hDib);
    if (!in.Open(": No support of OS/2 DIBs!"))
        return nullptr;
    dib::Rgb colors[256];
    uint32_t n = dib::PaletteColors(in.L(), in.Bytes(), colors);
    HGLOBAL hPal = GlobalAlloc(GHND, sizeof(LOGPALETTE) + n * sizeof(PALETTEENTRY));
    LOGPALETTE* pal = hPal ? static_cast<LOGPALETTE*>(GlobalLock(hPal)) : nullptr;
    if (pal == nullptr) {
        if (hPal != nullptr)
            GlobalFree(hPal);
        DibMessage("dibCreatePalette: Not enough memory!");
        return nullptr;
    }
    pal->palVersion = 0x300;
    pal->palNumEntries = WORD(n);
    for (uint32_t i = 0; i < n; ++i)
        pal->palPalEntry[i] = PALETTEENTRY{colors[i].red, colors[i].green, colors[i].blue, 0};
    HPALETTE result = CreatePalette(pal);
    GlobalUnlock(hPal);
    GlobalFree(hPal);
    return result;
}
