#include "PieceTitles.h"

#include "core/gbk.h"

#include <cstdint>
#include <cstring>

int PiecePairIndex(int nPattern, int nSizes, int nSize)
{
    if (nPattern < 0 || nSizes <= 0 || nSize < 0 || nSize >= nSizes)
        return -1;
    const int64_t n = (int64_t)nPattern * nSizes + nSize;
    return n < kPiecePairs ? (int)n : -1;
}

int PieceTitleIndex(int nPair, int k)
{
    if (nPair < 0 || nPair >= kPiecePairs || k < 0 || k >= kPieceFilesPerPair)
        return -1;
    return nPair * kPieceFilesPerPair + k;
}

bool IsSearchableSizeName(const std::string& strSize)
{
    // Without separators the name is its only part.
    if (strSize.empty() || strSize == "..")
        return false;
    for (size_t i = 0; i < strSize.size();) {
        const size_t n = gbk::CharLength(strSize.data() + i, strSize.data() + strSize.size());
        const unsigned char c = (unsigned char)strSize[i];
        if (n == 1 && (c < 0x20 || strchr("\\/:*?\"<>|", c) != nullptr))
            return false;
        i += n;
    }
    return true;
}

bool PieceTitleOfFile(const std::string& strFileName, const std::string& strSize, std::string& strTitle)
{
    const size_t nSuffix = strSize.size() + 1;
    if (strFileName.size() <= nSuffix)
        return false;
    const size_t nDot = strFileName.size() - nSuffix;
    if (strFileName[nDot] != '.')
        return false;
    // The dot must start a character of its own, not be the second half of one.
    size_t i = 0;
    while (i < nDot)
        i += gbk::CharLength(strFileName.data() + i, strFileName.data() + strFileName.size());
    if (i != nDot)
        return false;
    if (gbk::CompareNoCase(strFileName.data() + nDot + 1, strSize.size(), strSize.data(), strSize.size()) != 0)
        return false;
    strTitle = strFileName.substr(0, nDot);
    return true;
}
