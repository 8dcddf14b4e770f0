#include "fwtext.h"
#include "core/gbk.h"

#include <cstring>

std::wstring AfxGbkToWide(LPCSTR psz, int nLength)
{
    if (psz == nullptr)
        return std::wstring();
    if (nLength < 0)
        nLength = (int)strlen(psz);
    if (nLength == 0)
        return std::wstring();
    int n = MultiByteToWideChar(AFX_GBK_CODEPAGE, 0, psz, nLength, nullptr, 0);
    std::wstring out((size_t)n, L'\0');
    MultiByteToWideChar(AFX_GBK_CODEPAGE, 0, psz, nLength, &out[0], n);
    return out;
}

std::string AfxWideToGbk(LPCWSTR pwsz, int nLength)
{
    if (pwsz == nullptr)
        return std::string();
    if (nLength < 0)
        nLength = (int)wcslen(pwsz);
    if (nLength == 0)
        return std::string();
    int n = WideCharToMultiByte(AFX_GBK_CODEPAGE, 0, pwsz, nLength, nullptr, 0, nullptr, nullptr);
    std::string out((size_t)n, '\0');
    WideCharToMultiByte(AFX_GBK_CODEPAGE, 0, pwsz, nLength, &out[0], n, nullptr, nullptr);
    return out;
}

int AfxCopyGbk(LPSTR lpszDest, LPCSTR lpszSrc, int nMax)
{
    if (lpszDest == nullptr || nMax <= 0)
        return 0;
    size_t len = lpszSrc != nullptr ? strlen(lpszSrc) : 0;
    size_t n = gbk::BoundaryAtOrBefore(lpszSrc, len, (size_t)nMax - 1);
    if (n > 0)
        memcpy(lpszDest, lpszSrc, n);
    lpszDest[n] = '\0';
    return (int)n;
}
