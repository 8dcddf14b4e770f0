// Packed bitmaps made by the tests, and ways to look into blocks and files.
#pragma once
#include "Dib.h"

#include <string>

// The colour of pixel (x, y), row 0 at the top, of the tests' pictures.
inline COLORREF TestColour(int x, int y) { return RGB(30 * x + 5, 40 * y + 9, (x * 7 + y * 13) & 0xFF); }

// nBytes of zeros starting with an info header.
inline std::string InfoHeaderAnd(size_t nBytes, int w, int h, WORD nBits, DWORD nClrUsed)
{
    std::string s(nBytes, '\0');
    *reinterpret_cast<BITMAPINFOHEADER*>(&s[0]) = BITMAPINFOHEADER{40, w, h, 1, nBits, 0, 0, 0, 0, nClrUsed, 0};
    return s;
}

// A packed 24-bit bitmap of TestColour, rows bottom-up.
inline std::string PackedDib24(int w, int h)
{
    int nStride = (w * 3 + 3) & ~3;
    std::string s = InfoHeaderAnd(40 + (size_t)nStride * h, w, h, 24, 0);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            char* p = &s[40 + (size_t)(h - 1 - y) * nStride + 3 * x];
            COLORREF c = TestColour(x, y);
            p[0] = (char)GetBValue(c);
            p[1] = (char)GetGValue(c);
            p[2] = (char)GetRValue(c);
        }
    }
    return s;
}

// A packed 8-bit bitmap with nColors table entries (biClrUsed), entry i = (i, 2i, 3i).
inline std::string PackedDib8(int w, int h, int nColors)
{
    int nStride = (w + 3) & ~3;
    std::string s = InfoHeaderAnd(40 + 4 * (size_t)nColors + (size_t)nStride * h, w, h, 8, (DWORD)nColors);
    for (int i = 0; i < nColors; i++) {
        s[40 + 4 * i] = (char)(3 * i);
        s[41 + 4 * i] = (char)(2 * i);
        s[42 + 4 * i] = (char)i;
    }
    for (size_t i = 40 + 4 * (size_t)nColors; i < s.size(); i++)
        s[i] = (char)(i % nColors);
    return s;
}

inline HGLOBAL ToBlock(const std::string& bytes)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    memcpy(GlobalLock(h), bytes.data(), bytes.size());
    GlobalUnlock(h);
    return h;
}

// The block's bytes; nBytes limits them (the block may be rounded up).
inline std::string FromBlock(HGLOBAL h, size_t nBytes = (size_t)-1)
{
    const char* p = static_cast<const char*>(GlobalLock(h));
    size_t n = GlobalSize(h) < nBytes ? GlobalSize(h) : nBytes;
    std::string s(p, n);
    GlobalUnlock(h);
    return s;
}

// A BMP file of the packed bitmap: file header, then the bitmap as it is.
inline std::string BmpFileOf(const std::string& dib, DWORD nOffBits)
{
    BITMAPFILEHEADER f = {};
    f.bfType = 0x4D42;
    f.bfSize = (DWORD)(14 + dib.size());
    f.bfOffBits = nOffBits;
    return std::string(reinterpret_cast<const char*>(&f), 14) + dib;
}

inline UINT LockCount(HGLOBAL h) { return GlobalFlags(h) & GMEM_LOCKCOUNT; }
