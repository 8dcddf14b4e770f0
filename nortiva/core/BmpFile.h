// BMP files over memory: what the headers of a file say and where its parts lie, the block
// made from them, and the 14-byte file header the writer puts in front of a block.
// Portable: no Windows headers.
#pragma once
#include "Dib.h"

namespace dib {

constexpr size_t kBmpFileHeaderSize = 14;
// The most bytes that the headers, masks and colour table of a readable file take.
constexpr size_t kBmpPrefixBytes = kBmpFileHeaderSize + kInfoHeaderSize + kMasksSize + 256 * 4;

enum class BmpError {
    None,
    ShortFileHeader, // fewer than 14 bytes
    NotBmp,          // no "BM"
    ShortInfo,       // the info header or the colour table is cut off
    UnknownFormat,   // a header size, bit count, compression or dimension the library cannot hold
    TooLarge         // a sound header whose bitmap passes the largest block a file may demand
};

struct BmpFileInfo {
    InfoHeader header;   // as the block holds it: 40 bytes, biSizeImage and biClrUsed filled, height positive
    bool os2;            // 12-byte header with 3-byte colour entries
    bool topDown;        // the file stores the top row first
    Layout layout;       // of the block
    uint64_t tableOffset; // in the file
    uint64_t masksOffset; // in the file, 0 without bit fields
    uint64_t pixelOffset; // in the file
    uint64_t infoBytes;   // header, table and masks: what precedes the rows in the block
    uint64_t blockBytes;  // the whole block
};

// prefix: the first bytes of the file (up to kBmpPrefixBytes); fileSize: the whole file's length.
// After TooLarge everything but blockBytes is filled, so the header block can still be made.
BmpError ParseBmp(const uint8_t* prefix, size_t len, uint64_t fileSize, BmpFileInfo& out);
// Writes the header, colour table and masks into a block of at least infoBytes.
void FillBmpInfo(const BmpFileInfo& info, const uint8_t* prefix, uint8_t* block);
// Puts the rows of a top-down file bottom-up once bytesRead bytes of them were read in file order;
// rows the file did not hold stay zero.
void FinishBmpRows(const BmpFileInfo& info, uint8_t* block, uint64_t bytesRead);

// The file header of a block of blockSize bytes (at least 40) written as a BMP file.
void MakeBmpFileHeader(const uint8_t* block, size_t blockSize, uint8_t out[kBmpFileHeaderSize]);

} // namespace dib
