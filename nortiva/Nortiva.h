// Nortiva: device-independent bitmaps in movable global memory blocks. Every HDIB a function
// returns is a new block that belongs to the caller, who frees it with GlobalFree; blocks passed
// in are never freed or changed (except by the two setters). Failures show a box titled
// "Orvenic Error Message" and return 0, null or FALSE.
#pragma once
#include <windows.h>

typedef HGLOBAL HDIB;

// The library's .def file exports the undecorated names with their fixed ordinals.
#ifdef NORTIVA_BUILD
#define NORTIVAAPI extern "C"
#else
#define NORTIVAAPI extern "C" __declspec(dllimport)
#endif
#define DIBAPI WINAPI

NORTIVAAPI HDIB DIBAPI dibConvertDepth(int nFromBits, int nToBits, HDIB hDib);
NORTIVAAPI HDIB DIBAPI dibCopy(HDIB hDib);
NORTIVAAPI HPALETTE DIBAPI dibCreatePalette(HDIB hDib);
NORTIVAAPI HDIB DIBAPI dibCrop(HDIB hDib, int x, int y, int nWidth, int nHeight);
NORTIVAAPI HDIB DIBAPI dibDDBToDIB(HBITMAP hBitmap, HPALETTE hPal, int nBitCount, int nCompression);
NORTIVAAPI HBITMAP DIBAPI dibDIBToDDB(HDIB hDib, HPALETTE hPal);
NORTIVAAPI BOOL DIBAPI dibDraw(HDC hDC, HDIB hDib, HPALETTE hPal, int x, int y);
NORTIVAAPI BOOL DIBAPI dibDrawDDB(HDC hDC, HBITMAP hBitmap, HPALETTE hPal, int x, int y);
NORTIVAAPI int DIBAPI dibGetBitPerPixel(HDIB hDib);
NORTIVAAPI LPVOID DIBAPI dibGetBits(LPVOID lpHeader);
NORTIVAAPI int DIBAPI dibGetColorsInPalette(LPVOID lpHeader);
NORTIVAAPI int DIBAPI dibGetHeight(HDIB hDib);
NORTIVAAPI int DIBAPI dibGetWidth(HDIB hDib);
NORTIVAAPI int DIBAPI dibGetXPelsPerMeter(HDIB hDib);
NORTIVAAPI int DIBAPI dibGetYPelsPerMeter(HDIB hDib);
NORTIVAAPI HDIB DIBAPI dibGray(HDIB hDib);
NORTIVAAPI HDIB DIBAPI dibRLEtoDIB(HDIB hDib);
NORTIVAAPI HDIB DIBAPI dibRead(LPCSTR lpszFile);
NORTIVAAPI HDIB DIBAPI dibReduceColors(HDIB hDib, int nBits, int nFlags);
NORTIVAAPI BOOL DIBAPI dibSetXPelsPerMeter(HDIB hDib, int nValue);
NORTIVAAPI BOOL DIBAPI dibSetYPelsPerMeter(HDIB hDib, int nValue);
NORTIVAAPI HDIB DIBAPI dibSmallSize(HDIB hDib);
NORTIVAAPI BOOL DIBAPI dibStretch(HDC hDC, HDIB hDib, HPALETTE hPal, int x, int y, int nWidth, int nHeight);
NORTIVAAPI BOOL DIBAPI dibStretchDDB(HDC hDC, HBITMAP hBitmap, HPALETTE hPal, int x, int y, int nWidth, int nHeight);
NORTIVAAPI BOOL DIBAPI dibWriteBMP(LPCSTR lpszFile, HDIB hDib);
NORTIVAAPI BOOL DIBAPI dibWriteJPG(LPCSTR lpszFile, HDIB hDib, int nQuality, BOOL bGrey);
