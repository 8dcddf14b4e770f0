// Packed device-independent bitmaps (HDIB): a movable global memory block holding a
// BITMAPINFOHEADER (or an old 12-byte core header), the colour table and bottom-up rows
// padded to 4 bytes, without a file header. The block's owner frees it with GlobalFree.
//
// Drawing takes the class library's palette object; the conversions take palette handles.
#pragma once
#include "fw.h"
#include "DibLayout.h"

typedef HGLOBAL HDIB;

// Draws the source rectangle of the bitmap into the destination rectangle: a plain copy
// when both have the same size, else stretched. pPal, when it holds a palette, is selected
// as a background palette for the call.
BOOL DibDraw(HDC hDC, LPRECT lpDCRect, HDIB hDib, LPRECT lpDIBRect, CPalette* pPal);
// Makes a palette of the colour table in *pPal, which holds none yet; FALSE for a bitmap
// without a table.
BOOL DibCreatePalette(HDIB hDib, CPalette* pPal);
// Queries on the locked block.
LPSTR DibFindBits(LPSTR lpbi);
DWORD DibGetWidth(LPSTR lpbi);
DWORD DibGetHeight(LPSTR lpbi);
WORD DibPaletteSize(LPSTR lpbi);
WORD DibNumColors(LPSTR lpbi);
// A new movable block with the same bytes, or null.
HGLOBAL GlobalCopyHandle(HGLOBAL h);
// Writes a BMP file (14-byte file header, then the block); a CFileException of a write
// reaches the caller.
BOOL DibWriteFile(HDIB hDib, CFile& file);
// Reads a BMP file from the start of an open file into a new block, or null. The block
// is 14 bytes longer than the packed bitmap it holds.
HDIB DibReadFile(CFile& file);
// Device-dependent bitmap <-> packed bitmap, through the screen DC. DibToDdb tells a failure
// in a box worded by the program (IDS_DIB_NO_BITMAP, DibResource.h).
HDIB DdbToDib(HBITMAP hBitmap, HPALETTE hPal);
HBITMAP DibToDdb(HDIB hDib, HPALETTE hPal);
void DibInitHeader(BITMAPINFOHEADER* lpbi, DWORD dwWidth, DWORD dwHeight, int nBits);

// TRUE when the block holds a sound packed bitmap (DibLayout.h), with its layout.
BOOL DibCheckBlock(HDIB hDib, CDibLayout* pLayout = nullptr);
