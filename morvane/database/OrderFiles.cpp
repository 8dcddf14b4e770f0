#include "OrderFiles.h"

#include <string>

namespace {

std::string FileBytes(const CString& strPath)
{
    std::string bytes;
    AfxReadWholeFile(strPath, bytes);
    return bytes;
}

} // namespace

CClientFiles ReadClientFiles(LPCTSTR lpszPatternFolder)
{
    CString folder = CString(lpszPatternFolder) + "\\";
    return CClientFiles(FileBytes(folder + kBuyersFile), FileBytes(folder + kBuyerFile),
                        FileBytes(folder + kContractFile));
}

BOOL WriteClientFiles(LPCTSTR lpszPatternFolder, const std::vector<ProfileWrite>& writes)
{
    for (const ProfileWrite& w : writes) {
        CString path = CString(lpszPatternFolder) + "\\" + w.strFile.c_str();
        if (!WritePrivateProfileString(w.strSection.c_str(), w.strKey.c_str(), w.strValue.c_str(), path))
            return FALSE;
    }
    return TRUE;
}

BOOL FileCreationDate(LPCTSTR lpszPath, CalendarDate& date)
{
    CFileStatus status;
    if (!CFile::GetStatus(lpszPath, status) || status.m_ctime.GetTime() == 0)
        return FALSE;
    date = CalendarDate{status.m_ctime.GetYear(), status.m_ctime.GetMonth(), status.m_ctime.GetDay()};
    return TRUE;
}
