#include "ImageSamples.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <jpeglib.h>

Picture Indexed::ToRgb() const
{
    Picture p;
    p.w = w;
    p.h = h;
    for (uint8_t i : idx)
        p.px.push_back(palette[i]);
    return p;
}

Picture TestPicture(int w, int h)
{
    Picture p;
    p.w = w;
    p.h = h;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++)
            p.px.push_back(Rgb{(uint8_t)(40 * x + 13), (uint8_t)(60 * y + 7), (uint8_t)(x * y * 17 + 99)});
    }
    return p;
}

Indexed TestIndexed(int w, int h, int nColors)
{
    Indexed p;
    p.w = w;
    p.h = h;
    for (int i = 0; i < nColors; i++)
        p.palette.push_back(Rgb{(uint8_t)(i * 37 + 5), (uint8_t)(255 - i * 11), (uint8_t)(i * 73 + 128)});
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++)
            p.idx.push_back((uint8_t)((x + 2 * y + x * y) % nColors));
    }
    return p;
}

Picture Grey(const Picture& p)
{
    Picture g = p;
    for (Rgb& c : g.px) {
        uint8_t v = (uint8_t)((c.r + c.g + c.b) / 3);
        c = Rgb{v, v, v};
    }
    return g;
}

void PutLe16(Bytes& b, uint32_t v)
{
    b.push_back((uint8_t)v);
    b.push_back((uint8_t)(v >> 8));
}
void PutLe32(Bytes& b, uint32_t v)
{
    PutLe16(b, v);
    PutLe16(b, v >> 16);
}
void PutBe16(Bytes& b, uint32_t v)
{
    b.push_back((uint8_t)(v >> 8));
    b.push_back((uint8_t)v);
}
void PutBe32(Bytes& b, uint32_t v)
{
    PutBe16(b, v >> 16);
    PutBe16(b, v);
}
void SetLe16(Bytes& b, size_t at, uint32_t v)
{
    b[at] = (uint8_t)v;
    b[at + 1] = (uint8_t)(v >> 8);
}
void SetLe32(Bytes& b, size_t at, uint32_t v)
{
    SetLe16(b, at, v);
    SetLe16(b, at + 2, v >> 16);
}

// --- BMP

namespace {
// Splits n items into runs of two or more equal neighbours and literal stretches between
// them, each at most 128 long, as the run-length coders of TGA and TIFF want them.
template <class Same, class Run, class Literal> void SplitRuns(size_t n, Same same, Run run, Literal literal)
{
    for (size_t i = 0; i < n;) {
        size_t k = 1;
        while (i + k < n && same(i, i + k) && k < 128)
            k++;
        if (k > 1) {
            run(i, k);
            i += k;
            continue;
        }
        while (i + k < n && k < 128 && !(i + k + 1 < n && same(i + k, i + k + 1)))
            k++;
        literal(i, k);
        i += k;
    }
}

size_t RowBytes(int w, int nBits) { return ((size_t)w * nBits + 31) / 32 * 4; }

// File header and a 40-byte-or-longer info header; bfSize and bfOffBits are set at the end.
Bytes BmpHeaders(int w, int h, int nBits, uint32_t nCompression, uint32_t nHeaderSize, uint32_t nColors, uint32_t nImage)
{
    Bytes b = {'B', 'M'};
    PutLe32(b, 0);
    PutLe32(b, 0);
    PutLe32(b, 0);
    PutLe32(b, nHeaderSize);
    PutLe32(b, (uint32_t)w);
    PutLe32(b, (uint32_t)h);
    PutLe16(b, 1);
    PutLe16(b, (uint32_t)nBits);
    PutLe32(b, nCompression);
    PutLe32(b, nImage);
    PutLe32(b, 0);
    PutLe32(b, 0);
    PutLe32(b, nColors);
    PutLe32(b, 0);
    b.resize(14 + nHeaderSize, 0);
    return b;
}

void FinishBmp(Bytes& b, size_t nOffBits)
{
    SetLe32(b, 2, (uint32_t)b.size());
    SetLe32(b, 10, (uint32_t)nOffBits);
}

void PutPackedIndex(uint8_t* pRow, int x, int nBits, uint32_t v)
{
    size_t nBit = (size_t)x * nBits;
    pRow[nBit / 8] |= (uint8_t)(v << (8 - nBits - nBit % 8));
}
} // namespace

