// Entries of the style index style.set, the type list Styles.set and the marker catalogue
// marker.set as the section reads give them ("key=value" lines), and the folders they lead to.
//
// Portable: no Windows headers.
#pragma once
#include <string>

// The key of a "key=value" line: the text before its first "=" (the whole line without one).
std::string SectionLineKey(const std::string& strLine);
// The value: the text after the first "=", empty without one.
std::string SectionLineValue(const std::string& strLine);

// The folder number of a style.set or marker.set value: the text before its first comma.
// Only decimal digits make a folder number; anything else, like a missing entry, gives the
// empty text, so a damaged entry never names a folder outside the numbered ones, nor the
// pattern folder itself.
std::string FolderNumberOfEntry(const std::string& strValue);

// A marker of marker.set: "<name>=<folder number>,<sheet count>".
struct MarkerEntry {
    std::string strName;
    std::string strFolderNumber; // empty when the value names no folder
    int nSheets;                 // 0 to kMaxMarkerSheets
};
// A damaged count must not make the tree list millions of sheets.
constexpr int kMaxMarkerSheets = 1000;
MarkerEntry ParseMarkerLine(const std::string& strLine);

// The marker root of a pattern folder: the "mark" folder of the same number beside it in the
// data root (X:\Tavo\pat3 gives X:\Tavo\mark3, whatever the data root's length). Empty when
// the pattern folder does not lie in the data root.
std::string MarkerRootOf(const std::string& strPatternFolder, const std::string& strDataRoot);

// Whether any entry of the INI text (style.set or marker.set) names folder number strNumber,
// its value cut at the first comma. Section "Set" holds the counter "Sum", no folder.
bool EntriesNameFolder(const char* pData, size_t nSize, const std::string& strNumber);
