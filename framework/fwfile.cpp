#include "fwfile.h"
#include "fwres.h"
#include "fwtext.h"

#include <cerrno>
#include <cstring>

IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CStdioFile, CFile)
IMPLEMENT_DYNAMIC(CFileFind, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {
std::wstring Wide(LPCTSTR s) { return AfxGbkToWide(s); }

CString FullPath(LPCTSTR lpszFileName)
{
    std::wstring w = Wide(lpszFileName);
    wchar_t buf[MAX_PATH * 2];
    DWORD n = GetFullPathNameW(w.c_str(), MAX_PATH * 2, buf, nullptr);
    if (n == 0 || n >= MAX_PATH * 2)
        return CString(lpszFileName);
    return CString(buf);
}

CString NamePart(const CString& path)
{
    int slash = path.ReverseFind('\\');
    int slash2 = path.ReverseFind('/');
    if (slash2 > slash)
        slash = slash2;
    int colon = path.ReverseFind(':');
    if (colon > slash)
        slash = colon;
    return path.Mid(slash + 1);
}

CString TitlePart(const CString& name)
{
    int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

void FillStatus(const WIN32_FIND_DATAW& fd, CFileStatus& rStatus)
{
    rStatus.m_ctime = CTime(fd.ftCreationTime);
    rStatus.m_atime = CTime(fd.ftLastAccessTime);
    rStatus.m_mtime = CTime(fd.ftLastWriteTime);
    if (rStatus.m_ctime.GetTime() == 0)
        rStatus.m_ctime = rStatus.m_mtime;
    if (rStatus.m_atime.GetTime() == 0)
        rStatus.m_atime = rStatus.m_mtime;
    rStatus.m_size = ((ULONGLONG)fd.nFileSizeHigh << 32) | fd.nFileSizeLow;
    rStatus.m_attribute = (BYTE)fd.dwFileAttributes;
    rStatus.m_padding = 0;
}

void CopyFullName(const CString& full, CFileStatus& rStatus)
{
    lstrcpynA(rStatus.m_szFullName, full, MAX_PATH);
}
} // namespace

// ---------------------------------------------------------------- CFileException

int CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError) {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_DIRECTORY:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_INVALID_ACCESS:
    case ERROR_DIR_NOT_EMPTY:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK_ON_DEVICE:
        return badSeek;
    case ERROR_WRITE_PROTECT:
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_NOT_DOS_DISK:
    case ERROR_BAD_UNIT:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
        return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        return genericException;
    }
}

int CFileException::ErrnoToException(int nErrno)
{
    switch (nErrno) {
    case EPERM:
    case EACCES:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case EDEADLOCK:
        return sharingViolation;
    case EMFILE:
        return tooManyOpenFiles;
    case ENOENT:
    case ENFILE:
        return fileNotFound;
    case ENOSPC:
        return diskFull;
    case EINVAL:
    case EIO:
        return hardIO;
    default:
        return genericException;
    }
}

void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void CFileException::ThrowErrno(int nErrno, LPCTSTR lpszFileName)
{
    AfxThrowFileException(ErrnoToException(nErrno), nErrno, lpszFileName);
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    static const char* const texts[] = {
        "No error occurred.",
        "An unknown error occurred while accessing %s.",
        "%s was not found.",
        "%s contains an invalid path.",
        "%s could not be opened because there are too many open files.",
        "Access to %s was denied.",
        "An invalid file handle was associated with %s.",
        "%s could not be removed because it is the current directory.",
        "%s could not be created because the directory is full.",
        "Seek failed on %s.",
        "A hardware I/O error was reported while accessing %s.",
        "A sharing violation occurred while accessing %s.",
        "A locking violation occurred while accessing %s.",
        "Disk full while accessing %s.",
        "An attempt was made to access %s past its end.",
    };
    // In the order of the causes, as the texts above.
    static const char* const chinese[] = {
        "没有出错。",
        "访问 %s 时发生未知错误。",
        "未找到 %s。",
        "%s 包含无效的路径。",
        "无法打开 %s，因为打开的文件太多。",
        "拒绝访问 %s。",
        "与 %s 关联的文件句柄无效。",
        "无法删除 %s，因为它是当前目录。",
        "无法创建 %s，因为目录已满。",
        "在 %s 上定位失败。",
        "访问 %s 时报告了硬件输入/输出错误。",
        "访问 %s 时发生共享冲突。",
        "访问 %s 时发生锁定冲突。",
        "访问 %s 时磁盘已满。",
        "试图越过 %s 的结尾进行访问。",
    };
    static_assert(sizeof(chinese) == sizeof(texts), "one Chinese text per cause");
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (lpszError == nullptr || nMaxError == 0)
        return FALSE;
    int cause = (m_cause >= 0 && m_cause <= endOfFile) ? m_cause : genericException;
    const bool bChinese = AfxGetStandardTextLanguage() == LANG_CHINESE;
    CString text;
    text.Format(bChinese ? chinese[cause] : texts[cause],
                !m_strFileName.IsEmpty() ? (LPCTSTR)m_strFileName : (bChinese ? "未命名的文件" : "an unnamed file"));
    lstrcpynA(lpszError, text, (int)nMaxError);
    return TRUE;
}

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}

