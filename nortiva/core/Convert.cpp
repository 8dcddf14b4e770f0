#include "Convert.h"

namespace dib {

namespace {

InfoHeader HeaderLike(const Layout& s, uint16_t bitCount, uint32_t colors, uint32_t important)
{
    const InfoHeader& h = s.header;
    return MakeHeader(h.biWidth, int32_t(s.height), bitCount, kRgb, colors, important, h.biXPelsPerMeter,
                      h.biYPelsPerMeter);
}

void CopyTable(const Layout& s, const uint8_t* src, uint8_t* dst)
{
    std::memcpy(dst + kInfoHeaderSize, src + kInfoHeaderSize, size_t(s.colors) * 4);
}

// Bytes of a row that hold pixels (the rest is padding).
uint64_t UsedBytes(uint32_t width, uint32_t bitCount) { return (uint64_t(width) * bitCount + 7) / 8; }

} // namespace

InfoHeader Header1To4(const Layout& s) { return HeaderLike(s, 4, 16, s.colors); }
InfoHeader Header4To8(const Layout& s) { return HeaderLike(s, 8, 256, s.colors); }
InfoHeader HeaderTo24(const Layout& s) { return HeaderLike(s, 24, 0, 0); }

void Unpack1To4(const Layout& s, const uint8_t* src, const Layout& d, uint8_t* dst)
{
    CopyTable(s, src, dst);
    uint64_t n = UsedBytes(s.width, 1);
    for (uint32_t j = 0; j < s.height; ++j) {
        const uint8_t* in = Row(s, src, j);
        uint8_t* out = Row(d, dst, j);
        for (uint64_t i = 0; i < n; ++i) {
            uint8_t b = in[i];
            for (int k = 0; k < 4; ++k) {
                int hi = 7 - 2 * k;
                out[4 * i + k] = uint8_t((((b >> hi) & 1) << 4) | ((b >> (hi - 1)) & 1));
            }
        }
    }
}

void Unpack4To8(const Layout& s, const uint8_t* src, const Layout& d, uint8_t* dst)
{
    CopyTable(s, src, dst);
    uint64_t n = UsedBytes(s.width, 4);
    for (uint32_t j = 0; j < s.height; ++j) {
        const uint8_t* in = Row(s, src, j);
        uint8_t* out = Row(d, dst, j);
        for (uint64_t i = 0; i < n; ++i) {
            out[2 * i] = in[i] >> 4;
            out[2 * i + 1] = in[i] & 0x0F;
        }
    }
}

void Expand8To24(const Layout& s, const uint8_t* src, const Layout& d, uint8_t* dst)
{
    Rgb table[256];
    Palette(s, src, table);
    for (uint32_t j = 0; j < s.height; ++j) {
        const uint8_t* in = Row(s, src, j);
        uint8_t* out = Row(d, dst, j);
        for (uint32_t i = 0; i < s.width; ++i, out += 3) {
            const Rgb& c = table[in[i]];
            out[0] = c.blue;
            out[1] = c.green;
            out[2] = c.red;
        }
    }
}

void ExpandMaskedTo24(const Layout& s, const uint8_t* src, const Layout& d, uint8_t* dst)
{
    ChannelReader reader(s.masks);
    bool wide = s.header.biBitCount == 32;
    for (uint32_t j = 0; j < s.height; ++j) {
        const uint8_t* in = Row(s, src, j);
        uint8_t* out = Row(d, dst, j);
        for (uint32_t i = 0; i < s.width; ++i, out += 3) {
            uint32_t v = wide ? Get32(in + 4 * i) : Get16(in + 2 * i);
            reader.Read(v, out[2], out[1], out[0]);
        }
    }
}

} // namespace dib
