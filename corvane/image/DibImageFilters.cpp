// The filters and colour adjustments of the picture object, over the portable row code,
// and the plain filter objects that ApplyFilter runs.
#include "DibImage.h"
#include "ImageFilter.h"
#include "PixelFilters.h"
#include "ProgramRandom.h"

#include <algorithm>
#include <cstring>

namespace {

GeoPixels PixelsOf(const CDibImage& image, const CDibImage::CLockedBits& lock)
{
    return GeoPixels{lock.Bits(), image.m_nWidth, image.m_nHeight, image.m_nStride, image.m_nBitCount / 8};
}

// The region over the mask box, also where the box reaches beyond the picture, so that the
// neighbour test reads what the region says there. No mask: the whole picture.
void FilterMapOf(const CDibImage& image, FilterMap& map)
{
    const CImageMask* pMask = image.GetMask();
    if (pMask == nullptr) {
        GeoRect whole = {0, 0, image.m_nWidth, image.m_nHeight};
        map.Reset(whole);
        map.Include(whole);
        return;
    }
    const RECT& rc = pMask->m_rcBox;
    map.Reset(GeoRect{(int)rc.left, (int)rc.top, (int)rc.right, (int)rc.bottom});
    if (pMask->m_rgn.GetSafeHandle() == nullptr)
        return;
    int nBytes = pMask->m_rgn.GetRegionData(nullptr, 0);
    if (nBytes < (int)sizeof(RGNDATAHEADER))
        return;
    std::vector<BYTE> buffer(nBytes);
    RGNDATA* pData = reinterpret_cast<RGNDATA*>(buffer.data());
    if (pMask->m_rgn.GetRegionData(pData, nBytes) == 0)
        return;
    const RECT* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
    for (DWORD i = 0; i < pData->rdh.nCount; i++)
        map.Include(GeoRect{(int)pRects[i].left, (int)pRects[i].top, (int)pRects[i].right, (int)pRects[i].bottom});
}

template <class Fn> BOOL RunOnPixels(CDibImage& image, Fn fn)
{
    if (image.m_hDib == nullptr || image.m_nBitCount != 24)
        return FALSE;
    FilterMap map;
    FilterMapOf(image, map);
    CDibImage::CLockedBits lock(image);
    if (lock.Bits() == nullptr)
        return FALSE;
    return fn(PixelsOf(image, lock), map) ? TRUE : FALSE;
}

BOOL RunAdjuster(CDibImage& image, const ColorAdjuster& adj)
{
    if (image.m_hDib == nullptr || image.m_nBitCount != 24)
        return FALSE;
    return image.TraverseMask([&](BYTE* p, int, int, int n) { adj.Run(p, n); });
}

COLORREF Clamped(int64_t r, int64_t g, int64_t b, int nDivisor, int nOffset)
{
    auto clamp = [&](int64_t v) {
        v = nOffset + v / nDivisor;
        return v >= 255 ? 255 : (v <= 0 ? 0 : (int)v);
    };
    return RGB(clamp(r), clamp(g), clamp(b));
}

// The convolution of either size by the plain rules.
COLORREF Convolve(const CDibImage& image, BYTE* pBits, int x, int y, const int* pWeights, int nSize, int nDivisor,
                  int nOffset)
{
    COLORREF crSelf = 0;
    image.GetPixel(x, y, crSelf, pBits);
    if (!image.PtInMask(x - 1, y) || !image.PtInMask(x, y - 1) || !image.PtInMask(x + 1, y) || !image.PtInMask(x, y + 1))
        return crSelf;
    int r = nSize / 2;
    int64_t sr = 0, sg = 0, sb = 0;
    for (int dx = -r; dx <= r; dx++) {
        for (int dy = -r; dy <= r; dy++) {
            COLORREF cr;
            if (!image.GetPixel(x + dx, y + dy, cr, pBits))
                continue;
            int w = pWeights[(dx + r) * nSize + (dy + r)];
            sr += (int64_t)w * GetRValue(cr);
            sg += (int64_t)w * GetGValue(cr);
            sb += (int64_t)w * GetBValue(cr);
        }
    }
    return Clamped(sr, sg, sb, nDivisor == 0 ? 1 : nDivisor, nOffset);
}
} // namespace

CConvolution3x3::CConvolution3x3() : m_nWeights{0, 0, 0, 0, 1, 0, 0, 0, 0}, m_nDivisor(1), m_nOffset(0) {}

COLORREF CConvolution3x3::Apply(const CDibImage& image, BYTE* pBits, int x, int y)
{
    return Convolve(image, pBits, x, y, m_nWeights, 3, m_nDivisor, m_nOffset);
}

CConvolution7x7::CConvolution7x7() : m_nWeights{}, m_nDivisor(1), m_nOffset(0) { m_nWeights[24] = 1; }

COLORREF CConvolution7x7::Apply(const CDibImage& image, BYTE* pBits, int x, int y)
{
    return Convolve(image, pBits, x, y, m_nWeights, 7, m_nDivisor, m_nOffset);
}

COLORREF CMedianFilter::Apply(const CDibImage& image, BYTE* pBits, int x, int y)
{
    int n = 0;
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (image.GetPixel(x + dx, y + dy, m_crScratch[n], pBits))
                n++;
    auto sum = [](COLORREF cr) { return GetRValue(cr) + GetGValue(cr) + GetBValue(cr); };
    std::stable_sort(m_crScratch, m_crScratch + n, [&](COLORREF a, COLORREF b) { return sum(a) < sum(b); });
    return n > 0 ? m_crScratch[n / 2] : 0;
}

