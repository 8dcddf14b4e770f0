#include "ZipVolumeStorage.h"
#include "ZipException.h"
#include "ZipPaths.h"
#include "core/ZipErrors.h"
#include "core/ZipRecords.h"

#include <cstring>

// ---------------------------------------------------------------- CZipVolumeServices

UINT CZipVolumeServices::DriveKind(LPCTSTR lpszRoot)
{
    if (lpszRoot == nullptr || *lpszRoot == '\0')
        return ::GetDriveTypeW(nullptr);
    std::wstring w = AfxGbkToWide(lpszRoot);
    return ::GetDriveTypeW(w.c_str());
}

BOOL CZipVolumeServices::FreeBytes(LPCTSTR lpszPath, ULONGLONG& uFree)
{
    std::wstring w = AfxGbkToWide(lpszPath);
    ULARGE_INTEGER avail, total, free;
    if (!::GetDiskFreeSpaceExW(w.empty() ? nullptr : w.c_str(), &avail, &total, &free))
        return FALSE;
    uFree = avail.QuadPart;
    return TRUE;
}

BOOL CZipVolumeServices::WriteVolumeLabel(LPCTSTR lpszRoot, LPCTSTR lpszLabel)
{
    std::wstring root = AfxGbkToWide(lpszRoot), label = AfxGbkToWide(lpszLabel);
    return ::SetVolumeLabelW(root.empty() ? nullptr : root.c_str(), label.c_str());
}

CZipVolumeServices* CZipVolumeServices::Default()
{
    static CZipVolumeServices services;
    return &services;
}

// ---------------------------------------------------------------- CZipVolumeStorage

CZipVolumeStorage::CZipVolumeStorage()
    : m_uWriteBufferSize(65535), m_pCallbackData(nullptr), m_iSpanMode(spanNone), m_pfnChangeDisk(nullptr),
      m_iVolumeSize(0), m_uBytesInWriteBuffer(0), m_uVolumeFreeInBytes(0), m_uBytesWritten(0), m_bNewSpan(false),
      m_iCurrentDisk(-1), m_pServices(CZipVolumeServices::Default()), m_bReadOnly(false), m_hMapping(nullptr)
{
}

CZipVolumeStorage::~CZipVolumeStorage()
{
    if (m_hMapping != nullptr)
        CloseHandle(m_hMapping);
}

void CZipVolumeStorage::SetDiskChangeCallback(ZIP_DISK_CHANGE_CALLBACK pfn, LPVOID pUserData)
{
    m_pfnChangeDisk = pfn;
    m_pCallbackData = pUserData;
}

void CZipVolumeStorage::SetVolumeServices(CZipVolumeServices* pServices)
{
    m_pServices = pServices != nullptr ? pServices : CZipVolumeServices::Default();
}

CString CZipVolumeStorage::DriveRoot(LPCTSTR lpszPath) const
{
    CString drive = DriveOfPath(lpszPath);
    return drive.IsEmpty() ? drive : drive + "\\";
}

ULONGLONG CZipVolumeStorage::DriveFreeSpace() const
{
    ULONGLONG free = 0;
    return m_pServices->FreeBytes(DriveRoot(m_file.GetFilePath()), free) ? free : 0;
}

int CZipVolumeStorage::SpanState() const
{
    if (m_iSpanMode == spanNone)
        return 0;
    return m_bNewSpan ? 1 : -1;
}

uint32_t CZipVolumeStorage::FreeInVolume() const
{
    int64_t used = (int64_t)m_uBytesInWriteBuffer + (m_iSpanMode == spanRemovable ? 0 : m_uBytesWritten);
    int64_t free = (int64_t)m_uVolumeFreeInBytes - used;
    return free > 0 ? (uint32_t)free : 0;
}

