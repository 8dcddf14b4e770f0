#include "ImageReader.h"
#include "ImageSamples.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {
struct Decoded {
    ImageResult result;
    Bytes bmp;
};

Decoded Decode(ImageFormat format, const Bytes& file)
{
    Decoded d{imageCorrupt, {}};
    CImageSize size{};
    d.result = ImageProbe(format, file.data(), file.size(), &size);
    if (d.result != imageOk)
        return d;
    d.bmp.resize(ImageBmpFileSize(size));
    d.result = ImageDecodeToBmp(format, file.data(), file.size(), d.bmp.data(), d.bmp.size());
    return d;
}

Picture FromBmp(const Bytes& bmp)
{
    Picture p;
    p.w = (int)(bmp[18] | bmp[19] << 8);
    p.h = (int)(bmp[22] | bmp[23] << 8);
    size_t nRow = ((size_t)p.w * 3 + 3) & ~(size_t)3;
    for (int y = 0; y < p.h; y++) {
        const uint8_t* r = &bmp[54 + nRow * (p.h - 1 - y)];
        for (int x = 0; x < p.w; x++)
            p.px.push_back(Rgb{r[3 * x + 2], r[3 * x + 1], r[3 * x]});
    }
    return p;
}

// Each channel scaled from n bits to 8 the way a reader widens it.
Picture Quantized(const Picture& p, int rBits, int gBits, int bBits)
{
    auto q = [](uint8_t v, int n) { return (uint8_t)(((v >> (8 - n)) * 255) / ((1 << n) - 1)); };
    Picture o = p;
    for (Rgb& c : o.px)
        c = Rgb{q(c.r, rBits), q(c.g, gBits), q(c.b, bBits)};
    return o;
}

// 5-bit channels widened by repeating the top bits, as TGA readers do.
Picture Widened555(const Picture& p)
{
    auto q = [](uint8_t v) { return (uint8_t)((v >> 3) << 3 | (v >> 3) >> 2); };
    Picture o = p;
    for (Rgb& c : o.px)
        c = Rgb{q(c.r), q(c.g), q(c.b)};
    return o;
}

Picture Solid(int w, int h, Rgb c)
{
    Picture p;
    p.w = w;
    p.h = h;
    p.px.assign((size_t)w * h, c);
    return p;
}

// An indexed picture placed at (left, top) on a white screen.
Picture Framed(const Indexed& p, int w, int h, int left, int top)
{
    Picture o = Solid(w, h, Rgb{255, 255, 255});
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++)
            o.At(x + left, y + top) = p.palette[p.At(x, y)];
    return o;
}

struct GoldenCase {
    const char* name;
    ImageFormat format;
    Bytes file;
    Picture expected;
};

