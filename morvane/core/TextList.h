// Text lists of the style database (banxi.nam, ban.nam, style.nam, partname.sys and the
// other name lists): GBK text, one entry per line. A CR or an LF ends an entry, empty entries
// are skipped and NUL bytes are ignored. A "*" anywhere splits the list in two groups; it
// belongs to no entry.
//
// Portable: no Windows headers.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct TextListEntry {
    std::string strText;
    bool bFirstGroup; // completed before the first "*"
};

enum TextListTail {
    kTextListKeepTail, // text after the last line end is an entry too
    kTextListDropTail, // only a line end completes an entry (the database tree's reading)
};

std::vector<TextListEntry> ParseTextList(const void* pData, size_t nSize, TextListTail tail);

// The entries completed before the first "*".
int CountFirstGroup(const std::vector<TextListEntry>& entries);

// The piece folder P<n> of the program at position nProgram (from 0) among the entries: the
// entries of the first group number the folders, and a program after the "*" shares the
// folder of the first group's last one. -1 when no entry of the first group comes before it.
int PieceFolderNumber(const std::vector<TextListEntry>& entries, size_t nProgram);
