#include "CurrentStyle.h"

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
