#include "ZipEntryHeader.h"
#include "ZipDosTime.h"
#include "ZipRecords.h"
#include "ZipStorage.h"
#include "core/gbk.h"

#include <cstring>

CZipEntryHeader::CZipEntryHeader()
    : m_uSignature(ZIP_CENTRAL_SIGNATURE), m_uVersionMadeBy(20), m_uVersionNeeded(20), m_uFlag(0), m_uMethod(8),
      m_uModTime(0), m_uModDate(0), m_uCrc32(0), m_uComprSize(0), m_uUncomprSize(0), m_uFileNameSize(0),
      m_uExtraFieldSize(0), m_uCommentSize(0), m_uDiskStart(0), m_uInternalAttr(0), m_uExternalAttr(ZIP_ATTR_ARCHIVE),
      m_uOffset(0)
{
}

bool CZipEntryHeader::Prepare(int nLevel, bool bCreatingSpanned)
{
    m_uSignature = ZIP_CENTRAL_SIGNATURE;
    m_uVersionMadeBy = 20;
    m_uVersionNeeded = 20;
    if (m_uMethod != 0 && m_uMethod != 8)
        m_uMethod = 8;
    m_uFlag = 0;
    if (m_uMethod == 8) {
        if (nLevel == 1)
            m_uFlag = 6;
        else if (nLevel == 2)
            m_uFlag = 4;
        else if (nLevel == 8 || nLevel == 9)
            m_uFlag = 2;
    }
    if (bCreatingSpanned)
        m_uFlag |= ZIP_FLAG_DESCRIPTOR;
    m_uCrc32 = m_uComprSize = m_uUncomprSize = 0;
    if (m_strFileName.size() > 0xFFFF)
        return false;
    m_uFileNameSize = (uint16_t)m_strFileName.size();
    m_uExtraFieldSize = m_extraField.GetSize() > 0xFFFF ? 0xFFFF : (uint16_t)m_extraField.GetSize();
    if (m_strComment.size() > 0xFFFF)
        m_strComment.resize(gbk::BoundaryAtOrBefore(m_strComment.data(), m_strComment.size(), 0xFFFF));
    m_uCommentSize = (uint16_t)m_strComment.size();
    return true;
}

uint8_t* CZipEntryHeader::PutFlagsToSizes(uint8_t* p) const
{
    p = ZipPut16(p, m_uFlag);
    p = ZipPut16(p, m_uMethod);
    p = ZipPut16(p, m_uModTime);
    p = ZipPut16(p, m_uModDate);
    GetCrcAndSizes(p);
    return p + 12;
}

void CZipEntryHeader::BuildLocal(CZipBuffer& block) const
{
    uint8_t* p = block.Allocate(ZIP_LOCAL_SIZE + m_uFileNameSize + m_uExtraFieldSize);
    p = ZipPut32(p, ZIP_LOCAL_SIGNATURE);
    p = ZipPut16(p, m_uVersionNeeded);
    p = PutFlagsToSizes(p);
    p = ZipPut16(p, m_uFileNameSize);
    p = ZipPut16(p, m_uExtraFieldSize);
    memcpy(p, m_strFileName.data(), m_uFileNameSize);
    if (m_uExtraFieldSize != 0)
        memcpy(p + m_uFileNameSize, m_extraField.GetBuffer(), m_uExtraFieldSize);
}

void CZipEntryHeader::WriteLocal(CZipStorage& storage)
{
    CZipBuffer block;
    BuildLocal(block);
    storage.WriteBytes(block.GetBuffer(), block.GetSize(), true);
    // The extra field belongs to the local header only.
    m_extraField.Release();
    m_uExtraFieldSize = 0;
    m_uDiskStart = (uint16_t)storage.CurrentDisk();
    m_uOffset = (uint32_t)(storage.Position() - block.GetSize());
}

bool CZipEntryHeader::MatchesLocal(const uint8_t* p, uint16_t& uExtraLength, bool& bDescriptor) const
{
    if (ZipGet32(p) != ZIP_LOCAL_SIGNATURE)
        return false;
    uint16_t flag = ZipGet16(p + 6);
    uint16_t method = ZipGet16(p + 8);
    bDescriptor = (flag & ZIP_FLAG_DESCRIPTOR) != 0;
    if (method != m_uMethod || (method != 0 && method != 8))
        return false;
    if (ZipGet16(p + 26) != m_uFileNameSize)
        return false;
    if (!bDescriptor && !MatchesCrcAndSizes(p + 14))
        return false;
    uExtraLength = ZipGet16(p + 28);
    return true;
}

bool CZipEntryHeader::CheckLocal(CZipStorage& storage, uint16_t& uExtraLength, bool& bDescriptor)
{
    uint8_t fixed[ZIP_LOCAL_SIZE];
    storage.ReadBytes(fixed, ZIP_LOCAL_SIZE, true);
    if (!MatchesLocal(fixed, uExtraLength, bDescriptor))
        return false;
    storage.FileSeek(ZipGet16(fixed + 26), CZipStorage::seekCurrent);
    return true;
}

