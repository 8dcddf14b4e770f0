// The names of style export and import: where an exported archive goes, which sources are
// archives, which names inside an archive land where, and when two style names are the same.
// Names are GBK.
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

// Style names as the style index's keys compare them: ASCII letters without regard to case.
bool IsSameStyleName(const std::string& a, const std::string& b);

// The wildcard path of every file in a folder: the folder, a backslash unless it ends in one
// (or in "/"), and "*.*".
std::string FolderFilesPattern(const std::string& strFolder);
