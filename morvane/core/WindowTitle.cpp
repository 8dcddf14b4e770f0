#include "WindowTitle.h"

#include <cstring>

std::string DriverTextOf(const void* pData, size_t nSize)
{
    if (nSize <= kDriverTextSkip)
        return std::string();
    const char* p = static_cast<const char*>(pData) + kDriverTextSkip;
    size_t n = nSize - kDriverTextSkip;
    if (n > kDriverTextMax)
        n = kDriverTextMax;
    const void* zero = std::memchr(p, 0, n);
    return std::string(p, zero ? (size_t)(static_cast<const char*>(zero) - p) : n);
}

std::string MainWindowTitle(const std::string& strProgram, bool bHaveText, const std::string& strText)
{
    return bHaveText ? strProgram + "->" + strText : "\t" + strProgram;
}