std::vector<GoldenCase> GoldenCases()
{
    const Picture pic = TestPicture(5, 3);
    const Picture tall = TestPicture(3, 11);
    const Indexed ix2 = TestIndexed(7, 3, 2), ix4 = TestIndexed(7, 3, 4), ix16 = TestIndexed(9, 4, 16);
    const Indexed ix200 = TestIndexed(13, 5, 200);
    const Rgb red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0}, white{255, 255, 255};
    std::vector<GoldenCase> c;

    // BMP
    c.push_back({"bmp 24-bit bottom-up", imageFormatBmp, MakeBmp24(pic), pic});
    c.push_back({"bmp 24-bit top-down", imageFormatBmp, MakeBmp24(pic, true), pic});
    c.push_back({"bmp 32-bit plain", imageFormatBmp, MakeBmp32(pic, 40), pic});
    c.push_back({"bmp 32-bit masks in a v5 header", imageFormatBmp, MakeBmp32(pic, 124), pic});
    c.push_back({"bmp 32-bit masks in a v4 header", imageFormatBmp, MakeBmp32(pic, 108), pic});
    c.push_back({"bmp 16-bit 5-5-5", imageFormatBmp, MakeBmp16(pic, false), Quantized(pic, 5, 5, 5)});
    c.push_back({"bmp 16-bit 5-6-5 masks", imageFormatBmp, MakeBmp16(pic, true), Quantized(pic, 5, 6, 5)});
    c.push_back({"bmp 8-bit partial table", imageFormatBmp, MakeBmpIndexed(ix200, 8), ix200.ToRgb()});
    c.push_back({"bmp 4-bit", imageFormatBmp, MakeBmpIndexed(ix16, 4), ix16.ToRgb()});
    c.push_back({"bmp 2-bit", imageFormatBmp, MakeBmpIndexed(ix4, 2), ix4.ToRgb()});
    c.push_back({"bmp 1-bit", imageFormatBmp, MakeBmpIndexed(ix2, 1), ix2.ToRgb()});
    c.push_back({"bmp core header 8-bit", imageFormatBmp, MakeBmpIndexed(ix16, 8, true), ix16.ToRgb()});
    {
        // Runs, an absolute run with its pad byte, a jump and the end of picture; the
        // skipped pixels stay black.
        std::vector<Rgb> pal = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
        Bytes rle = {4, 1, 0, 0, 0, 3, 2, 0, 1, 0, 1, 2, 0, 0, 0, 2, 1, 0, 2, 2, 0, 1};
        Picture e = Solid(4, 3, black);
        Rgb row0[4] = {black, pal[2], pal[2], black}, row1[4] = {pal[2], pal[0], pal[1], pal[2]};
        for (int x = 0; x < 4; x++) {
            e.At(x, 0) = row0[x];
            e.At(x, 1) = row1[x];
            e.At(x, 2) = pal[1];
        }
        c.push_back({"bmp 8-bit run-length with jump", imageFormatBmp, MakeBmpRle(4, 3, 8, pal, rle), e});
        // Nibble runs alternate two indices; an odd literal run pads to 16 bits.
        Bytes rle4 = {5, 0x12, 0, 0, 0, 3, 0x21, 0x20, 0, 0, 0, 1};
        Picture e4 = Solid(5, 2, black);
        Rgb lower[5] = {pal[1], pal[2], pal[1], pal[2], pal[1]}, upper[3] = {pal[2], pal[1], pal[2]};
        for (int x = 0; x < 5; x++)
            e4.At(x, 1) = lower[x];
        for (int x = 0; x < 3; x++)
            e4.At(x, 0) = upper[x];
        c.push_back({"bmp 4-bit run-length", imageFormatBmp, MakeBmpRle(5, 2, 4, pal, rle4), e4});
    }

    // GIF
    {
        Bytes hand = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0x80, 0, 0, 255, 0, 0, 0, 0, 255,
                      0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0, 2, 3, 0x44, 0x02, 0x05, 0, 0x3B};
        Picture e = Solid(2, 2, red);
        e.At(1, 0) = blue;
        e.At(0, 1) = blue;
        c.push_back({"gif written by hand", imageFormatGif, hand, e});
    }
    c.push_back({"gif 16 colours", imageFormatGif, MakeGif(ix16), ix16.ToRgb()});
    c.push_back({"gif 2 colours", imageFormatGif, MakeGif(ix2), ix2.ToRgb()});
    {
        GifOptions o;
        o.bInterlaced = true;
        Indexed tallIx = TestIndexed(3, 11, 16);
        c.push_back({"gif interlaced", imageFormatGif, MakeGif(tallIx, o), tallIx.ToRgb()});
        o = GifOptions();
        o.bLocalTable = true;
        c.push_back({"gif local colour table", imageFormatGif, MakeGif(ix200, o), ix200.ToRgb()});
        o = GifOptions();
        o.nTransparent = 3;
        Picture e = ix16.ToRgb();
        for (int i = 0; i < (int)ix16.idx.size(); i++)
            if (ix16.idx[i] == 3)
                e.px[i] = white;
        c.push_back({"gif transparent index shows white", imageFormatGif, MakeGif(ix16, o), e});
        o = GifOptions();
        o.nScreenW = 12;
        o.nScreenH = 7;
        o.nLeft = 2;
        o.nTop = 1;
        c.push_back({"gif picture inside a larger screen", imageFormatGif, MakeGif(ix16, o), Framed(ix16, 12, 7, 2, 1)});
        o.nScreenW = 3;
        o.nScreenH = 2;
        c.push_back({"gif screen smaller than its picture", imageFormatGif, MakeGif(ix16, o), Framed(ix16, 11, 5, 2, 1)});
    }
    {
        // Enough pixels to fill the code table: with a clear code, and with the table left full.
        Indexed big = TestIndexed(97, 83, 200);
        for (size_t i = 0; i < big.idx.size(); i++)
            big.idx[i] = (uint8_t)((i * 7919 + i / 13) % 200);
        c.push_back({"gif full code table cleared", imageFormatGif, MakeGif(big), big.ToRgb()});
        GifOptions o;
        o.bDeferredClear = true;
        c.push_back({"gif full code table kept", imageFormatGif, MakeGif(big, o), big.ToRgb()});
    }

    // PCX
    c.push_back({"pcx 24-bit planes", imageFormatPcx, MakePcx24(pic), pic});
    c.push_back({"pcx 24-bit planes uncompressed", imageFormatPcx, MakePcx24(pic, true), pic});
    c.push_back({"pcx 8-bit with end palette", imageFormatPcx, MakePcxIndexed(ix200, 8, 1), ix200.ToRgb()});
    c.push_back({"pcx 16 colours in 4 planes", imageFormatPcx, MakePcxIndexed(ix16, 1, 4), ix16.ToRgb()});
    c.push_back({"pcx 4-bit packed", imageFormatPcx, MakePcxIndexed(ix16, 4, 1), ix16.ToRgb()});
    {
        Indexed mono = ix2;
        mono.palette = {black, white};
        c.push_back({"pcx monochrome", imageFormatPcx, MakePcxIndexed(mono, 1, 1), mono.ToRgb()});
        // One run covers both rows.
        Bytes hand = MakePcxIndexed(TestIndexed(3, 2, 8), 8, 1);
        Bytes data = {0xC8, 5};
        hand.erase(hand.begin() + 128, hand.end() - 769);
        hand.insert(hand.begin() + 128, data.begin(), data.end());
        c.push_back({"pcx run across rows", imageFormatPcx, hand, Solid(3, 2, TestIndexed(3, 2, 8).palette[5])});
    }

    // TGA
    TgaOptions o;
    c.push_back({"tga 24-bit", imageFormatTga, MakeTga(pic, 24), pic});
    o.bTopDown = true;
    c.push_back({"tga 32-bit top-down", imageFormatTga, MakeTga(pic, 32, o), pic});
    o = TgaOptions();
    o.bRle = true;
    c.push_back({"tga 24-bit run-length", imageFormatTga, MakeTga(pic, 24, o), pic});
    c.push_back({"tga 16-bit run-length", imageFormatTga, MakeTga(pic, 16, o), Widened555(pic)});
    c.push_back({"tga grey run-length", imageFormatTga, MakeTgaGrey(Grey(tall), o), Grey(tall)});
    o.nMapFirst = 20;
    c.push_back({"tga mapped run-length from index 20", imageFormatTga, MakeTgaMapped(ix16, o), ix16.ToRgb()});
    o = TgaOptions();
    o.bRightToLeft = true;
    c.push_back({"tga mapped right to left", imageFormatTga, MakeTgaMapped(ix16, o), ix16.ToRgb()});
    {
        Bytes hand = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 24, 0, 0x85, 30, 20, 10};
        c.push_back({"tga one run across rows", imageFormatTga, hand, Solid(3, 2, Rgb{10, 20, 30})});
    }

    // TIFF
    TiffOptions t;
    c.push_back({"tiff rgb little-endian", imageFormatTiff, MakeTiff(pic, tiffRgb, t), pic});
    t.bBigEndian = true;
    t.nRowsPerStrip = 4;
    c.push_back({"tiff rgb big-endian in strips", imageFormatTiff, MakeTiff(tall, tiffRgb, t), tall});
    t.bPackBits = true;
    c.push_back({"tiff rgb packbits big-endian", imageFormatTiff, MakeTiff(tall, tiffRgb, t), tall});
    t = TiffOptions();
    t.nBits = 16;
    t.nExtraSamples = 1;
    c.push_back({"tiff rgba 16-bit little-endian", imageFormatTiff, MakeTiff(pic, tiffRgb, t), pic});
    t.bBigEndian = true;
    c.push_back({"tiff rgba 16-bit big-endian", imageFormatTiff, MakeTiff(pic, tiffRgb, t), pic});
    t = TiffOptions();
    t.bPackBits = true;
    c.push_back({"tiff grey packbits", imageFormatTiff, MakeTiff(Grey(tall), tiffGrey, t), Grey(tall)});
    t = TiffOptions();
    t.nBits = 16;
    c.push_back({"tiff grey 16-bit white is zero", imageFormatTiff, MakeTiff(Grey(pic), tiffGreyWhiteIsZero, t), Grey(pic)});
    t.nBits = 4;
    c.push_back({"tiff grey 4-bit", imageFormatTiff, MakeTiff(Grey(pic), tiffGrey, t), Quantized(Grey(pic), 4, 4, 4)});
    t.nBits = 1;
    c.push_back({"tiff bilevel white is zero", imageFormatTiff, MakeTiff(Grey(tall), tiffGreyWhiteIsZero, t),
                 Quantized(Grey(tall), 1, 1, 1)});
    t.nBits = 4;
    c.push_back({"tiff palette 4-bit", imageFormatTiff, MakeTiffPalette(ix16, t), ix16.ToRgb()});
    t.nBits = 8;
    t.bPackBits = true;
    c.push_back({"tiff palette 8-bit packbits", imageFormatTiff, MakeTiffPalette(ix200, t), ix200.ToRgb()});
    {
        // Big-endian with short width and height held in the value field's first half.
        Bytes b = {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 8};
        auto entry = [&](uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
            PutBe16(b, tag);
            PutBe16(b, type);
            PutBe32(b, count);
            if (type == 3 && count == 1) {
                PutBe16(b, value);
                PutBe16(b, 0);
            } else {
                PutBe32(b, value);
            }
        };
        entry(256, 3, 1, 2);
        entry(257, 3, 1, 1);
        entry(258, 3, 3, 110);
        entry(259, 3, 1, 1);
        entry(262, 3, 1, 2);
        entry(273, 4, 1, 116);
        entry(277, 3, 1, 3);
        entry(279, 4, 1, 6);
        PutBe32(b, 0);
        b.insert(b.end(), {0, 8, 0, 8, 0, 8, 255, 0, 0, 0, 255, 0});
        Picture e = Solid(2, 1, red);
        e.At(1, 0) = Rgb{0, 255, 0};
        c.push_back({"tiff written by hand", imageFormatTiff, b, e});
    }
    return c;
}
} // namespace

