#include "StyleFiles.h"

#include "app/MorvaneState.h"
#include "core/StyleIndex.h"
#include "core/TextList.h"

#include <string>

std::vector<CString> ReadSectionLines(LPCTSTR lpszPath, LPCTSTR lpszSection)
{
    std::vector<char> buffer(kSectionBufferSize);
    DWORD n = GetPrivateProfileSection(lpszSection, buffer.data(), kSectionBufferSize, lpszPath);
    std::vector<CString> lines;
    for (DWORD i = 0; i < n && buffer[i] != '\0';) {
        CString line = &buffer[i];
        i += (DWORD)line.GetLength() + 1;
        lines.push_back(line);
    }
    return lines;
}

std::vector<CString> ReadSectionKeys(LPCTSTR lpszPath, LPCTSTR lpszSection)
{
    std::vector<CString> keys;
    for (const CString& line : ReadSectionLines(lpszPath, lpszSection))
        keys.push_back(SectionLineKey((LPCTSTR)line).c_str());
    return keys;
}

BOOL ReadWholeSection(LPCTSTR lpszPath, LPCTSTR lpszSection, std::string& rLines)
{
    const DWORD kLargest = 64 * 1024 * 1024;
    for (DWORD nSize = kSectionBufferSize; nSize <= kLargest; nSize *= 2) {
        std::vector<char> buffer(nSize);
        DWORD n = GetPrivateProfileSection(lpszSection, buffer.data(), nSize, lpszPath);
        // A section that did not fit comes back cut, and nSize - 2 long.
        if (n < nSize - 2) {
            rLines.assign(buffer.data(), n);
            return TRUE;
        }
    }
    rLines.clear();
    return FALSE;
}

int IsMetricUnit(LPCTSTR lpszStyleFolder)
{
    CString folder = lpszStyleFolder;
    if (folder.IsEmpty())
        return 1;
    char value[100] = "";
    DWORD n = GetPrivateProfileString("unit", "metric", "", value, sizeof value, folder + "\\D\\config.ini");
    return n != 0 && strcmp(value, "1") != 0 ? 0 : 1;
}

CString GetStyleFolder(LPCTSTR lpszStyleType, LPCTSTR lpszStyleName)
{
    char value[kSectionBufferSize];
    GetPrivateProfileString(lpszStyleType, lpszStyleName, "", value, sizeof value, PatternFile("style.set"));
    std::string number = FolderNumberOfEntry(value);
    if (number.empty())
        return CString();
    return MorvaneProfile().m_strPatternFolder + "\\" + number.c_str();
}

CString PatternFile(LPCTSTR lpszName) { return MorvaneProfile().m_strPatternFolder + "\\" + lpszName; }

CString MarkerRoot()
{
    const CUserProfile& profile = MorvaneProfile();
    return MarkerRootOf((LPCTSTR)profile.m_strPatternFolder, (LPCTSTR)profile.m_strDataRoot).c_str();
}

BOOL ProfileNamesFolder(LPCTSTR lpszPath, LPCTSTR lpszNumber)
{
    std::string bytes;
    if (!AfxReadWholeFile(lpszPath, bytes))
        return FALSE;
    return EntriesNameFolder(bytes.data(), bytes.size(), lpszNumber) ? TRUE : FALSE;
}

CString PieceFolderOf(LPCTSTR lpszStyleFolder, const std::vector<TextListEntry>& programs, size_t nProgram)
{
    int nFolder = PieceFolderNumber(programs, nProgram);
    CString path;
    if (nFolder >= 0 && *lpszStyleFolder != '\0')
        path.Format("%s\\P%d", lpszStyleFolder, nFolder);
    return path;
}

CString PieceFolderOfProgram(LPCTSTR lpszStyleFolder, int nProgram)
{
    CString folder = lpszStyleFolder;
    std::string bytes;
    if (folder.IsEmpty() || nProgram < 0 || !AfxReadWholeFile(folder + "\\ban.nam", bytes))
        return CString();
    return PieceFolderOf(folder, ParseTextList(bytes.data(), bytes.size(), kTextListDropTail), (size_t)nProgram);
}

std::vector<CConfigFile> ListConfigFiles(LPCTSTR lpszStyleFolder)
{
    std::vector<CConfigFile> files;
    CString folder = lpszStyleFolder;
    if (folder.IsEmpty())
        return files;
    ForEachPlainFile(folder + "\\D\\*.*",
                     [&](const CString& name) { files.push_back({name, folder + "\\D\\" + name}); });
    ForEachPlainFile(folder + "\\*.nam", [&](const CString& name) { files.push_back({name, folder + "\\" + name}); });
    return files;
}
