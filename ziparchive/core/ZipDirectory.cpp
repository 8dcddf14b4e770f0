#include "ZipDirectory.h"
#include "ZipErrors.h"
#include "ZipRecords.h"
#include "ZipStorage.h"
#include "core/gbk.h"

#include <cstdlib>
#include <cstring>

CZipDirectory::CZipDirectory()
    : m_uEndSignature(0), m_uThisDisk(0), m_uDirStartDisk(0), m_uEntriesOnDisk(0), m_uEntriesTotal(0), m_uDirSize(0),
      m_uDirOffset(0), m_uCommentSize(0), m_pCurrent(nullptr), m_pStorage(nullptr), m_uEndPosition(0),
      m_uBytesBefore(0), m_uSearchChunk(32768), m_bOnDisk(false), m_bDescriptorExpected(false), m_bCut(false),
      m_bWritingNew(false), m_nEntriesEndDisk(0), m_uEntriesEnd(0)
{
}

void CZipDirectory::ThrowBadArchive()
{
    m_pStorage->ThrowError(ZIP_LIB_BAD_ARCHIVE);
    abort(); // ThrowError never returns
}

void CZipDirectory::Init()
{
    m_bOnDisk = false;
    m_uEndPosition = 0;
    m_uBytesBefore = 0;
    m_pCurrent = nullptr;
    m_bDescriptorExpected = false;
    m_localExtra.Release();
    m_strComment.clear();
    m_bCut = false;
    m_bWritingNew = false;
}

void CZipDirectory::Clear()
{
    m_headers.clear();
    m_pCurrent = nullptr;
    m_strComment.clear();
    m_bWritingNew = false;
}

uint32_t CZipDirectory::FindEndRecord()
{
    uint64_t length = m_pStorage->FileLength();
    uint32_t searchLength = length < ZIP_END_SEARCH_MAX ? (uint32_t)length : ZIP_END_SEARCH_MAX;
    CZipBuffer chunk(m_uSearchChunk);
    // Backwards in chunks that overlap by 3 bytes, so a signature across a border is found.
    for (uint32_t c = 0; c + 4 <= searchLength;) {
        uint32_t d = c + m_uSearchChunk < searchLength ? c + m_uSearchChunk : searchLength;
        uint32_t n = d - c;
        m_pStorage->FileSeek(-(int64_t)d, CZipStorage::seekEnd);
        if (m_pStorage->FileRead(chunk.GetBuffer(), n) != n)
            ThrowBadArchive();
        long at = ZipFindLastEndSignature(chunk.GetBuffer(), n);
        if (at >= 0)
            return (uint32_t)(length - d + (uint64_t)at);
        if (d == searchLength)
            break;
        c = d - 3;
    }
    ThrowBadArchive();
}

void CZipDirectory::ParseEndRecord(const uint8_t* p)
{
    m_uEndSignature = ZipGet32(p);
    m_uThisDisk = ZipGet16(p + 4);
    m_uDirStartDisk = ZipGet16(p + 6);
    m_uEntriesOnDisk = ZipGet16(p + 8);
    m_uEntriesTotal = ZipGet16(p + 10);
    m_uDirSize = ZipGet32(p + 12);
    m_uDirOffset = ZipGet32(p + 16);
    m_uCommentSize = ZipGet16(p + 20);
}

void CZipDirectory::Read()
{
    m_uEndPosition = FindEndRecord();
    m_pStorage->FileSeek(m_uEndPosition, CZipStorage::seekBegin);
    uint8_t record[ZIP_END_SIZE];
    m_pStorage->ReadBytes(record, ZIP_END_SIZE, true);
    ParseEndRecord(record);
    m_pStorage->SetDiskFromEndRecord(m_uThisDisk);
    bool single = m_pStorage->SpanState() == 0;
    if (single && (uint64_t)m_uEndPosition < (uint64_t)m_uDirOffset + m_uDirSize)
        ThrowBadArchive();
    m_strComment.assign(m_uCommentSize, '\0');
    if (m_uCommentSize != 0)
        m_pStorage->ReadBytes(&m_strComment[0], m_uCommentSize, true);
    m_uBytesBefore = single ? m_uEndPosition - m_uDirOffset - m_uDirSize : 0;
    if ((m_uDirSize == 0) != (m_uEntriesTotal == 0))
        ThrowBadArchive();
    m_bOnDisk = true;
    m_pStorage->GoToDisk(m_uDirStartDisk);
    if (m_uDirSize == 0)
        return;
    m_pStorage->FileSeek((int64_t)m_uBytesBefore + m_uDirOffset, CZipStorage::seekBegin);
    m_headers.reserve(m_uEntriesTotal);
    for (uint32_t i = 0; i < m_uEntriesTotal; ++i) {
        std::unique_ptr<CZipEntryHeader> header(new CZipEntryHeader);
        if (!header->ReadCentral(*m_pStorage))
            ThrowBadArchive();
        m_headers.push_back(std::move(header));
    }
}

