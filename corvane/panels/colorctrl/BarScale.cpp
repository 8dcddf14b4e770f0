#include "BarScale.h"

#include "ColorConvert.h"

namespace colourbar {

int Maximum(int nMode) { return nMode <= 3 ? 255 : nMode == 4 ? 360 : 100; }

int ValueAt(int nMode, int i, int nLength, bool bExactEnd)
{
    if (bExactEnd && i == nLength)
        return Maximum(nMode);
    const double dStep = Maximum(nMode) / (double)nLength;
    return TruncToInt(i * dStep);
}

int StepOf(int nMode, int nValue, int nLength)
{
    const double dStep = Maximum(nMode) / (double)nLength;
    return TruncToInt(nValue / dStep);
}

int& Component(int nMode, Components& c)
{
    switch (nMode) {
    case 1: return c.r;
    case 2: return c.g;
    case 3: return c.b;
    case 4: return c.h;
    case 5: return c.s;
    default: return c.v;
    }
}

void Take(int nMode, int nValue, Components& c)
{
    Component(nMode, c) = nValue;
    if (nMode <= 3)
        RgbBytesToHsv(c.r, c.g, c.b, &c.h, &c.s, &c.v);
    else
        HsvToRgbBytes(c.h, c.s, c.v, &c.r, &c.g, &c.b);
}

uint32_t StepColour(int nMode, int i, int nLength, bool bExactEnd, const Components& c)
{
    const int n = ValueAt(nMode, i, nLength, bExactEnd);
    int r = c.r, g = c.g, b = c.b;
    switch (nMode) {
    case 1: r = n; break;
    case 2: g = n; break;
    case 3: b = n; break;
    case 4: HsvFractionsToRgbBytes(n, 1.0, 1.0, &r, &g, &b); break;
    case 5: HsvFractionsToRgbBytes(c.h, n * 0.01, c.v > 34 ? c.v * 0.01 : 0.34, &r, &g, &b); break;
    default: HsvFractionsToRgbBytes(c.h, c.s * 0.01, n * 0.01, &r, &g, &b); break;
    }
    return (uint32_t)(r & 0xFF) | ((uint32_t)(g & 0xFF) << 8) | ((uint32_t)(b & 0xFF) << 16);
}

} // namespace colourbar
