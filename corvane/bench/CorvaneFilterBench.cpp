// The filters and colour adjustments on a 4000 x 3000 24-bit picture, whole and with an
// elliptic selection of about half of it: the median of five runs of each, in ms and in ms
// per megapixel; and Blur's whole command, from the screen bitmap and back. Built with the
// project, never run by ctest.
#include "DibImage.h"
#include "DibLayout.h"
#include "ImageFilter.h"
#include "PixelFilters.h"
#include "ProgramRandom.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {
const int kWidth = 4000, kHeight = 3000;

FilterMap Whole()
{
    FilterMap map;
    map.Reset(GeoRect{0, 0, kWidth, kHeight});
    map.Include(GeoRect{0, 0, kWidth, kHeight});
    return map;
}

// An ellipse of pi/4 of its box; a box of 0.8 x 0.8 of the picture gives about half of it.
FilterMap Ellipse()
{
    GeoRect box = {kWidth / 10, kHeight / 10, kWidth * 9 / 10, kHeight * 9 / 10};
    FilterMap map;
    map.Reset(box);
    double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    double rx = (box.right - box.left) / 2.0, ry = (box.bottom - box.top) / 2.0;
    for (int y = box.top; y < box.bottom; y++) {
        double t = (y + 0.5 - cy) / ry;
        double half = rx * std::sqrt(std::max(0.0, 1 - t * t));
        map.Include(GeoRect{(int)(cx - half), y, (int)(cx + half), y + 1});
    }
    return map;
}

// An adjustment over the selected runs of each row, as the image walks the region's rectangles.
void Adjust(const GeoPixels& px, const FilterMap& m, const ColorAdjuster& a)
{
    for (int i = 0; i < m.Height(); i++) {
        const uint8_t* pIn = m.m_in.data() + (size_t)i * m.Width();
        for (int j = 0; j < m.Width();) {
            if (!pIn[j]) {
                j++;
                continue;
            }
            int nEnd = j;
            while (nEnd < m.Width() && pIn[nEnd])
                nEnd++;
            a.Run(px.At(m.m_box.left + j, m.m_box.top + i), nEnd - j);
            j = nEnd;
        }
    }
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main()
{
    int nStride = (int)DibStride(kWidth, 24);
    std::vector<uint8_t> bytes((size_t)nStride * kHeight);
    for (size_t n = 0; n < bytes.size(); n++)
        bytes[n] = (uint8_t)(n * 2654435761u >> 24);
    GeoPixels px = {bytes.data(), kWidth, kHeight, nStride, 3};
    struct Op {
        const char* name;
        std::function<void(const FilterMap&)> run;
    } ops[] = {
        {"Blur", [&](const FilterMap& m) { ApplyConvolution(px, m, BlurKernel()); }},
        {"Sharpen more", [&](const FilterMap& m) { ApplyConvolution(px, m, SharpenMoreKernel()); }},
        {"Sharpen", [&](const FilterMap& m) { ApplyMedian(px, m); }},
        {"Check Edges", [&](const FilterMap& m) { ApplyEdges(px, m); }},
        {"Yawp 50", [&](const FilterMap& m) { ApplyNoise(px, m, 50, ProgramRandom); }},
        {"Brightness", [&](const FilterMap& m) { Adjust(px, m, ColorAdjuster(adjustBrightness, 120)); }},
        {"Contrast", [&](const FilterMap& m) { Adjust(px, m, ColorAdjuster(adjustContrast, 120)); }},
        {"Tonality", [&](const FilterMap& m) { Adjust(px, m, ColorAdjuster(adjustHue, 120)); }},
        {"Saturation", [&](const FilterMap& m) { Adjust(px, m, ColorAdjuster(adjustSaturation, 120)); }},
        {"Grayscale 2.0", [&](const FilterMap& m) { Adjust(px, m, ColorAdjuster(adjustGamma, 0, 2.0f)); }},
        {"Invert", [&](const FilterMap& m) { Adjust(px, m, ColorAdjuster(adjustInvert, 0)); }},
    };
    const double dMegapixels = kWidth * (double)kHeight / 1e6;
    auto report = [&](const char* pszName, const char* pszSel, const std::function<void()>& run, int nRuns = 5) {
        std::vector<double> times;
        for (int k = 0; k < nRuns; k++) {
            auto t0 = std::chrono::steady_clock::now();
            run();
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        double ms = Median(times);
        printf("%-14s %-8s %8.1f ms %6.1f ms/MP\n", pszName, pszSel, ms, ms / dMegapixels);
    };
    FilterMap whole = Whole(), ellipse = Ellipse();
    for (const Op& op : ops) {
        report(op.name, "whole", [&] { op.run(whole); });
        report(op.name, "ellipse", [&] { op.run(ellipse); });
    }
    // Blur's peers: the kernel as a list of taps (any kernel's path), and the plain filter
    // object asked pixel by pixel (one run).
    const FilterKernel taps = BlurKernel();
    report("Blur, taps", "whole", [&] { ApplyConvolution(px, whole, taps); });
    report("Blur, taps", "ellipse", [&] { ApplyConvolution(px, ellipse, taps); });
    {
        CDibImage image;
        std::vector<uint8_t> packed(sizeof(BITMAPINFOHEADER) + bytes.size());
        BITMAPINFOHEADER header = {sizeof(BITMAPINFOHEADER), kWidth, kHeight, 1, 24, BI_RGB, (DWORD)bytes.size(), 0, 0, 0, 0};
        memcpy(packed.data(), &header, sizeof(header));
        memcpy(packed.data() + sizeof(header), bytes.data(), bytes.size());
        HGLOBAL hDib = GlobalAlloc(GMEM_MOVEABLE, packed.size());
        if (hDib != nullptr) {
            memcpy(GlobalLock(hDib), packed.data(), packed.size());
            GlobalUnlock(hDib);
        }
        CConvolution7x7 blur;
        const int rows[3][3] = {{1, 4, 1}, {4, -4, 4}, {1, 4, 1}};
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                blur.m_nWeights[(dx + 3) * 7 + (dy + 3)] = rows[dy + 1][dx + 1];
        blur.m_nDivisor = 16;
        if (image.Attach(hDib))
            report("Blur, plain", "whole", [&] { image.ApplyFilter(blur); }, 1);
    }

    // Blur's whole command as the view runs it: the screen bitmap to a packed bitmap, the
    // filter, and back to a screen bitmap.
    BITMAPINFO bi = {};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, kHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    HDC hScreen = GetDC(nullptr);
    HBITMAP hPicture = CreateCompatibleBitmap(hScreen, kWidth, kHeight);
    SetDIBits(hScreen, hPicture, 0, kHeight, bytes.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, hScreen);
    report("Blur command", "whole", [&] {
        CDibImage image;
        if (image.Attach(DdbToDib(hPicture, nullptr)) && image.Blur()) {
            if (HBITMAP hNew = DibToDdb(image.m_hDib, nullptr)) {
                DeleteObject(hPicture);
                hPicture = hNew;
            }
        }
    });
    DeleteObject(hPicture);
    return 0;
}
