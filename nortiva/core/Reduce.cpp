#include "Reduce.h"

#include <algorithm>
#include <cstring>
#include <emmintrin.h>
#include <vector>

namespace dib {

const Rgb kSixteenColors[16] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
    {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {128, 128, 128, 0},
    {192, 192, 192, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
    {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
};

namespace {

// Error diffusion over the 16-bit lanes of an SSE2 register: blue, green, red and a fourth
// lane that holds the byte after the pixel, so a pixel is read as four bytes wherever a byte
// follows it in its row; that lane never takes part in an error.
inline __m128i Clamp255(__m128i v) { return _mm_min_epi16(_mm_max_epi16(v, _mm_setzero_si128()), _mm_set1_epi16(255)); }

// Lane by lane, truncated toward zero as integer division does.
template <int kShift> inline __m128i DivideByPowerOfTwo(__m128i v)
{
    __m128i bias = _mm_and_si128(_mm_srai_epi16(v, 15), _mm_set1_epi16((1 << kShift) - 1));
    return _mm_srai_epi16(_mm_add_epi16(v, bias), kShift);
}

inline __m128i LoadPixel(const uint8_t* p, bool bFourBytes)
{
    uint32_t x;
    if (bFourBytes)
        std::memcpy(&x, p, 4);
    else
        x = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(x)), _mm_setzero_si128());
}

// The lanes as bytes: blue, green, red and the byte after the pixel.
inline uint32_t PackPixel(__m128i v) { return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(v, v))); }

// Three bytes, never four: a four-byte store would overlap the next pixel's load, which the
// processor then cannot take from the store and waits for.
inline void StorePixel(uint8_t* p, uint32_t x)
{
    p[0] = uint8_t(x);
    p[1] = uint8_t(x >> 8);
    p[2] = uint8_t(x >> 16);
}

// The colours an index stands for, as lanes.
struct LanePalette {
    explicit LanePalette(const Rgb* table, uint32_t n)
    {
        std::memset(lanes, 0, sizeof lanes);
        for (uint32_t k = 0; k < n; ++k) {
            lanes[k][0] = table[k].blue;
            lanes[k][1] = table[k].green;
            lanes[k][2] = table[k].red;
        }
    }
    __m128i At(uint32_t index) const { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lanes[index])); }
    alignas(16) int16_t lanes[256][4];
};

// One row's walk with diffusion: the share carried to the right, and the next row's pixel
// at the column after the current one, which holds its diagonal share until its share from
// below is added.
struct DiffusedRow {
    uint8_t* row;
    uint8_t* up; // null on the last row
    uint8_t* out;
    __m128i carry;
    __m128i pending;
};

// Visits pixel i of a row: adds what came from the left, lets choose(bytes, out, i) write
// the index and give it, and spreads the error: 3/8 to the right, 3/8 up, 1/4 up and right,
// each share truncated toward zero and each sum held to 0 .. 255 as it is added. Leaves the
// pixel as it was with its share from the left, as the row-by-row walk would.
template <class Choose>
inline void DiffuseStep(DiffusedRow& r, uint32_t i, uint32_t width, const LanePalette& palette, Choose& choose)
{
    const bool right = i + 1 < width;
    const __m128i colour = _mm_setr_epi16(-1, -1, -1, 0, 0, 0, 0, 0);
    uint8_t* p = r.row + 3 * size_t(i);
    __m128i v = Clamp255(_mm_add_epi16(LoadPixel(p, right), r.carry));
    uint32_t x = PackPixel(v);
    StorePixel(p, x);
    uint32_t index = choose(x, r.out, i);
    __m128i e = _mm_and_si128(_mm_sub_epi16(v, palette.At(index)), colour);
    r.carry = DivideByPowerOfTwo<3>(_mm_add_epi16(e, _mm_add_epi16(e, e)));
    if (r.up == nullptr)
        return;
    uint8_t* q = r.up + 3 * size_t(i);
    StorePixel(q, PackPixel(Clamp255(_mm_add_epi16(r.pending, r.carry))));
    if (right)
        r.pending = Clamp255(_mm_add_epi16(LoadPixel(q + 3, i + 2 < width), DivideByPowerOfTwo<2>(e)));
}