// ---------------------------------------------------------------- CFile

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull), m_bCloseOnDelete(FALSE)
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        Abort();
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName = FullPath(lpszFileName);

    DWORD access;
    switch (nOpenFlags & 3) {
    case modeRead:
        access = GENERIC_READ;
        break;
    case modeWrite:
        access = GENERIC_WRITE;
        break;
    default:
        access = GENERIC_READ | GENERIC_WRITE;
        break;
    }
    DWORD share;
    switch (nOpenFlags & 0x70) {
    case shareDenyWrite:
        share = FILE_SHARE_READ;
        break;
    case shareDenyRead:
        share = FILE_SHARE_WRITE;
        break;
    case shareDenyNone:
        share = FILE_SHARE_READ | FILE_SHARE_WRITE;
        break;
    default: // shareCompat, shareExclusive
        share = 0;
        break;
    }
    SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, (nOpenFlags & modeNoInherit) ? FALSE : TRUE};
    DWORD create;
    if (nOpenFlags & modeCreate)
        create = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    else
        create = OPEN_EXISTING;
    DWORD flags = FILE_ATTRIBUTE_NORMAL;
    if (nOpenFlags & osNoBuffer)
        flags |= FILE_FLAG_NO_BUFFERING;
    if (nOpenFlags & osWriteThrough)
        flags |= FILE_FLAG_WRITE_THROUGH;
    if (nOpenFlags & osRandomAccess)
        flags |= FILE_FLAG_RANDOM_ACCESS;
    if (nOpenFlags & osSequentialScan)
        flags |= FILE_FLAG_SEQUENTIAL_SCAN;

    std::wstring w = Wide(lpszFileName);
    HANDLE h = CreateFileW(w.c_str(), access, share, &sa, create, flags, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        if (pError != nullptr) {
            pError->m_lOsError = (LONG)GetLastError();
            pError->m_cause = CFileException::OsErrorToException(pError->m_lOsError);
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_hFile = h;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    DWORD got = 0;
    if (!ReadFile(m_hFile, lpBuf, nCount, &got, nullptr))
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
    return got;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    DWORD put = 0;
    if (!WriteFile(m_hFile, lpBuf, nCount, &put, nullptr))
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
    if (put < nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    LARGE_INTEGER li, out;
    li.QuadPart = lOff;
    DWORD method = nFrom == begin ? FILE_BEGIN : nFrom == current ? FILE_CURRENT : FILE_END;
    if (!SetFilePointerEx(m_hFile, li, &out, method))
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
    return (ULONGLONG)out.QuadPart;
}

ULONGLONG CFile::GetPosition() const
{
    LARGE_INTEGER zero, out;
    zero.QuadPart = 0;
    if (!SetFilePointerEx(m_hFile, zero, &out, FILE_CURRENT))
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
    return (ULONGLONG)out.QuadPart;
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_hFile, &size))
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
    return (ULONGLONG)size.QuadPart;
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    ULONGLONG pos = GetPosition();
    Seek((LONGLONG)dwNewLen, begin);
    if (!SetEndOfFile(m_hFile))
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
    if (pos < dwNewLen)
        Seek((LONGLONG)pos, begin);
}

void CFile::Flush()
{
    if (m_hFile != hFileNull && !FlushFileBuffers(m_hFile))
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
}

void CFile::Close()
{
    BOOL bError = FALSE;
    if (m_hFile != hFileNull)
        bError = !CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (bError)
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
}

void CFile::Abort()
{
    if (m_hFile != hFileNull)
        CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}

