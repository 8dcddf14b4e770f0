#include "Gif.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace dib {

namespace {

const char kPrematureEnd[] = "Vorzeitiges Ende der GIF-Datei!";
const char kNoMemoryDib[] = "Zu wenig Speicher für DIB vorhanden!";
const char kNoMemoryBitmap[] = "Zu wenig Speicher für Bitmap vorhanden!";
const char kNoMemoryTable[] = "Zu wenig Speicher für Zuordnungstabelle vorhanden!";
const char kIllegalBlock[] = "Illegaler GIF-Block!";
const char kBadLocalTable[] = "Falsche Farbinformation im Image Descriptor";
const char kNoColorTable[] = "Dieses GIF-Bild besitzt keine Farbtabelle!";
const char kShortSubBlock[] = "Fehler in Leseschleife!";
const char kLzwError[] = "Fehler im LZW-Teil des GIF-Bildes!";

class Cursor {
public:
    Cursor(const uint8_t* data, size_t size) : m_p(data), m_size(size), m_pos(0) {}
    bool Byte(uint8_t& b)
    {
        if (m_pos >= m_size)
            return false;
        b = m_p[m_pos++];
        return true;
    }
    // Reads up to n bytes; returns how many there were.
    size_t Read(uint8_t* dst, size_t n)
    {
        size_t k = std::min(n, m_size - m_pos);
        if (k != 0)
            std::memcpy(dst, m_p + m_pos, k);
        m_pos += k;
        return k;
    }
    void SkipSubBlocks()
    {
        uint8_t n;
        while (Byte(n) && n != 0)
            m_pos += std::min<size_t>(n, m_size - m_pos);
    }

private:
    const uint8_t* m_p;
    size_t m_size, m_pos;
};

// Variable-length LZW as GIF writes it, bounded by its table, its stack and its output buffer.
class LzwDecoder {
public:
    LzwDecoder(MessageSink& sink, uint8_t* out, uint64_t capacity) : m_sink(sink), m_out(out), m_capacity(capacity) {}

    // Reads the minimum code size and the data sub-blocks; true when exactly `expected` indices came.
    bool Decode(Cursor& in, uint64_t expected)
    {
        uint8_t m;
        if (!in.Byte(m) || m < 1 || m > 11) {
            in.SkipSubBlocks();
            m_sink.Message(kLzwError);
            return false;
        }
        m_root = m;
        m_clear = 1u << m;
        for (uint32_t i = 0; i < m_clear; ++i) {
            m_prefix[i] = 0;
            m_suffix[i] = uint8_t(i);
        }
        Reset();
        uint8_t block[255];
        uint8_t n;
        while (in.Byte(n) && n != 0) {
            size_t got = in.Read(block, n);
            if (got < n)
                m_sink.Message(kShortSubBlock);
            if (m_invalid)
                continue;
            for (size_t k = 0; k < got && !m_invalid && !m_ended; ++k) {
                m_bits |= uint32_t(block[k]) << m_bitCount;
                m_bitCount += 8;
                while (m_bitCount >= m_codeSize && !m_invalid && !m_ended) {
                    uint32_t code = m_bits & ((1u << m_codeSize) - 1);
                    m_bits >>= m_codeSize;
                    m_bitCount -= m_codeSize;
                    Code(code);
                }
            }
            if (m_ended) // the sub-blocks after it are left to the block loop
                return true;
        }
        if (m_count != expected)
            m_sink.Message(kLzwError);
        return !m_invalid && m_count == expected;
    }

private:
    void Reset()
    {
        m_codeSize = m_root + 1;
        m_next = m_clear + 2;
        m_havePrevious = false;
    }

    void Invalid(uint32_t code)
    {
        char text[64];
        std::snprintf(text, sizeof text, "Ungültiger LZW-Code %d!", int(code));
        m_sink.Message(text);
        m_invalid = true;
    }

    void Emit(uint8_t v)
    {
        if (m_count < m_capacity)
            m_out[m_count] = v;
        ++m_count;
    }

