// Small bitmaps and files made by the tests themselves: packed bitmaps of every bit count, BMP
// files with both header kinds, top-down and run-length rows, GIF files through a small LZW
// encoder, JPEG files through libjpeg, and the deterministic damage done to them.
#pragma once
#include "core/Dib.h"

#include <functional>
#include <string>
#include <vector>

namespace dibtest {

typedef std::vector<uint8_t> Bytes;

// A packed bitmap; pixel(i, j) gives the value of column i of stored row j: an index below 16
// bits, 0xRRGGBB at 24 and 32 bits, the raw 16-bit value at 16.
Bytes MakeDib(int width, int height, int bitCount, const std::function<uint32_t(int, int)>& pixel,
              const std::vector<dib::Rgb>& table = {}, uint32_t compression = dib::kRgb,
              const uint32_t* masks = nullptr);
// A table of n distinct colours.
std::vector<dib::Rgb> Colors(int n);

uint32_t GetPixel(const Bytes& block, int i, int j);
void SetPixel(Bytes& block, int i, int j, uint32_t v);
dib::Layout LayoutOf(const Bytes& block);

// BMP files of a block: as the library writes them, with an OS/2 header, top-down, run-length.
Bytes BmpFile(const Bytes& block);
Bytes Os2BmpFile(const Bytes& block);
Bytes TopDownBmpFile(const Bytes& block);
// The largest block a test makes in memory of its own.
constexpr uint64_t kTestBlockLimit = 64 << 20;
// Reads a BMP file image the way the library's reader does: headers, then the rows from the
// pixel offset (a short file leaves zero rows), top-down rows put bottom-up.
Bytes ReadBmpBytes(const Bytes& file, int& error);
// Encodes the rows of an 8- or 4-bit block as BI_RLE8 or BI_RLE4 (runs, literals, a move), and
// returns the run-length block.
Bytes RleDib(const Bytes& block);

// GIF files.
struct GifImage {
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    std::vector<dib::Rgb> localTable; // empty: none
    std::vector<uint8_t> indices;     // width x height, top row first
    int minCodeSize = 0;              // 0: from the table sizes
};
struct GifFile {
    int width = 0, height = 0;
    std::vector<dib::Rgb> globalTable; // empty: none; size 2, 4, ... 256
    int tableBits = -1;                // screen flags N when there is no global table
    std::vector<GifImage> images;
    bool version89 = true;
    bool withExtensions = true;
};
Bytes Gif(const GifFile& file);
// Plain LZW codes of GIF (clear first, end last), packed in sub-blocks.
Bytes LzwData(const std::vector<uint8_t>& indices, int minCodeSize);

// JPEG files through libjpeg: components 1 (grey), 3 (RGB) or 4 (CMYK).
Bytes Jpeg(int width, int height, int components, int quality = 90, int densityUnit = 0, int xDensity = 1,
           int yDensity = 1, bool jfif = true);
// Encodes top-down rows (RGB or grey) with plain libjpeg: baseline quality tables, float DCT,
// one comment marker when comment is given.
Bytes JpegFromRows(int width, int height, int components, const Bytes& rows, int quality, const char* comment,
                   size_t commentBytes);
// Decodes a JPEG file with plain libjpeg into top-down RGB or grey rows.
bool DecodeJpeg(const Bytes& file, int& width, int& height, int& components, Bytes& pixels);

// The colour reductions' error diffusion as a plain walk, a pixel at a time, as the library
// did it first: the reference its own walk must match byte for byte. choose(pixel, row, i)
// writes the pixel's index into the new row and gives the colour it stands for; the 24-bit
// pixels change as the errors are spread.
void ReferenceDiffusion(const dib::Layout& s, uint8_t* src, const dib::Layout& d, uint8_t* dst,
                        const std::function<dib::Rgb(const uint8_t*, uint8_t*, uint32_t)>& choose);
// The nearest of the first entries of a table for each cell of the colour cube, the index of
// each pixel before its error is spread.
std::vector<uint8_t> ReferenceCells(const dib::Rgb* table, uint32_t entries);
// dibReduceColors' mapping and diffusion onto the colour table of the first entries of the
// reduced block dst, a pixel at a time: each cell takes the nearest entry, each pixel its cell's.
void ReferenceReduce(const dib::Layout& s, uint8_t* src, uint32_t entries, const dib::Layout& d, uint8_t* dst);

// Deterministic damage: every truncation on a grid of offsets, single bit flips over the first
// bytes, and bytes overwritten from a fixed seed.
std::vector<Bytes> Mutations(const Bytes& file, size_t flipBytes = 64, int randomCount = 60);
// Hostile fields written into a copy: a 32-bit value at an offset.
Bytes With32(Bytes b, size_t offset, uint32_t v);
Bytes With16(Bytes b, size_t offset, uint32_t v);

// Test services for the cores.
class VectorAllocator : public dib::BlockAllocator {
public:
    uint8_t* Allocate(uint64_t bytes) override;
    Bytes block;
    bool used = false;
    uint64_t asked = 0; // the size of the last request, granted or not
};
class RecordingSink : public dib::MessageSink {
public:
    void Message(const char* text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

} // namespace dibtest
