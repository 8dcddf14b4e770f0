// GBK (code page 936) character rules shared by every module that walks 8-bit text.
// Portable: no Windows headers.
#pragma once
#include <cstddef>

namespace gbk {

// A lead byte starts a two-byte character; the next byte belongs to it.
inline bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
inline bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// Length in bytes of the character at p (1 or 2); a lead byte at the end of the text counts as one.
inline size_t CharLength(const char* p, const char* end)
{
    return (IsLeadByte((unsigned char)*p) && p + 1 < end && ((unsigned char)p[1]) != 0) ? 2 : 1;
}

// Largest n <= maxBytes such that the first n bytes of text end on a character boundary.
inline size_t BoundaryAtOrBefore(const char* text, size_t len, size_t maxBytes)
{
    if (maxBytes >= len)
        return len;
    size_t i = 0;
    while (i < maxBytes) {
        size_t n = CharLength(text + i, text + len);
        if (i + n > maxBytes)
            break;
        i += n;
    }
    return i;
}

inline char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 32) : c; }
inline char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c + 32) : c; }

// Case-insensitive compare of ASCII letters; double-byte characters compare as they are.
// Returns <0, 0 or >0 like strcmp.
inline int CompareNoCase(const char* a, size_t na, const char* b, size_t nb)
{
    size_t i = 0, j = 0;
    while (i < na && j < nb) {
        size_t la = CharLength(a + i, a + na), lb = CharLength(b + j, b + nb);
        if (la == 1 && lb == 1) {
            unsigned char ca = (unsigned char)AsciiLower(a[i]), cb = (unsigned char)AsciiLower(b[j]);
            if (ca != cb)
                return ca < cb ? -1 : 1;
        } else {
            for (size_t k = 0; k < la && k < lb; ++k)
                if (a[i + k] != b[j + k])
                    return (unsigned char)a[i + k] < (unsigned char)b[j + k] ? -1 : 1;
            if (la != lb)
                return la < lb ? -1 : 1;
        }
        i += la;
        j += lb;
    }
    if (i < na)
        return 1;
    if (j < nb)
        return -1;
    return 0;
}

} // namespace gbk
