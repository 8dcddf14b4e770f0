#include "ExchangeNames.h"

#include "core/gbk.h"

const char kExchangeFolderName[] = "tavotemp";

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Whether the text begins with the exchange folder's name followed by a separator or its end.
bool StartsWithExchangeFolder(const std::string& text)
{
    const size_t n = kExchangePrefixLength - 1;
    return text.size() >= n && gbk::CompareNoCase(text.data(), n, kExchangeFolderName, n) == 0 &&
           (text.size() == n || IsSeparator(text[n]));
}

} // namespace

std::string ExchangeEntryTarget(const std::string& strStored)
{
    if (!StartsWithExchangeFolder(strStored))
        return strStored;
    // The folder's own entry, with or without its trailing separators, names nothing below it.
    size_t at = kExchangePrefixLength - 1;
    if (strStored.find_first_not_of("\\/", at) == std::string::npos)
        return std::string();
    return strStored.substr(kExchangePrefixLength);
}

bool IsArchiveSource(const std::string& strSource)
{
    // "." is no trail byte of a double-byte character: the last one found is a real dot.
    size_t dot = strSource.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = strSource.substr(dot + 1);
    return gbk::CompareNoCase(ext.data(), ext.size(), "zip", 3) == 0;
}

std::string ExportTargetPath(const std::string& strFolder, const std::string& strNodeText)
{
    // The node's text ends in the four characters "(CM)" or "(IN)".
    std::string name = strNodeText.size() > 4 ? strNodeText.substr(0, strNodeText.size() - 4) : std::string();
    return ExportTargetIn(strFolder, name);
}

std::string ExportTargetIn(const std::string& strFolder, const std::string& strName)
{
    bool bDriveRoot = strFolder.size() == 3 && strFolder[1] == ':' && IsSeparator(strFolder[2]);
    return bDriveRoot ? strFolder + strName : strFolder + "\\" + strName;
}

bool IsSameStyleName(const std::string& a, const std::string& b)
{
    return gbk::CompareNoCase(a.data(), a.size(), b.data(), b.size()) == 0;
}

bool IsMarkerSheetName(const std::string& strFileName)
{
    const size_t n = 4; // ".dat"; no trail byte is a dot, so the last four bytes are the extension
    return strFileName.size() >= n && gbk::CompareNoCase(strFileName.data() + strFileName.size() - n, n, ".dat", n) == 0;
}

std::string FolderFilesPattern(const std::string& strFolder)
{
    // A trail byte 0x5C is no backslash: only a last character of one byte counts.
    const char* begin = strFolder.data();
    const char* end = begin + strFolder.size();
    bool bSeparator = false;
    for (const char* p = begin; p < end;) {
        size_t n = gbk::CharLength(p, end);
        bSeparator = n == 1 && IsSeparator(*p);
        p += n;
    }
    return bSeparator ? strFolder + "*.*" : strFolder + "\\*.*";
}
