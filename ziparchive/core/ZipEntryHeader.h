// One entry's header: the central directory's fields, and the local header written
// before the entry's data and checked against them.
#pragma once
#include "ZipBuffer.h"

#include <cstdint>
#include <ctime>
#include <string>

class CZipStorage;

class CZipEntryHeader {
public:
    CZipEntryHeader();

    // Before a new entry's local header: versions, flags by level, zero CRC and sizes.
    // False when the name is 65536 bytes or longer.
    bool Prepare(int nLevel, bool bCreatingSpanned);
    void WriteLocal(CZipStorage& storage);
    bool CheckLocal(CZipStorage& storage, uint16_t& uExtraLength, bool& bDescriptor);
    bool ReadCentral(CZipStorage& storage);
    uint32_t WriteCentral(CZipStorage& storage);

    void SetTime(time_t t);
    time_t GetTime() const;
    // CRC, compressed size and uncompressed size as the headers and descriptors hold them.
    void GetCrcAndSizes(uint8_t group[12]) const;
    bool MatchesCrcAndSizes(const uint8_t group[12]) const;
    uint32_t CentralSize() const;
    bool IsFolder() const { return (m_uExternalAttr & 0x10) != 0; }

    // The layouts over memory.
    void BuildLocal(CZipBuffer& block) const;
    void BuildCentral(CZipBuffer& block) const;
    // The 46 fixed bytes of a central header; false for a wrong signature.
    bool ParseCentralFixed(const uint8_t* p);
    // The 30 fixed bytes of a local header checked against this header.
    bool MatchesLocal(const uint8_t* p, uint16_t& uExtraLength, bool& bDescriptor) const;

    uint32_t m_uSignature;
    uint16_t m_uVersionMadeBy;
    uint16_t m_uVersionNeeded;
    uint16_t m_uFlag;
    uint16_t m_uMethod;
    uint16_t m_uModTime;
    uint16_t m_uModDate;
    uint32_t m_uCrc32;
    uint32_t m_uComprSize;
    uint32_t m_uUncomprSize;
    uint16_t m_uFileNameSize;
    uint16_t m_uExtraFieldSize;
    uint16_t m_uCommentSize;
    uint16_t m_uDiskStart;
    uint16_t m_uInternalAttr;
    uint32_t m_uExternalAttr;
    uint32_t m_uOffset;
    std::string m_strFileName;
    CZipBuffer m_extraField;
    std::string m_strComment;

private:
    // The run both headers share: flags, method, time, date, CRC and sizes.
    uint8_t* PutFlagsToSizes(uint8_t* p) const;
};