Bytes ExpectedBmp(const Picture& p) { return MakeBmp24(p, false); }

Bytes MakeBmp24(const Picture& p, bool bTopDown)
{
    size_t nRow = RowBytes(p.w, 24);
    Bytes b = BmpHeaders(p.w, bTopDown ? -p.h : p.h, 24, 0, 40, 0, (uint32_t)(nRow * p.h));
    for (int r = 0; r < p.h; r++) {
        int y = bTopDown ? r : p.h - 1 - r;
        size_t at = b.size();
        b.resize(at + nRow, 0);
        for (int x = 0; x < p.w; x++) {
            b[at + 3 * x] = p.At(x, y).b;
            b[at + 3 * x + 1] = p.At(x, y).g;
            b[at + 3 * x + 2] = p.At(x, y).r;
        }
    }
    FinishBmp(b, 54);
    return b;
}

Bytes MakeBmp32(const Picture& p, uint32_t nHeaderSize)
{
    // Info headers beyond 40 bytes carry masks: here red, green and blue in the upper three
    // bytes, the order no default has.
    bool bMasks = nHeaderSize > 40;
    Bytes b = BmpHeaders(p.w, p.h, 32, bMasks ? 3 : 0, nHeaderSize, 0, (uint32_t)(4 * p.w * p.h));
    if (bMasks) {
        SetLe32(b, 14 + 40, 0x0000FF00);
        SetLe32(b, 14 + 44, 0x00FF0000);
        SetLe32(b, 14 + 48, 0xFF000000);
    }
    for (int r = 0; r < p.h; r++) {
        for (int x = 0; x < p.w; x++) {
            Rgb c = p.At(x, p.h - 1 - r);
            PutLe32(b, bMasks ? (uint32_t)(c.r << 8 | c.g << 16 | (uint32_t)c.b << 24) : (uint32_t)(c.r << 16 | c.g << 8 | c.b));
        }
    }
    FinishBmp(b, 14 + nHeaderSize);
    return b;
}

Bytes MakeBmp16(const Picture& p, bool b565)
{
    size_t nRow = RowBytes(p.w, 16);
    Bytes b = BmpHeaders(p.w, p.h, 16, b565 ? 3 : 0, 40, 0, (uint32_t)(nRow * p.h));
    if (b565) {
        PutLe32(b, 0xF800);
        PutLe32(b, 0x07E0);
        PutLe32(b, 0x001F);
    }
    size_t nOff = b.size();
    for (int r = 0; r < p.h; r++) {
        size_t at = b.size();
        b.resize(at + nRow, 0);
        for (int x = 0; x < p.w; x++) {
            Rgb c = p.At(x, p.h - 1 - r);
            uint32_t v = b565 ? (uint32_t)((c.r >> 3) << 11 | (c.g >> 2) << 5 | c.b >> 3)
                              : (uint32_t)((c.r >> 3) << 10 | (c.g >> 3) << 5 | c.b >> 3);
            SetLe16(b, at + 2 * x, v);
        }
    }
    FinishBmp(b, nOff);
    return b;
}

Bytes MakeBmpIndexed(const Indexed& p, int nBits, bool bCore)
{
    size_t nRow = RowBytes(p.w, nBits);
    Bytes b;
    if (bCore) {
        b = {'B', 'M'};
        b.resize(14, 0);
        PutLe32(b, 12);
        PutLe16(b, (uint32_t)p.w);
        PutLe16(b, (uint32_t)p.h);
        PutLe16(b, 1);
        PutLe16(b, (uint32_t)nBits);
        for (int i = 0; i < 1 << nBits; i++) {
            Rgb c = i < (int)p.palette.size() ? p.palette[i] : Rgb{0, 0, 0};
            b.insert(b.end(), {c.b, c.g, c.r});
        }
    } else {
        b = BmpHeaders(p.w, p.h, nBits, 0, 40, (uint32_t)p.palette.size(), (uint32_t)(nRow * p.h));
        for (Rgb c : p.palette)
            b.insert(b.end(), {c.b, c.g, c.r, 0});
    }
    size_t nOff = b.size();
    for (int r = 0; r < p.h; r++) {
        size_t at = b.size();
        b.resize(at + nRow, 0);
        for (int x = 0; x < p.w; x++)
            PutPackedIndex(&b[at], x, nBits, p.At(x, p.h - 1 - r));
    }
    FinishBmp(b, nOff);
    return b;
}

