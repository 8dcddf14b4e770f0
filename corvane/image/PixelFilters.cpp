#include "PixelFilters.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
inline int Clamp255(int64_t v) { return v >= 255 ? 255 : (v <= 0 ? 0 : (int)v); }
inline uint32_t MakeColor(int r, int g, int b) { return (uint32_t)r | ((uint32_t)g << 8) | ((uint32_t)b << 16); }
inline uint32_t ColorAt(const uint8_t* p) { return MakeColor(p[2], p[1], p[0]); }
inline void PutColor(uint8_t* p, uint32_t cr)
{
    p[0] = (uint8_t)(cr >> 16);
    p[1] = (uint8_t)(cr >> 8);
    p[2] = (uint8_t)cr;
}

bool Is24(const GeoPixels& image) { return image.m_nBytesPerPixel == 3; }

// The four direct neighbours decide whether a pixel is convolved.
inline bool NeighboursIn(const FilterMap& map, int j, int i)
{
    return map.In(j - 1, i) && map.In(j, i - 1) && map.In(j + 1, i) && map.In(j, i + 1);
}

inline uint32_t Finish(const FilterKernel& k, int64_t r, int64_t g, int64_t b)
{
    return MakeColor(Clamp255(k.m_nOffset + r / k.m_nDivisor), Clamp255(k.m_nOffset + g / k.m_nDivisor),
                     Clamp255(k.m_nOffset + b / k.m_nDivisor));
}

// Sums of a window inside the source fit in an int; 64-bit division is slow on 32 bits.
inline int ClampInt(int v) { return v >= 255 ? 255 : (v <= 0 ? 0 : v); }
inline uint32_t FinishInt(const FilterKernel& k, int r, int g, int b)
{
    return MakeColor(ClampInt(k.m_nOffset + r / k.m_nDivisor), ClampInt(k.m_nOffset + g / k.m_nDivisor),
                     ClampInt(k.m_nOffset + b / k.m_nDivisor));
}

// The kernel over a window that lies wholly in the source: byte offsets from the centre.
struct FastKernel {
    std::vector<std::ptrdiff_t> m_offsets;
    std::vector<int> m_weights;
    FastKernel(const FilterSource& src, const FilterKernel& k)
    {
        for (const FilterTap& t : k.m_taps) {
            m_offsets.push_back(3 * ((std::ptrdiff_t)t.m_dy * src.m_nWidth + t.m_dx));
            m_weights.push_back(t.m_weight);
        }
    }
    uint32_t At(const FilterKernel& k, const uint8_t* pCentre) const
    {
        int r = 0, g = 0, b = 0;
        for (size_t n = 0; n < m_offsets.size(); n++) {
            const uint8_t* p = pCentre + m_offsets[n];
            b += m_weights[n] * p[0];
            g += m_weights[n] * p[1];
            r += m_weights[n] * p[2];
        }
        return FinishInt(k, r, g, b);
    }
};

// Calls fn(j, i, pTarget) for every selected box pixel inside the picture.
template <class Fn> void ForSelected(const GeoPixels& image, const FilterMap& map, Fn fn)
{
    const GeoRect& box = map.m_box;
    int nTop = std::max(box.top, 0), nBottom = std::min(box.bottom, image.m_nHeight);
    int nLeft = std::max(box.left, 0), nRight = std::min(box.right, image.m_nWidth);
    for (int y = nTop; y < nBottom; y++) {
        const uint8_t* pIn = map.m_in.data() + (size_t)(y - box.top) * map.Width();
        uint8_t* pRow = image.At(0, y);
        for (int x = nLeft; x < nRight; x++) {
            if (pIn[x - box.left])
                fn(x - box.left, y - box.top, pRow + 3 * x);
        }
    }
}

