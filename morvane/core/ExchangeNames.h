// The names of style and marker export and import: where an exported archive goes, which
// sources are archives, which names inside an archive land where, which files are marker sheets,
// and when two style or marker names are the same. Names are GBK.
//
// Portable: no Windows headers.
#pragma once
#include <string>

// Every archive is packed from and unpacked through this folder on drive c:, so its entries
// are stored as "tavotemp/..." and other installations expect exactly that prefix.
extern const char kExchangeFolderName[];    // "tavotemp"
constexpr size_t kExchangePrefixLength = 9; // the name and its separator

// Where an entry stored under strStored lands below the new style folder: the name without
// the exchange prefix ("tavotemp\", any letter case, either separator) when it has one, else
// the whole name. Empty for the exchange folder's own entry, which is skipped.
std::string ExchangeEntryTarget(const std::string& strStored);

// Whether an import source names an archive: the text after its last "." is "zip" in any
// letter case.
bool IsArchiveSource(const std::string& strSource);

// The export target of the style shown as strNodeText ("Coat(IN)") in a chosen folder: the
// folder, a backslash unless it is a drive root such as "D:\", and the style name.
std::string ExportTargetPath(const std::string& strFolder, const std::string& strNodeText);
// The same for a name shown as it is, such as a marker's.
std::string ExportTargetIn(const std::string& strFolder, const std::string& strName);

// Style and marker names as the keys of style.set and marker.set compare them: ASCII letters
// without regard to case.
bool IsSameStyleName(const std::string& a, const std::string& b);

// Whether a file that "*.dat" found is a marker sheet: its extension is "dat" in any letter case
// (the wildcard also matches by short name, so "a.data" can turn up).
bool IsMarkerSheetName(const std::string& strFileName);

// The wildcard path of every file in a folder: the folder, a backslash unless it ends in one
// (or in "/"), and "*.*".
std::string FolderFilesPattern(const std::string& strFolder);
