// The files of the style database under the user's pattern folder: the unit of a style, the
// style folder of a style, its piece folders and configuration files, the marker catalogue's
// root, and whole INI sections.
#pragma once
#include "core/StyleNames.h"
#include "core/TextList.h"
#include "fw.h"

#include <string>
#include <vector>

// INI sections are read whole into buffers of this size; longer ones are cut.
constexpr DWORD kSectionBufferSize = 32000;

// The "key=value" lines of a section; none when the file or the section is missing.
std::vector<CString> ReadSectionLines(LPCTSTR lpszPath, LPCTSTR lpszSection);
// The keys of those lines, in file order.
std::vector<CString> ReadSectionKeys(LPCTSTR lpszPath, LPCTSTR lpszSection);

// The whole section, however long, as the profile functions list it: each "key=value" line
// ends with a NUL (the text's own terminator makes the second NUL). Empty for a missing
// section; FALSE only when the section is too big to hold.
BOOL ReadWholeSection(LPCTSTR lpszPath, LPCTSTR lpszSection, std::string& rLines);

// 1 when the style's measurements are in centimetres: D\config.ini says metric=1, or says
// nothing at all.
int IsMetricUnit(LPCTSTR lpszStyleFolder);

// The style folder of a style from the style index: the pattern folder, a backslash and the
// folder number. Empty for a style missing from the index or one whose entry holds no plain
// number, so that no caller ever works on the pattern folder itself.
CString GetStyleFolder(LPCTSTR lpszStyleType, LPCTSTR lpszStyleName);

// <pattern folder>\<name> of the start-up record's pattern folder.
CString PatternFile(LPCTSTR lpszName);

// The marker catalogue's root folder; empty when the pattern folder lies outside the data root.
CString MarkerRoot();

// Whether an entry of style.set or marker.set, in any section, names that folder number.
BOOL ProfileNamesFolder(LPCTSTR lpszPath, LPCTSTR lpszNumber);

// The plain files a pattern names, in the order the file system lists them.
template <class Fn> void ForEachPlainFile(const CString& strPattern, Fn fn)
{
    CFileFind find;
    BOOL bMore = find.FindFile(strPattern);
    while (bMore) {
        bMore = find.FindNextFile();
        if (!find.IsDirectory())
            fn(find.GetFileName());
    }
}

// The pieces of one size in a piece folder: the titles of the plain files named
// <piece>.<size>, in the order the file system lists them. The wildcard also matches names of
// other shapes (short names, longer extensions), which are no pieces; and a size name that
// could lead out of the folder has none.
template <class Fn> void ForEachPieceOfSize(const CString& strPieceFolder, const CString& strSize, Fn fn)
{
    if (strPieceFolder.IsEmpty() || !IsPlainFileName(strSize))
        return;
    CString extension = "." + strSize;
    ForEachPlainFile(strPieceFolder + "\\*" + extension, [&](const CString& name) {
        int nName = name.GetLength() - extension.GetLength();
        if (nName > 0 && name.Right(extension.GetLength()).CompareNoCase(extension) == 0)
            fn(name.Left(nName));
    });
}

// The piece folder of the style's program at position nProgram (from 0) among the entries of
// its ban.nam, read as the tree reads it (only a line end completes an entry); empty when the
// list gives that program no folder. The second form reads ban.nam itself.
CString PieceFolderOf(LPCTSTR lpszStyleFolder, const std::vector<TextListEntry>& programs, size_t nProgram);
CString PieceFolderOfProgram(LPCTSTR lpszStyleFolder, int nProgram);

// A style's configuration files as the tree shows them: every file of its D folder, then every
// "*.nam" file of the style folder.
struct CConfigFile {
    CString strName;
    CString strPath;
};
std::vector<CConfigFile> ListConfigFiles(LPCTSTR lpszStyleFolder);