struct Convolver {
    const FilterSource& m_src;
    const FilterKernel& m_k;
    FastKernel m_fast;
    Convolver(const FilterSource& src, const FilterKernel& k) : m_src(src), m_k(k), m_fast(src, k) {}
    // Only for pixels whose neighbours are in the selection.
    uint32_t At(int j, int i) const
    {
        int r = m_k.m_nRadius;
        if (j >= r && i >= r && j < m_src.m_nWidth - r && i < m_src.m_nHeight - r)
            return m_fast.At(m_k, m_src.At(j, i));
        return ConvolveAt(m_src, j, i, m_k);
    }
};
} // namespace

FilterKernel MakeFilterKernel(const int* pWeights, int nSize, int nDivisor, int nOffset)
{
    FilterKernel k;
    k.m_nRadius = nSize / 2;
    k.m_nDivisor = nDivisor == 0 ? 1 : nDivisor;
    k.m_nOffset = nOffset;
    for (int dx = -k.m_nRadius; dx <= k.m_nRadius; dx++) {
        for (int dy = -k.m_nRadius; dy <= k.m_nRadius; dy++) {
            int w = pWeights[(dx + k.m_nRadius) * nSize + (dy + k.m_nRadius)];
            if (w != 0)
                k.m_taps.push_back(FilterTap{dx, dy, w});
        }
    }
    return k;
}

namespace {
// Rows top to bottom as written, turned into the column order of the weights.
FilterKernel KernelFromRows(const int (&rows)[3][3], int nSize, int nDivisor)
{
    std::vector<int> w((size_t)nSize * nSize, 0);
    int c = nSize / 2;
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            w[(size_t)(dx + c) * nSize + (dy + c)] = rows[dy + 1][dx + 1];
    return MakeFilterKernel(w.data(), nSize, nDivisor, 0);
}
} // namespace

const FilterKernel& BlurKernel()
{
    static const int rows[3][3] = {{1, 4, 1}, {4, -4, 4}, {1, 4, 1}};
    static const FilterKernel k = KernelFromRows(rows, 7, 16);
    return k;
}

const FilterKernel& SharpenMoreKernel()
{
    static const int rows[3][3] = {{-1, -1, -1}, {-1, 9, -1}, {-1, -1, -1}};
    static const FilterKernel k = KernelFromRows(rows, 3, 1);
    return k;
}

const FilterKernel& HorizontalEdgeKernel()
{
    static const int rows[3][3] = {{-1, -2, -1}, {0, 0, 0}, {1, 2, 1}};
    static const FilterKernel k = KernelFromRows(rows, 3, 1);
    return k;
}

const FilterKernel& VerticalEdgeKernel()
{
    static const int rows[3][3] = {{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}};
    static const FilterKernel k = KernelFromRows(rows, 3, 1);
    return k;
}

void FilterMap::Reset(const GeoRect& box)
{
    m_box = box;
    if (m_box.right < m_box.left)
        m_box.right = m_box.left;
    if (m_box.bottom < m_box.top)
        m_box.bottom = m_box.top;
    m_in.assign((size_t)Width() * Height(), 0);
}

void FilterMap::Include(const GeoRect& rc)
{
    int l = std::max(rc.left, m_box.left), r = std::min(rc.right, m_box.right);
    int t = std::max(rc.top, m_box.top), b = std::min(rc.bottom, m_box.bottom);
    for (int y = t; y < b; y++) {
        if (l < r)
            memset(m_in.data() + (size_t)(y - m_box.top) * Width() + (l - m_box.left), 1, (size_t)(r - l));
    }
}

