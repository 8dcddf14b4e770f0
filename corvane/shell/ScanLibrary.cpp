#include "ScanLibrary.h"

#include "eztw32.h"

namespace {
template <class T> T As(FARPROC p) { return reinterpret_cast<T>(reinterpret_cast<void*>(p)); }
} // namespace

HGLOBAL g_hScannedPicture = nullptr;

CScanLibrary& CScanLibrary::Get()
{
    static CScanLibrary library;
    return library;
}

CScanLibrary::CScanLibrary() : m_hModule(nullptr)
{
    CString path = AfxGetModuleFileName(nullptr);
    int nSlash = path.ReverseFind('\\');
    if (nSlash >= 0)
        m_hModule = LoadLibraryW(AfxGbkToWide(path.Left(nSlash + 1) + "EZTW32.dll").c_str());
}

FARPROC CScanLibrary::Proc(LPCSTR lpszName) const { return m_hModule ? GetProcAddress(m_hModule, lpszName) : nullptr; }

void CScanLibrary::RegisterApp(int nMajorNum, int nMinorNum, int nLanguage, int nCountry, LPCSTR lpszVersion,
                               LPCSTR lpszMfg, LPCSTR lpszFamily, LPCSTR lpszProduct)
{
    if (TWAIN_REGISTERAPP pfn = As<TWAIN_REGISTERAPP>(Proc("TWAIN_RegisterApp")))
        pfn(nMajorNum, nMinorNum, nLanguage, nCountry, lpszVersion, lpszMfg, lpszFamily, lpszProduct);
}

BOOL CScanLibrary::IsAvailable()
{
    TWAIN_ISAVAILABLE pfn = As<TWAIN_ISAVAILABLE>(Proc("TWAIN_IsAvailable"));
    return pfn != nullptr && pfn() != 0;
}

BOOL CScanLibrary::SelectImageSource(HWND hWnd)
{
    TWAIN_SELECTIMAGESOURCE pfn = As<TWAIN_SELECTIMAGESOURCE>(Proc("TWAIN_SelectImageSource"));
    return pfn != nullptr && pfn(hWnd) != 0;
}

HGLOBAL CScanLibrary::AcquireNative(HWND hWnd, unsigned nPixelTypes)
{
    TWAIN_ACQUIRENATIVE pfn = As<TWAIN_ACQUIRENATIVE>(Proc("TWAIN_AcquireNative"));
    return pfn != nullptr ? static_cast<HGLOBAL>(pfn(hWnd, nPixelTypes)) : nullptr;
}

HPALETTE CScanLibrary::CreateDibPalette(HGLOBAL hDib)
{
    TWAIN_CREATEDIBPALETTE pfn = As<TWAIN_CREATEDIBPALETTE>(Proc("TWAIN_CreateDibPalette"));
    return pfn != nullptr && hDib != nullptr ? pfn(hDib) : nullptr;
}
