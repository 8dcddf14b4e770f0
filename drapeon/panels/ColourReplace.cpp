#include "ColourReplace.h"

#include <algorithm>
#include <cstdlib>

namespace colourreplace {

namespace {
int Channel(uint32_t c, int i) { return (int)((c >> (8 * i)) & 0xFF); }
} // namespace

int Tolerance(uint32_t a, uint32_t b)
{
    int t = 0;
    for (int i = 0; i < 3; i++)
        t = std::max(t, std::abs(Channel(a, i) - Channel(b, i)));
    return t;
}

bool Matches(uint32_t pixel, uint32_t a, uint32_t b, int nTolerance)
{
    bool bNearA = true, bNearB = true;
    for (int i = 0; i < 3; i++) {
        bNearA = bNearA && std::abs(Channel(pixel, i) - Channel(a, i)) <= nTolerance;
        bNearB = bNearB && std::abs(Channel(pixel, i) - Channel(b, i)) <= nTolerance;
    }
    return bNearA || bNearB;
}

uint32_t Recolour(uint32_t pixel, uint32_t a, uint32_t crNew)
{
    uint32_t out = 0;
    for (int i = 0; i < 3; i++) {
        const int nA = Channel(a, i);
        const double dShare = nA == 0 ? 1.0 : std::min(1.0, (double)Channel(pixel, i) / nA);
        out |= (uint32_t)(int)(Channel(crNew, i) * dShare) << (8 * i);
    }
    return out;
}

size_t ReplaceInRows(uint8_t* pRows, int nWidth, int nHeight, size_t nStride, uint32_t a, uint32_t b, uint32_t crNew)
{
    const int t = Tolerance(a, b);
    size_t nChanged = 0;
    for (int y = 0; y < nHeight; y++) {
        uint8_t* p = pRows + (size_t)y * nStride;
        for (int x = 0; x < nWidth; x++, p += 3) {
            const uint32_t pixel = (uint32_t)p[2] | ((uint32_t)p[1] << 8) | ((uint32_t)p[0] << 16);
            if (!Matches(pixel, a, b, t))
                continue;
            const uint32_t c = Recolour(pixel, a, crNew);
            p[0] = (uint8_t)(c >> 16);
            p[1] = (uint8_t)(c >> 8);
            p[2] = (uint8_t)c;
            nChanged++;
        }
    }
    return nChanged;
}

} // namespace colourreplace
