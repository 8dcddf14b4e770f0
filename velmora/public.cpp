// Path, file and system utilities. Every export checks its access key before anything else and
// otherwise only returns its failure value. Paths are GBK; a backslash inside a double-byte
// character is no separator.
#include "public.h"

#include "AccessKeys.h"
#include "Velmora.h"
#include "core/gbk.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The result buffers. Module names are asked with 2 x MAX_PATH wide characters, each at most
// two GBK bytes.
enum { kPathBufferBytes = 4 * MAX_PATH };
char acBuffer[kPathBufferBytes];
char acLongName[kPathBufferBytes];
char exeFullPath[kPathBufferBytes];
char sPath[kPathBufferBytes];

// Cleared while _quy_Check_InstaceName runs.
bool g_bInstanceNameFree = true;

const char* Keep(char (&buffer)[kPathBufferBytes], const CString& s)
{
    size_t n = gbk::BoundaryAtOrBefore(s, (size_t)s.GetLength(), kPathBufferBytes - 1);
    memcpy(buffer, (LPCTSTR)s, n);
    buffer[n] = '\0';
    return buffer;
}

bool EndsWithBackslash(const char* s, size_t n)
{
    size_t i = 0, last = n;
    while (i < n) {
        last = i;
        i += gbk::CharLength(s + i, s + n);
    }
    return n > 0 && last == n - 1 && s[last] == '\\';
}

std::wstring Wide(const char* s) { return AfxGbkToWide(s); }

