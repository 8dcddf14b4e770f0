#include "ResizeBitmap.h"

#include <new>
#include <vector>

namespace {

// A 24-bit top-down buffer with its bytes.
struct CRgbPicture {
    CRgbBuffer buffer = {};
    std::vector<uint8_t> bytes;
    bool Allocate(int nWidth, int nHeight)
    {
        uint64_t nBytes = 0;
        if (!RgbBufferLayout(nWidth, nHeight, &buffer.m_nStride, &nBytes))
            return false;
        try {
            bytes.assign((size_t)nBytes, 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
        buffer.m_nWidth = nWidth;
        buffer.m_nHeight = nHeight;
        buffer.m_pBytes = bytes.data();
        return true;
    }
};

// The header that reads and writes such a buffer: top-down rows, so the height is negative.
struct CRgbHeader {
    BITMAPINFOHEADER header;
    RGBQUAD colours[1];
};

void FillRgbHeader(CRgbHeader& info, int nWidth, int nHeight)
{
    memset(&info, 0, sizeof info);
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = nWidth;
    info.header.biHeight = -nHeight;
    info.header.biPlanes = 1;
    info.header.biBitCount = 24;
    info.header.biCompression = BI_RGB;
    info.header.biClrUsed = 1;
    info.header.biClrImportant = 1;
}

bool BitmapSize(HBITMAP hBitmap, int& nWidth, int& nHeight)
{
    BITMAP bm;
    if (hBitmap == nullptr || ::GetObjectW(hBitmap, sizeof bm, &bm) == 0)
        return false;
    nWidth = bm.bmWidth;
    nHeight = bm.bmHeight;
    return true;
}

} // namespace

HBITMAP ResizeBitmap(HBITMAP hSource, int nWidth, int nHeight)
{
    int nSourceWidth = 0, nSourceHeight = 0;
    CRgbPicture source, target;
    if (!BitmapSize(hSource, nSourceWidth, nSourceHeight) || !source.Allocate(nSourceWidth, nSourceHeight) ||
        !target.Allocate(nWidth, nHeight))
        return nullptr;
    HDC hScreen = ::GetDC(nullptr);
    if (hScreen == nullptr)
        return nullptr;
    HBITMAP hTarget = ::CreateCompatibleBitmap(hScreen, nWidth, nHeight);
    CRgbHeader info;
    FillRgbHeader(info, nSourceWidth, nSourceHeight);
    bool bDone = hTarget != nullptr &&
                 ::GetDIBits(hScreen, hSource, 0, (UINT)nSourceHeight, source.buffer.m_pBytes,
                             reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) == nSourceHeight &&
                 ResampleRgb24(source.buffer, target.buffer, nWidth, nHeight);
    if (bDone) {
        FillRgbHeader(info, nWidth, nHeight);
        bDone = ::SetDIBits(hScreen, hTarget, 0, (UINT)nHeight, target.buffer.m_pBytes,
                            reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) == nHeight;
    }
    ::ReleaseDC(nullptr, hScreen);
    if (!bDone && hTarget != nullptr) {
        ::DeleteObject(hTarget);
        hTarget = nullptr;
    }
    return hTarget;
}
