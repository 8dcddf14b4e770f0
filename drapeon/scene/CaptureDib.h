// A rectangle of a device context copied into a device-independent bitmap and painted into
// another device context: the printing code captures the rendered view with it and paints it
// onto the page.
#pragma once
#include "fw.h"

class CCaptureDib {
public:
    CCaptureDib();
    ~CCaptureDib();

    // Captures (right - left) x (bottom - top) pixels from the context's origin. From the DC of
    // the current OpenGL context (or another DC of its window) the rendered frame is read from
    // the buffer being drawn, before the swap, into a 24-bit bitmap: GDI's copy of a GL window
    // is black under some drivers. Other contexts are copied through a compatible bitmap.
    bool Capture(CDC* pDC, int left, int top, int right, int bottom);
    // The captured bitmap unstretched when both rectangles have one size, else stretched; 0
    // when nothing is captured, else the drawing call's result.
    int Paint(HDC hDC, RECT rcDest, RECT rcSource);
    void Free();
    // A packed bitmap of the bitmap's own depth read from it, or null; BI_BITFIELDS is refused.
    static HGLOBAL BitmapToDib(HBITMAP hBitmap, DWORD dwCompression, CPalette* pPalette, CDC* pDC);

    HGLOBAL m_hDib; // header, colour table and bits; owned and kept locked
    BITMAPINFO* m_pInfo;
    BYTE* m_pBits;
    CPalette m_palette; // only on palette devices

private:
    bool CaptureGL(HDC hDC, int nWidth, int nHeight);
    void Take(HGLOBAL hDib);
};
