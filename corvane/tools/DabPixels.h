// The pixels a dab works on: the rows of a box of a screen bitmap read into memory and
// written back after the dab, so a painter reads and writes plain bytes rather than
// one platform call per pixel; and a region's pixels over such a box. Only pixels inside
// the picture are ever read or written.
#pragma once
#include "fw.h"

#include <vector>

class CDabPixels {
public:
    // Rows of the box (image coordinates) clipped to the picture of nWidth x nHeight.
    BOOL Read(HBITMAP hImage, int nWidth, int nHeight, const RECT& rcBox);
    BOOL Write(HBITMAP hImage);
    BOOL Inside(int x, int y) const { return x >= 0 && y >= m_nTop && x < m_nWidth && y < m_nBottom; }
    // 0x00BBGGRR; the caller tests Inside first.
    COLORREF Get(int x, int y) const;
    void Set(int x, int y, COLORREF cr);

private:
    BYTE* At(int x, int y) { return m_bits.data() + (size_t)(m_nBottom - 1 - y) * m_nStride + 3 * (size_t)x; }
    const BYTE* At(int x, int y) const { return m_bits.data() + (size_t)(m_nBottom - 1 - y) * m_nStride + 3 * (size_t)x; }
    BITMAPINFO m_bmi = {};
    std::vector<BYTE> m_bits;
    int m_nWidth = 0, m_nHeight = 0, m_nTop = 0, m_nBottom = 0, m_nStride = 0;
};

// Which pixels of a box a region holds, from the region's own rectangles.
class CRegionPixels {
public:
    // A null or empty region holds nothing.
    void Build(HRGN hRgn, const RECT& rcBox);
    bool Has(int x, int y) const
    {
        return x >= m_rcBox.left && x < m_rcBox.right && y >= m_rcBox.top && y < m_rcBox.bottom &&
               m_mask[(size_t)(y - m_rcBox.top) * (m_rcBox.right - m_rcBox.left) + (x - m_rcBox.left)] != 0;
    }

private:
    RECT m_rcBox = {0, 0, 0, 0};
    std::vector<BYTE> m_mask;
};

// The rectangles of a region, in its own order; empty for a null region.
void RegionRects(HRGN hRgn, std::vector<RECT>& rects);

// The platform's circle of the box (c - r, c + r); empty for a radius of 0.
inline HRGN CircleRgn(CPoint c, int r)
{
    return r > 0 ? CreateEllipticRgn(c.x - r, c.y - r, c.x + r, c.y + r) : CreateRectRgn(0, 0, 0, 0);
}
// The square of half side r around c, right and bottom exclusive.
inline RECT DabBox(CPoint c, int r) { return RECT{c.x - r, c.y - r, c.x + r + 1, c.y + r + 1}; }

// Every pixel of a region within a box that the picture holds: f(x, y).
template <class F> void ForRegionPixels(HRGN hRgn, const RECT& rcBox, const CDabPixels& px, F f)
{
    std::vector<RECT> rects;
    RegionRects(hRgn, rects);
    for (const RECT& rc : rects)
        for (int y = rc.top > rcBox.top ? rc.top : rcBox.top; y < (rc.bottom < rcBox.bottom ? rc.bottom : rcBox.bottom); ++y)
            for (int x = rc.left > rcBox.left ? rc.left : rcBox.left; x < (rc.right < rcBox.right ? rc.right : rcBox.right); ++x)
                if (px.Inside(x, y))
                    f(x, y);
}
