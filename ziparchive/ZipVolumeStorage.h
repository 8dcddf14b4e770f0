// The archive file, or the chain of volumes of a spanned archive, as one stream with a
// write buffer. Spanning works over removable disks (one file of the same name on every
// disk, the user changes disks through a callback) or by size (numbered volume files).
#pragma once
#include "BigFile.h"
#include "core/ZipBuffer.h"
#include "core/ZipStorage.h"

// Asked whenever a disk must be changed: nCode > 0 a new disk with room for that many bytes,
// -1 insert disk nDisk to read it, -2 the disk already holds the archive's name, -3 its label
// could not be set, -4 the volume file could not be created. FALSE gives up (code 13).
typedef BOOL (*ZIP_DISK_CHANGE_CALLBACK)(int nDisk, int nCode, LPVOID pUserData);

// The drive questions of spanning and extraction; tests put a fake drive in their place.
class CZipVolumeServices {
public:
    virtual ~CZipVolumeServices() = default;
    // lpszRoot: "A:\", or null for the current drive.
    virtual UINT DriveKind(LPCTSTR lpszRoot);
    // Bytes free to the caller at a folder or drive root; FALSE when unknown.
    virtual BOOL FreeBytes(LPCTSTR lpszPath, ULONGLONG& uFree);
    virtual BOOL WriteVolumeLabel(LPCTSTR lpszRoot, LPCTSTR lpszLabel);
    static CZipVolumeServices* Default();
};

class CZipVolumeStorage : public CZipStorage {
public:
    enum { spanNone = 0, spanRemovable = 1, spanBySize = 2, spanExistingUnknown = 3, spanExistingBySize = 4 };

    CZipVolumeStorage();
    ~CZipVolumeStorage() override;

    // nMode: 0 existing read-write, 1 existing read-only, 2 create, 3 create spanned.
    void Open(LPCTSTR lpszPath, int nMode, int nVolumeSize);
    void Close(bool bAfterException);

    void SetDiskChangeCallback(ZIP_DISK_CHANGE_CALLBACK pfn, LPVOID pUserData);
    void SetVolumeServices(CZipVolumeServices* pServices);
    CZipVolumeServices& Services() const { return *m_pServices; }
    // Opened read-only, or opened to be changed when the system only let us read it.
    bool IsReadOnly() const { return m_bReadOnly; }
    CString VolumeFileName(bool bLast, LPCTSTR lpszPath = nullptr) const;
    ULONGLONG DriveFreeSpace() const;

    // CZipStorage
    uint32_t ReadBytes(void* pDest, uint32_t uCount, bool bWhole) override;
    void WriteBytes(const void* pData, uint32_t uCount, bool bWhole) override;
    void FlushBuffer() override;
    void GoToDisk(int nDisk) override;
    void SetDiskFromEndRecord(int nDisk) override;
    [[noreturn]] void ThrowError(int nCode) override;
    int CurrentDisk() const override { return m_iCurrentDisk; }
    int SpanState() const override;
    uint64_t Position() const override { return m_file.GetPosition() + m_uBytesInWriteBuffer; }
    uint32_t FreeInVolume() const override;
    uint32_t FreeInBuffer() const override { return m_uWriteBufferSize - m_uBytesInWriteBuffer; }
    uint8_t* BufferData() override { return m_writeBuffer.GetBuffer(); }
    uint32_t BytesBuffered() const override { return m_uBytesInWriteBuffer; }
    void SetBytesBuffered(uint32_t uCount) override { m_uBytesInWriteBuffer = uCount; }
    uint32_t BytesOnVolume() const override { return m_uBytesWritten; }
    void SetBytesOnVolume(uint32_t uCount) override { m_uBytesWritten = uCount; }
    uint32_t FileRead(void* pDest, uint32_t uCount) override { return m_file.Read(pDest, uCount); }
    uint64_t FileSeek(int64_t nOffset, int nOrigin) override;
    uint64_t FileLength() override { return m_file.GetLength(); }
    void FileSetLength(uint64_t uLength) override { m_file.SetLength(uLength); }
    void FileFlush() override { m_file.Flush(); }
    uint8_t* MapFile(uint32_t& uLength) override;
    void UnmapFile(uint8_t* pView) override;

    uint32_t m_uWriteBufferSize;
    LPVOID m_pCallbackData;
    CBigFile m_file;
    int m_iSpanMode;
    ZIP_DISK_CHANGE_CALLBACK m_pfnChangeDisk;
    // Creating by size: bytes per volume; reading a spanned archive: the last volume's number.
    int m_iVolumeSize;
    uint32_t m_uBytesInWriteBuffer;
    uint32_t m_uVolumeFreeInBytes;
    CZipBuffer m_writeBuffer;
    uint32_t m_uBytesWritten;
    bool m_bNewSpan;
    int m_iCurrentDisk;

private:
    void OpenFile(LPCTSTR lpszPath, UINT nFlags);
    void BufferBytes(const uint8_t* pData, uint32_t uCount);
    void StartNextVolume(uint32_t uNeeded, LPCTSTR lpszPath = nullptr);
    void AskForDisk(int nDisk);
    void Reset();
    CString DriveRoot(LPCTSTR lpszPath) const;

    CZipVolumeServices* m_pServices;
    bool m_bReadOnly;
    HANDLE m_hMapping;
};
