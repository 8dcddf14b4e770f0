// The program-wide size table buffer: the 82000-byte body of the last size table read, in the
// current form (100 rows of 41 cells of 20 bytes), shared by every part that reads a style's
// sizes.
#pragma once
#include "SizeTable.h"
#include "fw.h"

CSizeTableBlock& SizeTableBuffer();

// Reads size.d into the buffer, widening a table of the older form. The buffer is cleared
// first, so a file that does not open, or is not a whole table of either form, leaves no
// sizes behind, least of all the previous style's. 1 when a table was read, else 0.
int ReadSizeTableBuffer(LPCTSTR lpszPath);