TEST(ImageReader, DecodesEveryFormToTheExpectedBmpBytes)
{
    for (const GoldenCase& g : GoldenCases()) {
        SCOPED_TRACE(g.name);
        Decoded d = Decode(g.format, g.file);
        ASSERT_EQ(d.result, imageOk) << ImageResultName(d.result);
        EXPECT_EQ(d.bmp, ExpectedBmp(g.expected));
    }
}

TEST(ImageReader, BmpKeepsTheStatedResolution)
{
    Bytes file = MakeBmp24(TestPicture(2, 2));
    SetLe32(file, 38, 2835);
    SetLe32(file, 42, 3780);
    Decoded d = Decode(imageFormatBmp, file);
    ASSERT_EQ(d.result, imageOk);
    EXPECT_EQ(d.bmp, file); // a 24-bit bottom-up file comes back as it was
}

TEST(ImageReader, BmpAcceptsALastRowWithoutPadding)
{
    Bytes file = MakeBmp24(TestPicture(5, 3));
    file.resize(file.size() - 1);
    EXPECT_EQ(Decode(imageFormatBmp, file).result, imageOk);
    file.resize(file.size() - 1);
    EXPECT_EQ(Decode(imageFormatBmp, file).result, imageTruncated);
}

namespace {
int MaxChannelDifference(const Picture& a, const Picture& b)
{
    int nMax = 0;
    for (size_t i = 0; i < a.px.size(); i++) {
        nMax = std::max(nMax, std::abs(a.px[i].r - b.px[i].r));
        nMax = std::max(nMax, std::abs(a.px[i].g - b.px[i].g));
        nMax = std::max(nMax, std::abs(a.px[i].b - b.px[i].b));
    }
    return nMax;
}

Picture Smooth(int w, int h)
{
    Picture p;
    p.w = w;
    p.h = h;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            p.px.push_back(Rgb{(uint8_t)(x * 255 / (w - 1)), (uint8_t)(y * 255 / (h - 1)), 128});
    return p;
}
} // namespace