void CFile::LockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    if (!LockFile(m_hFile, (DWORD)dwPos, (DWORD)(dwPos >> 32), (DWORD)dwCount, (DWORD)(dwCount >> 32)))
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
}

void CFile::UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    if (!UnlockFile(m_hFile, (DWORD)dwPos, (DWORD)(dwPos >> 32), (DWORD)dwCount, (DWORD)(dwCount >> 32)))
        CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
}

CString CFile::GetFileName() const { return NamePart(m_strFileName); }

CString CFile::GetFileTitle() const { return TitlePart(GetFileName()); }

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    rStatus = CFileStatus();
    CopyFullName(m_strFileName, rStatus);
    if (m_hFile == hFileNull)
        return FALSE;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(m_hFile, &info))
        return FALSE;
    WIN32_FIND_DATAW fd = {};
    fd.dwFileAttributes = info.dwFileAttributes;
    fd.ftCreationTime = info.ftCreationTime;
    fd.ftLastAccessTime = info.ftLastAccessTime;
    fd.ftLastWriteTime = info.ftLastWriteTime;
    fd.nFileSizeHigh = info.nFileSizeHigh;
    fd.nFileSizeLow = info.nFileSizeLow;
    FillStatus(fd, rStatus);
    return TRUE;
}

BOOL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    rStatus = CFileStatus();
    if (lpszFileName == nullptr || *lpszFileName == '\0')
        return FALSE;
    CString full = FullPath(lpszFileName);
    CopyFullName(full, rStatus);
    // A search finds files and folders, but not a name that ends in a separator or a root.
    std::wstring w = Wide(lpszFileName);
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW(w.c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE)
        return FALSE;
    FindClose(h);
    FillStatus(fd, rStatus);
    return TRUE;
}

void CFile::SetStatus(LPCTSTR lpszFileName, const CFileStatus& status)
{
    std::wstring w = Wide(lpszFileName);
    DWORD attr = GetFileAttributesW(w.c_str());
    if (attr == INVALID_FILE_ATTRIBUTES)
        CFileException::ThrowOsError((LONG)GetLastError(), lpszFileName);
    if (status.m_mtime.GetTime() != 0) {
        // Times need no more access than this, which a read-only file still grants.
        HANDLE h = CreateFileW(w.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            CFileException::ThrowOsError((LONG)GetLastError(), lpszFileName);
        SYSTEMTIME st;
        FILETIME local, ft;
        status.m_mtime.GetAsSystemTime(st);
        SystemTimeToFileTime(&st, &local);
        LocalFileTimeToFileTime(&local, &ft);
        BOOL ok = SetFileTime(h, nullptr, nullptr, &ft);
        DWORD err = GetLastError();
        CloseHandle(h);
        if (!ok)
            CFileException::ThrowOsError((LONG)err, lpszFileName);
    }
    if ((DWORD)status.m_attribute != (attr & 0xFF)) {
        if (!SetFileAttributesW(w.c_str(), status.m_attribute ? status.m_attribute : FILE_ATTRIBUTE_NORMAL))
            CFileException::ThrowOsError((LONG)GetLastError(), lpszFileName);
    }
}

void CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    std::wstring a = Wide(lpszOldName), b = Wide(lpszNewName);
    if (!MoveFileW(a.c_str(), b.c_str()))
        CFileException::ThrowOsError((LONG)GetLastError(), lpszOldName);
}

void CFile::Remove(LPCTSTR lpszFileName)
{
    std::wstring w = Wide(lpszFileName);
    if (!DeleteFileW(w.c_str()))
        CFileException::ThrowOsError((LONG)GetLastError(), lpszFileName);
}

// ---------------------------------------------------------------- CStdioFile

CStdioFile::CStdioFile() : m_bText(TRUE), m_nBufPos(0), m_nBufLen(0) {}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_bText(TRUE), m_nBufPos(0), m_nBufLen(0)
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        Abort();
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    m_bText = (nOpenFlags & typeBinary) ? FALSE : TRUE;
    m_nBufPos = m_nBufLen = 0;
    return CFile::Open(lpszFileName, nOpenFlags & ~(UINT)(typeText | typeBinary), pError);
}

void CStdioFile::FillBuffer()
{
    m_nBufPos = 0;
    m_nBufLen = CFile::Read(m_buf, sizeof(m_buf));
}

void CStdioFile::DropReadBuffer()
{
    if (m_nBufPos < m_nBufLen)
        CFile::Seek(-(LONGLONG)(m_nBufLen - m_nBufPos), current);
    m_nBufPos = m_nBufLen = 0;
}