void CZipDirectory::OpenEntry(int nIndex)
{
    CZipEntryHeader& header = GetHeader(nIndex);
    m_pCurrent = &header;
    m_pStorage->GoToDisk(header.m_uDiskStart);
    m_pStorage->FileSeek((int64_t)m_uBytesBefore + header.m_uOffset, CZipStorage::seekBegin);
    uint16_t extra = 0;
    bool descriptor = false;
    if (!header.CheckLocal(*m_pStorage, extra, descriptor))
        ThrowBadArchive();
    m_bDescriptorExpected = descriptor;
    if (extra != 0) {
        int disk = m_pStorage->CurrentDisk();
        m_pStorage->ReadBytes(m_localExtra.Allocate(extra), extra, true);
        if (m_pStorage->CurrentDisk() != disk)
            ThrowBadArchive();
    }
}

void CZipDirectory::CloseEntry()
{
    m_localExtra.Release();
    if (m_bDescriptorExpected && m_pCurrent != nullptr) {
        uint8_t signature[4];
        m_pStorage->ReadBytes(signature, 4, true);
        // Some writers leave the descriptor's signature out.
        if (ZipGet32(signature) != ZIP_DESCRIPTOR_SIGNATURE)
            m_pStorage->FileSeek(-4, CZipStorage::seekCurrent);
        uint8_t group[12];
        m_pStorage->ReadBytes(group, 12, true);
        if (!m_pCurrent->MatchesCrcAndSizes(group))
            ThrowBadArchive();
    }
    m_bDescriptorExpected = false;
    m_pCurrent = nullptr;
}

void CZipDirectory::AddEntry(const CZipEntryHeader& header)
{
    m_headers.push_back(std::unique_ptr<CZipEntryHeader>(new CZipEntryHeader(header)));
    m_pCurrent = m_headers.back().get();
    m_bWritingNew = true;
    if (m_bOnDisk) {
        // New entries go where the old directory was.
        m_pStorage->FileSetLength((uint64_t)m_uBytesBefore + m_uDirOffset);
        m_bOnDisk = false;
        m_bCut = true;
    }
    m_pStorage->FileSeek(0, CZipStorage::seekEnd);
    m_nEntriesEndDisk = m_pStorage->CurrentDisk();
    m_uEntriesEnd = m_pStorage->Position();
    m_bDescriptorExpected = m_pStorage->SpanState() != 0;
}

void CZipDirectory::CloseNewEntry()
{
    uint8_t block[ZIP_DESCRIPTOR_SIZE];
    ZipPut32(block, ZIP_DESCRIPTOR_SIGNATURE);
    m_pCurrent->GetCrcAndSizes(block + 4);
    bool spanned = m_pStorage->SpanState() != 0;
    uint64_t dataEnd = m_pStorage->Position();
    if (!m_bDescriptorExpected) {
        m_pStorage->FlushBuffer();
        m_pStorage->FileSeek((int64_t)m_pCurrent->m_uOffset + 14, CZipStorage::seekBegin);
    }
    m_pCurrent->m_uOffset -= m_uBytesBefore;
    if (m_bDescriptorExpected)
        m_pStorage->WriteBytes(block, ZIP_DESCRIPTOR_SIZE, true);
    else
        m_pStorage->WriteBytes(block + 4, 12, true);
    if (!spanned)
        m_pStorage->FlushBuffer();
    m_nEntriesEndDisk = m_pStorage->CurrentDisk();
    m_uEntriesEnd = m_bDescriptorExpected ? m_pStorage->Position() : dataEnd;
    m_bWritingNew = false;
    m_pCurrent = nullptr;
}

