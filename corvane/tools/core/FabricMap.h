// Fabric filling through a grid, over pixel buffers: the lightness figures of the drawing,
// the bilinear mapping of every lattice cell of the tiled fabric, the gradient between
// successive mapped pixels and the filling of the pixels no mapping reached. Every channel
// is treated alike, so the byte order of the 32-bit pixels does not matter. Portable.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "GridLattice.h"

namespace fabric {

// A 32-bit picture, rows top down. Reads outside it give white, writes outside are dropped.
struct Pixels {
    uint32_t* p = nullptr;
    int w = 0, h = 0;
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    uint32_t Get(int x, int y) const { return Inside(x, y) ? p[(size_t)y * w + x] & 0xFFFFFF : 0xFFFFFF; }
    void Set(int x, int y, uint32_t c) {
        if (Inside(x, y))
            p[(size_t)y * w + x] = c & 0xFFFFFF;
    }
};

// One byte per picture pixel, non-zero inside; points outside the mask count as outside.
struct Mask {
    const uint8_t* p = nullptr;
    int w = 0, h = 0;
    bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && p[(size_t)y * w + x] != 0; }
};

struct Light {
    int nMin = 255, nMax = 0, nRef = 0;
};

// L = (max + min) / 2 of the channels.
int Lightness(uint32_t c);
// Over the rectangle's pixels in the outline and not pure white.
Light MeasureLight(const Pixels& img, const Mask& outline, int x0, int y0, int x1, int y1);
// What the drawing's lightness adds to every channel of the fabric colour; no shading when
// the drawing has no non-white pixel, and none where the reference lightness is 0.
int ShadeOffset(const Light& light, int nLightness, int nDiaphaneity);
uint32_t Shade(uint32_t crFabric, int nOffset);

// The fill area: twice the lattice's extents around the middle of the box, its top left
// raised to 0.
struct Area {
    int x0, y0, x1, y1;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
};
Area FillArea(const CGridLattice& grid);

// The points Win32's line stepping yields from (x0, y0) towards (x1, y1), end excluded.
void StepLine(int x0, int y0, int x1, int y1, const std::function<void(int, int)>& f);

struct Job {
    const CGridLattice* grid = nullptr;
    Pixels tile;           // the tiled fabric
    Pixels dest;           // the picture being filled
    Pixels src;            // a copy of the picture before the fill: the shading source
    Mask outline;          // the outline's region less the nested grids
    const Mask* clip = nullptr; // the selection, when there is one: nothing outside it changes
    int nDiaphaneity = 0;
    // Called with the range first (step < 0 means "set range to n"), then once per step.
    std::function<void(int64_t nRange)> onRange;
    std::function<void()> onStep;
};

// The whole mapping; returns the lightness figures used.
Light MapFabric(Job& job);

} // namespace fabric
