// The 112 colours of the swatch page, one table for the whole program, and their file
// SwatchColor.dat in the user's pattern folder: the 448 bytes of the table, entry 0 first.
#pragma once
#include "fw.h"

const int kSwatchColumns = 14;
const int kSwatchRows = 8;
const int kSwatchCount = kSwatchColumns * kSwatchRows;
const int kSwatchFileBytes = kSwatchCount * 4;

// Entry k is the cell of column k / 8 and row k % 8: bytes blue, green, red and a fourth
// byte that the program never changes.
extern RGBQUAD g_aSwatchColors[kSwatchCount];

inline int SwatchIndex(int nColumn, int nRow) { return nColumn * kSwatchRows + nRow; }
COLORREF SwatchColor(int nIndex);
// Keeps the fourth byte.
void SetSwatchColor(int nIndex, COLORREF cr);
// The built-in table, as a fresh start without a file has it.
void ResetSwatchColors();

CString SwatchFilePath();
// Reads up to 448 bytes over the table; a short file replaces only the entries it covers,
// a missing one none. FALSE when the file cannot be read.
BOOL LoadSwatchColors(LPCTSTR lpszPath);
// Written beside the file and moved over it, so a failed write keeps the user's swatches.
BOOL SaveSwatchColors(LPCTSTR lpszPath);
