// The filters and colour adjustments on a 4000 x 3000 24-bit picture, whole and with an
// elliptic selection of about half of it: the median of five runs of each, in ms and in ms
// per megapixel. Built with the project, never run by ctest.
#include "DibLayout.h"
#include "PixelFilters.h"
#include "ProgramRandom.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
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
        {"Brightness", [&](const FilterMap& m) { ColorAdjuster a(adjustBrightness, 120); for (int y = m.m_box.top; y < m.m_box.bottom; y++) a.Run(px.At(m.m_box.left, y), m.Width()); }},
        {"Contrast", [&](const FilterMap& m) { ColorAdjuster a(adjustContrast, 120); for (int y = m.m_box.top; y < m.m_box.bottom; y++) a.Run(px.At(m.m_box.left, y), m.Width()); }},
        {"Tonality", [&](const FilterMap& m) { ColorAdjuster a(adjustHue, 120); for (int y = m.m_box.top; y < m.m_box.bottom; y++) a.Run(px.At(m.m_box.left, y), m.Width()); }},
        {"Saturation", [&](const FilterMap& m) { ColorAdjuster a(adjustSaturation, 120); for (int y = m.m_box.top; y < m.m_box.bottom; y++) a.Run(px.At(m.m_box.left, y), m.Width()); }},
        {"Grayscale 2.0", [&](const FilterMap& m) { ColorAdjuster a(adjustGamma, 0, 2.0f); for (int y = m.m_box.top; y < m.m_box.bottom; y++) a.Run(px.At(m.m_box.left, y), m.Width()); }},
        {"Invert", [&](const FilterMap& m) { ColorAdjuster a(adjustInvert, 0); for (int y = m.m_box.top; y < m.m_box.bottom; y++) a.Run(px.At(m.m_box.left, y), m.Width()); }},
    };
    const double dMegapixels = kWidth * (double)kHeight / 1e6;
    FilterMap whole = Whole(), ellipse = Ellipse();
    for (const Op& op : ops) {
        for (int nSel = 0; nSel < 2; nSel++) {
            std::vector<double> times;
            for (int k = 0; k < 5; k++) {
                auto t0 = std::chrono::steady_clock::now();
                op.run(nSel == 0 ? whole : ellipse);
                times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
            double ms = Median(times);
            printf("%-14s %-8s %8.1f ms %6.1f ms/MP\n", op.name, nSel == 0 ? "whole" : "ellipse", ms, ms / dMegapixels);
        }
    }
    return 0;
}
