// A picture file read into a movable global memory block, as the loader and the scanner
// stand-ins hand them out.
#pragma once
#include "fw.h"
#include "ImageReader.h"

// Reads the file at the GBK path as pFormat (null: the format its first bytes announce)
// into a new block holding the whole BMP file image, or, with bPacked, the packed bitmap
// without its 14-byte file header. Null when the file is missing, damaged or unsupported.
HGLOBAL ImageReadFileToGlobal(LPCSTR lpszPath, const ImageFormat* pFormat, bool bPacked);
