// The archive object: opens or creates an archive, lists and extracts its entries, adds
// files and folders with raw deflate, and writes the central directory when it is closed.
// Failures that are not a false result arrive as CZipException or CFileException.
#pragma once
#include "ZipException.h"
#include "ZipVolumeStorage.h"
#include "core/ZipDirectory.h"
#include "core/ZipEntryHeader.h"
#include "core/ZipStreamState.h"

class CZipArchiver {
public:
    enum { openExisting = 0, openReadOnly = 1, create = 2, createSpanned = 3 };

    CZipArchiver();
    ~CZipArchiver();

    void Open(LPCTSTR lpszPath, int nMode = openExisting, int nVolumeSize = 0);
    // After an exception, and after any exception raised by an earlier call, nothing more
    // is written and the file is only closed; except that an archive opened to be added to,
    // whose old directory the first new entry took the place of, gets the directory of its
    // complete entries (an entry left half written is cut off), so that none of them is
    // lost. So does such an archive whose close itself fails, as far as that can be done.
    void Close(bool bAfterException = false);
    bool IsClosed(bool bArchive = true) const;

    int GetCount() const { return m_directory.GetCount(); }
    bool GetFileInfo(CZipEntryHeader& header, WORD uIndex) const;
    bool IsFolderEntry(WORD uIndex) const;

    bool OpenFile(WORD uIndex);
    DWORD ReadFile(void* pDest, DWORD uCount);
    bool CloseFile(LPCTSTR lpszFilePath = nullptr);
    bool CloseFile(CFile& file);

    // Nothing is started when the source's status cannot be read: the result is false.
    bool OpenNewFile(CZipEntryHeader& header, int nLevel, LPCTSTR lpszFilePath = nullptr);
    bool WriteNewFile(const void* pData, DWORD uCount);
    bool CloseNewFile();

    // A source that cannot be read to its end leaves nothing of itself in the archive: the
    // result is false and later adds work (unless its entry began on an earlier volume of a
    // spanned archive: then the read error is raised).
    bool AddNewFile(LPCTSTR lpszFilePath, int nLevel, DWORD nBufferSize);
    // The same with the source already open for reading; its path gives the entry's name,
    // time and attributes.
    bool AddNewFile(LPCTSTR lpszFilePath, CFile& source, int nLevel, DWORD nBufferSize);
    // Writes the entry as lpszName below lpszFolder; a name that would leave the folder
    // raises ZIP_BAD_ARCHIVE.
    bool ExtractFile(LPCTSTR lpszName, WORD uIndex, LPCTSTR lpszFolder, DWORD nBufferSize);

    void SetDiskChangeCallback(ZIP_DISK_CHANGE_CALLBACK pfn, LPVOID pUserData = nullptr);
    void SetVolumeServices(CZipVolumeServices* pServices) { m_storage.SetVolumeServices(pServices); }

    static void* ZlibAlloc(void* opaque, UINT items, UINT size);
    static void ZlibFree(void* opaque, void* address);

    bool m_bReplaceSeparators;
    bool m_bOemNames;
    bool m_bTrackZlibBlocks;
    CZipStreamState m_stream;
    CZipVolumeStorage m_storage;
    CPtrList m_zlibBlocks;
    signed char m_iEntryState; // 0 none, 1 writing a new entry, -1 reading one
    CZipDirectory m_directory;
    // AddNewFile reads a file below this size whole and deflates it in one piece; a larger
    // one streams through zlib.
    DWORD m_uLargestWholeEntry;

private:
    CZipArchiver(const CZipArchiver&) = delete;
    CZipArchiver& operator=(const CZipArchiver&) = delete;

    CString GetArchivePath() const;
    [[noreturn]] void ThrowError(int nCode) const;
    bool CanStartNewFile() const;
    void StartNewFile(CZipEntryHeader& entry, int nLevel, bool bWhole = false);
    bool ReadWhole(CFile& source, DWORD nBufferSize, CZipBuffer& data, uint32_t& uHeld, bool& bComplete);
    bool DiscardNewFile();
    bool WriteCompleteEntries(bool bQuiet);
    void FinishReading(time_t& modified, DWORD& attributes);
    bool HasRoomFor(const CString& key, const CString& folder, DWORD uSize);
    std::string NameForStorage(const std::string& name) const;
    std::string NameForCaller(const std::string& name) const;

    bool m_bFailed; // an exception left one of the calls since Open
    CString m_strFreeKey; // the target folder whose free space is known
    ULONGLONG m_uFreeKnown;
};
