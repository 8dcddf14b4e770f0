#include "CurrentStyle.h"

#include "StyleFiles.h"
#include "app/MorvaneState.h"
#include "core/CurrentStyleFile.h"

CString CurrentStyleFilePath()
{
    const CUserProfile& profile = MorvaneProfile();
    return (MorvaneDriverFile() ? profile.m_strInstallFolder : profile.m_strPatternFolder) + "\\gar.sys";
}

BOOL WriteCurrentStyleFile(const CString& strStyleName, const CString& strStyleType)
{
    if (!CurrentStyleTextsFit((LPCTSTR)strStyleName, (LPCTSTR)strStyleType))
        return FALSE;
    return AfxWriteWholeFile(CurrentStyleFilePath(), CurrentStyleFileBytes((LPCTSTR)strStyleName, (LPCTSTR)strStyleType));
}

BOOL MakeCurrentStyle(CWnd* pOwner, const CString& strName, const CString& strType)
{
    if (!CurrentStyleTextsFit((LPCTSTR)strName, (LPCTSTR)strType)) {
        AfxShowMessageBox(pOwner->GetSafeHwnd(),
                          "A style name or type of more than 30 bytes (15 Chinese characters) cannot be the current style!",
                          "Prompt", MB_OK);
        return FALSE;
    }
    CUserProfile& profile = MorvaneProfile();
    profile.m_strStyleName = strName;
    profile.m_strStyleType = strType;
    profile.m_strStyleFolder = GetStyleFolder(strType, strName);

    if (!WriteCurrentStyleFile(strName, strType)) {
        DWORD dwError = ::GetLastError();
        CFileException::ThrowOsError(dwError != NO_ERROR ? (LONG)dwError : (LONG)ERROR_WRITE_FAULT,
                                     CurrentStyleFilePath());
    }
    return TRUE;
}
