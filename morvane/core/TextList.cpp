#include "TextList.h"

std::vector<TextListEntry> ParseTextList(const void* pData, size_t nSize, TextListTail tail)
{
    const unsigned char* p = static_cast<const unsigned char*>(pData);
    std::vector<TextListEntry> entries;
    std::string current;
    bool bStarSeen = false;
    auto complete = [&]() {
        if (!current.empty())
            entries.push_back({current, !bStarSeen});
        current.clear();
    };
    for (size_t i = 0; i < nSize; ++i) {
        unsigned char c = p[i];
        if (c == '\r' || c == '\n')
            complete();
        else if (c == '*')
            bStarSeen = true;
        else if (c != 0)
            current += (char)c;
    }
    if (tail == kTextListKeepTail)
        complete();
    return entries;
}

int CountFirstGroup(const std::vector<TextListEntry>& entries)
{
    int n = 0;
    for (const TextListEntry& e : entries)
        n += e.bFirstGroup ? 1 : 0;
    return n;
}

int PieceFolderNumber(const std::vector<TextListEntry>& entries, size_t nProgram)
{
    int nFolder = -1;
    for (size_t i = 0; i <= nProgram && i < entries.size(); ++i)
        nFolder += entries[i].bFirstGroup ? 1 : 0;
    return nProgram < entries.size() ? nFolder : -1;
}