    void Code(uint32_t code)
    {
        if (code == m_clear) {
            Reset();
            return;
        }
        if (code == m_clear + 1) {
            m_ended = true;
            return;
        }
        if (code > m_next) {
            Invalid(code);
            return;
        }
        if (!m_havePrevious) {
            Emit(m_suffix[code]);
            m_previous = code;
            m_first = m_suffix[code];
            m_havePrevious = true;
            return;
        }
        uint32_t sp = 0, c = code;
        if (code == m_next) {
            m_stack[sp++] = m_first;
            c = m_previous;
        }
        while (c > m_clear) {
            // A chain longer than the table can only come from a code that made itself its prefix.
            if (sp >= kLzwTableSize - 1) {
                Invalid(code);
                return;
            }
            m_stack[sp++] = m_suffix[c];
            c = m_prefix[c];
        }
        m_first = m_suffix[c];
        m_stack[sp++] = m_first;
        if (m_next < kLzwTableSize) {
            m_prefix[m_next] = uint16_t(m_previous);
            m_suffix[m_next] = m_first;
            ++m_next;
            if (m_next > (1u << m_codeSize) - 1 && m_codeSize < 12)
                ++m_codeSize;
        }
        m_previous = code;
        while (sp > 0)
            Emit(m_stack[--sp]);
    }

    MessageSink& m_sink;
    uint8_t* m_out;
    uint64_t m_capacity;
    uint64_t m_count = 0;
    uint32_t m_root = 0, m_clear = 0, m_next = 0, m_codeSize = 0;
    uint32_t m_previous = 0;
    uint8_t m_first = 0;
    bool m_havePrevious = false, m_invalid = false, m_ended = false;
    uint32_t m_bits = 0, m_bitCount = 0;
    uint16_t m_prefix[kLzwTableSize] = {};
    uint8_t m_suffix[kLzwTableSize] = {};
    uint8_t m_stack[kLzwTableSize + 1];
};

class GifReader {
public:
    GifReader(Cursor& in, MessageSink& sink, uint8_t* block, const Layout& l)
        : m_in(in), m_sink(sink), m_block(block), m_l(l)
    {
    }

    void ReadColorTable(uint32_t entries)
    {
        Rgb* table = reinterpret_cast<Rgb*>(m_block + kInfoHeaderSize);
        for (uint32_t i = 0; i < entries; ++i) {
            uint8_t rgb[3] = {0, 0, 0};
            m_in.Read(rgb, 3);
            table[i] = Rgb{rgb[2], rgb[1], rgb[0], 0};
        }
        reinterpret_cast<InfoHeader*>(m_block)->biClrImportant = entries;
    }

