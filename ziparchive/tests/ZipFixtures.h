// Test fixtures: a storage over memory for the format layer, and archives built byte by
// byte so tests can make them hostile.
#pragma once
#include "core/ZipStorage.h"

#include <cstdint>
#include <string>
#include <vector>

// What the memory storage throws: the exception code the Windows storage would raise.
struct ZipTestFailure {
    int nCode;
};

// A single-file archive in memory; writes go straight to the image.
class CZipMemoryStorage : public CZipStorage {
public:
    explicit CZipMemoryStorage(std::string image = std::string()) : m_image(std::move(image)), m_pos(0) {}
    const std::string& Image() const { return m_image; }

    uint32_t ReadBytes(void* pDest, uint32_t uCount, bool bWhole) override;
    void WriteBytes(const void* pData, uint32_t uCount, bool bWhole) override;
    void FlushBuffer() override {}
    void GoToDisk(int nDisk) override;
    void SetDiskFromEndRecord(int nDisk) override;
    [[noreturn]] void ThrowError(int nCode) override;
    int CurrentDisk() const override { return 0; }
    int SpanState() const override { return 0; }
    uint64_t Position() const override { return m_pos; }
    uint32_t FreeInVolume() const override { return 0xFFFFFFFF; }
    uint32_t FreeInBuffer() const override { return 0; }
    uint8_t* BufferData() override { return nullptr; }
    uint32_t BytesBuffered() const override { return 0; }
    void SetBytesBuffered(uint32_t) override {}
    uint32_t BytesOnVolume() const override { return (uint32_t)m_image.size(); }
    void SetBytesOnVolume(uint32_t) override {}
    uint32_t FileRead(void* pDest, uint32_t uCount) override;
    uint64_t FileSeek(int64_t nOffset, int nOrigin) override;
    uint64_t FileLength() override { return m_image.size(); }
    void FileSetLength(uint64_t uLength) override { m_image.resize((size_t)uLength); }
    void FileFlush() override {}
    uint8_t* MapFile(uint32_t&) override { return nullptr; }
    void UnmapFile(uint8_t*) override {}

private:
    std::string m_image;
    uint64_t m_pos;
};

std::string ZipTestDeflate(const std::string& data, int nLevel = 6);
// Raw deflate data inflated by zlib; "<not deflate data>" when they are not one whole stream.
std::string ZipTestInflate(const std::string& deflated);
uint32_t ZipTestCrc(const std::string& data);

// One entry as it will be written: every field can be set wrong on purpose.
struct ZipTestEntry {
    std::string strName;
    std::string strStored; // the bytes after the local header
    uint16_t uMethod = 8;
    uint16_t uFlag = 0;
    uint16_t uDate = 0x5821; // 2024-01-01
    uint16_t uTime = 0x6000; // 12:00:00
    uint32_t uCrc = 0;
    uint32_t uComprSize = 0;
    uint32_t uUncomprSize = 0;
    uint32_t uAttr = 0x20;
    uint16_t uDisk = 0;
    std::string strLocalExtra;
    std::string strCentralExtra;
    std::string strDescriptor; // written after the data when not empty
};

ZipTestEntry ZipTestFile(const std::string& name, const std::string& data, uint16_t uMethod = 8);
ZipTestEntry ZipTestFolder(const std::string& name);

struct ZipTestArchive {
    std::string strBytes;
    std::vector<uint32_t> localOffsets; // in the archive, after any prefix
    uint32_t uCentralOffset;
    uint32_t uEndOffset; // in the whole file
};

ZipTestArchive ZipTestBuild(const std::vector<ZipTestEntry>& entries, const std::string& prefix = std::string(),
                            const std::string& comment = std::string());

void ZipTestPut16(std::string& bytes, size_t at, uint16_t v);
void ZipTestPut32(std::string& bytes, size_t at, uint32_t v);
uint16_t ZipTestGet16(const std::string& bytes, size_t at);
uint32_t ZipTestGet32(const std::string& bytes, size_t at);

// Text and bitmap-like data that compress as real files do.
std::string ZipTestText(size_t nBytes, unsigned nSeed);
std::string ZipTestBitmap(int nWidth, int nHeight, unsigned nSeed);
