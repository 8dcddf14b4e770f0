#include "StyleNames.h"

#include "core/gbk.h"

#include <cstring>

namespace {

// These bytes end up in INI keys and sections, paths and the size program's parameter.
const char kForbiddenBytes[] = " !&*,./:<=>?[\\]|";

// Full-width enumeration comma, full stop, dash, right angle bracket, left double angle
// bracket, exclamation mark, comma, colon and question mark.
const unsigned char kForbiddenPairs[][2] = {
    {0xA1, 0xA2}, {0xA1, 0xA3}, {0xA1, 0xAA}, {0xA1, 0xB5}, {0xA1, 0xB6},
    {0xA3, 0xA1}, {0xA3, 0xAC}, {0xA3, 0xBA}, {0xA3, 0xBF},
};

} // namespace

int HasForbiddenChars(const char* lpszName)
{
    for (const unsigned char* p = (const unsigned char*)lpszName; *p; ++p) {
        if (std::strchr(kForbiddenBytes, *p) != nullptr)
            return 1;
        for (const unsigned char* pair : kForbiddenPairs)
            if (p[0] == pair[0] && p[1] == pair[1])
                return 1;
    }
    return 0;
}

int HasPrefix(const char* lpszText, const char* lpszPrefix)
{
    size_t n = std::strlen(lpszPrefix);
    return n != 0 && std::strncmp(lpszText, lpszPrefix, n) == 0 ? 1 : 0;
}

int IsPlainFileName(const char* lpszName)
{
    const size_t n = std::strlen(lpszName);
    if (n == 0 || std::strcmp(lpszName, ".") == 0 || std::strcmp(lpszName, "..") == 0)
        return 0;
    for (const char* p = lpszName; p < lpszName + n;) {
        size_t nChar = gbk::CharLength(p, lpszName + n);
        if (nChar == 1 && (*p == '\\' || *p == '/' || *p == ':'))
            return 0;
        p += nChar;
    }
    return 1;
}
