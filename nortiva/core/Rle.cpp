#include "Rle.h"

namespace dib {

namespace {

class RowWriter {
public:
    RowWriter(uint32_t bitCount, uint32_t width, uint32_t height, uint8_t* rows, uint64_t stride)
        : m_rle4(bitCount == 4), m_width(width), m_height(height), m_rows(rows), m_stride(stride)
    {
    }
    void Put(uint32_t x, uint32_t y, uint8_t v) const
    {
        if (x >= m_width || y >= m_height)
            return;
        uint8_t* row = m_rows + m_stride * y;
        if (!m_rle4)
            row[x] = v;
        else if (x & 1)
            row[x / 2] = uint8_t((row[x / 2] & 0xF0) | (v & 0x0F));
        else
            row[x / 2] = uint8_t((row[x / 2] & 0x0F) | (v << 4));
    }
    bool Rle4() const { return m_rle4; }

private:
    bool m_rle4;
    uint32_t m_width, m_height;
    uint8_t* m_rows;
    uint64_t m_stride;
};

} // namespace

void ExpandRle(const uint8_t* s, size_t len, uint32_t bitCount, uint32_t width, uint32_t height, uint8_t* rows,
               uint64_t stride)
{
    RowWriter out(bitCount, width, height, rows, stride);
    // 64-bit positions: a long stream of moves must not wrap back into the bitmap.
    uint64_t x = 0, y = 0;
    size_t i = 0;
    while (i + 1 < len && y < height) {
        uint32_t count = s[i], value = s[i + 1];
        i += 2;
        if (count != 0) {
            for (uint32_t k = 0; k < count && x < width; ++k, ++x)
                out.Put(uint32_t(x), uint32_t(y), uint8_t(out.Rle4() ? ((k & 1) ? value : value >> 4) : value));
            continue;
        }
        switch (value) {
        case 0: // end of row
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return;
        case 2: // move right and up
            if (i + 1 >= len)
                return;
            x += s[i];
            y += s[i + 1];
            i += 2;
            break;
        default: { // literal pixels, padded to a 16-bit boundary
            size_t bytes = out.Rle4() ? (value + 1) / 2 : value;
            for (uint32_t k = 0; k < value; ++k) {
                size_t at = i + (out.Rle4() ? k / 2 : k);
                if (at >= len)
                    return;
                uint8_t v = out.Rle4() ? uint8_t((k & 1) ? s[at] & 0x0F : s[at] >> 4) : s[at];
                if (x + k < width)
                    out.Put(uint32_t(x + k), uint32_t(y), v);
            }
            x += value;
            i += bytes + (bytes & 1);
            break;
        }
        }
    }
}

bool RleToDibSize(const Layout& src, uint64_t& out)
{
    uint64_t rows;
    return MulSize(src.stride, src.height, rows) &&
           AddSize(kInfoHeaderSize + 4 * (uint64_t(1) << src.header.biBitCount), rows, out);
}

void RleToDib(const Layout& src, const uint8_t* block, uint8_t* out)
{
    const InfoHeader& s = src.header;
    InfoHeader h = MakeHeader(s.biWidth, int32_t(src.height), s.biBitCount, kRgb, src.colors, 0);
    WriteHeader(out, h);
    std::memcpy(out + kInfoHeaderSize, block + kInfoHeaderSize, size_t(src.colors) * 4);
    ExpandRle(block + src.bitsOffset, size_t(src.imageBytes), s.biBitCount, src.width, src.height,
              out + kInfoHeaderSize + 4 * src.colors, src.stride);
}

} // namespace dib
