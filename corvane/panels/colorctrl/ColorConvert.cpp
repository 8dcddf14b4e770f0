#include "ColorConvert.h"

#include <climits>
#include <cmath>

namespace {
const double kEpsilon = 0.00001;
const double kByteToFraction = 0.00392156862745098; // 1 / 255
} // namespace

void HsvToRgb(double h, double s, double v, double* r, double* g, double* b)
{
    if (std::fabs(s) <= kEpsilon) {
        *r = *g = *b = v;
        return;
    }
    if (std::fabs(h - 360.0) <= kEpsilon)
        h = 0.0;
    // A hue outside one turn (a point dragged past a field's edge) is taken round the circle,
    // so that every path sets the three outputs.
    if (!(h >= 0.0 && h < 360.0)) {
        h = std::isfinite(h) ? std::fmod(h, 360.0) : 0.0;
        if (h < 0.0)
            h += 360.0;
        if (h >= 360.0)
            h = 0.0;
    }
    double x = h / 60.0;
    int i = (int)std::floor(x);
    if (i > 5)
        i = 5;
    double f = x - i;
    double p = v * (1.0 - s), q = v * (1.0 - s * f), t = v * (1.0 - s * (1.0 - f));
    switch (i) {
    case 0: *r = v; *g = t; *b = p; break;
    case 1: *r = q; *g = v; *b = p; break;
    case 2: *r = p; *g = v; *b = t; break;
    case 3: *r = p; *g = q; *b = v; break;
    case 4: *r = t; *g = p; *b = v; break;
    default: *r = v; *g = p; *b = q; break;
    }
}

void RgbToHsv(double r, double g, double b, double* h, double* s, double* v)
{
    double max = std::fmax(r, std::fmax(g, b)), min = std::fmin(r, std::fmin(g, b));
    *v = max;
    *s = std::fabs(max) > kEpsilon ? (max - min) / max : 0.0;
    if (std::fabs(max - min) < kEpsilon)
        *s = 0.0;
    if (std::fabs(*s) <= kEpsilon) {
        *h = 0.0;
        return;
    }
    double d = max - min;
    if (std::fabs(r - max) <= kEpsilon)
        *h = (g - b) / d;
    else if (std::fabs(g - max) <= kEpsilon)
        *h = 2.0 + (b - r) / d;
    else
        *h = 4.0 + (r - g) / d;
    *h *= 60.0;
    if (*h < 0.0)
        *h += 360.0;
}

int TruncToInt(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= (double)INT_MAX)
        return INT_MAX;
    if (x <= (double)INT_MIN)
        return INT_MIN;
    return (int)x;
}

int RoundToInt(double x) { return TruncToInt(x >= 0.0 ? x + 0.5 : x - 0.5); }

void RgbBytesToHsv(int r, int g, int b, int* h, int* s, int* v)
{
    double dh, ds, dv;
    RgbToHsv(r * kByteToFraction, g * kByteToFraction, b * kByteToFraction, &dh, &ds, &dv);
    *h = TruncToInt(dh);
    *s = TruncToInt(ds * 100.0);
    *v = TruncToInt(dv * 100.0);
}

void HsvFractionsToRgbBytes(double h, double s, double v, int* r, int* g, int* b)
{
    double dr, dg, db;
    HsvToRgb(h, s, v, &dr, &dg, &db);
    *r = TruncToInt(dr * 255.0);
    *g = TruncToInt(dg * 255.0);
    *b = TruncToInt(db * 255.0);
}

void HsvToRgbBytes(int h, int s, int v, int* r, int* g, int* b) { HsvFractionsToRgbBytes(h, s * 0.01, v * 0.01, r, g, b); }
