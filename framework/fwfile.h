// Files: CFile over a Win32 handle, CStdioFile for text lines, CFileFind, CFileStatus.
// Names are GBK; they reach Windows as UTF-16 through code page 936.
#pragma once
#include "fwexcept.h"
#include "fwtime.h"
#include <string>

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    // The old name of genericException.
    static const int generic = genericException;

    explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszArchiveName = nullptr)
        : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName) {}

    static int OsErrorToException(LONG lOsError);
    static int ErrnoToException(int nErrno);
    [[noreturn]] static void ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = nullptr);
    [[noreturn]] static void ThrowErrno(int nErrno, LPCTSTR lpszFileName = nullptr);

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);

struct CFileStatus {
    CFileStatus() : m_size(0), m_attribute(0), m_padding(0) { m_szFullName[0] = 0; }
    CTime m_ctime;
    CTime m_mtime;
    CTime m_atime;
    ULONGLONG m_size;
    BYTE m_attribute; // the CFile::Attribute bits
    BYTE m_padding;
    TCHAR m_szFullName[MAX_PATH];
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = (int)0x8000,
        osNoBuffer = 0x10000,
        osWriteThrough = 0x20000,
        osRandomAccess = 0x40000,
        osSequentialScan = 0x80000
    };
    enum Attribute { normal = 0x00, readOnly = 0x01, hidden = 0x02, system = 0x04, volume = 0x08, directory = 0x10, archive = 0x20 };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };

    static const HANDLE hFileNull;

    CFile();
    explicit CFile(HANDLE hFile);
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags); // throws CFileException
    ~CFile() override;

    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual void Flush();
    virtual void Close();
    virtual void Abort();
    virtual void LockRange(ULONGLONG dwPos, ULONGLONG dwCount);
    virtual void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount);

    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;
    virtual CString GetFilePath() const { return m_strFileName; }
    virtual void SetFilePath(LPCTSTR lpszNewName) { m_strFileName = lpszNewName; }

    BOOL GetStatus(CFileStatus& rStatus) const;
    static BOOL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);
    static void SetStatus(LPCTSTR lpszFileName, const CFileStatus& status);
    static void Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
    static void Remove(LPCTSTR lpszFileName);

    operator HANDLE() const { return m_hFile; }

    HANDLE m_hFile;

protected:
    BOOL m_bCloseOnDelete;
    CString m_strFileName;
};

// Text lines: ReadString drops the line end ("\r\n" or "\n"), WriteString turns "\n" into
// "\r\n" unless the file was opened with typeBinary.
class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CStdioFile() override;

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    // Reads one line without its end; FALSE at the end of the file with nothing read.
    virtual BOOL ReadString(CString& rString);
    // Reads up to nMax-1 bytes of a line, keeping its "\n"; null at the end of the file.
    virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    virtual void WriteString(LPCTSTR lpsz);

    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetPosition() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;

private:
    int NextByte();
    void FillBuffer();
    void DropReadBuffer();

    BOOL m_bText;
    char m_buf[4096];
    UINT m_nBufPos;
    UINT m_nBufLen;
};

class CFileFind : public CObject {
    DECLARE_DYNAMIC(CFileFind)
public:
    CFileFind();
    ~CFileFind() override;

    virtual BOOL FindFile(LPCTSTR pstrName = nullptr, DWORD dwUnused = 0);
    virtual BOOL FindNextFile();
    void Close();

    ULONGLONG GetLength() const;
    CString GetFileName() const;
    CString GetFilePath() const;
    CString GetFileTitle() const;
    CString GetRoot() const { return m_strRoot; }
    BOOL GetLastWriteTime(CTime& refTime) const;
    BOOL GetCreationTime(CTime& refTime) const;
    BOOL GetLastAccessTime(CTime& refTime) const;
    BOOL MatchesMask(DWORD dwMask) const;
    BOOL IsDots() const;
    BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
    BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
    BOOL IsCompressed() const { return MatchesMask(FILE_ATTRIBUTE_COMPRESSED); }
    BOOL IsSystem() const { return MatchesMask(FILE_ATTRIBUTE_SYSTEM); }
    BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
    BOOL IsTemporary() const { return MatchesMask(FILE_ATTRIBUTE_TEMPORARY); }
    BOOL IsNormal() const { return MatchesMask(FILE_ATTRIBUTE_NORMAL); }
    BOOL IsArchived() const { return MatchesMask(FILE_ATTRIBUTE_ARCHIVE); }

private:
    HANDLE m_hFind;
    WIN32_FIND_DATAW m_found;   // the entry the caller sees
    WIN32_FIND_DATAW m_next;    // the one FindNextFile will show
    BOOL m_bHaveNext;
    BOOL m_bHaveFound;
    CString m_strRoot;
};

// File and folder helpers on GBK names.
BOOL AfxFileExists(LPCTSTR lpszPath);      // a file or a folder
BOOL AfxFolderExists(LPCTSTR lpszPath);
BOOL AfxCreateFolder(LPCTSTR lpszPath);    // one level; TRUE if it exists afterwards
BOOL AfxCreateFolderPath(LPCTSTR lpszPath); // every missing level
BOOL AfxRemoveFolder(LPCTSTR lpszPath);    // an empty folder
BOOL AfxDeleteFile(LPCTSTR lpszPath);
BOOL AfxCopyFile(LPCTSTR lpszFrom, LPCTSTR lpszTo, BOOL bFailIfExists);
BOOL AfxMoveFile(LPCTSTR lpszFrom, LPCTSTR lpszTo);
// Moves the file over an existing one in a single step: the target is either the old file or
// the new one, never neither.
BOOL AfxReplaceFile(LPCTSTR lpszFrom, LPCTSTR lpszTo);
DWORD AfxGetFileAttributes(LPCTSTR lpszPath);
BOOL AfxSetFileAttributes(LPCTSTR lpszPath, DWORD dwAttributes);
CString AfxGetFullPathName(LPCTSTR lpszPath);
CString AfxGetCurrentDirectory();
BOOL AfxSetCurrentDirectory(LPCTSTR lpszPath);
CString AfxGetTempPath();
CString AfxGetModuleFileName(HMODULE hModule);
CString AfxGetWindowsDirectory();
// Environment variables, read and set through the wide calls.
BOOL AfxGetEnvironmentVariable(LPCTSTR lpszName, CString& rValue);
BOOL AfxSetEnvironmentVariable(LPCTSTR lpszName, LPCTSTR lpszValue);
// Whole-file helpers for small files. Writing goes through a temporary file beside the
// target, so a failed write leaves the old file as it was.
BOOL AfxReadWholeFile(LPCTSTR lpszPath, std::string& rBytes);
BOOL AfxWriteWholeFile(LPCTSTR lpszPath, const std::string& bytes);

// Free bytes of the disk that holds the path (the whole disk's, not the caller's quota);
// 0 when the system cannot tell.
ULONGLONG AfxGetDiskFreeBytes(LPCTSTR lpszPath);
