// Resampling of device-dependent bitmaps by area averaging; the fabric texture build scales
// its pictures with it.
#pragma once
#include "fw.h"

#include "Resample.h"

// A new screen-compatible bitmap of the size holding the source resampled (ResampleRgb24); null
// for a size beyond kRgbMaxSide or a bitmap that cannot be read or made. The caller deletes
// both bitmaps.
HBITMAP ResizeBitmap(HBITMAP hSource, int nWidth, int nHeight);
