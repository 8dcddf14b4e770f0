// A caller's bitmap drawn with glDrawPixels at the origin. The node keeps the caller's handle and
// locks the block at each draw: a block that was freed, or is too small for the pixels that the
// format and type ask for, draws nothing.
#pragma once
#include "scene/Object.h"

class cBitmap3D : public cNode {
public:
    cBitmap3D(HGLOBAL dib, float zoom, int format, int pixelType);
    void set(HGLOBAL dib, float zoom, int format, int pixelType);
    void draw(HDC dc) override;
    void doNothing() override {}

    HGLOBAL bitmap() const { return m_hDib; }

private:
    HGLOBAL m_hDib = nullptr;
    float m_fZoom = 1.0f;
    int m_nFormat = 0;
    int m_nType = 0;
};

// Bytes that glDrawPixels reads for a picture of width x height in format and type, rows
// aligned to 4 bytes; 0 for a format or type it does not know.
unsigned long long orvPixelBytes(int width, int height, int format, int pixelType);