namespace {
// Box row i as a filter reads it: white, with the selected pixels inside the picture copied
// in, run by run. pTo holds three bytes for every pixel of the box row.
void SourceRow(const GeoPixels& image, const FilterMap& map, int i, uint8_t* pTo)
{
    const GeoRect& box = map.m_box;
    const int w = map.Width();
    memset(pTo, 0xFF, (size_t)3 * w);
    int y = box.top + i;
    if (y < 0 || y >= image.m_nHeight)
        return;
    int nLeft = std::max(box.left, 0), nRight = std::min(box.right, image.m_nWidth);
    const uint8_t* pIn = map.m_in.data() + (size_t)i * w;
    const uint8_t* pRow = image.At(0, y);
    for (int x = nLeft; x < nRight;) {
        if (!pIn[x - box.left]) {
            x++;
            continue;
        }
        int nEnd = x;
        while (nEnd < nRight && pIn[nEnd - box.left])
            nEnd++;
        memcpy(pTo + 3 * (size_t)(x - box.left), pRow + 3 * (size_t)x, 3 * (size_t)(nEnd - x));
        x = nEnd;
    }
}
} // namespace

FilterSource::FilterSource(const GeoPixels& image, const FilterMap& map)
    : m_nWidth(map.Width()), m_nHeight(map.Height()), m_rgb((size_t)3 * map.Width() * map.Height()), m_pMap(&map)
{
    for (int i = 0; i < m_nHeight; i++)
        SourceRow(image, map, i, m_rgb.data() + (size_t)3 * i * m_nWidth);
}

uint32_t ConvolveAt(const FilterSource& src, int j, int i, const FilterKernel& kernel)
{
    const uint8_t* pSelf = src.At(j, i);
    if (!NeighboursIn(*src.m_pMap, j, i))
        return ColorAt(pSelf);
    int64_t r = 0, g = 0, b = 0;
    for (const FilterTap& t : kernel.m_taps) {
        if (!src.Inside(j + t.m_dx, i + t.m_dy))
            continue;
        const uint8_t* p = src.At(j + t.m_dx, i + t.m_dy);
        b += (int64_t)t.m_weight * p[0];
        g += (int64_t)t.m_weight * p[1];
        r += (int64_t)t.m_weight * p[2];
    }
    return Finish(kernel, r, g, b);
}

uint32_t MedianAt(const FilterSource& src, int j, int i)
{
    uint32_t colors[9];
    int sums[9];
    int n = 0;
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            if (!src.Inside(j + dx, i + dy))
                continue;
            const uint8_t* p = src.At(j + dx, i + dy);
            // Insertion keeps equal sums in the order they were collected.
            int s = p[0] + p[1] + p[2], k = n++;
            while (k > 0 && sums[k - 1] > s) {
                sums[k] = sums[k - 1];
                colors[k] = colors[k - 1];
                k--;
            }
            sums[k] = s;
            colors[k] = ColorAt(p);
        }
    }
    return colors[n / 2];
}

