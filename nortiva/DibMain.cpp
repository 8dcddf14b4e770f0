// The entry point and the accessors of the bitmap header.
#include "DibGlobal.h"

#include "fw.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD, LPVOID)
{
    g_hNortivaInstance = hInstance;
    g_hJpegProgress = nullptr;
    return TRUE;
}

int DIBAPI dibGetWidth(HDIB hDib)
{
    CDibIn in("dibGetWidth", hDib);
    return in.Open() ? in.L().header.biWidth : 0;
}

int DIBAPI dibGetHeight(HDIB hDib)
{
    CDibIn in("dibGetHeight", hDib);
    return in.Open() ? int(in.L().height) : 0;
}

int DIBAPI dibGetBitPerPixel(HDIB hDib)
{
    CDibIn in("dibGetBitPerPixel", hDib);
    return in.Open() ? int(in.BitCount()) : 0;
}

int DIBAPI dibGetXPelsPerMeter(HDIB hDib)
{
    CDibIn in("dibGetXPelsPerMeter", hDib);
    return in.Open() ? in.L().header.biXPelsPerMeter : 0;
}

int DIBAPI dibGetYPelsPerMeter(HDIB hDib)
{
    CDibIn in("dibGetYPelsPerMeter", hDib);
    return in.Open() ? in.L().header.biYPelsPerMeter : 0;
}

namespace {

BOOL SetPels(LPCSTR lpszFunction, HDIB hDib, int nValue, bool bX)
{
    CDibIn in(lpszFunction, hDib);
    if (!in.Open())
        return FALSE;
    dib::InfoHeader* h = reinterpret_cast<dib::InfoHeader*>(in.Bytes());
    (bX ? h->biXPelsPerMeter : h->biYPelsPerMeter) = nValue;
    return TRUE;
}

} // namespace

BOOL DIBAPI dibSetXPelsPerMeter(HDIB hDib, int nValue) { return SetPels("dibSetXPelsPerMeter", hDib, nValue, true); }
BOOL DIBAPI dibSetYPelsPerMeter(HDIB hDib, int nValue) { return SetPels("dibSetYPelsPerMeter", hDib, nValue, false); }

// These two take a header the caller locked, so all they can check is that it is readable.
int DIBAPI dibGetColorsInPalette(LPVOID lpHeader)
{
    if (IsBadReadPtr(lpHeader, dib::kInfoHeaderSize))
        return 0;
    return int(dib::ColorsInPalette(dib::ReadHeader(static_cast<const uint8_t*>(lpHeader))));
}

LPVOID DIBAPI dibGetBits(LPVOID lpHeader)
{
    if (IsBadReadPtr(lpHeader, dib::kInfoHeaderSize))
        return nullptr;
    dib::InfoHeader h = dib::ReadHeader(static_cast<const uint8_t*>(lpHeader));
    size_t offset = dib::kInfoHeaderSize + 4 * size_t(dib::ColorsInPalette(h));
    if (h.biCompression == dib::kBitFields)
        offset += dib::kMasksSize;
    return static_cast<uint8_t*>(lpHeader) + offset;
}