Bytes MakeBmpRle(int w, int h, int nBits, const std::vector<Rgb>& palette, const Bytes& data)
{
    Bytes b = BmpHeaders(w, h, nBits, nBits == 8 ? 1 : 2, 40, (uint32_t)palette.size(), (uint32_t)data.size());
    for (Rgb c : palette)
        b.insert(b.end(), {c.b, c.g, c.r, 0});
    size_t nOff = b.size();
    b.insert(b.end(), data.begin(), data.end());
    FinishBmp(b, nOff);
    return b;
}

// --- GIF

namespace {
class CBitWriter {
public:
    void Put(uint32_t nCode, int nWidth)
    {
        m_acc |= (uint64_t)nCode << m_nBits;
        m_nBits += nWidth;
        while (m_nBits >= 8) {
            m_bytes.push_back((uint8_t)m_acc);
            m_acc >>= 8;
            m_nBits -= 8;
        }
    }
    Bytes Finish()
    {
        if (m_nBits > 0)
            m_bytes.push_back((uint8_t)m_acc);
        return m_bytes;
    }

private:
    uint64_t m_acc = 0;
    int m_nBits = 0;
    Bytes m_bytes;
};

int TableBits(size_t nColors)
{
    int n = 1;
    while ((1u << n) < nColors)
        n++;
    return n;
}

void PutTable(Bytes& b, const std::vector<Rgb>& palette, int nBits)
{
    for (int i = 0; i < 1 << nBits; i++) {
        Rgb c = i < (int)palette.size() ? palette[i] : Rgb{0, 0, 0};
        b.insert(b.end(), {c.r, c.g, c.b});
    }
}
} // namespace

Bytes GifLzw(const std::vector<uint8_t>& indices, int nMinCodeSize, bool bDeferredClear)
{
    const uint32_t nClear = 1u << nMinCodeSize, nEnd = nClear + 1;
    std::map<uint32_t, uint32_t> dict;
    int nWidth = nMinCodeSize + 1;
    uint32_t nNext = nClear + 2;
    CBitWriter out;
    out.Put(nClear, nWidth);
    uint32_t nPrefix = indices[0];
    for (size_t i = 1; i < indices.size(); i++) {
        uint32_t key = nPrefix << 8 | indices[i];
        auto it = dict.find(key);
        if (it != dict.end()) {
            nPrefix = it->second;
            continue;
        }
        out.Put(nPrefix, nWidth);
        if (nNext < 4096) {
            dict[key] = nNext++;
            if (nNext > (1u << nWidth) && nWidth < 12)
                nWidth++;
        } else if (!bDeferredClear) {
            out.Put(nClear, nWidth);
            dict.clear();
            nWidth = nMinCodeSize + 1;
            nNext = nClear + 2;
        }
        nPrefix = indices[i];
    }
    out.Put(nPrefix, nWidth);
    out.Put(nEnd, nWidth);
    Bytes data = out.Finish(), blocks;
    for (size_t i = 0; i < data.size(); i += 255) {
        size_t n = data.size() - i < 255 ? data.size() - i : 255;
        blocks.push_back((uint8_t)n);
        blocks.insert(blocks.end(), data.begin() + i, data.begin() + i + n);
    }
    blocks.push_back(0);
    return blocks;
}