namespace {
// The kernels whose only non-zero weights lie in the 3 x 3 around the centre, with the weights
// and divisor known when compiled: rows top to bottom, columns left to right.
struct BlurWeights {
    static constexpr int d = 16;
    static constexpr int w[3][3] = {{1, 4, 1}, {4, -4, 4}, {1, 4, 1}};
};
struct SharpenMoreWeights {
    static constexpr int d = 1;
    static constexpr int w[3][3] = {{-1, -1, -1}, {-1, 9, -1}, {-1, -1, -1}};
};
struct HorizontalEdgeWeights {
    static constexpr int d = 1;
    static constexpr int w[3][3] = {{-1, -2, -1}, {0, 0, 0}, {1, 2, 1}};
};
struct VerticalEdgeWeights {
    static constexpr int d = 1;
    static constexpr int w[3][3] = {{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}};
};

// One channel of the window: u, m and d point at the channel's byte above, at and below the
// centre.
template <class K> inline int Window3(const uint8_t* u, const uint8_t* m, const uint8_t* d)
{
    return K::w[0][0] * u[-3] + K::w[0][1] * u[0] + K::w[0][2] * u[3] + K::w[1][0] * m[-3] + K::w[1][1] * m[0] +
           K::w[1][2] * m[3] + K::w[2][0] * d[-3] + K::w[2][1] * d[0] + K::w[2][2] * d[3];
}

template <class K> inline int Channel3(const uint8_t* u, const uint8_t* m, const uint8_t* d)
{
    return ClampInt(Window3<K>(u, m, d) / K::d);
}

// Walks the box pixels that lie in the picture and whose four direct neighbours are selected:
// only those are convolved, and their 3 x 3 window always lies in the box. fn(u, m, d, p)
// gets the window's rows in the source and the pixel in the picture.
// Walks the box pixels that lie in the picture and whose four direct neighbours are selected:
// only those are convolved, and their 3 x 3 window always lies in the box. fn(u, m, d, p)
// gets the window's rows as the filter reads them and the pixel in the picture. The rows
// are made as the walk goes down, three at a time, each before its picture row is written.
template <class Fn> void ForConvolved(const GeoPixels& image, const FilterMap& map, Fn fn)
{
    const GeoRect& box = map.m_box;
    const int w = map.Width();
    int iFirst = std::max(std::max(box.top, 0) - box.top, 1), iEnd = std::min(std::min(box.bottom, image.m_nHeight) - box.top, map.Height() - 1);
    int jFirst = std::max(std::max(box.left, 0) - box.left, 1), jEnd = std::min(std::min(box.right, image.m_nWidth) - box.left, w - 1);
    if (iFirst >= iEnd || jFirst >= jEnd)
        return;
    std::vector<uint8_t> rows((size_t)9 * w);
    uint8_t* pRows[3] = {rows.data(), rows.data() + (size_t)3 * w, rows.data() + (size_t)6 * w};
    SourceRow(image, map, iFirst - 1, pRows[0]);
    SourceRow(image, map, iFirst, pRows[1]);
    for (int i = iFirst; i < iEnd; i++) {
        SourceRow(image, map, i + 1, pRows[2]);
        const uint8_t* mUp = map.m_in.data() + (size_t)(i - 1) * w;
        const uint8_t* mMid = mUp + w;
        const uint8_t* mDown = mMid + w;
        const uint8_t *sUp = pRows[0], *sMid = pRows[1], *sDown = pRows[2];
        uint8_t* pRow = image.At(0, box.top + i);
        for (int j = jFirst; j < jEnd; j++) {
            if (mMid[j] & mMid[j - 1] & mMid[j + 1] & mUp[j] & mDown[j])
                fn(sUp + 3 * j, sMid + 3 * j, sDown + 3 * j, pRow + 3 * (box.left + j));
        }
        std::rotate(pRows, pRows + 1, pRows + 3);
    }
}

template <class K> void Convolve3(const GeoPixels& image, const FilterMap& map)
{
    ForConvolved(image, map, [](const uint8_t* u, const uint8_t* m, const uint8_t* d, uint8_t* p) {
        p[0] = (uint8_t)Channel3<K>(u, m, d);
        p[1] = (uint8_t)Channel3<K>(u + 1, m + 1, d + 1);
        p[2] = (uint8_t)Channel3<K>(u + 2, m + 2, d + 2);
    });
}

// Whether the kernel is one of the built-in ones, whose loops are specialised.
template <class K> bool Is(const FilterKernel& k, const FilterKernel& builtIn) { return &k == &builtIn && builtIn.m_nOffset == 0 && builtIn.m_nDivisor == K::d; }
} // namespace

bool ApplyConvolution(const GeoPixels& image, const FilterMap& map, const FilterKernel& kernel)
{
    if (!Is24(image))
        return false;
    if (Is<BlurWeights>(kernel, BlurKernel())) {
        Convolve3<BlurWeights>(image, map);
        return true;
    }
    if (Is<SharpenMoreWeights>(kernel, SharpenMoreKernel())) {
        Convolve3<SharpenMoreWeights>(image, map);
        return true;
    }
    if (Is<HorizontalEdgeWeights>(kernel, HorizontalEdgeKernel())) {
        Convolve3<HorizontalEdgeWeights>(image, map);
        return true;
    }
    if (Is<VerticalEdgeWeights>(kernel, VerticalEdgeKernel())) {
        Convolve3<VerticalEdgeWeights>(image, map);
        return true;
    }
    FilterSource src(image, map);
    Convolver conv(src, kernel);
    ForSelected(image, map, [&](int j, int i, uint8_t* p) {
        if (NeighboursIn(map, j, i))
            PutColor(p, conv.At(j, i));
    });
    return true;
}

