#include "SectionText.h"

#include "StyleIndex.h"

std::vector<std::string> CutSectionLines(const ini::ProfileDoc& doc, const std::string& strSection, size_t nBuffer)
{
    std::vector<char> buffer(nBuffer);
    size_t n = ini::CopyList(doc.SectionEntries(strSection), buffer.data(), buffer.size());
    std::vector<std::string> lines;
    for (size_t i = 0; i < n && buffer[i] != '\0';) {
        std::string line(&buffer[i]);
        i += line.size() + 1;
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> CutSectionKeys(const ini::ProfileDoc& doc, const std::string& strSection, size_t nBuffer)
{
    std::vector<std::string> keys;
    for (const std::string& line : CutSectionLines(doc, strSection, nBuffer))
        keys.push_back(SectionLineKey(line));
    return keys;
}

ini::ProfileDoc ParsedProfile(const std::string& strBytes)
{
    ini::ProfileDoc doc;
    doc.Parse(strBytes.data(), strBytes.size());
    return doc;
}
