// How a brush looks in the brush panel's cells and in the Brush Option preview: a round brush
// as a hard black disc or a disc fading to the panel grey, a bitmap brush as its file scaled
// by its size and turned by its angle.
#pragma once
#include "BrushEntry.h"
#include "DibImage.h"

enum BrushPictureResult {
    brushPictureNone,      // no file named
    brushPictureOk,
    brushPictureUnreadable, // missing, or not a sound picture
    brushPictureFailed      // the scaling or the turn could not be made
};

// The picture of a bitmap brush, scaled and turned, as 24 bits.
BrushPictureResult MakeBrushPicture(const BrushEntry& brush, CDibImage* pImage);

// Until the image object has its own geometric operations, the brushes carry the two they
// need. Both work on 24-bit pictures and keep the picture when they fail.
//   Scale: nearest-pixel resampling to round(fx x W) by round(fy x H).
//   Rotate: turned about the centre by the angle in degrees counterclockwise, the canvas
//   grown to hold the turned picture and its new corners white.
BOOL ScaleBrushImage(CDibImage* pImage, float fx, float fy);
BOOL RotateBrushImage(CDibImage* pImage, float fAngle);
// Any picture as a 24-bit one.
BOOL ToTrueColor(CDibImage* pImage);

// A disc of diameter o around (cx, cy): solid black at rigidity 100, else black within the
// hard radius and fading linearly to the scroll-bar grey at its rim.
void DrawRoundDab(CDC* pDC, int cx, int cy, int o, int nRigidity);

// The text drawn where a brush file cannot be read.
extern const char kBrushUnreadableText[];
extern const char kBrushFailedText[];