namespace {
inline void Order(int& a, int& b)
{
    int lo = std::min(a, b), hi = std::max(a, b);
    a = lo;
    b = hi;
}

// The middle of nine distinct numbers by a fixed network of exchanges.
inline int MiddleOfNine(int* v)
{
    Order(v[1], v[2]), Order(v[4], v[5]), Order(v[7], v[8]);
    Order(v[0], v[1]), Order(v[3], v[4]), Order(v[6], v[7]);
    Order(v[1], v[2]), Order(v[4], v[5]), Order(v[7], v[8]);
    Order(v[0], v[3]), Order(v[5], v[8]), Order(v[4], v[7]);
    Order(v[3], v[6]), Order(v[1], v[4]), Order(v[2], v[5]);
    Order(v[4], v[7]), Order(v[4], v[2]), Order(v[6], v[4]);
    Order(v[4], v[2]);
    return v[4];
}

// A window wholly in the source: its pixels in collection order (column by column), each
// keyed by its sum and then its place, so that the order of the keys is that of a stable
// sort by sum.
uint32_t MedianInside(const FilterSource& src, int j, int i)
{
    const uint8_t* p[9];
    int keys[9];
    for (int dx = -1, n = 0; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++, n++) {
            p[n] = src.At(j + dx, i + dy);
            keys[n] = (p[n][0] + p[n][1] + p[n][2]) * 16 + n;
        }
    return ColorAt(p[MiddleOfNine(keys) & 15]);
}
} // namespace

bool ApplyMedian(const GeoPixels& image, const FilterMap& map)
{
    if (!Is24(image))
        return false;
    FilterSource src(image, map);
    ForSelected(image, map, [&](int j, int i, uint8_t* p) {
        bool bInside = j >= 1 && i >= 1 && j < src.m_nWidth - 1 && i < src.m_nHeight - 1;
        PutColor(p, bInside ? MedianInside(src, j, i) : MedianAt(src, j, i));
    });
    return true;
}

bool ApplyEdges(const GeoPixels& image, const FilterMap& map)
{
    if (!Is24(image))
        return false;
    ForConvolved(image, map, [](const uint8_t* u, const uint8_t* m, const uint8_t* d, uint8_t* p) {
        for (int c = 0; c < 3; c++)
            p[c] = (uint8_t)std::max(Channel3<HorizontalEdgeWeights>(u + c, m + c, d + c), Channel3<VerticalEdgeWeights>(u + c, m + c, d + c));
    });
    return true;
}

bool ApplyNoise(const GeoPixels& image, const FilterMap& map, int nPercent, int (*pRandom)())
{
    if (nPercent < 1 || nPercent > 100 || !Is24(image))
        return false;
    const GeoRect& box = map.m_box;
    int nThreshold = nPercent * 32767 / 100;
    int nTop = std::max(box.top, 0), nBottom = std::min(box.bottom, image.m_nHeight);
    int nLeft = std::max(box.left, 0), nRight = std::min(box.right, image.m_nWidth);
    for (int y = nTop; y < nBottom; y++) {
        for (int x = nLeft; x < nRight; x++) {
            // Every box pixel draws, chosen or not, so the sequence follows the box.
            if (pRandom() >= nThreshold || !map.In(x - box.left, y - box.top))
                continue;
            uint8_t* p = image.At(x, y);
            for (int c = 2; c >= 0; c--) { // red, green, blue
                int n = (pRandom() * 256) / 32767 - 128;
                p[c] = (uint8_t)((p[c] + n) & 0xFF);
            }
        }
    }
    return true;
}

