#include "Reduce.h"

#include <algorithm>
#include <vector>

namespace dib {

const Rgb kSixteenColors[16] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
    {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {128, 128, 128, 0},
    {192, 192, 192, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
    {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
};

namespace {

// Spreads the error of each pixel to three not yet visited neighbours, bottom row first.
class Diffuser {
public:
    Diffuser(const Layout& s, uint8_t* block) : m_s(s), m_block(block) {}
    void Spread(uint32_t i, uint32_t j, int chosenBlue, int chosenGreen, int chosenRed) const
    {
        uint8_t* p = Row(m_s, m_block, j) + 3 * i;
        int err[3] = {p[0] - chosenBlue, p[1] - chosenGreen, p[2] - chosenRed};
        bool right = i + 1 < m_s.width, up = j + 1 < m_s.height;
        uint8_t* next = up ? Row(m_s, m_block, j + 1) + 3 * i : nullptr;
        for (int c = 0; c < 3; ++c) {
            if (right)
                Add(p[3 + c], err[c] * 3 / 8);
            if (up)
                Add(next[c], err[c] * 3 / 8);
            if (right && up)
                Add(next[3 + c], err[c] / 4);
        }
    }

private:
    static void Add(uint8_t& v, int delta) { v = uint8_t(std::clamp(int(v) + delta, 0, 255)); }
    const Layout& m_s;
    uint8_t* m_block;
};

// Visits every pixel, bottom row first, left to right: choose(pixel, row, i) writes the
// pixel's index into the new row and gives the colour it stands for, whose error is then spread.
template <class Choose>
void WalkPixels(const Layout& s, uint8_t* src, const Layout& d, uint8_t* dst, bool diffuse, Choose choose)
{
    Diffuser diffuser(s, src);
    for (uint32_t j = 0; j < s.height; ++j) {
        const uint8_t* in = Row(s, src, j);
        uint8_t* out = Row(d, dst, j);
        for (uint32_t i = 0; i < s.width; ++i) {
            Rgb c = choose(in + 3 * i, out, i);
            if (diffuse)
                diffuser.Spread(i, j, c.blue, c.green, c.red);
        }
    }
}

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

uint32_t Nearest(const Rgb* table, uint32_t n, int r, int g, int b)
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

void CellColor(uint32_t cell, int& r, int& g, int& b)
{
    r = int(cell >> 10) * 8;
    g = int((cell >> 5) & 31) * 8;
    b = int(cell & 31) * 8;
}

} // namespace

void CountColors(const Layout& s, const uint8_t* src, uint32_t* histogram)
{
    for (uint32_t j = 0; j < s.height; ++j) {
        const uint8_t* p = Row(s, src, j);
        for (uint32_t i = 0; i < s.width; ++i, p += 3)
            ++histogram[CellOf(p[2], p[1], p[0])];
    }
}

InfoHeader HeaderReduced(const Layout& s) { return MakeHeader(int32_t(s.width), int32_t(s.height), 8, kRgb, 256, 0); }

void ReduceColors(const Layout& s, uint8_t* src, uint32_t bits, int flags, uint32_t* hist, const Layout& d,
                  uint8_t* dst)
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
            hist[c] = Nearest(table, entries, r, g, b);
        }
    }
    WalkPixels(s, src, d, dst, diffuse, [&](const uint8_t* p, uint8_t* out, uint32_t i) {
        uint8_t index = uint8_t(hist[CellOf(p[2], p[1], p[0])]);
        out[i] = index;
        return table[index];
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
    WalkPixels(s, src, d, dst, true, [&](const uint8_t* p, uint8_t* out, uint32_t i) {
        bool white = 77 * p[2] + 151 * p[1] + 28 * p[0] >= 32768;
        if (white)
            out[i / 8] |= uint8_t(0x80 >> (i % 8));
        return table[white ? 1 : 0];
    });
}

InfoHeader Header24To4(const Layout& s) { return HeaderFixedTable(s, 4, 16); }

void Reduce24To4(const Layout& s, uint8_t* src, uint8_t* cube, const Layout& d, uint8_t* dst)
{
    std::memcpy(dst + kInfoHeaderSize, kSixteenColors, sizeof kSixteenColors);
    for (uint32_t c = 0; c < kHistogramCells; ++c) {
        int r, g, b;
        CellColor(c, r, g, b);
        cube[c] = uint8_t(Nearest(kSixteenColors, 16, r, g, b));
    }
    WalkPixels(s, src, d, dst, true, [&](const uint8_t* p, uint8_t* out, uint32_t i) {
        uint8_t index = cube[CellOf(p[2], p[1], p[0])];
        out[i / 2] |= uint8_t((i & 1) ? index : index << 4);
        return kSixteenColors[index];
    });
}

} // namespace dib
