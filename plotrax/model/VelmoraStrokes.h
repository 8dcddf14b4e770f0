// Texts to strokes for the piece loader through Velmora.dll, which ships beside the program
// with its fonts folder.
#pragma once
#include "PieceGeometry.h"

void VelmoraTextStrokes(const TextStrokeRequest& request, int& nCount, int32_t* xs, int32_t* ys);