// Where the walk finds the rows it changes: the picture's own, or a window of three rows that
// takes a copy of each row when it is first needed, so the picture stays as it was. At most
// three rows are in use at a time.
class DiffusionRows {
public:
    DiffusionRows(const Layout& s, uint8_t* src, uint8_t* window) : m_s(s), m_src(src), m_window(window), m_nCopied(0) {}
    uint8_t* Get(uint32_t j)
    {
        if (m_window == nullptr)
            return Row(m_s, m_src, j);
        const size_t bytes = 3 * size_t(m_s.width);
        for (; m_nCopied <= j; ++m_nCopied)
            std::memcpy(m_window + (m_nCopied % 3) * bytes, Row(m_s, m_src, m_nCopied), bytes);
        return m_window + (j % 3) * bytes;
    }

private:
    const Layout& m_s;
    uint8_t* m_src;
    uint8_t* m_window;
    uint32_t m_nCopied;
};

// Visits every pixel, bottom row first, left to right, and spreads each error onto the
// pixels not yet visited, which changes the rows it is given. choose(bytes, row, i) gets
// the pixel's blue, green and red in the low three bytes, writes its index into the new row
// and gives it. Two rows go at once, the upper one a few pixels behind: each pixel has all
// its shares from below before it is visited, added in the same order as row after row, and
// the two rows' chains of work overlap.
template <class Choose>
void WalkPixels(const Layout& s, DiffusionRows rows, const Layout& d, uint8_t* dst, const LanePalette& palette,
                Choose choose)
{
    const uint32_t w = s.width, h = s.height;
    if (w == 0)
        return;
    auto start = [&](uint32_t j) {
        DiffusedRow r;
        r.row = rows.Get(j);
        r.up = j + 1 < h ? rows.Get(j + 1) : nullptr;
        r.out = Row(d, dst, j);
        r.carry = _mm_setzero_si128();
        r.pending = r.up != nullptr ? LoadPixel(r.up, w > 1) : _mm_setzero_si128();
        return r;
    };
    // The upper row may follow anywhere behind; a few pixels let the lower row's stores reach
    // the cache before they are read.
    const uint32_t lag = 4;
    uint32_t j = 0;
    if (w > lag) {
        for (; j + 2 < h; j += 2) {
            DiffusedRow a = start(j), b = start(j + 1);
            for (uint32_t i = 0; i < lag; ++i)
                DiffuseStep(a, i, w, palette, choose);
            for (uint32_t i = lag; i < w; ++i) {
                DiffuseStep(a, i, w, palette, choose);
                DiffuseStep(b, i - lag, w, palette, choose);
            }
            for (uint32_t i = w - lag; i < w; ++i)
                DiffuseStep(b, i, w, palette, choose);
        }
    }
    for (; j < h; ++j) {
        DiffusedRow a = start(j);
        for (uint32_t i = 0; i < w; ++i)
            DiffuseStep(a, i, w, palette, choose);
    }
}

inline uint32_t CellOfPacked(uint32_t x) { return ((x >> 3) & 0x1F) | ((x >> 6) & 0x3E0) | ((x >> 9) & 0x7C00); }

struct Box {
    uint32_t lo[3], hi[3]; // red, green, blue, inclusive, in histogram units
    uint32_t colors;
    uint64_t pixels;
};

class MedianCut {
public:
    MedianCut(const uint32_t* histogram, std::vector<Rgb>& palette) : m_hist(histogram), m_palette(palette) {}

