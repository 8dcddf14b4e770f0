#include "DibFixtures.h"

#include "core/BmpFile.h"
#include "core/Reduce.h"

#include <algorithm>
#include <cstdio>
#include <jpeglib.h>
#include <map>
#include <stdexcept>

namespace dibtest {

using dib::Get16;
using dib::Get32;
using dib::Put16;
using dib::Put32;

std::vector<dib::Rgb> Colors(int n)
{
    std::vector<dib::Rgb> t;
    for (int i = 0; i < n; ++i)
        t.push_back(dib::Rgb{uint8_t(i * 37 + 5), uint8_t(i * 11 + 100), uint8_t(255 - i * 7), 0});
    return t;
}

dib::Layout LayoutOf(const Bytes& block)
{
    dib::Layout l;
    if (dib::Inspect(block.data(), block.size(), l) != dib::Check::Ok)
        throw std::runtime_error("fixture is not a valid bitmap");
    return l;
}

Bytes MakeDib(int width, int height, int bitCount, const std::function<uint32_t(int, int)>& pixel,
              const std::vector<dib::Rgb>& table, uint32_t compression, const uint32_t* masks)
{
    dib::InfoHeader h = dib::MakeHeader(width, height, uint16_t(bitCount), compression, uint32_t(table.size()), 0);
    if (bitCount < 16 && table.empty())
        h.biClrUsed = 0;
    dib::Layout l;
    if (dib::InspectHeader(h, l) != dib::Check::Ok)
        throw std::runtime_error("fixture header");
    Bytes b(l.bitsOffset + size_t(l.imageBytes), 0);
    dib::WriteHeader(b.data(), h);
    std::vector<dib::Rgb> t = table;
    if (bitCount < 16 && t.empty())
        t = Colors(1 << bitCount);
    if (!t.empty())
        std::memcpy(b.data() + 40, t.data(), t.size() * 4);
    if (l.masksOffset != 0 && masks != nullptr)
        for (int i = 0; i < 3; ++i)
            Put32(b.data() + l.masksOffset + 4 * i, masks[i]);
    for (int j = 0; j < int(l.height); ++j)
        for (int i = 0; i < width; ++i)
            SetPixel(b, i, j, pixel(i, j));
    return b;
}

static uint8_t* PixelRow(Bytes& b, int j)
{
    dib::Layout l = LayoutOf(b);
    return dib::Row(l, b.data(), uint32_t(j));
}

void SetPixel(Bytes& b, int i, int j, uint32_t v)
{
    int bc = dib::ReadHeader(b.data()).biBitCount;
    uint8_t* row = PixelRow(b, j);
    switch (bc) {
    case 1:
        row[i / 8] = uint8_t((row[i / 8] & ~(0x80 >> (i % 8))) | ((v & 1) << (7 - i % 8)));
        break;
    case 4:
        row[i / 2] = uint8_t((i & 1) ? ((row[i / 2] & 0xF0) | (v & 0x0F)) : ((row[i / 2] & 0x0F) | (v << 4)));
        break;
    case 8:
        row[i] = uint8_t(v);
        break;
    case 16:
        Put16(row + 2 * i, v);
        break;
    case 24:
        row[3 * i] = uint8_t(v);
        row[3 * i + 1] = uint8_t(v >> 8);
        row[3 * i + 2] = uint8_t(v >> 16);
        break;
    case 32:
        Put32(row + 4 * i, v);
        break;
    }
}

uint32_t GetPixel(const Bytes& b, int i, int j)
{
    int bc = dib::ReadHeader(b.data()).biBitCount;
    const uint8_t* row = PixelRow(const_cast<Bytes&>(b), j);
    switch (bc) {
    case 1:
        return (row[i / 8] >> (7 - i % 8)) & 1;
    case 4:
        return (i & 1) ? (row[i / 2] & 0x0F) : (row[i / 2] >> 4);
    case 8:
        return row[i];
    case 16:
        return Get16(row + 2 * i);
    case 24:
        return uint32_t(row[3 * i]) | (uint32_t(row[3 * i + 1]) << 8) | (uint32_t(row[3 * i + 2]) << 16);
    default:
        return Get32(row + 4 * i);
    }
}

Bytes BmpFile(const Bytes& block)
{
    Bytes f(dib::kBmpFileHeaderSize);
    dib::MakeBmpFileHeader(block.data(), block.size(), f.data());
    f.insert(f.end(), block.begin(), block.end());
    return f;
}

Bytes Os2BmpFile(const Bytes& block)
{
    dib::Layout l = LayoutOf(block);
    Bytes f(14 + 12);
    f[0] = 'B';
    f[1] = 'M';
    Put32(&f[14], 12);
    Put16(&f[18], l.width);
    Put16(&f[20], l.height);
    Put16(&f[22], 1);
    Put16(&f[24], l.header.biBitCount);
    for (uint32_t i = 0; i < l.colors; ++i) {
        const uint8_t* e = block.data() + 40 + 4 * i;
        f.insert(f.end(), e, e + 3);
    }
    Put32(&f[10], uint32_t(f.size()));
    f.insert(f.end(), block.begin() + l.bitsOffset, block.end());
    Put32(&f[2], uint32_t(f.size()));
    return f;
}

Bytes TopDownBmpFile(const Bytes& block)
{
    dib::Layout l = LayoutOf(block);
    Bytes b = block;
    dib::InfoHeader h = l.header;
    h.biHeight = -int32_t(l.height);
    dib::WriteHeader(b.data(), h);
    for (uint32_t j = 0; j < l.height; ++j)
        std::memcpy(b.data() + l.bitsOffset + l.stride * j, block.data() + l.bitsOffset + l.stride * (l.height - 1 - j),
                    size_t(l.stride));
    return BmpFile(b);
}

Bytes ReadBmpBytes(const Bytes& file, int& error)
{
    dib::BmpFileInfo info;
    dib::BmpError e = dib::ParseBmp(file.data(), std::min(file.size(), dib::kBmpPrefixBytes), file.size(), info);
    error = int(e);
    if (e != dib::BmpError::None)
        return Bytes();
    // The library's global blocks cost nothing until touched; a test's vector is zeroed at once,
    // so the helper refuses what only damage can ask for, as a failed allocation would.
    if (info.blockBytes > kTestBlockLimit) {
        error = int(dib::BmpError::TooLarge);
        return Bytes();
    }
    Bytes block(size_t(info.blockBytes), 0);
    dib::FillBmpInfo(info, file.data(), block.data());
    uint64_t n = 0;
    if (info.pixelOffset < file.size()) {
        n = std::min<uint64_t>(file.size() - info.pixelOffset, info.layout.imageBytes);
        std::memcpy(block.data() + info.infoBytes, file.data() + info.pixelOffset, size_t(n));
    }
    dib::FinishBmpRows(info, block.data(), n);
    return block;
}

Bytes RleDib(const Bytes& block)
{
    dib::Layout l = LayoutOf(block);
    bool rle4 = l.header.biBitCount == 4;
    Bytes s;
    for (uint32_t j = 0; j < l.height; ++j) {
        std::vector<uint8_t> px;
        for (uint32_t i = 0; i < l.width; ++i)
            px.push_back(uint8_t(GetPixel(block, int(i), int(j))));
        size_t i = 0;
        while (i < px.size()) {
            size_t run = 1;
            while (i + run < px.size() && run < 255 && px[i + run] == px[i])
                ++run;
            if (run >= 3 || px.size() - i < 3) {
                s.push_back(uint8_t(run));
                s.push_back(rle4 ? uint8_t(px[i] << 4 | px[i]) : px[i]);
                i += run;
            } else {
                size_t n = std::min<size_t>(px.size() - i, 3 + (j % 5));
                s.push_back(0);
                s.push_back(uint8_t(n));
                size_t bytes = rle4 ? (n + 1) / 2 : n;
                for (size_t k = 0; k < bytes; ++k)
                    s.push_back(rle4 ? uint8_t(px[i + 2 * k] << 4 | (2 * k + 1 < n ? px[i + 2 * k + 1] : 0)) : px[i + k]);
                if (bytes & 1)
                    s.push_back(0);
                i += n;
            }
        }
        s.push_back(0);
        s.push_back(0);
    }
    s.push_back(0);
    s.push_back(1);
    dib::InfoHeader h = l.header;
    h.biCompression = rle4 ? dib::kRle4 : dib::kRle8;
    h.biSizeImage = uint32_t(s.size());
    Bytes out(block.begin(), block.begin() + l.bitsOffset);
    dib::WriteHeader(out.data(), h);
    out.insert(out.end(), s.begin(), s.end());
    return out;
}

namespace {

class BitWriter {
public:
    void Put(uint32_t code, int size)
    {
        m_acc |= code << m_bits;
        m_bits += size;
        while (m_bits >= 8) {
            m_data.push_back(uint8_t(m_acc));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    Bytes Finish()
    {
        if (m_bits > 0)
            m_data.push_back(uint8_t(m_acc));
        return m_data;
    }

private:
    uint32_t m_acc = 0;
    int m_bits = 0;
    Bytes m_data;
};

int BitsFor(size_t entries)
{
    int n = 1;
    while ((size_t(1) << n) < entries)
        ++n;
    return n;
}

void PutTable(Bytes& f, const std::vector<dib::Rgb>& t)
{
    for (const dib::Rgb& c : t) {
        f.push_back(c.red);
        f.push_back(c.green);
        f.push_back(c.blue);
    }
}

} // namespace

Bytes LzwData(const std::vector<uint8_t>& indices, int m)
{
    const uint32_t clear = 1u << m, end = clear + 1;
    BitWriter w;
    int cs = m + 1;
    uint32_t next = clear + 2;
    std::map<uint32_t, uint32_t> dict;
    w.Put(clear, cs);
    if (!indices.empty()) {
        uint32_t prefix = indices[0];
        for (size_t k = 1; k < indices.size(); ++k) {
            uint32_t key = (prefix << 8) | indices[k];
            auto it = dict.find(key);
            if (it != dict.end()) {
                prefix = it->second;
                continue;
            }
            w.Put(prefix, cs);
            if (next > (1u << cs) - 1 && cs < 12)
                ++cs;
            if (next < 4096) {
                dict[key] = next++;
            } else {
                w.Put(clear, cs);
                dict.clear();
                cs = m + 1;
                next = clear + 2;
            }
            prefix = indices[k];
        }
        w.Put(prefix, cs);
        if (next > (1u << cs) - 1 && cs < 12)
            ++cs;
    }
    w.Put(end, cs);
    Bytes data = w.Finish();
    Bytes out;
    out.push_back(uint8_t(m));
    for (size_t i = 0; i < data.size(); i += 255) {
        size_t n = std::min<size_t>(255, data.size() - i);
        out.push_back(uint8_t(n));
        out.insert(out.end(), data.begin() + i, data.begin() + i + n);
    }
    out.push_back(0);
    return out;
}

Bytes Gif(const GifFile& g)
{
    const char* sig = g.version89 ? "GIF89a" : "GIF87a";
    Bytes f(sig, sig + 6);
    f.resize(13);
    Put16(&f[6], g.width);
    Put16(&f[8], g.height);
    int n = g.globalTable.empty() ? g.tableBits : BitsFor(g.globalTable.size()) - 1;
    f[10] = uint8_t((g.globalTable.empty() ? 0 : 0x80) | (n & 7));
    PutTable(f, g.globalTable);
    if (g.withExtensions && g.version89) {
        static const uint8_t gce[] = {0x21, 0xF9, 4, 0, 0, 0, 0, 0};
        f.insert(f.end(), gce, gce + sizeof gce);
        static const uint8_t comment[] = {0x21, 0xFE, 3, 'a', 'b', 'c', 2, 'd', 'e', 0};
        f.insert(f.end(), comment, comment + sizeof comment);
    }
    for (const GifImage& im : g.images) {
        f.push_back(0x2C);
        size_t at = f.size();
        f.resize(at + 9);
        Put16(&f[at], im.left);
        Put16(&f[at + 2], im.top);
        Put16(&f[at + 4], im.width);
        Put16(&f[at + 6], im.height);
        uint8_t flags = im.interlaced ? 0x40 : 0;
        if (!im.localTable.empty())
            flags |= uint8_t(0x80 | (BitsFor(im.localTable.size()) - 1));
        f[at + 8] = flags;
        PutTable(f, im.localTable);
        std::vector<uint8_t> stream(im.indices.size());
        // The stream holds the rows in GIF order.
        std::vector<int> order;
        if (im.interlaced) {
            static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
            for (int p = 0; p < 4; ++p)
                for (int r = start[p]; r < im.height; r += step[p])
                    order.push_back(r);
        } else {
            for (int r = 0; r < im.height; ++r)
                order.push_back(r);
        }
        for (size_t k = 0; k < order.size(); ++k)
            std::memcpy(&stream[k * im.width], &im.indices[size_t(order[k]) * im.width], size_t(im.width));
        size_t tableSize = im.localTable.empty() ? g.globalTable.size() : im.localTable.size();
        int m = im.minCodeSize ? im.minCodeSize : std::max(2, BitsFor(std::max<size_t>(tableSize, 2)));
        Bytes lzw = LzwData(stream, m);
        f.insert(f.end(), lzw.begin(), lzw.end());
    }
    f.push_back(0x3B);
    return f;
}

namespace {

struct JpegOptions {
    int densityUnit = 0, xDensity = 1, yDensity = 1;
    bool jfif = true;
    bool floatDct = false;
    const char* comment = nullptr;
    size_t commentBytes = 0;
};

Bytes EncodeJpeg(int width, int height, int components, const Bytes& rows, int quality, const JpegOptions& o)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = JDIMENSION(width);
    c.image_height = JDIMENSION(height);
    c.input_components = components;
    c.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    c.write_JFIF_header = o.jfif ? TRUE : FALSE;
    c.density_unit = UINT8(o.densityUnit);
    c.X_density = UINT16(o.xDensity);
    c.Y_density = UINT16(o.yDensity);
    if (o.floatDct)
        c.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&c, TRUE);
    if (o.comment != nullptr)
        jpeg_write_marker(&c, JPEG_COM, reinterpret_cast<const JOCTET*>(o.comment), unsigned(o.commentBytes));
    for (int y = 0; y < height; ++y) {
        JSAMPROW r = const_cast<JSAMPROW>(&rows[size_t(y) * width * components]);
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    Bytes out(mem, mem + size);
    free(mem);
    return out;
}

} // namespace

Bytes Jpeg(int width, int height, int components, int quality, int densityUnit, int xDensity, int yDensity, bool jfif)
{
    Bytes rows(size_t(width) * height * components);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < components; ++k)
                rows[(size_t(y) * width + x) * components + k] = uint8_t((x * 7 + y * 3 + k * 80) & 0xFF);
    JpegOptions o;
    o.densityUnit = densityUnit;
    o.xDensity = xDensity;
    o.yDensity = yDensity;
    o.jfif = jfif;
    return EncodeJpeg(width, height, components, rows, quality, o);
}

Bytes JpegFromRows(int width, int height, int components, const Bytes& rows, int quality, const char* comment,
                   size_t commentBytes)
{
    JpegOptions o;
    o.floatDct = true;
    o.comment = comment;
    o.commentBytes = commentBytes;
    return EncodeJpeg(width, height, components, rows, quality, o);
}

bool DecodeJpeg(const Bytes& file, int& width, int& height, int& components, Bytes& pixels)
{
    jpeg_decompress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_decompress(&c);
    jpeg_mem_src(&c, file.data(), (unsigned long)file.size());
    jpeg_read_header(&c, TRUE);
    c.dct_method = JDCT_FLOAT;
    jpeg_start_decompress(&c);
    width = int(c.output_width);
    height = int(c.output_height);
    components = c.output_components;
    pixels.assign(size_t(width) * height * components, 0);
    while (c.output_scanline < c.output_height) {
        JSAMPROW r = &pixels[size_t(c.output_scanline) * width * components];
        jpeg_read_scanlines(&c, &r, 1);
    }
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    return true;
}

std::vector<Bytes> Mutations(const Bytes& file, size_t flipBytes, int randomCount)
{
    std::vector<Bytes> out;
    size_t step = std::max<size_t>(1, file.size() / 200);
    for (size_t n = 0; n < file.size(); n += step)
        out.emplace_back(file.begin(), file.begin() + n);
    for (size_t i = 0; i < std::min(flipBytes, file.size()); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            Bytes b = file;
            b[i] ^= uint8_t(1 << bit);
            out.push_back(b);
        }
    uint32_t seed = 12345;
    for (int k = 0; k < randomCount && !file.empty(); ++k) {
        Bytes b = file;
        for (int n = 0; n < 4; ++n) {
            seed = seed * 1103515245u + 12345u;
            b[(seed >> 8) % b.size()] = uint8_t(seed >> 24);
        }
        out.push_back(b);
    }
    return out;
}

Bytes With32(Bytes b, size_t offset, uint32_t v)
{
    Put32(&b[offset], v);
    return b;
}

Bytes With16(Bytes b, size_t offset, uint32_t v)
{
    Put16(&b[offset], v);
    return b;
}

void ReferenceDiffusion(const dib::Layout& s, uint8_t* src, const dib::Layout& d, uint8_t* dst,
                        const std::function<dib::Rgb(const uint8_t*, uint8_t*, uint32_t)>& choose)
{
    auto add = [](uint8_t& v, int delta) { v = uint8_t(std::min(std::max(int(v) + delta, 0), 255)); };
    for (uint32_t j = 0; j < s.height; ++j) {
        uint8_t* out = dib::Row(d, dst, j);
        for (uint32_t i = 0; i < s.width; ++i) {
            uint8_t* p = dib::Row(s, src, j) + 3 * i;
            dib::Rgb c = choose(p, out, i);
            int err[3] = {p[0] - c.blue, p[1] - c.green, p[2] - c.red};
            bool right = i + 1 < s.width, up = j + 1 < s.height;
            uint8_t* next = up ? dib::Row(s, src, j + 1) + 3 * i : nullptr;
            for (int k = 0; k < 3; ++k) {
                if (right)
                    add(p[3 + k], err[k] * 3 / 8);
                if (up)
                    add(next[k], err[k] * 3 / 8);
                if (right && up)
                    add(next[3 + k], err[k] / 4);
            }
        }
    }
}

std::vector<uint8_t> ReferenceCells(const dib::Rgb* table, uint32_t entries)
{
    std::vector<uint8_t> cells(dib::kHistogramCells);
    for (uint32_t c = 0; c < dib::kHistogramCells; ++c)
        cells[c] = uint8_t(dib::NearestEntry(table, entries, int(c >> 10) * 8, int((c >> 5) & 31) * 8, int(c & 31) * 8));
    return cells;
}

void ReferenceReduce(const dib::Layout& s, uint8_t* src, uint32_t entries, const dib::Layout& d, uint8_t* dst)
{
    const dib::Rgb* table = reinterpret_cast<const dib::Rgb*>(dst + dib::kInfoHeaderSize);
    std::vector<uint8_t> cells = ReferenceCells(table, entries);
    ReferenceDiffusion(s, src, d, dst, [&](const uint8_t* p, uint8_t* out, uint32_t i) {
        out[i] = cells[dib::CellOf(p[2], p[1], p[0])];
        return table[out[i]];
    });
}

uint8_t* VectorAllocator::Allocate(uint64_t bytes)
{
    asked = bytes;
    if (used || bytes > dib::kMaxBlockBytes)
        return nullptr;
    used = true;
    block.assign(size_t(bytes), 0);
    return block.data();
}

} // namespace dibtest