BOOL CDibImage::ApplyFilter(CImageFilter& filter)
{
    if (m_hDib == nullptr || m_nBitCount != 24 || m_pMask == nullptr)
        return FALSE;
    CDibImage temp;
    if (!CopyMasked(&temp, TRUE))
        return FALSE;
    RECT rcBox = m_pMask->m_rcBox;
    CRgn moved;
    moved.CreateRectRgn(0, 0, 0, 0);
    if (m_pMask->m_rgn.GetSafeHandle() != nullptr)
        moved.CopyRgn(&m_pMask->m_rgn);
    moved.OffsetRgn(-rcBox.left, -rcBox.top);
    temp.SetMaskRegion(&moved);
    CLockedBits lockTemp(temp), lockThis(*this);
    if (lockTemp.Bits() == nullptr || lockThis.Bits() == nullptr)
        return FALSE;
    for (int i = 0; i < temp.m_nHeight; i++) {
        for (int j = 0; j < temp.m_nWidth; j++) {
            // Box pixels beyond the picture have nowhere to go; they are passed over.
            int x = rcBox.left + j, y = rcBox.top + i;
            if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight || !temp.PtInMask(j, i))
                continue;
            COLORREF cr = filter.Apply(temp, lockTemp.Bits(), j, i);
            if (!SetPixel(x, y, &cr, lockThis.Bits()))
                return FALSE;
        }
    }
    return TRUE;
}

BOOL CDibImage::Blur()
{
    return RunOnPixels(*this, [](const GeoPixels& px, const FilterMap& map) { return ApplyConvolution(px, map, BlurKernel()); });
}

BOOL CDibImage::SharpenMore()
{
    return RunOnPixels(*this, [](const GeoPixels& px, const FilterMap& map) { return ApplyConvolution(px, map, SharpenMoreKernel()); });
}

BOOL CDibImage::Sharpen()
{
    return RunOnPixels(*this, [](const GeoPixels& px, const FilterMap& map) { return ApplyMedian(px, map); });
}

BOOL CDibImage::DetectHorizontalEdges()
{
    return RunOnPixels(*this,
                       [](const GeoPixels& px, const FilterMap& map) { return ApplyConvolution(px, map, HorizontalEdgeKernel()); });
}

BOOL CDibImage::DetectVerticalEdges()
{
    return RunOnPixels(*this, [](const GeoPixels& px, const FilterMap& map) { return ApplyConvolution(px, map, VerticalEdgeKernel()); });
}

BOOL CDibImage::DetectEdges()
{
    return RunOnPixels(*this, [](const GeoPixels& px, const FilterMap& map) { return ApplyEdges(px, map); });
}

BOOL CDibImage::AddNoise(int nPercent)
{
    if (nPercent < 1 || nPercent > 100)
        return FALSE;
    return RunOnPixels(*this, [&](const GeoPixels& px, const FilterMap& map) { return ApplyNoise(px, map, nPercent, ProgramRandom); });
}

BOOL CDibImage::AdjustBrightness(int nPercent) { return nPercent >= 0 && RunAdjuster(*this, ColorAdjuster(adjustBrightness, nPercent)); }
BOOL CDibImage::AdjustContrast(int nPercent) { return RunAdjuster(*this, ColorAdjuster(adjustContrast, nPercent)); }
BOOL CDibImage::AdjustHue(int nPercent) { return nPercent >= 0 && RunAdjuster(*this, ColorAdjuster(adjustHue, nPercent)); }
BOOL CDibImage::AdjustGamma(float fExponent) { return RunAdjuster(*this, ColorAdjuster(adjustGamma, 0, fExponent)); }
BOOL CDibImage::AdjustSaturation(int nPercent) { return nPercent >= 0 && RunAdjuster(*this, ColorAdjuster(adjustSaturation, nPercent)); }
BOOL CDibImage::AdjustHighlights(int nPercent) { return RunAdjuster(*this, ColorAdjuster(adjustHighlights, nPercent)); }
BOOL CDibImage::AdjustMidtones(int nPercent) { return RunAdjuster(*this, ColorAdjuster(adjustMidtones, nPercent)); }
BOOL CDibImage::AdjustShadows(int nPercent) { return RunAdjuster(*this, ColorAdjuster(adjustShadows, nPercent)); }
BOOL CDibImage::AdjustRed(int nPercent) { return nPercent >= 0 && RunAdjuster(*this, ColorAdjuster(adjustRed, nPercent)); }
BOOL CDibImage::AdjustGreen(int nPercent) { return nPercent >= 0 && RunAdjuster(*this, ColorAdjuster(adjustGreen, nPercent)); }
BOOL CDibImage::AdjustBlue(int nPercent) { return nPercent >= 0 && RunAdjuster(*this, ColorAdjuster(adjustBlue, nPercent)); }
BOOL CDibImage::Invert() { return RunAdjuster(*this, ColorAdjuster(adjustInvert, 0)); }
BOOL CDibImage::MakeGray() { return RunAdjuster(*this, ColorAdjuster(adjustGray, 0)); }
