// A white top-down 32-bit bitmap selected into a memory device context with a black pen.
#pragma once
#include <windows.h>

class CCanvas {
public:
    explicit CCanvas(int nWidth = 64, int nHeight = 64) : m_nWidth(nWidth), m_nHeight(nHeight)
    {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = nWidth;
        bi.bmiHeader.biHeight = -nHeight;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        m_hDC = CreateCompatibleDC(nullptr);
        m_hBitmap = CreateDIBSection(m_hDC, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pBits), nullptr, 0);
        m_hOld = SelectObject(m_hDC, m_hBitmap);
        PatBlt(m_hDC, 0, 0, nWidth, nHeight, WHITENESS);
        SelectObject(m_hDC, GetStockObject(BLACK_PEN));
    }
    ~CCanvas()
    {
        SelectObject(m_hDC, m_hOld);
        DeleteObject(m_hBitmap);
        DeleteDC(m_hDC);
    }
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;

    HDC Dc() const { return m_hDC; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // Pure red, as the sample-text dialog's preview pen draws.
    bool Red(int x, int y) const
    {
        GdiFlush();
        return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight && (m_pBits[y * m_nWidth + x] & 0xFFFFFF) == 0xFF0000;
    }
    bool Ink(int x, int y) const
    {
        GdiFlush();
        return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight && (m_pBits[y * m_nWidth + x] & 0xFFFFFF) == 0;
    }
    // Any ink within one pixel of (x, y): rasterisation may put a curve a pixel off.
    bool InkNear(int x, int y) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Ink(x + dx, y + dy))
                    return true;
        return false;
    }
    int InkCount() const
    {
        int n = 0;
        for (int y = 0; y < m_nHeight; ++y)
            for (int x = 0; x < m_nWidth; ++x)
                n += Ink(x, y) ? 1 : 0;
        return n;
    }
    bool SamePixels(const CCanvas& other) const
    {
        GdiFlush();
        if (other.m_nWidth != m_nWidth || other.m_nHeight != m_nHeight)
            return false;
        for (int i = 0; i < m_nWidth * m_nHeight; ++i)
            if (m_pBits[i] != other.m_pBits[i])
                return false;
        return true;
    }

private:
    int m_nWidth;
    int m_nHeight;
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
    DWORD* m_pBits = nullptr;
};