Bytes MakeGif(const Indexed& p, const GifOptions& o)
{
    int nBits = TableBits(p.palette.size());
    Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
    PutLe16(b, (uint32_t)(o.nScreenW ? o.nScreenW : p.w));
    PutLe16(b, (uint32_t)(o.nScreenH ? o.nScreenH : p.h));
    b.push_back(o.bLocalTable ? 0x70 : (uint8_t)(0xF0 | (nBits - 1)));
    b.push_back(0);
    b.push_back(0);
    if (!o.bLocalTable)
        PutTable(b, p.palette, nBits);
    if (o.nTransparent >= 0)
        b.insert(b.end(), {0x21, 0xF9, 4, 1, 0, 0, (uint8_t)o.nTransparent, 0});
    b.insert(b.end(), {0x21, 0xFE, 3, 'a', 'b', 'c', 0}); // a comment to skip
    b.push_back(0x2C);
    PutLe16(b, (uint32_t)o.nLeft);
    PutLe16(b, (uint32_t)o.nTop);
    PutLe16(b, (uint32_t)p.w);
    PutLe16(b, (uint32_t)p.h);
    b.push_back((uint8_t)((o.bLocalTable ? 0x80 | (nBits - 1) : 0) | (o.bInterlaced ? 0x40 : 0)));
    if (o.bLocalTable)
        PutTable(b, p.palette, nBits);
    std::vector<uint8_t> order;
    if (o.bInterlaced) {
        static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; pass++) {
            for (int y = start[pass]; y < p.h; y += step[pass])
                order.insert(order.end(), p.idx.begin() + (size_t)y * p.w, p.idx.begin() + (size_t)(y + 1) * p.w);
        }
    } else {
        order = p.idx;
    }
    int nMin = o.nMinCodeSize ? o.nMinCodeSize : (nBits < 2 ? 2 : nBits);
    b.push_back((uint8_t)nMin);
    Bytes lzw = GifLzw(order, nMin, o.bDeferredClear);
    b.insert(b.end(), lzw.begin(), lzw.end());
    b.push_back(0x3B);
    return b;
}

// --- JPEG