bool FindsFolder(const char* path)
{
    WIN32_FIND_DATAW fd;
    HANDLE h = ::FindFirstFileW(Wide(path).c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(h);
    return (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CreateFolderTree(const char* path)
{
    if (path == nullptr || *path == '\0')
        return false;
    std::string folder(path);
    if (EndsWithBackslash(folder.data(), folder.size()))
        folder.pop_back();
    size_t sep = std::string::npos;
    for (size_t i = 0; i < folder.size(); i += gbk::CharLength(&folder[i], folder.data() + folder.size()))
        if (i >= 1 && (folder[i] == '\\' || folder[i] == '/'))
            sep = i;
    if (sep == std::string::npos)
        return false;
    const std::string parent = folder.substr(0, sep);
    // A drive or a drive's root is taken as present.
    bool ok = parent.size() <= 3 || FindsFolder(parent.c_str());
    if (!ok)
        ok = CreateFolderTree(parent.c_str());
    return ok && ::CreateDirectoryW(Wide(folder.c_str()).c_str(), nullptr) != FALSE;
}

bool RemoveFolderTree(const char* path)
{
    // A root may be spelled longer ("C:\.", "C:\a\.."): its full path decides too.
    if (path == nullptr || strlen(path) <= 3 || VelmoraIsRoot(AfxGetFullPathName(path)))
        return false;
    // A link (junction or symbolic link) is removed itself: what it points to is not inside
    // the folder being removed.
    const DWORD dwAttributes = AfxGetFileAttributes(path);
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return ::RemoveDirectoryW(Wide(path).c_str()) != FALSE;
    CString strFolder(path);
    if (!EndsWithBackslash(path, strlen(path)))
        strFolder += '\\';
    bool ok = true;
    CFileFind finder;
    BOOL bMore = finder.FindFile(strFolder + "*.*");
    while (bMore) {
        bMore = finder.FindNextFile();
        const CString strName = finder.GetFileName();
        if (strName.IsEmpty() || strName[0] == '.')
            continue;
        const CString strFull = strFolder + strName;
        const bool bLink = finder.MatchesMask(FILE_ATTRIBUTE_REPARSE_POINT) != FALSE;
        if (finder.IsDirectory()) {
            ok = ok && (bLink ? ::RemoveDirectoryW(Wide(strFull).c_str()) != FALSE : RemoveFolderTree(strFull));
        } else {
            // Attributes of a link could be those of its target.
            if (!bLink)
                AfxSetFileAttributes(strFull, FILE_ATTRIBUTE_NORMAL);
            ok = ok && AfxDeleteFile(strFull);
        }
    }
    finder.Close();
    return ok && ::RemoveDirectoryW(Wide(path).c_str()) != FALSE;
}

bool SetStatusOfMatches(const char* pattern, int attribute)
{
    if (pattern == nullptr || *pattern == '\0')
        return false;
    bool bAny = false;
    CFileFind finder;
    BOOL bMore = finder.FindFile(pattern);
    while (bMore) {
        bMore = finder.FindNextFile();
        if (finder.IsDirectory())
            continue;
        const CString strFile = finder.GetFilePath();
        CFileStatus status;
        // A file whose status cannot be read or written is left out, not allowed to end the
        // walk with an exception in the caller's frames.
        try {
            if (CFile::GetStatus(strFile, status)) {
                status.m_attribute = (BYTE)attribute;
                CFile::SetStatus(strFile, status);
                bAny = true;
            }
        } catch (CException* e) {
            e->Delete();
        }
    }
    finder.Close();
    return bAny;
}

bool QueryVersion(OSVERSIONINFOW& info)
{
    memset(&info, 0, sizeof info);
    info.dwOSVersionInfoSize = sizeof info;
    return ::GetVersionExW(&info) != FALSE;
}

bool PrivilegeEnabled(HANDLE hToken, const LUID& luid)
{
    DWORD n = 0;
    ::GetTokenInformation(hToken, TokenPrivileges, nullptr, 0, &n);
    std::vector<BYTE> buf(n + sizeof(TOKEN_PRIVILEGES));
    if (!::GetTokenInformation(hToken, TokenPrivileges, buf.data(), (DWORD)buf.size(), &n))
        return false;
    const TOKEN_PRIVILEGES* p = reinterpret_cast<const TOKEN_PRIVILEGES*>(buf.data());
    for (DWORD i = 0; i < p->PrivilegeCount; ++i)
        if (p->Privileges[i].Luid.LowPart == luid.LowPart && p->Privileges[i].Luid.HighPart == luid.HighPart)
            return (p->Privileges[i].Attributes & SE_PRIVILEGE_ENABLED) != 0;
    return false;
}

// True only when the privilege really changed: the token may not hold it at all.
bool SetPrivilege(HANDLE hToken, const LUID& luid, bool bEnable)
{
    TOKEN_PRIVILEGES tp = {};
    tp.PrivilegeCount = 1;
    tp.Privileges[0].Luid = luid;
    tp.Privileges[0].Attributes = bEnable ? SE_PRIVILEGE_ENABLED : 0;
    return ::AdjustTokenPrivileges(hToken, FALSE, &tp, sizeof tp, nullptr, nullptr) &&
           ::GetLastError() == ERROR_SUCCESS;
}

struct CWindowSearch {
    const wchar_t* pszProperty;
    HWND hFound;
};

BOOL CALLBACK FindWindowWithProperty(HWND hWnd, LPARAM lParam)
{
    CWindowSearch* p = reinterpret_cast<CWindowSearch*>(lParam);
    if (::GetPropW(hWnd, p->pszProperty) == nullptr)
        return TRUE;
    p->hFound = hWnd;
    return FALSE;
}

// Kernel object names may not hold backslashes, and Windows paths ignore case.
std::wstring SemaphoreName(const CString& strPath)
{
    std::wstring name = AfxGbkToWide(strPath);
    if (!name.empty())
        ::CharUpperBuffW(&name[0], (DWORD)name.size());
    for (wchar_t& c : name)
        if (c == L'\\')
            c = L'/';
    return name;
}

} // namespace

bool VelmoraIsRoot(const CString& strFullPath)
{
    CString strPath(strFullPath);
    while (EndsWithBackslash(strPath, (size_t)strPath.GetLength()))
        strPath = strPath.Left(strPath.GetLength() - 1);
    if (strPath.GetLength() <= 2)
        return true;
    if (strPath.Left(2) != "\\\\")
        return false;
    // \\host\share: one backslash after the host's, none after the share's name.
    const int nShare = strPath.Find('\\', 2);
    return nShare < 0 || strPath.Find('\\', nShare + 1) < 0;
}

CString VelmoraLibraryFolder()
{
    const CString strFile = AfxGetModuleFileName(AfxGetInstanceHandle());
    const int nSlash = strFile.ReverseFind('\\');
    return nSlash >= 0 ? strFile.Left(nSlash + 1) : CString();
}

int VelmoraExitWindows(unsigned long mode, VELMORA_EXITWINDOWS pfnExit)
{
    static const UINT kFlags[] = {EWX_FORCE | EWX_LOGOFF, EWX_FORCE | EWX_SHUTDOWN, EWX_FORCE | EWX_REBOOT,
                                  EWX_FORCE | EWX_POWEROFF};
    // The mode is checked before the privilege is touched, and the privilege is dropped again
    // once the session's end is under way.
    if (mode >= sizeof kFlags / sizeof kFlags[0])
        return -1;
    HANDLE hToken;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &hToken))
        return -1;
    LUID luid;
    const bool bHeld = ::LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &luid) != FALSE;
    const bool bWasEnabled = bHeld && PrivilegeEnabled(hToken, luid);
    if (!bHeld || !SetPrivilege(hToken, luid, true)) {
        ::CloseHandle(hToken);
        return -1;
    }
    pfnExit(kFlags[mode], 0);
    if (!bWasEnabled)
        SetPrivilege(hToken, luid, false);
    ::CloseHandle(hToken);
    return (int)kFlags[mode];
}

