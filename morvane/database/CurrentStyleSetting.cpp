#include "CurrentStyleSetting.h"

#include "StyleFiles.h"
#include "app/MorvaneState.h"
#include "core/CurrentStyleFile.h"

BOOL MakeCurrentStyle(CWnd* pOwner, const CString& strName, const CString& strType)
{
    // Every program's start-up would read a longer name or type as no current style.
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

    // Every program reads it: a failed write must leave the old file whole, not a short one.
    CString path = (MorvaneDriverFile() ? profile.m_strInstallFolder : profile.m_strPatternFolder) + "\\gar.sys";
    if (!AfxWriteWholeFile(path, CurrentStyleFileBytes((LPCTSTR)strName, (LPCTSTR)strType))) {
        DWORD dwError = ::GetLastError();
        CFileException::ThrowOsError(dwError != NO_ERROR ? (LONG)dwError : (LONG)ERROR_WRITE_FAULT, path);
    }
    return TRUE;
}
