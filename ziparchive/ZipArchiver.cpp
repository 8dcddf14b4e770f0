#include "ZipArchiver.h"
#include "ZipPaths.h"
#include "core/ZipNames.h"
#include "core/ZipRecords.h"

#include <cstdlib>
#include <exception>
#include <new>

namespace {

// Marks the archive as failed when an exception leaves the call it guards.
class CFailureMark {
public:
    explicit CFailureMark(bool& bFailed) : m_bFailed(bFailed), m_nUncaught(std::uncaught_exceptions()) {}
    ~CFailureMark()
    {
        if (std::uncaught_exceptions() > m_nUncaught)
            m_bFailed = true;
    }

private:
    bool& m_bFailed;
    int m_nUncaught;
};

DWORD AttributesToSet(DWORD uExternal)
{
    DWORD attr = uExternal & ZIP_ATTR_EXTRACTABLE & ~ZIP_ATTR_FOLDER;
    return attr != 0 ? attr : FILE_ATTRIBUTE_NORMAL;
}

const ULONGLONG kFileTimeAt1970 = 116444736000000000ULL; // 100 ns steps since 1601

FILETIME FileTimeOf(time_t t)
{
    ULONGLONG v = kFileTimeAt1970 + (ULONGLONG)(LONGLONG)t * 10000000ULL;
    FILETIME ft = {(DWORD)v, (DWORD)(v >> 32)};
    return ft;
}

// A source's attributes and modification time in one look-up.
bool SourceStatus(LPCTSTR lpszPath, DWORD& attributes, time_t& modified)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    std::wstring w = AfxGbkToWide(lpszPath);
    if (w.empty() || !GetFileAttributesExW(w.c_str(), GetFileExInfoStandard, &data))
        return false;
    attributes = data.dwFileAttributes;
    ULONGLONG v = ((ULONGLONG)data.ftLastWriteTime.dwHighDateTime << 32) | data.ftLastWriteTime.dwLowDateTime;
    modified = (time_t)(((LONGLONG)v - (LONGLONG)kFileTimeAt1970) / 10000000LL);
    return true;
}

// Creation and last access now, last modification from the entry.
bool SetEntryTimes(HANDLE hFile, time_t modified)
{
    FILETIME now, changed = FileTimeOf(modified);
    GetSystemTimeAsFileTime(&now);
    return SetFileTime(hFile, &now, &now, &changed) != FALSE;
}

// A new file already has the archive attribute, the usual value: no call for it.
bool SetEntryAttributes(LPCTSTR lpszPath, DWORD uExternal)
{
    DWORD wanted = AttributesToSet(uExternal);
    return AfxGetFileAttributes(lpszPath) == wanted || AfxSetFileAttributes(lpszPath, wanted);
}

} // namespace

CZipArchiver::CZipArchiver()
    : m_bReplaceSeparators(true), m_bOemNames(true), m_bTrackZlibBlocks(true), m_iEntryState(0),
      m_uLargestWholeEntry(8 << 20), m_bFailed(false), m_uFreeKnown(0)
{
    m_directory.m_pStorage = &m_storage;
    m_stream.m_stream.zalloc = ZlibAlloc;
    m_stream.m_stream.zfree = ZlibFree;
    m_stream.m_stream.opaque = m_bTrackZlibBlocks ? &m_zlibBlocks : nullptr;
}

CZipArchiver::~CZipArchiver()
{
    m_stream.Abandon();
    while (!m_zlibBlocks.IsEmpty())
        free(m_zlibBlocks.RemoveHead());
}

void* CZipArchiver::ZlibAlloc(void* opaque, UINT items, UINT size)
{
    unsigned long long bytes = (unsigned long long)items * size;
    if (bytes == 0 || bytes > 0x7FFFFFFF)
        return nullptr;
    void* p = malloc((size_t)bytes);
    if (p != nullptr && opaque != nullptr)
        static_cast<CPtrList*>(opaque)->AddTail(p);
    return p;
}