void VelmoraDeleteAtRestart(const char* file, DWORD dwPlatformId, const CString& strWinInit)
{
    // A name cut to fit would delete another file.
    if (file == nullptr || *file == '\0' || strlen(file) >= MAX_PATH)
        return;
    if (dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) {
        enum { kSectionBytes = 32768 };
        std::vector<char> section(kSectionBytes);
        const DWORD n = GetPrivateProfileSection("Rename", section.data(), kSectionBytes, strWinInit);
        const std::string entry = std::string("NUL=") + file;
        // The section must have come whole, and keep room for the entry and the list's end;
        // written back cut, it would lose the entries of other programs.
        if (n >= kSectionBytes - 2 || n + entry.size() + 2 > kSectionBytes)
            return;
        memcpy(section.data() + n, entry.c_str(), entry.size() + 1);
        section[n + entry.size() + 1] = '\0';
        WritePrivateProfileSection("rename", section.data(), strWinInit);
    } else if (dwPlatformId == VER_PLATFORM_WIN32_NT) {
        if (!_quy_Check_InstaceName(file, nullptr, VelmoraAccessKey(keyInstanceName)))
            SetStatusOfMatches(file, 0);
        ::MoveFileExW(Wide(file).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    }
}

// ---- exports

const char* VELMORAAPI GetExecFilePath(const char* key)
{
    return VelmoraKeyMatches(keyUtilities, key) ? Keep(acBuffer, AfxGetModuleFileName(nullptr)) : nullptr;
}

const char* VELMORAAPI GetExePthNm(const char* key)
{
    return VelmoraKeyMatches(keyUtilities, key) ? Keep(exeFullPath, AfxGetModuleFileName(nullptr)) : nullptr;
}

const char* VELMORAAPI GetExecPath(const char* key)
{
    if (!VelmoraKeyMatches(keyUtilities, key))
        return nullptr;
    const CString strModule = AfxGetModuleFileName(nullptr);
    const CString strFull = strModule.IsEmpty() ? CString() : AfxGetFullPathName(strModule);
    const int nSlash = strFull.ReverseFind('\\');
    return Keep(acLongName, nSlash >= 0 ? strFull.Left(nSlash) : CString());
}

const char* VELMORAAPI GetExePath(const char* key)
{
    return VelmoraKeyMatches(keyUtilities, key) ? Keep(sPath, VelmoraLibraryFolder()) : nullptr;
}

bool VELMORAAPI IsDirExist(char* path, const char* key)
{
    if (!VelmoraKeyMatches(keyUtilities, key) || path == nullptr)
        return false;
    const size_t n = strlen(path);
    if (EndsWithBackslash(path, n))
        path[n - 1] = '\0';
    return FindsFolder(path);
}

bool VELMORAAPI IsFileExist(const char* path, const char* key)
{
    // The finder reads a null name as every file.
    if (!VelmoraKeyMatches(keyUtilities, key) || path == nullptr)
        return false;
    CFileFind finder;
    if (!finder.FindFile(path))
        return false;
    finder.FindNextFile();
    return !finder.IsDirectory();
}

bool VELMORAAPI CreateDirEx(const char* path, const char* key)
{
    return VelmoraKeyMatches(keyUtilities, key) && CreateFolderTree(path);
}

bool VELMORAAPI RemoveDirEx(const char* path, const char* key)
{
    return VelmoraKeyMatches(keyUtilities, key) && RemoveFolderTree(path);
}

bool VELMORAAPI RemoveMyFile(const char* file, const char* key)
{
    return VelmoraKeyMatches(keyUtilities, key) && SetStatusOfMatches(file, 0) && AfxDeleteFile(file);
}

bool VELMORAAPI SetFileStatus(const char* pattern, const char* key, int attribute)
{
    return VelmoraKeyMatches(keyUtilities, key) && SetStatusOfMatches(pattern, attribute);
}

bool VELMORAAPI IsWin98(const char* key)
{
    OSVERSIONINFOW info;
    return VelmoraKeyMatches(keyUtilities, key) && QueryVersion(info) &&
           info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS &&
           (info.dwMajorVersion > 4 || (info.dwMajorVersion == 4 && info.dwMinorVersion > 0));
}

bool VELMORAAPI IsWinNT(const char* key)
{
    OSVERSIONINFOW info;
    return VelmoraKeyMatches(keyUtilities, key) && QueryVersion(info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

int VELMORAAPI EixtWin(unsigned long mode, const char* key)
{
    return VelmoraKeyMatches(keyExitWindows, key) ? VelmoraExitWindows(mode, ::ExitWindowsEx) : kVelmoraWrongKey;
}

void VELMORAAPI DelSpeFile_AfReboot(const char* file, const char* key)
{
    OSVERSIONINFOW info;
    if (VelmoraKeyMatches(keyDeleteAfterReboot, key) && QueryVersion(info))
        VelmoraDeleteAtRestart(file, info.dwPlatformId, AfxGetWindowsDirectory() + "\\WININIT.INI");
}

bool VELMORAAPI _quy_Check_InstaceName(const char* name, HINSTANCE module, const char* key)
{
    if (!VelmoraKeyMatches(keyInstanceName, key) || name == nullptr || *name == '\0' || !g_bInstanceNameFree)
        return false;
    g_bInstanceNameFree = false;
    const CString strFile = AfxGetModuleFileName(module);
    const CString strName = strFile.Mid(strFile.ReverseFind('\\') + 1);
    g_bInstanceNameFree = true;
    return strcmp(name, strName) == 0;
}

bool VELMORAAPI SingleProcess(const char* key)
{
    if (!VelmoraKeyMatches(keyUtilities, key))
        return false;
    const CString strPath = AfxGetModuleFileName(nullptr);
    ::SetLastError(ERROR_SUCCESS);
    // A first instance keeps its semaphore open for the life of the process.
    HANDLE h = ::CreateSemaphoreW(nullptr, 1, 1, SemaphoreName(strPath).c_str());
    if (h != nullptr && ::GetLastError() != ERROR_ALREADY_EXISTS)
        return true;
    // A semaphore that could not be made at all (the name taken by another kind of object,
    // or refused) proves no first instance: the guard answers as for a second one.
    if (h != nullptr)
        ::CloseHandle(h);
    const std::wstring property = AfxGbkToWide(strPath);
    CWindowSearch search = {property.c_str(), nullptr};
    ::EnumWindows(FindWindowWithProperty, reinterpret_cast<LPARAM>(&search));
    if (search.hFound != nullptr) {
        if (::IsIconic(search.hFound))
            ::ShowWindow(search.hFound, SW_RESTORE);
        ::SetForegroundWindow(search.hFound);
        ::SetForegroundWindow(::GetLastActivePopup(search.hFound));
    }
    return false;
}
