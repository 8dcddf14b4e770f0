// The filter objects of the picture: each computes the new colour of one pixel of a 24-bit
// picture from the picture around it, by the plain rules (one pixel at a time, the mask's
// region asked point by point). CDibImage::ApplyFilter runs any of them; the picture's own
// filter commands take the faster row code in PixelFilters.h, which gives the same pixels.
#pragma once
#include "DibImage.h"

class CImageFilter {
public:
    virtual ~CImageFilter() {}
    // pBits: the locked first pixel byte of image, or null.
    virtual COLORREF Apply(const CDibImage& image, BYTE* pBits, int x, int y) = 0;
};

// Weights column by column: (dx + 1) x 3 + (dy + 1).
class CConvolution3x3 : public CImageFilter {
public:
    CConvolution3x3();
    COLORREF Apply(const CDibImage& image, BYTE* pBits, int x, int y) override;

    int m_nWeights[9];
    int m_nDivisor;
    int m_nOffset;
};

class CMedianFilter : public CImageFilter {
public:
    COLORREF Apply(const CDibImage& image, BYTE* pBits, int x, int y) override;

    COLORREF m_crScratch[9];
};

// Weights column by column: (dx + 3) x 7 + (dy + 3).
class CConvolution7x7 : public CImageFilter {
public:
    CConvolution7x7();
    COLORREF Apply(const CDibImage& image, BYTE* pBits, int x, int y) override;

    int m_nWeights[49];
    int m_nDivisor;
    int m_nOffset;
};
