// Times the library on a generated 4000 x 3000 picture against bare libjpeg in the same process:
// dibRead of a JPEG file, dibWriteJPG, the 24-to-8-bit reduction and a GIF read. Prints each
// time (the best of several runs) and the ratio to the bare library.
#include "Nortiva.h"
#include "core/Dib.h"
#include "core/Reduce.h"
#include "testing/fwtesting.h"
#include "../tests/DibFixtures.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <jpeglib.h>

namespace {

const int kWidth = 4000, kHeight = 3000, kQuality = 75, kRuns = 5;

double Seconds()
{
    static LARGE_INTEGER f = [] {
        LARGE_INTEGER v;
        QueryPerformanceFrequency(&v);
        return v;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return double(t.QuadPart) / double(f.QuadPart);
}

double Best(const std::function<void()>& f)
{
    double best = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        double t0 = Seconds();
        f();
        best = std::min(best, Seconds() - t0);
    }
    return best;
}

// A picture with smooth areas, edges and some noise, top row first, as RGB.
dibtest::Bytes Picture()
{
    dibtest::Bytes rgb(size_t(kWidth) * kHeight * 3);
    uint32_t seed = 1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            uint8_t* p = &rgb[(size_t(y) * kWidth + x) * 3];
            int noise = int(seed >> 28);
            p[0] = uint8_t((x * 255 / kWidth + noise) & 0xFF);
            p[1] = uint8_t(((y / 40) % 2 ? 200 : 40) + noise);
            p[2] = uint8_t((((x / 250) + (y / 250)) % 2) * 180 + noise);
        }
    return rgb;
}

HDIB DibOf(const dibtest::Bytes& rgb)
{
    dib::InfoHeader h = dib::MakeHeader(kWidth, kHeight, 24, dib::kRgb, 0, 0);
    size_t stride = size_t(dib::Stride(kWidth, 24));
    HGLOBAL g = GlobalAlloc(GHND, 40 + stride * kHeight);
    uint8_t* p = static_cast<uint8_t*>(GlobalLock(g));
    dib::WriteHeader(p, h);
    for (int y = 0; y < kHeight; ++y) {
        uint8_t* row = p + 40 + stride * (kHeight - 1 - y);
        const uint8_t* in = &rgb[size_t(y) * kWidth * 3];
        for (int x = 0; x < kWidth; ++x) {
            row[3 * x] = in[3 * x + 2];
            row[3 * x + 1] = in[3 * x + 1];
            row[3 * x + 2] = in[3 * x];
        }
    }
    GlobalUnlock(g);
    return g;
}

void BareEncode(const dibtest::Bytes& rgb, const char* path)
{
    FILE* f = fopen(path, "wb");
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = kWidth;
    c.image_height = kHeight;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, kQuality, TRUE);
    c.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&rgb[size_t(c.next_scanline) * kWidth * 3]);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    fclose(f);
}

// Decodes into a new buffer each time, as a read that returns a new picture must.
void BareDecode(const char* path)
{
    FILE* f = fopen(path, "rb");
    fseek(f, 0, SEEK_END);
    dibtest::Bytes file(static_cast<size_t>(ftell(f)));
    fseek(f, 0, SEEK_SET);
    size_t got = fread(file.data(), 1, file.size(), f);
    fclose(f);
    file.resize(got);
    int w, h, components;
    dibtest::Bytes pixels;
    dibtest::DecodeJpeg(file, w, h, components, pixels);
}

// dibReduceColors' result against the plain walk over a copy of the source.
bool SameAsPixelAtATime(HDIB source, HDIB reduced)
{
    const uint8_t* src = static_cast<const uint8_t*>(GlobalLock(source));
    dibtest::Bytes work(src, src + GlobalSize(source));
    GlobalUnlock(source);
    const uint8_t* out = static_cast<const uint8_t*>(GlobalLock(reduced));
    dibtest::Bytes library(out, out + GlobalSize(reduced));
    GlobalUnlock(reduced);
    dib::Layout s = dibtest::LayoutOf(work), d = dibtest::LayoutOf(library);
    dibtest::Bytes reference(library.size(), 0);
    std::copy(library.begin(), library.begin() + d.bitsOffset, reference.begin());
    dibtest::ReferenceReduce(s, work.data(), 256, d, reference.data());
    return reference == library;
}