// --- colour adjustments

ColorAdjuster::ColorAdjuster(AdjustKind kind, int nPercent, float fGamma) : m_kind(kind), m_nPercent(nPercent)
{
    for (int c = 0; c < 256; c++) {
        int64_t v = c;
        switch (kind) {
        case adjustContrast:
            v = 128 + (int64_t)nPercent * (c - 128) / 100;
            break;
        case adjustGamma: {
            double g = fGamma;
            double scale = std::pow(255.0, g) * 0.00392156862745098;
            double f = std::pow((double)c, g) / scale + 0.5;
            v = f >= 255.0 ? 255 : (f <= 0.0 ? 0 : (int64_t)f);
            break;
        }
        case adjustInvert:
            v = 255 - c;
            break;
        default:
            v = (int64_t)nPercent * c / 100;
            break;
        }
        m_lut[c] = (uint8_t)Clamp255(v);
    }
}

void ColorAdjuster::Run(uint8_t* p, int n) const
{
    for (int k = 0; k < n; k++, p += 3) {
        int sum = p[0] + p[1] + p[2];
        switch (m_kind) {
        case adjustHighlights:
            if (sum <= 510)
                continue;
            break;
        case adjustMidtones:
            if (sum < 255 || sum > 510)
                continue;
            break;
        case adjustShadows:
            if (sum > 254)
                continue;
            break;
        case adjustRed:
            p[2] = m_lut[p[2]];
            continue;
        case adjustGreen:
            p[1] = m_lut[p[1]];
            continue;
        case adjustBlue:
            p[0] = m_lut[p[0]];
            continue;
        case adjustGray:
            p[0] = p[1] = p[2] = (uint8_t)(sum / 3);
            continue;
        case adjustHue:
        case adjustSaturation: {
            double h, s, l;
            RgbToHsl(ColorAt(p), h, s, l);
            if (m_kind == adjustHue)
                h = m_nPercent * h * 0.01;
            else
                s = m_nPercent * s * 0.01;
            PutColor(p, HslToRgb(h, s, l));
            continue;
        }
        default:
            break;
        }
        p[0] = m_lut[p[0]];
        p[1] = m_lut[p[1]];
        p[2] = m_lut[p[2]];
    }
}

void RgbToHsl(uint32_t cr, double& h, double& s, double& l)
{
    double r = (cr & 0xFF) * 0.00392156862745098;
    double g = ((cr >> 8) & 0xFF) * 0.00392156862745098;
    double b = ((cr >> 16) & 0xFF) * 0.00392156862745098;
    double mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
    l = (mx + mn) * 0.5;
    if (mx == mn) {
        h = 0;
        s = 0;
        return;
    }
    double d = mx - mn;
    s = l >= 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    if (r == mx)
        h = (g - b) / d;
    else if (g == mx)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    h *= 0.16666666666666666;
    if (h < 0)
        h += 1;
}

double HueToRgb(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (6 * t < 1)
        return p + (q - p) * 6 * t;
    if (2 * t < 1)
        return q;
    if (3 * t < 2)
        return p + (q - p) * (0.6666666666666666 - t) * 6;
    return p;
}

namespace {
// Integer part of a channel value, kept to a byte.
inline int ChannelOf(double v) { return Clamp255((int64_t)(v * 255)); }
} // namespace

uint32_t HslToRgb(double h, double s, double l)
{
    if (s == 0) {
        int v = ChannelOf(l);
        return MakeColor(v, v, v);
    }
    double q = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    double p = 2 * l - q;
    return MakeColor(ChannelOf(HueToRgb(p, q, h + 0.3333333333333333)), ChannelOf(HueToRgb(p, q, h)),
                     ChannelOf(HueToRgb(p, q, h - 0.3333333333333333)));
}
