// The length prefix in front of a text in an archive, over memory. Portable: no Windows
// headers.
//
// A text of n bytes is stored as its prefix and the bytes: n below 255 as one byte; below
// 0xFFFE as 0xFF and a 16-bit n; otherwise 0xFF, 0xFFFF and a 32-bit n (little-endian).
// Archives written by builds with 16-bit characters put 0xFF 0xFFFE before such a prefix,
// and n then counts UTF-16 units.
#pragma once
#include <cstddef>
#include <cstdint>

namespace arch {

const size_t kMaxTextPrefix = 13; // the longest prefix: the wide mark and a 32-bit length

// Writes the prefix for a text of nLength bytes into out; returns its size (1, 3 or 7).
size_t EncodeTextLength(uint32_t nLength, uint8_t out[7]);

struct TextPrefix {
    uint32_t length; // bytes, or UTF-16 units when wide
    bool wide;
    size_t size;     // bytes of the prefix itself
};

enum class PrefixStatus { ok, truncated, malformed };

// Reads a prefix from the first avail bytes of p. truncated: the bytes end inside the prefix;
// malformed: a wide mark follows a wide mark.
PrefixStatus DecodeTextLength(const uint8_t* p, size_t avail, TextPrefix* out);

} // namespace arch
