#include "ZipStreamState.h"
#include "ZipEntryHeader.h"
#include "ZipErrors.h"
#include "ZipStorage.h"

#include <cstring>
#include <libdeflate.h>
#include <new>

CZipStreamState::CZipStreamState()
    : m_uBufferSize(16384), m_uUncomprLeft(0), m_uComprLeft(0), m_uCrc32(0), m_uMethod(0), m_bReading(false),
      m_bZlibOpen(false), m_bStreamEnded(false), m_bWhole(false), m_pCompressor(nullptr), m_nCompressorLevel(-2)
{
    memset(&m_stream, 0, sizeof(m_stream));
}

CZipStreamState::~CZipStreamState()
{
    Abandon();
    if (m_pCompressor != nullptr)
        libdeflate_free_compressor(m_pCompressor);
}

void CZipStreamState::CheckZlibResult(int nResult, CZipStorage& storage)
{
    if (nResult != Z_OK && nResult != Z_NEED_DICT)
        storage.ThrowError(nResult);
}

void CZipStreamState::BeginRead(const CZipEntryHeader& header, CZipStorage& storage)
{
    if (header.m_uMethod != 0 && header.m_uMethod != 8)
        storage.ThrowError(ZIP_LIB_BAD_ARCHIVE);
    m_buffer.Allocate(m_uBufferSize);
    m_uMethod = header.m_uMethod;
    m_bReading = true;
    m_bStreamEnded = false;
    m_stream.next_in = nullptr;
    m_stream.avail_in = 0;
    m_stream.total_out = 0;
    if (m_uMethod == 8) {
        CheckZlibResult(inflateInit2(&m_stream, -MAX_WBITS), storage);
        m_bZlibOpen = true;
    }
    m_uComprLeft = header.m_uComprSize;
    m_uUncomprLeft = header.m_uUncomprSize;
    m_uCrc32 = 0;
    m_stream.total_out = 0;
    m_stream.avail_in = 0;
}

void CZipStreamState::FillInput(CZipStorage& storage)
{
    if (m_stream.avail_in != 0 || m_uComprLeft == 0)
        return;
    uint32_t n = m_uComprLeft < m_uBufferSize ? m_uComprLeft : m_uBufferSize;
    storage.ReadBytes(m_buffer.GetBuffer(), n, false);
    m_stream.next_in = m_buffer.GetBuffer();
    m_stream.avail_in = n;
    m_uComprLeft -= n;
}

uint32_t CZipStreamState::Read(void* pDest, uint32_t uCount, CZipStorage& storage)
{
    if (pDest == nullptr || uCount == 0)
        return 0;
    if (uCount > m_uUncomprLeft)
        uCount = m_uUncomprLeft;
    uint8_t* out = static_cast<uint8_t*>(pDest);
    uint32_t delivered = 0;
    while (delivered < uCount && !m_bStreamEnded) {
        FillInput(storage);
        uint32_t produced;
        if (m_uMethod == 8) {
            m_stream.next_out = out + delivered;
            m_stream.avail_out = uCount - delivered;
            int result = inflate(&m_stream, Z_SYNC_FLUSH);
            produced = uCount - delivered - m_stream.avail_out;
            if (result == Z_STREAM_END)
                m_bStreamEnded = true;
            else
                CheckZlibResult(result, storage);
        } else {
            // Stored data that end before their stated size would never fill the request.
            if (m_stream.avail_in == 0)
                storage.ThrowError(ZIP_LIB_BAD_ARCHIVE);
            produced = uCount - delivered < m_stream.avail_in ? uCount - delivered : m_stream.avail_in;
            memcpy(out + delivered, m_stream.next_in, produced);
            m_stream.next_in += produced;
            m_stream.avail_in -= produced;
        }
        m_uCrc32 = (uint32_t)crc32(m_uCrc32, out + delivered, produced);
        m_uUncomprLeft -= produced;
        delivered += produced;
    }
    return delivered;
}

void CZipStreamState::SkipToEndOfStream(CZipStorage& storage)
{
    // All stated bytes were delivered; the deflate data must end here. A stream that goes
    // on would expand beyond the entry's stated size.
    while (!m_bStreamEnded) {
        FillInput(storage);
        uint8_t probe;
        m_stream.next_out = &probe;
        m_stream.avail_out = 1;
        int result = inflate(&m_stream, Z_SYNC_FLUSH);
        if (m_stream.avail_out == 0)
            storage.ThrowError(ZIP_LIB_BAD_ARCHIVE);
        if (result == Z_STREAM_END)
            m_bStreamEnded = true;
        else
            CheckZlibResult(result, storage);
    }
}

void CZipStreamState::EndRead(const CZipEntryHeader& header, CZipStorage& storage)
{
    uint8_t scratch[4096];
    while (m_uUncomprLeft != 0 && Read(scratch, sizeof(scratch), storage) != 0) {
    }
    // Data that end before their stated size are as damaged as data that run past it.
    if (m_uUncomprLeft != 0)
        storage.ThrowError(ZIP_LIB_BAD_ARCHIVE);
    if (m_uMethod == 8)
        SkipToEndOfStream(storage);
    // What is left of the stated compressed size is read too, so a data descriptor is found.
    while (m_uComprLeft != 0) {
        m_stream.avail_in = 0;
        FillInput(storage);
    }
    if (m_uCrc32 != header.m_uCrc32)
        storage.ThrowError(ZIP_LIB_BAD_CRC);
    if (m_bZlibOpen) {
        m_bZlibOpen = false;
        inflateEnd(&m_stream);
    }
    m_buffer.Release();
}

