// Packed device-independent bitmaps over memory: the 40-byte header, the colour table, the
// bit-field masks and the bottom-up rows, with every size checked before it is used.
// Portable: no Windows headers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace dib {

constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCoreHeaderSize = 12; // OS/2 header
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
constexpr int32_t kDefaultPelsPerMeter = 2953; // 75 dots per inch
constexpr uint32_t kMasksSize = 12;
// The largest block the library makes or accepts; a 32-bit process gets no more in one piece.
constexpr uint64_t kMaxBlockBytes = uint64_t(1) << 30;
// The largest block a file reader makes. A file's few header bytes can claim any size (short
// rows read as zero, a GIF screen or a JPEG frame names its own), so what a file may demand
// stays well below what the process can give: 256 MB, a 24-bit picture of over 9000 x 9000.
constexpr uint64_t kMaxFileBlockBytes = uint64_t(1) << 28;

struct InfoHeader {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
};
static_assert(sizeof(InfoHeader) == 40, "header layout");

struct Rgb {
    uint8_t blue, green, red, reserved;
};
static_assert(sizeof(Rgb) == 4, "colour entry layout");

inline uint16_t Get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t Get32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
inline void Put16(uint8_t* p, uint32_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }
inline void Put32(uint8_t* p, uint32_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); p[2] = uint8_t(v >> 16); p[3] = uint8_t(v >> 24); }

inline InfoHeader ReadHeader(const uint8_t* block)
{
    InfoHeader h;
    std::memcpy(&h, block, sizeof h);
    return h;
}
inline void WriteHeader(uint8_t* block, const InfoHeader& h) { std::memcpy(block, &h, sizeof h); }

// Checked size arithmetic: false on overflow or past the largest block.
inline bool MulSize(uint64_t a, uint64_t b, uint64_t& out)
{
    if (a != 0 && b > kMaxBlockBytes / a)
        return false;
    out = a * b;
    return out <= kMaxBlockBytes;
}
inline bool AddSize(uint64_t a, uint64_t b, uint64_t& out)
{
    out = a + b;
    return a <= kMaxBlockBytes && b <= kMaxBlockBytes && out <= kMaxBlockBytes;
}

// Colours in palette: biClrUsed, or 2 to the power of the bit count below 16 bits.
inline uint32_t ColorsInPalette(const InfoHeader& h)
{
    if (h.biClrUsed != 0)
        return h.biClrUsed;
    return h.biBitCount < 16 ? (uint32_t(1) << h.biBitCount) : 0;
}

// Bytes of one row padded to 4 bytes; never overflows for 32-bit inputs.
inline uint64_t Stride(uint32_t width, uint32_t bitCount) { return ((uint64_t(width) * bitCount + 31) / 32) * 4; }

inline uint32_t AbsHeight(int32_t height) { return height < 0 ? uint32_t(0) - uint32_t(height) : uint32_t(height); }

inline bool IsRle(uint32_t compression) { return compression == kRle8 || compression == kRle4; }

// Where everything of a checked bitmap lies inside its block.
struct Layout {
    InfoHeader header;
    uint32_t width;
    uint32_t height;   // absolute
    bool topDown;      // negative biHeight: the first row in memory is the top one
    uint32_t colors;   // entries of the colour table
    uint32_t masksOffset; // 0 without bit fields
    uint32_t bitsOffset;
    uint64_t stride;
    uint64_t imageBytes; // rows, or the run-length stream within the block
    uint32_t masks[3];   // red, green, blue as the pixels are read (defaults without bit fields)
};

// TooLarge: a sound header whose rows would pass the largest block. A width of 0 with a
// height (or the other way round) is Invalid: its rows take no bytes, yet every walk over
// them would still visit each one; 0 by 0 is the empty picture.
enum class Check { Ok, Os2, Invalid, TooLarge };

// Checks a header for what the library can handle: sizes, bit count, compression, colours.
// On Ok fills everything but imageBytes of an RLE bitmap, which depends on the block.
Check InspectHeader(const InfoHeader& h, Layout& out);
// Checks a whole block: the header as above, and the table, masks and rows inside its size.
Check Inspect(const uint8_t* block, size_t size, Layout& out);

// Total size of a block with this header (uncompressed: the rows from the dimensions).
bool BlockSize(const InfoHeader& h, uint64_t& out);

// Header of a bitmap the library makes: 1 plane, biSizeImage = stride x height.
InfoHeader MakeHeader(int32_t width, int32_t height, uint16_t bitCount, uint32_t compression, uint32_t clrUsed,
                      uint32_t clrImportant, int32_t xPels = kDefaultPelsPerMeter, int32_t yPels = kDefaultPelsPerMeter);

// Stored row j (0 = bottom row of the picture) whatever the order of the rows in memory.
inline const uint8_t* Row(const Layout& l, const uint8_t* block, uint32_t j)
{
    uint32_t r = l.topDown ? l.height - 1 - j : j;
    return block + l.bitsOffset + l.stride * r;
}
inline uint8_t* Row(const Layout& l, uint8_t* block, uint32_t j)
{
    return const_cast<uint8_t*>(Row(l, const_cast<const uint8_t*>(block), j));
}

// The colour table as 256 entries; entries past the table are black, so an index beyond it
// never reads other bytes of the block.
void Palette(const Layout& l, const uint8_t* block, Rgb out[256]);

// Reads red, green and blue through masks: the masked bits moved up to bit 31, the top 8 kept.
class ChannelReader {
public:
    explicit ChannelReader(const uint32_t masks[3]);
    void Read(uint32_t v, uint8_t& red, uint8_t& green, uint8_t& blue) const
    {
        red = Channel(v, 0);
        green = Channel(v, 1);
        blue = Channel(v, 2);
    }

private:
    uint8_t Channel(uint32_t v, int i) const { return m_mask[i] ? uint8_t(((v & m_mask[i]) << m_shift[i]) >> 24) : 0; }
    uint32_t m_mask[3];
    int m_shift[3];
};

// What a reader needs of its caller: zero-filled blocks, and the boxes it shows on the way.
// The allocator keeps what it gives until its owner takes it, so a reader that fails half way
// leaves nothing to free.
class BlockAllocator {
public:
    virtual ~BlockAllocator() = default;
    // A zero-filled block, or null.
    virtual uint8_t* Allocate(uint64_t bytes) = 0;
};
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Message(const char* text) = 0;
};

// Grey of a colour as the library weighs it.
inline uint8_t Grey(uint32_t red, uint32_t green, uint32_t blue) { return uint8_t((77 * red + 151 * green + 28 * blue) >> 8); }

} // namespace dib