Bytes MakeJpeg(const Picture& p, JpegKind kind, int nQuality, bool bProgressive)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* pOut = nullptr;
    unsigned long nOut = 0;
    jpeg_mem_dest(&cinfo, &pOut, &nOut);
    cinfo.image_width = (JDIMENSION)p.w;
    cinfo.image_height = (JDIMENSION)p.h;
    cinfo.input_components = kind == jpegGrey ? 1 : kind == jpegInk ? 4 : 3;
    cinfo.in_color_space = kind == jpegGrey ? JCS_GRAYSCALE : kind == jpegInk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, nQuality, TRUE);
    if (bProgressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row((size_t)p.w * cinfo.input_components);
    for (int y = 0; y < p.h; y++) {
        for (int x = 0; x < p.w; x++) {
            Rgb c = p.At(x, y);
            if (kind == jpegGrey) {
                row[x] = c.r;
            } else if (kind == jpegInk) {
                // Inverted inks, as an APP14 marker announces: the stored value is 255 minus the ink.
                uint8_t* q = &row[4 * (size_t)x];
                q[0] = c.r;
                q[1] = c.g;
                q[2] = c.b;
                q[3] = 255;
            } else {
                row[3 * (size_t)x] = c.r;
                row[3 * (size_t)x + 1] = c.g;
                row[3 * (size_t)x + 2] = c.b;
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    Bytes b(pOut, pOut + nOut);
    jpeg_destroy_compress(&cinfo);
    free(pOut);
    return b;
}

// --- PCX

namespace {
Bytes PcxHeader(int w, int h, int nBits, int nPlanes, size_t nLine, bool bRaw, const std::vector<Rgb>& palette)
{
    Bytes b = {0x0A, 5, (uint8_t)(bRaw ? 0 : 1), (uint8_t)nBits};
    PutLe16(b, 0);
    PutLe16(b, 0);
    PutLe16(b, (uint32_t)(w - 1));
    PutLe16(b, (uint32_t)(h - 1));
    PutLe16(b, 72);
    PutLe16(b, 72);
    for (int i = 0; i < 16; i++) {
        Rgb c = i < (int)palette.size() ? palette[i] : Rgb{0, 0, 0};
        b.insert(b.end(), {c.r, c.g, c.b});
    }
    b.push_back(0);
    b.push_back((uint8_t)nPlanes);
    PutLe16(b, (uint32_t)nLine);
    PutLe16(b, 1);
    b.resize(128, 0);
    return b;
}

void PutPcxRow(Bytes& b, const Bytes& row, bool bRaw)
{
    if (bRaw) {
        b.insert(b.end(), row.begin(), row.end());
        return;
    }
    for (size_t i = 0; i < row.size();) {
        size_t n = 1;
        while (i + n < row.size() && row[i + n] == row[i] && n < 63)
            n++;
        if (n > 1 || row[i] >= 0xC0)
            b.push_back((uint8_t)(0xC0 | n));
        b.push_back(row[i]);
        i += n;
    }
}

size_t EvenLine(int w, int nBits)
{
    size_t n = ((size_t)w * nBits + 7) / 8;
    return n + (n & 1);
}
} // namespace

Bytes MakePcxIndexed(const Indexed& p, int nBits, int nPlanes, bool bRaw)
{
    size_t nLine = EvenLine(p.w, nBits);
    Bytes b = PcxHeader(p.w, p.h, nBits, nPlanes, nLine, bRaw, p.palette);
    for (int y = 0; y < p.h; y++) {
        Bytes row(nLine * nPlanes, 0);
        for (int x = 0; x < p.w; x++) {
            uint8_t v = p.At(x, y);
            if (nPlanes == 1)
                PutPackedIndex(&row[0], x, nBits, v);
            else
                for (int k = 0; k < nPlanes; k++)
                    PutPackedIndex(&row[k * nLine], x, 1, (v >> k) & 1);
        }
        PutPcxRow(b, row, bRaw);
    }
    if (nBits == 8) {
        b.push_back(0x0C);
        for (int i = 0; i < 256; i++) {
            Rgb c = i < (int)p.palette.size() ? p.palette[i] : Rgb{0, 0, 0};
            b.insert(b.end(), {c.r, c.g, c.b});
        }
    }
    return b;
}

Bytes MakePcx24(const Picture& p, bool bRaw)
{
    size_t nLine = EvenLine(p.w, 8);
    Bytes b = PcxHeader(p.w, p.h, 8, 3, nLine, bRaw, {});
    for (int y = 0; y < p.h; y++) {
        Bytes row(nLine * 3, 0);
        for (int x = 0; x < p.w; x++) {
            row[x] = p.At(x, y).r;
            row[nLine + x] = p.At(x, y).g;
            row[2 * nLine + x] = p.At(x, y).b;
        }
        PutPcxRow(b, row, bRaw);
    }
    return b;
}

// --- TGA

namespace {
Bytes TgaHeader(int nType, const Picture& p, int nBits, const TgaOptions& o, int nMapLength)
{
    Bytes b = {3, (uint8_t)(nMapLength ? 1 : 0), (uint8_t)(nType | (o.bRle ? 8 : 0))};
    PutLe16(b, (uint32_t)o.nMapFirst);
    PutLe16(b, (uint32_t)nMapLength);
    b.push_back(nMapLength ? 24 : 0);
    PutLe16(b, 0);
    PutLe16(b, 0);
    PutLe16(b, (uint32_t)p.w);
    PutLe16(b, (uint32_t)p.h);
    b.push_back((uint8_t)nBits);
    b.push_back((uint8_t)((o.bTopDown ? 0x20 : 0) | (o.bRightToLeft ? 0x10 : 0) | (nBits == 32 ? 8 : 0)));
    b.insert(b.end(), {'i', 'd', '!'});
    return b;
}

// Pixels in stored order, as raw bytes or run-length packets.
void PutTgaPixels(Bytes& b, const std::vector<Bytes>& pixels, bool bRle)
{
    if (!bRle) {
        for (const Bytes& px : pixels)
            b.insert(b.end(), px.begin(), px.end());
        return;
    }
    SplitRuns(
        pixels.size(), [&](size_t i, size_t j) { return pixels[i] == pixels[j]; },
        [&](size_t i, size_t n) {
            b.push_back((uint8_t)(0x80 | (n - 1)));
            b.insert(b.end(), pixels[i].begin(), pixels[i].end());
        },
        [&](size_t i, size_t n) {
            b.push_back((uint8_t)(n - 1));
            for (size_t k = 0; k < n; k++)
                b.insert(b.end(), pixels[i + k].begin(), pixels[i + k].end());
        });
}

template <class Fn> std::vector<Bytes> TgaOrder(int w, int h, const TgaOptions& o, Fn pixel)
{
    std::vector<Bytes> out;
    for (int r = 0; r < h; r++) {
        int y = o.bTopDown ? r : h - 1 - r;
        for (int k = 0; k < w; k++)
            out.push_back(pixel(o.bRightToLeft ? w - 1 - k : k, y));
    }
    return out;
}
} // namespace

Bytes MakeTga(const Picture& p, int nBits, const TgaOptions& o)
{
    Bytes b = TgaHeader(2, p, nBits, o, 0);
    PutTgaPixels(b, TgaOrder(p.w, p.h, o, [&](int x, int y) {
                     Rgb c = p.At(x, y);
                     if (nBits == 16) {
                         uint32_t v = 0x8000 | (c.r >> 3) << 10 | (c.g >> 3) << 5 | c.b >> 3;
                         return Bytes{(uint8_t)v, (uint8_t)(v >> 8)};
                     }
                     if (nBits == 32)
                         return Bytes{c.b, c.g, c.r, 0x80};
                     return Bytes{c.b, c.g, c.r};
                 }),
                 o.bRle);
    return b;
}

Bytes MakeTgaGrey(const Picture& grey, const TgaOptions& o)
{
    Bytes b = TgaHeader(3, grey, 8, o, 0);
    PutTgaPixels(b, TgaOrder(grey.w, grey.h, o, [&](int x, int y) { return Bytes{grey.At(x, y).r}; }), o.bRle);
    return b;
}

Bytes MakeTgaMapped(const Indexed& p, const TgaOptions& o)
{
    Picture size;
    size.w = p.w;
    size.h = p.h;
    Bytes b = TgaHeader(1, size, 8, o, (int)p.palette.size());
    for (Rgb c : p.palette)
        b.insert(b.end(), {c.b, c.g, c.r});
    PutTgaPixels(b, TgaOrder(p.w, p.h, o, [&](int x, int y) { return Bytes{(uint8_t)(p.At(x, y) + o.nMapFirst)}; }), o.bRle);
    return b;
}

// --- TIFF

Bytes PackBits(const Bytes& row)
{
    Bytes out;
    SplitRuns(
        row.size(), [&](size_t i, size_t j) { return row[i] == row[j]; },
        [&](size_t i, size_t n) {
            out.push_back((uint8_t)(int8_t)(1 - (int)n));
            out.push_back(row[i]);
        },
        [&](size_t i, size_t n) {
            out.push_back((uint8_t)(n - 1));
            out.insert(out.end(), row.begin() + i, row.begin() + i + n);
        });
    return out;
}

namespace {
struct CTiffEntry {
    uint16_t tag, type;
    std::vector<uint32_t> values;
};

class CTiffWriter {
public:
    explicit CTiffWriter(bool bBig) : m_bBig(bBig) {}
    void U16(Bytes& b, uint32_t v) const { m_bBig ? PutBe16(b, v) : PutLe16(b, v); }
    void U32(Bytes& b, uint32_t v) const { m_bBig ? PutBe32(b, v) : PutLe32(b, v); }
    // Header, directory, long value arrays, then the strips; offsets are filled in here.
    Bytes Write(std::vector<CTiffEntry> entries, const std::vector<Bytes>& strips) const
    {
        size_t nDirEnd = 8 + 2 + 12 * entries.size() + 4;
        size_t nArrays = 0;
        for (const CTiffEntry& e : entries)
            nArrays += Outside(e) ? Size(e) : 0;
        size_t nData = nDirEnd + nArrays;
        for (CTiffEntry& e : entries) {
            if (e.tag == 273) {
                size_t at = nData;
                for (size_t s = 0; s < strips.size(); s++) {
                    e.values[s] = (uint32_t)at;
                    at += strips[s].size();
                }
            }
        }
        Bytes b;
        b.insert(b.end(), m_bBig ? std::initializer_list<uint8_t>{'M', 'M', 0, 42} : std::initializer_list<uint8_t>{'I', 'I', 42, 0});
        U32(b, 8);
        U16(b, (uint32_t)entries.size());
        size_t nArray = nDirEnd;
        Bytes arrays;
        for (const CTiffEntry& e : entries) {
            U16(b, e.tag);
            U16(b, e.type);
            U32(b, (uint32_t)e.values.size());
            Bytes v;
            for (uint32_t x : e.values)
                e.type == 3 ? U16(v, x) : U32(v, x);
            if (Outside(e)) {
                U32(b, (uint32_t)nArray);
                nArray += v.size();
                arrays.insert(arrays.end(), v.begin(), v.end());
            } else {
                v.resize(4, 0);
                b.insert(b.end(), v.begin(), v.end());
            }
        }
        U32(b, 0);
        b.insert(b.end(), arrays.begin(), arrays.end());
        for (const Bytes& s : strips)
            b.insert(b.end(), s.begin(), s.end());
        return b;
    }

private:
    static size_t Size(const CTiffEntry& e) { return e.values.size() * (e.type == 3 ? 2 : 4); }
    static bool Outside(const CTiffEntry& e) { return Size(e) > 4; }
    bool m_bBig;
};

Bytes TiffFromRows(const std::vector<Bytes>& rows, int w, int h, const std::vector<CTiffEntry>& extra, int nSamples,
                   int nPhotometric, const TiffOptions& o)
{
    int nRps = o.nRowsPerStrip ? o.nRowsPerStrip : h;
    std::vector<Bytes> strips;
    for (int y = 0; y < h; y += nRps) {
        Bytes s;
        for (int r = y; r < y + nRps && r < h; r++) {
            Bytes row = o.bPackBits ? PackBits(rows[r]) : rows[r];
            s.insert(s.end(), row.begin(), row.end());
        }
        strips.push_back(s);
    }
    std::vector<uint32_t> counts;
    for (const Bytes& s : strips)
        counts.push_back((uint32_t)s.size());
    std::vector<CTiffEntry> e = {
        {256, 4, {(uint32_t)w}},
        {257, 4, {(uint32_t)h}},
        {258, 3, std::vector<uint32_t>((size_t)nSamples, (uint32_t)o.nBits)},
        {259, 3, {o.bPackBits ? 32773u : 1u}},
        {262, 3, {(uint32_t)nPhotometric}},
        {273, 4, std::vector<uint32_t>(strips.size(), 0)},
        {277, 3, {(uint32_t)nSamples}},
        {278, 4, {(uint32_t)nRps}},
        {279, 4, counts},
        {284, 3, {1}},
    };
    e.insert(e.end(), extra.begin(), extra.end());
    return CTiffWriter(o.bBigEndian).Write(e, strips);
}

void PutSample(Bytes& row, const CTiffWriter& wr, int x, int nBits, uint32_t v)
{
    if (nBits == 16)
        wr.U16(row, v * 257);
    else if (nBits == 8)
        row.push_back((uint8_t)v);
    else
        PutPackedIndex(&row[0], x, nBits, v);
}
} // namespace

Bytes MakeTiff(const Picture& p, TiffKind kind, const TiffOptions& o)
{
    CTiffWriter wr(o.bBigEndian);
    int nSamples = (kind == tiffRgb ? 3 : 1) + o.nExtraSamples;
    std::vector<Bytes> rows;
    for (int y = 0; y < p.h; y++) {
        Bytes row;
        if (o.nBits < 8)
            row.resize(((size_t)p.w * o.nBits + 7) / 8, 0);
        for (int x = 0; x < p.w; x++) {
            Rgb c = p.At(x, y);
            if (kind == tiffRgb) {
                PutSample(row, wr, x, o.nBits, c.r);
                PutSample(row, wr, x, o.nBits, c.g);
                PutSample(row, wr, x, o.nBits, c.b);
            } else {
                uint32_t nMax = (1u << (o.nBits > 8 ? 8 : o.nBits)) - 1;
                uint32_t q = c.r >> (8 - (o.nBits > 8 ? 8 : o.nBits));
                PutSample(row, wr, x, o.nBits, kind == tiffGreyWhiteIsZero ? nMax - q : q);
            }
            for (int k = 0; k < o.nExtraSamples; k++)
                PutSample(row, wr, x, o.nBits, 255);
        }
        rows.push_back(row);
    }
    std::vector<CTiffEntry> extra;
    if (o.nExtraSamples)
        extra.push_back({338, 3, std::vector<uint32_t>((size_t)o.nExtraSamples, 2)});
    int nPhotometric = kind == tiffRgb ? 2 : kind == tiffGreyWhiteIsZero ? 0 : 1;
    return TiffFromRows(rows, p.w, p.h, extra, nSamples, nPhotometric, o);
}

Bytes MakeTiffPalette(const Indexed& p, const TiffOptions& o)
{
    std::vector<Bytes> rows;
    for (int y = 0; y < p.h; y++) {
        Bytes row(((size_t)p.w * o.nBits + 7) / 8, 0);
        for (int x = 0; x < p.w; x++)
            PutPackedIndex(&row[0], x, o.nBits, p.At(x, y));
        rows.push_back(row);
    }
    std::vector<uint32_t> map(3u << o.nBits, 0);
    for (size_t i = 0; i < p.palette.size(); i++) {
        map[i] = p.palette[i].r * 257u;
        map[(1u << o.nBits) + i] = p.palette[i].g * 257u;
        map[(2u << o.nBits) + i] = p.palette[i].b * 257u;
    }
    return TiffFromRows(rows, p.w, p.h, {{320, 3, map}}, 1, 3, o);
}
