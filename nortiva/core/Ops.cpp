#include "Ops.h"

#include <algorithm>

namespace dib {

namespace {

// A byte of a source row; past the row's stride it reads as 0.
inline uint8_t At(const uint8_t* row, uint64_t stride, uint64_t i) { return i < stride ? row[i] : 0; }

void CopyTableAndMasks(const Layout& s, const uint8_t* src, const Layout& d, uint8_t* dst)
{
    std::memcpy(dst + kInfoHeaderSize, src + kInfoHeaderSize, size_t(s.colors) * 4);
    if (s.masksOffset != 0 && d.masksOffset != 0)
        std::memcpy(dst + d.masksOffset, src + s.masksOffset, kMasksSize);
}

} // namespace

Rect ClipRect(const Layout& s, int32_t x, int32_t y, int32_t width, int32_t height)
{
    int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
    int64_t x1 = std::min<int64_t>(int64_t(x) + std::max(width, 0), s.width);
    int64_t y1 = std::min<int64_t>(int64_t(y) + std::max(height, 0), s.height);
    if (x1 <= x0 || y1 <= y0)
        return Rect{0, 0, 0, 0};
    return Rect{uint32_t(x0), uint32_t(y0), uint32_t(x1 - x0), uint32_t(y1 - y0)};
}

InfoHeader HeaderCrop(const Layout& s, const Rect& r)
{
    return MakeHeader(int32_t(r.width), int32_t(r.height), s.header.biBitCount, s.header.biCompression, s.colors, 0);
}

void Crop(const Layout& s, const uint8_t* src, const Rect& r, const Layout& d, uint8_t* dst)
{
    CopyTableAndMasks(s, src, d, dst);
    uint32_t bc = s.header.biBitCount;
    uint64_t bytes = (uint64_t(r.width) * bc + 7) / 8;
    for (uint32_t j = 0; j < r.height; ++j) {
        const uint8_t* in = Row(s, src, r.y + j);
        uint8_t* out = Row(d, dst, j);
        if (bc >= 8) {
            std::memcpy(out, in + uint64_t(r.x) * (bc / 8), size_t(bytes));
        } else if (bc == 1) {
            uint64_t k = r.x / 8;
            int shift = r.x % 8;
            for (uint64_t i = 0; i < bytes; ++i) {
                uint32_t two = (uint32_t(At(in, s.stride, k + i)) << 8) | At(in, s.stride, k + i + 1);
                out[i] = uint8_t((two << shift) >> 8);
            }
        } else if (r.x % 2 == 0) {
            std::memcpy(out, in + r.x / 2, size_t(bytes));
        } else {
            uint64_t k = r.x / 2;
            for (uint64_t i = 0; i < bytes; ++i)
                out[i] = uint8_t((At(in, s.stride, k + i) << 4) | (At(in, s.stride, k + i + 1) >> 4));
        }
    }
}

void GreyTable(const Layout& s, uint8_t* block)
{
    Rgb* table = reinterpret_cast<Rgb*>(block + kInfoHeaderSize);
    for (uint32_t i = 0; i < s.colors; ++i) {
        uint8_t g = Grey(table[i].red, table[i].green, table[i].blue);
        table[i].red = table[i].green = table[i].blue = g;
    }
}

InfoHeader HeaderGrey8(const Layout& s) { return MakeHeader(int32_t(s.width), int32_t(s.height), 8, kRgb, 256, 0); }

void GreyPixels(const Layout& s, const uint8_t* src, const Layout& d, uint8_t* dst)
{
    Rgb* table = reinterpret_cast<Rgb*>(dst + kInfoHeaderSize);
    for (int i = 0; i < 256; ++i)
        table[i] = Rgb{uint8_t(i), uint8_t(i), uint8_t(i), 0};
    uint32_t bc = s.header.biBitCount;
    ChannelReader reader(s.masks);
    for (uint32_t j = 0; j < s.height; ++j) {
        const uint8_t* in = Row(s, src, j);
        uint8_t* out = Row(d, dst, j);
        for (uint32_t i = 0; i < s.width; ++i) {
            uint8_t r, g, b;
            if (bc == 24) {
                b = in[3 * i];
                g = in[3 * i + 1];
                r = in[3 * i + 2];
            } else {
                reader.Read(bc == 32 ? Get32(in + 4 * i) : Get16(in + 2 * i), r, g, b);
            }
            out[i] = Grey(r, g, b);
        }
    }
}

InfoHeader HeaderSmall(const Layout& s)
{
    const InfoHeader& h = s.header;
    return MakeHeader(int32_t(s.width / 2), int32_t(s.height / 2), h.biBitCount, h.biCompression, s.colors, s.colors,
                      h.biXPelsPerMeter, h.biYPelsPerMeter);
}

void SmallSize(const Layout& s, const uint8_t* src, const Layout& d, uint8_t* dst)
{
    CopyTableAndMasks(s, src, d, dst);
    uint32_t bc = s.header.biBitCount;
    uint64_t bytes = (uint64_t(d.width) * bc + 7) / 8;
    for (uint32_t j = 0; j < d.height; ++j) {
        const uint8_t* in = Row(s, src, 2 * j);
        uint8_t* out = Row(d, dst, j);
        if (bc == 1) {
            for (uint64_t m = 0; m < bytes; ++m) {
                uint8_t a = At(in, s.stride, 2 * m), b = At(in, s.stride, 2 * m + 1);
                uint8_t v = 0;
                for (int k = 0; k < 4; ++k) {
                    v |= uint8_t(((a >> (7 - 2 * k)) & 1) << (7 - k));
                    v |= uint8_t(((b >> (7 - 2 * k)) & 1) << (3 - k));
                }
                out[m] = v;
            }
        } else if (bc == 4) {
            for (uint64_t m = 0; m < bytes; ++m)
                out[m] = uint8_t((At(in, s.stride, 2 * m) & 0xF0) | (At(in, s.stride, 2 * m + 1) >> 4));
        } else {
            uint32_t px = bc / 8;
            for (uint32_t i = 0; i < d.width; ++i)
                std::memcpy(out + uint64_t(i) * px, in + uint64_t(2 * i) * px, px);
        }
    }
}

uint32_t PaletteColors(const Layout& s, const uint8_t* block, Rgb out[256])
{
    if (s.colors != 0) {
        Palette(s, block, out);
        return s.colors < 256 ? s.colors : 256;
    }
    for (uint32_t i = 0; i < 256; ++i)
        out[i] = Rgb{uint8_t(64 * (i / 64)), uint8_t(32 * ((i / 8) % 8)), uint8_t(32 * (i % 8)), 0};
    return 256;
}

} // namespace dib

