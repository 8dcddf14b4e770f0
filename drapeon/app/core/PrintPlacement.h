// Where the captured picture of the view lands on a printed page: the page rectangle of the
// print settings, in printer pixels. Portable.
#pragma once

namespace scene {

struct PrintSettings {
    int nScaleMode;   // 0 screen size in inches, 1 the page's width, 2 screen size x dScale
    int nSideMode;    // 0 centred, 1 at the margins
    double dScale;    // of scale mode 2
    double dLeftCm;   // from the page's left edge, side mode 1
    double dTopCm;    // from the page's top edge, side mode 1
};

struct PrintPage {
    int nWidth, nHeight; // pixels
    int nDpiX, nDpiY;
};

struct PrintTarget {
    int left, top, right, bottom;
};

// Rounds half away from zero.
int RoundHalfAway(double v);

// The target of a picture of picW x picH screen pixels that measured wInch x hInch on the screen.
// False, and nothing to print, for a picture or page without width or height: best fit
// divides by the picture's width and the page's resolution.
bool PlacePrintedPicture(const PrintSettings& s, const PrintPage& page, double wInch, double hInch, int picW, int picH,
                         PrintTarget* pTarget);

} // namespace scene
