#include "StyleIndex.h"

#include "core/ProfileFile.h"
#include "core/gbk.h"

#include <cstdlib>

std::string SectionLineKey(const std::string& strLine)
{
    return strLine.substr(0, strLine.find('='));
}

std::string SectionLineValue(const std::string& strLine)
{
    size_t n = strLine.find('=');
    return n == std::string::npos ? std::string() : strLine.substr(n + 1);
}

std::string FolderNumberOfEntry(const std::string& strValue)
{
    std::string number = strValue.substr(0, strValue.find(','));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return std::string();
    return number;
}

MarkerEntry ParseMarkerLine(const std::string& strLine)
{
    MarkerEntry entry;
    entry.strName = SectionLineKey(strLine);
    std::string value = SectionLineValue(strLine);
    entry.strFolderNumber = FolderNumberOfEntry(value);
    size_t comma = value.find(',');
    long n = comma == std::string::npos ? 0 : std::strtol(value.c_str() + comma + 1, nullptr, 10);
    entry.nSheets = n < 0 ? 0 : n > kMaxMarkerSheets ? kMaxMarkerSheets : (int)n;
    return entry;
}

std::string MarkerRootOf(const std::string& strPatternFolder, const std::string& strDataRoot)
{
    std::string prefix = strDataRoot + "\\pat";
    if (strDataRoot.empty() || strPatternFolder.size() < prefix.size() ||
        gbk::CompareNoCase(strPatternFolder.data(), prefix.size(), prefix.data(), prefix.size()) != 0)
        return std::string();
    return strDataRoot + "\\mark" + strPatternFolder.substr(prefix.size());
}

bool EntriesNameFolder(const char* pData, size_t nSize, const std::string& strNumber)
{
    if (strNumber.empty())
        return false;
    ini::ProfileDoc doc;
    doc.Parse(pData, nSize);
    for (const std::string& section : doc.SectionNames()) {
        if (gbk::CompareNoCase(section.data(), section.size(), "Set", 3) == 0)
            continue;
        for (const std::string& entry : doc.SectionEntries(section))
            if (FolderNumberOfEntry(SectionLineValue(entry)) == strNumber)
                return true;
    }
    return false;
}