int CStdioFile::NextByte()
{
    if (m_nBufPos >= m_nBufLen) {
        FillBuffer();
        if (m_nBufLen == 0)
            return -1;
    }
    return (unsigned char)m_buf[m_nBufPos++];
}

BOOL CStdioFile::ReadString(CString& rString)
{
    rString.Empty();
    std::string line;
    int c = NextByte();
    if (c < 0)
        return FALSE;
    while (c >= 0 && c != '\n') {
        line += (char)c;
        c = NextByte();
    }
    if (c == '\n' && m_bText && !line.empty() && line.back() == '\r')
        line.pop_back();
    rString = CString(line.data(), (int)line.size());
    return TRUE;
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    if (lpsz == nullptr || nMax == 0)
        return nullptr;
    UINT n = 0;
    while (n + 1 < nMax) {
        int c = NextByte();
        if (c < 0)
            break;
        if (c == '\r' && m_bText) {
            int d = NextByte();
            if (d == '\n') {
                c = '\n';
            } else if (d >= 0) {
                --m_nBufPos; // look-ahead stays in the buffer
            }
        }
        lpsz[n++] = (char)c;
        if (c == '\n')
            break;
    }
    lpsz[n] = '\0';
    return n ? lpsz : nullptr;
}

void CStdioFile::WriteString(LPCTSTR lpsz)
{
    if (lpsz == nullptr)
        return;
    if (!m_bText) {
        Write(lpsz, (UINT)strlen(lpsz));
        return;
    }
    std::string out;
    for (const char* p = lpsz; *p; ++p) {
        if (*p == '\n')
            out += '\r';
        out += *p;
    }
    Write(out.data(), (UINT)out.size());
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    UINT done = 0;
    char* dst = static_cast<char*>(lpBuf);
    if (m_nBufPos < m_nBufLen) {
        UINT n = m_nBufLen - m_nBufPos;
        if (n > nCount)
            n = nCount;
        memcpy(dst, m_buf + m_nBufPos, n);
        m_nBufPos += n;
        done = n;
    }
    if (done < nCount)
        done += CFile::Read(dst + done, nCount - done);
    return done;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    DropReadBuffer();
    CFile::Write(lpBuf, nCount);
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    if (nFrom == current)
        lOff -= (LONGLONG)(m_nBufLen - m_nBufPos);
    m_nBufPos = m_nBufLen = 0;
    return CFile::Seek(lOff, nFrom);
}

ULONGLONG CStdioFile::GetPosition() const { return CFile::GetPosition() - (m_nBufLen - m_nBufPos); }

void CStdioFile::Flush()
{
    DropReadBuffer();
    CFile::Flush();
}

void CStdioFile::Close()
{
    m_nBufPos = m_nBufLen = 0;
    CFile::Close();
}

void CStdioFile::Abort()
{
    m_nBufPos = m_nBufLen = 0;
    CFile::Abort();
}

// ---------------------------------------------------------------- CFileFind

CFileFind::CFileFind() : m_hFind(INVALID_HANDLE_VALUE), m_bHaveNext(FALSE), m_bHaveFound(FALSE)
{
    memset(&m_found, 0, sizeof(m_found));
    memset(&m_next, 0, sizeof(m_next));
}

CFileFind::~CFileFind() { Close(); }

void CFileFind::Close()
{
    if (m_hFind != INVALID_HANDLE_VALUE)
        FindClose(m_hFind);
    m_hFind = INVALID_HANDLE_VALUE;
    m_bHaveNext = m_bHaveFound = FALSE;
}

BOOL CFileFind::FindFile(LPCTSTR pstrName, DWORD)
{
    Close();
    CString pattern = pstrName ? pstrName : "*.*";
    std::wstring w = Wide(pattern);
    m_hFind = FindFirstFileW(w.c_str(), &m_next);
    if (m_hFind == INVALID_HANDLE_VALUE)
        return FALSE;
    m_bHaveNext = TRUE;
    CString full = FullPath(pattern);
    int slash = full.ReverseFind('\\');
    m_strRoot = slash >= 0 ? full.Left(slash) : CString();
    if (m_strRoot.GetLength() == 2 && m_strRoot[1] == ':')
        m_strRoot += '\\';
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (!m_bHaveNext)
        return FALSE;
    m_found = m_next;
    m_bHaveFound = TRUE;
    m_bHaveNext = ::FindNextFileW(m_hFind, &m_next);
    return m_bHaveNext;
}