    void Cut(const Box& b)
    {
        if (b.pixels == 0)
            return;
        if (b.lo[0] == b.hi[0] && b.lo[1] == b.hi[1] && b.lo[2] == b.hi[2]) {
            Add(b.lo[0] * 8, b.lo[1] * 8, b.lo[2] * 8);
            return;
        }
        if (b.colors == 1 || b.pixels == 1) {
            uint64_t sum[3] = {0, 0, 0};
            ForCells(b, [&](uint32_t r, uint32_t g, uint32_t bl, uint32_t n) {
                sum[0] += uint64_t(r) * n;
                sum[1] += uint64_t(g) * n;
                sum[2] += uint64_t(bl) * n;
            });
            Add(uint32_t(sum[0] / b.pixels * 8), uint32_t(sum[1] / b.pixels * 8), uint32_t(sum[2] / b.pixels * 8));
            return;
        }
        uint32_t ext[3] = {b.hi[0] - b.lo[0], b.hi[1] - b.lo[1], b.hi[2] - b.lo[2]};
        int axis = (ext[2] > ext[0] && ext[2] > ext[1]) ? 2 : (ext[1] > ext[0] ? 1 : 0);
        uint64_t half = b.pixels / 2, running = 0, previous = 0;
        uint32_t cut = b.lo[axis];
        for (uint32_t v = b.lo[axis]; v <= b.hi[axis]; ++v) {
            previous = running;
            running += SliceCount(b, axis, v);
            cut = v;
            if (running >= half)
                break;
        }
        Box low = b, high = b;
        uint64_t lowPixels = running;
        if (cut == b.hi[axis]) { // the reaching slice is the last: the low box stops before it
            --cut;
            lowPixels = previous;
        }
        low.hi[axis] = cut;
        high.lo[axis] = cut + 1;
        low.colors = high.colors = b.colors / 2;
        low.pixels = lowPixels;
        high.pixels = b.pixels - lowPixels;
        Cut(low);
        Cut(high);
    }

private:
    template <class F> void ForCells(const Box& b, F f) const
    {
        for (uint32_t r = b.lo[0]; r <= b.hi[0]; ++r)
            for (uint32_t g = b.lo[1]; g <= b.hi[1]; ++g)
                for (uint32_t bl = b.lo[2]; bl <= b.hi[2]; ++bl)
                    f(r, g, bl, m_hist[r * 1024 + g * 32 + bl]);
    }
    uint64_t SliceCount(const Box& b, int axis, uint32_t v) const
    {
        Box slice = b;
        slice.lo[axis] = slice.hi[axis] = v;
        uint64_t n = 0;
        ForCells(slice, [&](uint32_t, uint32_t, uint32_t, uint32_t c) { n += c; });
        return n;
    }
    void Add(uint32_t r, uint32_t g, uint32_t b) { m_palette.push_back(Rgb{uint8_t(b), uint8_t(g), uint8_t(r), 0}); }

    const uint32_t* m_hist;
    std::vector<Rgb>& m_palette;
};


void CellColor(uint32_t cell, int& r, int& g, int& b)
{
    r = int(cell >> 10) * 8;
    g = int((cell >> 5) & 31) * 8;
    b = int(cell & 31) * 8;
}

} // namespace

uint32_t NearestEntry(const Rgb* table, uint32_t n, int r, int g, int b)
{
    uint32_t best = 0;
    long bestDist = -1;
    for (uint32_t k = 0; k < n; ++k) {
        long dr = r - table[k].red, dg = g - table[k].green, db = b - table[k].blue;
        long dist = dr * dr + dg * dg + db * db;
        if (bestDist < 0 || dist < bestDist) {
            bestDist = dist;
            best = k;
        }
    }
    return best;
}

void CountColors(const Layout& s, const uint8_t* src, uint32_t* histogram)
{
    for (uint32_t j = 0; j < s.height; ++j) {
        const uint8_t* p = Row(s, src, j);
        for (uint32_t i = 0; i < s.width; ++i, p += 3)
            ++histogram[CellOf(p[2], p[1], p[0])];
    }
}

InfoHeader HeaderReduced(const Layout& s) { return MakeHeader(int32_t(s.width), int32_t(s.height), 8, kRgb, 256, 0); }

uint64_t DiffusionWindowBytes(const Layout& s) { return std::max<uint64_t>(1, 9 * uint64_t(s.width)); }

