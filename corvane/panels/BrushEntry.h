// One brush of the brush panel: a round brush of a diameter, or a bitmap brush file drawn at
// a percentage of its size. The painting tools read it at the start of every stroke.
#pragma once
#include "fw.h"

struct BrushEntry {
    int nKind;          // 0 round, 1 bitmap
    CString strBitmap;  // the bitmap brush file; empty for round brushes
    int nSize;          // round: diameter in pixels (1..76); bitmap: percent of the picture (1..300)
    int nRigidity;      // percent of the radius painted at full strength
    int nClearance;     // dab spacing in percent of the brush width (1..200)
    int nAngle;         // degrees counterclockwise; turns bitmap brushes
    int nRoundness;     // percent ratio of the tip's minor to major axis
};

const int kRoundBrushMaxSize = 76;
const int kBitmapBrushMaxSize = 300;