void CZipVolumeStorage::OpenFile(LPCTSTR lpszPath, UINT nFlags)
{
    CFileException e;
    if (!m_file.Open(lpszPath, nFlags | CFile::shareDenyWrite, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, lpszPath);
}

void CZipVolumeStorage::Open(LPCTSTR lpszPath, int nMode, int nVolumeSize)
{
    m_writeBuffer.Allocate(m_uWriteBufferSize);
    m_uBytesInWriteBuffer = 0;
    m_bNewSpan = false;
    m_bReadOnly = false;
    if (nMode == 0 || nMode == 1) {
        UINT flags = CFile::modeNoTruncate | (nMode == 0 ? CFile::modeReadWrite : CFile::modeRead);
        CFileException e;
        if (!m_file.Open(lpszPath, flags | CFile::shareDenyWrite, &e)) {
            // A read-only file or medium, or one another program keeps writers out of, can
            // still be listed and extracted.
            bool denied = e.m_lOsError == ERROR_ACCESS_DENIED || e.m_lOsError == ERROR_WRITE_PROTECT ||
                          e.m_lOsError == ERROR_SHARING_VIOLATION;
            if (nMode != 0 || !denied)
                AfxThrowFileException(e.m_cause, e.m_lOsError, lpszPath);
            OpenFile(lpszPath, CFile::modeNoTruncate | CFile::modeRead);
            m_bReadOnly = true;
        }
        if (nMode == 1)
            m_bReadOnly = true;
        m_iSpanMode = nVolumeSize != 0 ? spanExistingBySize : spanExistingUnknown;
        return;
    }
    m_iCurrentDisk = 0;
    if (nMode == 2) {
        m_iSpanMode = spanNone;
        OpenFile(lpszPath, CFile::modeCreate | CFile::modeReadWrite);
        return;
    }
    m_bNewSpan = true;
    m_uBytesWritten = 0;
    if (nVolumeSize > 0) {
        m_iSpanMode = spanBySize;
        m_iVolumeSize = nVolumeSize;
    } else {
        m_iSpanMode = spanRemovable;
        if (m_pfnChangeDisk == nullptr)
            ThrowZipError(ZIP_LIB_NO_CALLBACK, lpszPath);
        if (m_pServices->DriveKind(DriveRoot(lpszPath)) != DRIVE_REMOVABLE)
            ThrowZipError(ZIP_LIB_NOT_REMOVABLE, lpszPath);
    }
    StartNextVolume(4, lpszPath);
    uint8_t signature[4];
    ZipPut32(signature, ZIP_SPAN_SIGNATURE);
    WriteBytes(signature, 4, true);
}

void CZipVolumeStorage::ThrowError(int nCode) { ThrowZipError(nCode, m_file.GetFilePath()); }

CString CZipVolumeStorage::VolumeFileName(bool bLast, LPCTSTR lpszPath) const
{
    CString path = lpszPath != nullptr ? CString(lpszPath) : m_file.GetFilePath();
    CString name = FolderOfPath(path) + TitleOfPath(path) + ".";
    if (bLast)
        name += "zip";
    else
        name.AppendFormat("%.3d", m_iCurrentDisk);
    return name;
}

void CZipVolumeStorage::BufferBytes(const uint8_t* pData, uint32_t uCount)
{
    if (m_writeBuffer.IsEmpty()) {
        m_file.Write(pData, uCount);
        return;
    }
    while (uCount != 0) {
        if (FreeInBuffer() == 0)
            FlushBuffer();
        uint32_t n = FreeInBuffer() < uCount ? FreeInBuffer() : uCount;
        memcpy(m_writeBuffer.GetBuffer() + m_uBytesInWriteBuffer, pData, n);
        m_uBytesInWriteBuffer += n;
        pData += n;
        uCount -= n;
    }
}

void CZipVolumeStorage::FlushBuffer()
{
    m_uBytesWritten += m_uBytesInWriteBuffer;
    if (m_uBytesInWriteBuffer != 0) {
        m_file.Write(m_writeBuffer.GetBuffer(), m_uBytesInWriteBuffer);
        m_uBytesInWriteBuffer = 0;
    }
    if (m_iSpanMode == spanRemovable) {
        ULONGLONG free = DriveFreeSpace();
        m_uVolumeFreeInBytes = free > 0xFFFFFFFF ? 0xFFFFFFFF : (uint32_t)free;
    }
}

void CZipVolumeStorage::WriteBytes(const void* pData, uint32_t uCount, bool bWhole)
{
    const uint8_t* p = static_cast<const uint8_t*>(pData);
    if (SpanState() == 0) {
        BufferBytes(p, uCount);
        return;
    }
    uint32_t smallest = bWhole ? uCount : 1;
    while (uCount != 0) {
        while (FreeInVolume() < smallest) {
            // A piece larger than a whole volume goes onto an empty one, which grows for it.
            if (m_iSpanMode == spanBySize && m_uBytesWritten == 0 && m_uBytesInWriteBuffer == 0) {
                m_uVolumeFreeInBytes = smallest;
                break;
            }
            StartNextVolume(smallest);
        }
        uint32_t n = FreeInVolume() < uCount ? FreeInVolume() : uCount;
        BufferBytes(p, n);
        p += n;
        uCount -= n;
        if (bWhole)
            break;
    }
}

void CZipVolumeStorage::StartNextVolume(uint32_t uNeeded, LPCTSTR lpszPath)
{
    FlushBuffer();
    if (m_uBytesWritten != 0) {
        m_uBytesWritten = 0;
        if (++m_iCurrentDisk >= 999)
            ThrowError(ZIP_LIB_TOO_MANY_VOLUMES);
    }
    CString name;
    if (m_iSpanMode == spanRemovable)
        name = lpszPath != nullptr ? CString(lpszPath) : m_file.GetFilePath();
    else
        name = VolumeFileName(false, lpszPath);
    m_file.Abort();

    if (m_iSpanMode != spanRemovable) {
        m_uVolumeFreeInBytes = (uint32_t)m_iVolumeSize;
        OpenFile(name, CFile::modeCreate | CFile::modeReadWrite);
        return;
    }
    CString label;
    label.Format("pkback#%.3d", m_iCurrentDisk);
    int code = (int)uNeeded;
    for (;;) {
        if (!m_pfnChangeDisk(m_iCurrentDisk, code, m_pCallbackData))
            throw new CZipException(ZIP_ABORTED, name);
        if (AfxFileExists(name)) {
            code = -2;
            continue;
        }
        if (!m_pServices->WriteVolumeLabel(DriveRoot(name), label)) {
            code = -3;
            continue;
        }
        if (!m_file.Open(name, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyWrite)) {
            code = -4;
            continue;
        }
        break;
    }
    ULONGLONG free = DriveFreeSpace();
    m_uVolumeFreeInBytes = free > 0xFFFFFFFF ? 0xFFFFFFFF : (uint32_t)free;
}

uint32_t CZipVolumeStorage::ReadBytes(void* pDest, uint32_t uCount, bool bWhole)
{
    uint8_t* p = static_cast<uint8_t*>(pDest);
    if (uCount == 0)
        return 0;
    uint32_t got = m_file.Read(p, uCount);
    while (got == 0) {
        if (m_iSpanMode == spanNone)
            ThrowError(ZIP_LIB_BAD_ARCHIVE);
        GoToDisk(m_iCurrentDisk + 1);
        got = m_file.Read(p, uCount);
    }
    if (got == uCount)
        return uCount;
    if (bWhole || m_iSpanMode == spanNone)
        ThrowError(ZIP_LIB_BAD_ARCHIVE);
    while (got < uCount) {
        GoToDisk(m_iCurrentDisk + 1);
        got += m_file.Read(p + got, uCount - got);
    }
    return uCount;
}

void CZipVolumeStorage::AskForDisk(int nDisk)
{
    CString path = m_file.GetFilePath();
    m_file.Abort();
    if (!m_pfnChangeDisk(nDisk, -1, m_pCallbackData))
        throw new CZipException(ZIP_ABORTED, path);
    OpenFile(path, CFile::modeNoTruncate | CFile::modeRead);
}

void CZipVolumeStorage::GoToDisk(int nDisk)
{
    if (nDisk == m_iCurrentDisk)
        return;
    // A single file has only disk 0; a spanned set ends with its last volume.
    if (m_iSpanMode == spanNone || m_iSpanMode == spanExistingUnknown || m_iSpanMode == spanExistingBySize ||
        nDisk < 0 || (m_iSpanMode == spanBySize && nDisk > m_iVolumeSize))
        ThrowError(ZIP_LIB_BAD_ARCHIVE);
    m_iCurrentDisk = nDisk;
    if (m_iSpanMode == spanRemovable) {
        AskForDisk(nDisk);
        return;
    }
    CString name = VolumeFileName(nDisk == m_iVolumeSize);
    m_file.Abort();
    OpenFile(name, CFile::modeNoTruncate | CFile::modeRead);
}

void CZipVolumeStorage::SetDiskFromEndRecord(int nDisk)
{
    m_iCurrentDisk = nDisk;
    if (nDisk == 0) {
        m_iSpanMode = spanNone;
        return;
    }
    if (m_iSpanMode == spanExistingUnknown)
        m_iSpanMode = IsOnRemovableDrive(m_file.GetFilePath(), m_pServices) ? spanRemovable : spanBySize;
    else
        m_iSpanMode = spanBySize;
    if (m_iSpanMode == spanBySize)
        m_iVolumeSize = nDisk;
    else if (m_pfnChangeDisk == nullptr)
        ThrowError(ZIP_LIB_NO_CALLBACK);
    // Nothing is written to a spanned archive that was opened.
    m_writeBuffer.Release();
}

uint64_t CZipVolumeStorage::FileSeek(int64_t nOffset, int nOrigin)
{
    DWORD from = nOrigin == seekBegin ? FILE_BEGIN : nOrigin == seekCurrent ? FILE_CURRENT : FILE_END;
    return m_file.Seek64((LONGLONG)nOffset, from);
}

uint8_t* CZipVolumeStorage::MapFile(uint32_t& uLength)
{
    ULONGLONG length = m_file.GetLength();
    if (length == 0 || length > 0xFFFFFFFF)
        return nullptr;
    m_hMapping = CreateFileMappingW(m_file.m_hFile, nullptr, PAGE_READWRITE, 0, 0, nullptr);
    if (m_hMapping == nullptr)
        return nullptr;
    void* view = MapViewOfFile(m_hMapping, FILE_MAP_WRITE, 0, 0, 0);
    if (view == nullptr) {
        CloseHandle(m_hMapping);
        m_hMapping = nullptr;
        return nullptr;
    }
    uLength = (uint32_t)length;
    return static_cast<uint8_t*>(view);
}

void CZipVolumeStorage::UnmapFile(uint8_t* pView)
{
    UnmapViewOfFile(pView);
    if (m_hMapping != nullptr)
        CloseHandle(m_hMapping);
    m_hMapping = nullptr;
}

void CZipVolumeStorage::Reset()
{
    m_writeBuffer.Release();
    m_uBytesInWriteBuffer = 0;
    m_iCurrentDisk = -1;
    m_iSpanMode = spanNone;
    m_bNewSpan = false;
    m_bReadOnly = false;
}

void CZipVolumeStorage::Close(bool bAfterException)
{
    if (bAfterException) {
        m_file.Abort();
        Reset();
        return;
    }
    try {
        FlushBuffer();
        if (m_iSpanMode == spanBySize && m_bNewSpan) {
            CString path = m_file.GetFilePath();
            CString last = VolumeFileName(true);
            m_file.Close();
            if (AfxFileExists(last))
                AfxDeleteFile(last);
            CFile::Rename(path, last);
        } else {
            m_file.Close();
        }
    } catch (CException*) {
        m_file.Abort();
        Reset();
        throw;
    }
    Reset();
}
