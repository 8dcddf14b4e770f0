// BMP files made in a test: headers, an optional colour table and the rows as given.
#pragma once
#include <cstdint>
#include <string>

inline std::string BmpFile(int32_t nWidth, int32_t nHeight, int nBits, const std::string& rows,
                           const std::string& table = std::string(), uint32_t nCompression = 0)
{
    auto put = [](std::string& s, size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            s[at + i] = char(v >> (8 * i));
    };
    std::string head(54, '\0');
    head[0] = 'B';
    head[1] = 'M';
    put(head, 2, (uint32_t)(54 + table.size() + rows.size()), 4);
    put(head, 10, (uint32_t)(54 + table.size()), 4);
    put(head, 14, 40, 4);
    put(head, 18, (uint32_t)nWidth, 4);
    put(head, 22, (uint32_t)nHeight, 4);
    put(head, 26, 1, 2);
    put(head, 28, (uint32_t)nBits, 2);
    put(head, 30, nCompression, 4);
    put(head, 34, (uint32_t)rows.size(), 4);
    put(head, 46, (uint32_t)(table.size() / 4), 4);
    return head + table + rows;
}

// One 24-bit pixel as the file stores it: blue, green, red.
inline std::string Bgr(uint8_t r, uint8_t g, uint8_t b) { return std::string{char(b), char(g), char(r)}; }
