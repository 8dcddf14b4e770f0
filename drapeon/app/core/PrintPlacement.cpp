#include "core/PrintPlacement.h"

#include <cmath>

namespace scene {

int RoundHalfAway(double v) { return (int)std::round(v); }

bool PlacePrintedPicture(const PrintSettings& s, const PrintPage& page, double wInch, double hInch, int picW, int picH,
                         PrintTarget* pTarget)
{
    if (picW <= 0 || picH <= 0 || page.nWidth <= 0 || page.nHeight <= 0 || page.nDpiX <= 0 || page.nDpiY <= 0)
        return false;
    const double dx = page.nDpiX, dy = page.nDpiY;
    const double perCm = 1.0 / 2.54;
    PrintTarget t = {};
    if (s.nScaleMode == 1) {
        t.left = 0;
        t.top = 0;
        t.right = page.nWidth;
        t.bottom = RoundHalfAway(picH * dy * page.nWidth / (picW * dx));
    } else {
        const double factor = s.nScaleMode == 2 ? s.dScale : 1.0;
        const double w = dx * wInch * factor, h = dy * hInch * factor;
        if (s.nSideMode == 1) {
            t.left = RoundHalfAway(s.dLeftCm * dx * perCm);
            t.top = RoundHalfAway(s.dTopCm * dy * perCm);
        } else {
            t.left = RoundHalfAway((page.nWidth - w) / 2);
            t.top = RoundHalfAway((page.nHeight - h) / 2);
        }
        t.right = t.left + RoundHalfAway(w);
        t.bottom = t.top + RoundHalfAway(h);
    }
    *pTarget = t;
    return true;
}

} // namespace scene