void CZipArchiver::ZlibFree(void* opaque, void* address)
{
    if (opaque != nullptr) {
        CPtrList* list = static_cast<CPtrList*>(opaque);
        POSITION pos = list->Find(address);
        if (pos != nullptr)
            list->RemoveAt(pos);
    }
    free(address);
}

void CZipArchiver::SetDiskChangeCallback(ZIP_DISK_CHANGE_CALLBACK pfn, LPVOID pUserData)
{
    m_storage.SetDiskChangeCallback(pfn, pUserData);
}

CString CZipArchiver::GetArchivePath() const { return IsClosed(false) ? CString() : m_storage.m_file.GetFilePath(); }

void CZipArchiver::ThrowError(int nCode) const { ThrowZipError(nCode, GetArchivePath()); }

std::string CZipArchiver::NameForStorage(const std::string& name) const
{
    CString s(name.data(), (int)name.size());
    if (m_bReplaceSeparators)
        s.Replace('\\', '/');
    if (m_bOemNames)
        s.AnsiToOem();
    return std::string((LPCTSTR)s, (size_t)s.GetLength());
}

std::string CZipArchiver::NameForCaller(const std::string& name) const
{
    CString s(name.data(), (int)name.size());
    if (m_bOemNames)
        s.OemToAnsi();
    if (m_bReplaceSeparators)
        s.Replace('/', '\\');
    return std::string((LPCTSTR)s, (size_t)s.GetLength());
}

bool CZipArchiver::IsClosed(bool bArchive) const
{
    return bArchive ? m_storage.CurrentDisk() == -1 : m_storage.m_file.m_hFile == CFile::hFileNull;
}

void CZipArchiver::Open(LPCTSTR lpszPath, int nMode, int nVolumeSize)
{
    if (!IsClosed(true))
        return;
    m_bFailed = false;
    m_iEntryState = 0;
    m_strFreeKey.Empty();
    try {
        m_storage.Open(lpszPath, nMode, nVolumeSize);
        m_directory.Init();
        if (nMode == openExisting || nMode == openReadOnly)
            m_directory.Read();
    } catch (CException*) {
        // A failed open leaves nothing open and nothing locked.
        m_directory.Clear();
        m_storage.Close(true);
        throw;
    }
}

void CZipArchiver::Close(bool bAfterException)
{
    if (IsClosed(true)) {
        if (!IsClosed(false))
            m_storage.Close(true);
        return;
    }
    bool write = !bAfterException && !m_bFailed;
    bool written = write;
    try {
        if (write) {
            if (m_iEntryState == -1)
                CloseFile();
            else if (m_iEntryState == 1)
                CloseNewFile();
            m_directory.Write();
        } else {
            written = WriteCompleteEntries(bAfterException);
        }
    } catch (CException*) {
        bool saved = write && WriteCompleteEntries(true);
        m_stream.Abandon();
        m_iEntryState = 0;
        m_directory.Clear();
        try {
            m_storage.Close(!saved);
        } catch (CException* e) {
            e->Delete();
        }
        throw;
    }
    m_stream.Abandon();
    m_iEntryState = 0;
    m_directory.Clear();
    m_storage.Close(!written);
}

bool CZipArchiver::WriteCompleteEntries(bool bQuiet)
{
    m_stream.Abandon();
    m_iEntryState = 0;
    try {
        return m_directory.WriteAfterFailure();
    } catch (CException* e) {
        if (!bQuiet)
            throw;
        e->Delete();
        return false;
    }
}

bool CZipArchiver::GetFileInfo(CZipEntryHeader& header, WORD uIndex) const
{
    if (IsClosed(true) || !m_directory.IsValidIndex(uIndex))
        return false;
    header = m_directory.GetHeader(uIndex);
    header.m_strFileName = NameForCaller(header.m_strFileName);
    return true;
}