bool CZipDirectory::DiscardNewEntry()
{
    CZipStorage& s = *m_pStorage;
    if (!m_bWritingNew || s.CurrentDisk() != m_nEntriesEndDisk)
        return false;
    uint64_t inFile = s.Position() - s.BytesBuffered();
    if (m_uEntriesEnd >= inFile) {
        s.SetBytesBuffered((uint32_t)(m_uEntriesEnd - inFile));
    } else {
        s.SetBytesBuffered(0);
        s.FileSetLength(m_uEntriesEnd);
        s.FileSeek((int64_t)m_uEntriesEnd, CZipStorage::seekBegin);
        if (s.SpanState() != 0)
            s.SetBytesOnVolume((uint32_t)m_uEntriesEnd);
    }
    m_headers.pop_back();
    m_pCurrent = nullptr;
    m_bWritingNew = false;
    m_bDescriptorExpected = false;
    return true;
}

bool CZipDirectory::WriteAfterFailure()
{
    if (!m_bCut)
        return false;
    if (m_bWritingNew)
        m_headers.pop_back();
    m_bWritingNew = false;
    m_pCurrent = nullptr;
    m_bDescriptorExpected = false;
    m_localExtra.Release();
    // Whatever the failure left after the complete entries goes: a half entry, part of a
    // directory.
    m_pStorage->SetBytesBuffered(0);
    m_pStorage->FileSetLength(m_uEntriesEnd);
    m_pStorage->FileSeek(0, CZipStorage::seekEnd);
    Write();
    return true;
}

bool CZipDirectory::RemoveDescriptorsInPlace(uint8_t* pData, uint32_t uLength,
                                             std::vector<std::unique_ptr<CZipEntryHeader>>& headers,
                                             uint32_t& uNewLength)
{
    size_t count = headers.size();
    if (uLength < 4 || ZipGet32(pData) != ZIP_SPAN_SIGNATURE)
        return false;
    // Every entry must lie within the image, in order, each with its header and descriptor.
    for (size_t i = 0; i < count; ++i) {
        uint64_t start = headers[i]->m_uOffset;
        uint64_t end = i + 1 < count ? headers[i + 1]->m_uOffset : uLength;
        if (start < 4 || end > uLength || start + ZIP_LOCAL_SIZE + ZIP_DESCRIPTOR_SIZE > end)
            return false;
    }
    uint32_t out = 0;
    for (size_t i = 0; i < count; ++i) {
        CZipEntryHeader& h = *headers[i];
        uint32_t start = h.m_uOffset;
        uint32_t end = i + 1 < count ? headers[i + 1]->m_uOffset : uLength;
        h.m_uFlag &= (uint16_t)~ZIP_FLAG_DESCRIPTOR;
        ZipPut16(pData + start + 6, (uint16_t)(ZipGet16(pData + start + 6) & ~ZIP_FLAG_DESCRIPTOR));
        h.GetCrcAndSizes(pData + start + 14);
        uint32_t length = end - start - ZIP_DESCRIPTOR_SIZE;
        memmove(pData + out, pData + start, length);
        out += length;
        h.m_uOffset -= (uint32_t)(16 * i + 4);
    }
    uNewLength = out;
    return true;
}

bool CZipDirectory::RemoveDataDescriptors(bool bInBuffer)
{
    CZipStorage& s = *m_pStorage;
    uint32_t length = 0;
    if (bInBuffer) {
        if (!RemoveDescriptorsInPlace(s.BufferData(), s.BytesBuffered(), m_headers, length))
            return false;
        s.SetBytesBuffered(length);
        return true;
    }
    s.FlushBuffer();
    s.FileFlush();
    uint32_t fileLength = 0;
    uint8_t* view = s.MapFile(fileLength);
    if (view == nullptr)
        return false;
    bool done = RemoveDescriptorsInPlace(view, fileLength, m_headers, length);
    s.UnmapFile(view);
    if (!done)
        return false;
    s.SetBytesOnVolume(length);
    s.FileSetLength(length);
    s.FileSeek(length, CZipStorage::seekBegin);
    return true;
}

