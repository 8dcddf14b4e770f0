#include "StyleFiles.h"

#include "app/MorvaneState.h"
#include "core/StyleIndex.h"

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