ULONGLONG CFileFind::GetLength() const { return ((ULONGLONG)m_found.nFileSizeHigh << 32) | m_found.nFileSizeLow; }

CString CFileFind::GetFileName() const { return m_bHaveFound ? CString(m_found.cFileName) : CString(); }

CString CFileFind::GetFilePath() const
{
    CString root = m_strRoot;
    if (!root.IsEmpty() && root[root.GetLength() - 1] != '\\')
        root += '\\';
    return root + GetFileName();
}

CString CFileFind::GetFileTitle() const { return TitlePart(GetFileName()); }

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const
{
    if (!m_bHaveFound)
        return FALSE;
    refTime = CTime(m_found.ftLastWriteTime);
    return TRUE;
}

BOOL CFileFind::GetCreationTime(CTime& refTime) const
{
    if (!m_bHaveFound)
        return FALSE;
    refTime = CTime(m_found.ftCreationTime);
    return TRUE;
}

BOOL CFileFind::GetLastAccessTime(CTime& refTime) const
{
    if (!m_bHaveFound)
        return FALSE;
    refTime = CTime(m_found.ftLastAccessTime);
    return TRUE;
}

BOOL CFileFind::MatchesMask(DWORD dwMask) const { return m_bHaveFound && (m_found.dwFileAttributes & dwMask) != 0; }

BOOL CFileFind::IsDots() const
{
    if (!m_bHaveFound || !IsDirectory())
        return FALSE;
    const wchar_t* n = m_found.cFileName;
    return (n[0] == L'.' && n[1] == 0) || (n[0] == L'.' && n[1] == L'.' && n[2] == 0);
}

// ---------------------------------------------------------------- helpers

BOOL AfxFileExists(LPCTSTR lpszPath) { return AfxGetFileAttributes(lpszPath) != INVALID_FILE_ATTRIBUTES; }

