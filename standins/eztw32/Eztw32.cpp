#include "eztw32.h"

#include "ImageFile.h"

namespace {
// The picture file to scan, or false when none is set or it does not exist.
bool ScanFile(CString& rPath)
{
    return AfxGetEnvironmentVariable("EZTW32_SCAN", rPath) && !rPath.IsEmpty() && AfxFileExists(rPath) && !AfxFolderExists(rPath);
}
} // namespace

extern "C" {
void WINAPI TWAIN_RegisterApp(int, int, int, int, LPCSTR, LPCSTR, LPCSTR, LPCSTR) {}

int WINAPI TWAIN_IsAvailable(void)
{
    CString path;
    return ScanFile(path) ? 1 : 0;
}

int WINAPI TWAIN_SelectImageSource(HWND) { return TWAIN_IsAvailable(); }

HANDLE WINAPI TWAIN_AcquireNative(HWND, unsigned)
{
    CString path;
    if (!ScanFile(path))
        return nullptr;
    // TGA files carry no signature; only their name tells them apart.
    const ImageFormat tga = imageFormatTga;
    CString lower(path);
    lower.MakeLower();
    bool bTga = lower.GetLength() >= 4 && lower.Right(4) == ".tga";
    return ImageReadFileToGlobal(path, bTga ? &tga : nullptr, true);
}

HPALETTE WINAPI TWAIN_CreateDibPalette(HANDLE hdib)
{
    if (hdib == nullptr)
        return nullptr;
    const BYTE* p = static_cast<const BYTE*>(GlobalLock(hdib));
    if (p == nullptr)
        return nullptr;
    SIZE_T nSize = GlobalSize(hdib);
    HPALETTE hPal = nullptr;
    const BITMAPINFOHEADER* pInfo = reinterpret_cast<const BITMAPINFOHEADER*>(p);
    if (nSize >= sizeof(BITMAPINFOHEADER) && pInfo->biSize == sizeof(BITMAPINFOHEADER) && pInfo->biBitCount >= 1 &&
        pInfo->biBitCount <= 8) {
        DWORD nColors = pInfo->biClrUsed ? pInfo->biClrUsed : 1u << pInfo->biBitCount;
        if (nColors <= 256 && nColors * sizeof(RGBQUAD) <= nSize - sizeof(BITMAPINFOHEADER)) {
            const RGBQUAD* pTable = reinterpret_cast<const RGBQUAD*>(p + sizeof(BITMAPINFOHEADER));
            struct {
                WORD palVersion;
                WORD palNumEntries;
                PALETTEENTRY entries[256];
            } pal;
            pal.palVersion = 0x300;
            pal.palNumEntries = (WORD)nColors;
            for (DWORD i = 0; i < nColors; i++)
                pal.entries[i] = PALETTEENTRY{pTable[i].rgbRed, pTable[i].rgbGreen, pTable[i].rgbBlue, 0};
            hPal = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&pal));
        }
    }
    GlobalUnlock(hdib);
    return hPal;
}
}
