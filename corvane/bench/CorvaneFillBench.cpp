// Times the fabric fill through a grid covering 2000 x 1500 pixels and Start Picking's colour
// count on a 4000 x 3000 picture at tolerance 1, both over the bitmap's bits, and beside the
// count the same scan through one device-context call per pixel. Prints the best of a few runs.
#include "ColorTable.h"
#include "FabricMap.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double Seconds()
{
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return double(t.QuadPart) / double(f.QuadPart);
}

double Best(int nRuns, const std::function<void()>& f)
{
    double best = 1e30;
    for (int i = 0; i < nRuns; i++) {
        const double t0 = Seconds();
        f();
        best = std::min(best, Seconds() - t0);
    }
    return best;
}

// 25 colours that differ in every channel, so none joins another.
uint32_t Stripe(int x, int y)
{
    const uint32_t k = (uint32_t)((x / 250 + (y / 250) * 16) % 25);
    return (k * 10 + 5) | ((k * 10 + 6) << 8) | ((k * 10 + 7) << 16);
}

} // namespace

int main()
{
    // The fill: a 2000 x 1500 grid of 20-pixel cells over a shaded drawing.
    const int W = 2100, H = 1600;
    CGridLattice grid;
    grid.m_rcBound = {50, 50, 2050, 1550};
    grid.SetCellSize(20, 20, 0);
    std::vector<uint32_t> tile((size_t)(2 * W) * (2 * W));
    for (size_t i = 0; i < tile.size(); i++)
        tile[i] = (uint32_t)(i * 2654435761u) & 0xFFFFFF;
    std::vector<uint32_t> drawing((size_t)W * H);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++)
            drawing[(size_t)y * W + x] = ((x + y) % 200 + 30) * 0x010101u;
    std::vector<uint8_t> outline((size_t)W * H, 0);
    for (int y = 50; y < 1550; y++)
        std::fill_n(outline.begin() + (ptrdiff_t)y * W + 50, 2000, (uint8_t)1);
    std::vector<uint32_t> dest;
    const double tFill = Best(3, [&] {
        dest = drawing;
        fabric::Job job;
        job.grid = &grid;
        job.tile = {tile.data(), 2 * W, 2 * W};
        job.dest = {dest.data(), W, H};
        job.src = {drawing.data(), W, H};
        job.outline = {outline.data(), W, H};
        job.nDiaphaneity = 30;
        fabric::MapFabric(job);
    });
    std::printf("fabric fill through a 2000 x 1500 grid (20-pixel cells): %.3f s\n", tFill);

    // Start Picking: 4000 x 3000 at tolerance 1, column by column.
    const int PW = 4000, PH = 3000;
    std::vector<uint32_t> picture((size_t)PW * PH);
    for (int y = 0; y < PH; y++)
        for (int x = 0; x < PW; x++)
            picture[(size_t)y * PW + x] = Stripe(x, y);
    const double T = colortable::MatchLimit(1);
    size_t nColors = 0;
    const double tBits = Best(3, [&] {
        std::vector<uint32_t> table;
        for (int x = 0; x < PW; x++)
            for (int y = 0; y < PH; y++)
                colortable::AddColor(table, picture[(size_t)y * PW + x], T);
        nColors = table.size();
    });
    std::printf("Start Picking on 4000 x 3000 at tolerance 1, from the bits: %.3f s (%u colours)\n", tBits,
                (unsigned)nColors);

    HDC hScreen = GetDC(nullptr);
    HDC hDC = CreateCompatibleDC(hScreen);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = PW;
    bmi.bmiHeader.biHeight = -PH;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBmp = CreateDIBSection(hScreen, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hBmp != nullptr) {
        std::copy(picture.begin(), picture.end(), static_cast<uint32_t*>(pBits));
        HGDIOBJ hOld = SelectObject(hDC, hBmp);
        size_t nPeer = 0;
        const double tPeer = Best(1, [&] {
            std::vector<uint32_t> table;
            for (int x = 0; x < PW; x++)
                for (int y = 0; y < PH; y++)
                    colortable::AddColor(table, GetPixel(hDC, x, y), T);
            nPeer = table.size();
        });
        std::printf("the same through GetPixel per pixel: %.3f s (%u colours)\n", tPeer, (unsigned)nPeer);
        SelectObject(hDC, hOld);
        DeleteObject(hBmp);
    }
    DeleteDC(hDC);
    ReleaseDC(nullptr, hScreen);
    return 0;
}
