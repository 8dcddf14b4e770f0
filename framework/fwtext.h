// Text crossing into Windows: GBK (code page 936) <-> UTF-16. The class library converts
// here whatever the system's own code page is, so stored GBK text keeps its meaning.
#pragma once
#include "fwdefs.h"
#include <string>

#define AFX_GBK_CODEPAGE 936

std::wstring AfxGbkToWide(LPCSTR psz, int nLength = -1);
std::string AfxWideToGbk(LPCWSTR pwsz, int nLength = -1);
// Copies src into a buffer of nMax bytes, cut before a character that would not fit
// whole, and terminates it. Returns the bytes copied.
int AfxCopyGbk(LPSTR lpszDest, LPCSTR lpszSrc, int nMax);
