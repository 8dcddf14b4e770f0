// What the format layer needs of the archive's storage: one stream over the archive's
// volumes with a write buffer, and the current volume file itself. The Windows storage
// implements it over files; tests implement it over memory.
#pragma once
#include <cstdint>

class CZipStorage {
public:
    enum { seekBegin = 0, seekCurrent = 1, seekEnd = 2 };

    virtual ~CZipStorage() = default;

    // Always returns count; raises ZIP_LIB_BAD_ARCHIVE when the bytes are not there. A whole
    // read never continues on the next volume.
    virtual uint32_t ReadBytes(void* pDest, uint32_t uCount, bool bWhole) = 0;
    // A whole piece is never split between volumes.
    virtual void WriteBytes(const void* pData, uint32_t uCount, bool bWhole) = 0;
    virtual void FlushBuffer() = 0;
    virtual void GoToDisk(int nDisk) = 0;
    virtual void SetDiskFromEndRecord(int nDisk) = 0;
    [[noreturn]] virtual void ThrowError(int nCode) = 0;

    virtual int CurrentDisk() const = 0;
    // 0 single file, 1 creating a spanned archive, -1 reading one.
    virtual int SpanState() const = 0;
    virtual uint64_t Position() const = 0;
    virtual uint32_t FreeInVolume() const = 0;
    virtual uint32_t FreeInBuffer() const = 0;

    // The write buffer and the count of bytes already on the current volume.
    virtual uint8_t* BufferData() = 0;
    virtual uint32_t BytesBuffered() const = 0;
    virtual void SetBytesBuffered(uint32_t uCount) = 0;
    virtual uint32_t BytesOnVolume() const = 0;
    virtual void SetBytesOnVolume(uint32_t uCount) = 0;

    // The current volume file, past the buffer.
    virtual uint32_t FileRead(void* pDest, uint32_t uCount) = 0;
    virtual uint64_t FileSeek(int64_t nOffset, int nOrigin) = 0;
    virtual uint64_t FileLength() = 0;
    virtual void FileSetLength(uint64_t uLength) = 0;
    virtual void FileFlush() = 0;
    // The whole volume file mapped read-write, or null when it cannot be mapped.
    virtual uint8_t* MapFile(uint32_t& uLength) = 0;
    virtual void UnmapFile(uint8_t* pView) = 0;
};