    bool Image()
    {
        uint8_t d[9];
        if (m_in.Read(d, 9) < 9) {
            m_sink.Message(kPrematureEnd);
            return false;
        }
        uint32_t left = Get16(d), top = Get16(d + 2), width = Get16(d + 4), height = Get16(d + 6);
        uint8_t flags = d[8];
        if (flags & 0x80) {
            uint32_t entries = 2u << (flags & 7);
            if (entries > (1u << m_l.header.biBitCount)) {
                m_sink.Message(kBadLocalTable);
                return false;
            }
            ReadColorTable(entries);
        } else if (reinterpret_cast<const InfoHeader*>(m_block)->biClrImportant == 0) {
            m_sink.Message(kNoColorTable);
            return false;
        }
        uint64_t pixels = uint64_t(width) * height, capacity;
        std::vector<uint8_t> indices;
        if (!AddSize(pixels, 256, capacity) || capacity > kMaxFileBlockBytes || !Allocate(indices, size_t(capacity))) {
            m_sink.Message(kNoMemoryBitmap);
            return false;
        }
        // The decoder's tables are too large for the stack of a caller's thread.
        std::unique_ptr<LzwDecoder> lzw(new (std::nothrow) LzwDecoder(m_sink, indices.data(), capacity));
        if (!lzw) {
            m_sink.Message(kNoMemoryBitmap);
            return false;
        }
        if (!lzw->Decode(m_in, pixels))
            return false;
        std::vector<uint32_t> rows;
        if (!Allocate(rows, height)) {
            m_sink.Message(kNoMemoryTable);
            return false;
        }
        MapRows(rows, height, (flags & 0x40) != 0);
        Place(indices.data(), rows, left, top, width, height);
        return true;
    }

private:
    template <class T> static bool Allocate(std::vector<T>& v, size_t n)
    {
        try {
            v.resize(n);
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    // Image row r comes from decoded row rows[r]: interlaced streams hold every 8th row from 0,
    // then every 8th from 4, every 4th from 2, every 2nd from 1.
    static void MapRows(std::vector<uint32_t>& rows, uint32_t height, bool interlaced)
    {
        if (!interlaced) {
            for (uint32_t r = 0; r < height; ++r)
                rows[r] = r;
            return;
        }
        static const uint32_t start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        uint32_t k = 0;
        for (int pass = 0; pass < 4; ++pass)
            for (uint32_t r = start[pass]; r < height; r += step[pass])
                rows[r] = k++;
    }

    void Place(const uint8_t* indices, const std::vector<uint32_t>& rows, uint32_t left, uint32_t top, uint32_t width,
               uint32_t height)
    {
        uint32_t bc = m_l.header.biBitCount;
        if (bc == 1)
            left &= ~7u;
        else if (bc == 4)
            left &= ~1u;
        if (top >= m_l.height || left >= m_l.width)
            return;
        uint32_t copiedH = std::min(height, m_l.height - top), copiedW = std::min(width, m_l.width - left);
        for (uint32_t r = 0; r < copiedH; ++r) {
            const uint8_t* in = indices + uint64_t(rows[r]) * width;
            uint8_t* out = Row(m_l, m_block, m_l.height - 1 - (top + r));
            if (bc == 8) {
                std::memcpy(out + left, in, copiedW);
            } else if (bc == 4) {
                out += left / 2;
                for (uint32_t i = 0; i < copiedW; i += 2) {
                    uint8_t lo = i + 1 < copiedW ? (in[i + 1] & 0x0F) : 0;
                    out[i / 2] = uint8_t(((in[i] & 0x0F) << 4) | lo);
                }
            } else {
                out += left / 8;
                for (uint32_t i = 0; i < copiedW; i += 8) {
                    uint8_t v = 0;
                    for (uint32_t k = 0; k < 8 && i + k < copiedW; ++k)
                        v |= uint8_t((in[i + k] & 1) << (7 - k));
                    out[i / 8] = v;
                }
            }
        }
    }

    Cursor& m_in;
    MessageSink& m_sink;
    uint8_t* m_block;
    const Layout& m_l;
};

} // namespace

uint8_t* ReadGif(const uint8_t* data, size_t size, BlockAllocator& alloc, MessageSink& sink)
{
    Cursor in(data, size);
    uint8_t screen[13];
    if (in.Read(screen, 13) < 13) {
        sink.Message(kPrematureEnd);
        return nullptr;
    }
    uint32_t width = Get16(screen + 6), height = Get16(screen + 8);
    uint8_t flags = screen[10];
    uint32_t n = flags & 7;
    uint16_t bc = n == 0 ? 1 : ((n & 4) ? 8 : 4);
    InfoHeader h = MakeHeader(int32_t(width), int32_t(height), bc, kRgb, 1u << bc, 0);
    Layout l;
    uint64_t rows, bytes;
    // Room for a 256-entry table whatever the bit count: a local table may fill it.
    if (InspectHeader(h, l) != Check::Ok || !MulSize(l.stride, l.height, rows) ||
        !AddSize(kInfoHeaderSize + 256 * 4, rows, bytes) || bytes > kMaxFileBlockBytes) {
        sink.Message(kNoMemoryDib);
        return nullptr;
    }
    uint8_t* block = alloc.Allocate(bytes);
    if (block == nullptr) {
        sink.Message(kNoMemoryDib);
        return nullptr;
    }
    WriteHeader(block, h);
    GifReader reader(in, sink, block, l);
    if (flags & 0x80)
        reader.ReadColorTable(2u << n);
    for (;;) {
        uint8_t b;
        if (!in.Byte(b)) {
            sink.Message(kPrematureEnd);
            break;
        }
        if (b == 0x00)
            continue;
        if (b == 0x21) {
            uint8_t label;
            if (in.Byte(label))
                in.SkipSubBlocks();
            continue;
        }
        if (b == 0x2C) {
            if (!reader.Image())
                break;
            continue;
        }
        if (b != 0x3B)
            sink.Message(kIllegalBlock);
        break;
    }
    return block;
}

} // namespace dib