BOOL AfxFolderExists(LPCTSTR lpszPath)
{
    DWORD a = AfxGetFileAttributes(lpszPath);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL AfxCreateFolder(LPCTSTR lpszPath)
{
    std::wstring w = Wide(lpszPath);
    return CreateDirectoryW(w.c_str(), nullptr) || AfxFolderExists(lpszPath);
}

BOOL AfxCreateFolderPath(LPCTSTR lpszPath)
{
    CString path = lpszPath;
    path.TrimRight("\\/");
    if (path.IsEmpty() || AfxFolderExists(path))
        return !path.IsEmpty();
    int slash = path.ReverseFind('\\');
    int slash2 = path.ReverseFind('/');
    if (slash2 > slash)
        slash = slash2;
    if (slash > 0) {
        CString parent = path.Left(slash);
        if (!(parent.GetLength() == 2 && parent[1] == ':') && !AfxCreateFolderPath(parent))
            return FALSE;
    }
    return AfxCreateFolder(path);
}

BOOL AfxRemoveFolder(LPCTSTR lpszPath)
{
    std::wstring w = Wide(lpszPath);
    return RemoveDirectoryW(w.c_str());
}

BOOL AfxDeleteFile(LPCTSTR lpszPath)
{
    std::wstring w = Wide(lpszPath);
    return DeleteFileW(w.c_str());
}

BOOL AfxCopyFile(LPCTSTR lpszFrom, LPCTSTR lpszTo, BOOL bFailIfExists)
{
    std::wstring a = Wide(lpszFrom), b = Wide(lpszTo);
    return CopyFileW(a.c_str(), b.c_str(), bFailIfExists);
}

BOOL AfxMoveFile(LPCTSTR lpszFrom, LPCTSTR lpszTo)
{
    std::wstring a = Wide(lpszFrom), b = Wide(lpszTo);
    return MoveFileW(a.c_str(), b.c_str());
}

BOOL AfxReplaceFile(LPCTSTR lpszFrom, LPCTSTR lpszTo)
{
    std::wstring a = Wide(lpszFrom), b = Wide(lpszTo);
    return MoveFileExW(a.c_str(), b.c_str(), MOVEFILE_REPLACE_EXISTING);
}

DWORD AfxGetFileAttributes(LPCTSTR lpszPath)
{
    if (lpszPath == nullptr || *lpszPath == '\0')
        return INVALID_FILE_ATTRIBUTES;
    std::wstring w = Wide(lpszPath);
    return GetFileAttributesW(w.c_str());
}

BOOL AfxSetFileAttributes(LPCTSTR lpszPath, DWORD dwAttributes)
{
    std::wstring w = Wide(lpszPath);
    return SetFileAttributesW(w.c_str(), dwAttributes);
}

CString AfxGetFullPathName(LPCTSTR lpszPath) { return FullPath(lpszPath); }

CString AfxGetCurrentDirectory()
{
    wchar_t buf[MAX_PATH * 2];
    DWORD n = GetCurrentDirectoryW(MAX_PATH * 2, buf);
    return (n == 0 || n >= MAX_PATH * 2) ? CString() : CString(buf);
}

BOOL AfxSetCurrentDirectory(LPCTSTR lpszPath)
{
    if (lpszPath == nullptr || *lpszPath == '\0')
        return FALSE;
    std::wstring w = Wide(lpszPath);
    return SetCurrentDirectoryW(w.c_str());
}

CString AfxGetTempPath()
{
    wchar_t buf[MAX_PATH + 1];
    DWORD n = GetTempPathW(MAX_PATH + 1, buf);
    return (n == 0 || n > MAX_PATH) ? CString() : CString(buf);
}

CString AfxGetModuleFileName(HMODULE hModule)
{
    wchar_t buf[MAX_PATH * 2];
    DWORD n = GetModuleFileNameW(hModule, buf, MAX_PATH * 2);
    return (n == 0 || n >= MAX_PATH * 2) ? CString() : CString(buf);
}

CString AfxGetWindowsDirectory()
{
    wchar_t buf[MAX_PATH + 1];
    UINT n = GetWindowsDirectoryW(buf, MAX_PATH + 1);
    return (n == 0 || n > MAX_PATH) ? CString() : CString(buf);
}

BOOL AfxGetEnvironmentVariable(LPCTSTR lpszName, CString& rValue)
{
    rValue.Empty();
    std::wstring name = Wide(lpszName);
    DWORD n = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    if (n == 0)
        return FALSE;
    std::wstring value((size_t)n, L'\0');
    DWORD got = GetEnvironmentVariableW(name.c_str(), &value[0], n);
    if (got == 0 || got >= n)
        return got == 0 && GetLastError() != ERROR_ENVVAR_NOT_FOUND;
    value.resize(got);
    rValue = value.c_str();
    return TRUE;
}

BOOL AfxSetEnvironmentVariable(LPCTSTR lpszName, LPCTSTR lpszValue)
{
    std::wstring name = Wide(lpszName);
    if (lpszValue == nullptr)
        return SetEnvironmentVariableW(name.c_str(), nullptr);
    std::wstring value = Wide(lpszValue);
    return SetEnvironmentVariableW(name.c_str(), value.c_str());
}

BOOL AfxReadWholeFile(LPCTSTR lpszPath, std::string& rBytes)
{
    rBytes.clear();
    std::wstring w = Wide(lpszPath);
    HANDLE h = CreateFileW(w.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return FALSE;
    LARGE_INTEGER size;
    BOOL ok = GetFileSizeEx(h, &size) && size.QuadPart < 0x40000000;
    if (ok) {
        rBytes.resize((size_t)size.QuadPart);
        DWORD got = 0;
        ok = rBytes.empty() || (ReadFile(h, &rBytes[0], (DWORD)rBytes.size(), &got, nullptr) && got == rBytes.size());
    }
    CloseHandle(h);
    if (!ok)
        rBytes.clear();
    return ok;
}

BOOL AfxWriteWholeFile(LPCTSTR lpszPath, const std::string& bytes)
{
    std::wstring target = Wide(lpszPath);
    std::wstring temp = target + L".~wr";
    HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return FALSE;
    DWORD put = 0;
    BOOL ok = bytes.empty() || (WriteFile(h, bytes.data(), (DWORD)bytes.size(), &put, nullptr) && put == bytes.size());
    ok = CloseHandle(h) && ok;
    if (ok)
        ok = MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!ok)
        DeleteFileW(temp.c_str());
    return ok;
}

ULONGLONG AfxGetDiskFreeBytes(LPCTSTR lpszPath)
{
    ULARGE_INTEGER avail{}, total{}, free{};
    std::wstring w = Wide(lpszPath);
    if (!::GetDiskFreeSpaceExW(w.c_str(), &avail, &total, &free))
        return 0;
    return free.QuadPart;
}
