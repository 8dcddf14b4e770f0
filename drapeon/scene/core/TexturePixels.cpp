#include "TexturePixels.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Rows larger than this are no texture the program makes (the largest picture is 256 MiB).
const uint64_t kMaxTexelBytes = (uint64_t)1 << 30;
} // namespace

int ClampInt(int nValue, int nLow, int nHigh) { return nValue < nLow ? nLow : nValue > nHigh ? nHigh : nValue; }

int PowerOfTwoSide(int nSide)
{
    if (nSide > kTextureMaxSide)
        return kTextureMaxSide;
    int n = 1;
    while (n < nSide)
        n *= 2;
    return n;
}

uint32_t Rgb24Stride(int nWidth) { return ((uint32_t)nWidth * 3 + 3) & ~3u; }

std::vector<uint8_t> MakeRgbaTexels(const uint8_t* pRows, int nWidth, int nHeight, uint8_t nAlpha,
                                    const CTexelSettings& settings, const std::function<void()>& onRow)
{
    std::vector<uint8_t> out;
    if (pRows == nullptr || nWidth < 1 || nHeight < 1 || (uint64_t)nWidth * nHeight * 4 > kMaxTexelBytes)
        return out;
    out.resize((size_t)nWidth * nHeight * 4);
    const int hollow[3] = {(int)(settings.crHollow >> 16 & 0xFF), (int)(settings.crHollow >> 8 & 0xFF),
                           (int)(settings.crHollow & 0xFF)}; // blue, green, red
    uint32_t stride = Rgb24Stride(nWidth);
    uint8_t* texel = out.data();
    for (int y = 0; y < nHeight; y++) {
        const uint8_t* pixel = pRows + (size_t)y * stride;
        for (int x = 0; x < nWidth; x++, pixel += 3, texel += 4) {
            bool bNear = settings.bHollowedOut;
            for (int ch = 0; ch < 3; ch++)
                bNear = bNear && std::abs(pixel[ch] - hollow[ch]) <= settings.nCommercial;
            texel[0] = (uint8_t)ClampInt(pixel[2] + settings.nLight, 0, 255);
            texel[1] = (uint8_t)ClampInt(pixel[1] + settings.nLight, 0, 255);
            texel[2] = (uint8_t)ClampInt(pixel[0] + settings.nLight, 0, 255);
            texel[3] = bNear ? 0 : nAlpha;
        }
        if (onRow)
            onRow();
    }
    return out;
}

std::vector<uint8_t> TileTexels(const std::vector<uint8_t>& tile, int u, int v, int nWidth, int nHeight)
{
    std::vector<uint8_t> out;
    if (u < 1 || v < 1 || nWidth < 1 || nHeight < 1 || tile.size() < (size_t)u * v * 4 ||
        (uint64_t)nWidth * nHeight * 4 > kMaxTexelBytes)
        return out;
    out.resize((size_t)nWidth * nHeight * 4);
    for (int y = 0; y < nHeight; y++) {
        // Rows count from the bottom; the tiles are laid from the top.
        int fromTop = nHeight - 1 - y;
        const uint8_t* tileRow = tile.data() + (size_t)(v - 1 - fromTop % v) * u * 4;
        uint8_t* row = out.data() + (size_t)y * nWidth * 4;
        for (int x = 0; x < nWidth; x += u) {
            int n = nWidth - x < u ? nWidth - x : u;
            std::copy(tileRow, tileRow + (size_t)n * 4, row + (size_t)x * 4);
        }
    }
    return out;
}