void Line(const char* what, double t, double bare)
{
    if (bare > 0)
        printf("%-34s %8.1f ms   bare libjpeg %8.1f ms   ratio %.3f\n", what, t * 1000, bare * 1000, t / bare);
    else
        printf("%-34s %8.1f ms\n", what, t * 1000);
}

} // namespace

int main()
{
    CMessageBoxScript boxes; // a benchmark never waits at a box: they are printed at the end
    CTempFolder folder;
    CString ours = folder / "ours.jpg", bare = folder / "bare.jpg", gif = folder / "pic.gif";
    printf("picture %d x %d, 24 bits, JPEG quality %d, float DCT, best of %d runs\n", kWidth, kHeight, kQuality, kRuns);
    dibtest::Bytes rgb = Picture();
    HDIB dib = DibOf(rgb);

    double tWrite = Best([&] { dibWriteJPG(ours, dib, kQuality, FALSE); });
    double tBareWrite = Best([&] { BareEncode(rgb, bare); });
    Line("dibWriteJPG", tWrite, tBareWrite);

    double tRead = Best([&] { GlobalFree(dibRead(bare)); });
    double tBareRead = Best([&] { BareDecode(bare); });
    Line("dibRead (JPEG)", tRead, tBareRead);
    // dibRead shows the library's progress dialog: its share, alone.
    HMODULE dll = GetModuleHandleW(L"Nortiva.dll");
    double tDialog = Best([&] {
        HWND d = CreateDialogParamW(dll, MAKEINTRESOURCEW(300), nullptr, nullptr, 0);
        SetDlgItemInt(d, 301, 50, FALSE);
        DestroyWindow(d);
    });
    Line("  of which the progress dialog", tDialog, 0);
    Line("  dibRead without the dialog", tRead - tDialog, tBareRead);

    HDIB reduced = nullptr;
    double tReduce = Best([&] {
        if (reduced)
            GlobalFree(reduced);
        reduced = dibConvertDepth(24, 8, dib);
    });
    Line("24 to 8 bits (median cut, diffusion)", tReduce, 0);
    printf("%-34s %8.1f megapixels a second\n", "", double(kWidth) * kHeight / tReduce / 1e6);
    // The same reduction a pixel at a time, as the library first walked it, onto the table it
    // chose: every byte must be the same.
    bool same = SameAsPixelAtATime(dib, reduced);
    printf("%-34s %s\n", "  output as the pixel-at-a-time walk", same ? "identical" : "DIFFERENT");

    // The reduced picture as a GIF file, then read back.
    const uint8_t* p = static_cast<const uint8_t*>(GlobalLock(reduced));
    dibtest::GifFile g;
    g.width = kWidth;
    g.height = kHeight;
    for (int i = 0; i < 256; ++i)
        g.globalTable.push_back(reinterpret_cast<const dib::Rgb*>(p + 40)[i]);
    dibtest::GifImage im;
    im.width = kWidth;
    im.height = kHeight;
    size_t stride = size_t(dib::Stride(kWidth, 8));
    const uint8_t* rows = static_cast<const uint8_t*>(dibGetBits(const_cast<uint8_t*>(p)));
    for (int y = 0; y < kHeight; ++y) {
        const uint8_t* row = rows + stride * (kHeight - 1 - y);
        im.indices.insert(im.indices.end(), row, row + kWidth);
    }
    GlobalUnlock(reduced);
    g.images.push_back(im);
    dibtest::Bytes gifBytes = dibtest::Gif(g);
    AfxTestWriteFile(gif, std::string(gifBytes.begin(), gifBytes.end()));
    double tGif = Best([&] { GlobalFree(dibRead(gif)); });
    Line("dibRead (GIF, 8 bits)", tGif, 0);

    GlobalFree(reduced);
    GlobalFree(dib);
    for (const CMessageBoxScript::Box& b : boxes.Boxes())
        printf("box: %s\n", (LPCTSTR)b.text);
    return boxes.Boxes().empty() && same ? 0 : 1;
}
