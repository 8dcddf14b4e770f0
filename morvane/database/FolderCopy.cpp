#include "FolderCopy.h"

namespace {

BOOL IsLink(DWORD dwAttributes)
{
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

CString WithoutTrailingSlash(LPCTSTR lpszPath)
{
    CString path = AfxGetFullPathName(lpszPath);
    path.TrimRight("\\/");
    return path;
}

int CopyInto(const CString& strSource, const CString& strDestination)
{
    DWORD dwTarget = AfxGetFileAttributes(strDestination);
    if (IsLink(dwTarget))
        return 0; // writing into it would change what it points at
    if (dwTarget == INVALID_FILE_ATTRIBUTES || !(dwTarget & FILE_ATTRIBUTE_DIRECTORY)) {
        if (!AfxCreateFolder(strDestination))
            return 0;
    }
    int nResult = 1;
    CFileFind find;
    BOOL bMore = find.FindFile(strSource + "\\*.*");
    while (bMore) {
        bMore = find.FindNextFile();
        if (find.IsDots())
            continue;
        CString from = strSource + "\\" + find.GetFileName();
        CString to = strDestination + "\\" + find.GetFileName();
        if (find.MatchesMask(FILE_ATTRIBUTE_REPARSE_POINT)) {
            nResult = 0;
        } else if (find.IsDirectory()) {
            if (!CopyInto(from, to))
                nResult = 0;
        } else if (IsLink(AfxGetFileAttributes(to)) || !AfxCopyFile(from, to, FALSE) ||
                   !AfxSetFileAttributes(to, FILE_ATTRIBUTE_NORMAL)) {
            nResult = 0;
        }
    }
    return nResult;
}

} // namespace

int CopyFolder(LPCTSTR lpszSource, LPCTSTR lpszDestination)
{
    if (!AfxFolderExists(lpszSource) || IsInsideFolder(lpszDestination, lpszSource))
        return 0;
    return CopyInto(lpszSource, lpszDestination);
}

BOOL IsInsideFolder(LPCTSTR lpszInner, LPCTSTR lpszOuter)
{
    CString inner = WithoutTrailingSlash(lpszInner) + "\\";
    CString outer = WithoutTrailingSlash(lpszOuter) + "\\";
    return inner.GetLength() >= outer.GetLength() && inner.Left(outer.GetLength()).CompareNoCase(outer) == 0;
}

void DeleteFolder(LPCTSTR lpszFolder)
{
    CString folder = lpszFolder;
    DWORD dwAttributes = AfxGetFileAttributes(folder);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES || !(dwAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return;
    if (!IsLink(dwAttributes)) {
        CFileFind find;
        BOOL bMore = find.FindFile(folder + "\\*.*");
        while (bMore) {
            bMore = find.FindNextFile();
            if (find.IsDots())
                continue;
            CString path = folder + "\\" + find.GetFileName();
            if (find.MatchesMask(FILE_ATTRIBUTE_REPARSE_POINT)) {
                // The link alone: its target belongs to someone else.
                if (!AfxRemoveFolder(path))
                    AfxDeleteFile(path);
            } else if (find.IsDirectory()) {
                DeleteFolder(path);
            } else {
                AfxDeleteFile(path);
            }
        }
        find.Close();
    }
    AfxRemoveFolder(folder);
}
