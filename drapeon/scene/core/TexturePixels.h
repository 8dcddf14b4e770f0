// The texels of fabric textures, made from 24-bit picture rows (blue, green, red, rows padded
// to 4 bytes, bottom-up): brightness, transparency and the hollow colour, tiles repeated over a
// texture, and the power-of-two sizes of tiled textures. Portable.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The largest side of a tiled texture.
const int kTextureMaxSide = 512;

struct CTexelSettings {
    int nLight;        // added to every channel, -255 .. 255
    bool bHollowedOut; // texels near the hollow colour become transparent
    uint32_t crHollow; // 0x00BBGGRR
    int nCommercial;   // how near: at most this much on every channel
};

int ClampInt(int nValue, int nLow, int nHigh);
// The smallest power of two not below the side, at most kTextureMaxSide; 1 for a side below 1.
int PowerOfTwoSide(int nSide);
// Bytes per row of 24-bit pixels, padded to 4.
uint32_t Rgb24Stride(int nWidth);
// RGBA texels of width x height pixels, rows packed in the picture's own (bottom-up) order.
// Empty for a size below 1 or rows too large to address. onRow, when given, hears after each
// row (the progress bar of large fabrics).
std::vector<uint8_t> MakeRgbaTexels(const uint8_t* pRows, int nWidth, int nHeight, uint8_t nAlpha,
                                    const CTexelSettings& settings, const std::function<void()>& onRow = {});
// A texture of width x height texels covered by copies of a tile of u x v texels (both
// bottom-up): the tile's top row on the texture's top row and its left column on the left;
// tiles cut at the right and bottom keep their left columns and top rows.
std::vector<uint8_t> TileTexels(const std::vector<uint8_t>& tile, int u, int v, int nWidth, int nHeight);
