// The open entry's compression state: raw deflate or stored data between the caller and
// the storage, with the CRC computed as the bytes pass. zlib streams entries in and out;
// an entry whose data are all at hand is deflated in one piece by libdeflate, which writes
// the same standard deflate data faster.
#pragma once
#include "ZipBuffer.h"

#include <cstdint>
#include <zlib.h>

class CZipEntryHeader;
class CZipStorage;
struct libdeflate_compressor;

class CZipStreamState {
public:
    CZipStreamState();
    ~CZipStreamState();
    CZipStreamState(const CZipStreamState&) = delete;
    CZipStreamState& operator=(const CZipStreamState&) = delete;

    // Reading. The storage stands on the entry's data. Read never delivers more than the
    // header's uncompressed size.
    void BeginRead(const CZipEntryHeader& header, CZipStorage& storage);
    uint32_t Read(void* pDest, uint32_t uCount, CZipStorage& storage);
    // Reads what the caller left, so the storage ends after the entry's data; checks that
    // the data end where the header says and that the CRC matches.
    void EndRead(const CZipEntryHeader& header, CZipStorage& storage);

    // Writing: the header's CRC and sizes follow the data.
    void BeginWrite(const CZipEntryHeader& header, int nLevel, CZipStorage& storage);
    void Write(const void* pData, uint32_t uCount, CZipEntryHeader& header, CZipStorage& storage);
    void EndWrite(CZipEntryHeader& header, CZipStorage& storage);

    // Writing a whole entry: PrepareWhole takes what one of uCount bytes at the level needs,
    // false when that cannot be had (the entry is then streamed); then BeginWhole in place of
    // BeginWrite, one WriteWhole with every byte, and EndWrite.
    bool PrepareWhole(uint32_t uCount, int nLevel);
    void BeginWhole(const CZipEntryHeader& header);
    void WriteWhole(const void* pData, uint32_t uCount, CZipEntryHeader& header, CZipStorage& storage);

    // Frees zlib's state without any check (after an exception).
    void Abandon();

    // Every zlib result but Z_OK and Z_NEED_DICT is raised through the storage.
    static void CheckZlibResult(int nResult, CZipStorage& storage);

    uint32_t m_uBufferSize;
    z_stream m_stream;
    uint32_t m_uUncomprLeft;
    // Reading: compressed bytes not yet read; writing: compressed bytes waiting in the buffer.
    uint32_t m_uComprLeft;
    uint32_t m_uCrc32;
    CZipBuffer m_buffer;

private:
    void FillInput(CZipStorage& storage);
    void FlushOutput(CZipStorage& storage);
    void SkipToEndOfStream(CZipStorage& storage);

    uint16_t m_uMethod;
    bool m_bReading;
    bool m_bZlibOpen; // inflateInit or deflateInit done, End not yet
    bool m_bStreamEnded; // inflate reported the end of the deflate data
    bool m_bWhole; // the entry being written was given whole
    libdeflate_compressor* m_pCompressor; // kept from entry to entry
    int m_nCompressorLevel;
    CZipBuffer m_whole; // a whole entry's deflate data
};
