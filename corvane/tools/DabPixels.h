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
