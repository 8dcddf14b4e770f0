// Neighbourhood filters and colour adjustments of 24-bit pictures. Portable: works on
// bottom-up rows in memory (GeoPixels) and a byte map of the selection, so it also runs
// natively under the sanitizers. Colours are 0x00BBGGRR numbers (red in the low byte), the
// form the Windows side calls COLORREF.
#pragma once
#include "DibGeometry.h"

#include <cstdint>
#include <vector>

// One non-zero weight of a kernel at offset (dx, dy), y growing downwards.
struct FilterTap {
    int m_dx, m_dy, m_weight;
};

struct FilterKernel {
    std::vector<FilterTap> m_taps;
    int m_nRadius; // 1 for 3x3, 3 for 7x7
    int m_nDivisor;
    int m_nOffset;
};

// nSize 3 or 7; the weights column by column: (dx + r) x nSize + (dy + r).
FilterKernel MakeFilterKernel(const int* pWeights, int nSize, int nDivisor, int nOffset);
const FilterKernel& BlurKernel();            // 7x7 with the 3x3 blur in its centre, / 16
const FilterKernel& SharpenMoreKernel();     // 3x3
const FilterKernel& HorizontalEdgeKernel();  // 3x3
const FilterKernel& VerticalEdgeKernel();    // 3x3

// The selection over its box: which box pixels lie in the region. Positions beyond the box
// are outside. The box may reach beyond the picture.
struct FilterMap {
    GeoRect m_box;
    std::vector<uint8_t> m_in; // box width x box height, rows top to bottom

    int Width() const { return m_box.right - m_box.left; }
    int Height() const { return m_box.bottom - m_box.top; }
    void Reset(const GeoRect& box); // every pixel out
    void Include(const GeoRect& rc); // rc in image coordinates, clipped to the box
    bool In(int j, int i) const // box coordinates
    {
        return j >= 0 && i >= 0 && j < Width() && i < Height() && m_in[(size_t)i * Width() + j] != 0;
    }
};

// What a filter reads: the box's pixels as they were, white where the box leaves the
// selection or the picture; top-down, three bytes a pixel, blue first.
struct FilterSource {
    int m_nWidth, m_nHeight;
    std::vector<uint8_t> m_rgb;
    const FilterMap* m_pMap;

    FilterSource(const GeoPixels& image, const FilterMap& map);
    const uint8_t* At(int j, int i) const { return m_rgb.data() + 3 * ((size_t)i * m_nWidth + j); }
    bool Inside(int j, int i) const { return j >= 0 && i >= 0 && j < m_nWidth && i < m_nHeight; }
};

// One pixel (box coordinates) of the source, by the plain rules.
uint32_t ConvolveAt(const FilterSource& src, int j, int i, const FilterKernel& kernel);
uint32_t MedianAt(const FilterSource& src, int j, int i);

// Runs over the selection's pixels that lie in the picture and writes the results into it.
// False for a picture that is not 24-bit (nothing changed).
bool ApplyConvolution(const GeoPixels& image, const FilterMap& map, const FilterKernel& kernel);
bool ApplyMedian(const GeoPixels& image, const FilterMap& map);
// Both edge kernels, each clamped, the larger per channel.
bool ApplyEdges(const GeoPixels& image, const FilterMap& map);
// Noise on about nPercent of the selection, drawing from pRandom (0..32767). False for a
// percentage outside 1..100 or a picture that is not 24-bit.
bool ApplyNoise(const GeoPixels& image, const FilterMap& map, int nPercent, int (*pRandom)());

// Colour adjustments of one pixel's channels.
enum AdjustKind {
    adjustBrightness,
    adjustContrast,
    adjustHue,
    adjustGamma,
    adjustSaturation,
    adjustHighlights,
    adjustMidtones,
    adjustShadows,
    adjustRed,
    adjustGreen,
    adjustBlue,
    adjustInvert,
    adjustGray
};

class ColorAdjuster {
public:
    ColorAdjuster(AdjustKind kind, int nPercent, float fGamma = 1.0f);
    // p: three bytes, blue first; n pixels.
    void Run(uint8_t* p, int n) const;

private:
    AdjustKind m_kind;
    int m_nPercent;
    uint8_t m_lut[256]; // the channel curve of the kinds that have one
};

void RgbToHsl(uint32_t cr, double& h, double& s, double& l);
uint32_t HslToRgb(double h, double s, double l);
double HueToRgb(double p, double q, double t);