void CZipStreamState::BeginWrite(const CZipEntryHeader& header, int nLevel, CZipStorage& storage)
{
    m_buffer.Allocate(m_uBufferSize);
    m_uMethod = header.m_uMethod;
    m_bReading = false;
    m_uComprLeft = 0;
    m_stream.next_in = nullptr;
    m_stream.avail_in = 0;
    m_stream.next_out = m_buffer.GetBuffer();
    m_stream.avail_out = m_uBufferSize;
    m_stream.total_in = 0;
    m_stream.total_out = 0;
    if (m_uMethod == 8) {
        CheckZlibResult(deflateInit2(&m_stream, nLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), storage);
        m_bZlibOpen = true;
    }
}

void CZipStreamState::FlushOutput(CZipStorage& storage)
{
    if (m_uComprLeft != 0)
        storage.WriteBytes(m_buffer.GetBuffer(), m_uComprLeft, false);
    m_uComprLeft = 0;
    m_stream.next_out = m_buffer.GetBuffer();
    m_stream.avail_out = m_uBufferSize;
}

void CZipStreamState::Write(const void* pData, uint32_t uCount, CZipEntryHeader& header, CZipStorage& storage)
{
    header.m_uCrc32 = (uint32_t)crc32(header.m_uCrc32, static_cast<const Bytef*>(pData), uCount);
    m_stream.next_in = (Bytef*)pData;
    m_stream.avail_in = uCount;
    while (m_stream.avail_in != 0) {
        if (m_stream.avail_out == 0)
            FlushOutput(storage);
        uint32_t room = m_stream.avail_out;
        if (m_uMethod == 8) {
            CheckZlibResult(deflate(&m_stream, Z_NO_FLUSH), storage);
        } else {
            uint32_t n = m_stream.avail_in < room ? m_stream.avail_in : room;
            memcpy(m_stream.next_out, m_stream.next_in, n);
            m_stream.next_in += n;
            m_stream.avail_in -= n;
            m_stream.next_out += n;
            m_stream.avail_out -= n;
            m_stream.total_in += n;
            m_stream.total_out += n;
        }
        m_uComprLeft += room - m_stream.avail_out;
    }
}

bool CZipStreamState::PrepareWhole(uint32_t uCount, int nLevel)
{
    // Levels as zlib takes them: 0 .. 9, and -1 for its default.
    if (nLevel < -1 || nLevel > 9)
        return false;
    if (nLevel == -1)
        nLevel = 6;
    if (m_pCompressor == nullptr || m_nCompressorLevel != nLevel) {
        if (m_pCompressor != nullptr)
            libdeflate_free_compressor(m_pCompressor);
        m_pCompressor = libdeflate_alloc_compressor(nLevel);
        m_nCompressorLevel = nLevel;
        if (m_pCompressor == nullptr)
            return false;
    }
    size_t bound = libdeflate_deflate_compress_bound(m_pCompressor, uCount);
    if (bound > 0xFFFFFFFF)
        return false;
    try {
        m_whole.Allocate((uint32_t)bound);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CZipStreamState::BeginWhole(const CZipEntryHeader& header)
{
    m_uMethod = header.m_uMethod;
    m_bReading = false;
    m_bWhole = true;
    m_uComprLeft = 0;
    m_stream.total_in = 0;
    m_stream.total_out = 0;
}

void CZipStreamState::WriteWhole(const void* pData, uint32_t uCount, CZipEntryHeader& header, CZipStorage& storage)
{
    header.m_uCrc32 = (uint32_t)libdeflate_crc32(header.m_uCrc32, pData, uCount);
    const void* out = pData;
    size_t n = uCount;
    if (m_uMethod == 8) {
        n = libdeflate_deflate_compress(m_pCompressor, pData, uCount, m_whole.GetBuffer(), m_whole.GetSize());
        if (n == 0)
            storage.ThrowError(Z_BUF_ERROR); // the bound of the same compressor never falls short
        out = m_whole.GetBuffer();
    }
    storage.WriteBytes(out, (uint32_t)n, false);
    m_stream.total_in = uCount;
    m_stream.total_out = (uLong)n;
}

void CZipStreamState::EndWrite(CZipEntryHeader& header, CZipStorage& storage)
{
    if (m_bWhole) {
        m_bWhole = false;
        m_whole.Release();
        header.m_uComprSize = (uint32_t)m_stream.total_out;
        header.m_uUncomprSize = (uint32_t)m_stream.total_in;
        return;
    }
    if (m_uMethod == 8) {
        m_stream.avail_in = 0;
        for (;;) {
            if (m_stream.avail_out == 0)
                FlushOutput(storage);
            uint32_t room = m_stream.avail_out;
            int result = deflate(&m_stream, Z_FINISH);
            m_uComprLeft += room - m_stream.avail_out;
            if (result == Z_STREAM_END)
                break;
            CheckZlibResult(result, storage);
        }
    }
    FlushOutput(storage);
    if (m_bZlibOpen) {
        m_bZlibOpen = false;
        CheckZlibResult(deflateEnd(&m_stream), storage);
    }
    header.m_uComprSize = (uint32_t)m_stream.total_out;
    header.m_uUncomprSize = (uint32_t)m_stream.total_in;
    m_buffer.Release();
}

void CZipStreamState::Abandon()
{
    m_bWhole = false;
    m_whole.Release();
    if (m_bZlibOpen) {
        m_bZlibOpen = false;
        if (m_bReading)
            inflateEnd(&m_stream);
        else
            deflateEnd(&m_stream);
    }
    m_buffer.Release();
}