TEST(ImageReader, JpegComesBackCloseToWhatWasWritten)
{
    struct Case {
        const char* name;
        JpegKind kind;
        bool bProgressive;
        int nTolerance;
    } cases[] = {
        {"colour baseline", jpegColour, false, 6},
        {"colour progressive", jpegColour, true, 6},
        {"grey", jpegGrey, false, 2},
        {"inverted inks", jpegInk, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture src = Smooth(37, 21);
        Decoded d = Decode(imageFormatJpeg, MakeJpeg(src, c.kind, 98, c.bProgressive));
        ASSERT_EQ(d.result, imageOk) << ImageResultName(d.result);
        Picture got = FromBmp(d.bmp);
        ASSERT_EQ(got.w, 37);
        ASSERT_EQ(got.h, 21);
        Picture want = src;
        if (c.kind == jpegGrey)
            for (Rgb& px : want.px)
                px = Rgb{px.r, px.r, px.r};
        EXPECT_LE(MaxChannelDifference(got, want), c.nTolerance);
    }
}

TEST(ImageReader, JpegOfOneGreyIsExact)
{
    Decoded d = Decode(imageFormatJpeg, MakeJpeg(Solid(16, 16, Rgb{128, 0, 0}), jpegGrey, 100));
    ASSERT_EQ(d.result, imageOk);
    EXPECT_EQ(d.bmp, ExpectedBmp(Solid(16, 16, Rgb{128, 128, 128})));
}

namespace {
struct HostileCase {
    const char* name;
    ImageFormat format;
    std::function<void(Bytes&)> damage;
    ImageResult expected;
};

Bytes Sample(ImageFormat f)
{
    switch (f) {
    case imageFormatBmp:
        return MakeBmpIndexed(TestIndexed(5, 3, 16), 8);
    case imageFormatGif:
        return MakeGif(TestIndexed(5, 3, 16));
    case imageFormatJpeg:
        return MakeJpeg(TestPicture(16, 8), jpegColour, 90);
    case imageFormatPcx:
        return MakePcxIndexed(TestIndexed(5, 3, 16), 8, 1);
    case imageFormatTga: {
        TgaOptions o;
        o.bRle = true;
        return MakeTga(TestPicture(5, 3), 24, o);
    }
    case imageFormatTiff:
        return MakeTiff(TestPicture(5, 3), tiffRgb);
    }
    return {};
}

// The offset of the first frame marker of a JPEG file.
size_t JpegFrame(const Bytes& b)
{
    for (size_t i = 2; i + 1 < b.size(); i++)
        if (b[i] == 0xFF && b[i + 1] == 0xC0)
            return i;
    return 0;
}

// The offset of a TIFF directory entry's tag, by tag (little-endian files).
size_t TiffEntry(const Bytes& b, uint16_t tag)
{
    size_t n = b[8] | b[9] << 8;
    for (size_t i = 0; i < n; i++) {
        size_t at = 10 + 12 * i;
        if ((b[at] | b[at + 1] << 8) == tag)
            return at;
    }
    return 0;
}

std::vector<HostileCase> HostileCases()
{
    auto bmp = imageFormatBmp, gif = imageFormatGif, jpg = imageFormatJpeg, pcx = imageFormatPcx, tga = imageFormatTga,
         tif = imageFormatTiff;
    // GIF sample layout: 13 header, 48 table, 7 comment, 10 descriptor, then the code size.
    const size_t gifDescriptor = 13 + 48 + 7, gifCodeSize = gifDescriptor + 10;
    return {
        {"bmp signature not BM", bmp, [](Bytes& b) { b[1] = 'X'; }, imageBadSignature},
        {"bmp header size 0", bmp, [](Bytes& b) { SetLe32(b, 14, 0); }, imageUnsupported},
        {"bmp header size past end of file", bmp, [](Bytes& b) { b.resize(40); }, imageTruncated},
        {"bmp width zero", bmp, [](Bytes& b) { SetLe32(b, 18, 0); }, imageCorrupt},
        {"bmp width beyond the largest side", bmp, [](Bytes& b) { SetLe32(b, 18, 40000); }, imageTooLarge},
        {"bmp sides whose rows pass the byte limit", bmp, [](Bytes& b) { SetLe32(b, 18, 30000), SetLe32(b, 22, 30000); }, imageTooLarge},
        {"bmp height of the most negative value", bmp, [](Bytes& b) { SetLe32(b, 22, 0x80000000u); }, imageTooLarge},
        {"bmp bit count 0", bmp, [](Bytes& b) { SetLe16(b, 28, 0); }, imageCorrupt},
        {"bmp bit count 3", bmp, [](Bytes& b) { SetLe16(b, 28, 3); }, imageUnsupported},
        {"bmp jpeg compression", bmp, [](Bytes& b) { SetLe32(b, 30, 4); }, imageUnsupported},
        {"bmp run-length at 24 bits", bmp, [](Bytes& b) { SetLe16(b, 28, 24), SetLe32(b, 30, 1); }, imageUnsupported},
        {"bmp colour count past 256", bmp, [](Bytes& b) { SetLe32(b, 46, 257); }, imageCorrupt},
        {"bmp colour table past end of file", bmp, [](Bytes& b) { SetLe32(b, 46, 250), b.resize(54 + 200); }, imageTruncated},
        {"bmp pixel offset past end of file", bmp, [](Bytes& b) { SetLe32(b, 10, (uint32_t)b.size() + 1); }, imageCorrupt},
        {"bmp pixel offset inside the header", bmp, [](Bytes& b) { SetLe32(b, 10, 20); }, imageCorrupt},
        {"bmp pixel rows past end of file", bmp, [](Bytes& b) { b.resize(b.size() - 6); }, imageTruncated},
        {"bmp top-down run-length", bmp, [](Bytes& b) { SetLe32(b, 30, 1), SetLe32(b, 22, (uint32_t)-3); }, imageCorrupt},
        {"bmp run-length data ends without its end code", bmp,
         [](Bytes& b) {
             SetLe32(b, 30, 1);
             b.resize(b[10] | b[11] << 8);
             b.insert(b.end(), {5, 1, 0, 0, 2, 3});
         },
         imageTruncated},
        {"bmp run-length jump cut short", bmp,
         [](Bytes& b) {
             SetLe32(b, 30, 1);
             b.resize(b[10] | b[11] << 8);
             b.insert(b.end(), {0, 2, 1});
         },
         imageTruncated},
        {"bmp mask with a hole", bmp,
         [](Bytes& b) {
             b = MakeBmp16(TestPicture(5, 3), true);
             SetLe32(b, 54, 0xF00F);
         },
         imageCorrupt},
        {"gif signature GIF90a", gif, [](Bytes& b) { b[4] = '0'; }, imageBadSignature},
        {"gif colour table past end of file", gif, [](Bytes& b) { b.resize(30); }, imageTruncated},
        {"gif no colour table at all", gif, [](Bytes& b) { b[10] &= 0x7F; b.erase(b.begin() + 13, b.begin() + 61); }, imageUnsupported},
        {"gif trailer before any picture", gif, [=](Bytes& b) { b[gifDescriptor] = 0x3B; }, imageCorrupt},
        {"gif unknown block", gif, [=](Bytes& b) { b[gifDescriptor] = 0x99; }, imageCorrupt},
        {"gif extension runs past end of file", gif, [=](Bytes& b) { b.resize(gifDescriptor - 2); }, imageTruncated},
        {"gif picture of zero width", gif, [=](Bytes& b) { SetLe16(b, gifDescriptor + 5, 0); }, imageCorrupt},
        {"gif code size 12", gif, [=](Bytes& b) { b[gifCodeSize] = 12; }, imageCorrupt},
        {"gif data ends before the last pixel", gif, [=](Bytes& b) { b.resize(gifCodeSize + 3); }, imageTruncated},
        {"gif end code before the last pixel", gif,
         [=](Bytes& b) {
             b.resize(gifCodeSize + 1);
             b.insert(b.end(), {2, 0x10, 0x44, 0, 0x3B}); // clear, 0, end at 5 bits
         },
         imageTruncated},
        {"gif first code not a literal", gif,
         [=](Bytes& b) {
             b.resize(gifCodeSize + 1);
             b.insert(b.end(), {2, 0x50, 0x02, 0, 0x3B}); // clear, then code 18 at 5 bits
         },
         imageCorrupt},
        {"gif LZW code past table", gif,
         [=](Bytes& b) {
             b.resize(gifCodeSize + 1);
             b.insert(b.end(), {3, 0x10, 0x58, 0x00, 0, 0x3B}); // clear, 0, then 22 before 18 exists
         },
         imageCorrupt},
        {"jpeg signature missing", jpg, [](Bytes& b) { b[0] = 0; }, imageBadSignature},
        {"jpeg cut inside its header", jpg, [](Bytes& b) { b.resize(100); }, imageTruncated},
        {"jpeg cut inside its scan", jpg, [](Bytes& b) { b.resize(b.size() - 40); }, imageTruncated},
        {"jpeg frame of zero lines", jpg,
         [](Bytes& b) {
             size_t i = JpegFrame(b);
             b[i + 5] = b[i + 6] = 0;
         },
         imageCorrupt},
        {"pcx manufacturer not 10", pcx, [](Bytes& b) { b[0] = 11; }, imageBadSignature},
        {"pcx encoding 2", pcx, [](Bytes& b) { b[2] = 2; }, imageCorrupt},
        {"pcx header cut short", pcx, [](Bytes& b) { b.resize(100); }, imageTruncated},
        {"pcx window inverted", pcx, [](Bytes& b) { SetLe16(b, 4, 9); }, imageCorrupt},
        {"pcx 2 bits in 2 planes", pcx, [](Bytes& b) { b[3] = 2, b[65] = 2; }, imageUnsupported},
        {"pcx line bytes shorter than the width", pcx, [](Bytes& b) { SetLe16(b, 66, 2); }, imageCorrupt},
        {"pcx run-length data ends early", pcx, [](Bytes& b) { b.resize(128 + 4); }, imageTruncated},
        {"tga image type 0", tga, [](Bytes& b) { b[2] = 0; }, imageCorrupt},
        {"tga huffman image type 32", tga, [](Bytes& b) { b[2] = 32; }, imageUnsupported},
        {"tga colour map type 2", tga, [](Bytes& b) { b[1] = 2; }, imageUnsupported},
        {"tga mapped without a map", tga, [](Bytes& b) { b[2] = 9, b[16] = 8; }, imageUnsupported},
        {"tga colour map past end of file", tga, [](Bytes& b) { b[1] = 1, SetLe16(b, 5, 1000), b[7] = 24; }, imageTruncated},
        {"tga pixel depth 12", tga, [](Bytes& b) { b[16] = 12; }, imageUnsupported},
        {"tga width zero", tga, [](Bytes& b) { SetLe16(b, 12, 0); }, imageCorrupt},
        {"tga run packet past data end", tga, [](Bytes& b) { b.resize(b.size() - 2); }, imageTruncated},
        {"tiff signature II+", tif, [](Bytes& b) { b[2] = 43; }, imageBadSignature},
        {"tiff directory past end of file", tif, [](Bytes& b) { SetLe32(b, 4, 1 << 20); }, imageTruncated},
        {"tiff directory of zero entries", tif, [](Bytes& b) { SetLe16(b, 8, 0); }, imageCorrupt},
        {"tiff directory entries past end of file", tif, [](Bytes& b) { SetLe16(b, 8, 1000); }, imageTruncated},
        {"tiff width of rational type", tif, [](Bytes& b) { SetLe16(b, TiffEntry(b, 256) + 2, 5); }, imageCorrupt},
        {"tiff no strip offsets", tif, [](Bytes& b) { SetLe16(b, TiffEntry(b, 273), 999); }, imageCorrupt},
        {"tiff strip past end of file", tif, [](Bytes& b) { SetLe32(b, TiffEntry(b, 273) + 8, 1 << 20); }, imageTruncated},
        {"tiff strip shorter than its rows", tif, [](Bytes& b) { SetLe32(b, TiffEntry(b, 279) + 8, 10); }, imageTruncated},
        {"tiff fewer strips than rows need", tif, [](Bytes& b) { SetLe32(b, TiffEntry(b, 278) + 8, 1); }, imageCorrupt},
        {"tiff LZW compression", tif, [](Bytes& b) { SetLe16(b, TiffEntry(b, 259) + 8, 5); }, imageUnsupported},
        {"tiff separate planes", tif, [](Bytes& b) { SetLe16(b, TiffEntry(b, 284) + 8, 2); }, imageUnsupported},
        {"tiff tiles", tif, [](Bytes& b) { SetLe16(b, TiffEntry(b, 284), 322); }, imageUnsupported},
        {"tiff bits per sample 3", tif,
         [](Bytes& b) {
             b = MakeTiff(Grey(TestPicture(5, 3)), tiffGrey);
             SetLe16(b, TiffEntry(b, 258) + 8, 3);
         },
         imageUnsupported},
        {"tiff palette without colour map", tif, [](Bytes& b) { SetLe16(b, TiffEntry(b, 262) + 8, 3); }, imageCorrupt},
        {"tiff packbits without byte counts", tif, [](Bytes& b) { SetLe16(b, TiffEntry(b, 259) + 8, 32773), SetLe16(b, TiffEntry(b, 279), 999); }, imageCorrupt},
        {"tiff packbits data ends early", tif,
         [](Bytes& b) {
             TiffOptions o;
             o.bPackBits = true;
             b = MakeTiff(TestPicture(5, 3), tiffRgb, o);
             SetLe32(b, TiffEntry(b, 279) + 8, 3);
         },
         imageTruncated},
    };
}
} // namespace

TEST(ImageReader, RefusesEachDamageWithItsOwnError)
{
    for (const HostileCase& h : HostileCases()) {
        SCOPED_TRACE(h.name);
        Bytes file = Sample(h.format);
        ASSERT_EQ(Decode(h.format, file).result, imageOk);
        h.damage(file);
        EXPECT_EQ(Decode(h.format, file).result, h.expected) << ImageResultName(Decode(h.format, file).result);
    }
}

TEST(ImageReader, EmptyInputAndSmallBuffersAreRefused)
{
    for (ImageFormat f : {imageFormatBmp, imageFormatGif, imageFormatJpeg, imageFormatPcx, imageFormatTga, imageFormatTiff}) {
        SCOPED_TRACE(f);
        CImageSize size{};
        uint8_t none = 0;
        EXPECT_NE(ImageProbe(f, &none, 0, &size), imageOk);
        EXPECT_NE(ImageProbe(f, nullptr, 0, &size), imageOk);
        Bytes file = Sample(f);
        ASSERT_EQ(ImageProbe(f, file.data(), file.size(), &size), imageOk);
        Bytes out(ImageBmpFileSize(size) - 1);
        EXPECT_EQ(ImageDecodeToBmp(f, file.data(), file.size(), out.data(), out.size()), imageBufferTooSmall);
    }
}

TEST(ImageReader, SniffsTheFormatFromTheFirstBytes)
{
    struct Case {
        Bytes file;
        bool bFound;
        ImageFormat format;
    } cases[] = {
        {Sample(imageFormatBmp), true, imageFormatBmp},   {Sample(imageFormatGif), true, imageFormatGif},
        {Sample(imageFormatJpeg), true, imageFormatJpeg}, {Sample(imageFormatPcx), true, imageFormatPcx},
        {Sample(imageFormatTiff), true, imageFormatTiff}, {MakeTiff(TestPicture(2, 2), tiffRgb, [] { TiffOptions o; o.bBigEndian = true; return o; }()), true, imageFormatTiff},
        {Sample(imageFormatTga), false, imageFormatBmp},  {Bytes{'B'}, false, imageFormatBmp},
    };
    for (const Case& c : cases) {
        ImageFormat f = imageFormatBmp;
        EXPECT_EQ(ImageSniffFormat(c.file.data(), c.file.size(), &f), c.bFound);
        if (c.bFound) {
            EXPECT_EQ(f, c.format);
        }
    }
}