void CZipDirectory::WriteHeaders()
{
    CZipStorage& s = *m_pStorage;
    m_uDirStartDisk = (uint16_t)s.CurrentDisk();
    m_uDirOffset = (uint32_t)(s.Position() - m_uBytesBefore);
    m_uEntriesOnDisk = 0;
    m_uDirSize = 0;
    for (size_t i = 0; i < m_headers.size(); ++i) {
        int before = s.CurrentDisk();
        m_uDirSize += m_headers[i]->WriteCentral(s);
        if (s.CurrentDisk() == before) {
            ++m_uEntriesOnDisk;
            continue;
        }
        m_uEntriesOnDisk = 1;
        if (i == 0) {
            m_uDirStartDisk = (uint16_t)s.CurrentDisk();
            m_uDirOffset = 0;
        }
    }
}

void CZipDirectory::WriteEndRecord()
{
    CZipBuffer record(ZIP_END_SIZE + m_uCommentSize);
    uint8_t* p = record.GetBuffer();
    p = ZipPut32(p, ZIP_END_SIGNATURE);
    p = ZipPut16(p, m_uThisDisk);
    p = ZipPut16(p, m_uDirStartDisk);
    p = ZipPut16(p, m_uEntriesOnDisk);
    p = ZipPut16(p, m_uEntriesTotal);
    p = ZipPut32(p, m_uDirSize);
    p = ZipPut32(p, m_uDirOffset);
    p = ZipPut16(p, m_uCommentSize);
    memcpy(p, m_strComment.data(), m_uCommentSize);
    m_pStorage->WriteBytes(record.GetBuffer(), record.GetSize(), true);
}

void CZipDirectory::Write()
{
    if (m_bOnDisk)
        return;
    CZipStorage& s = *m_pStorage;
    bool spanned = s.SpanState() != 0;
    if (!spanned) {
        s.FlushBuffer();
        s.FileSeek(0, CZipStorage::seekEnd);
    }
    if (m_strComment.size() > 0xFFFF)
        m_strComment.resize(gbk::BoundaryAtOrBefore(m_strComment.data(), m_strComment.size(), 0xFFFF));
    m_uCommentSize = (uint16_t)m_strComment.size();
    m_uEntriesTotal = (uint16_t)m_headers.size();
    m_uDirSize = 0;

    bool madePlain = false;
    if (spanned && s.CurrentDisk() == 0) {
        int64_t directory = ZIP_END_SIZE + (int64_t)m_uCommentSize;
        for (const auto& h : m_headers)
            directory += h->CentralSize();
        int64_t saved = 16 * (int64_t)m_headers.size() + 4;
        if ((int64_t)s.FreeInVolume() >= directory - saved) {
            bool inBuffer = s.BytesOnVolume() == 0 && (int64_t)s.FreeInBuffer() >= directory;
            madePlain = RemoveDataDescriptors(inBuffer);
        }
    }
    WriteHeaders();
    m_uThisDisk = (uint16_t)s.CurrentDisk();
    int before = s.CurrentDisk();
    WriteEndRecord();
    if (madePlain && s.CurrentDisk() != 0)
        ThrowBadArchive();
    if (s.CurrentDisk() == before)
        return;
    // The record went onto a new volume: its numbers must say so.
    m_uThisDisk = (uint16_t)s.CurrentDisk();
    if (m_uEntriesTotal != 0) {
        m_uEntriesOnDisk = 0;
    } else {
        m_uDirStartDisk = m_uThisDisk;
        m_uDirOffset = 0;
    }
    uint32_t size = ZIP_END_SIZE + m_uCommentSize;
    if (s.BytesBuffered() < size) {
        s.FlushBuffer();
        s.SetBytesOnVolume(s.BytesOnVolume() - size);
        s.FileSeek(-(int64_t)size, CZipStorage::seekCurrent);
    } else {
        s.SetBytesBuffered(s.BytesBuffered() - size);
    }
    WriteEndRecord();
}
