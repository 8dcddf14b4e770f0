// Texts to strokes for the piece loader through Velmora.dll, which ships beside the program
// with its fonts folder, and the stroke font draw.fnt read from its file.
#pragma once
#include "PieceGeometry.h"
#include "fw.h"

void VelmoraTextStrokes(const TextStrokeRequest& request, int& nCount, int32_t* xs, int32_t* ys);
// Reads the stroke font at strPath (draw.fnt of the pattern folder) when the load asks for it.
StrokeFontReader StrokeFontFileReader(const CString& strPath);
