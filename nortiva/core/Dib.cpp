#include "Dib.h"

namespace dib {

namespace {

bool ValidBitCount(uint32_t bc) { return bc == 1 || bc == 4 || bc == 8 || bc == 16 || bc == 24 || bc == 32; }

bool ValidCompression(const InfoHeader& h)
{
    switch (h.biCompression) {
    case kRgb:
        return true;
    case kRle8:
        return h.biBitCount == 8 && h.biHeight >= 0; // run-length rows are always bottom-up
    case kRle4:
        return h.biBitCount == 4 && h.biHeight >= 0;
    case kBitFields:
        return h.biBitCount == 16 || h.biBitCount == 32;
    default:
        return false;
    }
}

} // namespace

Check InspectHeader(const InfoHeader& h, Layout& out)
{
    if (h.biSize == kCoreHeaderSize)
        return Check::Os2;
    if (h.biSize != kInfoHeaderSize || h.biWidth < 0 || h.biHeight == INT32_MIN || !ValidBitCount(h.biBitCount) ||
        !ValidCompression(h) || (h.biWidth == 0) != (h.biHeight == 0))
        return Check::Invalid;
    uint32_t colors = ColorsInPalette(h);
    // Below 16 bits an index cannot reach past 2^bits; above, a table is only an optimisation hint.
    uint32_t maxColors = h.biBitCount < 16 ? (uint32_t(1) << h.biBitCount) : 256;
    if (colors > maxColors)
        return Check::Invalid;
    out.header = h;
    out.width = uint32_t(h.biWidth);
    out.height = AbsHeight(h.biHeight);
    out.topDown = h.biHeight < 0;
    out.colors = colors;
    out.stride = Stride(out.width, h.biBitCount);
    uint32_t offset = kInfoHeaderSize + 4 * colors;
    out.masksOffset = 0;
    if (h.biCompression == kBitFields) {
        out.masksOffset = offset;
        offset += kMasksSize;
    }
    out.bitsOffset = offset;
    if (h.biBitCount == 16) {
        out.masks[0] = 0x7C00;
        out.masks[1] = 0x03E0;
        out.masks[2] = 0x001F;
    } else {
        out.masks[0] = 0xFF0000;
        out.masks[1] = 0x00FF00;
        out.masks[2] = 0x0000FF;
    }
    if (IsRle(h.biCompression)) {
        out.imageBytes = h.biSizeImage;
        return Check::Ok;
    }
    return MulSize(out.stride, out.height, out.imageBytes) ? Check::Ok : Check::TooLarge;
}

Check Inspect(const uint8_t* block, size_t size, Layout& out)
{
    if (block == nullptr || size < 4)
        return Check::Invalid;
    if (Get32(block) == kCoreHeaderSize)
        return Check::Os2;
    if (size < kInfoHeaderSize)
        return Check::Invalid;
    Check c = InspectHeader(ReadHeader(block), out);
    if (c != Check::Ok)
        return c;
    if (out.bitsOffset > size)
        return Check::Invalid;
    uint64_t left = size - out.bitsOffset;
    if (IsRle(out.header.biCompression)) {
        // The stream is what biSizeImage claims, but never more than the block holds.
        if (out.imageBytes == 0 || out.imageBytes > left)
            out.imageBytes = left;
    } else if (out.imageBytes > left) {
        return Check::Invalid;
    }
    if (out.masksOffset != 0)
        for (int i = 0; i < 3; ++i)
            out.masks[i] = Get32(block + out.masksOffset + 4 * i);
    return Check::Ok;
}

bool BlockSize(const InfoHeader& h, uint64_t& out)
{
    Layout l;
    if (InspectHeader(h, l) != Check::Ok)
        return false;
    return AddSize(l.bitsOffset, l.imageBytes, out);
}

InfoHeader MakeHeader(int32_t width, int32_t height, uint16_t bitCount, uint32_t compression, uint32_t clrUsed,
                      uint32_t clrImportant, int32_t xPels, int32_t yPels)
{
    InfoHeader h{};
    h.biSize = kInfoHeaderSize;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = bitCount;
    h.biCompression = compression;
    uint64_t bytes = Stride(uint32_t(width < 0 ? 0 : width), bitCount) * AbsHeight(height);
    h.biSizeImage = bytes > UINT32_MAX ? UINT32_MAX : uint32_t(bytes);
    h.biXPelsPerMeter = xPels;
    h.biYPelsPerMeter = yPels;
    h.biClrUsed = clrUsed;
    h.biClrImportant = clrImportant;
    return h;
}

void Palette(const Layout& l, const uint8_t* block, Rgb out[256])
{
    std::memset(out, 0, 256 * sizeof(Rgb));
    uint32_t n = l.colors < 256 ? l.colors : 256;
    std::memcpy(out, block + kInfoHeaderSize, n * sizeof(Rgb));
}

ChannelReader::ChannelReader(const uint32_t masks[3])
{
    for (int i = 0; i < 3; ++i) {
        m_mask[i] = masks[i];
        int shift = 0;
        if (masks[i] != 0)
            while (!((masks[i] << shift) & 0x80000000u))
                ++shift;
        m_shift[i] = shift;
    }
}

} // namespace dib
