#include "ZipPaths.h"
#include "ZipVolumeStorage.h"
#include "core/ZipNames.h"

namespace {
ZipPathParts Split(LPCTSTR lpszPath) { return ZipSplitPath(lpszPath != nullptr ? lpszPath : ""); }
} // namespace

CString FolderOfPath(LPCTSTR lpszPath)
{
    ZipPathParts parts = Split(lpszPath);
    return CString((parts.strDrive + parts.strDir).c_str());
}

CString TitleOfPath(LPCTSTR lpszPath) { return CString(Split(lpszPath).strName.c_str()); }

CString PathWithoutDrive(LPCTSTR lpszPath) { return CString(ZipPathWithoutDrive(lpszPath != nullptr ? lpszPath : "").c_str()); }

CString DriveOfPath(LPCTSTR lpszPath) { return CString(Split(lpszPath).strDrive.c_str()); }

BOOL IsOnRemovableDrive(LPCTSTR lpszPath, CZipVolumeServices* pServices)
{
    if (pServices == nullptr)
        pServices = CZipVolumeServices::Default();
    CString drive = DriveOfPath(lpszPath);
    return pServices->DriveKind(drive.IsEmpty() ? drive : drive + "\\") == DRIVE_REMOVABLE;
}

BOOL CanEnterFolder(LPCTSTR lpszPath)
{
    CString saved = AfxGetCurrentDirectory();
    if (!AfxSetCurrentDirectory(lpszPath))
        return FALSE;
    AfxSetCurrentDirectory(saved);
    return TRUE;
}

int PathKind(LPCTSTR lpszPath)
{
    CFileFind find;
    if (find.FindFile(lpszPath)) {
        find.FindNextFile();
        return find.IsDirectory() ? -1 : 1;
    }
    return CanEnterFolder(lpszPath) ? -1 : 0;
}

BOOL CreateFolderChain(LPCTSTR lpszPath)
{
    CString path = lpszPath;
    path.TrimRight("\\");
    if (path == FolderOfPath(path) || AfxFolderExists(path))
        return TRUE;
    if (AfxFileExists(path))
        return FALSE;
    if (!CreateFolderChain(FolderOfPath(path)))
        return FALSE;
    return AfxCreateFolder(path);
}