bool CZipEntryHeader::ParseCentralFixed(const uint8_t* p)
{
    m_uSignature = ZipGet32(p);
    if (m_uSignature != ZIP_CENTRAL_SIGNATURE)
        return false;
    m_uVersionMadeBy = ZipGet16(p + 4);
    m_uVersionNeeded = ZipGet16(p + 6);
    m_uFlag = ZipGet16(p + 8);
    m_uMethod = ZipGet16(p + 10);
    m_uModTime = ZipGet16(p + 12);
    m_uModDate = ZipGet16(p + 14);
    m_uCrc32 = ZipGet32(p + 16);
    m_uComprSize = ZipGet32(p + 20);
    m_uUncomprSize = ZipGet32(p + 24);
    m_uFileNameSize = ZipGet16(p + 28);
    m_uExtraFieldSize = ZipGet16(p + 30);
    m_uCommentSize = ZipGet16(p + 32);
    m_uDiskStart = ZipGet16(p + 34);
    m_uInternalAttr = ZipGet16(p + 36);
    m_uExternalAttr = ZipGet32(p + 38);
    m_uOffset = ZipGet32(p + 42);
    return true;
}

bool CZipEntryHeader::ReadCentral(CZipStorage& storage)
{
    uint8_t fixed[ZIP_CENTRAL_SIZE];
    storage.ReadBytes(fixed, ZIP_CENTRAL_SIZE, true);
    // A header may start the next volume; it must not go on onto another one.
    int disk = storage.CurrentDisk();
    if (!ParseCentralFixed(fixed))
        return false;
    m_strFileName.assign(m_uFileNameSize, '\0');
    if (m_uFileNameSize != 0)
        storage.ReadBytes(&m_strFileName[0], m_uFileNameSize, true);
    if (m_uExtraFieldSize != 0)
        storage.ReadBytes(m_extraField.Allocate(m_uExtraFieldSize), m_uExtraFieldSize, true);
    else
        m_extraField.Release();
    m_strComment.assign(m_uCommentSize, '\0');
    if (m_uCommentSize != 0)
        storage.ReadBytes(&m_strComment[0], m_uCommentSize, true);
    return storage.CurrentDisk() == disk;
}

void CZipEntryHeader::BuildCentral(CZipBuffer& block) const
{
    uint16_t extra = (uint16_t)(m_extraField.GetSize() > 0xFFFF ? 0xFFFF : m_extraField.GetSize());
    uint8_t* p = block.Allocate(ZIP_CENTRAL_SIZE + m_uFileNameSize + extra + m_uCommentSize);
    p = ZipPut32(p, m_uSignature);
    p = ZipPut16(p, m_uVersionMadeBy);
    p = ZipPut16(p, m_uVersionNeeded);
    p = PutFlagsToSizes(p);
    p = ZipPut16(p, m_uFileNameSize);
    p = ZipPut16(p, extra);
    p = ZipPut16(p, m_uCommentSize);
    p = ZipPut16(p, m_uDiskStart);
    p = ZipPut16(p, m_uInternalAttr);
    p = ZipPut32(p, m_uExternalAttr);
    p = ZipPut32(p, m_uOffset);
    memcpy(p, m_strFileName.data(), m_uFileNameSize);
    p += m_uFileNameSize;
    if (extra != 0)
        memcpy(p, m_extraField.GetBuffer(), extra);
    p += extra;
    memcpy(p, m_strComment.data(), m_uCommentSize);
}

uint32_t CZipEntryHeader::WriteCentral(CZipStorage& storage)
{
    CZipBuffer block;
    BuildCentral(block);
    storage.WriteBytes(block.GetBuffer(), block.GetSize(), true);
    return block.GetSize();
}

void CZipEntryHeader::SetTime(time_t t) { ZipDosFromTime(t, m_uModDate, m_uModTime); }

time_t CZipEntryHeader::GetTime() const { return ZipTimeFromDos(m_uModDate, m_uModTime); }

void CZipEntryHeader::GetCrcAndSizes(uint8_t group[12]) const
{
    ZipPut32(ZipPut32(ZipPut32(group, m_uCrc32), m_uComprSize), m_uUncomprSize);
}

bool CZipEntryHeader::MatchesCrcAndSizes(const uint8_t group[12]) const
{
    return ZipGet32(group) == m_uCrc32 && ZipGet32(group + 4) == m_uComprSize && ZipGet32(group + 8) == m_uUncomprSize;
}

uint32_t CZipEntryHeader::CentralSize() const
{
    return ZIP_CENTRAL_SIZE + m_uFileNameSize + (m_extraField.GetSize() > 0xFFFF ? 0xFFFF : m_extraField.GetSize()) +
           m_uCommentSize;
}