bool CZipArchiver::IsFolderEntry(WORD uIndex) const
{
    return !IsClosed(true) && m_directory.IsValidIndex(uIndex) && m_directory.GetHeader(uIndex).IsFolder();
}

bool CZipArchiver::OpenFile(WORD uIndex)
{
    if (IsClosed(true) || !m_directory.IsValidIndex(uIndex) || m_storage.SpanState() == 1 || m_iEntryState != 0)
        return false;
    CFailureMark mark(m_bFailed);
    m_directory.OpenEntry(uIndex);
    m_stream.BeginRead(*m_directory.m_pCurrent, m_storage);
    m_iEntryState = -1;
    return true;
}

DWORD CZipArchiver::ReadFile(void* pDest, DWORD uCount)
{
    if (m_iEntryState != -1)
        return 0;
    CFailureMark mark(m_bFailed);
    return m_stream.Read(pDest, uCount, m_storage);
}

void CZipArchiver::FinishReading(time_t& modified, DWORD& attributes)
{
    CZipEntryHeader& header = *m_directory.m_pCurrent;
    m_stream.EndRead(header, m_storage);
    modified = header.GetTime();
    attributes = header.m_uExternalAttr;
    m_directory.CloseEntry();
    m_iEntryState = 0;
}

bool CZipArchiver::CloseFile(LPCTSTR lpszFilePath)
{
    if (m_iEntryState != -1)
        return false;
    CFailureMark mark(m_bFailed);
    time_t modified;
    DWORD attributes;
    FinishReading(modified, attributes);
    if (lpszFilePath == nullptr)
        return true;
    std::wstring w = AfxGbkToWide(lpszFilePath);
    HANDLE h = CreateFileW(w.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    bool timed = SetEntryTimes(h, modified);
    CloseHandle(h);
    return timed && SetEntryAttributes(lpszFilePath, attributes);
}

bool CZipArchiver::CloseFile(CFile& file)
{
    if (m_iEntryState != -1) {
        file.Close();
        return false;
    }
    CFailureMark mark(m_bFailed);
    time_t modified;
    DWORD attributes;
    try {
        FinishReading(modified, attributes);
    } catch (CException*) {
        file.Abort();
        throw;
    }
    // The times go through the open handle: no second open of the file.
    bool timed = SetEntryTimes(file.m_hFile, modified);
    CString path = file.GetFilePath();
    file.Close();
    return timed && SetEntryAttributes(path, attributes);
}

bool CZipArchiver::CanStartNewFile() const
{
    return !IsClosed(true) && m_iEntryState == 0 && m_storage.SpanState() != -1 && !m_storage.IsReadOnly() &&
           GetCount() < 0xFFFF;
}

bool CZipArchiver::OpenNewFile(CZipEntryHeader& header, int nLevel, LPCTSTR lpszFilePath)
{
    if (!CanStartNewFile())
        return false;
    CFailureMark mark(m_bFailed);
    CZipEntryHeader entry(header);
    if (lpszFilePath != nullptr) {
        DWORD attributes;
        time_t modified;
        if (!SourceStatus(lpszFilePath, attributes, modified))
            return false;
        entry.SetTime(modified);
        entry.m_uExternalAttr = attributes;
    }
    StartNewFile(entry, nLevel);
    return true;
}

void CZipArchiver::StartNewFile(CZipEntryHeader& entry, int nLevel, bool bWhole)
{
    entry.m_strFileName = NameForStorage(entry.m_strFileName);
    if (entry.m_strFileName.empty()) {
        CString name;
        name.Format("file%i", GetCount() + 1);
        entry.m_strFileName = (LPCTSTR)name;
    }
    if (!entry.Prepare(nLevel, m_storage.SpanState() == 1))
        ThrowError(ZIP_LIB_NAME_TOO_LONG);
    // Folders are stored, and the local header must say so too.
    if (entry.IsFolder())
        entry.m_uMethod = 0;
    m_directory.AddEntry(entry);
    CZipEntryHeader& current = *m_directory.m_pCurrent;
    current.WriteLocal(m_storage);
    if (bWhole)
        m_stream.BeginWhole(current);
    else
        m_stream.BeginWrite(current, nLevel, m_storage);
    m_iEntryState = 1;
}

bool CZipArchiver::WriteNewFile(const void* pData, DWORD uCount)
{
    if (m_iEntryState != 1)
        return false;
    CFailureMark mark(m_bFailed);
    m_stream.Write(pData, uCount, *m_directory.m_pCurrent, m_storage);
    return true;
}

bool CZipArchiver::CloseNewFile()
{
    if (m_iEntryState != 1)
        return false;
    CFailureMark mark(m_bFailed);
    m_stream.EndWrite(*m_directory.m_pCurrent, m_storage);
    m_directory.CloseNewEntry();
    m_iEntryState = 0;
    return true;
}

bool CZipArchiver::AddNewFile(LPCTSTR lpszFilePath, int nLevel, DWORD nBufferSize)
{
    DWORD attributes;
    time_t modified;
    // The source is opened before the entry starts, so a file that cannot be read leaves
    // no half-made entry behind.
    CFile source;
    if (nBufferSize == 0 || !SourceStatus(lpszFilePath, attributes, modified) ||
        (!(attributes & FILE_ATTRIBUTE_DIRECTORY) && !source.Open(lpszFilePath, CFile::modeRead | CFile::shareDenyWrite)))
        return false;
    return AddNewFile(lpszFilePath, source, nLevel, nBufferSize);
}

bool CZipArchiver::DiscardNewFile()
{
    if (m_iEntryState != 1 || !m_directory.DiscardNewEntry())
        return false;
    m_stream.Abandon();
    m_iEntryState = 0;
    return true;
}

// Reads a source that fits m_uLargestWholeEntry into data, in pieces of the buffer size:
// uHeld bytes, and bComplete when they are all of it. False when the source cannot be read
// (nothing is started then); a source that is larger, or grows, ends with bComplete false.
bool CZipArchiver::ReadWhole(CFile& source, DWORD nBufferSize, CZipBuffer& data, uint32_t& uHeld, bool& bComplete)
{
    uHeld = 0;
    bComplete = false;
    try {
        ULONGLONG length = source.GetLength();
        if (length >= m_uLargestWholeEntry)
            return true;
        // One byte more than the file holds: a read that fills it tells a file that grew.
        data.Allocate((uint32_t)length + 1);
        for (;;) {
            uint32_t room = data.GetSize() - uHeld;
            UINT ask = room < nBufferSize ? room : nBufferSize;
            UINT n = source.Read(data.GetBuffer() + uHeld, ask);
            uHeld += n;
            if (n < ask) {
                bComplete = true;
                return true;
            }
            if (uHeld == data.GetSize())
                return true;
        }
    } catch (CFileException* e) {
        e->Delete();
        return false;
    } catch (const std::bad_alloc&) {
        data.Release();
        uHeld = 0;
        return true; // then it streams
    }
}

bool CZipArchiver::AddNewFile(LPCTSTR lpszFilePath, CFile& source, int nLevel, DWORD nBufferSize)
{
    if (nBufferSize == 0)
        return false;
    CZipEntryHeader header;
    header.m_uMethod = 8;
    header.m_uExternalAttr = ZIP_ATTR_ARCHIVE;
    header.m_strFileName = (LPCTSTR)PathWithoutDrive(lpszFilePath);
    DWORD attributes;
    time_t modified;
    if (header.m_strFileName.empty() || !SourceStatus(lpszFilePath, attributes, modified))
        return false;
    bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (!CanStartNewFile())
        return false;
    CFailureMark mark(m_bFailed);
    header.SetTime(modified);
    header.m_uExternalAttr = attributes;
    if (folder) {
        StartNewFile(header, nLevel);
        CloseNewFile();
        return true;
    }
    // A file that fits in memory is read before its entry starts, so one that fails to read
    // leaves nothing behind, and is deflated in one piece.
    CZipBuffer data;
    uint32_t held = 0;
    bool complete = false;
    if (!ReadWhole(source, nBufferSize, data, held, complete))
        return false;
    // An empty file streams: zlib ends its empty stream in two bytes.
    if (complete && held != 0 && m_stream.PrepareWhole(held, nLevel)) {
        StartNewFile(header, nLevel, true);
        m_stream.WriteWhole(data.GetBuffer(), held, *m_directory.m_pCurrent, m_storage);
        CloseNewFile();
        return true;
    }
    StartNewFile(header, nLevel);
    if (held != 0)
        WriteNewFile(data.GetBuffer(), held);
    data.Release();
    CZipBuffer buffer(nBufferSize);
    for (bool more = !complete; more;) {
        UINT n = 0;
        try {
            n = source.Read(buffer.GetBuffer(), nBufferSize);
        } catch (CFileException* e) {
            // A source that fails half way (a network drive gone, a bad sector) takes
            // its part-written entry with it; the archive goes on.
            bool discarded = false;
            try {
                discarded = DiscardNewFile();
            } catch (CException*) {
                e->Delete();
                throw;
            }
            if (!discarded)
                throw;
            e->Delete();
            return false;
        }
        if (n != 0)
            WriteNewFile(buffer.GetBuffer(), n);
        more = n == nBufferSize;
    }
    CloseNewFile();
    return true;
}

bool CZipArchiver::HasRoomFor(const CString& key, const CString& folder, DWORD uSize)
{
    // One look-up serves the entries that follow into the same folder, until the room
    // it found is used up; then the system is asked again.
    if (key != m_strFreeKey || uSize > m_uFreeKnown) {
        ULONGLONG free = 0;
        m_strFreeKey.Empty();
        if (!m_storage.Services().FreeBytes(folder, free))
            return true;
        m_strFreeKey = key;
        m_uFreeKnown = free;
    }
    if (uSize > m_uFreeKnown)
        return false;
    m_uFreeKnown -= uSize;
    return true;
}

bool CZipArchiver::ExtractFile(LPCTSTR lpszName, WORD uIndex, LPCTSTR lpszFolder, DWORD nBufferSize)
{
    if (nBufferSize == 0)
        return false;
    CZipEntryHeader header;
    if (!GetFileInfo(header, uIndex))
        return false;
    CFailureMark mark(m_bFailed);
    CString folder = lpszFolder;
    folder.TrimRight("\\");
    CString name = lpszName != nullptr ? lpszName : "";
    CString target = folder + "\\" + name;
    // The stored name decides nothing outside the target folder.
    if (!ZipIsSafeRelativeName((LPCTSTR)name) ||
        !ZipPathIsInside((LPCTSTR)AfxGetFullPathName(target), (LPCTSTR)AfxGetFullPathName(folder + "\\")))
        ThrowError(ZIP_LIB_BAD_ARCHIVE);

    if (header.IsFolder()) {
        CreateFolderChain(target);
        AfxSetFileAttributes(target, AttributesToSet(header.m_uExternalAttr));
        return true;
    }
    if (!OpenFile(uIndex))
        return false;
    CString targetFolder = FolderOfPath(target);
    CreateFolderChain(targetFolder);
    if (header.m_uUncomprSize != 0 && !HasRoomFor(folder, targetFolder, header.m_uUncomprSize))
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, target);

    CFile file(target, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite);
    try {
        CZipBuffer buffer(nBufferSize);
        for (;;) {
            DWORD n = ReadFile(buffer.GetBuffer(), nBufferSize);
            if (n != 0)
                file.Write(buffer.GetBuffer(), n);
            if (n < nBufferSize)
                break;
        }
        CloseFile(file);
    } catch (CException*) {
        // A damaged entry leaves no half-written file behind.
        file.Abort();
        AfxDeleteFile(target);
        throw;
    }
    return true;
}
