// The 70 x 70 thumbnail of a layer in the layer tree: how the window-pixel bounds of its
// outlines are scaled and centred into it. Portable.
#pragma once

const int kThumbnailSide = 70;

struct ThumbnailFit {
    float fScale; // window pixels per thumbnail pixel
    int x0, y0;   // where the bounds' left top lands
};

// The larger of width / 70 and height / 70 as the scale, the drawing centred. Outlines that
// collapse to one point (no width or height) are drawn at scale 1, in the middle.
ThumbnailFit FitThumbnail(int nLeft, int nTop, int nRight, int nBottom);
// A window pixel of the outlines in the thumbnail, truncated.
void ThumbnailPoint(const ThumbnailFit& fit, int nLeft, int nTop, int xw, int yw, int* px, int* py);
