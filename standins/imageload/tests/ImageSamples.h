// Small pictures and encoders of every format the readers take, written for the tests
// and independent of the readers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

typedef std::vector<uint8_t> Bytes;

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

struct Picture {
    int w = 0, h = 0;
    std::vector<Rgb> px; // top row first
    Rgb At(int x, int y) const { return px[(size_t)y * w + x]; }
    Rgb& At(int x, int y) { return px[(size_t)y * w + x]; }
};

// An indexed picture: palette and one index per pixel, top row first.
struct Indexed {
    int w = 0, h = 0;
    std::vector<Rgb> palette;
    std::vector<uint8_t> idx;
    uint8_t At(int x, int y) const { return idx[(size_t)y * w + x]; }
    Picture ToRgb() const;
};

Picture TestPicture(int w, int h);                 // every pixel a different colour
Indexed TestIndexed(int w, int h, int nColors);    // indices cycling through the palette
Picture Grey(const Picture& p);                    // (r + g + b) / 3
Bytes ExpectedBmp(const Picture& p);               // the 24-bit BMP file image readers give

void PutLe16(Bytes& b, uint32_t v);
void PutLe32(Bytes& b, uint32_t v);
void PutBe16(Bytes& b, uint32_t v);
void PutBe32(Bytes& b, uint32_t v);
void SetLe16(Bytes& b, size_t at, uint32_t v);
void SetLe32(Bytes& b, size_t at, uint32_t v);

// BMP: 24 or 32 bits of colour; indexed 1, 2, 4 or 8 bits; 16 bits with masks (none: 5-5-5).
Bytes MakeBmp24(const Picture& p, bool bTopDown = false);
Bytes MakeBmp32(const Picture& p, uint32_t nHeaderSize = 40);
Bytes MakeBmp16(const Picture& p, bool b565);
Bytes MakeBmpIndexed(const Indexed& p, int nBits, bool bCore = false);
// A whole BMP file around hand-made run-length data.
Bytes MakeBmpRle(int w, int h, int nBits, const std::vector<Rgb>& palette, const Bytes& data);

// GIF: one picture, LZW coded; a transparent index and an offset in a larger screen.
struct GifOptions {
    bool bInterlaced = false;
    bool bLocalTable = false;
    int nTransparent = -1;
    int nScreenW = 0, nScreenH = 0, nLeft = 0, nTop = 0;
    int nMinCodeSize = 0;        // 0: from the palette size
    bool bDeferredClear = false; // when the table is full, go on without a clear code
};
Bytes MakeGif(const Indexed& p, const GifOptions& o = GifOptions());
// The LZW data of a picture as sub-blocks ending with the empty one.
Bytes GifLzw(const std::vector<uint8_t>& indices, int nMinCodeSize, bool bDeferredClear);

// JPEG through libjpeg: colour, grey (from the red channel), or CMYK with an APP14 marker.
enum JpegKind { jpegColour, jpegGrey, jpegInk };
Bytes MakeJpeg(const Picture& p, JpegKind kind, int nQuality, bool bProgressive = false);

// PCX, run-length coded unless bRaw: indexed (1 bit x 1..4 planes, 2, 4 or 8 bits) or 24-bit.
Bytes MakePcxIndexed(const Indexed& p, int nBits, int nPlanes, bool bRaw = false);
Bytes MakePcx24(const Picture& p, bool bRaw = false);

// TGA: true colour of 16, 24 or 32 bits, grey, or colour-mapped; plain or run-length.
struct TgaOptions {
    bool bRle = false;
    bool bTopDown = false;
    bool bRightToLeft = false;
    int nMapFirst = 0;
};
Bytes MakeTga(const Picture& p, int nBits, const TgaOptions& o = TgaOptions());
Bytes MakeTgaGrey(const Picture& grey, const TgaOptions& o = TgaOptions());
Bytes MakeTgaMapped(const Indexed& p, const TgaOptions& o = TgaOptions());

// TIFF in strips, either byte order, plain or PackBits.
enum TiffKind { tiffRgb, tiffGrey, tiffGreyWhiteIsZero, tiffPalette };
struct TiffOptions {
    bool bBigEndian = false;
    bool bPackBits = false;
    int nRowsPerStrip = 0; // 0: one strip
    int nBits = 8;
    int nExtraSamples = 0;
};
Bytes MakeTiff(const Picture& p, TiffKind kind, const TiffOptions& o = TiffOptions());
Bytes MakeTiffPalette(const Indexed& p, const TiffOptions& o = TiffOptions());
Bytes PackBits(const Bytes& row);