void ReduceColors(const Layout& s, uint8_t* src, uint32_t bits, int flags, uint32_t* hist, const Layout& d,
                  uint8_t* dst, uint8_t* window)
{
    uint32_t entries = uint32_t(1) << bits;
    Rgb* table = reinterpret_cast<Rgb*>(dst + kInfoHeaderSize);
    if (flags & kReduceMedianCut) {
        std::vector<Rgb> chosen;
        MedianCut(hist, chosen).Cut(Box{{0, 0, 0}, {31, 31, 31}, entries, uint64_t(s.width) * s.height});
        std::copy(chosen.begin(), chosen.begin() + std::min<size_t>(chosen.size(), entries), table);
    } else {
        for (uint32_t k = 0; k < entries; ++k) {
            uint32_t best = 0;
            for (uint32_t c = 1; c < kHistogramCells; ++c)
                if (hist[c] > hist[best])
                    best = c;
            int r, g, b;
            CellColor(best, r, g, b);
            table[k] = Rgb{uint8_t(b), uint8_t(g), uint8_t(r), 0};
            hist[best] = 1;
        }
    }
    bool diffuse = (flags & kReduceDiffuse) != 0;
    for (uint32_t c = 0; c < kHistogramCells; ++c) {
        if (diffuse || hist[c] != 0) {
            int r, g, b;
            CellColor(c, r, g, b);
            hist[c] = NearestEntry(table, entries, r, g, b);
        }
    }
    if (!diffuse) {
        for (uint32_t j = 0; j < s.height; ++j) {
            const uint8_t* p = Row(s, src, j);
            uint8_t* out = Row(d, dst, j);
            for (uint32_t i = 0; i < s.width; ++i, p += 3)
                out[i] = uint8_t(hist[CellOf(p[2], p[1], p[0])]);
        }
        return;
    }
    WalkPixels(s, DiffusionRows(s, src, window), d, dst, LanePalette(table, entries), [&](uint32_t x, uint8_t* out, uint32_t i) {
        uint32_t index = hist[CellOfPacked(x)];
        out[i] = uint8_t(index);
        return index;
    });
}

// The two internal reductions keep the source's resolution and use their whole table.
static InfoHeader HeaderFixedTable(const Layout& s, uint16_t bitCount, uint32_t colors)
{
    return MakeHeader(int32_t(s.width), int32_t(s.height), bitCount, kRgb, colors, colors, s.header.biXPelsPerMeter,
                      s.header.biYPelsPerMeter);
}

InfoHeader Header24To1(const Layout& s) { return HeaderFixedTable(s, 1, 2); }

void Reduce24To1(const Layout& s, uint8_t* src, const Layout& d, uint8_t* dst)
{
    Rgb* table = reinterpret_cast<Rgb*>(dst + kInfoHeaderSize);
    table[0] = Rgb{0, 0, 0, 0};
    table[1] = Rgb{255, 255, 255, 0};
    WalkPixels(s, DiffusionRows(s, src, nullptr), d, dst, LanePalette(table, 2), [&](uint32_t x, uint8_t* out, uint32_t i) {
        uint32_t white = 77 * ((x >> 16) & 0xFF) + 151 * ((x >> 8) & 0xFF) + 28 * (x & 0xFF) >= 32768;
        if (white)
            out[i / 8] |= uint8_t(0x80 >> (i % 8));
        return white;
    });
}

InfoHeader Header24To4(const Layout& s) { return HeaderFixedTable(s, 4, 16); }

void Reduce24To4(const Layout& s, uint8_t* src, uint8_t* cube, const Layout& d, uint8_t* dst)
{
    std::memcpy(dst + kInfoHeaderSize, kSixteenColors, sizeof kSixteenColors);
    for (uint32_t c = 0; c < kHistogramCells; ++c) {
        int r, g, b;
        CellColor(c, r, g, b);
        cube[c] = uint8_t(NearestEntry(kSixteenColors, 16, r, g, b));
    }
    WalkPixels(s, DiffusionRows(s, src, nullptr), d, dst, LanePalette(kSixteenColors, 16), [&](uint32_t x, uint8_t* out, uint32_t i) {
        uint32_t index = cube[CellOfPacked(x)];
        out[i / 2] |= uint8_t((i & 1) ? index : index << 4);
        return index;
    });
}

} // namespace dib
