#include "BmpFile.h"

#include <algorithm>

namespace dib {

BmpError ParseBmp(const uint8_t* p, size_t len, uint64_t fileSize, BmpFileInfo& out)
{
    if (len < kBmpFileHeaderSize)
        return BmpError::ShortFileHeader;
    if (Get16(p) != 0x4D42)
        return BmpError::NotBmp;
    const uint8_t* info = p + kBmpFileHeaderSize;
    if (len < kBmpFileHeaderSize + 4)
        return BmpError::ShortInfo;
    uint32_t headerSize = Get32(info);
    InfoHeader h{};
    out.os2 = headerSize == kCoreHeaderSize;
    if (out.os2) {
        if (len < kBmpFileHeaderSize + kCoreHeaderSize)
            return BmpError::ShortInfo;
        h.biSize = kInfoHeaderSize;
        h.biWidth = Get16(info + 4);
        h.biHeight = Get16(info + 6);
        h.biPlanes = Get16(info + 8);
        h.biBitCount = Get16(info + 10);
        h.biCompression = kRgb;
        h.biXPelsPerMeter = h.biYPelsPerMeter = kDefaultPelsPerMeter;
    } else {
        if (len < kBmpFileHeaderSize + kInfoHeaderSize)
            return BmpError::ShortInfo;
        if (headerSize != kInfoHeaderSize) // versions 4 and 5 too
            return BmpError::UnknownFormat;
        h = ReadHeader(info);
    }
    Layout l;
    Check check = InspectHeader(h, l);
    if (check != Check::Ok && check != Check::TooLarge)
        return BmpError::UnknownFormat;
    out.topDown = l.topDown;
    h.biHeight = int32_t(l.height);
    h.biClrUsed = l.colors;
    uint64_t headerEnd = kBmpFileHeaderSize + (out.os2 ? kCoreHeaderSize : kInfoHeaderSize);
    out.masksOffset = l.masksOffset ? headerEnd : 0;
    out.tableOffset = headerEnd + (l.masksOffset ? kMasksSize : 0);
    uint64_t tableEnd = out.tableOffset + uint64_t(l.colors) * (out.os2 ? 3 : 4);
    if (tableEnd > len)
        return BmpError::ShortInfo;
    uint32_t offBits = Get32(p + 10);
    out.pixelOffset = offBits != 0 ? offBits : tableEnd;
    uint64_t inFile = fileSize > out.pixelOffset ? fileSize - out.pixelOffset : 0;
    if (IsRle(h.biCompression)) {
        // A declared size is a claim: the stream is never taken longer than the file.
        uint64_t declared = h.biSizeImage != 0 ? h.biSizeImage : Stride(l.width, h.biBitCount) * l.height;
        h.biSizeImage = uint32_t(std::min<uint64_t>(std::min<uint64_t>(declared, inFile), kMaxFileBlockBytes));
    } else {
        h.biSizeImage = uint32_t(l.imageBytes);
    }
    if (check == Check::Ok)
        InspectHeader(h, l);
    out.header = h;
    out.layout = l;
    out.infoBytes = l.bitsOffset;
    if (check == Check::TooLarge || !AddSize(out.infoBytes, l.imageBytes, out.blockBytes) ||
        out.blockBytes > kMaxFileBlockBytes) {
        out.blockBytes = UINT64_MAX;
        return BmpError::TooLarge;
    }
    return BmpError::None;
}

void FillBmpInfo(const BmpFileInfo& info, const uint8_t* p, uint8_t* block)
{
    WriteHeader(block, info.header);
    Rgb* table = reinterpret_cast<Rgb*>(block + kInfoHeaderSize);
    const uint8_t* src = p + info.tableOffset;
    uint32_t n = info.layout.colors;
    if (info.os2) {
        for (uint32_t i = 0; i < n; ++i)
            table[i] = Rgb{src[3 * i], src[3 * i + 1], src[3 * i + 2], 0};
    } else {
        std::memcpy(table, src, size_t(n) * 4);
    }
    if (info.masksOffset != 0)
        std::memcpy(block + info.layout.masksOffset, p + info.masksOffset, kMasksSize);
}

void FinishBmpRows(const BmpFileInfo& info, uint8_t* block, uint64_t bytesRead)
{
    const Layout& l = info.layout;
    if (!info.topDown || l.height < 2 || l.stride == 0)
        return;
    uint64_t rowsRead = std::min<uint64_t>((bytesRead + l.stride - 1) / l.stride, l.height);
    uint8_t* bits = block + l.bitsOffset;
    // Rows past rowsRead are still zero: swapping stops where both partners are. A damaged
    // header can make one row very long, so it moves through a small buffer.
    uint8_t tmp[4096];
    for (uint64_t i = 0; i < l.height / 2 && i < rowsRead; ++i) {
        uint8_t* a = bits + i * l.stride;
        uint8_t* b = bits + (l.height - 1 - i) * l.stride;
        for (uint64_t k = 0; k < l.stride; k += sizeof tmp) {
            size_t n = size_t(std::min<uint64_t>(sizeof tmp, l.stride - k));
            std::memcpy(tmp, a + k, n);
            std::memcpy(a + k, b + k, n);
            std::memcpy(b + k, tmp, n);
        }
    }
}

void MakeBmpFileHeader(const uint8_t* block, size_t blockSize, uint8_t out[kBmpFileHeaderSize])
{
    InfoHeader h = ReadHeader(block);
    uint32_t offBits = uint32_t(kBmpFileHeaderSize + kInfoHeaderSize) + 4 * ColorsInPalette(h);
    if (h.biCompression == kBitFields)
        offBits += kMasksSize;
    Put16(out, 0x4D42);
    Put32(out + 2, uint32_t(blockSize + kBmpFileHeaderSize));
    Put32(out + 6, 0);
    Put32(out + 10, offBits);
}

} // namespace dib
